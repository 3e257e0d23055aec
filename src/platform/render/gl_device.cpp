// The OpenGL 3.3 backend of the graphics device: the only file of the renderer that
// includes GL headers (through libepoxy).

#include "platform/render/graphics_device.h"

#include "platform/log/log.h"
#include "platform/media/texture.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/font.h"
#include "platform/render/frustum.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_sky.h"
#include "platform/render/icons.h"
#include "platform/render/portraits.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh.h"
#include "platform/render/model_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/terrain.h"
#include "platform/render/ui_mesh.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/scene.h"
#include "platform/scenes/scene_manager.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

namespace platform {
namespace {

// Light and fog are worked out per vertex: the shapes are simple and smooth, and a
// phone's (or a software renderer's) fragment budget goes further that way.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec2 uTiling;
uniform vec2 uOffset;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uUnlit;
uniform int uFog;
uniform vec2 uFogRange;
uniform vec3 uEye;
uniform int uTwoSided;
out vec2 vUv;
out vec3 vLight;
out float vFog;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vUv = aUv * uTiling + uOffset;
    vLight = aColor.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(uNormalMatrix * aNormal);
        float sun = dot(n, -uLightDirection);
        if (uTwoSided != 0) sun = abs(sun);
        vLight = aColor.rgb * (uAmbient + uLightColor * max(sun, 0.0));
    }
    vFog = 0.0;
    if (uFog != 0)
        vFog = clamp((length(world.xyz - uEye) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    gl_Position = uViewProjection * world;
}
)";

// Fog replaces the lit colour in proportion to vFog but leaves alpha alone, so a see-through
// surface stays as see-through in fog. Only the rgb of the vertex colour gets here, through
// vLight; a mesh's transparency comes from its texture and uColor.
const char* kMeshFragment = R"(#version 330 core
in vec2 vUv;
in vec3 vLight;
in float vFog;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
out vec4 oColor;
void main() {
    vec4 base = texture(uTexture, vUv) * uColor;
    oColor = vec4(mix(base.rgb * vLight, uFogColor, vFog), base.a);
}
)";

// Shared by the five screen-layer fragment programs. The locations must follow the order of sizes
// given to ui_.create in setUp. aShape carries the fill kind in x, which drawUi also reads to
// choose the program, and y, z and w hold what that kind needs.
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// The screen layer has three fragment programs, so that shapes never pay for the atlas,
// glyphs never pay for the shapes, and plain fills (most of the panels' area) pay for
// neither: a software renderer works out both sides of every branch for every pixel.
const char* kUiSolidFragment = R"(#version 330 core
in vec4 vColor;
out vec4 oColor;
void main() {
    oColor = vColor;
}
)";

// Turns a quad into a shape by scaling its alpha. Modes 2 and 4 measure distance from the centre,
// with the edge softened over about a pixel by fwidth; mode 4 also cuts out the middle: with a 100
// × 100 quad and w = 5, inner is 1 - 10 / 100 = 0.9. Mode 3 rounds the corners and limits the
// radius to half the shorter side, so 30 on a 100 × 40 quad becomes 20. Other modes fill the whole
// quad.
const char* kUiShapeFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
out vec4 oColor;
void main() {
    int mode = int(vShape.x + 0.5);
    float a = 1.0;
    if (mode == 2 || mode == 4) {
        vec2 p = vUv * 2.0 - 1.0;
        float r = length(p);
        float aa = max(fwidth(r), 0.001);
        a = 1.0 - smoothstep(1.0 - aa, 1.0, r);
        if (mode == 4) {
            float inner = 1.0 - 2.0 * vShape.w / max(min(vShape.y, vShape.z), 1.0);
            a *= smoothstep(inner - aa, inner, r);
        }
    } else if (mode == 3) {
        vec2 size = vShape.yz;
        vec2 p = vUv * size;
        float radius = min(vShape.w, 0.5 * min(size.x, size.y));
        vec2 q = abs(p - size * 0.5) - (size * 0.5 - vec2(radius));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        a = clamp(0.5 - d, 0.0, 1.0);
    }
    oColor = vec4(vColor.rgb, vColor.a * a);
}
)";

// Icons have a program of their own: their shapes cost more than the plain ones.
std::string uiIconFragment() {
    // Put together at run time because the icon functions come as a string from elsewhere, and
    // #version has to stay ahead of them. p is 0 in the middle and runs from -1 to 1 along the
    // shorter side, so icons keep their proportions: on a 200 × 100 quad x runs from -2 to 2. The
    // last argument, 2 / side, is one unit of the quad's size in that scale.
    return std::string("#version 330 core\n") + iconShaderFunctions() + R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
out vec4 oColor;
void main() {
    vec2 size = max(vShape.yz, vec2(1.0));
    float side = min(size.x, size.y);
    vec2 p = (vUv * size - size * 0.5) / (side * 0.5);
    float a = iconCoverage(int(vShape.w + 0.5), p, 2.0 / side);
    oColor = vec4(vColor.rgb, vColor.a * a);
}
)";
}

