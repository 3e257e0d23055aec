/*
 * Binds each checkpoint class to its level by pairing the script's current Instance, which may be
 * null, with the name that warnings print. Two classes also answer a body that stays inside.
 */
#include "missions/dw_checkpoints.h"

#include "missions/wolf_level_1.h"
#include "missions/wolf_level_2.h"
#include "missions/wolf_level_3.h"
#include "missions/wolf_level_4.h"
#include "missions/wolf_level_5.h"
#include "missions/wolf_level_6.h"

namespace game {

Checkpoint::ScriptLink DW_1::levelScript() const { return {WolfLevel_1::Instance.get(), "WolfLevel_1"}; }
Checkpoint::ScriptLink DW_2::levelScript() const { return {WolfLevel_2::Instance.get(), "WolfLevel_2"}; }
Checkpoint::ScriptLink DW_3::levelScript() const { return {WolfLevel_3::Instance.get(), "WolfLevel_3"}; }
Checkpoint::ScriptLink DW_4::levelScript() const { return {WolfLevel_4::Instance.get(), "WolfLevel_4"}; }
Checkpoint::ScriptLink DW_5::levelScript() const { return {WolfLevel_5::Instance.get(), "WolfLevel_5"}; }
Checkpoint::ScriptLink DW_6::levelScript() const { return {WolfLevel_6::Instance.get(), "WolfLevel_6"}; }

// Uses the same two tests as entering, so staying does nothing while the volume is off.
void DW_1::onContactStay(platform::Collider& other) {
    if (volumeOn() && isWolf(other)) fire();
}

void DW_5::onContactStay(platform::Collider& other) {
    if (!volumeOn()) return;
    // fire() ends by hiding the marker itself, so both branches hide it.
    if (isWolf(other)) fire();
    else hideMarker();
}

}  // namespace game
