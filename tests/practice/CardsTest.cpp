// The cards that work on the board around their user: the mason raises the user's own lot under its pawn,
// the fire field burns a rival's building under it down a level, the land swap trades that lot for one of the
// user's own nearby, and the outrider clears the markers off the road straight ahead, for the player and the
// rivals alike.

#include "practice/PracticeFixture.h"
#include "support/OwnAddress.h"

#include "practice/Board.h"
#include "practice/States.h"
#include "practice/World.h"

#include "Config/BuildInfoManager.h"

#include <algorithm>

using namespace protocol;

namespace {

constexpr int32_t kMason = 21003;
constexpr int32_t kOutrider = 21013;
constexpr int32_t kFireField = 21005;
constexpr int32_t kLandSwap = 21007;
constexpr int32_t kFastHorse = 21026;
// All cards the tests hand out share this guid, and plays name the card by it, so the bag should
// hold one such card at a time.
constexpr int64_t kGuid = 910001;
constexpr int16_t kTutorialMap = 2;
// Building changes made by a card carry this reason, which the tests check on every such push.
constexpr uint16_t kCardReason = 10004;
// The result code expected whenever a card is played on a square or lot it cannot work on.
constexpr int kBadTarget = 2010;
constexpr uint8_t kRivalCamp = 2;

} // namespace

// Sets up each case by editing the player's state on the server directly, then plays the card
// through the protocol and checks both the messages and the state left behind. The bag, the lots,
// the markers and the pawn's place can thus be set exactly, without playing up to them.
class Cards : public PracticeFixture {
protected:
    /// A new player on the first map, its entry done, with one card of that kind in the bag.
    void enterWith(const std::string& address, const std::string& name, int32_t card) {
        // Logs in, finishes the board's entry and only then puts the card in the bag. The
        // assertion on the board leaves this helper alone, not the test that called it.
        start(address);
        game = enterGame(name, "tea", &account);
        game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{});
        game->ask<World2ClientEndCurrentActResult>(Client2WorldEndCurrentAct{}); // the board's entry
        board = server->board(kTutorialMap);
        ASSERT_NE(board, nullptr);
        change([card](practice::PlayerState& player) { player.cards.push_back({kGuid, card, 0, 1, 0}); });
    }
    // Runs the edit on the server's own record of the account and fails the test if the server
    // does not carry it out. It serves for reading too: lotsHeld() copies the lots out through it.
    void change(const std::function<void(practice::PlayerState&)>& edit) {
        ASSERT_TRUE(server->changePlayer(
            account, [&](practice::PlayerState& player, practice::Link*) { edit(player); }));
    }
    // Waits for the push that shows the card in use, not for the plain result, so that building
    // changes sent ahead of it are in the returned messages as well.
    Received play(int32_t argument = 0) {
        return game->exchange<World2ClientUpdateUseCardInfo>(Client2WorldUseItem{kGuid, 2, argument, 0});
    }
    // Waits for the result itself, because a refused play brings no push of the card's use; the
    // callers then check that nothing else follows.
    int refusalOf(int32_t argument = 0) {
        return static_cast<int>(
            game->ask<World2ClientUseItemResult>(Client2WorldUseItem{kGuid, 2, argument, 0}).result);
    }
    // Lots are recorded by land key and not by tile, and two tiles can share a key, so comparisons
    // of lots go through this.
    uint16_t keyOf(int tile) const { return static_cast<uint16_t>(board->landKey(tile)); }
    /// Puts the player's pawn on a tile with these lots and nothing else held.
    void standOn(int tile, std::vector<PlayerBuildInfo> lots) {
        // Replaces every lot in the record, the rivals' included, since all owners' lots are kept
        // in the one list.
        change([&](practice::PlayerState& player) {
            player.tile = static_cast<int16_t>(tile);
            player.lots = lots;
        });
    }
    std::vector<PlayerBuildInfo> lotsHeld() {
        std::vector<PlayerBuildInfo> lots;
        change([&](practice::PlayerState& player) { lots = player.lots; });
        // Sorted by land number so that tests can compare by position, whatever order the server
        // keeps.
        std::ranges::sort(lots, {}, &PlayerBuildInfo::landNumber);
        return lots;
    }
    std::vector<int16_t> markers(int16_t mapId = kTutorialMap) {
        std::vector<int16_t> squares;
        // Asks through the protocol, so the test sees the markers as the client would on loading
        // the map.
        for (const auto& marker :
             game->ask<World2ClientGetMapStateInfoResult>(Client2WorldGetMapStateInfo{mapId}).markers)
            squares.push_back(marker.square);
        std::ranges::sort(squares);
        return squares;
    }

    std::unique_ptr<PracticeClient> game;
    uint32_t account = 0;
    // Belongs to the server and is not freed here; null until a test or enterWith() fetches it.
    const practice::Board* board = nullptr;
};

