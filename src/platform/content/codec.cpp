/*
 * Turns JSON values into fields, references, records and event lists, and back again. Readers take
 * a ResolveContext, which supplies the registry, the content library and the object lookups, and
 * carries the path of the value being read. A reader that meets a bad value calls fail, which
 * throws a ContentError with that path, so the code after a failed check may rely on what was
 * checked. References are split by parseRefText before anything is looked up, and event lists
 * build on the same object and component lookups.
 */
#include "platform/content/codec.h"

#include "platform/content/content.h"
#include "platform/content/registry.h"
#include "platform/content/template.h"

namespace platform {

// Joins the segments that the living Scope objects have pushed: "fields" and "2" give "/fields/2".
// At the top of a file the path is empty.
std::string ResolveContext::jsonPath() const {
    std::string path;
    for (const auto& segment : path_) path += "/" + segment;
    return path;
}

// Splits the text without looking anything up: "@/Canvas/HUD:UiManager" gives the path
// "Canvas/HUD" and the type "UiManager". On false, out may already be partly filled, so callers
// must not use it.
bool parseRefText(std::string_view text, RefText& out) {
    if (text.size() >= 3 && text.substr(0, 2) == "@*") {
        out.anywhere = true;
        out.objectPath.clear();
        out.typeName = std::string(text.substr(2));
        return out.typeName.find_first_of("/:") == std::string::npos;
    }
    out.anywhere = false;
    if (text.size() < 3 || text.substr(0, 2) != "@/") return false;
    text.remove_prefix(2);
    // The first colon ends the path, so an object reached this way cannot have a colon in its
    // name. Without a colon, substr takes the whole rest.
    auto colon = text.find(':');
    out.objectPath = std::string(text.substr(0, colon));
    out.typeName = colon == std::string_view::npos ? "" : std::string(text.substr(colon + 1));
    // A colon promises a type, so "@/A:" is refused while "@/A" is accepted with an empty type
    // name.
    return !out.objectPath.empty() && (colon == std::string_view::npos || !out.typeName.empty());
}

std::string refTextOf(const GameObject& object) { return "@/" + object.path(); }

std::string refTextOf(const Component& component, const Registry& registry) {
    const TypeInfo* type = registry.typeOf(component);
    return refTextOf(component.gameObject()) + ":" + (type ? type->name : "?");
}

GameObject& ResolveContext::object(const nlohmann::json& value) {
    RefText ref;
    if (!value.is_string() || !parseRefText(value.get<std::string>(), ref))
        fail("expected a reference like \"@/Path/To/Object\", found " + describeJson(value));
    if (!ref.typeName.empty() || ref.anywhere)
        fail("expected an object, found the component reference " + describeJson(value));
    // A context whose lookup was never set reports the same error as a missing object.
    GameObject* found = findObject ? findObject(ref.objectPath) : nullptr;
    if (!found) fail("no object at " + describeJson(value));
    return *found;
}

// Finds a component in one of three ways: anywhere by type, on a named object by type name, or on
// a named object through ofType when the text gives no type. ofType may be null; wanted serves
// only the error message.
Component& ResolveContext::component(const nlohmann::json& value,
                                     const std::function<Component*(GameObject&)>& ofType,
                                     std::string_view wanted) {
    RefText ref;
    if (!value.is_string() || !parseRefText(value.get<std::string>(), ref))
        fail("expected a reference like \"@/Path/To/Object:Type\", found " + describeJson(value));
    if (ref.anywhere) {
        // Checked before the search, so a misspelled type is told apart from a registered type
        // that has no component around.
        if (!registry.find(ref.typeName)) fail("unknown component type '" + ref.typeName + "'");
        Component* any = findComponentOfType ? findComponentOfType(ref.typeName) : nullptr;
        if (!any) fail("no " + ref.typeName + " component in this file or the loaded scenes");
        return *any;
    }
    GameObject* found = findObject ? findObject(ref.objectPath) : nullptr;
    if (!found) fail("no object at " + describeJson(value));
    Component* c = nullptr;
    if (!ref.typeName.empty()) {
        if (!registry.find(ref.typeName)) fail("unknown component type '" + ref.typeName + "'");
        c = registry.componentOn(*found, ref.typeName);
    } else if (ofType) {
        c = ofType(*found);
    }
    if (!c) fail("object @/" + ref.objectPath + " has no " +
                 (ref.typeName.empty() ? std::string(wanted) : ref.typeName) + " component");
    return *c;
}

std::string outOfRange(const nlohmann::json& j, const std::string& low, const std::string& high) {
    return "number " + describeJson(j) + " is out of range (" + low + " to " + high + ")";
}

float readFloat(const nlohmann::json& j, ResolveContext& ctx) {
    if (!j.is_number()) ctx.fail("expected a number, found " + describeJson(j));
    const double value = j.get<double>();
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Compared as a double, since casting a value beyond the float range is undefined. The negated
    // form also refuses NaN, for which every comparison is false.
    if (!(std::fabs(value) <= kLargest)) ctx.fail(outOfRange(j, "-3.4e38", "3.4e38"));
    return static_cast<float>(value);
}

// Needs room for count floats at out. Numbers are stored as they are read, so a failure part way
// through a list leaves the earlier ones changed.
void readFloats(const nlohmann::json& j, float* out, int count, ResolveContext& ctx) {
    if (count == 4 && j.is_string()) {  // "#rrggbb" or "#rrggbbaa"
        const std::string text = j.get<std::string>();
        // Checking every digit here means that stoi below cannot throw or stop early.
        const bool ok = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                        text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!ok) ctx.fail("expected a colour like \"#rrggbb\", found " + describeJson(j));
        // Channel i has its digits at 2i + 1. In "#ff8000", green is "80" at 3, giving 128 / 255,
        // about 0.502; alpha would start at 7, the end of the text, so it becomes 1.
        for (int i = 0; i < 4; ++i)
            out[i] = 2 * i + 1 < int(text.size()) ? std::stoi(text.substr(2 * i + 1, 2), nullptr, 16) / 255.0f : 1.0f;
        return;
    }
    // Three numbers where four are wanted are taken as a colour without alpha, which is filled in
    // after the loop.
    const bool opaqueColour = count == 4 && j.is_array() && j.size() == 3;
    if (!j.is_array() || (j.size() != std::size_t(count) && !opaqueColour))
        ctx.fail("expected a list of " + std::to_string(count) + " numbers, found " + describeJson(j));
    for (std::size_t i = 0; i < j.size(); ++i) {
        auto scope = ctx.at(i);
        if (!j[i].is_number()) ctx.fail("expected a list of numbers, found " + describeJson(j));
        out[i] = readFloat(j[i], ctx);
    }
    if (opaqueColour) out[3] = 1.0f;
}

