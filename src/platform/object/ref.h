#pragma once
// Object and Ref<T>: every game object and component is an Object with a shared handle;
// a Ref<T> is a weak handle that reads empty from the moment its target's destruction is
// requested, so nothing ever dangles across frames or scene loads.

#include <memory>
#include <type_traits>

namespace platform {

class Object;

struct ObjectHandle {
    Object* target = nullptr;
};

class Object {
public:
    Object() : handle_(std::make_shared<ObjectHandle>(ObjectHandle{this})) {}
    virtual ~Object() { handle_->target = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }
    // False once destruction has been requested.
    bool isAlive() const { return handle_->target != nullptr; }

private:
    friend class Engine;
    void expireHandle() { handle_->target = nullptr; }

    std::shared_ptr<ObjectHandle> handle_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? target->handle() : nullptr) {}
    Ref(T& target) : handle_(target.handle()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : handle_(other.handle()) {}

    T* get() const { return handle_ && handle_->target ? static_cast<T*>(handle_->target) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { handle_.reset(); }

    const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    std::shared_ptr<ObjectHandle> handle_;
};

// A reference to a base type narrowed to a derived one; empty when the target is not a T.
template <class T, class U>
Ref<T> refCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.get()));
}

}  // namespace platform
