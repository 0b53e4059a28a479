#pragma once

// Move and turn replies and pushes, with the two small messages of the heads-up display.

#include "Net/Receivers/Receive.h"

void ProcessBuyMobilePointResult(protocol::Bytes body);
void ProcessBlockUpdate(protocol::Bytes body);

void ProcessLoginPlayerMoveResult(protocol::Bytes body);
void ProcessLoginUpdateMapMoveInfoResult(protocol::Bytes body);
void ProcessObjectMoveEnd(protocol::Bytes body);
void ProcessUpdateRandEventResult(protocol::Bytes body);
void ProcessGetEndCurrentActResult(protocol::Bytes body);
void ProcessUpdateUseCardInfo(protocol::Bytes body);
void ProcessChangeDirResult(protocol::Bytes body);

std::span<const ReceiverRow> moveReceivers();
