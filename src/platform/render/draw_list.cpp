/*
 * Walks the object trees of the loaded scenes, parents before children, and collects meshes, lines
 * and labels for drawing. Gatherer keeps opaque items in a map by material and transparent ones
 * beside their distance to the eye; gather() then sorts both and moves them into the DrawList. The
 * two buildDrawList overloads share this walk, and a null frustum means nothing is culled. The
 * list holds plain pointers to texts, terrains and built meshes, so it must not outlive them.
 */
#include "platform/render/draw_list.h"

#include "platform/object/game_object.h"
#include "platform/render/frustum.h"
#include "platform/render/line_renderer.h"
#include "platform/render/model_renderer.h"
#include "platform/render/terrain.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/scene.h"
#include "platform/scenes/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace platform {
namespace {

// Has to name every field of MaterialKey: the map would merge materials that differ only in a
// field left out here. The tuple holds references into k, so it is good only while k lives.
auto tie(const MaterialKey& k) {
    return std::tie(k.texture, k.unlit, k.color.r, k.color.g, k.color.b, k.color.a, k.tiling.x, k.tiling.y,
                    k.offset.x, k.offset.y);
}

// Every primitive fits the unit box round its origin; a ground's field spans 0 to 1.
constexpr glm::vec3 kShapeLow(-0.5f), kShapeHigh(0.5f);
constexpr glm::vec3 kFieldLow(0.0f), kFieldHigh(1.0f);

struct Gatherer {
    glm::vec3 eye;
    const Frustum* view = nullptr;
    std::map<MaterialKey, std::vector<DrawItem>> opaque;
    std::vector<std::pair<float, DrawBatch>> transparent;
    DrawList list;

    void add(const MaterialKey& material, DrawItem item, bool transparentItem) {
        if (!transparentItem) {
            opaque[material].push_back(item);
            return;
        }
        // The fourth column is the translation, so distance is measured to the item's origin. For
        // a terrain that is a corner of its field, not the middle.
        const glm::vec3 centre(item.model[3]);
        transparent.push_back({glm::distance(centre, eye), DrawBatch{material, {item}}});
    }

