#pragma once
// CrossPromotionPng: the picture view — still pictures from the plain feed
// ("crossPromotionData.txt", lines of picture URL "<link>" store link), entry 0 shown at
// once, then the next entry every 5 s.

#include "promo/cross_promotion_view.h"

#include <optional>

namespace game::promo {

struct CrossPromotionPngInfo {
    int index = 0;
    std::shared_ptr<const platform::Sprite> sprite;
    std::string applink;
};

// What a picture view shows, its entries by slot (outside the view, so the view can hold it in
// an optional while it is still being defined).
struct PngPromotionData {
    int index = 0;
    std::vector<std::shared_ptr<const platform::Sprite>> sprite;
    std::vector<std::string> links;
};

class CrossPromotionPng : public CrossPromotionView<CrossPromotionPngInfo> {
public:
    using Info = CrossPromotionPngInfo;
    using CrossPromotionData = PngPromotionData;

    std::optional<CrossPromotionData> crossPromotionData;
    int indexAds = 0;

    void ShowcrossPromotionData();
    void repeatcrossPromotionData();

protected:
    std::string_view feedFile() const override { return "crossPromotionData.txt"; }
    bool logsFeedText() const override { return true; }
    const FeedLayout& layout() const override { return kPlainLayout; }
    void makeTable(std::size_t slots) override;
    void fetchEntry(int slot, const std::vector<std::string>& fields) override;
    void show() override { ShowcrossPromotionData(); }
    const std::string* linkOnScreen() const override { return linkOnScreenOf(crossPromotionData); }
};

}  // namespace game::promo
