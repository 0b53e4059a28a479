// What the pages ask of the server beyond the board: payments credited once, the jade shop and the gold
// exchange, the tutorial's card, the tutorial's hold on the line-up and the levy, and a reserve hero's
// troops.

#include "practice/PracticeFixture.h"
#include "support/OwnAddress.h"

#include "practice/Board.h"

#include "Config/HeroInfoManager.h"
#include "Game/Rules/HeroFigures.h"

#include <fmt/format.h>

using namespace protocol;

namespace {

constexpr int32_t kLoadedDice = 21024;

// Lets a result be compared with a plain number, for refusals that are checked by their code.
int code(ResultCode result) {
    return static_cast<int>(result);
}

} // namespace

class Pages : public PracticeFixture {};

TEST_F(Pages, APaymentIsCreditedOnceAtItsConfirmationOrAtTheNextLogin) {
    start(ownAddress());
    uint32_t account = 0;
    auto game = enterGame("ada", "gold", &account);
    // The note just records the order; the jade is credited by the confirmation or by the next
    // login. The four refused notes must leave nothing behind.
    EXPECT_TRUE(server->notePayment("order-1", account, 60));
    EXPECT_FALSE(server->notePayment("order-1", account, 60)) << "an order is reported once";
    EXPECT_FALSE(server->notePayment("order-x", account + 1, 60)) << "no such account";
    EXPECT_FALSE(server->notePayment("order-x", account, 0)) << "nothing paid";
    EXPECT_FALSE(server->notePayment("", account, 60)) << "no order";

    Client2WorldDrawPelmConsume confirm{"order-1"};
    const Received first = game->exchange<World2ClientDrawPelmConsumeResult>(confirm);
    EXPECT_EQ(first.first<World2ClientDrawPelmConsumeResult>()->result, ResultCode::Success);
    EXPECT_EQ(first.first<World2ClientDrawPelmConsumeResult>()->order, "order-1");
    // Asserted because the next line dereferences the push.
    ASSERT_TRUE(first.has<World2ClientPlayerBaseProChange>());
    EXPECT_EQ(first.first<World2ClientPlayerBaseProChange>()->change, 60);
    // The payment also moves the VIP level, which is pushed as a user info value.
    EXPECT_EQ(first.first<World2ClientUpdateUserInfo>()->key, userInfoKey(UserInfoType::VipLevel));
    // Confirming again is answered with success, as the order is known and paid, but it brings no
    // second change of jade. An order that was not reported gives 2000 instead.
    const Received again = game->exchange<World2ClientDrawPelmConsumeResult>(confirm);
    EXPECT_EQ(again.first<World2ClientDrawPelmConsumeResult>()->result, ResultCode::Success);
    EXPECT_FALSE(again.has<World2ClientPlayerBaseProChange>()) << "credited once";
    EXPECT_EQ(
        code(game->ask<World2ClientDrawPelmConsumeResult>(Client2WorldDrawPelmConsume{"never-paid"}).result),
        2000);

    // Paid while away: the next login credits it, and its late confirmation credits nothing more.
    game.reset();
    // Noted while no link is open, so the credit has to wait for the login below: 60 + 300 = 360.
    EXPECT_TRUE(server->notePayment("order-2", account, 300));
    auto back = enterGame("ada", "gold");
    EXPECT_EQ(back->ask<World2ClientGetPlayerInfoResult>(Client3WorldGetPlayerInfo{}).base.money, 360);
    // Another platform's confirmation, answered with the same reply type.
    const Received late =
        back->exchange<World2ClientDrawPelmConsumeResult>(Client2WorldDrawExtConsume{1, "order-2"});
    EXPECT_EQ(late.first<World2ClientDrawPelmConsumeResult>()->result, ResultCode::Success);
    EXPECT_FALSE(late.has<World2ClientPlayerBaseProChange>());
    // The second start stands for a restart of the server: 360 must come back from storage, with
    // neither order credited anew at this login.
    start(ownAddress());
    auto restarted = enterGame("ada", "gold");
    EXPECT_EQ(restarted->ask<World2ClientGetPlayerInfoResult>(Client3WorldGetPlayerInfo{}).base.money, 360);
}

