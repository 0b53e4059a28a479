// The board in the whole game, by taps, against the practice server inside the process.

#include "board/OneStepBefore.h"
#include "shell/ShellFixture.h"

#include "Config/MapInfoManager.h"
#include "Config/UITextManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Board/Rules/DiceWalk.h"
#include "Scene/Pawn/PlayerActor.h"
#include "Scene/UILayer/SysUILayer/CharLayer.h"
#include "Widget/ConnectBlankLayer.h"
#include "Widget/ExitMenu.h"

#include <fmt/format.h>

namespace {

constexpr int kFirstLot = 156; // three tiles along map 2's ring from its start
constexpr int kStartTile = 153;
constexpr int kFacingRight = 3;
constexpr float kStepSeconds = 0.32f;
constexpr int kTavern = 5;
constexpr int kStartColumn = 3;
constexpr int kStartRow = 10;
/// The waiting blanket shows its text after 3 s and gives up after 30 s more.
constexpr int kBlanketTextFrames = 130;
constexpr int kBlanketGivesUpFrames = 1400;

} // namespace

class PracticeRound : public ShellFixture {
protected:
    /// From the launch, through naming and the loading bar, onto the board.
    void reachBoard() {
        // Past the first map's tutorial chapter, which would otherwise take the new player's board, and short
        // of the end of the tutorial, which brings the announcement board.
        ASSERT_NO_FATAL_FAILURE(
            ShellFixture::reachBoard({800, 480}, [] { EXPECT_EQ(serverCommand("set 1 stage 7"), "true"); }));
        ASSERT_TRUE(runUntil([&] { return imageAt("btndice.png").has_value(); }));
        session->frames(kSettleFrames);
    }
    PlayerActor& player() { return *GameMapScene::board()->playerActor(); }
    GameMapScene& board() { return *GameMapScene::board(); }
    const outdata& lot() { return board().getCells()[kFirstLot]; }

    /// Rolls a 3 from the start tile by a tap and waits for the landing.
    void rollThreeFromTheStart() {
        ASSERT_EQ(player().GetSpriteIndexForTile(), kStartTile);
        ASSERT_EQ(serverCommand("roll 3"), "true");
        ASSERT_TRUE(tapImage("btndice.png"));
        ASSERT_TRUE(runUntil([&] { return player().isMoving; }));
        ASSERT_TRUE(runUntil([&] { return !player().isMoving; }));
        session->frames(20);
    }
    /// Logs in again, standing before the lot.
    void loginAgainAtTheStart() { loginAgainAt(kStartTile, kFacingRight); }
    void loginAgainAt(int tile, int facing) {
        ASSERT_EQ(serverCommand(fmt::format("set 1 tile {} {}", tile, facing)), "true");
        ASSERT_NO_FATAL_FAILURE(loginAgain());
        // Past the tutorial the announcement board greets the player; it is closed before the play.
        if (isOpen(UITYPE_GONGGAO)) {
            ASSERT_TRUE(tapImage("btnclose.png"));
            session->frames(10);
        }
    }
    /// A road tile and a facing from which a walk of one ends on `tile`.
    std::optional<std::pair<int, int>> oneStepBefore(int tile) { return ::oneStepBefore(board(), tile); }
    bool flagShown() { return board().landFlagAt(lot().dataB) != nullptr; }
};

