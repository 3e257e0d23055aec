#pragma once
// Component: a behaviour attached to a game object. The engine calls its hooks in the
// order the game relies on: wake once when the object is first active, enable/disable as
// it is shown and hidden, start once before the first update, then the per-frame hooks.
//
// A component takes part in a per-frame hook (update, fixed update, late update) by
// overriding it, and only then: its type is read when it is made (makeComponent, which
// addComponent and the registry use), so the frame loop visits only what overrides a hook
// and a component that overrides none costs nothing per frame.

#include "platform/object/ref.h"
#include "platform/object/routine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

class Collider;
class Engine;
class GameObject;
class Transform;
struct TypeInfo;
class World;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    // The engine that runs this component (the runtime defines it; it is the world).
    Engine& engine() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const { return enabledActive_; }
    bool hasStarted() const { return started_; }

    // The registered type this component was made as, if any.
    const TypeInfo* typeInfo() const { return typeInfo_; }

    // Lifecycle hooks.
    virtual void wake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // Per-frame hooks: called only on components whose type overrides them.
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onContactBegin(Collider&) {}
    virtual void onContactStay(Collider&) {}
    virtual void onContactEnd(Collider&) {}
    virtual void onQuit() {}

    // Timed routines: a routine runs at once up to its first co_await and belongs to this
    // component; it ends on stopAllRoutines(), when the object is hidden, or when the
    // component is destroyed.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    static WaitSeconds wait(double seconds) { return WaitSeconds{seconds, false}; }
    static WaitSeconds waitRealtime(double seconds) { return WaitSeconds{seconds, true}; }
    static NextFrame nextFrame() { return {}; }

    // Delayed and repeating calls in game time; they end when the component is destroyed
    // or the call is cancelled. The name lets a call be cancelled or asked about later.
    CallId callLater(std::function<void()> call, double delay, std::string name = {});
    CallId callRepeating(std::function<void()> call, double firstDelay, double period,
                         std::string name = {});
    void cancelCall(CallId id);
    void cancelCalls(std::string_view name);
    void cancelAllCalls();
    bool isCalling(std::string_view name) const;

    // The per-frame hooks, as bits of frameHooks().
    static constexpr std::uint8_t kUpdateHook = 1, kFixedUpdateHook = 2, kLateUpdateHook = 4;
    static constexpr std::uint8_t kAllFrameHooks = kUpdateHook | kFixedUpdateHook | kLateUpdateHook;
    // The per-frame hooks of a component type: those it, or a base below Component, overrides.
    template <class T>
    static constexpr std::uint8_t frameHooksOf();
    // The hooks this component takes part in.
    std::uint8_t frameHooks() const { return frameHooks_ == kUndeclared ? kAllFrameHooks : frameHooks_; }

private:
    friend class Engine;
    friend class GameObject;
    friend class Registry;
    friend class Scheduler;
    template <class T, class... Args>
    friend std::unique_ptr<T> makeComponent(Args&&... args);

    // Made without its type at hand: it takes part in every hook, so no override is missed.
    static constexpr std::uint8_t kUndeclared = 0x80;

    GameObject* owner_ = nullptr;
    const TypeInfo* typeInfo_ = nullptr;
    bool enabled_ = true;
    bool woken_ = false;
    bool enabledActive_ = false;
    bool started_ = false;
    bool destroyRequested_ = false;
    std::uint8_t frameHooks_ = kUndeclared;
    std::int32_t pendingStartSlot_ = -1;
    std::array<std::int32_t, 3> frameSlots_{-1, -1, -1};
    std::vector<RoutineId> routines_;
    std::vector<CallId> calls_;
};

template <class T>
constexpr std::uint8_t Component::frameHooksOf() {
    static_assert(std::is_base_of_v<Component, T>);
    // A hook T leaves alone is still Component's own; an override is a member of T or of a
    // base of T.
    using Hook = void (Component::*)();
    std::uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::update), Hook>) hooks |= kUpdateHook;
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), Hook>) hooks |= kFixedUpdateHook;
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), Hook>) hooks |= kLateUpdateHook;
    return hooks;
}

// A component of type T, declared to take part in the per-frame hooks T overrides.
template <class T, class... Args>
std::unique_ptr<T> makeComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->frameHooks_ = Component::frameHooksOf<T>();
    return component;
}

}  // namespace platform
