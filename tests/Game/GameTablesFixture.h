/*
 * Supplies the table rows that the player-state tests look up, through the same managers and file
 * paths the game uses. loadTables writes the rows as CSV into one shared pack and then has the
 * managers read them, once a process. Tests call it from SetUp and refer to rows by the constants
 * here. The managers are shared as well, so a changed row reaches the expected numbers of several
 * test files.
 */
#pragma once

#include "Config/ConsoInfoManager.h"
#include "Config/HeroInfoManager.h"
#include "Config/ItemInfoManager.h"
#include "Config/MissionInfoManager.h"
#include "Config/SkillInfoManager.h"
#include "Config/Table.h"
#include "Config/TablePack.h"
#include "Config/UITextManager.h"

#include <fmt/format.h>

#include <string>
#include <vector>

/// The table rows the player-state tests look up, loaded once a process into the managers the game uses.
namespace fixture {

inline constexpr int32_t kHero = 101;         // base 10/30/20/40, growth 2.5/1.0/0.5/0
inline constexpr int32_t kHeroNoSkills = 102; // its first skill has no row
inline constexpr int32_t kSetSkill = 900; // needs kSword and kBook; force 110 %, armour 90 %, insight 100 %
inline constexpr int32_t kSword = 3001;   // force 10 growth 1.5, armour 10 growth 1.5
inline constexpr int32_t kBook = 3002;    // wit 5 growth 0.5
inline constexpr int32_t kBun = 6000;     // price 40
inline constexpr int32_t kPricedPiece = 3003; // price 1000, sale share 50
inline constexpr int32_t kTempCard = 21001;
inline constexpr int32_t kVipCard = 21000;
inline constexpr int32_t kMainMission = 77;

// The row lists its own columns to the writer, so the cell order comes from the row type and is
// not repeated here. The line ends with a newline, which lets rows be joined with +.
template <class Row>
std::string csvRow(Row row) {
    std::vector<std::string> cells;
    RowWriter writer(cells);
    row.columns(writer);
    return fmt::format("{}\n", fmt::join(cells, ","));
}

// Gives a row its id and name and fills its other text cells with placeholders. Prices and bonuses
// are left for the caller to set.
inline BaseItemInfo item(int32_t id, std::string name) {
    BaseItemInfo row;
    row.id = id;
    row.name = std::move(name);
    row.text = "text";
    row.icon = "icon";
    row.column18 = 'x';
    return row;
}

inline void writeTables(const TablePack& pack) {
    BaseHeroInfo hero;
    hero.id = kHero;
    hero.name = "Guan";
    hero.image = "guan";
    hero.force = 10, hero.armor = 30, hero.wit = 20, hero.see = 40;
    hero.forceGrowth = 2.5f, hero.armorGrowth = 1.0f, hero.witGrowth = 0.5f, hero.seeGrowth = 0;
    hero.skillName = "set";
    hero.skillText = "set";
    hero.skills = {kSetSkill};
    // Copied after the shared fields are filled, so both heroes have the same base values and
    // growth and differ only in id and skills.
    BaseHeroInfo plain = hero;
    plain.id = kHeroNoSkills;
    // 999 has no row and stands before the real set, so a search that stops at the gap never
    // reaches kSetSkill.
    plain.skills = {999, kSetSkill};
    pack.table(HeroInfoManager::kPath, csvRow(hero) + csvRow(plain));

    BaseItemInfo sword = item(kSword, "Sword");
    sword.addForce = 10, sword.addForceStep = 1.5f, sword.addArmor = 10, sword.addArmorStep = 1.5f;
    BaseItemInfo book = item(kBook, "Book");
    book.addWit = 5, book.addWitStep = 0.5f;
    BaseItemInfo bun = item(kBun, "Bun");
    bun.price = 40;
    BaseItemInfo priced = item(kPricedPiece, "Halberd");
    priced.price = 1000, priced.saleShare = 50;
    pack.table(ItemInfoManager::kPath, csvRow(sword) + csvRow(book) + csvRow(bun) + csvRow(priced) +
                                           csvRow(item(kTempCard, "Storm")) + csvRow(item(kVipCard, "Jade")));

    SkillInfo set{.id = kSetSkill, .name = "Pair", .text = "Pair", .kind = SkillInfo::kEquipmentSet};
    set.setItems = {kSword, kBook};
    // Percentages: 110 raises force, 90 lowers armour and 100 leaves insight as it is. No rate is
    // set for wit, and the hero tests expect wit unchanged.
    set.forceRate = 110, set.armorRate = 90, set.seeRate = 100;
    pack.table(SkillInfoManager::kPath, csvRow(set));

    pack.table(ConsoInfoManager::kPath, "1,200,100\n2,300,90\n");
    pack.table(MissionInfoManager::kPath, fmt::format("{},Conquest\n", kMainMission));
    // The tests compare finished messages built from these texts: "Blue+%d" with 6 must read
    // "Blue+6". Changing a text here means changing those expectations.
    pack.table(UITextManager::kPath, "get,Got\nyuanbao,ingots\nlinshiwupin,Found:%s\nsuccessMission,Done:%s\n"
                                     "newMission,New:%s\ngetLanWeiwang,Blue+%d\ngetheropoint,Souls+%d\n"
                                     "charname1,[\nchartype1,World\nchartype2,Private\nchartype3,System\n"
                                     "charname2,]\ncharname3,:\n");
}

/// The one pack of the process: a test that writes files of its own writes them here.
inline const TablePack& pack() {
    // A static in an inline function is one object for the whole program, even when several test
    // files include this header. Files written by one test therefore stay in the pack for later
    // ones.
    static const TablePack shared;
    return shared;
}

/// Writes and loads the rows the first time.
inline void loadTables() {
    // The initialiser of a static runs once, so later calls cost nothing and load nothing. The
    // files must be written before the first Load reads them.
    static const bool loaded = [] {
        writeTables(pack());
        HeroInfoManager::Instance()->Load(HeroInfoManager::kPath);
        ItemInfoManager::Instance()->Load(ItemInfoManager::kPath);
        SkillInfoManager::Instance()->Load(SkillInfoManager::kPath);
        ConsoInfoManager::Instance()->Load(ConsoInfoManager::kPath);
        MissionInfoManager::Instance()->Load(MissionInfoManager::kPath);
        UITextManager::Instance()->Load(UITextManager::kPath);
        return true;
    }();
    (void)loaded;
}

} // namespace fixture
