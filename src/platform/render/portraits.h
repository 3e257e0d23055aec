#pragma once
// Portraits: pictures of models for the UI — the den's cards, the level buttons — named by
// an Image's sprite ("portrait:wolf:grey") and drawn by the graphics device once, off
// screen, from the meshes a portrait maker places; then kept as a picture the screen layer
// shows like any other. The renderer knows no models: the layer that builds them installs
// the maker, and the device asks it for each name the screen layer wants.

#include "platform/media/sprite.h"
#include "platform/render/model_renderer.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PortraitPart {
    std::shared_ptr<const BuiltMesh> mesh;
    glm::mat4 model{1};  // where the part stands in the portrait's own space (+Z the model's front)
};

struct Portrait {
    std::vector<PortraitPart> parts;
};

// Whether a sprite names a portrait: it starts with "portrait:".
bool isPortraitName(std::string_view sprite);

// Makes the portrait of a name, reading models from the content folder; nothing for a name
// it cannot make (after logging why).
using PortraitMaker = std::function<std::optional<Portrait>(std::string_view name, const std::string& contentRoot)>;
void setPortraitMaker(PortraitMaker maker);
// Nothing, after logging it, when no maker is installed.
std::optional<Portrait> makePortrait(std::string_view name, const std::string& contentRoot);

// The portrait drawn under a name, or null; `known` tells whether it was asked for before
// (a portrait that could not be made is known and null, so it is not asked for again).
std::shared_ptr<const Sprite> drawnPortrait(std::string_view name, bool* known = nullptr);
void keepPortrait(const std::string& name, std::shared_ptr<const Sprite> picture);
void forgetPortraits();

// The view that frames a portrait's parts, seen from the front and a little to the side
// and above, for a square picture: the projection times the view.
glm::mat4 portraitViewProjection(const Portrait& portrait);

}  // namespace platform