// Plays the mason twice on one lot, from bare land to the first building and on to its upgrade,
// then goes through the squares where it must be refused.
TEST_F(Cards, TheMasonRaisesTheUsersOwnLotUnderItsPawnALevelAndRefusesAnyOtherSquare) {
    enterWith(ownAddress(), "mei", kMason);
    const int tile = board->tilesOf(practice::Square::Land).front();
    const auto key = static_cast<uint16_t>(board->landKey(tile));
    const BuildInfoManager& buildings = *BuildInfoManager::Instance();
    const int32_t first = buildings.getCreateBuildIdForIndex(0);
    const BuildInfo* firstRow = buildings.FindBuildInfo(first);
    // The second pass below expects the upgrade, so the first building must have one.
    ASSERT_TRUE(firstRow && firstRow->upgradeId != 0);

    // A bare lot of the player's gets its first building, then the next level.
    change([&](practice::PlayerState& player) {
        player.tile = static_cast<int16_t>(tile);
        player.lots.push_back({key, 0, 0, practice::kPlayerCamp});
    });
    // The lot is not reset between passes: the second play starts from the building the first one
    // put up.
    for (const int32_t raised : {first, firstRow->upgradeId}) {
        const Received played = play();
        ASSERT_EQ(played.first<World2ClientUseItemResult>()->result, ResultCode::Success);
        const auto lot = played.first<World2ClientUpdateBuildInfo>();
        ASSERT_TRUE(lot);
        EXPECT_EQ(lot->kind, 0);
        EXPECT_EQ(lot->reason, kCardReason) << "the card's effect plays with the card";
        EXPECT_EQ(lot->lot.landNumber, key);
        EXPECT_EQ(lot->lot.buildingId, raised);
        // The building's change has to reach the client before the push of the card's use.
        EXPECT_LT(played.indexOf(MsgId::UpdateBuildInfo), played.indexOf(MsgId::UpdateUseCardInfo));
        EXPECT_EQ(played.first<World2ClientUpdateUseCardInfo>()->target, key) << "the push names the lot";
        // A successful play spends the card, so each pass puts a new one back. The one added after
        // the second pass serves the refusals below.
        change([](practice::PlayerState& player) { player.cards.push_back({kGuid, kMason, 0, 1, 0}); });
    }
    EXPECT_TRUE(game->quiet());

    // Anywhere else the card stays in the bag.
    int32_t topLevel = firstRow->upgradeId;
    // Follows the upgrades until a row names none, which gives a building that cannot be raised.
    while (const BuildInfo* row = buildings.FindBuildInfo(topLevel)) {
        if (row->upgradeId == 0)
            break;
        topLevel = row->upgradeId;
    }
    // The first road square that is not land.
    int road = 0;
    while (!board->road(road) || board->square(road).kind == practice::Square::Land)
        ++road;
    struct Refused {
        const char* where;
        int tile;
        uint8_t owner;
        int32_t building;
    };
    // Each case breaks one condition: the owner, the presence of a lot, the level left to gain, or
    // the square. In the last the player does own a lot that could be raised, but the pawn stands
    // elsewhere.
    for (const Refused& refused :
         {Refused{"a rival's lot", tile, kRivalCamp, first}, Refused{"a lot of nobody's", tile, 0, 0},
          Refused{"a building at its top level", tile, practice::kPlayerCamp, topLevel},
          Refused{"a square off the land", road, practice::kPlayerCamp, first}}) {
        change([&](practice::PlayerState& player) {
            player.tile = static_cast<int16_t>(refused.tile);
            player.lots.clear();
            if (refused.owner != 0)
                player.lots.push_back({key, 0, refused.building, refused.owner});
        });
        // No new card is handed out between the cases; since a refusal leaves it in the bag, one
        // card serves all four.
        EXPECT_EQ(refusalOf(), kBadTarget) << refused.where;
        EXPECT_TRUE(game->quiet()) << refused.where;
    }
}

