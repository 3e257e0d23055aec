/*
 * Turns the words of one scenario line into a step that runs later against the live engine.
 * Parsing reports malformed lines with ScriptSyntaxError and returns a closure that owns copies of
 * what it needs. When run, the closure finds its objects, types and store entries through
 * ScenarioContext, so it sees the state left by the lines before it, and reports a step that
 * cannot be done or an expectation that does not hold with LineFailure. Expectations and prints
 * look things up and compare or write to ctx.out, while the other commands act on the engine, its
 * objects or the store. The table at the end ties each command name to its parser, including those
 * declared in the input and ad headers.
 */
#include "app/scenario/commands.h"

#include "app/scenario/ad_commands.h"
#include "app/scenario/command_words.h"
#include "app/scenario/input_commands.h"
#include "app/scenario/script_error.h"
#include "app/scenario/target.h"
#include "app/scenario/transform_values.h"
#include "app/scenario/value.h"

#include "platform/anim/animator.h"
#include "platform/content/registry.h"
#include "platform/log/journal.h"
#include "platform/physics/collider.h"
#include "platform/render/graphics_device.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/scene.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <variant>

namespace app {
namespace {

// --- running: finding types, fields and operations ---

const platform::TypeInfo& namedType(ScenarioContext& ctx, const Target& target) {
    // The registry is reached through the context, so a misspelt type name is found out only when
    // the step runs, as a failure of that line and not as a syntax error.
    const platform::TypeInfo* type = ctx.engine.registry().find(target.type);
    if (!type) throw LineFailure("unknown component type '" + target.type + "'");
    return *type;
}

// The registered type of what a typed target resolved to: a component's own, more derived
// type declares fields and operations of its own too.
const platform::TypeInfo* actualType(ScenarioContext& ctx, platform::Object& host) {
    // A game object is not a component, so the cast gives null and callers are left with the named
    // type alone. Callers also have to accept null for a component, since typeOf may not know its
    // type.
    auto* component = dynamic_cast<platform::Component*>(&host);
    return component ? ctx.engine.registry().typeOf(*component) : nullptr;
}

// Searches the type the script named first and the host's actual type second, so a script may name
// a base type and still reach a field that only the derived one declares. The lookup fills owner
// along with the field. Callers start it at null and dereference it straight after the call, which
// works because a field that is not found throws and never returns.
const platform::FieldInfo& fieldOf(ScenarioContext& ctx, const MemberTarget& member, platform::Object& host,
                                   const platform::TypeInfo*& owner) {
    const platform::TypeInfo& type = namedType(ctx, member.target);
    if (const auto* f = type.field(member.member, &owner)) return *f;
    if (const platform::TypeInfo* actual = actualType(ctx, host))
        if (const auto* f = actual->field(member.member, &owner)) return *f;
    // The message names the type as the script knows it, even when the derived type was searched
    // as well.
    throw LineFailure(type.name + " has no field '" + member.member + "'");
}

std::string contentMessage(const platform::ContentError& e) { return e.message; }

// Text as the script writes it, escapes and all, so a report stays on one line.
std::string quotedText(const std::string& text) { return tokenSource(Token{text, true}); }

// Returns a copy of the entry, so the result does not depend on the list it came from. An empty
// optional means the key is not stored at all, which differs from a stored 0 or an empty string.
std::optional<platform::Store::Entry> storedEntry(const platform::Store& store, const std::string& key) {
    for (auto& entry : store.entries())
        if (entry.key == key) return entry;
    return std::nullopt;
}

// The stored type is part of the text because the value alone may not show it: the int 3 is
// reported as "3 (int)", so a mismatch of type can be seen in a failure or in the printed store.
std::string storedText(const platform::Store::Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // The branch is picked at compile time for each alternative of the variant. The last
            // one takes whatever is neither int nor float, so an alternative added to Store::Value
            // needs its own branch here or it will be labelled a string.
            if constexpr (std::is_same_v<V, std::int32_t>) return fmt::format("{} (int)", v);
            else if constexpr (std::is_same_v<V, float>) return describeValue(nlohmann::json(v)) + " (float)";
            else return describeValue(nlohmann::json(v)) + " (string)";
        },
        value);
}

