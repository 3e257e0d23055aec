#pragma once
// Health: how much life an animal has left, the player's wolf or its prey. Strikes of
// another animal's strike volume (a child tagged "AttackBox" carrying a Strike) and bites
// or swipes of prey take it away; at zero the animal dies once: its controller enters the
// death state (10), its animator plays `deathState` where it has one, and `onDeath` is
// raised. A health bar, where one is set, shows what is left.

#include "platform/content/event_list.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"

#include <string>

namespace platform {
class Registry;
namespace ui {
class Slider;
}
}  // namespace platform

namespace game {

class Health : public platform::Component {
public:
    float maxHealth = 100;
    float health = 0;  // 0 before waking: it wakes full
    std::string deathState = "Death";
    platform::EventList onDeath;
    platform::Ref<platform::ui::Slider> healthBar;

    void wake() override;
    void onContactBegin(platform::Collider& other) override;

    // A negative or non-finite amount is a logged error and changes nothing; a dead animal
    // takes no more damage.
    void TakeDamage(float amount);
    // A new most health (prey tuning sets it); out of range (0 or less) is a logged error
    // and keeps the old one. The animal is full again.
    void setMaxHealth(float value);
    bool dead() const { return dead_; }

    static void registerType(platform::Registry& registry);

private:
    void showHealth();
    void die();

    bool dead_ = false;
};

}  // namespace game
