// The main menu: first-start set-up, the rate prompt, settings, the balance, loading the
// next scene with progress, both ways into the shop, the item-unlock panel, outside
// pages and quitting.

#include "menu_fixture.h"

#include "platform/log/journal.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/ui/screen.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing_support::MenuSetup;

// Scene tests for the menu: each one seeds the store, loads the scene through loadMenu(), then
// drives it by toggles, menu calls and engine time. Results are read back from object visibility,
// labels, the store, the journal and the log.
class MenuSceneTest : public testing_support::MenuTest {
protected:
    platform::ui::Toggle& toggle(const std::string& name) {
        return component<platform::ui::Toggle>("Canvas/Settings/" + name);
    }
    // Only the text is compared, so a match says nothing about the line's severity; a short
    // fragment can rule out several messages at once.
    bool warned(std::string_view text) const { return platform::Log::contains(text); }
};

// One row is the stored state before a start. FirstRun must read 3 after every row, so only the
// level number needs a column for its expected value.
struct FirstRunCase {
    const char* name;
    int firstRun;  // -1: absent
    int levelNumber;
    int expectedLevelNumber;
};

TEST_F(MenuSceneTest, FirstStartUnlocksExactlyTheFirstLevelOnce) {
    // FirstRun 3 is the sole marker that keeps the stored level: row two stays at 4. In row three
    // the marker is present but is 1, so the start counts as a first one and LevelNumber goes from
    // 4 back to 1.
    const FirstRunCase cases[] = {
        {"fresh installation", -1, -1, 1},
        {"initialised before", 3, 4, 4},
        {"an unknown marker", 1, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one store, so both keys are deleted first; otherwise a -1 could pick up
        // what the row before left behind instead of meaning absent.
        store->deleteKey("FirstRun");
        store->deleteKey("LevelNumber");
        if (c.firstRun >= 0) store->setInt("FirstRun", c.firstRun);
        if (c.levelNumber >= 0) store->setInt("LevelNumber", c.levelNumber);
        loadMenu();
        EXPECT_EQ(store->getInt("FirstRun", -1), 3);
        EXPECT_EQ(store->getInt("LevelNumber", -1), c.expectedLevelNumber);
    }
}

TEST_F(MenuSceneTest, RatePromptComesThreeSecondsAfterTheSecondAndFourthStarts) {
    // The store carries the start count over the four loads. The checks at 2.9 s and 3.1 s bracket
    // the delay: on starts 2 and 4 the prompt appears between them, on 1 and 3 it stays hidden.
    for (int start = 1; start <= 4; ++start) {
        SCOPED_TRACE(start);
        loadMenu();
        engine.advance(2.9);
        EXPECT_FALSE(shown("Canvas/RateUs"));
        engine.advance(0.2);
        EXPECT_EQ(shown("Canvas/RateUs"), start % 2 == 0);
    }
    EXPECT_EQ(store->getInt("RatePopUp", -1), 4);
}

TEST_F(MenuSceneTest, StartShowsTheMainPanelSettingsAndBalance) {
    // Only Sound is written by this test, so Music and Vibration have to come up switched on
    // without its help.
    store->setString("Sound", "Off");
    // The fraction shows that labels truncate: 20.9 reads "20", not "21". Adding 0.5 gives 21.4,
    // shown as "21", while Util::totalCash keeps the .4.
    store->setFloat("totalCash", 20.9f);
    loadMenu();
    EXPECT_TRUE(shown("Canvas/MenuPanel"));
    EXPECT_TRUE(toggle("Music").isOn());
    EXPECT_FALSE(toggle("Sound").isOn());
    EXPECT_TRUE(toggle("Vibration").isOn());
    EXPECT_TRUE(shown("Canvas/Settings/Music/Pic"));
    EXPECT_FALSE(shown("Canvas/Settings/Sound/Pic"));
    EXPECT_TRUE(shown("Canvas/Settings/Vibration/Pic"));
    EXPECT_EQ(store->getString("Sound", "?"), "Off") << "the toggle's notification writes the same value back";
    EXPECT_EQ(text("Canvas/MenuPanel/Cash"), "20");
    EXPECT_EQ(text("Canvas/ShopPanel/Cash"), "20");
    menu().AddCashUpdate(0.5f);
    EXPECT_EQ(text("Canvas/MenuPanel/Cash"), "21");
    EXPECT_EQ(text("Canvas/ShopPanel/Cash"), "21");
    EXPECT_FLOAT_EQ(Util::totalCash, 21.4f);
    EXPECT_THAT(platform::Journal::lines(), testing::Contains("music Music"));
}

TEST_F(MenuSceneTest, TheWelcomeBackPanelTakesTheMainPanelsPlace) {
    loadMenu({.offlinePanel = true});
    EXPECT_TRUE(shown("Canvas/Offline"));
    EXPECT_FALSE(shown("Canvas/MenuPanel"));
}

TEST_F(MenuSceneTest, TheCameraIsFittedToTheScreen) {
    loadMenu();
    // Both expected angles fit height / width × 100: 1080 / 1920 × 100 = 56.25 here, and 1920 /
    // 1080 × 100 = 177.7778 for the portrait screen below.
    EXPECT_FLOAT_EQ(component<platform::Camera>("Camera").fieldOfView, 56.25f);
    ASSERT_TRUE(platform::Screen::setSize(1080, 1920));
    // The size changed after the scene had started, so the set-up is run again by hand to fit the
    // camera to it.
    menu().Initilize();
    EXPECT_NEAR(component<platform::Camera>("Camera").fieldOfView, 177.7778f, 1e-3);
    // The size is set through a static call and does not belong to the scene, so it is put back
    // for the tests that follow.
    platform::Screen::setSize(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight);
}

TEST_F(MenuSceneTest, MusicToggleStoresItsStateAndMutesAtOnce) {
    loadMenu();
    // No menu method is called here: setIsOn raises the toggle's notification, and the stored
    // value, Util::music, the icon and the mute all follow from that.
    toggle("Music").setIsOn(false);
    EXPECT_EQ(store->getString("Music", "?"), "Off");
    EXPECT_FALSE(Util::music);
    EXPECT_FALSE(shown("Canvas/Settings/Music/Pic"));
    // No frame runs between the switch and this check, so the mute has to happen inside the
    // notification itself.
    EXPECT_EQ(platform::Journal::count("music mute"), 1u);
    toggle("Music").setIsOn(true);
    EXPECT_EQ(store->getString("Music", "?"), "On");
    EXPECT_TRUE(Util::music);
    EXPECT_TRUE(shown("Canvas/Settings/Music/Pic"));
    EXPECT_EQ(platform::Journal::count("music unmute"), 1u);
}

TEST_F(MenuSceneTest, SoundAndVibrationTogglesStoreTheirState) {
    loadMenu();
    toggle("Sound").setIsOn(false);
    toggle("Vibration").setIsOn(false);
    EXPECT_EQ(store->getString("Sound", "?"), "Off");
    // The stored key is lower-case although the toggle object is named Vibration; "Music" and
    // "Sound" have keys that match their objects.
    EXPECT_EQ(store->getString("vibration", "?"), "Off");
    EXPECT_FALSE(shown("Canvas/Settings/Sound/Pic"));
    EXPECT_FALSE(shown("Canvas/Settings/Vibration/Pic"));
    menu().BtnVibration();
    // The bare word matches a vibration of any length, so this rules out more than the 45 checked
    // below.
    EXPECT_EQ(platform::Journal::count("vibrate"), 0u);
    toggle("Vibration").setIsOn(true);
    menu().BtnVibration();
    EXPECT_EQ(platform::Journal::count("vibrate 45"), 1u);
}

TEST_F(MenuSceneTest, LoadProgressIsShownTruncatedUpToNinetyPercentOfTheLoad) {
    struct Case {
        float progress;
        const char* text;
        float fill;
    };
    // The ratio is progress / 0.9, held at 1. So 0.45 gives 50%, 0.89 gives 0.98888 and reads
    // "98%" because the text truncates, and 1 reads "100%" rather than "111%". The fill keeps the
    // untruncated ratio.
    const Case cases[] = {{0, "0%", 0}, {0.45f, "50%", 0.5f}, {0.89f, "98%", 0.98888f}, {0.9f, "100%", 1}, {1, "100%", 1}};
    loadMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        menu().ShowLoadProgress(c.progress);
        EXPECT_EQ(text("Canvas/Loading/Percent"), c.text);
        EXPECT_NEAR(component<platform::ui::Image>("Canvas/Loading/Fill").fillAmount(), c.fill, 1e-4);
    }
}

