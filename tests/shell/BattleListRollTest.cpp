// A fight started from the drawer's battle list, and the rolls after it: each walk ends, the move is
// ended, and the dice takes taps again. The practice server plays the other pawns' turns.

#include "shell/ShellFixture.h"

#include "Scene/Pawn/BaseActor.h"
#include "Scene/UILayer/SysUILayer/SysGoLayer.h"
#include "engine/base/Random.h"

#include <fmt/format.h>

namespace {

/// Tiger Hill: a map past the tutorial whose first battle point a level-20 hero beats.
constexpr int kTigerHill = 5;
constexpr uint32_t kSeed = 7;
/// The design points of the list's first point and of the only cell of the launch page's formation.
constexpr engine::Point kFirstPoint{110, 310};
constexpr engine::Point kFormationCell{506, 279};
/// Frames a whole round may take, the other pawns' walks with it.
constexpr int kRoundFrames = 4000;

class BattleListRoll : public ShellFixture {
protected:
    static GameMapScene& board() { return *GameMapScene::board(); }
    /// Whether the board waits for a roll: no walk, no round, the dice lit.
    static bool waitsForRoll() {
        const auto* dice = UIManager::Instance()->layer<SysGoLayer>(UITYPE_SYS_GO);
        return board().isQuiet() && !board().pawnWalking && dice && dice->getButtonPoint()->isEnabled();
    }
    std::string boardState() const {
        std::string text = fmt::format("walking {} round {} quiet {}", board().pawnWalking,
                                       board().isRoundRunning(), board().isQuiet());
        for (const auto& pawn : board().getActors())
            text += fmt::format(" [camp {} acting {} queue {}]", pawn->camp, pawn->isActing,
                                pawn->getActionQueue().size());
        return text + "\n" + sight();
    }
    /// Closes what a landing opened (a box, a page), as a player who only wants to roll on.
    void closeLandingPages() {
        for (int tries = 0; tries < 20 && !board().isQuiet(); ++tries) {
            if (const MessageBoxLayer* box = UIManager::Instance()->getMessageBoxLayer();
                box && box->okButton()) {
                const engine::Button& ok = *box->okButton();
                session->tap(ok.toWorldSpace(ok.contentSize().center()));
            } else {
                for (const char* button : {"btn2Cancel.png", "btnclose.png"})
                    if (tapImage(button))
                        break;
            }
            session->frames(kSettleFrames);
        }
    }
};

TEST_F(BattleListRoll, AfterAFightFromTheListEveryRollEndsAndTheDiceComesBack) {
    engine::pinChanceSeed(kSeed);
    ASSERT_NO_FATAL_FAILURE(reachBoard({800, 480}, [&] {
        ASSERT_EQ(serverCommand("set 1 stage 9"), "true");
        ASSERT_EQ(serverCommand("set 1 level 20"), "true");
        ASSERT_EQ(serverCommand(fmt::format("set 1 map {}", kTigerHill)), "true");
    }));
    ASSERT_TRUE(tapWhenShown("btnclose.png")) << "the announcement board";
    ASSERT_TRUE(runUntil(waitsForRoll)) << boardState();

    // The drawer, its battle list, the first point; the hero goes into the formation, and the fight
    // plays to its result.
    ASSERT_TRUE(tapWhenShown("btnmenu.png"));
    ASSERT_TRUE(tapWhenShown("btnbattle.png"));
    session->frames(kSettleFrames);
    session->tap(kFirstPoint);
    ASSERT_TRUE(tapWhenShown("btnZhenfa.png"));
    session->frames(kSettleFrames);
    session->tap(kFormationCell);
    ASSERT_TRUE(tapWhenShown("btnShangChang.png"));
    ASSERT_TRUE(tapWhenShown("btnok.png")) << "the formation saved";
    ASSERT_TRUE(tapWhenShown("btnKaizhan.png"));
    ASSERT_TRUE(runUntil([&] { return isOpen(UITYPE_FIGHT_END); }, kRoundFrames)) << sight();
    ASSERT_TRUE(tapWhenShown("btnok.png"));
    session->frames(kSettleFrames);
    closeLevelUpBox();

    // The list's exit, the drawer closed, and at once a roll with a second tap while the dice is dimmed.
    ASSERT_TRUE(tapWhenShown("battleexit.png")) << sight();
    ASSERT_TRUE(tapWhenShown("btnmenu.png"));
    const int endsBefore = movesEnded(logged);
    ASSERT_TRUE(tapImage("btndiceback.png"));
    session->frames(1);
    tapImage("btndiceback.png");
    for (int roll = 0; roll < 4; ++roll) {
        if (roll > 0) {
            ASSERT_TRUE(tapImage("btndiceback.png"));
        }
        ASSERT_TRUE(runUntil([&] { return board().pawnWalking || !board().isQuiet(); }, kSettleFrames))
            << "roll " << roll << " starts nothing: " << boardState();
        ASSERT_TRUE(runUntil(
            [&] {
                closeLandingPages();
                return waitsForRoll();
            },
            kRoundFrames))
            << "roll " << roll << ": " << boardState();
        EXPECT_EQ(movesEnded(logged), endsBefore + roll + 1) << "each roll's move is ended once";
    }
}

} // namespace
