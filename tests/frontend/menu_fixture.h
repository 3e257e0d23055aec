/*
 * Builds a whole menu scene as JSON text and runs it in the test engine. A test fills the store if
 * it needs to, then calls loadMenu, which writes the product files and the scene, reads the build
 * list, loads index 1 and runs one frame. After that the test reaches objects by path through the
 * lookup helpers. The store, the audio device and the game's statics are shared by the process, so
 * the fixture sets them up before each test and puts them back afterwards.
 */
#pragma once
// A small menu scene for the front-end and shop tests: the menu with its panels, toggles
// and cash labels, shops of the asked product types with their widgets and model stands,
// a sound manager with the menu's sounds, and a store in memory. The build list holds a
// first scene at index 0, this menu at 1 and a one-object gameplay scene at 2.

#include "app/game_registry.h"
#include "core/util.h"
#include "frontend/menu.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/simulated_audio_device.h"
#include "platform/store/store.h"
#include "shop/saddle_changer_menu.h"
#include "shop/shop.h"
#include "support/engine_fixture.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

// A test names only the fields it changes, as in loadMenu({.extraObjects = text}). The defaults
// give one shop of product type 0 with five models and five products.
struct MenuSetup {
    // One shop per entry, of that product type, at @/Shops/Shop<i>.
    std::vector<int> shops{0};
    // Models under each shop's stand (the carousel's item count).
    int models = 5;
    // Products of each shop; prices 0, 100, 250, 500, 900, 1200, …
    int products = 5;
    // When false, the menu's panel reference is written as null. The Offline object is in the
    // scene either way.
    bool offlinePanel = false;
    // When true, items 1 and 2 of the first shop are listed as unlockable. Their files exist only
    // if products is at least 3.
    bool unlockItems = true;
    // Extra root objects, as JSON text with a leading comma.
    std::string extraObjects{};
};

class MenuTest : public EngineTest {
protected:
    // The store and the audio device are in place before any scene can load, so components find
    // them when they start. The statics are reset here as well as in the destructor, because other
    // tests in the process may have changed them.
    MenuTest() {
        store = platform::Store::open(":memory:");
        platform::Store::setCurrent(store.get());
        platform::AudioDevice::install(std::make_unique<platform::SimulatedAudioDevice>());
        app::registerGameComponents(engine.registry());
        resetProcessState();
        // The sound files are copied into the test's own content, where the menu scene's
        // AudioManager entries name them.
        for (const char* sound : {"music", "button", "buy", "cat", "popup"}) copyContent(fmt::format("sounds/{}.json", sound));
        writeContent("scenes/first.json", R"({"objects": [{"name": "First"}]})");
        writeContent("scenes/gameplay.json", R"({"objects": [{"name": "Gameplay"}]})");
        // The list already names menu.json, but the file is not written here. loadMenu writes it,
        // or a test writes its own in its place.
        writeContent("build.json", R"({"scenes": ["scenes/first.json", "scenes/menu.json", "scenes/gameplay.json"]})");
    }
    // This body runs before the store member is destroyed, and the base class with its engine goes
    // last. Clearing the current store here means that nothing is left pointing to a store that no
    // longer exists.
    ~MenuTest() override {
        resetProcessState();
        platform::AudioDevice::install(nullptr);
        platform::Store::setCurrent(nullptr);
    }

    // What outlives a scene in this process: the game's statics.
    static void resetProcessState() {
        game::Menu::BtnShop = false;
        game::Util::productType = 0;
        game::Util::itemNumber = 0;
        game::Util::CurrentItem.reset();
        game::Util::shopItemsUnlockAtLevelComplete.clear();
    }

    // Past the table each item costs 300 more than the one before: item 5 is 900 + 300 * 1 = 1200
    // and item 6 is 1500. The formula would also give 900 for item 4, so the two parts join
    // without a jump. The item must not be negative.
    static int priceOf(int item) {
        static const int prices[] = {0, 100, 250, 500, 900};
        return item < 5 ? prices[item] : 900 + 300 * (item - 4);
    }

    // Writes the menu scene and loads it; the frame after the load has run.
    void loadMenu(const MenuSetup& setup = {}) {
        // The files must be written before the load, since the scene refers to the products by
        // path and the build list names the scene.
        writeProducts(setup);
        writeContent("scenes/menu.json", menuScene(setup));
        EXPECT_TRUE(engine.scenes().readBuildList());
        engine.scenes().loadScene(1);
        engine.tick();
    }

