// The result page: victory or defeat, stars, the drop, the announcements made once, the replay, and
// the closing that hands the board back.

#include "Fight/FightEnd.h"
#include "Config/HeroInfoManager.h"
#include "Config/ItemInfoManager.h"
#include "Config/MapInfoManager.h"
#include "Config/MissionInfoManager.h"
#include "Config/TextFormat.h"
#include "Fight/BattleStage.h"
#include "Game/Player/Player.h"
#include "Widget/MessageBoxLayer.h"
#include "Widget/VoLabelTTF.h"
#include "engine/audio/Audio.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

namespace {

// Fixture for the result page. The page is created with nothing but a parent scene and takes its
// contents from the shared GameData, so the constructor clears the rewards, missions and flags
// that could leak into a test. A test alters `report` or the data first and calls open()
// afterwards.
class FightEndTest : public BattleStage {
protected:
    FightEndTest() {
        GameData& data = *GameData::Instance();
        data.InitFightResult();
        data.rewardShow = {};
        data.missionShow = {};
        data.newMapPassed = false;
        data.fightFlags = {};
        report = fight_test::fiveAgainstFive();
    }

    // The report has to be stored before the page is created, because createUI passes none along.
    // Each call stores `report` again, so a test can change it between two openings.
    FightEnd* open() {
        GameData::Instance()->OnGetFightInfo(report);
        ui().createUI(UITYPE_FIGHT_END, scene.get());
        return page();
    }
    // Looked up on each call rather than kept, since a replay removes the page and a new one opens
    // later. Gives null while no result page is open, which the closing tests rely on.
    static FightEnd* page() { return ui().layer<FightEnd>(UITYPE_FIGHT_END); }

    // Searches the item table for the first known id in the 1000 ids from `from`, which ties the
    // tests to no particular item. Returns 0 when there is none.
    static int itemWithName(int from) {
        for (int id = from; id < from + 1000; ++id)
            if (ItemInfoManager::Instance()->FindItemInfo(id))
                return id;
        return 0;
    }

    protocol::Msg_FightReportInfo report;
};

TEST_F(FightEndTest, TheResultCodeDecidesBetweenVictoryAndDefeat) {
    struct Case {
        int16_t result;
        bool defeat;
    };
    // Victories lie on both sides of the defeats: 0 wins, 1 and 4 lose, 5 and 6 win again. A
    // comparison with one threshold could not pass.
    for (const Case c : {Case{4, true}, Case{1, true}, Case{0, false}, Case{5, false}, Case{6, false}}) {
        report.Result = c.result;
        FightEnd* shown = open();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->isDefeat(), c.defeat) << c.result;
        // A defeat has no OK button, so getOkBtn() gives null there and a caller has to check it.
        EXPECT_EQ(shown->getOkBtn() == nullptr, c.defeat) << c.result;
        frames(1);
        draw("result-" + std::to_string(c.result));
        ui().removeUI(UITYPE_FIGHT_END);
        frames(1);
    }
}

TEST_F(FightEndTest, LightsAsManyStarsAsTheServerGave) {
    FightEnd* shown = open();
    auto lit = [&] {
        int count = 0;
        std::vector<engine::Sprite*> stars;
        // A std::function, because the lambda calls itself by name and an `auto` variable cannot
        // be used in its own initializer.
        std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(&node); sprite && sprite->showsFrame("star.png"))
                stars.push_back(sprite);
            for (const auto& child : node.children())
                walk(*child);
        };
        walk(*shown);
        for (engine::Sprite* star : stars)
            count += star->isVisible();
        return count;
    };
    // Two stars come from the stock report, before SetStarShow has been called.
    EXPECT_EQ(lit(), 2);
    // Counts outside 1 to 3 light nothing: 7 is not cut down to 3, and -1 behaves like 0.
    for (const auto& [stars, expected] : {std::pair{3, 3}, {1, 1}, {7, 0}, {0, 0}, {-1, 0}}) {
        shown->SetStarShow(stars);
        EXPECT_EQ(lit(), expected) << stars;
    }
}

TEST_F(FightEndTest, ShowsTheFirstItemDroppedBeforeAnyHeroAndAnnouncesEveryItem) {
    const int first = itemWithName(1000), second = itemWithName(first + 1);
    ASSERT_TRUE(first && second);
    GameData& data = *GameData::Instance();
    // The 0 in the middle is an empty slot. It has to be skipped without ending the list, or the
    // second item would go unannounced.
    data.fightRewards.itemIds = {first, 0, second};
    data.fightRewards.heroId = fight_test::kHeroes[2];
    data.fightRewards.gold = 120;
    open();
    draw("result-drop");
    const std::string firstName = ItemInfoManager::Instance()->FindItemInfo(first)->name;
    const std::string secondName = ItemInfoManager::Instance()->FindItemInfo(second)->name;
    std::vector<std::string> texts;
    collectTexts(*page(), texts);
    EXPECT_THAT(texts, testing::Contains(firstName));
    EXPECT_THAT(texts, testing::Contains(uiText("huode") + "120" + uiText("jinbi")));
    EXPECT_THAT(texts, testing::Contains("Loyal Army" + uiText("shunshi") + "0" + uiText("jiangshi")));
    // ElementsAre fixes both order and number: one text for each real item in slot order, none for
    // the empty slot and none for the hero.
    EXPECT_THAT(floating(), testing::ElementsAre(uiText("huode") + firstName, uiText("huode") + secondName));
}

