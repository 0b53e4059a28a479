// The player page's hero manager, bag and settings against the practice server, by taps.

#include "Scene/UILayer/SysUILayer/SystemPractice.h"
#include "support/OwnAddress.h"

#include "Config/ItemInfoManager.h"
#include "Config/SkillInfoManager.h"
#include "Game/GameMain.h"
#include "Game/Player/UpdateType.h"
#include "Net/Senders/Item.h"
#include "Net/Senders/Mission.h"
#include "Scene/UILayer/SysUILayer/PlayerPageSlots.h"
#include "Scene/UILayer/SysUILayer/SysPlayerLayer.h"
#include "Widget/UIHooks.h"
#include "engine/controls/Switch.h"
#include "practice/Fights.h"

using protocol::ItemPacketType;
using protocol::MsgId;

namespace {

constexpr int32_t kLead = 7;
constexpr int32_t kChest = 22001;
constexpr int32_t kKey = 50001;
// The sets are looked up in the skill table, so these two are skill ids, not item ids.
constexpr int32_t kTigerSet = 201;
constexpr int32_t kCraneSet = 202;
constexpr int32_t kHeroOfWit = 2;
constexpr uint16_t kRecruitSoldiers = 100;

/// A reserve hero of the server's, told to the client as a push would tell it.
void addReserveHero(practice::PlayerState& player, practice::Link& link, int32_t id) {
    const protocol::Msg_PlayerLaidoffHeroInfo hero{id, 5, 0, protocol::Msg_PlayerHeroInfo::kFullHealth};
    // Both sides need the hero: the server's list, so that it can answer requests about him, and
    // the message, so that the client's list shows him without being asked for again.
    player.reserve.push_back(hero);
    link.send(
        protocol::World2ClientUpdateLaidoffHeroInfoResult{static_cast<uint16_t>(UpdateType::Add), hero});
}

// Finds the button of a slot in the page's list, whose cells are columns. The layer tag counts
// from 0 again in each column, while the button tag carries the whole slot number: slot
// kSlotsPerColumn is the first layer of column 1 but keeps its own button tag. Gives null when the
// column has no cell at the moment or the layer is not there.
engine::Node* slotButton(SysPlayerLayer& page, int slot) {
    const int column = slot / kSlotsPerColumn;
    engine::TableViewCell* cell = page.list()->cellAtIndex(column);
    engine::Node* layer =
        cell ? cell->childByTag(SysPlayerLayer::kFirstSlotLayerTag + slot % kSlotsPerColumn) : nullptr;
    return layer ? layer->childByTag(SysPlayerLayer::kFirstSlotButtonTag + slot) : nullptr;
}

} // namespace

