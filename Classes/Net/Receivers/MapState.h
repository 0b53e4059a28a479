#pragma once

// The map-entry lists and the map-state pushes.

#include "Net/Receivers/Receive.h"

void ProcessGetNpcListInfoResult(protocol::Bytes body);
void ProcessGetMapStateInfoResult(protocol::Bytes body);
void ProcessGetPassedMapInfoResult(protocol::Bytes body);

std::span<const ReceiverRow> mapStateReceivers();
