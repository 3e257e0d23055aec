#pragma once
// RabbitRun: the scripted rabbit of level 1. It can be made to flee, and the wolf catches
// it by striking it: the catch works like a checkpoint of level 1 (objective, celebration,
// next destination, stage, mission controls), then the rabbit dies, leaves a pickup where
// it fell and is gone.

#include "platform/anim/animator.h"
#include "platform/content/event_list.h"
#include "platform/content/template.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

#include <memory>

namespace game {

class RabbitRun : public platform::Component {
public:
    std::shared_ptr<const platform::Template> pickupTemplate;
    // The rabbit's animator, on its own object.
    platform::Ref<platform::Animator> _animal;
    platform::Ref<platform::GameObject> conffety;
    bool isCheckpont = false;
    int toDoNumber = 0;
    // 0: no stage change; otherwise the level-1 stage to fade to.
    int sceneNo = 0;
    bool disableToDoLis = false;
    platform::Ref<platform::GameObject> nextDestination;
    // The rabbit's ground ring; red while it flees.
    platform::Ref<platform::Renderer> animalRadius;
    std::shared_ptr<platform::EventList> my_Events;
    // The rabbit's trigger volume, on its own object; off once it is caught.
    platform::Ref<platform::Collider> my_Collider;
    platform::Ref<platform::GameObject> indicatorDisable;

    void start() override;
    void onContactBegin(platform::Collider& other) override;

    // The rabbit flees: it plays "Rab_Run" and its ring turns red.
    void RabbitRuns();
    // Dies half a second after the catch, leaves its pickup 3 s later and is gone.
    platform::Routine waitsec();
};

}  // namespace game
