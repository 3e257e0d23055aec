#pragma once
// Where the cross-promotion feeds are fetched from: a base address in the content
// (assets/promo/feed_host.json), which the environment variable MOONFANG_PROMO_BASE
// overrides. A feed's address is the base, "/" and the feed file's name. With no base
// the views stay idle, and the first of them to start says so (once while it lives).

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Component;
class Registry;
}

namespace game::promo {

struct CrossPromotionFeedHost {
    std::string baseUrl;
};

void registerFeedHost(platform::Registry& registry);

// The feed's address; empty when no base is set.
std::string feedAddress(const CrossPromotionFeedHost* host, std::string_view feedFile);
// Logs that no feed host is set, unless another living view already did.
void reportNoFeedHost(platform::Component& view);

}  // namespace game::promo
