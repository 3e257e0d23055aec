#pragma once
// ModelRenderer: draws a mesh built at load (a creature's part, say) on its object, in the
// object's own units. Built meshes are shared and never change, so every copy of a
// creature draws from one upload.

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

#include <cstdint>
#include <memory>

namespace platform {

struct BuiltMesh {
    MeshData data;
    glm::vec3 low{0}, high{0};  // its bounds
    std::uint64_t id = 0;       // unique in the process: what the device knows it by

    static std::shared_ptr<const BuiltMesh> make(MeshData data);
};

class ModelRenderer : public Renderer {
public:
    std::shared_ptr<const BuiltMesh> mesh;
};

}  // namespace platform
