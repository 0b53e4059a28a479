#pragma once

// Chat and announcement requests.

#include <cstdint>

/// Asks for the announcement board; it has no reply of its own.
int NetGetAnnounce();
/// Sends a line on a channel; the private channel needs a target. Nothing is sent without a text. The
/// target keeps at most 31 bytes and the text 79, cut between characters.
int NetSendChat(uint8_t channel, const char* text, const char* target);
