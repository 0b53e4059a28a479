#pragma once

// The server clock, the user-info values and the payment confirmation.

#include "Net/Receivers/Receive.h"

void ProcessGetServerTimeResult(protocol::Bytes body);
void ProcessGetUserInfoResult(protocol::Bytes body);
void ProcessUpdateUserInfo(protocol::Bytes body);
void ProcessDrawPelmConsumeResult(protocol::Bytes body);

std::span<const ReceiverRow> userInfoReceivers();
