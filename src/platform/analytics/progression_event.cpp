/*
 * Turns progression events into text and status names back into values; the queue, the upload and
 * the journal share these spellings.
 */
#include "platform/analytics/progression_event.h"

namespace platform {

std::string_view statusName(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start: return "start";
    case ProgressionStatus::Complete: return "complete";
    case ProgressionStatus::Fail: return "fail";
    }
    return "unknown";
}

bool parseStatus(std::string_view name, ProgressionStatus& out) {
    // Searching through statusName() keeps the spellings in one place, but a new status must be
    // added to this list too, or its name will not parse.
    for (auto status : {ProgressionStatus::Start, ProgressionStatus::Complete, ProgressionStatus::Fail}) {
        if (statusName(status) == name) {
            out = status;
            return true;
        }
    }
    return false;
}

std::string journalLine(const ProgressionEvent& event) {
    std::string line = "analytics ";
    line += statusName(event.status);
    line += ' ' + event.progression01 + ' ' + event.progression02;
    if (event.score) line += ' ' + std::to_string(*event.score);
    return line;
}

}  // namespace platform
