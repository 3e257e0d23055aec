/*
 * On a loss of focus, walks the object trees of the loaded scenes, keeps handles to the playing
 * sources and pauses them; the return of focus resumes those still alive.
 */
#include "app/desktop/focus_pause.h"

#include "platform/object/game_object.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/scene.h"
#include "platform/scenes/scene_manager.h"

namespace app {
namespace {

void collectPlaying(platform::GameObject& object, std::vector<platform::Ref<platform::AudioSource>>& out) {
    for (platform::AudioSource* source : object.getComponents<platform::AudioSource>())
        if (source->isPlaying()) out.emplace_back(source);
    for (const auto& child : object.children()) collectPlaying(*child, out);
}

}  // namespace

void FocusPause::focusLost(platform::Engine& engine) {
    // A second loss without a gain between them is ignored, since gathering again would clear the
    // list while its sources are still paused.
    if (paused_) return;
    paused_ = true;
    sources_.clear();
    for (platform::Scene* scene : engine.scenes().loadedScenes())
        for (const auto& root : scene->roots()) collectPlaying(*root, sources_);
    for (auto& source : sources_) source->pause();
}

void FocusPause::focusGained() {
    if (!paused_) return;
    paused_ = false;
    for (auto& source : sources_)
        if (source) source->unpause();
    sources_.clear();
}

}  // namespace app
