// Short sounds reuse the pool: once the scene is set up, playing a named sound through the
// facade allocates nothing, in the gameplay scene's settings gate included.

#include "alloc/counting_new.h"

#include "core/audio_manager.h"
#include "core/global_audio_player.h"
#include "platform/audio/simulated_audio_device.h"
#include "platform/content/registry.h"
#include "platform/log/journal.h"
#include "platform/runtime/engine.h"
#include "platform/setup/engine_setup.h"
#include "platform/store/store.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class GameplayStandIn final : public platform::Component {};

TEST(AudioPlayAllocationTest, PlayingAPooledSoundAllocatesNothing) {
    if (!alloc_testing::allocationsCounted())
        GTEST_SKIP() << "allocations are not counted under a sanitizer's allocator";

    auto store = platform::Store::open(":memory:");
    platform::Store::setCurrent(store.get());
    platform::AudioDevice::install(std::make_unique<platform::SimulatedAudioDevice>());
    {
        platform::Engine engine;
        platform::setUpEngine(engine);
        engine.registry().component<GameplayStandIn>("GameManager");
        engine.createObject("GameManager").addComponent<GameplayStandIn>();

        platform::GameObject& holder = engine.createObject("Audio");
        holder.setActive(false);
        auto& manager = holder.addComponent<game::AudioManager>();
        for (const char* name : {"Duck", "Crate", "Popup"}) {
            game::Sound sound;
            sound.name = name;
            for (int variant = 0; variant < 3; ++variant)
                sound.clip.push_back(std::make_shared<platform::AudioClip>(name, 1000, std::vector<float>(200, 0.5f)));
            manager.sounds.push_back(std::move(sound));
        }
        manager.totalAudioSource = 8;
        holder.setActive(true);

        // Settle: every slot has played once and the journal has room for the lines.
        const char* names[] = {"Duck", "Crate", "Popup"};
        for (int i = 0; i < 300; ++i) game::GlobalAudioPlayer::Play(names[i % 3]);
        engine.runFrames(30);
        platform::Journal::clear();

        constexpr int kPlays = 200;
        const std::size_t before = alloc_testing::allocationCount();
        for (int i = 0; i < kPlays; ++i) {
            game::GlobalAudioPlayer::Play(names[i % 3]);
            if (i % 16 == 15) engine.advance(0.25);  // some slots free up, others stay busy
        }
        const std::size_t allocations = alloc_testing::allocationCount() - before;
        EXPECT_EQ(allocations, 0u) << "allocations in " << kPlays << " plays";
        EXPECT_EQ(platform::Journal::count("sound "), std::size_t(kPlays));

        // The counter sees a positional sound, which makes an object.
        const std::size_t beforePositional = alloc_testing::allocationCount();
        game::GlobalAudioPlayer::PlaySoundAtPosition("Duck", holder.transform());
        EXPECT_GT(alloc_testing::allocationCount(), beforePositional);
    }
    platform::AudioDevice::install(nullptr);
    platform::Store::setCurrent(nullptr);
}

}  // namespace
