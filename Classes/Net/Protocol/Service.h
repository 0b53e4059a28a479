#pragma once

// The services of the board's buildings and the levy page: cure, paid drill, experience cache, levy and
// troop training. Every reply carries only its result.

#include "Net/Protocol/Codec.h"

namespace protocol {

/// The ordinary action, or its paid variant confirmed in a message box.
enum class ClientEventType : uint8_t { Ordinary = 0, Paid = 1 };

struct Client2WorldCureHero {
    static constexpr MsgId kId = MsgId::CureHero;
    uint8_t event{}; // a ClientEventType
    int32_t heroId{};

    void fields(auto& io) { io(event, heroId); }
};

/// The paid drill.
struct Client2WorldTrain {
    static constexpr MsgId kId = MsgId::Train;
    uint8_t event{};

    void fields(auto& io) { io(event); }
};

/// Moves experience from the cache to a hero.
struct Client2WorldExpCacheHero {
    static constexpr MsgId kId = MsgId::ExpCacheHero;
    uint8_t amount{};
    int32_t heroId{};

    void fields(auto& io) { io(amount, heroId); }
};

/// The levy.
struct Client2WorldCollect {
    static constexpr MsgId kId = MsgId::Collect;
    uint8_t event{};

    void fields(auto& io) { io(event); }
};

/// The drill ground's troop training.
struct Client2WorldDrat {
    static constexpr MsgId kId = MsgId::Drat;
    uint8_t event{};

    void fields(auto& io) { io(event); }
};

struct World2ClientCureHeroResult {
    static constexpr MsgId kId = MsgId::CureHeroResult;
    ResultCode result{};

    void fields(auto& io) { io(result); }
};

struct World2ClientTrainResult {
    static constexpr MsgId kId = MsgId::TrainResult;
    ResultCode result{};

    void fields(auto& io) { io(result); }
};

struct World2ClientExpCacheHeroResult {
    static constexpr MsgId kId = MsgId::ExpCacheHeroResult;
    ResultCode result{};

    void fields(auto& io) { io(result); }
};

struct World2ClientCollectResult {
    static constexpr MsgId kId = MsgId::CollectResult;
    ResultCode result{};

    void fields(auto& io) { io(result); }
};

struct World2ClientDratResult {
    static constexpr MsgId kId = MsgId::DratResult;
    ResultCode result{};

    void fields(auto& io) { io(result); }
};

} // namespace protocol