// The atlas has one channel, so coverage is read from red and only thins the alpha; the text
// colour is not touched.
const char* kUiGlyphFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 oColor;
void main() {
    oColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
}
)";

// A downloaded picture, tinted; its rows run from the top.
const char* kUiPictureFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uPicture;
out vec4 oColor;
void main() {
    oColor = texture(uPicture, vec2(vUv.x, 1.0 - vUv.y)) * vColor;
}
)";

// Plain GL names with no destructor: copies share the same buffers, and release() has to be called
// once for them. count is the number of indices, not of vertices or triangles.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
};

// A vertex layout on the bound VAO: attribute i takes `sizes[i]` floats in order.
void describeVertices(std::initializer_list<int> sizes) {
    // {3, 3, 2, 4} makes 12 floats, a stride of 48 bytes, with the attributes at bytes 0, 12, 24
    // and 32. The vertex buffer must be bound as well as the VAO, since glVertexAttribPointer
    // records whichever buffer is bound at that moment. The vertex struct must be packed floats in
    // this same order.
    GLsizei stride = 0;
    for (int s : sizes) stride += s * static_cast<GLsizei>(sizeof(float));
    std::size_t offset = 0;
    GLuint location = 0;
    for (int s : sizes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, s, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        offset += static_cast<std::size_t>(s) * sizeof(float);
        ++location;
    }
}

// Copies the mesh into GPU buffers that are never refilled; the caller owns the result, and `data`
// is not needed afterwards.
GpuMesh upload(const MeshData& data) {
    GpuMesh mesh;
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glGenBuffers(1, &mesh.ebo);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    // The index buffer binding is stored in the VAO, so it has to be made while the VAO is bound.
    // That is why drawing later needs only glBindVertexArray.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    describeVertices({3, 3, 2, 4});
    mesh.count = static_cast<GLsizei>(data.indices.size());
    // Unbound so that a later index buffer binding cannot change this mesh's VAO.
    glBindVertexArray(0);
    return mesh;
}

// GL ignores the name 0, so releasing an empty mesh does nothing; resetting the names makes a
// second call harmless too.
void release(GpuMesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vbo);
    glDeleteBuffers(1, &mesh.ebo);
    mesh = {};
}

// A buffer refilled every frame (lines, the UI).
struct StreamBuffer {
    // create() is called once with a live context, then fill() replaces the whole contents before
    // each draw. Nothing is freed until destroy().
    GLuint vao = 0, vbo = 0, ebo = 0;
    void create(std::initializer_list<int> layout) {
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ebo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
        describeVertices(layout);
        glBindVertexArray(0);
    }
    template <class V>
    GLsizei fill(const std::vector<V>& vertices, const std::vector<std::uint32_t>& indices) {
        // The VAO is left bound on purpose: callers go straight on to glDrawElements with no
        // binding of their own. It must also come before the index buffer, whose binding would
        // otherwise go into another VAO.
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        // Giving the buffer new storage each time lets the driver keep the old contents for draws
        // still in progress instead of waiting for them, even when it is filled several times in a
        // frame.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(V)), vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STREAM_DRAW);
        return static_cast<GLsizei>(indices.size());
    }
    void destroy() {
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ebo);
    }
};

// An off-screen frame: a colour and a depth buffer of one size, made again when the size
// changes; what is drawn into it is read back as a picture.
struct OffscreenFrame {
    // Renderbuffers are enough because the result is only read back with glReadPixels, never
    // sampled as a texture.
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;

