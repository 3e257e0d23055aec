#pragma once
// CrossPromotionBanner: the banner view — still pictures and animated GIFs from the typed
// feed ("crossPromotionData.txt", lines of type "<next>" picture URL "<next>" store link,
// the type "png" for a still picture and anything else for a GIF), rotated every 4 s from
// 0.1 s after the show, logging the slot at every turn.

#include "platform/ui/animated_picture.h"
#include "platform/media/animation.h"
#include "promo/cross_promotion_view.h"

#include <optional>

namespace game::promo {

struct CrossPromotionBannerInfo {
    int index = 0;
    std::shared_ptr<const platform::Sprite> sprite;
    std::shared_ptr<const platform::Animation> gif;
    std::string applink;
};

struct CrossPromotionBannerData {
    int index = 0;
    std::vector<std::string> TypeData;
    std::vector<std::shared_ptr<const platform::Sprite>> sprite;
    std::vector<std::shared_ptr<const platform::Animation>> gif;
    std::vector<std::string> links;
};

class CrossPromotionBanner : public CrossPromotionView<CrossPromotionBannerInfo> {
public:
    using Info = CrossPromotionBannerInfo;

    std::optional<CrossPromotionBannerData> bannerAds;
    int indexBannerAds = 0;

    platform::Routine Getgif(int number, std::string spritelink, std::string applink, Callback callback);
    void ShowBannerAds();
    void repeatBannerAds();

protected:
    std::string_view feedFile() const override { return "crossPromotionData.txt"; }
    bool logsFeedText() const override { return true; }
    const FeedLayout& layout() const override { return kTypedLayout; }
    void makeTable(std::size_t slots) override;
    void fetchEntry(int slot, const std::vector<std::string>& fields) override;
    void show() override { ShowBannerAds(); }
    const std::string* linkOnScreen() const override { return linkOnScreenOf(bannerAds); }

private:
    platform::AnimatedPicture* animatedPicture() const;
};

}  // namespace game::promo
