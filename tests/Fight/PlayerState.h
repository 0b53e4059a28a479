#pragma once

// The player's state as the server would have reported it, and a loopback server that notes the
// requests the pages send.

#include "Game/Player/Player.h"
#include "Game/Player/PlayerBattleInfo.h"
#include "Net/NetManager.h"
#include "Net/Protocol/Battle.h"
#include "Net/Protocol/Framing.h"
#include "support/Loopback.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <vector>

namespace fight_test {

struct Standing {
    uint32_t movePoints = 40;
    uint32_t challenges = 3;
    int32_t troops = 500;
    bool lineUp = true;
};

/// What the start buttons check, as the server last said.
inline void givePlayer(const Standing& standing) {
    Player& player = *Player::Instance();
    protocol::World2ClientGetUserInfoResult info;
    info.values.assign(40, 0);
    player.OnGetUserInfo(info);
    player.SetUserInfo(UserInfoType::MovePoints, standing.movePoints);
    player.SetUserInfo(UserInfoType::PvpChallengesLeft, standing.challenges);
    player.SetTroops(standing.troops);
    protocol::World2ClientGetQueueInfoResult queues;
    queues.selected = 1;
    queues.queues.push_back({1, 10, {standing.lineUp ? 1 : 0, 0, 0, 0, 0}});
    player.OnGetQueueInfo(queues);
}

/// The player's battle-point records: `count` points from the first battle's, `stars` each.
inline void giveBattleRecords(const std::vector<protocol::Msg_PlayerBattle>& points) {
    protocol::World2ClientGetBattleInfoResult reply;
    reply.points = points;
    PlayerBattleInfo::Instance()->OnGetBattleInfo(reply);
}

/// A game server on its own loopback address that reads what the client sends.
class RequestLog {
public:
    explicit RequestLog(std::string address) : peer(std::move(address)) {
        NetManager& net = NetManager::instance();
        net.Init();
        EXPECT_EQ(net.Connect(peer.address(), peer.port()), 1);
        peer.accept();
        EXPECT_EQ(peer.receive(protocol::kGreetingSize).size(), protocol::kGreetingSize);
    }
    ~RequestLog() { NetManager::instance().Relase(); }

    /// The next request's body, from its message id on.
    std::vector<uint8_t> next() {
        const std::vector<uint8_t> head = peer.receive(protocol::kShortHeadSize);
        if (head.size() != protocol::kShortHeadSize)
            return {};
        return peer.receive(size_t(head[1] | head[2] << 8));
    }
    bool nothingMore() { return peer.receivedNothingMore(); }

private:
    LoopbackPeer peer;
};

inline std::vector<uint8_t> bytes(std::initializer_list<int> values) {
    std::vector<uint8_t> out;
    for (int value : values)
        out.push_back(uint8_t(value));
    return out;
}

} // namespace fight_test
