/*
 * Pairs each change of the player's kept state with the message that tells the client. changeBase
 * and setInfo write the value, save, then send; pushHero and pushItem only send a record the
 * caller has already changed. The lookups at the end return pointers into the player's own lists,
 * or null.
 */
#include "practice/Pushes.h"

#include "practice/Server.h"

#include <algorithm>

namespace practice {

namespace {

using namespace protocol;

// A property without a case here gives null, and changeBase then does nothing. Ranking is one such
// property, so the ranking code sends its own push.
int32_t* baseValue(PlayerState& player, BaseProperty property) {
    switch (property) {
    case BaseProperty::Money: return &player.base.money;
    case BaseProperty::Gold: return &player.base.gold;
    case BaseProperty::Renown: return &player.base.renown;
    case BaseProperty::RenownBlue: return &player.base.renownBlue;
    case BaseProperty::RenownPurple: return &player.base.renownPurple;
    case BaseProperty::RenownGold: return &player.base.renownGold;
    case BaseProperty::Troops: return &player.base.troops;
    case BaseProperty::HeroPoints: return &player.base.heroPoints;
    case BaseProperty::CollectGold: return &player.ex.collectGold;
    case BaseProperty::CollectTroops: return &player.ex.collectTroops;
    default: return nullptr;
    }
}

constexpr int32_t kOrdinaryReason = 0;

} // namespace

// The push carries both the change and the new total: 100 money with a change of -30 sends -30 and
// 70. The sum is not clamped, so a caller that spends checks the balance first.
void changeBase(Context& context, BaseProperty property, int32_t change) {
    int32_t* value = baseValue(context.player(), property);
    if (!value || change == 0)
        return;
    *value += change;
    context.save();
    context.send(
        World2ClientPlayerBaseProChange{static_cast<uint16_t>(property), change, *value, kOrdinaryReason});
}

void setInfo(Context& context, UserInfo key, uint32_t value) {
    context.player().setValue(key, value);
    context.save();
    context.send(World2ClientUpdateUserInfo{static_cast<uint32_t>(key), value});
}

void pushHero(Context& context, const Msg_PlayerHeroInfo& hero, Change change) {
    context.send(World2ClientUpdateHeroInfoResult{static_cast<uint16_t>(change), hero});
}

void pushItem(Context& context, ItemPacketType bag, const Msg_PlayerItemInfo& item, Change change) {
    context.send(World2ClientUpdateItemInfoResult{static_cast<uint16_t>(change), static_cast<uint8_t>(bag),
                                                  kOrdinaryReason, item});
}

// The pointer reaches the kept hero, so writes through it change the player; don't hold it across
// changes to the list.
Msg_PlayerHeroInfo* heroInService(PlayerState& player, int32_t heroId) {
    const auto found = std::ranges::find(player.heroes, heroId, &Msg_PlayerHeroInfo::heroId);
    return found == player.heroes.end() ? nullptr : &*found;
}

Msg_PlayerItemInfo* equipmentPiece(PlayerState& player, int64_t guid) {
    const auto found = std::ranges::find(player.equipment, guid, &Msg_PlayerItemInfo::guid);
    return found == player.equipment.end() ? nullptr : &*found;
}

bool standsOn(Context& context, Square kind) {
    const PlayerState& player = context.player();
    // A missing board or a tile outside it counts as no, and both are tested before the square is
    // read.
    const Board* board = context.server.board(player.mapId);
    return board && board->contains(player.tile) && board->square(player.tile).kind == kind;
}

} // namespace practice
