#pragma once
// CrossPromotionIcon: the icon view — still pictures from the identified feed
// ("IconAdsFinalAndroid.txt", lines of app identifier "<next>" picture URL "<next>" store
// link), rotated every 5 s, never showing this application's own entry.

#include "promo/cross_promotion_view.h"

#include <optional>

namespace game::promo {

struct CrossPromotionIconInfo {
    int index = 0;
    std::shared_ptr<const platform::Sprite> sprite;
    std::string applink;
    std::string appidentifier;
};

// What a icon view shows, its entries by slot (outside the view, so the view can hold it in
// an optional while it is still being defined).
struct IconPromotionData {
    int index = 0;
    std::vector<std::shared_ptr<const platform::Sprite>> sprite;
    std::vector<std::string> links;
    std::vector<std::string> identifier;
};

class CrossPromotionIcon : public CrossPromotionView<CrossPromotionIconInfo> {
public:
    using Info = CrossPromotionIconInfo;
    using CrossPromotionData = IconPromotionData;

    std::optional<CrossPromotionData> crossPromotionData;
    int indexAds = 0;

    // The Android feed's address, whatever the scene set.
    void wake() override;

    using CrossPromotionView::GetTextureRequest;
    platform::Routine GetTextureRequest(int number, std::string spritelink, std::string applink,
                                        std::string appIdentifier, Callback callback);
    void ShowcrossPromotionData();
    void repeatcrossPromotionData();

protected:
    std::string_view feedFile() const override { return "IconAdsFinal.txt"; }
    bool logsFeedText() const override { return false; }
    const FeedLayout& layout() const override { return kIdentifiedLayout; }
    void makeTable(std::size_t slots) override;
    void fetchEntry(int slot, const std::vector<std::string>& fields) override;
    void show() override { ShowcrossPromotionData(); }
    const std::string* linkOnScreen() const override { return linkOnScreenOf(crossPromotionData); }

private:
    bool isThisApp(std::size_t slot) const;
};

}  // namespace game::promo