TEST_F(Cards, TheOutriderClearsEveryMarkerOnTheStraightRoadAheadAndNoOther) {
    enterWith(ownAddress(), "jun", kOutrider);
    // The first map's start faces right along the bottom of its ring, which turns up at its corner.
    const int start = board->startTile();
    ASSERT_EQ(board->startFacing(), rules::Facing::Right);
    const int width = board->width();
    // Tiles are numbered row by row, so a step down adds the width and a step up takes it away:
    // at(7, -1) is start + 7 - width.
    const auto at = [&](int columns, int rows) {
        return static_cast<int16_t>(start + columns + rows * width);
    };
    // Checks the shape of road the case relies on: straight ahead up to six squares on, and beyond
    // the corner one row up.
    ASSERT_TRUE(board->road(at(1, 0)) && board->road(at(6, 0)) && board->road(at(7, -1)));
    const std::vector<int16_t> ahead{at(2, 0), at(5, 0)};
    const std::vector<int16_t> kept{at(0, -1), at(7, -1)}; // beside the start, and past the turn
    change([&](practice::PlayerState& player) {
        // Any markers the map came with are removed, so the final list can be compared exactly.
        player.markers.clear();
        for (const int16_t square : {ahead[0], ahead[1], kept[0], kept[1]}) {
            Msg_MapStateInfo marker;
            marker.kind = static_cast<int16_t>(practice::Marker::Roadblock);
            marker.square = square;
            player.markers.push_back(marker);
        }
    });

    const Received played = play();
    EXPECT_EQ(played.first<World2ClientUseItemResult>()->result, ResultCode::Success);
    const auto use = played.first<World2ClientUpdateUseCardInfo>();
    ASSERT_TRUE(use);
    EXPECT_EQ(use->card, kOutrider);
    EXPECT_EQ(use->result, ResultCode::Success);
    EXPECT_FALSE(played.has<World2ClientUpdateMapStateInfo>()) << "the board's runner takes them off itself";
    // The removal is checked by asking for the map's state, as no push announces it.
    EXPECT_EQ(markers(), (std::vector<int16_t>{kept[0], kept[1]}));

    // With nothing ahead the rider still runs.
    change([](practice::PlayerState& player) { player.cards.push_back({kGuid, kOutrider, 0, 1, 0}); });
    EXPECT_EQ(play().first<World2ClientUseItemResult>()->result, ResultCode::Success);
    // The two markers off the straight road survive the second run as well.
    EXPECT_EQ(markers().size(), 2u);
}

// The trap is worked out from where the rival will stand after its move, so the rival's place, its
// roll and its hand all have to be fixed beforehand.
TEST_F(Cards, ARivalSendsItsOutriderWhenARoadblockWaitsStraightAhead) {
    start(ownAddress());
    game = enterGame("lan", "oar", &account);
    ASSERT_EQ(server->controls().command("set lan stage 8"), "ok"); // past the tutorial
    ASSERT_EQ(server->controls().command("set lan map 3"), "ok");
    // Clears what the two commands sent, so that the board's entry starts on a quiet line.
    game->drain();
    game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{});
    const auto rivals = game->ask<World2ClientGetNpcListInfoResult>(Client2WorldGetNpcListInfo{}).npcs;
    ASSERT_FALSE(rivals.empty());
    game->ask<World2ClientEndCurrentActResult>(Client2WorldEndCurrentAct{}); // the board's entry
    board = server->board(3);
    ASSERT_NE(board, nullptr);

    // The first rival walks one square and then looks down the road: two squares on lies a roadblock.
    const practice::Place from{rivals[0].square, rivals[0].facing};
    // Walks with an empty player state, so no markers of the real player can affect the result.
    const auto walked = practice::walkFrom(practice::PlayerState{}, *board, from.tile, from.facing, 1);
    const rules::TilePoint at = board->pointOf(walked.tile);
    const rules::TilePoint ahead = rules::candidates(at, static_cast<rules::Facing>(walked.facing)).front();
    // Repeats the same step once more: from (4, 7) with (5, 7) ahead, the square beyond is 2 * 5 -
    // 4 = 6 and 2 * 7 - 7 = 7, so (6, 7).
    const rules::TilePoint further{2 * ahead.x - at.x, 2 * ahead.y - at.y};
    ASSERT_TRUE(board->road(board->tileOf(ahead)) && board->road(board->tileOf(further)));
    const auto trap = static_cast<int16_t>(board->tileOf(further));
    change([&](practice::PlayerState& player) {
        // The outrider is the one card in this rival's hand, and the roadblock the one marker on
        // the map.
        player.rivals[0].cards = {kOutrider, 0, 0, 0, 0};
        Msg_MapStateInfo marker;
        marker.kind = static_cast<int16_t>(practice::Marker::Roadblock);
        marker.square = trap;
        player.markers = {marker};
    });
    ASSERT_EQ(server->controls().command("cards always"), "ok");
    // The rival must move exactly one square, or the roadblock would not lie where the test
    // reckoned.
    ASSERT_EQ(server->controls().command("roll 1 1 1"), "ok");

    game->exchange<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{});
    game->send(Client2WorldEndCurrentAct{});
    // The rivals take their turns after the player's act has ended, so their card plays are found
    // in this drain.
    const Received round = game->drain();
    const auto uses = round.all<World2ClientUpdateUseCardInfo>();
    // Exactly one use in the round: the other rivals play nothing, and the first does not play
    // twice.
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].card, kOutrider);
    EXPECT_EQ(uses[0].camp, rivals[0].camp);
    EXPECT_TRUE(markers(3).empty()) << "the roadblock is gone";
}

