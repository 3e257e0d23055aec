#pragma once
// AnimalViewer: the animal viewer scene's stand. It sets every animal model of `animals`
// out in a row on its own turntable, frames one of them with the camera rig, and steps
// through the models (NextAnimal, BackAnimal) and through the framed model's animations
// (NextAnimation, BackAnimation, through its turntable). A new model is a template with a
// turntable on its root, added to the list: no code changes.

#include "platform/content/template.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/ui/text.h"
#include "world/demo_animator.h"

#include <memory>
#include <vector>

namespace platform {
class Registry;
}

namespace game {

class AnimalViewer : public platform::Component {
public:
    std::vector<std::shared_ptr<const platform::Template>> animals;
    float spacing = 4;
    platform::Ref<platform::GameObject> cameraRig;
    platform::Ref<platform::ui::Text> animalName;
    platform::Ref<platform::ui::Text> animationName;

    void start() override;
    void lateUpdate() override;
    void NextAnimal();
    void BackAnimal();
    void NextAnimation();
    void BackAnimation();
    int shown() const { return current_; }
    DemoAnimator* turntable() const;

    static void registerType(platform::Registry& registry);

private:
    void frame(int index);

    std::vector<platform::Ref<platform::GameObject>> models_;
    int current_ = 0;
    bool dirty_ = true;
};

}  // namespace game