TEST_F(SystemPractice, TheHeroManagerMovesHeroesInAndOutOfServiceAndAsksGoldBeyondFour) {
    enterWithAll(ownAddress(), "manager", {"set {} stage 9"});
    change([](practice::PlayerState& player, practice::Link& link) { addReserveHero(player, link, 3); });
    auto& page = dynamic_cast<SysPlayerLayer&>(open(UITYPE_SYS_PLAYER));
    page.touchSelectMenuButtonAction(kFirstTabTag + 3);
    stage.frames(1);
    // Slot 0 is the one hero in service, and the reserve follows, so slot 1 is the hero just
    // added.
    ASSERT_TRUE(stage.tap(slotButton(page, 1)));
    stage.frames(1);
    EXPECT_TRUE(stage.button(page, "btnShangChang.png")) << "a reserve hero goes into service";
    press(page, "btnShangChang.png");
    ASSERT_TRUE(untilSent(MsgId::WordHero, 1));
    // A reference to the client's own list, so the counts read below follow the server's answers
    // without fetching it again.
    const PlayerHero& heroes = *Player::Instance()->getPlayerHeroList();
    EXPECT_EQ(heroes.getHeroListNum(), 2);
    EXPECT_EQ(heroes.getLaidoHeroListNum(), 0);
    EXPECT_TRUE(stage.button(page, "btnXiaChang.png")) << "the same slot now holds a hero in service";
    // The notice may hang on the page or directly on the scene; either is accepted.
    EXPECT_TRUE(stage.shows(page, uiText("upBattle")) || stage.shows(*stage.scene, uiText("upBattle")));

    press(page, "btnXiaChang.png");
    ASSERT_TRUE(untilSent(MsgId::LaidoffHero, 1));
    EXPECT_EQ(heroes.getHeroListNum(), 1);
    EXPECT_EQ(heroes.getLaidoHeroListNum(), 1);

    // Six heroes in all: a seventh in service costs gold, which this player has not.
    ASSERT_EQ(server->controls().command("set manager gold 0"), "ok");
    // Hero 3 is back in reserve and four more join him, which with the one in service makes six.
    change([](practice::PlayerState& player, practice::Link& link) {
        for (int32_t id : {4, 5, 6, 8})
            addReserveHero(player, link, id);
    });
    ASSERT_TRUE(stage.tap(slotButton(page, 2)));
    stage.frames(1);
    // This count also serves the second press below: neither the refused press nor the one that
    // opens the box may send anything.
    const size_t before = sentCount();
    press(page, "btnShangChang.png");
    expectRefused(before, uiText("nogold"));
    stage.shot("player-heromanager-practice");

    // With the gold, the box asks first, and its OK puts the hero of that slot into service.
    ASSERT_EQ(server->controls().command("set manager gold 100000"), "ok");
    // The command changes the gold on the server, and these frames give the client time to hear of
    // it before the button is judged by it.
    stage.frames(4);
    const int inService = heroes.getHeroListNum();
    press(page, "btnShangChang.png");
    ASSERT_NE(stage.ui().getMessageBoxLayer(), nullptr);
    EXPECT_EQ(stage.ui().getMessageBoxLayer()->boxType(), MSGBOX_CONFIRM_WORD_HERO);
    EXPECT_EQ(sentCount(), before) << "nothing goes before the OK";
    confirm();
    ASSERT_TRUE(untilSent(MsgId::WordHero, 2));
    // The request being sent is not enough; the list grows when the answer has been taken in. The
    // earlier count is compared instead of a fixed number.
    EXPECT_TRUE(stage.until([&] { return heroes.getHeroListNum() == inService + 1; }));
    // The id kept for the managed hero must now be found among those in service, which shows that
    // the chosen hero was moved and not another.
    EXPECT_NE(heroes.FindHeroInfo(GameData::Instance()->managedHeroId), nullptr);
}

