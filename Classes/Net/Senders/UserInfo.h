#pragma once

// The server clock, the user-info values, and confirming store payments.

#include <cstdint>
#include <string_view>

int NetGetServerTime();
int NetGetUserInfo();
/// Asks the server to check and credit a paid order. An order too long for the request goes without it.
int NetGetPelmConsume(std::string_view order);
/// Another platform's order; nothing in the game calls it.
int NetGetOtherPlatFormConsume(uint8_t platform, std::string_view order);
