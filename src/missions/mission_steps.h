#pragma once
// The small steps every mission component takes: showing and hiding the objects its scene
// gave it, playing sounds, vibrating and counting progress through the game manager, and
// ticking objectives on the live to-do list. A scene reference left unset is a logged error
// naming the component and the field, and only that step is skipped; an absent singleton
// is a warning, and the sequence goes on.

#include "platform/object/game_object.h"
#include "platform/object/ref.h"

#include <string_view>

namespace platform {
class Animator;
}

namespace game::missions {

// Shows or hides a scene object; `owner` and `field` name it when it is unset.
void setShown(const platform::Ref<platform::GameObject>& object, bool shown, std::string_view owner,
              std::string_view field);
// The object, if set, is shown or hidden; an unset one is skipped silently.
void setShownIfSet(const platform::Ref<platform::GameObject>& object, bool shown);
// Plays an animator state by name.
void playState(const platform::Ref<platform::Animator>& animator, std::string_view state, std::string_view owner,
               std::string_view field);

// Through GameManager.Instance.
void playSound(std::string_view name);
void countStep();       // KillEnemy()
void failLevel();       // GameOver()
void completeLevel();   // GameComplete()
void vibrate();         // BtnVibration()

// Through ToDoList.toDoList: objective `a` is done.
void tickObjective(int a);

}  // namespace game::missions
