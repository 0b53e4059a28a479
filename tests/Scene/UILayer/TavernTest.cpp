// The tavern by taps against the practice server: a drinking game plays its bouts and wins renown, and
// the renown recruits a hero.

#include "Scene/UILayer/PagePractice.h"
#include "support/OwnAddress.h"

#include "Config/HeroInfoManager.h"
#include "Net/Senders/Hero.h"
#include "Net/Senders/Move.h"
#include "Scene/UILayer/MapUILayer/MapTavernLayer.h"
#include "Widget/UIBuilders.h"

using protocol::MsgId;

// The practice server answers the requests, while the handler added in SetUp stands for the part
// of the game that opens the page. Tests begin with enter, then call land, and drive the page by
// taps from there.
class Tavern : public PagePractice {
protected:
    void SetUp() override {
        PagePractice::SetUp();
        // What the game and the board do with the refresh reply.
        standIns.emplace_back(MsgId::GetRefreshHeroResult, [this](protocol::Bytes body) {
            const auto reply = protocol::decode<protocol::World2ClientGetRefreshHeroResult>(body);
            // The offered heroes are stored whatever the outcome is, but only outcome 0 goes on to
            // open the page.
            GameData::Instance()->tavernResult = reply.heroIds;
            if (reply.outcome != 0)
                return;
            stage.ui().setEMoveEndType(UITYPE_TAVERN);
            stage.ui().createUI(UITYPE_TAVERN, stage.scene.get());
        });
    }

    // Puts the player on the tavern square, asks for the heroes and waits until the reply handler
    // has opened the page. A wait that fails is only recorded, so callers check the returned
    // pointer for null before using it.
    MapTavernLayer* land() {
        standOn(practice::Square::Tavern);
        NetGetRefreshHeroInfo(protocol::ClientEventType::Ordinary);
        EXPECT_TRUE(stage.until([this] { return stage.ui().getLayer(UITYPE_TAVERN) != nullptr; }));
        stage.frames(1);
        return stage.ui().layer<MapTavernLayer>(UITYPE_TAVERN);
    }

    // Counts the seal sprites that show one picture. The tag alone would mix the bouts won,
    // "sl.png", with those lost, "sb.png".
    int seals(MapTavernLayer& tavern, std::string_view frame) {
        return static_cast<int>(stage
                                    .all<engine::Sprite>(tavern,
                                                         [frame](engine::Sprite& each) {
                                                             return each.tag() == MapTavernLayer::kSealTag &&
                                                                    each.showsFrame(frame);
                                                         })
                                    .size());
    }

    // The grade is the index into the three colours: 0 blue, 1 purple, 2 gold. It must lie in that
    // range, because operator[] of std::array does not check it.
    static int32_t renown(int32_t grade) {
        const auto& base = Player::Instance()->getPlayerBaseInfo();
        return std::array{base.renownBlue, base.renownPurple, base.renownGold}[static_cast<size_t>(grade)];
    }
};

