/*
 * Declares handlers that each take one raw message body, plus heroReceivers, which hands out a
 * read-only span of receiver rows that the caller does not own.
 */
#pragma once

// Hero replies and pushes.

#include "Net/Receivers/Receive.h"

void ProcessGetHeroListResult(protocol::Bytes body);
void ProcessGetLaidoffHeroListResult(protocol::Bytes body);
void ProcessWordHeroResult(protocol::Bytes body);
void ProcessLaidoffHeroResult(protocol::Bytes body);
void ProcessUpdateHeroInfoResult(protocol::Bytes body);
void ProcessUpdateLaidoffHeroInfoResult(protocol::Bytes body);
void ProcessEnlistHeroResult(protocol::Bytes body);
void ProcessGuessToHeroResult(protocol::Bytes body);

void ProcessGetRefreshHeroResult(protocol::Bytes body);

std::span<const ReceiverRow> heroReceivers();
