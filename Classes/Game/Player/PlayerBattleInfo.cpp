/*
 * Keeps battle points in a map by id: a full reply replaces them, a push changes one through
 * applyUpdate, and a lookup points into the map or gives null.
 */
#include "Game/Player/PlayerBattleInfo.h"

#include "Game/Player/UpdateType.h"

using namespace protocol;

void PlayerBattleInfo::OnGetBattleInfo(const World2ClientGetBattleInfoResult& reply) {
    points.clear();
    for (const Msg_PlayerBattle& point : reply.points)
        points.try_emplace(point.battlePointId, point);
}

void PlayerBattleInfo::UpdateBattlePointInfo(const World2ClientUpdateBattlePointInfoResult& push) {
    applyUpdate(points, push.change, push.point.battlePointId, push.point);
}

const Msg_PlayerBattle* PlayerBattleInfo::FindBattlePointInfo(int id) const {
    // Id 65537 finds point 1.
    const auto found = points.find(static_cast<uint16_t>(id));
    return found == points.end() ? nullptr : &found->second;
}
