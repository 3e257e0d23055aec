#pragma once
// Creature portraits: lets the UI show a creature as a picture — an Image whose sprite is
// "portrait:<model>:<coat>" ("portrait:wolf:grey", "portrait:stag:stag") shows that model in
// that coat at rest, built by the creature library (the coat may be left out for its first).

#include "platform/render/portraits.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The portrait a name asks for; nothing, after logging why, when the name is malformed or
// the model cannot be built.
std::optional<Portrait> creaturePortrait(std::string_view name, const std::string& contentRoot);

// Makes creature portraits the UI's portraits (once per run; again changes nothing).
void installCreaturePortraits();

}  // namespace platform
