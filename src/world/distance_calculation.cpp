/*
 * Turns the label to the camera each frame and measures its distance to the checkpoint. It needs
 * all three references; without one it logs a single error and does nothing else. The distance
 * field is refreshed every frame, the text only when the whole metres change.
 */
#include "world/distance_calculation.h"

#include "platform/content/registry.h"
#include "platform/log/log.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <limits>

namespace game {

void DistanceCalculation::update() {
    if (!cam || !checkPointCat || !distanceText) {
        warnUnset(!cam ? "cam" : !checkPointCat ? "checkPointCat" : "distanceText");
        return;
    }
    platform::Transform& own = transform();
    own.lookAt(cam->transform().position());
    // lookAt aims the label at the camera; the half turn then brings round the side it is read
    // from.
    own.rotate({0, 180, 0});
    // Cut, not rounded: 37.9 reads as 37.
    const float metres = std::trunc(glm::distance(own.position(), checkPointCat->transform().position()));
    distance = metres;
    // Past what an int holds (or not a number) the text is left as it is.
    if (!(std::abs(metres) < static_cast<float>(std::numeric_limits<int>::max()))) return;
    const int whole = static_cast<int>(metres);
    // A distance is never negative, so the initial -1 in shown_ ensures that the first one is
    // written.
    if (whole == shown_) return;
    shown_ = whole;
    std::array<char, 24> text{};
    // written.size is the length before any cut, which is valid here because the longest text, ten
    // digits and " m", takes 12 characters.
    const auto written = fmt::format_to_n(text.data(), text.size() - 1, "{} m", whole);
    distanceText->setText(std::string(text.data(), written.size));
}

void DistanceCalculation::warnUnset(const char* field) {
    if (!warned_) platform::log::error("DistanceCalculation on {}: {} is not set; the label shows nothing", gameObject().name(), field);
    warned_ = true;
}

void DistanceCalculation::registerType(platform::Registry& registry) {
    registry.component<DistanceCalculation>("DistanceCalculation")
        .field("checkPointCat", &DistanceCalculation::checkPointCat)
        .field("distanceText", &DistanceCalculation::distanceText)
        .field("cam", &DistanceCalculation::cam)
        .field("distance", &DistanceCalculation::distance);
}

}  // namespace game
