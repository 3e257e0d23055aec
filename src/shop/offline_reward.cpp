/*
 * Offers a fixed cash reward at start and closes the offer after collection. welcomeBackReward
 * measures the time away, restamps the stored time and hands the amount to the cash burst;
 * CollectOfflineReward activates the burst and swaps the panels after a delay. The minutes away
 * are only logged and do not change the amount.
 */
#include "shop/offline_reward.h"

#include "core/instance_step.h"
#include "core/scene_references.h"
#include "level/cash_collection_controll.h"
#include "platform/log/log.h"
#include "platform/store/store.h"
#include "shop/shop_host.h"

#include <cmath>
#include <cstdint>

namespace game {
namespace {

constexpr const char* kKey = "OfflineTimer";
constexpr const char* kOwner = "OfflineReward";

}  // namespace

std::string OfflineTimerProperty::get() const {
    const platform::Store* store = platform::Store::current();
    const std::string now = platform::DateTime::now().toText();
    if (store == nullptr) {
        platform::log::error("OfflineReward: no store is open; \"{}\" reads the current time", kKey);
        return now;
    }
    // The fallback makes a first run measure about zero minutes away.
    return store->getString(kKey, now);
}

void OfflineTimerProperty::set(const std::string& text) const {
    platform::Store* store = platform::Store::current();
    if (store == nullptr) {
        platform::log::error("OfflineReward: no store is open; \"{}\" is not written", kKey);
        return;
    }
    store->setString(kKey, text);
}

void OfflineReward::start() { welcomeBackReward(); }

void OfflineReward::onQuit() { OfflineTimer = platform::DateTime::now().toText(); }

void OfflineReward::welcomeBackReward() {
    currentDate = platform::DateTime::now();
    // Must run before OfflineTimer is overwritten below, or the result would be about zero.
    // currentDate is set first because lastVisit returns it for unreadable text.
    const double away = currentDate.minutesSince(lastVisit());
    // Truncation goes toward zero: 12.9 minutes logs 12, and -0.5, possible after the clock is set
    // back, logs 0.
    platform::log::info("TotalTime  = {}", static_cast<std::int64_t>(std::trunc(away)));
    setShown(panel, true, kOwner, "panel");
    setShown(panelMenu, false, kOwner, "panelMenu");
    // Stamped here as well as in onQuit, so a session that ends without onQuit still leaves a
    // recent time.
    OfflineTimer = platform::DateTime::now().toText();
    onInstance(ShopHost::menu, "Menu", "ShowMenuObject(false)", [](ShopHost& menu) { menu.ShowMenuObject(false); });
    if (cashCollectionControll) {
        cashCollectionControll->totalCash = static_cast<float>(kReward);
    } else {
        reportUnset(kOwner, "cashCollectionControll", "the reward is not paid");
    }
    setText(textCash, std::to_string(kReward), kOwner, "textCash");
}

platform::DateTime OfflineReward::lastVisit() {
    const std::string stored = OfflineTimer;
    if (const auto when = platform::DateTime::fromText(stored)) return *when;
    platform::log::warning("OfflineReward: \"OfflineTimer\" holds \"{}\", which is not a stored time; counting from now",
                           stored);
    return currentDate;
}

void OfflineReward::CollectOfflineReward() {
    if (cashCollectionControll) {
        cashCollectionControll->gameObject().setActive(true);
    } else {
        reportUnset(kOwner, "cashCollectionControll", "the reward is not paid");
    }
    // Runs even when the burst is unset, so the player still reaches the menu panel.
    startRoutine(openMenuPanelLater());
}

platform::Routine OfflineReward::openMenuPanelLater() {
    co_await wait(delay);
    openMenuPanel();
}

void OfflineReward::openMenuPanel() {
    setShown(panel, false, kOwner, "panel");
    setShown(panelMenu, true, kOwner, "panelMenu");
}

}  // namespace game
