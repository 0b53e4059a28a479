// What the system pages show stays true to the player's state: a chosen row scrolled out of its list, a
// bag that shifts under a chosen item, a cool-down already over, an emptied quest list, a second
// announcement and a long formation list.

#include "Scene/UILayer/PageStage.h"
#include "Scene/UILayer/SysUILayer/SystemPages.h"
#include "Scene/UILayer/SysUILayer/SystemPlayers.h"

#include "Config/HeroInfoManager.h"
#include "Config/QueueInfoManager.h"
#include "Game/GameMain.h"
#include "Game/Player/UpdateType.h"
#include "Net/Receivers/Move.h"
#include "Scene/UILayer/Common/ItemSale.h"
#include "Scene/UILayer/OtherLayer/MissionLayer.h"
#include "Scene/UILayer/OtherLayer/UIGongGaoLayer.h"
#include "Scene/UILayer/SysUILayer/PlayerPageSlots.h"
#include "Scene/UILayer/SysUILayer/SysPlayerLayer.h"
#include "Scene/UILayer/SysUILayer/UILevyLayer.h"
#include "Scene/UILayer/SysUILayer/UIQueueLayer.h"
#include "Widget/UIHooks.h"

using namespace protocol;

namespace {

// Gives each test a fresh stage with the pages' confirmation hooks and the rich player loaded. The
// player, the mission book and the game data are singletons, so a test changes them through the
// same handlers that take server results and then looks at what the open page shows.
class SystemPagesRedraw : public ::testing::Test {
protected:
    SystemPagesRedraw() {
        addSystemPageConfirmations(stage.ui().hooks());
        // The player must be filled before a page opens, since the tests expect pages to show this
        // data from their first frame.
        system_pages::rich();
    }
    template <class Page>
    Page& open(UITYPE kind) {
        // The page is looked up by kind after one frame, so its first update has run when the test
        // gets it. The reference belongs to the stage's UI and must not be used after removeUI().
        stage.ui().createUI(kind, stage.scene.get());
        stage.frames(1);
        auto* page = stage.ui().layer<Page>(kind);
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // Ids run from 1, so the hero at list index n has id n + 1.
    static void heroesInService(int count) {
        std::vector<Msg_PlayerHeroInfo> heroes;
        for (int id = 1; id <= count; ++id)
            heroes.push_back(pages::hero(id, 4, 100));
        Player::Instance()->OnGetHeroListResult({ResultCode::Success, heroes});
    }

    PageStage stage;
};

TEST_F(SystemPagesRedraw, AHeroScrolledOutOfTheListStillShowsItsPanels) {
    heroesInService(5);
    auto& page = open<SysPlayerLayer>(UITYPE_SYS_PLAYER);
    page.setCurrentPageIndex(1);
    // The case needs a row without a cell: with five heroes and four visible rows, index 4 has
    // none, and selecting it must not rely on one.
    ASSERT_EQ(page.list()->cellAtIndex(4), nullptr) << "four rows fit";
    page.setHeroIndex(4);
    ASSERT_NE(page.getBtn(0), nullptr);
    // Index 4 is the fifth hero, whose id is 5.
    EXPECT_EQ(GameData::Instance()->heroPageId, 5);
}

TEST_F(SystemPagesRedraw, TheServiceButtonFollowsAHeroScrolledOutOfTheRoster) {
    std::vector<Msg_PlayerLaidoffHeroInfo> reserve;
    // Twelve reserve heroes, ids 10 to 21, make the roster wider than the six columns in view.
    for (int id = 10; id < 22; ++id)
        reserve.push_back({id, 3, 0, 100});
    Player::Instance()->OnGetLaidoffHeroListResult({ResultCode::Success, reserve});
    auto& page = open<SysPlayerLayer>(UITYPE_SYS_PLAYER);
    page.setCurrentPageIndex(3);
    // The last slot is taken from the roster itself, so the test does not depend on how heroes in
    // service and in reserve are laid out.
    const int lastSlot = HeroRoster(*Player::Instance()->getPlayerHeroList()).total() - 1;
    // Slots fill column by column, so dividing by the slots per column gives the cell that holds
    // the slot.
    ASSERT_EQ(page.list()->cellAtIndex(lastSlot / kSlotsPerColumn), nullptr) << "six columns fit";
    page.setHeroManagerIndexText(lastSlot);
    EXPECT_EQ(page.selectedHeroManagerSlot(), lastSlot);
    ASSERT_NE(stage.button(*page.content(), "btnShangChang.png"), nullptr) << "a reserve hero's move";
    // Slot 0 holds a hero in service, so the same button must switch to the opposite move.
    page.setHeroManagerIndexText(0);
    EXPECT_NE(stage.button(*page.content(), "btnXiaChang.png"), nullptr);
}

TEST_F(SystemPagesRedraw, TheChosenItemAndTheOneOfferedForSaleFollowTheirRecordWhenTheBagShifts) {
    auto& page = open<SysPlayerLayer>(UITYPE_SYS_PLAYER);
    page.setCurrentPageIndex(2);
    const PlayerItem& items = *Player::Instance()->getPlayerItemList();
    const BagSlots bag(items);
    // The slot is looked up by the record's id, because it depends on everything that sorts before
    // the chest.
    const int chest = bag.slotOf(ItemPacketType::Items, system_pages::kBronzeChest);
    // A slot's button carries the first tag plus the slot number, which is how the page finds out
    // what was touched.
    page.touchSelectItemButtonAction(SysPlayerLayer::kFirstSlotButtonTag + chest);
    page.btnClickChuShou();
    stage.frames(1);
    ASSERT_NE(stage.ui().getMessageBoxLayer(), nullptr);

    // A piece taken off by another page comes before the items, and every item moves one slot on.
    Player::Instance()->OnUpdateItemInfoResult({static_cast<uint16_t>(UpdateType::Update),
                                                static_cast<uint8_t>(ItemPacketType::Equipment),
                                                0,
                                                {pages::kWornBook, 4001, 0, 1, 0}},
                                               false);
    // The update alone changes the record; this call makes the open page follow it.
    redrawPlayerPage();
    EXPECT_EQ(BagSlots(items).slotOf(ItemPacketType::Items, system_pages::kBronzeChest), chest + 1);
    // The selection has to move with the chest. Had the page kept the old slot number, it would
    // now point at whatever item slid into it.
    EXPECT_EQ(page.selectedItemSlot(), chest + 1);
    // The offer names its item by guid and bag and not by slot, so a sale confirmed after the
    // shift still sells the chest.
    const SaleOffer offer = stage.ui().hooks().itemForSale();
    EXPECT_EQ(offer.guid, system_pages::kBronzeChest);
    EXPECT_EQ(offer.bag, static_cast<int32_t>(ItemPacketType::Items));
}

TEST_F(SystemPagesRedraw, OnlyTheItemBagsRoomRedrawsTheItemsTab) {
    constexpr int16_t kRoom = 60;
    Player::Instance()->getPlayerItemList()->setPacketSumResult({1, kRoom});
    auto& page = open<SysPlayerLayer>(UITYPE_SYS_PLAYER);
    page.setCurrentPageIndex(2);
    // Sends an encoded block update through the receiver, so decoding and the choice of bag are
    // tested along with the redraw.
    const auto room = [](uint16_t bag, int16_t capacity) {
        ProcessBlockUpdate(encode(World2ClientBlockUpdate{bag, capacity, {}}));
    };
    // The player has scrolled to the end of the bag.
    ASSERT_NE(page.list(), nullptr);
    const engine::Point scrolled = page.list()->minContainerOffset();
    page.list()->setContentOffset(scrolled);
    // Without this difference the later check would prove nothing: a redraw that jumps back to the
    // start would leave the same offset.
    ASSERT_NE(scrolled, page.list()->maxContainerOffset()) << "the bag is wider than its view";
    constexpr uint16_t kNoBag = 2;
    room(kNoBag, kRoom * 2);
    stage.frames(1);
    // The kept scroll offset is the evidence here, as a rebuilt list would not stand at its end.
    EXPECT_EQ(page.list()->contentOffset(), scrolled) << "a bag that is none redraws nothing";

    constexpr uint16_t kItemBag = 1;
    const int columnsBefore = page.list()->cellCount(*page.list());
    room(kItemBag, kRoom * 2);
    stage.frames(1);
    // The list is fetched again after the redraw and not held from before, since the page may have
    // built a new one.
    ASSERT_NE(page.list(), nullptr);
    EXPECT_GT(page.list()->cellCount(*page.list()), columnsBefore) << "the item bag's room shows";
}

TEST_F(SystemPagesRedraw, ACoolDownFoundOverFreesTheLevyAtOnce) {
    auto& page = open<UILevyLayer>(UITYPE_LEVY);
    // The rich player's cool-down ends 3,725,000 ms after a server clock of 0, so the button
    // starts disabled.
    ASSERT_FALSE(page.getLevyOkButton()->isEnabled());
    // An end of 0 lies in the past for any clock, so no second has to tick before the button is
    // freed.
    Player::Instance()->UpdateUserInfo({static_cast<uint32_t>(UserInfoType::LevyCoolDownEnd), 0});
    redrawPagesOfUserInfo(UserInfoType::LevyCoolDownEnd);
    EXPECT_EQ(page.remainingSeconds(), 0);
    EXPECT_TRUE(page.getLevyOkButton()->isEnabled());
    EXPECT_EQ(page.clockLabel()->getColor(), engine::kWhite);
}

TEST_F(SystemPagesRedraw, AnEmptiedQuestTabClearsItsDetailsAndItsButton) {
    auto& page = open<MissionLayer>(UITYPE_MISSION);
    page.selectPageType(MissionLayer::MISSION_DAILY);
    // Mission 10 is completed, which is why the button can be pressed before the quests go.
    ASSERT_TRUE(page.getGetButton()->isEnabled());
    PlayerMissionInfo& book = *PlayerMissionInfo::Instance();
    // These are the two daily missions of the rich player; removing both leaves the tab with no
    // row to select.
    for (int32_t id : {9, 10})
        book.UpdateMissionInfo({id,
                                static_cast<int16_t>(PlayerMissionInfo::State::Removed),
                                PlayerMissionInfo::kDailyType,
                                {},
                                {}},
                               false);
    page.OnMsgUpdateResult();
    EXPECT_EQ(page.rowCount(), 0);
    EXPECT_EQ(page.descriptionLabel()->getString(), "");
    EXPECT_EQ(page.progressLabel()->getString(), "");
    EXPECT_FALSE(page.goldIcon()->isVisible());
    EXPECT_FALSE(page.getGetButton()->isEnabled());
}

TEST_F(SystemPagesRedraw, ASecondAnnouncementTakesThePlaceOfTheFirst) {
    auto& page = open<UIGongGaoLayer>(UITYPE_GONGGAO);
    page.setGongGao("first");
    // The second text must replace the first label and not be drawn over it.
    page.setGongGao("second");
    EXPECT_TRUE(stage.shows(page, "second"));
    EXPECT_FALSE(stage.shows(page, "first"));
}

TEST_F(SystemPagesRedraw, AFormationOfFewerCellsShowsOnlyItsOwnHeroes) {
    // Wide open formations: a five-cell one full of heroes, then a four-cell one with two.
    constexpr uint8_t kAllOpen = 25, kCraneWing = 5, kSquare = 4;
    // The larger formation comes first on purpose: its heroes 3 to 5 are what could be left
    // standing when the smaller one is chosen.
    Player::Instance()->OnGetQueueInfo(
        {ResultCode::Success,
         kCraneWing,
         {{kCraneWing, kAllOpen, {1, 2, 3, 4, 5}}, {kSquare, kAllOpen, {1, 2, 0, 0, 0}}}});
    auto& page = open<UIQueueLayer>(UITYPE_QUEUE);
    // The names a player sees: labels drawn, with everything above them drawn too.
    const auto seen = [&page] {
        std::vector<std::string> names;
        for (VoLabelTTF* label : PageStage::all<VoLabelTTF>(page)) {
            bool drawn = !label->getString().empty();
            // A label can be visible itself and still be hidden by a parent, so every node up to
            // the page is checked.
            for (engine::Node* node = label; drawn && node && node != &page; node = node->parent())
                drawn = node->isVisible();
            if (drawn)
                names.push_back(label->getString());
        }
        return names;
    };
    const auto heroName = [](int id) { return HeroInfoManager::Instance()->FindHeroInfo(id)->name; };
    EXPECT_THAT(seen(), testing::IsSupersetOf({heroName(1), heroName(2), heroName(5)}));

    // The list runs by formation number: the square is its first row.
    constexpr int kFirstRowTag = 100;
    // Row tags start at 100, so this touches row 0.
    page.touchQueueListButtonAction(kFirstRowTag);
    ASSERT_TRUE(stage.shows(page, QueueInfoManager::Instance()->FindQueueInfo(kSquare)->text));
    stage.frames(1);
    EXPECT_THAT(seen(), testing::IsSupersetOf({heroName(1), heroName(2)}));
    // The square's record holds only heroes 1 and 2, so these names could come only from the
    // formation shown before.
    for (int gone : {3, 4, 5})
        EXPECT_THAT(seen(), testing::Not(testing::Contains(heroName(gone)))) << heroName(gone);
    stage.shot("formation-fewer-cells");
}

TEST_F(SystemPagesRedraw, TheFormationListScrollsOnceItHoldsMoreThanFourRows) {
    // A finger drawn up the list moves its rows only when there are more than it shows.
    const auto scrolls = [this](UIQueueLayer& page) {
        const engine::Point before = page.list()->contentOffset();
        const engine::Point from = page.list()->toWorldSpace({95, 40});
        engine::TouchDispatcher& touches = engine::Director::shared().touches();
        engine::Touch touch{3, from, from, from};
        touches.began(touch);
        // Six steps of 20 points drag the finger 120 points up, with a frame after each so that
        // the list can follow.
        for (int step = 1; step <= 6; ++step) {
            // The old location is saved before the new one is set; the other way round each move
            // would have a length of zero.
            touch.previousLocation = touch.location;
            touch.location = from + engine::Point{0, 20.0f * static_cast<float>(step)};
            touches.moved(touch);
            stage.frames(1);
        }
        touches.ended(touch);
        return page.list()->contentOffset() != before;
    };
    ASSERT_EQ(Player::Instance()->getQueueInfoNum(), 5);
    EXPECT_TRUE(scrolls(open<UIQueueLayer>(UITYPE_QUEUE))) << "the fifth formation must be reachable";
    // The page is removed before the list shrinks, so the second open() builds it anew from four
    // formations.
    stage.ui().removeUI(UITYPE_QUEUE);
    stage.frames(1);
    Player::Instance()->OnGetQueueInfo(
        {ResultCode::Success, 1, {{1, 3, {}}, {2, 3, {}}, {3, 3, {}}, {4, 3, {}}}});
    EXPECT_FALSE(scrolls(open<UIQueueLayer>(UITYPE_QUEUE)));
}

} // namespace
