#pragma once
// Font: the game's TrueType typeface (DejaVu Sans, in regular, bold, italic and bold
// italic) baked once into one coverage atlas, with the measures text layout needs.
// Glyphs are baked at kBakeSize pixels and scaled to the size they are drawn at.

#include "platform/render/text_layout.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Font final : public FontMetrics {
public:
    static constexpr float kBakeSize = 40;
    static constexpr int kAtlasWidth = 2048;
    static constexpr int kAtlasHeight = 1024;

    // The folders searched for the font files, in order.
    static std::vector<std::string> searchFolders(const std::string& contentRoot);
    // Loads the faces from the first folder that has the regular face; null, after
    // logging where it looked, when none has.
    static std::unique_ptr<Font> load(const std::string& contentRoot);

    // Where a glyph's picture sits relative to its pen position (pixels, +Y up) and in
    // the atlas (0 to 1, +V down); false for a code point the font has no picture for
    // (a space), which still advances.
    struct Quad {
        glm::vec2 min{0}, max{0};
        glm::vec2 uvMin{0}, uvMax{0};
    };
    bool quad(char32_t codepoint, const TextStyle& style, Quad& out) const;

    float advance(char32_t codepoint, const TextStyle& style) const override;
    float ascent(float size) const override { return size * ascent_; }
    float descent(float size) const override { return size * descent_; }

    const std::vector<std::uint8_t>& atlas() const { return atlas_; }
    const std::string& folder() const { return folder_; }

private:
    struct Baked {
        float x0, y0, x1, y1;  // pixels in the atlas
        float xoff, yoff, xoff2, yoff2, xadvance;
    };
    struct Face {
        std::vector<Baked> glyphs;  // by slot
    };
    const Baked* find(char32_t codepoint, const TextStyle& style) const;

    std::vector<std::uint8_t> atlas_;
    Face faces_[4];  // regular, bold, italic, bold italic
    float ascent_ = 0.8f, descent_ = 0.2f;
    std::string folder_;
};

}  // namespace platform
