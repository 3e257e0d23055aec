/*
 * Applies one step to a scene reference, or logs an error naming the owner, the field and what is
 * lost when the reference is empty. The object steps go through required, while playState and
 * setText test the reference themselves and so build their message only on failure. Nothing here
 * throws for an unset reference, so the caller's sequence continues.
 */
#include "core/scene_references.h"

#include "platform/anim/animator.h"
#include "platform/log/log.h"
#include "platform/ui/text.h"

#include <fmt/format.h>

namespace game {

void reportUnset(std::string_view owner, std::string_view field, std::string_view consequence) {
    platform::log::error("{}: {} is not set; {}", owner, field, consequence);
}

void setShown(const platform::Ref<platform::GameObject>& object, bool shown, std::string_view owner,
              std::string_view field) {
    if (platform::GameObject* o = required(object, owner, field, shown ? "it cannot be shown" : "it cannot be hidden"))
        o->setActive(shown);
}

void setShownIfSet(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* o = object.get()) o->setActive(shown);
}

void playState(const platform::Ref<platform::Animator>& animator, std::string_view state, std::string_view owner,
               std::string_view field) {
    if (platform::Animator* a = animator.get()) a->play(state);
    else reportUnset(owner, field, fmt::format("it cannot play \"{}\"", state));
}

void setText(const platform::Ref<platform::ui::Text>& text, const std::string& value, std::string_view owner,
             std::string_view field) {
    if (platform::ui::Text* t = text.get()) t->setText(value);
    else reportUnset(owner, field, fmt::format("it cannot show \"{}\"", value));
}

void hideAll(const std::vector<platform::Ref<platform::GameObject>>& objects, std::string_view owner,
             std::string_view field) {
    // Each element is handled separately, so an unset one is reported, as "scenes[2]" for the
    // third, and the rest are still hidden.
    for (std::size_t i = 0; i < objects.size(); ++i) setShown(objects[i], false, owner, fmt::format("{}[{}]", field, i));
}

}  // namespace game
