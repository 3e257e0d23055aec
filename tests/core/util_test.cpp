/*
 * Checks how Util's properties map to the current Store: the defaults they read, the key and
 * encoding they write, and which stored texts count as true. The fixture makes a store in memory
 * current, and the tests work from both ends, writing through a property and inspecting the
 * entries, or planting an entry and reading the property. Product properties build their key from
 * the static cursor, productType and itemNumber, so the cursor must be set before they are read or
 * written. Music differs from the other flags, as assigning it stores the negated value while
 * reading it does not negate.
 */
#include "core/util.h"

#include "platform/log/log.h"
#include "platform/store/store.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace game {
namespace {

using platform::Log;
using platform::Store;

// A fresh store in memory as the current store, and Util's cursor back at the start.
class UtilTest : public ::testing::Test {
protected:
    // The log is cleared first because some tests check that it is empty or look at every line in
    // it.
    void SetUp() override {
        Log::clear();
        store = Store::open(":memory:");
        Store::setCurrent(store.get());
    }
    // The current store is unset while the store still exists, since the member is destroyed only
    // after this. The cursor is static, so it is put back to 0 for tests that rely on it without
    // setting it.
    void TearDown() override {
        Store::setCurrent(nullptr);
        Util::productType = 0;
        Util::itemNumber = 0;
    }

    std::unique_ptr<Store> store;
};

TEST_F(UtilTest, AFreshInstallationReadsTheDefaults) {
    // The casts make the property convert, and that conversion is the read from the store.
    EXPECT_EQ(static_cast<float>(Util::totalCash), 20.0f);
    EXPECT_EQ(static_cast<int>(Util::currentLevel), 0);
    EXPECT_EQ(static_cast<int>(Util::itemPercentage), 0);
    EXPECT_TRUE(Util::music);
    EXPECT_TRUE(Util::sound);
    EXPECT_TRUE(Util::vibration);
    EXPECT_FALSE(Util::IsTrailEffect);
    EXPECT_FALSE(Util::IsChangeHeapen);
    Util util;
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        Util::productType = type;
        EXPECT_EQ(static_cast<int>(Util::selectedModel), 0);
        EXPECT_EQ(static_cast<int>(util.totalitem), 0);
        // One-digit and two-digit items are both tried, as the item number becomes the tail of the
        // key.
        for (int item : {0, 1, 10, 12}) {
            Util::itemNumber = item;
            EXPECT_FALSE(Util::isBuyedProduct);
        }
    }
    // Reading leaves the store as it was.
    EXPECT_TRUE(store->entries().empty());
    EXPECT_TRUE(Log::lines().empty());
}

// One write and the single entry it must leave. The name becomes part of the test's name, and the
// stored value carries its type too: a float for cash, an int for levels, a string for flags.
struct WriteCase {
    const char* name;
    std::function<void()> write;
    std::string key;
    Store::Value stored;
};

// GoogleTest finds this by argument-dependent lookup and prints the name when a case fails,
// instead of the raw bytes of the struct.
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

// UtilTest already derives from ::testing::Test, so only the parameter interface is added; each
// case gets the fixture's fresh store.
class UtilWriteTest : public UtilTest, public ::testing::WithParamInterface<WriteCase> {};

// Each write lands under exactly one key, in the encoding of its property.
TEST_P(UtilWriteTest, StoresTheValueUnderItsKey) {
    GetParam().write();
    const auto entries = store->entries();
    // Exactly one entry also proves that a read made on the way, such as the one in +=, stores
    // nothing. It is an ASSERT because the next lines index entries[0].
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, GetParam().key);
    EXPECT_TRUE(entries[0].value == GetParam().stored);
}

