#pragma once
// The first component of a registered type in the loaded scenes, in scene and tree order;
// one on an object shown in the hierarchy is preferred to one on a hidden object. Objects
// on their way out are skipped.

#include <string_view>

namespace platform {

class Component;
class Engine;

Component* findFirstOfType(Engine& engine, std::string_view typeName);

}  // namespace platform
