/*
 * Turns a creature's JSON into a checked CreatureDescription, or throws ContentError at the first
 * value it cannot accept. A Reader walks the tree, carrying the JSON path along so that an error
 * can say where it arose. Mirrored volumes and parts are written out as ordinary ones while
 * reading, so users of the description need not know about mirroring. Paint names are checked
 * last, once the parts, coats and shared paints are all there to compare. The lookups at the end
 * return pointers into the description's own maps, valid only while those entries live.
 */
#include "platform/model/creature_description.h"

#include "platform/content/content_error.h"

#include <cmath>
#include <initializer_list>

namespace platform {
namespace {

using nlohmann::json;

// Holds the file name by reference, so it must not outlive the string it was made with. The
// methods build on one another: number does the range check for vec3, vec3 for colour, and colour
// for paints and coat.
struct Reader {
    const std::string& file;

    // Being noreturn, it lets the callers go straight on to use a value after a failed check,
    // without a return of their own.
    [[noreturn]] void fail(const std::string& path, const std::string& message) const {
        throw ContentError(file, path, message);
    }

    // Refuses a key outside the list, so that a misspelt optional key such as "blnd" is an error
    // and does not quietly leave the default in place.
    const json& object(const json& j, const std::string& path, std::initializer_list<const char*> keys) const {
        if (!j.is_object()) fail(path, "expected an object, found " + std::string(j.type_name()));
        for (const auto& [key, value] : j.items()) {
            bool known = false;
            for (const char* k : keys) known = known || key == k;
            if (!known) fail(path + "." + key, "unknown key '" + key + "'");
        }
        return j;
    }

    // Both bounds are allowed values. The isfinite test is needed as well, since NaN compares
    // false with either bound and would pass.
    float number(const json& j, const std::string& path, float low, float high) const {
        if (!j.is_number()) fail(path, "expected a number, found " + std::string(j.type_name()));
        const float v = j.get<float>();
        if (!std::isfinite(v) || v < low || v > high)
            fail(path, "expected a number from " + std::to_string(low) + " to " + std::to_string(high));
        return v;
    }

    // The limit applies to each component in both directions, so by default a coordinate lies from
    // -100 to 100.
    glm::vec3 vec3(const json& j, const std::string& path, float limit = 100) const {
        if (!j.is_array() || j.size() != 3) fail(path, "expected three numbers");
        glm::vec3 v;
        for (int i = 0; i < 3; ++i) v[i] = number(j[i], path + "[" + std::to_string(i) + "]", -limit, limit);
        return v;
    }

    // The range is checked twice: vec3 refuses a component such as 150, and the test here one such
    // as 1.5 or -0.2.
    glm::vec3 colour(const json& j, const std::string& path) const {
        const glm::vec3 c = vec3(j, path);
        if (glm::any(glm::lessThan(c, glm::vec3(0))) || glm::any(glm::greaterThan(c, glm::vec3(1))))
            fail(path, "expected a colour of three numbers from 0 to 1");
        return c;
    }

    std::map<std::string, glm::vec3, std::less<>> paints(const json& j, const std::string& path) const {
        if (!j.is_object()) fail(path, "expected an object of paint colours");
        std::map<std::string, glm::vec3, std::less<>> out;
        for (const auto& [name, value] : j.items()) out[name] = colour(value, path + "." + name);
        return out;
    }

    // Reads one volume as it is written. The "mirror" key is allowed here but acted on in part(),
    // since it adds a second volume and this returns just one.
    Volume volume(const json& j, const std::string& path) const {
        object(j, path, {"from", "to", "radius", "blend", "paint", "squash", "mirror"});
        Volume v;
        if (!j.contains("from")) fail(path, "a volume needs 'from'");
        v.shape.from = vec3(j["from"], path + ".from");
        // With equal ends the cone shrinks to a ball around from.
        v.shape.to = j.contains("to") ? vec3(j["to"], path + ".to") : v.shape.from;
        if (!j.contains("radius")) fail(path, "a volume needs 'radius'");
        const json& r = j["radius"];
        // Two radii taper the volume: [0.17, 0.2] gives 0.17 at from and 0.2 at to, while a single
        // number serves both ends. Neither can be zero, as the least allowed is 0.001.
        if (r.is_array()) {
            if (r.size() != 2) fail(path + ".radius", "expected one radius or two");
            v.shape.fromRadius = number(r[0], path + ".radius[0]", 0.001f, 10);
            v.shape.toRadius = number(r[1], path + ".radius[1]", 0.001f, 10);
        } else {
            v.shape.fromRadius = v.shape.toRadius = number(r, path + ".radius", 0.001f, 10);
        }
        if (j.contains("blend")) v.blend = number(j["blend"], path + ".blend", 0, 1);
        if (j.contains("squash")) {
            v.shape.squash = vec3(j["squash"], path + ".squash");
            // vec3 alone would let zero and negative factors through.
            if (glm::any(glm::lessThan(v.shape.squash, glm::vec3(0.05f))))
                fail(path + ".squash", "a squash is at least 0.05 on every axis");
        }
        if (j.contains("paint")) {
            if (!j["paint"].is_string()) fail(path + ".paint", "expected a paint name");
            v.paint = j["paint"].get<std::string>();
        }
        return v;
    }

