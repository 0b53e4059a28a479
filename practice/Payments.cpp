/*
 * Turns paid orders into money on the player and raises the VIP level with the total paid. An
 * order takes one of two paths: the client confirms it while playing, or whatever is still pending
 * is credited in one go through creditPending. Both change a copy of the player, hand it to the
 * store together with the order ids, and replace the live player only if the store accepts. Only
 * the confirming path sends messages to the client.
 */
#include "practice/Payments.h"

#include "practice/Changes.h"
#include "practice/Rules.h"
#include "practice/Server.h"

#include <algorithm>

namespace practice {

namespace {

using namespace protocol;

/// What all payments together open: each VIP level needs this much money paid.
constexpr int32_t kVipThresholds[] = {60, 980, 3280};

// Counts the thresholds reached, so the count is the level: 59 paid gives 0, 60 gives 1, 980 gives
// 2, and 3280 or more gives 3.
uint32_t vipLevelOf(int32_t paid) {
    return static_cast<uint32_t>(
        std::ranges::count_if(kVipThresholds, [paid](int32_t needed) { return paid >= needed; }));
}

// The total paid is kept apart from the balance, so the level follows what was paid and not what
// is left.
void credit(PlayerState& player, int32_t money) {
    player.base.money += money;
    player.moneyPaid += money;
    player.setValue(UserInfoType::VipLevel, vipLevelOf(player.moneyPaid));
}

void confirm(Context& context, const std::string& order) {
    Store& store = context.server.store();
    const uint32_t accountId = context.accountId();
    World2ClientDrawPelmConsumeResult reply{ResultCode::Success, order, 0, 0, 0};
    const auto pending = store.pendingPayments(accountId);
    const auto found = std::ranges::find(pending, order, &Store::Payment::order);
    if (found == pending.end()) {
        // Confirmed again, or credited at a login: the order is settled. An order the store never
        // reported is refused; it is credited at a login once the store reports it.
        if (!store.paymentCredited(order, accountId))
            reply.result = resultOf(Refusal::Failed);
        return context.send(reply);
    }
    // If the store turns the copy down, the live player keeps the old balance and the client hears
    // Busy.
    PlayerState credited = context.player();
    credit(credited, found->money);
    if (!store.creditPayments(accountId, {order}, credited)) {
        reply.result = resultOf(Refusal::Busy);
        return context.send(reply);
    }
    // Must be read before the move below replaces the player, or the comparison would find no
    // change.
    const uint32_t vipBefore = context.player().value(UserInfoType::VipLevel);
    context.player() = std::move(credited);
    context.send(World2ClientPlayerBaseProChange{static_cast<uint16_t>(BaseProperty::Money), found->money,
                                                 context.player().base.money,
                                                 static_cast<int32_t>(ChangeSource::MoneyFirstShown)});
    // A payment between two thresholds pushes nothing: going from 60 to 100 stays at level 1.
    if (context.player().value(UserInfoType::VipLevel) != vipBefore)
        context.send(World2ClientUpdateUserInfo{static_cast<uint32_t>(UserInfoType::VipLevel),
                                                context.player().value(UserInfoType::VipLevel)});
    context.send(reply);
}

} // namespace

void creditPending(Server& server, uint32_t accountId, PlayerState& player) {
    const auto pending = server.store().pendingPayments(accountId);
    if (pending.empty())
        return;
    PlayerState credited = player;
    std::vector<std::string> orders;
    // The credits add up on one copy: orders of 60 and 920 make 980 and level 2.
    for (const Store::Payment& payment : pending) {
        credit(credited, payment.money);
        orders.push_back(payment.order);
    }
    if (server.store().creditPayments(accountId, orders, credited))
        player = std::move(credited);
}

void addPaymentRules(Handlers& handlers) {
    handlers.on<Client2WorldDrawPelmConsume>(
        Where::Player, [](Context& context, const auto& request) { confirm(context, request.order); });
    handlers.on<Client2WorldDrawExtConsume>(
        Where::Player, [](Context& context, const auto& request) { confirm(context, request.order); });
}

} // namespace practice