TEST_F(SystemPractice, ABagChestWaitsForItsKeyAndWhatItHeldIsSold) {
    enterWithAll(ownAddress(), "bag", {"set {} stage 9"});
    NetGetGift(kChest);
    ASSERT_TRUE(untilSent(MsgId::GetGift, 1));
    auto& page = dynamic_cast<SysPlayerLayer&>(open(UITYPE_SYS_PLAYER));
    page.setCurrentPageIndex(2);
    stage.frames(1);
    const PlayerItem& items = *Player::Instance()->getPlayerItemList();
    // The slot is worked out from the chest's guid, since its place depends on what else the bag
    // holds.
    const int chestSlot = BagSlots(items).slotOf(ItemPacketType::Items,
                                                 items.FindItemByBaseID(ItemPacketType::Items, kChest)->guid);
    page.touchSelectItemButtonAction(SysPlayerLayer::kFirstSlotButtonTag + chestSlot);
    size_t before = sentCount();
    press(page, "btnUse.png");
    // Without its key the chest is refused on the client, with the text naming the key and no
    // request sent.
    expectRefused(before, uiText("needbluekey"));

    NetGetGift(kKey);
    ASSERT_TRUE(untilSent(MsgId::GetGift, 2));
    // The key arrives as another item, yet the choice must still point at the chest, because the
    // next press uses whatever is chosen.
    EXPECT_EQ(page.selectedItemSlot(), chestSlot) << "the chest stays chosen as the bag grows";
    const int unwornBefore = items.getUnEquitItemNum();
    // Opening uses up both the chest and the key and adds one unworn piece of equipment, as the
    // three checks after it show.
    press(page, "btnUse.png");
    ASSERT_TRUE(untilSent(MsgId::UseItem, 1));
    EXPECT_EQ(items.FindItemByBaseID(ItemPacketType::Items, kChest), nullptr);
    EXPECT_EQ(items.FindItemByBaseID(ItemPacketType::Items, kKey), nullptr);
    ASSERT_EQ(items.getUnEquitItemNum(), unwornBefore + 1) << "the chest held a piece of equipment";
    stage.shot("player-items-opened");

    const int32_t gold = base().gold;
    // Slot 0 holds a piece of equipment here: the unworn count falls by one once it is sold.
    page.touchSelectItemButtonAction(SysPlayerLayer::kFirstSlotButtonTag + 0);
    stage.frames(1);
    press(page, "benChushou.png");
    MessageBoxLayer* box = stage.ui().getMessageBoxLayer();
    ASSERT_NE(box, nullptr);
    // Copied while the box is open, so the price and name asked about can be compared with the
    // text now and with the gold after the sale.
    const SaleOffer offer = stage.ui().hooks().itemForSale();
    EXPECT_EQ(box->text(), textOf("sell1", offer.price, offer.name));
    confirm();
    ASSERT_TRUE(untilSent(MsgId::DelItem, 1));
    EXPECT_EQ(items.getUnEquitItemNum(), unwornBefore);
    EXPECT_EQ(base().gold, gold + offer.price);
    EXPECT_EQ(stage.ui().getMessageBoxLayer(), nullptr);
}

/// Puts on the hero the piece of that base id from the bag, as the equipment chooser does.
void putOn(int32_t heroId, int32_t baseId) {
    const PlayerItem& items = *Player::Instance()->getPlayerItemList();
    // The loop does not stop at the first match and sends one request per matching piece. The
    // callers count requests, so the bag should hold exactly one piece of each base id. The id
    // must also belong to an equipment slot, as slotOfItem is read without a test.
    for (int i = 0; i < items.getItemListNum(ItemPacketType::Equipment); ++i)
        if (const auto* piece = items.FindItemForIndex(ItemPacketType::Equipment, i);
            piece && piece->baseId == baseId)
            NetEquitItem(*slotOfItem(baseId), heroId, piece->guid);
}

