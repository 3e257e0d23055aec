/*
 * Holds only a weak link to the engine carrying its render hook, so follow(), engine() and the
 * destructor can detect a destroyed engine without touching a dangling pointer.
 */
#include "platform/runtime/frame_binding.h"

#include "platform/runtime/engine.h"

namespace platform {

FrameBinding::FrameBinding(std::function<void(Engine&)> onFrame) : onFrame_(std::move(onFrame)) {}

// The hook captures this, so it must not outlive the binding.
FrameBinding::~FrameBinding() {
    if (auto link = link_.lock()) link->engine->removePhaseHook(link->hook);
}

bool FrameBinding::follow() {
    Engine* current = Engine::currentOrNull();
    auto link = link_.lock();
    if (link && link->engine == current) return false;
    // The flag survives an expired link: once the engine dies without a successor, the first call
    // returns true, the next false.
    const bool wasLinked = linked_;
    if (link) link->engine->removePhaseHook(link->hook);
    link_.reset();
    linked_ = false;
    if (!current) return wasLinked;
    // The hook owns the link: when the engine goes, so does the link.
    auto fresh = std::make_shared<Link>();
    fresh->engine = current;
    fresh->hook = current->addPhaseHook(FramePhase::Render, [fresh, this] { onFrame_(*fresh->engine); });
    link_ = fresh;
    linked_ = true;
    return true;
}

Engine* FrameBinding::engine() const {
    auto link = link_.lock();
    return link ? link->engine : nullptr;
}

}  // namespace platform
