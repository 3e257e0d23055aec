#pragma once
// The gameplay scene with a sound manager that knows the world's sounds, and helpers that
// build props in code: a door volume with its button and animator, the wolf's door-sensing
// collider (tagged "Animal") and its body (tagged "PlayerWolf"). Sounds heard are read
// from the journal ("sound DoorOpen").

#include "core/audio_manager.h"
#include "level/gameplay_fixture.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/log/journal.h"
#include "platform/physics/collider.h"

#include <memory>
#include <string>
#include <vector>

namespace game::world_test {

class WorldTest : public testing_support::GameplayTest {
protected:
    WorldTest() {
        loadGameplay();
        platform::GameObject& holder = engine.createObject("Audio");
        holder.setActive(false);
        auto& manager = holder.addComponent<AudioManager>();
        for (const char* name : {"DoorOpen", "DoorClose", "MainDoorO", "MainDoorC", "CrateDoorO", "CrateDoorC", "GunFire"}) {
            Sound s;
            s.name = name;
            s.clip = {std::make_shared<platform::AudioClip>(name, 1000, std::vector<float>(100, 0.25f))};
            manager.sounds.push_back(std::move(s));
        }
        holder.setActive(true);
        platform::Journal::clear();
    }

    platform::Collider& body(const std::string& name, const std::string& tag) {
        platform::GameObject& o = engine.createObject(name);
        o.setTag(tag);
        return o.addComponent<platform::Collider>();
    }
    // A door volume carrying `Door`, with its button object and an animator of its states.
    template <class Door>
    Door& door(const std::string& name, std::vector<std::string> states) {
        platform::GameObject& o = engine.createObject(name);
        o.addComponent<platform::Collider>().isTrigger = true;
        button = &engine.createObject(name + "Button");
        button->setActive(false);
        platform::GameObject& model = engine.createObject(name + "Model");
        animator = &model.addComponent<platform::Animator>();
        animator->states = std::move(states);
        return o.addComponent<Door>();
    }
    void enter(platform::Component& door, platform::Collider& who) {
        platform::deliverContact(*door.gameObject().getComponent<platform::Collider>(), who, platform::ContactPhase::Begin);
    }
    void leave(platform::Component& door, platform::Collider& who) {
        platform::deliverContact(*door.gameObject().getComponent<platform::Collider>(), who, platform::ContactPhase::End);
    }
    // The sounds heard since the last call.
    std::vector<std::string> sounds() {
        std::vector<std::string> heard;
        for (const std::string& line : platform::Journal::lines())
            if (line.starts_with("sound ")) heard.push_back(line.substr(6));
        platform::Journal::clear();
        return heard;
    }
    bool buttonShown() const { return button->activeSelf(); }

    platform::GameObject* button = nullptr;
    platform::Animator* animator = nullptr;
};

}  // namespace game::world_test
