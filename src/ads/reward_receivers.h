#pragma once
// Where an earned advert reward is paid. The components that offer rewarded adverts live
// in higher folders; each publishes its Instance here.

#include "core/published.h"

namespace game {

// "Coin2X": the level-complete panel doubles its reward.
class DoubledLevelReward {
public:
    static inline Published<DoubledLevelReward> panel;

    virtual void AdManagerReturn2Cash() = 0;

protected:
    ~DoubledLevelReward() = default;
};

// "Unlock": the shop unlocks the item on show.
class CharacterUnlockReward {
public:
    static inline Published<CharacterUnlockReward> shop;

    virtual void RewardCatAfterAd() = 0;

protected:
    ~CharacterUnlockReward() = default;
};

}  // namespace game
