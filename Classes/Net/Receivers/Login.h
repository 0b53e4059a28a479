#pragma once

// The login road's replies: both link notices, the server list, the logins, the server choice and
// change, the gate login and the kick of a repeated login.

#include "Net/Receivers/Receive.h"

#include <cstdint>
#include <string>

/// What the login road keeps between its replies.
struct LoginValues {
    uint32_t m_nAccountID = 0; // from the login reply, for the gate login
    std::string m_nHashKey;    // the gate key of the server choice or change
};
LoginValues& loginValues();

void ProcessCommonLoginSuceed(protocol::Bytes body);
void ProcessCommonGateSuceed(protocol::Bytes body);
void ProcessGetServerListResult(protocol::Bytes body);
void ProcessGetSystemAccountResult(protocol::Bytes body);
void ProcessLoginResult(protocol::Bytes body);
void ProcessSelServerResult(protocol::Bytes body);
void ProcessLoginGateServerResult(protocol::Bytes body);
void ProcessChangeServerResult(protocol::Bytes body);
void ProcessGate2ClientKickRepeat(protocol::Bytes body);

std::span<const ReceiverRow> loginReceivers();
