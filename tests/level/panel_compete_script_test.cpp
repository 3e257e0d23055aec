// The level-complete reward choice: 200 plain or 400 after a rewarded advert, paid
// through the burst, then the next level three seconds after the choice.

#include "gameplay_fixture.h"

#include "level/cash_collection_controll.h"
#include "level/panel_compete_script.h"

namespace game {
namespace {

class PanelCompeteScriptTest : public testing_support::GameplayTest {
protected:
    // Loads a new scene and completes the level-complete panel in code, because the scene text has
    // no choice, follow-up or bundle objects. The panel is inactive in the scene, so the script
    // has its fields before setActive(true) shows it.
    PanelCompeteScript& openPanel() {
        loadGameplay();
        // The balance is static and would otherwise carry the first case's 200 into the second.
        Util::totalCash = 0;
        auto& panel = *hud().levelComplete.panel;
        auto& choice = engine.createObject("Choice", &panel);
        auto& after = engine.createObject("After", &panel);
        // The follow-up starts hidden and the choice starts shown, so the later checks of both can
        // only pass if the script switches them.
        after.setActive(false);
        auto& bundle = engine.createObject("Bundle", &panel);
        bundle.setActive(false);
        auto& burst = engine.createObject("Burst", &bundle);
        for (int i = 0; i < 8; ++i) engine.createObject(fmt::format("Image{}", i), &burst);
        auto& controll = burst.addComponent<CashCollectionControll>();
        controll.StartingPosition = &panel;
        controll.TargetPosition = object("Canvas/HUD/CashIcon");
        auto& script = panel.addComponent<PanelCompeteScript>();
        script.CashBundle = &bundle;
        script.CashCollectionControll = &controll;
        script.textCash = hud().levelComplete.textCash;
        script.reward2Xpanel = &choice;
        script.catUnlockPpanel = &after;
        panel.setActive(true);
        engine.tick();
        return script;
    }
};

TEST_F(PanelCompeteScriptTest, EachChoicePaysItsAmountThroughTheBurstAndMovesOn) {
    struct Case {
        bool doubled;
        float paid;
    };
    for (Case c : {Case{false, 200}, Case{true, 400}}) {
        // The first case ends with level 1, so the counter is put back before the scene is loaded
        // again.
        Util::currentLevel = 0;
        PanelCompeteScript& panel = openPanel();
        EXPECT_EQ(PanelCompeteScript::Instance.get(), &panel);
        c.doubled ? panel.AdManagerReturn2Cash() : panel.NoBtnCashReward();
        // The label shows the full amount right after the call, before a frame has run.
        EXPECT_EQ(panel.textCash->text(), fmt::format("{}", c.paid));
        // Stops 0.1 s short of the three-second wait, where the money has to be in and the level
        // must not have moved yet.
        engine.advance(2.9);
        EXPECT_NEAR(Util::totalCash, c.paid, 1e-3) << "paid in full before the wait ends";
        EXPECT_EQ(Util::currentLevel, 0);
        // The scene change can destroy the panel, so the checks after the wait go through a
        // reference that can be tested first.
        platform::Ref<PanelCompeteScript> live(panel);
        // Ends on the first frame with a new level, so the checks below see the panels at that
        // moment. The limit of 15 frames turns a missing change into a failure instead of an
        // endless loop.
        for (int frame = 0; frame < 15 && Util::currentLevel == 0; ++frame) engine.tick();
        EXPECT_EQ(Util::currentLevel, 1) << "the next level 3 s after the choice";
        ASSERT_TRUE(live) << "the next level is still loading";
        EXPECT_FALSE(live->reward2Xpanel->activeSelf());
        EXPECT_TRUE(live->catUnlockPpanel->activeSelf());
        engine.runFrames(30);
    }
}

TEST_F(PanelCompeteScriptTest, TheDoubledRewardClosesTheChoiceWhenItPays) {
    PanelCompeteScript& panel = openPanel();
    panel.AdManagerReturn2Cash();
    // Checked without a tick: the choice has to close inside the call itself.
    EXPECT_FALSE(panel.reward2Xpanel->activeSelf()) << "the plain button can no longer pay a second time";
}

}  // namespace
}  // namespace game
