/*
 * Runs the frame loop and the life of objects and components. tick() sets the clocks, then lets
 * queued work, scene changes, fixed steps, starts, updates, scheduled work and phase hooks run in
 * a fixed order, and frees destroyed objects at the end. Components move from activateComponent()
 * through the start queue onto the frame lists, and keep their slot numbers so that they can leave
 * without a search. Leaving sets the slot to null rather than erasing it, since a pass may be
 * walking the list. Destruction likewise only marks and queues, so pointers stay usable until
 * destroyPending().
 */
#include "platform/runtime/engine.h"

#include "platform/content/content.h"
#include "platform/content/registry.h"
#include "platform/log/journal.h"
#include "platform/log/log.h"
#include "platform/scenes/scene.h"
#include "platform/scenes/scene_manager.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// The engine made last. Each engine remembers the one before it and puts it back when it goes, so
// nested engines have to be destroyed in reverse order.
Engine* g_current = nullptr;

// Fixed steps a single frame may run before the simulation gives up catching up.
constexpr int kMaxFixedStepsPerFrame = 8;

// The hook bit of each frame list (fixed, update, late).
constexpr std::uint8_t kHookBit[3] = {Component::kFixedUpdateHook, Component::kUpdateHook,
                                      Component::kLateUpdateHook};
}  // namespace

Engine::Engine(std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<FixedStepClock>()),
      previous_(g_current),
      registry_(std::make_unique<Registry>()),
      content_(std::make_unique<Content>()) {
    // Set before the scene manager is built, so Engine::current() already gives this engine while
    // that constructor runs.
    g_current = this;
    scenes_ = std::make_unique<SceneManager>(*this);
    for (auto& list : frameLists_) list.reserve(256);
    pendingStart_.reserve(256);
}

Engine::~Engine() {
    scenes_.reset();  // every object goes, without lifecycle calls
    // After the objects, whose destructors may still reach the tweens; newest first.
    while (!attachments_.empty()) attachments_.pop_back();
    g_current = previous_;
}

// The object model's engine is its world.
Engine& GameObject::engine() const { return static_cast<Engine&>(world()); }
Engine& Component::engine() const { return gameObject().engine(); }

Engine& Engine::current() {
    if (!g_current) {
        log::error("no engine is running");
        std::abort();
    }
    return *g_current;
}

Engine* Engine::currentOrNull() { return g_current; }

// --- time ---

void Engine::setTimeScale(double scale) {
    // Written as a negated test so that NaN is refused too. A scale of 0 is allowed and stops
    // scaled time while unscaled time runs on.
    if (!(scale >= 0) || !std::isfinite(scale)) {
        log::error("time scale {} refused: it must be a number of at least 0", scale);
        return;
    }
    timeScale_ = scale;
    Journal::record(fmt::format("timescale {}", scale));
}

void Engine::setFixedDeltaTime(double seconds) {
    if (!(seconds > 0)) {
        log::error("fixed step {} refused: it must be more than 0", seconds);
        return;
    }
    fixedDeltaTime_ = seconds;
}

// --- the frame ---

void Engine::tick() {
    unscaledDeltaTime_ = clock_->tick();
    unscaledTime_ += unscaledDeltaTime_;
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
    scheduler_.setNow(time_, unscaledTime_);
    inFrame_ = true;

    mainThread_.drain();
    scenes_->advance();
    runFixedSteps();
    // Starts come after the fixed steps and before the updates, so a component's first update()
    // follows its start() in the same frame, while its first fixedUpdate() waits for a later
    // frame.
    runStarts();
    runFrameList<kUpdateList>();
    runPhaseHooks(FramePhase::AfterUpdate);
    scheduler_.runDue();
    runPhaseHooks(FramePhase::Tweens);
    runFrameList<kLateList>();
    runPhaseHooks(FramePhase::LateUpdate);
    runPhaseHooks(FramePhase::BeforeRender);
    runPhaseHooks(FramePhase::Render);
    destroyPending();
    compactFrameLists();

    inFrame_ = false;
}

