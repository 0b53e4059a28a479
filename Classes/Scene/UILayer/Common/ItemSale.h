#pragma once

// The item a page offers for sale, held by its GUID: the sell box asks about it and its OK deletes it, so
// that a bag push between the question and the answer cannot make it sell another piece.

#include "Net/Protocol/Item.h"
#include "Widget/UIHooks.h"

#include <cstdint>

/// Remembers the offer; the page then opens the sell box (message type 0).
void offerForSale(protocol::ItemPacketType bag, int64_t guid);
/// What the sell box names: the offered record with its price and name, if the bag still holds it.
SaleOffer itemOffered();
/// The sell box's question and its OK: the offer, and the delete request of one of it.
void addSaleHooks(UIHooks& hooks);
