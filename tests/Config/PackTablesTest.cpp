// The tables of the pack that this build made, read by the game's own loaders.
#include "Config/AirTalkManager.h"
#include "Config/BattleInfoManager.h"
#include "Config/BuildInfoManager.h"
#include "Config/CardInfoManager.h"
#include "Config/ConsoInfoManager.h"
#include "Config/DataInfoManager.h"
#include "Config/EffectInfoManager.h"
#include "Config/ErrorDescriptionInfoManager.h"
#include "Config/FightReportFile.h"
#include "Config/GameTables.h"
#include "Config/HeroInfoManager.h"
#include "Config/IniFile.h"
#include "Config/ItemInfoManager.h"
#include "Config/LvlExpInfoManager.h"
#include "Config/MapInfoManager.h"
#include "Config/MissionInfoManager.h"
#include "Config/MonTeamManager.h"
#include "Config/NameManager.h"
#include "Config/NpcInfoManager.h"
#include "Config/QueueInfoManager.h"
#include "Config/RefreshInfoManager.h"
#include "Config/ShopInfoManager.h"
#include "Config/SkillInfoManager.h"
#include "Config/TechnologyInfoManager.h"
#include "Config/UITextManager.h"
#include "Config/VipShopManager.h"
#include "Config/ZhaocaiInfoManager.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include "support/FreshSingletons.h"

#include <gmock/gmock.h>

#include <array>

namespace {

// How many cells a loader reads from each row of its table.
template <class Row>
size_t columnsOf() {
    // columns() hands each field of the row to the writer, which adds a cell for it. The expected
    // width thus follows the struct, with no number to keep in step here.
    Row row;
    std::vector<std::string> cells;
    RowWriter writer(cells);
    row.columns(writer);
    return cells.size();
}

// The path is only a view, so it must refer to text that outlives the array, as the managers'
// constants do.
struct Layout {
    std::string_view path;
    size_t columns;
};

// A table is checked for width only if it is listed here, so a new loader needs its own entry.
// Managers that read several tables have one entry for each path.
const Layout kLayouts[] = {
    {BuildInfoManager::kPath, columnsOf<BuildInfo>()},
    {CardInfoManager::kPath, columnsOf<CardInfo>()},
    {HeroInfoManager::kPath, columnsOf<BaseHeroInfo>()},
    {ItemInfoManager::kPath, columnsOf<BaseItemInfo>()},
    {LvlExpInfoManager::kPath, columnsOf<LvlExpInfo>()},
    {MapInfoManager::kPath, columnsOf<MapInfo>()},
    {ShopInfoManager::kPath, columnsOf<ShopInfo>()},
    {NameManager::kPath, columnsOf<RandomName>()},
    {QueueInfoManager::kPath, columnsOf<QueueInfo>()},
    {BattleInfoManager::kBattlePath, columnsOf<BattleInfo>()},
    {BattleInfoManager::kPointPath, columnsOf<BattlePointInfo>()},
    {MonTeamManager::kPath, columnsOf<MonTeamInfo>()},
    {ConsoInfoManager::kPath, columnsOf<ConsoInfo>()},
    {SkillInfoManager::kPath, columnsOf<SkillInfo>()},
    {DataInfoManager::kPath, columnsOf<DataInfo>()},
    {NpcInfoManager::kPath, columnsOf<NpcInfo>()},
    {VipShopManager::kPath, columnsOf<VipShopInfo>()},
    {MissionInfoManager::kPath, columnsOf<MissionInfo>()},
    {ZhaocaiInfoManager::kPath, columnsOf<ZhaocaiInfo>()},
    {RefreshInfoManager::kPath, columnsOf<RefreshInfo>()},
    {TechnologyInfoManager::kPath, columnsOf<TechnologyInfo>()},
    {ErrorDescriptionInfoManager::kPath, columnsOf<ErrorDescriptionInfo>()},
    {EffectInfoManager::kEffectPath, columnsOf<EffectInfo>()},
    {EffectInfoManager::kTeamPath, columnsOf<EffectTeam>()},
    {AirTalkManager::kSentencePath, columnsOf<GameTextInfo>()},
    {AirTalkManager::kGroupPath, columnsOf<TalkRandomText>()},
    {AirTalkManager::kTriggerPath, columnsOf<TalkTrigger>()},
    {UITextManager::kPath, columnsOf<TextInfo>()},
};

// Counts newline characters, so a last line without one is not counted. A file that cannot be read
// gives 0, which can never equal rows + 1 below.
size_t lineCount(std::string_view path) {
    const std::string bytes = engine::readPackaged(path).value_or("");
    return static_cast<size_t>(std::ranges::count(bytes, '\n'));
}

} // namespace

/// Each test starts with every table unread, as in a process of its own.
class PackTables : public testing::Test {
protected:
    // Because nothing is loaded here, a test that looks into a manager has to run the loaders
    // first.
    void SetUp() override { renewTables(); }
};

