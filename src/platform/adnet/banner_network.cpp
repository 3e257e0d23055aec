/*
 * Simulates an ad network for the running game. A request from a unit changes its phase at once,
 * queues a dated step in due_, or both; onFrame() later takes out the steps that have fallen due,
 * applies them and collects the events to raise. Those events run on a separate thread after the
 * lock has been released. One full-screen advert at a time sits in shown_, and onFrame() ends it
 * when its time is up or a close was asked for. Phases, queue and shown advert share one mutex,
 * and requests that schedule steps call followEngine() before now().
 */
#include "platform/adnet/banner_network.h"

#include "platform/adnet/banner_view.h"
#include "platform/adnet/rewarded_ad.h"
#include "platform/adnet/test_ids.h"
#include "platform/log/journal.h"
#include "platform/log/log.h"
#include "platform/runtime/engine.h"

#include <algorithm>

namespace platform::adnet {

BannerNetwork& BannerNetwork::current() {
    static BannerNetwork network;
    return network;
}

BannerNetwork::BannerNetwork() : binding_([this](Engine& engine) { onFrame(engine); }) {}

BannerNetwork::~BannerNetwork() = default;

void BannerNetwork::setSettings(NetworkSettings settings) {
    std::lock_guard lock(mutex_);
    settings_ = std::move(settings);
}

NetworkSettings BannerNetwork::settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

void BannerNetwork::setRequestConfiguration(RequestConfiguration configuration) {
    std::lock_guard lock(mutex_);
    configuration_ = std::move(configuration);
}

RequestConfiguration BannerNetwork::requestConfiguration() const {
    std::lock_guard lock(mutex_);
    return configuration_;
}

void BannerNetwork::setPauseOnBackground(bool pause) {
    std::lock_guard lock(mutex_);
    pauseOnBackground_ = pause;
}

bool BannerNetwork::pauseOnBackground() const {
    std::lock_guard lock(mutex_);
    return pauseOnBackground_;
}

bool BannerNetwork::pausesGame() const {
    std::lock_guard lock(mutex_);
    return pauseOnBackground_ && shown_ != nullptr;
}

void BannerNetwork::runOnMainThread(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    Engine* engine = binding_.engine();
    if (!engine) {
        log::error("ad network: no game is running to hand an advert's outcome to; it is dropped");
        return;
    }
    engine->postToMainThread(std::move(work));
}

std::thread::id BannerNetwork::eventThread() const {
    std::lock_guard lock(mutex_);
    return eventThread_;
}

// --- time and frames ---

void BannerNetwork::followEngine() {
    // Has to run before a request reads now() or queues a step; a step queued first would be wiped
    // by the clear below when the engine has changed.
    if (!binding_.follow()) return;
    // A new run: what was due on the old engine's clock is gone with it.
    due_.clear();
    shown_.reset();
    closeRequested_ = false;
}

double BannerNetwork::now() const {
    Engine* engine = binding_.engine();
    return engine ? engine->unscaledTime() : 0.0;
}

void BannerNetwork::schedule(Step step, AdUnit& unit, double at, std::string message) {
    // The queued step owns a reference to the unit, which keeps it alive until the outcome is
    // raised. The ticket is copied so that a finished load can be matched to the request that
    // started it.
    due_.push_back(Due{at, nextOrder_++, step, unit.shared_from_this(), unit.loadTicket_, std::move(message)});
}

void BannerNetwork::onFrame(Engine& engine) {
    std::vector<std::function<void()>> raise;
    {
        std::lock_guard lock(mutex_);
        const double t = engine.unscaledTime();
        std::vector<Due> ready;
        for (auto it = due_.begin(); it != due_.end();) {
            // The small tolerance absorbs rounding in the clock: a step due at 0.5 still runs in a
            // frame whose time reads 0.4999999999.
            if (it->at <= t + 1e-9) {
                ready.push_back(std::move(*it));
                it = due_.erase(it);
            } else {
                ++it;
            }
        }
        // Steps due at the same time run in the order they were queued. A banner click queues
        // Opening and Closed for the same moment, and the order number keeps Opening first.
        std::sort(ready.begin(), ready.end(),
                  [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
        for (Due& d : ready) {
            AdUnit& unit = *d.unit;
            if (unit.phase_ == AdUnit::Phase::Destroyed) continue;
            switch (d.step) {
            case Step::LoadDone: {
                // Only the newest load counts. After two load() calls the unit holds ticket 2, so
                // the step carrying ticket 1 is dropped here without an event and without
                // advancing loadsCompleted_.
                if (unit.phase_ != AdUnit::Phase::Loading || unit.loadTicket_ != d.ticket) break;
                // An empty unit id never fills, yet it still uses up a place in the fill sequence,
                // because the counter advances either way.
                const bool fills = !unit.unitId().empty() && loadFills(settings_.fillRate, loadsCompleted_);
                ++loadsCompleted_;
                if (fills) {
                    unit.phase_ = AdUnit::Phase::Loaded;
                    raise.push_back([u = d.unit] { u->onLoaded.raise(); });
                } else {
                    unit.phase_ = AdUnit::Phase::Idle;
                    AdError error{unit.unitId().empty() ? "No ad unit id was given." : "No fill."};
                    raise.push_back([u = d.unit, error] { u->onFailedToLoad.raise(error); });
                }
                break;
            }
            case Step::Opening: raise.push_back([u = d.unit] { u->onOpening.raise(); }); break;
            case Step::FailedToShow:
                // The raw pointer in the lambda stays valid because u, captured beside it, owns
                // the same object.
                if (auto* ad = dynamic_cast<FullScreenAd*>(&unit))
                    raise.push_back([u = d.unit, ad, error = AdError{d.message}] { ad->onFailedToShow.raise(error); });
                break;
            case Step::Closed: raise.push_back([u = d.unit] { u->onClosed.raise(); }); break;
            }
        }
        // Runs after the queued steps, so with a show time of 0 Opening is still raised before
        // Closed. Reaching the end time counts as watched even if a close was requested: for a 5
        // second advert shown at 10, a close handled at 12 pays nothing, one handled at 15 pays.
        if (shown_ && (closeRequested_ || t + 1e-9 >= shownUntil_)) closeShown(raise, t + 1e-9 >= shownUntil_);
    }
    // The lock must be free from here on. The event thread takes it, and this thread waits in
    // join(), so holding it would deadlock despite the mutex being recursive.
    if (raise.empty()) return;
    // The network's own thread raises the events; the frame waits for it, so every run of
    // the same script sees the same outcomes in the same frames.
    std::thread events([this, &raise] {
        {
            std::lock_guard lock(mutex_);
            eventThread_ = std::this_thread::get_id();
        }
        // Handlers may call load() or show() again: the steps they queue go into due_, which this
        // frame has already drained, and wait for a later frame.
        for (auto& r : raise) r();
    });
    events.join();
}

// Needs the lock held and shown_ set. The unit ends as Spent, so it must be loaded again before
// another show. The reward is queued before closed, with the type and amount the settings hold at
// this moment.
void BannerNetwork::closeShown(std::vector<std::function<void()>>& raise, bool watched) {
    std::shared_ptr<FullScreenAd> ad = std::move(shown_);
    shown_.reset();
    closeRequested_ = false;
    ad->phase_ = AdUnit::Phase::Spent;
    if (watched && ad->kind() == UnitKind::Rewarded) {
        auto rewarded = std::static_pointer_cast<RewardedAd>(ad);
        Reward reward{settings_.rewardType, settings_.rewardAmount};
        raise.push_back([rewarded, reward] { rewarded->onUserEarnedReward.raise(reward); });
    }
    raise.push_back([ad] { ad->onClosed.raise(); });
}

// --- what the units ask ---

std::string BannerNetwork::label(const AdUnit& unit) {
    switch (unit.kind()) {
    case UnitKind::Banner:
        return static_cast<const BannerView&>(unit).size() == AdSize::mediumRectangle() ? "large-banner" : "banner";
    case UnitKind::Interstitial: return "interstitial";
    case UnitKind::Rewarded: return "rewarded";
    }
    return "unit";
}

// Reads configuration_ without locking, so the caller must hold the lock. The answer is worked out
// on each call, so a changed device list also applies to adverts already loaded.
bool BannerNetwork::isTestAd(const AdUnit& unit) const {
    if (unit.unitId().starts_with(test_ids::kTestUnitPrefix)) return true;
    // The simulated network runs on a simulator: listing the simulator asks for test adverts.
    const auto& ids = configuration_.testDeviceIds;
    return std::find(ids.begin(), ids.end(), test_ids::kSimulatorDeviceId) != ids.end();
}

void BannerNetwork::trackUnit(const std::shared_ptr<AdUnit>& unit) {
    std::lock_guard lock(mutex_);
    // Entries of units that have died are swept out on each registration, which keeps the list
    // from growing with every unit ever created.
    std::erase_if(units_, [](const std::weak_ptr<AdUnit>& u) { return u.expired(); });
    units_.push_back(unit);
}

void BannerNetwork::load(AdUnit& unit, const AdRequest&) {
    std::lock_guard lock(mutex_);
    followEngine();
    Journal::record("ad " + label(unit) + " load");
    // Any other phase may load again. Reloading a loaded banner takes it off the screen until the
    // new load fills, and it stays off if that load does not.
    if (unit.phase_ == AdUnit::Phase::Destroyed || unit.phase_ == AdUnit::Phase::Showing) return;
    unit.phase_ = AdUnit::Phase::Loading;
    ++unit.loadTicket_;
    schedule(Step::LoadDone, unit, now() + settings_.loadSeconds);
}

void BannerNetwork::show(FullScreenAd& unit) {
    std::lock_guard lock(mutex_);
    followEngine();
    Journal::record("ad " + label(unit) + " show");
    if (unit.phase_ == AdUnit::Phase::Destroyed) return;
    if (unit.phase_ != AdUnit::Phase::Loaded) {
        // Failures are queued, not raised here, so the handler runs from a later onFrame() on the
        // event thread and never inside the show() call.
        schedule(Step::FailedToShow, unit, now(), "The ad is not ready to be shown.");
        return;
    }
    // The refused unit stays Loaded and can be shown once the other advert has closed.
    if (shown_) {
        schedule(Step::FailedToShow, unit, now(), "Another ad is being shown.");
        return;
    }
    unit.phase_ = AdUnit::Phase::Showing;
    shown_ = std::static_pointer_cast<FullScreenAd>(unit.shared_from_this());
    shownUntil_ = now() + settings_.showSeconds;
    // A close request can outlive its advert when that advert is destroyed before the next frame;
    // left set, it would end this one at once.
    closeRequested_ = false;
    schedule(Step::Opening, unit, now());
}

void BannerNetwork::setBannerHidden(BannerView& banner, bool hidden) {
    std::lock_guard lock(mutex_);
    followEngine();
    Journal::record("ad " + label(banner) + (hidden ? " hide" : " show"));
    // The flag is independent of loading: a banner hidden before its load completes stays unseen
    // when it fills, until show() is called.
    if (banner.phase_ != AdUnit::Phase::Destroyed) banner.hidden_ = hidden;
}

void BannerNetwork::destroy(AdUnit& unit) {
    std::lock_guard lock(mutex_);
    followEngine();
    if (unit.phase_ == AdUnit::Phase::Destroyed) return;
    Journal::record("ad " + label(unit) + " destroy");
    unit.phase_ = AdUnit::Phase::Destroyed;
    std::erase_if(due_, [&unit](const Due& d) { return d.unit.get() == &unit; });
    // Clears the cover directly instead of through closeShown(), so neither a reward nor closed is
    // queued for it.
    if (shown_.get() == &unit) shown_.reset();
}

bool BannerNetwork::isLoaded(const AdUnit& unit) const {
    std::lock_guard lock(mutex_);
    return unit.phase_ == AdUnit::Phase::Loaded;
}

bool BannerNetwork::isDestroyed(const AdUnit& unit) const {
    std::lock_guard lock(mutex_);
    return unit.phase_ == AdUnit::Phase::Destroyed;
}

bool BannerNetwork::isVisible(const BannerView& banner) const {
    std::lock_guard lock(mutex_);
    return banner.phase_ == AdUnit::Phase::Loaded && !banner.hidden_;
}

void BannerNetwork::clickBanner(BannerView& banner) {
    std::lock_guard lock(mutex_);
    followEngine();
    if (banner.phase_ != AdUnit::Phase::Loaded || banner.hidden_) return;
    schedule(Step::Opening, banner, now());
    schedule(Step::Closed, banner, now());
}

void BannerNetwork::closeCover() {
    std::lock_guard lock(mutex_);
    // Only leaves a request; the next onFrame() does the closing, so that the events come from the
    // event thread.
    if (shown_) closeRequested_ = true;
}

std::optional<UnitKind> BannerNetwork::covering() const {
    std::lock_guard lock(mutex_);
    if (!shown_) return std::nullopt;
    return shown_->kind();
}

Presentation BannerNetwork::presentation(int screenWidth, int screenHeight) const {
    std::lock_guard lock(mutex_);
    Presentation p;
    for (const auto& weak : units_) {
        auto unit = weak.lock();
        if (!unit || unit->kind() != UnitKind::Banner) continue;
        const auto& banner = static_cast<const BannerView&>(*unit);
        if (banner.phase_ != AdUnit::Phase::Loaded || banner.hidden_) continue;
        p.banners.push_back(ShownBanner{banner.unitId(), banner.size() == AdSize::mediumRectangle(), isTestAd(banner),
                                        placeBanner(banner.size(), banner.position(), screenWidth, screenHeight)});
    }
    // The countdown is held at 0 because the end time may have passed while the frame that closes
    // the advert is still to come.
    if (shown_)
        p.cover = ShownCover{shown_->unitId(), shown_->kind(), isTestAd(*shown_), std::max(0.0, shownUntil_ - now())};
    return p;
}

}  // namespace platform::adnet
