/*
 * Builds the vertices and indices of the screen layer by appending shapes in draw order, so later
 * widgets cover earlier ones. buildUiMesh() visits each placed widget and hands its parts to the
 * look helpers, which reduce them to quads, radial fans or glyph quads. Each vertex carries its
 * fill kind and measures, so different looks share one index list. Opaque flat quads are also
 * noted with their place in that list, which lets dropHiddenUnder() cut away the indices beneath
 * the last one that covers an area.
 */
#include "platform/render/ui_mesh.h"

#include "platform/input/joystick.h"
#include "platform/input/pointer_router.h"
#include "platform/media/sprite.h"
#include "platform/object/game_object.h"
#include "platform/render/font.h"
#include "platform/render/icons.h"
#include "platform/render/portraits.h"
#include "platform/render/rich_text.h"
#include "platform/render/text_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

UiFill fillOfSprite(const std::string& sprite) {
    if (sprite == "rounded") return UiFill::Rounded;
    if (sprite == "circle") return UiFill::Ellipse;
    if (sprite == "ring") return UiFill::Ring;
    if (iconOfSprite(sprite) > 0) return UiFill::Icon;
    return UiFill::Solid;
}

glm::vec4 shade(glm::vec4 c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

// Rounded corners: a quarter of the shorter side, but no rounder than a phone's panels.
float cornerRadius(const ui::Rect& r, float scale) { return std::min(std::min(r.width, r.height) * 0.25f, 28.0f * scale); }

// A picture cut by its fill amount; a radial fill shows the whole picture.
void addFilledPicture(UiMesh& mesh, const ui::Image& image, const ui::Rect& r, glm::vec4 color) {
    const float amount = image.fillAmount();
    ui::Rect part = r;
    if (image.fillMethod == ui::FillMethod::Horizontal) part.width *= amount;
    if (image.fillMethod == ui::FillMethod::Vertical) part.height *= amount;
    mesh.addPicture(part, color, *image.picture, r);
}

// Picks one look in a fixed order: the image's own picture, then a portrait, then a shape or icon
// by name. An own picture without texture data falls through to the sprite name. A portrait
// ignores the fill method and amount.
void addImage(UiMesh& mesh, const ui::Image& image, const ui::Rect& r, float scale, bool pressed) {
    glm::vec4 color = image.color;
    if (!(color.a > 0)) return;
    if (pressed) color = shade(color, 0.8f);
    if (image.picture && image.picture->texture && !image.picture->texture->picture.empty()) {
        addFilledPicture(mesh, image, r, color);
        return;
    }
    if (isPortraitName(image.sprite)) {
        bool known = false;
        // A portrait that is not there yet leaves nothing in the mesh. Its name goes on the wanted
        // list only while drawnPortrait() does not report it as known.
        if (const auto portrait = drawnPortrait(image.sprite, &known)) mesh.addPicture(r, color, *portrait, r);
        else if (!known) mesh.wantedPortraits.push_back(image.sprite);
        return;
    }
    const UiFill fill = fillOfSprite(image.sprite);
    // One number with a meaning per fill: a corner radius, a measure for the ring or the icon's
    // number. A 100 by 60 ring gets 4.8, 8% of the shorter side; below 25 pixels the minimum of 2
    // applies.
    const float radius = fill == UiFill::Rounded ? cornerRadius(r, scale)
                         : fill == UiFill::Ring  ? std::max(2.0f, std::min(r.width, r.height) * 0.08f)
                         : fill == UiFill::Icon  ? static_cast<float>(iconOfSprite(image.sprite))
                                                 : 0.0f;
    const float amount = image.fillAmount();
    switch (image.fillMethod) {
    case ui::FillMethod::None: mesh.addQuad(r, color, fill, r, radius); break;
    case ui::FillMethod::Horizontal:
        if (amount > 0) mesh.addQuad({r.x, r.y, r.width * amount, r.height}, color, fill, r, radius);
        break;
    case ui::FillMethod::Vertical:
        if (amount > 0) mesh.addQuad({r.x, r.y, r.width, r.height * amount}, color, fill, r, radius);
        break;
    case ui::FillMethod::Radial360: mesh.addRadial(r, color, amount, fill, radius); break;
    }
}

// The bar takes half the height but at least 6 pixels, and no more than there is: a height of 40
// gives 20, 8 gives 6 and 4 gives 4.
void addSliderLook(UiMesh& mesh, const ui::Slider& slider, const ui::Rect& r) {
    const float h = std::min(r.height, std::max(6.0f, r.height * 0.5f));
    const ui::Rect track{r.x, r.y + (r.height - h) * 0.5f, r.width, h};
    mesh.addQuad(track, {0.08f, 0.1f, 0.14f, 0.65f}, UiFill::Rounded, track, h * 0.5f);
    const float t = slider.normalizedValue();
    if (t > 0) mesh.addQuad({track.x, track.y, track.width * t, track.height}, {0.98f, 0.76f, 0.18f, 1}, UiFill::Rounded,
                            track, h * 0.5f);
}

// The pill sits at the right end, leaving the rest of the rect free. In a rect of 100 by 40 it is
// 57.6 by 32, with a knob of 25.6 kept 3.2 from the edge.
void addToggleLook(UiMesh& mesh, const ui::Toggle& toggle, const ui::Rect& r) {
    const float h = std::min(r.height * 0.8f, r.width / 2);
    const float w = h * 1.8f;
    const ui::Rect pill{r.x + r.width - w, r.y + (r.height - h) * 0.5f, w, h};
    const glm::vec4 on{0.3f, 0.78f, 0.35f, 1}, off{0.55f, 0.57f, 0.6f, 1};
    mesh.addQuad(pill, toggle.isInteractable() ? (toggle.isOn() ? on : off) : shade(off, 0.7f), UiFill::Rounded, pill,
                 h * 0.5f);
    const float k = h * 0.8f;
    const float x = toggle.isOn() ? pill.x + pill.width - h * 0.1f - k : pill.x + h * 0.1f;
    mesh.addQuad({x, pill.y + h * 0.1f, k, k}, {1, 1, 1, 1}, UiFill::Ellipse);
}

void addJoystickLook(UiMesh& mesh, const Joystick& stick, const ui::Rect& r) {
    const float d = std::min(r.width, r.height);
    const ui::Rect base{r.center().x - d * 0.5f, r.center().y - d * 0.5f, d, d};
    mesh.addQuad(base, {0, 0, 0, stick.color.a * 0.35f}, UiFill::Ellipse);
    mesh.addQuad(base, stick.color, UiFill::Ring, base, std::max(2.0f, d * 0.04f));
    const float k = d * 0.42f;
    // The knob's centre stays half a knob inside the rim, so an offset of length 1 just touches
    // it: with d at 200 the knob is 84 wide and moves 58, and 58 + 42 makes 100.
    const glm::vec2 c = r.center() + stick.knobOffset() * (d * 0.5f - k * 0.5f);
    mesh.addQuad({c.x - k * 0.5f, c.y - k * 0.5f, k, k}, glm::vec4(glm::vec3(stick.color), std::min(1.0f, stick.color.a + 0.3f)),
                 UiFill::Ellipse);
}

}  // namespace

