#pragma once
// PreyTuning: how one species behaves, a data asset under content/assets/prey/ — how it
// reacts to the wolf (`behaviour`), its speeds, how far it notices the wolf, its health,
// the damage it deals and its courage. Distances are metres, speeds metres per second,
// times seconds.

#include <string>

namespace platform {
class Registry;
}

namespace game {

struct PreyTuning {
    std::string species;
    // "flee" (runs), "fly" (takes flight), "fight" (stands and fights back), "ambush"
    // (lies in wait in water and lunges).
    std::string behaviour = "flee";
    float walkSpeed = 1.2f;
    float runSpeed = 6.0f;
    float noticeDistance = 18;       // a wolf walking or running upright
    float sneakNoticeDistance = 5;   // a sneaking wolf
    float calmDistance = 30;         // beyond it a fleeing or fighting animal calms down
    float maxHealth = 40;
    float damage = 0;                // per bite or swipe
    float attackRange = 1.8f;
    float attackInterval = 1.5f;
    float circleRadius = 0;          // fighters that circle before they bite; 0 charges straight
    float courage = 0;               // 0 to 1: a fighter flees below (1 - courage) of its health
    float grazeTime = 4;             // between two wanders
    float wanderRadius = 6;
    float herdRadius = 0;            // 0: it keeps no herd
    float lungeDistance = 5;
    float lungeSpeed = 9;
    float climbSpeed = 3;            // taking flight
    float flightTime = 3;            // then it is gone

    static void registerType(platform::Registry& registry);
};

// The first field out of range (its name and the reason) after putting it back to its
// default; empty when the tuning is sound.
struct TuningFault {
    std::string field;
    std::string reason;
};
TuningFault mendTuning(PreyTuning& tuning);

}  // namespace game
