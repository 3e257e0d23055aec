/*
 * Keeps a slider's value within its range, shows it through the fill image and notifies listeners;
 * both setters go through set().
 */
#include "platform/ui/slider.h"

#include "platform/log/log.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

float Slider::clamped(float v) const {
    // Sorted because std::clamp needs low <= high, and the range may be reversed.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    return std::clamp(v, low, high);
}

float Slider::value() const { return clamped(value_); }

float Slider::normalizedValue() const {
    const float span = maxValue - minValue;
    if (span == 0 || std::isnan(span)) return 0;
    // A reversed range works too: from 10 to 0, the value 8 gives (8 - 10) / -10 = 0.2.
    return (value() - minValue) / span;
}

void Slider::showValue() {
    if (fillImage) fillImage->setFillAmount(normalizedValue());
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

bool Slider::set(float v, bool notify) {
    if (std::isnan(v)) {
        log::error("slider '{}' cannot be set to NaN; it stays at {}", name(), value());
        return false;
    }
    const float before = value();
    value_ = clamped(v);
    // Comes before the check for a change, so the fill image is refreshed even when the value
    // stays the same.
    showValue();
    if (value_ == before) return false;
    if (notify) onValueChanged.invoke(this);
    return true;
}

}  // namespace platform::ui