TEST_F(MenuSceneTest, LoadLevelAsksForAnAdvertAndLoadsBehindTheLoadingPanel) {
    loadMenu();
    menu().LoadLevel(2);
    // The test scene has no ads manager, so the message about the skipped call is the evidence
    // that an advert was asked for, and of which kind.
    EXPECT_TRUE(warned("AdsManager.Instance is absent: ShowVideoORBannerORThirdInterstitial() is skipped"));
    EXPECT_FALSE(shown("Canvas/MenuPanel"));
    EXPECT_TRUE(shown("Canvas/Loading"));
    engine.tick();
    EXPECT_EQ(platform::Journal::count("scene loaded 2"), 0u) << "the load takes frames of its own";
    engine.advance(0.5);
    EXPECT_EQ(platform::Journal::count("scene loaded 2"), 1u);
    // The menu is scene 1: it has to go once scene 2 is in, not stay loaded beside it.
    EXPECT_EQ(platform::Journal::count("scene unloaded 1"), 1u);
}

TEST_F(MenuSceneTest, GameplayShopButtonOpensTheShopOneSecondAfterTheMenuStarts) {
    // The flag is static, so it can be set before the scene exists and is still there when the
    // menu starts; GameManager::GamePlayShopButton sets it in play.
    Menu::BtnShop = true;
    loadMenu();
    EXPECT_FALSE(Menu::BtnShop) << "one start consumes the request";
    // 0.9 s and then 1.05 s in all bracket the one-second delay.
    engine.advance(0.9);
    EXPECT_FALSE(shown("Canvas/ShopPanel"));
    engine.advance(0.15);
    EXPECT_TRUE(shown("Canvas/ShopPanel"));
    EXPECT_FALSE(shown("MenuWorld"));
    EXPECT_TRUE(shown("ShopWorld"));
    EXPECT_FALSE(shown("Canvas/MenuPanel/Buttons"));
    EXPECT_FALSE(shown("Canvas/ShopLoading")) << "no loading panel on this way in";
    EXPECT_FALSE(warned("ShowBannerORVideoORThirdInterstitial")) << "the gameplay side asked for the advert";
    EXPECT_EQ(text(shopPath(0, "Name")), "Item 0.0") << "the shop was opened on its first item";

    loadMenu();
    engine.advance(1.5);
    EXPECT_FALSE(shown("Canvas/ShopPanel")) << "a later start opens the main menu";
    EXPECT_TRUE(shown("Canvas/MenuPanel/Buttons"));
}