// --- the commands ---

StepAction parseScene(Args args) {
    needWords(args, 1, 1, "build index");
    const int index = wholeWord(word(args, 0), "scene", 0);
    return [index](ScenarioContext& ctx) {
        // Remembers where the log stood, so that an error from an earlier line is not given as the
        // reason for this load failing.
        const std::size_t logBefore = ctx.logSinceStart().size();
        ctx.engine.scenes().loadScene(index);
        // The result is judged after exactly one tick: a scene that cannot be found by its build
        // index by then counts as not loaded.
        ctx.engine.tick();
        if (ctx.engine.scenes().sceneByBuildIndex(index)) return;
        std::string why = "no error was logged";
        const auto log = ctx.logSinceStart();
        // Walks back from the newest line to the first one logged by this step, to quote the
        // latest error. The test compares before it decrements: with 7 lines now and 4 before, i
        // takes 6, 5 and 4, then stops. If nothing was logged the body never runs and the default
        // reason stands.
        for (std::size_t i = log.size(); i-- > logBefore;)
            if (log[i].level == platform::LogLevel::Error) {
                why = log[i].text;
                break;
            }
        throw LineFailure(fmt::format("scene {} did not load: {}", index, why));
    };
}

StepAction parseStep(Args args) {
    needWords(args, 1, 1, "seconds");
    const double seconds = nonNegativeWord(word(args, 0), "step");
    // Takes an amount of time, where the frames command below takes a number of frames; use that
    // one when a script depends on an exact frame count.
    return [seconds](ScenarioContext& ctx) { ctx.engine.advance(seconds); };
}

StepAction parseFrames(Args args) {
    needWords(args, 1, 1, "number of frames");
    // The lowest number accepted is 0, which asks the engine for no frames.
    const int frames = wholeWord(word(args, 0), "frames", 0);
    return [frames](ScenarioContext& ctx) { ctx.engine.runFrames(frames); };
}

StepAction parseTimescale(Args args) {
    needWords(args, 1, 1, "time scale");
    const double scale = nonNegativeWord(word(args, 0), "timescale");
    // The step does not put the old scale back, so the new one is what later lines run under until
    // something else sets it.
    return [scale](ScenarioContext& ctx) { ctx.engine.setTimeScale(scale); };
}

// Runs an operation on the object itself or on one of its components, depending on the kind of
// target. The argument's notation is checked while parsing, but whether the operation exists and
// what argument it takes depends on the registry and the host, so those checks wait until the step
// runs.
StepAction parseCall(Args args) {
    needWords(args, 1, 2, "operation");
    const MemberTarget member = parseMemberTarget(word(args, 0).text);
    const bool hasArg = args.size() == 2;
    // Without an argument this is a JSON null. hasArg is kept beside it so that the step can tell
    // a missing argument from a value that was written.
    const nlohmann::json arg = hasArg ? parseValue(word(args, 1)) : nlohmann::json();
    return [member, hasArg, arg](ScenarioContext& ctx) {
        const platform::Registry& registry = ctx.engine.registry();
        platform::Object* host = nullptr;
        const platform::OperationInfo* op = nullptr;
        std::string typeName;
        // An object target names no component type, so its operations are looked up in the one
        // type registered for game objects.
        if (member.target.kind == Target::Kind::Object) {
            host = &resolveObject(ctx.engine, member.target);
            typeName = registry.gameObjectType().name;
            op = registry.gameObjectType().operation(member.member);
        } else {
            host = &resolveTyped(ctx.engine, member.target);
            const platform::TypeInfo& type = namedType(ctx, member.target);
            typeName = type.name;
            op = type.operation(member.member);
            // The actual type is consulted only when the named type has no such operation, in the
            // same order as fieldOf uses for fields.
            if (const platform::TypeInfo* actual = actualType(ctx, *host); !op && actual)
                op = actual->operation(member.member);
        }
        if (!op) throw LineFailure(typeName + " has no operation '" + member.member + "'");
        // Only a missing argument is caught here, to say which type is wanted. An argument that is
        // present is left to readArg, whatever the operation declares.
        if (op->arg != platform::ArgType::None && !hasArg)
            throw LineFailure(fmt::format("{} needs an argument ({})", op->name, platform::argTypeName(op->arg)));
        platform::ResolveContext resolve = ctx.resolveContext();
        platform::Arg value;
        // Only the conversion is inside the try. The operation is invoked after it, so a
        // ContentError thrown by the operation's own work is not mistaken for a bad argument.
        try {
            value = registry.readArg(*op, arg, resolve);
        } catch (const platform::ContentError& e) {
            throw LineFailure("bad argument for " + op->name + ": " + contentMessage(e));
        }
        op->invoke(*host, value);
    };
}

