/*
 * Fills a table of still pictures and GIFs from the typed feed and rotates through it on one
 * image. The base view calls makeTable, then fetchEntry for each readable line, and each finished
 * download writes its own slot, in whatever order they arrive. ShowBannerAds runs once all slots
 * are delivered and leaves the turning to repeatBannerAds. The table's index follows the entry on
 * screen, because the tap link is read from it.
 */
#include "promo/cross_promotion_banner.h"

#include "platform/media/gif_decoder.h"
#include "platform/object/game_object.h"

namespace game::promo {

// Replacing the whole table also puts its index back to 0, while indexBannerAds keeps its count
// from one feed to the next.
void CrossPromotionBanner::makeTable(std::size_t slots) {
    bannerAds.emplace();
    bannerAds->TypeData.resize(slots);
    bannerAds->sprite.resize(slots);
    bannerAds->gif.resize(slots);
    bannerAds->links.resize(slots);
    platform::log::info("Banner Ads Load");
}

void CrossPromotionBanner::fetchEntry(int slot, const std::vector<std::string>& fields) {
    // Reading fields[0] to fields[2] relies on readFeed, which drops any line with fewer fields
    // than the layout needs.
    if (fields[0] == "png") {
        startRoutine(GetTextureRequest(slot, fields[1], fields[2], delivery([this](const Info& info) {
            const auto i = static_cast<std::size_t>(info.index);
            bannerAds->TypeData[i] = "png";
            bannerAds->sprite[i] = info.sprite;
            bannerAds->links[i] = info.applink;
        })));
        return;
    }
    startRoutine(Getgif(slot, fields[1], fields[2], delivery([this](const Info& info) {
        const auto i = static_cast<std::size_t>(info.index);
        bannerAds->TypeData[i] = "gif";
        bannerAds->gif[i] = info.gif;
        bannerAds->links[i] = info.applink;
    })));
}

platform::Routine CrossPromotionBanner::Getgif(int number, std::string spritelink, std::string applink,
                                               Callback callback) {
    // The strings are taken by value because the routine is suspended across frames and must own
    // what it uses after the caller has returned.
    auto request = platform::WebRequest::getBytes(std::move(spritelink));
    while (!request.isDone()) co_await nextFrame();
    if (!request.succeeded()) {
        platform::log::warning(request.error());
        co_return;
    }
    std::string error;
    auto gif = platform::decodeGif(request.bytes(), error);
    // As with a failed request, leaving without the callback keeps this slot uncounted, so the
    // completion count stays short and the banner is not shown for this feed.
    if (!gif) {
        platform::log::warning(error);
        co_return;
    }
    Info info;
    info.applink = std::move(applink);
    info.gif = std::move(gif);
    info.index = number;
    callback(std::move(info));
}

platform::AnimatedPicture* CrossPromotionBanner::animatedPicture() const {
    return promoImage->gameObject().getComponent<platform::AnimatedPicture>();
}

void CrossPromotionBanner::ShowBannerAds() {
    const auto& data = *bannerAds;
    // A single entry is shown once without a timer; more entries get their first picture from the
    // first repeat, 0.1 s later.
    if (data.TypeData.size() != 1) {
        if (!promoImage) {
            platform::log::warning("Banner View Null");
            return;
        }
        callRepeating([this] { repeatBannerAds(); }, 0.1, 4, "repeatBannerAds");
        return;
    }
    if (!promoImage) return;
    promoImage->gameObject().setActive(true);
    if (data.TypeData[0] == "png") {
        promoImage->picture = data.sprite[0];
    } else if (auto* animated = animatedPicture()) {
        animated->setAnimation(data.gif[0]);
    }
}

void CrossPromotionBanner::repeatBannerAds() {
    auto& data = *bannerAds;
    if (promoImage) {
        // The counter only grows and the remainder picks the slot: with 3 slots, a count of 4
        // gives slot 1.
        const auto k = static_cast<std::size_t>(indexBannerAds) % data.TypeData.size();
        platform::log::info("current number = {}", k);
        if (data.TypeData[k] == "png") {
            if (data.sprite[k]) {
                promoImage->gameObject().setActive(true);
                data.index = static_cast<int>(k);
                // Stops a GIF left from an earlier turn before the still picture takes over the
                // image.
                if (auto* animated = animatedPicture()) animated->stop();
                promoImage->picture = data.sprite[k];
            } else {
                platform::log::warning("Sprite Link Down");
            }
        } else if (data.TypeData[k] == "gif") {
            if (data.gif[k]) {
                promoImage->gameObject().setActive(true);
                data.index = static_cast<int>(k);
                if (auto* animated = animatedPicture()) animated->play(data.gif[k]);
            } else {
                platform::log::warning("Sprite Link Down");
            }
        }
    }
    ++indexBannerAds;
}


}  // namespace game::promo