// For each set, wears all pieces but the last, notes the hero's figures on the client and in the
// server's fight, then adds the last piece. The client's figures must then carry the set's rates,
// and the fight's figures must have changed by the same amounts.
TEST_F(SystemPractice, AHeroWearingTheWholeSetItListsShowsAndFightsWithTheSetsRates) {
    struct SetCase {
        int32_t heroId;
        int32_t setId;
    };
    const SetCase cases[] = {{kLead, kTigerSet}, {kHeroOfWit, kCraneSet}};
    std::vector<std::string> prepare{"set {} stage 9"};
    for (const SetCase& worn : cases) {
        const SkillInfo* set = SkillInfoManager::Instance()->FindSkillInfo(worn.setId);
        ASSERT_NE(set, nullptr);
        for (const int32_t piece : set->setItems)
            if (piece != 0)
                prepare.push_back(fmt::format("give {{}} {}", piece));
    }
    enterWithAll(ownAddress(), "wearer", prepare);
    // The second hero is added on the server and pushed to the client, since the pieces of the
    // second set are put on him.
    change([](practice::PlayerState& player, practice::Link& link) {
        player.heroes.push_back(
            {kHeroOfWit, 1, 0, protocol::Msg_PlayerHeroInfo::kFullHealth, kRecruitSoldiers, {}});
        link.send(protocol::World2ClientUpdateHeroInfoResult{static_cast<uint16_t>(UpdateType::Add),
                                                             player.heroes.back()});
    });
    const PlayerHero& heroes = *Player::Instance()->getPlayerHeroList();
    ASSERT_TRUE(heroes.FindHeroInfo(kHeroOfWit));
    // Runs across both cases, because untilSent counts all equip requests since the start of the
    // test.
    int equipped = 0;
    for (const SetCase& worn : cases) {
        SCOPED_TRACE(worn.setId);
        const SkillInfo& set = *SkillInfoManager::Instance()->FindSkillInfo(worn.setId);
        // The server builds its fighting side from the formation, so the hero under test has to
        // stand in it.
        change([&](practice::PlayerState& player, practice::Link&) {
            player.queues.front().heroIds = {worn.heroId, 0, 0, 0, 0};
        });
        // The figures of the hero in the fight, as the server makes them.
        const auto fighter = [&] {
            // Stays all zero if the hero is not on the fighting side. The callback fills it by
            // reference, so change has to run it before returning.
            protocol::Msg_FightHeroInfo found{};
            change([&](practice::PlayerState& player, practice::Link&) {
                for (const auto& each : practice::playerSide(player).fighters)
                    if (each.Id == worn.heroId)
                        found = each;
            });
            return found;
        };

        // All pieces but the last: no set, so the figures are what the pieces add.
        const std::vector<int32_t> pieces(set.setItems.begin(), std::ranges::find(set.setItems, 0));
        for (size_t i = 0; i + 1 < pieces.size(); ++i)
            putOn(worn.heroId, pieces[i]);
        equipped += static_cast<int>(pieces.size()) - 1;
        // All the answers must be in before the figures are noted, or a late piece would pass for
        // an effect of the set.
        ASSERT_TRUE(untilSent(MsgId::EquipItem, equipped));
        const HeroProperty before = heroes.GetHeroProperty(worn.heroId).value_or(HeroProperty{});
        const protocol::Msg_FightHeroInfo foughtBefore = fighter();

        putOn(worn.heroId, pieces.back());
        ASSERT_TRUE(untilSent(MsgId::EquipItem, ++equipped));
        const BaseItemInfo& last = *ItemInfoManager::Instance()->FindItemInfo(pieces.back());
        // A rate is a percentage, and 0 means the figure stays as it is. Multiplying before the
        // whole-number division matters: 33 at 110 gives 3630 / 100 = 36, while dividing first
        // would give 33.
        const auto rated = [](int32_t figure, int32_t rate) {
            return rate == 0 ? figure : figure * rate / 100;
        };
        const HeroProperty after = heroes.GetHeroProperty(worn.heroId).value_or(HeroProperty{});
        // The rate applies to the whole sum, last piece included: 50 before, 10 from the piece and
        // a rate of 110 make 66, not 50 + 11.
        EXPECT_EQ(after.force, rated(before.force + last.addForce, set.forceRate));
        EXPECT_EQ(after.wit, rated(before.wit + last.addWit, set.witRate));
        EXPECT_EQ(after.armor, rated(before.armor + last.addArmor, set.armorRate));
        EXPECT_EQ(after.insight, rated(before.insight + last.addSee, set.seeRate));
        // The fight adds the formation's bonus to the same figures.
        const protocol::Msg_FightHeroInfo foughtAfter = fighter();
        // What the fight adds on top must be the same before and after, so the bonus is not itself
        // multiplied: 70 - 50 = 20 beforehand and 86 - 66 = 20 afterwards.
        EXPECT_EQ(foughtAfter.ADC - after.force, foughtBefore.ADC - before.force);
        EXPECT_EQ(foughtAfter.APC - after.wit, foughtBefore.APC - before.wit);
        EXPECT_EQ(foughtAfter.DF - after.armor, foughtBefore.DF - before.armor);
        EXPECT_EQ(foughtAfter.MF - after.insight, foughtBefore.MF - before.insight);

        auto& page = dynamic_cast<SysPlayerLayer&>(open(UITYPE_SYS_PLAYER));
        page.touchSelectMenuButtonAction(kFirstTabTag + 1);
        stage.frames(2);
        // The page chooses a hero by his place in the list, so the place is looked up from the id.
        for (int index = 0; index < heroes.getHeroListNum(); ++index)
            if (heroes.FindHeroInfoForIndex(index)->heroId == worn.heroId)
                page.setHeroIndex(index);
        stage.frames(2);
        EXPECT_TRUE(stage.shows(page, std::to_string(after.force)));
        EXPECT_TRUE(stage.shows(page, std::to_string(after.wit)));
        stage.shot(fmt::format("player-hero-set-{}", worn.setId));
        stage.ui().createUI(UITYPE_HERO_SKILL_PRO, stage.scene.get());
        stage.frames(2);
        EXPECT_TRUE(stage.shows(*stage.scene, set.name)) << "the skill list names the set";
        stage.shot(fmt::format("player-hero-set-{}-skills", worn.setId));
        // Both pages are removed so that the next case opens new ones for its own hero.
        stage.ui().removeUI(UITYPE_HERO_SKILL_PRO);
        stage.ui().removeUI(UITYPE_SYS_PLAYER);
        stage.frames(2);
    }
}

