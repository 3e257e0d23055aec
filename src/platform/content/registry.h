#pragma once
// Registry: every component type and record type the content may name, with the fields a
// file may set (all of a type's data model, so scripts can read them) and the operations
// that buttons, toggles, animation events, event lists and scenario scripts may call.
//
//   registry.component<Door>("Door")
//       .field("isOpen", &Door::isOpen)
//       .property("openAmount", &Door::openAmount, &Door::setOpenAmount)
//       .op("Open", &Door::Open);
//
// Each module of the engine and each game folder registers its own types, and the app
// registers them module by module from the bottom up. A name registered twice is a
// start-up error that names both registrations; the first one stays.

#include "platform/content/arg.h"
#include "platform/content/codec.h"
#include "platform/content/content_error.h"
#include "platform/content/source_place.h"
#include "platform/object/game_object.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace platform {

struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<void(void* host, const nlohmann::json&, ResolveContext&)> read;
    std::function<nlohmann::json(const void* host, const Registry&)> write;
};

struct OperationInfo {
    std::string owner;  // the type's registered name
    std::string name;
    ArgType arg = ArgType::None;
    // For component arguments: picks the component of the wanted type on an object.
    std::function<Component*(GameObject&)> componentOf;
    std::function<void(Object& target, const Arg& arg)> invoke;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::string registeredAt;  // file:line of the registration
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;  // empty for records
    std::function<void*(Object&)> hostOf;                 // the object as this type, or null
    std::function<std::shared_ptr<void>()> createRecord;  // records only
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    // A part every object has (Transform): not a component, reached through its object.
    bool partOfObject = false;

    bool isComponent() const { return static_cast<bool>(create); }
    // Looks through the base types too; owner tells which type declared the field.
    const FieldInfo* field(std::string_view name, const TypeInfo** owner = nullptr) const;
    const OperationInfo* operation(std::string_view name) const;
    bool isA(const TypeInfo& other) const;
};

template <class T>
class TypeBuilder;

class Registry {
public:
    Registry();

    template <class T>
    TypeBuilder<T> component(std::string name, SourcePlace where = SourcePlace::current());
    template <class T>
    TypeBuilder<T> record(std::string name, SourcePlace where = SourcePlace::current());

    // What went wrong while types were registered (a name taken twice), one line each. The
    // programs refuse to start while there is any.
    const std::vector<std::string>& errors() const { return errors_; }

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    // The registered type of a live component (its most derived registered type).
    const TypeInfo* typeOf(const Component& component) const;
    const TypeInfo& gameObjectType() const { return *gameObject_; }
    std::vector<const TypeInfo*> types() const;

    // Makes a component of a registered type (null if the name is not a component type).
    std::unique_ptr<Component> create(std::string_view typeName) const;

    // The component on the object whose type is, or derives from, the named type.
    Component* componentOn(GameObject& object, std::string_view typeName) const;

    // Reads or writes one field of a component (or of an object, for the types reached
    // through one) by name; errors name the field.
    void readField(Object& host, const FieldInfo& field, const TypeInfo& owner, const nlohmann::json& value,
                   ResolveContext& context) const;
    nlohmann::json writeField(Object& host, const FieldInfo& field, const TypeInfo& owner) const;

    // Turns a JSON argument into an operation's argument; "@sender" is not accepted here.
    Arg readArg(const OperationInfo& op, const nlohmann::json& value, ResolveContext& context) const;

private:
    template <class T>
    friend class TypeBuilder;
    TypeInfo& add(std::string name, std::type_index type, const SourcePlace& where);

    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    // Second registrations of a taken name: built into, never found.
    std::vector<std::unique_ptr<TypeInfo>> refused_;
    std::vector<std::string> errors_;
    std::map<std::type_index, TypeInfo*> byType_;
    TypeInfo* gameObject_ = nullptr;
};

// --- building a type ---

namespace detail {

template <class A>
struct ArgTraits;
template <>
struct ArgTraits<bool> {
    static constexpr ArgType type = ArgType::Bool;
    static bool from(const Arg& a) { return std::get<bool>(a); }
};
template <>
struct ArgTraits<int> {
    static constexpr ArgType type = ArgType::Int;
    static int from(const Arg& a) { return std::get<int>(a); }
};
template <>
struct ArgTraits<long> {
    static constexpr ArgType type = ArgType::Int;
    static long from(const Arg& a) { return std::get<int>(a); }
};
template <>
struct ArgTraits<float> {
    static constexpr ArgType type = ArgType::Float;
    static float from(const Arg& a) { return std::get<float>(a); }
};
template <>
struct ArgTraits<std::string> {
    static constexpr ArgType type = ArgType::String;
    static const std::string& from(const Arg& a) { return std::get<std::string>(a); }
};
template <>
struct ArgTraits<GameObject*> {
    static constexpr ArgType type = ArgType::Object;
    static GameObject* from(const Arg& a) { return std::get<Ref<GameObject>>(a).get(); }
};
template <>
struct ArgTraits<Ref<GameObject>> {
    static constexpr ArgType type = ArgType::Object;
    static Ref<GameObject> from(const Arg& a) { return std::get<Ref<GameObject>>(a); }
};
template <class C>
    requires std::is_base_of_v<Component, C>
struct ArgTraits<C*> {
    static constexpr ArgType type = ArgType::Component;
    static C* from(const Arg& a) { return dynamic_cast<C*>(std::get<Ref<Component>>(a).get()); }
    using ComponentType = C;
};
template <class C>
    requires std::is_base_of_v<Component, C>
struct ArgTraits<Ref<C>> {
    static constexpr ArgType type = ArgType::Component;
    static Ref<C> from(const Arg& a) { return refCast<C>(std::get<Ref<Component>>(a)); }
    using ComponentType = C;
};

template <class A>
using Bare = std::remove_cvref_t<A>;

// Routines returned by an operation are started on the component, as when a scene calls a
// routine by name.
template <class T, class R>
void finishCall(T& target, R&& result) {
    if constexpr (std::is_same_v<std::remove_cvref_t<R>, Routine>) {
        target.startRoutine(std::move(result));
    } else {
        (void)target;
        (void)result;
    }
}

}  // namespace detail

