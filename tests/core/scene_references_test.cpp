// What a component does with a scene reference the scene left unset: a needed one skips
// its step and names the component, the field and what is lost; an optional one is
// skipped without a word; a reference to a destroyed object counts as unset.

#include "core/scene_references.h"

#include "platform/anim/animator.h"
#include "platform/log/log.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace game {
namespace {

using ::testing::IsEmpty;

// Adds only the means to compare the whole log at once, so a test notices a wrong text as well as
// an unexpected extra line.
class SceneReferencesTest : public testing_support::EngineTest {
protected:
    // Copies just the text of each line, in order. The level is left out, so a test that cares
    // about it reads Log::lines() itself.
    std::vector<std::string> logged() const {
        std::vector<std::string> texts;
        for (const auto& line : platform::Log::lines()) texts.push_back(line.text);
        return texts;
    }
};

TEST_F(SceneReferencesTest, AnUnsetNeededReferenceNamesTheComponentTheFieldAndTheStepLost) {
    const SceneReferences refs{"Shop"};
    const platform::Ref<platform::GameObject> unsetObject;
    const platform::Ref<platform::Animator> unsetAnimator;
    const platform::Ref<platform::ui::Text> unsetText;
    struct Case {
        std::function<void()> step;
        const char* line;
    };
    // The steps run later, inside the loop, so each failure is logged after its own Log::clear().
    // They capture by reference, which works because the refs and the unset references outlive the
    // array.
    const Case cases[] = {
        {[&] { refs.show(unsetObject, "buyButton"); }, "Shop: buyButton is not set; it cannot be shown"},
        {[&] { refs.hide(unsetObject, "lockObject"); }, "Shop: lockObject is not set; it cannot be hidden"},
        {[&] { refs.play(unsetAnimator, "IdleEat", "_animA"); }, "Shop: _animA is not set; it cannot play \"IdleEat\""},
        {[&] { refs.text(unsetText, "20", "textPrice"); }, "Shop: textPrice is not set; it cannot show \"20\""},
        {[&] { setShown(unsetObject, true, "checkpoint Gate", "marker"); }, "checkpoint Gate: marker is not set; it cannot be shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Without this the line from the previous case would still be there, and the size check
        // below would fail on the second case.
        platform::Log::clear();
        c.step();
        ASSERT_EQ(platform::Log::lines().size(), 1u);
        EXPECT_EQ(platform::Log::lines()[0].level, platform::LogLevel::Error);
        EXPECT_EQ(logged()[0], c.line);
    }
}

TEST_F(SceneReferencesTest, HidingAListNamesTheGapAndStillHidesTheRest) {
    platform::GameObject& first = engine.createObject("First");
    platform::GameObject& last = engine.createObject("Last");
    // The gap sits between two real objects. Its index, 1, must appear in the message, and Last
    // can only end up hidden if the loop carries on past it.
    const std::vector<platform::Ref<platform::GameObject>> looks{first, nullptr, last};
    hideAll(looks, "MatChangerHorse", "bodyMatirials");
    EXPECT_FALSE(first.activeSelf());
    EXPECT_FALSE(last.activeSelf());
    EXPECT_EQ(logged(), std::vector<std::string>{"MatChangerHorse: bodyMatirials[1] is not set; it cannot be hidden"});
}

TEST_F(SceneReferencesTest, AnOptionalReferenceIsSkippedWithoutAWord) {
    platform::GameObject& confetti = engine.createObject("Confetti");
    // Starts hidden, so the check after the call passes only if setShownIfSet really switched it
    // on.
    confetti.setActive(false);
    setShownIfSet(confetti, true);
    EXPECT_TRUE(confetti.activeSelf());
    setShownIfSet(nullptr, true);
    EXPECT_THAT(platform::Log::lines(), IsEmpty());
}

TEST_F(SceneReferencesTest, AReferenceToADestroyedObjectCountsAsUnset) {
    platform::GameObject& panel = engine.createObject("Panel");
    // The reference is taken while the panel is alive, and no frame runs between destroy() and
    // setShown(). The reference must therefore count as unset as soon as destruction is requested.
    const platform::Ref<platform::GameObject> ref(panel);
    engine.destroy(panel);
    setShown(ref, true, "Menu", "PanelRateUs");
    EXPECT_EQ(logged(), std::vector<std::string>{"Menu: PanelRateUs is not set; it cannot be shown"});
}

}  // namespace
}  // namespace game
