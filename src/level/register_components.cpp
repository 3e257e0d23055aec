/*
 * Binds the strings used by level content to C++ members, so that content can fill fields and call
 * operations by name. Records, the plain groups of settings held inside components, are registered
 * first, then the components themselves. The strings are the contract with the content: a C++
 * member can be renamed freely while its string stays, but a changed string no longer matches
 * content that uses the old one. A member left out here cannot be reached by name.
 */
#include "level/register_components.h"

#include "level/animal_kill_manager.h"
#include "level/cash.h"
#include "level/cash_collection_controll.h"
#include "level/cash_move.h"
#include "level/game_complete.h"
#include "level/game_manager.h"
#include "level/panel_compete_script.h"
#include "level/trail_effect.h"
#include "level/trail_toggle.h"
#include "level/ui_manager.h"
#include "platform/character/pickup.h"
#include "platform/content/registry.h"

namespace game::level {
namespace {

// LevelManager is the element type of GameManager's levelManamger list. Its totalTarget belongs to
// one level's record and is separate from GameManager::totalTarget, which UiManager divides by.
void registerRecords(platform::Registry& registry) {
    registry.record<LevelManager>("LevelManager")
        .field("levelPreb", &LevelManager::levelPreb)
        .field("totalTarget", &LevelManager::totalTarget);
    // The children of cashParent are the image pool that UpdateCashCountTxt cycles through, so
    // their number sets how many launches pass before an image is reused. An unset levelBar is
    // tolerated at start and reported once progress has to be shown.
    registry.record<GamePlay>("GamePlay")
        .field("panel", &GamePlay::panel)
        .field("cashParent", &GamePlay::cashParent)
        .field("confetti", &GamePlay::confetti)
        .field("cashTargetPositon", &GamePlay::cashTargetPositon)
        .field("textCurrentLevel", &GamePlay::textCurrentLevel)
        .field("textNextLevel", &GamePlay::textNextLevel)
        .field("textCash", &GamePlay::textCash)
        .field("levelBar", &GamePlay::levelBar);
    // UiManager::GameComplete writes the reward into both CashCollectionControll and textCash.
    // Only the first pays; with it unset, the label still shows the sum.
    registry.record<LevelComplete>("LevelComplete")
        .field("panel", &LevelComplete::panel)
        .field("bottomNextLevel", &LevelComplete::bottomNextLevel)
        .field("bottomOpenItem", &LevelComplete::bottomOpenItem)
        .field("starsEffect", &LevelComplete::starsEffect)
        .field("CashCollectionControll", &LevelComplete::CashCollectionControll)
        .field("textCash", &LevelComplete::textCash)
        .field("textPercentageItem", &LevelComplete::textPercentageItem)
        .field("ImageItemFront", &LevelComplete::ImageItemFront)
        .field("ImageItemBackground", &LevelComplete::ImageItemBackground);
    registry.record<UnlockItems>("UnlockItems")
        .field("panel", &UnlockItems::panel)
        .field("ImageItem", &UnlockItems::ImageItem)
        .field("textItemName", &UnlockItems::textItemName);
    // UiManager::GameOver shows this panel and leaves the gameplay panel as it is.
    registry.record<LevelFailed>("LevelFailed").field("panel", &LevelFailed::panel);
    // The image is driven by its fill amount, from 0 to 1, and the label by a whole percentage.
    // Either may stay unset, and loading then goes on without it.
    registry.record<Loading>("Loading")
        .field("panel", &Loading::panel)
        .field("sliderImage", &Loading::sliderImage)
        .field("textLevelPrograss", &Loading::textLevelPrograss);
    // PathViewOrNot shows one of the two and hides the other, so they work as a pair.
    registry.record<GamePlayButtons>("GamePlayButtons")
        .field("buttonOn", &GamePlayButtons::buttonOn)
        .field("buttonOff", &GamePlayButtons::buttonOff);
}

}  // namespace

void registerComponents(platform::Registry& registry) {
    registerRecords(registry);

    // isTesting and levelNumber let content start a chosen level in place of the stored one.
    // GetRewardOfUnlockItem and ShowRewardedForUnlockItems have empty bodies, so buttons bound to
    // them resolve and do nothing. Initilize, LevelToPlay, UnlockNextLevel and AllLevelCoomplete
    // are public in C++ but are not offered to content.
    registry.component<GameManager>("GameManager")
        .field("isPathEable", &GameManager::isPathEable)
        .field("uiManager", &GameManager::uiManager)
        .field("animalKillManager", &GameManager::animalKillManager)
        .field("levelManamger", &GameManager::levelManamger)
        .field("levelIntentiate", &GameManager::levelIntentiate)
        .field("totalTarget", &GameManager::totalTarget)
        .field("achiveTarget", &GameManager::achiveTarget)
        .field("isGameOver", &GameManager::isGameOver)
        .field("isDoubleCashReceved", &GameManager::isDoubleCashReceved)
        .field("sneakStanceEnable", &GameManager::sneakStanceEnable)
        .field("isTesting", &GameManager::isTesting)
        .field("levelNumber", &GameManager::levelNumber)
        .op("KillEnemy", &GameManager::KillEnemy)
        .op("GameComplete", &GameManager::GameComplete)
        .op("GameOver", &GameManager::GameOver)
        .op("Next", &GameManager::Next)
        .op("Replay", &GameManager::Replay)
        .op("Home", &GameManager::Home)
        .op("PauseGame", &GameManager::PauseGame)
        .op("ResumeGame", &GameManager::ResumeGame)
        .op("GamePlayShopButton", &GameManager::GamePlayShopButton)
        .op("LoadLevel", &GameManager::LoadLevel)
        .op("PlaySound", &GameManager::PlaySound)
        .op("StopSound", &GameManager::StopSound)
        .op("BtnVibration", &GameManager::BtnVibration)
        .op("ButtonOnOff", &GameManager::ButtonOnOff)
        .op("TrailEffecEnable", &GameManager::TrailEffecEnable)
        .op("SneakStance", &GameManager::SneakStance)
        .op("RestartTweens", &GameManager::RestartTweens)
        .op("GetRewardOfUnlockItem", &GameManager::GetRewardOfUnlockItem)
        .op("ShowRewardedForUnlockItems", &GameManager::ShowRewardedForUnlockItems);

    // GameComplete, GameOver and LoadAsyschronously are routines that go on over later frames.
    // UpdateCashCountTxt is not registered, so launching a cash image is left to C++ callers. A
    // cashImageIndex outside the pool is reset to 0 at the next launch.
    registry.component<UiManager>("UiManager")
        .field("gamePlay", &UiManager::gamePlay)
        .field("levelComplete", &UiManager::levelComplete)
        .field("levelFailed", &UiManager::levelFailed)
        .field("unlockItems", &UiManager::unlockItems)
        .field("loading", &UiManager::loading)
        .field("pathButton", &UiManager::pathButton)
        .field("cashImageIndex", &UiManager::cashImageIndex)
        .op("Initilize", &UiManager::Initilize)
        .op("LevelBarContoll", &UiManager::LevelBarContoll)
        .op("TargetCounter", &UiManager::TargetCounter)
        .op("GameComplete", &UiManager::GameComplete)
        .op("GameOver", &UiManager::GameOver)
        .op("LoadAsyschronously", &UiManager::LoadAsyschronously)
        .op("AddCashUpdate", &UiManager::AddCashUpdate)
        .op("CoinAddition", &UiManager::CoinAddition)
        .op("RefreshCash", &UiManager::RefreshCash)
        .op("PathViewOrNot", &UiManager::PathViewOrNot);

    // Content can attach this component but has no fields to set and no operations to call on it
    // by name.
    registry.component<GameComplete>("GameComplete");
    // RewardCashh called alone pays and shows the amount without moving on; the two button
    // operations add the delayed step to the next level.
    registry.component<PanelCompeteScript>("PanelCompeteScript")
        .field("sum", &PanelCompeteScript::sum)
        .field("CashBundle", &PanelCompeteScript::CashBundle)
        .field("CashCollectionControll", &PanelCompeteScript::CashCollectionControll)
        .field("textCash", &PanelCompeteScript::textCash)
        .field("nextPanel", &PanelCompeteScript::nextPanel)
        .field("reward2Xpanel", &PanelCompeteScript::reward2Xpanel)
        .field("catUnlockPpanel", &PanelCompeteScript::catUnlockPpanel)
        .op("X2_BtnCashReward", &PanelCompeteScript::X2_BtnCashReward)
        .op("AdManagerReturn2Cash", &PanelCompeteScript::AdManagerReturn2Cash)
        .op("NoBtnCashReward", &PanelCompeteScript::NoBtnCashReward)
        .op("RewardCashh", &PanelCompeteScript::RewardCashh)
        .op("DelayForMenuBtns", &PanelCompeteScript::DelayForMenuBtns);
    // A value from content lasts only until the image is launched by UpdateCashCountTxt, which
    // overwrites it with the place the cash came from.
    registry.component<CashMove>("CashMove").field("startingPosition", &CashMove::startingPosition);
    // totalCash is overwritten by the panel scripts when they grant a reward, so a value set in
    // content does not change those payouts.
    registry.component<CashCollectionControll>("CashCollectionControll")
        .field("index", &CashCollectionControll::index)
        .field("index1", &CashCollectionControll::index1)
        .field("index2", &CashCollectionControll::index2)
        .field("pricepercash", &CashCollectionControll::pricepercash)
        .field("totalCash", &CashCollectionControll::totalCash)
        .field("TargetPosition", &CashCollectionControll::TargetPosition)
        .field("StartingPosition", &CashCollectionControll::StartingPosition)
        .field("Position2d", &CashCollectionControll::Position2d)
        .op("Deactive", &CashCollectionControll::Deactive);
    registry.component<AnimalKillManager>("AnimalKillManager")
        .field("rabbit", &AnimalKillManager::rabbit)
        .field("deer", &AnimalKillManager::deer)
        .field("wolf", &AnimalKillManager::wolf)
        .field("bear", &AnimalKillManager::bear)
        .field("crocodile", &AnimalKillManager::crocodile)
        .field("level4counter", &AnimalKillManager::level4counter)
        .op("RabbitDied", &AnimalKillManager::RabbitDied)
        .op("DeerDied", &AnimalKillManager::DeerDied)
        .op("WolfDied", &AnimalKillManager::WolfDied)
        .op("BearDied", &AnimalKillManager::BearDied)
        .op("CrocodileDied", &AnimalKillManager::CrocodileDied)
        .op("AddMoney", &AnimalKillManager::AddMoney)
        .op("LevelBearCounter", &AnimalKillManager::LevelBearCounter);
    registry.component<Cash>("Cash")
        .field("ExplosionEffect", &Cash::ExplosionEffect)
        .field("isMagnetMoveToPlayer", &Cash::isMagnetMoveToPlayer)
        .op("collectStar", &Cash::collectStar);
    // These fields are inherited from platform::Trail. The emitting value from content is replaced
    // by the stored trail setting in start().
    registry.component<TrailEffect>("TrailEffect")
        .field("time", &TrailEffect::time)
        .field("minVertexDistance", &TrailEffect::minVertexDistance)
        .field("startWidth", &TrailEffect::startWidth)
        .field("endWidth", &TrailEffect::endWidth)
        .field("emitting", &TrailEffect::emitting)
        .field("ribbon", &TrailEffect::ribbon);
    // TrailEffecEnable takes the toggle itself and reads its state, unlike the GameManager
    // operation of the same name, which takes a bool.
    registry.component<TrailToggle>("TrailToggle")
        .field("toggle", &TrailToggle::toggle)
        .field("picture", &TrailToggle::picture)
        .op("TrailEffecEnable", &TrailToggle::TrailEffecEnable);
}

}  // namespace game::level
