#pragma once

// Hero replies and pushes.

#include "Net/Receivers/Receive.h"

void ProcessGetHeroListResult(protocol::Bytes body);
void ProcessGetLaidoffHeroListResult(protocol::Bytes body);

void ProcessGetRefreshHeroInfoResult(protocol::Bytes body);

std::span<const ReceiverRow> heroReceivers();
