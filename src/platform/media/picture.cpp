#include "platform/media/picture.h"

#include "platform/log/log.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_perlin.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

namespace platform {
namespace {

constexpr int kPatternSize = 128;

// A tileable pattern: brightness in [0, 1] at (u, v) in [0, 1).
Picture makePattern(const std::function<float(float u, float v)>& brightness) {
    Picture p;
    p.width = p.height = kPatternSize;
    p.rgba.resize(static_cast<std::size_t>(kPatternSize) * kPatternSize * 4);
    for (int y = 0; y < kPatternSize; ++y)
        for (int x = 0; x < kPatternSize; ++x) {
            const float b = std::clamp(brightness((x + 0.5f) / kPatternSize, (y + 0.5f) / kPatternSize), 0.0f, 1.0f);
            const auto v = static_cast<std::uint8_t>(std::lround(b * 255));
            std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * kPatternSize + x) * 4];
            px[0] = px[1] = px[2] = v;
            px[3] = 255;
        }
    return p;
}

// Noise that wraps every `period` units, so that the pattern tiles.
float tiledNoise(float u, float v, int period, float z = 0) {
    return stb_perlin_noise3_wrap_nonpow2(u * period, v * period, z, period, period, 0, 0);
}

}  // namespace

void Picture::flipRows() {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                         rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
}

std::optional<Picture> builtInPattern(const std::string& name) {
    if (name == "checker")
        return makePattern([](float u, float v) { return ((static_cast<int>(u * 8) + static_cast<int>(v * 8)) % 2) ? 1.0f : 0.75f; });
    if (name == "stripes") return makePattern([](float u, float) { return static_cast<int>(u * 8) % 2 ? 1.0f : 0.8f; });
    if (name == "noise") return makePattern([](float u, float v) { return 0.85f + 0.15f * tiledNoise(u, v, 8); });
    if (name == "grass")
        return makePattern([](float u, float v) {
            return 0.82f + 0.12f * tiledNoise(u, v, 4) + 0.08f * tiledNoise(u, v, 32, 3);
        });
    if (name == "water")
        return makePattern([](float u, float v) {
            const float ripple = std::sin((v + 0.08f * tiledNoise(u, v, 4)) * 2 * 3.14159265f * 6);
            return 0.85f + 0.12f * ripple * ripple;
        });
    if (name == "bark")
        return makePattern([](float u, float v) { return 0.75f + 0.25f * std::abs(tiledNoise(u * 0.25f, v, 16)); });
    if (name == "shadow") {
        // A soft round shade, dark in the middle and gone at the rim: what a creature casts.
        Picture p = makePattern([](float, float) { return 1.0f; });
        for (int y = 0; y < kPatternSize; ++y)
            for (int x = 0; x < kPatternSize; ++x) {
                const float du = (x + 0.5f) / kPatternSize * 2 - 1, dv = (y + 0.5f) / kPatternSize * 2 - 1;
                const float r = std::sqrt(du * du + dv * dv);
                const float a = std::clamp(1.2f * (1 - r), 0.0f, 1.0f);
                p.rgba[(static_cast<std::size_t>(y) * kPatternSize + x) * 4 + 3] =
                    static_cast<std::uint8_t>(std::lround(a * a * 255));
            }
        return p;
    }
    if (name == "dots")
        return makePattern([](float u, float v) {
            const float du = u * 8 - std::floor(u * 8) - 0.5f, dv = v * 8 - std::floor(v * 8) - 0.5f;
            return du * du + dv * dv < 0.08f ? 0.7f : 1.0f;
        });
    return std::nullopt;
}

std::optional<Picture> loadTexture(const std::string& name, const std::string& contentRoot) {
    if (auto pattern = builtInPattern(name)) return pattern;
    const std::string path = (std::filesystem::path(contentRoot) / name).string();
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        log::error("no texture '{}': it is no built-in pattern and {} cannot be read ({})", name, path,
                   stbi_failure_reason() ? stbi_failure_reason() : "unknown reason");
        return std::nullopt;
    }
    Picture p;
    p.width = w;
    p.height = h;
    p.rgba.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return p;
}

bool writePng(const std::string& path, const Picture& picture) {
    if (picture.empty() || picture.rgba.size() < static_cast<std::size_t>(picture.width) * picture.height * 4) {
        log::error("no picture to write to {}", path);
        return false;
    }
    std::error_code ec;
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (!stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4)) {
        log::error("the picture could not be written to {}", path);
        return false;
    }
    return true;
}

}  // namespace platform