void Codec<glm::quat>::read(const nlohmann::json& j, glm::quat& out, ResolveContext& ctx) {
    glm::vec3 degrees;
    readFloats(j, &degrees[0], 3, ctx);
    out = quatFromEuler(degrees);
}

nlohmann::json Codec<glm::quat>::write(const glm::quat& v, const Registry& r) {
    return Codec<glm::vec3>::write(eulerFromQuat(v), r);
}

// The host must be an object of the described type, as the fields write through an untyped
// pointer. Fields the JSON leaves out keep their value, and those read before a failure stay
// changed; the record codec therefore reads into a fresh value first.
void readRecord(const TypeInfo& type, void* host, const nlohmann::json& j, ResolveContext& ctx) {
    if (!j.is_object()) ctx.fail("expected the fields of " + type.name + " as an object, found " + describeJson(j));
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto scope = ctx.at(it.key());
        const TypeInfo* owner = nullptr;
        const FieldInfo* field = type.field(it.key(), &owner);
        if (!field) ctx.fail(type.name + " has no field '" + it.key() + "'");
        field->read(host, it.value(), ctx);
    }
}

nlohmann::json writeRecord(const TypeInfo& type, const void* host, const Registry& r) {
    auto j = nlohmann::json::object();
    for (const auto& field : type.fields) j[field.name] = field.write(host, r);
    return j;
}

// Readers pass their context so that the error names a place; writers have none and pass null,
// which gives an error without file or path.
const TypeInfo& recordType(std::type_index type, const Registry& r, ResolveContext* ctx) {
    const TypeInfo* info = r.find(type);
    if (!info) {
        const std::string message = std::string("record type ") + type.name() + " is not registered";
        if (ctx) ctx->fail(message);
        throw ContentError("", "", message);
    }
    return *info;
}

std::shared_ptr<void> loadAsset(std::type_index type, const std::string& path, ResolveContext& ctx) {
    // A context may have no content library; values that need no file can still be read with it.
    if (!ctx.content) ctx.fail("data assets cannot be loaded here");
    try {
        return ctx.content->loadAsset(type, path, ctx.registry);
    } catch (const ContentError& e) {
        ctx.fail(e.what());  // named where it is used, and why it failed
    }
}