// Writes one field of a component through the registry, which converts the JSON value to the
// field's type. The notation of the value is checked at parse time, its fit with the field only
// when the step runs.
StepAction parseSet(Args args) {
    needWords(args, 2, 2, "value");
    const MemberTarget member = componentMemberWord(word(args, 0));
    const nlohmann::json value = parseValue(word(args, 1));
    return [member, value](ScenarioContext& ctx) {
        platform::Object& host = resolveTyped(ctx.engine, member.target);
        const platform::TypeInfo* owner = nullptr;
        const platform::FieldInfo& field = fieldOf(ctx, member, host, owner);
        platform::ResolveContext resolve = ctx.resolveContext();
        // A ContentError carries no field name here, so it is rethrown as a LineFailure that adds
        // the field and its declared type.
        try {
            ctx.engine.registry().readField(host, field, *owner, value, resolve);
        } catch (const platform::ContentError& e) {
            throw LineFailure("cannot set " + field.name + " (" + field.typeName + "): " + contentMessage(e));
        }
    };
}

// Hands a contact phase directly to two colliders. The step itself moves no body and runs no
// frame, so a script can test a trigger's reaction without steering anything into it.
StepAction parseContact(Args args) {
    needWords(args, 3, 3, "trigger and body (contact enter|stay|exit @/Trigger @/Body)");
    const Token& phaseWord = word(args, 0);
    // Has no initial value because each branch of the chain below either assigns it or throws, so
    // it is set before the closure copies it.
    platform::ContactPhase phase;
    if (phaseWord.text == "enter") phase = platform::ContactPhase::Begin;
    else if (phaseWord.text == "stay") phase = platform::ContactPhase::Stay;
    else if (phaseWord.text == "exit") phase = platform::ContactPhase::End;
    else throw ScriptSyntaxError("expected enter, stay or exit, found '" + tokenSource(phaseWord) + "'");
    const Target trigger = objectWord(word(args, 1));
    const Target body = objectWord(word(args, 2));
    return [phase, trigger, body](ScenarioContext& ctx) {
        // Looks for the base class Collider, so any collider shape on the object will do. The
        // lambda borrows ctx by reference, which is fine because it is used only within this run
        // of the step.
        auto colliderOf = [&ctx](const Target& target) -> platform::Collider& {
            platform::GameObject& object = resolveObject(ctx.engine, target);
            auto* collider = object.getComponent<platform::Collider>();
            if (!collider) throw LineFailure(target.text + " has no Collider");
            return *collider;
        };
        // Both colliders are found before anything is delivered, so a missing one fails the line
        // without a contact having taken place. The trigger goes first and the body second in
        // deliverContact; the order gives each its role.
        platform::Collider& t = colliderOf(trigger);
        platform::Collider& b = colliderOf(body);
        platform::deliverContact(t, b, phase);
    };
}

