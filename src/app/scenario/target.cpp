/*
 * Reads target text and later finds what it names. The parse functions work on the text alone, so
 * a badly written target is a ScriptSyntaxError before the run. The resolve functions search the
 * loaded scenes at the moment they are called and throw LineFailure when nothing fits, since an
 * object may appear or go while a scenario runs. They return references into the scenes, which
 * stay owned by the engine.
 */
#include "app/scenario/target.h"

#include "app/scenario/script_error.h"

#include "platform/content/registry.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/find_component.h"
#include "platform/scenes/scene.h"
#include "platform/scenes/scene_manager.h"

#include <cctype>

namespace app {
namespace {

// Used for member names as well as types. The cast matters: std::isalnum is undefined for a
// negative char, which a byte of non-ASCII text can be.
bool isTypeName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// Refuses paths with an empty name in them, such as "/A", "A/" or "A//B"; the caller has already
// removed the leading "@/". text is the whole target, kept for the message.
void checkPath(std::string_view path, std::string_view text) {
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.find("//") != std::string_view::npos)
        throw ScriptSyntaxError("bad target '" + std::string(text) + "' (an object path like @/Canvas/HUD)");
}

const platform::TypeInfo& componentType(platform::Engine& engine, const std::string& name) {
    const platform::TypeInfo* type = engine.registry().find(name);
    if (!type) throw LineFailure("unknown component type '" + name + "'");
    // A registered type is not enough: GameObject and types that are not components are turned
    // away here, with a different message from a name the registry does not know.
    if (!type->hostOf || type == &engine.registry().gameObjectType() || !type->isComponent())
        throw LineFailure("'" + name + "' is not a component type");
    return *type;
}

}  // namespace

Target parseTarget(std::string_view text) {
    Target target;
    target.text = std::string(text);
    if (text.rfind("@*", 0) == 0) {
        target.kind = Target::Kind::FirstOfType;
        target.type = std::string(text.substr(2));
        if (!isTypeName(target.type))
            throw ScriptSyntaxError("bad target '" + std::string(text) + "' (expected @*TypeName)");
        return target;
    }
    if (text.rfind("@/", 0) != 0)
        throw ScriptSyntaxError("bad target '" + std::string(text) + "' (expected @/Path, @/Path:Type or @*Type)");
    std::string_view rest = text.substr(2);
    // Without a colon substr(0, npos) takes the whole rest, so both forms share the path check.
    // "@/Canvas/HUD:UiManager" gives the path "Canvas/HUD" and the type "UiManager". A second
    // colon would end up in the type, where isTypeName refuses it.
    const auto colon = rest.find(':');
    checkPath(rest.substr(0, colon), text);
    target.path = std::string(rest.substr(0, colon));
    if (colon != std::string_view::npos) {
        target.kind = Target::Kind::Component;
        target.type = std::string(rest.substr(colon + 1));
        if (!isTypeName(target.type))
            throw ScriptSyntaxError("bad target '" + std::string(text) + "' (expected @/Path:TypeName)");
    }
    return target;
}

MemberTarget parseMemberTarget(std::string_view text) {
    // The member follows the last dot, which must come after the path and type.
    const auto dot = text.rfind('.');
    // Object names may hold dots, so a dot counts as the member's only after the last separator.
    // "@/v1.2/Door" has its dot at 4 and its last slash at 6 and is refused for lacking a member,
    // while "@/Door.v2.setActive" splits into "@/Door.v2" and "setActive".
    const auto lastSeparator = text.find_last_of("/:*");
    if (dot == std::string_view::npos || (lastSeparator != std::string_view::npos && dot < lastSeparator) ||
        dot + 1 == text.size())
        throw ScriptSyntaxError("bad target '" + std::string(text) + "' (expected TARGET.name, e.g. @/Door.setActive)");
    MemberTarget member;
    member.target = parseTarget(text.substr(0, dot));
    member.member = std::string(text.substr(dot + 1));
    if (!isTypeName(member.member))
        throw ScriptSyntaxError("bad name '" + member.member + "' after the dot in '" + std::string(text) + "'");
    return member;
}

platform::GameObject* findObjectByPath(platform::Engine& engine, std::string_view path) {
    // When several scenes hold the same path, the first in the order of loadedScenes() wins.
    for (platform::Scene* scene : engine.scenes().loadedScenes())
        if (platform::GameObject* found = scene->find(path)) return found;
    return nullptr;
}


platform::GameObject& resolveObject(platform::Engine& engine, const Target& target) {
    // Goes through the component even though only its object is wanted, so "@/Door:Type" fails
    // when Door exists without that component.
    if (target.kind != Target::Kind::Object) return resolveComponent(engine, target).gameObject();
    platform::GameObject* object = findObjectByPath(engine, target.path);
    if (!object) throw LineFailure("no object at " + target.text);
    return *object;
}

platform::Component& resolveComponent(platform::Engine& engine, const Target& target) {
    if (target.kind == Target::Kind::Object)
        throw LineFailure(target.text + " is an object; name a component, e.g. " + target.text + ":Type");
    const platform::TypeInfo& type = componentType(engine, target.type);
    if (target.kind == Target::Kind::FirstOfType) {
        platform::Component* found = platform::findFirstOfType(engine, type.name);
        if (!found) throw LineFailure("no " + type.name + " in the loaded scenes");
        return *found;
    }
    platform::GameObject* object = findObjectByPath(engine, target.path);
    // Names the path alone and not target.text, which would include the type, because here it is
    // the object that is missing.
    if (!object) throw LineFailure("no object at @/" + target.path);
    platform::Component* found = engine.registry().componentOn(*object, type.name);
    if (!found) throw LineFailure("object @/" + target.path + " has no " + type.name + " component");
    return *found;
}

// A type marked partOfObject has no component to look up, so "@/Wolf:Transform" yields the Wolf
// object itself. Other types, unknown ones included, go to resolveComponent, which also supplies
// the error.
platform::Object& resolveTyped(platform::Engine& engine, const Target& target) {
    const platform::TypeInfo* type = engine.registry().find(target.type);
    if (!type || !type->partOfObject) return resolveComponent(engine, target);
    if (target.kind == Target::Kind::FirstOfType)
        throw LineFailure(type->name + " belongs to an object: name it by path, e.g. @/Path:" + type->name);
    platform::GameObject* object = findObjectByPath(engine, target.path);
    if (!object) throw LineFailure("no object at @/" + target.path);
    return *object;
}

}  // namespace app
