#pragma once
// DisplayDialog: a dialogue box that types its text each time it is shown. Shown, it takes
// the label's text, clears the label and types the text back one visible character at a
// time, keeping rich-text tags intact. Hidden, it stops where it is.

#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/ui/text.h"

#include <string>

namespace game {

class DisplayDialog : public platform::Component {
public:
    platform::Ref<platform::ui::Text> paragraph;
    // Seconds between typed characters.
    float delayTime = 0.025f;
    // The text to type, taken from the label each time the box is shown.
    std::string strtext;

    void onEnable() override;

    // Types strtext again (alongside a run that may still be typing).
    void StartDialog();
    platform::Routine SetTextRoutine(std::string text);
};

}  // namespace game
