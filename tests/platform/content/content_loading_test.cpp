// Scene files, templates, data assets and event lists through the registry: every kind of
// field, and errors that name the file and the JSON path and load nothing.

#include "support/engine_fixture.h"

#include "platform/content/template.h"
#include "platform/ui/button.h"

#include <gmock/gmock.h>

namespace {

using platform::GameObject;
using platform::Ref;

// Serves in two ways: as a value inside the rewards list, and as a data asset in its own file,
// shared through a pointer.
struct Reward {
    std::string name;
    int amount = 0;
};

// Counts wake() over all Probes, which lets a test prove that a failed load or a template check
// brought none to life. Being global, it must be reset before each use.
int wakes = 0;

// Carries one member for each kind of field the registry reads, and operations with no argument, a
// number or a component, so a scene file can exercise them all.
struct Probe : platform::Component {
    int count = 0;
    float speed = 0;
    bool armed = false;
    std::string label;
    platform::Vec3 offset{0};
    glm::vec4 colour{0};
    // Refers to an object, written as "@/Den/Pup", while partner refers to a component on it,
    // written as "@/Den/Pup:Probe".
    Ref<GameObject> target;
    Ref<Probe> partner;
    std::vector<Reward> rewards;
    std::shared_ptr<Reward> prize;
    std::shared_ptr<const platform::Template> copyOf;
    platform::EventList onDone;
    std::vector<std::string> heard;

