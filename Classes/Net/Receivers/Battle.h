#pragma once

// Battle-point and fight-report replies and pushes.

#include "Net/Receivers/Receive.h"

void ProcessGetBattleInfoResult(protocol::Bytes body);

std::span<const ReceiverRow> battleReceivers();
