// The buildings' services, the tavern, the blacksmith, the bags and the art-of-war hall: what each
// request changes, the pushes that tell the client before the reply, and the refusals.

#include "practice/PracticeFixture.h"
#include "support/OwnAddress.h"

#include "practice/Board.h"

#include "Config/ConsoInfoManager.h"
#include "Config/HeroInfoManager.h"
#include "Config/ItemInfoManager.h"

#include <fmt/format.h>

using namespace protocol;

namespace {

/// What arrived before a reply, and the reply.
template <class Reply>
struct Answer {
    // Each list keeps its pushes in the order they came, which lets a test check a sequence, such
    // as a price followed by three gains. The order between different lists is not kept.
    std::vector<World2ClientPlayerBaseProChange> base;
    std::vector<World2ClientUpdateUserInfo> info;
    std::vector<World2ClientUpdateHeroInfoResult> heroes;
    std::vector<World2ClientUpdateLaidoffHeroInfoResult> reserve;
    std::vector<World2ClientUpdateItemInfoResult> items;
    std::vector<World2ClientUpdateTechnologyInfo> technologies;
    std::vector<World2ClientUpdateQueueInfoResult> queues;
    Reply reply{};

    // Adds up the pushes for one property, so a change sent in several parts counts as one. The
    // sum is 0 both when nothing was pushed and when the parts cancel out; a test that cares looks
    // at `base` itself.
    int32_t baseChange(BaseProperty property) const {
        int32_t sum = 0;
        for (const auto& push : base)
            if (push.property == static_cast<uint16_t>(property))
                sum += push.change;
        return sum;
    }
    // The last push of a key wins, as it would on a client that overwrites its value. A key that
    // was not pushed gives an empty optional, which equals no number, so comparing with 0u still
    // fails when the push is missing.
    std::optional<uint32_t> infoValue(uint32_t key) const {
        std::optional<uint32_t> value;
        for (const auto& push : info)
            if (push.key == key)
                value = push.value;
        return value;
    }
};

// Sends the request, then reads messages until one has the reply's own id, sorting those before it
// into the lists. A message sent after the reply stays on the connection and is picked up by the
// next read, so it would count towards the next answer.
template <class Reply, class Request>
Answer<Reply> askFor(PracticeClient& game, const Request& request) {
    game.send(request);
    Answer<Reply> answer;
    for (;;) {
        const auto body = game.next();
        if (!body) {
            // Records the failure but still returns, with a zeroed reply, so the caller's own
            // checks run on and may report more failures that follow from this one.
            ADD_FAILURE() << "no reply came";
            return answer;
        }
        MsgId id{};
        peekId(*body, id);
        if (id == Reply::kId) {
            answer.reply = decode<Reply>(*body);
            return answer;
        }
        switch (id) {
        case MsgId::PlayerBaseProChange:
            answer.base.push_back(decode<World2ClientPlayerBaseProChange>(*body));
            break;
        case MsgId::UpdateUserInfo: answer.info.push_back(decode<World2ClientUpdateUserInfo>(*body)); break;
        case MsgId::UpdateHeroInfoResult:
            answer.heroes.push_back(decode<World2ClientUpdateHeroInfoResult>(*body));
            break;
        case MsgId::UpdateLaidoffHeroInfoResult:
            answer.reserve.push_back(decode<World2ClientUpdateLaidoffHeroInfoResult>(*body));
            break;
        case MsgId::PublishMission: break; // the missions' progress is tested with them
        case MsgId::UpdateItemInfoResult:
            answer.items.push_back(decode<World2ClientUpdateItemInfoResult>(*body));
            break;
        case MsgId::UpdateTechnologyInfo:
            answer.technologies.push_back(decode<World2ClientUpdateTechnologyInfo>(*body));
            break;
        case MsgId::UpdateQueueInfoResult:
            answer.queues.push_back(decode<World2ClientUpdateQueueInfoResult>(*body));
            break;
        // A push with no list of its own fails the test, yet the loop reads on to the reply so
        // that the connection stays in step for later requests.
        default: ADD_FAILURE() << "unexpected 0x" << std::hex << static_cast<int>(id); break;
        }
    }
}

// Lets the refusals be compared as plain numbers, which also makes a failed check print the number
// received.
int code(ResultCode result) {
    return static_cast<int>(result);
}

// A hero that a player owns on entering: the tests train, cure and equip it without recruiting it
// first.
constexpr int32_t kFirstHero = 7;

} // namespace

