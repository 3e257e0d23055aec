#pragma once
// Targets in a scenario: an object by its "/" path from a scene root (@/Canvas/HUD), a
// component of a registered type on it (@/Canvas/HUD:UiManager), or the first component
// of a registered type anywhere in the loaded scenes (@*GameManager), one on an object
// active in the hierarchy preferred to one on a hidden object. A type reached through an
// object rather than as a component (Transform) names the object's own: @/Wolf:Transform.
// Members follow a dot: @/Door.setActive, @*GameManager.achiveTarget.

#include <string>
#include <string_view>

namespace platform {
class Component;
class Engine;
class GameObject;
class Object;
struct TypeInfo;
}  // namespace platform

namespace app {

struct Target {
    enum class Kind { Object, Component, FirstOfType };
    Kind kind = Kind::Object;
    std::string path;  // Object and Component
    std::string type;  // Component and FirstOfType
    std::string text;  // as written

    bool isComponent() const { return kind != Kind::Object; }
};

struct MemberTarget {
    Target target;
    std::string member;
};

// Throw ScriptSyntaxError for text that is not a target.
Target parseTarget(std::string_view text);
MemberTarget parseMemberTarget(std::string_view text);

// --- finding targets in the loaded scenes (throw LineFailure when they are not there) ---

// Any object, shown or hidden, by path from a root of a loaded scene or of the scene kept
// across loads; null when there is none.
platform::GameObject* findObjectByPath(platform::Engine& engine, std::string_view path);

platform::GameObject& resolveObject(platform::Engine& engine, const Target& target);
platform::Component& resolveComponent(platform::Engine& engine, const Target& target);
// What a typed target's fields and operations belong to: the component, or the object for
// a type reached through one (@/Wolf:Transform). @*Transform names no object and fails.
platform::Object& resolveTyped(platform::Engine& engine, const Target& target);

}  // namespace app
