#pragma once
// A progression event: the player started, completed or failed a step of the campaign,
// named by two progression names (the build's version and the level number) and, when
// there is one, a score.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class ProgressionStatus { Start, Complete, Fail };

struct ProgressionEvent {
    ProgressionStatus status = ProgressionStatus::Start;
    std::string progression01;
    std::string progression02;
    std::optional<int> score;
};

// "start", "complete", "fail".
std::string_view statusName(ProgressionStatus status);
// The status by its name; false for another name.
bool parseStatus(std::string_view name, ProgressionStatus& out);

// "analytics complete 1.0.0 3 200": the event as the journal writes it.
std::string journalLine(const ProgressionEvent& event);

}  // namespace platform
