#pragma once
// StatePose: moves its object to a pose of its own for each state of the Animator on the
// same object, easing over `seconds`: a gate's leaf swings open on "Gate-Open" and shut on
// "Gate-Close", a portcullis slides up and down. Poses are in the parent's space; a state
// without a pose leaves the object where it is. The pose of the state the animator starts
// in is taken at once.

#include "platform/object/component.h"
#include "platform/object/ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace platform {

class Animator;
class Registry;

struct StatePoseEntry {
    std::string state;
    glm::vec3 position{0};
    glm::vec3 rotation{0};  // Euler degrees
};

class StatePose : public Component {
public:
    std::vector<StatePoseEntry> poses;
    float seconds = 1;

    void start() override;
    void update() override;

    static void registerType(Registry& registry);

private:
    const StatePoseEntry* poseOf(const std::string& state) const;

    Ref<Animator> animator_;
    unsigned seenPlays_ = 0;
    std::string seenState_;
    const StatePoseEntry* target_ = nullptr;
    glm::vec3 fromPosition_{0};
    glm::quat fromRotation_{1, 0, 0, 0};
    float along_ = 1;  // 0 to 1 of the way to the target
};

}  // namespace platform
