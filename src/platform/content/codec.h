#pragma once
// Codec<T>: how a field's value is read from and written to JSON. Numbers, booleans,
// strings, vectors and colours, references to objects and components ("@/Canvas/HUD",
// "@/Canvas/HUD:UiManager", null), lists, enumerations (as numbers), event lists,
// templates and data assets (by content path), and registered records (JSON objects).

#include "platform/content/content_error.h"
#include "platform/content/event_list.h"
#include "platform/content/json_text.h"
#include "platform/object/game_object.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace platform {

class Content;
class Registry;
class Template;
struct TypeInfo;

// What reading a value needs: the registry, the content library, the objects that
// references point into, and where in which file the value stands (for errors).
class ResolveContext {
public:
    ResolveContext(const Registry& registry, Content* content, std::string file)
        : registry(registry), content(content), file(std::move(file)) {}

    const Registry& registry;
    Content* content;
    std::string file;
    // Finds an object by its "/" path below the roots the references point into.
    std::function<GameObject*(std::string_view path)> findObject;
    // Finds the first component of a registered type for "@*Type" references.
    std::function<Component*(std::string_view typeName)> findComponentOfType;

    class Scope {
    public:
        Scope(ResolveContext& context, std::string segment) : context_(context) {
            context_.path_.push_back(std::move(segment));
        }
        ~Scope() { context_.path_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ResolveContext& context_;
    };
    Scope at(std::string segment) { return Scope(*this, std::move(segment)); }
    Scope at(std::size_t index) { return Scope(*this, std::to_string(index)); }

    std::string jsonPath() const;
    [[noreturn]] void fail(const std::string& message) const { throw ContentError(file, jsonPath(), message); }

    // "@/A/B" and "@/A/B:Type" references.
    GameObject& object(const nlohmann::json& value);
    Component& component(const nlohmann::json& value, const std::function<Component*(GameObject&)>& ofType,
                         std::string_view wanted);

private:
    std::vector<std::string> path_;
};

// A reference written as text: "@/" + object path, then optionally ":" + type name.
// "@/A/B", "@/A/B:Type", or "@*Type": the first component of that type in the file or
// the loaded scenes (one on a shown object preferred), for what lies outside a template.
struct RefText {
    std::string objectPath;
    std::string typeName;
    bool anywhere = false;
};
bool parseRefText(std::string_view text, RefText& out);
std::string refTextOf(const GameObject& object);
std::string refTextOf(const Component& component, const Registry& registry);

// Registered records: a JSON object of their fields. Everything that is not one of the
// kinds below is read as a record.
void readRecord(const TypeInfo& type, void* host, const nlohmann::json& j, ResolveContext& ctx);
nlohmann::json writeRecord(const TypeInfo& type, const void* host, const Registry& r);
const TypeInfo& recordType(std::type_index type, const Registry& r, ResolveContext* ctx);
std::shared_ptr<void> loadAsset(std::type_index type, const std::string& path, ResolveContext& ctx);

template <class T, class Enable = void>
struct Codec {
    static_assert(std::is_class_v<T> && !std::is_base_of_v<Object, T>,
                  "fields hold values, records or references; components are held by Ref");
    static std::string typeName() { return "record"; }
    static void read(const nlohmann::json& j, T& out, ResolveContext& ctx) {
        T value{};
        readRecord(recordType(typeid(T), ctx.registry, &ctx), &value, j, ctx);
        out = std::move(value);
    }
    static nlohmann::json write(const T& v, const Registry& r) {
        return writeRecord(recordType(typeid(T), r, nullptr), &v, r);
    }
};

template <>
struct Codec<bool> {
    static std::string typeName() { return "bool"; }
    static void read(const nlohmann::json& j, bool& out, ResolveContext& ctx) {
        if (!j.is_boolean()) ctx.fail("expected true or false, found " + describeJson(j));
        out = j.get<bool>();
    }
    static nlohmann::json write(bool v, const Registry&) { return v; }
};

// "number 1e10 is out of range (-2147483648 to 2147483647)".
std::string outOfRange(const nlohmann::json& j, const std::string& low, const std::string& high);

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static std::string typeName() { return "int"; }
    static void read(const nlohmann::json& j, T& out, ResolveContext& ctx) {
        if (!j.is_number_integer() && !(j.is_number_float() && std::trunc(j.get<double>()) == j.get<double>()))
            ctx.fail("expected a whole number, found " + describeJson(j));
        // [min, 2^digits): both ends exact as doubles, so no cast below can overflow.
        const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const bool inRange = j.is_number_unsigned()    ? j.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<T>::max())
                             : j.is_number_integer() ? j.get<std::int64_t>() >= std::int64_t(std::numeric_limits<T>::min()) &&
                                                           (j.get<std::int64_t>() < 0 ||
                                                            std::uint64_t(j.get<std::int64_t>()) <= std::uint64_t(std::numeric_limits<T>::max()))
                                                     : j.get<double>() >= double(std::numeric_limits<T>::min()) && j.get<double>() < end;
        if (!inRange)
            ctx.fail(outOfRange(j, std::to_string(std::numeric_limits<T>::min()), std::to_string(std::numeric_limits<T>::max())));
        out = j.is_number_float() ? static_cast<T>(j.get<double>()) : j.get<T>();
    }
    static nlohmann::json write(T v, const Registry&) { return v; }
};

