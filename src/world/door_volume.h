#pragma once
// DoorVolume: what every door and gate of the levels shares. Its object's trigger volume
// shows the door's on-screen button (or toggle) when a collider tagged "Animal" (the
// wolf's door-sensing collider) enters it and hides it when such a collider leaves; other
// tags are ignored. Entries and exits are not counted: any exit hides the button.
//
// Each door says which field holds its button and what leaving does beyond hiding it, and
// binds its own press operation.

#include "platform/anim/animator.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"

#include <string_view>

namespace game {

class DoorVolume : public platform::Component {
public:
    void onContactBegin(platform::Collider& other) override;
    void onContactEnd(platform::Collider& other) override;

protected:
    // The component's registered name, for the log.
    explicit DoorVolume(std::string_view type) : type_(type) {}

    virtual platform::Ref<platform::GameObject>& button() = 0;
    virtual std::string_view buttonField() const = 0;
    // The wolf has left the volume; the button is already hidden.
    virtual void animalLeft() {}

    void showButton(bool shown);
    void play(const platform::Ref<platform::Animator>& animator, std::string_view field, std::string_view state);
    static void sound(std::string_view name);

private:
    std::string_view type_;
};

}  // namespace game