    // The part, and its mirror image under the other name when it asks for one.
    void part(const json& j, const std::string& path, std::vector<PartDescription>& out) const {
        // Appends one or two parts to out. The order inside matters: volumes come before the
        // pivot, which may be worked out from them, and the lower parts come before the mirror
        // image, which copies the finished part whole.
        object(j, path, {"name", "pivot", "volumes", "lower", "mirror", "cell"});
        PartDescription p;
        if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
            fail(path, "a part needs a name");
        p.name = j["name"].get<std::string>();
        if (!j.contains("volumes") || !j["volumes"].is_array() || j["volumes"].empty())
            fail(path, "a part needs volumes");
        for (std::size_t i = 0; i < j["volumes"].size(); ++i) {
            const json& v = j["volumes"][i];
            const std::string at = path + ".volumes[" + std::to_string(i) + "]";
            // The original goes in first and its mirror image straight after, so later volumes in
            // the file blend over both. The copy keeps the blend, paint and squash.
            p.volumes.push_back(volume(v, at));
            if (v.contains("mirror")) {
                if (!v["mirror"].is_boolean()) fail(at + ".mirror", "expected true or false");
                if (v["mirror"].get<bool>()) p.volumes.push_back(mirrored(p.volumes.back()));
            }
        }
        if (j.contains("cell")) p.cell = number(j["cell"], path + ".cell", 0.005f, 1);
        if (j.contains("pivot")) {
            p.pivot = vec3(j["pivot"], path + ".pivot");
        } else {
            // The default pivot is the middle of the box around the volumes' ends, mirrored ones
            // included; radii are not counted. Ends at (0, 0.6, -0.3) and (0, 0.62, 0.3) give (0,
            // 0.61, 0). Coordinates stay within 100 and there is at least one volume, so the huge
            // starting values are replaced.
            glm::vec3 low(1e9f), high(-1e9f);
            for (const Volume& v : p.volumes) {
                low = glm::min(low, glm::min(v.shape.from, v.shape.to));
                high = glm::max(high, glm::max(v.shape.from, v.shape.to));
            }
            p.pivot = (low + high) * 0.5f;
        }
        if (j.contains("lower")) {
            std::vector<PartDescription> below;
            // A copy, because a missing name is filled in before part() insists on one. A value
            // that is not an object is passed on as it is, for part() to refuse.
            json lower = j["lower"];
            if (lower.is_object() && !lower.contains("name")) lower["name"] = "Lower";
            // Read into a list of its own, since a lower part with a "mirror" yields two entries.
            // The recursion allows joints below joints.
            part(lower, path + ".lower", below);
            p.lower = std::move(below);
        }
        out.push_back(p);
        if (j.contains("mirror")) {
            if (!j["mirror"].is_string() || j["mirror"].get<std::string>().empty())
                fail(path + ".mirror", "expected the mirrored part's name");
            // Mirrored from the finished part, so the image has the same cell, paints and lower
            // parts, and a pivot worked out above is flipped with the rest.
            PartDescription m = mirrored(p);
            m.name = j["mirror"].get<std::string>();
            out.push_back(std::move(m));
        }
    }

    // Left and right are the two sides of x = 0, so only x changes sign: a pivot at (0.1, 0.55,
    // 0.3) goes to (-0.1, 0.55, 0.3).
    static glm::vec3 flip(glm::vec3 v) { return {-v.x, v.y, v.z}; }