TEST_F(PracticeRound, ARollOfThreeShowsTheDiceWalksAndEndsTheMoveOnce) {
    reachBoard();
    EXPECT_EQ(movesEnded(logged), 1) << "the board's entry";
    EXPECT_EQ(serverCommand("roll 3"), "true");
    ASSERT_TRUE(tapImage("btndice.png"));
    ASSERT_TRUE(runUntil([&] { return player().isMoving; }));
    ASSERT_TRUE(runUntil([&] { return imageAt("dicedot_3.png").has_value(); })) << "the dice shows its face";
    // The frames at which the pawn reaches each tile of its walk, heading right along the row: one tile
    // every 0.32 s.
    const auto onTile = [&](int column) {
        return player().GetPosition().x >= player().GetSpritePosition(column, kStartRow).x;
    };
    std::vector<int> reached;
    for (int frame = 0; frame < kPatienceFrames && player().isMoving; ++frame) {
        session->frames(1);
        const int next = kStartColumn + static_cast<int>(reached.size()) + 1;
        if (onTile(next))
            reached.push_back(frame);
    }
    ASSERT_EQ(reached.size(), 3u);
    for (size_t step = 1; step < reached.size(); ++step)
        EXPECT_NEAR((reached[step] - reached[step - 1]) * drive::Session::kFrameSeconds, kStepSeconds,
                    drive::Session::kFrameSeconds)
            << "step " << step;
    EXPECT_EQ(player().GetSpriteIndexForTile(), 156) << "three tiles along the ring";
    // The free lot's dialog holds the end of the move until it is closed.
    ASSERT_TRUE(isOpen(UITYPE_BUY_LAND));
    session->frames(40);
    EXPECT_EQ(movesEnded(logged), 1);
    ASSERT_TRUE(tapImage("btn2Cancel.png"));
    session->frames(100);
    EXPECT_EQ(movesEnded(logged), 2);
    EXPECT_FALSE(GameMapScene::board()->isRoundRunning()) << "the board is the player's again";

    // A roll onto a plain square ends the move at once, once.
    EXPECT_EQ(serverCommand("roll 1"), "true");
    ASSERT_TRUE(tapImage("btndice.png"));
    ASSERT_TRUE(runUntil([&] { return player().isMoving; }));
    ASSERT_TRUE(runUntil([&] { return !player().isMoving; }));
    session->frames(100);
    EXPECT_EQ(movesEnded(logged), 3);
}

TEST_F(PracticeRound, AnUnansweredRollWaitsUnderTheBlanketAndThenShowsTheLostLinkBox) {
    reachBoard();
    ASSERT_EQ(serverCommand("swallow 0x4209"), "true");
    ASSERT_TRUE(tapImage("btndice.png"));
    session->frames(kBlanketTextFrames);
    const auto* blanket = findOnStage<ConnectBlankLayer>();
    ASSERT_TRUE(blanket && blanket->text()) << "the wait shows after three seconds";
    EXPECT_FALSE(player().isMoving);
    // The link's own reply timer runs out on the way, at ten seconds, and leaves the wait to the blanket.
    ASSERT_TRUE(runUntil([] { return findOnStage<ExitMenu>() != nullptr; }, kBlanketGivesUpFrames));
    EXPECT_EQ(findOnStage<ExitMenu>()->kind(), ExitMenu::BOX_CONNECTION_LOST);
    EXPECT_FALSE(findOnStage<ConnectBlankLayer>());
}

TEST_F(PracticeRound, MovePointsAndACardSlotAreBoughtThroughTheirConfirmations) {
    reachBoard();
    Player& me = *Player::Instance();
    ASSERT_EQ(serverCommand("set 1 money 1000"), "true");
    ASSERT_EQ(serverCommand("set 1 info 19 50"), "true");
    ASSERT_TRUE(runUntil([&] { return me.GetUserInfo(UserInfoType::MovePoints) == 50; }));
    const int64_t money = me.getPlayerBaseInfo().money;

    // The status panel's plus, then the box's OK.
    ASSERT_TRUE(tapImage("btn_h.png"));
    ASSERT_TRUE(runUntil([&] { return imageAt("btn2Ok.png").has_value(); }));
    ASSERT_TRUE(tapImage("btn2Ok.png"));
    ASSERT_TRUE(runUntil([&] { return me.GetUserInfo(UserInfoType::MovePoints) > 50; }));
    EXPECT_LT(me.getPlayerBaseInfo().money, money);
    EXPECT_FALSE(isOpen(UITYPE_CONNECT_BLANK));

    // The card bag's add button, then the box's OK.
    const PlayerItem& bags = *me.getPlayerItemList();
    const int16_t slots = bags.getItemPacketSum(protocol::ItemPacketType::Cards);
    ASSERT_TRUE(tapImage("btncard.png"));
    ASSERT_TRUE(runUntil([&] { return imageAt("btn_jh.png").has_value(); }));
    ASSERT_TRUE(tapImage("btn_jh.png"));
    ASSERT_TRUE(runUntil([&] { return imageAt("btn2Ok.png").has_value(); }));
    ASSERT_TRUE(tapImage("btn2Ok.png"));
    ASSERT_TRUE(
        runUntil([&] { return bags.getItemPacketSum(protocol::ItemPacketType::Cards) == slots + 1; }));
}

