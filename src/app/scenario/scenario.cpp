/*
 * Turns script text into checked steps and then runs them. Scenario::parse splits each line into
 * words, matches the leading words to a command and keeps either the action that command's parser
 * returns or an error with its line number. runScenario refuses a scenario that holds an error, so
 * a mistake on the last line stops the first from running. Otherwise one ScenarioContext is handed
 * to the steps in order, and a step reports failure by throwing, which is counted and printed
 * before the next step starts.
 */
#include "app/scenario/scenario.h"

#include "app/scenario/ad_commands.h"
#include "app/scenario/input_commands.h"
#include "app/scenario/scenario_context.h"
#include "app/scenario/script_error.h"

#include "platform/content/bounded_file.h"
#include "platform/content/content_error.h"
#include "platform/log/journal.h"
#include "platform/log/log.h"

#include <ostream>

namespace app {
namespace {

// Tries the first two words as one name before the first word alone, so a two-word command wins
// over a one-word command with the same start. words must not be empty. nameWords tells parse how
// many tokens belong to the name; it is set on a match and left as it was when the result is null.
const CommandSpec* findCommand(const std::vector<Token>& words, std::size_t& nameWords) {
    const auto& table = commandTable();
    if (words.size() >= 2 && !words[1].quoted) {
        const std::string twoWords = words[0].text + " " + words[1].text;
        for (const auto& spec : table)
            if (spec.name == twoWords) {
                nameWords = 2;
                return &spec;
            }
    }
    for (const auto& spec : table)
        if (spec.name == words[0].text) {
            nameWords = 1;
            return &spec;
        }
    return nullptr;
}

// "expect" alone, or "expect color": the words that may follow it.
std::string followersOf(const std::string& first) {
    std::string list;
    // The space is part of the comparison, so "expect" finds "expect color" but not a longer
    // single word that happens to begin with "expect".
    for (const auto& spec : commandTable())
        if (spec.name.size() > first.size() && spec.name.substr(0, first.size() + 1) == first + " ")
            list += (list.empty() ? "" : ", ") + std::string(spec.name.substr(first.size() + 1));
    return list;
}

// Rebuilds the line from its tokens with one space between them, so indentation and a trailing
// comment are gone: "  tap   @/Door  # open" is reported as "tap @/Door".
std::string sourceOf(const std::vector<Token>& words) {
    std::string source;
    for (const auto& w : words) source += (source.empty() ? "" : " ") + tokenSource(w);
    return source;
}

// Prints the journal and log lines since the marks and moves the marks past them.
void echoNew(std::ostream& out, std::uint64_t& journalMark, std::uint64_t& logMark) {
    std::vector<std::string> journal;
    // A false result adds a note about the gap; the lines that did come back are still printed
    // below it.
    if (!platform::Journal::linesSince(journalMark, journal)) out << "    journal: (older lines dropped)\n";
    for (const auto& line : journal) out << "    journal: " << line << '\n';
    journalMark = platform::Journal::recorded();
    std::vector<platform::LogLine> log;
    if (!platform::Log::linesSince(logMark, log)) out << "    log: (older lines dropped)\n";
    for (const auto& line : log) out << "    log " << platform::levelName(line.level) << ": " << line.text << '\n';
    logMark = platform::Log::recorded();
}

}  // namespace

Scenario Scenario::parse(std::string_view text, std::string name) {
    Scenario scenario;
    scenario.name_ = std::move(name);
    int lineNumber = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        // Moved on before the line is looked at, because a blank line leaves the body early with
        // continue. After the last line this puts at one past text.size(), which ends the loop
        // even when the break below is skipped.
        at = end + 1;
        ++lineNumber;
        try {
            const std::vector<Token> words = splitLine(line);
            if (words.empty()) continue;
            if (words[0].quoted) throw ScriptSyntaxError("a line starts with a command, not quoted text");
            std::size_t nameWords = 0;
            const CommandSpec* spec = findCommand(words, nameWords);
            if (!spec) {
                const std::string followers = followersOf(words[0].text);
                if (followers.empty()) throw ScriptSyntaxError("unknown command '" + words[0].text + "'");
                throw ScriptSyntaxError(words[0].text + " needs one of: " + followers);
            }
            if (!spec->parse)
                throw ScriptSyntaxError("'" + std::string(spec->name) + "' is not available yet");
            ScenarioStep step;
            step.line = lineNumber;
            step.source = sourceOf(words);
            step.expectation = spec->expectation;
            // The inner try adds the command's usage to a complaint about its arguments. What it
            // throws is caught by the outer handler, which records it with the line number and
            // goes on to the next line, so one pass gathers the syntax errors of the whole script.
            try {
                step.action = spec->parse(std::span<const Token>(words).subspan(nameWords));
            } catch (const ScriptSyntaxError& e) {
                throw ScriptSyntaxError(std::string(e.what()) + " (usage: " + std::string(spec->usage) + ")");
            }
            scenario.steps_.push_back(std::move(step));
        } catch (const ScriptSyntaxError& e) {
            scenario.errors_.push_back({lineNumber, e.what()});
        }
        if (end == text.size()) break;
    }
    return scenario;
}

