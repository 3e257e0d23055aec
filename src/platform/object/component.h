#pragma once
// Component: a behaviour attached to a game object. The engine calls its hooks in the
// order the game relies on: wake once when the object is first active, enable/disable as
// it is shown and hidden, start once before the first update, then the per-frame hooks.

#include "platform/object/ref.h"
#include "platform/object/routine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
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
    virtual void update() { unusedHooks_ |= kUpdateHook; }
    virtual void fixedUpdate() { unusedHooks_ |= kFixedUpdateHook; }
    virtual void lateUpdate() { unusedHooks_ |= kLateUpdateHook; }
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

    // Engine bookkeeping.
    static constexpr std::uint8_t kUpdateHook = 1, kFixedUpdateHook = 2, kLateUpdateHook = 4;

private:
    friend class Engine;
    friend class GameObject;
    friend class Registry;
    friend class Scheduler;

    GameObject* owner_ = nullptr;
    const TypeInfo* typeInfo_ = nullptr;
    bool enabled_ = true;
    bool woken_ = false;
    bool enabledActive_ = false;
    bool started_ = false;
    bool destroyRequested_ = false;
    std::uint8_t unusedHooks_ = 0;
    std::int32_t pendingStartSlot_ = -1;
    std::array<std::int32_t, 3> frameSlots_{-1, -1, -1};
    std::vector<RoutineId> routines_;
    std::vector<CallId> calls_;
};

}  // namespace platform
