#pragma once
// Published<Interface>: how a lower game folder reaches the singleton of a higher one. The
// lower folder owns a small interface and a Published slot; the higher folder's class
// implements the interface and publishes its own Instance into the slot once, at start-up.
// The slot then reads whatever that Instance holds (empty while it is unset or its target
// is destroyed), so the Instance stays the one place the singleton is kept.
//
//     // level/cash_counter.h                     // frontend/menu.cpp
//     static inline Published<CashCounter> menu;   const bool published = CashCounter::menu.publish(Menu::Instance);

#include "platform/object/ref.h"

#include <type_traits>

namespace game {

template <class Interface>
class Published {
public:
    template <class T>
        requires std::is_base_of_v<Interface, T>
    bool publish(const platform::Ref<T>& instance) {
        instance_ = &instance;
        read_ = [](const void* ref) -> Interface* { return static_cast<const platform::Ref<T>*>(ref)->get(); };
        return true;
    }

    Interface* get() const { return read_ ? read_(instance_) : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    const void* instance_ = nullptr;
    Interface* (*read_)(const void*) = nullptr;
};

}  // namespace game
