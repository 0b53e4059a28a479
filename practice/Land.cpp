// Land: buying the lot the player's pawn stands on, during its landing.

#include "practice/Rules.h"
#include "practice/Server.h"

#include "Config/MapInfoManager.h"

#include <algorithm>

namespace practice {

namespace {

using namespace protocol;

constexpr uint8_t kPlayerCamp = 1;
constexpr uint8_t kLotBought = 1;
constexpr uint16_t kOrdinaryReason = 0;

} // namespace

void addLandRules(Handlers& handlers) {
    handlers.on<Client2WorldBuyLand>(Where::Player, [](Context& context, const auto&) {
        PlayerState& player = context.player();
        const Board* board = context.server.board(player.mapId);
        const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(player.mapId);
        if (!board || !map || board->square(player.tile).kind != Square::Land)
            return context.refuse(Refusal::BadTarget);
        const auto key = static_cast<uint16_t>(board->landKey(player.tile));
        const auto held = std::ranges::find(player.lots, key, &PlayerBuildInfo::landNumber);
        if (held != player.lots.end()) {
            // The button sent twice: the lot is the player's already.
            if (held->owner == kPlayerCamp)
                return context.send(World2ClientBuyLandResult{ResultCode::Success});
            return context.refuse(Refusal::Occupied);
        }
        if (!context.session().roundOpen)
            return context.refuse(Refusal::NotYourTurn);
        if (player.base.gold < map->landPrice)
            return context.refuse(Refusal::NoGold);
        player.base.gold -= map->landPrice;
        const PlayerBuildInfo lot{key, 0, 0, kPlayerCamp};
        player.lots.push_back(lot);
        context.save();
        context.send(World2ClientPlayerBaseProChange{static_cast<uint16_t>(BaseProperty::Gold),
                                                     -map->landPrice, player.base.gold, 0});
        context.send(World2ClientUpdateBuildInfo{kLotBought, kOrdinaryReason, lot});
        context.send(World2ClientBuyLandResult{ResultCode::Success});
    });
}

} // namespace practice
