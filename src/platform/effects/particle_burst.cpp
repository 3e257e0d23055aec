/*
 * Makes a fixed pool of child objects on waking and reuses it for every burst. Play gives each
 * piece a velocity, a spin and a fresh age and shows it; update then moves the shown pieces until
 * their age reaches the lifetime and hides them again. The count of flying pieces links the two,
 * letting update return at once when nothing is in the air.
 */
#include "platform/effects/particle_burst.h"

#include "platform/content/registry.h"
#include "platform/object/game_object.h"
#include "platform/runtime/engine.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

void ParticleBurst::wake() {
    // Reseeding here makes the sequence of throws repeat for the same seed.
    random_.reseed(static_cast<std::uint64_t>(seed));
    const int pieces = std::clamp(count, 0, kMaxPieces);
    pieces_.clear();
    pieces_.reserve(static_cast<std::size_t>(pieces));
    for (int i = 0; i < pieces; ++i) {
        GameObject& piece = engine().createObject("Piece", &gameObject());
        auto& look = piece.addComponent<MeshRenderer>();
        look.shape = shape;
        // A box becomes a flat flake: size 0.08 gives 0.08 by 0.012 by 0.048.
        look.size = shape == Shape::Box ? glm::vec3(size, size * 0.15f, size * 0.6f) : glm::vec3(size);
        look.color = colors.empty() ? glm::vec4(1) : colors[static_cast<std::size_t>(i) % colors.size()];
        piece.setActive(false);
        pieces_.push_back({Ref<GameObject>(piece)});
    }
}

void ParticleBurst::onEnable() {
    if (playOnEnable) Play();
}

void ParticleBurst::Play() {
    const float cone = glm::radians(std::clamp(spread, 0.0f, 180.0f));
    const Quat toWorld = transform().rotation();
    // Pieces still in the air are thrown again below, so the count restarts instead of adding up.
    flying_ = 0;
    for (Piece& p : pieces_) {
        GameObject* piece = p.object.get();
        if (!piece) continue;
        // A direction within the cone round up, spread evenly over its cap.
        const float around = random_.range(0.0f, 6.2831853f);
        // Drawing the cosine evenly, not the angle, avoids crowding at the axis. With spread 50, a
        // draw of 0 gives 0 degrees, 0.5 about 35 and 1 the full 50.
        const float tilt = std::acos(1 - random_.value() * (1 - std::cos(cone)));
        const glm::vec3 local(std::sin(tilt) * std::cos(around), std::cos(tilt), std::sin(tilt) * std::sin(around));
        p.velocity = toWorld * local * (speed * random_.range(0.6f, 1.2f));
        // The fixed 0.3 keeps the vector from being zero, which normalize could not handle.
        p.spin = glm::normalize(glm::vec3(random_.range(-1.0f, 1.0f), random_.range(-1.0f, 1.0f), 0.3f)) *
                 random_.range(180.0f, 720.0f);
        p.age = 0;
        Transform& t = piece->transform();
        t.setLocalPosition(glm::vec3(0));
        t.setLocalScale(glm::vec3(1));
        piece->setActive(true);
        ++flying_;
    }
}

void ParticleBurst::update() {
    if (flying_ == 0) return;
    const auto seconds = static_cast<float>(engine().deltaTime());
    // Written this way round, the test also turns away NaN.
    if (!(seconds > 0)) return;
    // The floor keeps the division by life below from meeting zero or a negative lifetime.
    const float life = std::max(lifetime, 0.01f);
    for (Piece& p : pieces_) {
        GameObject* piece = p.object.get();
        if (!piece || !piece->activeSelf()) continue;
        p.age += seconds;
        if (p.age >= life) {
            piece->setActive(false);
            --flying_;
            continue;
        }
        p.velocity.y -= gravity * seconds;
        Transform& t = piece->transform();
        // Moved in world space, so turning the emitter does not bend the velocity of pieces
        // already thrown.
        t.setPosition(t.position() + p.velocity * seconds);
        const float turn = glm::length(p.spin);
        if (turn > 0) t.setRotation(glm::angleAxis(glm::radians(turn * seconds), p.spin / turn) * t.rotation());
        // Full size for most of the flight, then gone.
        const float left = 1 - p.age / life;
        // Shrinking starts in the last third: with a lifetime of 1.2, scale is 1 until 0.8 seconds
        // and 0.5 at 1.0.
        t.setLocalScale(glm::vec3(std::min(1.0f, left * 3)));
    }
}

void ParticleBurst::registerType(Registry& registry) {
    registry.component<ParticleBurst>("ParticleBurst")
        .field("count", &ParticleBurst::count)
        .field("speed", &ParticleBurst::speed)
        .field("spread", &ParticleBurst::spread)
        .field("gravity", &ParticleBurst::gravity)
        .field("lifetime", &ParticleBurst::lifetime)
        .field("size", &ParticleBurst::size)
        .field("shape", &ParticleBurst::shape)
        .field("colors", &ParticleBurst::colors)
        .field("playOnEnable", &ParticleBurst::playOnEnable)
        .field("seed", &ParticleBurst::seed)
        .op("Play", &ParticleBurst::Play);
}

}  // namespace platform
