#pragma once

// Item and temporary-item requests.

#include "Game/Rules/ItemFigures.h"
#include "Net/Protocol/Item.h"

#include <cstdint>

int NetGetItemList_Equit();
int NetGetItemList_Card();
int NetGetItemList_Misce();
/// The three bags in the loading chain's order: equipment, cards, then the other items, whose answer
/// moves the chain on. -1 when any send failed.
int NetGetItemList();
int NetGetTempItemList();
/// Buys behind the waiting blanket: kind 1 an offer of the blacksmith (by item id).
int NetBuyItem(uint8_t kind, int32_t item);
/// Sells `count` of the item with that GUID from its bag.
int NetDelItem(protocol::ItemPacketType bag, int64_t guid, uint8_t count);
/// Puts the piece into the hero's slot, or takes it off when the hero wears it there.
int NetEquitItem(HeroEquipType slot, int32_t heroId, int64_t guid);
/// Strengthens the piece: mode 0 for gold, 1 for money as well.
int NetQiangHuaItem(uint8_t mode, int64_t guid);

/// Takes the temporary item at a position of the pack into its bag.
int NetTakeTempItem(int index);
/// Uses an item or a card; the caller builds the record, which is sent as it stands. No waiting blanket of
/// its own.
int NetUseItem(const protocol::Client2WorldUseItem& record);
