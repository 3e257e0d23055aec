#pragma once
// The groups of scene references the HUD keeps: one record per panel.

#include "platform/object/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace game {

class CashCollectionControll;

// The in-play HUD.
struct GamePlay {
    platform::Ref<platform::GameObject> panel;
    // Its children are the pool of cash images that fly to the counter.
    platform::Ref<platform::GameObject> cashParent;
    platform::Ref<platform::GameObject> confetti;
    // The cash counter icon the images fly to.
    platform::Ref<platform::GameObject> cashTargetPositon;
    platform::Ref<platform::ui::Text> textCurrentLevel;
    platform::Ref<platform::ui::Text> textNextLevel;
    platform::Ref<platform::ui::Text> textCash;
    platform::Ref<platform::ui::Slider> levelBar;
};

struct LevelComplete {
    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::GameObject> bottomNextLevel;
    platform::Ref<platform::GameObject> bottomOpenItem;
    platform::Ref<platform::GameObject> starsEffect;
    // The panel's cash burst.
    platform::Ref<game::CashCollectionControll> CashCollectionControll;
    // The reward amount.
    platform::Ref<platform::ui::Text> textCash;
    platform::Ref<platform::ui::Text> textPercentageItem;
    platform::Ref<platform::ui::Image> ImageItemFront;
    platform::Ref<platform::ui::Image> ImageItemBackground;
};

struct UnlockItems {
    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::ui::Image> ImageItem;
    platform::Ref<platform::ui::Text> textItemName;
};

struct LevelFailed {
    platform::Ref<platform::GameObject> panel;
};

struct Loading {
    platform::Ref<platform::GameObject> panel;
    // Its fill amount shows the load's progress.
    platform::Ref<platform::ui::Image> sliderImage;
    platform::Ref<platform::ui::Text> textLevelPrograss;
};

// The path-guidance button images.
struct GamePlayButtons {
    platform::Ref<platform::GameObject> buttonOn;
    platform::Ref<platform::GameObject> buttonOff;
};

}  // namespace game
