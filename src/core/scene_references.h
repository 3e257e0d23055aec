#pragma once
// What a component does when the scene left one of its references unset. A reference the
// component needs: the step that needs it is skipped and a logged error names the component
// and the field ("Shop: buyButton is not set; it cannot be shown"); the rest of the sequence
// goes on. A reference the game calls optional (the scene "may leave it unset") goes
// through the IfSet form and is skipped without a word.
//
//     setShown(marker, false, "checkpoint " + gameObject().name(), "marker");
//     const SceneReferences refs{"Shop"};   refs.show(buyButton, "buyButton");

#include "platform/object/game_object.h"
#include "platform/object/ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Animator;
namespace ui {
class Text;
}
}  // namespace platform

namespace game {

// Logs "owner: field is not set; consequence".
void reportUnset(std::string_view owner, std::string_view field, std::string_view consequence);

// The target, or null after reporting the unset field with its consequence.
template <class T>
T* required(const platform::Ref<T>& ref, std::string_view owner, std::string_view field, std::string_view consequence) {
    T* target = ref.get();
    if (target == nullptr) reportUnset(owner, field, consequence);
    return target;
}

void setShown(const platform::Ref<platform::GameObject>& object, bool shown, std::string_view owner,
              std::string_view field);
// Hides every element; an unset one is named by its index ("scenes[2]").
void hideAll(const std::vector<platform::Ref<platform::GameObject>>& objects, std::string_view owner,
             std::string_view field);
// For an optional reference: shown or hidden if set, otherwise nothing.
void setShownIfSet(const platform::Ref<platform::GameObject>& object, bool shown);
void playState(const platform::Ref<platform::Animator>& animator, std::string_view state, std::string_view owner,
               std::string_view field);
void setText(const platform::Ref<platform::ui::Text>& text, const std::string& value, std::string_view owner,
             std::string_view field);

// The same steps for one component, which names itself once.
class SceneReferences {
public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    explicit SceneReferences(std::string owner) : owner_(std::move(owner)) {}

    const std::string& owner() const { return owner_; }

    void show(const ObjectRef& object, std::string_view field) const { setShown(object, true, owner_, field); }
    void hide(const ObjectRef& object, std::string_view field) const { setShown(object, false, owner_, field); }
    void hideAll(const std::vector<ObjectRef>& objects, std::string_view field) const {
        game::hideAll(objects, owner_, field);
    }
    void play(const platform::Ref<platform::Animator>& animator, std::string_view state, std::string_view field) const {
        playState(animator, state, owner_, field);
    }
    void text(const platform::Ref<platform::ui::Text>& label, const std::string& value, std::string_view field) const {
        setText(label, value, owner_, field);
    }

private:
    std::string owner_;
};

}  // namespace game
