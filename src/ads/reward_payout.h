#pragma once
// Where an earned advert reward lands in the game: the level-complete panel pays its
// doubled cash, the shop unlocks the item on show. Each reaches its panel through the
// panel's Instance; while that is absent the payout is a warning and nothing else.

namespace game {

// "Coin2X": the level-complete panel's AdManagerReturn2Cash().
void payDoubledLevelReward();
// "Unlock": the shop's RewardCatAfterAd().
void payCharacterUnlock();

}  // namespace game
