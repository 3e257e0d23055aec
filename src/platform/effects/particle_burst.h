#pragma once
// ParticleBurst: a puff of small pieces thrown out from its object — confetti at a
// checkpoint, dust and fur at a strike, a splash where ducks take off. Its pieces are made
// once, when it wakes (child objects drawing a small shape, hidden until thrown), so a
// burst costs no allocation; Play throws them all again from where the object is now. The
// pieces fly out within `spread` degrees of the object's up axis, fall under gravity,
// tumble, and shrink away over their lifetime.

#include "platform/content/codec.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/random.h"

#include <glm/glm.hpp>

#include <vector>

namespace platform {

class Registry;

class ParticleBurst : public Component {
public:
    static constexpr int kMaxPieces = 96;

    int count = 24;                 // pieces a burst throws (at most kMaxPieces)
    float speed = 4;                // metres per second they leave at (each varies about it)
    float spread = 50;              // degrees from the object's up axis
    float gravity = 9.8f;           // metres per second squared, downward
    float lifetime = 1.2f;          // seconds a piece flies
    float size = 0.08f;             // metres across a piece
    Shape shape = Shape::Box;
    std::vector<glm::vec4> colors{{1, 0.85f, 0.3f, 1}};
    bool playOnEnable = false;      // throw a burst whenever the object is shown
    int seed = 7;

    // Throws a burst from where the object is; a burst still in the air starts over.
    void Play();
    // Pieces in the air.
    int flying() const { return flying_; }

    void wake() override;
    void onEnable() override;
    void update() override;

    static void registerType(Registry& registry);

private:
    struct Piece {
        Ref<GameObject> object;
        glm::vec3 velocity{0};
        glm::vec3 spin{0};  // axis times degrees per second
        float age = 0;
    };
    std::vector<Piece> pieces_;
    int flying_ = 0;
    Random random_{7};
};

}  // namespace platform
