// Creatures built from content: the description's errors named with their place, mirrored
// parts and volumes, the coat's pattern, the parts a CreatureModel adds (meshed once per
// model and coat), and a model that cannot be built leaving its object as it was.

#include "support/engine_fixture.h"

#include "platform/content/content_error.h"
#include "platform/log/log.h"
#include "platform/model/creature_description.h"
#include "platform/model/creature_library.h"
#include "platform/model/creature_mesh.h"
#include "platform/model/creature_model.h"
#include "platform/model/creature_portraits.h"
#include "platform/object/game_object.h"
#include "platform/render/model_renderer.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using platform::CreatureModel;
using platform::GameObject;

// A small creature: a body, a head with two eyes, and a jointed leg with its mirror.
const char* kCritter = R"({
  "cell": 0.04,
  "paints": {"eye": [0, 0, 0]},
  "coats": {"plain": {"base": [0.5, 0.5, 0.5]},
            "marked": {"base": [0.6, 0.4, 0.2], "back": [0.2, 0.1, 0.05], "belly": [1, 1, 1]}},
  "parts": [
    {"name": "Body", "volumes": [{"from": [0, 0.5, -0.3], "to": [0, 0.5, 0.3], "radius": 0.2}]},
    {"name": "Head", "volumes": [{"from": [0, 0.8, 0.4], "radius": 0.15},
                                 {"from": [0.06, 0.85, 0.52], "radius": 0.03, "paint": "eye", "blend": 0, "mirror": true}]},
    {"name": "LegFrontLeft", "mirror": "LegFrontRight", "pivot": [0.1, 0.45, 0.2],
     "volumes": [{"from": [0.1, 0.45, 0.2], "to": [0.1, 0.25, 0.2], "radius": 0.05}],
     "lower": {"pivot": [0.1, 0.25, 0.2], "volumes": [{"from": [0.1, 0.25, 0.2], "to": [0.1, 0.03, 0.2], "radius": 0.04}]}}
  ]
})";

TEST(CreatureDescription, ReadsPartsMirrorsAndPivots) {
    const auto d = platform::readCreatureDescription(json::parse(kCritter), "critter.json");
    ASSERT_EQ(d.parts.size(), 4u);
    EXPECT_EQ(d.parts[3].name, "LegFrontRight");
    EXPECT_EQ(d.parts[3].pivot, glm::vec3(-0.1f, 0.45f, 0.2f));
    ASSERT_EQ(d.parts[3].lower.size(), 1u);
    EXPECT_EQ(d.parts[3].lower[0].name, "Lower");
    EXPECT_EQ(d.parts[3].lower[0].pivot, glm::vec3(-0.1f, 0.25f, 0.2f));
    EXPECT_EQ(d.parts[1].volumes.size(), 3u) << "the mirrored eye";
    EXPECT_EQ(d.parts[1].volumes[2].shape.from.x, -0.06f);
    EXPECT_EQ(d.parts[0].pivot, glm::vec3(0, 0.5f, 0)) << "a part turns about its middle unless told";
    EXPECT_EQ(d.coat("")->base, glm::vec3(0.6f, 0.4f, 0.2f)) << "the first coat by name";
    EXPECT_EQ(d.coat("none"), nullptr);
}

