#pragma once
// The farm-animal sound triggers: a trigger volume that plays its animal's sound through
// the game manager (through GameplaySounds) when a body tagged "Animal" walks in. Each kind only names its sound.

#include "platform/object/component.h"
#include "platform/physics/collider.h"

namespace platform {
class Registry;
}

namespace game {

class SoundTrigger : public platform::Component {
public:
    void onContactBegin(platform::Collider& other) override;

protected:
    explicit SoundTrigger(const char* soundName) : soundName_(soundName) {}

private:
    const char* soundName_;
};

class SoundTriggerBull : public SoundTrigger {
public:
    SoundTriggerBull() : SoundTrigger("Bull") {}
};

class SoundTriggerCow : public SoundTrigger {
public:
    SoundTriggerCow() : SoundTrigger("Cow") {}
};

class SoundTriggerGoat : public SoundTrigger {
public:
    SoundTriggerGoat() : SoundTrigger("Goats") {}
};

class SoundTriggerHorse : public SoundTrigger {
public:
    SoundTriggerHorse() : SoundTrigger("Horse") {}
};

void registerSoundTriggers(platform::Registry& registry);

}  // namespace game
