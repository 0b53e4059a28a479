#pragma once

// The player's items: the three bags and the pushes that change them, buying, selling, equipping, using
// and strengthening, the blacksmith's offers, and the temporary items picked up on the board.

#include "Net/Protocol/Codec.h"

#include <array>
#include <vector>

namespace protocol {

/// The item bags.
enum class ItemPacketType : uint8_t { Items = 0, Equipment = 1, Cards = 2 };

/// An item, 18 bytes.
struct Msg_PlayerItemInfo {
    int64_t guid{};   // key within its bag
    int32_t baseId{}; // item table key, by its low 16 bits
    int32_t heroId{}; // the hero who wears it; 0 or less: not worn
    uint8_t count{};
    uint8_t level{}; // strengthening level

    void fields(auto& io) { io(guid, baseId, heroId, count, level); }
};

/// A temporary item, 9 bytes.
struct Msg_PlayerTempItemInfo {
    int32_t baseId{};
    uint8_t count{};
    uint32_t expiryMs{}; // on the server clock

    void fields(auto& io) { io(baseId, count, expiryMs); }
};

struct Client2WorldGetItemList {
    static constexpr MsgId kId = MsgId::GetItemList;
    uint8_t bag{}; // an ItemPacketType

    void fields(auto& io) { io(bag); }
};

struct Client2WorldBuyItem {
    static constexpr MsgId kId = MsgId::BuyItem;
    uint8_t kind{};
    int32_t item{};

    void fields(auto& io) { io(kind, item); }
};

struct Client2WorldDelItem {
    static constexpr MsgId kId = MsgId::DelItem;
    int64_t guid{};
    uint8_t bag{};
    uint8_t count{};

    void fields(auto& io) { io(guid, bag, count); }
};

struct Client2WorldEquipItem {
    static constexpr MsgId kId = MsgId::EquipItem;
    int32_t heroId{};
    int64_t guid{};
    uint8_t slot{}; // a HeroEquipType

    void fields(auto& io) { io(heroId, guid, slot); }
};

/// Built whole by its callers.
struct Client2WorldUseItem {
    static constexpr MsgId kId = MsgId::UseItem;
    int64_t guid{};
    uint8_t bag{};      // 0 an item, 2 a card
    int32_t argument{}; // what a card needs: a pawn, a dice face or a board position; else 0
    int32_t secondArgument{};

    void fields(auto& io) { io(guid, bag, argument, secondArgument); }
};

/// Strengthens an item.
struct Client2WorldConsoItem {
    static constexpr MsgId kId = MsgId::ConsoItem;
    uint8_t mode{}; // 1 paid
    int64_t guid{};

    void fields(auto& io) { io(mode, guid); }
};

/// The blacksmith's offers.
struct Client2WorldGetRefreshItemInfo {
    static constexpr MsgId kId = MsgId::GetRefreshItemInfo;
    void fields(auto&) {}
};

struct Client2WorldGetTempItemList {
    static constexpr MsgId kId = MsgId::GetTempItemList;
    void fields(auto&) {}
};

/// Takes a temporary item into a bag.
struct Client2WorldDrawTempItem {
    static constexpr MsgId kId = MsgId::DrawTempItem;
    int16_t position{};

    void fields(auto& io) { io(position); }
};

struct World2ClientGetItemListResult {
    static constexpr MsgId kId = MsgId::GetItemListResult;
    ResultCode result{};
    uint8_t bag{};
    int16_t capacity{};
    std::vector<Msg_PlayerItemInfo> items;

    void fields(auto& io) { io(result, bag, capacity, items); }
};

/// The code a server attaches to an item push: it picks how the gain is announced, now, later or never.
enum class ItemReason : int16_t {
    Plain = 0, // announced by name
    CardBagSquare = 8004,
    MapStateObject = 8005, // the marker that gave it
    Silent = 8006,
    SilentToo = 8009,
    MapStateObjectToo = 8010,
    OtherPawn = 8011, // shown with a struck pawn's rewards
    CardBagSquareToo = 8013,
};

struct World2ClientUpdateItemInfoResult {
    static constexpr MsgId kId = MsgId::UpdateItemInfoResult;
    static constexpr bool kFieldByField = true;
    uint16_t change{}; // an UpdateType
    uint8_t bag{};
    int16_t reason{};
    Msg_PlayerItemInfo item;

    void fields(auto& io) { io(change, bag, reason, item); }
};

struct World2ClientBuyItemResult {
    static constexpr MsgId kId = MsgId::BuyItemResult;
    ResultCode result{};
    int32_t value{};

    void fields(auto& io) { io(result, value); }
};

struct World2ClientDelItemResult {
    static constexpr MsgId kId = MsgId::DelItemResult;
    ResultCode result{};
    Reserved<9> unread{};

    void fields(auto& io) { io(result, unread); }
};

struct World2ClientEquipItemResult {
    static constexpr MsgId kId = MsgId::EquipItemResult;
    ResultCode result{};

    void fields(auto& io) { io(result); }
};

struct World2ClientUseItemResult {
    static constexpr MsgId kId = MsgId::UseItemResult;
    ResultCode result{};

    void fields(auto& io) { io(result); }
};

struct World2ClientConsoItemResult {
    static constexpr MsgId kId = MsgId::ConsoItemResult;
    ResultCode result{};
    uint8_t unread{};

    void fields(auto& io) { io(result, unread); }
};

struct World2ClientGetRefreshItemResult {
    static constexpr MsgId kId = MsgId::GetRefreshItemResult;
    ResultCode result{};
    std::array<int32_t, 8> offers{}; // item base ids

    void fields(auto& io) { io(result, offers); }
};

struct World2ClientGetTempItemListResult {
    static constexpr MsgId kId = MsgId::GetTempItemListResult;
    ResultCode result{};
    std::vector<Msg_PlayerTempItemInfo> items;

    void fields(auto& io) { io(result, items); }
};

struct World2ClientUpdateTempItemInfoResult {
    static constexpr MsgId kId = MsgId::UpdateTempItemInfoResult;
    uint16_t change{}; // an UpdateType
    int16_t position{};
    Msg_PlayerTempItemInfo item;

    void fields(auto& io) { io(change, position, item); }
};

struct World2ClientDrawItemResult {
    static constexpr MsgId kId = MsgId::DrawItemResult;
    ResultCode result{};

    void fields(auto& io) { io(result); }
};

} // namespace protocol
