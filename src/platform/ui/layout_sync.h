#pragma once
// Layout sync: keeps the Transforms of widgets and their layout in step, as a game
// developer expects of screen UI. Each widget with a RectTransform under a Canvas gets the
// pivot's point on the Screen (pixels from the bottom-left) as its Transform position; a
// widget whose Transform the game moved since the last sync has its anchoredPosition
// changed so that it is drawn (and pressed) where it was moved. Installed on an engine,
// the sync runs on newly built objects before they wake and every frame before it draws
// (the BeforeRender phase). Hidden widgets are kept in step too, so they are in place when
// shown.

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace platform::ui {

// The object and everything below it (the canvas above it is found by walking up).
void syncLayoutTransforms(GameObject& object);
// Every loaded scene.
void syncLayoutTransforms(Engine& engine);

// The sync's place in an engine's frame and builds, for as long as the engine runs.
class LayoutSync {
public:
    // Installs the sync on the engine (once; later calls find it).
    static LayoutSync& of(Engine& engine);

    explicit LayoutSync(Engine& engine);
    ~LayoutSync();
    LayoutSync(const LayoutSync&) = delete;
    LayoutSync& operator=(const LayoutSync&) = delete;

private:
    Engine& engine_;
    int phaseHook_;
    int buildHook_;
};

}  // namespace platform::ui
