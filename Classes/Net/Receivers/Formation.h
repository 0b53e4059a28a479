#pragma once

// Formation and technology replies and pushes.

#include "Net/Receivers/Receive.h"

void ProcessGetQueueInfoResult(protocol::Bytes body);
void ProcessGetTechnologyInfoResult(protocol::Bytes body);
void ProcessSaveQueueInfoResult(protocol::Bytes body);
void ProcessUpdateQueueInfoResult(protocol::Bytes body);
void ProcessLearnTechnologyResult(protocol::Bytes body);
/// Dropped unless exactly its six bytes long.
void ProcessUpdateTechnologyInfo(protocol::Bytes body);

std::span<const ReceiverRow> formationReceivers();
