// Cash earned in play: kill rewards, pickups, and the reward panel's burst that pays its
// amount in equal shares as its images reach the counter.

#include "gameplay_fixture.h"

#include "level/animal_kill_manager.h"
#include "level/cash.h"
#include "level/cash_collection_controll.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/character/pickup.h"
#include "platform/log/journal.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

#include <gmock/gmock.h>

#include <cmath>

namespace game {
namespace {

using testing::ElementsAre;

class CashTest : public testing_support::GameplayTest {
protected:
    // A burst of n images under the level-complete panel, flying to the HUD's cash icon.
    CashCollectionControll& addBurst(int images) {
        // Everything hangs under one root named Panel, so a test that builds several bursts can
        // remove one whole with a single destroy.
        auto& panel = engine.createObject("Panel");
        auto& start = engine.createObject("Start", &panel);
        start.transform().setPosition({960, 540, 0});
        auto& burst = engine.createObject("Burst", &panel);
        // The burst stays hidden until the test has set its amount, because becoming active is
        // what starts it and fixes the share paid per image.
        burst.setActive(false);
        // Image n starts at x = 900 + 10n and y = 600; the test that shows a burst twice relies on
        // that height.
        for (int i = 0; i < images; ++i)
            engine.createObject(fmt::format("Image{}", i), &burst).transform().setPosition({900.0f + 10 * i, 600, 0});
        auto& controll = burst.addComponent<CashCollectionControll>();
        controll.StartingPosition = &start;
        controll.TargetPosition = object("Canvas/HUD/CashIcon");
        coin = &burst.addComponent<platform::AudioSource>();
        // The clip's name is what appears in the journal line "sound coin". Play on awake is off,
        // so a sound can only come from the burst's own doing.
        coin->setClip(std::make_shared<platform::AudioClip>("coin", 8000, std::vector<float>(8000, 0.1f)));
        coin->setPlayOnAwake(false);
        return controll;
    }
    // Not owned: the source belongs to the latest burst, so the pointer is stale once that Panel
    // is destroyed and until addBurst sets it again.
    platform::AudioSource* coin = nullptr;
};

TEST_F(CashTest, EveryKillPaysTenAndTheHudShowsIt) {
    loadGameplay();
    auto& kills = engine.createObject("Kills").addComponent<AnimalKillManager>();
    // The balance starts at 20, so the first kill shows 30. No frame runs between a kill and
    // reading the label, so the HUD has to be updated within the call.
    std::vector<std::string> shown;
    kills.RabbitDied();
    shown.push_back(hud().gamePlay.textCash->text());
    kills.RabbitDied();
    shown.push_back(hud().gamePlay.textCash->text());
    kills.DeerDied();
    shown.push_back(hud().gamePlay.textCash->text());
    EXPECT_THAT(shown, ElementsAre("30", "40", "50"));
    EXPECT_EQ(kills.rabbit, 2);
    EXPECT_EQ(kills.deer, 1);
    EXPECT_FLOAT_EQ(Util::totalCash, 50);
}

TEST_F(CashTest, APickupPaysOneAndSendsAnImageFromWhereItLay) {
    loadGameplay();
    auto& camera = engine.createObject("Camera");
    // The pickup's place in the world is turned into a screen position through the camera with
    // this tag. The coin lies straight ahead at z = 10, so its image starts at the centre, (960,
    // 540).
    camera.setTag("MainCamera");
    camera.addComponent<platform::Camera>();
    writeContent("templates/sparkle.json", R"({"object": {"name": "Sparkle"}})");
    auto& pickup = engine.createObject("Coin");
    pickup.transform().setPosition({0, 0, 10});
    auto& cash = pickup.addComponent<Cash>();
    cash.ExplosionEffect = engine.content().loadTemplate("templates/sparkle.json");
    cash.collectStar();
    EXPECT_FLOAT_EQ(Util::totalCash, 21);
    EXPECT_FALSE(pickup.activeSelf());
    auto* image = object("Canvas/HUD/CashPool/Cash0");
    ASSERT_TRUE(image->activeSelf());
    EXPECT_NEAR(image->transform().position().x, 960, 1e-3) << "straight ahead is the screen's centre";
    EXPECT_NEAR(image->transform().position().y, 540, 1e-3);
    ASSERT_NE(object("Sparkle"), nullptr);
    // The effect appears one unit above the pickup: (0, 0, 10) becomes (0, 1, 10).
    EXPECT_EQ(object("Sparkle")->transform().position(), glm::vec3(0, 1, 10));
}

TEST_F(CashTest, TheWolfCollectsAPickupByTouchingItOnce) {
    // The template joins the whole path under test: a contact on the trigger collider reaches
    // Pickup, whose onPickedUp event calls collectStar on the Cash beside it.
    writeContent("templates/coin.json", R"({"object": {"name": "Coin", "components": [
        {"type": "Cash"}, {"type": "Collider", "fields": {"isTrigger": true}},
        {"type": "Pickup", "fields": {"onPickedUp": [{"call": "@/Coin:Cash.collectStar"}]}}]}})");
    loadGameplay();
    auto& camera = engine.createObject("Camera");
    camera.setTag("MainCamera");
    camera.addComponent<platform::Camera>();
    auto* coin = platform::spawn(*engine.content().loadTemplate("templates/coin.json"), {0, 0, 10}, platform::Quat(1, 0, 0, 0));
    ASSERT_NE(coin, nullptr);
    auto& stranger = engine.createObject("Stranger").addComponent<platform::Collider>();
    auto& wolf = engine.createObject("Wolf");
    wolf.setTag("PlayerWolf");
    auto& body = wolf.addComponent<platform::Collider>();
    auto& trigger = *coin->getComponent<platform::Collider>();

    // Contacts are delivered by hand, so no physics step is involved. The stranger has a collider
    // but not the PlayerWolf tag.
    platform::deliverContact(trigger, stranger, platform::ContactPhase::Begin);
    EXPECT_TRUE(coin->activeSelf()) << "only the wolf collects";
    platform::deliverContact(trigger, body, platform::ContactPhase::Begin);
    // The same contact again, after the coin has been collected, must not pay a second time: 20 +
    // 1 stays 21.
    platform::deliverContact(trigger, body, platform::ContactPhase::Begin);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_FLOAT_EQ(Util::totalCash, 21) << "paid once";
}

