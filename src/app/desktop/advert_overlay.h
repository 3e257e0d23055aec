#pragma once
// The adverts as the player sees them: the advert networks' overlay (banners as strips,
// a full-screen advert as a cover with its countdown and close button) turned into the
// renderer's screen overlay, and presses offered to it before the game sees them. The
// networks lay the overlay out from the top-left; the screen counts from the bottom-left.

#include "platform/render/graphics_device.h"

#include <glm/glm.hpp>

#include <vector>

namespace app {

std::vector<platform::ScreenOverlayPart> advertOverlayParts(int screenWidth, int screenHeight);

// A press at a point of the Screen (pixels from the bottom-left); true when an advert took it.
bool pressAdvertOverlay(glm::vec2 screenPoint);

}  // namespace app
