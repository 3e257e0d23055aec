#pragma once
// Image: a picture (a sprite by name) tinted by a colour. A filled image shows only the
// part given by its fill amount (0 nothing, 1 all), as loading and progress bars do. A
// picture made at run time (a download, an animation's frame) is shown when one is set,
// in place of the named sprite's shape.

#include "platform/media/sprite.h"
#include "platform/object/component.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace platform {
class Registry;
}

namespace platform::ui {

// None draws the whole picture; the others draw the filled part, from the left, from the
// bottom, or clockwise round from the top.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public Component {
public:
    std::string sprite;
    glm::vec4 color{1, 1, 1, 1};
    std::shared_ptr<const Sprite> picture;
    FillMethod fillMethod = FillMethod::None;

    float fillAmount() const { return fillAmount_; }
    // Kept within 0 to 1; not a number is a logged error and changes nothing.
    void setFillAmount(float amount);

private:
    float fillAmount_ = 1;
};

}  // namespace platform::ui
