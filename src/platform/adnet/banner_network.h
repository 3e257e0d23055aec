#pragma once
// BannerNetwork: the simulated banner network the units talk to. Loads complete after the
// settings' latency and fill at their rate; a shown full-screen advert covers the game for
// the settings' time and then closes (a rewarded one raising user-earned-reward first).
// Like a real network it raises the units' events on a thread of its own, never on the
// game's main loop: work that must touch the game goes through runOnMainThread().
//
// The network follows the engine that is running: outcomes fall due in its frames, by
// unscaled time, so a headless run is the same every time. Each request, load, show, hide
// and destroy is journalled ("ad banner load", "ad rewarded show", "ad interstitial
// destroy"); a medium-rectangle banner is the large banner ("ad large-banner show").

#include "platform/adnet/ad_size.h"
#include "platform/adnet/ad_types.h"
#include "platform/adnet/ad_unit.h"
#include "platform/runtime/frame_binding.h"
#include "platform/adnet/network_settings.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform::adnet {

class BannerView;

// What the player sees of the network's adverts, for the player to draw: banners as strips
// at their positions, and the full-screen advert with its countdown and close button.
struct ShownBanner {
    std::string unitId;
    bool large = false;
    bool testAd = false;
    ScreenRect rect;
};
struct ShownCover {
    std::string unitId;
    UnitKind kind = UnitKind::Interstitial;
    bool testAd = false;
    double secondsLeft = 0;
};
struct Presentation {
    std::vector<ShownBanner> banners;
    std::optional<ShownCover> cover;
};

class BannerNetwork {
public:
    // The network of the run.
    static BannerNetwork& current();

    BannerNetwork();
    ~BannerNetwork();
    BannerNetwork(const BannerNetwork&) = delete;
    BannerNetwork& operator=(const BannerNetwork&) = delete;

    void setSettings(NetworkSettings settings);
    NetworkSettings settings() const;

    void setRequestConfiguration(RequestConfiguration configuration);
    RequestConfiguration requestConfiguration() const;

    // The phone pauses the game while a full-screen advert covers it (the player's loop
    // asks pausesGame() each frame).
    void setPauseOnBackground(bool pause);
    bool pauseOnBackground() const;
    bool pausesGame() const;

    // Runs the work on the game's main loop at the start of its next frame; safe from any
    // thread, the network's event thread included.
    void runOnMainThread(std::function<void()> work);

    // The player taps a banner: it opens the advertiser's page, and closed follows once
    // the player is back.
    void clickBanner(BannerView& banner);
    // The close button of the full-screen advert; a rewarded advert closed before its end
    // pays nothing.
    void closeCover();
    // The kind of the full-screen advert covering the game, if one does.
    std::optional<UnitKind> covering() const;

    Presentation presentation(int screenWidth, int screenHeight) const;
    // The thread the last events were raised on (a thread of the network's own).
    std::thread::id eventThread() const;

    // --- used by the units ---
    void trackUnit(const std::shared_ptr<AdUnit>& unit);
    void load(AdUnit& unit, const AdRequest& request);
    void show(FullScreenAd& unit);
    void setBannerHidden(BannerView& banner, bool hidden);
    void destroy(AdUnit& unit);
    bool isLoaded(const AdUnit& unit) const;
    bool isDestroyed(const AdUnit& unit) const;
    bool isVisible(const BannerView& banner) const;

private:
    enum class Step { LoadDone, Opening, FailedToShow, Closed };
    struct Due {
        double at;
        std::uint64_t order;
        Step step;
        std::shared_ptr<AdUnit> unit;
        std::uint64_t ticket;
        std::string message;
    };

    void onFrame(Engine& engine);
    double now() const;  // the followed engine's unscaled time; under the lock
    void followEngine();  // under the lock
    void schedule(Step step, AdUnit& unit, double at, std::string message = {});
    void closeShown(std::vector<std::function<void()>>& raise, bool watched);
    bool isTestAd(const AdUnit& unit) const;
    static std::string label(const AdUnit& unit);

    mutable std::recursive_mutex mutex_;
    FrameBinding binding_;
    NetworkSettings settings_;
    RequestConfiguration configuration_;
    bool pauseOnBackground_ = false;
    std::vector<Due> due_;
    std::uint64_t nextOrder_ = 0;
    unsigned long long loadsCompleted_ = 0;
    std::vector<std::weak_ptr<AdUnit>> units_;
    std::shared_ptr<FullScreenAd> shown_;
    double shownUntil_ = 0;
    bool closeRequested_ = false;
    std::thread::id eventThread_;
};

}  // namespace platform::adnet