TEST_F(MenuSceneTest, StartButtonOpensTheShopAfterThreeSecondsOfLoading) {
    loadMenu();
    menu().StartPressed();
    EXPECT_FALSE(shown("Canvas/MenuPanel/Buttons"));
    EXPECT_TRUE(shown("Canvas/ShopLoading"));
    EXPECT_TRUE(warned("AdsManager.Instance is absent: ShowBannerORVideoORThirdInterstitial() is skipped"));
    // Five seconds at scale 0 must not use up any of the wait. After that, 2.9 s and 3.1 s of game
    // time bracket the three seconds.
    engine.setTimeScale(0);
    engine.advance(5);
    EXPECT_FALSE(shown("Canvas/ShopPanel")) << "the wait runs in game time";
    engine.setTimeScale(1);
    engine.advance(2.9);
    EXPECT_FALSE(shown("Canvas/ShopPanel"));
    engine.advance(0.2);
    EXPECT_TRUE(shown("Canvas/ShopPanel"));
    EXPECT_FALSE(shown("Canvas/ShopPanel/ItemMenu"));
    EXPECT_FALSE(shown("MenuWorld"));
    EXPECT_TRUE(shown("ShopWorld"));
    EXPECT_FALSE(shown("Canvas/ShopLoading"));
    EXPECT_EQ(text(shopPath(0, "Position")), "1 / 5");
}

TEST_F(MenuSceneTest, ClosingTheUnlockPanelRewardsOnlyTheFirstShopOfTheCurrentType) {
    // The list gives the type of each shop in order: shop 0 is of type 1, while shops 1 and 2 are
    // both of type 0.
    loadMenu({.shops = {1, 0, 0}});
    for (int s : {1, 2}) {
        // Both shops of type 0 get the same index and a hidden mark, so a mark seen later can only
        // come from closing the panel, and the one left hidden shows that the search stopped at
        // the first match.
        shop(s).index = 3;
        object(shopPath(s, "Selected"))->setActive(false);
    }
    // The cursor as the last purchase left it.
    Util::productType = 0;
    Util::itemNumber = 3;
    object("Canvas/Unlock")->setActive(true);
    menu().CloseRewardedPanel();
    EXPECT_FALSE(shown("Canvas/Unlock"));
    EXPECT_TRUE(shown(shopPath(1, "Selected")));
    EXPECT_FALSE(shown(shopPath(2, "Selected"))) << "the second shop of the type is left alone";
    // The key is the type followed by the item number, here 0 and 3; the selected model is kept
    // per type, so its key ends in the type alone.
    EXPECT_EQ(store->getString("IsBuyedProduct03", "?"), "true");
    EXPECT_EQ(store->getInt("SelectedModel0", -1), 3);
    EXPECT_EQ(platform::Journal::count("sound Buy"), 1u);
}

TEST_F(MenuSceneTest, ClosingTheUnlockPanelWithNoShopOfTheTypeOnlyHidesIt) {
    loadMenu({.shops = {0}});
    // The only shop is of type 0, so no shop matches type 1 and there is nothing to reward.
    Util::productType = 1;
    object("Canvas/Unlock")->setActive(true);
    menu().CloseRewardedPanel();
    EXPECT_FALSE(shown("Canvas/Unlock"));
    // Util::isBuyedProduct answers for the item the cursor names, so the cursor is moved to item 3
    // of type 1 before asking whether closing the panel marked it as bought.
    Util::itemNumber = 3;
    EXPECT_FALSE(Util::isBuyedProduct);
    EXPECT_EQ(Util::selectedModel, 0);
}

