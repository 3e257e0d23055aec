/*
 * Keeps the table of types that content files can name, and uses it to create components, read and
 * write their fields, and read operation arguments. Types are added first, under a name and a C++
 * type; lookups by either then return the same TypeInfo. Its hostOf function turns a general
 * object into a pointer to the part that holds the fields, or null if there is none. Fields and
 * operations are searched from a type up through its bases.
 */
#include "platform/content/registry.h"

#include "platform/log/log.h"

namespace platform {

// The most derived type is searched first, so its field hides one of the same name in a base.
// owner is written only on a match.
const FieldInfo* TypeInfo::field(std::string_view wanted, const TypeInfo** owner) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == wanted) {
                if (owner) *owner = t;
                return &f;
            }
    return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view wanted) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& op : t->operations)
            if (op.name == wanted) return &op;
    return nullptr;
}

// A type counts as itself. Addresses are compared, which works because TypeInfo objects are held
// by pointer and do not move.
bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

Registry::Registry() {
    gameObject_ = &add("GameObject", typeid(GameObject), SourcePlace::current());
    gameObject_->hostOf = [](Object& o) -> void* { return dynamic_cast<GameObject*>(&o); };
    TypeBuilder<GameObject>(*this, *gameObject_).op("setActive", &GameObject::setActive);

    // Every object's transform, reached through the object. Rotations are Euler degrees;
    // position, rotation and scale are relative to the parent, as scene files give them.
    TypeInfo& transform = add("Transform", typeid(Transform), SourcePlace::current());
    transform.partOfObject = true;
    // Takes the game object and hands back its transform, so a component passed as host gives null
    // and the field read fails with a message.
    transform.hostOf = [](Object& o) -> void* {
        auto* object = dynamic_cast<GameObject*>(&o);
        return object ? &object->transform() : nullptr;
    };
    TypeBuilder<Transform>(*this, transform)
        .property("position", &Transform::localPosition, &Transform::setLocalPosition)
        .property("rotation", &Transform::localEulerAngles, &Transform::setLocalEulerAngles)
        .property("scale", &Transform::localScale, &Transform::setLocalScale)
        .property("worldPosition", &Transform::position, &Transform::setPosition)
        .property("worldRotation", &Transform::eulerAngles, &Transform::setEulerAngles);
}

TypeInfo& Registry::add(std::string name, std::type_index type, const SourcePlace& where) {
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    info->registeredAt = fmt::format("{}:{}", where.file, where.line);
    TypeInfo& ref = *info;
    // The first registration keeps the name. The refused one is still stored, since the caller
    // receives a reference to it and may go on filling it in, but no lookup by name or C++ type
    // leads to it.
    if (auto taken = byName_.find(name); taken != byName_.end()) {
        errors_.push_back(fmt::format("the type name \"{}\" is registered twice: at {} and at {}; the first stays",
                                      name, taken->second->registeredAt, ref.registeredAt));
        log::error("{}", errors_.back());
        refused_.push_back(std::move(info));
        return ref;
    }
    byName_[name] = std::move(info);
    byType_[type] = &ref;
    return ref;
}

const TypeInfo* Registry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// Components made by create() carry their type. For others the typeid of the actual object is
// looked up, which gives null if that class was never registered.
const TypeInfo* Registry::typeOf(const Component& component) const {
    return component.typeInfo() ? component.typeInfo() : find(typeid(component));
}

std::vector<const TypeInfo*> Registry::types() const {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, info] : byName_) all.push_back(info.get());
    return all;
}

// Null covers both an unknown name and a registered type that is not a component; callers that
// need to tell them apart use find().
std::unique_ptr<Component> Registry::create(std::string_view typeName) const {
    const TypeInfo* info = find(typeName);
    if (!info || !info->isComponent()) return nullptr;
    auto c = info->create();
    c->typeInfo_ = info;
    return c;
}

Component* Registry::componentOn(GameObject& object, std::string_view typeName) const {
    const TypeInfo* info = find(typeName);
    if (!info || !info->hostOf) return nullptr;
    // A match means hostOf accepts the component, not that the type names are equal. The first
    // living match in the object's own order is returned.
    for (const auto& c : object.components())
        if (c->isAlive() && info->hostOf(*c)) return c.get();
    return nullptr;
}

void Registry::readField(Object& host, const FieldInfo& field, const TypeInfo& owner, const nlohmann::json& value,
                         ResolveContext& context) const {
    // field.read gets an untyped pointer, so it must point at the type that declares the field;
    // the owner's hostOf makes that conversion.
    void* target = owner.hostOf ? owner.hostOf(host) : nullptr;
    if (!target) context.fail("the " + std::string(owner.partOfObject ? "object" : "component") + " is not a " + owner.name);
    field.read(target, value, context);
}

nlohmann::json Registry::writeField(Object& host, const FieldInfo& field, const TypeInfo& owner) const {
    void* target = owner.hostOf ? owner.hostOf(host) : nullptr;
    // A host without the owner's part gives JSON null and no error, unlike readField.
    return target ? field.write(target, *this) : nlohmann::json();
}

Arg Registry::readArg(const OperationInfo& op, const nlohmann::json& value, ResolveContext& context) const {
    switch (op.arg) {
    case ArgType::None:
        // Only null will do here; even false or an empty string is refused.
        if (!value.is_null()) context.fail(op.name + " takes no argument, found " + describeJson(value));
        return {};
    case ArgType::Bool: {
        bool b = false;
        Codec<bool>::read(value, b, context);
        return b;
    }
    case ArgType::Int: {
        int i = 0;
        Codec<int>::read(value, i, context);
        return i;
    }
    case ArgType::Float: {
        float f = 0;
        Codec<float>::read(value, f, context);
        return f;
    }
    case ArgType::String: {
        std::string s;
        Codec<std::string>::read(value, s, context);
        return s;
    }
    case ArgType::Object: return Ref<GameObject>(context.object(value));
    case ArgType::Component: return Ref<Component>(context.component(value, op.componentOf, "wanted"));
    }
    // Reached only if op.arg holds a value outside the enumerators above.
    return {};
}

}  // namespace platform
