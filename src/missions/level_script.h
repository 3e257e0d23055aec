#pragma once
// LevelScript: the director of a campaign level, shared by the six level scripts. It knows
// the level's stages (0 the intro, 1 the play stage, the others cut-scenes), fades from one
// to the next, shows the dialogue boxes, plays the father's intro talk, offers the skip
// control and runs the short choice sequences, counting their outcome toward the level's
// target. It has no per-frame work: the level's controls, checkpoints and event lists call
// its entry points, and the timed routines they start do the rest.
//
// Level 1's script is this template as it stands; each other level overrides only the
// hooks and routines it tells differently, one override per difference.

#include "core/scene_references.h"
#include "platform/anim/animator.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/ui/toggle.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class LevelScript;

// One beat of the father's intro talk: wait `seconds`, then show the dialogue object the
// script's field `shows` holds (none: the beat only waits).
struct TalkBeat {
    double seconds;
    platform::Ref<platform::GameObject> LevelScript::*shows;
    std::string_view field;
};

class LevelScript : public platform::Component {
public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    bool skipCheck = false;
    ObjectRef skipButton;
    ObjectRef ButtonB;
    ObjectRef ButtonC;
    std::vector<ObjectRef> dialogue;
    // Seconds after which a shown dialogue box is hidden again.
    float dialogueDely = 5;
    // The actor of the choice sequences.
    platform::Ref<platform::Animator> _animA;
    ObjectRef obj1, obj2, obj3, obj4;
    ObjectRef mobileController;
    ObjectRef mainCanves;
    ObjectRef animal;
    // The full-screen fade overlay; its animator has the state "CamFadeIn".
    ObjectRef FadeCam3;
    ObjectRef toDoList;
    ObjectRef panelIstructions;
    ObjectRef toDoInstructionOn, toDoInstructionOff;
    // Seconds the skip control stays offered; also the wait of WaitForFirstScene.
    float scene0 = 0;
    std::vector<ObjectRef> scenes;
    ObjectRef conffettiA;
    ObjectRef bearsAI, rabbitsAI, deersAI, aligatorsAI;

    void wake() override;
    void start() override;

    // --- entry points ---
    virtual void LoadScene1();
    void BtnHunt();
    void SkipButtonD();
    void SkipAnim();
    void ScreenFadeIN(int scene);
    void SceneChanger(int scene);
    void InstructionButton();
    void InfoPanelGoatL1(platform::ui::Toggle* tg);
    void DialogueDisplay(int index);
    void Dialohue3();
    void DisableRabbit(int index);
    void PauseResume(int value);
    void LeaveInsect();
    virtual void MakeSound3rd();

    // --- timed routines ---
    platform::Routine DialougeFalse(float value);
    virtual platform::Routine DadTalk();
    virtual platform::Routine Hunt();
    platform::Routine DelySceneChange(int scene);
    platform::Routine DisableBtn();
    platform::Routine DisRabbit(int index);
    platform::Routine Dialogue3();
    platform::Routine LeaveInsect1();
    platform::Routine LeaveInsect2();
    platform::Routine LeaveInsect3();
    platform::Routine MakeSound3rd1();
    platform::Routine MakeSound3rd2();
    virtual platform::Routine MakeSound3rd4();
    platform::Routine MakeSound3rd5();
    virtual platform::Routine WaitForFirstScene();
    platform::Routine WaitForSecScene();
    platform::Routine WaitFor3rdScene();

    const std::string& scriptName() const { return refs_.owner(); }

protected:
    explicit LevelScript(std::string scriptName) : refs_(std::move(scriptName)) {}

    // Publishes this script in its level's static Instance.
    virtual void publishInstance() = 0;
    // The beats DadTalk walks through: level 1's, or the later levels' (laterLevelsTalk).
    virtual std::span<const TalkBeat> talkBeats() const;
    static std::span<const TalkBeat> laterLevelsTalk();
    // The choice controls LeaveInsect hides.
    virtual void hideChoiceControls();
    // What entering the play stage does, after the stage is shown: beforePlayStage, then
    // the wolf, its controls and objective 0, the first dialogue box if the level opens
    // with one, the HUD canvas and the to-do panel.
    void enterPlayStage();
    virtual void beforePlayStage() {}
    virtual bool playStageOpensDialogue() const { return true; }
    // Whether the duck choice's success (MakeSound3rd4) ticks objective 1.
    virtual bool choiceTicksObjective() const { return true; }
    // What entering any other stage does, after the stage is shown.
    virtual void enterOtherStage(int scene);
    // The rabbits DisableRabbit removes; null in a level without them.
    virtual std::vector<ObjectRef>* rabbitList() { return nullptr; }

    // Steps on the script's own scene objects; an unset one is a logged error naming it.
    void show(const ObjectRef& object, std::string_view field) const { refs_.show(object, field); }
    void hide(const ObjectRef& object, std::string_view field) const { refs_.hide(object, field); }
    void hideAll(const std::vector<ObjectRef>& objects, std::string_view field) const { refs_.hideAll(objects, field); }
    // The actor of the choice sequences plays a state.
    void actorPlays(std::string_view state) const { refs_.play(_animA, state, "_animA"); }

    bool isStage(int scene) const;

private:
    SceneReferences refs_;
};

}  // namespace game
