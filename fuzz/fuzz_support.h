#pragma once
// What the fuzz targets share: the game's registry on a headless engine over the shipped
// content.

#include "app/game_registry.h"

#include "platform/content/content.h"
#include "platform/content/registry.h"
#include "platform/runtime/engine.h"


namespace fuzzing {

struct FuzzEngine {
    FuzzEngine() {
        app::registerGameComponents(engine.registry());
        engine.content().setRoot(MOONFANG_FUZZ_CONTENT_DIR);
    }
    platform::Engine engine;
};

// One engine for the whole run, as the game has.
inline platform::Engine& engine() {
    static FuzzEngine fuzz;
    return fuzz.engine;
}

}  // namespace fuzzing
