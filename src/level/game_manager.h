#pragma once
// GameManager: the singleton of the gameplay scene. It picks the stored level, shows its
// content and spawns its template, counts progress, completes or fails the level once,
// unlocks and advances the stored level, and carries out the end-of-level and pause
// buttons. Level scripts play sounds and vibrate through it.

#include "core/gameplay_sounds.h"
#include "core/util.h"
#include "level/level_manager.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class AnimalKillManager;
class UiManager;

class GameManager : public platform::Component, public GameplaySounds {
public:
    static inline platform::Ref<GameManager> Instance;

    bool isPathEable = false;
    platform::Ref<UiManager> uiManager;
    platform::Ref<AnimalKillManager> animalKillManager;
    std::vector<std::shared_ptr<LevelManager>> levelManamger;
    // One content root per campaign level; exactly one is shown during play.
    std::vector<platform::Ref<platform::GameObject>> levelIntentiate;
    int totalTarget = 0;
    int achiveTarget = 0;
    bool isGameOver = false;
    bool isDoubleCashReceved = false;
    // Checkpoints ignore the wolf while it sneaks.
    bool sneakStanceEnable = false;
    // Play levelNumber (1-based) instead of the stored level.
    bool isTesting = false;
    int levelNumber = 1;

    // Upgrade levels, kept in the store.
    static inline constinit StoredProperty<encoding::Int> offlineReward{"HealthPlayer", 0};
    static inline constinit StoredProperty<encoding::Int> PowerPlayer{"PowerPlayer", 0};

    void wake() override;
    void start() override;

    void KillEnemy();
    void GameComplete();
    void GameOver();

    void Next();
    void Replay();
    void Home();
    void PauseGame();
    void ResumeGame();
    void GamePlayShopButton();
    void LoadLevel(int SceneIndex);

    void PlaySound(const std::string& name) override;
    void StopSound(const std::string& name);
    void BtnVibration();

    void ButtonOnOff(bool value);
    void TrailEffecEnable(bool state);
    void SneakStance(bool value);
    void RestartTweens(const std::string& value);
    void GetRewardOfUnlockItem() {}
    void ShowRewardedForUnlockItems() {}

    void Initilize();
    void LevelToPlay();
    void UnlockNextLevel();
    void AllLevelCoomplete();

private:
    // The record of the level being played, or null (logged) when there are none.
    LevelManager* currentRecord();
    void setTimeScale(double scale);
};

}  // namespace game
