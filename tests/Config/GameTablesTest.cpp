/*
 * Loads the game tables from small packs and checks what the managers derive from them: loading
 * order, lookups, counts and lists. The managers are single shared instances, so the fixture
 * renews them before each test; otherwise rows loaded by one test would be found by the next. A
 * test fills a pack, calls loadGameTables and then asks the managers. Loading twice and loading
 * damaged files are covered as well, since rows already kept must stay and derived counts must not
 * add up.
 */
#include "Config/GameTables.h"
#include "Config/AirTalkManager.h"
#include "Config/BattleInfoManager.h"
#include "Config/BuildInfoManager.h"
#include "Config/HeroInfoManager.h"
#include "Config/MapInfoManager.h"
#include "Config/NameManager.h"
#include "Config/TechnologyInfoManager.h"
#include "Config/UITextManager.h"
#include "TablePack.h"
#include "engine/base/Random.h"
#include "support/LogCapture.h"

#include "support/FreshSingletons.h"

#include <gmock/gmock.h>

#include <regex>

using testing::ElementsAre;

namespace {

// Every file the game tables load, in their loading order.
const std::vector<std::string> kLoadOrder = {
    "client/csv/BuildInfo.csv",       "client/csv/cardInfo.csv",
    "client/csv/HeroInfo.csv",        "client/csv/ItemInfo.csv",
    "client/csv/LvlExp.csv",          "client/map/map.csv",
    "client/csv/ShopInfo.csv",        "client/csv/randomname.csv",
    "client/csv/QueueInfo.csv",       "client/csv/BattleInfo.csv",
    "client/csv/BattlePointInfo.csv", "client/csv/MonTeamInfo.csv",
    "client/csv/ConsoInfo.csv",       "client/csv/skillInfo.csv",
    "client/csv/DataInfo.csv",        "client/csv/npcInfo.csv",
    "client/csv/VipMallInfo.csv",     "client/csv/Mission.csv",
    "client/csv/MoneyToGold.csv",     "client/csv/RefreshInfo.csv",
    "client/csv/TechnologyInfo.csv",  "client/csv/ErrorDescriptionInfo.csv",
    "client/csv/EffectInfo.csv",      "client/csv/skillEffectConfig.csv",
    "client/csv/mobologInfo.csv",     "client/csv/monologConfig.csv",
    "client/csv/mobologTrigger.csv",
};

std::vector<std::string> openedFiles(const std::string& log, const TablePack& pack) {
    // The log shows full paths. Cutting off the pack's own folder leaves the relative names that
    // kLoadOrder lists.
    const std::string prefix = pack.fullPath("").string();
    std::vector<std::string> files;
    // Matches the wording of the log message, including its two blanks. The dot does not match a
    // line feed, so each match ends with its line.
    const std::regex opened("fullPath =======  (.*)");
    for (std::sregex_iterator it(log.begin(), log.end(), opened), end; it != end; ++it)
        files.push_back((*it)[1].str().substr(prefix.size()));
    return files;
}

// A small pack in which every derived count and list has something to count.
void writeSmallPack(const TablePack& pack) {
    // Id 1 appears twice, and the third column is 2 for the inn only. The rows thus differ in just
    // what decides whether a building is offered.
    pack.table("client/csv/BuildInfo.csv", "1,hut,1\n2,inn,2\n1,copy,1\n1000,fort,1\n3,farm,1\n");
    // Both heroes have id 0. The second has the larger force, 50 against 5, and the first the
    // larger soldier value, 9 against 1, so the maxima must come from different rows.
    pack.table("client/csv/HeroInfo.csv", "0,0,nobody,0,img,0,0,0,5,6,7,8,0,0,0,0,1,9\n"
                                          "0,0,again,0,img,0,0,0,50,1,1,1,0,0,0,0,1,1\n");
    // Five rows with four different ids, not in ascending order.
    pack.table("client/map/map.csv", "1\n2\n2\n1000\n5\n");
    // The second column is the type: two names of type 1, one of type 2, three of type 3 and one
    // of type 4.
    pack.table("client/csv/randomname.csv", "1,1,a\n2,1,b\n3,2,c\n4,3,d\n5,3,e\n6,3,f\n7,4,g\n");
    pack.table("client/csv/BattleInfo.csv", "3,three,1\n5,five,2\n0,none,1\n");
    // The second column names the battle. Point 33 belongs to battle 9, which the battle table
    // does not contain.
    pack.table("client/csv/BattlePointInfo.csv", "31,3,1,100\n32,3,4,101\n51,5,1,102\n33,9,1,103\n");
    // 65543 is 65536 + 7, so cut to 16 bits it is 7 again and repeats the first row.
    pack.table("client/csv/TechnologyInfo.csv", "7,seven,1\n2,two,2\n65543,repeat,1\n");
}

} // namespace

