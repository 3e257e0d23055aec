/*
 * Runs each cash image through a chain of tween callbacks: spread out, fly to the target, pulse
 * the counter, then hide and pay a share. Each stage has its own index and takes the next image in
 * child order, so the chain relies on images finishing a stage in the order they entered it, which
 * the stagger provides. The shares go to the gameplay HUD when there is one, otherwise to the
 * menu's counter.
 */
#include "level/cash_collection_controll.h"

#include "core/util.h"
#include "level/cash_counter.h"
#include "level/game_manager.h"
#include "level/ui_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/log/journal.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"

namespace game {
namespace {

constexpr double kSpreadSeconds = 0.35;
constexpr double kFlightSeconds = 1.0;
// Image i waits i times this long, so image 4 starts spreading 0.1 seconds after image 0.
constexpr double kStagger = 0.025;

}  // namespace

void CashCollectionControll::wake() {
    // Positions are stored in child order, so an image's index also finds its place.
    for (const auto& child : gameObject().children()) laidOut_.push_back(child->transform().position());
}

platform::GameObject* CashCollectionControll::image(int i) const {
    const auto& children = gameObject().children();
    return i >= 0 && i < static_cast<int>(children.size()) ? children[i].get() : nullptr;
}

void CashCollectionControll::onEnable() {
    index = index1 = index2 = 0;
    const int n = static_cast<int>(gameObject().children().size());
    if (n == 0 || !StartingPosition || !TargetPosition) {
        platform::log::error("CashCollectionControll: a burst needs images, a start and a target");
        return;
    }
    platform::Ref<CashCollectionControll> self(this);
    for (int i = 0; i < n; ++i) {
        platform::GameObject& cash = *image(index);
        platform::tween::killTarget(cash);  // a burst shown again starts afresh
        // An image added after wake has no stored place and spreads to where it currently is.
        const glm::vec3 place = index < static_cast<int>(laidOut_.size()) ? laidOut_[index] : cash.transform().position();
        cash.setActive(true);
        cash.transform().setPosition(StartingPosition->transform().position());
        platform::Sequence& spread = platform::tween::sequence(*this);
        spread.append(platform::tween::move(cash.transform(), place, kSpreadSeconds)
                          .setEase(platform::Ease::InSine)
                          .onComplete([self] {
                              if (self) self->MoveToTarget();
                          }));
        spread.prependInterval(i * kStagger);
        mySequence = spread;
        index += 1;
    }
    // A total of 100 over 8 images pays 12.5 each. The early return above rules out division by
    // zero, and no image can arrive before this is set, since spreading and flying take at least
    // 1.35 seconds.
    pricepercash = totalCash / static_cast<float>(n);
}

void CashCollectionControll::MoveToTarget() {
    platform::GameObject* cash = image(index1);
    if (cash == nullptr || !TargetPosition) return;
    platform::Ref<CashCollectionControll> self(this);
    platform::Sequence& flight = platform::tween::sequence(*this);
    flight.append(platform::tween::move(cash->transform(), TargetPosition->transform().position(), kFlightSeconds)
                      .setEase(platform::Ease::InSine)
                      .onComplete([self] {
                          if (self) self->AnimateCashs();
                      }));
    flight.append(platform::tween::scale(cash->transform(), glm::vec3(1), kFlightSeconds));
    // The stagger applies a second time here. Image 4 finishes spreading at 0.45 seconds, waits
    // another 0.1 and lands at 1.55, so arrivals are 0.05 seconds apart.
    flight.prependInterval(index1 * kStagger);
    mySequence = flight;
    index1 += 1;
}

void CashCollectionControll::AnimateCashs() {
    platform::AudioSource* coin = gameObject().getComponent<platform::AudioSource>();
    if (coin != nullptr && !coin->isPlaying() && Util::sound) {
        coin->play();
        platform::Journal::record("sound coin");
    }
    platform::Ref<CashCollectionControll> self(this);
    platform::GameObject* counter = TargetPosition ? TargetPosition->parent() : nullptr;
    // Without a counter to pulse, the image is retired at once, so its share is still paid.
    if (counter == nullptr) {
        retireImage();
        return;
    }
    // The scale is set outright rather than multiplied, so pulses that follow closely do not add
    // up.
    counter->transform().setLocalScale(glm::vec3(1.1f));
    platform::tween::scale(counter->transform(), glm::vec3(1), 0.02).onComplete([self] {
        if (self) self->retireImage();
    });
}

void CashCollectionControll::retireImage() {
    if (platform::GameObject* cash = image(index2)) cash->setActive(false);
    index2 += 1;
    if (index2 >= static_cast<int>(gameObject().children().size()) - 1) Deactive();
    pay();
}

void CashCollectionControll::pay() {
    // The HUD comes first, so a share is never paid to both counters. With neither present,
    // nothing is paid.
    if (GameManager* game = GameManager::Instance.get(); game != nullptr && game->uiManager) {
        game->uiManager->AddCashUpdate(pricepercash);
    } else if (CashCounter* menu = CashCounter::menu.get()) {
        platform::log::info("totalCash{}", pricepercash);
        menu->AddCashUpdate(pricepercash);
    }
}

void CashCollectionControll::Deactive() {
    gameObject().setActive(false);
    if (auto* coin = gameObject().getComponent<platform::AudioSource>()) coin->pause();
}

}  // namespace game
