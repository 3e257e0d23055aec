#pragma once
// FrameBinding: ties a run-wide service (a simulated ad network, the web requests) to the
// frames of the engine that is running. The service calls follow() on each use; the
// binding hooks the current engine's render phase (run every frame, whatever the time
// scale) and moves to a new engine when one replaces it. An engine that is destroyed takes its hook with it, so the binding notices.

#include <functional>
#include <memory>

namespace platform {

class Engine;

class FrameBinding {
public:
    explicit FrameBinding(std::function<void(Engine&)> onFrame);
    ~FrameBinding();
    FrameBinding(const FrameBinding&) = delete;
    FrameBinding& operator=(const FrameBinding&) = delete;

    // Follows the current engine; true when the binding moved (to another engine or to
    // none), so whatever the service had scheduled on the old one is to be forgotten.
    bool follow();
    // The engine followed, or null.
    Engine* engine() const;

private:
    struct Link {
        Engine* engine = nullptr;
        int hook = 0;
    };
    std::weak_ptr<Link> link_;
    bool linked_ = false;
    std::function<void(Engine&)> onFrame_;
};

}  // namespace platform
