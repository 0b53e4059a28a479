#pragma once

// What stands on a map besides the player (opponents, thieves, mysterious generals), the markers on its
// squares, the states on each pawn, and the maps passed; the lists fetched on entering a map and the
// pushes that change them.

#include "Net/Protocol/Codec.h"

#include <array>
#include <vector>

namespace protocol {

/// A computer opponent on the map.
struct Msg_MapNpcInfo {
    uint8_t camp{};
    int32_t gold{};
    int32_t npcKind{}; // NPC table key
    int32_t mapId{};
    int16_t square{};
    uint8_t facing{};
    std::array<int32_t, 5> cards{}; // card ids; 0 or less is an empty slot

    void fields(auto& io) { io(camp, gold, npcKind, mapId, square, facing, cards); }
};

/// A pawn that wanders onto a map: a thief or a mysterious general.
struct MapWandererInfo {
    uint8_t camp{};
    int32_t leavingValue{}; // handed to a general's pawn when it leaves; not read for thieves
    Reserved<4> reserved{};
    int16_t square{};
    uint8_t facing{};

    void fields(auto& io) { io(camp, leavingValue, reserved, square, facing); }
};

struct Msg_MapThiefInfo : MapWandererInfo {};
struct Msg_MapHeroInfo : MapWandererInfo {};

/// One state that a card put on a pawn.
struct Msg_ObjectStateInfo {
    int16_t kind{}; // a CardStateType
    uint8_t roundsLeft{};
    Reserved<8> data{}; // handed to the pawn's state action

    void fields(auto& io) { io(kind, roundsLeft, data); }
};

/// One marker on a square.
struct Msg_MapStateInfo {
    int16_t kind{}; // 11 roadblock, 12 bomb, 13 and 15 monsters
    Reserved<11> reserved{};
    int16_t square{};

    void fields(auto& io) { io(kind, reserved, square); }
};

struct Msg_PassedMapInfo {
    int16_t mapId{};

    void fields(auto& io) { io(mapId); }
};

struct Client2WorldGetNpcListInfo {
    static constexpr MsgId kId = MsgId::GetNpcListInfo;
    void fields(auto&) {}
};

struct Client2WorldGetObjectStateInfo {
    static constexpr MsgId kId = MsgId::GetObjectStateInfo;
    uint8_t camp{};

    void fields(auto& io) { io(camp); }
};

struct Client2WorldGetMapStateInfo {
    static constexpr MsgId kId = MsgId::GetMapStateInfo;
    int16_t mapId{};

    void fields(auto& io) { io(mapId); }
};

struct Client2WorldGetPassedMapInfo {
    static constexpr MsgId kId = MsgId::GetPassedMapInfo;
    void fields(auto&) {}
};

/// Opponents, thieves and generals, in that order, each list behind the one before.
struct World2ClientGetNpcListInfoResult {
    static constexpr MsgId kId = MsgId::GetNpcListInfoResult;
    ResultCode result{};
    std::vector<Msg_MapNpcInfo> npcs;
    std::vector<Msg_MapThiefInfo> thieves;
    std::vector<Msg_MapHeroInfo> heroes;

    void fields(auto& io) { io(result, npcs, thieves, heroes); }
};

struct World2ClientGetObjectStateInfoResult {
    static constexpr MsgId kId = MsgId::GetObjectStateInfoResult;
    ResultCode result{};
    uint8_t camp{};
    std::vector<Msg_ObjectStateInfo> states;

    void fields(auto& io) { io(result, camp, states); }
};

struct World2ClientGetMapStateInfoResult {
    static constexpr MsgId kId = MsgId::GetMapStateInfoResult;
    ResultCode result{};
    int16_t mapId{};
    std::vector<Msg_MapStateInfo> markers;

    void fields(auto& io) { io(result, mapId, markers); }
};

struct World2ClientGetPassedMapInfoResult {
    static constexpr MsgId kId = MsgId::GetPassedMapInfoResult;
    ResultCode result{};
    std::vector<Msg_PassedMapInfo> maps;

    void fields(auto& io) { io(result, maps); }
};

struct World2ClientUpdateObjectStateInfo {
    static constexpr MsgId kId = MsgId::UpdateObjectStateInfo;
    static constexpr bool kFieldByField = true;
    uint8_t op{}; // an UpdateType
    uint8_t camp{};
    uint8_t reserved{};
    Msg_ObjectStateInfo state;

    void fields(auto& io) { io(op, camp, reserved, state); }
};

struct World2ClientUpdateMapStateInfo {
    static constexpr MsgId kId = MsgId::UpdateMapStateInfo;
    static constexpr bool kFieldByField = true;
    uint8_t op{};      // 2 removes a marker
    uint8_t removal{}; // with op 2, 1 removes the marker on the record's square
    Msg_MapStateInfo marker;

    void fields(auto& io) { io(op, removal, marker); }
};

struct World2ClientUpdateMapNpcInfo {
    static constexpr MsgId kId = MsgId::UpdateMapNpcInfo;
    static constexpr bool kFieldByField = true;
    uint8_t op{}; // 1 arrives, 2 leaves the map
    uint8_t reserved{};
    Msg_MapNpcInfo npc;

    void fields(auto& io) { io(op, reserved, npc); }
};

struct World2ClientUpdateMapHeroInfo {
    static constexpr MsgId kId = MsgId::UpdateMapHeroInfo;
    static constexpr bool kFieldByField = true;
    uint8_t op{};      // 1 comes onto the map, 2 leaves
    uint8_t leaving{}; // 2: only marked as gone; other values play the leaving action
    Msg_MapHeroInfo hero;

    void fields(auto& io) { io(op, leaving, hero); }
};

struct World2ClientUpdateMapThiefInfo {
    static constexpr MsgId kId = MsgId::UpdateMapThiefInfo;
    static constexpr bool kFieldByField = true;
    uint8_t op{};
    uint8_t leaving{};
    Msg_MapThiefInfo thief;

    void fields(auto& io) { io(op, leaving, thief); }
};

struct World2ClientUpdatePassedMapInfo {
    static constexpr MsgId kId = MsgId::UpdatePassedMapInfo;
    static constexpr bool kFieldByField = true;
    uint8_t op{}; // an UpdateType
    Msg_PassedMapInfo map;

    void fields(auto& io) { io(op, map); }
};

/// An opponent's gold or card slot changed.
struct World2ClientNpcBaseProChange {
    static constexpr MsgId kId = MsgId::NpcBaseProChange;
    uint8_t camp{};
    uint16_t property{}; // 1 gold; 4-8 card slots 1-5
    int32_t change{};
    int32_t value{};
    uint32_t reason{};

    void fields(auto& io) { io(camp, property, change, value, reason); }
};

} // namespace protocol