TEST_F(Tavern, APaidDrinkingGameWinsEveryBoutsRenownAndTheRenownRecruitsAHero) {
    enter(ownAddress(), "lan", {"set {} money 100", "set {} info 26 0"});
    MapTavernLayer* tavern = land();
    ASSERT_NE(tavern, nullptr);
    stage.shot("tavern-drinking");

    // No free play left and no option ticked: nothing is sent.
    const size_t before = sentCount();
    ASSERT_TRUE(stage.tap(stage.button(*tavern, "btn_hq.png")));
    stage.frames(6);
    EXPECT_EQ(sentCount(), before);
    EXPECT_TRUE(stage.shows(*stage.scene, uiText("nofreetime")));

    // Tick money, untick it, tick it again.
    const auto options = stage.all<engine::Button>(
        *tavern, [](engine::Button& each) { return each.tag() == MapTavernLayer::kMoneyOptionTag; });
    // Exactly one button must carry the tag, since the taps below use options[0].
    ASSERT_EQ(options.size(), 1u);
    ASSERT_TRUE(stage.tap(options[0]));
    EXPECT_EQ(tavern->payMode(), MapTavernLayer::PAY_MONEY);
    ASSERT_TRUE(stage.tap(options[0]));
    EXPECT_EQ(tavern->payMode(), MapTavernLayer::PAY_FREE);
    // The third tap leaves the mode at PAY_MONEY, and the next press of the play button relies on
    // that to send its request.
    ASSERT_TRUE(stage.tap(options[0]));

    ASSERT_TRUE(stage.tap(stage.button(*tavern, "btn_hq.png")));
    ASSERT_TRUE(untilSent(MsgId::GuessToHero, 1));
    // The test first waits for the play to begin. Waiting at once for playing() to be false could
    // succeed before the server's answer had started the bouts, and the seals would be counted too
    // early.
    ASSERT_TRUE(stage.until([tavern] { return tavern->playing(); }));
    EXPECT_FALSE(stage.button(*tavern, "btnclose.png")->isEnabled()) << "the page waits for the bouts";
    stage.frames(10);
    stage.shot("tavern-bout");
    ASSERT_TRUE(stage.until([tavern] { return !tavern->playing(); }, 2000));
    EXPECT_EQ(seals(*tavern, "sl.png"), 3) << "a paid play is three wins";
    EXPECT_TRUE(stage.button(*tavern, "btnclose.png")->isEnabled());
    const auto& gains = GameData::Instance()->renownGains;
    // Each of the three wins leaves one entry in the gains, matching the three seals.
    ASSERT_EQ(gains.size(), 3u);
    stage.shot("tavern-won");

    // Recruit a hero whose colour of renown passes its requirement, drinking again until one does.
    const auto recruitable = [&](bool wanted) {
        // Looks through the first three heroes on offer and returns the index of the first whose
        // affordability equals wanted, or -1 if there is none. The comparison is strict: with a
        // cost of 50, a renown of 50 still counts as unable and 51 as able.
        const std::vector<int32_t> offered = MapTavernLayer::recruitList();
        for (int index = 0; index < static_cast<int>(offered.size()) && index < 3; ++index) {
            const BaseHeroInfo* hero =
                HeroInfoManager::Instance()->FindHeroInfo(offered[static_cast<size_t>(index)]);
            if ((renown(hero->grade) > hero->renownCost) == wanted)
                return index;
        }
        return -1;
    };
    // The count starts at 2 because the play above has already sent one GuessToHero and untilSent
    // is given the running total. The condition is checked before each round, so no further game
    // is played once a hero can be recruited, and at most two more are.
    for (int play = 2; recruitable(true) < 0 && play <= 3; ++play) {
        ASSERT_TRUE(stage.tap(stage.button(*tavern, "btn_hq.png")));
        ASSERT_TRUE(untilSent(MsgId::GuessToHero, play));
        ASSERT_TRUE(stage.until([tavern] { return !tavern->playing(); }, 2000));
    }
    ASSERT_TRUE(stage.tap(stage.button(*tavern, "btn_zm2.png")));
    ASSERT_EQ(tavern->pageType(), MapTavernLayer::PAGE_RECRUITING);
    stage.frames(1);
    stage.shot("tavern-recruiting");
    // The indices able and unable come from recruitList() and are used on recruits(), on the cards
    // and on recruited(), so all of these must keep the same order.
    const auto& offered = tavern->recruits();
    const int able = recruitable(true);
    const int unable = recruitable(false);
    // Without an affordable hero the index would be -1, and the cast to size_t below would turn it
    // into a huge one.
    ASSERT_GE(able, 0);
    // The recruit cards carry the tags 100 to 107, so the card for index 2 has tag 102. The helper
    // dereferences what it finds, so it may be asked only for an index that has a card.
    const auto cards = stage.all<engine::Button>(
        *tavern, [](engine::Button& each) { return each.tag() >= 100 && each.tag() < 108; });
    const auto card = [&](int index) {
        return *std::ranges::find_if(cards,
                                     [index](engine::Button* each) { return each->tag() == 100 + index; });
    };
    // The refusal is checked only if one of the first three heroes is out of reach; with enough
    // renown for all of them this part is skipped. The page itself refuses: no message goes out
    // and the player sees a text.
    if (unable >= 0) {
        ASSERT_TRUE(stage.tap(card(unable)));
        const size_t held = sentCount();
        ASSERT_TRUE(stage.tap(stage.button(*tavern, "btnenlist.png")));
        stage.frames(6);
        EXPECT_EQ(sentCount(), held);
        EXPECT_TRUE(stage.shows(*stage.scene, uiText("noShengWang")));
    }
    const int32_t hero = offered[static_cast<size_t>(able)];
    ASSERT_TRUE(stage.tap(card(able)));
    EXPECT_EQ(tavern->selectedRecruit(), able);
    ASSERT_TRUE(stage.tap(stage.button(*tavern, "btnenlist.png")));
    ASSERT_TRUE(untilSent(MsgId::EnlistHero, 1));
    // The recruited hero may arrive in either of the player's two lists, the active or the
    // laid-off one, so finding it in one of them ends the wait.
    ASSERT_TRUE(stage.until([hero] {
        const PlayerHero& heroes = *Player::Instance()->getPlayerHeroList();
        return heroes.FindHeroInfo(hero) != nullptr || heroes.FindLaidoffHeroInfo(hero) != nullptr;
    }));
    stage.frames(2);
    EXPECT_TRUE(tavern->recruited()[static_cast<size_t>(able)]);
    EXPECT_NE(stage.sprite(*tavern, "yzm.png"), nullptr) << "the card is stamped";
    stage.shot("tavern-recruited");

    // Closing the page has an effect on the server side too: it sends the message that ends the
    // current act.
    ASSERT_TRUE(stage.tap(stage.button(*tavern, "btnclose.png")));
    ASSERT_TRUE(untilSent(MsgId::EndCurrentAct, 1));
}

