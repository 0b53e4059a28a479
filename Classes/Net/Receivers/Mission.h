#pragma once

// Mission, ranking, PvP and gift replies and pushes.

#include "Net/Receivers/Receive.h"

void ProcessPublishMission(protocol::Bytes body);
void ProcessGetMissionPrizeResult(protocol::Bytes body);
void ProcessGetMyPvpInfoResult(protocol::Bytes body);
void ProcessGetRankingInfoResult(protocol::Bytes body);
void ProcessGetGiftResult(protocol::Bytes body);
void ProcessPublishGift(protocol::Bytes body);

std::span<const ReceiverRow> missionReceivers();