    void wake() override { ++wakes; }
    void Hit(int times) { count += times; }
    void Arm() { armed = true; }
    // A null sender is recorded as "nobody" instead of being dereferenced.
    void Hear(Probe* from) { heard.push_back(from ? from->name() : "nobody"); }
    // Passes this Probe as the sender, which is what an "@sender" argument in the list receives.
    void Finish() { onDone.invoke(this); }
};

// Registers Reward and Probe with the engine's registry so that scene files can name them. Each
// test writes its files with writeContent, loads or spawns from them, and checks the resulting
// objects or the logged error.
class ContentLoadingTest : public testing_support::EngineTest {
protected:
    ContentLoadingTest() {
        wakes = 0;
        auto& r = engine.registry();
        // The strings given here are the names content files must use; a name that is not listed,
        // such as "sped", is an error and not ignored.
        r.record<Reward>("Reward").field("name", &Reward::name).field("amount", &Reward::amount);
        r.component<Probe>("Probe")
            .field("count", &Probe::count)
            .field("speed", &Probe::speed)
            .field("armed", &Probe::armed)
            .field("label", &Probe::label)
            .field("offset", &Probe::offset)
            .field("colour", &Probe::colour)
            .field("target", &Probe::target)
            .field("partner", &Probe::partner)
            .field("rewards", &Probe::rewards)
            .field("prize", &Probe::prize)
            .field("copyOf", &Probe::copyOf)
            .field("onDone", &Probe::onDone)
            .op("Hit", &Probe::Hit)
            .op("Arm", &Probe::Arm)
            .op("Hear", &Probe::Hear)
            .op("Finish", &Probe::Finish);
    }
    // Looks only in the active scene and gives null when there is no such object, so callers that
    // dereference the result must name a path that exists.
    Probe* probe(const std::string& path) {
        GameObject* o = engine.scenes().activeScene()->find(path);
        return o ? o->getComponent<Probe>() : nullptr;
    }
};

TEST_F(ContentLoadingTest, EveryKindOfFieldIsReadAndWrittenBack) {
    writeContent("assets/bone.json", R"({"type": "Reward", "fields": {"name": "bone", "amount": 5}})");
    // Den refers to Pup, which comes later in the same file, so references can be resolved only
    // once the objects they name have been built.
    writeContent("scene.json", R"({"objects": [
        {"name": "Den", "tag": "Home", "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
         "components": [{"type": "Probe", "fields": {
            "count": 3, "speed": 2.5, "armed": true, "label": "den", "offset": [0, 1, 0], "colour": "#ff800080",
            "target": "@/Den/Pup", "partner": "@/Den/Pup:Probe",
            "rewards": [{"name": "rabbit", "amount": 10}, {"name": "deer", "amount": 20}],
            "prize": "assets/bone.json"}}],
         "children": [{"name": "Pup", "components": [{"type": "Probe", "fields": {"prize": "assets/bone.json"}}]}]}
    ]})");
    ASSERT_NE(engine.scenes().loadSceneNow("scene.json"), nullptr);
    Probe& den = *probe("Den");
    EXPECT_EQ(den.count, 3);
    EXPECT_FLOAT_EQ(den.speed, 2.5f);
    EXPECT_TRUE(den.armed);
    EXPECT_EQ(den.label, "den");
    EXPECT_EQ(den.offset, platform::Vec3(0, 1, 0));
    // The colour is written as red, green, blue, alpha in hex pairs: in "#ff800080" both green and
    // alpha are 80, which is 128 of 255.
    EXPECT_NEAR(den.colour.g, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(den.colour.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(den.target.get(), engine.find("Den/Pup"));
    EXPECT_EQ(den.partner.get(), probe("Den/Pup"));
    ASSERT_EQ(den.rewards.size(), 2u);
    EXPECT_EQ(den.rewards[1].amount, 20);
    EXPECT_EQ(den.prize->name, "bone");
    // Compares the pointers, not the contents: two loads of the same file would give equal rewards
    // but fail here.
    EXPECT_EQ(den.prize, probe("Den/Pup")->prize) << "a data asset is shared by all who name it";
    EXPECT_EQ(den.gameObject().tag(), "Home");
    EXPECT_NEAR(den.transform().eulerAngles().y, 90, 1e-3);
    // Pup has no transform in the file, so it sits at its parent's position, x 1.
    EXPECT_NEAR(den.transform().getChild(0)->position().x, 1, 1e-5);

    const auto& type = *engine.registry().find("Probe");
    // Turns a live field back into JSON, so the checks below cover the way out as well as the way
    // in.
    auto read = [&](const char* field) {
        return engine.registry().writeField(den, *type.field(field), type);
    };
    EXPECT_EQ(read("partner"), "@/Den/Pup:Probe");
    EXPECT_EQ(read("target"), "@/Den/Pup");
    EXPECT_EQ(read("rewards")[0]["name"], "rabbit");
    // An unset template is written as null.
    EXPECT_EQ(read("copyOf"), nullptr);
    // 2.5 has an exact float value, so it survives the trip through float and compares equal.
    EXPECT_EQ(read("speed"), 2.5);
}

TEST_F(ContentLoadingTest, EventListCallsOperationsInOrderWithTheirArguments) {
    // The first call goes to the object itself, which needs no component; the others name a
    // component after the colon and an operation after the dot.
    writeContent("scene.json", R"({"objects": [
        {"name": "Button", "components": [{"type": "Probe", "fields": {"onDone": [
            {"call": "@/Door.setActive", "arg": false},
            {"call": "@/Counter:Probe.Hit", "arg": 2},
            {"call": "@/Counter:Probe.Hit", "arg": 3},
            {"call": "@/Counter:Probe.Arm"},
            {"call": "@/Counter:Probe.Hear", "arg": "@sender"}]}}]},
        {"name": "Door"},
        {"name": "Counter", "components": [{"type": "Probe"}]}
    ]})");
    ASSERT_NE(engine.scenes().loadSceneNow("scene.json"), nullptr);
    probe("Button")->Finish();
    EXPECT_FALSE(engine.scenes().activeScene()->find("Door")->activeSelf());
    // Both Hit calls must run, each with its own argument: 2 + 3.
    EXPECT_EQ(probe("Counter")->count, 5);
    EXPECT_TRUE(probe("Counter")->armed);
    EXPECT_THAT(probe("Counter")->heard, testing::ElementsAre("Button"));

    engine.destroy(*engine.find("Counter"));
    // The list still names the destroyed Counter. Invoking it must log the call whose target is
    // missing and carry on, not reach into a dead object.
    probe("Button")->Finish();
    EXPECT_TRUE(platform::Log::contains("@/Counter:Probe.Hit: its target is gone"));
}

TEST_F(ContentLoadingTest, SpawnedCopiesWakeTogetherAndReferToThemselves) {
    // Pack and Cub refer to each other by paths that start at the template's own root, so every
    // copy has to resolve them within itself and not to another Pack.
    writeContent("templates/pack.json", R"({"object": {"name": "Pack", "components": [{"type": "Probe",
        "fields": {"partner": "@/Pack/Cub:Probe"}}],
        "children": [{"name": "Cub", "components": [{"type": "Probe", "fields": {"partner": "@/Pack:Probe"}}]}]}})");
    auto pack = engine.content().loadTemplate("templates/pack.json");
    GameObject* first = platform::spawn(*pack, {5, 0, 0}, platform::quatFromEuler({0, 180, 0}));
    // The quaternion takes w first, so this is no rotation at all.
    GameObject* second = platform::spawn(*pack, {-5, 0, 0}, platform::Quat(1, 0, 0, 0));
    ASSERT_TRUE(first && second);
    // Two copies with two Probes each; loading the template itself must add none.
    EXPECT_EQ(wakes, 4);
    Probe* firstCub = first->transform().getChild(0)->gameObject().getComponent<Probe>();
    EXPECT_EQ(first->getComponent<Probe>()->partner.get(), firstCub);
    EXPECT_EQ(firstCub->partner.get(), first->getComponent<Probe>());
    // If paths were looked up in the whole scene, the second copy could end up tied to the first
    // one's cub.
    EXPECT_NE(second->getComponent<Probe>()->partner.get(), firstCub);
    EXPECT_EQ(first->transform().position(), platform::Vec3(5, 0, 0));
    // Turned 180 degrees about Y, forward goes from +Z to -Z.
    EXPECT_NEAR(first->transform().forward().z, -1, 1e-5);
}