TEST_F(CashTest, ABurstPaysItsAmountInEqualSharesAsImagesArrive) {
    struct Case {
        int images;
        float amount;
    };
    // The shares are 110 / 10 = 11, 200 / 7 ≈ 28.57 and 50 / 1 = 50. Seven does not divide 200
    // evenly, so the total is compared within 0.001 rather than exactly.
    for (Case c : {Case{10, 110}, Case{7, 200}, Case{1, 50}}) {
        loadGameplay();
        Util::totalCash = 0;
        auto& burst = addBurst(c.images);
        burst.totalCash = c.amount;
        burst.gameObject().setActive(true);
        EXPECT_FLOAT_EQ(burst.pricepercash, c.amount / c.images);
        engine.advance(0.5);
        EXPECT_FLOAT_EQ(Util::totalCash, 0) << "nothing paid while the images spread";
        engine.advance(2.0);
        EXPECT_NEAR(Util::totalCash, c.amount, 1e-3) << c.images << " images";
        EXPECT_EQ(burst.index2, c.images);
        EXPECT_FALSE(burst.gameObject().activeSelf()) << "the burst hides itself";
        // The label truncates, so the expected text is worked out from the real sum: a total of
        // 199.9999 would read "199", not "200".
        EXPECT_EQ(hud().gamePlay.textCash->text(), fmt::format("{}", static_cast<int>(std::trunc(Util::totalCash))));
        // The next round builds another object of the same name, so this one is removed before a
        // lookup could find it.
        engine.destroy(*object("Panel"));
    }
}

TEST_F(CashTest, TheBurstHidesAsTheNextToLastImageArrivesAndTheLastStillPays) {
    loadGameplay();
    Util::totalCash = 0;
    auto& burst = addBurst(4);
    burst.totalCash = 40;
    burst.gameObject().setActive(true);
    bool hiddenBeforeLastPay = false;
    // The frame limit ends the loop if the images never all arrive, so the test fails on the
    // checks below instead of hanging.
    for (int frame = 0; frame < 240 && burst.index2 < 4; ++frame) {
        engine.tick();
        // index2 counts arrivals. At 3 of 4 the burst is already inactive while less than 40 has
        // been paid, so the last payment must not depend on the burst being active.
        if (burst.index2 == 3) hiddenBeforeLastPay = !burst.gameObject().activeSelf() && Util::totalCash < 40;
    }
    EXPECT_TRUE(hiddenBeforeLastPay);
    EXPECT_FLOAT_EQ(Util::totalCash, 40);
}

TEST_F(CashTest, TheCoinSoundFollowsTheSoundSetting) {
    for (bool sound : {true, false}) {
        loadGameplay();
        Util::sound = sound;
        auto& burst = addBurst(3);
        burst.totalCash = 30;
        burst.gameObject().setActive(true);
        platform::Journal::clear();
        bool played = false;
        std::size_t starts = 0;
        for (int frame = 0; frame < 120; ++frame) {
            // The state is sampled on both sides of the tick: a start is a change from silent to
            // playing, and a coin that simply goes on playing adds nothing to the count.
            const bool wasPlaying = coin->isPlaying();
            engine.tick();
            played = played || coin->isPlaying();
            starts += !wasPlaying && coin->isPlaying() ? 1 : 0;
        }
        EXPECT_EQ(played, sound) << "sound " << sound;
        EXPECT_EQ(platform::Journal::count("sound coin"), starts) << "one journal line each time the coin starts";
        engine.destroy(*object("Panel"));
    }
}

TEST_F(CashTest, ABurstShownAgainStartsFromTheBeginning) {
    loadGameplay();
    Util::totalCash = 0;
    auto& burst = addBurst(5);
    burst.totalCash = 50;
    burst.gameObject().setActive(true);
    engine.advance(3);
    ASSERT_FLOAT_EQ(Util::totalCash, 50);
    // The first run ended with the burst hiding itself, so this is a real change from inactive to
    // active. It has to reset the arrival count at once, before any frame runs.
    burst.gameObject().setActive(true);
    EXPECT_EQ(burst.index2, 0);
    engine.advance(0.3);
    EXPECT_NEAR(object("Panel/Burst/Image2")->transform().position().y, 600, 60)
        << "spreading towards its own place again, not the counter";
    engine.advance(3);
    EXPECT_FLOAT_EQ(Util::totalCash, 100);
}

}  // namespace
}  // namespace game
