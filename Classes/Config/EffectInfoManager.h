#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// A frame animation with its sound.
struct EffectInfo {
    uint16_t id = 0;
    std::string column2;
    std::string animation; // frames from "skill/%s.plist", named "%s_%d.png" from 1
    uint16_t frameCount = 0;
    float secondsPerFrame = 0;
    bool repeats = false; // until its node is removed; otherwise it plays once and removes itself
    std::string sound;    // "res/music/%s.mp3"
    unsigned char column8 = 0;

    void columns(auto& io) {
        io(id, column2, animation, frameCount, secondsPerFrame, repeats, sound, column8);
    }
};

/// Up to four timed effects that play together, such as a hero's skill.
struct EffectTeam {
    static constexpr int kSlots = 4;
    /// Slot 1 is also the ranged effect that flies to every target.
    static constexpr int kRangedSlot = 1;

    uint16_t id = 0;
    std::string column2;
    std::array<uint16_t, kSlots> effectIds{}; // 0 = nothing in that slot
    std::array<float, kSlots> times{};        // for a repeating animation, the delay before it fades in
    bool column11 = false;

    void columns(auto& io) {
        io(id, column2);
        for (size_t slot = 0; slot < effectIds.size(); ++slot)
            io(effectIds[slot], times[slot]);
        io(column11);
    }
};

class EffectInfoManager : public ServerCommon::Singleton<EffectInfoManager> {
public:
    static constexpr std::string_view kEffectPath = "client/csv/EffectInfo.csv";
    static constexpr std::string_view kTeamPath = "client/csv/skillEffectConfig.csv";

    bool LoadSkillEffectInfo(std::string_view path) { return effects.load(path); }
    bool LoadSkillEffectTeam(std::string_view path) { return teams.load(path); }

    const EffectInfo* FindSkillEffectInfo(uint16_t id) const { return effects.find(id); }
    const EffectTeam* FindSkillEffectTeam(uint16_t id) const { return teams.find(id); }
    /// The effect that slot `slot` of team `teamId` plays, or null when it plays nothing.
    const EffectInfo* FindSlotEffect(uint16_t teamId, int slot) const {
        const EffectTeam* team = FindSkillEffectTeam(teamId);
        if (!team || slot < 0 || slot >= EffectTeam::kSlots ||
            team->effectIds[static_cast<size_t>(slot)] == 0)
            return nullptr;
        return FindSkillEffectInfo(team->effectIds[static_cast<size_t>(slot)]);
    }

private:
    Table<EffectInfo> effects;
    Table<EffectTeam> teams;
};
