// The battle scene: its set-up from the report, the playback to the result page, the end button, and
// what the effects leave on the cards.

#include "Config/BattleInfoManager.h"
#include "Config/MonTeamManager.h"
#include "Fight/BattleStage.h"
#include "Fight/FightEnd.h"
#include "Widget/Hover.h"
#include "Widget/SkillEffect.h"
#include "Widget/VoLabelTTF.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "practice/Fights.h"

namespace {

using fight_test::fighter;

// Fixture for the battle scene. A test opens a fight from a report and then drives it by frames or
// seconds until the state it wants is reached. fight() turns null once the result page has taken
// over, so tests check it after any stretch in which the playback could have ended.
class FightLayerTest : public BattleStage {
protected:
    /// The first action has played its hits.
    bool firstHitShown() const { return fight() && fight()->floatingNumberCount() > 0; }
};

TEST_F(FightLayerTest, BuildsTheCardsOnTheirSlots) {
    protocol::Msg_FightReportInfo report = fight_test::fiveAgainstFive();
    // The second number is the grid slot, not the place in the team. The cards are fetched by team
    // index, 0 and 1, but stand at slots 2 and 7.
    report.BTeam = {fighter(3001, 2), fighter(3002, 7)};
    openFight(report);
    ASSERT_NE(fight(), nullptr);

    engine::Node* first = fight()->getrightHeroIconWithid(0);
    engine::Node* second = fight()->getrightHeroIconWithid(1);
    ASSERT_TRUE(first && second);
    // An index past the team's last fighter, or a negative one, gives null, so callers can loop
    // over five places and check each card.
    EXPECT_EQ(fight()->getrightHeroIconWithid(2), nullptr);
    EXPECT_EQ(fight()->getleftHeroIconWithid(5), nullptr);
    EXPECT_EQ(fight()->getleftHeroIconWithid(-1), nullptr);
    EXPECT_EQ(first->position(), FightStage::gridPoint(false, 2));
    EXPECT_EQ(second->position(), FightStage::gridPoint(false, 7));
    // The drawing order follows the slot and not the team index: on the right, slot 2 gives 2 and
    // slot 7 gives 3.
    EXPECT_EQ(first->zOrder(), 2);
    EXPECT_EQ(second->zOrder(), 3);
    EXPECT_EQ(fight()->getleftHeroIconWithid(0)->zOrder(), 6);
    EXPECT_EQ(fight()->getleftHeroIconWithid(4)->zOrder(), 2);
    // The texts are compared exactly, spaces included: two stand before the left name and three
    // before the right one.
    EXPECT_THAT(texts(*scene), testing::IsSupersetOf({"LV.30  Loyal Army", "LV.28   Rebel Horde"}));
    // The marker stands above the opaque background and below the cards.
    EXPECT_EQ(fight()->targetMarker()->zOrder(), 1);
}

TEST_F(FightLayerTest, TheTutorialsFightShowsItsOwnNamesAtLevelSixty) {
    // Has to be set before the fight opens. With the same report and no flag, the labels read
    // levels 30 and 28 and the armies' own names.
    GameData::Instance()->helpFightNames = true;
    openFight(fight_test::fiveAgainstFive());
    const std::string a = "LV.60  " + uiText("wynnewhelpnameA");
    const std::string b = "LV.60  " + uiText("wynnewhelpnameB");
    EXPECT_THAT(texts(*scene), testing::IsSupersetOf({a, b}));
}

TEST_F(FightLayerTest, AFighterBelowHalfLosesItsFirstSoldiersAfterAMoment) {
    protocol::Msg_FightReportInfo report = fight_test::fiveAgainstFive();
    // Just under half: with a MaxHp of 1000 this gives 499. Half itself is not tried here.
    report.ATeam[0].Hp = report.ATeam[0].MaxHp / 2 - 1;
    report.ATeam[1].Hp = 0;
    GameData::Instance()->fightPlayOn = false; // no action may interfere
    openFight(report);
    engine::Node* hurt = fight()->getleftHeroIconWithid(0);
    engine::Node* whole = fight()->getleftHeroIconWithid(2);
    engine::Node* dead = fight()->getleftHeroIconWithid(1);
    // The looks at 0.3 and 0.4 seconds enclose the change: the soldiers are still opaque at the
    // first and gone at the second.
    seconds(0.3f);
    EXPECT_EQ(hurt->childByTag(FightLayer::kFirstSoldiersTag)->opacity(), 255);
    seconds(0.1f);
    EXPECT_EQ(hurt->childByTag(FightLayer::kFirstSoldiersTag)->opacity(), 0);
    // Below half a fighter loses one group and keeps the other. The one that starts with 0 hit
    // points has lost the second group as well.
    EXPECT_EQ(hurt->childByTag(FightLayer::kSecondSoldiersTag)->opacity(), 255);
    EXPECT_EQ(dead->childByTag(FightLayer::kSecondSoldiersTag)->opacity(), 0);
    EXPECT_EQ(whole->childByTag(FightLayer::kFirstSoldiersTag)->opacity(), 255);
    // The bar's horizontal scale is the share of hit points left, so a fighter that starts dead
    // has an empty bar.
    EXPECT_FLOAT_EQ(fight()->hpFill(true, 1)->scaleX(), 0.0f);
}

TEST_F(FightLayerTest, PlaysToTheEndThenOpensTheResultPageAndReleasesTheMessages) {
    // The page that sent the attack holds the floating messages back; one comes during the fight.
    ui().setMsgHoverPause();
    openFight(fight_test::fiveAgainstFive());
    ASSERT_FALSE(fight()->events().empty());
    seconds(3);
    // Sent in mid-fight and followed by three more seconds, which would give a running queue time
    // to take it up.
    ui().addMsgLayer(MSGBOX_HOVER_TEXT, scene.get(), "pushed during the fight");
    seconds(3);
    // Zero does not mean that the message has been shown. While the pause lasts it is not counted
    // here, and the count becomes 1 after the fight has released the messages.
    EXPECT_EQ(ui().getWaitMsgNum(), 0);
    ASSERT_TRUE(runUntil([] { return ui().getLayer(UITYPE_FIGHT_END) != nullptr; }, 600));
    EXPECT_EQ(fight(), nullptr);
    EXPECT_FALSE(ui().isMsgHoverPaused());
    frames(2);
    EXPECT_EQ(ui().getWaitMsgNum(), 1);
    const GameData& data = *GameData::Instance();
    // The playback itself counts the dead, so a fight played to its end leaves losses on at least
    // one side.
    EXPECT_GT(data.fightDeadNum.deadCountA + data.fightDeadNum.deadCountB, 0);
}

TEST_F(FightLayerTest, TheEndButtonSkipsToTheResultPage) {
    openFight(fight_test::fiveAgainstFive());
    // Waits for a hit, so that the press interrupts a playback under way and not the opening.
    ASSERT_TRUE(runUntil([this] { return firstHitShown(); }, 10));
    const engine::Button* end = fight()->getEndButton();
    // A button's position is relative to its parent, so the parent has to convert it to the screen
    // point that a tap needs.
    tap(end->parent()->toWorldSpace(end->position()));
    frames(2);
    EXPECT_EQ(fight(), nullptr);
    EXPECT_NE(ui().getLayer(UITYPE_FIGHT_END), nullptr);
}

TEST_F(FightLayerTest, TheEndButtonLetsTheTutorialTakeThePressFirst) {
    tutorialTakesEndButton = true;
    openFight(fight_test::fiveAgainstFive());
    // Held before the press, so that the expectation below can see the tutorial's press set the
    // playback going again.
    GameData::Instance()->fightPlayOn = false;
    fight()->touchOverAction();
    EXPECT_THAT(journal, testing::Contains("end button"));
    EXPECT_TRUE(GameData::Instance()->fightPlayOn);
    frames(2);
    // A press the tutorial has taken must not end the fight as well: the scene stays and no result
    // page opens.
    ASSERT_NE(fight(), nullptr);
    EXPECT_EQ(ui().getLayer(UITYPE_FIGHT_END), nullptr);
    // Refused, the press ends the playback as in any fight.
    tutorialTakesEndButton = false;
    fight()->touchOverAction();
    frames(2);
    EXPECT_EQ(fight(), nullptr);
    EXPECT_NE(ui().getLayer(UITYPE_FIGHT_END), nullptr);
}

TEST_F(FightLayerTest, AHeldPlaybackNeitherAdvancesNorAgesItsNumbers) {
    openFight(fight_test::fiveAgainstFive());
    // Holds the fight while a number is on show and the state is Wait. Both would soon change in a
    // running playback, so five seconds without change prove the hold.
    ASSERT_TRUE(runUntil([this] { return firstHitShown() && fight()->state() == FightLayer::Wait; }, 10));
    GameData::Instance()->fightPlayOn = false;
    const size_t numbers = fight()->floatingNumberCount();
    const FightLayer::FightState state = fight()->state();
    seconds(5);
    EXPECT_EQ(fight()->floatingNumberCount(), numbers);
    EXPECT_EQ(fight()->state(), state);
    GameData::Instance()->fightPlayOn = true;
    seconds(2.1f);
    // At most the old count, not strictly fewer: once released, the playback may add new numbers
    // while the old ones expire.
    EXPECT_LT(fight()->floatingNumberCount(), numbers + 1);
}

TEST_F(FightLayerTest, AKillingHitShowsTheHitPointsLeftAndTheFighterGoesAtTheEndOfTheAction) {
    protocol::Msg_FightReportInfo report;
    report.ATeam = {fighter(fight_test::kHeroes[0], 0, 3000, 3000)};
    // The victim has 37 hit points left. The second monster stays alive, so the kill does not end
    // the fight at the same moment.
    report.BTeam = {fighter(fight_test::kMonsters[0], 0, 37), fighter(fight_test::kMonsters[1], 1)};
    openFight(report);
    engine::Node* victim = fight()->getrightHeroIconWithid(0);
    ASSERT_TRUE(runUntil([this] { return firstHitShown(); }, 10));
    std::vector<std::string> numbers;
    // The numbers are siblings of the card, not its children, so they are sought under the card's
    // parent.
    for (const auto& child : victim->parent()->children())
        if (auto* hover = dynamic_cast<Hover*>(child.get()))
            numbers.push_back(hover->number().string());
    // The number shows what the victim had left, 37, and not the full strength of the blow. The
    // semicolon is part of the string that the number is drawn from.
    EXPECT_THAT(numbers, testing::ElementsAre(";37"));
    // The hit and the disappearance are separate steps. The card and its bar are still there when
    // the number appears and go shortly after.
    EXPECT_TRUE(victim->isVisible());
    EXPECT_TRUE(fight()->hpFill(false, 0)->isShownOnScreen());
    ASSERT_TRUE(runUntil([&] { return !victim->isVisible(); }, 1));
    EXPECT_EQ(fight()->shown(false, 0).hp, 0);
    EXPECT_FALSE(fight()->hpFill(false, 0)->isShownOnScreen()) << "its bars and name go with it";
}

TEST_F(FightLayerTest, ASecondStunTakesThePlaceOfTheFirst) {
    // Held, so that no action of the fight puts a stun of its own on the card.
    GameData::Instance()->fightPlayOn = false;
    openFight(fight_test::fiveAgainstFive());
    engine::Node& card = *fight()->getrightHeroIconWithid(0);
    fight()->playStunEffect(card, My_FightEventType::Stun, false);
    fight()->playStunEffect(card, My_FightEventType::StunAndCritical, false);
    // A critical hit alone brings no stun group and leaves the one on the card in place. After the
    // three calls the count is therefore 1.
    fight()->playStunEffect(card, My_FightEventType::Critical, false);
    frames(1);
    const auto stuns = std::ranges::count_if(card.children(), [](const auto& child) {
        return child->tag() == FightStage::kStunGroup && child->parent() != nullptr;
    });
    EXPECT_EQ(stuns, 1);
}

TEST_F(FightLayerTest, AFightWithoutAnActionGoesStraightToItsEnd) {
    protocol::Msg_FightReportInfo report = fight_test::fiveAgainstFive();
    // With side A empty there is nobody to act: the event list is empty and the scene starts in
    // its End state.
    report.ATeam.clear();
    openFight(report);
    ASSERT_NE(fight(), nullptr);
    EXPECT_TRUE(fight()->events().empty());
    EXPECT_EQ(fight()->state(), FightLayer::End);
    // The result page does not open at once. A little over one second has to pass even when
    // nothing was played.
    seconds(1.1f);
    EXPECT_NE(ui().getLayer(UITYPE_FIGHT_END), nullptr);
}

TEST_F(FightLayerTest, AnActionWithoutAHitStillEnds) {
    // Side B has nobody alive: side A's first fighter acts on no one, and the fight is over.
    protocol::Msg_FightReportInfo report = fight_test::fiveAgainstFive();
    // Inside this loop the variable hides the helper function `fighter`, which cannot be called
    // here.
    for (protocol::Msg_FightHeroInfo& fighter : report.BTeam)
        fighter.Hp = 0;
    openFight(report);
    ASSERT_NE(fight(), nullptr);
    // One event for the action without a target and one for the end of the fight. The playback has
    // to get past the first although no hit reports it finished.
    ASSERT_EQ(fight()->events().size(), 2u);
    EXPECT_TRUE(runUntil([] { return ui().getLayer(UITYPE_FIGHT_END) != nullptr; }, 5));
}

TEST_F(FightLayerTest, AnActorWithoutSoldiersStillHits) {
    openFight(fight_test::fiveAgainstFive());
    for (int index = 0; index < 5; ++index)
        for (bool left : {true, false}) {
            engine::Node* card =
                left ? fight()->getleftHeroIconWithid(index) : fight()->getrightHeroIconWithid(index);
            // Takes both soldier groups from all ten cards. If the hit waited for the soldiers'
            // movement, the playback would stop at the first action.
            card->removeChildByTag(FightLayer::kFirstSoldiersTag);
            card->removeChildByTag(FightLayer::kSecondSoldiersTag);
        }
    EXPECT_TRUE(runUntil([this] { return firstHitShown(); }, 10));
    EXPECT_TRUE(runUntil([] { return ui().getLayer(UITYPE_FIGHT_END) != nullptr; }, 600));
}

TEST_F(FightLayerTest, LeavingUnloadsTheAtlasesItLoaded) {
    openFight(fight_test::fiveAgainstFive());
    // Copied while the scene exists, because removing the page below takes the scene and its list
    // with it.
    const std::vector<std::string> loaded = fight()->loadedAtlases();
    ASSERT_FALSE(loaded.empty());
    // A frame from an atlas that is not the scene's own. It has to be there before the fight
    // closes and after it, so the unloading must stay within the scene's list.
    EXPECT_NE(engine::SpriteFrames::shared().find("skill38_1.png"), nullptr);
    ui().removeUI(UITYPE_FIGHT);
    frames(1);
    for (const std::string& atlas : loaded) {
        // Drops the folder: "a/b12" becomes "b12", and the frame looked for is "b12_1.png".
        // Without a slash, find gives npos, npos + 1 wraps to 0 and the whole string is kept.
        const std::string name = atlas.substr(atlas.find('/') + 1);
        EXPECT_EQ(engine::SpriteFrames::shared().find(name + "_1.png"), nullptr) << atlas;
    }
    EXPECT_NE(engine::SpriteFrames::shared().find("skill38_1.png"), nullptr);
}

} // namespace

