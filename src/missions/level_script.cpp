/*
 * Moves a level through its stages with timed routines. ScreenFadeIN() starts the fade and a
 * routine that, half a second later, swaps the stage through SceneChanger() and then sets
 * controls, animal and panels by stage number. The talk, dialogue boxes and choice sequences start
 * routines of their own, which run side by side and are ordered only by their waits. A stage
 * number is an index into scenes, so the order of that list matters.
 */
#include "missions/level_script.h"

#include "missions/mission_steps.h"
#include "platform/log/log.h"
#include "platform/runtime/engine.h"

#include <fmt/format.h>

namespace game {

using missions::playSound;

// --- waking and starting ---

void LevelScript::wake() {
    // The level's animal AI groups come to life with its script.
    for (const ObjectRef* group : {&rabbitsAI, &bearsAI, &deersAI, &aligatorsAI}) setShownIfSet(*group, true);
}

// Sets the opening state: instructions up, canvas and controls down. The canvas and controls come
// back in enterPlayStage().
void LevelScript::start() {
    publishInstance();
    show(panelIstructions, "panelIstructions");
    hide(mainCanves, "mainCanves");
    hide(mobileController, "mobileController");
    hide(ButtonC, "ButtonC");
}

// --- the intro ---

void LevelScript::LoadScene1() { startRoutine(DadTalk()); }

namespace {

// Each wait counts from the beat before: obj1 shows at 7 s and obj2 at 10 s. In the later levels'
// table the times are 6 s and 9 s.
constexpr TalkBeat kFirstLevelTalk[] = {{7, &LevelScript::obj1, "obj1"}, {3, &LevelScript::obj2, "obj2"}};
constexpr TalkBeat kLaterLevelsTalk[] = {{6, &LevelScript::obj1, "obj1"}, {3, &LevelScript::obj4, "obj4"}};

}  // namespace

std::span<const TalkBeat> LevelScript::talkBeats() const { return kFirstLevelTalk; }

std::span<const TalkBeat> LevelScript::laterLevelsTalk() { return kLaterLevelsTalk; }

platform::Routine LevelScript::DadTalk() {
    for (const TalkBeat& beat : talkBeats()) {
        co_await wait(beat.seconds);
        // The table holds member pointers, so one constant table serves any script instance.
        if (beat.shows) show(this->*beat.shows, beat.field);
    }
}

void LevelScript::BtnHunt() { startRoutine(Hunt()); }

// The play stage appears about 0.9 s after the button: 0.4 s here and 0.5 s in DelySceneChange().
platform::Routine LevelScript::Hunt() {
    co_await wait(0.4);
    ScreenFadeIN(1);
}

void LevelScript::SkipButtonD() {
    if (!skipCheck) return;
    show(skipButton, "skipButton");
    startRoutine(DisableBtn());
}

platform::Routine LevelScript::DisableBtn() {
    co_await wait(scene0);
    hide(skipButton, "skipButton");
}

void LevelScript::SkipAnim() {
    // Must come before ScreenFadeIN(), which starts the stage-change routine; in the other order
    // that routine would be stopped too. It also stops the timers that would hide the skip button
    // and the dialogue boxes, so both are hidden by hand below.
    stopAllRoutines();
    ScreenFadeIN(1);
    show(mainCanves, "mainCanves");
    hide(skipButton, "skipButton");
    hideAll(dialogue, "dialogue");
}

platform::Routine LevelScript::WaitForFirstScene() { co_await wait(scene0); }

// --- stages ---

void LevelScript::ScreenFadeIN(int scene) {
    show(FadeCam3, "FadeCam3");
    if (platform::GameObject* overlay = FadeCam3.get()) {
        if (auto* fade = overlay->getComponent<platform::Animator>()) fade->play("CamFadeIn");
        else platform::log::error("{}: FadeCam3 has no animator to play \"CamFadeIn\"", scriptName());
    }
    // Reached even when the overlay or its animator is missing, so the stage still changes, only
    // without the fade.
    startRoutine(DelySceneChange(scene));
}

platform::Routine LevelScript::DelySceneChange(int scene) {
    co_await wait(0.5);
    SceneChanger(scene);
    // SceneChanger() has already logged a bad number. Returning here leaves the controls and
    // panels matching the stage that stayed.
    if (!isStage(scene)) co_return;
    if (scene == 1) enterPlayStage();
    else enterOtherStage(scene);
}

void LevelScript::SceneChanger(int scene) {
    if (!isStage(scene)) {
        platform::log::error("{}: there is no stage {} (the level has {}); the stage stays", scriptName(), scene,
                             scenes.size());
        return;
    }
    // All stages are hidden first, so that only the chosen one is left showing. With four stages,
    // 0 to 3 pass the check above and 4 is refused.
    hideAll(scenes, "scenes");
    show(scenes[static_cast<std::size_t>(scene)], fmt::format("scenes[{}]", scene));
    InstructionButton();
}

void LevelScript::enterPlayStage() {
    beforePlayStage();
    show(animal, "animal");
    show(mobileController, "mobileController");
    missions::tickObjective(0);
    if (playStageOpensDialogue()) DialogueDisplay(0);
    show(mainCanves, "mainCanves");
    show(toDoList, "toDoList");
}

// Stage 0 leaves the animal as it is, the others hide it. Only 5 and 6 also hide the to-do panel;
// in stages 2 to 4 it keeps its state.
void LevelScript::enterOtherStage(int scene) {
    if (scene == 5 || scene == 6) {
        hide(toDoList, "toDoList");
        hide(mobileController, "mobileController");
        hide(animal, "animal");
    } else if (scene == 0) {
        hide(mobileController, "mobileController");
    } else {
        hide(mobileController, "mobileController");
        hide(animal, "animal");
    }
}

// Fades start at 4.8 s and 9.3 s, so stage 2 appears at about 5.3 s and stage 3 at about 9.8 s.
platform::Routine LevelScript::WaitForSecScene() {
    co_await wait(4.8);
    ScreenFadeIN(2);
    startRoutine(WaitFor3rdScene());
}

platform::Routine LevelScript::WaitFor3rdScene() {
    co_await wait(4.5);
    ScreenFadeIN(3);
}

// --- the to-do panel ---

void LevelScript::InstructionButton() {
    show(toDoInstructionOn, "toDoInstructionOn");
    hide(toDoInstructionOff, "toDoInstructionOff");
}

void LevelScript::InfoPanelGoatL1(platform::ui::Toggle* tg) {
    if (tg == nullptr) {
        platform::log::error("{}: InfoPanelGoatL1 needs the toggle that called it", scriptName());
        return;
    }
    setShown(toDoList, tg->isOn(), scriptName(), "toDoList");
}

// --- dialogue boxes ---

void LevelScript::DialogueDisplay(int index) {
    if (index < 0 || index >= static_cast<int>(dialogue.size())) {
        platform::log::error("{}: there is no dialogue box {} (the level has {})", scriptName(), index, dialogue.size());
        return;
    }
    show(dialogue[static_cast<std::size_t>(index)], fmt::format("dialogue[{}]", index));
    // Each call starts its own timer, and that timer hides all the boxes, not just this one.
    startRoutine(DialougeFalse(dialogueDely));
    playSound("Popup");
}

platform::Routine LevelScript::DialougeFalse(float value) {
    co_await wait(value);
    hideAll(dialogue, "dialogue");
}

void LevelScript::Dialohue3() { startRoutine(Dialogue3()); }

platform::Routine LevelScript::Dialogue3() {
    co_await wait(6);
    hideAll(dialogue, "dialogue");
    DialogueDisplay(2);
}

// --- rabbits ---

void LevelScript::DisableRabbit(int index) {
    const std::vector<ObjectRef>* rabbits = rabbitList();
    // A level without a rabbit list skips the range check, because DisRabbit() can still fail the
    // level for an index above 0.
    if (rabbits != nullptr && (index < 0 || index >= static_cast<int>(rabbits->size()))) {
        platform::log::error("{}: there is no rabbit {} (the level has {})", scriptName(), index, rabbits->size());
        return;
    }
    startRoutine(DisRabbit(index));
}

platform::Routine LevelScript::DisRabbit(int index) {
    // Rabbit 0 is removed after 3 s with no penalty. Any higher index fails the level at 2 s and
    // is removed at 5 s.
    if (index > 0) {
        co_await wait(2);
        missions::failLevel();
    }
    std::vector<ObjectRef>* rabbits = rabbitList();
    if (rabbits == nullptr) co_return;  // a level without rabbits removes none
    co_await wait(3);
    // Checked again because the list may have changed during the waits.
    if (index >= 0 && index < static_cast<int>(rabbits->size()))
        hide((*rabbits)[static_cast<std::size_t>(index)], fmt::format("rabbit[{}]", index));
}

// --- pause ---

void LevelScript::PauseResume(int value) { engine().setTimeScale(value); }

// --- choices ---

void LevelScript::hideChoiceControls() { hide(ButtonB, "ButtonB"); }

// The three routines start together, so their waits form one timeline: take-off at 1 s, confetti
// at 2.6 s, the step counted at 3 s.
void LevelScript::LeaveInsect() {
    hideChoiceControls();
    playSound("Duck");
    startRoutine(LeaveInsect1());
    startRoutine(LeaveInsect2());
    startRoutine(LeaveInsect3());
}

platform::Routine LevelScript::LeaveInsect1() {
    co_await wait(1);
    actorPlays("GroundTakeOff");
}

platform::Routine LevelScript::LeaveInsect2() {
    co_await wait(2.6);
    playSound("Duck");
    playSound("Conffeti");
    show(conffettiA, "conffettiA");
}

platform::Routine LevelScript::LeaveInsect3() {
    co_await wait(3);
    missions::countStep();
    hide(toDoList, "toDoList");
}

// The waits run from the same moment: obj3 at 1.5 s, the crate sound at 4 s, success at 6 s, the
// fade at 8 s. Stage 2 therefore appears at about 8.5 s, and lengthening one wait does not push
// back the others.
void LevelScript::MakeSound3rd() {
    hide(ButtonC, "ButtonC");
    playSound("Duck1");
    playSound("Duck2");
    playSound("Duck3");
    actorPlays("IdleFlapWings");
    startRoutine(MakeSound3rd1());
    startRoutine(MakeSound3rd2());
    startRoutine(MakeSound3rd4());
    startRoutine(MakeSound3rd5());
}

platform::Routine LevelScript::MakeSound3rd1() {
    co_await wait(1.5);
    show(obj3, "obj3");
    playSound("Duck");
}

platform::Routine LevelScript::MakeSound3rd2() {
    co_await wait(4);
    playSound("Crate");
}

platform::Routine LevelScript::MakeSound3rd4() {
    co_await wait(6);
    if (choiceTicksObjective()) missions::tickObjective(1);
    playSound("Conffeti");
    show(conffettiA, "conffettiA");
}

platform::Routine LevelScript::MakeSound3rd5() {
    co_await wait(8);
    ScreenFadeIN(2);
}

// --- steps on the script's scene objects ---

bool LevelScript::isStage(int scene) const { return scene >= 0 && scene < static_cast<int>(scenes.size()); }

}  // namespace game
