/*
 * Makes the three promotion views and the feed host record known to the content registry. The view
 * template registers what the views inherit from their common base and returns the builder, to
 * which registerComponents adds each view's own counter and its show and repeat operations. The
 * strings are the names the content uses, so they have to stay in step with it.
 */
#include "promo/register_components.h"

#include "platform/content/registry.h"
#include "promo/cross_promotion_banner.h"
#include "promo/cross_promotion_icon.h"
#include "promo/cross_promotion_png.h"

#include <string>

namespace game::promo {
namespace {

// What every view shares: the scene's fields and the loader's entry points.
template <class View>
platform::TypeBuilder<View> view(platform::Registry& registry, std::string name) {
    // Registers the concrete view type, although the members listed below are all declared in
    // CrossPromotionViewBase.
    auto type = registry.component<View>(std::move(name));
    type.field("promoImage", &CrossPromotionViewBase::promoImage)
        .field("Delay", &CrossPromotionViewBase::Delay)
        .field("urlPromo", &CrossPromotionViewBase::urlPromo)
        .field("feedHost", &CrossPromotionViewBase::feedHost)
        .op("StartDownLoading", &CrossPromotionViewBase::StartDownLoading)
        .op("GetText", &CrossPromotionViewBase::GetText)
        .op("LoadcrossPromotionData", &CrossPromotionViewBase::LoadcrossPromotionData)
        .op("OpenLinkcrossPromotionData", &CrossPromotionViewBase::OpenLinkcrossPromotionData);
    return type;
}

}  // namespace

void registerComponents(platform::Registry& registry) {
    // The views' feedHost field points to this record type.
    registerFeedHost(registry);
    // The rotation counter is a field too, so content can give a starting slot other than 0.
    view<CrossPromotionBanner>(registry, "CrossPromotionBanner")
        .field("indexBannerAds", &CrossPromotionBanner::indexBannerAds)
        .op("ShowBannerAds", &CrossPromotionBanner::ShowBannerAds)
        .op("repeatBannerAds", &CrossPromotionBanner::repeatBannerAds);
    view<CrossPromotionIcon>(registry, "CrossPromotionIcon")
        .field("indexAds", &CrossPromotionIcon::indexAds)
        .op("ShowcrossPromotionData", &CrossPromotionIcon::ShowcrossPromotionData)
        .op("repeatcrossPromotionData", &CrossPromotionIcon::repeatcrossPromotionData);
    view<CrossPromotionPng>(registry, "CrossPromotionPng")
        .field("indexAds", &CrossPromotionPng::indexAds)
        .op("ShowcrossPromotionData", &CrossPromotionPng::ShowcrossPromotionData)
        .op("repeatcrossPromotionData", &CrossPromotionPng::repeatcrossPromotionData);
}

}  // namespace game::promo
