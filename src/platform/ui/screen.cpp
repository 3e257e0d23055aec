/*
 * Keeps one screen size for the whole process in two file-level variables, which setSize()
 * replaces together or not at all.
 */
#include "platform/ui/screen.h"

#include "platform/log/log.h"

namespace platform {
namespace {

int screenWidth = Screen::kDefaultWidth;
int screenHeight = Screen::kDefaultHeight;

}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
float Screen::aspect() { return static_cast<float>(screenWidth) / static_cast<float>(screenHeight); }

bool Screen::setSize(int width, int height) {
    // Both start positive and change only here, so aspect() never divides by zero.
    if (width <= 0 || height <= 0) {
        log::error("the screen cannot be {} × {} pixels; it stays {} × {}", width, height, screenWidth, screenHeight);
        return false;
    }
    screenWidth = width;
    screenHeight = height;
    return true;
}

}  // namespace platform
