/*
 * Binds the mission classes to the names by which content refers to them, listing for each the
 * fields it can set and the operations it can call. Two templates, checkpoint and levelScript,
 * register what a family of classes shares and hand back the type builder, so that a level can
 * chain its own additions onto the same type. registerComponents runs through the classes one
 * after another and keeps no state outside the registry. The strings are the contract with the
 * content: renaming a C++ member is harmless while its string stays, but changing a string breaks
 * content that uses it.
 */
#include "missions/register_components.h"

#include "missions/display_dialog.h"
#include "missions/dw_checkpoints.h"
#include "missions/kitten_movement.h"
#include "missions/rabbit_run.h"
#include "missions/to_do_list.h"
#include "missions/wolf_level_1.h"
#include "missions/wolf_level_2.h"
#include "missions/wolf_level_3.h"
#include "missions/wolf_level_4.h"
#include "missions/wolf_level_5.h"
#include "missions/wolf_level_6.h"
#include "platform/character/animal_controller.h"
#include "platform/content/registry.h"

namespace game::missions {
namespace {

// What every checkpoint has; `col` only where the wolf's sneaking gates it.
template <class T>
platform::TypeBuilder<T> checkpoint(platform::Registry& registry, std::string name) {
    // The name is taken by value and moved on, as it is not needed again here.
    auto type = registry.component<T>(std::move(name));
    // The result of this chain is dropped and `type` is returned below, so the code relies on
    // field() recording into the builder in place.
    type.field("marker", &T::marker)
        .field("conffety", &T::conffety)
        .field("isCheckpont", &T::isCheckpont)
        .field("toDoNumber", &T::toDoNumber)
        .field("sceneNo", &T::sceneNo)
        .field("disableToDoLis", &T::disableToDoLis)
        .field("nextDestination", &T::nextDestination)
        .field("dialogue", &T::dialogue)
        .field("dialogueNumber", &T::dialogueNumber)
        .field("my_Events", &T::my_Events);
    // The test is made at compile time: a checkpoint type that does not derive from
    // SneakGatedCheckpoint has this statement discarded, so it need not have a `col` member. An
    // ordinary if would have to compile for every T.
    if constexpr (std::is_base_of_v<SneakGatedCheckpoint, T>) type.field("col", &T::col);
    return type;
}

// What every level script has; each level adds its own fields and entry points.
template <class T>
platform::TypeBuilder<T> levelScript(platform::Registry& registry, std::string name) {
    // The members below are named through T, so each level script must have all of them, inherited
    // or its own. A member that some level lacks belongs in that level's chain in
    // registerComponents: ButtonA, rabbit and wSHealth are there for this reason.
    auto type = registry.component<T>(std::move(name));
    // A pointer to a virtual method still dispatches on the object, so an operation such as
    // LoadScene1 reaches the override in WolfLevel_4 and the template's version in a level without
    // one.
    type.field("skipCheck", &T::skipCheck)
        .field("skipButton", &T::skipButton)
        .field("ButtonB", &T::ButtonB)
        .field("ButtonC", &T::ButtonC)
        .field("dialogue", &T::dialogue)
        .field("dialogueDely", &T::dialogueDely)
        .field("_animA", &T::_animA)
        .field("obj1", &T::obj1)
        .field("obj2", &T::obj2)
        .field("obj3", &T::obj3)
        .field("obj4", &T::obj4)
        .field("mobileController", &T::mobileController)
        .field("mainCanves", &T::mainCanves)
        .field("animal", &T::animal)
        .field("FadeCam3", &T::FadeCam3)
        .field("toDoList", &T::toDoList)
        .field("panelIstructions", &T::panelIstructions)
        .field("toDoInstructionOn", &T::toDoInstructionOn)
        .field("toDoInstructionOff", &T::toDoInstructionOff)
        .field("scene0", &T::scene0)
        .field("scenes", &T::scenes)
        .field("conffettiA", &T::conffettiA)
        .field("bearsAI", &T::bearsAI)
        .field("rabbitsAI", &T::rabbitsAI)
        .field("deersAI", &T::deersAI)
        .field("aligatorsAI", &T::aligatorsAI)
        .op("LoadScene1", &T::LoadScene1)
        .op("BtnHunt", &T::BtnHunt)
        .op("SkipButtonD", &T::SkipButtonD)
        .op("SkipAnim", &T::SkipAnim)
        .op("ScreenFadeIN", &T::ScreenFadeIN)
        .op("SceneChanger", &T::SceneChanger)
        .op("InstructionButton", &T::InstructionButton)
        .op("InfoPanelGoatL1", &T::InfoPanelGoatL1)
        .op("DialogueDisplay", &T::DialogueDisplay)
        .op("Dialohue3", &T::Dialohue3)
        .op("DisableRabbit", &T::DisableRabbit)
        .op("PauseResume", &T::PauseResume)
        .op("LeaveInsect", &T::LeaveInsect)
        .op("MakeSound3rd", &T::MakeSound3rd)
        .op("WaitForFirstScene", &T::WaitForFirstScene)
        .op("WaitForSecScene", &T::WaitForSecScene);
    // Returned by value so the caller can go on chaining fields and operations that only its level
    // has.
    return type;
}

}  // namespace

void registerComponents(platform::Registry& registry) {

    // The entry point and both of its timed stages can be named. They are not interchangeable:
    // CheckMarksEnable and Waitforsec count a step and swap the instruction, while
    // WaitforNextInstruction alone swaps it without counting.
    registry.component<ToDoList>("ToDoList")
        .field("instructions", &ToDoList::instructions)
        .op("CheckMarksEnable", &ToDoList::CheckMarksEnable)
        .op("Waitforsec", &ToDoList::Waitforsec)
        .op("WaitforNextInstruction", &ToDoList::WaitforNextInstruction);
    registry.component<DisplayDialog>("DisplayDialog")
        .field("paragraph", &DisplayDialog::paragraph)
        .field("delayTime", &DisplayDialog::delayTime)
        .field("strtext", &DisplayDialog::strtext)
        .op("StartDialog", &DisplayDialog::StartDialog)
        .op("SetTextRoutine", &DisplayDialog::SetTextRoutine);

    // The checkpoints add nothing to the shared set, so the returned builders are dropped.
    checkpoint<DW_1>(registry, "DW_1");
    checkpoint<DW_2>(registry, "DW_2");
    checkpoint<DW_3>(registry, "DW_3");
    checkpoint<DW_4>(registry, "DW_4");
    checkpoint<DW_5>(registry, "DW_5");
    checkpoint<DW_6>(registry, "DW_6");

    // Only the entry points BtnReply and EatInsect are added; the timed routines they start,
    // Afterreply and EatInsect1 to EatInsect3, cannot be named by content.
    levelScript<WolfLevel_1>(registry, "WolfLevel_1")
        .field("ButtonA", &WolfLevel_1::ButtonA)
        .field("wSHealth", &WolfLevel_1::wSHealth)
        .field("rabbit", &WolfLevel_1::rabbit)
        .op("BtnReply", &WolfLevel_1::BtnReply)
        .op("EatInsect", &WolfLevel_1::EatInsect);
    levelScript<WolfLevel_2>(registry, "WolfLevel_2")
        .field("wSHealth", &WolfLevel_2::wSHealth)
        .field("rabbit", &WolfLevel_2::rabbit);
    // This level has no rabbit list, so `rabbit` is left out here and cannot move into the shared
    // template.
    levelScript<WolfLevel_3>(registry, "WolfLevel_3")
        .field("wSHealth", &WolfLevel_3::wSHealth)
        .field("wolfPack", &WolfLevel_3::wolfPack)
        .field("wolfPackEnemy", &WolfLevel_3::wolfPackEnemy)
        .op("PreviewAnimChange", &WolfLevel_3::PreviewAnimChange);
    // secondBearKilled is not an operation: it is reached through the BearHunt interface, while
    // content can still hide the bear points directly.
    levelScript<WolfLevel_4>(registry, "WolfLevel_4")
        .field("rabbit", &WolfLevel_4::rabbit)
        .field("bearsPoints", &WolfLevel_4::bearsPoints)
        .op("DisableBearPoints", &WolfLevel_4::DisableBearPoints);
    levelScript<WolfLevel_5>(registry, "WolfLevel_5").field("rabbit", &WolfLevel_5::rabbit);
    // WolfHowlL6 is the way in to the ending; the routine behind it, WolfHowlDelay, is not
    // offered.
    levelScript<WolfLevel_6>(registry, "WolfLevel_6")
        .field("rabbit", &WolfLevel_6::rabbit)
        .op("WolfHowlL6", &WolfLevel_6::WolfHowlL6);

    // RabbitRun::start() looks up _animal and my_Collider on its own object, so values that
    // content gives these two are replaced when it starts. waitsec is left out because the catch
    // starts it.
    registry.component<RabbitRun>("RabbitRun")
        .field("pickupTemplate", &RabbitRun::pickupTemplate)
        .field("_animal", &RabbitRun::_animal)
        .field("conffety", &RabbitRun::conffety)
        .field("isCheckpont", &RabbitRun::isCheckpont)
        .field("toDoNumber", &RabbitRun::toDoNumber)
        .field("sceneNo", &RabbitRun::sceneNo)
        .field("disableToDoLis", &RabbitRun::disableToDoLis)
        .field("nextDestination", &RabbitRun::nextDestination)
        .field("animalRadius", &RabbitRun::animalRadius)
        .field("my_Events", &RabbitRun::my_Events)
        .field("my_Collider", &RabbitRun::my_Collider)
        .field("indicatorDisable", &RabbitRun::indicatorDisable)
        .op("RabbitRuns", &RabbitRun::RabbitRuns);
    // Fields only: content can set these four values but has no operation to call by name.
    registry.component<kittenMovement>("kittenMovement")
        .field("animator", &kittenMovement::animator)
        .field("vertical", &kittenMovement::vertical)
        .field("horizontal", &kittenMovement::horizontal)
        .field("jumpHash", &kittenMovement::jumpHash);
}

}  // namespace game::missions
