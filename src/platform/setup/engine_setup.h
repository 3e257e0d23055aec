#pragma once
// Setting up an engine: every engine module's types registered, from the bottom layer up,
// and the frame phases that run from the start (the UI layout). The programs and the tests
// call setUpEngine once on a new engine, then register the game's types.

namespace platform {

class Engine;
class Registry;

// Every engine module's types, in layer order.
void registerTypes(Registry& registry);
// registerTypes on the engine's registry, and the UI layout installed in its frame.
void setUpEngine(Engine& engine);

}  // namespace platform