TEST_F(Pages, TheJadeShopAndTheGoldExchangeGoByTheBuyRequestsKind) {
    start(ownAddress());
    auto game = enterGame("bea", "jade");
    // The request's first number picks the kind: 0 is the jade shop, where the second is the row
    // to buy, and 2 is the gold exchange, where it is how many exchanges to make. This first
    // purchase is tried before the player has any jade.
    EXPECT_EQ(code(game->exchange<World2ClientBuyItemResult>(Client2WorldBuyItem{0, 10})
                       .first<World2ClientBuyItemResult>()
                       ->result),
              2002)
        << "no jade";
    ASSERT_EQ(server->controls().command("set bea money 500"), "ok");
    // Clears the pushes of the command, so that those checked below belong to the purchases.
    game->drain();

    const Received slot = game->exchange<World2ClientBuyItemResult>(Client2WorldBuyItem{0, 10});
    EXPECT_EQ(slot.first<World2ClientBuyItemResult>()->result, ResultCode::Success);
    ASSERT_TRUE(slot.has<World2ClientBlockUpdate>()) << "row 10 widens the card bag";
    EXPECT_EQ(slot.first<World2ClientBlockUpdate>()->bag, 0);
    EXPECT_EQ(slot.first<World2ClientBlockUpdate>()->capacity, 7);

    // Row 13 is an item and not a wider bag, so it shows up as an item update.
    const Received pill = game->exchange<World2ClientBuyItemResult>(Client2WorldBuyItem{0, 13});
    EXPECT_EQ(pill.first<World2ClientBuyItemResult>()->result, ResultCode::Success);
    ASSERT_TRUE(pill.has<World2ClientUpdateItemInfoResult>());
    EXPECT_EQ(pill.first<World2ClientUpdateItemInfoResult>()->item.baseId, 60001);
    EXPECT_EQ(code(game->exchange<World2ClientBuyItemResult>(Client2WorldBuyItem{0, 11})
                       .first<World2ClientBuyItemResult>()
                       ->result),
              2008)
        << "the gold chest waits for the first VIP level";

    const Received exchanged = game->exchange<World2ClientBuyItemResult>(Client2WorldBuyItem{2, 10});
    EXPECT_EQ(exchanged.first<World2ClientBuyItemResult>()->result, ResultCode::Success);
    int32_t gold = 0;
    // The same push type may report other properties too, such as the jade spent, so just the
    // changes of gold are added up.
    for (const auto& change : exchanged.all<World2ClientPlayerBaseProChange>())
        if (change.property == static_cast<uint16_t>(BaseProperty::Gold))
            gold += change.change;
    EXPECT_GT(gold, 0);
    bool counted = false;
    // The day's count is pushed along with the exchange: ten at once bring it to 10, and one more
    // is then refused with 2014.
    for (const auto& info : exchanged.all<World2ClientUpdateUserInfo>())
        counted = counted || (info.key == userInfoKey(UserInfoType::ExchangesMade) && info.value == 10);
    EXPECT_TRUE(counted);
    EXPECT_EQ(code(game->exchange<World2ClientBuyItemResult>(Client2WorldBuyItem{2, 1})
                       .first<World2ClientBuyItemResult>()
                       ->result),
              2014)
        << "ten a day";
    // Kind 3 is not sold here; it is refused and not ignored.
    EXPECT_EQ(code(game->ask<World2ClientBuyItemResult>(Client2WorldBuyItem{3, 1}).result), 2200);
}