    // Searches the loaded scenes and returns null if none has the path. The cast is there so that
    // const helpers, such as the ones in derived fixtures, can still ask the engine for its
    // scenes.
    platform::GameObject* object(const std::string& path) const {
        platform::Engine& engine = const_cast<platform::Engine&>(this->engine);
        for (platform::Scene* scene : engine.scenes().loadedScenes())
            if (platform::GameObject* o = scene->find(path)) return o;
        return nullptr;
    }
    // An object under a hidden parent counts as not shown, even if it is active itself. A path
    // that does not exist also gives false, so a misspelled path looks just like a hidden object.
    bool shown(const std::string& path) const {
        platform::GameObject* o = object(path);
        return o != nullptr && o->activeInHierarchy();
    }
    // A missing text gives a marker with the path instead of stopping the test, so the failed
    // comparison prints where the text was expected.
    std::string text(const std::string& path) const {
        platform::GameObject* o = object(path);
        auto* t = o ? o->getComponent<platform::ui::Text>() : nullptr;
        return t ? t->text() : "<no text at " + path + ">";
    }
    // The path must lead to an object that has a T. Both checks print the path, and the second
    // lookup is skipped when there is no object to ask.
    template <class T>
    T& component(const std::string& path) const {
        platform::GameObject* o = object(path);
        EXPECT_NE(o, nullptr) << path;
        T* c = o ? o->getComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    game::Menu& menu() const { return component<game::Menu>("Menu"); }
    // The number is the shop's place in MenuSetup::shops, not its product type.
    game::Shop& shop(int i = 0) const { return component<game::Shop>(fmt::format("Shops/Shop{}", i)); }
    // Gives a path for object, shown and text. These start at a root object's name, without the
    // "@/" that references in the scene text carry.
    std::string shopPath(int i, const std::string& widget) const { return fmt::format("Canvas/Shop{}/{}", i, widget); }

    // The fixture owns the store, and the platform is given only a plain pointer to it. Tests use
    // it to set values before a load and to read back what the game saved.
    std::unique_ptr<platform::Store> store;

private:
    void copyContent(const std::string& path) {
        std::ifstream in(std::filesystem::path(MOONFANG_TEST_CONTENT_DIR) / path);
        std::stringstream text;
        text << in.rdbuf();
        writeContent(path, text.str());
    }

    // The file names have to match the ones that shopObjects lists as products. Values differ by
    // item so that a test can tell which product is on screen: item 2 has price 250 and qualities
    // 12, 42 and 92.
    void writeProducts(const MenuSetup& setup) {
        for (std::size_t s = 0; s < setup.shops.size(); ++s)
            for (int i = 0; i < setup.products; ++i)
                writeContent(fmt::format("assets/shop/s{}_item{}.json", s, i),
                             fmt::format(R"({{"type": "Products", "fields": {{"productType": {}, "name": "Item {}.{}",
                                 "price": {}, "imageItem": "icon{}", "charImage": "big{}", "animalDetail": "About item {}",
                                 "quality1": {}, "quality2": {}, "quality3": {}}}}})",
                                         setup.shops[s], s, i, priceOf(i), i, i, i, 10 + i, 40 + i, 90 + i));
    }

    // Returns the shop objects and appends three more pieces to the strings passed in. Widgets and
    // stands start each entry with a comma, because they follow other objects in the scene. Shops
    // and refs fill lists of their own, so their first entry has none.
    static std::string shopObjects(const MenuSetup& setup, std::string& widgets, std::string& stands, std::string& refs) {
        std::string shops;
        for (std::size_t s = 0; s < setup.shops.size(); ++s) {
            std::string products;
            for (int i = 0; i < setup.products; ++i)
                products += fmt::format(R"({}"assets/shop/s{}_item{}.json")", i ? "," : "", s, i);
            // The prefix is passed to fmt by name and used many times, while the plain braces take
            // the other arguments in order. For shop 0, "{w}Q1Bar" becomes "@/Canvas/Shop0/Q1Bar".
            const std::string w = fmt::format("@/Canvas/Shop{}/", s);
            shops += fmt::format(R"({}{{"name": "Shop{}", "components": [{{"type": "Shop", "fields": {{
                "productType": {}, "imgQualityBar1": "{w}Q1Bar", "imgQualityBar2": "{w}Q2Bar", "imgQualityBar3": "{w}Q3Bar",
                "textQuality1": "{w}Q1", "textQuality2": "{w}Q2", "textQuality3": "{w}Q3", "playerImage": "{w}Picture",
                "playerNumber": "{w}Position", "textPrice": "{w}PriceHolder/Price", "textName": "{w}Name",
                "animalDetails": "{w}Details", "selectButton": "{w}Select", "selectedButton": "{w}Selected",
                "buyButton": "{w}Buy", "arrowPrevious": "{w}Arrows/Previous", "arrowNext": "{w}Arrows/Next",
                "lockObject": "{w}Lock", "lackofMoney": "{w}LackOfMoney", "parentObject": "@/Stand{}",
                "Effect": "{w}Effect", "sellectEffect": "{w}SelectEffect", "arrows": "{w}Arrows", "product": [{}]}}}}]}})",
                                 s ? "," : "", s, setup.shops[s], s, products, fmt::arg("w", w));
            // These names are the targets of the references written just above, so a widget
            // renamed in one place must be renamed in the other. Select, Buy, the price holder,
            // the lock and the effects start hidden, while Selected starts shown.
            widgets += fmt::format(R"(,{{"name": "Shop{}", "children": [
                {{"name": "Q1Bar", "components": [{{"type": "Image"}}]}}, {{"name": "Q2Bar", "components": [{{"type": "Image"}}]}},
                {{"name": "Q3Bar", "components": [{{"type": "Image"}}]}}, {{"name": "Q1", "components": [{{"type": "Text"}}]}},
                {{"name": "Q2", "components": [{{"type": "Text"}}]}}, {{"name": "Q3", "components": [{{"type": "Text"}}]}},
                {{"name": "Picture", "components": [{{"type": "Image"}}]}}, {{"name": "Position", "components": [{{"type": "Text"}}]}},
                {{"name": "PriceHolder", "active": false, "children": [{{"name": "Price", "components": [{{"type": "Text"}}]}}]}},
                {{"name": "Name", "components": [{{"type": "Text"}}]}}, {{"name": "Details", "components": [{{"type": "Text"}}]}},
                {{"name": "Select", "active": false}}, {{"name": "Selected"}}, {{"name": "Buy", "active": false}},
                {{"name": "Arrows", "children": [{{"name": "Previous"}}, {{"name": "Next"}}]}},
                {{"name": "Lock", "active": false}}, {{"name": "LackOfMoney", "active": false}},
                {{"name": "Effect", "active": false}}, {{"name": "SelectEffect", "active": false}}]}})",
                                   s);
            std::string models;
            // The models are counted apart from the products, so a test can give a stand more or
            // fewer models than the shop has items.
            for (int m = 0; m < setup.models; ++m) models += fmt::format(R"({}{{"name": "Model{}"}})", m ? "," : "", m);
            stands += fmt::format(R"(,{{"name": "Stand{}", "components": [{{"type": "Turntable", "fields": {{"radius": 0}}}}],
                "children": [{}]}})",
                                  s, models);
            refs += fmt::format(R"({}"@/Shops/Shop{}")", s ? "," : "", s);
        }
        return shops;
    }

    static std::string menuScene(const MenuSetup& setup) {
        std::string widgets, stands, refs;
        // This call fills widgets, stands and refs, so it has to come before the text below is
        // formatted.
        const std::string shops = shopObjects(setup, widgets, stands, refs);
        std::string unlockable;
        // Without this the string stays empty and the menu gets an empty list, which is still
        // valid JSON. The paths belong to shop 0, hence the check that there is a shop at all.
        if (setup.unlockItems && !setup.shops.empty()) unlockable = R"("assets/shop/s0_item1.json", "assets/shop/s0_item2.json")";
        // Seven plain braces are filled in order: offline panel, shop references, unlockable
        // items, shops, stands, widgets and extra objects. All are text, so swapped arguments
        // would still compile and only spoil the scene. The last three may be empty or must bring
        // their own leading comma; Canvas has its comma written out, so it can follow the stands
        // or ShopWorld.
        return fmt::format(R"({{"objects": [
  {{"name": "Camera", "tag": "MainCamera", "components": [{{"type": "Camera", "fields": {{"fieldOfView": 60}}}}]}},
  {{"name": "Audio", "components": [{{"type": "AudioManager", "fields": {{"totalAudioSource": 4, "sounds": [
     {{"name": "Music", "clip": ["sounds/music.json"]}}, {{"name": "Button", "clip": ["sounds/button.json"]}},
     {{"name": "Buy", "clip": ["sounds/buy.json"]}}, {{"name": "CAT", "clip": ["sounds/cat.json"]}},
     {{"name": "Popup", "clip": ["sounds/popup.json"]}}]}}}}]}},
  {{"name": "Menu", "components": [{{"type": "Menu", "fields": {{
     "menuPanel": "@/Canvas/MenuPanel", "offlinePanel": {}, "loadingPanel": "@/Canvas/Loading",
     "sliderImage": "@/Canvas/Loading/Fill", "textLevelPrograss": "@/Canvas/Loading/Percent",
     "textTotalCash": "@/Canvas/MenuPanel/Cash", "textTotalCashStore": "@/Canvas/ShopPanel/Cash",
     "cashNotEnoughPanel": "@/Canvas/ShopPanel/CashNotEnough", "WatchFullAdPanel": "@/Canvas/ShopPanel/WatchFullAd",
     "MenuObject": "@/Canvas/MenuPanel/Hint",
     "toggleMusic": "@/Canvas/Settings/Music", "toggleSound": "@/Canvas/Settings/Sound",
     "toggleVibration": "@/Canvas/Settings/Vibration", "musicPic": "@/Canvas/Settings/Music/Pic",
     "soundPic": "@/Canvas/Settings/Sound/Pic", "vibrationPic": "@/Canvas/Settings/Vibration/Pic",
     "shops": [{}], "shopItemsUnlockAtLevelComplete": [{}],
     "unlockItems": {{"panel": "@/Canvas/Unlock", "ImageItem": "@/Canvas/Unlock/Picture", "textItemName": "@/Canvas/Unlock/Name"}},
     "shopPanel": "@/Canvas/ShopPanel", "shopCharactors": "@/ShopWorld", "mnuCharactors": "@/MenuWorld",
     "mnuPanel": "@/Canvas/MenuPanel/Buttons", "PanelRateUs": "@/Canvas/RateUs", "shopLoadingPanel": "@/Canvas/ShopLoading",
     "itemMenu": "@/Canvas/ShopPanel/ItemMenu",
     "developerPageUrl": "market://dev?id=Moonfang", "privacyPolicyUrl": "https://moonfang.example/privacy"}}}}]}},
  {{"name": "Shops", "children": [{}]}},
  {{"name": "MenuWorld"}},
  {{"name": "ShopWorld", "active": false}}
  {}
  ,{{"name": "Canvas", "children": [
    {{"name": "MenuPanel", "active": false, "children": [
      {{"name": "Cash", "components": [{{"type": "Text"}}]}}, {{"name": "Buttons"}}, {{"name": "Hint"}}]}},
    {{"name": "Offline", "active": false}},
    {{"name": "Settings", "children": [
      {{"name": "Music", "components": [{{"type": "Toggle", "fields": {{"isOn": true, "onValueChanged": [{{"call": "@/Menu:Menu.SetMusic", "arg": "@sender"}}]}}}}],
       "children": [{{"name": "Pic"}}]}},
      {{"name": "Sound", "components": [{{"type": "Toggle", "fields": {{"isOn": true, "onValueChanged": [{{"call": "@/Menu:Menu.SetSound", "arg": "@sender"}}]}}}}],
       "children": [{{"name": "Pic"}}]}},
      {{"name": "Vibration", "components": [{{"type": "Toggle", "fields": {{"isOn": true, "onValueChanged": [{{"call": "@/Menu:Menu.SetVibration", "arg": "@sender"}}]}}}}],
       "children": [{{"name": "Pic"}}]}}]}},
    {{"name": "Loading", "active": false, "children": [
      {{"name": "Fill", "components": [{{"type": "Image", "fields": {{"fillMethod": 1, "fillAmount": 0}}}}]}},
      {{"name": "Percent", "components": [{{"type": "Text"}}]}}]}},
    {{"name": "ShopLoading", "active": false}},
    {{"name": "ShopPanel", "active": false, "children": [
      {{"name": "Cash", "components": [{{"type": "Text"}}]}}, {{"name": "ItemMenu"}},
      {{"name": "CashNotEnough", "active": false}}, {{"name": "WatchFullAd", "active": false}}]}},
    {{"name": "RateUs", "active": false}},
    {{"name": "Unlock", "active": false, "children": [
      {{"name": "Picture", "components": [{{"type": "Image"}}]}}, {{"name": "Name", "components": [{{"type": "Text"}}]}}]}}
    {}]}}
  {}
]}})",
                           setup.offlinePanel ? R"("@/Canvas/Offline")" : "null", refs, unlockable, shops, stands, widgets,
                           setup.extraObjects);
    }
};

}  // namespace testing_support
