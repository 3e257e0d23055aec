// Item customisation: models that wear the selected look, the menu's item sets that
// follow a product type, and the saddle and reins chosen in the customisation menu.

#include "app/game_registry.h"
#include "core/util.h"
#include "platform/log/log.h"
#include "platform/store/store.h"
#include "shop/mat_changer.h"
#include "shop/saddle_changer_menu.h"
#include "shop/shop.h"
#include "shop/shop_items.h"
#include "support/engine_fixture.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

// Builds the inside of a JSON array of scene references, without the brackets: looks("Saddle", 2,
// "Stand/Wolf") gives "@/Stand/Wolf/Saddle0","@/Stand/Wolf/Saddle1". The names must match those
// lookObjects makes for the same prefix.
std::string looks(const std::string& prefix, int count, const std::string& under) {
    std::string list;
    for (int i = 0; i < count; ++i) list += fmt::format(R"({}"@/{}/{}{}")", i ? "," : "", under, prefix, i);
    return list;
}

// Every object here starts with a comma, so the list can follow a sibling directly. A caller that
// puts it first in an array has to drop that comma with substr(1). All objects start hidden,
// except number 0 when firstShown is set.
std::string lookObjects(const std::string& prefix, int count, bool firstShown = false) {
    std::string objects;
    for (int i = 0; i < count; ++i)
        objects += fmt::format(R"(,{{"name": "{}{}", "active": {}}})", prefix, i, firstShown && i == 0 ? "true" : "false");
    return objects;
}

// Each test gets its own in-memory store, so a stored choice is there only if the test or the code
// under test wrote it. Keys set before load() are what the components find when they start.
class CustomisationTest : public testing_support::EngineTest {
protected:
    CustomisationTest() {
        store = platform::Store::open(":memory:");
        platform::Store::setCurrent(store.get());
        app::registerGameComponents(engine.registry());
        // The product type is static and outlives a test, so it is reset here and again in the
        // destructor; one test below leaves it at 1.
        Util::productType = 0;
        writeContent("assets/shop/a.json", R"({"type": "Products", "fields": {"name": "Ash"}})");
        writeContent("assets/shop/b.json", R"({"type": "Products", "fields": {"name": "Birch"}})");
        writeContent("assets/shop/c.json", R"({"type": "Products", "fields": {"name": "Cedar"}})");
    }
    // The current store is cleared in the destructor's body, which runs before the members are
    // destroyed; otherwise the global pointer would outlive the store it points to.
    ~CustomisationTest() override {
        Util::productType = 0;
        platform::Store::setCurrent(nullptr);
    }

    // Takes the objects as comma-separated JSON without the array brackets. A failed ASSERT
    // returns from this function only, so the calling test still runs on after it.
    void load(const std::string& objects) {
        writeContent("scenes/test.json", R"({"objects": [)" + objects + "]}");
        ASSERT_NE(engine.scenes().loadSceneNow("scenes/test.json"), nullptr) << platform::Log::lines().back().text;
        engine.tick();
    }
    // An absent path and a hidden object both give false, and so does a visible object under a
    // hidden parent. A false alone therefore does not prove that the object exists.
    bool shown(const std::string& path) const {
        for (platform::Scene* scene : const_cast<platform::Engine&>(engine).scenes().loadedScenes())
            if (platform::GameObject* o = scene->find(path)) return o->activeInHierarchy();
        return false;
    }
    // One flag per numbered object in index order, so the position of the true is the index of the
    // look being worn.
    std::vector<bool> row(const std::string& under, const std::string& prefix, int count) const {
        std::vector<bool> out;
        for (int i = 0; i < count; ++i) out.push_back(shown(fmt::format("{}/{}{}", under, prefix, i)));
        return out;
    }