TEST_F(Pages, TheLoadedDieAnswersWithThePlayerAndFixesTheNextRoll) {
    start(ownAddress());
    auto game = enterGame("cyd", "dice");
    const auto cards = game->ask<World2ClientGetItemListResult>(Client2WorldGetItemList{2}).items;
    // Both asserts guard the reads of cards[0] in the rest of the test.
    ASSERT_FALSE(cards.empty());
    ASSERT_EQ(cards[0].baseId, kLoadedDice);
    // Face 9 is refused without using the card up: the same guid is played again below.
    EXPECT_EQ(code(game->ask<World2ClientUseItemResult>(Client2WorldUseItem{cards[0].guid, 2, 9, 0}).result),
              2010)
        << "no such face";

    // The play is announced after the reply, so the test reads on until the announcement. The
    // three messages have a fixed order: the result, the card leaving the bag, then the play.
    game->send(Client2WorldUseItem{cards[0].guid, 2, 5, 0});
    const Received used = game->until<World2ClientUpdateUseCardInfo>();
    const auto ids = used.ids();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], MsgId::UseItemResult);
    EXPECT_EQ(ids[1], MsgId::UpdateItemInfoResult);
    EXPECT_EQ(used.first<World2ClientUpdateItemInfoResult>()->change, 2) << "the card leaves the bag";
    const auto play = *used.first<World2ClientUpdateUseCardInfo>();
    EXPECT_EQ(play.card, kLoadedDice);
    EXPECT_EQ(play.camp, 1);
    EXPECT_EQ(play.target, 1);
    EXPECT_EQ(play.result, ResultCode::Success);
    EXPECT_TRUE(game->quiet()) << "a card ends no move";
    // The roll must show the 5 chosen with the card.
    const auto move = game->exchange<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{});
    EXPECT_EQ(move.first<World2ClientPlayerMoveResult>()->dice, 5);
    // The guid names a card that has left the bag, so the refusal is now 2005 and not the 2010 of
    // a bad face.
    EXPECT_EQ(code(game->ask<World2ClientUseItemResult>(Client2WorldUseItem{cards[0].guid, 2, 5, 0}).result),
              2005)
        << "used up";
}

TEST_F(Pages, TheTutorialKeepsItsHeroFirstAndItsLevyOpen) {
    start(ownAddress());
    auto game = enterGame("dov", "lead");
    // The first chapter may be played again: its levy goes through in the cool-down too.
    for (int levy = 0; levy < 2; ++levy)
        EXPECT_EQ(game->exchange<World2ClientCollectResult>(Client2WorldCollect{0})
                      .first<World2ClientCollectResult>()
                      ->result,
                  ResultCode::Success);
    // From this request on the levy obeys its cool-down, as the next check shows. The hold on the
    // line-up lasts longer, until the stage is set below.
    game->send(Client2WorldGetNewPlayHelpNumPush{});
    game->drain();
    EXPECT_EQ(code(game->ask<World2ClientCollectResult>(Client2WorldCollect{0}).result), 2013)
        << "cooling down";

    // A recruit with a lower id than the tutorial's hero waits in the reserve until the tutorial ends.
    const practice::Board* board = server->board(3);
    ASSERT_NE(board, nullptr);
    // The tavern's tile is looked up in the board, so the test does not depend on where the map
    // puts it.
    const auto taverns = board->tilesOf(practice::MapBlockType::Tavern);
    ASSERT_FALSE(taverns.empty());
    ASSERT_EQ(server->controls().command(fmt::format("set dov tile {}", taverns[0])), "ok");
    ASSERT_EQ(server->controls().command("set dov renown 0"), "ok");
    ASSERT_EQ(server->controls().command("set dov money 100"), "ok");
    game->drain();
    game->exchange<World2ClientGetRefreshHeroResult>(Client2WorldGetRefreshHeroInfo{0});
    for (int play = 0; play < 3; ++play)
        game->exchange<World2ClientGuessToHeroResult>(Client2WorldGuessToHero{0, 1});
    int32_t recruit = 0;
    // Tries the three heroes in turn and keeps the first that enlists. Once recruit is set, the
    // test for 0 comes first and no further request is sent. These ids lie below the tutorial
    // hero's 7, which is the case wanted here.
    for (const int32_t hero : {4, 5, 6})
        if (recruit == 0 && game->exchange<World2ClientEnlistHeroResult>(Client2WorldEnlistHero{hero})
                                    .first<World2ClientEnlistHeroResult>()
                                    ->result == ResultCode::Success)
            recruit = hero;
    ASSERT_NE(recruit, 0);
    // During the tutorial both ways of changing the line-up are shut, each with its own code:
    // bringing in the recruit gives 2010, dismissing hero 7 gives 2007.
    EXPECT_EQ(code(game->ask<World2ClientWordHeroResult>(Client2WorldWordHero{recruit}).result), 2010);
    EXPECT_EQ(code(game->ask<World2ClientLaidoffHeroResult>(Client2WorldLaidoffHero{7}).result), 2007);

    // With the stage at 8 the same request that was refused above goes through.
    ASSERT_EQ(server->controls().command("set dov stage 8"), "ok");
    game->drain();
    const Received served = game->exchange<World2ClientWordHeroResult>(Client2WorldWordHero{recruit});
    EXPECT_EQ(served.first<World2ClientWordHeroResult>()->result, ResultCode::Success);
    // Into the line-up first, out of the reserve after.
    EXPECT_LT(served.indexOf(MsgId::UpdateHeroInfoResult),
              served.indexOf(MsgId::UpdateLaidoffHeroInfoResult));
    // Change 1 means added and 2 removed.
    EXPECT_EQ(served.first<World2ClientUpdateHeroInfoResult>()->change, 1);
    EXPECT_EQ(served.first<World2ClientUpdateLaidoffHeroInfoResult>()->change, 2);
}

