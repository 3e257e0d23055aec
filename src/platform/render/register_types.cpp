/*
 * Tells the registry which render components exist and which of their members can be reached by
 * name. Each call chain ties a string to a C++ type or member, so a C++ member can be renamed
 * freely, while changing a string breaks the content and scripts that use it. It keeps no state of
 * its own; everything goes into the registry passed in.
 */
#include "platform/render/register_types.h"

#include "platform/content/registry.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/terrain.h"

namespace platform::render {

void registerTypes(Registry& registry) {
    registry.component<Camera>("Camera")
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("depth", &Camera::depth);

    // Shapes with materials, terrain, lines, the sun and the sky.
    registry.component<Renderer>("Renderer")
        .field("color", &Renderer::color)
        .field("texture", &Renderer::texture)
        .field("textureTiling", &Renderer::textureTiling)
        .field("textureOffset", &Renderer::textureOffset)
        .field("unlit", &Renderer::unlit);
    // Lists only what the shape adds; the material fields are registered once, on Renderer, which
    // is named as the base.
    registry.component<MeshRenderer>("MeshRenderer")
        .base<Renderer>()
        .field("shape", &MeshRenderer::shape)
        .field("size", &MeshRenderer::size)
        .field("center", &MeshRenderer::center);
    registry.component<Terrain>("Terrain")
        .base<Renderer>()
        .field("size", &Terrain::size)
        .field("resolution", &Terrain::resolution)
        .field("heights", &Terrain::heights)
        .field("hills", &Terrain::hills)
        .field("seed", &Terrain::seed);
    // The points can be reached in two ways: as the whole positions field, or by resizing through
    // the operation, which calls the method.
    registry.component<LineRenderer>("LineRenderer")
        .base<Renderer>()
        .field("width", &LineRenderer::width)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("flat", &LineRenderer::flat)
        .field("positions", &LineRenderer::positions)
        .op("SetPositionCount", &LineRenderer::setPositionCount);
    registry.component<Light>("Light").field("color", &Light::color).field("intensity", &Light::intensity);
    // A new setting needs a line here as well as a member in the class, or it can't be reached by
    // name.
    registry.component<RenderSettings>("RenderSettings")
        .field("skyColor", &RenderSettings::skyColor)
        .field("ambientColor", &RenderSettings::ambientColor)
        .field("fog", &RenderSettings::fog)
        .field("fogColor", &RenderSettings::fogColor)
        .field("fogStart", &RenderSettings::fogStart)
        .field("fogEnd", &RenderSettings::fogEnd)
        .field("sunDisc", &RenderSettings::sunDisc);
}

}  // namespace platform::render
