#pragma once
// VideoNetwork: the simulated video network, addressed by the game's id and placement ids.
// It is initialised once with the game id (and whether to serve test adverts), then asked
// to load and show placements; it reports nothing back. A load makes the placement ready
// after the settings' latency (at the fill rate); showing a ready placement covers the
// game for the settings' time, and the placement must be loaded again before its next
// showing. A show of a placement that is not ready shows nothing.
//
// Journal: "ad video initialise 4200417 test", "ad video load Interstitial_Android",
// "ad video show Interstitial_Android".

#include "platform/runtime/frame_binding.h"
#include "platform/adnet/network_settings.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace platform::adnet {

class VideoNetwork {
public:
    // The network of the run.
    static VideoNetwork& current();

    VideoNetwork();
    VideoNetwork(const VideoNetwork&) = delete;
    VideoNetwork& operator=(const VideoNetwork&) = delete;

    void setSettings(NetworkSettings settings);
    NetworkSettings settings() const;

    void initialize(std::string gameId, bool testMode);
    bool isInitialized() const;
    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }

    void load(const std::string& placementId);
    void show(const std::string& placementId);

    bool isReady(const std::string& placementId) const;
    // The placement covering the game, if one is shown, and how long it has left.
    std::optional<std::string> shownPlacement() const;
    double shownSecondsLeft() const;
    // The close button of the shown advert.
    void closeCover();

private:
    enum class State { Loading, Ready };
    struct Placement {
        State state = State::Loading;
        double readyAt = 0;
    };

    void onFrame(Engine& engine);
    void followEngine();
    double now() const;

    mutable std::mutex mutex_;
    FrameBinding binding_;
    NetworkSettings settings_;
    bool initialized_ = false;
    std::string gameId_;
    bool testMode_ = false;
    std::map<std::string, Placement> placements_;
    unsigned long long loadsCompleted_ = 0;
    std::optional<std::string> shown_;
    double shownUntil_ = 0;
};

}  // namespace platform::adnet
