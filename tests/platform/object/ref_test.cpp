// Ref<T>: a handle to an object or component that reads empty from the moment its
// target's destruction is asked for, also once another object has taken its place.

#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace {

using platform::Component;
using platform::GameObject;
using platform::Ref;

struct Howl : Component {};
struct Growl : Component {};

class RefTest : public testing_support::EngineTest {};

TEST_F(RefTest, AReferenceStaysEmptyWhenItsTargetsPlaceIsTakenByANewObject) {
    GameObject& wolf = engine.createObject("Wolf");
    Ref<GameObject> wolfRef(wolf);
    Ref<Howl> howlRef(wolf.addComponent<Howl>());
    engine.tick();

    engine.destroy(wolf);
    EXPECT_FALSE(wolfRef);
    EXPECT_FALSE(howlRef);
    EXPECT_FALSE(wolf.isAlive());
    engine.tick();

    // New objects take the freed places; the old references still name the old ones.
    GameObject& cub = engine.createObject("Cub");
    Ref<Howl> cubHowl(cub.addComponent<Howl>());
    EXPECT_EQ(wolfRef.get(), nullptr);
    EXPECT_EQ(howlRef.get(), nullptr);
    EXPECT_EQ(Ref<GameObject>(cub).get(), &cub);
    EXPECT_TRUE(cubHowl);
    EXPECT_NE(cubHowl, howlRef);
}

TEST_F(RefTest, ReferencesCompareByTargetAndNarrowOnlyToTheRightType) {
    GameObject& den = engine.createObject("Den");
    Howl& howl = den.addComponent<Howl>();
    Ref<Howl> a(howl);
    Ref<Component> b(a);
    EXPECT_EQ(b.get(), &howl);
    EXPECT_TRUE(a == &howl);
    EXPECT_TRUE(Ref<Howl>() == nullptr);
    EXPECT_TRUE(platform::refCast<Howl>(b));
    EXPECT_FALSE(platform::refCast<Growl>(b));

    engine.destroy(howl);
    EXPECT_TRUE(b == nullptr);
    EXPECT_TRUE(b == Ref<Component>());  // gone compares as empty
    b.reset();
    EXPECT_FALSE(b.handle().valid());
}

}  // namespace
