#pragma once
// AdsManager: the one advert manager of the run; it survives scene loads and a later copy
// removes itself when it wakes. The game asks it for banners and full-screen adverts at
// fixed steps of its flows. The advert networks behind it are wired in separately; until
// then each request is only logged.

#include "platform/object/component.h"

namespace game {

class AdsManager : public platform::Component {
public:
    static inline platform::Ref<AdsManager> Instance;

    void wake() override;

    void ShowBanner(bool show);
    void ShowLargeBanner(bool show);
    void ShowInterstitialAd();
    void ShowBannerORVideoORThirdInterstitial();
    void ShowVideoORBannerORThirdInterstitial();
};

}  // namespace game
