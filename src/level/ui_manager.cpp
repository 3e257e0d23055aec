/*
 * Drives the gameplay display: level labels, progress bar, cash total, end panels and the loading
 * screen. Progress is read from GameManager, either animated by LevelBarContoll or counted and
 * shown at once by TargetCounter, and a full bar leads to completion. Cash changes go through
 * addCash, which keeps the stored total and its label together. Delayed or lengthy steps are
 * routines, so they must be started with startRoutine.
 */
#include "level/ui_manager.h"

#include "core/global_audio_player.h"
#include "core/scene_references.h"
#include "core/util.h"
#include "level/cash_collection_controll.h"
#include "level/cash_move.h"
#include "level/cash_text.h"
#include "level/game_manager.h"
#include "level/level_arithmetic.h"
#include "platform/log/log.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/scene_manager.h"
#include "platform/tween/tween.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace game {
namespace {

constexpr const char* kOwner = "UiManager";

}  // namespace

void UiManager::start() { Initilize(); }

void UiManager::Initilize() {
    // The stored level counts from 0: a stored 0 shows 1 and 2. The sums are 64-bit, so even the
    // largest int shows correctly.
    const int level = Util::currentLevel;
    setText(gamePlay.textCurrentLevel, std::to_string(wideLevel(level, 1)), kOwner, "gamePlay.textCurrentLevel");
    setText(gamePlay.textNextLevel, std::to_string(wideLevel(level, 2)), kOwner, "gamePlay.textNextLevel");
    // The bar may be missing here: progress reports it when it needs it.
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
    // Three of four targets give 0.75. The value is fixed for this animation; later progress needs
    // another call.
    const float percentage = static_cast<float>(game->achiveTarget) / static_cast<float>(game->totalTarget);
    float start = 0;
    if (gamePlay.levelBar) {
        start = gamePlay.levelBar->value();
    } else {
        reportUnset(kOwner, "the level bar", "progress animates from 0");
    }
    // The animation may outlive this object, so the callback holds a Ref and tests it on every
    // update.
    platform::Ref<UiManager> self(this);
    platform::tween::value(*this, start, percentage, 0.35)
        .onUpdate([self](float value) {
            if (self && self->gamePlay.levelBar) self->gamePlay.levelBar->setValue(value);
        })
        .onComplete([percentage] {
            // Completion waits for the bar to finish moving. GameManager is looked up again, since
            // it may have gone in the meantime.
            if (percentage < 1) return;
            if (GameManager* game = GameManager::Instance.get()) game->GameComplete();
        });
}

// Unlike LevelBarContoll, this adds the progress step itself, so the caller must not count it too.
// On a full bar it starts this class's own GameComplete routine after one second, not
// GameManager's.
void UiManager::TargetCounter() {
    GameManager* game = GameManager::Instance.get();
    if (game == nullptr) {
        platform::log::error("UiManager: no GameManager to count progress on");
        return;
    }
    game->achiveTarget += 1;
    const float x = static_cast<float>(game->achiveTarget) / static_cast<float>(game->totalTarget);
    if (platform::ui::Slider* bar = required(gamePlay.levelBar, kOwner, "the level bar", "progress is not shown"))
        bar->setValue(x);
    if (x >= 1) {
        setShown(gamePlay.confetti, true, kOwner, "gamePlay.confetti");
        startRoutine(GameComplete(1));
    }
}

// --- end-of-level panels ---

platform::Routine UiManager::GameComplete(float delay) {
    co_await wait(delay);
    GlobalAudioPlayer::Play("GameComplete");
    setShown(levelComplete.panel, true, kOwner, "levelComplete.panel");
    setShown(gamePlay.panel, false, kOwner, "gamePlay.panel");
    // A stored level of 4 gives 4 * 10 + 100 = 140. Widening first keeps a huge stored level from
    // overflowing.
    const std::int64_t reward = std::int64_t(Util::currentLevel) * 10 + 100;
    if (CashCollectionControll* burst = required(levelComplete.CashCollectionControll, kOwner,
                                                 "levelComplete.CashCollectionControll", "the reward is not paid"))
        burst->totalCash = static_cast<float>(reward);
    setText(levelComplete.textCash, std::to_string(reward), kOwner, "levelComplete.textCash");
}

platform::Routine UiManager::GameOver(float delay) {
    co_await wait(delay);
    GlobalAudioPlayer::Play("GameOver");
    setShown(levelFailed.panel, true, kOwner, "levelFailed.panel");
}

// --- loading the next scene ---

platform::Routine UiManager::LoadAsyschronously(int SceneIndex) {
    auto load = engine().scenes().loadSceneAsync(SceneIndex);
    if (!load) {
        platform::log::error("UiManager: scene {} cannot be loaded", SceneIndex);
        co_return;
    }
    setShown(loading.panel, true, kOwner, "loading.panel");
    // Written every frame of the load: an unset bar or label is left out without a word.
    while (true) {
        // Progress of 0.9 already counts as full: 0.45 shows as 50%, and anything above 0.9 is
        // clamped to 100%.
        const float shown = std::clamp(load->progress() / 0.9f, 0.0f, 1.0f);
        if (loading.sliderImage) loading.sliderImage->setFillAmount(shown);
        if (loading.textLevelPrograss)
            loading.textLevelPrograss->setText(std::to_string(static_cast<int>(shown * 100)) + "%");
        // Tested after the display is written, so the last state is shown before the routine ends.
        if (load->isDone()) co_return;
        co_await nextFrame();
    }
}

// --- cash ---

void UiManager::UpdateCashCountTxt(glm::vec3 cashposition, int Price) {
    // The cash is added before the pool is checked, so a missing image costs the player nothing.
    addCash(static_cast<float>(Price));
    platform::GameObject* pool = gamePlay.cashParent.get();
    if (pool == nullptr || pool->children().empty()) {
        platform::log::error("UiManager: there is no cash image pool to launch from");
        return;
    }
    const int size = static_cast<int>(pool->children().size());
    // The index can come from content, and the pool can change size between launches, so it is
    // checked before use.
    if (cashImageIndex < 0 || cashImageIndex >= size) cashImageIndex = 0;
    platform::GameObject& image = *pool->children()[cashImageIndex];
    // The starting position is set before activation, so the image already has it when it becomes
    // active.
    if (CashMove* move = image.getComponent<CashMove>()) move->startingPosition = cashposition;
    image.setActive(true);
    cashImageIndex += 1;
    // A pool of three is used in the order 0, 1, 2, 0.
    if (cashImageIndex == size) cashImageIndex = 0;
}

void UiManager::AddCashUpdate(float value) { addCash(value); }

void UiManager::CoinAddition(int amount) { addCash(static_cast<float>(amount)); }

void UiManager::RefreshCash() {
    setText(gamePlay.textCash, cashText(Util::totalCash), kOwner, "gamePlay.textCash");
}

// The amount is not checked: a negative one lowers the total, even below zero.
void UiManager::addCash(float amount) {
    Util::totalCash += amount;
    RefreshCash();
}

// True shows buttonOff, the control for turning the path off again.
void UiManager::PathViewOrNot(bool value) {
    setShown(pathButton.buttonOff, value, kOwner, "pathButton.buttonOff");
    setShown(pathButton.buttonOn, !value, kOwner, "pathButton.buttonOn");
}

}  // namespace game
