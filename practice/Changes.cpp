/*
 * Applies changes to gold, levels, items, heroes and the counters that time renews, and as a rule
 * saves and then sends the client the new value. The larger steps are built on the small ones: for
 * the player, gainExp and changeGold go through changeBase, addItem and removeItem end in
 * pushItem, and renewWithTime uses setInfo. A rival's gold and cards sit in its own record and go
 * out in a different message. Times are milliseconds of a 32-bit server clock, so due times are
 * tested by signed difference.
 */
#include "practice/Changes.h"

#include "practice/Missions.h"
#include "practice/Rules.h"
#include "practice/Server.h"
#include "practice/Tutorial.h"
#include "practice/World.h"

#include "Config/HeroInfoManager.h"
#include "Config/ItemInfoManager.h"
#include "Config/LvlExpInfoManager.h"
#include "Game/Rules/HeroFigures.h"

#include <algorithm>
#include <limits>

namespace practice {

namespace {

using namespace protocol;

constexpr uint32_t kDayMs = 24 * 60 * 60 * 1000;
constexpr uint32_t kMovePointMs = 6 * 60 * 1000;
constexpr uint32_t kMsPerSecond = 1000;
constexpr int32_t kFirstCardId = 20001;
constexpr int32_t kLastCardId = 21999;
constexpr int32_t kLastEquipmentId = 4999;
constexpr int32_t kFirstEquipmentId = 1000;
constexpr uint8_t kMostInAStack = std::numeric_limits<uint8_t>::max();
/// Every few levels a pouch of gold waits in the gift bag.
constexpr int kLevelsPerGift = 5;
constexpr int32_t kLevelGift = 60002;

// A rival's values on its push. The reason is one the client shows nothing raw for.
constexpr uint16_t kRivalGold = 1;
constexpr uint16_t kRivalFirstCard = 4;
constexpr uint32_t kRivalReason = 0;

/// What a new day gives back.
struct DailyValue {
    UserInfoType key;
    uint32_t value;
};

constexpr DailyValue kDailyValues[] = {
    {UserInfoType::LeviesLeft, 3},      {UserInfoType::PvpChallengesLeft, 5},
    {UserInfoType::HospitalLeft, 3},    {UserInfoType::HospitalUsed, 0},
    {UserInfoType::TrainingsLeft, 3},   {UserInfoType::TrainingsUsed, 0},
    {UserInfoType::TavernFreeDraws, 3}, {UserInfoType::ExchangesMade, 0},
    {UserInfoType::ExchangesLeft, 10},
};

// Counts records, not pieces: a stack of 200 takes one place. General items and unworn equipment
// share one capacity, so they are summed for either bag; cards have their own.
int bagCount(const PlayerState& player, ItemPacketType bag) {
    if (bag == ItemPacketType::Cards)
        return static_cast<int>(player.cards.size());
    // Worn pieces take no room.
    const auto unworn =
        std::ranges::count_if(player.equipment, [](const auto& piece) { return piece.heroId <= 0; });
    return static_cast<int>(player.items.size() + static_cast<std::size_t>(unworn));
}

} // namespace

// The pointer leads into `base`, so a write through it neither saves nor pushes; changeBase adds
// both. It handles level, ranking and the collect values itself, as they are not listed here.
int32_t* baseValue(PlayerBaseInfo& base, BaseProperty property) {
    switch (property) {
    case BaseProperty::Money: return &base.money;
    case BaseProperty::Gold: return &base.gold;
    case BaseProperty::Exp: return &base.exp;
    case BaseProperty::Renown: return &base.renown;
    case BaseProperty::RenownBlue: return &base.renownBlue;
    case BaseProperty::RenownPurple: return &base.renownPurple;
    case BaseProperty::RenownGold: return &base.renownGold;
    case BaseProperty::Troops: return &base.troops;
    case BaseProperty::HeroPoints: return &base.heroPoints;
    default: return nullptr;
    }
}

// Pushes both the change and the value it led to. Fields reached through baseValue stop at 0 and
// the level stops at 1: 30 troops with a change of -50 leave 0. A change of 0, or a property with
// no field, neither saves nor pushes.
void changeBase(Context& context, BaseProperty property, int32_t change, ChangeSource source) {
    PlayerState& player = context.player();
    if (change == 0)
        return;
    int32_t value = 0;
    if (property == BaseProperty::Level) {
        player.base.level = static_cast<uint16_t>(std::max(1, player.base.level + change));
        value = player.base.level;
    } else if (property == BaseProperty::CollectGold) {
        value = player.ex.collectGold += change;
    } else if (property == BaseProperty::CollectTroops) {
        value = player.ex.collectTroops += change;
    } else if (property == BaseProperty::Ranking) {
        player.base.ranking = static_cast<uint16_t>(player.base.ranking + change);
        value = player.base.ranking;
    } else if (int32_t* field = baseValue(player.base, property)) {
        *field = std::max(0, *field + change);
        value = *field;
    } else {
        return;
    }
    context.save();
    context.send(World2ClientPlayerBaseProChange{static_cast<uint16_t>(property), change, value,
                                                 static_cast<int32_t>(source)});
    if (change > 0 && property == BaseProperty::Gold)
        missionEvent(context, Goal::Gold);
    else if (change > 0 && property == BaseProperty::Renown)
        missionEvent(context, Goal::Renown);
}

// Adds the experience, then takes off one level's cost at a time. With costs of 100 and 120 for
// levels 4 and 5, 250 experience at level 4 gives level 5 with 150 left, then level 6 with 30. An
// amount of 0 still runs the loop, so levels held back by a chapter can be collected.
void gainExp(Context& context, int32_t amount, ChangeSource source) {
    PlayerState& player = context.player();
    if (amount != 0)
        changeBase(context, BaseProperty::Exp, amount, source);
    if (chapterRunning(player))
        return;
    for (;;) {
        const LvlExpInfo* row = LvlExpInfoManager::Instance()->FindLvlExpInfo(player.base.level);
        const LvlExpInfo* next = LvlExpInfoManager::Instance()->FindLvlExpInfo(player.base.level + 1);
        // The last level of the table has no next row, so experience piles up there and no level
        // is taken.
        if (!row || !next || player.base.exp < row->playerExp)
            return;
        changeBase(context, BaseProperty::Exp, -row->playerExp, ChangeSource::ExpQuiet);
        changeBase(context, BaseProperty::Level, 1);
        missionEvent(context, Goal::Level);
        if (player.base.level % kLevelsPerGift == 0) {
            player.gifts.push_back(kLevelGift);
            context.send(World2ClientPublishGift{kLevelGift});
        }
    }
}

void changeGold(Context& context, uint8_t camp, int32_t change, ChangeSource source) {
    PlayerState& player = context.player();
    if (camp == kPlayerCamp) {
        // Cuts a loss down to the gold at hand, so that the pushed change matches what was taken:
        // 300 gold and a change of -500 become a change of -300.
        changeBase(context, BaseProperty::Gold, std::max(change, -player.base.gold), source);
        return;
    }
    Msg_MapNpcInfo* rival = player.rival(camp);
    if (!rival)
        return;
    change = std::max(change, -rival->gold);
    rival->gold += change;
    context.save();
    context.send(World2ClientNpcBaseProChange{camp, kRivalGold, change, rival->gold, kRivalReason});
}

void setRivalCard(Context& context, uint8_t camp, int slot, int32_t card) {
    Msg_MapNpcInfo* rival = context.player().rival(camp);
    if (!rival || slot < 0 || slot >= static_cast<int>(rival->cards.size()))
        return;
    int32_t& held = rival->cards[static_cast<std::size_t>(slot)];
    // The message carries the difference beside the new value, so it is worked out before the old
    // card id is overwritten: 20005 over 20002 gives 3, and then emptying the slot gives -20005.
    const int32_t change = card - held;
    held = card;
    context.save();
    context.send(World2ClientNpcBaseProChange{camp, static_cast<uint16_t>(kRivalFirstCard + slot), change,
                                              card, kRivalReason});
}

void setInfo(Context& context, UserInfoType key, uint32_t value) {
    PlayerState& player = context.player();
    if (player.value(key) == value)
        return;
    player.setValue(key, value);
    context.save();
    context.send(World2ClientUpdateUserInfo{static_cast<uint32_t>(key), value});
}

// Both ranges include their ends; every id outside them lands in the general bag, known item or
// not.
ItemPacketType bagOf(int32_t baseId) {
    if (baseId >= kFirstCardId && baseId <= kLastCardId)
        return ItemPacketType::Cards;
    if (baseId >= kFirstEquipmentId && baseId <= kLastEquipmentId)
        return ItemPacketType::Equipment;
    return ItemPacketType::Items;
}

// A general item fits even in a full bag while one of its stacks is below 255, since another piece
// needs no new record.
bool hasRoomFor(const PlayerState& player, int32_t baseId) {
    const ItemPacketType bag = bagOf(baseId);
    if (bag == ItemPacketType::Items && std::ranges::any_of(player.items, [baseId](const auto& item) {
            return item.baseId == baseId && item.count < kMostInAStack;
        }))
        return true;
    const int capacity = bag == ItemPacketType::Cards ? player.cardCapacity : player.bagCapacity;
    return bagCount(player, bag) < capacity;
}

// Returns the guid of the record that took the item, which for a general item may be a stack that
// was already there.
std::optional<int64_t> addItem(Context& context, int32_t baseId, uint8_t count, ItemReason reason) {
    PlayerState& player = context.player();
    if (!ItemInfoManager::Instance()->FindItemInfo(baseId) || count == 0 || !hasRoomFor(player, baseId))
        return std::nullopt;
    const ItemPacketType bag = bagOf(baseId);
    if (bag == ItemPacketType::Items) {
        // The whole count must fit into one stack; it is not split. For 10 pieces the limit is
        // 245, so a stack of 250 is passed over and a new record is made.
        const auto stack = std::ranges::find_if(player.items, [&](const auto& item) {
            return item.baseId == baseId && item.count <= kMostInAStack - count;
        });
        if (stack != player.items.end()) {
            stack->count = static_cast<uint8_t>(stack->count + count);
            pushItem(context, bag, *stack, UpdateType::Update, reason);
            return stack->guid;
        }
    }
    // Equipment is one piece per record whatever count was asked for, and nextGuid moves on so
    // that no two records made here share a guid.
    Msg_PlayerItemInfo item{player.nextGuid++, baseId, 0,
                            bag == ItemPacketType::Equipment ? uint8_t{1} : count, 0};
    player.bag(bag)->push_back(item);
    pushItem(context, bag, item, UpdateType::Add, reason);
    return item.guid;
}

bool removeItem(Context& context, ItemPacketType bag, int64_t guid, uint8_t count) {
    PlayerState& player = context.player();
    auto* list = player.bag(bag);
    Msg_PlayerItemInfo* item = player.item(bag, guid);
    if (!list || !item || item->count < count)
        return false;
    if (item->count > count) {
        item->count = static_cast<uint8_t>(item->count - count);
        pushItem(context, bag, *item, UpdateType::Update, ItemReason::Silent);
        return true;
    }
    // Copied before the erase, because `item` points into the list and the delete push still needs
    // the record.
    const Msg_PlayerItemInfo gone = *item;
    std::erase_if(*list, [guid](const auto& piece) { return piece.guid == guid; });
    pushItem(context, bag, gone, UpdateType::Delete, ItemReason::Silent);
    return true;
}

void keepInPack(Context& context, int32_t baseId, uint8_t count) {
    PlayerState& player = context.player();
    const Msg_PlayerTempItemInfo item{baseId, count, context.server.now() + kDayMs};
    player.tempItems.push_back(item);
    context.save();
    context.send(World2ClientUpdateTempItemInfoResult{
        static_cast<uint16_t>(UpdateType::Add), static_cast<int16_t>(player.tempItems.size() - 1), item});
}

void pushItem(Context& context, ItemPacketType bag, const Msg_PlayerItemInfo& item, UpdateType change,
              ItemReason reason) {
    context.save();
    context.send(World2ClientUpdateItemInfoResult{static_cast<uint16_t>(change), static_cast<uint8_t>(bag),
                                                  static_cast<int16_t>(reason), item});
}

int32_t soldiersAt(const BaseHeroInfo& row, int level) {
    // The hero pages work out a reserve hero's troops from the table alone: the same figure, so that a
    // hero keeps its troops when it goes into service.
    return grownFigure(row.soldier, row.soldierGrowth, level);
}

// Adds what the worn pieces bring, then holds the sum within 0 to 65535 so that the cast to 16
// bits cannot wrap. A hero missing from the table has 0; empty slots and pieces that are not found
// add nothing.
uint16_t fullSoldiers(const PlayerState& player, const Msg_PlayerHeroInfo& hero) {
    const BaseHeroInfo* row = HeroInfoManager::Instance()->FindHeroInfo(hero.heroId);
    if (!row)
        return 0;
    int32_t soldiers = soldiersAt(*row, hero.level);
    for (int64_t guid : hero.equipment) {
        const auto piece = std::ranges::find(player.equipment, guid, &Msg_PlayerItemInfo::guid);
        if (guid <= 0 || piece == player.equipment.end())
            continue;
        if (const BaseItemInfo* item = ItemInfoManager::Instance()->FindItemInfo(piece->baseId))
            soldiers += itemFigure(item->addSoldier, item->addSoldierStep, piece->level);
    }
    return static_cast<uint16_t>(std::clamp(soldiers, 0, int32_t{std::numeric_limits<uint16_t>::max()}));
}

void pushHero(Context& context, const Msg_PlayerHeroInfo& hero, UpdateType change) {
    context.save();
    context.send(World2ClientUpdateHeroInfoResult{static_cast<uint16_t>(change), hero});
}

void pushReserveHero(Context& context, const Msg_PlayerLaidoffHeroInfo& hero, UpdateType change) {
    context.save();
    context.send(World2ClientUpdateLaidoffHeroInfoResult{static_cast<uint16_t>(change), hero});
}

void purgeExpired(Context& context) {
    const uint32_t now = context.server.now();
    auto& temps = context.player().tempItems;
    const auto before = temps.size();
    // The signed difference still works when the 32-bit clock wraps: an expiry of 100 seen at
    // 4294967000 is 396 ms ahead, where a plain comparison would drop the item at once.
    std::erase_if(temps, [now](const Msg_PlayerTempItemInfo& item) {
        return static_cast<int32_t>(item.expiryMs - now) <= 0;
    });
    if (temps.size() != before)
        context.save();
}

uint32_t serverDay(uint32_t nowMs) {
    return nowMs / kDayMs;
}

void renewWithTime(Context& context) {
    PlayerState& player = context.player();
    const uint32_t now = context.server.now();
    const uint32_t today = serverDay(now);
    // Any difference in the day number counts, and several missed days renew the counters once.
    if (player.day != today) {
        player.day = today;
        context.save();
        for (const DailyValue& daily : kDailyValues)
            setInfo(context, daily.key, daily.value);
    }
    uint32_t points = player.value(UserInfoType::MovePoints);
    // While the points are full, or no time is set yet, the next point is put six minutes from
    // now. Time spent at the full count is therefore not saved up for later.
    if (points >= kMaxMovePoints || player.movePointsAt == 0) {
        player.movePointsAt = now + kMovePointMs;
    } else {
        // The due time moves on from its old value, not from now, so a late call loses no part of
        // an interval. Due at 1,000 with the clock at 721,000, three points are added if the
        // maximum allows, and the next is due at 1,081,000.
        while (points < kMaxMovePoints && static_cast<int32_t>(now - player.movePointsAt) >= 0) {
            ++points;
            player.movePointsAt += kMovePointMs;
        }
        setInfo(context, UserInfoType::MovePoints, points);
    }
    // Rounded up, so 1 ms left still counts as 1 second; 0 is kept for full points.
    const uint32_t seconds =
        points >= kMaxMovePoints ? 0 : (player.movePointsAt - now + kMsPerSecond - 1) / kMsPerSecond;
    if (player.value(UserInfoType::RestoreSeconds) != seconds)
        player.setValue(UserInfoType::RestoreSeconds, seconds); // the panel counts down by itself
}

} // namespace practice