// A JSON number as a float field holds it; out of the float's range is an error.
float readFloat(const nlohmann::json& j, ResolveContext& ctx);

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static std::string typeName() { return "float"; }
    static void read(const nlohmann::json& j, T& out, ResolveContext& ctx) {
        if constexpr (std::is_same_v<T, float>) {
            out = readFloat(j, ctx);
        } else {
            if (!j.is_number()) ctx.fail("expected a number, found " + describeJson(j));
            out = j.get<T>();
        }
    }
    static nlohmann::json write(T v, const Registry&) { return v; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static std::string typeName() { return "enum"; }
    static void read(const nlohmann::json& j, T& out, ResolveContext& ctx) {
        int value = 0;
        Codec<int>::read(j, value, ctx);
        out = static_cast<T>(value);
    }
    static nlohmann::json write(T v, const Registry&) { return static_cast<int>(v); }
};

template <>
struct Codec<std::string> {
    static std::string typeName() { return "string"; }
    static void read(const nlohmann::json& j, std::string& out, ResolveContext& ctx) {
        if (!j.is_string()) ctx.fail("expected text, found " + describeJson(j));
        out = j.get<std::string>();
    }
    static nlohmann::json write(const std::string& v, const Registry&) { return v; }
};

template <glm::length_t N>
struct Codec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static std::string typeName() { return "vec" + std::to_string(N); }
    static void read(const nlohmann::json& j, V& out, ResolveContext& ctx);
    static nlohmann::json write(const V& v, const Registry&) {
        auto a = nlohmann::json::array();
        for (glm::length_t i = 0; i < N; ++i) a.push_back(v[i]);
        return a;
    }
};
// Vectors are arrays of N numbers; a four-number colour may also be "#rrggbb" or "#rrggbbaa",
// and three numbers give an opaque colour.
void readFloats(const nlohmann::json& j, float* out, int count, ResolveContext& ctx);
template <glm::length_t N>
void Codec<glm::vec<N, float, glm::defaultp>>::read(const nlohmann::json& j, V& out, ResolveContext& ctx) {
    readFloats(j, &out[0], N, ctx);
}

// Rotations are written as Euler degrees.
template <>
struct Codec<glm::quat> {
    static std::string typeName() { return "rotation"; }
    static void read(const nlohmann::json& j, glm::quat& out, ResolveContext& ctx);
    static nlohmann::json write(const glm::quat& v, const Registry&);
};

template <>
struct Codec<Ref<GameObject>> {
    static std::string typeName() { return "object"; }
    static void read(const nlohmann::json& j, Ref<GameObject>& out, ResolveContext& ctx) {
        out = j.is_null() ? Ref<GameObject>() : Ref<GameObject>(ctx.object(j));
    }
    static nlohmann::json write(const Ref<GameObject>& v, const Registry&) {
        return v ? nlohmann::json(refTextOf(*v)) : nlohmann::json();
    }
};

template <class C>
struct Codec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static std::string typeName() { return "component"; }
    static void read(const nlohmann::json& j, Ref<C>& out, ResolveContext& ctx) {
        if (j.is_null()) {
            out = Ref<C>();
            return;
        }
        Component& c = ctx.component(
            j, [](GameObject& o) -> Component* { return o.getComponent<C>(); }, typeid(C).name());
        C* typed = dynamic_cast<C*>(&c);
        if (!typed) ctx.fail(describeJson(j) + " is not a component of the wanted type");
        out = Ref<C>(typed);
    }
    static nlohmann::json write(const Ref<C>& v, const Registry& r) {
        return v ? nlohmann::json(refTextOf(*v, r)) : nlohmann::json();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static std::string typeName() { return "list of " + Codec<T>::typeName(); }
    static void read(const nlohmann::json& j, std::vector<T>& out, ResolveContext& ctx) {
        if (!j.is_array()) ctx.fail("expected a list, found " + describeJson(j));
        std::vector<T> values(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            auto scope = ctx.at(i);
            Codec<T>::read(j[i], values[i], ctx);
        }
        out = std::move(values);
    }
    static nlohmann::json write(const std::vector<T>& v, const Registry& r) {
        auto a = nlohmann::json::array();
        for (const auto& e : v) a.push_back(Codec<T>::write(e, r));
        return a;
    }
};

template <>
struct Codec<EventList> {
    static std::string typeName() { return "event list"; }
    static void read(const nlohmann::json& j, EventList& out, ResolveContext& ctx);
    static nlohmann::json write(const EventList& v, const Registry& r);
};

template <>
struct Codec<std::shared_ptr<const Template>> {
    static std::string typeName() { return "template"; }
    static void read(const nlohmann::json& j, std::shared_ptr<const Template>& out, ResolveContext& ctx);
    static nlohmann::json write(const std::shared_ptr<const Template>& v, const Registry& r);
};

// Data assets: a content path ("assets/shop/wolf.json") shared by everyone who names it,
// or a record written in place.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static std::string typeName() { return "asset"; }
    static void read(const nlohmann::json& j, std::shared_ptr<T>& out, ResolveContext& ctx) {
        if (j.is_null()) {
            out.reset();
        } else if (j.is_string()) {
            out = std::static_pointer_cast<T>(loadAsset(typeid(T), j.get<std::string>(), ctx));
        } else {
            auto value = std::make_shared<T>();
            Codec<T>::read(j, *value, ctx);
            out = std::move(value);
        }
    }
    static nlohmann::json write(const std::shared_ptr<T>& v, const Registry& r) {
        return v ? Codec<T>::write(*v, r) : nlohmann::json();
    }
};

}  // namespace platform