// Tests work on the server from two sides: requests go through the client with askFor, while
// standOn and set prepare the player through the server's control commands.
class Buildings : public PracticeFixture {
protected:
    /// Puts the player on the first square of that kind on its map.
    void standOn(const std::string& who, practice::Square kind) {
        // The board is fixed at map 2 and only the tile is changed, so the player is expected to
        // be on that map already. Searching by kind spares the tests from knowing tile numbers.
        const practice::Board* board = server->board(2);
        ASSERT_NE(board, nullptr);
        for (int tile = 0; tile < board->tileCount(); ++tile)
            if (board->square(tile).kind == kind) {
                // A fatal assertion leaves only this helper, not the test that called it. Unlike
                // set, nothing is read from the connection here.
                ASSERT_EQ(server->controls().command(fmt::format("set {} tile {}", who, tile)), "ok");
                return;
            }
        FAIL() << "map 2 has no square of kind " << static_cast<int>(kind);
    }
    // Takes one push off the connection for each command. If it were left there, the next askFor
    // would collect it: after "set ann gold 70" the cure's gold sum would mix the set value's push
    // with the -70 being checked.
    void set(PracticeClient& game, const std::string& line) {
        ASSERT_EQ(server->controls().command(line), "ok") << line;
        ASSERT_TRUE(game.next()) << "the set value is pushed";
    }
};

TEST_F(Buildings, TheHospitalCuresForGoldWhileCuresAreLeftAndForMoneyAtARisingPrice) {
    start(ownAddress());
    auto game = enterGame("ann", "pine");
    set(*game, "set ann level 10");
    set(*game, "set ann gold 70");
    set(*game, "set ann info 16 3");
    set(*game, "set ann info 17 2");
    set(*game, "set ann info 19 100");
    // Gold and cures have already been set, so the place is what is left to refuse the request.
    EXPECT_EQ(
        code(askFor<World2ClientCureHeroResult>(*game, Client2WorldCureHero{0, kFirstHero}).reply.result),
        2010)
        << "away from the hospital";
    standOn("ann", practice::Square::Hospital);

    // The first field picks the payment, 0 for gold and 1 for money. One cure takes all 70 gold,
    // moves key 16 from 3 to 2 and key 17 from 2 to 3, and adds 5 to key 19.
    const auto cured = askFor<World2ClientCureHeroResult>(*game, Client2WorldCureHero{0, kFirstHero});
    EXPECT_EQ(cured.reply.result, ResultCode::Success);
    EXPECT_EQ(cured.baseChange(BaseProperty::Gold), -70);
    EXPECT_EQ(cured.infoValue(16), 2u);
    EXPECT_EQ(cured.infoValue(17), 3u);
    EXPECT_EQ(cured.infoValue(19), 105u);
    // Key 16 still stands at 2 but the gold is gone, so 2001 here is about gold and not about the
    // cures left.
    EXPECT_EQ(
        code(askFor<World2ClientCureHeroResult>(*game, Client2WorldCureHero{0, kFirstHero}).reply.result),
        2001);

    EXPECT_EQ(code(askFor<World2ClientCureHeroResult>(*game, Client2WorldCureHero{1, 0}).reply.result), 2002);
    set(*game, "set ann money 3");
    // The 3 money covers exactly two cures, the first at 1 and the second at 2. Key 15 goes to 1
    // with the first one.
    const auto paid = askFor<World2ClientCureHeroResult>(*game, Client2WorldCureHero{1, 0});
    EXPECT_EQ(paid.reply.result, ResultCode::Success);
    EXPECT_EQ(paid.baseChange(BaseProperty::Money), -1);
    EXPECT_EQ(paid.infoValue(15), 1u);
    EXPECT_EQ(
        askFor<World2ClientCureHeroResult>(*game, Client2WorldCureHero{1, 0}).baseChange(BaseProperty::Money),
        -2);
    set(*game, "set ann info 19 200");
    // The money is spent by now, yet the answer is 2000 and not the 2002 seen above: the limit on
    // key 19 is checked before the price.
    EXPECT_EQ(code(askFor<World2ClientCureHeroResult>(*game, Client2WorldCureHero{1, 0}).reply.result), 2000);
}