// Empty, negative and NaN sizes are dropped here, and the rounded case below counts on it: a pill
// 32 high with radius 16 has a middle band of height 0. Its inner calls use only Solid and
// Ellipse, so the recursion goes one level deep.
void UiMesh::addQuad(const ui::Rect& r, glm::vec4 color, UiFill fill, const ui::Rect& whole, float radius) {
    if (!(r.width > 0) || !(r.height > 0)) return;
    if (fill == UiFill::Rounded && r == whole && radius >= 1) {
        // A whole rounded rectangle as three flat bands and four quarter circles: only the
        // corners' pixels work out a shape.
        const float k = std::min(radius, std::min(r.width, r.height) * 0.5f);
        addQuad({r.x, r.y + k, r.width, r.height - 2 * k}, color);
        addQuad({r.x + k, r.y, r.width - 2 * k, k}, color);
        addQuad({r.x + k, r.y + r.height - k, r.width - 2 * k, k}, color);
        for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)}) {
            const glm::vec2 centre(corner.x == 0 ? r.x + k : r.x + r.width - k, corner.y == 0 ? r.y + k : r.y + r.height - k);
            const ui::Rect cell{corner.x == 0 ? r.x : centre.x, corner.y == 0 ? r.y : centre.y, k, k};
            addQuad(cell, color, UiFill::Ellipse, {centre.x - k, centre.y - k, 2 * k, 2 * k});
        }
        return;
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // Noted before the indices are added, so firstIndex is where this quad starts. Only flat quads
    // with full alpha count, since other fills may leave pixels uncovered.
    if (fill == UiFill::Solid && color.a >= 1.0f) opaque_.push_back({indices.size(), r});
    const glm::vec4 shape(static_cast<float>(fill), whole.width, whole.height, radius);
    auto uvOf = [&](float x, float y) {
        return glm::vec2(whole.width > 0 ? (x - whole.x) / whole.width : 0, whole.height > 0 ? (y - whole.y) / whole.height : 0);
    };
    for (const glm::vec2 p : {r.min(), glm::vec2(r.x + r.width, r.y), r.max(), glm::vec2(r.x, r.y + r.height)})
        vertices.push_back({{p, 0}, uvOf(p.x, p.y), color, shape});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// The sprite must have a texture, as it is dereferenced at once. An empty whole is refused because
