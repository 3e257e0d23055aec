#pragma once
// CreatureDescription: how a creature's model is made, read from content/models/*.json —
// its parts (the pieces the pose rig moves: Body, Head, Tail, legs, wings ...), each a few
// rounded volumes that blend into one smooth surface, the paints its volumes wear, and the
// coats it can be dressed in. Volumes are placed in the model's own space at rest: metres,
// +Y up, +Z ahead, the feet at y = 0.
//
//   {"cell": 0.025,
//    "paints": {"eye": [0.05, 0.04, 0.03], "nose": [0.1, 0.08, 0.08]},
//    "coats": {"grey": {"base": [0.55, 0.56, 0.6], "back": [0.35, 0.36, 0.4], "belly": [0.85, 0.84, 0.8]}},
//    "parts": [
//      {"name": "Body", "volumes": [{"from": [0, 0.6, -0.3], "to": [0, 0.62, 0.3], "radius": [0.17, 0.2]}]},
//      {"name": "LegFrontLeft", "mirror": "LegFrontRight", "pivot": [0.1, 0.55, 0.3],
//       "volumes": [...], "lower": {"pivot": [0.1, 0.3, 0.3], "volumes": [...]}}]}
//
// A volume: "from", "to" (a ball when "to" is left out), "radius" (one number, or the
// radii at from and to), "blend" (metres over which it melts into the part's volumes
// before it; 0 keeps a crisp edge, as eyes want), "paint" ("coat" unless named),
// "squash" (flattening per axis) and "mirror" (true: the same volume on the other side too). A part's "pivot" is what it turns about (the middle of
// its volumes unless given); "mirror" adds the same part on the other side under that
// name; "lower" is the part below a joint (a shin below a knee), turning about its own
// pivot; "cell" gives it a sample spacing of its own. A coat is "base", and optionally "back" (the top of the body), "belly" (the
// underside), "spots" with "spotSize" and "spotShare" (patches), and paints of its own.

#include "platform/model/signed_distance.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Volume {
    RoundCone shape;
    float blend = 0.04f;
    std::string paint = "coat";
};

struct PartDescription {
    std::string name;
    glm::vec3 pivot{0};
    float cell = 0;  // its own sample spacing (a head's eyes want a finer one); 0: the creature's
    std::vector<Volume> volumes;
    // Below a joint: turns about its own pivot and hangs from this part.
    std::vector<PartDescription> lower;
};

struct Coat {
    glm::vec3 base{0.5f};
    std::optional<glm::vec3> back;
    std::optional<glm::vec3> belly;
    std::optional<glm::vec3> spots;
    float spotSize = 0.12f;   // metres across a patch, about
    float spotShare = 0.35f;  // how much of the coat the patches cover, 0 to 1
    std::map<std::string, glm::vec3, std::less<>> paints;
};

struct CreatureDescription {
    float cell = 0.025f;  // metres between the mesh's samples
    std::vector<PartDescription> parts;
    std::map<std::string, glm::vec3, std::less<>> paints;
    std::map<std::string, Coat, std::less<>> coats;

    // The coat by name, or the first one when the name is empty; null when there is none.
    const Coat* coat(std::string_view name) const;
    // A paint's colour in a coat: the coat's own, else the creature's; null when unknown.
    const glm::vec3* paint(const Coat& coat, std::string_view name) const;
};

// Throws ContentError naming `file` and the JSON path of a value it cannot read: unknown
// keys, missing parts, volumes or coats, a paint no coat or creature gives a colour.
CreatureDescription readCreatureDescription(const nlohmann::json& json, const std::string& file);

}  // namespace platform
