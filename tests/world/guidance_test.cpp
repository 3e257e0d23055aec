// The guidance lines follow the walkable route to their goal a few times a second and keep
// their last line when the route fails or the loop ends; the distance label reads whole
// metres toward the camera.

#include "level/game_manager.h"
#include "platform/log/log.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/text.h"
#include "world/collectable_spawner.h"
#include "world/distance_calculation.h"
#include "world/path_draw_script.h"
#include "world_fixture.h"

namespace game::world_test {
namespace {

using Points = std::vector<glm::vec3>;

// A small flat level with a baked navigation mesh, a tagged start and a goal 12 m apart, and a
// line renderer that the guidance scripts write to. The tests move the start or the goal, let game
// time pass, and compare the line's rounded points and the scheduler's routine count. Both scripts
// are tried on the same ground, as is the distance label.
class GuidanceTest : public WorldTest {
protected:
    GuidanceTest() {
        // 20 × 20 m of flat ground round the origin, its top at y = 0.
        platform::GameObject& level = engine.createObject("Ground");
        // The box is 1 m high, so a centre at -0.5 puts its top at 0. Its sides reach 10 m from
        // the origin: start and goal at x = -6 and 6 lie on it, while a goal at (60, 0, 60) does
        // not.
        level.transform().setPosition({0, -0.5f, 0});
        auto& ground = level.addComponent<platform::Collider>();
        ground.shape = "box";
        ground.size = {20, 1, 20};
        auto& surface = level.addComponent<platform::NavMeshSurface>();
        EXPECT_TRUE(surface.buildNow());
        // The mesh lies a little above the ground it was built on.
        glm::vec3 onMesh(0);
        EXPECT_TRUE(surface.mesh()->nearestPoint({0, 0, 0}, onMesh));
        // The mesh height is measured instead of assumed, then rounded the way drawn() rounds. A
        // mesh at 0.08 would give 0.58 with the offset, which rounds to 0.6.
        raised = std::round((onMesh.y + 0.5f) * 10) / 10;
        wolf = &engine.createObject("PathStart");
        wolf->setTag("StartPathPoint");
        wolf->transform().setPosition({-6, 0, 0});
        line = &engine.createObject("Line").addComponent<platform::LineRenderer>();
        goal = &engine.createObject("Goal");
        goal->transform().setPosition({6, 0, 0});
    }
    // The guide hangs under the goal, so moving the goal moves the guide too. The optional child
    // starts inactive, so if it is later seen active, the script has switched it on.
    PathDrawScript& pathUnderGoal(bool withChild = false) {
        platform::GameObject& guide = engine.createObject("Guide", goal);
        if (withChild) engine.createObject("Ribbon", &guide).setActive(false);
        auto& script = guide.addComponent<PathDrawScript>();
        script.Path = line;
        script.PathHeightOffset = 0.5f;
        script.PathUpdateSpeed = 0.25f;
        return script;
    }
    // Points of the line, rounded to a tenth of a metre.
    Points drawn() const {
        // The points are copied before rounding, so the renderer's own line stays untouched.
        // Rounding hides small differences from the mesh, -5.96 becoming -6, and lets whole lines
        // be compared with ==.
        Points p = line->positions;
        for (glm::vec3& v : p) v = glm::round(v * 10.0f) / 10.0f;
        return p;
    }