void Codec<std::shared_ptr<const Template>>::read(const nlohmann::json& j, std::shared_ptr<const Template>& out,
                                                  ResolveContext& ctx) {
    // Null is a valid value meaning no template, and it is what write gives for an empty pointer.
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_string()) ctx.fail("expected a template path, found " + describeJson(j));
    if (!ctx.content) ctx.fail("templates cannot be loaded here");
    try {
        out = ctx.content->readTemplate(j.get<std::string>());
    } catch (const ContentError& e) {
        ctx.fail(e.what());
    }
}

nlohmann::json Codec<std::shared_ptr<const Template>>::write(const std::shared_ptr<const Template>& v,
                                                             const Registry&) {
    return v ? nlohmann::json(v->path()) : nlohmann::json();
}

// --- event lists ---

void Codec<EventList>::read(const nlohmann::json& j, EventList& out, ResolveContext& ctx) {
    if (!j.is_array()) ctx.fail("expected a list of calls, found " + describeJson(j));
    // Calls gather in a local list, so one bad call leaves the old list whole.
    EventList list;
    for (std::size_t i = 0; i < j.size(); ++i) {
        auto scope = ctx.at(i);
        const auto& entry = j[i];
        if (!entry.is_object() || !entry.contains("call") || !entry["call"].is_string())
            ctx.fail("expected {\"call\": \"@/Path:Type.Operation\", \"arg\": ...}, found " + describeJson(entry));
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (it.key() != "call" && it.key() != "arg") ctx.fail("unknown key '" + it.key() + "' in a call");

        const std::string text = entry["call"].get<std::string>();
        auto scopeCall = ctx.at("call");
        // The operation follows the last dot, but a dot before the last "/" or ":" belongs to a
        // name. "@/Canvas/HUD:UiManager.Open" splits into "@/Canvas/HUD:UiManager" and "Open",
        // while "@/Shop/v1.2/Door" names no operation and is refused.
        const auto dot = text.rfind('.');
        const auto lastSeparator = text.find_last_of("/:");
        if (dot == std::string::npos || (lastSeparator != std::string::npos && dot < lastSeparator))
            ctx.fail("expected \"@/Path.Operation\" or \"@/Path:Type.Operation\", found " + describeJson(entry["call"]));
        const std::string targetText = text.substr(0, dot);
        const std::string opName = text.substr(dot + 1);

        RefText ref;
        if (!parseRefText(targetText, ref)) ctx.fail("expected a reference before the operation, found \"" + text + "\"");
        EventCall call;
        call.text = text;
        const TypeInfo* type = nullptr;
        // Without a type the operation is one of the object itself, looked up in the registry's
        // game object type.
        if (ref.typeName.empty()) {
            call.target = ctx.object(nlohmann::json(targetText));
            type = &ctx.registry.gameObjectType();
        } else {
            // No ofType is needed, because the type name is known to be filled in here.
            Component& c = ctx.component(nlohmann::json(targetText), nullptr, ref.typeName);
            call.target = c;
            // Cannot be null: the component lookup has already refused unregistered type names.
            type = ctx.registry.find(ref.typeName);
        }
        call.operation = type->operation(opName);
        if (!call.operation) ctx.fail(type->name + " has no operation '" + opName + "'");

        if (entry.contains("arg")) {
            auto scopeArg = ctx.at("arg");
            const auto& arg = entry["arg"];
            // The word stands for the widget that makes the call, which is not known while
            // reading, so only a flag is kept. It is reserved: an operation that takes text cannot
            // be given "@sender" as its text.
            if (arg.is_string() && arg.get<std::string>() == "@sender") {
                if (call.operation->arg != ArgType::Component && call.operation->arg != ArgType::Object)
                    ctx.fail(opName + " takes " + argTypeName(call.operation->arg) + ", not the calling widget");
                call.passSender = true;
            } else {
                call.arg = ctx.registry.readArg(*call.operation, arg, ctx);
            }
        } else if (call.operation->arg != ArgType::None) {
            ctx.fail(opName + " needs an argument (" + argTypeName(call.operation->arg) + ")");
        }
        list.addCall(std::move(call));
    }
    out = std::move(list);
}

nlohmann::json Codec<EventList>::write(const EventList& v, const Registry&) {
    auto a = nlohmann::json::array();
    for (const auto& call : v.calls()) {
        nlohmann::json entry{{"call", call.text}};
        if (call.passSender) entry["arg"] = "@sender";
        a.push_back(entry);
    }
    return a;
}

}  // namespace platform