TEST_F(PackTables, EveryRowHoldsTheColumnsItsLoaderReads) {
    // Stops at once when the pack is absent; otherwise every table below would report the same
    // failure.
    ASSERT_TRUE(engine::isPackaged(UITextManager::kPath)) << "the pack is built with the program";
    for (const Layout& layout : kLayouts) {
        CSVFile file;
        file.Open(true, "", layout.path);
        size_t rows = 0;
        while (file.CSVReadNextRow()) {
            ++rows;
            // The match is exact, so a surplus cell fails as well as a missing one. Row 1 is the
            // line after the header.
            EXPECT_EQ(file.row().size(), layout.columns) << layout.path << " row " << rows;
        }
        EXPECT_GT(rows, 0u) << layout.path;
        // The extra one is the header, which the reader does not return: three rows make four
        // lines. A line that the reader skipped or joined to another would break the equality.
        EXPECT_EQ(rows + 1, lineCount(layout.path)) << layout.path << ": every line is a row";
    }
}

TEST_F(PackTables, TheGameFindsWhatItAsksFor) {
    std::vector<std::string> boxes;
    // Set before loading, so that an alert raised by the loaders is caught as well as one from the
    // lookups.
    engine::setAlertPresenter([&](std::string_view text, std::string_view) { boxes.emplace_back(text); });
    loadInterfaceTexts();
    loadGameTables();
    // uiText gives back the key itself on a miss, so a different result shows that the text was
    // found.
    EXPECT_NE(uiText("StartGameText"), "StartGameText");
    EXPECT_NE(UITextManager::Instance()->FindTextInfo("Connecting"), nullptr);
    EXPECT_THAT(boxes, testing::IsEmpty());

    // EXPECT lets the loop go on after a failure, so a single run names every missing id.
    for (const uint16_t effect : {102, 263, 205, 223, 214, 241, 299})
        EXPECT_NE(EffectInfoManager::Instance()->FindSkillEffectInfo(effect), nullptr) << effect;
    for (const uint16_t team : {1013, 1023})
        EXPECT_NE(EffectInfoManager::Instance()->FindSkillEffectTeam(team), nullptr) << team;
    EXPECT_GT(MapInfoManager::Instance()->getMapNum(), 0);
    EXPECT_GT(BuildInfoManager::Instance()->getCreateBuildNum(), 0);
    EXPECT_GT(BattleInfoManager::Instance()->getBattleMax(), 0);
    const MapInfo* firstMap = MapInfoManager::Instance()->FindMapInfoForIndex(0);
    // Has to be an ASSERT, since the next line reads refreshId through the pointer.
    ASSERT_NE(firstMap, nullptr);
    EXPECT_NE(RefreshInfoManager::Instance()->FindRefreshInfo(firstMap->refreshId), nullptr);
    EXPECT_FALSE(VipShopManager::Instance()->GetShopYuanBaoVec().empty());
    const auto& names = NameManager::Instance()->GetNameType();
    // One count per name type; a zero would mean a type without a single name.
    EXPECT_TRUE(std::ranges::all_of(names, [](int count) { return count > 0; }));
    // The board's box that tells a card's use shows the card's own line.
    constexpr int kCardUseLines = 1700;
    // An exclusive bound: ids 1 to 99 are tried and gaps are passed over. Card 12, for example,
    // needs trigger 1712.
    constexpr int kCardRows = 100;
    for (int card = 1; card < kCardRows; ++card) {
        if (CardInfoManager::Instance()->FindCardInfo(card)) {
            EXPECT_NE(
                AirTalkManager::Instance()->FindTalkTrigger(static_cast<uint16_t>(kCardUseLines + card)),
                nullptr)
                << "card " << card;
        }
    }
    // A pawn's bubble speaks the lines of its figure's slot: whichever of the four figures a player
    // picked, no bubble of the board stands empty.
    constexpr int kFirstBubbleLines = 3000;
    // An inclusive bound, unlike the one for cards. Unused numbers in the range are skipped, so
    // only triggers that exist must have lines.
    constexpr int kLastBubbleLines = 3999;
    constexpr int kPlayerFigures = 4;
    const AirTalkManager& talk = *AirTalkManager::Instance();
    for (int trigger = kFirstBubbleLines; trigger <= kLastBubbleLines; ++trigger) {
        const auto id = static_cast<uint16_t>(trigger);
        if (!talk.FindTalkTrigger(id))
            continue;
        // Figures count from 1 because they are passed as the talk index: figure 2 draws from the
        // trigger's second group. A group without sentences would give null.
        for (int figure = 1; figure <= kPlayerFigures; ++figure)
            EXPECT_NE(talk.pickSentence(id, figure), nullptr)
                << "trigger " << trigger << " figure " << figure;
    }
    // Drops the lambda before boxes, which it refers to, goes out of scope.
    engine::setAlertPresenter({});
}

TEST_F(PackTables, TheTutorialReportsAndTheServerAddressRead) {
    for (const std::string_view path : {"client/csv/fightReport1.csv", "client/csv/fightReport2.csv"}) {
        const auto reports = loadFightReports(path);
        // Guards the reads of reports[0] below, which would be out of bounds on an empty list.
        ASSERT_THAT(reports, testing::SizeIs(testing::Ge(1u))) << path;
        EXPECT_FALSE(reports[0].ATeam.empty()) << path;
        EXPECT_FALSE(reports[0].BTeam.empty()) << path;
    }
    const CIniFile ini(engine::fullPath("client/config/IP.ini"));
    // Room for the longest dotted IPv4 address: four groups of three digits and three dots make 15
    // characters, plus the terminator.
    std::array<char, 16> ip{};
    EXPECT_EQ(ini.GetString("ServerInfo", "IP", "", ip), 1);
    // The default of 0 makes a missing port fail the check just as a zero one does.
    EXPECT_GT(ini.GetInteger("ServerInfo", "port", 0), 0);
}