    float raised = 0;  // a corner raised by the line's 0.5 m, rounded to a tenth
    platform::GameObject* wolf = nullptr;
    platform::GameObject* goal = nullptr;
    platform::LineRenderer* line = nullptr;
};

TEST_F(GuidanceTest, AClearRouteIsATwoPointLineRaisedByTheOffsetAndFollowsTheWolfEachRefresh) {
    pathUnderGoal();
    engine.runFrames(1);
    EXPECT_EQ(drawn(), (Points{{-6, raised, 0}, {6, raised, 0}}));
    // The wolf moves: the line follows at the next refresh, not before.
    wolf->transform().setPosition({-6, 0, 4});
    // The refresh interval is 0.25 s. After 0.1 s none is due, so the old start is still drawn;
    // the next 0.2 s brings the total to 0.3 s and passes it.
    engine.advance(0.1);
    EXPECT_EQ(drawn().front(), glm::vec3(-6, raised, 0));
    engine.advance(0.2);
    EXPECT_EQ(drawn().front(), glm::vec3(-6, raised, 4));
    // Paused, nothing refreshes.
    engine.setTimeScale(0);
    wolf->transform().setPosition({-2, 0, -2});
    // A full second would cover four refreshes if the loop ran on real time; with the time scale
    // at 0 its wait makes no progress.
    engine.advance(1);
    EXPECT_EQ(drawn().front(), glm::vec3(-6, raised, 4));
    engine.setTimeScale(1);
    engine.advance(0.3);
    EXPECT_EQ(drawn().front(), glm::vec3(-2, raised, -2));
}

TEST_F(GuidanceTest, AFailedRouteKeepsTheLastGoodLineAndAMissingStartDrawsNothing) {
    // Taking the tag away leaves no start to be found. The loop must survive this, because the
    // line is expected to appear once the tag is back, without a restart.
    wolf->setTag("Untagged");
    pathUnderGoal();
    engine.advance(0.3);
    EXPECT_TRUE(line->positions.empty()) << "no object carries the start tag yet";
    wolf->setTag("StartPathPoint");
    engine.advance(0.3);
    const Points good = drawn();
    ASSERT_EQ(good.size(), 2u);
    goal->transform().setPosition({60, 0, 60});  // off the mesh
    engine.advance(0.6);
    EXPECT_EQ(drawn(), good);
    EXPECT_FALSE(platform::Log::contains("PathDrawScript")) << "a failed route is silent";
}

TEST_F(GuidanceTest, DisablingTheScriptEndsItsLoopForGood) {
    PathDrawScript& script = pathUnderGoal();
    engine.runFrames(1);
    // Counts are compared with this baseline, as routines other than the guide's may be running.
    const std::size_t loops = engine.scheduler().routineCount();
    script.setEnabled(false);
    wolf->transform().setPosition({-6, 0, 5});
    engine.advance(0.3);
    EXPECT_EQ(engine.scheduler().routineCount(), loops - 1);
    script.setEnabled(true);
    engine.advance(0.6);
    EXPECT_EQ(drawn().front(), glm::vec3(-6, raised, 0)) << "enabling it again does not resume the loop";
    // Asked again, it draws again; each call adds a loop of its own.
    script.SpawnNewObject();
    script.SpawnNewObject();
    // Disabling removed one loop and the two calls added two: loops - 1 + 2 = loops + 1.
    EXPECT_EQ(engine.scheduler().routineCount(), loops + 1);
    // No time passes between the calls and this check, so a new loop draws its first line at once
    // instead of after an interval.
    EXPECT_EQ(drawn().front(), glm::vec3(-6, raised, 5));
}

TEST_F(GuidanceTest, ItsFirstChildIsShownOnlyWhileThePlayerHasGuidanceOn) {
    for (const bool on : {true, false}) {
        // The setting is made before the guide's first frame, which is when the child's visibility
        // is decided.
        game().isPathEable = on;
        PathDrawScript& script = pathUnderGoal(true);
        engine.runFrames(1);
        EXPECT_EQ(script.gameObject().children().front()->activeSelf(), on);
        engine.destroy(script.gameObject());
        engine.runFrames(1);
    }
}

TEST_F(GuidanceTest, AnUnsetLineOrAMissingMeshIsOneErrorNamingTheComponent) {
    PathDrawScript& script = pathUnderGoal();
    script.Path = nullptr;
    // One second spans four refresh intervals, so a loop that complained on each of them would log
    // more than one line.
    engine.advance(1);
    int unset = 0;
    for (const auto& l : platform::Log::lines())
        if (l.text.find("PathDrawScript on Guide: Path is not set") != std::string::npos) ++unset;
    EXPECT_EQ(unset, 1);

    engine.destroy(*engine.find("Ground"));
    script.Path = line;
    script.SpawnNewObject();
    engine.advance(1);
    int noMesh = 0;
    for (const auto& l : platform::Log::lines())
        if (l.text.find("PathDrawScript on Guide: the level has no navigation mesh") != std::string::npos) ++noMesh;
    EXPECT_EQ(noMesh, 1);
}

TEST_F(GuidanceTest, TheSpawnerRunsOneLoopFromItsPlayerAndEndsWhenItsTargetGoes) {
    auto& spawner = engine.createObject("Spawner").addComponent<CollectableSpawner>();
    EXPECT_FLOAT_EQ(spawner.PathHeightOffset, 1.25f);
    EXPECT_FLOAT_EQ(spawner.PathUpdateSpeed, 0.25f);
    spawner.Player = wolf;
    spawner.Target = goal;
    spawner.Path = line;
    engine.runFrames(1);
    // raised already holds the 0.5 m offset used by the other script, so that is taken off and
    // this spawner's default of 1.25 m is put on.
    const float high = std::round((raised - 0.5f + 1.25f) * 10) / 10;
    EXPECT_EQ(drawn(), (Points{{-6, high, 0}, {6, high, 0}}));
    const std::size_t loops = engine.scheduler().routineCount();
    spawner.SpawnNewObject();
    spawner.SpawnNewObject();
    // Two more calls leave the count unchanged, in contrast to PathDrawScript, where each call
    // adds a loop.
    EXPECT_EQ(engine.scheduler().routineCount(), loops) << "starting again replaces the loop";

    const Points last = drawn();
    // Once the target is destroyed the loop finishes by itself. The start is moved as well, so a
    // refresh that still ran would show as a changed line.
    engine.destroy(*goal);
    wolf->transform().setPosition({0, 0, 5});
    engine.advance(0.3);
    EXPECT_EQ(engine.scheduler().routineCount(), loops - 1);
    EXPECT_EQ(drawn(), last) << "the line stays drawn";

    auto& unset = engine.createObject("Unset").addComponent<CollectableSpawner>();
    engine.runFrames(1);
    EXPECT_TRUE(platform::Log::contains("CollectableSpawner on Unset: Target is not set"));
    (void)unset;
}

TEST_F(GuidanceTest, TheDistanceLabelReadsWholeMetresTowardTheCamera) {
    platform::GameObject& label = engine.createObject("Label");
    auto& text = label.addComponent<platform::ui::Text>();
    auto& distance = label.addComponent<DistanceCalculation>();
    platform::GameObject& camera = engine.createObject("Camera");
    camera.transform().setPosition({0, 0, -10});
    distance.cam = &camera;
    distance.distanceText = &text;
    distance.checkPointCat = goal;
    struct Case {
        float away;
        const char* reads;
    };
    for (const Case& c : {Case{37.9f, "37 m"}, Case{0.4f, "0 m"}, Case{12.0f, "12 m"}, Case{0, "0 m"}}) {
        // The label is offset along z alone, so its distance from the goal equals the case's value
        // exactly.
        label.transform().setPosition(goal->transform().position() + glm::vec3(0, 0, c.away));
        engine.runFrames(1);
        EXPECT_EQ(text.text(), c.reads) << c.away;
        // The public field holds the whole metres too: 37.9 is stored as 37, cut off and not
        // rounded up to 38.
        EXPECT_FLOAT_EQ(distance.distance, std::trunc(c.away));
    }
    // Its text faces away from the camera, so it reads from there.
    const glm::vec3 toCamera = glm::normalize(camera.transform().position() - label.transform().position());
    // A dot of -1 means that the label's forward axis points directly away from the camera. The
    // last case put the label on the goal at (6, 0, 0), off the camera's axis, so this needs a
    // real turn.
    EXPECT_NEAR(glm::dot(label.transform().forward(), toCamera), -1, 1e-3);

    distance.cam = nullptr;
    engine.runFrames(2);
    EXPECT_TRUE(platform::Log::contains("DistanceCalculation on Label: cam is not set"));
}

}  // namespace
}  // namespace game::world_test
