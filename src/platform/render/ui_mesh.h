#pragma once
// UiMesh: the frame's screen layer as one list of quads for one draw — images (plain,
// rounded, round or ring-shaped, cut by their fill amount), the default looks of
// sliders, toggles and joysticks that bring no image of their own, and text glyphs from
// the font atlas. (A button is drawn by its image, if it has one.) Coordinates are screen pixels from the bottom-left; the
// same builder lays out world-space labels in their own units.
//
// Image sprites: "" or any unknown name draws a plain rectangle; "rounded" rounds its
// corners; "circle" draws the ellipse inside it; "ring" its outline; an icon's name
// (icons.h) draws that icon in the middle of it; a portrait's name ("portrait:...",
// portraits.h) draws that portrait once it is drawn. An image with a picture of its own
// draws that picture, tinted by its colour.

#include "platform/ui/widget_order.h"
#include "platform/ui/rect.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Engine;
class Font;
struct Sprite;
struct Texture;
struct TextLayout;
namespace ui {
class Text;
}

// How the fragment is shaded: a flat colour, font coverage from the atlas, a shape
// worked out from the quad's own coordinates, a picture's texture, or an icon.
enum class UiFill : int { Solid = 0, Glyph = 1, Ellipse = 2, Rounded = 3, Ring = 4, Picture = 5, Icon = 6 };

struct UiVertex {
    glm::vec3 position{0};
    glm::vec2 uv{0};
    glm::vec4 color{1};
    // x: the UiFill; y, z: the quad's size in pixels; w: the corner radius in pixels (for
    // a picture: its slot in UiMesh::textures; for an icon: its number).
    glm::vec4 shape{0};
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    // The textures pictures are drawn from; alive while the frame's widgets hold them.
    std::vector<const Texture*> textures;
    // Portraits images show that are not drawn yet (their images are left out).
    std::vector<std::string> wantedPortraits;

    // A quad over rect whose shape coordinates run 0 to 1 over `whole` (the rect the
    // shape is drawn for, of which rect may be the filled part).
    void addQuad(const ui::Rect& rect, glm::vec4 color, UiFill fill, const ui::Rect& whole, float radius = 0);
    void addQuad(const ui::Rect& rect, glm::vec4 color, UiFill fill = UiFill::Solid) { addQuad(rect, color, fill, rect); }
    // A pie slice of the rect, clockwise from the top, `amount` of the full turn, cut to
    // the shape drawn for the whole rect.
    void addRadial(const ui::Rect& rect, glm::vec4 color, float amount, UiFill fill = UiFill::Solid, float radius = 0);
    // The sprite's part of its texture over rect, of which rect may be the filled part.
    void addPicture(const ui::Rect& rect, glm::vec4 color, const Sprite& sprite, const ui::Rect& whole);
    // A label's text laid out in box; `scale` multiplies its font size (canvas scale).
    void addText(const ui::Text& text, const ui::Rect& box, float scale, const Font& font);
    // A plain line (no style tags) of that size and colour, centred in box.
    void addCentredText(const std::string& text, glm::vec4 color, float size, const ui::Rect& box, const Font& font);
    bool empty() const { return indices.empty(); }

    // Where the last opaque flat quad that covers the whole area starts in `indices`, if
    // one does: nothing before it can be seen (a loading screen hides the world).
    std::optional<std::size_t> coverOf(const ui::Rect& area) const;
    // Drops what is hidden under the last quad that covers the area; true if one does.
    bool dropHiddenUnder(const ui::Rect& area);

private:
    void addGlyphs(const TextLayout& layout, const Font& font);
    struct OpaqueQuad {
        std::size_t firstIndex;
        ui::Rect rect;
    };
    std::vector<OpaqueQuad> opaque_;
};

// The whole screen layer, from the widgets in draw order; no glyphs without a font.
UiMesh buildUiMesh(const std::vector<PlacedWidget>& widgets, const Font* font);
UiMesh buildUiMesh(Engine& engine, const Font* font);

}  // namespace platform
