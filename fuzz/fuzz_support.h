#pragma once
// What the fuzz targets share: a headless engine with the engine layer's component types,
// over the shipped content.

#include "platform/content/content.h"
#include "platform/content/registry.h"
#include "platform/runtime/engine.h"


namespace fuzzing {

struct FuzzEngine {
    FuzzEngine() { engine.content().setRoot(MOONFANG_FUZZ_CONTENT_DIR); }
    platform::Engine engine;
};

// One engine for the whole run, as the game has.
inline platform::Engine& engine() {
    static FuzzEngine fuzz;
    return fuzz.engine;
}

}  // namespace fuzzing
