/*
 * Sends the battle requests; only the attack goes behind the waiting blanket, the queries for won
 * points and stored fights are plain sends.
 */
#include "Net/Senders/Battle.h"

#include "Net/Protocol/Battle.h"
#include "Net/Senders/Send.h"

using namespace protocol;

int NetBattleInfo() {
    return sendRequest(Client2WorldGetBattleInfo{});
}

int NetAttackBattlePoint(FightType type, int target) {
    return sendBehindBlanket(
        Client2WorldAttackBattlePoint{static_cast<uint8_t>(type), static_cast<int16_t>(target)});
}

int NetGetFightInfo(int battlePoint, uint8_t number) {
    return sendRequest(Client2WorldGetFightReportByBattle{battlePoint, number});
}

// Chosen by argument count: one argument means a GUID, two a battle point. The GUID is widened to
// 64 bits, so only values that fit an int can be asked for.
int NetGetFightInfo(int guid) {
    return sendRequest(Client2WorldGetFightReport{static_cast<int64_t>(guid)});
}