TEST_F(Buildings, TheDrillGroundTrainsTroopsForTheMapsGoldAndSaysWhyNot) {
    start(ownAddress());
    auto game = enterGame("bo", "reed");
    standOn("bo", practice::Square::DrillGround);
    set(*game, "set bo info 21 1");
    // Only the signs of the gold and troops are checked, since the amounts belong to the map. Key
    // 21 falls from 1 to 0 and key 22 rises to 1, which is why the same request is then refused
    // with 3002.
    const auto drilled = askFor<World2ClientDratResult>(*game, Client2WorldDrat{0});
    EXPECT_EQ(drilled.reply.result, ResultCode::Success);
    EXPECT_LT(drilled.baseChange(BaseProperty::Gold), 0);
    EXPECT_GT(drilled.baseChange(BaseProperty::Troops), 0);
    EXPECT_EQ(drilled.infoValue(21), 0u);
    EXPECT_EQ(drilled.infoValue(22), 1u);
    EXPECT_EQ(code(askFor<World2ClientDratResult>(*game, Client2WorldDrat{0}).reply.result), 3002);
    set(*game, "set bo info 21 1");
    set(*game, "set bo gold 0");
    // Key 21 was put back to 1 first; at 0 the request would meet the 3002 refusal and not reach
    // the one for gold.
    EXPECT_EQ(code(askFor<World2ClientDratResult>(*game, Client2WorldDrat{0}).reply.result), 5000);
}

TEST_F(Buildings, TrainingRaisesAHeroBelowThePlayerForHeroPointsOrMoney) {
    start(ownAddress());
    auto game = enterGame("cai", "lake");
    // The player has no hero points at this stage either, so 2012 shows that the level is checked
    // before the cost. Raising the player to level 5 then uncovers the 2000 for the points.
    EXPECT_EQ(code(askFor<World2ClientExpCacheHeroResult>(*game, Client2WorldExpCacheHero{0, kFirstHero})
                       .reply.result),
              2012)
        << "the hero is at the player's level";
    set(*game, "set cai level 5");
    EXPECT_EQ(code(askFor<World2ClientExpCacheHeroResult>(*game, Client2WorldExpCacheHero{0, kFirstHero})
                       .reply.result),
              2000)
        << "no hero points";
    set(*game, "set cai heropoints 5000");
    // The single hero push carries the new level: 2, one above where the hero began.
    const auto trained =
        askFor<World2ClientExpCacheHeroResult>(*game, Client2WorldExpCacheHero{0, kFirstHero});
    EXPECT_EQ(trained.reply.result, ResultCode::Success);
    EXPECT_LT(trained.baseChange(BaseProperty::HeroPoints), 0);
    ASSERT_EQ(trained.heroes.size(), 1u);
    EXPECT_EQ(trained.heroes[0].hero.level, 2);

    set(*game, "set cai money 1");
    // The 1 money set above pays for exactly one training. Key 11 then reads 1 and the price has
    // risen to 2, so the repeat is refused with 2002.
    const auto paid = askFor<World2ClientExpCacheHeroResult>(*game, Client2WorldExpCacheHero{1, kFirstHero});
    EXPECT_EQ(paid.reply.result, ResultCode::Success);
    EXPECT_EQ(paid.baseChange(BaseProperty::Money), -1);
    EXPECT_EQ(paid.infoValue(11), 1u);
    EXPECT_EQ(code(askFor<World2ClientExpCacheHeroResult>(*game, Client2WorldExpCacheHero{1, kFirstHero})
                       .reply.result),
              2002)
        << "the second costs 2";
}

