#pragma once
// Banner sizes and screen positions of the banner network. Sizes are in density-independent
// pixels; the smart banner spans the screen's width with a height the network picks from
// the screen's height.

namespace platform::adnet {

struct AdSize {
    int width = 320;
    int height = 50;
    bool fullWidth = false;  // the smart banner: as wide as the screen

    static constexpr AdSize banner() { return {320, 50, false}; }
    static constexpr AdSize mediumRectangle() { return {300, 250, false}; }
    static constexpr AdSize iabBanner() { return {468, 60, false}; }
    static constexpr AdSize leaderboard() { return {728, 90, false}; }
    static constexpr AdSize smartBanner() { return {0, 0, true}; }

    friend constexpr bool operator==(const AdSize&, const AdSize&) = default;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// A rectangle on the screen, from its top-left corner, in density-independent pixels.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The size as it is drawn on a screen of that many density-independent pixels.
AdSize resolveSize(AdSize size, int screenWidth, int screenHeight);
// Where a banner of the size stands at the position: centred along an edge for Top, Bottom
// and Center, in the corner for the four corners.
ScreenRect placeBanner(AdSize size, AdPosition position, int screenWidth, int screenHeight);

}  // namespace platform::adnet
