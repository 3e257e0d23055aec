/*
 * Turns a requested banner size and a position into the rectangle to draw, resolving the
 * full-width size first so that the placement arithmetic works on real dimensions.
 */
#include "platform/adnet/ad_size.h"

namespace platform::adnet {

AdSize resolveSize(AdSize size, int screenWidth, int screenHeight) {
    if (!size.fullWidth) return size;
    // Short screens get a slim strip, tall ones a thick one.
    const int height = screenHeight <= 400 ? 32 : screenHeight <= 720 ? 50 : 90;
    return {screenWidth, height, true};
}

ScreenRect placeBanner(AdSize size, AdPosition position, int screenWidth, int screenHeight) {
    const AdSize drawn = resolveSize(size, screenWidth, screenHeight);
    const int w = drawn.width, h = drawn.height;
    // Integer division drops the half pixel: a 320-wide banner on a 411-wide screen starts at (411
    // - 320) / 2 = 45. A banner wider than the screen gets a negative x and overhangs both sides.
    const int centreX = (screenWidth - w) / 2;
    switch (position) {
    case AdPosition::Top: return {centreX, 0, w, h};
    case AdPosition::Bottom: return {centreX, screenHeight - h, w, h};
    case AdPosition::TopLeft: return {0, 0, w, h};
    case AdPosition::TopRight: return {screenWidth - w, 0, w, h};
    case AdPosition::BottomLeft: return {0, screenHeight - h, w, h};
    case AdPosition::BottomRight: return {screenWidth - w, screenHeight - h, w, h};
    case AdPosition::Center: return {centreX, (screenHeight - h) / 2, w, h};
    }
    // Reached only by a value outside the enumerators, which is placed like Top.
    return {centreX, 0, w, h};
}

}  // namespace platform::adnet
