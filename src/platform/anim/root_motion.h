#pragma once
// RootMotion: the ground an animation covers. While the object's Animator is in one of
// `states`, the animal runs forward at `speed`, turning at most `turnSpeed` degrees a
// second: away from the nearest shown object tagged `fleeFrom` that is within
// `fleeDistance`, and back toward where it started when it strays beyond `range`, so a
// fleeing animal zigzags about its home ground instead of leaving the level. It stands
// on the terrain where there is one. In any other state it stays where it is.

#include "platform/object/component.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace platform {

class Animator;
class Registry;

class RootMotion : public Component {
public:
    std::vector<std::string> states;
    float speed = 2.5f;        // metres a second
    float turnSpeed = 240;     // degrees a second
    std::string fleeFrom = "PlayerWolf";
    float fleeDistance = 6;
    float range = 4;           // metres from home before it turns back

    bool moving() const;
    glm::vec3 home() const { return home_; }

    void start() override;
    void update() override;

    static void registerType(Registry& registry);

private:
    // The way it wants to run, on the ground (unit length, or zero to keep its heading).
    glm::vec3 wantedHeading() const;

    Animator* animator_ = nullptr;
    glm::vec3 home_{0};
};

}  // namespace platform