    // A shop whose model 0 wears a saddle and reins, and the customisation buttons.
    void loadSaddledModel() {
        // This path has to agree with the nesting in the scene text below, because the references
        // in the three lists are built from it. The Body child comes first so that the leading
        // commas of the lookObjects lists stay valid JSON.
        const std::string model = "Stand/Wolf";
        load(fmt::format(R"(
            {{"name": "Shop", "components": [{{"type": "Shop", "fields": {{"parentObject": "@/Stand"}}}}]}},
            {{"name": "Stand", "children": [{{"name": "Wolf", "components": [{{"type": "SaddleChangerMenu", "fields": {{
                "saddleMatirials": [{}], "reinsAMatirials": [{}], "reinsBMatirials": [{}]}}}}], "children": [
                {{"name": "Body"}} {} {} {}]}}]}},
            {{"name": "ItemMenu", "components": [{{"type": "ShopItems"}}]}})",
                         looks("Saddle", 3, model), looks("ReinsA", 3, model), looks("ReinsB", 3, model),
                         lookObjects("Saddle", 3), lookObjects("ReinsA", 3), lookObjects("ReinsB", 3)));
        engine.advance(0.05);
    }
    ShopItems& buttons() { return *engine.find("ItemMenu")->getComponent<ShopItems>(); }

    std::unique_ptr<platform::Store> store;
};

using Row = std::vector<bool>;

TEST_F(CustomisationTest, AFreshInstallationWearsSaddleZero) {
    loadSaddledModel();
    EXPECT_EQ(row("Stand/Wolf", "Saddle", 3), Row({true, false, false})) << "an absent key reads 0, not none";
    EXPECT_EQ(row("Stand/Wolf", "ReinsA", 3), Row({true, false, false}));
    EXPECT_EQ(row("Stand/Wolf", "ReinsB", 3), Row({true, false, false}));
}

TEST_F(CustomisationTest, ChoosingASaddleStoresItAndRefreshesTheModel) {
    loadSaddledModel();
    buttons().SuddleTOLoad(2);
    // The fallback -9 is neither a look's index nor the -1 stored for none, so a key that was
    // never written fails the comparison.
    EXPECT_EQ(store->getInt("SaddleNo", -9), 2);
    EXPECT_EQ(row("Stand/Wolf", "Saddle", 3), Row({true, false, false})) << "the refresh comes a moment later";
    engine.advance(0.05);
    EXPECT_EQ(row("Stand/Wolf", "Saddle", 3), Row({false, false, true}));
    buttons().ReinsToLoad(1);
    engine.advance(0.05);
    EXPECT_EQ(store->getInt("ReinsNo", -9), 1);
    // One reins number dresses both lists: ReinsToLoad(1) stores a single key, and index 1 then
    // shows in ReinsA and ReinsB alike.
    EXPECT_EQ(row("Stand/Wolf", "ReinsA", 3), Row({false, true, false}));
    EXPECT_EQ(row("Stand/Wolf", "ReinsB", 3), Row({false, true, false}));
}

TEST_F(CustomisationTest, TakingEverythingOffShowsNoSaddleAndNoReinsOnceTheModelIsShownAgain) {
    loadSaddledModel();
    buttons().ResetItems();
    EXPECT_EQ(store->getInt("SaddleNo", -9), -1);
    EXPECT_EQ(store->getInt("ReinsNo", -9), -1);
    engine.advance(0.1);
    EXPECT_EQ(row("Stand/Wolf", "Saddle", 3), Row(3, false));
    EXPECT_EQ(row("Stand/Wolf", "ReinsA", 3), Row(3, false));
    EXPECT_EQ(row("Stand/Wolf", "ReinsB", 3), Row(3, false));
    // The rows above would also be all false if the model itself had stayed hidden, since shown()
    // looks at the whole hierarchy. This line tells a bare model from a missing one.
    EXPECT_TRUE(shown("Stand/Wolf"));
}

// A stored -1 counts as no choice, so RaceHorse(1) puts saddle 1 on, while the stored reins 2 win
// over the argument. No time is advanced in between: the change is made within the call.
TEST_F(CustomisationTest, RaceHorseFillsOnlyThePartsWithNoStoredChoice) {
    store->setInt("SaddleNo", -1);
    store->setInt("ReinsNo", 2);
    loadSaddledModel();
    SaddleChangerMenu::Instance->RaceHorse(1);
    EXPECT_EQ(row("Stand/Wolf", "Saddle", 3), Row({false, true, false}));
    EXPECT_EQ(row("Stand/Wolf", "ReinsA", 3), Row({false, false, true})) << "the stored reins stay";
}

