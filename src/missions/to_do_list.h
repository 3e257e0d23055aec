#pragma once
// ToDoList: the mission's list of objectives. Ticking one counts a step toward the level's
// target a moment later and then swaps the shown instruction for the next one. It keeps no
// record of what was ticked: every tick counts.

#include "level/objective_list.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"

#include <vector>

namespace game {

class ToDoList : public platform::Component, public ObjectiveList {
public:
    // The live list of the level: the one that started last.
    static inline platform::Ref<ToDoList> toDoList;

    // One instruction display per objective; the index is the objective number.
    std::vector<platform::Ref<platform::GameObject>> instructions;

    void start() override;

    // Objective `a` is done: one step counts 0.1 s later, the next instruction shows 1 s
    // after that (none after the last).
    void CheckMarksEnable(int a) override;
    platform::Routine Waitforsec(int a);
    platform::Routine WaitforNextInstruction(int a);
};

}  // namespace game
