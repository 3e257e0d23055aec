/*
 * Shows the plain feed's pictures in line order. Deliveries fill the table by slot, and when the
 * last one arrives ShowcrossPromotionData puts up slot 0 and, unless it is the only one, starts
 * the timer that drives repeatcrossPromotionData.
 */
#include "promo/cross_promotion_png.h"

#include "platform/object/game_object.h"

namespace game::promo {

void CrossPromotionPng::makeTable(std::size_t slots) {
    crossPromotionData.emplace();
    crossPromotionData->sprite.resize(slots);
    crossPromotionData->links.resize(slots);
}

void CrossPromotionPng::fetchEntry(int slot, const std::vector<std::string>& fields) {
    startRoutine(GetTextureRequest(slot, fields[0], fields[1], delivery([this](const Info& info) {
        const auto i = static_cast<std::size_t>(info.index);
        crossPromotionData->sprite[i] = info.sprite;
        crossPromotionData->links[i] = info.applink;
    })));
}

void CrossPromotionPng::ShowcrossPromotionData() {
    const auto& data = *crossPromotionData;
    if (data.sprite.size() != 1) {
        if (!promoImage) {
            platform::log::warning("Image View Null");
            return;
        }
        showPicture(data.sprite[0]);
        // With indexAds still 0, the first repeat after 0.1 s draws slot 0 again, and slot 1
        // follows 5 s later.
        callRepeating([this] { repeatcrossPromotionData(); }, 0.1, 5, "repeatcrossPromotionData");
        return;
    }
    if (promoImage) showPicture(data.sprite[0]);
}

void CrossPromotionPng::repeatcrossPromotionData() {
    auto& data = *crossPromotionData;
    if (promoImage) {
        const auto k = static_cast<std::size_t>(indexAds) % data.sprite.size();
        if (data.sprite[k]) {
            // Set only together with the picture, so after an empty slot the tap link still
            // belongs to the picture left on screen.
            data.index = static_cast<int>(k);
            promoImage->picture = data.sprite[k];
        } else {
            platform::log::warning("Sprite Link Down");
        }
    }
    ++indexAds;
}


}  // namespace game::promo