// The refusals come first and leave the card in the bag; then a building of the second level is
// burnt to the first, and one of the first level to bare land.
TEST_F(Cards, TheFireFieldBurnsTheRivalsBuildingUnderThePlayerDownALevelAndNothingElse) {
    enterWith(ownAddress(), "hua", kFireField);
    const int tile = board->tilesOf(practice::Square::Land).front();
    const uint16_t key = keyOf(tile);
    const BuildInfoManager& buildings = *BuildInfoManager::Instance();
    const int32_t first = buildings.getCreateBuildIdForIndex(0);
    const int32_t second = buildings.FindBuildInfo(first)->upgradeId;
    ASSERT_NE(second, 0);

    struct Refused {
        const char* where;
        uint8_t owner;
        int32_t building;
    };
    for (const Refused& refused :
         {Refused{"the player's own lot", practice::kPlayerCamp, first},
          Refused{"a rival's bare lot", kRivalCamp, 0}, Refused{"nobody's lot", 0, 0}}) {
        // Nobody's lot is represented by no entry at all, not by an entry with owner 0.
        standOn(tile, refused.owner == 0
                          ? std::vector<PlayerBuildInfo>{}
                          : std::vector<PlayerBuildInfo>{{key, 0, refused.building, refused.owner}});
        EXPECT_EQ(refusalOf(tile), kBadTarget) << refused.where;
        EXPECT_TRUE(game->quiet()) << refused.where;
    }

    // Each pair holds the building before and after; 0 stands for bare land, which remains the
    // rival's.
    for (const auto& [built, left] : {std::pair{second, first}, std::pair{first, 0}}) {
        standOn(tile, {{key, 0, built, kRivalCamp}});
        change([](practice::PlayerState& player) {
            // The first pass still has the card the refusals left, while the second needs a new
            // one. Adding it only when missing keeps the guid from appearing twice.
            if (std::ranges::none_of(player.cards, [](const auto& held) { return held.guid == kGuid; }))
                player.cards.push_back({kGuid, kFireField, 0, 1, 0});
        });
        const Received played = play(tile);
        ASSERT_EQ(played.first<World2ClientUseItemResult>()->result, ResultCode::Success);
        const auto lot = played.first<World2ClientUpdateBuildInfo>();
        ASSERT_TRUE(lot);
        EXPECT_EQ(lot->kind, 0);
        EXPECT_EQ(lot->reason, kCardReason);
        EXPECT_EQ(lot->lot.landNumber, key);
        EXPECT_EQ(lot->lot.owner, kRivalCamp) << "the land stays the rival's";
        EXPECT_EQ(lot->lot.buildingId, left);
        EXPECT_EQ(played.first<World2ClientUpdateUseCardInfo>()->target, key);
        // One entry must remain: burning the last level takes the building away but not the lot.
        ASSERT_EQ(lotsHeld().size(), 1u);
        EXPECT_EQ(lotsHeld()[0].buildingId, left);
    }
}

