#pragma once
// DemoAnimator: the turntable an animal model stands on in the animal viewer. It may turn
// the model slowly (`rot`, 50 degrees a second) and hands its animator the number of the
// animation to show (the integer parameter "number"); the viewer's buttons step that
// number forward (1 … size + 1, then 1 again) and back (down to 0, then size), each time
// setting the model back where it started.
//
// The thirteen Demo_Animator_* types are this one under the name of the model they sit on.

#include "platform/anim/animator.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"

#include <glm/glm.hpp>

#include <array>
#include <string_view>

namespace platform {
class Registry;
}

namespace game {

class DemoAnimator : public platform::Component {
public:
    bool rot = false;
    int size = 10;

    void start() override;
    void update() override;
    void NextAnimation();
    void BackAnimation();
    int number() const { return i; }

    // Registers every Demo_Animator_* name.
    static void registerTypes(platform::Registry& registry);

protected:
    explicit DemoAnimator(std::string_view type) : type_(type) {}

private:
    template <class T>
    friend void registerDemoAnimator(platform::Registry& registry);

    platform::Ref<platform::Animator> anim;
    int i = 0;
    glm::vec3 startpose{0};
    std::string_view type_;
    bool warned_ = false;
};

// The turntables' registered names, by model.
inline constexpr std::array<std::string_view, 13> kDemoAnimatorNames = {
    "Demo_Animator_Bear",     "Demo_Animator_BearCub",   "Demo_Animator_BearFemale", "Demo_Animator_DeerCalf",
    "Demo_Animator_DeerStag", "Demo_Animator_FoxMale",   "Demo_Animator_HareCub",    "Demo_Animator_HareMale",
    "Demo_Animator_MooseBull", "Demo_Animator_MooseCalf", "Demo_Animator_MooseCow",  "Demo_Animator_WolfCub",
    "Demo_Animator_WolfMale"};

// One C++ type per model name, as the registry tells component types apart by type.
template <int Model>
class DemoAnimatorOf : public DemoAnimator {
public:
    static constexpr std::string_view kName = kDemoAnimatorNames[Model];
    DemoAnimatorOf() : DemoAnimator(kName) {}
};

using Demo_Animator_Bear = DemoAnimatorOf<0>;
using Demo_Animator_BearCub = DemoAnimatorOf<1>;
using Demo_Animator_BearFemale = DemoAnimatorOf<2>;
using Demo_Animator_DeerCalf = DemoAnimatorOf<3>;
using Demo_Animator_DeerStag = DemoAnimatorOf<4>;
using Demo_Animator_FoxMale = DemoAnimatorOf<5>;
using Demo_Animator_HareCub = DemoAnimatorOf<6>;
using Demo_Animator_HareMale = DemoAnimatorOf<7>;
using Demo_Animator_MooseBull = DemoAnimatorOf<8>;
using Demo_Animator_MooseCalf = DemoAnimatorOf<9>;
using Demo_Animator_MooseCow = DemoAnimatorOf<10>;
using Demo_Animator_WolfCub = DemoAnimatorOf<11>;
using Demo_Animator_WolfMale = DemoAnimatorOf<12>;

}  // namespace game
