#pragma once
// SaddleChangerMenu: a model that wears the stored saddle and reins ("SaddleNo",
// "ReinsNo"; -1 is none), refreshed a moment after every activation.

#include "core/util.h"
#include "platform/object/component.h"
#include "platform/runtime/routine.h"

#include <vector>

namespace game {

class SaddleChangerMenu : public platform::Component {
public:
    // The one that started last.
    static inline platform::Ref<SaddleChangerMenu> Instance;

    static inline constinit StoredProperty<encoding::Int> SaddleNo{"SaddleNo", 0};
    static inline constinit StoredProperty<encoding::Int> ReinsNo{"ReinsNo", 0};

    std::vector<platform::Ref<platform::GameObject>> saddleMatirials;
    std::vector<platform::Ref<platform::GameObject>> reinsAMatirials;
    std::vector<platform::Ref<platform::GameObject>> reinsBMatirials;

    void start() override;
    void onEnable() override;

    void SetSaddle();
    void SetReins();
    // Shows look `value` for the parts that have no stored choice.
    void RaceHorse(int value);

private:
    platform::Routine refreshSoon();
};

}  // namespace game
