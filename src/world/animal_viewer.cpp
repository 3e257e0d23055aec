/*
 * Spawns the models in a row and keeps one index, current_, which the camera, the buttons and the
 * labels share. Stepping through models goes through frame(), which wraps the index and moves the
 * camera, while stepping through animations is passed to the framed model's turntable. Neither
 * writes the labels: they set dirty_, and lateUpdate() does the writing.
 */
#include "world/animal_viewer.h"

#include "platform/anim/animator.h"
#include "platform/content/registry.h"
#include "platform/log/log.h"

#include <fmt/format.h>

namespace game {

void AnimalViewer::start() {
    const glm::vec3 origin = transform().position();
    for (std::size_t n = 0; n < animals.size(); ++n) {
        // The place in the row comes from the models spawned so far, not from n, so an empty entry
        // leaves no gap. With spacing 4 and the second of three entries empty, the models stand at
        // 0 and 4.
        if (!animals[n]) continue;
        // Each model faces the camera, which looks along +Z.
        platform::GameObject* model = platform::spawn(*animals[n], origin + glm::vec3(spacing * float(models_.size()), 0, 0),
                                                      platform::quatFromEuler({0, 180, 0}), &gameObject());
        if (model) models_.emplace_back(model);
    }
    if (models_.empty()) platform::log::error("AnimalViewer on {}: animals holds no model to show", gameObject().name());
    frame(0);
}

void AnimalViewer::frame(int index) {
    const int count = static_cast<int>(models_.size());
    if (count == 0) return;
    // The % operator keeps the sign of its left side, so count is added before the second one.
    // With 5 models, -1 becomes 4 and 5 becomes 0.
    current_ = ((index % count) + count) % count;
    // Set before the rig is checked, so the labels follow the choice even without a camera rig.
    dirty_ = true;
    platform::GameObject* model = models_[static_cast<std::size_t>(current_)].get();
    if (!cameraRig || !model) return;
    const glm::vec3 at = model->transform().position();
    // For a model at (4, 0, 0) the camera stands at (4, 2.2, -6.5), looking slightly down at a
    // point 0.6 above the model's origin.
    cameraRig->transform().setPosition(at + glm::vec3(0, 2.2f, -6.5f));
    cameraRig->transform().lookAt(at + glm::vec3(0, 0.6f, 0));
}

// Null when there are no models, when the framed one is gone or when it carries no DemoAnimator,
// so callers have to check.
DemoAnimator* AnimalViewer::turntable() const {
    if (models_.empty()) return nullptr;
    platform::GameObject* model = models_[static_cast<std::size_t>(current_)].get();
    return model ? model->getComponent<DemoAnimator>() : nullptr;
}

void AnimalViewer::NextAnimal() { frame(current_ + 1); }
void AnimalViewer::BackAnimal() { frame(current_ - 1); }

void AnimalViewer::NextAnimation() {
    if (DemoAnimator* table = turntable()) table->NextAnimation();
    dirty_ = true;
}

void AnimalViewer::BackAnimation() {
    if (DemoAnimator* table = turntable()) table->BackAnimation();
    dirty_ = true;
}

// After the turntables have handed their animators the number, the labels say what shows.
void AnimalViewer::lateUpdate() {
    if (!dirty_) return;
    // Cleared before the checks below, so a missing model or label is not tried again until a
    // button marks the labels once more.
    dirty_ = false;
    platform::GameObject* model = models_.empty() ? nullptr : models_[static_cast<std::size_t>(current_)].get();
    if (!model) return;
    if (animalName) animalName->setText(model->name());
    const auto* animator = model->getComponent<platform::Animator>();
    const DemoAnimator* table = turntable();
    if (animationName && animator && table)
        animationName->setText(fmt::format("{} ({})", animator->currentState(), table->number()));
}

void AnimalViewer::registerType(platform::Registry& registry) {
    registry.component<AnimalViewer>("AnimalViewer")
        .field("animals", &AnimalViewer::animals)
        .field("spacing", &AnimalViewer::spacing)
        .field("cameraRig", &AnimalViewer::cameraRig)
        .field("animalName", &AnimalViewer::animalName)
        .field("animationName", &AnimalViewer::animationName)
        .op("NextAnimal", &AnimalViewer::NextAnimal)
        .op("BackAnimal", &AnimalViewer::BackAnimal)
        .op("NextAnimation", &AnimalViewer::NextAnimation)
        .op("BackAnimation", &AnimalViewer::BackAnimation);
}

}  // namespace game
