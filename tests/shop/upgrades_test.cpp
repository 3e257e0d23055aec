// The upgrade panel and the welcome-back panel: prices that grow per level, grey-out that
// never comes back on, the fixed reward paid through the burst, the "OfflineTimer" store
// and the minutes-away log line.

#include "frontend/menu_fixture.h"

#include "level/cash_collection_controll.h"
#include "level/game_manager.h"
#include "platform/log/log.h"
#include "platform/services/date_time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "shop/offline_reward.h"
#include "shop/shop_menu.h"

namespace game {
namespace {

// Checks two panels through scene fragments that are added to a menu scene. The tests put the
// cash, stored levels or stored time in place first, because the opening helpers load the scene
// and run a frame, and the panel shows what it finds then. After that they call the panel's
// operations directly and read the results from the label texts, the store, the log and the shared
// statics Util::totalCash and GameManager. Each fragment starts with a comma so that it can follow
// other objects in a JSON list.
const std::string kUpgradePanel = R"(,{"name": "Upgrades", "active": false, "components": [{"type": "ShopMenu", "fields": {
    "txtPowerPrice": "@/Upgrades/Power/Price", "txtPowerNmber": "@/Upgrades/Power/Level",
    "txtOfflinePrice": "@/Upgrades/Offline/Price", "txtOfflineNumber": "@/Upgrades/Offline/Level",
    "txtCash": "@/Upgrades/Cash", "imgPower": "@/Upgrades/Power", "imgOffline": "@/Upgrades/Offline",
    "disableColor": "#808080ff"}}], "children": [
  {"name": "Cash", "components": [{"type": "Text"}]},
  {"name": "Power", "components": [{"type": "Image"}, {"type": "Button"}], "children": [
    {"name": "Level", "components": [{"type": "Text"}]}, {"name": "Price", "components": [{"type": "Text"}]}]},
  {"name": "Offline", "components": [{"type": "Image"}, {"type": "Button"}], "children": [
    {"name": "Level", "components": [{"type": "Text"}]}, {"name": "Price", "components": [{"type": "Text"}]}]}]})";

class UpgradesTest : public testing_support::MenuTest {
protected:
    // Cash and stored levels must be set before this call, since the panel starts here. The object
    // is inactive in the scene, so it has to be switched on, and the frame after that lets it fill
    // its labels.
    ShopMenu& openUpgrades() {
        loadMenu({.extraObjects = kUpgradePanel});
        object("Upgrades")->setActive(true);
        engine.tick();
        return component<ShopMenu>("Upgrades");
    }
    // Reads the state from the button and also expects the tint to agree with it, so a panel that
    // changes one without the other fails here. The colour compared is disableColor from the
    // fragment, 0x80 being 128 of 255.
    bool greyed(const char* which) const {
        const auto& image = component<platform::ui::Image>(std::string("Upgrades/") + which);
        const auto& button = component<platform::ui::Button>(std::string("Upgrades/") + which);
        // EXPECT is used because an ASSERT cannot return from a function with a result.
        EXPECT_EQ(image.color == glm::vec4(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1), !button.interactable) << which;
        return !button.interactable;
    }
};

// No cash is set here. Both buttons grey out because the starting amount is below 100; the
// collecting test further down counts on 20.
TEST_F(UpgradesTest, AFreshInstallationShowsLevelZeroAtAHundredAndGreysBothOut) {
    openUpgrades();
    EXPECT_EQ(text("Upgrades/Power/Level"), "0");
    EXPECT_EQ(text("Upgrades/Power/Price"), "100");
    EXPECT_EQ(text("Upgrades/Offline/Level"), "0");
    EXPECT_EQ(text("Upgrades/Offline/Price"), "100");
    EXPECT_TRUE(greyed("Power"));
    EXPECT_TRUE(greyed("Offline"));
}

