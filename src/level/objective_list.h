#pragma once
// The live to-do list of the level's objectives, as the kill manager ticks them. The
// to-do list publishes ToDoList.toDoList here.

#include "core/published.h"

namespace game {

class ObjectiveList {
public:
    static inline Published<ObjectiveList> toDoList;

    // Objective `a` is done.
    virtual void CheckMarksEnable(int a) = 0;

protected:
    ~ObjectiveList() = default;
};

}  // namespace game
