// The widgets the game drives from code: labels with rich text, filled images, sliders,
// toggles that notify only on a change, and buttons that click only when a player could.

#include "support/engine_fixture.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using platform::GameObject;
namespace ui = platform::ui;

class WidgetsTest : public testing_support::EngineTest {};

struct RichCase {
    const char* text;
    const char* plain;
};

TEST(RichTextTest, StyleTagsAreRemovedAndEverythingElseStays) {
    // A tag counts only when it is complete. An opening tag without its > or with an empty value
    // stays as text, yet a closing tag is removed even if its opening one was kept, as in the
    // <color=> case. In "<size=<b>12</b>" the cut-off size tag stays, while the bold tags inside
    // it are still found and removed.
    const RichCase cases[] = {
        {"Hunt the <b>rabbit</b>", "Hunt the rabbit"},
        {"<i>Shh</i>, <b><i>sneak</i></b>", "Shh, sneak"},
        {"<color=#ff8000>Cash</color> 200", "Cash 200"},
        {"<color=\"red\">Run!</color>", "Run!"},
        {"<size=40>Big</size> small", "Big small"},
        {"<color=#00ff00ff><size=30><b>Level 3</b></size></color>", "Level 3"},
        {"3 < 5 and 7 > 2", "3 < 5 and 7 > 2"},
        {"<u>not ours</u>", "<u>not ours</u>"},
        {"<b unclosed", "<b unclosed"},
        {"<color=>empty</color>", "<color=>empty"},
        {"<color=#fff", "<color=#fff"},
        {"<size=<b>12</b>", "<size=12"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::stripRichTags(c.text), c.plain) << c.text;
}

TEST_F(WidgetsTest, TextKeepsWhatWasSetAndShowsTagsOnlyWithoutRichText) {
    auto& label = engine.createObject("Label").addComponent<ui::Text>();
    label.setText("<b>45</b>%");
    EXPECT_EQ(label.text(), "<b>45</b>%");
    EXPECT_EQ(label.plainText(), "45%");
    // The plain text follows the flag at the time of the call, so the label need not be set again.
    label.richText = false;
    EXPECT_EQ(label.plainText(), "<b>45</b>%");
}

TEST_F(WidgetsTest, FillAmountIsClampedAndNaNChangesNothing) {
    auto& bar = engine.createObject("LoadingBar").addComponent<ui::Image>();
    EXPECT_EQ(bar.fillAmount(), 1.0f);
    // Values beyond either end, infinities included, land on the nearest end.
    const std::pair<float, float> cases[] = {
        {0.45f, 0.45f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {-0.2f, 0.0f}, {1.7f, 1.0f},
        {std::numeric_limits<float>::infinity(), 1.0f}, {-std::numeric_limits<float>::infinity(), 0.0f},
    };
    for (auto [given, kept] : cases) {
        bar.setFillAmount(given);
        EXPECT_EQ(bar.fillAmount(), kept) << given;
    }
    bar.setFillAmount(0.3f);
    // NaN compares false with both ends, so clamping alone would not catch it. It is refused and
    // the last good amount is kept.
    bar.setFillAmount(std::nanf(""));
    EXPECT_EQ(bar.fillAmount(), 0.3f);
    EXPECT_TRUE(platform::Log::contains("image 'LoadingBar' cannot be filled to NaN; it stays at 0.3"));
}

TEST_F(WidgetsTest, SliderClampsToItsRangeAndNotifiesOnlyOnAChange) {
    auto& bar = engine.createObject("LevelBar").addComponent<ui::Slider>();
    std::vector<float> heard;
    // The listener reads the value back from the sender, which shows that the slider stores the
    // new value before it notifies.
    bar.onValueChanged.addListener([&](platform::Component* sender) {
        heard.push_back(static_cast<ui::Slider*>(sender)->value());
    });
    // The range is 0 to 1 here. The second 0.25 is no change, 3 becomes 1, 1.5 is clamped to the
    // same 1 and stays silent, and -1 becomes 0, which leaves three notifications.
    bar.setValue(0.25f);
    bar.setValue(0.25f);
    bar.setValue(3.0f);
    bar.setValue(1.5f);  // still the top of the range: no change
    bar.setValue(-1.0f);
    bar.setValueWithoutNotify(0.5f);
    EXPECT_THAT(heard, testing::ElementsAre(0.25f, 1.0f, 0.0f));
    EXPECT_EQ(bar.value(), 0.5f);

    // The ends are plain fields, so changing them cannot adjust the stored 0.5. The value is
    // fitted to the range when it is read, and 0.5 reads as 10.
    bar.minValue = 10;
    bar.maxValue = 20;
    EXPECT_EQ(bar.value(), 10.0f) << "a value outside a new range reads as its nearest end";
    // Half-way through the range: (15 - 10) / (20 - 10) = 0.5.
    bar.setValue(15);
    EXPECT_EQ(bar.normalizedValue(), 0.5f);

    bar.setValue(std::nanf(""));
    EXPECT_EQ(bar.value(), 15.0f);
    EXPECT_TRUE(platform::Log::contains("slider 'LevelBar' cannot be set to NaN; it stays at 15"));

    // A range of no length would make the normalized value 0 / 0, so it reads as 0.
    bar.minValue = 5;
    bar.maxValue = 5;
    EXPECT_EQ(bar.normalizedValue(), 0.0f);
    // With the ends swapped the bounds are still 0 and 1, so 0.75 lies inside and is kept as it
    // is.
    bar.minValue = 1;
    bar.maxValue = 0;
    bar.setValue(0.75f);
    EXPECT_EQ(bar.value(), 0.75f) << "ends given the wrong way round still bound the value";
}

TEST_F(WidgetsTest, ToggleNotifiesOnlyWhenItsStateChanges) {
    auto& music = engine.createObject("MusicToggle").addComponent<ui::Toggle>();
    std::vector<bool> heard;
    music.onValueChanged.addListener([&](platform::Component* sender) {
        heard.push_back(static_cast<ui::Toggle*>(sender)->isOn());
    });
    EXPECT_FALSE(music.isOn());
    // Of these six calls the first, fifth and sixth notify. The second repeats the state, the
    // third changes it silently, and the fourth finds it already off. That silent change is why
    // two "true" entries stand side by side.
    music.setIsOn(true);
    music.setIsOn(true);
    music.setIsOnWithoutNotify(false);
    music.setIsOn(false);
    music.setIsOn(true);
    music.setIsOn(false);
    EXPECT_THAT(heard, testing::ElementsAre(true, true, false));
    EXPECT_FALSE(music.isOn());
}

TEST_F(WidgetsTest, ButtonClicksOnlyWhenInteractableEnabledAndShown) {
    GameObject& panel = engine.createObject("Panel");
    GameObject& next = engine.createObject("Next", &panel);
    auto& button = next.addComponent<ui::Button>();
    int clicks = 0;
    button.onClick.addListener([&](platform::Component* sender) {
        // The listener gets the clicked button itself, so one handler could serve several buttons.
        EXPECT_EQ(sender, &button);
        ++clicks;
    });

    struct Case {
        const char* what;
        bool interactable, enabled, shown, panelShown;
        bool clicks;
    };
    // Each refused case turns off exactly one condition, so a failure points to the condition that
    // was ignored. In the last one the button's own object is still active and its parent alone is
    // hidden.
    const Case cases[] = {
        {"usable", true, true, true, true, true},
        {"not interactable", false, true, true, true, false},
        {"disabled", true, false, true, true, false},
        {"hidden", true, true, false, true, false},
        {"under a hidden panel", true, true, true, false, false},
    };
    for (const auto& c : cases) {
        // All four states are set for each case, so nothing is carried over from the one before.
        button.interactable = c.interactable;
        button.setEnabled(c.enabled);
        next.setActive(c.shown);
        panel.setActive(c.panelShown);
        // The counter runs on through the cases, so the difference is compared: the listener must
        // have run exactly when click() reports true.
        const int before = clicks;
        EXPECT_EQ(button.click(), c.clicks) << c.what;
        EXPECT_EQ(clicks - before, c.clicks ? 1 : 0) << c.what;
    }
}

}  // namespace
