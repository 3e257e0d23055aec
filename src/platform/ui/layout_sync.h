#pragma once
// Layout sync: keeps the Transforms of widgets and their layout in step, as a game
// developer expects of screen UI. Each widget with a RectTransform under a Canvas gets the
// pivot's point on the Screen (pixels from the bottom-left) as its Transform position; a
// widget whose Transform the game moved since the last sync has its anchoredPosition
// changed so that it is drawn (and pressed) where it was moved. The engine syncs newly
// built objects before they wake and every frame before it draws. Hidden widgets are kept
// in step too, so they are in place when shown.

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace platform::ui {

// The object and everything below it (the canvas above it is found by walking up).
void syncLayoutTransforms(GameObject& object);
// Every loaded scene.
void syncLayoutTransforms(Engine& engine);

}  // namespace platform::ui
