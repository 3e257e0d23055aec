#pragma once
// Slider: a value between minValue and maxValue (0 and 1 unless set), such as the level
// progress bar. Every change of the value raises onValueChanged with the slider as the
// sender; listeners read the new value from it. A slider drawn with pictures of its own
// shows its value through its fill image, whose fill amount follows the value.

#include "platform/content/event_list.h"
#include "platform/object/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"

namespace platform {
class Registry;
}

namespace platform::ui {

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    EventList onValueChanged;
    // The bar's filled part; optional (without one a bare slider draws a default bar).
    Ref<Image> fillImage;

    // The value, kept within the range (whichever way round its ends are).
    float value() const;
    // Clamps and, when the value changes, raises onValueChanged; NaN is a logged error
    // and changes nothing.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // Where the value sits in the range, 0 to 1 (0 for an empty range).
    float normalizedValue() const;

    void wake() override { showValue(); }

private:
    friend void registerTypes(Registry& registry);
    bool set(float value, bool notify);
    float clamped(float value) const;
    void showValue();
    float value_ = 0;
};

}  // namespace platform::ui
