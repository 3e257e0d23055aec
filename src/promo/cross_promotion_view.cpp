/*
 * Carries a promotion view from its feed address to its first picture. After the delay set in
 * start, GetText downloads the feed, LoadcrossPromotionData builds the table and starts the
 * downloads, and countDelivery calls show when the last slot arrives. A failed feed or picture
 * request is logged and not retried here, so show is not reached.
 */
#include "promo/cross_promotion_view.h"

#include "platform/object/game_object.h"
#include "platform/services/open_url.h"
#include "platform/ui/button.h"

#include <algorithm>

namespace game::promo {

void CrossPromotionViewBase::wake() {
    if (urlPromo.empty()) urlPromo = onFeedHost(feedFile());
    else if (urlPromo.find("://") == std::string::npos) urlPromo = onFeedHost(urlPromo);
}

void CrossPromotionViewBase::start() {
    callLater([this] { StartDownLoading(); }, Delay, "StartDownLoading");
    if (!promoImage) return;
    if (auto* button = promoImage->gameObject().getComponent<platform::ui::Button>()) {
        // The listener holds a Ref and tests it, since the button may still fire after this view
        // is gone.
        platform::Ref<CrossPromotionViewBase> self(this);
        button->onClick.addListener([self](platform::Component*) {
            if (self) self->OpenLinkcrossPromotionData();
        });
    }
}

void CrossPromotionViewBase::StartDownLoading() {
    if (urlPromo.empty()) {
        reportNoFeedHost(*this);
        return;
    }
    startRoutine(GetText());
}

platform::Routine CrossPromotionViewBase::GetText() {
    auto request = platform::WebRequest::getText(urlPromo);
    while (!request.isDone()) co_await nextFrame();
    if (!request.succeeded()) {
        platform::log::warning(request.error());
        co_return;
    }
    if (logsFeedText()) platform::log::info(request.text());
    LoadcrossPromotionData(request.text());
}

void CrossPromotionViewBase::LoadcrossPromotionData(std::string url) {
    // Despite its name, url holds the feed's text. Lines are line feeds plus one, matching
    // readFeed, so 63 line feeds make 64 lines and still pass.
    if (const auto lines = std::count(url.begin(), url.end(), '\n') + 1; lines > static_cast<long>(kMostFeedLines)) {
        platform::log::warning("cross-promotion: the feed has {} lines, more than {}; it is not read", lines, kMostFeedLines);
        return;
    }
    const Feed feed = readFeed(url, layout());
    // The new parse number and the sized table must come before fetchEntry, because each delivery
    // captures the number and writes straight into its slot.
    ++parse_;
    completionCount_ = 0;
    slots_ = feed.slots;
    makeTable(feed.slots);
    for (std::size_t i = 0; i < feed.entries.size(); ++i) fetchEntry(static_cast<int>(i), feed.entries[i]);
}

void CrossPromotionViewBase::countDelivery(int parse) {
    if (parse != parse_) return;  // a delivery for a table that has been replaced
    // Testing for equality calls show once per parse: with 3 slots, on the third delivery.
    if (++completionCount_ == static_cast<int>(slots_)) show();
}

void CrossPromotionViewBase::OpenLinkcrossPromotionData() {
    if (const std::string* link = linkOnScreen()) platform::openUrl(*link);
}

void CrossPromotionViewBase::showPicture(const std::shared_ptr<const platform::Sprite>& sprite) {
    // Callers check promoImage first; it is used here without a test.
    promoImage->gameObject().setActive(true);
    promoImage->picture = sprite;
}

platform::Routine CrossPromotionViewBase::fetchStill(std::string spritelink,
                                                     std::function<void(std::shared_ptr<const platform::Sprite>)> fill) {
    auto request = platform::WebRequest::getTexture(std::move(spritelink));
    while (!request.isDone()) co_await nextFrame();
    if (!request.succeeded()) {
        platform::log::warning(request.error());
        co_return;
    }
    fill(platform::spriteOf(request.texture()));
}

}  // namespace game::promo
