// The temporary-item pack: things picked up on the board wait there, by position, until the player takes
// them into a bag or their time runs out. The page drops expired items itself, so the server drops them
// silently before it reads a position.

#include "practice/Changes.h"
#include "practice/Rules.h"
#include "practice/Server.h"

namespace practice {

namespace {

using namespace protocol;

} // namespace

void addPackRules(Handlers& handlers) {
    handlers.on<Client2WorldDrawTempItem>(Where::Player, [](Context& context, const auto& request) {
        purgeExpired(context);
        PlayerState& player = context.player();
        if (request.position < 0 || request.position >= static_cast<int>(player.tempItems.size()))
            return context.refuse(Refusal::NoItem);
        const auto at = player.tempItems.begin() + request.position;
        const Msg_PlayerTempItemInfo taken = *at;
        if (!hasRoomFor(player, taken.baseId))
            return context.refuse(Refusal::BagFull);
        player.tempItems.erase(at);
        context.save();
        context.send(World2ClientUpdateTempItemInfoResult{static_cast<uint16_t>(UpdateType::Delete),
                                                          request.position, taken});
        addItem(context, taken.baseId, taken.count);
        context.send(World2ClientDrawItemResult{ResultCode::Success});
    });
}

} // namespace practice