void Engine::tickPaused() {
    // The clock is still read, so the paused stretch is not handed to the next tick() as one long
    // frame. Scaled time, starts, updates and scheduled work stand still; rendering and pending
    // destruction go on.
    unscaledDeltaTime_ = clock_->tick();
    unscaledTime_ += unscaledDeltaTime_;
    deltaTime_ = 0;
    ++frameCount_;
    inFrame_ = true;
    runPhaseHooks(FramePhase::BeforeRender);
    runPhaseHooks(FramePhase::Render);
    destroyPending();
    inFrame_ = false;
}

void Engine::runFrames(int count) {
    for (int i = 0; i < count; ++i) tick();
}

void Engine::advance(double seconds) {
    // Counted in unscaled time. The small allowance absorbs rounding: sixty frames of 1/60 s may
    // add up to slightly less than 1, and a 61st would then run without it.
    const double end = unscaledTime_ + seconds - 1e-9;
    while (unscaledTime_ < end) tick();
}

void Engine::runFixedSteps() {
    fixedAccumulator_ += deltaTime_;
    int steps = 0;
    // With steps of 0.02, a frame of 0.05 runs two and carries 0.01 over to the next frame.
    while (fixedAccumulator_ + 1e-9 >= fixedDeltaTime_ && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= fixedDeltaTime_;
        ++steps;
        runFrameList<kFixedList>();
        runPhaseHooks(FramePhase::FixedStep);
    }
    // At the limit the backlog is cut to one step, or slow frames would pile up ever more work.
    // With steps of 0.02 and a frame of 0.25, eight run and the remaining 0.09 becomes 0.02.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, fixedDeltaTime_);
}

void Engine::runStarts() {
    // A start may enable further components; they start in this same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c) continue;
        c->pendingStartSlot_ = -1;
        if (c->started_ || !c->enabledActive_) continue;
        // Set before the call: if start() switches the component off and on again,
        // activateComponent() puts it on the frame lists instead of queueing it for a second
        // start.
        c->started_ = true;
        c->start();
        if (c->enabledActive_) addToFrameLists(*c);
    }
    pendingStart_.clear();
}

template <Engine::HookList List>
void Engine::runFrameList() {
    // Only components that take part in this hook are on its list. One that joins during
    // the pass waits for the next frame; one that leaves is nulled out, not erased.
    auto& components = frameLists_[List];
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components[i];
        if (!c) continue;
        if constexpr (List == kFixedList) c->fixedUpdate();
        else if constexpr (List == kUpdateList) c->update();
        else c->lateUpdate();
    }
}

void Engine::addToFrameLists(Component& c) {
    const std::uint8_t hooks = c.frameHooks();
    for (int list = 0; list < 3; ++list) {
        if (c.frameSlots_[list] >= 0 || !(hooks & kHookBit[list])) continue;
        c.frameSlots_[list] = static_cast<std::int32_t>(frameLists_[list].size());
        frameLists_[list].push_back(&c);
    }
}

void Engine::removeFromFrameLists(Component& c) {
    for (int list = 0; list < 3; ++list) {
        if (c.frameSlots_[list] < 0) continue;
        frameLists_[list][c.frameSlots_[list]] = nullptr;
        c.frameSlots_[list] = -1;
        frameListDirty_[list] = true;
    }
    if (c.pendingStartSlot_ >= 0) {
        pendingStart_[c.pendingStartSlot_] = nullptr;
        c.pendingStartSlot_ = -1;
    }
}

std::size_t Engine::frameListLength(std::uint8_t hook) const {
    for (int list = 0; list < 3; ++list)
        if (kHookBit[list] == hook) return frameLists_[list].size();
    return 0;
}

void Engine::compactFrameLists() {
    for (int list = 0; list < 3; ++list) {
        if (!frameListDirty_[list]) continue;
        auto& components = frameLists_[list];
        // Keeps the order: from A, null, B the slots become A 0 and B 1. Each slot number is
        // rewritten, because removeFromFrameLists() nulls by it.
        std::size_t kept = 0;
        for (Component* c : components) {
            if (!c) continue;
            c->frameSlots_[list] = static_cast<std::int32_t>(kept);
            components[kept++] = c;
        }
        components.resize(kept);
        frameListDirty_[list] = false;
    }
}

void Engine::runPhaseHooks(FramePhase phase) {
    for (std::size_t i = 0; i < phaseHooks_.size(); ++i)
        if (phaseHooks_[i].phase == phase) {
            // A copy of the shared pointer keeps the function alive if the hook removes itself or
            // adds others while it runs.
            const auto hook = phaseHooks_[i].hook;
            (*hook)();
        }
}

