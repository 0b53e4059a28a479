#pragma once

// Building-service replies: the cure, the paid drill, the training from the experience cache, the
// drill ground's troop training and the levy. The counters they change arrive as user-info and base-value
// pushes.

#include "Net/Receivers/Receive.h"

void ProcessCureHeroResult(protocol::Bytes body);
void ProcessTrainResult(protocol::Bytes body);
void ProcessExpCacheHeroResult(protocol::Bytes body);
void ProcessDratResult(protocol::Bytes body);
void ProcessCollectResult(protocol::Bytes body);

std::span<const ReceiverRow> serviceReceivers();
