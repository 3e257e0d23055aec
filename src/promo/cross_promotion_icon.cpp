/*
 * Rotates app icons from the identified feed while passing over the entry whose identifier equals
 * the running application's. Each download carries its line's identifier along, so picture, link
 * and identifier land in the same slot. Once all slots are delivered, ShowcrossPromotionData picks
 * a first entry and starts the timer, and repeatcrossPromotionData moves on from there through the
 * shared counter indexAds.
 */
#include "promo/cross_promotion_icon.h"

#include "platform/object/game_object.h"
#include "platform/services/app_identifier.h"

namespace game::promo {

// The base wake is not called, so a scene address is overwritten. Without a feed host the result
// is empty, and StartDownLoading then stops before any request.
void CrossPromotionIcon::wake() { urlPromo = onFeedHost("IconAdsFinalAndroid.txt"); }

platform::Routine CrossPromotionIcon::GetTextureRequest(int number, std::string spritelink, std::string applink,
                                                        std::string appIdentifier, Callback callback) {
    // Reuses the base download, which fills index, picture and link, and wraps the callback to add
    // the identifier before passing the record on.
    return GetTextureRequest(number, std::move(spritelink), std::move(applink),
                             [appIdentifier = std::move(appIdentifier), callback = std::move(callback)](Info info) {
                                 info.appidentifier = appIdentifier;
                                 callback(std::move(info));
                             });
}

void CrossPromotionIcon::makeTable(std::size_t slots) {
    crossPromotionData.emplace();
    crossPromotionData->sprite.resize(slots);
    crossPromotionData->links.resize(slots);
    crossPromotionData->identifier.resize(slots);
}

void CrossPromotionIcon::fetchEntry(int slot, const std::vector<std::string>& fields) {
    // The identifier is the first field of the line but the last text argument here, after picture
    // URL and store link.
    startRoutine(GetTextureRequest(slot, fields[1], fields[2], fields[0], delivery([this](const Info& info) {
        const auto i = static_cast<std::size_t>(info.index);
        crossPromotionData->sprite[i] = info.sprite;
        crossPromotionData->links[i] = info.applink;
        crossPromotionData->identifier[i] = info.appidentifier;
    })));
}

bool CrossPromotionIcon::isThisApp(std::size_t slot) const {
    return crossPromotionData->identifier[slot] == platform::appIdentifier();
}

void CrossPromotionIcon::ShowcrossPromotionData() {
    auto& data = *crossPromotionData;
    const std::size_t n = data.sprite.size();
    if (n != 1) {
        if (!promoImage) {
            platform::log::warning("Image View Null");
            return;
        }
        bool another = false;
        // The loop does not stop at the first match, so indexAds ends on the last entry of another
        // app: with 3 slots and this app in slot 1, it becomes 2.
        for (std::size_t i = 0; i < n; ++i)
            if (!isThisApp(i)) {
                indexAds = static_cast<int>(i);
                another = true;
            }
        // A feed of nothing but this application has nothing to show, now or later.
        if (!another) return;
        showPicture(data.sprite[static_cast<std::size_t>(indexAds)]);
        callRepeating([this] { repeatcrossPromotionData(); }, 0.1, 5, "repeatcrossPromotionData");
        return;
    }
    // A lone entry needs no timer, and if it is this application's own the image is left
    // untouched.
    if (promoImage && !isThisApp(0)) showPicture(data.sprite[0]);
}

void CrossPromotionIcon::repeatcrossPromotionData() {
    auto& data = *crossPromotionData;
    const std::size_t n = data.sprite.size();
    if (promoImage) {
        // Continuing with 3 slots and this app in slot 1: a count of 2 shows slot 2, 3 shows slot
        // 0, and 4 lands on slot 1, is stepped to 5 and shows slot 2.
        const auto k = static_cast<std::size_t>(indexAds) % n;
        if (data.sprite[k]) {
            // At most N − 1 steps: a feed of nothing but this application cannot loop.
            for (std::size_t steps = 0; steps + 1 < n && isThisApp(static_cast<std::size_t>(indexAds) % n); ++steps)
                ++indexAds;
            data.index = static_cast<int>(static_cast<std::size_t>(indexAds) % n);
            promoImage->picture = data.sprite[static_cast<std::size_t>(data.index)];
        } else {
            platform::log::warning("Sprite Link Down");
        }
    }
    // Counts on even when nothing was drawn, so an empty slot costs one turn instead of holding up
    // the rotation.
    ++indexAds;
}


}  // namespace game::promo
