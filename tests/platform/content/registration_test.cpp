// Registering types: a name taken twice is refused naming both places, and a field kept in
// range by its setter stays in range when a scene file writes it.

#include "support/engine_fixture.h"

#include "platform/content/registry.h"
#include "platform/ui/image.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

// Den is the type that gets the name first. Lair, another component, and Season, a plain record,
// then try to take the same name, so both ways of registering are covered.
struct Den : platform::Component {
    int wolves = 0;
};
struct Lair : platform::Component {};
struct Season {
    int days = 0;
};

class RegistrationTest : public testing_support::EngineTest {};

TEST_F(RegistrationTest, ANameTakenTwiceIsAnErrorNamingBothPlacesAndTheFirstStays) {
    // The line numbers are taken with __LINE__ + 1, so each registration must stay on the line
    // directly below its constant; anything put between them breaks the checks.
    const int firstLine = __LINE__ + 1;
    engine.registry().component<Den>("Den").field("wolves", &Den::wolves);
    EXPECT_TRUE(engine.registry().errors().empty());

    const int secondLine = __LINE__ + 1;
    engine.registry().component<Lair>("Den");
    const int thirdLine = __LINE__ + 1;
    engine.registry().record<Season>("Den").field("days", &Season::days);

    const auto& errors = engine.registry().errors();
    ASSERT_EQ(errors.size(), 2u);
    // The errors come in the order of the registrations, and each must name the first place as
    // well as its own.
    for (auto [error, line] : {std::pair{errors[0], secondLine}, std::pair{errors[1], thirdLine}}) {
        EXPECT_THAT(error, HasSubstr("\"Den\" is registered twice"));
        EXPECT_THAT(error, HasSubstr("registration_test.cpp:" + std::to_string(firstLine)));
        EXPECT_THAT(error, HasSubstr("registration_test.cpp:" + std::to_string(line)));
    }
    EXPECT_TRUE(platform::Log::contains("\"Den\" is registered twice"));

    const platform::TypeInfo* den = engine.registry().find("Den");
    ASSERT_NE(den, nullptr);
    EXPECT_EQ(den->type, std::type_index(typeid(Den)));
    EXPECT_NE(den->field("wolves"), nullptr);
    // The refused record must not leave its fields on the type that kept the name.
    EXPECT_EQ(den->field("days"), nullptr);
    EXPECT_NE(dynamic_cast<Den*>(engine.registry().create("Den").get()), nullptr);
}

TEST_F(RegistrationTest, EveryEngineTypeIsRegisteredOnce) {
    // The fixture's engine is set up as the programs set theirs up.
    EXPECT_TRUE(engine.registry().errors().empty());
    // A sample from different parts of the engine, to show that the empty error list does not come
    // from nothing having been registered.
    for (const char* name : {"Collider", "Canvas", "Image", "Joystick", "MeshRenderer", "AudioSource",
                             "AnimalController", "Pickup", "Animator", "RootMotion", "Turntable"})
        EXPECT_NE(engine.registry().find(name), nullptr) << name;
}

TEST_F(RegistrationTest, AFillAmountFromAFileIsWrittenThroughItsSetter) {
    struct Case {
        const char* written;
        float kept;
    };
    // The setter keeps the amount within 0 to 1, so 1.5 becomes 1 and -0.25 becomes 0. 1e30 still
    // fits a float, so it is clamped too and not refused as out of range.
    for (const Case& c : {Case{"0.4", 0.4f}, Case{"1.5", 1.0f}, Case{"-0.25", 0.0f}, Case{"1e30", 1.0f}}) {
        // The number is pasted in as text, so the file holds it exactly as written in the case.
        writeContent("bar.json", std::string(R"({"objects": [{"name": "Bar", "components": [
            {"type": "Image", "fields": {"fillAmount": )") + c.written + "}}]}]}");
        ASSERT_NE(engine.scenes().loadSceneNow("bar.json"), nullptr) << c.written;
        auto* bar = engine.scenes().activeScene()->find("Bar")->getComponent<platform::ui::Image>();
        EXPECT_EQ(bar->fillAmount(), c.kept) << c.written;
    }
}

}  // namespace
