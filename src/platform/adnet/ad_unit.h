#pragma once
// AdUnit: one ad unit of the banner network, addressed by its ad-unit id — a banner view,
// an interstitial or a rewarded advert. A unit is created, loaded with a request, and then
// shown; its events tell how that went. Units are shared: the network keeps a unit alive
// while a load or a showing of it is under way, so its handlers still hear the outcome
// after the game has let go of it.

#include "platform/adnet/ad_types.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::adnet {

enum class UnitKind { Banner, Interstitial, Rewarded };

class AdUnit : public std::enable_shared_from_this<AdUnit> {
public:
    virtual ~AdUnit() = default;
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    UnitKind kind() const { return kind_; }
    const std::string& unitId() const { return unitId_; }

    // Asks the network for an advert; loaded or failed-to-load follows.
    void loadAd(const AdRequest& request);
    bool isLoaded() const;
    // Ends the unit: nothing more is shown or raised for it.
    void destroy();
    bool isDestroyed() const;

    AdEvent<> onLoaded;
    AdEvent<AdError> onFailedToLoad;
    AdEvent<> onOpening;
    AdEvent<> onClosed;

protected:
    AdUnit(UnitKind kind, std::string unitId) : kind_(kind), unitId_(std::move(unitId)) {}

private:
    friend class BannerNetwork;
    enum class Phase { Idle, Loading, Loaded, Showing, Spent, Destroyed };

    const UnitKind kind_;
    const std::string unitId_;
    // Kept by the network, under its lock.
    Phase phase_ = Phase::Idle;
    std::uint64_t loadTicket_ = 0;
    bool hidden_ = false;  // banners only
};

// An advert that covers the whole screen while it is shown, then closes.
class FullScreenAd : public AdUnit {
public:
    // Shows the loaded advert; failed-to-show follows when there is none to show.
    void show();

    AdEvent<AdError> onFailedToShow;

protected:
    using AdUnit::AdUnit;
};

}  // namespace platform::adnet
