#pragma once
// Texture: a picture made at run time (a download, a frame of an animation) that the
// screen layer can draw, with how it is sampled when scaled. Shared and never changed
// once made; the graphics device keeps its copy by the texture's id.

#include "platform/media/picture.h"

#include <cstdint>
#include <memory>

namespace platform {

// Linear blends neighbouring pixels when scaled; point keeps them hard-edged (pixel art,
// animated GIFs).
enum class TextureFilter { Linear, Point };

struct Texture {
    Picture picture;
    TextureFilter filter = TextureFilter::Linear;
    std::uint64_t id = 0;  // unique in the run

    int width() const { return picture.width; }
    int height() const { return picture.height; }
};

std::shared_ptr<const Texture> makeTexture(Picture picture, TextureFilter filter = TextureFilter::Linear);

}  // namespace platform
