#pragma once

// Move and turn replies and pushes, with the two small messages of the heads-up display.

#include "Net/Receivers/Receive.h"

void ProcessBuyMobilePointResult(protocol::Bytes body);
void ProcessBlockUpdate(protocol::Bytes body);

std::span<const ReceiverRow> moveReceivers();