namespace {

/// Whether any card of either side holds a child with `tag`.
bool anyCardHolds(const FightLayer& layer, int tag) {
    // A side with fewer than five fighters gives null for the places it lacks, hence the check on
    // each card.
    for (int index = 0; index < 5; ++index)
        for (engine::Node* card : {layer.getleftHeroIconWithid(index), layer.getrightHeroIconWithid(index)})
            if (card && card->childByTag(tag))
                return true;
    return false;
}

/// A projectile has set off: it has faded in.
bool projectileFlying(const FightLayer& layer) {
    // Looks at the direct children of the scene, since a projectile flies between cards and
    // belongs to neither. The cast gives null for other children, so it is tested before the
    // sprite is read.
    return std::ranges::any_of(layer.children(), [](const auto& child) {
        auto* effect = dynamic_cast<const SkillEffect*>(child.get());
        return effect && effect->sprite().opacity() > 0;
    });
}

TEST_F(FightLayerTest, ThePlaybackShowsCastsProjectilesNumbersCaptionsStunsAndShrinkingBars) {
    openFight(fight_test::fiveAgainstFive());
    draw("fight-0-start");
    // Something the playback should show at some time: how to recognise it, and how many frames to
    // wait before its picture is taken.
    struct Moment {
        std::string name;
        std::function<bool()> seen;
        /// How long after it starts it is in full view.
        int framesOn = 0;
        bool shot = false;
    };
    std::vector<Moment> moments{
        {"fight-1-number", [] { return fight()->floatingNumberCount() > 0; }, 16},
        {"fight-2-caption", [] { return fight()->captionCount() > 0; }, 20},
        {"fight-3-projectile", [] { return projectileFlying(*fight()); }, 4},
        {"fight-4-stun", [] { return anyCardHolds(*fight(), FightStage::kStunGroup); }, 6},
    };
    auto allShot = [&] { return std::ranges::all_of(moments, [](const Moment& m) { return m.shot; }); };
    // The search ends when the four pictures are taken or the fight is over. Ending early also
    // counts as done, and the check of `shot` below then names the moments that were missed.
    const bool done = runUntil(
        [&] {
            if (!fight())
                return true;
            for (Moment& moment : moments)
                if (!moment.shot && moment.seen()) {
                    frames(moment.framesOn);
                    // The frames just played may have closed the fight. The conditions of the
                    // remaining moments use fight() unchecked, so the loop must not go on without
                    // it.
                    if (!fight())
                        return true;
                    draw(moment.name);
                    moment.shot = true;
                }
            return allShot();
        },
        600);
    ASSERT_TRUE(done);
    for (const Moment& moment : moments)
        EXPECT_TRUE(moment.shot) << moment.name;
    // Somebody has lost hit points by now, and the bar shows it.
    ASSERT_NE(fight(), nullptr);
    bool shrunk = false;
    // One bar below full width is enough, on either side, since which fighter has been hit depends
    // on the report.
    for (int index = 0; index < 5; ++index)
        for (bool left : {true, false})
            shrunk = shrunk || fight()->hpFill(left, index)->scaleX() < 1.0f;
    EXPECT_TRUE(shrunk);
}

/// The frames a caption takes to open fully, and how many times the captions shown are looked at.
constexpr int kCaptionOpen = 24;
constexpr int kCaptionLooks = 3;

// Goes through the whole tree, because a caption may hang at any depth. The pointers belong to the
// nodes and hold only until the next frame may remove them.
void findCaptions(engine::Node& node, std::vector<SkillHover*>& found) {
    if (auto* caption = dynamic_cast<SkillHover*>(&node))
        found.push_back(caption);
    for (const auto& child : node.children())
        findCaptions(*child, found);
}

/// A node's box on the screen.
engine::Rect screenBox(const engine::Node& node) {
    // The box starts at the node's own origin and goes through its world transform, so the
    // position and scale of its ancestors count too.
    return node.nodeToWorld().apply(engine::Rect{{}, node.contentSize()});
}

// Strict comparisons, so boxes that merely touch do not overlap: for spans 0 to 10 and 10 to 20
// the test 10 < 10 fails.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() && b.bottom() < a.top();
}