// The type word decides how the value is read and which setter the step calls. The value is
// checked while parsing, so a number that does not fit is a syntax error, while a write the store
// turns down is a failure of the running line.
StepAction parseStoreSet(Args args) {
    needWords(args, 3, 3, "key, type and value (store set KEY int|float|string VALUE)");
    const std::string key = word(args, 0).text;
    if (key.empty()) throw ScriptSyntaxError("missing key");
    // These references point into the caller's tokens, which a span does not own. They may be used
    // while parsing, but the closures must capture copies such as key and v.
    const Token& type = word(args, 1);
    const Token& value = word(args, 2);
    if (type.text == "int") {
        // Parsed in a wider type so that the range can be tested before narrowing: 2147483647 is
        // accepted and 2147483648 rejected. That test is what makes the cast in the closure
        // lossless.
        const long long v = parseWholeNumber(value, "an int");
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            throw ScriptSyntaxError("bad number '" + value.text + "' for an int (it must fit in 32 bits)");
        return [key, v](ScenarioContext& ctx) {
            if (!ctx.store().setInt(key, static_cast<std::int32_t>(v))) throw LineFailure("the store refused the write");
        };
    }
    if (type.text == "float") {
        // Read as a double and narrowed to float at the write, so a value like 0.1 is stored as
        // the nearest float and not exactly as written.
        const double v = parseNumber(value, "a float");
        return [key, v](ScenarioContext& ctx) {
            if (!ctx.store().setFloat(key, static_cast<float>(v))) throw LineFailure("the store refused the write");
        };
    }
    // The word's text is taken as it stands, without parsing a value: 12 is stored as the two
    // characters "12". An empty value is accepted here, though an empty key is not.
    if (type.text == "string") {
        const std::string v = value.text;
        return [key, v](ScenarioContext& ctx) {
            if (!ctx.store().setString(key, v)) throw LineFailure("the store refused the write");
        };
    }
    throw ScriptSyntaxError("expected int, float or string, found '" + tokenSource(type) + "'");
}

// Compares against the effective state, which takes the parents into account, and not against the
// object's own switch.
StepAction parseExpectActive(Args args) {
    needWords(args, 2, 2, "true or false");
    const Target target = objectWord(word(args, 0));
    const bool wanted = boolWord(word(args, 1), "expect active");
    return [target, wanted](ScenarioContext& ctx) {
        platform::GameObject& object = resolveObject(ctx.engine, target);
        const bool active = object.activeInHierarchy();
        if (active == wanted) return;
        std::string found = active ? "true" : "false";
        // Explains the confusing case: the object's own switch is on, yet it is not active because
        // of something above it. Without this note the reader would look for the cause on the
        // wrong object.
        if (!active && object.activeSelf()) found += " (shown itself, but under a hidden parent)";
        throw LineFailure(fmt::format("expected {}, found {}", wanted, found));
    };
}

StepAction parseExpectField(Args args) {
    needWords(args, 2, 2, "value");
    const MemberTarget member = componentMemberWord(word(args, 0));
    const nlohmann::json expected = parseValue(word(args, 1));
    return [member, expected](ScenarioContext& ctx) {
        platform::Object& host = resolveTyped(ctx.engine, member.target);
        const platform::TypeInfo* owner = nullptr;
        const platform::FieldInfo& field = fieldOf(ctx, member, host, owner);
        // The live value is turned into JSON, the form the expected value was parsed into, so that
        // both sides can be compared and described alike.
        const nlohmann::json found = ctx.engine.registry().writeField(host, field, *owner);
        // Transform fields have a comparison of their own that also needs the field name. The
        // choice goes by the owner filled in by fieldOf and not by the type name in the script.
        const bool holds = owner->type == typeid(platform::Transform) ? transformValuesMatch(field.name, expected, found)
                                                                      : valuesMatch(expected, found);
        if (!holds)
            throw LineFailure("expected " + describeValue(expected) + ", found " + describeValue(found));
    };
}

StepAction parseExpectStore(Args args) {
    needWords(args, 2, 2, "value (or absent)");
    const std::string key = word(args, 0).text;
    const Token& valueWord = word(args, 1);
    // Only the bare word means that the key must not exist. In quotes, "absent" is an ordinary
    // text to compare with, so a stored string of that content can still be checked.
    const bool wantAbsent = !valueWord.quoted && valueWord.text == "absent";
    const nlohmann::json expected = wantAbsent ? nlohmann::json() : parseValue(valueWord);
    return [key, wantAbsent, expected](ScenarioContext& ctx) {
        const auto entry = storedEntry(ctx.store(), key);
        if (wantAbsent) {
            // Any stored value fails the line here, whatever its type; the expected JSON is a null
            // that is not looked at in this case.
            if (entry) throw LineFailure("expected absent, found " + storedText(entry->value));
            return;
        }
        if (!entry) throw LineFailure("expected " + describeValue(expected) + ", found absent");
        // Unwraps the variant into JSON so that stored values go through the same comparison as
        // fields. The failure message uses storedText instead, which keeps the stored type
        // visible.
        const nlohmann::json found = std::visit([](const auto& v) { return nlohmann::json(v); }, entry->value);
        if (!valuesMatch(expected, found))
            throw LineFailure("expected " + describeValue(expected) + ", found " + storedText(entry->value));
    };
}

