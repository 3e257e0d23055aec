#include "frontend/menu.h"

#include "ads/ads_manager.h"
#include "core/global_audio_player.h"
#include "core/util.h"
#include "core/vibrations.h"
#include "level/cash_text.h"
#include "core/instance_step.h"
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
#include "shop/show_object.h"

#include <algorithm>

namespace game {

// A cash burst (level) pays into this Instance outside the gameplay scene; the shop and the
// welcome-back reward (shop) reach their host through it.
[[maybe_unused]] const bool cashPublished = CashCounter::menu.publish(Menu::Instance);
[[maybe_unused]] const bool hostPublished = ShopHost::menu.publish(Menu::Instance);
namespace {

// Stored directly by the menu.
constinit StoredProperty<encoding::Int> firstRun{"FirstRun", 0};
constinit StoredProperty<encoding::Int> levelNumberStored{"LevelNumber", 0};
constinit StoredProperty<encoding::Int> ratePopUp{"RatePopUp", 0};

constexpr int kFirstRunDone = 3;
constexpr double kRatePromptDelay = 3;
constexpr double kShopLoadingSeconds = 3;

void setPicture(const platform::Ref<platform::GameObject>& picture, const platform::ui::Toggle& tg) {
    setShown(picture, tg.isOn());
}

void setToggle(const platform::Ref<platform::ui::Toggle>& toggle, bool on) {
    if (platform::ui::Toggle* t = toggle.get()) t->setIsOn(on);
}

void pictureForToggle(const platform::Ref<platform::GameObject>& picture,
                      const platform::Ref<platform::ui::Toggle>& toggle) {
    if (toggle) setPicture(picture, *toggle);
}

}  // namespace

// --- start ---

void Menu::wake() {
    Instance = this;
    if (firstRun != kFirstRunDone) {
        firstRun = kFirstRunDone;
        levelNumberStored = 1;
    }
}

void Menu::start() {
    if (BtnShop) {
        startRoutine(GamePlayShopButton(1.0f));
        BtnShop = false;
    }
    Initilize();
    RateGamePopUP();
    GlobalAudioPlayer::PlayMusic("Music");
}

void Menu::Initilize() {
    setShown(offlinePanel ? offlinePanel : menuPanel, true);
    setToggle(toggleMusic, Util::music);
    setToggle(toggleSound, Util::sound);
    setToggle(toggleVibration, Util::vibration);
    pictureForToggle(musicPic, toggleMusic);
    pictureForToggle(soundPic, toggleSound);
    pictureForToggle(vibrationPic, toggleVibration);
    showBalance();
    fitCameraToScreen();
    ShopSetting();
}

void Menu::ShopSetting() {
    if (shops.empty()) {
        platform::log::warning("Please Provide Shop ");
    } else {
        for (const auto& shop : shops) {
            if (shop) {
                shop->Initilize();
            } else {
                platform::log::error("Menu: a shop of the list is not set");
            }
        }
    }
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
    camera->fieldOfView = 100.0f / static_cast<float>(platform::Screen::width()) *
                          static_cast<float>(platform::Screen::height());
}

void Menu::showBalance() {
    const std::string balance = cashText(Util::totalCash);
    if (textTotalCash) textTotalCash->setText(balance);
    if (textTotalCashStore) textTotalCashStore->setText(balance);
}

void Menu::showTotalCash(const std::string& balance) {
    if (textTotalCash) textTotalCash->setText(balance);
}

void Menu::showCashNotEnough(bool shown) { setShown(cashNotEnoughPanel, shown); }

void Menu::showWatchFullAd() { setShown(WatchFullAdPanel, true); }

void Menu::AddCashUpdate(float value) {
    Util::totalCash += value;
    showBalance();
}

// --- the rate prompt ---

void Menu::RateGamePopUP() {
    const int starts = ratePopUp;
    if (starts % 2 != 0) startRoutine(RateUS());
    ratePopUp = starts + 1;
}

platform::Routine Menu::RateUS() {
    co_await wait(kRatePromptDelay);
    setShown(PanelRateUs, true);
}

// --- level selection and loading ---

void Menu::LevelNumber(int level) { Util::currentLevel = level; }

void Menu::LoadLevel(int SceneIndex) {
    onInstance(AdsManager::Instance, "AdsManager", "ShowVideoORBannerORThirdInterstitial()",
               [](AdsManager& ads) { ads.ShowVideoORBannerORThirdInterstitial(); });
    startRoutine(LoadAsyschronously(SceneIndex));
}

platform::Routine Menu::LoadAsyschronously(int SceneIndex) {
    auto load = engine().scenes().loadSceneAsync(SceneIndex);
    setShown(menuPanel, false);
    setShown(loadingPanel, true);
    if (!load) {
        platform::log::error("Menu: scene {} cannot be loaded", SceneIndex);
        co_return;
    }
    while (!load->isDone()) {
        ShowLoadProgress(load->progress());
        co_await nextFrame();
    }
}

void Menu::ShowLoadProgress(float progress) {
    const float shown = std::clamp(progress / 0.9f, 0.0f, 1.0f);
    if (sliderImage) sliderImage->setFillAmount(shown);
    if (textLevelPrograss) textLevelPrograss->setText(std::to_string(static_cast<int>(shown * 100)) + "%");
}

// --- settings ---

void Menu::SetSound(platform::ui::Toggle* tg) {
    if (tg == nullptr) return;
    Util::sound = tg->isOn();
    setPicture(soundPic, *tg);
}

void Menu::SetMusic(platform::ui::Toggle* tg) {
    if (tg == nullptr) return;
    Util::music = !tg->isOn();
    setPicture(musicPic, *tg);
}

void Menu::SetVibration(platform::ui::Toggle* tg) {
    if (tg == nullptr) return;
    Util::vibration = tg->isOn();
    setPicture(vibrationPic, *tg);
}

void Menu::BtnVibration() {
    if (Util::vibration) Vibrations::Vibrate(45);
}

// --- into the shop ---

void Menu::StartPressed() {
    setShown(mnuPanel, false);
    setShown(shopLoadingPanel, true);
    onInstance(AdsManager::Instance, "AdsManager", "ShowBannerORVideoORThirdInterstitial()",
               [](AdsManager& ads) { ads.ShowBannerORVideoORThirdInterstitial(); });
    startRoutine(ShopPanelWait());
}

platform::Routine Menu::ShopPanelWait() {
    co_await wait(kShopLoadingSeconds);
    setShown(mnuCharactors, false);
    setShown(shopPanel, true);
    setShown(itemMenu, false);
    setShown(shopCharactors, true);
    openShopOnInstance();
    setShown(shopLoadingPanel, false);
}

platform::Routine Menu::GamePlayShopButton(float time) {
    co_await wait(time);
    setShown(shopPanel, true);
    setShown(mnuCharactors, false);
    setShown(shopCharactors, true);
    openShopOnInstance();
    setShown(mnuPanel, false);
}

void Menu::openShopOnInstance() {
    onInstance(Shop::Instance, "Shop", "OpenShop()", [](Shop& shop) { shop.OpenShop(); });
}

// --- sounds, tweens and the menu's own content ---

void Menu::PlaySound(const std::string& name) { GlobalAudioPlayer::Play(name); }

void Menu::RestartTweens(const std::string& value) { platform::tween::restartById(value); }

void Menu::ShowMenuObject(bool value) { setShown(MenuObject, value); }

// --- the item-unlock panel ---

void Menu::GetRewardOfUnlockItem() {
    setShown(unlockItems.panel, true);
    const Products* item = Util::CurrentItem.get();
    if (item == nullptr) {
        platform::log::error("Menu: no item has been bought to announce");
        return;
    }
    if (unlockItems.ImageItem) unlockItems.ImageItem->sprite = item->imageItem;
    if (unlockItems.textItemName) unlockItems.textItemName->setText("Unlock : " + item->name);
}

void Menu::CloseRewardedPanel() {
    setShown(unlockItems.panel, false);
    for (const auto& shop : shops) {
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

void Menu::iOS_Policy() { platform::openUrl(privacyPolicyUrl); }

void Menu::QuitApp() { platform::quitApplication(); }

}  // namespace game
