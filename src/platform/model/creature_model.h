#pragma once
// CreatureModel: dresses its object in a creature built from content — when it wakes it
// adds the model's parts as child objects (Body, Head, Tail, the legs with their lower
// halves, wings ...), each drawing its part's mesh, and a soft shadow on the ground under
// the body. A PoseRig after it on the same object poses those parts. A model that cannot
// be built is a logged error and the object stays as it was.

#include "platform/object/component.h"

#include <string>

namespace platform {

class Registry;

class CreatureModel : public Component {
public:
    std::string model;  // "wolf" reads models/wolf.json
    std::string coat;   // one of its coats; its first when empty
    bool shadow = true;

    // The parts it added, and how many triangles they have.
    int partCount() const { return parts_; }
    std::size_t triangleCount() const { return triangles_; }

    void wake() override;

    static void registerType(Registry& registry);

private:
    int parts_ = 0;
    std::size_t triangles_ = 0;
};

}  // namespace platform