// A template cannot know the paths of the scene it is spawned into, so "@*Probe" asks for any
// object with that component. The hidden counter comes first in the file, so picking the first
// match regardless of visibility would fail.
TEST_F(ContentLoadingTest, ATemplateReachesOutsideItselfByType) {
    writeContent("scene.json", R"({"objects": [
        {"name": "HiddenCounter", "active": false, "components": [{"type": "Probe"}]},
        {"name": "Counter", "components": [{"type": "Probe"}]}]})");
    ASSERT_NE(engine.scenes().loadSceneNow("scene.json"), nullptr);
    writeContent("templates/prey.json", R"({"object": {"name": "Prey", "components": [{"type": "Button", "fields": {
        "onClick": [{"call": "@*Probe.Hit", "arg": 10}]}}]}})");
    GameObject* prey = platform::spawn(*engine.content().loadTemplate("templates/prey.json"));
    ASSERT_NE(prey, nullptr);
    engine.tick();
    prey->getComponent<platform::ui::Button>()->click();
    EXPECT_EQ(probe("Counter")->count, 10) << "a shown one before a hidden one";

    writeContent("templates/lost.json", R"({"object": {"name": "Lost", "components": [{"type": "Button", "fields": {
        "onClick": [{"call": "@*Wolfy.Hit"}]}}]}})");
    auto lost = engine.content().loadTemplate("templates/lost.json");
    // The unknown type may be refused when the template is loaded or when it is spawned; either
    // way no object comes out.
    EXPECT_EQ(lost ? platform::spawn(*lost) : nullptr, nullptr);
    EXPECT_TRUE(platform::Log::contains("unknown component type 'Wolfy'"));
}

// n objects, each the only child of the one before.
std::string childChain(int n) {
    // Each object adds two levels of JSON nesting, its own braces and its children array, on top
    // of two for the file. So n objects nest 2n + 2 levels deep, with an empty array at the
    // innermost.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < n; ++i) text += R"({"name": "L)" + std::to_string(i) + R"(", "children": [)";
    for (int i = 0; i < n; ++i) text += "]}";
    return text + "]}";
}
// Nests 82 levels, beyond the limit of 64. It is kept at namespace scope because BadContent stores
// only a pointer to its characters, which must stay valid while the tests run.
const std::string kTooDeep = childChain(40);

// One broken scene file and what its error must say. The name becomes part of the test's name, so
// it must be unique and hold no spaces or punctuation.
struct BadContent {
    const char* name;
    const char* scene;
    // Where in the content the fault lies; for MissingTemplate it is the file that could not be
    // read.
    const char* jsonPath;
    const char* message;
};

class BadContentTest : public ContentLoadingTest, public testing::WithParamInterface<BadContent> {};

TEST_P(BadContentTest, NamesTheFileAndPathAndLoadsNothing) {
    writeContent("good.json", R"({"objects": [{"name": "Kept", "components": [{"type": "Probe"}]}]})");
    ASSERT_NE(engine.scenes().loadSceneNow("good.json"), nullptr);
    // Loading good.json has just woken a Probe, so the count starts again and covers the bad scene
    // alone.
    wakes = 0;
    writeContent("bad.json", GetParam().scene);
    EXPECT_EQ(engine.scenes().loadSceneNow("bad.json"), nullptr);
    const auto lines = platform::Log::lines();
    ASSERT_FALSE(lines.empty());
    // Takes the last line logged, so the error must also be the final thing the failed load
    // reports.
    const std::string& error = lines.back().text;
    EXPECT_EQ(lines.back().level, platform::LogLevel::Error);
    EXPECT_THAT(error, testing::HasSubstr("bad.json"));
    EXPECT_THAT(error, testing::HasSubstr(GetParam().jsonPath));
    EXPECT_THAT(error, testing::HasSubstr(GetParam().message));
    EXPECT_EQ(wakes, 0);
    // The new scene has to be checked in full before the old one is let go.
    EXPECT_NE(engine.find("Kept"), nullptr) << "the scene that was there stays";
}