TEST_F(FightLayerTest, ASkillsCaptionLeavesTheCardsNamesAndBarsInView) {
    openFight(fight_test::fiveAgainstFive());
    int seen = 0;
    const bool done = runUntil(
        [&] {
            if (!fight())
                return true;
            if (fight()->captionCount() == 0)
                return false;
            // The caption grows while it opens, so its box is measured at full size. An earlier
            // look could miss an overlap.
            frames(kCaptionOpen); // fully open
            std::vector<SkillHover*> captions;
            findCaptions(*fight(), captions);
            for (const SkillHover* caption : captions) {
                const engine::Rect shown = screenBox(caption->name());
                for (int index = 0; index < 5; ++index)
                    for (bool left : {true, false}) {
                        // The bar's parent holds what stands over the card. Its parts are compared
                        // one by one, so a mismatch names the card and its side.
                        const engine::Node* overhead = fight()->hpFill(left, index)->parent();
                        for (const auto& part : overhead->children())
                            EXPECT_FALSE(overlap(shown, screenBox(*part)))
                                << caption->name().getString() << " over a part of card " << index
                                << (left ? " on the left" : " on the right");
                    }
            }
            // Counts looks and not different captions: one that is still on show at the next pass
            // counts again.
            seen += static_cast<int>(captions.size());
            return seen >= kCaptionLooks;
        },
        1200);
    EXPECT_TRUE(done);
    EXPECT_GE(seen, kCaptionLooks);
}

