/*
 * Picks the main camera, projects world points onto the Screen and turns screen points back into
 * rays. Both directions use the same half-angle tangent and aspect, so a point in front along a
 * screen ray projects back to its pixel. No projection is stored: transform, field of view and
 * Screen size are read at each call.
 */
#include "platform/render/camera.h"

#include "platform/object/game_object.h"
#include "platform/ui/screen.h"
#include "platform/runtime/engine.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kMinFieldOfView = 0.00001f;
constexpr float kMaxFieldOfView = 179.0f;
// A point on the camera's own plane would project infinitely far; it is kept this close.
constexpr float kMinDepth = 1e-6f;

}  // namespace

Ref<Camera> Camera::main() {
    Engine* engine = Engine::currentOrNull();
    return engine ? main(*engine) : Ref<Camera>();
}

Ref<Camera> Camera::main(Engine& engine) {
    Camera* best = nullptr;
    for (GameObject* object : engine.findAllWithTag("MainCamera"))
        for (Camera* camera : object->getComponents<Camera>())
            if (camera->isActiveAndEnabled() && (!best || camera->depth > best->depth)) best = camera;
    return best ? Ref<Camera>(best) : Ref<Camera>();
}

float Camera::aspect() const { return Screen::aspect(); }

float Camera::usableFieldOfView() const {
    // std::clamp would hand a NaN back, since comparisons with it are false.
    if (std::isnan(fieldOfView)) return 60.0f;
    return std::clamp(fieldOfView, kMinFieldOfView, kMaxFieldOfView);
}

glm::vec3 Camera::worldToViewportPoint(glm::vec3 world) const {
    const Transform& t = transform();
    const glm::vec3 local = glm::inverse(t.rotation()) * (world - t.position());
    const float depth = local.z;
    // copysign keeps the side of the camera: a depth of -1e-9 divides as -1e-6. The returned z
    // stays the true depth.
    const float w = std::abs(depth) < kMinDepth ? std::copysign(kMinDepth, depth) : depth;
    const float tanHalf = std::tan(glm::radians(usableFieldOfView()) * 0.5f);
    const float ndcX = local.x / (w * tanHalf * aspect());
    const float ndcY = local.y / (w * tanHalf);
    return {(ndcX + 1) * 0.5f, (ndcY + 1) * 0.5f, depth};
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 world) const {
    const glm::vec3 v = worldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Ray Camera::screenPointToRay(glm::vec2 screen) const {
    const float tanHalf = std::tan(glm::radians(usableFieldOfView()) * 0.5f);
    const float ndcX = screen.x / static_cast<float>(Screen::width()) * 2 - 1;
    // On a Screen 1080 high, y = 810 gives 0.5, halfway from centre to top.
    const float ndcY = screen.y / static_cast<float>(Screen::height()) * 2 - 1;
    const glm::vec3 local(ndcX * tanHalf * aspect(), ndcY * tanHalf, 1);
    const Transform& t = transform();
    Ray ray;
    // local has z = 1, so times nearClip it lies on the near plane; normalising it first would
    // shorten the rays off the centre.
    ray.origin = t.position() + t.rotation() * (local * nearClip);
    ray.direction = glm::normalize(t.rotation() * local);
    return ray;
}

}  // namespace platform
