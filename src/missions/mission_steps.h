#pragma once
// The small steps every mission component takes beside showing and hiding its scene
// objects (core/scene_references.h): playing sounds, vibrating and counting progress
// through the game manager, and ticking objectives on the live to-do list. An absent
// singleton is a warning, and the sequence goes on.

#include "core/scene_references.h"

#include <string_view>

namespace game::missions {

// Through GameManager.Instance.
void playSound(std::string_view name);
void countStep();       // KillEnemy()
void failLevel();       // GameOver()
void completeLevel();   // GameComplete()
void vibrate();         // BtnVibration()

// Through ToDoList.toDoList: objective `a` is done.
void tickObjective(int a);

}  // namespace game::missions
