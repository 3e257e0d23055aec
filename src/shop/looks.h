#pragma once
// Showing exactly one look among a model's alternative looks.

#include "platform/object/game_object.h"

#include <string_view>
#include <vector>

namespace game {

// Hides every look, then shows looks[shown]; a shown index with no look is a logged
// error naming the owner and the list (the rest stay hidden). A negative index shows none
// and is no error when noneAllowed.
void showOneLook(const std::vector<platform::Ref<platform::GameObject>>& looks, int shown,
                 std::string_view owner, std::string_view list, bool noneAllowed = false);

// Shows looks[shown] without hiding the others; the same error for a missing look.
void showLook(const std::vector<platform::Ref<platform::GameObject>>& looks, int shown, std::string_view owner,
              std::string_view list);

}  // namespace game