// The price is 100 plus 25 per level already bought. From 250 the first upgrade costs 100 and
// leaves 150, the second costs 125 and leaves 25, and the third would cost 150. The other upgrade
// still costs 100, so 25 greys out both.
TEST_F(UpgradesTest, TwoPowerUpgradesFromTwoHundredFifty) {
    Util::totalCash = 250;
    ShopMenu& panel = openUpgrades();
    EXPECT_FALSE(greyed("Power"));
    panel.UpgradePower();
    EXPECT_FLOAT_EQ(Util::totalCash, 150);
    EXPECT_EQ(text("Upgrades/Cash"), "150");
    // The default of -1 tells a missing key from a stored 0; the last check of this test uses it
    // to show that the refused upgrade wrote nothing.
    EXPECT_EQ(store->getInt("PowerPlayer", -1), 1);
    EXPECT_EQ(text("Upgrades/Power/Level"), "1");
    EXPECT_EQ(text("Upgrades/Power/Price"), "125");
    EXPECT_FALSE(greyed("Power"));
    panel.UpgradePower();
    EXPECT_FLOAT_EQ(Util::totalCash, 25);
    EXPECT_EQ(GameManager::PowerPlayer, 2);
    EXPECT_EQ(text("Upgrades/Power/Price"), "150");
    EXPECT_TRUE(greyed("Power"));
    EXPECT_TRUE(greyed("Offline"));
    panel.UpgradeOfflineReward();
    EXPECT_FLOAT_EQ(Util::totalCash, 25) << "too dear: only the check";
    EXPECT_EQ(store->getInt("HealthPlayer", -1), -1);
}

// The stored level 3 gives a price of 100 + 3 × 25 = 175, which 50 cannot pay, so the button
// starts off. Raising the cash to 1000 and buying a power upgrade for 100 leaves 900, yet that
// refresh does not switch the button on again.
TEST_F(UpgradesTest, AGreyedOutButtonStaysOffUntilThePanelStartsAgain) {
    Util::totalCash = 50;
    store->setInt("HealthPlayer", 3);
    ShopMenu& panel = openUpgrades();
    EXPECT_EQ(text("Upgrades/Offline/Price"), "175");
    EXPECT_TRUE(greyed("Offline"));
    Util::totalCash = 1000;
    panel.UpgradePower();
    EXPECT_FLOAT_EQ(Util::totalCash, 900);
    EXPECT_TRUE(greyed("Offline")) << "affordable now, still off";
    // Called on the component and not through a click, so the greyed button does not stop it: 900
    // - 175 = 725, and level 4 then costs 200.
    panel.UpgradeOfflineReward();
    EXPECT_EQ(GameManager::offlineReward, 4) << "the operation itself checks only the balance";
    EXPECT_FLOAT_EQ(Util::totalCash, 725);
    EXPECT_EQ(ShopMenu::priceOf(4), 200);
}

// The burst starts inactive, so seeing it shown later proves that collecting switched it on. The
// reward panel is active from the load and needs no separate opening.
const std::string kWelcomeBack = R"(,{"name": "WelcomeBack", "components": [{"type": "OfflineReward", "fields": {
    "panel": "@/WelcomeBack", "panelMenu": "@/Canvas/MenuPanel", "textCash": "@/WelcomeBack/Amount",
    "cashCollectionControll": "@/Burst"}}], "children": [{"name": "Amount", "components": [{"type": "Text"}]}]},
  {"name": "Burst", "active": false, "components": [{"type": "CashCollectionControll", "fields": {
    "TargetPosition": "@/Counter/Icon", "StartingPosition": "@/Counter/Start"}}], "children": [
    {"name": "Cash0"}, {"name": "Cash1"}, {"name": "Cash2"}, {"name": "Cash3"}]},
  {"name": "Counter", "children": [{"name": "Icon", "transform": {"position": [1700, 1000, 0]}}, {"name": "Start"}]})";

class WelcomeBackTest : public testing_support::MenuTest {
protected:
    // A stored time or level must be in the store before this call, because the panel reads them
    // as it opens.
    OfflineReward& open() {
        loadMenu({.extraObjects = kWelcomeBack});
        engine.tick();
        return component<OfflineReward>("WelcomeBack");
    }
    std::string storedTimer() const { return store->getString("OfflineTimer", "absent"); }
    // Gives the text that the store would hold had the time been saved that many minutes ago.
    // Fractions of a minute are kept, down to whole ticks.
    static std::string ago(double minutes) {
        const auto now = platform::DateTime::now();
        return platform::DateTime::fromTicks(now.ticks() - static_cast<std::int64_t>(minutes * platform::DateTime::kTicksPerMinute))
            ->toText();
    }
};