// the texture coordinates divide by its size.
void UiMesh::addPicture(const ui::Rect& r, glm::vec4 color, const Sprite& sprite, const ui::Rect& whole) {
    if (!(r.width > 0) || !(r.height > 0) || !(whole.width > 0) || !(whole.height > 0)) return;
    const Texture& texture = *sprite.texture;
    // Each texture gets one slot, in order of first use, and the slot travels in the vertex;
    // reordering textures later would point pictures at the wrong one.
    auto slot = std::find(textures.begin(), textures.end(), &texture);
    if (slot == textures.end()) slot = textures.insert(textures.end(), &texture);
    const glm::vec4 shape(static_cast<float>(UiFill::Picture), whole.width, whole.height,
                          static_cast<float>(slot - textures.begin()));
    // From the quad's place in the whole rect to the sprite's part of the texture.
    const glm::vec2 textureSize(texture.width(), texture.height());
    // For a sprite at 64 and 32 wide in a 128 wide texture, the middle of the whole rect maps to
    // (64 + 16) / 128 = 0.625. A half-filled picture therefore shows half of itself instead of
    // being squeezed.
    auto uvOf = [&](float x, float y) {
        const glm::vec2 t((x - whole.x) / whole.width, (y - whole.y) / whole.height);
        return (sprite.origin + t * sprite.size) / textureSize;
    };
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const glm::vec2 p : {r.min(), glm::vec2(r.x + r.width, r.y), r.max(), glm::vec2(r.x, r.y + r.height)})
        vertices.push_back({{p, 0}, uvOf(p.x, p.y), color, shape});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void UiMesh::addRadial(const ui::Rect& r, glm::vec4 color, float amount, UiFill fill, float radius) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0 || !(r.width > 0) || !(r.height > 0)) return;
    const int steps = std::max(1, static_cast<int>(std::ceil(amount * 64)));
    const glm::vec2 c = r.center();
    const glm::vec4 shape(static_cast<float>(fill), r.width, r.height, radius);
    auto uvOf = [&](glm::vec2 p) { return (p - r.min()) / r.size(); };
    const auto centre = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({{c, 0}, {0.5f, 0.5f}, color, shape});
    for (int i = 0; i <= steps; ++i) {
        // Clockwise from twelve o'clock, reaching the rectangle's edge.
        const float a = amount * 2 * std::numbers::pi_v<float> * static_cast<float>(i) / steps;
        glm::vec2 d(std::sin(a), std::cos(a));
        // Stretches the direction from the unit circle to the unit square: at 45 degrees 0.707
        // times 1.414 gives 1, the rect's corner.
        const float reach = 1.0f / std::max(std::abs(d.x), std::abs(d.y));
        const glm::vec2 p = c + d * reach * glm::vec2(r.width * 0.5f, r.height * 0.5f);
        vertices.push_back({{p, 0}, uvOf(p), color, shape});
        if (i > 0) {
            const auto v = static_cast<std::uint32_t>(vertices.size() - 1);
            // Clockwise, while the quads' triangles run counterclockwise, so both need drawing
            // without culling by winding.
            indices.insert(indices.end(), {centre, v - 1, v});
        }
    }
}

void UiMesh::addText(const ui::Text& text, const ui::Rect& box, float scale, const Font& font) {
    TextStyle base;
    base.color = text.color;
    base.size = static_cast<float>(std::max(text.fontSize, 1));
    auto runs = parseRichText(text.text(), base, text.richText);
    // Scaled after parsing, so whatever size a run ended up with is scaled, not just the base
    // size.
    for (TextRun& run : runs) run.style.size *= scale;
    addGlyphs(layoutText(runs, box, text.alignment, font), font);
}

