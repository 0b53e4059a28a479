#pragma once

// The player and its base record: the loading chain's first replies, naming, creation and the push that
// changes one base value.

#include "Net/Receivers/Receive.h"

void ProcessLoginGetPlayerInfoResult(protocol::Bytes body);
void ProcessCreatePlayerResult(protocol::Bytes body);
void ProcessUpdateAccountInfoResult(protocol::Bytes body);
void ProcessGetBaseInfoExResult(protocol::Bytes body);
void ProcessPlayerBaseProChange(protocol::Bytes body);
void ProcessChangeNameResult(protocol::Bytes body);

std::span<const ReceiverRow> playerReceivers();
