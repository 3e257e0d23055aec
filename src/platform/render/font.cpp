/*
 * Bakes four DejaVu Sans faces into one glyph atlas, then answers width and quad queries for
 * single characters from it. load() picks a folder, packs the faces and stores each glyph's
 * rectangle by slot; find() reaches the same slots through slotOf(), so the code point list in
 * load() and slotOf() must keep one order. Metrics stay at the bake size and are scaled to the
 * style's size on each query, so one bake serves all sizes.
 */
#include "platform/render/font.h"

#include "platform/log/log.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The position encodes the style as find() computes it: bold adds 1, italic adds 2, so 3 is bold
// oblique.
constexpr std::array<const char*, 4> kFaceFiles = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                                   "DejaVuSans-BoldOblique.ttf"};

// The code points baked: printable ASCII, Latin-1, and the punctuation the game's texts use.
constexpr char32_t kAsciiFirst = 32, kAsciiCount = 95;
constexpr char32_t kLatinFirst = 160, kLatinCount = 96;
constexpr std::array<char32_t, 12> kExtras = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D,
                                              0x2022, 0x2026, 0x20AC, 0x2605, 0x2713, 0xFFFD};
constexpr std::size_t kSlots = kAsciiCount + kLatinCount + kExtras.size();

// Slots run ASCII, Latin-1, extras: 'A' (65) is slot 33, U+00E9 (233) is 95 + 233 - 160 = 168, and
// U+2013 is 191. Anything not baked, control characters included, gives -1.
int slotOf(char32_t c) {
    if (c >= kAsciiFirst && c < kAsciiFirst + kAsciiCount) return static_cast<int>(c - kAsciiFirst);
    if (c >= kLatinFirst && c < kLatinFirst + kLatinCount) return static_cast<int>(kAsciiCount + c - kLatinFirst);
    for (std::size_t i = 0; i < kExtras.size(); ++i)
        if (kExtras[i] == c) return static_cast<int>(kAsciiCount + kLatinCount + i);
    return -1;
}

// A file that is missing and one that is empty both give an empty vector, which is what load()
// tests.
std::vector<unsigned char> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::vector<std::string> Font::searchFolders(const std::string& contentRoot) {
    return {"/usr/share/fonts/truetype/dejavu", (fs::path(contentRoot) / "fonts").string()};
}

