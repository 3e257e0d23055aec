#pragma once
// Engine: the frame loop, the lifecycle of objects and components, time and the global
// time scale, timed routines and delayed calls, and the main-thread queue.
//
// One frame: main-thread work → pending scene loads advance → fixed steps (fixed update,
// then the FixedStep phase: physics and trigger contacts) → start pending components →
// update → AfterUpdate phase → due routines and delayed calls → Tweens phase → late
// update → LateUpdate phase → BeforeRender phase (the UI layout) → Render phase →
// deferred destruction.
//
// The engine names no facility: facilities and scene systems join the frame through the
// phases they register, and live as long as the engine as its attachments.

#include "platform/object/game_object.h"
#include "platform/object/world.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/main_thread_queue.h"
#include "platform/runtime/scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace platform {

class Content;
class Registry;
class Scene;
class SceneManager;

// Where a facility or scene system hooks into the frame, in the order they run.
enum class FramePhase { FixedStep, AfterUpdate, Tweens, LateUpdate, BeforeRender, Render };

class Engine final : public World {
public:
    // Headless by default: a fixed-step clock of 1/60 s.
    explicit Engine(std::unique_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process (the latest one constructed and not yet destroyed).
    static Engine& current();
    static Engine* currentOrNull();

    // --- time ---
    double time() const { return time_; }
    double deltaTime() const { return deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(double seconds);
    std::uint64_t frameCount() const { return frameCount_; }
    double timeScale() const { return timeScale_; }
    // The global time scale; 0 freezes waits, routines, delayed calls, tweens and fixed steps.
    void setTimeScale(double scale);
    Clock& clock() { return *clock_; }

    // --- frames ---
    void tick();
    // A frame of a paused game (a phone under a full-screen advert): the clock's unscaled
    // time goes on and the render phase runs (the picture, the advert networks), but game
    // time stands still and nothing of the game runs — no loads, steps, starts, updates,
    // routines, delayed calls, tweens or main-thread work.
    void tickPaused();
    void runFrames(int count);
    // Runs frames until at least this much unscaled time has passed (headless).
    void advance(double seconds);

    // --- objects ---
    // A new object, shown at once, at the root of the active scene or under a parent.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Destruction happens at the end of the frame; references read empty from now on.
    void destroy(GameObject& object);
    void destroy(Component& component);
    // Active objects only, in every loaded scene: a name or a "/" path from a scene root.
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;

    // --- facilities ---
    SceneManager& scenes() { return *scenes_; }
    Registry& registry() { return *registry_; }
    Content& content() { return *content_; }
    Scheduler& scheduler() { return scheduler_; }

    // A system that lives as long as this engine (the tweens, a physics world): made from
    // the engine on first use, and destroyed after the engine's objects, newest first.
    template <class T>
    T& attachment();

    // Safe from any thread; runs on the main loop at the start of the next frame.
    void postToMainThread(std::function<void()> work) { mainThread_.post(std::move(work)); }

    // Journals "quit" and raises the flag the player's loop ends on; shutdown() tells every
    // component the application is quitting.
    void requestQuit();
    bool quitRequested() const { return quitRequested_; }
    void shutdown();

    int addPhaseHook(FramePhase phase, std::function<void()> hook);
    void removePhaseHook(int id);
    // Told about the tops of what a loader built, before any of it wakes (the UI layout
    // puts widgets in place here).
    int addBuildHook(std::function<void(GameObject& top)> hook);
    void removeBuildHook(int id);

    // Objects freshly built by a loader join the world: the engine shows the active ones in
    // the given order (file order), waking and enabling their components.
    void bringToLife(const std::vector<GameObject*>& inFileOrder);
    bool inFrame() const { return inFrame_; }
    // Between frames: how many components the frame loop calls for that per-frame hook
    // (Component::kUpdateHook, kFixedUpdateHook or kLateUpdateHook).
    std::size_t frameListLength(std::uint8_t hook) const;

    // --- the World of the object model ---
    void activateComponent(Component& component) override;
    void deactivateComponent(Component& component, bool objectHidden) override;
    RoutineId startRoutine(Routine routine, Component& owner) override;
    void stopRoutine(RoutineId id) override { scheduler_.stop(id); }
    void stopAllRoutines(Component& owner) override { scheduler_.stopAll(owner); }
    CallId call(std::function<void()> fn, double delay, double period, Component& owner,
                std::string name) override {
        return scheduler_.call(std::move(fn), delay, period, &owner, std::move(name));
    }
    void cancelCall(CallId id) override { scheduler_.cancel(id); }
    void cancelCalls(Component& owner, std::string_view name) override { scheduler_.cancelNamed(owner, name); }
    void cancelAllCalls(Component& owner) override { scheduler_.cancelAll(owner); }
    bool isCalling(const Component& owner, std::string_view name) const override {
        return scheduler_.isCalling(owner, name);
    }
    std::unique_ptr<GameObject> takeRoot(Scene& scene, GameObject& object) override;
    void addRoot(Scene& scene, std::unique_ptr<GameObject> object) override;

private:
    friend class SceneManager;
    enum HookList { kFixedList = 0, kUpdateList = 1, kLateList = 2 };
    struct PhaseHook {
        int id;
        FramePhase phase;
        // Shared, so a hook that adds or removes hooks while it runs keeps itself alive.
        std::shared_ptr<std::function<void()>> hook;
    };
    struct BuildHook {
        int id;
        std::shared_ptr<std::function<void(GameObject&)>> hook;
    };
    struct Attachment {
        virtual ~Attachment() = default;
    };
    template <class T>
    struct Attached final : Attachment {
        explicit Attached(Engine& engine) : value(engine) {}
        T value;
    };

    void addToFrameLists(Component& component);
    void removeFromFrameLists(Component& component);
    template <HookList List>
    void runFrameList();
    void compactFrameLists();
    void runStarts();
    void runFixedSteps();
    void runPhaseHooks(FramePhase phase);
    void destroyPending();
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& component);
    void expireTree(GameObject& object);

    std::unique_ptr<Clock> clock_;
    Engine* previous_ = nullptr;
    std::unique_ptr<Registry> registry_;
    std::unique_ptr<Content> content_;
    std::unique_ptr<SceneManager> scenes_;
    Scheduler scheduler_;
    std::vector<std::pair<std::type_index, std::unique_ptr<Attachment>>> attachments_;
    MainThreadQueue mainThread_;

    double time_ = 0, deltaTime_ = 0, unscaledTime_ = 0, unscaledDeltaTime_ = 0;
    double fixedDeltaTime_ = 0.02, fixedAccumulator_ = 0;
    double timeScale_ = 1;
    std::uint64_t frameCount_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;

    std::vector<Component*> frameLists_[3];
    bool frameListDirty_[3] = {false, false, false};
    std::vector<Component*> pendingStart_;
    struct PendingDestroy {
        GameObject* object;
        Component* component;
    };
    std::vector<PendingDestroy> pendingDestroy_;
    std::vector<PhaseHook> phaseHooks_;
    std::vector<BuildHook> buildHooks_;
    int nextHookId_ = 1;
};

template <class T>
T& Engine::attachment() {
    for (auto& [type, attached] : attachments_)
        if (type == typeid(T)) return static_cast<Attached<T>&>(*attached).value;
    // Listed once made: a system that reaches for another while it is made has that one
    // listed first, so that one outlives it.
    auto made = std::make_unique<Attached<T>>(*this);
    T& value = made->value;
    attachments_.emplace_back(typeid(T), std::move(made));
    return value;
}

}  // namespace platform