TEST_F(MenuSceneTest, UnlockPanelAnnouncesTheItemLastBought) {
    loadMenu();
    // Before any purchase the panel still opens, with a warning in place of an item.
    menu().GetRewardOfUnlockItem();
    EXPECT_TRUE(shown("Canvas/Unlock"));
    EXPECT_TRUE(warned("Menu: no item has been bought to announce"));
    Util::totalCash = 1000;
    // Two steps from item 0 reach item 2 of type 0, hence the name "Item 0.2" and the picture
    // "icon2" below.
    shop().Next();
    shop().Next();
    shop().Buy();
    menu().GetRewardOfUnlockItem();
    EXPECT_EQ(text("Canvas/Unlock/Name"), "Unlock : Item 0.2");
    EXPECT_EQ(component<platform::ui::Image>("Canvas/Unlock/Picture").sprite, "icon2");
}

TEST_F(MenuSceneTest, ShopSettingWarnsWithoutShopsOrUnlockableItems) {
    // Both lists are missing at once: each has its own warning, and the published list has to end
    // up empty.
    loadMenu({.shops = {}, .unlockItems = false});
    EXPECT_TRUE(warned("Please Provide Shop "));
    EXPECT_TRUE(warned("Please Provide Shop Items Unlock At LevelComplete "));
    EXPECT_TRUE(Util::shopItemsUnlockAtLevelComplete.empty());
}

TEST_F(MenuSceneTest, ShopSettingInitialisesTheShopsAndPublishesTheUnlockableItems) {
    loadMenu({.shops = {1, 0}});
    // This text is the common beginning of both warnings in the test above, so one check rules out
    // the two of them.
    EXPECT_FALSE(warned("Please Provide Shop"));
    ASSERT_EQ(Util::shopItemsUnlockAtLevelComplete.size(), 2u);
    EXPECT_EQ(Util::shopItemsUnlockAtLevelComplete[0]->name, "Item 0.1");
    for (int type : {0, 1}) {
        // Moving the cursor is what makes Util::isBuyedProduct speak for the other type; the shops
        // are listed as 1, 0, so this also covers both.
        Util::productType = type;
        Util::itemNumber = 0;
        EXPECT_TRUE(Util::isBuyedProduct) << "item 0 of type " << type << " is owned from the start";
    }
    EXPECT_EQ(shop(0).product[4]->itemNumber, 4);
}

TEST_F(MenuSceneTest, MenuObjectFollowsShowMenuObject) {
    loadMenu();
    menu().ShowMenuObject(false);
    EXPECT_FALSE(shown("Canvas/MenuPanel/Hint"));
    menu().ShowMenuObject(true);
    EXPECT_TRUE(shown("Canvas/MenuPanel/Hint"));
    // Without a reference the call must change nothing, so the hint stays as the previous call
    // left it: shown.
    menu().MenuObject.reset();
    menu().ShowMenuObject(false);
    EXPECT_TRUE(shown("Canvas/MenuPanel/Hint"));
}

TEST_F(MenuSceneTest, OutsidePagesAreOpenedByAddress) {
    loadMenu();
    menu().RateOnStore();
    menu().MoreGames();
    menu().Android_Policy();
    menu().iOS_Policy();
    menu().RateUsHere();
    EXPECT_THAT(platform::Journal::lines(),
                testing::IsSupersetOf({"url market://details?id=com.moonfang.wolfstory", "url market://dev?id=Moonfang"}));
    // Both policy methods open the same page, which makes two lines. With one store page and one
    // developer page that is the total of four, although five methods were called.
    EXPECT_EQ(platform::Journal::count("url https://moonfang.example/privacy"), 2u);
    EXPECT_EQ(platform::Journal::count("url "), 4u);
}

TEST_F(MenuSceneTest, AnAddressThatIsNotAPageIsRefused) {
    loadMenu();
    // The address is changed on the loaded menu, so the check has to take place when the page is
    // opened. A refusal writes the address to the log and nothing to the journal.
    menu().developerPageUrl = "file:///etc/passwd";
    menu().MoreGames();
    EXPECT_EQ(platform::Journal::count("url "), 0u);
    EXPECT_TRUE(warned("Not opening \"file:///etc/passwd\""));
}

TEST_F(MenuSceneTest, QuitAsksTheEngineToQuit) {
    loadMenu();
    menu().QuitApp();
    // Quitting is a request left with the engine and does not end the process, which is why the
    // test can go on to read the journal.
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(platform::Journal::count("quit"), 1u);
}

}  // namespace
}  // namespace game
