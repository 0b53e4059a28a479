// The gate login and the chain of requests that the client sends after it to fetch the whole player:
// base record, extended values, heroes, temporary items, bags, the server clock, user info, formations,
// technologies and passed maps. Missions have no request: they are pushed with the passed maps, the
// last request of the chain.

#include "practice/Changes.h"
#include "practice/Missions.h"
#include "practice/Payments.h"
#include "practice/Rules.h"
#include "practice/Server.h"

#include "engine/base/Log.h"

namespace practice {

namespace {

using namespace protocol;

// The code that tells an earlier connection why it is being dropped.
constexpr uint8_t kLoginReplaced = 0;

} // namespace

// The gate login fills the session, and the handlers registered for `Where::Player` read the
// player from there. Only the login itself and the clock are registered for other links.
void addLoadingRules(Handlers& handlers) {
    handlers.on<Client2WorldLoginGateServer>(Where::GateLink, [](Context& context, const auto& request) {
        // The key leads back to the account it was issued for at the login server, and the number
        // in the request must name the same one. A key without an account and a number that
        // differs get the same refusal.
        const auto accountId = context.server.takeGateKey(request.gateKey.view());
        // A platform login leaves the account text empty: the key and the number are what count.
        if (!accountId || *accountId != request.accountId)
            return context.refuse(Refusal::BadAccount);
        Server& server = context.server;
        // An account plays on one link at a time. The earlier link is detached from the account
        // and closes only after its notice has been written, which is why it is not closed at
        // once.
        if (Link* earlier = server.playerLink(*accountId)) {
            earlier->send(Gate2ClientKickRepeat{kLoginReplaced});
            earlier->session().accountId.reset();
            earlier->closeAfterFlush();
        }
        // The player is read from the store and not from the earlier session, so the new session
        // continues from what was last saved.
        auto player = server.store().loadPlayer(*accountId);
        if (!player) {
            player = newPlayer(*accountId, server.now());
            // A new player stands on the start square of the first map. If that map has no board,
            // the position from `newPlayer` stays.
            if (const Board* board = server.board(player->mapId)) {
                player->tile = static_cast<int16_t>(board->startTile());
                player->facing = static_cast<uint8_t>(board->startFacing());
            }
            // A new player must be stored before the login can succeed; if saving fails, the
            // session stays without an account.
            if (!server.store().savePlayer(*accountId, *player))
                return context.refuse(Refusal::Busy);
        }
        // What was paid while the player was away is credited now, with the player saved at once.
        creditPending(server, *accountId, *player);
        context.session().accountId = *accountId;
        // This comes after the crediting because the move empties the local player. From here on
        // the session holds the state that later requests read and change.
        context.session().player = std::move(*player);
        context.send(World2ClientLoginGateServerResult{ResultCode::Success});
    });

    handlers.on<Client3WorldGetPlayerInfo>(Where::Player, [](Context& context, const auto&) {
        context.send(World2ClientGetPlayerInfoResult{ResultCode::Success, context.player().base});
    });

    handlers.on<Client2WorldGetBaseInfoExInfo>(Where::Player, [](Context& context, const auto&) {
        context.send(World2ClientGetBaseInfoExInfoResult{ResultCode::Success, context.player().ex});
    });

    handlers.on<Client2WorldGetHeroList>(Where::Player, [](Context& context, const auto&) {
        context.send(World2ClientGetHeroListResult{ResultCode::Success, context.player().heroes});
    });

    handlers.on<Client2WorldGetLaidoffHeroList>(Where::Player, [](Context& context, const auto&) {
        context.send(World2ClientGetLaidoffHeroListResult{ResultCode::Success, context.player().reserve});
    });

    handlers.on<Client2WorldGetTempItemList>(Where::Player, [](Context& context, const auto&) {
        // Purging comes before the reply is built, so the list shows the items as they are
        // afterwards.
        purgeExpired(context);
        context.send(World2ClientGetTempItemListResult{ResultCode::Success, context.player().tempItems});
    });

    handlers.on<Client2WorldGetItemList>(Where::Player, [](Context& context, const auto& request) {
        const PlayerState& player = context.player();
        // Items and equipment report the same capacity, set here; only the card bag replaces it
        // with its own.
        World2ClientGetItemListResult reply{ResultCode::Success, request.bag, player.bagCapacity, {}};
        switch (static_cast<ItemPacketType>(request.bag)) {
        case ItemPacketType::Items: reply.items = player.items; break;
        case ItemPacketType::Equipment: reply.items = player.equipment; break;
        case ItemPacketType::Cards:
            reply.items = player.cards;
            reply.capacity = player.cardCapacity;
            break;
        // An unknown bag number is refused, and the reply begun above is never sent.
        default: return context.refuse(Refusal::BadRequest);
        }
        context.send(reply);
    });

    handlers.on<Client2WorldGetServerTime>(Where::AnyLink, [](Context& context, const auto&) {
        context.send(World2ClientGetServerTimeResult{context.server.now()});
    });

    handlers.on<Client2WorldGetUserInfo>(Where::Player, [](Context& context, const auto&) {
        context.send(World2ClientGetUserInfoResult{ResultCode::Success, context.player().infoList()});
    });

    handlers.on<Client2WorldGetQueueInfo>(Where::Player, [](Context& context, const auto&) {
        const PlayerState& player = context.player();
        context.send(
            World2ClientGetQueueInfoResult{ResultCode::Success, player.selectedQueue, player.queues});
    });

    handlers.on<Client2WorldGetTechnologyInfo>(Where::Player, [](Context& context, const auto&) {
        context.send(World2ClientGetTechnologyInfoResult{ResultCode::Success, context.player().technologies});
    });

    handlers.on<Client2WorldGetPassedMapInfo>(Where::Player, [](Context& context, const auto&) {
        // The missions and gifts go out before the reply that ends the chain. Gifts are announced
        // again on each such request, since they stay in the player's list until they are
        // collected.
        pushMissions(context);
        for (int32_t gift : context.player().gifts)
            context.send(World2ClientPublishGift{gift});
        context.send(World2ClientGetPassedMapInfoResult{ResultCode::Success, context.player().passedMaps});
    });
}

} // namespace practice
