// Level 1's wolf as the content sets it up: its strike deals the Strike's damage, its
// health shows on the Stamina bar, and its death enters the controller's death state and
// fails the level.

#include "level/game_manager.h"
#include "platform/character/animal_controller.h"
#include "platform/ui/slider.h"
#include "prey/health.h"
#include "prey/strike.h"
#include "support/real_gameplay_fixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class LevelOneWolfTest : public testing_support::RealGameplayTest {};

TEST_F(LevelOneWolfTest, TheWolfsHealthShowsOnItsBarAndItsDeathFailsTheLevel) {
    platform::Transform* level = engine.find("Level1Content")->transform().find("Wolf");
    ASSERT_NE(level, nullptr);
    platform::GameObject& wolf = level->gameObject();
    auto* health = wolf.getComponent<Health>();
    ASSERT_NE(health, nullptr);
    platform::Transform* strike = wolf.transform().find("AttackBox");
    ASSERT_NE(strike, nullptr);
    EXPECT_NE(strike->gameObject().getComponent<Strike>(), nullptr);
    auto* bar = engine.find("Level1Content")->transform().find("Canvas/MissionHUD/Stamina")->gameObject().getComponent<platform::ui::Slider>();
    ASSERT_NE(bar, nullptr);

    health->TakeDamage(30);
    EXPECT_FLOAT_EQ(bar->value(), 70);
    EXPECT_FALSE(GameManager::Instance->isGameOver);
    health->TakeDamage(70);
    EXPECT_EQ(wolf.getComponent<platform::AnimalController>()->state(), platform::AnimalController::Death);
    EXPECT_FLOAT_EQ(bar->value(), 0);
    EXPECT_TRUE(GameManager::Instance->isGameOver);
}

}  // namespace
}  // namespace game
