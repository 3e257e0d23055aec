#pragma once
// The story-mission components the content may name: checkpoints, the to-do list, dialogue
// boxes, the six level scripts and the scripted prey.

namespace platform {
class Registry;
}

namespace game::missions {
void registerComponents(platform::Registry& registry);
}