// --- log and journal lines ---

struct SeenLine {
    // Searches look at this form only, so a text such as "Error" is not matched by the level
    // prefix that the shown form carries.
    std::string text;
    std::string shown;  // as a report quotes it: a log line with its level
};

// Brings log and journal into one shape, so the checks below need no separate code for each.
// Journal lines have no level, so both forms are the same text.
std::vector<SeenLine> linesSinceStart(ScenarioContext& ctx, bool inLog) {
    std::vector<SeenLine> seen;
    if (inLog) {
        for (auto& line : ctx.logSinceStart())
            seen.push_back({line.text, "[" + std::string(platform::levelName(line.level)) + "] " + line.text});
    } else {
        for (auto& line : ctx.journalSinceStart()) seen.push_back({line, line});
    }
    return seen;
}

// expect log|nolog|journal|nojournal "TEXT": some line (or none) contains the text.
StepAction expectLine(Args args, bool inLog, bool present) {
    needWords(args, 1, 1, "text");
    const std::string text = textWord(word(args, 0));
    return [text, inLog, present](ScenarioContext& ctx) {
        const char* where = inLog ? "log" : "journal";
        // The first line containing the text settles the matter: success when one is wanted,
        // failure when none is. Running through all lines without a match means the opposite,
        // which the check after the loop covers. The search is for a substring and is
        // case-sensitive.
        for (const auto& line : linesSinceStart(ctx, inLog)) {
            if (line.text.find(text) == std::string::npos) continue;
            if (present) return;
            throw LineFailure(fmt::format("expected no {} line containing {}, found {}", where, quotedText(text), line.shown));
        }
        if (present) throw LineFailure(fmt::format("expected a {} line containing {}, found none", where, quotedText(text)));
    };
}

// The variants differ only in two flags: the first picks the log over the journal, the second says
// whether a match is wanted.
StepAction parseExpectLog(Args args) { return expectLine(args, true, true); }
StepAction parseExpectNoLog(Args args) { return expectLine(args, true, false); }
StepAction parseExpectJournal(Args args) { return expectLine(args, false, true); }
StepAction parseExpectNoJournal(Args args) { return expectLine(args, false, false); }

// expect count N "TEXT" counts journal lines; expect count log|journal N "TEXT" says which.
StepAction parseExpectCount(Args args) {
    bool inLog = false;
    // An unquoted source word is noted and cut off, so that both forms continue as a count and a
    // text. args is a span passed by value, so narrowing it does not affect the caller.
    if (!args.empty() && !args[0].quoted && (args[0].text == "log" || args[0].text == "journal")) {
        inLog = args[0].text == "log";
        args = args.subspan(1);
    } else if (args.size() == 3) {
        // Three words with an unknown first one are most likely a misspelt source. Caught here,
        // the message names that word; needWords below could only complain about the number of
        // words.
        throw ScriptSyntaxError("expected log or journal, found '" + tokenSource(args[0]) + "'");
    }
    needWords(args, 2, 2, "count and text");
    const int wanted = wholeWord(word(args, 0), "expect count", 0);
    const std::string text = textWord(word(args, 1));
    return [inLog, wanted, text](ScenarioContext& ctx) {
        const auto lines = linesSinceStart(ctx, inLog);
        // Counts lines and not occurrences: a line that contains the text twice adds one.
        const auto found = std::count_if(lines.begin(), lines.end(), [&text](const SeenLine& line) {
            return line.text.find(text) != std::string::npos;
        });
        // The count must be exact. A wanted count of 0 therefore holds only when no line contains
        // the text, like the nolog and nojournal checks.
        if (found != wanted)
            throw LineFailure(fmt::format("expected {} {} lines containing {}, found {}", wanted,
                                          inLog ? "log" : "journal", quotedText(text), found));
    };
}

