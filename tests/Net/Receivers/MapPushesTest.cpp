// The opponents' gold and cards, and the passed maps, as their pushes change them.

#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Net/Protocol/MapState.h"
#include "Net/Receivers/MapState.h"

#include <gmock/gmock.h>

using namespace protocol;

namespace {

// Runs change pushes for one opponent and for the passed maps through their receivers and reads
// the result back from the Player and GameData singletons. A property push carries camp, property,
// change, new value and reason: the property picks the field, and the reason decides whether the
// change is also kept for display over the pawn.
constexpr uint8_t kOpponent = 2;
constexpr uint16_t kGold = 1, kUnknownProperty = 3, kSecondCardSlot = 5;
constexpr uint32_t kShownGoldReason = 2019, kQuietReason = 1;

} // namespace

TEST(MapPushes, AnOpponentsGoldAndCardsFollowTheirPushes) {
    Msg_MapNpcInfo opponent{};
    opponent.camp = kOpponent;
    opponent.gold = 100;
    Player& player = *Player::Instance();
    player.SetNpcInfoVec({opponent});
    GameData& data = *GameData::Instance();

    ProcessNpcBaseProChange(
        encode(World2ClientNpcBaseProChange{kOpponent, kGold, 50, 150, kShownGoldReason}));
    EXPECT_EQ(player.GetNpcInfo(kOpponent)->gold, 150);
    EXPECT_EQ(data.GetPlayerNpcGold(kOpponent), 50) << "this reason shows the change over the pawn";

    // The change is 1 and the value 21024: the slot takes the value and does not add the change.
    // Property 5 lands in cards[1].
    ProcessNpcBaseProChange(
        encode(World2ClientNpcBaseProChange{kOpponent, kSecondCardSlot, 1, 21024, kQuietReason}));
    EXPECT_EQ(player.GetNpcInfo(kOpponent)->cards[1], 21024);

    ProcessNpcBaseProChange(
        encode(World2ClientNpcBaseProChange{kOpponent, kUnknownProperty, 1, 7, kQuietReason}));
    // Whole, this push would set the gold to 999; without its last byte nothing of it is applied.
    auto body = encode(World2ClientNpcBaseProChange{kOpponent, kGold, 1, 999, kQuietReason});
    body.pop_back();
    ProcessNpcBaseProChange(body);
    EXPECT_EQ(player.GetNpcInfo(kOpponent)->gold, 150) << "neither an unknown property nor a short body";
    EXPECT_EQ(player.GetNpcInfo(kOpponent)->cards[1], 21024);
}

TEST(MapPushes, APassedMapIsAddedAndRemoved) {
    Player& player = *Player::Instance();
    constexpr uint8_t kAdd = 1, kDelete = 2;
    ProcessUpdatePassedMapInfo(encode(World2ClientUpdatePassedMapInfo{kAdd, {9}}));
    EXPECT_TRUE(player.checkMapIsPass(9));
    EXPECT_TRUE(GameData::Instance()->newMapPassed);
    ProcessUpdatePassedMapInfo(encode(World2ClientUpdatePassedMapInfo{kDelete, {9}}));
    EXPECT_FALSE(player.checkMapIsPass(9));
}
