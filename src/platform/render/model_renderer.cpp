/*
 * Wraps finished mesh data in a shared, read-only object with its bounds and a fresh id.
 */
#include "platform/render/model_renderer.h"

#include <atomic>

namespace platform {

std::shared_ptr<const BuiltMesh> BuiltMesh::make(MeshData data) {
    static std::atomic<std::uint64_t> next{1};
    auto mesh = std::make_shared<BuiltMesh>();
    if (!data.vertices.empty()) {
        // Starts from a real vertex so the origin isn't counted in; an empty mesh keeps zero
        // bounds.
        mesh->low = mesh->high = data.vertices.front().position;
        for (const Vertex& v : data.vertices) {
            mesh->low = glm::min(mesh->low, v.position);
            mesh->high = glm::max(mesh->high, v.position);
        }
    }
    mesh->data = std::move(data);
    mesh->id = next++;
    return mesh;
}

}  // namespace platform
