/*
 * Sends the mission, ranking, gift and new-player help requests. Collecting a prize or a gift goes
 * behind the waiting blanket, while the other requests leave the screen free.
 */
#include "Net/Senders/Mission.h"

#include "Net/Protocol/Mission.h"
#include "Net/Senders/Send.h"

using namespace protocol;

int NetGetMissionPrize(int32_t mission) {
    return sendBehindBlanket(Client2WorldGetMissionPrize{.missionId = mission});
}

int NetGetMyPvpInfo() {
    return sendRequest(Client2WorldGetMyPvpInfo{});
}

int NetGetRankingInfo(uint8_t page) {
    return sendRequest(Client2WorldGetRankingInfo{.page = page});
}

int NetGetGift(int32_t gift) {
    return sendBehindBlanket(Client2WorldGetGift{.giftId = gift});
}

int NetNewPlayHelpPlus() {
    return sendRequest(Client2WorldGetNewPlayHelpNumPush{});
}