// Each scene has one fault, and indices in the paths count from 0, so DeepChild's "children/1" is
// C. The number cases sit at different limits: 1e309 does not fit a double and is refused while
// the text is parsed, before any field is known; -1e39 fits a double but not a float, and
// 2147483648 is one more than an int holds, so those two are refused at their field.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadContentTest,
    testing::Values(
        BadContent{"UnknownType", R"({"objects": [{"name": "A", "components": [{"type": "Wolfy"}]}]})",
                   "/objects/0/components/0/type", "unknown component type 'Wolfy'"},
        BadContent{"TransformAsAComponent", R"({"objects": [{"name": "A", "components": [{"type": "Transform"}]}]})",
                   "/objects/0/components/0/type", "'Transform' is not a component type"},
        BadContent{"ReferenceToATransform", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"partner": "@/A:Transform"}}]}]})",
                   "/objects/0/components/0/fields/partner", "object @/A has no Transform component"},
        BadContent{"UnknownField", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"sped": 1}}]}]})",
                   "/objects/0/components/0/fields/sped", "Probe has no field 'sped'"},
        BadContent{"WrongValueType", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"label": 5}}]}]})",
                   "/objects/0/components/0/fields/label", "expected text"},
        BadContent{"FractionForAnInt", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"count": 1.5}}]}]})",
                   "/objects/0/components/0/fields/count", "expected a whole number"},
        BadContent{"MissingObject", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"target": "@/Nowhere"}}]}]})",
                   "/objects/0/components/0/fields/target", "no object at"},
        BadContent{"MissingComponent", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"partner": "@/B"}}]}, {"name": "B"}]})",
                   "/objects/0/components/0/fields/partner", "has no"},
        BadContent{"DeepChild", R"({"objects": [{"name": "A", "children": [{"name": "B"}, {"name": "C", "components": [{"type": "Probe", "fields": {"rewards": [{"name": "x", "amount": "many"}]}}]}]}]})",
                   "/objects/0/children/1/components/0/fields/rewards/0/amount", "expected a whole number"},
        BadContent{"UnknownOperation", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"onDone": [{"call": "@/A:Probe.Howl"}]}}]}]})",
                   "/objects/0/components/0/fields/onDone/0/call", "Probe has no operation 'Howl'"},
        BadContent{"MissingArgument", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"onDone": [{"call": "@/A:Probe.Hit"}]}}]}]})",
                   "/objects/0/components/0/fields/onDone/0/call", "Hit needs an argument"},
        BadContent{"UnknownObjectKey", R"({"objects": [{"name": "A", "colour": "red"}]})", "/objects/0/colour",
                   "unknown key 'colour'"},
        BadContent{"NamelessObject", R"({"objects": [{"name": "A"}, {"tag": "x"}]})", "/objects/1", "needs a \"name\""},
        BadContent{"MissingTemplate", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"copyOf": "templates/none.json"}}]}]})",
                   "templates/none.json", "cannot be read"},
        BadContent{"NotJson", R"({"objects": [)", "", "not valid JSON"},
        BadContent{"NumberBeyondADouble", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"speed": 1e309}}]}]})",
                   "", "the number 1e309 is out of range"},
        BadContent{"NumberBeyondAFloat", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"speed": -1e39}}]}]})",
                   "/objects/0/components/0/fields/speed", "out of range (-3.4e38 to 3.4e38)"},
        BadContent{"VectorBeyondAFloat", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"offset": [0, 1e300, 0]}}]}]})",
                   "/objects/0/components/0/fields/offset/1", "out of range"},
        BadContent{"NumberBeyondAnInt", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"count": 2147483648}}]}]})",
                   "/objects/0/components/0/fields/count", "out of range (-2147483648 to 2147483647)"},
        BadContent{"WholeFloatBeyondAnInt", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"count": -1e19}}]}]})",
                   "/objects/0/components/0/fields/count", "out of range"},
        BadContent{"DeepNesting", kTooDeep.c_str(), "", "nested deeper than 64 levels"},
        BadContent{"UnknownTopLevelKey", R"({"objects": [], "objcts": []})", "/objcts", "unknown key 'objcts'"},
        BadContent{"AbsoluteTemplatePath", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"copyOf": "/dev/zero"}}]}]})",
                   "/objects/0/components/0/fields/copyOf", "an absolute path"},
        BadContent{"TemplateOutsideTheContent", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"copyOf": "templates/../../x.json"}}]}]})",
                   "/objects/0/components/0/fields/copyOf", "leaves the content folder"},
        BadContent{"FolderAsTemplate", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"copyOf": "."}}]}]})",
                   "/objects/0/components/0/fields/copyOf", "not a regular file"}),
    [](const testing::TestParamInfo<BadContent>& info) { return info.param.name; });

