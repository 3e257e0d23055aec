#pragma once
// SceneManager: the build list (content/build.json), loading scenes by build index —
// at the start of the next frame, or asynchronously over several frames with a progress
// value — unloading, single and additive modes, loaded/unloaded notifications, and the
// scene of objects kept across loads.

#include "platform/scenes/scene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Engine;
class ObjectBuilder;

enum class LoadMode { Single, Additive };

// A load or unload in progress. Progress runs from 0 to 0.9 while the scene loads; the
// scene replaces the old one when it is done.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // Reads content/build.json: {"scenes": ["scenes/loading.json", ...]}. False, with a
    // logged error, when it cannot.
    bool readBuildList();
    void setBuildList(std::vector<std::string> scenePaths) { buildList_ = std::move(scenePaths); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    // Scene loads that failed (each with a logged error) since the manager started: a run
    // that met broken content ends with a failure.
    std::size_t failedLoads() const { return failedLoads_; }

    // Takes effect at the start of the next frame.
    void loadScene(int buildIndex, LoadMode mode = LoadMode::Single);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex, LoadMode mode = LoadMode::Single);
    std::shared_ptr<AsyncOperation> unloadSceneAsync(int buildIndex);
    // Loads a scene file at once, outside the frame (tools and tests). Null on an error.
    Scene* loadSceneNow(const std::string& path, LoadMode mode = LoadMode::Single, int buildIndex = -1);

    Scene* activeScene() const { return active_; }
    Scene* sceneByBuildIndex(int buildIndex) const;
    // Loaded scenes in load order, then the scene of objects kept across loads.
    std::vector<Scene*> loadedScenes() const;
    // The same scenes, in the same order, without making a list (for every-frame work).
    template <class Visit>
    void forEachLoadedScene(Visit&& visit) const {
        for (const auto& scene : scenes_) visit(*scene);
        visit(const_cast<Scene&>(kept_));
    }
    std::vector<Scene*> allScenes() const { return loadedScenes(); }
    Scene& sceneForNewObjects();
    Scene& keptScene() { return kept_; }

    // A root object (and all below it) survives every later load.
    void keepAcrossLoads(GameObject& object);

    int onSceneLoaded(std::function<void(Scene&, LoadMode)> listener);
    int onSceneUnloaded(std::function<void(Scene&)> listener);
    void removeListener(int id);

    // The frame's scene phase.
    void advance();

private:
    struct Job;
    void step(Job& job);
    bool beginBuild(Job& job);
    void finishLoad(Job& job);
    void unload(Scene& scene);
    void fail(Job& job, const std::string& message);

    Engine& engine_;
    std::vector<std::string> buildList_;
    std::size_t failedLoads_ = 0;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene kept_{-1, "", "kept across loads"};
    Scene* active_ = nullptr;
    std::vector<std::unique_ptr<Job>> jobs_;
    struct Listener {
        int id;
        std::function<void(Scene&, LoadMode)> loaded;
        std::function<void(Scene&)> unloaded;
    };
    std::vector<Listener> listeners_;
    int nextListener_ = 1;
};

}  // namespace platform