TEST_F(PracticeRound, ALotIsBoughtAtItsPriceBuiltOnUpgradedAndAllOfItIsThereAfterALogin) {
    reachBoard();
    const int32_t price = MapInfoManager::Instance()->FindMapInfo(GameData::Instance()->mapId)->landPrice;
    ASSERT_EQ(serverCommand(fmt::format("set 1 gold {}", price - 1)), "true");
    rollThreeFromTheStart();
    ASSERT_TRUE(isOpen(UITYPE_BUY_LAND));
    ASSERT_TRUE(tapImage("btn2Ok.png"));
    session->frames(4);
    EXPECT_TRUE(showsText(uiText("nogold"))) << "one short of the price";
    EXPECT_FALSE(isOpen(UITYPE_CONNECT_BLANK)) << "no request went out";
    session->frames(60);
    EXPECT_EQ(lot().camp, 0);
    ASSERT_EQ(serverCommand(fmt::format("set 1 gold {}", price)), "true");
    session->frames(4);
    ASSERT_TRUE(tapImage("btn2Ok.png"));
    ASSERT_TRUE(runUntil([&] { return lot().camp == 1 && board().isQuiet(); }));
    EXPECT_FALSE(isOpen(UITYPE_BUY_LAND));
    EXPECT_TRUE(flagShown());
    EXPECT_EQ(Player::Instance()->getPlayerBaseInfo().gold, 0);
    EXPECT_EQ(movesEnded(logged), 2);

    // The next visit builds on it, the one after upgrades the building; each after a login.
    ASSERT_EQ(serverCommand("set 1 gold 100000"), "true");
    loginAgainAtTheStart();
    EXPECT_EQ(lot().camp, 1) << "the lot is still the player's";
    rollThreeFromTheStart();
    ASSERT_TRUE(isOpen(UITYPE_BUILD));
    ASSERT_TRUE(tapImage("btnJianZao.png"));
    ASSERT_TRUE(runUntil([&] { return lot().buildId != 0 && board().isQuiet(); }));
    const int built = lot().buildId;
    EXPECT_FALSE(flagShown()) << "the building replaces the flag";
    loginAgainAtTheStart();
    EXPECT_EQ(lot().buildId, built);
    rollThreeFromTheStart();
    ASSERT_TRUE(isOpen(UITYPE_BUILD_UP));
    ASSERT_TRUE(tapImage("btnlevelup.png"));
    ASSERT_TRUE(runUntil([&] { return lot().buildId != built && board().isQuiet(); }));
    const int upgraded = lot().buildId;
    loginAgainAtTheStart();
    EXPECT_EQ(lot().camp, 1);
    EXPECT_EQ(lot().buildId, upgraded);
}

TEST_F(PracticeRound, ABannedWordIsNotSentAndOtherChatShowsInThePageAndTheStrip) {
    reachBoard();
    ASSERT_TRUE(tapImage("12345679.png"));
    ASSERT_TRUE(runUntil([&] { return imageAt("charsmallback.png").has_value(); }));
    ASSERT_TRUE(tapImage("charsmallback.png"));
    ASSERT_TRUE(runUntil([&] { return imageAt("btnfasong.png").has_value(); }));
    const std::string name = Player::Instance()->getPlayerBaseInfo().name;
    const auto say = [&](std::string_view text) {
        ASSERT_TRUE(tapImage("charinputback.png"));
        ASSERT_TRUE(session->type(text));
        ASSERT_TRUE(tapImage("btnfasong.png"));
        session->frames(20);
    };
    say("what an idiot move");
    for (const std::string& text : session->look().texts)
        EXPECT_FALSE(text.starts_with("[World]")) << "the server echoed " << text;
    // The refused line stays in the field for the player to mend; this one wipes it.
    findOnStage<CharLayer>()->inputBox().setText("");
    say("Well met at the ford");
    // The line's head is held together by no-break spaces.
    const std::string line = fmt::format("[World]\u00a0{}:\u00a0Well met at the ford", name);
    EXPECT_TRUE(showsText(line)) << "in the page";
    ASSERT_TRUE(tapImage("btnclose.png"));
    session->frames(10);
    EXPECT_TRUE(showsText(line)) << "in the strip";
}