int Engine::addPhaseHook(FramePhase phase, std::function<void()> hook) {
    int id = nextHookId_++;
    phaseHooks_.push_back({id, phase, std::make_shared<std::function<void()>>(std::move(hook))});
    return id;
}

void Engine::removePhaseHook(int id) {
    std::erase_if(phaseHooks_, [id](const PhaseHook& h) { return h.id == id; });
}

int Engine::addBuildHook(std::function<void(GameObject&)> hook) {
    int id = nextHookId_++;
    buildHooks_.push_back({id, std::make_shared<std::function<void(GameObject&)>>(std::move(hook))});
    return id;
}

void Engine::removeBuildHook(int id) {
    std::erase_if(buildHooks_, [id](const BuildHook& h) { return h.id == id; });
}

// --- lifecycle ---

void Engine::activateComponent(Component& c) {
    if (c.destroyRequested_) return;  // e.g. a second copy of a singleton removing itself
    GameObject& object = *c.owner_;
    // wake() runs once in a component's life, even if the component is disabled. It may hide the
    // object or ask for destruction, so both are checked again before the component is enabled.
    if (!c.woken_) {
        c.woken_ = true;
        c.wake();
        if (!object.activeInHierarchy_ || c.destroyRequested_) return;
    }
    if (!c.enabled_ || c.enabledActive_ || c.destroyRequested_) return;
    c.enabledActive_ = true;
    if (c.started_) {
        addToFrameLists(c);
    } else if (c.pendingStartSlot_ < 0) {
        c.pendingStartSlot_ = static_cast<std::int32_t>(pendingStart_.size());
        pendingStart_.push_back(&c);
    }
    // Called last, so if it disables the component, deactivateComponent() finds the list or queue
    // slot to clear.
    c.onEnable();
}

void Engine::deactivateComponent(Component& c, bool objectHidden) {
    if (c.enabledActive_) {
        c.enabledActive_ = false;
        removeFromFrameLists(c);
        c.onDisable();
    }
    // With objectHidden false the component's routines keep running; destroyComponentNow() passes
    // true to stop them.
    if (objectHidden) scheduler_.stopAll(c);
}

// inFileOrder must list parents before their children: a child wakes only if its parent is already
// active, and this walk does not come back to it.
void Engine::bringToLife(const std::vector<GameObject*>& inFileOrder) {
    // The tops of what was built, before anything wakes (widgets wake already in place).
    for (GameObject* o : inFileOrder)
        if (!o->parent_ || o->parent_->live_)
            for (std::size_t i = 0; i < buildHooks_.size(); ++i) {
                const auto hook = buildHooks_[i].hook;
                (*hook)(*o);
            }
    // Not before the build hooks have run, since the tops are told by having no parent or a live
    // one.
    for (GameObject* o : inFileOrder) o->live_ = true;
    for (GameObject* o : inFileOrder) {
        if (o->activeInHierarchy_ || !o->activeSelf_ || o->destroyRequested_) continue;
        if (o->parent_ && !o->parent_->activeInHierarchy_) continue;
        // Children follow in the walk, so only this object's components wake here.
        o->activeInHierarchy_ = true;
        // Both conditions are read afresh on each round, because a wake() can hide the object or
        // add components.
        for (std::size_t i = 0; i < o->components_.size() && o->activeInHierarchy_; ++i)
            activateComponent(*o->components_[i]);
    }
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        scenes_->sceneForNewObjects().addRoot(std::move(object));
    }
    ref.live_ = true;
    ref.refreshActiveInHierarchy();
    return ref;
}

// Handles expire at once for the whole tree, though the memory stays until destroyPending().
// Marking descendants also makes a later destroy() on them return early, so they are not queued
// twice.
void Engine::expireTree(GameObject& object) {
    object.destroyRequested_ = true;
    object.expireHandle();
    for (auto& c : object.components_) {
        c->destroyRequested_ = true;
        c->expireHandle();
    }
    for (auto& child : object.children_) expireTree(*child);
}

void Engine::destroy(GameObject& object) {
    if (object.destroyRequested_) return;
    expireTree(object);
    pendingDestroy_.push_back({&object, nullptr});
}