TEST_F(FightLayerTest, AFiveAgainstFiveFrameStaysCheapOnTheSoftwareCanvas) {
    openFight(fight_test::fiveAgainstFive());
    size_t pictures = 0, most = 0;
    int drawn = 0;
    // Stops after 400 frames or when the fight closes, whichever comes first.
    for (int frame = 0; frame < 400 && fight(); ++frame) {
        frames(1);
        // Clearing also restarts the counter, so drawnSinceClear() gives the pictures of this one
        // frame.
        canvas->clear(engine::kBlack);
        engine::Director::shared().draw(*canvas);
        pictures += canvas->drawnSinceClear();
        most = std::max(most, canvas->drawnSinceClear());
        ++drawn;
    }
    ASSERT_GT(drawn, 0);
    // Ten fighters with their cards, bars, numbers and effects over one background: a few hundred
    // pictures at the busiest moment, which the software canvas draws well inside a frame.
    constexpr size_t kMostPictures = 600;
    // Without this a fight that drew nothing would pass the limit below.
    EXPECT_GT(pictures, 0u);
    EXPECT_LT(most, kMostPictures);
}

} // namespace

namespace {

TEST_F(FightLayerTest, APracticeServersFightPlaysToTheResultItDecidedWithTheSameLosses) {
    // Two of the pack's monster teams, with the random events the practice server rolls.
    const auto teamOf = [](int point) {
        // Two steps: the battle point gives the number of its monster team, and that number finds
        // the team. Both tables take 16-bit keys, hence the casts.
        return MonTeamManager::Instance()->FindMonTeamInfo(
            uint16_t(BattleInfoManager::Instance()->FindBattlePointInfo(uint16_t(point))->monTeamId));
    };
    for (const uint32_t seed : {7u, 8u, 9u}) {
        // A generator with a fixed seed rolls the same events on each run, so a failure can be
        // repeated from the seed printed with it.
        engine::Random chance(seed);
        const practice::FightResult served =
            practice::resolve(chance, practice::FightKind::BattlePoint, practice::teamSide(*teamOf(45)),
                              practice::teamSide(*teamOf(33)));
        openFight(served.report);
        ASSERT_NE(fight(), nullptr);
        ASSERT_TRUE(runUntil([] { return ui().getLayer(UITYPE_FIGHT_END) != nullptr; }, 600)) << seed;
        const GameData& data = *GameData::Instance();
        // The server side counts its losses while resolving the fight, the scene counts them while
        // playing the report. Equal numbers show that the two read the events alike.
        EXPECT_EQ(data.fightDeadNum.deadCountA, served.lost.deadCountA) << seed;
        EXPECT_EQ(data.fightDeadNum.deadCountB, served.lost.deadCountB) << seed;
        EXPECT_EQ(ui().layer<FightEnd>(UITYPE_FIGHT_END)->isDefeat(), !served.won) << seed;
        // Each seed needs a fresh start. A result page left open would satisfy the next wait
        // before its fight had been played.
        ui().removeUI(UITYPE_FIGHT_END);
        frames(1);
    }
}

} // namespace
