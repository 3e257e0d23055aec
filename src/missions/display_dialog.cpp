#include "missions/display_dialog.h"

#include "missions/typing_run.h"
#include "platform/log/log.h"

namespace game {

void DisplayDialog::onEnable() {
    platform::ui::Text* label = paragraph.get();
    if (label == nullptr) {
        platform::log::error("DisplayDialog on {}: paragraph is not set; nothing is typed", gameObject().name());
        return;
    }
    strtext = label->text();
    label->setText("");
    startRoutine(SetTextRoutine(strtext));
}

void DisplayDialog::StartDialog() { startRoutine(SetTextRoutine(strtext)); }

platform::Routine DisplayDialog::SetTextRoutine(std::string text) {
    platform::ui::Text* label = paragraph.get();
    if (label == nullptr) {
        platform::log::error("DisplayDialog on {}: paragraph is not set; nothing is typed", gameObject().name());
        co_return;
    }
    label->setText("");
    missions::TypingRun run(std::move(text));
    while (auto piece = run.next()) {
        label = paragraph.get();
        if (label == nullptr) co_return;  // the label went with its object
        label->setText(label->text() + *piece);
        co_await wait(delayTime);
    }
}

}  // namespace game