TEST_F(ContentLoadingTest, ObjectsNestedAsDeepAsTheFileMayGoAreBuilt) {
    // 31 objects nest 2 * 31 + 2 = 64 levels, exactly the limit, so this is the deepest chain that
    // must still load.
    writeContent("scene.json", childChain(31));
    ASSERT_NE(engine.scenes().loadSceneNow("scene.json"), nullptr);
    EXPECT_NE(engine.find("L0/L1/L2/L3/L4/L5/L6/L7/L8/L9/L10/L11/L12/L13/L14/L15/L16/L17/L18/L19/L20/L21/L22/L23/L24/"
                          "L25/L26/L27/L28/L29/L30"),
              nullptr);
}

TEST_F(ContentLoadingTest, ABrokenTemplateFailsWithTheSceneThatNamesIt) {
    writeContent("templates/den.json", R"({"object": {"name": "Den", "children": [{"name": "Pup",
        "components": [{"type": "Probe", "fields": {"count": "many"}}]}]}})");
    writeContent("scene.json", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"copyOf": "templates/den.json"}}]}]})");
    EXPECT_EQ(engine.scenes().loadSceneNow("scene.json"), nullptr);
    // The message chains both places: first where the scene names the template, then where the
    // fault lies inside that template.
    EXPECT_TRUE(platform::Log::contains(
        "scene.json at /objects/0/components/0/fields/copyOf: templates/den.json at /object/children/0/components/0/fields/count: expected a whole number"));
    // Neither A, which is sound in itself, nor the template's Pup may wake.
    EXPECT_EQ(wakes, 0);
}

TEST_F(ContentLoadingTest, TemplatesThatNameEachOtherLoad) {
    // Den's copyOf names the file it is in, so a loader that followed template references without
    // remembering those under way would never finish.
    writeContent("templates/den.json", R"({"object": {"name": "Den", "components": [{"type": "Probe",
        "fields": {"copyOf": "templates/den.json", "onDone": [{"call": "@*Probe.Arm"}]}}]}})");
    auto den = engine.content().loadTemplate("templates/den.json");
    ASSERT_NE(den, nullptr);
    EXPECT_EQ(wakes, 0) << "the check's copy never comes to life";
    GameObject* copy = platform::spawn(*den);
    ASSERT_NE(copy, nullptr);
    // The field holds the very template the copy was spawned from, not a second load of the same
    // file.
    EXPECT_EQ(copy->getComponent<Probe>()->copyOf, den);
}

TEST_F(ContentLoadingTest, PathsStayInsideTheContentFolder) {
    namespace fs = std::filesystem;
    writeContent("real.json", "{}");
    const fs::path root = engine.content().root();
    // A link inside the folder that leads out of it. /dev/zero never ends, so it has to be refused
    // before anything tries to read it to the end.
    fs::create_symlink("/dev/zero", root / "zero.json");
    // Links are not refused as such: this one stays inside the folder and must read.
    fs::create_symlink(root / "real.json", root / "alias.json");
    { std::ofstream(root / "huge.json"); }
    // One byte more than allowed, the smallest size that must be refused.
    fs::resize_file(root / "huge.json", platform::Content::kMaxFileBytes + 1);
    struct Case {
        const char* path;
        const char* error;  // empty: it reads
    };
    // A ".." is judged by where the path ends up: "./templates/../real.json" comes back into the
    // folder and reads, while "../real.json" leaves it.
    const Case cases[] = {
        {"real.json", ""},
        {"alias.json", ""},
        {"./templates/../real.json", ""},
        {"/dev/zero", "an absolute path"},
        {"../real.json", "leaves the content folder"},
        {"zero.json", "leads out of the content folder"},
        {".", "not a regular file"},
        {"", "an empty content path"},
        {"huge.json", "larger than the 8 MiB it may hold"},
        {"missing.json", "cannot be read"},
    };
    for (const Case& c : cases) {
        std::string error;
        try {
            engine.content().readJson(c.path);
        } catch (const platform::ContentError& e) {
            error = e.what();
        }
        if (*c.error) EXPECT_THAT(error, testing::HasSubstr(c.error)) << c.path;
        else EXPECT_EQ(error, "") << c.path;
    }
}

}  // namespace
