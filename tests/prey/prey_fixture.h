#pragma once
// A small hunting ground for prey tests: 40 × 40 m of flat ground with its navigation
// mesh, the player's wolf (health bar, strike volume with a Strike, death failing the
// level), a kill manager, and whatever prey a test places, all spawned as a level's content
// of the gameplay scene. Prey are written as JSON with their tuning in place.

#include "level/animal_kill_manager.h"
#include "level/gameplay_fixture.h"
#include "platform/character/animal_controller.h"
#include "platform/ui/slider.h"
#include "prey/health.h"
#include "prey/prey_behaviour.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace game::prey_test {

struct PreySpec {
    std::string name;
    float x = 0, z = 0;
    std::string tuning;         // the PreyTuning record's fields, as JSON
    std::string died = "DeerDied";
    std::string extra;          // more PreyBehaviour fields, as JSON (", \"water\": ...")
};

class PreyTest : public testing_support::GameplayTest {
protected:
    // The wolf stands at (wolfX, 0, wolfZ) facing +Z, sneaking from the start when asked;
    // `more` adds objects to the arena (",{...}").
    void loadArena(const std::vector<PreySpec>& prey, float wolfX = 0, float wolfZ = 0, const std::string& more = "",
                   bool wolfSneaks = false) {
        std::string animals;
        for (const PreySpec& p : prey)
            animals += fmt::format(R"(,
  {{"name": "{0}", "transform": {{"position": [{1}, 0, {2}]}}, "components": [
    {{"type": "Collider", "fields": {{"shape": "capsule", "radius": 0.4, "height": 1.4, "center": [0, 0.7, 0]}}}},
    {{"type": "NavMeshAgent"}},
    {{"type": "Animator", "fields": {{"states": ["Idle", "Death"]}}}},
    {{"type": "Health", "fields": {{"onDeath": [{{"call": "@*AnimalKillManager.{3}"}}]}}}},
    {{"type": "PreyBehaviour", "fields": {{"tuning": {4}{5}}}}}]}})",
                                   p.name, p.x, p.z, p.died, p.tuning,
                                   p.extra.find("\"wolf\"") == std::string::npos
                                       ? R"(, "wolf": "@/Arena/Wolf:AnimalController")" + p.extra
                                       : p.extra);
        writeContent("templates/level1.json", fmt::format(R"({{"object": {{"name": "Arena", "components": [{{"type": "NavMeshSurface"}}], "children": [
  {{"name": "Ground", "transform": {{"position": [0, -0.5, 0]}}, "components": [{{"type": "Collider", "fields": {{"shape": "box", "size": [40, 1, 40]}}}}]}},
  {{"name": "Kills", "components": [{{"type": "AnimalKillManager"}}]}},
  {{"name": "HealthBar", "components": [{{"type": "Slider"}}]}},
  {{"name": "Wolf", "tag": "PlayerWolf", "transform": {{"position": [{0}, 0, {1}]}}, "components": [
    {{"type": "Collider", "fields": {{"shape": "capsule", "radius": 0.45, "height": 1.6, "center": [0, 0.8, 0]}}}},
    {{"type": "AnimalController", "fields": {{"stance": {4}}}}},
    {{"type": "Health", "fields": {{"healthBar": "@/Arena/HealthBar:Slider", "onDeath": [{{"call": "@*GameManager.GameOver"}}]}}}}],
   "children": [{{"name": "AttackBox", "tag": "AttackBox", "transform": {{"position": [0, 0.8, 1.4]}}, "components": [
     {{"type": "Collider", "fields": {{"isTrigger": true, "shape": "sphere", "radius": 0.6}}}},
     {{"type": "Strike", "fields": {{"damage": 25}}}}]}}]}}{2}{3}
]}}}})",
                                                          wolfX, wolfZ, animals, more, wolfSneaks ? 1 : 0));
        loadGameplay();
        for (const auto& line : platform::Log::lines())
            if (line.level == platform::LogLevel::Error && !errorsExpected) ADD_FAILURE() << line.text;
        engine.runFrames(2);  // the mesh builds, the animals join it
        Util::totalCash = 0;
    }

    bool errorsExpected = false;
    int arenas_ = 0;  // a test of bad input reads the errors itself

    platform::GameObject& arena(const std::string& path) const {
        platform::GameObject* root = object("Arena");
        platform::Transform* found = root ? root->transform().find(path) : nullptr;
        if (found == nullptr) {
            throw std::runtime_error("no object Arena/" + path);
        }
        return found->gameObject();
    }
    PreyBehaviour& prey(const std::string& name) const { return *arena(name).getComponent<PreyBehaviour>(); }
    Health& healthOf(const std::string& name) const { return *arena(name).getComponent<Health>(); }
    platform::AnimalController& wolf() const { return *arena("Wolf").getComponent<platform::AnimalController>(); }
    AnimalKillManager& kills() const { return *arena("Kills").getComponent<AnimalKillManager>(); }
    float distanceToWolf(const std::string& name) const {
        return glm::distance(arena(name).transform().position(), arena("Wolf").transform().position());
    }
    // Strikes once and lets the blow land and the strike volume close again.
    void strike() {
        wolf().attack();
        engine.advance(0.5);
    }
};

}  // namespace game::prey_test
