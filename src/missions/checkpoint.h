#pragma once
// Checkpoint: a place in a level where the wolf has to go. When a body tagged "PlayerWolf"
// enters its trigger volume it ticks its objective, celebrates, may show a dialogue box,
// reveal the next destination, fade to another stage of its level's script and hide the
// mission controls, and at last hides its marker. It keeps no record of having fired.
//
// The six checkpoint classes DW_1 … DW_6 are this one tied to the script of their level;
// SneakGatedCheckpoint adds the trigger volume that is off while the wolf sneaks.

#include "platform/content/event_list.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider.h"

#include <memory>
#include <string_view>

namespace game {

class LevelScript;

class Checkpoint : public platform::Component {
public:
    platform::Ref<platform::GameObject> marker;
    platform::Ref<platform::GameObject> conffety;
    bool isCheckpont = false;
    int toDoNumber = 0;
    // 0: no stage change; otherwise the stage of the level script to fade to.
    int sceneNo = 0;
    bool disableToDoLis = false;
    platform::Ref<platform::GameObject> nextDestination;
    bool dialogue = false;
    // 1-based: 1 shows the level script's dialogue box 0.
    int dialogueNumber = 0;
    std::shared_ptr<platform::EventList> my_Events;

    void start() override;
    void onContactBegin(platform::Collider& other) override;

    // Two seconds after firing: "Duck".
    platform::Routine waitsec();

protected:
    // The level script this checkpoint talks to, and its name for warnings.
    struct ScriptLink {
        LevelScript* script;
        std::string_view name;
    };
    virtual ScriptLink levelScript() const = 0;
    // Whether the trigger volume reports contacts now.
    virtual bool volumeOn() const { return true; }

    static bool isWolf(const platform::Collider& body) { return body.gameObject().compareTag("PlayerWolf"); }
    // The firing steps, in order, for a body tagged "PlayerWolf".
    void fire();
    void hideMarker();
};

class SneakGatedCheckpoint : public Checkpoint {
public:
    // The checkpoint's own trigger volume, on its object; off while the wolf sneaks.
    platform::Ref<platform::Collider> col;

    void start() override;
    void update() override;

protected:
    bool volumeOn() const override { return !col || col->enabled(); }

private:
    bool warnedNoGameManager_ = false;
};

}  // namespace game