// Index 7 is past the three looks. It is neither clamped to 2 nor wrapped to 1: the saddle row
// stays empty and the log names the list, the index and the size.
TEST_F(CustomisationTest, AStoredChoiceWithNoLookIsAnErrorAndShowsNone) {
    store->setInt("SaddleNo", 7);
    loadSaddledModel();
    EXPECT_EQ(row("Stand/Wolf", "Saddle", 3), Row(3, false));
    EXPECT_TRUE(platform::Log::contains("SaddleChangerMenu: saddleMatirials has no look 7 (it holds 3)"));
}

TEST_F(CustomisationTest, WithoutTheShopTheRefreshIsAWarning) {
    load(R"({"name": "ItemMenu", "components": [{"type": "ShopItems"}]})");
    // Both Instance handles are static, so they are cleared by hand to be sure that the delayed
    // refresh finds neither, whatever ran before. The refresh must then log each skipped call
    // instead of using an empty handle.
    Shop::Instance.reset();
    SaddleChangerMenu::Instance.reset();
    engine.find("ItemMenu")->getComponent<ShopItems>()->SuddleTOLoad(1);
    engine.advance(0.05);
    EXPECT_TRUE(platform::Log::contains("SaddleChangerMenu.Instance is absent: SetSaddle() is skipped"));
    EXPECT_TRUE(platform::Log::contains("Shop.Instance is absent: HorseActiveDeactive() is skipped"));
}

// The two types store different selections, 1 for type 0 and 2 for type 1, so the index worn tells
// which key was read. The rack switches the type to 1 and wears weapon 2. Later starts inactive
// and is shown only after the switch, so it reads SelectedModel1 as well: look 2 and the third
// product, Cedar. Under type 0 it would have been look 1 and Birch.
TEST_F(CustomisationTest, AMenuItemSetSwitchesTheProductTypeForLaterLooks) {
    store->setInt("SelectedModel0", 1);
    store->setInt("SelectedModel1", 2);
    load(fmt::format(R"(
        {{"name": "Rack", "components": [{{"type": "MenuItemSet", "fields": {{"menuItem": {{"productType": 1, "item": [{}]}}}}}}],
         "children": [{}]}},
        {{"name": "Later", "active": false, "components": [{{"type": "MatChanger", "fields": {{"matirials": [{}],
           "wolfName": "@/Label", "products": ["assets/shop/a.json", "assets/shop/b.json", "assets/shop/c.json"]}}}}],
         "children": [{}]}},
        {{"name": "Label", "components": [{{"type": "Text"}}]}})",
                     looks("Weapon", 3, "Rack"), lookObjects("Weapon", 3, true).substr(1), looks("Look", 3, "Later"),
                     lookObjects("Look", 3, true).substr(1)));
    engine.advance(0.03);
    EXPECT_EQ(Util::productType, 1);
    EXPECT_EQ(row("Rack", "Weapon", 3), Row({false, false, true}));
    engine.scenes().activeScene()->find("Later")->setActive(true);
    engine.tick();
    EXPECT_EQ(row("Later", "Look", 3), Row({false, false, true})) << "the weapon selection's index";
    EXPECT_EQ(engine.find("Label")->getComponent<platform::ui::Text>()->text(), "Cedar");
}

// The single index from SelectedModel0 drives all three lists. Look 0 of each part starts shown,
// so the expected row proves both that look 1 was shown and that look 0 was hidden. Only Body
// drops its leading comma, being first among the children.
TEST_F(CustomisationTest, ASplitModelWearsTheSelectedLookOnAllThreeParts) {
    store->setInt("SelectedModel0", 1);
    load(fmt::format(R"({{"name": "Horse", "components": [{{"type": "MatChangerHorse", "fields": {{
        "bodyMatirials": [{}], "hairsMaririals": [{}], "tailsMaririals": [{}]}}}}], "children": [{} {} {}]}})",
                     looks("Body", 2, "Horse"), looks("Hair", 2, "Horse"), looks("Tail", 2, "Horse"),
                     lookObjects("Body", 2, true).substr(1), lookObjects("Hair", 2, true), lookObjects("Tail", 2, true)));
    for (const char* part : {"Body", "Hair", "Tail"}) EXPECT_EQ(row("Horse", part, 2), Row({false, true})) << part;
}

}  // namespace
}  // namespace game
