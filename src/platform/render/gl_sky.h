#pragma once
// GlSky: the OpenGL backend's sky — a gradient from the fog colour at the horizon up to
// the sky colour overhead, with the sun's disc and glow where the light comes from. It is
// drawn after the solid world, only where nothing else stands, so it costs the pixels
// that show it. Needs a current GL 3.3 context.

#include <glm/glm.hpp>

#include <string>

namespace platform {

class RenderSettings;

class GlSky {
public:
    GlSky() = default;
    GlSky(const GlSky&) = delete;
    GlSky& operator=(const GlSky&) = delete;
    ~GlSky();

    // False with `error` set when its shaders do not build.
    bool setUp(std::string& error);
    // `toSun` points at the sun; `sunColor` is the light's colour times its intensity.
    void draw(const glm::mat4& viewProjection, glm::vec3 eye, const RenderSettings& settings, glm::vec3 toSun,
              glm::vec3 sunColor);

private:
    unsigned program_ = 0, vao_ = 0;
    int inverse_ = -1, eye_ = -1, zenith_ = -1, horizon_ = -1, toSun_ = -1, sunColor_ = -1, sunDisc_ = -1;
};

}  // namespace platform
