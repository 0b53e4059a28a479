/*
 * Declares the handlers for land messages and landReceivers, whose span views a static table
 * pairing message ids with handlers.
 */
#pragma once

// Land, building and map-change replies and pushes.

#include "Net/Receivers/Receive.h"

void ProcessGetMapInfoResult(protocol::Bytes body);
void ProcessBuildUpResult(protocol::Bytes body);

void ProcessBuildCreateResult(protocol::Bytes body);
void ProcessUpdateBuildInfo(protocol::Bytes body);
void ProcessBuyLandResult(protocol::Bytes body);
void ProcessChangeMapResult(protocol::Bytes body);

std::span<const ReceiverRow> landReceivers();
