/*
 * Draws the sky as one screen-filling triangle whose colour is worked out per pixel from the view
 * direction. setUp builds the program, looks up its uniforms and makes the vertex array; it must
 * have returned true before draw is called. draw then uploads the frame's values and changes the
 * depth and culling state around a single draw call.
 */
#include "platform/render/gl_sky.h"

#include "platform/render/gl_program.h"
#include "platform/render/render_settings.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace platform {
namespace {

// One triangle over the whole screen at the far plane; each corner carries the point of
// the far plane behind it, so the view direction can be worked out per pixel.
const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverse;
out vec4 vFar;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vFar = uInverse * vec4(corner, 1.0, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The gradient ends at dir.y = 0.45, and the square root makes it leave the horizon colour
// quickly: dir.y = 0.1125 gives up = 0.25 and an even mix. The sun's disc is solid within about
// 2.4 degrees of uToSun and gone by about 3.
const char* kSkyFragment = R"(#version 330 core
in vec4 vFar;
uniform vec3 uEye;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform int uSunDisc;
out vec4 oColor;
void main() {
    vec3 dir = normalize(vFar.xyz / vFar.w - uEye);
    float up = clamp(dir.y / 0.45, 0.0, 1.0);
    vec3 sky = mix(uHorizon, uZenith, sqrt(up));
    if (uSunDisc != 0) {
        float toward = max(dot(dir, uToSun), 0.0);
        sky += uSunColor * (0.28 * pow(toward, 48.0) + 0.12 * pow(toward, 6.0));
        sky = mix(sky, vec3(1.0, 0.98, 0.9), smoothstep(0.9986, 0.9991, toward));
    }
    oColor = vec4(sky, 1.0);
}
)";

}  // namespace

// The GL context must still be current here. Handles left at 0 by a failed or skipped setUp are
// passed over.
GlSky::~GlSky() {
    if (program_) glDeleteProgram(program_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool GlSky::setUp(std::string& error) {
    program_ = linkProgram(kSkyVertex, kSkyFragment, error);
    if (!program_) return false;
    const auto u = [this](const char* name) { return glGetUniformLocation(program_, name); };
    inverse_ = u("uInverse");
    eye_ = u("uEye");
    zenith_ = u("uZenith");
    horizon_ = u("uHorizon");
    toSun_ = u("uToSun");
    sunColor_ = u("uSunColor");
    sunDisc_ = u("uSunDisc");
    // It holds no attributes, since the corners come from gl_VertexID, but a core profile refuses
    // to draw without a vertex array bound.
    glGenVertexArrays(1, &vao_);
    return true;
}

void GlSky::draw(const glm::mat4& viewProjection, glm::vec3 eye, const RenderSettings& settings, glm::vec3 toSun,
                 glm::vec3 sunColor) {
    const glm::mat4 inverse = glm::inverse(viewProjection);
    glUseProgram(program_);
    glUniformMatrix4fv(inverse_, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(eye_, 1, glm::value_ptr(eye));
    const glm::vec3 zenith(settings.skyColor);
    // Without fog the sky is one colour, as it was set.
    glUniform3fv(zenith_, 1, glm::value_ptr(zenith));
    const glm::vec3 horizon = settings.fog ? glm::vec3(settings.fogColor) : zenith;
    glUniform3fv(horizon_, 1, glm::value_ptr(horizon));
    // Normalizing a zero vector would send NaN to the shader, so a missing direction puts the sun
    // straight overhead.
    const glm::vec3 sun = glm::length(toSun) > 1e-6f ? glm::normalize(toSun) : glm::vec3(0, 1, 0);
    glUniform3fv(toSun_, 1, glm::value_ptr(sun));
    glUniform3fv(sunColor_, 1, glm::value_ptr(sunColor));
    glUniform1i(sunDisc_, settings.sunDisc ? 1 : 0);

    // The triangle lies at depth 1.0, so GL_LESS would reject it against a depth buffer cleared to
    // 1.0.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // These are fixed values, not the state found on entry: whatever draws next gets depth writes,
    // GL_LESS and culling on.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
}

}  // namespace platform
