/*
 * A tick travels through two chained routines: CheckMarksEnable starts Waitforsec, which counts
 * the step and starts WaitforNextInstruction to swap the display. Ticks close together run side by
 * side, and the swap that finishes last decides what is shown.
 */
#include "missions/to_do_list.h"

#include "missions/mission_steps.h"
#include "platform/log/log.h"

#include <fmt/format.h>

namespace game {

// The kill manager (level) ticks objectives on this list.
[[maybe_unused]] const bool objectivesPublished = ObjectiveList::toDoList.publish(ToDoList::toDoList);

void ToDoList::start() { toDoList = this; }

void ToDoList::CheckMarksEnable(int a) { startRoutine(Waitforsec(a)); }

platform::Routine ToDoList::Waitforsec(int a) {
    co_await wait(0.1);
    startRoutine(WaitforNextInstruction(a));
    missions::countStep();
}

platform::Routine ToDoList::WaitforNextInstruction(int a) {
    co_await wait(1);
    const long long count = static_cast<long long>(instructions.size());
    // Widened before adding, so the largest int does not overflow. Objective -1 gives 0 and shows
    // the first instruction; -2 gives -1 and is refused.
    const long long next = static_cast<long long>(a) + 1;
    if (next < 0) {
        platform::log::error("ToDoList: there is no objective {}; the instructions stay as they are", a);
        co_return;
    }
    for (long long i = 0; i < count; ++i)
        setShown(instructions[static_cast<std::size_t>(i)], false, "ToDoList", fmt::format("instructions[{}]", i));
    // With three instructions, ticking 0 shows instructions[1]; ticking 2 or more leaves all
    // hidden.
    if (a < count - 1) setShown(instructions[static_cast<std::size_t>(next)], true, "ToDoList",
                                          fmt::format("instructions[{}]", next));
}

}  // namespace game
