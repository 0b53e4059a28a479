#pragma once

// Formations (queues on the wire: line-ups of up to five heroes) and the technologies of the
// art-of-war hall.

#include "Net/Protocol/Codec.h"

#include <array>
#include <vector>

namespace protocol {

/// A formation, 22 bytes.
struct Msg_PlayerQueueHeroInfo {
    uint8_t queueId{}; // formation table key
    uint8_t level{};
    std::array<int32_t, 5> heroIds{}; // in position order; 0 or less: empty

    void fields(auto& io) { io(queueId, level, heroIds); }
};

/// A technology learnt, 3 bytes.
struct Msg_PlayerTechnologInfo {
    uint16_t technologyId{}; // technology table key; the player state keys by the low byte
    uint8_t level{};

    void fields(auto& io) { io(technologyId, level); }
};

struct Client2WorldGetQueueInfo {
    static constexpr MsgId kId = MsgId::GetQueueInfo;
    void fields(auto&) {}
};

struct Client2WorldSaveQueueInfo {
    static constexpr MsgId kId = MsgId::SaveQueueInfo;
    uint8_t selected{}; // the formation to be the selected one
    Msg_PlayerQueueHeroInfo queue;

    void fields(auto& io) { io(selected, queue); }
};

struct Client2WorldGetTechnologyInfo {
    static constexpr MsgId kId = MsgId::GetTechnologyInfo;
    void fields(auto&) {}
};

struct Client2WorldLearnTechnology {
    static constexpr MsgId kId = MsgId::LearnTechnology;
    uint16_t technologyId{};

    void fields(auto& io) { io(technologyId); }
};

struct World2ClientGetQueueInfoResult {
    static constexpr MsgId kId = MsgId::GetQueueInfoResult;
    ResultCode result{};
    uint8_t selected{};
    std::vector<Msg_PlayerQueueHeroInfo> queues;

    void fields(auto& io) { io(result, selected, repeatLast(queues)); }
};

struct World2ClientSaveQueueInfoResult {
    static constexpr MsgId kId = MsgId::SaveQueueInfoResult;
    ResultCode result{};

    void fields(auto& io) { io(result); }
};

struct World2ClientUpdateQueueInfoResult {
    static constexpr MsgId kId = MsgId::UpdateQueueInfoResult;
    static constexpr bool kFieldByField = true;
    uint16_t change{}; // an UpdateType
    uint8_t selected{};
    Msg_PlayerQueueHeroInfo queue;

    void fields(auto& io) { io(change, selected, queue); }
};

struct World2ClientGetTechnologyInfoResult {
    static constexpr MsgId kId = MsgId::GetTechnologyInfoResult;
    ResultCode result{};
    std::vector<Msg_PlayerTechnologInfo> technologies;

    void fields(auto& io) { io(result, repeatLast(technologies)); }
};

struct World2ClientLearnTechnologyResult {
    static constexpr MsgId kId = MsgId::LearnTechnologyResult;
    ResultCode result{};

    void fields(auto& io) { io(result); }
};

/// Must be exactly 6 bytes long; any other length is dropped.
struct World2ClientUpdateTechnologyInfo {
    static constexpr MsgId kId = MsgId::UpdateTechnologyInfo;
    uint8_t change{}; // an UpdateType, one byte here
    Msg_PlayerTechnologInfo technology;

    void fields(auto& io) { io(change, technology); }
};

} // namespace protocol
