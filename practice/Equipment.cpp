// The items of the player's bags: the blacksmith's offers and buying them, selling, putting a piece on or
// taking it off, and strengthening it for gold, or for money on top as a sure success.

#include "practice/Changes.h"
#include "practice/Missions.h"
#include "practice/Rules.h"
#include "practice/Server.h"
#include "practice/Shop.h"
#include "practice/World.h"

#include "Config/ConsoInfoManager.h"
#include "Config/ItemInfoManager.h"
#include "Game/Rules/ItemFigures.h"
#include "Game/Rules/ItemValues.h"

#include <algorithm>
#include <vector>

namespace practice {

namespace {

using namespace protocol;

/// What `Client2WorldBuyItem` buys from: the blacksmith's offers of this visit.
constexpr uint8_t kFromBlacksmith = 1;
/// The ids of equipment are below this.
constexpr int32_t kFirstNonEquipment = 5000;
// The most offers one visit shows; buying does not refill a place.
constexpr size_t kOffers = 8;
/// An offer bought on this visit, in the server's copy.
constexpr int32_t kSoldOut = -1;
// A roll below this is compared with the success percentage: at 30, rolls 0 to 29 succeed.
constexpr int kPercent = 100;
enum class StrengthenMode : uint8_t { Gold = 0, Money = 1 };

/// The item bag holds the items and the pieces nobody wears.
bool bagIsFull(const PlayerState& player) {
    // A worn piece has the id of its hero, which is above zero, and takes up no room.
    const auto unworn =
        std::ranges::count_if(player.equipment, [](const auto& piece) { return piece.heroId <= 0; });
    // Stacks count once whatever their size. With a capacity of 20, 12 items and 8 unworn pieces
    // fill the bag.
    return static_cast<int64_t>(player.items.size()) + unworn >= player.bagCapacity;
}

// Gold that the steps up to this level cost at table prices: level 3 adds rows 1, 2 and 3, level 0
// gives 0. Gold lost in failed tries is not in it. The sale price of a piece builds on this sum.
int32_t strengthenCosts(int level) {
    int32_t costs = 0;
    for (int reached = 1; reached <= level; ++reached)
        if (const ConsoInfo* cost = ConsoInfoManager::Instance()->FindConsoInfo(reached))
            costs += cost->goldCost;
    return costs;
}

// Draws a new set on each request and replaces the one before, so buy only accepts what was shown
// last.
void showOffers(Context& context) {
    if (!standsOn(context, MapBlockType::Blacksmith))
        return context.refuse(Refusal::BadTarget);
    std::vector<int32_t> stock;
    // The stock is every id in the equipment range that has both a slot and an item row.
    for (int32_t id = 1; id < kFirstNonEquipment; ++id)
        if (slotOfItem(id) && ItemInfoManager::Instance()->FindItemInfo(id))
            stock.push_back(id);
    auto& offers = context.session().smithOffers;
    // Cleared first because a short stock fills fewer places: three pieces in stock leave five
    // zeros, and zero means no offer.
    offers.fill(0);
    for (size_t offer = 0; offer < kOffers && !stock.empty(); ++offer) {
        const auto pick = static_cast<size_t>(context.server.chance().below(static_cast<int>(stock.size())));
        offers[offer] = stock[pick];
        // Taking the pick out keeps the offers distinct. From 7, 9 and 12, pick 1 offers 9 and
        // leaves 7 and 12 for the next draw.
        stock.erase(stock.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    context.send(World2ClientGetRefreshItemResult{ResultCode::Success, offers});
}

// Sends mall and exchange purchases to their own functions; the rest handles the blacksmith. The
// tests all come before the first change, so a refused purchase leaves offer, gold and bag as they
// were.
void buy(Context& context, const Client2WorldBuyItem& request) {
    PlayerState& player = context.player();
    switch (static_cast<Purchase>(request.kind)) {
    case Purchase::Mall: return buyFromMall(context, request.item);
    case Purchase::Exchange: return exchangeGold(context, request.item);
    case Purchase::Blacksmith: break;
    default: return context.refuse(Refusal::BadRequest);
    }
    auto& offers = context.session().smithOffers;
    const auto offer = std::ranges::find(offers, request.item);
    // Ids of zero and below are refused even when found, since 0 marks an empty place and kSoldOut
    // a bought one.
    if (request.kind != kFromBlacksmith || request.item <= 0 || offer == offers.end() ||
        !standsOn(context, MapBlockType::Blacksmith))
        return context.refuse(Refusal::BadTarget);
    const BaseItemInfo* row = ItemInfoManager::Instance()->FindItemInfo(request.item);
    if (!row)
        return context.refuse(Refusal::NoItem);
    if (bagIsFull(player))
        return context.refuse(Refusal::BagFull);
    if (player.base.gold < row->price)
        return context.refuse(Refusal::NoGold);
    *offer = kSoldOut;
    changeBase(context, BaseProperty::Gold, -row->price);
    // The guid comes from the player's own counter, which moves on so that no later piece gets the
    // same one.
    const Msg_PlayerItemInfo piece{player.nextGuid++, request.item, 0, 1, 0};
    player.equipment.push_back(piece);
    // Saved once the gold, the piece and the counter have all changed, and before the client hears
    // of the piece.
    context.save();
    pushItem(context, ItemPacketType::Equipment, piece, UpdateType::Add);
    context.send(World2ClientBuyItemResult{ResultCode::Success, request.item});
}

// Sells one unit per request, even from a stack.
void sell(Context& context, const Client2WorldDelItem& request) {
    PlayerState& player = context.player();
    std::vector<Msg_PlayerItemInfo>* bag = player.bag(static_cast<ItemPacketType>(request.bag));
    if (!bag)
        return context.refuse(Refusal::BadRequest);
    const auto found = std::ranges::find(*bag, request.guid, &Msg_PlayerItemInfo::guid);
    if (found == bag->end())
        return context.refuse(Refusal::NoItem);
    // A worn piece has to be taken off first; otherwise the hero's slot would keep the guid of a
    // piece that is gone.
    if (found->heroId > 0)
        return context.refuse(Refusal::HeroBusy);
    const BaseItemInfo* row = ItemInfoManager::Instance()->FindItemInfo(found->baseId);
    // The price for bags other than the two below. Equipment is priced from its row and
    // strengthening, items at their row's price; without a row either one sells for 0.
    int32_t price = kCardSalePrice;
    if (static_cast<ItemPacketType>(request.bag) == ItemPacketType::Equipment)
        price = row ? equipmentSalePrice(row->price, strengthenCosts(found->level), row->saleShare) : 0;
    else if (static_cast<ItemPacketType>(request.bag) == ItemPacketType::Items)
        price = row ? row->price : 0;
    // A copy, because the erase below ends the iterator and the client still has to be told which
    // item went.
    Msg_PlayerItemInfo sold = *found;
    UpdateType change = UpdateType::Delete;
    // A stack of 5 becomes 4 and is sent as an update; a last unit is removed and sent as a
    // deletion.
    if (found->count > 1) {
        --found->count;
        sold = *found;
        change = UpdateType::Update;
    } else {
        bag->erase(found);
    }
    context.save();
    pushItem(context, static_cast<ItemPacketType>(request.bag), sold, change);
    changeBase(context, BaseProperty::Gold, price);
    context.send(World2ClientDelItemResult{ResultCode::Success, {}});
}

/// Puts the piece into the hero's slot, or takes it off when the hero wears it there.
void equip(Context& context, const Client2WorldEquipItem& request) {
    PlayerState& player = context.player();
    Msg_PlayerHeroInfo* hero = player.hero(request.heroId);
    Msg_PlayerItemInfo* piece = player.item(ItemPacketType::Equipment, request.guid);
    if (!hero)
        return context.refuse(Refusal::NoHero);
    if (!piece)
        return context.refuse(Refusal::NoItem);
    // Has to come before the slot is used as an index into the hero's equipment.
    if (request.slot >= kEquipSlots)
        return context.refuse(Refusal::BadRequest);
    // Who wears what is written down twice, as the guid in the hero's slot and as heroId on the
    // piece. Both sides have to change together.
    int64_t& worn = hero->equipment[request.slot];
    // Tested before the checks below, because a piece being taken off has a heroId and would be
    // refused as busy.
    if (worn == request.guid) {
        worn = 0;
        piece->heroId = 0;
        hero->soldiers = fullSoldiers(player, *hero);
        context.save();
        pushItem(context, ItemPacketType::Equipment, *piece, UpdateType::Update);
        pushHero(context, *hero, UpdateType::Update);
        return context.send(World2ClientEquipItemResult{ResultCode::Success});
    }
    if (!fitsSlot(static_cast<HeroEquipType>(request.slot), piece->baseId))
        return context.refuse(Refusal::BadTarget);
    // Also stops a piece that the same hero wears in another slot.
    if (piece->heroId > 0)
        return context.refuse(Refusal::HeroBusy);
    // The piece worn so far goes back to the bag: with heroId 0 it counts as unworn again.
    if (Msg_PlayerItemInfo* old = player.item(ItemPacketType::Equipment, worn)) {
        old->heroId = 0;
        pushItem(context, ItemPacketType::Equipment, *old, UpdateType::Update);
    }
    worn = request.guid;
    piece->heroId = hero->heroId;
    // Worked out only after the slot has changed, so that the new piece counts.
    hero->soldiers = fullSoldiers(player, *hero);
    context.save();
    pushItem(context, ItemPacketType::Equipment, *piece, UpdateType::Update);
    pushHero(context, *hero, UpdateType::Update);
    context.send(World2ClientEquipItemResult{ResultCode::Success});
}

// Raises a piece by one level. Gold is due in both modes; money comes on top and replaces the
// roll.
void strengthen(Context& context, const Client2WorldConsoItem& request) {
    PlayerState& player = context.player();
    Msg_PlayerItemInfo* piece = player.item(ItemPacketType::Equipment, request.guid);
    if (!piece)
        return context.refuse(Refusal::NoItem);
    // A table without a row for the next level is what marks the highest level.
    const ConsoInfo* next = ConsoInfoManager::Instance()->FindConsoInfo(piece->level + 1);
    if (!next)
        return context.refuse(Refusal::MaxLevel);
    if (player.base.gold < next->goldCost)
        return context.refuse(Refusal::NoGold);
    // Any other mode value is treated as a try for gold alone, with a money price of 0.
    const bool paid = request.mode == static_cast<uint8_t>(StrengthenMode::Money);
    const int32_t price = paid ? paidStrengthenPrice(next->successPercent) : 0;
    if (player.base.money < price)
        return context.refuse(Refusal::NoMoney);
    // Both prices are taken before the roll, so a failed try is not refunded.
    changeBase(context, BaseProperty::Gold, -next->goldCost);
    changeBase(context, BaseProperty::Money, -price);
    // A paid try skips the draw altogether and leaves the random sequence where it was.
    const bool succeeded = paid || context.server.chance().below(kPercent) < next->successPercent;
    if (!succeeded)
        return context.refuse(Refusal::StrengthenFailed);
    ++piece->level;
    // An unworn piece has no wearer to bring up to date.
    if (Msg_PlayerHeroInfo* wearer = player.hero(piece->heroId))
        wearer->soldiers = fullSoldiers(player, *wearer);
    missionEvent(context, Goal::Strengthens);
    context.save();
    pushItem(context, ItemPacketType::Equipment, *piece, UpdateType::Update);
    context.send(World2ClientConsoItemResult{ResultCode::Success, 0});
}

} // namespace

// Registers the handlers for these requests, all under Where::Player. The first needs a lambda
// because showOffers takes no request.
void addEquipmentRules(Handlers& handlers) {
    handlers.on<Client2WorldGetRefreshItemInfo>(Where::Player,
                                                [](Context& context, const auto&) { showOffers(context); });
    handlers.on<Client2WorldBuyItem>(Where::Player, buy);
    handlers.on<Client2WorldDelItem>(Where::Player, sell);
    handlers.on<Client2WorldEquipItem>(Where::Player, equip);
    handlers.on<Client2WorldConsoItem>(Where::Player, strengthen);
}

} // namespace practice
