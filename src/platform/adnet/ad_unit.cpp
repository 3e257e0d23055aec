/*
 * Forwards the calls of the ad units to the one network object, which decides what each call does
 * and changes the unit's state under its lock. The create functions build a unit and register it
 * with the network before handing it out.
 */
#include "platform/adnet/ad_unit.h"

#include "platform/adnet/banner_network.h"
#include "platform/adnet/banner_view.h"
#include "platform/adnet/interstitial_ad.h"
#include "platform/adnet/rewarded_ad.h"

namespace platform::adnet {

void AdUnit::loadAd(const AdRequest& request) { BannerNetwork::current().load(*this, request); }

bool AdUnit::isLoaded() const { return BannerNetwork::current().isLoaded(*this); }

void AdUnit::destroy() { BannerNetwork::current().destroy(*this); }

bool AdUnit::isDestroyed() const { return BannerNetwork::current().isDestroyed(*this); }

void FullScreenAd::show() { BannerNetwork::current().show(*this); }

std::shared_ptr<BannerView> BannerView::create(std::string unitId, AdSize size, AdPosition position) {
    // The constructor is private, so std::make_shared cannot reach it. A shared_ptr has to own the
    // unit from the start, because the network calls shared_from_this() on it when it schedules an
    // outcome.
    std::shared_ptr<BannerView> view(new BannerView(std::move(unitId), size, position));
    // The network stores only a weak reference here, so the caller must hold the returned pointer
    // to keep an idle or loaded banner.
    BannerNetwork::current().trackUnit(view);
    return view;
}

void BannerView::show() { BannerNetwork::current().setBannerHidden(*this, false); }

void BannerView::hide() { BannerNetwork::current().setBannerHidden(*this, true); }

bool BannerView::isVisible() const { return BannerNetwork::current().isVisible(*this); }

std::shared_ptr<InterstitialAd> InterstitialAd::create(std::string unitId) {
    std::shared_ptr<InterstitialAd> ad(new InterstitialAd(std::move(unitId)));
    BannerNetwork::current().trackUnit(ad);
    return ad;
}

std::shared_ptr<RewardedAd> RewardedAd::create(std::string unitId) {
    std::shared_ptr<RewardedAd> ad(new RewardedAd(std::move(unitId)));
    BannerNetwork::current().trackUnit(ad);
    return ad;
}

}  // namespace platform::adnet
