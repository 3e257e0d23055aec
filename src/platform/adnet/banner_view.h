#pragma once
// BannerView: a banner of one size at one screen position. Once loaded it is visible until
// hidden; show() and hide() change only whether it is seen.

#include "platform/adnet/ad_size.h"
#include "platform/adnet/ad_unit.h"

#include <memory>
#include <string>

namespace platform::adnet {

class BannerView : public AdUnit {
public:
    static std::shared_ptr<BannerView> create(std::string unitId, AdSize size, AdPosition position);

    void show();
    void hide();
    // Loaded, not hidden and not destroyed.
    bool isVisible() const;

    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

private:
    BannerView(std::string unitId, AdSize size, AdPosition position)
        : AdUnit(UnitKind::Banner, std::move(unitId)), size_(size), position_(position) {}

    const AdSize size_;
    const AdPosition position_;
};

}  // namespace platform::adnet
