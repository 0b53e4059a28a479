#pragma once

// Tiny fights: a hero table of a few kinds, fighters made in a line, and events as the text that
// resolve-fight prints.

#include "Config/HeroInfoManager.h"
#include "Config/TablePack.h"
#include "Fight/Rules/FightManager.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace fixture {

/// The columns of a hero row that the resolution reads.
struct Hero {
    int id = 0;
    int troop = 1;
    int physical = 100; // percent
    int magic = 0;      // percent
    int attackRage = 0;
    int hitRage = 0;
    int skillTarget = 1;
    int skillPhysical = 0;
    int skillMagic = 0;
    int rageGain = 0;
    int rageDrain = 0;
};

enum HeroId {
    kFoot = 101, // infantry, physical
    kArcher,     // archers
    kRider,      // cavalry
    kRager,      // gains 30 rage a hit dealt, 20 a hit taken
    kMixed,      // 60 % physical, 40 % magic
    kStriker,    // a hit taken fills its rage; skill +50 % physical, moves 30 rage to 40
    kHybrid,     // as the striker, with magic as well
    kSweeper,    // as the striker, its skill hitting the line
    kStunner,    // magic only; a hit taken fills its rage
    kHoarder,    // gains 50 rage a hit dealt
    kUnknown = 999,
};

inline const std::vector<Hero> kHeroes = {
    {.id = kFoot},
    {.id = kArcher, .troop = 2},
    {.id = kRider, .troop = 3},
    {.id = kRager, .attackRage = 30, .hitRage = 20},
    {.id = kMixed, .physical = 60, .magic = 40},
    {.id = kStriker, .hitRage = 100, .skillPhysical = 50, .rageGain = 40, .rageDrain = 30},
    {.id = kHybrid, .magic = 100, .hitRage = 100, .skillPhysical = 50, .rageGain = 40, .rageDrain = 30},
    {.id = kSweeper, .hitRage = 100, .skillTarget = 2, .skillPhysical = 50, .rageGain = 40, .rageDrain = 30},
    {.id = kStunner, .physical = 0, .magic = 100, .hitRage = 100},
    {.id = kHoarder, .attackRage = 50},
};

/// The rows of HeroInfo.csv, columns 1-33.
inline std::string heroRows() {
    std::string rows;
    for (const Hero& h : kHeroes)
        rows += fmt::format(
            "{},0,hero{},0,img,0,0,0,0,0,0,0,0,0,0,0,{},0,0,{},{},{},{},skill,text,{},0,{},0,{},0,{},{}\n",
            h.id, h.id, h.troop, h.physical, h.magic, h.attackRage, h.hitRage, h.skillTarget, h.skillPhysical,
            h.skillMagic, h.rageGain, h.rageDrain);
    return rows;
}

/// Loads the hero table once into the process's hero manager.
inline void loadHeroes() {
    static const bool loaded = [] {
        TablePack pack;
        pack.table(HeroInfoManager::kPath, heroRows());
        return HeroInfoManager::Instance()->Load(HeroInfoManager::kPath);
    }();
    (void)loaded;
}

/// A level-1 fighter without defence or bonuses, at full hit points.
inline protocol::Msg_FightHeroInfo fighter(int hero, uint8_t pos, uint16_t hp, uint16_t adc,
                                           uint16_t apc = 0) {
    return {.Id = hero, .Hp = hp, .MaxHp = hp, .Lv = 1, .Pos = pos, .ADC = adc, .APC = apc};
}

inline protocol::Msg_FightReportInfo report(std::vector<protocol::Msg_FightHeroInfo> a,
                                            std::vector<protocol::Msg_FightHeroInfo> b,
                                            std::vector<protocol::Msg_FightEventInfo> randomEvents = {}) {
    protocol::Msg_FightReportInfo report;
    report.ATeam = std::move(a);
    report.BTeam = std::move(b);
    report.FightInfo = std::move(randomEvents);
    return report;
}

/// "tick position type value value2 special", as resolve-fight prints an event.
inline std::string line(const My_FightEventInfo& event) {
    return fmt::format("{} {} {} {} {} {}", event.tick, event.position, int(event.type), event.value,
                       event.value2, int(event.special));
}

inline std::vector<std::string> lines(const My_FightReportInfo& events, size_t from = 0,
                                      size_t count = SIZE_MAX) {
    std::vector<std::string> out;
    for (size_t i = from; i < events.size() && out.size() < count; ++i)
        out.push_back(line(events[i]));
    return out;
}

} // namespace fixture