// The extra half minute gives slack: the test would have to run for thirty seconds to reach 61,
// while rounding up would show 61 at once and fail.
TEST_F(WelcomeBackTest, AnHourAwayIsLoggedAsSixtyMinutes) {
    store->setString("OfflineTimer", ago(60.5));
    open();
    EXPECT_TRUE(platform::Log::contains("TotalTime  = 60"));
    EXPECT_FALSE(platform::Log::contains("TotalTime  = 61"));
}

TEST_F(WelcomeBackTest, TheFirstOpenCountsFromNow) {
    open();
    EXPECT_TRUE(platform::Log::contains("TotalTime  = 0"));
}

// Fifty hours away and level 5 are chosen to be far from the defaults, so a reward that depended
// on either would not come to 277. The time is taken before opening, so the stored one must lie
// between it and the present.
TEST_F(WelcomeBackTest, OpeningOffersTheFixedRewardAndStoresTheTime) {
    store->setString("OfflineTimer", ago(3000));
    store->setInt("HealthPlayer", 5);
    const auto before = platform::DateTime::now();
    OfflineReward& reward = open();
    EXPECT_TRUE(shown("WelcomeBack"));
    EXPECT_FALSE(shown("Canvas/MenuPanel"));
    EXPECT_FALSE(shown("Canvas/MenuPanel/Hint")) << "the menu's own content is hidden";
    EXPECT_EQ(text("WelcomeBack/Amount"), "277");
    EXPECT_FLOAT_EQ(component<CashCollectionControll>("Burst").totalCash, 277) << "not tied to time or upgrades";
    const auto stored = platform::DateTime::fromText(storedTimer());
    // Stops the test here if the text cannot be read, since the lines below dereference the
    // optional.
    ASSERT_TRUE(stored.has_value());
    EXPECT_GE(*stored, before);
    EXPECT_LE(*stored, platform::DateTime::now());
    EXPECT_GE(reward.currentDate, before);
}

// The panel is still up 0.45 seconds after collecting and gone by 0.55, when the menu takes its
// place. The money arrives within the next three seconds, on top of the starting 20.
TEST_F(WelcomeBackTest, CollectingPaysThroughTheBurstAndThenShowsTheMenu) {
    OfflineReward& reward = open();
    reward.CollectOfflineReward();
    EXPECT_TRUE(shown("Burst"));
    engine.advance(0.45);
    EXPECT_TRUE(shown("WelcomeBack"));
    engine.advance(0.1);
    EXPECT_FALSE(shown("WelcomeBack"));
    EXPECT_TRUE(shown("Canvas/MenuPanel"));
    engine.advance(3);
    EXPECT_FALSE(shown("Burst"));
    EXPECT_NEAR(Util::totalCash, 20 + 277, 1e-3);
    EXPECT_EQ(text("Canvas/MenuPanel/Cash"), "297");
}

TEST_F(WelcomeBackTest, AStoredTimeThatIsNotANumberCountsAsNowAndIsRewritten) {
    store->setString("OfflineTimer", "yesterday");
    open();
    EXPECT_TRUE(platform::Log::contains("\"OfflineTimer\" holds \"yesterday\", which is not a stored time"));
    EXPECT_TRUE(platform::Log::contains("TotalTime  = 0"));
    EXPECT_TRUE(platform::DateTime::fromText(storedTimer()).has_value());
}

TEST_F(WelcomeBackTest, QuittingStoresTheTime) {
    open();
    // Opening has already stored the present time, which would pass the check below by itself.
    // Putting an old time over it means that only a write during shutdown can bring the age under
    // a minute.
    store->setString("OfflineTimer", ago(500));
    engine.shutdown();
    const auto stored = platform::DateTime::fromText(storedTimer());
    ASSERT_TRUE(stored.has_value());
    EXPECT_LT(platform::DateTime::now().minutesSince(*stored), 1);
}

}  // namespace
}  // namespace game