TEST_F(Pages, TheFirstGiftsAreAChestAndItsKeyWhichOpenIntoAPieceOfEquipment) {
    start(ownAddress());
    auto game = enterGame("eli", "lock");
    const Received passed =
        game->exchange<World2ClientGetPassedMapInfoResult>(Client2WorldGetPassedMapInfo{});
    std::vector<int32_t> gifts;
    for (const auto& gift : passed.all<World2ClientPublishGift>())
        gifts.push_back(gift.giftId);
    // Compared as a whole, so the order counts too: first the chest, then its key.
    ASSERT_EQ(gifts, (std::vector<int32_t>{22001, 50001}));
    for (const int32_t gift : gifts) {
        const Received taken = game->exchange<World2ClientGetGiftResult>(Client2WorldGetGift{gift});
        EXPECT_EQ(taken.first<World2ClientGetGiftResult>()->result, ResultCode::Success);
        // The gift's id is also the base id of the item it turns into.
        EXPECT_EQ(taken.first<World2ClientUpdateItemInfoResult>()->item.baseId, gift);
    }
    EXPECT_EQ(code(game->ask<World2ClientGetGiftResult>(Client2WorldGetGift{22001}).result), 2005) << "taken";

    const auto bag = game->ask<World2ClientGetItemListResult>(Client2WorldGetItemList{0}).items;
    // Using an item takes the guid of the piece in the bag, which has to be looked up by its base
    // id first.
    const auto chest = std::ranges::find(bag, 22001, &Msg_PlayerItemInfo::baseId);
    ASSERT_NE(chest, bag.end());
    const Received opened =
        game->exchange<World2ClientUseItemResult>(Client2WorldUseItem{chest->guid, 0, 0, 0});
    EXPECT_EQ(opened.first<World2ClientUseItemResult>()->result, ResultCode::Success);
    const auto changes = opened.all<World2ClientUpdateItemInfoResult>();
    // Asserted before changes[2] is read. The new piece comes last, into bag 1, while the chest
    // and the key leave bag 0.
    ASSERT_EQ(changes.size(), 3u) << "the chest and the key go, a piece comes";
    EXPECT_EQ(changes[2].bag, 1);
    EXPECT_EQ(changes[2].change, 1);
    // Bag 0 held just the two gifts, so it is empty once both are spent.
    EXPECT_TRUE(game->ask<World2ClientGetItemListResult>(Client2WorldGetItemList{0}).items.empty());
}

TEST_F(Pages, AReserveHeroGoesIntoServiceWithTheTroopsItsPageShowed) {
    constexpr int32_t kHero = 12;
    constexpr uint8_t kLevel = 10;
    start(ownAddress());
    uint32_t account = 0;
    auto game = enterGame("ivo", "elm", &account);
    // Puts the hero straight into the reserve, past the tavern, so that its id and level are
    // known.
    ASSERT_TRUE(server->changePlayer(account, [](practice::PlayerState& player, practice::Link*) {
        player.reserve.push_back({kHero, kLevel, 0, Msg_PlayerHeroInfo::kFullHealth});
    }));
    const BaseHeroInfo* row = HeroInfoManager::Instance()->FindHeroInfo(kHero);
    ASSERT_NE(row, nullptr);

    const Received served = game->exchange<World2ClientWordHeroResult>(Client2WorldWordHero{kHero});
    EXPECT_EQ(served.first<World2ClientWordHeroResult>()->result, ResultCode::Success);
    const auto hero = served.first<World2ClientUpdateHeroInfoResult>();
    // The push may be missing, so the optional is checked before its hero is read.
    ASSERT_TRUE(hero);
    // The expected number comes from the shared growth rule and the hero's own row, so new figures
    // in the table do not break the test. The hero enters service with the troops of its level,
    // 10.
    EXPECT_EQ(hero->hero.soldiers, grownFigure(row->soldier, row->soldierGrowth, kLevel));
}