TEST(CreatureDescription, BadDescriptionsNameWhereTheyGoWrong) {
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        const char* where;
    };
    const Case cases[] = {
        {"no coats", [](json& j) { j.erase("coats"); }, "coats"},
        {"no parts", [](json& j) { j["parts"] = json::array(); }, "parts"},
        {"an unknown key", [](json& j) { j["parts"][0]["colour"] = 1; }, "parts[0].colour"},
        {"a volume without a radius", [](json& j) { j["parts"][0]["volumes"][0].erase("radius"); }, "parts[0].volumes[0]"},
        {"a radius of nothing", [](json& j) { j["parts"][0]["volumes"][0]["radius"] = 0; }, "parts[0].volumes[0].radius"},
        {"a point of two numbers", [](json& j) { j["parts"][0]["volumes"][0]["from"] = {1, 2}; }, "parts[0].volumes[0].from"},
        {"a colour beyond white", [](json& j) { j["coats"]["plain"]["base"] = {2, 0, 0}; }, "coats.plain.base"},
        {"a paint nobody mixes", [](json& j) { j["parts"][1]["volumes"][1]["paint"] = "gold"; }, "parts[1]"},
        {"a part without a name", [](json& j) { j["parts"][0].erase("name"); }, "parts[0]"},
        {"a squash to nothing", [](json& j) { j["parts"][0]["volumes"][0]["squash"] = {1, 0, 1}; }, "parts[0].volumes[0].squash"},
        {"a cell too fine to mesh", [](json& j) { j["cell"] = 0.0001; }, "cell"},
    };
    for (const Case& c : cases) {
        json j = json::parse(kCritter);
        c.spoil(j);
        try {
            platform::readCreatureDescription(j, "critter.json");
            ADD_FAILURE() << c.what << " was read";
        } catch (const platform::ContentError& e) {
            EXPECT_EQ(e.file, "critter.json") << c.what;
            EXPECT_EQ(e.jsonPath, c.where) << c.what << ": " << e.what();
        }
    }
}

TEST(CreatureMesh, TheCoatDarkensTheBackAndLightensTheBelly) {
    const auto d = platform::readCreatureDescription(json::parse(kCritter), "critter.json");
    const platform::Coat& coat = *d.coat("marked");
    EXPECT_EQ(platform::coatColour(coat, {}, {0, 1, 0}), *coat.back);
    EXPECT_EQ(platform::coatColour(coat, {}, {0, -1, 0}), *coat.belly);
    EXPECT_EQ(platform::coatColour(coat, {}, {1, 0, 0}), coat.base);

    platform::Coat spotted = coat;
    spotted.spots = glm::vec3(0, 0, 1);
    spotted.spotShare = 0.5f;
    int spots = 0, samples = 0;
    for (float x = 0; x < 4; x += 0.05f, ++samples)
        spots += platform::coatColour(spotted, {x, 0.3f, 0.7f * x}, {1, 0, 0}).b > 0.5f;
    EXPECT_GT(spots, samples / 6) << "patches cover about the share asked for";
    EXPECT_LT(spots, samples * 5 / 6);

    const platform::CreatureMesh mesh = platform::buildCreatureMesh(d, coat);
    const auto& head = mesh.parts[1].mesh->data;
    int dark = 0;
    for (const auto& v : head.vertices) dark += v.color.r < 0.01f && v.color.g < 0.01f;
    EXPECT_GT(dark, 4) << "the eyes wear their own paint";
}

class CreatureModelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        platform::CreatureLibrary::shared().clear();
        writeContent("models/critter.json", kCritter);
    }
    void TearDown() override { platform::CreatureLibrary::shared().clear(); }
    GameObject& creature(const std::string& model, const std::string& coat = "") {
        // Fields are set before it wakes, as a scene load sets them.
        GameObject& root = engine.createObject("Critter");
        root.setActive(false);
        auto& m = root.addComponent<CreatureModel>();
        m.model = model;
        m.coat = coat;
        root.setActive(true);
        engine.tick();
        return root;
    }
};

TEST_F(CreatureModelTest, AddsItsPartsAsChildrenThatDrawTheirMeshes) {
    GameObject& critter = creature("critter");
    const auto& model = *critter.getComponent<CreatureModel>();
    EXPECT_EQ(model.partCount(), 6) << "body, head, two legs and their lower halves";
    EXPECT_GT(model.triangleCount(), 200u);
    auto* leg = critter.transform().find("LegFrontRight");
    ASSERT_NE(leg, nullptr);
    EXPECT_EQ(leg->localPosition(), glm::vec3(-0.1f, 0.45f, 0.2f)) << "a part sits at its joint";
    auto* lower = leg->find("Lower");
    ASSERT_NE(lower, nullptr);
    EXPECT_NEAR(lower->localPosition().y, -0.2f, 1e-6f);
    const auto* drawn = lower->gameObject().getComponent<platform::ModelRenderer>();
    ASSERT_TRUE(drawn && drawn->mesh);
    EXPECT_LE(drawn->mesh->high.y, 0.05f) << "the shin hangs below its knee";
    EXPECT_NEAR(drawn->mesh->low.y, -0.26f, 0.04f);
    EXPECT_NE(critter.transform().find("Shadow"), nullptr);
}

