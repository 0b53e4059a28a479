#pragma once

// Changing the player and telling the client in one step: each helper changes the kept value and sends
// the push that carries it, so a rule sends its pushes first and its reply last.

#include "practice/Board.h"
#include "practice/Rules.h"

#include <cstdint>

namespace practice {

/// What a list push does to its record.
enum class Change : uint16_t { Update = 0, Add = 1, Delete = 2 };

/// Adds `change` to a base value (money, gold, renown and its colours, troops, hero points, collect
/// gold and troops) and pushes it; a change of 0 pushes nothing.
void changeBase(Context& context, protocol::BaseProperty property, int32_t change);
/// Sets a user-info value and pushes it.
void setInfo(Context& context, UserInfo key, uint32_t value);
/// Pushes a hero of the line-up as it now is.
void pushHero(Context& context, const protocol::Msg_PlayerHeroInfo& hero, Change change);
/// Pushes a piece of a bag as it now is.
void pushItem(Context& context, protocol::ItemPacketType bag, const protocol::Msg_PlayerItemInfo& item,
              Change change);

/// The player's hero in the line-up, or null.
protocol::Msg_PlayerHeroInfo* heroInService(PlayerState& player, int32_t heroId);
/// The piece of the equipment bag, or null.
protocol::Msg_PlayerItemInfo* equipmentPiece(PlayerState& player, int64_t guid);

/// Whether the player stands on a square of that kind.
bool standsOn(Context& context, Square kind);

} // namespace practice
