/*
 * Enabling the box moves the label's text into strtext, blanks the label and starts a routine that
 * appends the text piece by piece, pausing delayTime seconds after each.
 */
#include "missions/display_dialog.h"

#include "core/scene_references.h"
#include "missions/typing_run.h"
#include "platform/log/log.h"

namespace game {

void DisplayDialog::onEnable() {
    platform::ui::Text* label = paragraph.get();
    if (label == nullptr) {
        reportUnset("DisplayDialog on " + gameObject().name(), "paragraph", "nothing is typed");
        return;
    }
    // Must be read before the label is cleared. The routine takes its text by value, so a later
    // change to strtext does not alter a run in progress.
    strtext = label->text();
    label->setText("");
    startRoutine(SetTextRoutine(strtext));
}

void DisplayDialog::StartDialog() { startRoutine(SetTextRoutine(strtext)); }

platform::Routine DisplayDialog::SetTextRoutine(std::string text) {
    platform::ui::Text* label = paragraph.get();
    if (label == nullptr) {
        reportUnset("DisplayDialog on " + gameObject().name(), "paragraph", "nothing is typed");
        co_return;
    }
    label->setText("");
    missions::TypingRun run(std::move(text));
    while (auto piece = run.next()) {
        // Fetched again after each wait, since the earlier pointer may no longer be valid.
        label = paragraph.get();
        if (label == nullptr) co_return;  // the label went with its object
        label->setText(label->text() + *piece);
        co_await wait(delayTime);
    }
}

}  // namespace game