TEST_F(Buildings, TheDrinkingGameWinsRenownByTheBoutAndRenownRecruits) {
    start(ownAddress());
    auto game = enterGame("dai", "hill");
    standOn("dai", practice::Square::Tavern);
    EXPECT_EQ(code(askFor<World2ClientGuessToHeroResult>(*game, Client2WorldGuessToHero{0, 0}).reply.result),
              2010)
        << "no opponents before the refresh";
    const auto offer = askFor<World2ClientGetRefreshHeroResult>(*game, Client2WorldGetRefreshHeroInfo{0});
    ASSERT_EQ(offer.reply.result, ResultCode::Success);
    EXPECT_EQ(offer.reply.outcome, 0);
    for (const int32_t hero : offer.reply.heroIds)
        EXPECT_NE(HeroInfoManager::Instance()->FindHeroInfo(hero), nullptr);

    set(*game, "set dai money 100");
    // The second field asks for a paid play. That makes the outcome certain, so the renown below
    // can be checked without pinning any chance.
    const auto played = askFor<World2ClientGuessToHeroResult>(*game, Client2WorldGuessToHero{0, 1});
    EXPECT_EQ(played.reply.result, ResultCode::Success);
    EXPECT_EQ(played.reply.outcome, (std::array<uint8_t, 3>{1, 1, 1})) << "a paid play wins every bout";
    // The size must be asserted before the indexing below. Entry 0 is the price and entries 1 to 3
    // are the bouts, which bring 180 renown together whatever their colours.
    ASSERT_EQ(played.base.size(), 4u) << "the price, then one renown gain a bout";
    EXPECT_EQ(played.base[1].change + played.base[2].change + played.base[3].change, 180);

    set(*game, "set dai info 26 0");
    // With key 26 at 0 an unpaid play is refused, although the offer is still there and the paid
    // play has just gone through.
    EXPECT_EQ(code(askFor<World2ClientGuessToHeroResult>(*game, Client2WorldGuessToHero{0, 0}).reply.result),
              2014);

    // Recruit a hero of map 2's tavern whose colour of renown the game raised above its requirement.
    const auto recruit = [&]() -> int32_t {
        // The colours won can differ from run to run, so the hero is chosen from what this play
        // brought. A row's grade is added to RenownBlue to find its colour: grade 0 reads blue,
        // grade 1 the property after it. Comparing the gain alone with the cost keeps the choice
        // independent of any renown held before; 0 means that none qualified.
        for (const int32_t hero : {1, 3, 4}) {
            const BaseHeroInfo* row = HeroInfoManager::Instance()->FindHeroInfo(hero);
            const auto colour =
                static_cast<BaseProperty>(static_cast<int>(BaseProperty::RenownBlue) + row->grade);
            if (played.baseChange(colour) > row->renownCost)
                return hero;
        }
        return 0;
    }();
    ASSERT_NE(recruit, 0);
    const auto joined = askFor<World2ClientEnlistHeroResult>(*game, Client2WorldEnlistHero{recruit});
    EXPECT_EQ(joined.reply.result, ResultCode::Success);
    EXPECT_EQ(joined.reply.heroId, recruit);
    ASSERT_EQ(joined.reserve.size(), 1u) << "a recruit waits in the reserve";
    EXPECT_EQ(joined.reserve[0].change, 1);
    EXPECT_EQ(code(askFor<World2ClientEnlistHeroResult>(*game, Client2WorldEnlistHero{recruit}).reply.result),
              2015)
        << "owned now";
    EXPECT_EQ(code(askFor<World2ClientEnlistHeroResult>(*game, Client2WorldEnlistHero{2}).reply.result), 2000)
        << "purple renown too low";
    EXPECT_EQ(code(askFor<World2ClientEnlistHeroResult>(*game, Client2WorldEnlistHero{40}).reply.result),
              2010)
        << "not offered here";
}

