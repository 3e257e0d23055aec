#include "level/ui_manager.h"

#include "core/global_audio_player.h"
#include "core/util.h"
#include "level/cash_collection_controll.h"
#include "level/cash_move.h"
#include "level/cash_text.h"
#include "level/game_manager.h"
#include "platform/log/log.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/scene_manager.h"
#include "platform/tween/tween.h"

#include <algorithm>
#include <string>

namespace game {

void UiManager::start() { Initilize(); }

void UiManager::Initilize() {
    const int level = Util::currentLevel;
    if (gamePlay.textCurrentLevel) gamePlay.textCurrentLevel->setText(std::to_string(level + 1));
    if (gamePlay.textNextLevel) gamePlay.textNextLevel->setText(std::to_string(level + 2));
    if (gamePlay.levelBar) gamePlay.levelBar->setValue(0);
    RefreshCash();
}

// --- the level bar ---

void UiManager::LevelBarContoll() {
    GameManager* game = GameManager::Instance.get();
    if (game == nullptr) {
        platform::log::error("UiManager: no GameManager to read progress from");
        return;
    }
    const float percentage = static_cast<float>(game->achiveTarget) / static_cast<float>(game->totalTarget);
    float start = 0;
    if (gamePlay.levelBar) {
        start = gamePlay.levelBar->value();
    } else {
        platform::log::error("UiManager: the level bar is not set; progress animates from 0");
    }
    platform::Ref<UiManager> self(this);
    platform::tween::value(*this, start, percentage, 0.35)
        .onUpdate([self](float value) {
            if (self && self->gamePlay.levelBar) self->gamePlay.levelBar->setValue(value);
        })
        .onComplete([percentage] {
            if (percentage < 1) return;
            if (GameManager* game = GameManager::Instance.get()) game->GameComplete();
        });
}

void UiManager::TargetCounter() {
    GameManager* game = GameManager::Instance.get();
    if (game == nullptr) {
        platform::log::error("UiManager: no GameManager to count progress on");
        return;
    }
    game->achiveTarget += 1;
    const float x = static_cast<float>(game->achiveTarget) / static_cast<float>(game->totalTarget);
    if (gamePlay.levelBar) gamePlay.levelBar->setValue(x);
    if (x >= 1) {
        if (gamePlay.confetti) gamePlay.confetti->setActive(true);
        startRoutine(GameComplete(1));
    }
}

// --- end-of-level panels ---

platform::Routine UiManager::GameComplete(float delay) {
    co_await wait(delay);
    GlobalAudioPlayer::Play("GameComplete");
    if (levelComplete.panel) levelComplete.panel->setActive(true);
    if (gamePlay.panel) gamePlay.panel->setActive(false);
    const int reward = Util::currentLevel * 10 + 100;
    if (levelComplete.CashCollectionControll)
        levelComplete.CashCollectionControll->totalCash = static_cast<float>(reward);
    if (levelComplete.textCash) levelComplete.textCash->setText(std::to_string(reward));
}

platform::Routine UiManager::GameOver(float delay) {
    co_await wait(delay);
    GlobalAudioPlayer::Play("GameOver");
    if (levelFailed.panel) levelFailed.panel->setActive(true);
}

// --- loading the next scene ---

platform::Routine UiManager::LoadAsyschronously(int SceneIndex) {
    auto load = engine().scenes().loadSceneAsync(SceneIndex);
    if (!load) {
        platform::log::error("UiManager: scene {} cannot be loaded", SceneIndex);
        co_return;
    }
    if (loading.panel) loading.panel->setActive(true);
    while (true) {
        const float shown = std::clamp(load->progress() / 0.9f, 0.0f, 1.0f);
        if (loading.sliderImage) loading.sliderImage->setFillAmount(shown);
        if (loading.textLevelPrograss)
            loading.textLevelPrograss->setText(std::to_string(static_cast<int>(shown * 100)) + "%");
        if (load->isDone()) co_return;
        co_await nextFrame();
    }
}

// --- cash ---

void UiManager::UpdateCashCountTxt(glm::vec3 cashposition, int Price) {
    addCash(static_cast<float>(Price));
    platform::GameObject* pool = gamePlay.cashParent.get();
    if (pool == nullptr || pool->children().empty()) {
        platform::log::error("UiManager: there is no cash image pool to launch from");
        return;
    }
    const int size = static_cast<int>(pool->children().size());
    if (cashImageIndex < 0 || cashImageIndex >= size) cashImageIndex = 0;
    platform::GameObject& image = *pool->children()[cashImageIndex];
    if (CashMove* move = image.getComponent<CashMove>()) move->startingPosition = cashposition;
    image.setActive(true);
    cashImageIndex += 1;
    if (cashImageIndex == size) cashImageIndex = 0;
}

void UiManager::AddCashUpdate(float value) { addCash(value); }

void UiManager::CoinAddition(int amount) { addCash(static_cast<float>(amount)); }

void UiManager::RefreshCash() {
    if (gamePlay.textCash) gamePlay.textCash->setText(cashText(Util::totalCash));
}

void UiManager::addCash(float amount) {
    Util::totalCash += amount;
    RefreshCash();
}

void UiManager::PathViewOrNot(bool value) {
    if (pathButton.buttonOff) pathButton.buttonOff->setActive(value);
    if (pathButton.buttonOn) pathButton.buttonOn->setActive(!value);
}

}  // namespace game