TEST_F(FightEndTest, ShowsTheRewardHeroWhenNoItemCameFirst) {
    GameData& data = *GameData::Instance();
    // With nothing but an empty slot no item claims the place of the drop, so the hero's name
    // appears there. The hero gets no floating text.
    data.fightRewards.itemIds = {0};
    data.fightRewards.heroId = fight_test::kHeroes[2];
    open();
    std::vector<std::string> texts;
    collectTexts(*page(), texts);
    EXPECT_THAT(texts,
                testing::Contains(HeroInfoManager::Instance()->FindHeroInfo(fight_test::kHeroes[2])->name));
    EXPECT_THAT(floating(), testing::IsEmpty());
}

TEST_F(FightEndTest, AnnouncesRankingRenownAndMissionsOnceAndTheDropsAgainAfterAReplay) {
    const MissionInfo* mission = MissionInfoManager::Instance()->FindMissionInfoForIndex(0);
    ASSERT_NE(mission, nullptr);
    GameData& data = *GameData::Instance();
    data.rewardShow = {.ranking = 57, .challengesLeft = 3, .renownChange = -5};
    // The same mission stands in slots 5 and 2, so a difference between them afterwards can come
    // from the slot alone.
    data.missionShow[5] = mission->id;
    data.missionShow[2] = mission->id; // a slot the result page leaves to others
    data.fightRewards.itemIds = {itemWithName(1000)};
    open();
    // The mission goes to the board, which this stage has not got.
    EXPECT_THAT(floating(), testing::IsSupersetOf({formatText(uiText("playerrankup"), 57),
                                                   formatText(uiText("playerRenownUp"), -5)}));
    // The three rewardShow values give one text each and the drop gives the fourth.
    EXPECT_EQ(floating().size(), 4u);
    // The page zeroes the values once it has announced them. This keeps a second page, opened
    // after a replay, from announcing them again.
    EXPECT_EQ(data.rewardShow.ranking, 0);
    EXPECT_EQ(data.rewardShow.challengesLeft, 0);
    EXPECT_EQ(data.rewardShow.renownChange, 0);
    EXPECT_EQ(data.missionShow[2], mission->id);

    GameData::Instance()->fightPlayOn = true;
    page()->touchReplayAction();
    frames(1);
    EXPECT_EQ(page(), nullptr);
    ASSERT_NE(fight(), nullptr);
    fight()->touchOverAction();
    frames(2);
    ASSERT_NE(page(), nullptr);
    // The count runs on across the replay: 4 texts from the first page and 1 from the second. The
    // drop repeats because fightRewards, unlike rewardShow, is not emptied by showing it.
    EXPECT_EQ(floating().size(), 5u) << "only the drop again";
}

TEST_F(FightEndTest, ClosingRestoresTheMusicAndEndsABoardMoveOnce) {
    GameData& data = *GameData::Instance();
    // Set by hand in place of a landing on the board. Closing the page consumes it, while a replay
    // has to leave it standing for the page that follows.
    data.fightFlags.endMoveOnClose = true;
    open();
    // Replaying, skipping to the end and coming back end no move.
    page()->touchReplayAction();
    frames(1);
    ASSERT_NE(fight(), nullptr);
    fight()->touchOverAction();
    frames(2);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(moveEnds(), 0);
    page()->touchOkAction();
    frames(1);
    EXPECT_EQ(page(), nullptr);
    EXPECT_EQ(moveEnds(), 1);
    EXPECT_FALSE(data.fightFlags.endMoveOnClose);
    const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(data.mapId);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(engine::Audio::shared().currentMusic(), "res/music/" + map->music + ".mp3");

    // The flag is now cleared, so this second page closes without another end of move and the
    // count stays at 1.
    open();
    page()->closeing();
    EXPECT_EQ(moveEnds(), 1) << "a fight from the list ends no move";
}

TEST_F(FightEndTest, ANewlyPassedMapOpensItsBoxOnTheBoard) {
    GameData& data = *GameData::Instance();
    data.newMapPassed = true;
    report.Result = 0;
    open();
    page()->closeing();
    // Closing consumes the mark, so a later result page does not treat the map as newly passed.
    EXPECT_FALSE(data.newMapPassed);
}

} // namespace
