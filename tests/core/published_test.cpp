// A lower folder reaches a higher folder's singleton through a Published slot: the slot
// reads whatever the singleton's Instance holds, through the lower folder's interface,
// and is empty while the Instance is unset or its target is destroyed.

#include "core/instance_step.h"
#include "core/published.h"

#include "platform/log/log.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class Counter {
public:
    virtual void count() = 0;

protected:
    ~Counter() = default;
};

class Tally : public platform::Component, public Counter {
public:
    static inline platform::Ref<Tally> Instance;
    int counted = 0;
    void count() override { counted += 1; }
};

class PublishedTest : public testing_support::EngineTest {
protected:
    PublishedTest() { slot.publish(Tally::Instance); }
    ~PublishedTest() override { Tally::Instance.reset(); }

    Tally& makeTally(const char* name) { return engine.createObject(name).addComponent<Tally>(); }

    Published<Counter> slot;
};

TEST_F(PublishedTest, TheSlotFollowsTheInstance) {
    EXPECT_EQ(slot.get(), nullptr);
    Tally& first = makeTally("First");
    Tally::Instance = first;
    EXPECT_EQ(slot.get(), static_cast<Counter*>(&first));
    Tally& later = makeTally("Later");
    Tally::Instance = later;
    EXPECT_EQ(slot.get(), static_cast<Counter*>(&later));
    engine.destroy(later.gameObject());
    EXPECT_EQ(slot.get(), nullptr) << "empty from the moment destruction is requested";
}

TEST_F(PublishedTest, AStepThroughAnEmptySlotIsAWarningAndIsSkipped) {
    onInstance(slot, "Tally", "count()", [](Counter& c) { c.count(); });
    EXPECT_TRUE(platform::Log::contains("Tally.Instance is absent: count() is skipped"));
    Tally& tally = makeTally("Tally");
    Tally::Instance = tally;
    onInstance(slot, "Tally", "count()", [](Counter& c) { c.count(); });
    EXPECT_EQ(tally.counted, 1);
}

}  // namespace
}  // namespace game
