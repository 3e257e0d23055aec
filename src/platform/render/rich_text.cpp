/*
 * Turns tagged text into styled runs, reads colour values and decodes UTF-8. parseRichText goes
 * through the text once: each tag it recognises changes the open styles, the text before the tag
 * is added in the old style, and the current style is then rebuilt. It asks parseColorValue for
 * the value of a colour tag. Scanning byte by byte is enough, as no byte of a multi-byte UTF-8
 * character equals '<'.
 */
#include "platform/render/rich_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace platform {
namespace {

std::string_view unquoted(std::string_view v) {
    // The length check keeps a lone quote mark from counting as both its own opener and closer.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Accepts the value with or without matching quotes. Nothing is returned for an unknown name, a
// wrong number of digits or a character that isn't a hex digit.
std::optional<glm::vec4> parseColorValue(std::string_view value) {
    value = unquoted(value);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8 && hex.size() != 3 && hex.size() != 4) return std::nullopt;
        const bool shortForm = hex.size() <= 4;
        // Starts at 1 throughout, so a form without alpha digits is opaque.
        glm::vec4 color(1);
        const std::size_t channels = shortForm ? hex.size() : hex.size() / 2;
        for (std::size_t i = 0; i < channels; ++i) {
            int v = 0;
            if (shortForm) {
                const int d = hexDigit(hex[i]);
                if (d < 0) return std::nullopt;
                // Doubles the digit, as 17 is 0x11: in "#f80", f gives 255 and 8 gives 136 (0x88).
                v = d * 17;
            } else {
                const int hi = hexDigit(hex[2 * i]), lo = hexDigit(hex[2 * i + 1]);
                if (hi < 0 || lo < 0) return std::nullopt;
                v = hi * 16 + lo;
            }
            color[static_cast<int>(i)] = static_cast<float>(v) / 255.0f;
        }
        return color;
    }
    static const std::array<std::pair<std::string_view, glm::vec4>, 22> named = {{
        {"aqua", {0, 1, 1, 1}},          {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},          {"brown", {0.65f, 0.16f, 0.16f, 1}},
        {"cyan", {0, 1, 1, 1}},          {"darkblue", {0, 0, 0.63f, 1}},
        {"fuchsia", {1, 0, 1, 1}},       {"green", {0, 0.5f, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"lightblue", {0.68f, 0.85f, 0.9f, 1}}, {"lime", {0, 1, 0, 1}},
        {"magenta", {1, 0, 1, 1}},       {"maroon", {0.5f, 0, 0, 1}},
        {"navy", {0, 0, 0.5f, 1}},       {"olive", {0.5f, 0.5f, 0, 1}},
        {"orange", {1, 0.65f, 0, 1}},    {"purple", {0.5f, 0, 0.5f, 1}},
        {"red", {1, 0, 0, 1}},           {"silver", {0.75f, 0.75f, 0.75f, 1}},
        {"white", {1, 1, 1, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
    }};
    // The comparison is exact, so "Red" is not found.
    for (const auto& [name, color] : named)
        if (name == value) return color;
    return std::nullopt;
}

std::vector<TextRun> parseRichText(std::string_view text, const TextStyle& base, bool richText) {
    std::vector<TextRun> runs;
    TextStyle style = base;
    // Bold and italic need only a count of open tags, while colours and sizes need a stack to
    // return to the value outside. Each kind is tracked apart, so tags of different kinds may
    // close in any order.
    int bold = 0, italic = 0;
    std::vector<glm::vec4> colors;
    std::vector<float> sizes;
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        // Joins text whose style ends up unchanged: "a<b></b>b" gives the single run "ab".
        if (!runs.empty() && runs.back().style == style) runs.back().text += piece;
        else runs.push_back({std::string(piece), style});
    };
    auto restyle = [&] {
        // A base style that is already bold stays bold whatever tags close.
        style.bold = base.bold || bold > 0;
        style.italic = base.italic || italic > 0;
        style.color = colors.empty() ? base.color : colors.back();
        style.size = sizes.empty() ? base.size : sizes.back();
    };
    std::size_t textStart = 0;
    for (std::size_t i = 0; i < text.size() && richText; ++i) {
        if (text[i] != '<') continue;
        const std::string_view rest = text.substr(i);
        // Stays 0 until a tag matches, then holds its length in bytes; this also stops later
        // candidates from being tried.
        std::size_t length = 0;
        auto plainTag = [&](std::string_view tag, auto change) {
            if (length == 0 && rest.starts_with(tag)) {
                length = tag.size();
                change();
            }
        };
        plainTag("<b>", [&] { ++bold; });
        plainTag("<i>", [&] { ++italic; });
        // A closer with nothing open is still taken out of the text but changes no style.
        plainTag("</b>", [&] { bold = bold > 0 ? bold - 1 : 0; });
        plainTag("</i>", [&] { italic = italic > 0 ? italic - 1 : 0; });
        plainTag("</color>", [&] { if (!colors.empty()) colors.pop_back(); });
        plainTag("</size>", [&] { if (!sizes.empty()) sizes.pop_back(); });
        for (std::string_view opening : {std::string_view("<color="), std::string_view("<size=")}) {
            if (length != 0 || !rest.starts_with(opening)) continue;
            const std::size_t close = rest.find('>', opening.size());
            if (close == std::string_view::npos || close == opening.size()) continue;
            const std::string_view value = rest.substr(opening.size(), close - opening.size());
            // A '<' inside the value means this tag was never finished: in "<color=<b>" the first
            // part stays text and <b> is still recognised when the scan gets there.
            if (value.find('<') != std::string_view::npos) continue;
            length = close + 1;
            if (opening == "<color=") {
                // An unreadable colour pushes the current one again, so that its closer removes
                // this entry and not the one outside it.
                colors.push_back(parseColorValue(value).value_or(style.color));
            } else {
                const std::string_view number = unquoted(value);
                float size = 0;
                auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), size);
                // The whole value must be a number, so "12px" is refused, as are infinity, zero
                // and negative sizes.
                const bool good = ec == std::errc() && ptr == number.data() + number.size() && std::isfinite(size) &&
                                  size > 0;
                sizes.push_back(good ? size : style.size);
            }
        }
        if (length == 0) continue;
        // Must come before restyle, because this text belongs to the style in force before the
        // tag.
        append(text.substr(textStart, i - textStart));
        restyle();
        // The loop's own step adds the last 1. In "a<b>b" the tag at 1 moves i to 3, and text
        // resumes at 4.
        i += length - 1;
        textStart = i + 1;
    }
    // With richText off the loop never runs, and the whole text becomes one run in the base style.
    // Empty text gives no runs.
    append(text.substr(std::min(textStart, text.size())));
    return runs;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many bytes follow; a stray continuation byte or an
        // impossible lead gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. For C3 A9,
        // 3 shifted by 6 plus 0x29 gives U+00E9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool broken = false;
        for (int k = 1; k <= extra; ++k) {
            if (i + static_cast<std::size_t>(k) >= text.size()) {
                broken = true;
                break;
            }
            const auto cc = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((cc >> 6) != 2) {
                broken = true;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (broken) {
            out.push_back(U'\uFFFD');
            // Steps over one byte only, so a character right after a cut-off sequence is not lost:
            // E2 82 followed by 'A' gives two U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace platform