/// Each test starts with every table unread, as in a process of its own.
class GameTables : public testing::Test {
protected:
    void SetUp() override { renewTables(); }
};

TEST_F(GameTables, LoadInTheirOrder) {
    TablePack pack;
    // The capture has to exist before the tables are loaded, because the order is read from the
    // messages written while files are opened.
    LogCapture log;
    loadGameTables();
    EXPECT_EQ(openedFiles(log.text, pack), kLoadOrder);
}

// Without any file the lookups give null, 0 or an empty text. Code that runs before loading must
// be ready for these answers.
TEST_F(GameTables, BeforeLoadingEveryLookupMisses) {
    EXPECT_EQ(HeroInfoManager::Instance()->FindHeroInfo(1), nullptr);
    EXPECT_EQ(HeroInfoManager::Instance()->getForceMax(), 0);
    EXPECT_EQ(BuildInfoManager::Instance()->getCreateBuildNum(), 0);
    EXPECT_EQ(BuildInfoManager::Instance()->getCreateBuildIdForIndex(0), 0);
    EXPECT_EQ(MapInfoManager::Instance()->getMapNum(), 0);
    EXPECT_EQ(TechnologyInfoManager::Instance()->FindTechnologyInfoForIndex(0), nullptr);
    EXPECT_EQ(AirTalkManager::Instance()->pickText(1006), "");
}

