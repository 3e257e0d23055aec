/*
 * Tracks an animal's remaining life and turns blows into its loss. A contact and a direct call
 * both end in TakeDamage, which subtracts, refreshes the bar and, the first time nothing is left,
 * runs die. Later blows stop at the dead_ flag, so the death state, animation and event happen
 * once.
 */
#include "prey/health.h"

#include "platform/anim/animator.h"
#include "platform/character/animal_controller.h"
#include "platform/content/registry.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider.h"
#include "platform/ui/slider.h"
#include "prey/strike.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Climbs the parent chain from the object, which counts as within itself. This is how an animal's
// own strike volume, a child of it, is kept from hurting it.
bool isWithin(const platform::GameObject& object, const platform::GameObject& root) {
    for (const platform::Transform* t = &object.transform(); t != nullptr; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

}  // namespace

void Health::wake() {
    // Written as a negated comparison so that NaN fails too; infinity passes it and needs the
    // second test.
    if (!(maxHealth > 0) || !std::isfinite(maxHealth)) {
        platform::log::error("Health on {}: maxHealth {} is out of range (above 0); it keeps 100", gameObject().name(),
                             maxHealth);
        maxHealth = 100;
    }
    // A starting health of 40 out of 100 is kept, while 0, a negative value, NaN or 150 becomes
    // 100.
    if (!(health > 0) || health > maxHealth) health = maxHealth;
    showHealth();
}

void Health::setMaxHealth(float value) {
    if (!(value > 0) || !std::isfinite(value)) {
        platform::log::error("Health on {}: maxHealth {} is out of range (above 0); it keeps {}", gameObject().name(),
                             value, maxHealth);
        return;
    }
    maxHealth = value;
    health = value;
    showHealth();
}

void Health::onContactBegin(platform::Collider& other) {
    platform::GameObject& striker = other.gameObject();
    if (!striker.compareTag("AttackBox") || isWithin(striker, gameObject())) return;
    const Strike* strike = striker.getComponent<Strike>();
    if (strike == nullptr) {
        platform::log::error("Health on {}: the strike volume {} has no Strike; the blow deals nothing",
                             gameObject().name(), striker.name());
        return;
    }
    TakeDamage(strike->damage);
}

void Health::TakeDamage(float amount) {
    if (!(amount >= 0) || !std::isfinite(amount)) {
        platform::log::error("Health on {}: damage {} refused (it is 0 or more)", gameObject().name(), amount);
        return;
    }
    if (dead_) return;
    // Clamped, so a blow of 25 against 10 left shows 0 on the bar and not -15.
    health = std::max(0.0f, health - amount);
    showHealth();
    if (health <= 0) die();
}

void Health::die() {
    // Set before anything is notified: an onDeath listener that deals damage again returns early
    // in TakeDamage and cannot start a second death.
    dead_ = true;
    if (auto* controller = gameObject().getComponent<platform::AnimalController>())
        controller->activateState(platform::AnimalController::Death);
    if (auto* animator = gameObject().getComponent<platform::Animator>(); animator && animator->hasState(deathState))
        animator->play(deathState);
    onDeath.invoke(this);
}

void Health::showHealth() {
    if (platform::ui::Slider* bar = healthBar.get()) {
        // The range goes in before the value, so setValue runs on a bar already scaled to this
        // animal.
        bar->minValue = 0;
        bar->maxValue = maxHealth;
        bar->setValue(health);
    }
}

void Health::registerType(platform::Registry& registry) {
    registry.component<Health>("Health")
        .field("maxHealth", &Health::maxHealth)
        .field("health", &Health::health)
        .field("deathState", &Health::deathState)
        .field("onDeath", &Health::onDeath)
        .field("healthBar", &Health::healthBar)
        .op("TakeDamage", &Health::TakeDamage);
}

}  // namespace game
