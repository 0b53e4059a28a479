/*
 * Sells the mall's rows and swaps money for gold. Both functions run their checks first and change
 * the player only after the last one has passed, so a refusal costs nothing. The price and VIP
 * level come from the configured offer, while what a row gives is decided here. Success is
 * answered with a World2ClientBuyItemResult, whose number is the row for the mall and the count
 * for the exchange.
 */
#include "practice/Shop.h"

#include "practice/Changes.h"
#include "practice/Rules.h"
#include "practice/Server.h"

#include "Config/VipShopManager.h"
#include "Config/ZhaocaiInfoManager.h"

#include <algorithm>

namespace practice {

namespace {

using namespace protocol;

constexpr int32_t kCardSlotRow = 10;
constexpr uint16_t kCardBag = 0;
constexpr int16_t kMostCardSlots = 30;

/// What each row of the shop's goods gives.
struct Goods {
    int32_t row;
    int32_t itemId;
};

// A row needs an entry here as well as a configured offer: row 12 gives item 50003, while an offer
// without an entry is refused before any money is taken.
constexpr Goods kGoods[] = {{11, 22003}, {12, 50003}, {13, 60001}, {14, 20024}};

} // namespace

void buyFromMall(Context& context, int32_t row) {
    PlayerState& player = context.player();
    const VipShopInfo* offer = VipShopManager::Instance()->FindItemInfo(row);
    if (!offer)
        return context.refuse(Refusal::BadTarget);
    if (player.value(UserInfoType::VipLevel) < static_cast<uint32_t>(offer->vipLevel))
        return context.refuse(Refusal::LevelTooLow);
    if (player.base.money < offer->price)
        return context.refuse(Refusal::NoMoney);
    // This row gives no item, so it is handled before the lookup in kGoods, which has no entry for
    // it, and needs no room in the bag. With 29 slots the purchase makes 30; with 30 it is
    // refused.
    if (row == kCardSlotRow) {
        if (player.cardCapacity >= kMostCardSlots)
            return context.refuse(Refusal::MaxLevel);
        changeBase(context, BaseProperty::Money, -offer->price);
        ++player.cardCapacity;
        context.save();
        context.send(World2ClientBlockUpdate{kCardBag, player.cardCapacity, {}});
        return context.send(World2ClientBuyItemResult{ResultCode::Success, row});
    }
    const auto goods = std::ranges::find(kGoods, row, &Goods::row);
    if (goods == std::end(kGoods))
        return context.refuse(Refusal::BadTarget);
    if (!hasRoomFor(player, goods->itemId))
        return context.refuse(Refusal::BagFull);
    changeBase(context, BaseProperty::Money, -offer->price);
    addItem(context, goods->itemId);
    context.send(World2ClientBuyItemResult{ResultCode::Success, row});
}

void exchangeGold(Context& context, int32_t count) {
    PlayerState& player = context.player();
    const ZhaocaiInfo* rates = ZhaocaiInfoManager::Instance()->FindZhaocaiInfo(player.base.level);
    const uint32_t left = player.value(UserInfoType::ExchangesLeft);
    // A count of 0 would pass the limit check below, and a negative one would turn into a huge
    // number in its cast.
    if (!rates || count <= 0)
        return context.refuse(Refusal::BadRequest);
    if (static_cast<uint32_t>(count) > left)
        return context.refuse(Refusal::NoneLeft);
    const uint32_t made = player.value(UserInfoType::ExchangesMade);
    // The price depends on the exchanges already made as well as on the count. It is compared with
    // the money at 64 bits and narrowed only after that check.
    const int64_t price = rates->costOfExchanges(static_cast<int>(made), count);
    if (player.base.money < price)
        return context.refuse(Refusal::NoMoney);
    changeBase(context, BaseProperty::Money, -static_cast<int32_t>(price));
    changeBase(context, BaseProperty::Gold, rates->goldPerExchange * count, ChangeSource::GoldShown);
    // Both counters start from the values read above: 2 made and 5 left become 5 and 2 after an
    // exchange of 3.
    setInfo(context, UserInfoType::ExchangesMade, made + static_cast<uint32_t>(count));
    setInfo(context, UserInfoType::ExchangesLeft, left - static_cast<uint32_t>(count));
    context.send(World2ClientBuyItemResult{ResultCode::Success, count});
}

} // namespace practice
