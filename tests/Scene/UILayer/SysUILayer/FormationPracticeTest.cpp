// The formation editor against the practice server: heroes moved by dragging and chosen for a cell, and
// the formation saved.

#include "Scene/UILayer/SysUILayer/SystemPractice.h"
#include "support/OwnAddress.h"

#include "Config/HeroInfoManager.h"
#include "Config/QueueInfoManager.h"
#include "Fight/FightPlayerHeroLayer.h"
#include "Game/Player/UpdateType.h"
#include "Scene/UILayer/SysUILayer/UIQueueLayer.h"
#include "engine/input/Touch.h"

using protocol::MsgId;

namespace {

// This hero is put into the formation below without being added to the player's heroes, unlike
// kSecond, which the test adds first.
constexpr int32_t kLead = 7;
constexpr int32_t kSecond = 3;
constexpr uint8_t kGooseLine = 2;

/// A finger pressed on one point, moved in steps and lifted on another.
void drag(engine::Point from, engine::Point to) {
    constexpr int kSteps = 6;
    engine::TouchDispatcher& touches = engine::Director::shared().touches();
    // The touch starts with all its points on `from`, so the first move is measured from there.
    engine::Touch touch{7, from, from, from};
    touches.began(touch);
    for (int step = 1; step <= kSteps; ++step) {
        // The old location has to be saved before it is overwritten, or the move would have no
        // length. At the sixth step the fraction is 1, so the finger is lifted exactly on `to`.
        touch.previousLocation = touch.location;
        touch.location = from + (to - from) * (static_cast<float>(step) / kSteps);
        touches.moved(touch);
    }
    touches.ended(touch);
}

} // namespace

TEST_F(SystemPractice, AFormationIsEditedByDraggingAndThroughTheCellsHeroAndSaved) {
    enterWithAll(ownAddress(), "captain", {"set {} stage 9"});
    // Changes the server's state and sends the matching updates to the client in one go. With one
    // of the two left out, server and page would work on different heroes or formations.
    change([](practice::PlayerState& player, practice::Link& link) {
        // A copy of the player's first hero under another id, so its remaining values are ones
        // already in use.
        protocol::Msg_PlayerHeroInfo second = player.heroes.front();
        second.heroId = kSecond;
        player.heroes.push_back(second);
        link.send(protocol::World2ClientUpdateHeroInfoResult{static_cast<uint16_t>(UpdateType::Add), second});
        const protocol::Msg_PlayerQueueHeroInfo goose{kGooseLine, 20, {kLead, 0, 0, 0, 0}};
        player.queues.push_back(goose);
        player.selectedQueue = kGooseLine;
        link.send(protocol::World2ClientUpdateQueueInfoResult{static_cast<uint16_t>(UpdateType::Add),
                                                              kGooseLine, goose});
    });
    // Marks the page as opened from the menu, which is why it is still there after the save below.
    GameData::Instance()->queueOpenFrom = 1;
    // The cast to a reference throws if another kind of page opened, so the test stops here
    // instead of working on the wrong one.
    auto& page = dynamic_cast<UIQueueLayer&>(open(UITYPE_QUEUE));
    ASSERT_EQ(page.workingCopy().queueId, kGooseLine);
    EXPECT_EQ(page.titleLabel()->getString(), QueueInfoManager::Instance()->FindQueueInfo(kGooseLine)->name);

    // The lead, in the first cell, goes to the empty second one; the picker then puts the other hero
    // into the first.
    drag(page.cellOnScreen(0), page.cellOnScreen(1));
    stage.frames(10);
    // The lead leaves slot 0 empty behind him. This is the page's working copy; the player's
    // stored formation is looked at after the save.
    EXPECT_EQ(page.workingCopy().heroIds, (std::array<int32_t, 5>{0, kLead, 0, 0, 0}));
    EXPECT_EQ(page.slotLabel(1)->getString(), HeroInfoManager::Instance()->FindHeroInfo(kLead)->name);
    stage.tap(page.cellOnScreen(0));
    stage.frames(2);
    EXPECT_EQ(page.selectedSlot(), 0);
    // The chosen slot is the one the drag emptied, hence hero id 0.
    EXPECT_EQ(page.getNowQueueHeroID(), 0);
    auto* picker = stage.ui().layer<FightPlayerHeroLayer>(UITYPE_FIGHT_PLAYER_HERO);
    ASSERT_NE(picker, nullptr) << "a tap on a cell opens the hero picker";
    const auto& listed = picker->heroList();
    // The list holds positions among the heroes in service.
    const int position = Player::Instance()->getPlayerHeroList()->FindHeroInfoReturnIndex(kSecond);
    // Two steps lead from hero to row: the id gives a position among the heroes, and that position
    // is then looked up in the picker's list. Its place there, not the id, makes the button's tag,
    // so the third row has kFirstRowTag + 2.
    const auto second = std::ranges::find(listed, position);
    ASSERT_NE(second, listed.end());
    picker->touchSelectListButtonAction(FightPlayerHeroLayer::kFirstRowTag +
                                        static_cast<int>(second - listed.begin()));
    stage.frames(1);
    stage.shot("formation-picker");
    ASSERT_TRUE(stage.tap(picker->getEquitButton()));
    stage.frames(2);
    EXPECT_EQ(stage.ui().getLayer(UITYPE_FIGHT_PLAYER_HERO), nullptr) << "the picker closes itself";
    EXPECT_EQ(page.workingCopy().heroIds, (std::array<int32_t, 5>{kSecond, kLead, 0, 0, 0}));
    stage.shot("formation-edited");

    press(page, "btnsave.png");
    ASSERT_TRUE(untilSent(MsgId::SaveQueueInfo, 1));
    // Looks at the player's own record, not the page's copy, to see that the save arrived there.
    const protocol::Msg_PlayerQueueHeroInfo* saved = Player::Instance()->getQueueInfo(kGooseLine);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->heroIds, (std::array<int32_t, 5>{kSecond, kLead, 0, 0, 0}));
    EXPECT_TRUE(stage.shows(*stage.scene, uiText("savequeue")));
    EXPECT_NE(stage.ui().getLayer(UITYPE_QUEUE), nullptr) << "opened from the menu, the page stays";

    // Emptied through the picker, the formation cannot be saved.
    for (int cell : {0, 1}) {
        stage.tap(page.cellOnScreen(cell));
        stage.frames(2);
        auto* taking = stage.ui().layer<FightPlayerHeroLayer>(UITYPE_FIGHT_PLAYER_HERO);
        ASSERT_NE(taking, nullptr);
        // No row is chosen first: pressing the button straight away takes the listed hero off.
        // After both cells the count is 0.
        ASSERT_TRUE(stage.tap(taking->getEquitButton()))
            << "the cell's own hero stands first, to be taken off";
        stage.frames(2);
    }
    EXPECT_EQ(formation::heroCount(page.workingCopy()), 0);
    // Taken before the press, so that the refusal can be checked against it.
    const size_t before = sentCount();
    press(page, "btnsave.png");
    expectRefused(before, uiText("queuenohero"));
}
