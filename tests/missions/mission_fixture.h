#pragma once
// A gameplay scene whose level content is a small stand-in for a campaign level: the level
// script of the wanted level with every field it has pointing at plain objects, a to-do
// list of three instructions, seven stages, three dialogue boxes, three rabbits, a wolf, a
// striking volume and a stranger, and one checkpoint of the level's class. A sound manager
// with every mission sound is added, and the journal is kept with the time of each line.

#include "core/audio_manager.h"
#include "core/util.h"
#include "level/game_manager.h"
#include "level/gameplay_fixture.h"
#include "missions/checkpoint.h"
#include "missions/level_script.h"
#include "missions/to_do_list.h"
#include "platform/audio/audio_clip.h"
#include "platform/log/journal.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game::missions_test {

// A journal line and the game time it was recorded at.
struct Heard {
    double time;
    std::string line;
};

class MissionTest : public testing_support::GameplayTest {
protected:
    ~MissionTest() override { platform::Journal::onRecord(nullptr); }

    // The gameplay scene playing level `level` (1 to 6) with the stand-in content; the
    // level's target is `target`. Time starts at 0 once it is loaded.
    void loadLevel(int level, int target = 20) {
        level_ = level;
        Util::currentLevel = level - 1;
        writeContent(fmt::format("templates/level{}.json", level), levelTemplate(level));
        testing_support::GameplaySetup setup;
        setup.targets.assign(6, 20);
        setup.targets[static_cast<std::size_t>(level - 1)] = target;
        loadGameplay(setup);
        addSounds();
        start_ = engine.time();
        heard_.clear();
        platform::Journal::onRecord([this](const std::string& line) { heard_.push_back({now(), line}); });
    }

    // Game time since the level was loaded.
    double now() const { return engine.time() - start_; }
    // Runs the game until `seconds` after the level was loaded.
    void runUntil(double seconds) {
        if (seconds > now()) engine.advance(seconds - now());
    }
    void run(double seconds) { engine.advance(seconds); }

    // An object of the level content by its path below the content root, shown or hidden.
    platform::GameObject& at(const std::string& path) const {
        platform::GameObject* root = object("LevelContent");
        platform::Transform* found = root ? root->transform().find(path) : nullptr;
        if (found == nullptr) ADD_FAILURE() << "no object LevelContent/" << path;
        return found->gameObject();
    }
    bool isShown(const std::string& path) const { return at(path).activeInHierarchy(); }
    template <class T>
    T& component(const std::string& path) const {
        T* found = at(path).getComponent<T>();
        if (found == nullptr) ADD_FAILURE() << "no such component on LevelContent/" << path;
        return *found;
    }

    LevelScript& script() const { return component<LevelScript>("Script"); }
    template <class T>
    T& scriptAs() const {
        return component<T>("Script");
    }
    Checkpoint& checkpoint() const { return component<Checkpoint>("Mark"); }
    platform::Collider& body(const std::string& name) const { return component<platform::Collider>(name); }

    // Delivers a trigger contact from a body ("Wolf", "Striker", "Stranger") to a trigger.
    void touch(const std::string& trigger, const std::string& bodyName,
               platform::ContactPhase phase = platform::ContactPhase::Begin) {
        platform::deliverContact(body(trigger), body(bodyName), phase);
    }

    int steps() const { return game().achiveTarget; }
    // The stages shown, by index.
    std::vector<int> stagesShown() const {
        std::vector<int> shownStages;
        for (int i = 0; i < 7; ++i)
            if (isShown(fmt::format("Stages/S{}", i))) shownStages.push_back(i);
        return shownStages;
    }

    // Journal lines since the level was loaded that start with `prefix`, with their times.
    std::vector<Heard> heard(const std::string& prefix = "sound ") const {
        std::vector<Heard> lines;
        for (const Heard& h : heard_)
            if (h.line.starts_with(prefix)) lines.push_back(h);
        return lines;
    }
    std::vector<std::string> heardLines(const std::string& prefix = "sound ") const {
        std::vector<std::string> lines;
        for (const Heard& h : heard(prefix)) lines.push_back(h.line);
        return lines;
    }