// --- widgets and animators: what a player touches and sees ---

template <class T>
T& widgetOn(ScenarioContext& ctx, const Target& target, std::string_view typeName) {
    // typeName serves only the message and must be kept in step with T by the caller. The
    // reference returned belongs to the object and is looked up again at each run, so steps do not
    // hold on to widgets between runs.
    platform::GameObject& object = resolveObject(ctx.engine, target);
    T* widget = object.getComponent<T>();
    if (!widget) throw LineFailure(target.text + " has no " + std::string(typeName));
    return *widget;
}

// A player can only use a control that is shown, enabled and interactable.
void checkUsable(const platform::ui::Selectable& control, const Target& target, std::string_view typeName) {
    // The checks go from the object to the control's own settings, and the first obstacle is the
    // one reported: a button that is both hidden and disabled is reported as hidden.
    const platform::GameObject& object = control.gameObject();
    if (!object.activeInHierarchy())
        throw LineFailure(target.text + " is hidden" +
                          (object.activeSelf() ? std::string(" (under a hidden parent)") : std::string()));
    if (!control.enabled()) throw LineFailure("the " + std::string(typeName) + " on " + target.text + " is disabled");
    if (!control.interactable) throw LineFailure("the " + std::string(typeName) + " on " + target.text + " is not interactable");
}

// Clicks the button directly, without a pointer position or a hit test, so something lying over it
// does not matter here; the tap command checks that. The step runs no frame of its own.
StepAction parsePress(Args args) {
    needWords(args, 1, 1, "object");
    const Target target = objectWord(word(args, 0));
    return [target](ScenarioContext& ctx) {
        auto& button = widgetOn<platform::ui::Button>(ctx, target, "Button");
        checkUsable(button, target, "Button");
        // A control can pass the checks above and still decline the click, so the result is tested
        // as well.
        if (!button.click()) throw LineFailure("the Button on " + target.text + " did not click");
    };
}

StepAction parseToggle(Args args) {
    needWords(args, 2, 2, "on or off");
    const Target target = objectWord(word(args, 0));
    const Token& state = word(args, 1);
    // Only the bare words count, so a quoted "on" is rejected too. The state is settled while
    // parsing and the step needs no error case for it.
    if (state.quoted || (state.text != "on" && state.text != "off"))
        throw ScriptSyntaxError("expected on or off, found '" + tokenSource(state) + "'");
    const bool on = state.text == "on";
    return [target, on](ScenarioContext& ctx) {
        auto& toggle = widgetOn<platform::ui::Toggle>(ctx, target, "Toggle");
        checkUsable(toggle, target, "Toggle");
        // Sets the named state and does not flip the current one, so the result does not depend on
        // how the toggle stood before.
        toggle.setIsOn(on);
    };
}

// The whole text must be equal, unlike the log checks, which look for a part. An empty quoted text
// is allowed, to check that a label is blank. Whether the object is shown is not tested.
StepAction parseExpectText(Args args) {
    needWords(args, 2, 2, "text");
    const Target target = objectWord(word(args, 0));
    const std::string expected = word(args, 1).text;
    return [target, expected](ScenarioContext& ctx) {
        const auto& text = widgetOn<platform::ui::Text>(ctx, target, "Text");
        if (text.text() != expected)
            throw LineFailure("expected " + describeValue(expected) + ", found " + describeValue(text.text()));
    };
}

StepAction parseExpectState(Args args) {
    needWords(args, 2, 2, "state");
    const Target target = objectWord(word(args, 0));
    const std::string expected = word(args, 1).text;
    // An empty name is what the animator gives when it has no state, as the message below shows.
    // Refusing it here keeps a script from expecting that by accident.
    if (expected.empty()) throw ScriptSyntaxError("missing state name");
    return [target, expected](ScenarioContext& ctx) {
        const auto& animator = widgetOn<platform::Animator>(ctx, target, "Animator");
        if (animator.currentState() != expected) {
            const std::string& found = animator.currentState();
            throw LineFailure("expected state " + describeValue(expected) + ", found " +
                              (found.empty() ? std::string("no state") : describeValue(found)));
        }
    };
}

