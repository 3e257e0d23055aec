/*
 * Turns the current state of the banner and video networks into a list of rectangles to draw, and
 * routes presses back to them. Nothing is stored between calls: pressAdOverlay rebuilds the
 * overlay to find the close button, so it must be given the same screen size as the drawing. Parts
 * are drawn in list order, which makes the order of the pushes the stacking order.
 */
#include "platform/adnet/ad_overlay.h"

#include "platform/adnet/banner_network.h"
#include "platform/adnet/video_network.h"

#include <cmath>

namespace platform::adnet {
namespace {

constexpr OverlayColour kBannerColour{0.95f, 0.85f, 0.30f, 1};
constexpr OverlayColour kCoverColour{0.08f, 0.08f, 0.12f, 0.96f};
// Fully transparent, so only the countdown text is seen over the cover.
constexpr OverlayColour kCountdownColour{0, 0, 0, 0};
constexpr OverlayColour kCloseColour{0.85f, 0.85f, 0.85f, 1};
constexpr int kCloseSize = 44;
constexpr int kMargin = 8;

// On a screen 400 wide the button starts at x = 400 - 44 - 8 = 348, y = 8.
ScreenRect closeButtonOn(int screenWidth) { return {screenWidth - kCloseSize - kMargin, kMargin, kCloseSize, kCloseSize}; }

// Left and top edges count as inside, right and bottom edges do not.
bool inside(const ScreenRect& r, int x, int y) { return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height; }

std::string countdown(double secondsLeft, bool rewarded) {
    // Rounds up, so 4.2 s reads 5 and 0 appears only at the end. The tiny subtraction keeps a
    // rounding error just above 5 from reading 6; negative time is shown as 0.
    const int whole = static_cast<int>(std::ceil(secondsLeft - 1e-9));
    return (rewarded ? "Reward in " : "Closes in ") + std::to_string(whole < 0 ? 0 : whole) + " s";
}

// With two covers the second call overwrites closeButton, but both use the same rectangle, so a
// single button position serves either.
void addCover(AdOverlay& overlay, int w, int h, const std::string& title, double secondsLeft, bool rewarded) {
    overlay.parts.push_back({{0, 0, w, h}, kCoverColour, title});
    overlay.parts.push_back({{0, h - 60, w, 40}, kCountdownColour, countdown(secondsLeft, rewarded)});
    overlay.closeButton = closeButtonOn(w);
    overlay.parts.push_back({*overlay.closeButton, kCloseColour, "X"});
    overlay.coversScreen = true;
}

}  // namespace

AdOverlay buildAdOverlay(int screenWidth, int screenHeight) {
    AdOverlay overlay;
    const Presentation shown = BannerNetwork::current().presentation(screenWidth, screenHeight);
    for (const auto& banner : shown.banners)
        overlay.parts.push_back({banner.rect, kBannerColour, banner.testAd ? "Test Ad" : "Advert"});

    const VideoNetwork& video = VideoNetwork::current();
    if (auto placement = video.shownPlacement()) {
        const std::string title = std::string(video.testMode() ? "Test Ad" : "Advert") + " - video";
        addCover(overlay, screenWidth, screenHeight, title, video.shownSecondsLeft(), false);
    }
    // Added after the video's cover and therefore drawn on top of it; pressAdOverlay closes them
    // in the matching order.
    if (shown.cover) {
        const bool rewarded = shown.cover->kind == UnitKind::Rewarded;
        const std::string title = std::string(shown.cover->testAd ? "Test Ad" : "Advert") +
                                  (rewarded ? " - rewarded" : " - interstitial");
        addCover(overlay, screenWidth, screenHeight, title, shown.cover->secondsLeft, rewarded);
    }
    return overlay;
}

bool pressAdOverlay(int x, int y, int screenWidth, int screenHeight) {
    const AdOverlay overlay = buildAdOverlay(screenWidth, screenHeight);
    // Banners alone do not take presses, so a press on a banner strip goes on to the game.
    if (!overlay.coversScreen) return false;
    if (overlay.closeButton && inside(*overlay.closeButton, x, y)) {
        // The top cover closes first: the banner network's is drawn over the video's.
        if (BannerNetwork::current().presentation(screenWidth, screenHeight).cover) BannerNetwork::current().closeCover();
        else VideoNetwork::current().closeCover();
    }
    // Reached for a press anywhere on a cover, whether or not it hit the button.
    return true;
}

}  // namespace platform::adnet
