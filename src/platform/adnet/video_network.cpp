/*
 * Simulates a video ad network by polling instead of raising events. load() puts a placement in
 * the map with the time it will be ready, onFrame() turns it Ready or removes it when the fill
 * rate denies it, and show() moves a ready one out of the map into shown_. The cover ends when its
 * time runs out or closeCover() is called. One mutex guards this state.
 */
#include "platform/adnet/video_network.h"

#include "platform/log/journal.h"
#include "platform/runtime/engine.h"

#include <algorithm>

namespace platform::adnet {

VideoNetwork& VideoNetwork::current() {
    static VideoNetwork network;
    return network;
}

VideoNetwork::VideoNetwork() : binding_([this](Engine& engine) { onFrame(engine); }) {}

void VideoNetwork::setSettings(NetworkSettings settings) {
    std::lock_guard lock(mutex_);
    settings_ = std::move(settings);
}

NetworkSettings VideoNetwork::settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

void VideoNetwork::followEngine() {
    // A change of engine drops the placements and the cover, whose times belong to the old clock;
    // the game id and the initialised flag stay.
    if (!binding_.follow()) return;
    placements_.clear();
    shown_.reset();
}

double VideoNetwork::now() const {
    Engine* engine = binding_.engine();
    return engine ? engine->unscaledTime() : 0.0;
}

void VideoNetwork::initialize(std::string gameId, bool testMode) {
    std::lock_guard lock(mutex_);
    followEngine();
    Journal::record("ad video initialise " + gameId + (testMode ? " test" : ""));
    gameId_ = std::move(gameId);
    testMode_ = testMode;
    // An empty game id also undoes an earlier initialisation, after which load() ignores requests.
    initialized_ = !gameId_.empty();
}

bool VideoNetwork::isInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void VideoNetwork::load(const std::string& placementId) {
    std::lock_guard lock(mutex_);
    followEngine();
    Journal::record("ad video load " + placementId);
    // Without a game id the network serves nothing.
    if (!initialized_ || placementId.empty()) return;
    if (shown_ == placementId) return;
    auto& p = placements_[placementId];
    if (p.state == State::Ready) return;
    p.state = State::Loading;
    // Loading again while still waiting restarts the wait: with a latency of 0.5, calls at 1.0 and
    // 1.2 make it ready at 1.7, not 1.5.
    p.readyAt = now() + settings_.loadSeconds;
}

void VideoNetwork::show(const std::string& placementId) {
    std::lock_guard lock(mutex_);
    followEngine();
    Journal::record("ad video show " + placementId);
    auto it = placements_.find(placementId);
    if (it == placements_.end() || it->second.state != State::Ready || shown_) return;
    // Taking the entry out is what forces a new load before the next showing.
    placements_.erase(it);
    shown_ = placementId;
    shownUntil_ = now() + settings_.showSeconds;
}

bool VideoNetwork::isReady(const std::string& placementId) const {
    std::lock_guard lock(mutex_);
    auto it = placements_.find(placementId);
    return it != placements_.end() && it->second.state == State::Ready;
}

std::optional<std::string> VideoNetwork::shownPlacement() const {
    std::lock_guard lock(mutex_);
    return shown_;
}

double VideoNetwork::shownSecondsLeft() const {
    std::lock_guard lock(mutex_);
    return shown_ ? std::max(0.0, shownUntil_ - now()) : 0.0;
}

void VideoNetwork::closeCover() {
    std::lock_guard lock(mutex_);
    shown_.reset();
}

void VideoNetwork::onFrame(Engine& engine) {
    std::lock_guard lock(mutex_);
    const double t = engine.unscaledTime() + 1e-9;
    for (auto it = placements_.begin(); it != placements_.end();) {
        Placement& p = it->second;
        if (p.state == State::Loading && p.readyAt <= t) {
            // The counter advances for filled and unfilled loads alike, as the even spread needs.
            // An unfilled placement is erased, which leaves it as if it had never been loaded, so
            // load() can ask again.
            if (!loadFills(settings_.fillRate, loadsCompleted_++)) {
                it = placements_.erase(it);
                continue;
            }
            p.state = State::Ready;
        }
        ++it;
    }
    if (shown_ && shownUntil_ <= t) shown_.reset();
}

}  // namespace platform::adnet