namespace {

/// What a landing does that can be seen: a page that holds the end of the move, or a gain or an event
/// after which the move ends at once.
enum class Landing { Page, RandomEvent, Gold, HeroPoints, CardBag };

struct SquareCase {
    int kind;
    Landing landing;
    UITYPE page = UITYPE_NONE;
};

constexpr SquareCase kSquares[] = {
    {3, Landing::RandomEvent},
    {4, Landing::Page, UITYPE_FIGHT_PVE_TRIGGER},
    {5, Landing::Page, UITYPE_TAVERN},
    {6, Landing::Page, UITYPE_PLAYGROUND},
    {7, Landing::Page, UITYPE_BINGSHU_UP},
    {8, Landing::Page, UITYPE_HOSPITAL},
    {9, Landing::Page, UITYPE_BLACKSMITH},
    {10, Landing::Gold},
    {11, Landing::HeroPoints},
    {16, Landing::CardBag},
};

int cardsHeld() {
    return Player::Instance()->getPlayerItemList()->getItemListNum(protocol::ItemPacketType::Cards);
}

} // namespace

TEST_F(PracticeRound, EverySquareKindDoesItsOwnThingAndEndsTheMoveOnce) {
    reachBoard();
    ASSERT_EQ(serverCommand("set 1 stage 9"), "true"); // past the tutorial, whose chapters steer the landings
    for (const SquareCase& square : kSquares) {
        SCOPED_TRACE(square.kind);
        // The square of that kind, and a tile and facing one step before it.
        const auto& cells = board().getCells();
        const auto target = std::ranges::find(cells, square.kind, &outdata::blockType);
        ASSERT_NE(target, cells.end());
        const auto before = oneStepBefore(target->tileIndex);
        ASSERT_TRUE(before);
        loginAgainAt(before->first, before->second);
        const int ended = movesEnded(logged);
        const auto& base = Player::Instance()->getPlayerBaseInfo();
        const int32_t gold = base.gold;
        const int32_t heroPoints = base.heroPoints;
        const int cards = cardsHeld();
        const size_t mark = logged.size();
        ASSERT_EQ(serverCommand("roll 1"), "true");
        closeLevelUpBox();
        ASSERT_TRUE(tapImage("btndice.png"));
        ASSERT_TRUE(runUntil([&] { return player().isMoving; }));
        ASSERT_TRUE(runUntil([&] { return !player().isMoving; }));
        if (square.landing == Landing::Page) {
            ASSERT_TRUE(runUntil([&] { return isOpen(square.page); }));
            session->frames(40);
            EXPECT_EQ(movesEnded(logged), ended) << "the page holds the end of the move";
            closeLevelUpBox();
            ASSERT_TRUE(tapImage("btnclose.png"));
        }
        ASSERT_TRUE(runUntil([&] { return movesEnded(logged) == ended + 1 && board().isQuiet(); }));
        session->frames(40);
        EXPECT_EQ(movesEnded(logged), ended + 1);
        switch (square.landing) {
        case Landing::Page: EXPECT_FALSE(isOpen(square.page)); break;
        case Landing::RandomEvent:
            EXPECT_NE(std::string_view(logged).substr(mark).find("runRandomEventActionOver"),
                      std::string::npos);
            break;
        case Landing::Gold: EXPECT_GT(base.gold, gold); break;
        case Landing::HeroPoints: EXPECT_GT(base.heroPoints, heroPoints); break;
        case Landing::CardBag: EXPECT_GT(cardsHeld(), cards); break;
        }
    }
    // A tavern whose offer the server refuses opens no page, and the move ends all the same.
    ASSERT_EQ(serverCommand("refuse 0x4212"), "true");
    const auto& cells = board().getCells();
    const auto tavern = std::ranges::find(cells, kTavern, &outdata::blockType);
    ASSERT_NE(tavern, cells.end());
    const auto before = oneStepBefore(tavern->tileIndex);
    ASSERT_TRUE(before);
    loginAgainAt(before->first, before->second);
    const int ended = movesEnded(logged);
    ASSERT_EQ(serverCommand("roll 1"), "true");
    ASSERT_TRUE(tapImage("btndice.png"));
    ASSERT_TRUE(runUntil([&] { return movesEnded(logged) == ended + 1 && board().isQuiet(); }));
    EXPECT_FALSE(isOpen(UITYPE_TAVERN));
}
