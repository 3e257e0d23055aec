#pragma once
// Menu: the main menu of the menu scene. It sets up a fresh installation, shows the
// settings toggles and the balance, asks for a rating on every second visit, leads into
// the shop and, through level selection, into the gameplay scene behind a loading bar,
// opens the outside pages and quits. BtnShop outlives scene loads: the gameplay scene's
// shop button sets it so that the menu opens its shop when it starts.

#include "level/cash_counter.h"
#include "level/menu_requests.h"
#include "level/ui_records.h"
#include "platform/object/component.h"
#include "platform/runtime/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "shop/shop_host.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class Shop;
struct Products;

class Menu : public platform::Component, public CashCounter, public ShopHost {
public:
    // The live menu; callers test it for a live object.
    static inline platform::Ref<Menu> Instance;
    static inline bool& BtnShop = MenuRequests::openShop;

    platform::Ref<platform::GameObject> menuPanel;
    // The welcome-back panel; shown at start instead of menuPanel when set.
    platform::Ref<platform::GameObject> offlinePanel;
    platform::Ref<platform::GameObject> loadingPanel;
    platform::Ref<platform::ui::Image> sliderImage;
    platform::Ref<platform::ui::Text> textLevelPrograss;
    platform::Ref<platform::ui::Text> textTotalCash;
    platform::Ref<platform::ui::Text> textTotalCashStore;
    platform::Ref<platform::GameObject> cashNotEnoughPanel;
    platform::Ref<platform::GameObject> WatchFullAdPanel;
    platform::Ref<platform::GameObject> MenuObject;
    platform::Ref<platform::ui::Toggle> toggleMusic, toggleSound, toggleVibration;
    platform::Ref<platform::GameObject> musicPic, soundPic, vibrationPic;
    std::vector<platform::Ref<Shop>> shops;
    std::vector<std::shared_ptr<Products>> shopItemsUnlockAtLevelComplete;
    UnlockItems unlockItems;
    platform::Ref<platform::GameObject> shopPanel;
    platform::Ref<platform::GameObject> shopCharactors;
    platform::Ref<platform::GameObject> mnuCharactors;
    platform::Ref<platform::GameObject> mnuPanel;
    platform::Ref<platform::GameObject> PanelRateUs;
    platform::Ref<platform::GameObject> shopLoadingPanel;
    platform::Ref<platform::GameObject> itemMenu;

    // The outside pages. The store page is this prefix followed by the application's
    // identifier.
    std::string storePageUrl = "market://details?id=";
    std::string developerPageUrl;
    std::string privacyPolicyUrl;

    void wake() override;
    void start() override;

    void Initilize();
    void ShopSetting();
    void RateGamePopUP();
    platform::Routine RateUS();

    void LevelNumber(int level);
    void LoadLevel(int SceneIndex);
    platform::Routine LoadAsyschronously(int SceneIndex);
    // The loading bar and percentage for a load's progress (0 to 0.9 while it loads).
    void ShowLoadProgress(float progress);

    // Cash paid in the menu (the welcome-back burst).
    void AddCashUpdate(float value) override;

    void SetSound(platform::ui::Toggle* tg);
    void SetMusic(platform::ui::Toggle* tg);
    void SetVibration(platform::ui::Toggle* tg);
    void BtnVibration();

    void StartPressed();
    platform::Routine ShopPanelWait();
    platform::Routine GamePlayShopButton(float time);

    void PlaySound(const std::string& name) override;
    void RestartTweens(const std::string& value);
    void ShowMenuObject(bool value) override;

    void GetRewardOfUnlockItem();
    void CloseRewardedPanel();

    void RateOnStore();
    void RateUsHere() {}
    void MoreGames();
    void Android_Policy();
    void iOS_Policy();
    void QuitApp();

    void showTotalCash(const std::string& balance) override;
    void showCashNotEnough(bool shown) override;
    void showWatchFullAd() override;

private:
    void showBalance();
    void fitCameraToScreen();
    void openShopOnInstance();
};

}  // namespace game