void Engine::destroy(Component& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    component.expireHandle();
    pendingDestroy_.push_back({nullptr, &component});
}

void Engine::destroyPending() {
    // onDestroy may ask for more destruction; it is done in this same pass.
    for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
        auto [object, component] = pendingDestroy_[i];
        pendingDestroy_[i] = {nullptr, nullptr};  // done with; later entries must not look at it
        if (object) destroyNow(*object);
        else if (component) destroyComponentNow(*component);
    }
    pendingDestroy_.clear();
}

void Engine::destroyNow(GameObject& object) {
    object.live_ = false;
    object.refreshActiveInHierarchy();
    // The tree's onDestroy() calls run, owners before children, while the whole tree still exists;
    // memory is freed only at the end of this method. A component that never woke gets no call.
    auto finish = [this](auto&& self, GameObject& o) -> void {
        for (auto& c : o.components_) {
            scheduler_.stopAll(*c);
            scheduler_.cancelAll(*c);
            removeFromFrameLists(*c);
            if (c->woken_) c->onDestroy();
        }
        for (auto& child : o.children_) self(self, *child);
    };
    finish(finish, object);
    // Parts of this tree that were also asked to go on their own are freed with it.
    auto inside = [&object](const GameObject* o) {
        for (; o; o = o->parent_)
            if (o == &object) return true;
        return false;
    };
    // Must come before the erase below: inside() follows owner and parent pointers, which the
    // erase would leave dangling, and destroyPending() would later reach freed objects.
    for (auto& pending : pendingDestroy_) {
        if ((pending.object && inside(pending.object)) ||
            (pending.component && inside(pending.component->owner_)))
            pending = {nullptr, nullptr};
    }
    if (object.parent_) {
        auto& siblings = object.parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [&object](const auto& c) { return c.get() == &object; });
        if (it != siblings.end()) siblings.erase(it);
    } else if (Scene* scene = object.scene_) {
        scene->takeRoot(object);
    }
}

void Engine::destroyComponentNow(Component& c) {
    // Passing true also stops its routines. For an active component onDisable() thus runs before
    // onDestroy(), while it is still in its owner's list.
    deactivateComponent(c, true);
    scheduler_.cancelAll(c);
    removeFromFrameLists(c);
    if (c.woken_) c.onDestroy();
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&c](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

// --- finding ---

GameObject* Engine::find(std::string_view nameOrPath) const {
    for (Scene* scene : scenes_->loadedScenes())
        if (GameObject* o = scene->findActive(nameOrPath)) return o;
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    auto walk = [&](auto&& self, GameObject& o) -> void {
        // An inactive or dying object hides its whole branch from the search; the rest come
        // parents first, scene by scene.
        if (!o.activeInHierarchy() || o.isDestroyRequested()) return;
        if (o.compareTag(tag)) found.push_back(&o);
        for (auto& child : o.children()) self(self, *child);
    };
    for (Scene* scene : scenes_->loadedScenes())
        for (auto& root : scene->roots()) walk(walk, *root);
    return found;
}

// --- the World ---

RoutineId Engine::startRoutine(Routine routine, Component& owner) {
    return scheduler_.start(std::move(routine), &owner);
}

std::unique_ptr<GameObject> Engine::takeRoot(Scene& scene, GameObject& object) { return scene.takeRoot(object); }

void Engine::addRoot(Scene& scene, std::unique_ptr<GameObject> object) { scene.addRoot(std::move(object)); }

// --- quitting ---

void Engine::requestQuit() {
    Journal::record("quit");
    quitRequested_ = true;
}

void Engine::shutdown() {
    // Goes through allScenes() and includes inactive objects, as long as the component has woken
    // and is alive. Nothing is freed here; the lists are walked by index because onQuit() may add
    // to them.
    for (Scene* scene : scenes_->allScenes()) {
        auto walk = [](auto&& self, GameObject& o) -> void {
            for (std::size_t i = 0; i < o.components_.size(); ++i)
                if (o.components_[i]->woken_ && o.components_[i]->isAlive()) o.components_[i]->onQuit();
            for (std::size_t i = 0; i < o.children_.size(); ++i) self(self, *o.children_[i]);
        };
        for (std::size_t i = 0; i < scene->roots().size(); ++i) walk(walk, *scene->roots()[i]);
    }
}

}  // namespace platform
