#pragma once
// Object and Ref<T>: every game object and component is an Object with a slot in the table
// of live objects; a Ref<T> is that slot's handle, which reads empty from the moment its
// target's destruction is requested, so nothing ever dangles across frames or scene loads.
// A Ref is two numbers: copying one touches no shared state and allocates nothing.

#include "platform/pool/slot_pool.h"

#include <type_traits>

namespace platform {

class Object;

struct ObjectTag;
using ObjectHandle = PoolHandle<ObjectTag>;

class Object {
public:
    Object() : handle_(table().acquire()) { *table().get(handle_) = this; }
    virtual ~Object() { table().release(handle_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle handle() const { return handle_; }
    // False once destruction has been requested.
    bool isAlive() const { return table().contains(handle_); }

    // The object a handle names, or null once its destruction has been requested.
    static Object* resolve(ObjectHandle handle) {
        Object* const* found = table_ ? table_->get(handle) : nullptr;
        return found ? *found : nullptr;
    }

private:
    friend class Engine;
    using Table = SlotPool<Object*, ObjectTag>;

    void expireHandle() { table().release(handle_); }
    // Made with the first object and kept to the end of the process, so that an object
    // destroyed during the process's own tear-down still finds it.
    static Table& table() {
        if (!table_) table_ = new Table();
        return *table_;
    }

    inline static Table* table_ = nullptr;
    ObjectHandle handle_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? target->handle() : ObjectHandle{}) {}
    Ref(T& target) : handle_(target.handle()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : handle_(other.handle()) {}

    T* get() const { return static_cast<T*>(Object::resolve(handle_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { handle_ = {}; }

    ObjectHandle handle() const { return handle_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    ObjectHandle handle_;
};

// A reference to a base type narrowed to a derived one; empty when the target is not a T.
template <class T, class U>
Ref<T> refCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.get()));
}

}  // namespace platform
