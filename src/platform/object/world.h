#pragma once
// World: what the object model needs from the engine that runs it. Showing and hiding an
// object wakes, enables and disables its components; the timed routines and delayed calls
// of a component are kept and resumed by the world; a root object that moves under a parent
// (or back to the root) leaves or joins its scene's roots. The runtime's Engine is the
// World of a run; the object model names nothing above this interface.

#include "platform/object/routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Component;
class GameObject;
class Scene;

class World {
public:
    // --- lifecycle ---
    virtual void activateComponent(Component& component) = 0;
    virtual void deactivateComponent(Component& component, bool objectHidden) = 0;

    // --- a component's routines and delayed calls (period < 0: once) ---
    virtual RoutineId startRoutine(Routine routine, Component& owner) = 0;
    virtual void stopRoutine(RoutineId id) = 0;
    virtual void stopAllRoutines(Component& owner) = 0;
    virtual CallId call(std::function<void()> fn, double delay, double period, Component& owner,
                        std::string name) = 0;
    virtual void cancelCall(CallId id) = 0;
    virtual void cancelCalls(Component& owner, std::string_view name) = 0;
    virtual void cancelAllCalls(Component& owner) = 0;
    virtual bool isCalling(const Component& owner, std::string_view name) const = 0;

    // --- a scene's roots ---
    virtual std::unique_ptr<GameObject> takeRoot(Scene& scene, GameObject& object) = 0;
    virtual void addRoot(Scene& scene, std::unique_ptr<GameObject> object) = 0;

protected:
    ~World() = default;
};

}  // namespace platform
