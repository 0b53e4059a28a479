#pragma once

#include "Config/Singleton.h"
#include "Net/Protocol/Battle.h"

#include <cstdint>
#include <map>

/// The player's result at each battle point fought: its stars.
class PlayerBattleInfo : public ServerCommon::Singleton<PlayerBattleInfo> {
public:
    /// The battle list shows this many points a page.
    static constexpr unsigned kPointsPerPage = 5;

    PlayerBattleInfo() = default;

    void OnGetBattleInfo(const protocol::World2ClientGetBattleInfoResult& reply);
    /// The open battle list redraws after every push, whatever it changed.
    void UpdateBattlePointInfo(const protocol::World2ClientUpdateBattlePointInfoResult& push);
    /// By the id's low 16 bits.
    const protocol::Msg_PlayerBattle* FindBattlePointInfo(int id) const;
    /// Whole pages of points.
    int getBattleNum() const {
        return static_cast<int>(static_cast<unsigned>(points.size()) / kPointsPerPage);
    }

private:
    std::map<uint16_t, protocol::Msg_PlayerBattle> points;
};
