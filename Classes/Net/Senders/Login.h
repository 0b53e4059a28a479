#pragma once

// The login road: the login server's server list, the three logins, the server choice and the server
// change. The gate login has no sender: the gate's link notice sends it.

#include <cstdint>
#include <string_view>

int NetGetServerList();
/// Asks the server to issue an account; nothing in the game calls it.
int NetGetSystemAccount();
/// Refuses either text longer than its 20-byte field.
int NetLoginAccount(std::string_view account, std::string_view password);
/// The second platform's login, behind the blanket; the ticket keeps at most 32 characters.
int NetSendLoginToPelm(uint32_t userId, std::string_view ticket);
/// Another platform's login, behind the blanket.
int NetSendLoginToOhtherPlatForm(uint8_t platform, uint32_t userId, std::string_view ticket);
int NetSelServer(int server);
/// Nothing in the game calls it; the low 16 bits of the id go.
int NetChangeServer(int server);