    // underCanvas is passed by value, so a Canvas marks its own object and everything below it but
    // no siblings. An inactive object ends the walk for its whole subtree.
    void visit(const GameObject& object, bool underCanvas) {
        if (!object.activeInHierarchy() || object.isDestroyRequested()) return;
        underCanvas = underCanvas || object.getComponent<ui::Canvas>() != nullptr;
        for (const auto& c : object.components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (const auto* mesh = dynamic_cast<const MeshRenderer*>(c.get())) {
                const glm::mat4 model = modelMatrixOf(*mesh);
                // Skips this component only; the object's other components and its children are
                // still tested by themselves.
                if (view && !view->mayContain(model, kShapeLow, kShapeHigh)) continue;
                add(materialOf(*mesh), {meshKeyOf(*mesh), model}, mesh->isTransparent());
            } else if (const auto* model = dynamic_cast<const ModelRenderer*>(c.get()); model && model->mesh) {
                const glm::mat4 matrix = object.transform().localToWorld();
                if (view && !view->mayContain(matrix, model->mesh->low, model->mesh->high)) continue;
                MeshKey key;
                // Keyed by address, so renderers that share one built mesh get equal keys.
                key.built = model->mesh.get();
                add(materialOf(*model), {key, matrix}, model->isTransparent());
            } else if (const auto* terrain = dynamic_cast<const Terrain*>(c.get())) {
                // glm::scale multiplies on the right: the unit field is stretched to size first,
                // then placed by the object.
                const glm::mat4 model = glm::scale(object.transform().localToWorld(), terrain->size);
                if (view && !view->mayContain(model, kFieldLow, kFieldHigh)) continue;
                MeshKey key;
                key.terrain = terrain;
                key.terrainVersion = terrain->shapeVersion();
                add(materialOf(*terrain), {key, model}, terrain->isTransparent());
            } else if (const auto* line = dynamic_cast<const LineRenderer*>(c.get())) {
                // Copies the points, so the change to world space below leaves the renderer's own
                // positions alone.
                LineItem item{materialOf(*line), line->positions, line->width, line->flat};
                if (!line->useWorldSpace)
                    for (glm::vec3& p : item.points) p = object.transform().transformPoint(p);
                if (item.points.size() >= 2) list.lines.push_back(std::move(item));
            } else if (const auto* text = dynamic_cast<const ui::Text*>(c.get()); text && !underCanvas) {
                list.labels.push_back({text, object.transform().localToWorld()});
            }
        }
        for (const auto& child : object.children()) visit(*child, underCanvas);
    }
};

DrawList gather(Engine& engine, glm::vec3 eye, const Frustum* view) {
    Gatherer g;
    g.eye = eye;
    g.view = view;
    for (Scene* scene : engine.scenes().loadedScenes())
        for (const auto& root : scene->roots()) g.visit(*root, false);
    for (auto& [material, items] : g.opaque) {
        // Near to far within a batch: what is in front hides what is behind before it is shaded.
        std::stable_sort(items.begin(), items.end(), [&eye](const DrawItem& a, const DrawItem& b) {
            return glm::distance(glm::vec3(a.model[3]), eye) < glm::distance(glm::vec3(b.model[3]), eye);
        });
        // The map's key is const, so the material is copied while the items are moved.
        g.list.opaque.push_back({material, std::move(items)});
    }
    // Distances 9, 2 and 5 come out as 9, 5, 2, so each item blends over those behind it. Being
    // stable, the sort keeps items at equal distance in the order of the walk.
    std::stable_sort(g.transparent.begin(), g.transparent.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [distance, batch] : g.transparent) g.list.transparent.push_back(std::move(batch));
    // A member is not moved implicitly on return; without std::move the whole list would be
    // copied.
    return std::move(g.list);
}

}  // namespace

bool operator<(const MaterialKey& a, const MaterialKey& b) { return tie(a) < tie(b); }

// Values are positional and must follow the order in which MaterialKey declares its fields.
MaterialKey materialOf(const Renderer& r) { return {r.texture, r.color, r.textureTiling, r.textureOffset, r.unlit}; }

std::size_t DrawList::itemCount() const {
    std::size_t n = lines.size() + labels.size();
    for (const auto& b : opaque) n += b.items.size();
    for (const auto& b : transparent) n += b.items.size();
    return n;
}

// A point is scaled first, then shifted, then placed by the object, so size does not stretch
// center. With size (2, 2, 2) and center (0, 1, 0), the corner (0.5, 0.5, 0.5) lands at (1, 2, 1)
// in object space.
glm::mat4 modelMatrixOf(const MeshRenderer& r) {
    glm::mat4 m = glm::translate(r.transform().localToWorld(), r.center);
    return glm::scale(m, r.size);
}

MeshKey meshKeyOf(const MeshRenderer& r) {
    MeshKey key;
    key.shape = r.shape;
    if (r.shape == Shape::Capsule) {
        const float width = std::max(std::abs(r.size.x), std::abs(r.size.z));
        // A capsule lower than its width counts as ratio 1, and a width near zero also gives 1
        // instead of dividing by it. Size (1, 2.03, 1) gives 40.6, rounded to 41, times 5 = 205; a
        // height of 2.04 reaches the same key.
        const float ratio = width > 1e-6f ? std::abs(r.size.y) / width : 1.0f;
        // Kept to whole twentieths so that similar capsules share one mesh.
        key.capsuleHeight = static_cast<int>(std::lround(std::clamp(ratio, 1.0f, 20.0f) * 20)) * 5;
    }
    return key;
}

DrawList buildDrawList(Engine& engine, glm::vec3 eye) { return gather(engine, eye, nullptr); }

DrawList buildDrawList(Engine& engine, glm::vec3 eye, const Frustum& view) { return gather(engine, eye, &view); }

}  // namespace platform
