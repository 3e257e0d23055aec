#pragma once
// ScreenFade: a full-screen Image that fades to black and back as its object's Animator
// says. When the animator starts `fadeState` (also when it plays it again), the image goes
// from clear to opaque over `fadeIn` seconds, then back to clear over `fadeOut` seconds, so
// what changes behind it changes under full black; after that, and in any other state, it
// is clear. Only the image's alpha is written: its colour stays the one content gives.

#include "platform/object/component.h"

#include <string>

namespace platform {

class Registry;
namespace anim {
void registerTypes(Registry& registry);
}

class ScreenFade : public Component {
public:
    std::string fadeState = "CamFadeIn";
    float fadeIn = 0.5f;   // seconds from clear to opaque
    float fadeOut = 0.5f;  // seconds from opaque back to clear

    // The opacity `seconds` into the fade.
    float alphaAt(double seconds) const;
    float alpha() const { return alpha_; }

    void wake() override;
    void lateUpdate() override;

private:
    friend void anim::registerTypes(Registry& registry);
    // Whether its animator and image are there; the first time they are not it warns.
    bool ready();

    bool fading_ = false;
    unsigned plays_ = 0;
    double time_ = 0;
    float alpha_ = 0;
    bool warned_ = false;
};

}  // namespace platform
