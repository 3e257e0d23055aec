#pragma once
// Scenario commands that play the game the way a person does: keys held down and let go,
// taps on what the screen shows, and the player's wolf walked with the stick. They go
// through the same input, widgets, character controller and physics as the player's
// hands do, so a scenario of them shows that a level can be played, not only that its
// script runs.

#include "app/scenario/commands.h"

namespace app {

StepAction parseKey(std::span<const Token> args);   // key down|up KEY
StepAction parseHold(std::span<const Token> args);  // hold KEY SECONDS
StepAction parseTap(std::span<const Token> args);   // tap @/Path
StepAction parseWalk(std::span<const Token> args);  // walk @/Target SECONDS [within METRES] [run]

// Input's transitions (a key went down this frame) last one frame: while a scenario runs
// they are let go at the end of every frame, as the desktop player does at the start of
// the next. Everything held is let go when the scenario begins and ends.
class ScenarioInput {
public:
    explicit ScenarioInput(platform::Engine& engine);
    ~ScenarioInput();
    ScenarioInput(const ScenarioInput&) = delete;
    ScenarioInput& operator=(const ScenarioInput&) = delete;

private:
    platform::Engine& engine_;
    int hook_;
};

}  // namespace app
