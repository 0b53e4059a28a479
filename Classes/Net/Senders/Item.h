#pragma once

// Item and temporary-item requests.

#include "Net/Protocol/Item.h"

int NetGetItemList_Equit();
int NetGetItemList_Card();
int NetGetItemList_Misce();
/// The three bags in the loading chain's order: equipment, cards, then the other items, whose answer
/// moves the chain on. -1 when any send failed.
int NetGetItemList();
int NetGetTempItemList();

/// Takes the temporary item at a position of the pack into its bag.
int NetTakeTempItem(int index);
/// Sends the caller's record as it stands.
int NetUseItem(const protocol::Client2WorldUseItem& record);
