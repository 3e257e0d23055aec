#pragma once
// Widget order: every shown object under a Canvas in the loaded scenes, in the order the
// UI is drawn — canvas by canvas in their sortingOrder (lowest first; canvases of the same
// order scene by scene, in the order they come in their scenes), each canvas's tree depth
// first, a parent before its children, children in order — with its rectangle on the
// Screen. A canvas inside another canvas draws with the outer one. What comes later is on
// top: drawing walks the list forwards, pointer hits walk it backwards.

#include "platform/ui/rect.h"

#include <vector>

namespace platform {

class Engine;
class GameObject;
namespace ui {
class Canvas;
}

struct PlacedWidget {
    GameObject* object = nullptr;
    const ui::Canvas* canvas = nullptr;
    ui::Rect screenRect;  // pixels from the bottom-left of the Screen
    float scale = 1;      // screen pixels per canvas unit
};

std::vector<PlacedWidget> widgetsInDrawOrder(Engine& engine);

}  // namespace platform