// --- printing ---

void printObject(ScenarioContext& ctx, const platform::GameObject& object, int depth) {
    // Two spaces per level: roots are printed at depth 1 to sit below their scene's heading, so a
    // grandchild at depth 3 starts after six spaces.
    std::string line(std::size_t(depth) * 2, ' ');
    line += object.name();
    // Objects carrying the default tag are printed without one, to keep the tree short.
    if (object.tag() != "Untagged") line += " #" + object.tag();
    // Tells an object switched off itself from one that is off only through a parent, so the place
    // to look can be read from the tree.
    if (!object.activeSelf()) line += " (hidden)";
    else if (!object.activeInHierarchy()) line += " (under a hidden parent)";
    std::vector<std::string> types;
    for (const auto& c : object.components()) {
        // A component that is no longer alive may still be in the list, and is left out.
        if (!c->isAlive()) continue;
        const platform::TypeInfo* type = ctx.engine.registry().typeOf(*c);
        // A component whose type the registry does not know is shown as "?" and not dropped, so
        // the list still accounts for it.
        types.push_back((type ? type->name : std::string("?")) + (c->enabled() ? "" : " (disabled)"));
    }
    // The first entry opens the bracket and later ones add a comma, giving for example "
    // [Animator, Button (disabled)]". Without components neither bracket is written.
    for (std::size_t i = 0; i < types.size(); ++i) line += (i == 0 ? "  [" : ", ") + types[i];
    if (!types.empty()) line += "]";
    ctx.out << line << '\n';
    // A child waiting to be destroyed is skipped with everything below it. The parent's line is
    // already written, so the output runs from parent to children.
    for (const auto& child : object.children())
        if (!child->isDestroyRequested()) printObject(ctx, *child, depth + 1);
}

StepAction printTree(Args args) {
    needWords(args, 0, 0, "word");
    return [](ScenarioContext& ctx) {
        for (platform::Scene* scene : ctx.engine.scenes().loadedScenes()) {
            // The scene for objects kept across loads is mentioned only when it holds something.
            // Other loaded scenes get their heading even when empty.
            if (scene == &ctx.engine.scenes().keptScene() && scene->roots().empty()) continue;
            if (scene == &ctx.engine.scenes().keptScene()) ctx.out << "kept across loads\n";
            else ctx.out << fmt::format("scene {} {} ({})\n", scene->buildIndex(), scene->name(), scene->path());
            for (const auto& root : scene->roots())
                if (!root->isDestroyRequested()) printObject(ctx, *root, 1);
        }
    };
}

StepAction printStore(Args args) {
    needWords(args, 0, 0, "word");
    return [](ScenarioContext& ctx) {
        // Taken once, so that the number in the heading and the lines below it come from the same
        // list.
        const auto entries = ctx.store().entries();
        ctx.out << "store: " << entries.size() << (entries.size() == 1 ? " key\n" : " keys\n");
        for (const auto& entry : entries) ctx.out << "  " << entry.key << " = " << storedText(entry.value) << '\n';
    };
}

StepAction printLog(Args args) {
    needWords(args, 0, 0, "word");
    return [](ScenarioContext& ctx) {
        // The same lines that expect log searches, here with their levels, so this shows what a
        // failing log check had to work with.
        const auto lines = ctx.logSinceStart();
        ctx.out << "log: " << lines.size() << (lines.size() == 1 ? " line\n" : " lines\n");
        for (const auto& line : lines) ctx.out << "  [" << platform::levelName(line.level) << "] " << line.text << '\n';
    };
}

StepAction printJournal(Args args) {
    needWords(args, 0, 0, "word");
    return [](ScenarioContext& ctx) {
        // The same lines that the journal checks and the default form of expect count go through.
        const auto lines = ctx.journalSinceStart();
        ctx.out << "journal: " << lines.size() << (lines.size() == 1 ? " line\n" : " lines\n");
        for (const auto& line : lines) ctx.out << "  " << line << '\n';
    };
}