template <class T>
class TypeBuilder {
public:
    TypeBuilder(Registry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

    // Fields and operations of a registered base type apply to this type too.
    template <class Base>
    TypeBuilder& base() {
        static_assert(std::is_base_of_v<Base, T>);
        info_.base = registry_.find(typeid(Base));
        return *this;
    }

    template <class M, class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& field(std::string name, M C::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = Codec<M>::typeName();
        f.read = [member](void* host, const nlohmann::json& j, ResolveContext& ctx) {
            Codec<M>::read(j, static_cast<T*>(host)->*member, ctx);
        };
        f.write = [member](const void* host, const Registry& r) {
            return Codec<M>::write(static_cast<const T*>(host)->*member, r);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A field read through its getter and written through its setter, so what the setter
    // keeps (a range, never NaN, a normalised rotation) holds for what content and scripts
    // write too.
    template <class G, class C, class S, class D>
        requires std::is_base_of_v<C, T> && std::is_base_of_v<D, T>
    TypeBuilder& property(std::string name, G (C::*getter)() const, void (D::*setter)(S)) {
        using V = std::remove_cvref_t<G>;
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = Codec<V>::typeName();
        f.read = [getter, setter](void* host, const nlohmann::json& j, ResolveContext& ctx) {
            T& t = *static_cast<T*>(host);
            V value = (t.*getter)();
            Codec<V>::read(j, value, ctx);
            (t.*setter)(std::move(value));
        };
        f.write = [getter](const void* host, const Registry& r) {
            return Codec<V>::write((static_cast<const T*>(host)->*getter)(), r);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class R, class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& op(std::string name, R (C::*fn)()) {
        return add(std::move(name), ArgType::None, nullptr, [fn](T& t, const Arg&) {
            if constexpr (std::is_void_v<R>) (t.*fn)();
            else detail::finishCall(t, (t.*fn)());
        });
    }

    template <class R, class C, class A>
        requires std::is_base_of_v<C, T>
    TypeBuilder& op(std::string name, R (C::*fn)(A)) {
        using Traits = detail::ArgTraits<detail::Bare<A>>;
        std::function<Component*(GameObject&)> pick;
        if constexpr (Traits::type == ArgType::Component) {
            using Wanted = typename Traits::ComponentType;
            pick = [](GameObject& o) -> Component* { return o.getComponent<Wanted>(); };
        }
        return add(std::move(name), Traits::type, std::move(pick), [fn](T& t, const Arg& a) {
            if constexpr (std::is_void_v<R>) (t.*fn)(Traits::from(a));
            else detail::finishCall(t, (t.*fn)(Traits::from(a)));
        });
    }

    // An operation written as a function of the object and its argument.
    template <class A>
    TypeBuilder& op(std::string name, void (*fn)(T&, A)) {
        using Traits = detail::ArgTraits<detail::Bare<A>>;
        return add(std::move(name), Traits::type, nullptr,
                   [fn](T& t, const Arg& a) { fn(t, Traits::from(a)); });
    }

private:
    TypeBuilder& add(std::string name, ArgType arg, std::function<Component*(GameObject&)> pick,
                     std::function<void(T&, const Arg&)> call) {
        OperationInfo op;
        op.owner = info_.name;
        op.name = std::move(name);
        op.arg = arg;
        op.componentOf = std::move(pick);
        op.invoke = [call = std::move(call)](Object& target, const Arg& a) {
            if (T* t = dynamic_cast<T*>(&target)) call(*t, a);
        };
        info_.operations.push_back(std::move(op));
        return *this;
    }

    Registry& registry_;
    TypeInfo& info_;
};

template <class T>
TypeBuilder<T> Registry::component(std::string name, SourcePlace where) {
    static_assert(std::is_base_of_v<Component, T>);
    TypeInfo& info = add(std::move(name), typeid(T), where);
    info.create = [] { return std::unique_ptr<Component>(makeComponent<T>()); };
    info.hostOf = [](Object& o) -> void* { return dynamic_cast<T*>(&o); };
    return TypeBuilder<T>(*this, info);
}

template <class T>
TypeBuilder<T> Registry::record(std::string name, SourcePlace where) {
    TypeInfo& info = add(std::move(name), typeid(T), where);
    info.createRecord = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
    return TypeBuilder<T>(*this, info);
}

}  // namespace platform
