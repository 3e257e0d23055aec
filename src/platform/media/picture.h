#pragma once
// Picture: an RGBA image in memory, rows from the top — a material's texture before it
// goes to the device, or a screenshot on its way to a PNG file. Textures come from a PNG
// in content/ or from the built-in patterns, made here from noise and stripes so that no
// picture files need to ship.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width × height × 4

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at (x, y), rows from the top.
    const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    void flipRows();
};

// "checker", "stripes", "noise", "grass", "water", "bark", "dots", "shadow" (a soft round shade in the alpha); empty for another name.
std::optional<Picture> builtInPattern(const std::string& name);
// The pattern of that name, else a PNG at that path under the content root; empty (after
// logging the failure) when it is neither.
std::optional<Picture> loadTexture(const std::string& name, const std::string& contentRoot);

// Writes a PNG; false, with the reason logged, when it cannot.
bool writePng(const std::string& path, const Picture& picture);

}  // namespace platform
