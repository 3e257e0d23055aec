/*
 * Drives the menu scene: it fills the panels from stored state, reacts to buttons and toggles, and
 * leads into the shop or the gameplay scene. wake() publishes the menu as Instance, through which
 * the level screen and others reach it, and start() then sets up the display. Balance, settings
 * and chosen level live in Util, so the methods here write there and refresh what is shown.
 * Whatever has to wait, such as the rate prompt, the shop or a scene load, runs as a routine.
 */
#include "frontend/menu.h"

#include "ads/ads_manager.h"
#include "core/global_audio_player.h"
#include "core/instance_step.h"
#include "core/scene_references.h"
#include "core/util.h"
#include "core/vibrations.h"
#include "level/cash_text.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/scene_manager.h"
#include "platform/services/app_identifier.h"
#include "platform/services/open_url.h"
#include "platform/services/quit.h"
#include "platform/tween/tween.h"
#include "shop/products.h"
#include "shop/shop.h"

#include <algorithm>

namespace game {

// A cash burst (level) pays into this Instance outside the gameplay scene; the shop and the
// welcome-back reward (shop) reach their host through it.
[[maybe_unused]] const bool cashPublished = CashCounter::menu.publish(Menu::Instance);
// The two constants exist so that publish() runs during static initialisation; nothing in this
// code reads their values.
[[maybe_unused]] const bool hostPublished = ShopHost::menu.publish(Menu::Instance);
namespace {

// Stored directly by the menu.
constinit StoredProperty<encoding::Int> firstRun{"FirstRun", 0};
// The same key the level screen reads as its count of unlocked levels.
constinit StoredProperty<encoding::Int> levelNumberStored{"LevelNumber", 0};
// Counts the starts of the menu; RateGamePopUP() uses whether it is odd or even.
constinit StoredProperty<encoding::Int> ratePopUp{"RatePopUp", 0};

constexpr int kFirstRunDone = 3;
constexpr double kRatePromptDelay = 3;
constexpr double kShopLoadingSeconds = 3;

constexpr const char* kOwner = "Menu";

void setToggle(const platform::Ref<platform::ui::Toggle>& toggle, bool on, std::string_view field) {
    if (platform::ui::Toggle* t = required(toggle, kOwner, field, "the stored setting is not shown")) t->setIsOn(on);
}

// The picture follows its toggle; an unset toggle was named when it was set.
void pictureForToggle(const platform::Ref<platform::GameObject>& picture, std::string_view field,
                      const platform::Ref<platform::ui::Toggle>& toggle) {
    if (toggle) setShown(picture, toggle->isOn(), kOwner, field);
}

}  // namespace

// --- start ---

void Menu::wake() {
    Instance = this;
    // Any other stored mark, the default 0 included, counts as a first run and opens one level,
    // without which the level screen would have nothing to select. Changing kFirstRunDone would
    // therefore set the progress of existing players back to 1.
    if (firstRun != kFirstRunDone) {
        firstRun = kFirstRunDone;
        levelNumberStored = 1;
    }
}

void Menu::start() {
    // A request to go straight to the shop, cleared so that it is good for one start. The routine
    // waits a second, so Initilize() below has set up the menu before the shop panels replace it.
    if (BtnShop) {
        startRoutine(GamePlayShopButton(1.0f));
        BtnShop = false;
    }
    Initilize();
    RateGamePopUP();
    GlobalAudioPlayer::PlayMusic("Music");
}

void Menu::Initilize() {
    // The welcome-back panel is optional: without it the menu panel opens.
    if (offlinePanel) setShownIfSet(offlinePanel, true);
    else setShown(menuPanel, true, kOwner, "menuPanel");
    setToggle(toggleMusic, Util::music, "toggleMusic");
    setToggle(toggleSound, Util::sound, "toggleSound");
    setToggle(toggleVibration, Util::vibration, "toggleVibration");
    // The pictures read the toggles and not Util, so these calls have to follow the three
    // setToggle() calls; placed earlier they would show the toggles' previous state.
    pictureForToggle(musicPic, "musicPic", toggleMusic);
    pictureForToggle(soundPic, "soundPic", toggleSound);
    pictureForToggle(vibrationPic, "vibrationPic", toggleVibration);
    showBalance();
    fitCameraToScreen();
    ShopSetting();
}

void Menu::ShopSetting() {
    if (shops.empty()) {
        platform::log::warning("Please Provide Shop ");
    } else {
        // An unset entry is logged and skipped, so the remaining shops are still set up.
        for (const auto& shop : shops) {
            if (shop) {
                shop->Initilize();
            } else {
                platform::log::error("Menu: a shop of the list is not set");
            }
        }
    }
    // An empty list leaves the one already in Util as it is.
    if (shopItemsUnlockAtLevelComplete.empty()) {
        platform::log::warning("Please Provide Shop Items Unlock At LevelComplete ");
        return;
    }
    Util::shopItemsUnlockAtLevelComplete = shopItemsUnlockAtLevelComplete;
}

void Menu::fitCameraToScreen() {
    platform::Camera* camera = platform::Camera::main(engine()).get();
    if (camera == nullptr) {
        platform::log::warning("Menu: no main camera to fit to the screen");
        return;
    }
    // The angle grows with the height for a given width: a 2000 by 1000 screen gives 50, a 1600 by
    // 1000 screen 62.5. The sizes are converted to float first, which keeps the division from
    // dropping its fraction.
    camera->fieldOfView = 100.0f / static_cast<float>(platform::Screen::width()) *
                          static_cast<float>(platform::Screen::height());
}

void Menu::showBalance() {
    const std::string balance = cashText(Util::totalCash);
    setText(textTotalCash, balance, kOwner, "textTotalCash");
    setText(textTotalCashStore, balance, kOwner, "textTotalCashStore");
}

// Writes the caller's string to the menu's label only; showBalance() is what refreshes the store's
// label as well.
void Menu::showTotalCash(const std::string& balance) { setText(textTotalCash, balance, kOwner, "textTotalCash"); }

void Menu::showCashNotEnough(bool shown) { setShown(cashNotEnoughPanel, shown, kOwner, "cashNotEnoughPanel"); }

void Menu::showWatchFullAd() { setShown(WatchFullAdPanel, true, kOwner, "WatchFullAdPanel"); }

void Menu::AddCashUpdate(float value) {
    // The total changes first, because showBalance() reads it back for both labels.
    Util::totalCash += value;
    showBalance();
}

// --- the rate prompt ---

void Menu::RateGamePopUP() {
    const int starts = ratePopUp;
    // Every second start prompts: the first finds 0 and stays quiet, the second finds 1 and
    // prompts, the third finds 2 and stays quiet. The count goes up either way, or the alternation
    // would stop.
    if (starts % 2 != 0) startRoutine(RateUS());
    ratePopUp = starts + 1;
}

platform::Routine Menu::RateUS() {
    co_await wait(kRatePromptDelay);
    setShown(PanelRateUs, true, kOwner, "PanelRateUs");
}

// --- level selection and loading ---

void Menu::LevelNumber(int level) { Util::currentLevel = level; }

// The parameter is a scene index, not a level. The level has to be chosen through LevelNumber()
// beforehand.
void Menu::LoadLevel(int SceneIndex) {
    onInstance(AdsManager::Instance, "AdsManager", "ShowVideoORBannerORThirdInterstitial()",
               [](AdsManager& ads) { ads.ShowVideoORBannerORThirdInterstitial(); });
    startRoutine(LoadAsyschronously(SceneIndex));
}

platform::Routine Menu::LoadAsyschronously(int SceneIndex) {
    auto load = engine().scenes().loadSceneAsync(SceneIndex);
    setShown(menuPanel, false, kOwner, "menuPanel");
    setShown(loadingPanel, true, kOwner, "loadingPanel");
    // Without a load object there is nothing to poll, and the loop below would dereference null.
    if (!load) {
        platform::log::error("Menu: scene {} cannot be loaded", SceneIndex);
        co_return;
    }
    // Looks at the load once a frame; without the nextFrame() wait the loop would never give
    // control back to the engine.
    while (!load->isDone()) {
        ShowLoadProgress(load->progress());
        co_await nextFrame();
    }
}

void Menu::ShowLoadProgress(float progress) {
    // A reported progress of 0.9 already counts as full: 0.45 shows as half, and anything above
    // 0.9 is clamped to 1.
    const float shown = std::clamp(progress / 0.9f, 0.0f, 1.0f);
    // Written every frame of a load: an unset bar or label is left out without a word.
    if (sliderImage) sliderImage->setFillAmount(shown);
    // The cast drops the fraction, so 0.678 reads 67%.
    if (textLevelPrograss) textLevelPrograss->setText(std::to_string(static_cast<int>(shown * 100)) + "%");
}

// --- settings ---

void Menu::SetSound(platform::ui::Toggle* tg) {
    // The value comes from the toggle passed in, not from the toggleSound field; null changes
    // nothing.
    if (tg == nullptr) return;
    Util::sound = tg->isOn();
    setShown(soundPic, tg->isOn(), kOwner, "soundPic");
}

void Menu::SetMusic(platform::ui::Toggle* tg) {
    if (tg == nullptr) return;
    Util::music = !tg->isOn();
    setShown(musicPic, tg->isOn(), kOwner, "musicPic");
}

void Menu::SetVibration(platform::ui::Toggle* tg) {
    if (tg == nullptr) return;
    Util::vibration = tg->isOn();
    setShown(vibrationPic, tg->isOn(), kOwner, "vibrationPic");
}

void Menu::BtnVibration() {
    // Vibrations does not look at the player's setting itself, so the check has to be made by the
    // caller. The length is in milliseconds.
    if (Util::vibration) Vibrations::Vibrate(45);
}

// --- into the shop ---

void Menu::StartPressed() {
    // mnuPanel is a different field from menuPanel, which Initilize() shows and
    // LoadAsyschronously() hides.
    setShown(mnuPanel, false, kOwner, "mnuPanel");
    setShown(shopLoadingPanel, true, kOwner, "shopLoadingPanel");
    onInstance(AdsManager::Instance, "AdsManager", "ShowBannerORVideoORThirdInterstitial()",
               [](AdsManager& ads) { ads.ShowBannerORVideoORThirdInterstitial(); });
    startRoutine(ShopPanelWait());
}

platform::Routine Menu::ShopPanelWait() {
    // A fixed pause that follows no real loading. Nothing is awaited after it, so all the switches
    // below happen in one go, with the loading panel taken away last.
    co_await wait(kShopLoadingSeconds);
    setShown(mnuCharactors, false, kOwner, "mnuCharactors");
    setShown(shopPanel, true, kOwner, "shopPanel");
    setShown(itemMenu, false, kOwner, "itemMenu");
    setShown(shopCharactors, true, kOwner, "shopCharactors");
    openShopOnInstance();
    setShown(shopLoadingPanel, false, kOwner, "shopLoadingPanel");
}

// The way into the shop for a BtnShop request: unlike StartPressed() it shows no ad and no loading
// panel, and it leaves itemMenu as it is.
platform::Routine Menu::GamePlayShopButton(float time) {
    co_await wait(time);
    setShown(shopPanel, true, kOwner, "shopPanel");
    setShown(mnuCharactors, false, kOwner, "mnuCharactors");
    setShown(shopCharactors, true, kOwner, "shopCharactors");
    openShopOnInstance();
    setShown(mnuPanel, false, kOwner, "mnuPanel");
}

void Menu::openShopOnInstance() {
    onInstance(Shop::Instance, "Shop", "OpenShop()", [](Shop& shop) { shop.OpenShop(); });
}

// --- sounds, tweens and the menu's own content ---

void Menu::PlaySound(const std::string& name) { GlobalAudioPlayer::Play(name); }

void Menu::RestartTweens(const std::string& value) { platform::tween::restartById(value); }

void Menu::ShowMenuObject(bool value) { setShownIfSet(MenuObject, value); }

// --- the item-unlock panel ---

void Menu::GetRewardOfUnlockItem() {
    setShown(unlockItems.panel, true, kOwner, "unlockItems.panel");
    // Util::CurrentItem has to be set before this is called. When it is empty, the error is logged
    // and the picture and name keep what they had.
    const Products* item = Util::CurrentItem.get();
    if (item == nullptr) {
        platform::log::error("Menu: no item has been bought to announce");
        return;
    }
    if (platform::ui::Image* picture = required(unlockItems.ImageItem, kOwner, "unlockItems.ImageItem", "the picture stays"))
        picture->sprite = item->imageItem;
    setText(unlockItems.textItemName, "Unlock : " + item->name, kOwner, "unlockItems.textItemName");
}

void Menu::CloseRewardedPanel() {
    setShown(unlockItems.panel, false, kOwner, "unlockItems.panel");
    for (const auto& shop : shops) {
        // The shop is found by comparing its type with the number kept in Util::productType. The
        // first match gives the reward and the return stops a second shop of that type from giving
        // it too; without a match the panel just closes.
        if (shop && static_cast<int>(shop->productType) == Util::productType) {
            shop->RewardProduct();
            return;
        }
    }
}

// --- outside pages and quitting ---

void Menu::RateOnStore() { platform::openUrl(storePageUrl + platform::appIdentifier()); }

void Menu::MoreGames() { platform::openUrl(developerPageUrl); }

void Menu::Android_Policy() { platform::openUrl(privacyPolicyUrl); }

// Opens the same page as Android_Policy(), so a change of privacyPolicyUrl reaches both.
void Menu::iOS_Policy() { platform::openUrl(privacyPolicyUrl); }

void Menu::QuitApp() { platform::quitApplication(); }

}  // namespace game
