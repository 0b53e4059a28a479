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

/// The change sources the client reads on a base-value push. Each picks how the gain is shown.
enum class Source : int32_t {
    Plain = 0,
    MoneyShown = 1001,  // money: "got N jade"
    GoldQuiet = 2013,   // gold: nothing shown
    GoldStrike = 2014,  // gold: shown with a struck pawn's rewards
    GoldShown = 2015,   // gold: a gain message
    GoldPanel = 2016,   // gold: the status panel counts it
    FightLost = 2025,   // a monster square: the fight was lost
    NoTroops = 2027,    // a monster square: no troops to fight
    NoFormation = 2028, // a monster square: no one in the formation
    GoldLanding = 2030, // the gold square
    Weary = 2034,       // a monster square: every hero too weary
    ExpQuiet = 3002,
    ExpPanel = 3003,
    ExpStrike = 3005,
    ExpLanding = 3006,
    SoulsLanding = 4001, // the hero-point square
    SoulsQuiet = 4003,
    SoulsEvent = 4006, // shown at the end of a random event
    SoulsStrike = 4008,
    TroopsQuiet = 7005,
};

/// The reasons the client reads on an item push.
enum class ItemReason : int16_t {
    Plain = 0,      // announced by name
    CardBag = 8004, // the card-bag square announces it
    Marker = 8005,  // the marker that gave it announces it
    Quiet = 8006,   // nothing shown
    Strike = 8011,  // shown with a struck pawn's rewards
};

/// The change kinds of list pushes.
enum class Update : uint8_t { Change = 0, Add = 1, Remove = 2 };

/// A base value of the player; null for the properties without one (the level).
int32_t* baseValue(protocol::PlayerBaseInfo& base, protocol::BaseProperty property);

/// Adds `change` to a base value and pushes the new value.
void changeBase(Context& context, protocol::BaseProperty property, int32_t change,
                Source source = Source::Plain);
/// Experience, with the level-ups it brings unless a tutorial chapter runs (they wait for the next gain).
void gainExp(Context& context, int32_t amount, Source source = Source::Plain);
/// Gold of any pawn: the player's base value or a rival's, each with its push. Nothing for a wanderer.
void changeGold(Context& context, uint8_t camp, int32_t change, Source source = Source::Plain);
/// A rival's card slot (0-4) takes a card, or 0 for none.
void setRivalCard(Context& context, uint8_t camp, int slot, int32_t card);
/// Sets a user-info value and pushes it when it changed.
void setInfo(Context& context, UserInfo key, uint32_t value);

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
              Update change, ItemReason reason = ItemReason::Plain);

/// A hero's soldiers at a level without equipment: its row's, grown by the row's growth, as the hero
/// pages show a reserve hero's.
int32_t soldiersAt(const BaseHeroInfo& row, int level);
/// A hero's soldiers at full strength: its row's, grown by level, with what its equipment adds.
uint16_t fullSoldiers(const PlayerState& player, const protocol::Msg_PlayerHeroInfo& hero);
void pushHero(Context& context, const protocol::Msg_PlayerHeroInfo& hero, Update change);
void pushReserveHero(Context& context, const protocol::Msg_PlayerLaidoffHeroInfo& hero, Update change);

/// Drops the temporary items whose time is up; the client drops them by itself, so nothing is pushed.
void purgeExpired(Context& context);

/// The days of the server clock, for the counters that a day renews.
uint32_t serverDay(uint32_t nowMs);
/// Renews the daily counters and the move points that time brought, pushing what changed.
void renewWithTime(Context& context);

} // namespace practice