StepAction printTime(Args args) {
    needWords(args, 0, 0, "word");
    return [](ScenarioContext& ctx) {
        const platform::Engine& e = ctx.engine;
        // Both clocks are printed because a timescale other than 1 makes them drift apart; walk
        // measures its time limit on the unscaled one.
        ctx.out << fmt::format("time: frame {}, {:.4f} s (unscaled {:.4f} s), timescale {}\n", e.frameCount(), e.time(),
                               e.unscaledTime(), e.timeScale());
    };
}

// A PNG of the frame as it stands, at the Screen's size (a renderer is needed: the desktop,
// or a headless run with a display).
StepAction parseScreenshot(Args args) {
    needWords(args, 1, 1, "file name");
    const std::string path = word(args, 0).text;
    // A quoted empty word passes the word count, so it needs a check of its own.
    if (path.empty()) throw ScriptSyntaxError("missing file name");
    return [path](ScenarioContext& ctx) {
        std::string error;
        // The function describes its own failure in error, which becomes the line's message
        // unchanged. The confirmation is printed only once the file has been saved.
        if (!platform::saveScreenshot(ctx.engine, path, error)) throw LineFailure(error);
        ctx.out << "screenshot " << path << '\n';
    };
}

}  // namespace

// Built on the first call and kept for the life of the program, so the returned reference and the
// views of the literals in it stay valid. The flag in the third column is set for the expect
// commands alone. A new command needs a row here, with a usage text that matches what its parser
// accepts.
const std::vector<CommandSpec>& commandTable() {
    static const std::vector<CommandSpec> table = {
        {"scene", "scene N", false, parseScene},
        {"step", "step SECONDS", false, parseStep},
        {"frames", "frames N", false, parseFrames},
        {"timescale", "timescale X", false, parseTimescale},
        {"call", "call @/Path:Type.Operation [ARG]", false, parseCall},
        {"set", "set @/Path:Type.field VALUE", false, parseSet},
        {"press", "press @/Path", false, parsePress},
        {"toggle", "toggle @/Path on|off", false, parseToggle},
        {"contact", "contact enter|stay|exit @/Trigger @/Body", false, parseContact},
        {"key", "key down|up KEY", false, parseKey},
        {"hold", "hold KEY SECONDS", false, parseHold},
        {"tap", "tap @/Path", false, parseTap},
        {"walk", "walk @/Target SECONDS [within METRES] [run]", false, parseWalk},
        {"store set", "store set KEY int|float|string VALUE", false, parseStoreSet},
        {"ad banner", "ad banner fill|latency|cover X", false, parseAdBanner},
        {"ad video", "ad video fill|latency|cover X", false, parseAdVideo},
        {"ad close", "ad close", false, parseAdClose},
        {"expect active", "expect active @/Path true|false", true, parseExpectActive},
        {"expect text", "expect text @/Path \"TEXT\"", true, parseExpectText},
        {"expect field", "expect field @/Path:Type.field VALUE", true, parseExpectField},
        {"expect store", "expect store KEY VALUE|absent", true, parseExpectStore},
        {"expect state", "expect state @/Path STATE", true, parseExpectState},
        {"expect cover", "expect cover interstitial|rewarded|video|none", true, parseExpectCover},
        {"expect log", "expect log \"TEXT\"", true, parseExpectLog},
        {"expect nolog", "expect nolog \"TEXT\"", true, parseExpectNoLog},
        {"expect journal", "expect journal \"TEXT\"", true, parseExpectJournal},
        {"expect nojournal", "expect nojournal \"TEXT\"", true, parseExpectNoJournal},
        {"expect count", "expect count [log|journal] N \"TEXT\"", true, parseExpectCount},
        {"print tree", "print tree", false, printTree},
        {"print store", "print store", false, printStore},
        {"print log", "print log", false, printLog},
        {"print journal", "print journal", false, printJournal},
        {"print time", "print time", false, printTime},
        {"screenshot", "screenshot FILE", false, parseScreenshot},
    };
    return table;
}

}  // namespace app
