#include "app/desktop/advert_overlay.h"

#include "platform/adnet/ad_overlay.h"
#include "platform/ui/screen.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

// Dark words on light strips and buttons, light words on the dark cover and on bare text.
glm::vec4 textColourOn(const platform::adnet::OverlayColour& c) {
    const float light = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return c.a > 0.5f && light > 0.5f ? glm::vec4(0.1f, 0.1f, 0.12f, 1) : glm::vec4(0.95f, 0.95f, 0.95f, 1);
}

}  // namespace

std::vector<platform::ScreenOverlayPart> advertOverlayParts(int screenWidth, int screenHeight) {
    const platform::adnet::AdOverlay overlay = platform::adnet::buildAdOverlay(screenWidth, screenHeight);
    std::vector<platform::ScreenOverlayPart> parts;
    parts.reserve(overlay.parts.size());
    for (const auto& part : overlay.parts) {
        const auto& r = part.rect;
        platform::ScreenOverlayPart out;
        out.rect = {static_cast<float>(r.x), static_cast<float>(screenHeight - r.y - r.height), static_cast<float>(r.width),
                    static_cast<float>(r.height)};
        out.color = {part.colour.r, part.colour.g, part.colour.b, part.colour.a};
        out.text = part.text;
        out.textColor = textColourOn(part.colour);
        // The words fit their strip: a banner's line, the cover's title, the close cross.
        out.fontSize = static_cast<int>(std::clamp(static_cast<float>(r.height) * 0.5f, 12.0f, 48.0f));
        parts.push_back(std::move(out));
    }
    return parts;
}

bool pressAdvertOverlay(glm::vec2 screenPoint) {
    const int height = platform::Screen::height();
    const int x = static_cast<int>(std::floor(screenPoint.x));
    const int y = height - 1 - static_cast<int>(std::floor(screenPoint.y));
    return platform::adnet::pressAdOverlay(x, y, platform::Screen::width(), height);
}

}  // namespace app
