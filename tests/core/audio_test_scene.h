#pragma once
// A headless engine with a store in memory, a simulated audio device and an AudioManager
// whose sounds are set in code, for the sound manager's tests.

#include "core/audio_manager.h"
#include "core/global_audio_player.h"
#include "core/util.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/simulated_audio_device.h"
#include "platform/store/store.h"
#include "support/engine_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing {

// Stand-ins for the gameplay scene's and the menu's managers: the sound manager only asks
// whether one is in the scene.
class GameplayStandIn : public platform::Component {};
class MenuStandIn : public platform::Component {};

class AudioSceneTest : public testing_support::EngineTest {
protected:
    AudioSceneTest() {
        store = platform::Store::open(":memory:");
        platform::Store::setCurrent(store.get());
        auto simulated = std::make_unique<platform::SimulatedAudioDevice>();
        device = simulated.get();
        platform::AudioDevice::install(std::move(simulated));
        engine.registry().component<GameplayStandIn>("GameManager");
        engine.registry().component<MenuStandIn>("Menu");
    }
    ~AudioSceneTest() override { platform::Store::setCurrent(nullptr); }

    static std::shared_ptr<const platform::AudioClip> clip(std::string name, double seconds) {
        const int rate = 1000;
        return std::make_shared<platform::AudioClip>(std::move(name), rate,
                                                     std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.25f));
    }

    static Sound sound(std::string name, std::vector<std::shared_ptr<const platform::AudioClip>> clips,
                       bool loop = false) {
        Sound s;
        s.name = std::move(name);
        s.clip = std::move(clips);
        s.loop = loop;
        return s;
    }

    // A manager that wakes with these sounds and pool size.
    AudioManager& makeManager(std::vector<Sound> sounds, int poolSize = 30) {
        platform::GameObject& holder = engine.createObject("Audio");
        holder.setActive(false);
        auto& manager = holder.addComponent<AudioManager>();
        manager.sounds = std::move(sounds);
        manager.totalAudioSource = poolSize;
        holder.setActive(true);
        return manager;
    }

    // Puts a stand-in for the gameplay scene's or the menu's manager in the scene.
    template <class StandIn>
    platform::GameObject& addToScene(const char* name) {
        platform::GameObject& object = engine.createObject(name);
        object.addComponent<StandIn>();
        return object;
    }

    std::unique_ptr<platform::Store> store;
    platform::SimulatedAudioDevice* device = nullptr;
};

}  // namespace game::testing
