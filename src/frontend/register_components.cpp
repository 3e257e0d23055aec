/*
 * Binds the front end's component classes to the text names by which content refers to them,
 * giving each class one entry with its fields and callable operations. One public function passes
 * a single registry through three local helpers: the menu, then the screens, then the small action
 * components. Each name is a string paired with a member pointer, so the compiler catches a
 * renamed member but not a changed string, and content using the old string would no longer match.
 * Nothing is created or run here; the calls only describe the classes.
 */
#include "frontend/register_components.h"

#include "frontend/back_key.h"
#include "frontend/collider_actions.h"
#include "frontend/controls_hint.h"
#include "frontend/custom_actions.h"
#include "frontend/flash_loading.h"
#include "frontend/level_select_goat.h"
#include "frontend/life_cycle_actions.h"
#include "frontend/menu.h"
#include "frontend/scene_actions.h"
#include "frontend/scene_change.h"
#include "frontend/widget_shake.h"
#include "platform/content/registry.h"
#include "platform/content/switch_list_codec.h"
#include "shop/products.h"
#include "shop/shop.h"

namespace game::frontend {
namespace {

// The entry leaves out the static Instance and BtnShop, the wake and start overrides and the three
// display overrides showTotalCash, showCashNotEnough and showWatchFullAd. AddCashUpdate, PlaySound
// and ShowMenuObject are listed although they are overrides too, so content reaches the same
// functions that C++ callers reach through the base interfaces.
void registerMenu(platform::Registry& registry) {
    // Spellings such as textLevelPrograss, shopCharactors, Initilize and LoadAsyschronously are
    // part of the names that content matches. A member can be renamed alone, but its string has to
    // change together with the content that uses it. The member pointer also carries the
    // signature: LevelNumber takes an int, PlaySound a string and SetSound a toggle, while RateUS
    // and ShopPanelWait return a routine instead of void. Changing a parameter type therefore
    // changes what a caller from content must supply.
    registry.component<Menu>("Menu")
        .field("menuPanel", &Menu::menuPanel)
        .field("offlinePanel", &Menu::offlinePanel)
        .field("loadingPanel", &Menu::loadingPanel)
        .field("sliderImage", &Menu::sliderImage)
        .field("textLevelPrograss", &Menu::textLevelPrograss)
        .field("textTotalCash", &Menu::textTotalCash)
        .field("textTotalCashStore", &Menu::textTotalCashStore)
        .field("cashNotEnoughPanel", &Menu::cashNotEnoughPanel)
        .field("WatchFullAdPanel", &Menu::WatchFullAdPanel)
        .field("MenuObject", &Menu::MenuObject)
        .field("toggleMusic", &Menu::toggleMusic)
        .field("toggleSound", &Menu::toggleSound)
        .field("toggleVibration", &Menu::toggleVibration)
        .field("musicPic", &Menu::musicPic)
        .field("soundPic", &Menu::soundPic)
        .field("vibrationPic", &Menu::vibrationPic)
        .field("shops", &Menu::shops)
        .field("shopItemsUnlockAtLevelComplete", &Menu::shopItemsUnlockAtLevelComplete)
        .field("unlockItems", &Menu::unlockItems)
        .field("shopPanel", &Menu::shopPanel)
        .field("shopCharactors", &Menu::shopCharactors)
        .field("mnuCharactors", &Menu::mnuCharactors)
        .field("mnuPanel", &Menu::mnuPanel)
        .field("PanelRateUs", &Menu::PanelRateUs)
        .field("shopLoadingPanel", &Menu::shopLoadingPanel)
        .field("itemMenu", &Menu::itemMenu)
        .field("storePageUrl", &Menu::storePageUrl)
        .field("developerPageUrl", &Menu::developerPageUrl)
        .field("privacyPolicyUrl", &Menu::privacyPolicyUrl)
        .op("Initilize", &Menu::Initilize)
        .op("ShopSetting", &Menu::ShopSetting)
        .op("RateGamePopUP", &Menu::RateGamePopUP)
        .op("RateUS", &Menu::RateUS)
        .op("LevelNumber", &Menu::LevelNumber)
        .op("LoadLevel", &Menu::LoadLevel)
        .op("LoadAsyschronously", &Menu::LoadAsyschronously)
        .op("ShowLoadProgress", &Menu::ShowLoadProgress)
        .op("AddCashUpdate", &Menu::AddCashUpdate)
        .op("SetSound", &Menu::SetSound)
        .op("SetMusic", &Menu::SetMusic)
        .op("SetVibration", &Menu::SetVibration)
        .op("BtnVibration", &Menu::BtnVibration)
        .op("StartPressed", &Menu::StartPressed)
        .op("ShopPanelWait", &Menu::ShopPanelWait)
        .op("GamePlayShopButton", &Menu::GamePlayShopButton)
        .op("PlaySound", &Menu::PlaySound)
        .op("RestartTweens", &Menu::RestartTweens)
        .op("ShowMenuObject", &Menu::ShowMenuObject)
        .op("GetRewardOfUnlockItem", &Menu::GetRewardOfUnlockItem)
        .op("CloseRewardedPanel", &Menu::CloseRewardedPanel)
        .op("RateOnStore", &Menu::RateOnStore)
        .op("RateUsHere", &Menu::RateUsHere)
        .op("MoreGames", &Menu::MoreGames)
        .op("Android_Policy", &Menu::Android_Policy)
        .op("iOS_Policy", &Menu::iOS_Policy)
        .op("QuitApp", &Menu::QuitApp);
}

void registerScreens(platform::Registry& registry) {
    // Menu has an operation called LoadLevel as well. Names belong to the component they are
    // registered under, so the two stay separate and only have to be unique within their own
    // entry.
    registry.component<LevelSelectGoat>("LevelSelectGoat")
        .field("testMode", &LevelSelectGoat::testMode)
        .field("testNumber", &LevelSelectGoat::testNumber)
        .field("locks", &LevelSelectGoat::locks)
        .field("selectionImages", &LevelSelectGoat::selectionImages)
        .field("temp", &LevelSelectGoat::temp)
        .op("LevelSelectionSys", &LevelSelectGoat::LevelSelectionSys)
        .op("LoadLevel", &LevelSelectGoat::LoadLevel)
        .op("NextPlayButton", &LevelSelectGoat::NextPlayButton)
        .op("levelStartDely", &LevelSelectGoat::levelStartDely);
    // The delay and the scene number are fields, so content can change them without a rebuild.
    registry.component<FlashLoading>("FlashLoading")
        .field("delayTime", &FlashLoading::delayTime)
        .field("sceneNoToLoad", &FlashLoading::sceneNoToLoad)
        .field("progressBar", &FlashLoading::progressBar)
        .op("WaitForFlashLoading", &FlashLoading::WaitForFlashLoading);
}

void registerActions(platform::Registry& registry) {
    // The mode starts as Single, so an object whose content does not set it replaces every open
    // scene when it loads. Only LoadScene uses the mode; UnloadScene works from the build index
    // alone.
    registry.component<SceneChange>("SceneChange")
        .field("SceneBuildIndex", &SceneChange::SceneBuildIndex)
        .field("mode", &SceneChange::mode)
        .op("LoadScene", &SceneChange::LoadScene)
        .op("UnloadScene", &SceneChange::UnloadScene);
    // Two event lists make up the whole entry. No operation is needed because the component
    // subscribes to the scene manager when it is enabled and raises the lists itself.
    registry.component<SceneActions>("SceneActions")
        .field("OnLevelLoaded", &SceneActions::OnLevelLoaded)
        .field("OnLevelUnloaded", &SceneActions::OnLevelUnloaded);
    registry.component<LifeCycleActions>("LifeCycleActions")
        .field("ShowLifeCycleEvents", &LifeCycleActions::ShowLifeCycleEvents)
        .field("OnStartEvent", &LifeCycleActions::OnStartEvent)
        .field("OnAwakeEvent", &LifeCycleActions::OnAwakeEvent)
        .field("OnEnableEvent", &LifeCycleActions::OnEnableEvent)
        .field("OnDisableEvent", &LifeCycleActions::OnDisableEvent);
    registry.component<BackKey>("BackKey").field("button", &BackKey::button);
    registry.component<ControlsHint>("ControlsHint")
        .field("text", &ControlsHint::text)
        .field("touch", &ControlsHint::touch)
        .field("keyboard", &ControlsHint::keyboard)
        .field("gamepad", &ControlsHint::gamepad);
    // The operation is "Shake" while the method is shake, the one name in these entries that
    // differs from its member, so searching for the exact string does not find the method. The
    // shaking field is listed to be read; the component overwrites it when a shake begins and when
    // it ends.
    registry.component<WidgetShake>("WidgetShake")
        .field("distance", &WidgetShake::distance)
        .field("duration", &WidgetShake::duration)
        .field("frequency", &WidgetShake::frequency)
        .field("shaking", &WidgetShake::shaking)
        .op("Shake", &WidgetShake::shake);
    registry.component<CustomActions>("CustomActions")
        .field("DelayTime", &CustomActions::DelayTime)
        .field("OnCustomEvent", &CustomActions::OnCustomEvent)
        .op("InvokeCustomEvent", &CustomActions::InvokeCustomEvent);
    registry.component<ColliderActions>("ColliderActions")
        .field("ObservedTag", &ColliderActions::ObservedTag)
        .field("EnterEvent", &ColliderActions::EnterEvent)
        .field("ExitEvent", &ColliderActions::ExitEvent)
        .field("StayEvent", &ColliderActions::StayEvent)
        .field("Player", &ColliderActions::Player)
        .field("Player2D", &ColliderActions::Player2D)
        .field("ShowCallBackEvents", &ColliderActions::ShowCallBackEvents)
        .field("TagIndex", &ColliderActions::TagIndex)
        .op("DestroyPlayer", &ColliderActions::DestroyPlayer)
        .op("Destroy2DPlayer", &ColliderActions::Destroy2DPlayer);
}

}  // namespace

// Content can name these components only once this has run. A new component needs its entry in one
// of the three helpers, which are local to this translation unit and reached through here alone.
void registerComponents(platform::Registry& registry) {
    registerMenu(registry);
    registerScreens(registry);
    registerActions(registry);
}

}  // namespace game::frontend