    // Squash is a factor per axis and has no side, so it stays as it is.
    static Volume mirrored(Volume v) {
        v.shape.from = flip(v.shape.from);
        v.shape.to = flip(v.shape.to);
        return v;
    }

    // Takes a copy and flips all that has a place in model space, down through the lower parts.
    // Those have pivots in the same space, not relative to this part, so each must be flipped too.
    static PartDescription mirrored(PartDescription p) {
        p.pivot = flip(p.pivot);
        for (Volume& v : p.volumes) v = mirrored(v);
        for (PartDescription& below : p.lower) {
            const std::string name = below.name;
            below = mirrored(below);
            below.name = name;
        }
        return p;
    }

    Coat coat(const json& j, const std::string& path) const {
        object(j, path, {"base", "back", "belly", "spots", "spotSize", "spotShare", "paints"});
        Coat c;
        if (!j.contains("base")) fail(path, "a coat needs a 'base' colour");
        c.base = colour(j["base"], path + ".base");
        if (j.contains("back")) c.back = colour(j["back"], path + ".back");
        if (j.contains("belly")) c.belly = colour(j["belly"], path + ".belly");
        if (j.contains("spots")) c.spots = colour(j["spots"], path + ".spots");
        if (j.contains("spotSize")) c.spotSize = number(j["spotSize"], path + ".spotSize", 0.01f, 10);
        if (j.contains("spotShare")) c.spotShare = number(j["spotShare"], path + ".spotShare", 0, 1);
        if (j.contains("paints")) c.paints = paints(j["paints"], path + ".paints");
        return c;
    }
};

// Requires every coat to be able to colour every volume, so that a gap shows when the file is read
// and not when a rarely used coat is first worn.
void checkPaints(const CreatureDescription& d, const std::vector<PartDescription>& parts, const std::string& file,
                 const std::string& path) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (const Volume& v : parts[i].volumes) {
            // "coat" stands for the coat's own pattern and is not a name to look up.
            if (v.paint == "coat") continue;
            for (const auto& [name, coat] : d.coats)
                if (!d.paint(coat, v.paint))
                    throw ContentError(file, path + "[" + std::to_string(i) + "]",
                                       "part " + parts[i].name + " wears paint '" + v.paint +
                                           "', which coat '" + name + "' and the creature's paints lack");
        }
        checkPaints(d, parts[i].lower, file, path + "[" + std::to_string(i) + "].lower");
    }
}

}  // namespace

const Coat* CreatureDescription::coat(std::string_view name) const {
    if (coats.empty()) return nullptr;
    // The map is sorted by name, so the first coat is the first in that order and not in the file:
    // "brown" comes before "grey" wherever they are written.
    if (name.empty()) return &coats.begin()->second;
    const auto it = coats.find(name);
    return it != coats.end() ? &it->second : nullptr;
}

// The coat's own paints are searched first, so a coat can override a shared colour, such as giving
// "eye" a different one.
const glm::vec3* CreatureDescription::paint(const Coat& coat, std::string_view name) const {
    if (const auto it = coat.paints.find(name); it != coat.paints.end()) return &it->second;
    if (const auto it = paints.find(name); it != paints.end()) return &it->second;
    return nullptr;
}

CreatureDescription readCreatureDescription(const json& j, const std::string& file) {
    const Reader r{file};
    r.object(j, "", {"cell", "paints", "coats", "parts"});
    CreatureDescription d;
    if (j.contains("cell")) d.cell = r.number(j["cell"], "cell", 0.005f, 1);
    if (j.contains("paints")) d.paints = r.paints(j["paints"], "paints");
    if (!j.contains("coats") || !j["coats"].is_object() || j["coats"].empty())
        r.fail("coats", "a creature needs at least one coat");
    for (const auto& [name, value] : j["coats"].items()) d.coats[name] = r.coat(value, "coats." + name);
    if (!j.contains("parts") || !j["parts"].is_array() || j["parts"].empty())
        r.fail("parts", "a creature needs at least one part");
    for (std::size_t i = 0; i < j["parts"].size(); ++i)
        r.part(j["parts"][i], "parts[" + std::to_string(i) + "]", d.parts);
    // Has to wait until here: it looks through the coats and the creature's paints, and follows
    // the parts into their lower ones.
    checkPaints(d, d.parts, file, "parts");
    return d;
}

}  // namespace platform