// The writes are lambdas so that they run inside the test, once its store is current, and not when
// this array is initialised. Cases that start from a read see the default cash of 20: adding 10
// stores 30, and spending 5 stores 15.
const WriteCase kWrites[] = {
    {"Cash", [] { Util::totalCash = 35.5f; }, "totalCash", 35.5f},
    {"CashAddedToTheDefault", [] { Util::totalCash += 10; }, "totalCash", 30.0f},
    {"CashSpent", [] { Util::totalCash = Util::totalCash - 5; }, "totalCash", 15.0f},
    {"Level", [] { Util::currentLevel = 3; }, "currentLevel", 3},
    {"ItemPercentage", [] { Util::itemPercentage = 40; }, "itemPercentage", 40},
    {"ChangeHappenedOn", [] { Util::IsChangeHeapen = true; }, "IsChangeHeapen", std::string("On")},
    {"TrailOff", [] { Util::IsTrailEffect = false; }, "IsTrailEffect", std::string("Off")},
    {"TrailOn", [] { Util::IsTrailEffect = true; }, "IsTrailEffect", std::string("On")},
    {"SoundOff", [] { Util::sound = false; }, "Sound", std::string("Off")},
    {"VibrationOn", [] { Util::vibration = true; }, "vibration", std::string("On")},
    {"MusicTrueStoresOff", [] { Util::music = true; }, "Music", std::string("Off")},
    {"MusicFalseStoresOn", [] { Util::music = false; }, "Music", std::string("On")},
    {"FirstCharacterOwned",
     [] {
         Util::productType = 0;
         Util::itemNumber = 0;
         Util::isBuyedProduct = true;
     },
     "IsBuyedProduct00", std::string("true")},
    {"TenthCharacterOwned",
     [] {
         // The key joins the type and the item without a separator: type 0 and item 10 give
         // "IsBuyedProduct010". With the types 0 and 1 used here, the first digit is the type and
         // the rest is the item.
         Util::productType = 0;
         Util::itemNumber = 10;
         Util::isBuyedProduct = true;
     },
     "IsBuyedProduct010", std::string("true")},
    {"WeaponNotOwned",
     [] {
         Util::productType = 1;
         Util::itemNumber = 12;
         Util::isBuyedProduct = false;
     },
     "IsBuyedProduct112", std::string("false")},
    {"WeaponSelected",
     [] {
         // The selection key uses the type only, so itemNumber need not be set.
         Util::productType = 1;
         Util::selectedModel = 4;
     },
     "SelectedModel1", 4},
    {"CharacterSelectedThroughAnInstance",
     [] {
         // The cursor is not set here; the key ends in 0 because each TearDown resets productType.
         // The write through totalitem lands under the same key that selectedModel uses.
         Util util;
         util.totalitem = 2;
     },
     "SelectedModel0", 2},
    {"OnePropertyCopiedToAnother", [] { Util::IsTrailEffect = Util::sound; }, "IsTrailEffect",
     std::string("On")},
};

// GoogleTest needs these names to be unique and made of letters, digits and underscores, so a new
// case needs a name of that form.
INSTANTIATE_TEST_SUITE_P(Properties, UtilWriteTest, ::testing::ValuesIn(kWrites),
                         [](const auto& info) { return std::string(info.param.name); });

// A flag is set exactly when its text is "On"; anything else, whoever wrote it, is off.
TEST_F(UtilTest, FlagsAreOnOnlyForTheExactText) {
    // The flags are planted as raw text and read through the property. "Music" is expected to
    // behave like the others here, which shows that its negation applies to writes only.
    const std::pair<const char*, std::function<bool()>> flags[] = {
        {"Music", [] { return static_cast<bool>(Util::music); }},
        {"Sound", [] { return static_cast<bool>(Util::sound); }},
        {"vibration", [] { return static_cast<bool>(Util::vibration); }},
        {"IsTrailEffect", [] { return static_cast<bool>(Util::IsTrailEffect); }},
        {"IsChangeHeapen", [] { return static_cast<bool>(Util::IsChangeHeapen); }},
    };
    // A text that does not match is off, not a fall back to the default: "Sound" holding "on"
    // reads false, although an absent "Sound" reads true.
    const std::pair<const char*, bool> texts[] = {
        {"On", true}, {"Off", false}, {"on", false}, {"", false},
        {"ON", false}, {"On ", false}, {"true", false},
    };
    for (const auto& [key, read] : flags) {
        for (const auto& [text, on] : texts) {
            SCOPED_TRACE(std::string(key) + " = \"" + text + "\"");
            store->setString(key, text);
            EXPECT_EQ(read(), on);
        }
    }
}

