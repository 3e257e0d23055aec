#pragma once
// DrawList: what one frame draws of the 3D world, gathered from the loaded scenes' shown
// objects — meshes grouped by material (one batch per distinct material, so the device
// changes material once per batch), transparent meshes after them from far to near,
// lines, and world-space text labels (Text that sits under no Canvas).

#include "platform/render/mesh_renderer.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Engine;
struct Frustum;
class LineRenderer;
struct BuiltMesh;
class Terrain;
namespace ui {
class Text;
}

struct MaterialKey {
    std::string texture;
    glm::vec4 color{1};
    glm::vec2 tiling{1};
    glm::vec2 offset{0};
    bool unlit = false;
    friend bool operator==(const MaterialKey&, const MaterialKey&) = default;
};
MaterialKey materialOf(const Renderer& renderer);
bool operator<(const MaterialKey& a, const MaterialKey& b);

// Which triangles to draw: a primitive (capsules by their height over their width), a
// terrain's own field or a mesh built at load.
struct MeshKey {
    Shape shape = Shape::Box;
    int capsuleHeight = 0;  // in hundredths of the width, capsules only
    const Terrain* terrain = nullptr;
    std::uint64_t terrainVersion = 0;
    const BuiltMesh* built = nullptr;
    friend bool operator==(const MeshKey&, const MeshKey&) = default;
};

struct DrawItem {
    MeshKey mesh;
    glm::mat4 model{1};
};

struct DrawBatch {
    MaterialKey material;
    std::vector<DrawItem> items;
};

struct LineItem {
    MaterialKey material;
    std::vector<glm::vec3> points;  // world space
    float width = 0;
    bool flat = false;
};

struct LabelItem {
    const ui::Text* text = nullptr;
    glm::mat4 model{1};
};

struct DrawList {
    std::vector<DrawBatch> opaque;       // one batch per material, in material order, near to far within
    std::vector<DrawBatch> transparent;  // one item each, far to near
    std::vector<LineItem> lines;
    std::vector<LabelItem> labels;

    std::size_t itemCount() const;
};

// Gathers the world as seen from `eye` (the camera's position: transparent order).
DrawList buildDrawList(Engine& engine, glm::vec3 eye);
// The same, leaving out the meshes and grounds whose bounds lie wholly outside `view`
// (lines and labels are kept).
DrawList buildDrawList(Engine& engine, glm::vec3 eye, const Frustum& view);

// The matrix that places a mesh renderer's unit shape in the world.
glm::mat4 modelMatrixOf(const MeshRenderer& renderer);
MeshKey meshKeyOf(const MeshRenderer& renderer);

}  // namespace platform