std::unique_ptr<Font> Font::load(const std::string& contentRoot) {
    std::string folder;
    std::vector<unsigned char> files[4];
    for (const std::string& candidate : searchFolders(contentRoot)) {
        // The regular face alone decides the folder; the other three are then read from that
        // folder only.
        files[0] = readFile(fs::path(candidate) / kFaceFiles[0]);
        if (!files[0].empty()) {
            folder = candidate;
            break;
        }
    }
    if (folder.empty()) {
        const auto folders = searchFolders(contentRoot);
        log::error("no font for the game's texts: {} is in neither {} nor {} (install the Debian package "
                   "fonts-dejavu-core, or copy the DejaVu Sans files into content/fonts/); texts are not drawn",
                   kFaceFiles[0], folders[0], folders[1]);
        return nullptr;
    }
    for (int f = 1; f < 4; ++f) files[f] = readFile(fs::path(folder) / kFaceFiles[f]);

    auto font = std::unique_ptr<Font>(new Font());
    font->folder_ = folder;
    font->atlas_.assign(static_cast<std::size_t>(kAtlasWidth) * kAtlasHeight, 0);

    stbtt_fontinfo info;
    if (stbtt_InitFont(&info, files[0].data(), stbtt_GetFontOffsetForIndex(files[0].data(), 0))) {
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
        // descent is negative below the baseline, so the difference is the full height. 1800 and
        // -600 give a span of 2400 and fractions of 0.75 and 0.25, which add up to 1.
        const float span = static_cast<float>(ascent - descent);
        if (span > 0) {
            font->ascent_ = static_cast<float>(ascent) / span;
            font->descent_ = static_cast<float>(-descent) / span;
        }
    }

    stbtt_pack_context pack;
    // The packer draws straight into atlas_, so the buffer must have its full size by now and stay
    // in place until stbtt_PackEnd. The padding of 1 keeps a pixel between neighbouring glyphs.
    if (!stbtt_PackBegin(&pack, font->atlas_.data(), kAtlasWidth, kAtlasHeight, 0, 1, nullptr)) {
        log::error("the font atlas could not be set up; texts are not drawn");
        return nullptr;
    }
    stbtt_PackSetOversampling(&pack, 1, 1);
    for (int f = 0; f < 4; ++f) {
        // A style whose file is missing is baked from the regular face, so its slots are filled
        // and its text still draws, only without the style.
        const std::vector<unsigned char>& data = files[f].empty() ? files[0] : files[f];
        // Starts zeroed: a glyph the packer leaves out keeps an empty rectangle, and quad() then
        // draws nothing for it.
        std::vector<stbtt_packedchar> packed(kSlots);
        std::vector<int> codepoints;
        for (char32_t c = 0; c < kAsciiCount; ++c) codepoints.push_back(static_cast<int>(kAsciiFirst + c));
        for (char32_t c = 0; c < kLatinCount; ++c) codepoints.push_back(static_cast<int>(kLatinFirst + c));
        for (char32_t c : kExtras) codepoints.push_back(static_cast<int>(c));
        stbtt_pack_range range{};
        range.font_size = kBakeSize;
        range.array_of_unicode_codepoints = codepoints.data();
        range.num_chars = static_cast<int>(codepoints.size());
        range.chardata_for_range = packed.data();
        if (!stbtt_PackFontRanges(&pack, data.data(), 0, &range, 1))
            log::warning("some glyphs of {} did not fit the font atlas", kFaceFiles[f]);
        Face& face = font->faces_[f];
        face.glyphs.resize(kSlots);
        for (std::size_t i = 0; i < kSlots; ++i) {
            const stbtt_packedchar& p = packed[i];
            face.glyphs[i] = {static_cast<float>(p.x0), static_cast<float>(p.y0), static_cast<float>(p.x1),
                              static_cast<float>(p.y1), p.xoff, p.yoff, p.xoff2, p.yoff2, p.xadvance};
        }
    }
    stbtt_PackEnd(&pack);
    return font;
}

const Font::Baked* Font::find(char32_t codepoint, const TextStyle& style) const {
    int slot = slotOf(codepoint);
    // Characters that were not baked take the slot of the replacement character, which is in
    // kExtras, so they still have a width.
    if (slot < 0) slot = slotOf(U'\uFFFD');
    const Face& face = faces_[(style.bold ? 1 : 0) + (style.italic ? 2 : 0)];
    if (slot < 0 || static_cast<std::size_t>(slot) >= face.glyphs.size()) return nullptr;
    return &face.glyphs[static_cast<std::size_t>(slot)];
}

// Depends on one character alone: no kerning between pairs is added.
float Font::advance(char32_t codepoint, const TextStyle& style) const {
    const Baked* b = find(codepoint, style);
    return b ? b->xadvance * style.size / kBakeSize : 0;
}

bool Font::quad(char32_t codepoint, const TextStyle& style, Quad& out) const {
    const Baked* b = find(codepoint, style);
    // A space has an empty rectangle yet a real advance, so false means nothing to draw, not no
    // width. out is left untouched then.
    if (!b || b->x1 <= b->x0 || b->y1 <= b->y0) return false;
    const float s = style.size / kBakeSize;
    // The baked offsets run +Y down from the baseline.
    out.min = {b->xoff * s, -b->yoff2 * s};
    // Negating swaps the edges: with s = 1, yoff = -20 and yoff2 = 4 give y from -4 to 20 with +Y
    // up.
    out.max = {b->xoff2 * s, -b->yoff * s};
    // Atlas rows run downwards, so uvMin is the glyph's top left and its v belongs to out.max.y,
    // not out.min.y.
    out.uvMin = {b->x0 / kAtlasWidth, b->y0 / kAtlasHeight};
    out.uvMax = {b->x1 / kAtlasWidth, b->y1 / kAtlasHeight};
    return true;
}

}  // namespace platform
