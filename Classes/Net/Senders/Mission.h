#pragma once

// Mission, ranking, PvP, gift and tutorial-stage requests.

#include <cstdint>

/// The prize of a finished mission; behind the waiting blanket.
int NetGetMissionPrize(int32_t mission);
/// The player's ranking rivals; its answer also asks for the ranking page's rows.
int NetGetMyPvpInfo();
/// One page of the ranking.
int NetGetRankingInfo(uint8_t page);
/// Takes a pending gift; behind the waiting blanket.
int NetGetGift(int32_t gift);
/// A tutorial chapter is done; the server raises the tutorial stage. No reply.
int NetNewPlayHelpPlus();