TEST_F(GameTables, ASecondLoadKeepsTheFirstContentsAndCountsAfresh) {
    TablePack pack;
    writeSmallPack(pack);
    loadGameTables();
    // Changed files show that the second load does not replace what the first one kept.
    pack.table("client/csv/BuildInfo.csv", "1,changed,1\n2,inn,2\n1,copy,1\n1000,fort,1\n3,farm,1\n");
    loadGameTables();

    const auto* buildings = BuildInfoManager::Instance();
    EXPECT_EQ(buildings->FindBuildInfo(1)->name, "hut");
    // 65537 is 65536 + 1. Ids are compared in 16 bits, so this finds building 1.
    EXPECT_EQ(buildings->FindBuildInfo(65537)->name, "hut");
    EXPECT_EQ(buildings->getCreateBuildNum(), 3); // the repeated 1 counts; 2 and 1000 are not offered
    // The list keeps the order of the file and its repeat: 1, 1, 3. An index past the end gives 0.
    // After two loads the list still has three entries and not six, so it is built anew each time.
    EXPECT_EQ(buildings->getCreateBuildIdForIndex(1), 1);
    EXPECT_EQ(buildings->getCreateBuildIdForIndex(2), 3);
    EXPECT_EQ(buildings->getCreateBuildIdForIndex(3), 0);
    EXPECT_NE(buildings->FindBuildInfo(1000), nullptr);

    const auto* heroes = HeroInfoManager::Instance();
    // A row whose id cell is 0 is kept under kAbsentRowId, so asking for 0 misses. Of the two such
    // rows the first one stays, as the name shows.
    EXPECT_EQ(heroes->FindHeroInfo(0), nullptr);
    ASSERT_NE(heroes->FindHeroInfo(kAbsentRowId), nullptr);
    EXPECT_EQ(heroes->FindHeroInfo(55536)->name, "nobody");
    EXPECT_EQ(heroes->FindHeroInfo(kAbsentRowId)->id, kAbsentRowId);
    EXPECT_EQ(heroes->getForceMax(), 50); // the discarded repeat still counts
    EXPECT_EQ(heroes->getSoldierMax(), 9);

    const auto* maps = MapInfoManager::Instance();
    EXPECT_EQ(maps->getMapNum(), 4);
    // Maps are indexed by ascending id and not by their place in the file: 1, 2, 5, 1000. The
    // repeated 2 counts once.
    EXPECT_EQ(maps->FindMapInfoForIndex(3)->id, 1000);
    EXPECT_EQ(maps->FindMapInfoForIndex(4), nullptr);

    // The counts stand for types 1, 2 and 3. The name of type 4 is in none of them.
    EXPECT_THAT(NameManager::Instance()->GetNameType(), ElementsAre(2, 1, 3));

    const auto* battles = BattleInfoManager::Instance();
    EXPECT_EQ(battles->getBattleMax(), 2);
    // The points are collected from the other table by their battle id: 31 and 32 name battle 3,
    // and 51 names battle 5.
    EXPECT_THAT(battles->FindBattleInfo(3)->pointIds, ElementsAre(31, 32));
    EXPECT_THAT(battles->FindBattleInfo(5)->pointIds, ElementsAre(51));
    EXPECT_EQ(battles->getBattleNum(3), 2);
    EXPECT_EQ(battles->getBattleNum(9), 0);
    // A point without its battle is still found by its own id, though battle 9 counts none.
    EXPECT_NE(battles->FindBattlePointInfo(33), nullptr);

    const auto* technologies = TechnologyInfoManager::Instance();
    EXPECT_EQ(technologies->getTechnologyLength(), 2);
    // Ordered by id, so 2 comes before 7 although the file lists 7 first. The repeat of 7 is
    // dropped and "seven" stays. Indexes -1 and 2 lie just outside the list and give null.
    EXPECT_EQ(technologies->FindTechnologyInfoForIndex(0)->id, 2);
    EXPECT_EQ(technologies->FindTechnologyInfoForIndex(1)->name, "seven");
    EXPECT_EQ(technologies->FindTechnologyInfoForIndex(-1), nullptr);
    EXPECT_EQ(technologies->FindTechnologyInfoForIndex(2), nullptr);
}

TEST_F(GameTables, DamagedFilesLoadAsFarAsTheyRead) {
    // A fixed seed makes the same 20000 bytes in every run, so a failure can be repeated.
    engine::Random noise(7);
    std::string binary;
    for (int i = 0; i < 20000; ++i)
        binary += static_cast<char>(noise.next() & 0xFF);
    // The quote is never closed and the last line has no line feed. Row 1 still has its id, which
    // the check at the end relies on.
    const std::string cut = "\xEF\xBB\xBFh\n1,\"open quote,2,3\n2,a";
    const std::string overlong =
        "\xEF\xBB\xBFh\n" + std::string(5000, ',') + "\n" + std::string(5000, '9') + "\n";
    // One pack, its files written over for each kind of damage, so that each load adds to the one before.
    TablePack pack;
    for (const std::string& bytes : {binary, cut, overlong, std::string("\xEF\xBB")}) {
        for (const std::string& path : kLoadOrder)
            pack.raw(path, bytes);
        pack.raw("client/csv/uiinfo.csv", bytes);
        // Damage does not make loading fail: both calls return true, whatever the files hold.
        EXPECT_TRUE(loadGameTables());
        EXPECT_TRUE(loadInterfaceTexts());
    }
    EXPECT_NE(BuildInfoManager::Instance()->FindBuildInfo(1), nullptr); // the cut file's first row
    // A text that was not found is answered with its own key, so an interface shows the key and
    // not a blank.
    EXPECT_EQ(uiText("nothing"), "nothing");
}
