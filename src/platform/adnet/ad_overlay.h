#pragma once
// AdOverlay: what the desktop player draws over the game for the simulated adverts —
// each visible banner as a strip at its position, and while a full-screen advert is shown,
// a cover over the whole screen with its countdown and a close button. Built each frame
// from both networks; sizes are in density-independent pixels from the top-left corner.

#include "platform/adnet/ad_size.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::adnet {

struct OverlayColour {
    float r = 0, g = 0, b = 0, a = 1;
    friend bool operator==(const OverlayColour&, const OverlayColour&) = default;
};

struct OverlayPart {
    ScreenRect rect;
    OverlayColour colour;
    std::string text;  // drawn centred in the rectangle; may be empty
};

struct AdOverlay {
    std::vector<OverlayPart> parts;  // back to front
    std::optional<ScreenRect> closeButton;
    bool coversScreen = false;  // a full-screen advert takes every press
};

AdOverlay buildAdOverlay(int screenWidth, int screenHeight);

// A press at (x, y): on the close button it closes the shown advert (a rewarded one closed
// before its end pays nothing). True when the overlay took the press, so the game does
// not see it — any press while an advert covers the screen.
bool pressAdOverlay(int x, int y, int screenWidth, int screenHeight);

}  // namespace platform::adnet
