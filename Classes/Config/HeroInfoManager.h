#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// A kind of hero: its looks, its figures at level 1 and their growth, and its skills.
struct BaseHeroInfo {
    enum class Grade : int32_t { Blue = 0, Purple = 1, Gold = 2 };
    enum class Troop : int32_t { Infantry = 1, Archers = 2, Cavalry = 3 };
    static constexpr int kListedSkills = 6;

    int32_t id = 0;
    int32_t grade = 0; // a Grade
    std::string name;
    int32_t column4 = 0;
    std::string image; // sprite frame without ".png"
    int32_t renownCost = 0;
    float soulRate = 0; // percent of the level's hero-soul cost
    int32_t column8 = 0;
    int32_t force = 0, wit = 0, armor = 0, see = 0;                       // at level 1
    float forceGrowth = 0, witGrowth = 0, armorGrowth = 0, seeGrowth = 0; // per level
    int32_t troop = 0;                                                    // a Troop
    int32_t soldier = 0;
    float soldierGrowth = 0;
    int32_t physicalRatio = 0; // percent
    int32_t magicRatio = 0;    // percent
    int32_t attackRage = 0;
    int32_t hitRage = 0;
    std::string skillName;
    std::string skillText;
    int32_t skillTarget = 0;
    int32_t skillEffect = 0; // an effect team
    int32_t skillPhysical = 0;
    int32_t column29 = 0;
    int32_t skillMagic = 0;
    int32_t column31 = 0;
    int32_t skillRageGain = 0;
    int32_t skillRageDrain = 0;
    std::array<int32_t, kListedSkills> skills{};

    void columns(auto& io) {
        io(id, grade, name, column4, image, renownCost, soulRate, column8, force, wit, armor, see,
           forceGrowth, witGrowth, armorGrowth, seeGrowth, troop, soldier, soldierGrowth, physicalRatio,
           magicRatio, attackRage, hitRage, skillName, skillText, skillTarget, skillEffect, skillPhysical,
           column29, skillMagic, column31, skillRageGain, skillRageDrain, skills);
    }
};

class HeroInfoManager : public ServerCommon::Singleton<HeroInfoManager> {
public:
    static constexpr std::string_view kPath = "client/csv/HeroInfo.csv";

    /// A row with id 0 is kept under kAbsentRowId. The maxima take in every row read.
    bool Load(std::string_view path);
    const BaseHeroInfo* FindHeroInfo(int id) const { return heroes.find(static_cast<TableKey>(id)); }

    int getForceMax() const { return forceMax; }
    int getWitMax() const { return witMax; }
    int getArmorMax() const { return armorMax; }
    int getSeeMax() const { return seeMax; }
    int getSoldierMax() const { return soldierMax; }

private:
    Table<BaseHeroInfo> heroes;
    int forceMax = 0, witMax = 0, armorMax = 0, seeMax = 0, soldierMax = 0;
};
