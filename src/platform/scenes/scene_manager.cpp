/*
 * Queues scene loads and unloads as jobs and carries them out in advance(). A load reads its file
 * into an ObjectBuilder, creates the objects, sets their fields and then finishes: single mode
 * unloads the old scenes, the new scene takes the roots, the objects come to life and the
 * listeners are told. A synchronous job does this within one advance(), while an asynchronous one
 * goes back into the queue between stages. Content errors met before the finish leave the loaded
 * scenes as they were. Callers follow an asynchronous job through the operation it shares with
 * them.
 */
#include "platform/scenes/scene_manager.h"

#include "platform/content/content.h"
#include "platform/content/json_text.h"
#include "platform/content/object_builder.h"
#include "platform/content/template.h"
#include "platform/log/journal.h"
#include "platform/log/log.h"
#include "platform/runtime/engine.h"

#include <algorithm>

namespace platform {
namespace {

// How many objects an asynchronous load makes per frame.
constexpr std::size_t kObjectsPerFrame = 400;

// Drops the folders and the last extension: "scenes/loading.json" gives "loading".
std::string sceneName(const std::string& path) {
    auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

// One request and how far it has come; stage names the work to do next. The operation is shared,
// so a caller's handle outlives the job.
struct SceneManager::Job {
    enum class Kind { Load, Unload } kind = Kind::Load;
    enum class Stage { Read, Create, Fields, Activate } stage = Stage::Read;
    int buildIndex = -1;
    LoadMode mode = LoadMode::Single;
    bool async = false;
    std::string path;
    std::shared_ptr<AsyncOperation> operation = std::make_shared<AsyncOperation>();
    std::unique_ptr<ObjectBuilder> builder;
};

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    engine_.content().setTemplateCheck([this](const Template& t) { checkTemplate(engine_, t); });
}

SceneManager::~SceneManager() = default;

bool SceneManager::readBuildList() {
    try {
        const nlohmann::json file = engine_.content().readJson("build.json");
        if (!file.is_object() || !file.contains("scenes") || !file["scenes"].is_array())
            throw ContentError("build.json", "/scenes", "expected a list of scene files");
        if (auto key = unknownKey(file, {"scenes"})) throw ContentError("build.json", "/" + *key, "unknown key '" + *key + "'");
        std::vector<std::string> paths;
        for (std::size_t i = 0; i < file["scenes"].size(); ++i) {
            const auto& entry = file["scenes"][i];
            if (!entry.is_string())
                throw ContentError("build.json", "/scenes/" + std::to_string(i), "expected a scene file path");
            paths.push_back(entry.get<std::string>());
        }
        // Replaced only after the whole file has passed, so a bad file leaves the earlier list in
        // place.
        buildList_ = std::move(paths);
        return true;
    } catch (const ContentError& e) {
        log::error("cannot read the build list: {}", e.what());
        return false;
    }
}

// --- requests ---

void SceneManager::loadScene(int buildIndex, LoadMode mode) {
    // The index is not checked here; a bad one fails the job when advance() reaches it.
    auto job = std::make_unique<Job>();
    job->buildIndex = buildIndex;
    job->mode = mode;
    jobs_.push_back(std::move(job));
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex, LoadMode mode) {
    auto job = std::make_unique<Job>();
    job->buildIndex = buildIndex;
    job->mode = mode;
    job->async = true;
    // Copied first, because job is null once it has been moved into the queue.
    auto operation = job->operation;
    jobs_.push_back(std::move(job));
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::unloadSceneAsync(int buildIndex) {
    auto job = std::make_unique<Job>();
    job->kind = Job::Kind::Unload;
    job->buildIndex = buildIndex;
    job->async = true;
    auto operation = job->operation;
    jobs_.push_back(std::move(job));
    return operation;
}

// Bypasses the queue with a job of its own. As async stays false, a single step() covers the
// stages that an asynchronous load spreads over frames.
Scene* SceneManager::loadSceneNow(const std::string& path, LoadMode mode, int buildIndex) {
    Job job;
    job.buildIndex = buildIndex;
    job.mode = mode;
    job.path = path;
    if (!beginBuild(job)) return nullptr;
    step(job);
    return job.operation->failed() ? nullptr : active_;
}

// --- the frame's scene phase ---

void SceneManager::advance() {
    if (jobs_.empty()) return;
    // Jobs requested while these run wait for the next frame.
    auto running = std::move(jobs_);
    jobs_.clear();
    // The loop runs over the list taken above, since it puts unfinished jobs into jobs_ and
    // listeners may add requests there too.
    for (auto& job : running) {
        if (job->kind == Job::Kind::Unload) {
            Scene* scene = sceneByBuildIndex(job->buildIndex);
            if (!scene) {
                fail(*job, "scene " + std::to_string(job->buildIndex) + " is not loaded");
                continue;
            }
            unload(*scene);
            job->operation->progress_ = 1;
            job->operation->done_ = true;
            continue;
        }
        if (job->stage == Job::Stage::Read) {
            // Judged against the build list in force now, not at the time of the request. With
            // three scenes listed, 0 to 2 pass while -1 and 3 fail the job.
            if (job->buildIndex < 0 || job->buildIndex >= int(buildList_.size())) {
                fail(*job, "there is no scene " + std::to_string(job->buildIndex) + " in the build list (it has " +
                               std::to_string(buildList_.size()) + ")");
                continue;
            }
            job->path = buildList_[job->buildIndex];
            if (!beginBuild(*job)) continue;
            // Reading the file is all an asynchronous load does this frame. It is now at Create,
            // so the next advance() goes straight to step().
            if (job->async) {
                job->operation->progress_ = 0.1f;
                jobs_.push_back(std::move(job));
                continue;
            }
        }
        step(*job);
        // A failed operation also counts as done, so failed jobs drop out here. Jobs put back are
        // past Read, which is how the partition below tells them from new requests.
        if (!job->operation->isDone()) jobs_.push_back(std::move(job));
    }
    // Keep request order: jobs still running go before those asked for during this phase.
    std::stable_partition(jobs_.begin(), jobs_.end(), [](const auto& j) { return j->stage != Job::Stage::Read; });
}

// On true the job has a builder and stands at Create. On false it has already been failed and must
// not be passed to step(), which needs the builder.
bool SceneManager::beginBuild(Job& job) {
    try {
        nlohmann::json file = engine_.content().readJson(job.path);
        if (!file.is_object() || !file.contains("objects"))
            throw ContentError(job.path, "", "a scene holds a list of objects: {\"objects\": [...]}");
        if (auto key = unknownKey(file, {"objects"})) throw ContentError(job.path, "/" + *key, "unknown key '" + *key + "'");
        job.builder = std::make_unique<ObjectBuilder>(engine_, engine_.content(), job.path,
                                                      std::move(file["objects"]), "objects");
        job.stage = Job::Stage::Create;
        return true;
    } catch (const ContentError& e) {
        fail(job, e.what());
        return false;
    }
}

void SceneManager::step(Job& job) {
    try {
        if (job.stage == Job::Stage::Create) {
            // A synchronous load gets the whole scene as its budget, so it does not wait for
            // another frame.
            const std::size_t budget = job.async ? kObjectsPerFrame : job.builder->total();
            const bool made = job.builder->createSome(budget);
            // At least 1, so a scene without objects does not divide by zero. With 400 of 1000
            // objects created, progress is 0.1 + 0.7 * 0.4 = 0.38.
            const std::size_t total = std::max<std::size_t>(1, job.builder->total());
            job.operation->progress_ = 0.1f + 0.7f * float(job.builder->created()) / float(total);
            // The stage stays at Create, so the next step() carries on with the remaining objects.
            if (!made) return;
            job.stage = Job::Stage::Fields;
            if (job.async) return;
        }
        // Not an else branch: a synchronous job falls through from Create to here, and then on to
        // finishLoad().
        if (job.stage == Job::Stage::Fields) {
            job.builder->setFields();
            job.operation->progress_ = 0.9f;
            // An asynchronous job returns with this stage set, so its next step() skips both
            // blocks and only finishes the load.
            job.stage = Job::Stage::Activate;
            if (job.async) return;
        }
    } catch (const ContentError& e) {
        job.builder.reset();  // nothing it made has come to life; it all goes
        fail(job, e.what());
        return;
    }
    finishLoad(job);
}

void SceneManager::finishLoad(Job& job) {
    if (job.mode == LoadMode::Single) {
        // A separate list, because unload() erases from scenes_ while this loop runs.
        auto old = loadedScenes();
        for (Scene* scene : old)
            if (scene != &kept_) unload(*scene);
    }
    scenes_.push_back(std::make_unique<Scene>(job.buildIndex, job.path, sceneName(job.path)));
    Scene& scene = *scenes_.back();
    // The roots join the scene, and the scene may become active, before bringToLife(), so code run
    // by objects coming to life already finds both in place. The builder is kept until then for
    // its file order.
    for (auto& root : job.builder->takeRoots()) scene.addRoot(std::move(root));
    if (job.mode == LoadMode::Single || !active_) active_ = &scene;
    engine_.bringToLife(job.builder->fileOrder());
    job.builder.reset();

    job.operation->progress_ = 1;
    // Set before the listeners run, so they see a finished operation.
    job.operation->done_ = true;
    Journal::record("scene loaded " + std::to_string(job.buildIndex));
    // Goes by index and calls a copy of the function: a listener may add others, which can
    // reallocate the list, or remove itself, which destroys the stored function.
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        if (auto listener = listeners_[i].loaded) listener(scene, job.mode);
}

// The scene must be one held in scenes_, which kept_ is not. The reference passed in is dead once
// this returns.
void SceneManager::unload(Scene& scene) {
    std::vector<GameObject*> roots;
    // Collected up front, so the loop below does not iterate over the scene's own list while its
    // objects are being destroyed.
    for (const auto& root : scene.roots()) roots.push_back(root.get());
    for (GameObject* root : roots) {
        engine_.expireTree(*root);
        engine_.destroyNow(*root);
    }
    const int buildIndex = scene.buildIndex();
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    // Keeps the scene alive until the unload listeners have seen it, though it has already left
    // scenes_.
    std::unique_ptr<Scene> gone = std::move(*it);
    scenes_.erase(it);
    // Falls back to the scene loaded earliest among those left, or to none.
    if (active_ == &scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    Journal::record("scene unloaded " + std::to_string(buildIndex));
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        if (auto listener = listeners_[i].unloaded) listener(*gone);
}

// Ends the operation as both failed and done, so anyone waiting on isDone() is released. Failed
// unloads are logged but not counted.
void SceneManager::fail(Job& job, const std::string& message) {
    log::error("cannot {} scene: {}", job.kind == Job::Kind::Load ? "load the" : "unload the", message);
    if (job.kind == Job::Kind::Load) ++failedLoads_;
    job.operation->failed_ = true;
    job.operation->done_ = true;
}

// --- scenes ---

Scene* SceneManager::sceneByBuildIndex(int buildIndex) const {
    // When one index has been loaded more than once, the earliest of those scenes is found.
    for (const auto& scene : scenes_)
        if (scene->buildIndex() == buildIndex) return scene.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> all;
    for (const auto& scene : scenes_) all.push_back(scene.get());
    all.push_back(const_cast<Scene*>(&kept_));
    return all;
}

// Makes an empty scene with index -1 when none is active, so new objects have somewhere to go.
Scene& SceneManager::sceneForNewObjects() {
    if (!active_) {
        scenes_.push_back(std::make_unique<Scene>(-1, "", "untitled"));
        active_ = scenes_.back().get();
    }
    return *active_;
}

void SceneManager::keepAcrossLoads(GameObject& object) {
    if (object.parent()) {
        log::warning("'{}' is not a root object and cannot be kept across loads", object.name());
        return;
    }
    Scene* from = object.scene();
    if (from == &kept_ || !from) return;
    // Ownership passes through taken, so the object is not destroyed on its way between the
    // scenes.
    if (auto taken = from->takeRoot(object)) kept_.addRoot(std::move(taken));
}

// Fills one callback and leaves the other null, which the notifying loops skip. Ids count up from
// 1 and are not reused after a removal.
int SceneManager::onSceneLoaded(std::function<void(Scene&, LoadMode)> listener) {
    listeners_.push_back({nextListener_, std::move(listener), nullptr});
    return nextListener_++;
}

int SceneManager::onSceneUnloaded(std::function<void(Scene&)> listener) {
    listeners_.push_back({nextListener_, nullptr, std::move(listener)});
    return nextListener_++;
}

void SceneManager::removeListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

}  // namespace platform
