#pragma once
// DebuggerObj: a relay scene events can call to write a line to the information log.

#include "platform/object/component.h"

#include <string>

namespace platform {
class Registry;
}

namespace game {

class DebuggerObj : public platform::Component {
public:
    void Print(const std::string& words);

    static void registerType(platform::Registry& registry);
};

}  // namespace game