TEST_F(Tavern, AFreePlayFollowsTheServersBoutsToTheFirstLoss) {
    enter(ownAddress(), "mei", {"set {} info 26 1", "set {} gold 10", "set {} info 33 1000"});
    MapTavernLayer* tavern = land();
    ASSERT_NE(tavern, nullptr);

    // Gold is short: the tick moves to money and nothing is sent.
    const auto gold = stage.all<engine::Button>(
        *tavern, [](engine::Button& each) { return each.tag() == MapTavernLayer::kGoldOptionTag; });
    ASSERT_TRUE(stage.tap(gold.front()));
    const size_t before = sentCount();
    ASSERT_TRUE(stage.tap(stage.button(*tavern, "btn_hq.png")));
    stage.frames(4);
    EXPECT_EQ(sentCount(), before);
    EXPECT_EQ(tavern->payMode(), MapTavernLayer::PAY_MONEY);
    // The refused gold play has left money ticked. Tapping that option once more clears it, so
    // that the next play is the free one.
    ASSERT_TRUE(stage.tap(
        stage
            .all<engine::Button>(
                *tavern, [](engine::Button& each) { return each.tag() == MapTavernLayer::kMoneyOptionTag; })
            .front()));
    EXPECT_EQ(tavern->payMode(), MapTavernLayer::PAY_FREE);

    ASSERT_TRUE(stage.tap(stage.button(*tavern, "btn_hq.png")));
    ASSERT_TRUE(untilSent(MsgId::GuessToHero, 1));
    ASSERT_TRUE(stage.until([tavern] { return tavern->playing(); }));
    ASSERT_TRUE(stage.until([tavern] { return !tavern->playing(); }, 4000));
    // A free play may stop early. With two wins and then a loss there are two "sl.png" seals, one
    // "sb.png" seal and two renown gains; with three wins there is no loss and there are three
    // gains.
    const int won = seals(*tavern, "sl.png");
    const int lost = seals(*tavern, "sb.png");
    EXPECT_EQ(static_cast<int>(GameData::Instance()->renownGains.size()), won);
    EXPECT_TRUE(won == 3 || lost == 1) << "the bouts end at the first loss";
    // The free play has been used up, which shows that the game was not paid for in another way.
    EXPECT_EQ(Player::Instance()->GetUserInfo(UserInfoType::TavernFreeDraws), 0u);
}