TEST_F(CreatureModelTest, EachModelAndCoatIsMeshedOnce) {
    GameObject& a = creature("critter", "plain");
    GameObject& b = creature("critter", "plain");
    GameObject& c = creature("critter", "marked");
    const auto meshOf = [](GameObject& o) {
        return o.transform().find("Body")->gameObject().getComponent<platform::ModelRenderer>()->mesh;
    };
    EXPECT_EQ(meshOf(a), meshOf(b));
    EXPECT_NE(meshOf(a), meshOf(c));
    EXPECT_EQ(platform::CreatureLibrary::shared().size(), 2u);
}

TEST_F(CreatureModelTest, AModelThatCannotBeBuiltIsALoggedErrorAndNoParts) {
    writeContent("models/broken.json", R"({"coats": {}})");
    struct Case {
        const char* model;
        const char* coat;
        const char* logged;
    };
    const Case cases[] = {
        {"missing", "", "models/missing.json: the file cannot be read"},
        {"broken", "", "a creature needs at least one coat"},
        {"critter", "striped", "no coat 'striped'"},
        {"../critter", "", "a model is named by a plain word"},
        {"", "", "a model is named by a plain word"},
    };
    for (const Case& c : cases) {
        platform::Log::clear();
        GameObject& o = creature(c.model, c.coat);
        EXPECT_TRUE(o.children().empty()) << c.model;
        bool logged = false;
        for (const auto& line : platform::Log::lines())
            logged = logged || (line.level == platform::LogLevel::Error && line.text.find(c.logged) != std::string::npos);
        EXPECT_TRUE(logged) << c.model << " " << c.coat;
    }
}

}  // namespace

namespace {

class CreaturePortraitTest : public CreatureModelTest {};

TEST_F(CreaturePortraitTest, APortraitPlacesEveryPartAtItsJoint) {
    const auto portrait = platform::creaturePortrait("portrait:critter:marked", engine.content().root());
    ASSERT_TRUE(portrait);
    ASSERT_EQ(portrait->parts.size(), 6u) << "body, head, two legs and their lower halves";
    // The right leg's lower half hangs from its knee: both offsets from the model's origin.
    bool shin = false;
    for (const auto& part : portrait->parts)
        shin = shin || glm::length(glm::vec3(part.model[3]) - glm::vec3(-0.1f, 0.25f, 0.2f)) < 1e-5f;
    EXPECT_TRUE(shin);

    // The view frames it: every part's middle lands inside the picture.
    const glm::mat4 view = platform::portraitViewProjection(*portrait);
    for (const auto& part : portrait->parts) {
        const glm::vec4 c = view * part.model * glm::vec4((part.mesh->low + part.mesh->high) * 0.5f, 1);
        EXPECT_LT(std::abs(c.x / c.w), 1.0f);
        EXPECT_LT(std::abs(c.y / c.w), 1.0f);
        EXPECT_GT(c.w, 0.0f);
    }
    EXPECT_TRUE(platform::creaturePortrait("portrait:critter", engine.content().root())) << "its first coat";
}

TEST_F(CreaturePortraitTest, NamesItCannotDrawAreLoggedErrors) {
    for (const char* name : {"critter", "portrait:", "portrait:critter:striped", "portrait:../critter", "portrait:nobody"}) {
        platform::Log::clear();
        EXPECT_FALSE(platform::creaturePortrait(name, engine.content().root())) << name;
        bool logged = false;
        for (const auto& line : platform::Log::lines()) logged = logged || line.level == platform::LogLevel::Error;
        EXPECT_TRUE(logged) << name;
    }
}

}  // namespace
