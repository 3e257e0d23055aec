/*
 * Plays the part of the player by writing keys, pointer and stick positions into the static Input
 * state and, except for the plain key command, running engine frames so that the game can react.
 * ScenarioInput brackets a run: it resets that shared state at both ends and hooks
 * Input::beginFrame into the Render phase of the frames between. Steps that press something
 * release it again themselves, while key leaves that to a later line. Walk is a closed loop that
 * aims the stick anew before each frame until the wolf arrives, disappears or runs out of time.
 */
#include "app/scenario/input_commands.h"

#include "app/scenario/command_words.h"
#include "app/scenario/script_error.h"
#include "app/scenario/value.h"

#include "platform/character/animal_controller.h"
#include "platform/input/input.h"
#include "platform/input/key_names.h"
#include "platform/input/pointer_router.h"
#include "platform/object/game_object.h"
#include "platform/runtime/engine.h"
#include "platform/ui/screen_rect.h"

#include <fmt/format.h>

#include <cmath>

namespace app {
namespace {

using platform::Input;

// How near the wolf must come to what it walks to, when the line does not say.
constexpr double kArriveDistance = 0.35;

platform::Key keyWord(const Token& token) {
    const platform::Key key = platform::keyFromName(token.text);
    if (key == platform::Key::Unknown)
        throw ScriptSyntaxError("expected a key name like W, Space or LeftShift, found '" + tokenSource(token) + "'");
    return key;
}

// Builds the path from the object upwards, putting each parent in front, so a button OK in Panel
// under Canvas becomes "@/Canvas/Panel/OK". Null is a valid input, for a tap that hits nothing.
std::string objectName(const platform::GameObject* object) {
    if (object == nullptr) return "nothing";
    std::string path = object->name();
    for (const platform::GameObject* up = object->parent(); up != nullptr; up = up->parent()) path = up->name() + "/" + path;
    return "@/" + path;
}

// An object counts as within itself, since the comparison starts at the object and not at its
// parent. Null gives false.
bool within(const platform::GameObject* object, const platform::GameObject& ancestor) {
    for (; object != nullptr; object = object->parent())
        if (object == &ancestor) return true;
    return false;
}

// Takes the first active object with the tag and passes over inactive ones. Null means that no
// wolf is in play, which ends a walk without an error.
platform::GameObject* playerWolf(platform::Engine& engine) {
    for (platform::GameObject* object : engine.findAllWithTag("PlayerWolf"))
        if (object->activeInHierarchy()) return object;
    return nullptr;
}

// Drops the height, so distances and directions are measured on the ground. The world's z becomes
// the y of the result.
glm::vec2 flat(glm::vec3 v) { return {v.x, v.z}; }

// The stick deflection that walks along `direction` (on the ground) as the controller
// reads the stick: sideways and ahead relative to the main camera's heading.
glm::vec2 stickToward(platform::Engine& engine, glm::vec2 direction) {
    const glm::vec2 ahead = flat(platform::AnimalController::cameraAhead(engine));
    // With the camera looking along (0, 1) this gives (1, 0), so a goal in the direction (1, 0)
    // yields a stick of (1, 0), fully to the right.
    const glm::vec2 right(ahead.y, -ahead.x);  // up × ahead, on the ground
    // Normalised because a camera tilted downwards may have a shorter heading on the ground; the
    // stick is at full deflection either way.
    return glm::normalize(glm::vec2(glm::dot(direction, right), glm::dot(direction, ahead)));
}

void releaseStick() {
    Input::setGamepadAxis(platform::GamepadAxis::LeftX, 0);
    Input::setGamepadAxis(platform::GamepadAxis::LeftY, 0);
}

}  // namespace

// Input is shared by the whole program, so whatever was pressed before is cleared here. The hook's
// handle is kept because the destructor needs it to unregister.
ScenarioInput::ScenarioInput(platform::Engine& engine)
    : engine_(engine), hook_(engine.addPhaseHook(platform::FramePhase::Render, [] { Input::beginFrame(); })) {
    Input::reset();
}

ScenarioInput::~ScenarioInput() {
    // The engine must still exist at this point. Unhooking stops beginFrame from being called once
    // the scenario is over, and the reset leaves no key held for whoever uses Input next.
    engine_.removePhaseHook(hook_);
    Input::reset();
}

StepAction parseKey(Args args) {
    needWords(args, 2, 2, "key (key down|up KEY)");
    const Token& phase = word(args, 0);
    if (phase.quoted || (phase.text != "down" && phase.text != "up"))
        throw ScriptSyntaxError("expected down or up, found '" + tokenSource(phase) + "'");
    const bool down = phase.text == "down";
    const platform::Key key = keyWord(word(args, 1));
    // Runs no frame, so several keys can be changed before a later line lets the game see them
    // together. A key put down stays down until another step or a reset releases it.
    return [key, down](ScenarioContext&) { Input::setKey(key, down); };
}

StepAction parseHold(Args args) {
    needWords(args, 2, 2, "seconds (hold KEY SECONDS)");
    const platform::Key key = keyWord(word(args, 0));
    const double seconds = nonNegativeWord(word(args, 1), "hold");
    return [key, seconds](ScenarioContext& ctx) {
        Input::setKey(key, true);
        // One frame is run before the time is counted and one after the release, so even a hold of
        // 0 seconds gives the game a frame with the key down and one with it up.
        ctx.engine.runFrames(1);
        ctx.engine.advance(seconds);
        Input::setKey(key, false);
        ctx.engine.runFrames(1);
    };
}

StepAction parseTap(Args args) {
    needWords(args, 1, 1, "object");
    const Target target = objectWord(word(args, 0));
    return [target](ScenarioContext& ctx) {
        platform::GameObject& object = resolveObject(ctx.engine, target);
        if (!object.activeInHierarchy()) throw LineFailure(target.text + " is hidden");
        const auto rect = platform::ui::screenRectOf(object);
        if (!rect) throw LineFailure(target.text + " is not on a canvas");
        const glm::vec2 point = rect->center();
        // All checks come before the first pointer event, so a tap that fails leaves no pointer
        // pressed.
        platform::GameObject* reached = platform::PointerRouter::hitTest(ctx.engine, point);
        // The tap must reach the widget itself (or the widget it is part of), not one over it.
        if (reached == nullptr || (!within(reached, object) && !within(&object, *reached)))
            throw LineFailure(fmt::format("a tap at ({:.0f}, {:.0f}) reaches {}, not {}", point.x, point.y,
                                          objectName(reached), target.text));
        // Press and release happen at the same point, each followed by its own frame, so the game
        // sees them apart and not within a single frame.
        Input::pointerDown(0, point);
        ctx.engine.runFrames(1);
        Input::pointerUp(0, point);
        ctx.engine.runFrames(1);
    };
}

StepAction parseWalk(Args args) {
    if (args.size() < 2) throw ScriptSyntaxError("missing seconds (walk @/Target SECONDS [within METRES] [run])");
    const Target target = objectWord(word(args, 0));
    const double seconds = nonNegativeWord(word(args, 1), "walk");
    double arrive = kArriveDistance;
    bool run = false;
    // Options may come in any order, and a repeated within replaces the earlier one. In "walk
    // @/Den 10 within 1.5 run", index 2 consumes the distance at index 3 and the loop goes on at
    // 4. A within as the last word has no distance and is reported as unexpected.
    for (std::size_t i = 2; i < args.size(); ++i) {
        const Token& option = word(args, i);
        if (!option.quoted && option.text == "within" && i + 1 < args.size()) {
            arrive = nonNegativeWord(word(args, ++i), "within");
        } else if (!option.quoted && option.text == "run") {
            run = true;
        } else {
            throw ScriptSyntaxError("unexpected '" + tokenSource(option) + "' (walk @/Target SECONDS [within METRES] [run])");
        }
    }
    return [target, seconds, arrive, run](ScenarioContext& ctx) {
        platform::Engine& engine = ctx.engine;
        platform::GameObject& goal = resolveObject(engine, target);
        // The limit is measured in unscaled time, so a changed timescale does not alter how long
        // the walk may take.
        const double started = engine.unscaledTime();
        double distance = 0;
        if (run) Input::setKey(platform::Key::LeftShift, true);
        // Used on both ways out of the loop. The extra frame lets the game see the released stick
        // and key before the next line runs.
        const auto letGo = [&engine, run] {
            releaseStick();
            if (run) Input::setKey(platform::Key::LeftShift, false);
            engine.runFrames(1);
        };
        for (;;) {
            // Looked up again each frame, because the active wolf may change or vanish while the
            // walk goes on.
            platform::GameObject* wolf = playerWolf(engine);
            // The walk is over when the stage hides the wolf or what it walked to.
            if (wolf == nullptr || !goal.activeInHierarchy()) break;
            const glm::vec2 to = flat(goal.transform().position()) - flat(wolf->transform().position());
            distance = glm::length(to);
            // Tested before the time limit, so arriving on the last frame counts as success, and a
            // wolf already near enough passes even with a limit of 0 seconds.
            if (distance <= arrive) break;
            if (engine.unscaledTime() - started >= seconds) {
                // Must come before the throw, or the stick and the run key would stay pressed for
                // whatever runs next.
                letGo();
                throw LineFailure(fmt::format("the wolf did not reach {} in {} s: it stopped {:.2f} m away", target.text,
                                              seconds, distance));
            }
            // The division is sound because distance is greater than arrive here, and arrive is
            // not negative. The direction is worked out anew each frame, since both the wolf and
            // the camera may have moved.
            const glm::vec2 stick = stickToward(engine, to / static_cast<float>(distance));
            Input::setGamepadAxis(platform::GamepadAxis::LeftX, stick.x);
            Input::setGamepadAxis(platform::GamepadAxis::LeftY, stick.y);
            engine.runFrames(1);
        }
        letGo();
    };
}

}  // namespace app