TEST_F(SystemPractice, TheSystemTabShowsTheServerAndEachSwitchStoresItsOwnSetting) {
    enterWithAll(ownAddress(), "settler");
    GameData::Instance()->serverList = {{3, "Amber Reed", 1}, {4, "Misty Terrace", 1}};
    GameData::Instance()->serverNum = 2;
    // The current server is the second in the list, so its name on the page shows a lookup by id
    // and not just the first entry.
    GameData::Instance()->serverId = 4;
    GameMain& game = *GameMain::Instance();
    // All three settings start on, so that a switch changing a neighbour's setting is noticed.
    game.setBackMusic(true);
    game.setEffect(true);
    game.setMoneyTip(true);
    auto& page = dynamic_cast<SysPlayerLayer&>(open(UITYPE_SYS_PLAYER));
    page.touchSelectMenuButtonAction(kFirstTabTag + 4);
    stage.frames(1);
    ASSERT_EQ(page.pageType(), SysPlayerLayer::PAGE_SYSTEM);
    EXPECT_TRUE(stage.shows(page, "Misty Terrace"));
    // Each switch turns its own setting off and on again, and no other.
    struct Row {
        const char* name;
        engine::Switch* control;
        std::function<bool()> stored;
    };
    const Row rows[] = {{"music", page.musicSwitch(), [&] { return game.getBackMusic(); }},
                        {"effect", page.effectSwitch(), [&] { return game.getEffect(); }},
                        {"money question", page.moneyTipSwitch(), [&] { return game.getMoneyTip(); }}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.control, nullptr);
        EXPECT_TRUE(row.control->isOn());
        // Ending on "on" restores the starting state, which the checks of the other rows rely on.
        for (const bool on : {false, true}) {
            ASSERT_TRUE(stage.tap(row.control));
            stage.frames(10);
            EXPECT_EQ(row.control->isOn(), on);
            EXPECT_EQ(row.stored(), on);
            for (const Row& other : rows)
                EXPECT_TRUE(&other == &row || other.stored()) << other.name;
        }
    }
    // The server holds back its answer, so only the sending of the request is checked here.
    ASSERT_EQ(server->controls().command("swallow 0x4201"), "ok");
    press(page, "btnchangeserver.png");
    ASSERT_TRUE(untilSent(MsgId::GetServerList, 1));
}