    // The lines match in order, each within two frames after its expected time.
    static void expectTimeline(const std::vector<Heard>& actual, const std::vector<Heard>& expected) {
        ASSERT_EQ(actual.size(), expected.size()) << describe(actual);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(actual[i].line, expected[i].line) << "line " << i << "\n" << describe(actual);
            EXPECT_GE(actual[i].time, expected[i].time - 1e-6) << actual[i].line << "\n" << describe(actual);
            EXPECT_LE(actual[i].time, expected[i].time + 2.0 / 60 + 1e-6) << actual[i].line << "\n" << describe(actual);
        }
    }
    static std::string describe(const std::vector<Heard>& lines) {
        std::string text;
        for (const Heard& h : lines) text += fmt::format("  {:.3f} {}\n", h.time, h.line);
        return text;
    }

    bool logged(const std::string& text) const { return platform::Log::contains(text); }

    int level_ = 1;

private:
    void addSounds() {
        platform::GameObject& holder = engine.createObject("Audio");
        holder.setActive(false);
        auto& manager = holder.addComponent<AudioManager>();
        for (const char* name : {"Popup", "Duck", "Duck1", "Duck2", "Duck3", "Conffeti", "Crate", "Music", "GameComplete",
                                 "GameOver"}) {
            Sound s;
            s.name = name;
            s.clip = {std::make_shared<platform::AudioClip>(name, 1000, std::vector<float>(100, 0.25f))};
            manager.sounds.push_back(std::move(s));
        }
        holder.setActive(true);
    }

    // The stand-in content of level `level`: only the fields that level's script has.
    static std::string levelTemplate(int level) {
        const std::string L = "@/LevelContent/";
        std::string own;
        const std::string rabbits = fmt::format(R"("rabbit": ["{0}Rabbits/R0", "{0}Rabbits/R1", "{0}Rabbits/R2"])", L);
        const std::string health = fmt::format(R"("wSHealth": "{}UI/Health")", L);
        switch (level) {
        case 1: own = fmt::format(R"("ButtonA": "{}UI/ButtonA", {}, {})", L, health, rabbits); break;
        case 2: own = health + ", " + rabbits; break;
        case 3:
            own = health + fmt::format(R"(, "wolfPack": ["{0}Packs/Pack0:Animator", "{0}Packs/Pack1:Animator"],
                "wolfPackEnemy": ["{0}Packs/Enemy0:Animator", "{0}Packs/Enemy1:Animator"])", L);
            break;
        case 4: own = rabbits + fmt::format(R"(, "bearsPoints": ["{0}Bears/Point0", "{0}Bears/Point1"])", L); break;
        default: own = rabbits; break;
        }
        std::string stages;
        for (int i = 0; i < 7; ++i)
            stages += fmt::format(R"({}{{"name": "S{}", "active": {}}})", i ? "," : "", i, i == 0 ? "true" : "false");
        std::string stageRefs;
        for (int i = 0; i < 7; ++i) stageRefs += fmt::format(R"({}"{}Stages/S{}")", i ? "," : "", L, i);

        return fmt::format(R"({{"object": {{"name": "LevelContent", "children": [
  {{"name": "Script", "components": [
    {{"type": "WolfLevel_{level}", "fields": {{
      "skipCheck": true, "skipButton": "{L}UI/Skip",
      "ButtonB": "{L}UI/ButtonB", "ButtonC": "{L}UI/ButtonC",
      "dialogue": ["{L}Dialogues/D0", "{L}Dialogues/D1", "{L}Dialogues/D2"],
      "_animA": "{L}Actor:Animator",
      "obj1": "{L}Obj1", "obj2": "{L}Obj2", "obj3": "{L}Obj3", "obj4": "{L}Obj4",
      "mobileController": "{L}UI/Controls", "mainCanves": "{L}UI/Main", "animal": "{L}Wolf",
      "FadeCam3": "{L}Fade", "toDoList": "{L}UI/ToDo", "panelIstructions": "{L}UI/Panel",
      "toDoInstructionOn": "{L}UI/On", "toDoInstructionOff": "{L}UI/Off",
      "scene0": 3, "scenes": [{stageRefs}], "conffettiA": "{L}UI/Confetti",
      "rabbitsAI": "{L}AI/Rabbits", "bearsAI": "{L}AI/Bears",
      {own}}}}},
    {{"type": "ToDoList", "fields": {{"instructions": ["{L}UI/ToDo/I0", "{L}UI/ToDo/I1", "{L}UI/ToDo/I2"]}}}}]}},
  {{"name": "Stages", "children": [{stages}]}},
  {{"name": "UI", "children": [
    {{"name": "Main"}}, {{"name": "Controls"}},
    {{"name": "ToDo", "children": [{{"name": "I0"}}, {{"name": "I1", "active": false}}, {{"name": "I2", "active": false}}]}},
    {{"name": "On", "active": false}}, {{"name": "Off"}}, {{"name": "Panel", "active": false}},
    {{"name": "Skip", "active": false}}, {{"name": "ButtonA"}}, {{"name": "ButtonB"}}, {{"name": "ButtonC"}},
    {{"name": "Confetti", "active": false}}, {{"name": "Health"}},
    {{"name": "Toggle", "components": [{{"type": "Toggle", "fields": {{"isOn": true, "onValueChanged": [
      {{"call": "{L}Script:WolfLevel_{level}.InfoPanelGoatL1", "arg": "@sender"}}]}}}}]}}]}},
  {{"name": "Dialogues", "children": [
    {{"name": "D0", "active": false}}, {{"name": "D1", "active": false}}, {{"name": "D2", "active": false}}]}},
  {{"name": "AI", "children": [{{"name": "Rabbits", "active": false}}, {{"name": "Bears", "active": false}}]}},
  {{"name": "Wolf", "tag": "PlayerWolf", "components": [{{"type": "Collider"}}, {{"type": "AnimalController"}}]}},
  {{"name": "Striker", "tag": "AttackBox", "components": [{{"type": "Collider", "fields": {{"isTrigger": true}}}}]}},
  {{"name": "Stranger", "components": [{{"type": "Collider"}}]}},
  {{"name": "Fade", "active": false, "components": [{{"type": "Animator", "fields": {{"states": ["Clear", "CamFadeIn"]}}}}]}},
  {{"name": "Actor", "components": [{{"type": "Animator"}}]}},
  {{"name": "Obj1", "active": false}}, {{"name": "Obj2", "active": false}},
  {{"name": "Obj3", "active": false}}, {{"name": "Obj4", "active": false}},
  {{"name": "Rabbits", "children": [{{"name": "R0"}}, {{"name": "R1"}}, {{"name": "R2"}}]}},
  {{"name": "Packs", "children": [
    {{"name": "Pack0", "components": [{{"type": "Animator"}}]}}, {{"name": "Pack1", "components": [{{"type": "Animator"}}]}},
    {{"name": "Enemy0", "components": [{{"type": "Animator"}}]}}, {{"name": "Enemy1", "components": [{{"type": "Animator"}}]}}]}},
  {{"name": "Bears", "children": [{{"name": "Point0"}}, {{"name": "Point1"}}]}},
  {{"name": "Mark", "components": [
    {{"type": "Collider", "fields": {{"isTrigger": true}}}},
    {{"type": "DW_{level}", "fields": {{"marker": "{L}Mark/Ring"}}}}],
   "children": [{{"name": "Ring"}}]}},
  {{"name": "Next", "active": false}}, {{"name": "Sparkles", "active": false}}
]}}}})",
                           fmt::arg("level", level), fmt::arg("L", L), fmt::arg("stageRefs", stageRefs),
                           fmt::arg("own", own), fmt::arg("stages", stages));
    }

    double start_ = 0;
    std::vector<Heard> heard_;
};

}  // namespace game::missions_test