// The card's argument is the tile of the lot given away, while the lot received is the one under
// the pawn.
TEST_F(Cards, TheLandSwapTradesTheRivalsLotUnderThePlayerForABuiltLotOfItsOwnInReach) {
    enterWith(ownAddress(), "qin", kLandSwap);
    // The lot under the pawn, a lot of the player's two columns or rows from it, and one far off.
    const std::vector<int> lands = board->tilesOf(practice::Square::Land);
    // The larger of the column and row distances: (3, 4) and (5, 5) are 2 apart, which is within
    // reach.
    const auto apart = [&](int a, int b) {
        const rules::TilePoint p = board->pointOf(a), q = board->pointOf(b);
        return std::max(std::abs(p.x - q.x), std::abs(p.y - q.y));
    };
    int here = -1, near = -1, far = -1;
    for (int a : lands)
        for (int b : lands)
            if (a != b && keyOf(a) != keyOf(b) && apart(a, b) <= 2 && here < 0)
                here = a, near = b;
    ASSERT_GE(here, 0);
    for (int c : lands)
        if (apart(here, c) >= 3 && keyOf(c) != keyOf(here) && far < 0)
            far = c;
    ASSERT_GE(far, 0);
    const int32_t built = BuildInfoManager::Instance()->getCreateBuildIdForIndex(0);
    // A different building from the one above, so that the final check can tell the two lots'
    // buildings apart.
    const int32_t other = BuildInfoManager::Instance()->getCreateBuildIdForIndex(1);

    struct Refused {
        const char* why;
        uint8_t hereOwner;
        int mine;
        int32_t myBuilding;
    };
    // Each case spoils one condition of the swap: the distance, the building on the lot offered,
    // or the owner of the lot under the pawn.
    for (const Refused& refused : {Refused{"its own lot out of reach", kRivalCamp, far, built},
                                   Refused{"its own lot bare", kRivalCamp, near, 0},
                                   Refused{"standing on its own lot", practice::kPlayerCamp, near, built},
                                   Refused{"standing on nobody's lot", 0, near, built}}) {
        std::vector<PlayerBuildInfo> lots{
            {keyOf(refused.mine), 0, refused.myBuilding, practice::kPlayerCamp}};
        if (refused.hereOwner != 0)
            lots.push_back({keyOf(here), 0, other, refused.hereOwner});
        standOn(here, lots);
        EXPECT_EQ(refusalOf(refused.mine), kBadTarget) << refused.why;
        EXPECT_TRUE(game->quiet()) << refused.why;
    }
    // A position in which the swap is allowed. It is first refused because the wrong lot is named,
    // then used unchanged for the play that succeeds.
    standOn(here, {{keyOf(near), 0, built, practice::kPlayerCamp}, {keyOf(here), 0, other, kRivalCamp}});
    EXPECT_EQ(refusalOf(here), kBadTarget) << "the lot under the pawn is not the player's to give";

    const Received played = play(near);
    ASSERT_EQ(played.first<World2ClientUseItemResult>()->result, ResultCode::Success);
    // The push names the lot under the pawn, though the request named the other one.
    EXPECT_EQ(played.first<World2ClientUpdateUseCardInfo>()->target, keyOf(here));
    for (const auto& push : played.all<World2ClientUpdateBuildInfo>())
        EXPECT_EQ(push.reason, kCardReason);
    // The owners trade places and each building stays on its land: the rival's old lot is now the
    // player's with its building, and the reverse for the other.
    std::vector<PlayerBuildInfo> expected{{keyOf(here), 0, other, practice::kPlayerCamp},
                                          {keyOf(near), 0, built, kRivalCamp}};
    // Put in the same order as lotsHeld() returns, since which of the two keys is lower depends on
    // the board.
    std::ranges::sort(expected, {}, &PlayerBuildInfo::landNumber);
    const std::vector<PlayerBuildInfo> held = lotsHeld();
    ASSERT_EQ(held.size(), 2u);
    for (std::size_t i = 0; i < held.size(); ++i) {
        EXPECT_EQ(held[i].landNumber, expected[i].landNumber);
        EXPECT_EQ(held[i].owner, expected[i].owner);
        EXPECT_EQ(held[i].buildingId, expected[i].buildingId) << "each lot keeps its building";
    }
}

// The state is read from the server's record after the play; how many turns it lasts is not
// checked here.
TEST_F(Cards, TheFastHorseSetsItsUserRunningForAFewTurns) {
    enterWith(ownAddress(), "rider", kFastHorse);
    const Received played = play();
    ASSERT_EQ(played.first<World2ClientUseItemResult>()->result, ResultCode::Success);
    ASSERT_TRUE(played.first<World2ClientUpdateUseCardInfo>().has_value());
    bool running = false;
    change([&](practice::PlayerState& player) {
        running = practice::hasState(player, practice::kPlayerCamp, practice::CardState::Hasty);
    });
    EXPECT_TRUE(running);
}