Scenario Scenario::load(const std::string& path) {
    std::string why;
    const auto text = platform::readBoundedFile(path, kMaxScriptBytes, why);
    if (!text) {
        Scenario scenario;
        scenario.name_ = path;
        scenario.errors_.push_back({0, "the scenario file cannot be read: " + why});
        return scenario;
    }
    return parse(*text, path);
}

void Scenario::printErrors(std::ostream& out) const {
    for (const auto& error : errors_) {
        if (error.line > 0) out << name_ << ':' << error.line << ": error: " << error.message << '\n';
        else out << name_ << ": error: " << error.message << '\n';
    }
}

ScenarioResult runScenario(const Scenario& scenario, platform::Engine& engine, std::ostream& out,
                           ScenarioOptions options) {
    ScenarioResult result;
    if (!scenario.ok()) {
        scenario.printErrors(out);
        out << "scenario not run: " << scenario.errors().size()
            << (scenario.errors().size() == 1 ? " malformed line\n" : " malformed lines\n");
        return result;
    }
    result.ran = true;
    // These live for the whole run and are destroyed in reverse order on return, so held input is
    // let go last. The context comes after the other two because it notes the journal and log
    // positions when it is built, and what their constructors write is then not taken for the
    // run's own.
    ScenarioInput input(engine);
    ScenarioAdNetworks adNetworks;
    ScenarioContext context(engine, out);
    // Separate from the context's marks: these move forward after each echoed step, while the
    // context's stay at the start of the run.
    std::uint64_t journalMark = platform::Journal::recorded(), logMark = platform::Log::recorded();
    for (const auto& step : scenario.steps()) {
        if (options.echo) out << scenario.name() << ':' << step.line << ": " << step.source << '\n';
        std::string failure;
        try {
            // The handlers go from specific to general. LineFailure is itself a std::exception, so
            // with the general handler first an ordinary failed expectation would be reported as
            // the game throwing.
            step.action(context);
        } catch (const LineFailure& e) {
            failure = e.what();
        } catch (const platform::ContentError& e) {
            failure = e.what();
        } catch (const std::exception& e) {
            failure = std::string("the game threw an exception: ") + e.what();
        }
        if (options.echo) echoNew(out, journalMark, logMark);
        if (failure.empty()) {
            // A command that works but is no expectation adds to neither count, while a failure of
            // either kind counts as failed. Three taps and two expectations that all succeed give
            // "2 passed, 0 failed".
            if (step.expectation) ++result.passed;
            continue;
        }
        ++result.failed;
        out << scenario.name() << ':' << step.line << ": failed: " << step.source << ": " << failure << '\n';
    }
    out << result.passed << " passed, " << result.failed << " failed\n";
    return result;
}

}  // namespace app
