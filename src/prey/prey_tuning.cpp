/*
 * Checks an animal's tuning against fixed limits and puts the default in place of a bad value. It
 * handles the behaviour name first, then walks a table of numeric fields, and returns at the first
 * fault with its name and reason. The caller repeats the call until the returned field is empty.
 */
#include "prey/prey_tuning.h"

#include "platform/content/registry.h"

#include <cmath>

namespace game {

TuningFault mendTuning(PreyTuning& tuning) {
    const PreyTuning defaults;
    if (tuning.behaviour != "flee" && tuning.behaviour != "fly" && tuning.behaviour != "fight" &&
        tuning.behaviour != "ambush") {
        // Mended before returning, so the next call gets past this check and on to the numbers.
        tuning.behaviour = defaults.behaviour;
        return {"behaviour", "one of flee, fly, fight, ambush"};
    }
    struct Bound {
        const char* name;
        // A pointer to member lets one loop read and mend whichever float the row names.
        float PreyTuning::*field;
        float least;
        // Tells whether the least value itself is allowed: a damage of 0 passes, a maxHealth of 0
        // does not.
        bool leastIncluded;
        float most;
    };
    // Serves as "no upper limit", since no value compares greater than infinity.
    constexpr float any = INFINITY;
    // Row order is the order in which faults are reported. A new numeric field needs a row here to
    // be checked, besides its entry in registerType.
    static const Bound bounds[] = {
        {"walkSpeed", &PreyTuning::walkSpeed, 0, true, any},
        {"runSpeed", &PreyTuning::runSpeed, 0, true, any},
        {"noticeDistance", &PreyTuning::noticeDistance, 0, true, any},
        {"sneakNoticeDistance", &PreyTuning::sneakNoticeDistance, 0, true, any},
        {"calmDistance", &PreyTuning::calmDistance, 0, true, any},
        {"maxHealth", &PreyTuning::maxHealth, 0, false, any},
        {"damage", &PreyTuning::damage, 0, true, any},
        {"attackRange", &PreyTuning::attackRange, 0, true, any},
        {"attackInterval", &PreyTuning::attackInterval, 0, false, any},
        {"circleRadius", &PreyTuning::circleRadius, 0, true, any},
        {"courage", &PreyTuning::courage, 0, true, 1},
        {"grazeTime", &PreyTuning::grazeTime, 0, false, any},
        {"wanderRadius", &PreyTuning::wanderRadius, 0, true, any},
        {"herdRadius", &PreyTuning::herdRadius, 0, true, any},
        {"lungeDistance", &PreyTuning::lungeDistance, 0, true, any},
        {"lungeSpeed", &PreyTuning::lungeSpeed, 0, true, any},
        {"climbSpeed", &PreyTuning::climbSpeed, 0, true, any},
        {"flightTime", &PreyTuning::flightTime, 0, false, any},
    };
    for (const Bound& b : bounds) {
        float& value = tuning.*b.field;
        // The negated comparisons count NaN as low, because each comparison with NaN is false.
        const bool low = b.leastIncluded ? !(value >= b.least) : !(value > b.least);
        if (low || value > b.most || std::isnan(value)) {
            // The wording fits only a least of 0 and a most of 1 or none; a row with other limits
            // needs its own text.
            const std::string range = b.most == any ? (b.leastIncluded ? "0 or more" : "above 0") : "0 to 1";
            // Kept before the default overwrites it, for the message: a courage of 1.5 reports
            // "1.500000 is out of range (0 to 1)".
            const float was = value;
            value = defaults.*b.field;
            return {b.name, std::to_string(was) + " is out of range (" + range + ")"};
        }
    }
    // An empty field name means nothing was wrong, which ends the loop in PreyBehaviour::start.
    return {};
}

void PreyTuning::registerType(platform::Registry& registry) {
    registry.record<PreyTuning>("PreyTuning")
        .field("species", &PreyTuning::species)
        .field("behaviour", &PreyTuning::behaviour)
        .field("walkSpeed", &PreyTuning::walkSpeed)
        .field("runSpeed", &PreyTuning::runSpeed)
        .field("noticeDistance", &PreyTuning::noticeDistance)
        .field("sneakNoticeDistance", &PreyTuning::sneakNoticeDistance)
        .field("calmDistance", &PreyTuning::calmDistance)
        .field("maxHealth", &PreyTuning::maxHealth)
        .field("damage", &PreyTuning::damage)
        .field("attackRange", &PreyTuning::attackRange)
        .field("attackInterval", &PreyTuning::attackInterval)
        .field("circleRadius", &PreyTuning::circleRadius)
        .field("courage", &PreyTuning::courage)
        .field("grazeTime", &PreyTuning::grazeTime)
        .field("wanderRadius", &PreyTuning::wanderRadius)
        .field("herdRadius", &PreyTuning::herdRadius)
        .field("lungeDistance", &PreyTuning::lungeDistance)
        .field("lungeSpeed", &PreyTuning::lungeSpeed)
        .field("climbSpeed", &PreyTuning::climbSpeed)
        .field("flightTime", &PreyTuning::flightTime);
}

}  // namespace game