TEST_F(Buildings, APieceIsBoughtWornStrengthenedTakenOffAndSold) {
    start(ownAddress());
    auto game = enterGame("eda", "moss");
    standOn("eda", practice::Square::Blacksmith);
    const auto stock = askFor<World2ClientGetRefreshItemResult>(*game, Client2WorldGetRefreshItemInfo{});
    ASSERT_EQ(stock.reply.result, ResultCode::Success);
    // The stock varies, so the weapon is taken from whatever is offered: ids 1 to 1999 count as
    // weapons here, and an id of 0 or less is passed over.
    const int32_t weapon = [&] {
        for (const int32_t id : stock.reply.offers)
            if (id > 0 && id < 2000)
                return id;
        return 0;
    }();
    ASSERT_NE(weapon, 0) << "eight of the pack's pieces include a weapon";
    const int32_t price = ItemInfoManager::Instance()->FindItemInfo(weapon)->price;

    const auto bought = askFor<World2ClientBuyItemResult>(*game, Client2WorldBuyItem{1, weapon});
    ASSERT_EQ(bought.reply.result, ResultCode::Success);
    // The test sets no gold, so what a player starts with has to cover this price and the
    // strengthening cost further down.
    EXPECT_EQ(bought.baseChange(BaseProperty::Gold), -price);
    ASSERT_EQ(bought.items.size(), 1u);
    const int64_t guid = bought.items[0].item.guid;
    EXPECT_GT(guid, 100000);
    EXPECT_EQ(code(askFor<World2ClientBuyItemResult>(*game, Client2WorldBuyItem{1, weapon}).reply.result),
              2010)
        << "sold out on this visit";

    // The last field is the slot. The same piece is refused for slot 1 and accepted for slot 0,
    // and the hero's equipment then holds its guid at index 0.
    EXPECT_EQ(code(askFor<World2ClientEquipItemResult>(*game, Client2WorldEquipItem{kFirstHero, guid, 1})
                       .reply.result),
              2010)
        << "a weapon is no armour";
    const auto worn = askFor<World2ClientEquipItemResult>(*game, Client2WorldEquipItem{kFirstHero, guid, 0});
    EXPECT_EQ(worn.reply.result, ResultCode::Success);
    ASSERT_EQ(worn.heroes.size(), 1u);
    EXPECT_EQ(worn.heroes[0].hero.equipment[0], guid);
    EXPECT_EQ(code(askFor<World2ClientDelItemResult>(*game, Client2WorldDelItem{guid, 1, 1}).reply.result),
              2007)
        << "a worn piece is not sold";

    // The cost is read from the table's row for level 1, so the test follows the data when prices
    // change. The piece is strengthened while it is still worn.
    const int32_t cost = ConsoInfoManager::Instance()->FindConsoInfo(1)->goldCost;
    const auto strong = askFor<World2ClientConsoItemResult>(*game, Client2WorldConsoItem{0, guid});
    EXPECT_EQ(strong.reply.result, ResultCode::Success) << "the first level never fails";
    EXPECT_EQ(strong.baseChange(BaseProperty::Gold), -cost);
    ASSERT_EQ(strong.items.size(), 1u);
    EXPECT_EQ(strong.items[0].item.level, 1);

    // The very request that put the piece on takes it off again: a slot that already holds this
    // guid is emptied to 0.
    const auto off = askFor<World2ClientEquipItemResult>(*game, Client2WorldEquipItem{kFirstHero, guid, 0});
    EXPECT_EQ(off.reply.result, ResultCode::Success);
    ASSERT_EQ(off.heroes.size(), 1u);
    EXPECT_EQ(off.heroes[0].hero.equipment[0], 0);

    // The same request was refused with 2007 while the piece was worn. Its push now carries a
    // change of 2, for a piece that leaves the bags.
    const auto sold = askFor<World2ClientDelItemResult>(*game, Client2WorldDelItem{guid, 1, 1});
    EXPECT_EQ(sold.reply.result, ResultCode::Success);
    ASSERT_EQ(sold.items.size(), 1u);
    EXPECT_EQ(sold.items[0].change, 2);
    EXPECT_GT(sold.baseChange(BaseProperty::Gold), 0);
}

TEST_F(Buildings, TheHallRaisesAFormationUpToThePlayersLevelAndTheCityWorksRaiseTheLevy) {
    start(ownAddress());
    auto game = enterGame("fu", "stone");
    // No square is set first, so this request does not depend on where the player stands. One
    // lesson pushes the technology and also its formation in the queues, both at level 1.
    const auto learnt = askFor<World2ClientLearnTechnologyResult>(*game, Client2WorldLearnTechnology{1});
    EXPECT_EQ(learnt.reply.result, ResultCode::Success);
    EXPECT_LT(learnt.baseChange(BaseProperty::Gold), 0);
    ASSERT_EQ(learnt.technologies.size(), 1u);
    EXPECT_EQ(learnt.technologies[0].change, 1);
    EXPECT_EQ(learnt.technologies[0].technology.level, 1);
    ASSERT_EQ(learnt.queues.size(), 1u);
    EXPECT_EQ(learnt.queues[0].queue.level, 1);
    // The formation has caught up with the player, who is still at level 1, so a second lesson
    // gets 2012. Technology 2 fails differently, with 2008, because it has not opened yet.
    EXPECT_EQ(
        code(askFor<World2ClientLearnTechnologyResult>(*game, Client2WorldLearnTechnology{1}).reply.result),
        2012);
    EXPECT_EQ(
        code(askFor<World2ClientLearnTechnologyResult>(*game, Client2WorldLearnTechnology{2}).reply.result),
        2008)
        << "opens at level 3";

    // Technology 7 feeds the levy: its first level adds 50 to the gold collected and 20 to the
    // troops.
    const auto works = askFor<World2ClientLearnTechnologyResult>(*game, Client2WorldLearnTechnology{7});
    EXPECT_EQ(works.reply.result, ResultCode::Success);
    EXPECT_EQ(works.baseChange(BaseProperty::CollectGold), 50);
    EXPECT_EQ(works.baseChange(BaseProperty::CollectTroops), 20);
}
