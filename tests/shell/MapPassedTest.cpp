// Passing a map by beating its boss, with the dice tapped at every frame while the next map comes in:
// the new board gives the dice back, and its first roll plays a whole round.

#include "board/OneStepBefore.h"
#include "shell/ShellFixture.h"

#include "Config/ErrorDescriptionInfoManager.h"
#include "Game/GameData.h"
#include "Scene/Pawn/PlayerActor.h"
#include "Scene/UILayer/SysUILayer/SysGoLayer.h"
#include "Widget/VoAirTalk.h"
#include "engine/base/Random.h"

#include <fmt/format.h>

namespace {

constexpr int kReedMarsh = 3;
constexpr int kNextMap = 4;
constexpr int kMarshBoss = 35;
constexpr uint32_t kSeed = 1;
constexpr engine::Point kDice{766, 34};
constexpr int kNotYourTurn = 2009;

class MapPassed : public ShellFixture {
protected:
    void tapShown(std::string_view name) {
        ASSERT_TRUE(tapWhenShown(name)) << name << "\n" << sight();
        session->frames(2);
    }
    void closeTheAnnouncements() {
        tapShown("btnclose.png");
        ASSERT_TRUE(runUntil([&] { return !isOpen(UITYPE_GONGGAO) && GameMapScene::board()->isQuiet(); }))
            << sight();
        session->frames(kSettleFrames);
    }
    /// Taps OK on the message box on top, once one shows.
    void answerBox() {
        const auto shown = [] {
            const MessageBoxLayer* box = UIManager::Instance()->getMessageBoxLayer();
            return box && box->okButton();
        };
        ASSERT_TRUE(runUntil(shown)) << sight();
        session->frames(kSettleFrames);
        const engine::Button& ok = *UIManager::Instance()->getMessageBoxLayer()->okButton();
        session->tap(ok.toWorldSpace(ok.contentSize().center()));
    }
    /// The first hero in the formation, by the formation page and its hero picker.
    void lineUpTheFirstHero() {
        tapShown("btnmenu.png");
        tapShown("btnposition.png");
        tapShown("queueIcon_0.png");
        tapShown("btnShangChang.png");
        tapShown("btnsave.png");
        session->frames(kSettleFrames);
        tapShown("btnclose.png");
        ASSERT_TRUE(runUntil([&] { return !isOpen(UITYPE_QUEUE); })) << sight();
        tapShown("btnmenu.png");
        session->frames(kSettleFrames);
    }
    bool atTheDice() {
        const auto* dice = UIManager::Instance()->layer<SysGoLayer>(UITYPE_SYS_GO);
        GameMapScene* board = GameMapScene::board();
        return board && board->isQuiet() && !board->isRoundRunning() && dice &&
               dice->getButtonPoint()->isEnabled() && !UIManager::Instance()->getMessageBoxLayer() &&
               !isOpen(UITYPE_GONGGAO);
    }
    /// A speech bubble of the board that the screen shows: its text among the texts on show.
    bool aBubbleSpeaks() const {
        engine::Scene* scene = engine::Director::shared().runningScene();
        if (!scene)
            return false;
        std::vector<VoAirTalk*> bubbles;
        collectBubbles(*scene, bubbles);
        for (const VoAirTalk* bubble : bubbles)
            if (!bubble->text().empty() && showsText(bubble->text()))
                return true;
        return false;
    }
    static void collectBubbles(engine::Node& node, std::vector<VoAirTalk*>& found) {
        if (auto* bubble = dynamic_cast<VoAirTalk*>(&node))
            found.push_back(bubble);
        for (const auto& child : node.children())
            collectBubbles(*child, found);
    }
    static std::string refusalText() {
        const auto* row = ErrorDescriptionInfoManager::Instance()->FindErrorDescriptionInfo(kNotYourTurn);
        return row ? row->text : "Wait for your turn.";
    }
};

TEST_F(MapPassed, ADiceTappedWhileTheNextMapComesInLeavesTheNewBoardItsRoll) {
    engine::pinChanceSeed(kSeed);
    ASSERT_NO_FATAL_FAILURE(reachBoard({800, 480}, [&] {
        ASSERT_EQ(serverCommand("set 1 stage 9"), "true");
        ASSERT_EQ(serverCommand(fmt::format("set 1 map {}", kReedMarsh)), "true");
    }));
    ASSERT_NO_FATAL_FAILURE(closeTheAnnouncements());
    ASSERT_NO_FATAL_FAILURE(lineUpTheFirstHero());

    // One step before the marsh's boss, by a login.
    GameMapScene& marsh = *GameMapScene::board();
    std::optional<std::pair<int, int>> before;
    for (int index = 0; index < static_cast<int>(marsh.getCells().size()) && !before; ++index)
        if (const outdata* cell = marsh.cellAt(index);
            cell->kind() == MapBlockType::City && cell->dataA == kMarshBoss)
            before = oneStepBefore(marsh, index);
    ASSERT_TRUE(before);
    ASSERT_EQ(serverCommand(fmt::format("set 1 tile {} {}", before->first, before->second)), "true");
    ASSERT_NO_FATAL_FAILURE(loginAgain());
    ASSERT_NO_FATAL_FAILURE(closeTheAnnouncements());

    // The roll onto the boss, the fight won, its result closed and the map-passed box answered.
    ASSERT_EQ(serverCommand("roll 1"), "true");
    tapShown("btndice.png");
    tapShown("btnKaizhan.png");
    ASSERT_TRUE(runUntil([&] { return isOpen(UITYPE_FIGHT_END) && imageAt("btnok.png"); }, 4000)) << sight();
    tapShown("btnok.png");
    ASSERT_EQ(serverCommand("record"), "true");
    ASSERT_NO_FATAL_FAILURE(answerBox());

    // The dice at every frame while the next map loads, as a hasty player taps it.
    ASSERT_TRUE(runUntil(
        [&] {
            session->tap(kDice);
            return state() == GameMain::GAMESTATE_GAMEMAP && GameData::Instance()->mapId == kNextMap &&
                   isOpen(UITYPE_GONGGAO);
        },
        2000))
        << sight();
    EXPECT_THAT(serverCommand("requests"), testing::Not(testing::HasSubstr("0x4209")))
        << "no roll goes out before the new board stands";
    EXPECT_FALSE(showsText(refusalText())) << sight();
    // The new board's own boxes: the map passed, then the announcements. The boss talk that the first
    // one starts waits until the player has read the announcements: no bubble speaks under them.
    ASSERT_NO_FATAL_FAILURE(answerBox());
    bool spokeUnderTheBoard = false;
    for (int frame = 0; frame < kPatienceFrames / 2; ++frame) {
        session->frames(1);
        spokeUnderTheBoard = spokeUnderTheBoard || aBubbleSpeaks();
    }
    EXPECT_TRUE(isOpen(UITYPE_GONGGAO)) << sight();
    EXPECT_FALSE(spokeUnderTheBoard) << "the boss talk played under the announcement board";
    tapShown("btnclose.png");
    bool spoke = false;
    ASSERT_TRUE(runUntil([&] {
        if (aBubbleSpeaks()) {
            EXPECT_FALSE(isOpen(UITYPE_GONGGAO));
            spoke = true;
        }
        return spoke && GameMapScene::board()->isQuiet();
    })) << sight();
    session->frames(kSettleFrames);
    ASSERT_TRUE(runUntil([&] { return atTheDice(); })) << sight();

    // The roll is the player's: the pawn walks, the round runs, and the dice comes back.
    PlayerActor& pawn = *GameMapScene::board()->playerActor();
    const std::pair from{pawn.tileX, pawn.tileY};
    tapShown("btndice.png");
    ASSERT_TRUE(runUntil([&] { return pawn.isMoving || showsText(refusalText()); })) << sight();
    EXPECT_FALSE(showsText(refusalText())) << "the roll was refused\n" << sight();
    ASSERT_TRUE(runUntil(
        [&] {
            closeLevelUpBox();
            if (isOpen(UITYPE_BUY_LAND))
                tapImage("btn2Cancel.png");
            return !pawn.isMoving && atTheDice();
        },
        4000))
        << sight();
    EXPECT_NE((std::pair{pawn.tileX, pawn.tileY}), from) << "the pawn went on";
}

} // namespace