void UiMesh::addCentredText(const std::string& text, glm::vec4 color, float size, const ui::Rect& box, const Font& font) {
    TextStyle base;
    base.color = color;
    base.size = std::max(size, 1.0f);
    addGlyphs(layoutText(parseRichText(text, base, false), box, ui::TextAlignment::MiddleCenter, font), font);
}

void UiMesh::addGlyphs(const TextLayout& layout, const Font& font) {
    for (const PlacedGlyph& g : layout.glyphs) {
        Font::Quad q;
        // A glyph with no quad is skipped, but those after it stay put, because layout has already
        // fixed the pen positions.
        if (!font.quad(g.codepoint, g.style, q)) continue;
        const auto first = static_cast<std::uint32_t>(vertices.size());
        const glm::vec4 shape(static_cast<float>(UiFill::Glyph), 0, 0, 0);
        const glm::vec2 a = g.pen + q.min, b = g.pen + q.max;
        // Screen y grows upwards and the atlas v downwards, so the lower corners take uvMax.y.
        vertices.push_back({{a.x, a.y, 0}, {q.uvMin.x, q.uvMax.y}, g.style.color, shape});
        vertices.push_back({{b.x, a.y, 0}, {q.uvMax.x, q.uvMax.y}, g.style.color, shape});
        vertices.push_back({{b.x, b.y, 0}, {q.uvMax.x, q.uvMin.y}, g.style.color, shape});
        vertices.push_back({{a.x, b.y, 0}, {q.uvMin.x, q.uvMin.y}, g.style.color, shape});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

// Searches from the newest quad back and needs one that covers the area alone; two halves side by
// side do not count. Testing two opposite corners is enough for upright rectangles.
std::optional<std::size_t> UiMesh::coverOf(const ui::Rect& area) const {
    for (auto it = opaque_.rbegin(); it != opaque_.rend(); ++it)
        if (it->rect.contains(area.min()) && it->rect.contains(area.max())) return it->firstIndex;
    return std::nullopt;
}

bool UiMesh::dropHiddenUnder(const ui::Rect& area) {
    const auto cover = coverOf(area);
    if (!cover) return false;
    // Vertices and textures stay, so the remaining indices and slots keep their meaning. With the
    // cover at 60, a quad noted at 90 moves to 30 and the cover itself to 0.
    indices.erase(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(*cover));
    std::erase_if(opaque_, [&](const OpaqueQuad& q) { return q.firstIndex < *cover; });
    for (OpaqueQuad& q : opaque_) q.firstIndex -= *cover;
    return true;
}

UiMesh buildUiMesh(const std::vector<PlacedWidget>& widgets, const Font* font) {
    UiMesh mesh;
    // Within a widget the image goes in first and the text last, so a label lies over its own
    // background.
    for (const PlacedWidget& w : widgets) {
        const GameObject& object = *w.object;
        const bool pressed = PointerRouter::isHeld(object);
        const auto* image = object.getComponent<ui::Image>();
        if (image && image->isActiveAndEnabled()) addImage(mesh, *image, w.screenRect, w.scale, pressed);
        // A slider without a picture of its own gets the default track and fill; labels
        // under it (a level bar's numbers) are drawn over that.
        if (const auto* slider = object.getComponent<ui::Slider>(); slider && slider->isActiveAndEnabled() && !image)
            addSliderLook(mesh, *slider, w.screenRect);
        if (const auto* toggle = object.getComponent<ui::Toggle>(); toggle && toggle->isActiveAndEnabled())
            addToggleLook(mesh, *toggle, w.screenRect);
        if (const auto* stick = object.getComponent<Joystick>(); stick && stick->isActiveAndEnabled())
            addJoystickLook(mesh, *stick, w.screenRect);
        if (const auto* text = object.getComponent<ui::Text>(); text && text->isActiveAndEnabled() && font)
            mesh.addText(*text, w.screenRect, w.scale, *font);
    }
    return mesh;
}

UiMesh buildUiMesh(Engine& engine, const Font* font) { return buildUiMesh(widgetsInDrawOrder(engine), font); }

}  // namespace platform
