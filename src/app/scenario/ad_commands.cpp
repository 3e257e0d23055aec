/*
 * Parses the advert commands of a scenario into actions that act on the simulated networks when
 * their step runs. Wrong words throw ScriptSyntaxError while the command is parsed, whereas a
 * cover that is not as expected throws LineFailure from the action. The actions look up the
 * current network when they run, and keep nothing of it from parsing.
 */
#include "app/scenario/ad_commands.h"

#include "app/scenario/command_words.h"
#include "app/scenario/script_error.h"
#include "app/scenario/value.h"

#include "platform/adnet/banner_network.h"
#include "platform/adnet/video_network.h"

namespace app {
namespace {

using platform::adnet::BannerNetwork;
using platform::adnet::NetworkSettings;
using platform::adnet::VideoNetwork;

enum class Setting { Fill, Latency, Cover };

struct SettingChange {
    Setting setting;
    double value;
};

// Shared by both networks. A quoted name is refused even if its text matches, and each value is
// checked here, so apply can store it without looking again.
SettingChange settingChange(Args args) {
    needWords(args, 2, 2, "setting and value (fill RATE, latency SECONDS or cover SECONDS)");
    const Token& name = word(args, 0);
    const Token& value = word(args, 1);
    if (!name.quoted && name.text == "fill") {
        const double rate = parseNumber(value, "fill");
        if (rate < 0 || rate > 1)
            throw ScriptSyntaxError("bad number '" + value.text + "' for fill (a share of loads, from 0 to 1)");
        return {Setting::Fill, rate};
    }
    if (!name.quoted && name.text == "latency") return {Setting::Latency, nonNegativeWord(value, "latency")};
    if (!name.quoted && name.text == "cover") return {Setting::Cover, nonNegativeWord(value, "cover")};
    throw ScriptSyntaxError("expected fill, latency or cover, found '" + tokenSource(name) + "'");
}

void apply(const SettingChange& change, NetworkSettings& settings) {
    switch (change.setting) {
    case Setting::Fill: settings.fillRate = change.value; break;
    case Setting::Latency: settings.loadSeconds = change.value; break;
    case Setting::Cover: settings.showSeconds = change.value; break;
    }
}

// One template serves both networks, which offer the same settings calls. The change is captured
// by value because the action outlives the parse.
template <class Network>
StepAction changeOf(Args args) {
    const SettingChange change = settingChange(args);
    return [change](ScenarioContext&) {
        Network& network = Network::current();
        // Reads the whole settings, alters one field and writes them back, so earlier changes
        // stay: "ad banner cover 2" after "ad banner fill 0" leaves the fill rate at 0.
        NetworkSettings settings = network.settings();
        apply(change, settings);
        network.setSettings(std::move(settings));
    };
}

}  // namespace

StepAction parseAdBanner(Args args) { return changeOf<BannerNetwork>(args); }

StepAction parseAdVideo(Args args) { return changeOf<VideoNetwork>(args); }

// What covers the game, in the words of the journal: "interstitial", "rewarded", "video"
// or "none".
std::string coverNow() {
    // The banner network is asked first and so decides the answer if both networks cover the game.
    // Any kind other than Rewarded is called an interstitial.
    if (const auto kind = BannerNetwork::current().covering())
        return *kind == platform::adnet::UnitKind::Rewarded ? "rewarded" : "interstitial";
    return VideoNetwork::current().shownPlacement() ? "video" : "none";
}

StepAction parseAdClose(Args args) {
    needWords(args, 0, 0, "word");
    return [](ScenarioContext&) {
        // Asked when the step runs, to pick the network whose cover is to be closed; with nothing
        // to close, the line fails.
        const std::string cover = coverNow();
        if (cover == "none") throw LineFailure("no advert covers the game");
        if (cover == "video") VideoNetwork::current().closeCover();
        else BannerNetwork::current().closeCover();
    };
}

StepAction parseExpectCover(Args args) {
    needWords(args, 1, 1, "interstitial, rewarded, video or none");
    const Token& kind = word(args, 0);
    const std::string wanted = kind.text;
    // Checking the word now matters: a misspelt kind would otherwise look like an ordinary failed
    // expectation during the run.
    if (kind.quoted || (wanted != "interstitial" && wanted != "rewarded" && wanted != "video" && wanted != "none"))
        throw ScriptSyntaxError("expected interstitial, rewarded, video or none, found '" + tokenSource(kind) + "'");
    return [wanted](ScenarioContext&) {
        const std::string found = coverNow();
        if (found != wanted) throw LineFailure("expected " + wanted + ", found " + found);
    };
}

ScenarioAdNetworks::ScenarioAdNetworks()
    : banner_(BannerNetwork::current().settings()), video_(VideoNetwork::current().settings()) {}

// Restores both networks from the copies taken at construction, also when a failure unwinds the
// run, so one script's changes do not reach the next.
ScenarioAdNetworks::~ScenarioAdNetworks() {
    BannerNetwork::current().setSettings(banner_);
    VideoNetwork::current().setSettings(video_);
}

}  // namespace app
