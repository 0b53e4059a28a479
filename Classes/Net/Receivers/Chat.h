#pragma once

// Chat and announcement replies and pushes.

#include "Net/Receivers/Receive.h"

void ProcessSendChatResult(protocol::Bytes body);
void ProcessRecvChat(protocol::Bytes body);

void ProcessPromptUpdateResult(protocol::Bytes body);

std::span<const ReceiverRow> chatReceivers();
