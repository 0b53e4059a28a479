#pragma once

// Item and temporary-item replies and pushes.

#include "Net/Receivers/Receive.h"

void ProcessGetItemListResult(protocol::Bytes body);
void ProcessGetTempItemListResult(protocol::Bytes body);

std::span<const ReceiverRow> itemReceivers();
