/*
 * Declares handlers that decode one item message body each and act on the player and the open
 * pages, with the table that maps message ids to them. The returned span views static storage.
 */
#pragma once

// Item and temporary-item replies and pushes.

#include "Net/Receivers/Receive.h"

void ProcessGetItemListResult(protocol::Bytes body);
void ProcessGetTempItemListResult(protocol::Bytes body);
void ProcessUpdateItemInfoResult(protocol::Bytes body);
void ProcessBuyItemResult(protocol::Bytes body);
void ProcessDelItemResult(protocol::Bytes body);
void ProcessEquipItemResult(protocol::Bytes body);
void ProcessConsoItemResult(protocol::Bytes body);
void ProcessUpdateTempItemInfoResult(protocol::Bytes body);
void ProcessDrawItemResult(protocol::Bytes body);

void ProcessGetRefreshItemResult(protocol::Bytes body);
void ProcessUseItemResult(protocol::Bytes body);

std::span<const ReceiverRow> itemReceivers();