    // Binds it at that size; false, after logging why, when it cannot be made.
    bool bind(int w, int h) {
        // The three names are made once and kept; a new size only gives the renderbuffers new
        // storage. Repeated calls at one size skip all this and just bind.
        if (!fbo || width != w || height != h) {
            if (!fbo) {
                glGenFramebuffers(1, &fbo);
                glGenRenderbuffers(1, &color);
                glGenRenderbuffers(1, &depth);
            }
            glBindRenderbuffer(GL_RENDERBUFFER, color);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
            glBindRenderbuffer(GL_RENDERBUFFER, depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
            glBindFramebuffer(GL_FRAMEBUFFER, fbo);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
            width = w;
            height = h;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        // On failure this frame is still the bound one, so both callers bind another framebuffer
        // before they return.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
        log::error("an off-screen frame of {} × {} cannot be made", w, h);
        return false;
    }
    // What it holds, rows from the top.
    Picture read() const {
        // Reads from whatever framebuffer is bound, so it has to be called before the caller binds
        // another one after drawing.
        Picture picture;
        picture.width = width;
        picture.height = height;
        // The cast comes first so that the product is worked out in size_t rather than int. A 256
        // × 256 frame takes 262,144 bytes.
        picture.rgba.resize(static_cast<std::size_t>(width) * height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
        picture.flipRows();  // GL's rows run from the bottom
        return picture;
    }
    void release() {
        if (!fbo) return;
        glDeleteFramebuffers(1, &fbo);
        glDeleteRenderbuffers(1, &color);
        glDeleteRenderbuffers(1, &depth);
        *this = {};
    }
};

// Scenes and roots are taken in order and each root offers one component. If that one is not
// active and enabled the search moves on to the next root. Callers must handle null; they use
// built-in defaults.
template <class T>
T* firstEnabled(Engine& engine) {
    for (Scene* scene : engine.scenes().loadedScenes())
        for (const auto& root : scene->roots())
            if (auto* found = root->getComponentInChildren<T>())
                if (found->isActiveAndEnabled()) return found;
    return nullptr;
}

// Shape, capsule height, terrain and its version, built mesh id.
using MeshCacheKey = std::tuple<int, int, const Terrain*, std::uint64_t, std::uint64_t>;

// Owns every GL object of the renderer and caches meshes and textures between frames. setUp() must
// succeed before anything is drawn, and the GL context has to be current for it, for each draw and
// for the destructor. drawFrame() is the one path through a frame; capture() runs the same path
// into an off-screen frame.
class OpenGlDevice final : public GraphicsDevice {
public:
    // Makes no GL calls; all GL work waits for setUp(), which can report failure.
    explicit OpenGlDevice(std::string contentRoot) : contentRoot_(std::move(contentRoot)) {}
    ~OpenGlDevice() override;

    bool setUp();
    void drawFrame(Engine& engine, int width, int height) override;
    std::optional<Picture> capture(Engine& engine, int width, int height) override;

private:
    struct MeshUniforms {
        // setUp() fills this by position from a braced list, so the order here and there must stay
        // the same. A mismatch would still compile, as every field is a GLint.
        GLint viewProjection, model, normalMatrix, tiling, offset, color, texture, lightDirection, lightColor, ambient,
            unlit, fog, fogColor, fogRange, eye, twoSided;
    };

    const GpuMesh& meshFor(const MeshKey& key);
    // Two separate caches: textures looked up by name stay until the device goes, while those of
    // run-time pictures are dropped when unused. Both return a name the cache owns, so callers
    // must not delete it.
    GLuint textureFor(const std::string& name);
    GLuint textureFor(const Texture& texture);
    void sweepPictureTextures();
    void useMaterial(const MaterialKey& material);
    void drawItem(const DrawItem& item);
    void drawWorld(Engine& engine, int width, int height);
    void drawUi(const UiMesh& mesh, const glm::mat4& matrix);
    // Draws the portraits the screen layer wants and keeps them (portraits.h).
    void drawPortraits(const std::vector<std::string>& names);
    std::optional<Picture> drawPortrait(const Portrait& portrait);
    void sweepTerrainMeshes();

    std::string contentRoot_;
    GLuint meshProgram_ = 0, shapeProgram_ = 0, glyphProgram_ = 0, solidProgram_ = 0, pictureProgram_ = 0,
           iconProgram_ = 0;
    MeshUniforms mu_{};
    GLint shapeMatrix_ = -1, glyphMatrix_ = -1, glyphAtlas_ = -1, solidMatrix_ = -1, pictureMatrix_ = -1,
          pictureSampler_ = -1, iconMatrix_ = -1;
    // Pictures made at run time, by texture id; one not drawn for a while is let go.
    struct PictureTexture {
        // 0 until the picture has been uploaded.
        GLuint name = 0;
        std::uint64_t lastFrame = 0;
    };
    std::unordered_map<std::uint64_t, PictureTexture> pictures_;
    // Goes up once per drawFrame, captures included; the age of a picture texture is counted in
    // it.
    std::uint64_t frame_ = 0;
    // meshFor() hands out references into this map. They stay valid when other meshes are added,
    // because a std::map does not move its elements.
    std::map<MeshCacheKey, GpuMesh> meshes_;
    // The terrain meshes asked for since the last sweep.
    std::set<MeshCacheKey> usedTerrain_;
    // A 0 here marks a name that failed to load, which is drawn with the white texture.
    std::map<std::string, GLuint> textures_;
    GLuint white_ = 0, atlas_ = 0;
    // Null when no font was found; text is then left out and the rest still draws.
    std::unique_ptr<Font> font_;
    StreamBuffer lines_, ui_;
    GlSky sky_;
    OffscreenFrame captured_, portrait_;
};

// Also runs after a setUp() that stopped half way. Names never made are still 0, which GL ignores
// or the checks here skip.
OpenGlDevice::~OpenGlDevice() {
    for (auto& [key, mesh] : meshes_) release(mesh);
    for (auto& [name, texture] : textures_)
        if (texture) glDeleteTextures(1, &texture);
    if (white_) glDeleteTextures(1, &white_);
    if (atlas_) glDeleteTextures(1, &atlas_);
    lines_.destroy();
    ui_.destroy();
    captured_.release();
    portrait_.release();
    glDeleteProgram(meshProgram_);
    glDeleteProgram(shapeProgram_);
    glDeleteProgram(glyphProgram_);
    glDeleteProgram(solidProgram_);
    glDeleteProgram(pictureProgram_);
    glDeleteProgram(iconProgram_);
    for (auto& [id, texture] : pictures_) glDeleteTextures(1, &texture.name);
}

bool OpenGlDevice::setUp() {
    // epoxy gives ten times the major version plus the minor one: 3.3 is 33, and a 2.1 context
    // gives 21, logged as 2.1.
    if (epoxy_gl_version() < 33) {
        log::error("the renderer needs OpenGL 3.3; this context has {}.{}", epoxy_gl_version() / 10, epoxy_gl_version() % 10);
        return false;
    }
    std::string error;
    // Each program is tried only if the one before it linked, so `error` keeps the message of the
    // first failure. The sky is set up last, and only when all six programs exist.
    meshProgram_ = linkProgram(kMeshVertex, kMeshFragment, error);
    if (meshProgram_) shapeProgram_ = linkProgram(kUiVertex, kUiShapeFragment, error);
    if (shapeProgram_) glyphProgram_ = linkProgram(kUiVertex, kUiGlyphFragment, error);
    if (glyphProgram_) solidProgram_ = linkProgram(kUiVertex, kUiSolidFragment, error);
    if (solidProgram_) pictureProgram_ = linkProgram(kUiVertex, kUiPictureFragment, error);
    if (pictureProgram_) iconProgram_ = linkProgram(kUiVertex, uiIconFragment().c_str(), error);
    if (!meshProgram_ || !shapeProgram_ || !glyphProgram_ || !solidProgram_ || !pictureProgram_ || !iconProgram_ ||
        !sky_.setUp(error)) {
        log::error("the renderer's shaders do not build: {}", error);
        return false;
    }
    // A uniform the shader compiler dropped gives -1, and GL ignores writes to location -1, so the
    // drawing code needs no checks.
    auto u = [this](const char* name) { return glGetUniformLocation(meshProgram_, name); };
    mu_ = {u("uViewProjection"), u("uModel"), u("uNormalMatrix"), u("uTiling"), u("uOffset"), u("uColor"),
           u("uTexture"), u("uLightDirection"), u("uLightColor"), u("uAmbient"), u("uUnlit"), u("uFog"),
           u("uFogColor"), u("uFogRange"), u("uEye"), u("uTwoSided")};
    shapeMatrix_ = glGetUniformLocation(shapeProgram_, "uMatrix");
    glyphMatrix_ = glGetUniformLocation(glyphProgram_, "uMatrix");
    glyphAtlas_ = glGetUniformLocation(glyphProgram_, "uAtlas");
    solidMatrix_ = glGetUniformLocation(solidProgram_, "uMatrix");
    pictureMatrix_ = glGetUniformLocation(pictureProgram_, "uMatrix");
    pictureSampler_ = glGetUniformLocation(pictureProgram_, "uPicture");
    iconMatrix_ = glGetUniformLocation(iconProgram_, "uMatrix");

    // Bound for materials with no texture: multiplying by white changes nothing, so the mesh
    // shader needs no untextured branch.
    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
    // The filter must be set although there is a single pixel: GL's default minifying filter
    // expects mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    font_ = Font::load(contentRoot_);
    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    // The atlas has one byte per pixel, so its rows are read without padding. This setting belongs
    // to the context, not the texture, which is why both textureFor() functions set their own
    // value before uploading.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (font_)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::kAtlasWidth, Font::kAtlasHeight, 0, GL_RED, GL_UNSIGNED_BYTE,
                     font_->atlas().data());
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, whitePixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // Lines use the layout of ordinary meshes, because they are drawn with the mesh program. The
    // UI layout is position, uv, colour and shape, as in kUiVertex.
    lines_.create({3, 3, 2, 4});
    ui_.create({3, 2, 4, 4});
    return true;
}

// Finds or builds the GPU mesh for a key. A built mesh takes precedence over terrain, and terrain
// over the basic shapes. The terrain's version is part of the key, so a changed terrain misses the
// cache and is built again, while the mesh of its old version is left for the sweep.
const GpuMesh& OpenGlDevice::meshFor(const MeshKey& key) {
    const MeshCacheKey cacheKey{static_cast<int>(key.shape), key.capsuleHeight, key.terrain, key.terrainVersion,
                                key.built ? key.built->id : 0};
    // Marked before the lookup so that a mesh found in the cache counts as used too; otherwise the
    // sweep would throw it away after every other frame.
    if (key.terrain) usedTerrain_.insert(cacheKey);
    auto it = meshes_.find(cacheKey);
    if (it != meshes_.end()) return it->second;
    if (key.built) return meshes_.emplace(cacheKey, upload(key.built->data)).first->second;
    MeshData data;
    if (key.terrain) {
        const Terrain* t = key.terrain;
        data = meshes::heightField(t->columns(), t->rows(), [t](int c, int r) { return t->sample(c, r); });
    } else {
        switch (key.shape) {
        case Shape::Box: data = meshes::box(); break;
        case Shape::Sphere: data = meshes::sphere(); break;
        case Shape::Cylinder: data = meshes::cylinder(); break;
        // The key holds the height in whole hundredths so that it compares exactly: 180 builds a
        // capsule of 1.8.
        case Shape::Capsule: data = meshes::capsule(static_cast<float>(key.capsuleHeight) / 100.0f); break;
        case Shape::Cone: data = meshes::cone(); break;
        case Shape::Plane: data = meshes::plane(); break;
        }
    }
    return meshes_.emplace(cacheKey, upload(data)).first->second;
}

void OpenGlDevice::sweepTerrainMeshes() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // Element 2 of the key is the terrain pointer, so shapes and built meshes without one are
        // never dropped here. A terrain not drawn in the world pass just finished loses its mesh
        // and is built again when it is next drawn.
        if (std::get<2>(it->first) && !usedTerrain_.count(it->first)) {
            release(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    // Emptied for the next world pass. Frames that draw no world do not reach this function, so
    // they cost no terrain its mesh.
    usedTerrain_.clear();
}

GLuint OpenGlDevice::textureFor(const std::string& name) {
    if (name.empty()) return white_;
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second ? it->second : white_;
    GLuint texture = 0;
    if (auto picture = loadTexture(name, contentRoot_)) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // Four-byte pixels always fill rows to a multiple of four; setting it also undoes the
        // value left by the font atlas upload.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture->width, picture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture->rgba.data());
        // Plain bilinear filtering: the patterns are soft, and choosing a mipmap level per
        // pixel costs a software renderer more than the whole texture read.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Repeats so that a material's tiling above 1 lays the pattern several times across a
        // surface.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    textures_[name] = texture;  // a failure is remembered so that it is logged once
    return texture ? texture : white_;
}

GLuint OpenGlDevice::textureFor(const Texture& texture) {
    // Adds an empty entry on first sight. Only the id is compared, so a picture altered under the
    // same id keeps showing its first upload while it stays cached.
    PictureTexture& cached = pictures_[texture.id];
    // Stamped before the early return, since a cache hit has to count as a use.
    cached.lastFrame = frame_;
    if (cached.name) return cached.name;
    glGenTextures(1, &cached.name);
    glBindTexture(GL_TEXTURE_2D, cached.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.picture.rgba.data());
    const GLint filter = texture.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Clamped so that linear filtering does not blend one edge of the picture with the opposite
    // one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return cached.name;
}

void OpenGlDevice::sweepPictureTextures() {
    // Two seconds unused is long gone: an animation shows each of its frames more often.
    // Looked over once a second, not every frame.
    constexpr std::uint64_t kFramesKept = 120, kSweepEvery = 60;
    // The counter has to move on every call, even when nothing is looked over. A picture last
    // drawn at frame 100 is 80 frames old at the sweep of frame 180 and stays; at 240 it is 140
    // old and goes.
    if (++frame_ % kSweepEvery != 0) return;
    std::erase_if(pictures_, [&](auto& entry) {
        // lastFrame is copied from frame_, which only grows, so this unsigned difference cannot
        // wrap.
        if (frame_ - entry.second.lastFrame <= kFramesKept) return false;
        glDeleteTextures(1, &entry.second.name);
        return true;
    });
}

// Writes to the program in use, so the mesh program must be current. Unit 0 is made active before
// textureFor(), because a first upload binds its new texture to the active unit.
void OpenGlDevice::useMaterial(const MaterialKey& m) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textureFor(m.texture));
    glUniform4fv(mu_.color, 1, glm::value_ptr(m.color));
    glUniform2fv(mu_.tiling, 1, glm::value_ptr(m.tiling));
    glUniform2fv(mu_.offset, 1, glm::value_ptr(m.offset));
    glUniform1i(mu_.unlit, m.unlit ? 1 : 0);
}

void OpenGlDevice::drawItem(const DrawItem& item) {
    const GpuMesh& mesh = meshFor(item.mesh);
    // Plain model axes would tilt normals under uneven scaling. The inverse transpose keeps them
    // at right angles to the surface: a stretch of 2 along x halves the normal's x, and the shader
    // then normalises it.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
    glUniformMatrix4fv(mu_.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(mu_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    // A mirrored object turns its triangles round.
    glFrontFace(glm::determinant(glm::mat3(item.model)) < 0 ? GL_CW : GL_CCW);
    // No index pointer is passed below, because the VAO remembers the index buffer.
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
}

// Draws in an order that matters: solids fill the depth buffer, the sky takes what is left, then
// lines, see-through meshes and labels are tested against that depth. With no main camera it
// returns at once and the cleared sky colour remains.
void OpenGlDevice::drawWorld(Engine& engine, int width, int height) {
    Ref<Camera> cameraRef = Camera::main(engine);
    if (!cameraRef) return;
    const Camera& camera = *cameraRef;
    const Transform& eyeTransform = camera.transform();
    const glm::vec3 eye = eyeTransform.position();
    // The inverse of the camera's placing, made from its rotation and position only, so a scale on
    // the camera's object does not distort the view.
    const glm::mat4 view = glm::mat4_cast(glm::inverse(eyeTransform.rotation())) * glm::translate(glm::mat4(1), -eye);
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    // Clip distances that cannot make a projection are replaced: a near clip of 0 becomes 0.01,
    // and a far clip of 0 with a near one of 0.3 becomes 1.3.
    const float nearClip = camera.nearClip > 0 ? camera.nearClip : 0.01f;
    const float farClip = camera.farClip > nearClip ? camera.farClip : nearClip + 1;
    // Left-handed, with depth from -1 to 1. That range is what the frustum planes are worked out
    // from and what GL expects by default, so another variant would upset both culling and depth.
    const glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(camera.usableFieldOfView()), aspect, nearClip, farClip);
    const glm::mat4 viewProjection = projection * view;

    RenderSettings defaults;
    const RenderSettings* settings = firstEnabled<RenderSettings>(engine);
    if (!settings) settings = &defaults;
    // Used when no light is enabled. The direction is the way the light travels, here mostly
    // downwards; the shader negates it, and the sky is given its opposite.
    glm::vec3 lightDirection = glm::normalize(glm::vec3(0.3f, -1.0f, 0.6f));
    glm::vec3 lightColor(1.0f, 0.96f, 0.88f);
    if (const Light* light = firstEnabled<Light>(engine)) {
        lightDirection = light->transform().forward();
        lightColor = glm::vec3(light->color) * light->intensity;
    }

    // What lies wholly outside the view costs neither vertex work nor setup.
    const DrawList list = buildDrawList(engine, eye, Frustum::fromViewProjection(viewProjection));
    // All the state is set again here, because the screen layer of the last frame, or a portrait
    // drawn in this one, leaves other settings behind.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glUseProgram(meshProgram_);
    glUniformMatrix4fv(mu_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(mu_.texture, 0);
    glUniform3fv(mu_.lightDirection, 1, glm::value_ptr(lightDirection));
    glUniform3fv(mu_.lightColor, 1, glm::value_ptr(lightColor));
    glUniform3fv(mu_.ambient, 1, glm::value_ptr(glm::vec3(settings->ambientColor)));
    glUniform1i(mu_.fog, settings->fog ? 1 : 0);
    glUniform3fv(mu_.fogColor, 1, glm::value_ptr(glm::vec3(settings->fogColor)));
    glUniform2f(mu_.fogRange, settings->fogStart, settings->fogEnd);
    glUniform3fv(mu_.eye, 1, glm::value_ptr(eye));
    glUniform1i(mu_.twoSided, 0);

    // Solid meshes batch by batch; the ground goes last, so that what stands on it hides
    // most of it before it is shaded.
    for (int pass = 0; pass < 2; ++pass)
        for (const DrawBatch& batch : list.opaque) {
            // The first item decides for the whole batch. Pass 0 skips ground batches and pass 1
            // skips the others, so each batch is drawn once.
            const bool ground = !batch.items.empty() && batch.items.front().mesh.terrain;
            if (ground != (pass == 1)) continue;
            useMaterial(batch.material);
            for (const DrawItem& item : batch.items) drawItem(item);
        }
    // drawItem() leaves the winding of its last item, which is clockwise if that was mirrored;
    // what follows would be culled the wrong way round.
    glFrontFace(GL_CCW);

    // The sky where nothing solid stands.
    sky_.draw(viewProjection, eye, *settings, -lightDirection, lightColor);
    // The uniform calls below write to the program in use, so the mesh program has to be chosen
    // again after the sky.
    glUseProgram(meshProgram_);

    // Lines: ribbons facing the camera, seen from either side.
    glDisable(GL_CULL_FACE);
    // The shader then takes the absolute value of the sun's angle, so a ribbon is lit alike from
    // its front and back.
    glUniform1i(mu_.twoSided, 1);
    const glm::mat4 identity(1);
    const glm::mat3 identity3(1);
    for (const LineItem& line : list.lines) {
        // Its shape depends on where the eye is, so it is built anew for each drawing. The points
        // are already in world space, hence the identity matrices below.
        const MeshData ribbon = buildRibbon(line.points, line.width, eye, line.flat);
        if (ribbon.indices.empty()) continue;
        // Blending is for lines with alpha below 0.999 only and goes off again after each one.
        // Lines still write depth, unlike the see-through meshes that follow.
        if (line.material.color.a < 0.999f) glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        useMaterial(line.material);
        glUniformMatrix4fv(mu_.model, 1, GL_FALSE, glm::value_ptr(identity));
        glUniformMatrix3fv(mu_.normalMatrix, 1, GL_FALSE, glm::value_ptr(identity3));
        const GLsizei count = lines_.fill(ribbon.vertices, ribbon.indices);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
        glDisable(GL_BLEND);
    }

    // See-through meshes, far to near, over everything opaque.
    glUniform1i(mu_.twoSided, 0);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces are still hidden by solid ones but write no depth, so a near one cannot
    // cut out another behind it.
    glDepthMask(GL_FALSE);
    for (const DrawBatch& batch : list.transparent) {
        useMaterial(batch.material);
        for (const DrawItem& item : batch.items) drawItem(item);
    }
    glFrontFace(GL_CCW);

    // World-space labels: a text's canvas units are centimetres in its object's plane.
    glDisable(GL_CULL_FACE);
    for (const LabelItem& label : list.labels) {
        if (!font_) break;
        // The size for a text without a RectTransform: 100 units, which the scale of 0.01 below
        // makes 1 world unit each way.
        glm::vec2 size(100, 100);
        if (const auto* layout = label.text->gameObject().getComponent<ui::RectTransform>()) size = layout->sizeDelta;
        UiMesh mesh;
        // The rectangle is centred on the object's origin: a 200 × 50 label starts at (-100, -25)
        // and ends up 2 by 0.5 world units before the object's own scale.
        mesh.addText(*label.text, {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}, 1, *font_);
        drawUi(mesh, viewProjection * glm::scale(label.model, glm::vec3(0.01f)));
    }
    // Clearing the depth buffer obeys this mask, so depth writes must not stay off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    sweepTerrainMeshes();
}

// Draws a whole UI mesh from one upload, switching programs as the fill changes. It serves both
// the screen layer and the world labels; depth and blending are left to the caller, and the mesh
// program is current again on return unless the mesh was empty.
void OpenGlDevice::drawUi(const UiMesh& mesh, const glm::mat4& matrix) {
    if (mesh.empty()) return;
    ui_.fill(mesh.vertices, mesh.indices);
    glActiveTexture(GL_TEXTURE0);
    // The atlas stays on unit 0 and pictures go to unit 1, so runs of text and pictures can
    // alternate without binding the atlas again.
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glUseProgram(shapeProgram_);
    // Uniforms belong to a program, so the matrix has to be set in each of the five before any of
    // them draws.
    glUniformMatrix4fv(shapeMatrix_, 1, GL_FALSE, glm::value_ptr(matrix));
    glUseProgram(solidProgram_);
    glUniformMatrix4fv(solidMatrix_, 1, GL_FALSE, glm::value_ptr(matrix));
    glUseProgram(iconProgram_);
    glUniformMatrix4fv(iconMatrix_, 1, GL_FALSE, glm::value_ptr(matrix));
    glUseProgram(glyphProgram_);
    glUniformMatrix4fv(glyphMatrix_, 1, GL_FALSE, glm::value_ptr(matrix));
    glUniform1i(glyphAtlas_, 0);
    glUseProgram(pictureProgram_);
    glUniformMatrix4fv(pictureMatrix_, 1, GL_FALSE, glm::value_ptr(matrix));
    glUniform1i(pictureSampler_, 1);
    // Runs of glyph, plain, shaped and picture triangles (one run per picture), in draw order.
    const std::size_t triangles = mesh.indices.size() / 3;
    auto programOf = [&](std::size_t t) {
        // Only a triangle's first vertex is looked at, so its three vertices must share one fill.
        // Comparing floats with == works because small whole numbers are exact in a float.
        const float fill = mesh.vertices[mesh.indices[t * 3]].shape.x;
        if (fill == static_cast<float>(UiFill::Glyph)) return glyphProgram_;
        if (fill == static_cast<float>(UiFill::Solid)) return solidProgram_;
        if (fill == static_cast<float>(UiFill::Picture)) return pictureProgram_;
        if (fill == static_cast<float>(UiFill::Icon)) return iconProgram_;
        return shapeProgram_;
    };
    auto pictureOf = [&](std::size_t t) {
        const glm::vec4& shape = mesh.vertices[mesh.indices[t * 3]].shape;
        // For pictures w is an index into mesh.textures; -1 marks a triangle without one, so two
        // different pictures never share a run.
        return shape.x == static_cast<float>(UiFill::Picture) ? static_cast<int>(shape.w) : -1;
    };
    // Triangles with fills glyph, glyph, solid, picture 0, picture 0, picture 1 become four draws:
    // 0 to 1, 2, 3 to 4, and 5. Only neighbours are joined; sorting by program would save draws
    // but change what covers what.
    for (std::size_t first = 0; first < triangles;) {
        const GLuint program = programOf(first);
        const int picture = pictureOf(first);
        std::size_t end = first + 1;
        while (end < triangles && programOf(end) == program && pictureOf(end) == picture) ++end;
        glUseProgram(program);
        if (picture >= 0) {
            // Unit 1 has to be active before textureFor() is called: a first upload binds its
            // texture there, and on unit 0 it would push out the atlas for the glyphs that follow.
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, textureFor(*mesh.textures[static_cast<std::size_t>(picture)]));
            glActiveTexture(GL_TEXTURE0);
        }
        // The last argument is a byte offset into the index buffer: a run starting at triangle 2
        // begins at 2 × 3 × 4 = 24 bytes.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - first) * 3), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * 3 * sizeof(std::uint32_t)));
        first = end;
    }
    glUseProgram(meshProgram_);
}

void OpenGlDevice::drawPortraits(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        bool known = false;
        drawnPortrait(name, &known);
        if (known) continue;
        std::shared_ptr<const Sprite> sprite;
        // If either step fails the sprite stays null, and that null is what gets kept under the
        // name.
        if (const auto portrait = makePortrait(name, contentRoot_))
            if (auto picture = drawPortrait(*portrait)) sprite = spriteOf(makeTexture(std::move(*picture)));
        keepPortrait(name, std::move(sprite));  // a failure is kept too, so that it is logged once
    }
}

std::optional<Picture> OpenGlDevice::drawPortrait(const Portrait& portrait) {
    constexpr int kSide = 256;
    GLint previous = 0;
    // During a capture the frame is being drawn into captured_, not the window, so the current
    // framebuffer is remembered and put back on both ways out.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    if (!portrait_.bind(kSide, kSide)) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        return std::nullopt;
    }
    glViewport(0, 0, kSide, kSide);
    // Clear and transparent, so that only the figure itself covers what the portrait is shown on.
    glClearColor(0, 0, 0, 0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    // A studio light: a key from the front left above, and a soft fill.
    glUseProgram(meshProgram_);
    const glm::mat4 viewProjection = portraitViewProjection(portrait);
    const glm::vec3 key = glm::normalize(glm::vec3(0.5f, -0.8f, -0.6f));
    glUniformMatrix4fv(mu_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(mu_.texture, 0);
    glUniform3fv(mu_.lightDirection, 1, glm::value_ptr(key));
    glUniform3f(mu_.lightColor, 0.95f, 0.92f, 0.86f);
    glUniform3f(mu_.ambient, 0.5f, 0.5f, 0.56f);
    glUniform1i(mu_.fog, 0);
    glUniform1i(mu_.twoSided, 0);
    // All parts share the default material; the colours in their vertices still tint them in the
    // shader.
    useMaterial(MaterialKey{});
    for (const PortraitPart& part : portrait.parts) {
        if (!part.mesh) continue;
        MeshKey mesh;
        // The mesh is cached under its own id and stays in meshes_ after the portrait has gone, so
        // parts sharing a mesh are uploaded once.
        mesh.built = part.mesh.get();
        drawItem({mesh, part.model});
    }
    glFrontFace(GL_CCW);
    // Read before the old framebuffer is bound again. The viewport is left at 256 × 256, so the
    // caller has to set its own.
    Picture picture = portrait_.read();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return picture;
}

// Draws into whichever framebuffer is bound, which is how capture() reuses it. The UI is built
// first, because it decides whether the world is drawn at all, but it is drawn last.
void OpenGlDevice::drawFrame(Engine& engine, int width, int height) {
    if (width <= 0 || height <= 0) return;
    glViewport(0, 0, width, height);
    RenderSettings defaults;
    const RenderSettings* settings = firstEnabled<RenderSettings>(engine);
    const glm::vec4 sky = settings ? settings->skyColor : defaults.skyColor;
    glClearColor(sky.r, sky.g, sky.b, 1);
    // glClear leaves depth alone while depth writes are off, so the mask comes first.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // A screen layer that hides everything (a loading screen) leaves the world undrawn.
    UiMesh ui = buildUiMesh(engine, font_.get());
    if (!ui.wantedPortraits.empty()) {
        // Drawn once, the first frame that shows them; the frame then shows them too.
        drawPortraits(ui.wantedPortraits);
        // Drawing portraits changed the viewport, and the mesh built above lacks them, so both are
        // done again.
        glViewport(0, 0, width, height);
        ui = buildUiMesh(engine, font_.get());
    }
    if (!ui.dropHiddenUnder({0, 0, static_cast<float>(width), static_cast<float>(height)})) drawWorld(engine, width, height);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha is blended on its own to keep the frame opaque: half-transparent over alpha 1 gives
    // 0.5 + 1 × 0.5 = 1, where the colour's factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // What lies over the game (adverts) comes last, over the whole UI.
    for (const ScreenOverlayPart& part : overlayParts(width, height)) {
        // A part with no visible background can still have text, so the two are checked
        // separately.
        if (part.color.a > 0) ui.addQuad(part.rect, part.color);
        if (font_ && !part.text.empty())
            ui.addCentredText(part.text, part.textColor, static_cast<float>(part.fontSize), part.rect, *font_);
    }
    // One unit is one pixel, with the origin at the bottom left and y going up.
    drawUi(ui, glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f));
    // Comes after the drawing, so pictures shown in this frame already carry its number when ages
    // are checked.
    sweepPictureTextures();
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

std::optional<Picture> OpenGlDevice::capture(Engine& engine, int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    if (!captured_.bind(width, height)) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return std::nullopt;
    }
    drawFrame(engine, width, height);
    Picture picture = captured_.read();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The see-through passes of the world blend alpha with the colour's factors and can leave it
    // below 1, so every fourth byte is made opaque for the finished picture.
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
    return picture;
}

}  // namespace

// Needs a current GL context. When setUp() fails the reason has been logged, and the half-made
// device is destroyed here before null is returned.
std::unique_ptr<GraphicsDevice> makeOpenGlDevice(const std::string& contentRoot) {
    auto device = std::make_unique<OpenGlDevice>(contentRoot);
    if (!device->setUp()) return nullptr;
    return device;
}

}  // namespace platform
