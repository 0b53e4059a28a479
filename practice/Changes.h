#pragma once

// Changing a player and telling its client at once: each change pushes what the client keeps of it.
// The rules of every family use these, so that a value never changes without its push.

#include "Net/Protocol/Messages.h"
#include "practice/PlayerState.h"

#include <cstdint>
#include <optional>

struct BaseHeroInfo;

namespace practice {

struct Context;

using protocol::ChangeSource;
using protocol::ItemReason;
using protocol::UpdateType;

/// A base value of the player; null for the properties without one (the level).
int32_t* baseValue(protocol::PlayerBaseInfo& base, protocol::BaseProperty property);

/// Adds `change` to a base value and pushes the new value.
void changeBase(Context& context, protocol::BaseProperty property, int32_t change,
                ChangeSource source = ChangeSource::Plain);
/// Experience, with the level-ups it brings unless a tutorial chapter runs (they wait for the next gain).
void gainExp(Context& context, int32_t amount, ChangeSource source = ChangeSource::Plain);
/// Gold of any pawn: the player's base value or a rival's, each with its push. Nothing for a wanderer.
void changeGold(Context& context, uint8_t camp, int32_t change, ChangeSource source = ChangeSource::Plain);
/// A rival's card slot (0-4) takes a card, or 0 for none.
void setRivalCard(Context& context, uint8_t camp, int slot, int32_t card);
/// Sets a user-info value and pushes it when it changed.
void setInfo(Context& context, UserInfoType key, uint32_t value);

/// Which bag an item goes to, by its id.
protocol::ItemPacketType bagOf(int32_t baseId);
/// Whether the bag holds another piece of that item.
bool hasRoomFor(const PlayerState& player, int32_t baseId);
/// Puts one or more of an item into its bag; nothing when the bag is full or the item unknown. Items of
/// the general bag stack.
std::optional<int64_t> addItem(Context& context, int32_t baseId, uint8_t count = 1,
                               ItemReason reason = ItemReason::Plain);
/// Takes some of a piece away, the whole record when nothing is left.
bool removeItem(Context& context, protocol::ItemPacketType bag, int64_t guid, uint8_t count = 1);
/// Puts an item into the temporary pack, where it waits a day.
void keepInPack(Context& context, int32_t baseId, uint8_t count = 1);
void pushItem(Context& context, protocol::ItemPacketType bag, const protocol::Msg_PlayerItemInfo& item,
              UpdateType change, ItemReason reason = ItemReason::Plain);

/// A hero's soldiers at a level without equipment: its row's, grown by the row's growth, as the hero
/// pages show a reserve hero's.
int32_t soldiersAt(const BaseHeroInfo& row, int level);
/// A hero's soldiers at full strength: its row's, grown by level, with what its equipment adds.
uint16_t fullSoldiers(const PlayerState& player, const protocol::Msg_PlayerHeroInfo& hero);
void pushHero(Context& context, const protocol::Msg_PlayerHeroInfo& hero, UpdateType change);
void pushReserveHero(Context& context, const protocol::Msg_PlayerLaidoffHeroInfo& hero, UpdateType change);

/// Drops the temporary items whose time is up; the client drops them by itself, so nothing is pushed.
void purgeExpired(Context& context);

/// The days of the server clock, for the counters that a day renews.
uint32_t serverDay(uint32_t nowMs);
/// Renews the daily counters and the move points that time brought, pushing what changed.
void renewWithTime(Context& context);

} // namespace practice
