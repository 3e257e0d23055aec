/*
 * Builds feed addresses from the configured base and reports once when there is none.
 */
#include "promo/feed_host.h"

#include "platform/content/registry.h"
#include "platform/log/log.h"
#include "platform/object/component.h"

#include <cstdlib>

namespace game::promo {

void registerFeedHost(platform::Registry& registry) {
    registry.record<CrossPromotionFeedHost>("CrossPromotionFeedHost").field("baseUrl", &CrossPromotionFeedHost::baseUrl);
}

std::string feedAddress(const CrossPromotionFeedHost* host, std::string_view feedFile) {
    const char* fromEnvironment = std::getenv("MOONFANG_PROMO_BASE");
    // A variable that is set but empty counts as unset, and a null host gives an empty base.
    std::string base = fromEnvironment && *fromEnvironment ? fromEnvironment : host ? host->baseUrl : std::string();
    // The empty result is what StartDownLoading tests for before it makes a request.
    if (base.empty()) return {};
    while (!base.empty() && base.back() == '/') base.pop_back();
    // Trailing slashes are gone by now, so a base with or without them gets exactly one before the
    // file name.
    return base + "/" + std::string(feedFile);
}

void reportNoFeedHost(platform::Component& view) {
    static platform::Ref<platform::Component> reporter;
    // While the first reporter lives, other views stay quiet; once it is gone, the next view
    // reports again.
    if (reporter) return;
    reporter = view;
    platform::log::info("cross-promotion: no feed host is set (MOONFANG_PROMO_BASE or assets/promo/feed_host.json); "
                        "the promotions stay hidden");
}

}  // namespace game::promo
