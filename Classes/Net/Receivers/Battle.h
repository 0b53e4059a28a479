#pragma once

// Battle-point and fight-report replies and pushes.

#include "Net/Receivers/Receive.h"

void ProcessGetBattleInfoResult(protocol::Bytes body);
/// One battle point won or changed; the open battle-point list redraws.
void ProcessUpdateBattlePointInfoResult(protocol::Bytes body);
/// The attack's answer: the rewards and the report, whose fight the board opens; a refusal releases the
/// held messages, says why and ends a landing's move.
void ProcessAttackBattleResult(protocol::Bytes body);
/// A stored fight to watch again.
void ProcessGetFightReportResult(protocol::Bytes body);

std::span<const ReceiverRow> battleReceivers();
