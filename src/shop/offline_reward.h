#pragma once
// OfflineReward: the welcome-back panel. Every time the menu scene starts it opens with a
// fixed 277 cash, pays it through a cash burst when the player collects, and then shows
// the menu panel. It stores the time it opened, and the time the application quits, in
// "OfflineTimer" and logs how many minutes the player was away.

#include "platform/object/component.h"
#include "platform/runtime/routine.h"
#include "platform/services/date_time.h"
#include "platform/ui/text.h"

#include <string>

namespace game {

class CashCollectionControll;

// "OfflineTimer": the decimal text of an encoded local date-time; the current time when
// nothing is stored.
class OfflineTimerProperty {
public:
    std::string get() const;
    void set(const std::string& text) const;
    operator std::string() const { return get(); }
    OfflineTimerProperty& operator=(const std::string& text) {
        set(text);
        return *this;
    }
};

class OfflineReward : public platform::Component {
public:
    static constexpr int kReward = 277;

    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::GameObject> panelMenu;
    platform::Ref<platform::ui::Text> textCash;
    platform::Ref<CashCollectionControll> cashCollectionControll;
    // Seconds between collecting and showing the menu panel.
    float delay = 0.5f;
    // When the panel last opened.
    platform::DateTime currentDate;

    OfflineTimerProperty OfflineTimer;

    void start() override;
    void onQuit() override;

    void welcomeBackReward();
    void CollectOfflineReward();
    void openMenuPanel();

private:
    platform::Routine openMenuPanelLater();
    // When the player was last here, as stored; now (logged) when the text is not a time.
    platform::DateTime lastVisit();
};

}  // namespace game
