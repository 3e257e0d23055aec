/*
 * Checks how AnimaterFunction passes PlaySound on to its event list: starting fills in an empty
 * list only where none was set, and each call tells the listeners, with the relay as sender.
 */
#include "core/animater_function.h"

#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class AnimaterFunctionTest : public testing_support::EngineTest {};

TEST_F(AnimaterFunctionTest, StartingWithoutEventsGivesAnEmptyListThatPlaysNothing) {
    auto& relay = engine.createObject("Wolf").addComponent<AnimaterFunction>();
    relay.PlaySound();  // before it starts, nothing is set
    // The first frame starts the component, which makes the missing list. The fatal check after it
    // keeps a null list from being dereferenced.
    engine.runFrames(1);
    ASSERT_TRUE(relay.runEvents);
    EXPECT_EQ(relay.runEvents->size(), 0u);
    relay.PlaySound();
}

TEST_F(AnimaterFunctionTest, PlaySoundFiresTheSceneEventsEachTime) {
    auto& relay = engine.createObject("Wolf").addComponent<AnimaterFunction>();
    auto events = std::make_shared<platform::EventList>();
    int fired = 0;
    platform::Component* sender = nullptr;
    events->addListener([&](platform::Component* from) {
        ++fired;
        sender = from;
    });
    relay.runEvents = events;
    engine.runFrames(1);
    EXPECT_EQ(relay.runEvents, events);  // a list set in the scene is kept
    relay.PlaySound();
    relay.PlaySound();
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(sender, &relay);
}

}  // namespace
}  // namespace game
