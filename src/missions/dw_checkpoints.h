#pragma once
// The checkpoints of the six campaign levels. Each talks to its own level's script; they
// differ only in sneak gating and in what a body staying inside does.
//
//   class   level script   sneak gating   contacts
//   DW_1    WolfLevel_1    yes            enter, and stay with the same steps
//   DW_2    WolfLevel_2    yes            enter
//   DW_3    WolfLevel_3    yes            enter
//   DW_4    WolfLevel_4    no             enter
//   DW_5    WolfLevel_5    yes            enter; a body staying hides the marker
//   DW_6    WolfLevel_6    no             enter

#include "missions/checkpoint.h"

namespace game {

class DW_1 : public SneakGatedCheckpoint {
public:
    void onContactStay(platform::Collider& other) override;

protected:
    ScriptLink levelScript() const override;
};

class DW_2 : public SneakGatedCheckpoint {
protected:
    ScriptLink levelScript() const override;
};

class DW_3 : public SneakGatedCheckpoint {
protected:
    ScriptLink levelScript() const override;
};

class DW_4 : public Checkpoint {
protected:
    ScriptLink levelScript() const override;
};

class DW_5 : public SneakGatedCheckpoint {
public:
    // The wolf staying fires again; any body staying hides the marker.
    void onContactStay(platform::Collider& other) override;

protected:
    ScriptLink levelScript() const override;
};

class DW_6 : public Checkpoint {
protected:
    ScriptLink levelScript() const override;
};

}  // namespace game
