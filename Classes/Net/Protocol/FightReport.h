#pragma once

// The fight report: both teams and the random events the server rolled. The battle replays a fight
// from it alone; the attack reply, the stored-report reply and the tutorial's report files fill it.

#include "Net/Protocol/Codec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace protocol {

/// The kind of a fight.
enum class FightType : int16_t { BattlePoint = 0, Pvp = 1 };

/// One side's player.
struct Msg_FightPlayerInfo {
    int32_t PlayerId{};
    uint16_t HeadId{}; // portrait number
    uint16_t Lv{};
    uint8_t QueueId{}; // the formation used
    std::string Name;

    void fields(auto& io) { io(PlayerId, HeadId, Lv, QueueId, Name); }
    bool operator==(const Msg_FightPlayerInfo&) const = default;
};

/// One fighter, 26 bytes.
struct Msg_FightHeroInfo {
    int32_t Id{}; // hero table key
    uint16_t Hp{};
    uint16_t MaxHp{};
    uint8_t Lv{};
    uint8_t Pos{};    // grid slot 0-8: 3 x depth + column, depth 0 the front row
    uint16_t ADC{};   // physical attack
    uint16_t DF{};    // physical defence
    uint16_t APC{};   // magic attack
    uint16_t MF{};    // magic defence
    uint16_t ADC_D{}; // physical attack bonus, percent
    uint16_t ADF_D{}; // physical defence bonus
    uint16_t APC_D{}; // magic attack bonus, percent
    uint16_t MF_D{};  // magic defence bonus

    void fields(auto& io) { io(Id, Hp, MaxHp, Lv, Pos, ADC, DF, APC, MF, ADC_D, ADF_D, APC_D, MF_D); }
    bool operator==(const Msg_FightHeroInfo&) const = default;
};

/// The kinds of a random event; two events on one tick and fighter count as both.
enum class FightEventType : uint8_t { Stun = 1, Critical = 2 };

/// One random event, 3 bytes.
struct Msg_FightEventInfo {
    uint8_t Round{};     // the tick of the skill action: round x 10 + turn, plus 5 for side B
    uint8_t Heropos{};   // the hit fighter: 0-8 side A, 10-18 side B
    uint8_t EventType{}; // a FightEventType

    void fields(auto& io) { io(Round, Heropos, EventType); }
    bool operator==(const Msg_FightEventInfo&) const = default;
};

/// A whole fight. Side A attacked. A Result of 1-4 is side A's defeat, any other value its victory.
struct Msg_FightReportInfo {
    int64_t GUID{};
    int16_t Type{}; // a FightType
    int16_t Result{};
    int16_t Stars{}; // 0-3, shown on a victory
    Msg_FightPlayerInfo APlayer;
    Msg_FightPlayerInfo BPlayer;
    std::vector<Msg_FightHeroInfo> ATeam; // ascending Pos
    std::vector<Msg_FightHeroInfo> BTeam;
    std::vector<Msg_FightEventInfo> FightInfo;

    // A team that the body ends inside repeats its last whole fighter; missing events are zero.
    void fields(auto& io) {
        io(GUID, Type, Result, Stars, APlayer, BPlayer, repeatLast(ATeam), repeatLast(BTeam), FightInfo);
    }
    bool operator==(const Msg_FightReportInfo&) const = default;

    /// Back to the empty report: numbers 0, names and lists empty.
    void Clear() { *this = Msg_FightReportInfo{}; }
    /// A deep copy of every field of the source.
    void Set(const Msg_FightReportInfo& source) { *this = source; }
};

} // namespace protocol