TEST_F(UtilTest, OwnershipIsOnlyTheExactTextTrue) {
    Util::productType = 1;
    Util::itemNumber = 2;
    // Ownership has its own pair of texts, so the "On" that sets a flag does not count as owned.
    // Type 1 and item 2 read the key "IsBuyedProduct12".
    const std::pair<const char*, bool> texts[] = {
        {"true", true}, {"false", false}, {"True", false}, {"On", false}, {"", false}};
    for (const auto& [text, owned] : texts) {
        SCOPED_TRACE(text);
        store->setString("IsBuyedProduct12", text);
        EXPECT_EQ(static_cast<bool>(Util::isBuyedProduct), owned);
    }
}

// The menu writes the negation of its music toggle, so "Music" follows the toggle.
TEST_F(UtilTest, TheMusicToggleLeavesMusicReadingAsTheToggle) {
    // For a toggle that is on, the assignment is music = false, which stores "On", and that reads
    // back as true. Going off, on and off again checks the change in both directions.
    for (bool toggleOn : {false, true, false}) {
        SCOPED_TRACE(toggleOn);
        Util::music = !toggleOn;
        EXPECT_EQ(store->getString("Music"), toggleOn ? "On" : "Off");
        EXPECT_EQ(static_cast<bool>(Util::music), toggleOn);
    }
}

TEST_F(UtilTest, TheCursorPicksWhichProductIsRead) {
    // Only type 1 has entries. With type 1 and item 5 the keys match; type 0 looks for
    // "SelectedModel0" and "IsBuyedProduct05", and item 4 for "IsBuyedProduct14", which are absent
    // and give the defaults.
    store->setInt("SelectedModel1", 3);
    store->setString("IsBuyedProduct15", "true");
    Util util;
    Util::productType = 1;
    Util::itemNumber = 5;
    EXPECT_EQ(static_cast<int>(Util::selectedModel), 3);
    EXPECT_EQ(static_cast<int>(util.totalitem), 3);
    EXPECT_TRUE(Util::isBuyedProduct);
    Util::productType = 0;
    EXPECT_EQ(static_cast<int>(Util::selectedModel), 0);
    EXPECT_FALSE(Util::isBuyedProduct);
    Util::productType = 1;
    Util::itemNumber = 4;
    EXPECT_FALSE(Util::isBuyedProduct);
}

TEST_F(UtilTest, ReadsSeeTheStoreAsItIsNow) {
    EXPECT_EQ(static_cast<float>(Util::totalCash), 20.0f);
    // Written behind the property's back after a first read, so a value cached by Util would still
    // give 20 on the next line.
    store->setFloat("totalCash", 75.0f);
    EXPECT_EQ(static_cast<float>(Util::totalCash), 75.0f);

    auto other = Store::open(":memory:");
    other->setInt("currentLevel", 5);
    // Switching stores takes effect at once: the level comes from the new store, and the 75 left
    // in the old one is not seen, so cash is back at its default of 20.
    Store::setCurrent(other.get());
    EXPECT_EQ(static_cast<int>(Util::currentLevel), 5);
    EXPECT_EQ(static_cast<float>(Util::totalCash), 20.0f);
}

// A value of the wrong type under a key reads as if the key were absent.
TEST_F(UtilTest, AValueOfAnotherTypeReadsAsTheDefault) {
    // There is no conversion between types: the int 50 is not read as 50.0f, the int 0 does not
    // turn music off, and the text "3" is not parsed as a level.
    store->setInt("totalCash", 50);
    store->setInt("Music", 0);
    store->setString("currentLevel", "3");
    EXPECT_EQ(static_cast<float>(Util::totalCash), 20.0f);
    EXPECT_TRUE(Util::music);
    EXPECT_EQ(static_cast<int>(Util::currentLevel), 0);
}

TEST_F(UtilTest, WithoutAStoreReadsGiveDefaultsAndWritesAreDropped) {
    Store::setCurrent(nullptr);
    EXPECT_EQ(static_cast<float>(Util::totalCash), 20.0f);
    EXPECT_TRUE(Util::sound);
    EXPECT_TRUE(Log::contains("\"totalCash\" reads its default"));

    Util::totalCash = 100.0f;
    Util::music = false;
    EXPECT_TRUE(Log::contains("\"Music\" is not written"));
    for (const auto& line : Log::lines()) EXPECT_EQ(line.level, platform::LogLevel::Error);

    // Making the store current again shows that the two writes above were dropped, not held back
    // until a store appeared.
    Store::setCurrent(store.get());
    EXPECT_TRUE(store->entries().empty());
}

}  // namespace
}  // namespace game
