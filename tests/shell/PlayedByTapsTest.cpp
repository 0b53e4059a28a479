// The board's lesser controls as a player meets them: taps on what the screen shows, with the practice
// server behind the game. Each test checks what the tap leads to: the page that opens, what the server
// is sent, and what the screen shows afterwards.

#include "board/OneStepBefore.h"
#include "shell/ShellFixture.h"

#include "Config/BuildInfoManager.h"
#include "Config/CardInfoManager.h"
#include "Config/ErrorDescriptionInfoManager.h"
#include "Config/HeroInfoManager.h"
#include "Config/ItemInfoManager.h"
#include "Fight/FightEnd.h"
#include "Fight/FightPlayerHeroLayer.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Game/Player/PlayerItem.h"
#include "Scene/Entry/CreateScene.h"
#include "Scene/Pawn/BaseActor.h"
#include "Scene/Pawn/PlayerActor.h"
#include "Scene/UILayer/MapUILayer/CardTargeting.h"
#include "Scene/UILayer/MapUILayer/ItemNewQiangHuaListLayer.h"
#include "Scene/UILayer/MapUILayer/MapTavernLayer.h"
#include "Scene/UILayer/SysUILayer/CharLayer.h"
#include "Scene/UILayer/SysUILayer/SysGoLayer.h"
#include "Scene/UILayer/SysUILayer/SysInfoLayer.h"
#include "Scene/UILayer/SysUILayer/TempItemLayer.h"
#include "Scene/UILayer/SysUILayer/UIQueueLayer.h"
#include "Widget/VoAirTalk.h"
#include "Widget/VoLabelTTF.h"
#include "engine/base/Random.h"
#include "engine/input/TextInput.h"
#include "engine/tilemap/TileMap.h"

#include <fmt/format.h>

namespace {

/// Reed Marsh: past the tutorial, with two computer opponents, cities and a tavern on its ring.
constexpr int kReedMarsh = 3;
constexpr uint32_t kSeed = 20261229;

class PlayedByTaps : public ShellFixture {
protected:
    /// A new player past the tutorial on `map`, the announcement board closed, the dice waiting.
    void enterMap(int map = kReedMarsh, const std::vector<std::string>& means = {}) {
        engine::pinChanceSeed(kSeed);
        ASSERT_NO_FATAL_FAILURE(reachBoard({800, 480}, [&] {
            ASSERT_EQ(serverCommand("record"), "true");
            ASSERT_EQ(serverCommand("set 1 stage 9"), "true");
            ASSERT_EQ(serverCommand(fmt::format("set 1 map {}", map)), "true");
            for (const std::string& line : means)
                ASSERT_EQ(serverCommand(line), "true") << line;
        }));
        ASSERT_NO_FATAL_FAILURE(closeTheAnnouncements());
    }
    /// Closes the announcement board that every entry to the board shows.
    void closeTheAnnouncements() {
        ASSERT_TRUE(tapWhenShown("btnclose.png")) << "the announcement board";
        ASSERT_TRUE(runUntil([&] { return !isOpen(UITYPE_GONGGAO) && GameMapScene::board()->isQuiet(); }))
            << sight();
        session->frames(kSettleFrames);
    }
    /// Taps the picture once it shows and its page has come in, or fails the test with what the screen
    /// shows.
    void tapShown(std::string_view name) {
        ASSERT_TRUE(runUntil([&] { return imageAt(name).has_value(); })) << name << "\n" << sight();
        session->frames(kSettleFrames);
        const auto at = imageAt(name);
        ASSERT_TRUE(at) << name << "\n" << sight();
        session->tap(*at);
        session->frames(2);
    }
    /// How many times the server has been sent `id` since the record began.
    static int sent(uint16_t id) {
        const std::string all = serverCommand("requests");
        const std::string wanted = fmt::format("{:#06x}", id);
        int count = 0;
        for (size_t at = all.find(wanted); at != std::string::npos; at = all.find(wanted, at + 1))
            ++count;
        return count;
    }
    /// One step before the first square of `kind` (a city that holds a battle point), by a login.
    void standBefore(MapBlockType kind) {
        GameMapScene& board = *GameMapScene::board();
        std::optional<std::pair<int, int>> before;
        for (int index = 0; index < static_cast<int>(board.getCells().size()) && !before; ++index)
            if (const outdata* cell = board.cellAt(index);
                cell->kind() == kind && (kind != MapBlockType::City || cell->dataA != 0))
                before = oneStepBefore(board, index);
        ASSERT_TRUE(before);
        ASSERT_EQ(serverCommand(fmt::format("set 1 tile {} {}", before->first, before->second)), "true");
        ASSERT_NO_FATAL_FAILURE(loginAgain());
        ASSERT_NO_FATAL_FAILURE(closeTheAnnouncements());
    }
    /// A roll of one by the dice, played until the pawn has stopped.
    void rollOne() {
        ASSERT_EQ(serverCommand("roll 1"), "true");
        tapShown("btndice.png");
        PlayerActor& pawn = *GameMapScene::board()->playerActor();
        runUntil([&] { return pawn.isMoving; }, 40);
        ASSERT_TRUE(runUntil([&] { return !pawn.isMoving; })) << sight();
        session->frames(kSettleFrames);
    }
    /// Whether the board waits for the dice, with no page over it.
    bool atTheDice() {
        const auto* dice = page<SysGoLayer>(UITYPE_SYS_GO);
        return GameMapScene::board() && GameMapScene::board()->isQuiet() && imageAt("btndice.png") && dice &&
               dice->getButtonPoint()->isEnabled() && !imageAt("btnclose.png") &&
               !GameMapScene::board()->isRoundRunning();
    }
    /// The first hero in the formation's open cell, by the formation page and its hero picker.
    void lineUpTheFirstHero() {
        tapShown("btnmenu.png");
        tapShown("btnposition.png");
        tapShown("queueIcon_0.png");
        tapShown("btnShangChang.png");
        const int saves = sent(0x4219);
        tapShown("btnsave.png");
        ASSERT_TRUE(runUntil([&] { return sent(0x4219) == saves + 1; })) << sight();
        tapShown("btnclose.png");
        ASSERT_TRUE(runUntil([&] { return !isOpen(UITYPE_QUEUE); })) << sight();
        tapShown("btnmenu.png");
        session->frames(kSettleFrames);
    }
    /// How many of `card` the card bag holds.
    static int cardsOf(int32_t card) {
        int count = 0;
        for (const auto& [guid, item] :
             Player::Instance()->getPlayerItemList()->getItemListForType(protocol::ItemPacketType::Cards))
            count += item.baseId == card ? item.count : 0;
        return count;
    }
    /// The card bag from the heads-up display, `card` chosen in it and its use button pressed.
    void useFromTheBag(int32_t card) {
        const CardInfo* row = CardInfoManager::Instance()->FindCardInfo(card % CardInfo::kItemIdsPerCard);
        ASSERT_NE(row, nullptr);
        // A floating message about a card shows the card as well; the bag's button is the one to tap.
        ASSERT_TRUE(runUntil([&] { return !imageAt("messageback1.png"); })) << sight();
        tapShown("btncard.png");
        ASSERT_TRUE(runUntil([&] { return isOpen(UITYPE_CARD_BAG); })) << sight();
        tapShown(row->icon + ".png");
        tapShown("btnok.png");
    }
    template <class T>
    static T* page(UITYPE kind) {
        return UIManager::Instance()->layer<T>(kind);
    }
};

TEST_F(PlayedByTaps, TheOpponentTabSlidesTheirListOutAndBackAndIgnoresATapWhileItSlides) {
    ASSERT_NO_FATAL_FAILURE(enterMap());
    SysInfoLayer& panel = *page<SysInfoLayer>(UITYPE_SYS_INFO);
    ASSERT_EQ(Player::Instance()->getNpcNum(), 2) << "the map's two opponents";
    ASSERT_EQ(panel.npcInfoState(), SysInfoLayer::NPC_HIDDEN);
    const float hiddenAt = panel.opponentList()->position().y;

    tapShown("npcinfoback.png");
    session->frames(2);
    EXPECT_EQ(panel.npcInfoState(), SysInfoLayer::NPC_SLIDING);
    tapImage("npcinfoback.png"); // while it slides: nothing
    ASSERT_TRUE(runUntil([&] { return panel.npcInfoState() != SysInfoLayer::NPC_SLIDING; }));
    EXPECT_EQ(panel.npcInfoState(), SysInfoLayer::NPC_SHOWN);
    EXPECT_FLOAT_EQ(panel.opponentList()->position().y, hiddenAt - 105) << "two rows slide out";
    for (const protocol::Msg_MapNpcInfo& opponent : Player::Instance()->getNpcInfoVec())
        EXPECT_TRUE(showsText(fmt::format("{}", opponent.gold))) << "each opponent's gold";

    tapShown("npcinfoback.png");
    ASSERT_TRUE(runUntil([&] { return panel.npcInfoState() == SysInfoLayer::NPC_HIDDEN; }));
    EXPECT_FLOAT_EQ(panel.opponentList()->position().y, hiddenAt);
}

TEST_F(PlayedByTaps, TheChatChannelPopupSendsOnThePrivateChannelAndThePagesSortTheLines) {
    ASSERT_NO_FATAL_FAILURE(enterMap());
    CharLayer& chat = *page<CharLayer>(UITYPE_CHAR);
    tapShown("12345679.png");
    tapShown("charsmallback.png");
    ASSERT_EQ(chat.state(), CHAR_OPEN) << sight();

    // A line on the world channel first, sent with the return key's help: the key only closes the
    // keyboard, and the send button sends.
    tapShown("charinputback.png");
    ASSERT_TRUE(session->type("Hello all"));
    engine::Director::shared().textInput().returnPressed();
    session->frames(2);
    EXPECT_FALSE(engine::Director::shared().textInput().isActive()) << "return closes the keyboard";
    EXPECT_EQ(chat.inputBox().text(), "Hello all") << "and keeps the text";
    EXPECT_EQ(sent(0x420b), 0) << "return sends nothing";
    tapShown("btnfasong.png");
    ASSERT_TRUE(runUntil([&] { return chat.lineCount() == 1; })) << "the server's echo";

    // The channel image opens the popup; a tap beside it closes it unchanged.
    tapShown("changeworld.png");
    EXPECT_EQ(chat.state(), CHAR_CHOOSING_CHANNEL);
    EXPECT_TRUE(imageAt("charsi.png").has_value()) << "the popup shows";
    session->tap({600, 300});
    session->frames(5);
    EXPECT_EQ(chat.state(), CHAR_OPEN);
    EXPECT_EQ(chat.channel(), ChatChannelType::World);
    EXPECT_FALSE(imageAt("charsi.png").has_value()) << "the popup went";

    // The private channel, picked on the popup, carries the next line.
    tapShown("changeworld.png");
    tapShown("charsi.png");
    EXPECT_EQ(chat.state(), CHAR_OPEN);
    EXPECT_EQ(chat.channel(), ChatChannelType::Private);
    EXPECT_TRUE(imageAt("changesi.png").has_value());
    tapShown("charinputback.png");
    ASSERT_TRUE(session->type("Just us"));
    tapShown("btnfasong.png");
    ASSERT_TRUE(runUntil([&] { return chat.lineCount() == 2; })) << "the server's echo";
    const protocol::CharMsg& whisper = GameData::Instance()->chatList.back();
    EXPECT_EQ(whisper.channel, int(ChatChannelType::Private));
    EXPECT_EQ(whisper.text.view(), "Just us");
    EXPECT_THAT(chat.lineLabel(1)->getString(), testing::StartsWith("[Private]")) << "named as private";

    // The private page shows the private line only; the world page both.
    tapShown("pagesi1.png");
    EXPECT_EQ(chat.page(), ChatPage::Private);
    EXPECT_FALSE(chat.lineLabel(0)->isVisible());
    EXPECT_TRUE(chat.lineLabel(1)->isVisible());
    tapShown("pageworld1.png");
    EXPECT_EQ(chat.page(), ChatPage::All);
    EXPECT_TRUE(chat.lineLabel(0)->isVisible());
    EXPECT_TRUE(chat.lineLabel(1)->isVisible());

    // And the world channel back from the popup.
    tapShown("changesi.png");
    tapShown("charworld.png");
    EXPECT_EQ(chat.channel(), ChatChannelType::World);
    EXPECT_TRUE(imageAt("changeworld.png").has_value());
}

TEST_F(PlayedByTaps, ATapOnASecondTemporaryPackCellChoosesItAndTakesThatOne) {
    constexpr int kFirst = 1001, kSecond = 3001;
    ASSERT_NO_FATAL_FAILURE(
        enterMap(kReedMarsh, {fmt::format("pack 1 {}", kFirst), fmt::format("pack 1 {}", kSecond)}));
    PlayerItem& items = *Player::Instance()->getPlayerItemList();
    ASSERT_EQ(items.getTempItemNum(), 2) << sight();
    tapShown("btntempitem.png");
    ASSERT_TRUE(runUntil([&] { return isOpen(UITYPE_TEMP_ITEM); })) << sight();
    session->frames(kSettleFrames);

    const BaseItemInfo* second = ItemInfoManager::Instance()->FindItemInfo(kSecond);
    ASSERT_NE(second, nullptr);
    tapShown(second->icon + ".png");
    TempItemLayer& pack = *page<TempItemLayer>(UITYPE_TEMP_ITEM);
    EXPECT_EQ(pack.selectedIndex(), 1);
    tapShown("btnreceive.png");
    ASSERT_TRUE(runUntil([&] { return items.getTempItemNum() == 1; })) << sight();
    EXPECT_EQ(items.FindTempItem(0)->baseId, kFirst) << "the first stays in the pack";
}

TEST_F(PlayedByTaps, ARecruitShownByItsInfoButtonJoinsAndIsChosenForAFormationInTheHeroPicker) {
    constexpr int kWeapon = 1001;
    ASSERT_NO_FATAL_FAILURE(
        enterMap(kReedMarsh, {"set 1 renownblue 1000", "set 1 renownpurple 1000", "set 1 renowngold 1000",
                              fmt::format("give 1 {}", kWeapon)}));
    ASSERT_NO_FATAL_FAILURE(standBefore(MapBlockType::Tavern));
    ASSERT_NO_FATAL_FAILURE(rollOne());
    ASSERT_TRUE(isOpen(UITYPE_TAVERN)) << sight();

    // The recruiting tab: the first card's info button shows that hero's details.
    tapShown("btn_zm2.png");
    MapTavernLayer& tavern = *page<MapTavernLayer>(UITYPE_TAVERN);
    ASSERT_FALSE(tavern.recruits().empty());
    const int32_t recruit = tavern.recruits().front();
    tapShown("wenhao.png");
    ASSERT_TRUE(runUntil([&] { return isOpen(UITYPE_HERO_SKILL_PRO); })) << sight();
    EXPECT_EQ(GameData::Instance()->heroPageId, recruit) << "the card's hero";
    EXPECT_TRUE(showsText(HeroInfoManager::Instance()->FindHeroInfo(recruit)->name)) << sight();
    tapShown("btnback.png");
    ASSERT_TRUE(runUntil([&] { return !isOpen(UITYPE_HERO_SKILL_PRO); }));
    EXPECT_TRUE(isOpen(UITYPE_TAVERN)) << "the tavern stays";

    // Recruited, and put among the active heroes on the player page's hero manager.
    tapShown("btnenlist.png");
    tapShown("btn2Ok.png");
    tapShown("btnclose.png");
    ASSERT_TRUE(runUntil([&] { return atTheDice(); }, 2000)) << sight();
    tapShown("btnmenu.png");
    tapShown("btnplayer.png");
    tapShown("btnYiGuan.png");
    tapShown(HeroInfoManager::Instance()->FindHeroInfo(recruit)->image + ".png");
    tapShown("btnShangChang.png");
    PlayerHero& heroes = *Player::Instance()->getPlayerHeroList();
    ASSERT_TRUE(runUntil([&] { return heroes.getHeroListNum() == 2; })) << sight();
    tapShown("btnclose.png");

    // The formation's open cell opens the picker with both heroes; the second row is chosen by its tap.
    tapShown("btnposition.png");
    tapShown("queueIcon_0.png");
    ASSERT_TRUE(runUntil([&] { return isOpen(UITYPE_FIGHT_PLAYER_HERO); })) << sight();
    FightPlayerHeroLayer& picker = *page<FightPlayerHeroLayer>(UITYPE_FIGHT_PLAYER_HERO);
    ASSERT_EQ(picker.rowCount(), 2);
    tapShown("cellback.png#3"); // the formation page's list row, then the picker's two rows
    EXPECT_EQ(picker.selectedRow(), 1) << sight();
    const protocol::Msg_PlayerHeroInfo* chosen = heroes.FindHeroInfoForIndex(picker.heroList()[1]);
    ASSERT_NE(chosen, nullptr);

    // Its portrait shows its details, and its weapon slot offers the unworn weapon.
    tapShown("backHeroIcon.png");
    ASSERT_TRUE(runUntil([&] { return isOpen(UITYPE_HERO_SKILL_PRO); })) << sight();
    EXPECT_EQ(GameData::Instance()->heroPageId, chosen->heroId);
    tapShown("btnback.png");
    ASSERT_TRUE(runUntil([&] { return !isOpen(UITYPE_HERO_SKILL_PRO); }));
    EXPECT_EQ(picker.selectedRow(), 1) << "after the details";
    // Its weapon slot offers the unworn weapon; worn, the picker shows it in the slot.
    const std::string weapon = ItemInfoManager::Instance()->FindItemInfo(kWeapon)->icon + ".png";
    EXPECT_FALSE(imageAt(weapon));
    tapShown("btnWuQi.png");
    ASSERT_TRUE(runUntil([&] { return isOpen(UITYPE_SELECT_EQUIP); })) << sight();
    tapShown("btnequit.png");
    ASSERT_TRUE(runUntil([&] { return !isOpen(UITYPE_SELECT_EQUIP); })) << sight();
    ASSERT_TRUE(runUntil([&] { return heroes.FindHeroInfo(chosen->heroId)->equipment[0] > 0; })) << sight();
    EXPECT_TRUE(isOpen(UITYPE_FIGHT_PLAYER_HERO)) << "the picker stays";
    EXPECT_EQ(picker.selectedRow(), 1);
    EXPECT_TRUE(runUntil([&] { return imageAt(weapon).has_value(); })) << "redrawn with the weapon\n"
                                                                       << sight();

    // Deployed into the cell, and saved.
    tapShown("btnShangChang.png");
    ASSERT_TRUE(runUntil([&] { return !isOpen(UITYPE_FIGHT_PLAYER_HERO); })) << sight();
    const auto& working = page<UIQueueLayer>(UITYPE_QUEUE)->workingCopy().heroIds;
    EXPECT_NE(std::ranges::find(working, chosen->heroId), working.end()) << "the cell holds the chosen hero";

    // The cell's hero comes first when the cell is tapped again, to be taken out; the close button keeps it.
    tapShown("queueIcon_0.png");
    ASSERT_TRUE(runUntil([&] { return isOpen(UITYPE_FIGHT_PLAYER_HERO); })) << sight();
    FightPlayerHeroLayer& again = *page<FightPlayerHeroLayer>(UITYPE_FIGHT_PLAYER_HERO);
    EXPECT_EQ(heroes.FindHeroInfoForIndex(again.heroList()[size_t(again.selectedRow())])->heroId,
              chosen->heroId);
    EXPECT_TRUE(imageAt("btnXiaChang.png")) << sight();
    tapShown("btnclose.png");
    ASSERT_TRUE(runUntil([&] { return !isOpen(UITYPE_FIGHT_PLAYER_HERO); })) << sight();
    EXPECT_NE(std::ranges::find(working, chosen->heroId), working.end());

    const int saves = sent(0x4219);
    tapShown("btnsave.png");
    ASSERT_TRUE(runUntil([&] { return sent(0x4219) == saves + 1; })) << sight();
    Player& player = *Player::Instance();
    ASSERT_TRUE(runUntil([&] {
        const auto* saved = player.getQueueInfo(player.getQueueSelectID());
        return saved && std::ranges::find(saved->heroIds, chosen->heroId) != saved->heroIds.end();
    })) << "the server keeps the formation: "
        << fmt::format("{}", fmt::join(working, " ")) << " chosen " << chosen->heroId << "\n"
        << sight();
}

/// A map whose first city a new player's hero beats, or not.
struct CityFight {
    const char* name;
    int map;
    bool won;
};

class LaunchAndResult : public PlayedByTaps, public testing::WithParamInterface<CityFight> {};

TEST_P(LaunchAndResult, ThePagesButtonsLeadWhereTheySayAndTheMoveEndsOnce) {
    ASSERT_NO_FATAL_FAILURE(enterMap(GetParam().map));
    ASSERT_NO_FATAL_FAILURE(lineUpTheFirstHero());
    ASSERT_NO_FATAL_FAILURE(standBefore(MapBlockType::City));
    ASSERT_NO_FATAL_FAILURE(rollOne());
    ASSERT_TRUE(isOpen(UITYPE_FIGHT_PVE_TRIGGER)) << sight();
    const int endsBefore = sent(0x4232);

    // The info button swaps the team for its drops, and the back button swaps them again.
    tapShown("publicbutton.png");
    EXPECT_TRUE(imageAt("publicback.png")) << "the drops panel";
    EXPECT_FALSE(imageAt("publicbutton.png")) << "the team's panel went";
    tapShown("publicback.png");
    EXPECT_TRUE(imageAt("publicbutton.png"));
    EXPECT_FALSE(imageAt("publicback.png"));

    // The formation button opens the formations over the page, to be confirmed there.
    tapShown("btnZhenfa.png");
    ASSERT_TRUE(runUntil([&] { return isOpen(UITYPE_QUEUE); })) << sight();
    EXPECT_TRUE(imageAt("btnok.png")) << "confirmed, not saved, from here";
    tapShown("btnclose.png");
    ASSERT_TRUE(runUntil([&] { return !isOpen(UITYPE_QUEUE); })) << sight();
    ASSERT_TRUE(isOpen(UITYPE_FIGHT_PVE_TRIGGER)) << "the launch page stays";

    // A stored fight is asked for; this point has none yet, and the server's answer says so.
    const int asked = sent(0x422e);
    tapShown("zhanbaobtn.png#2");
    ASSERT_TRUE(runUntil([&] { return sent(0x422e) == asked + 1; })) << sight();
    const ErrorDescriptionInfo* none =
        ErrorDescriptionInfoManager::Instance()->FindErrorDescriptionInfo(2025);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(runUntil([&] { return showsText(none->text); })) << sight();
    EXPECT_TRUE(isOpen(UITYPE_FIGHT_PVE_TRIGGER));
    EXPECT_EQ(sent(0x4232), endsBefore) << "nothing ended the move yet";

    // The start sends the attack; the fight, skipped, ends in its result page.
    tapShown("btnKaizhan.png");
    ASSERT_TRUE(runUntil([&] { return isOpen(UITYPE_FIGHT); })) << sight();
    EXPECT_FALSE(isOpen(UITYPE_FIGHT_PVE_TRIGGER));
    tapShown("btnend.png");
    ASSERT_TRUE(runUntil([&] { return isOpen(UITYPE_FIGHT_END); })) << sight();
    const bool defeat = page<FightEnd>(UITYPE_FIGHT_END)->getOkBtn() == nullptr;
    ASSERT_EQ(defeat, !GetParam().won) << "the page of the outcome";

    // Its replay plays the fight again into a second result page, and ends nothing.
    tapShown(defeat ? "btn_huf.png" : "btnreplay.png");
    ASSERT_TRUE(runUntil([&] { return isOpen(UITYPE_FIGHT); })) << sight();
    EXPECT_FALSE(isOpen(UITYPE_FIGHT_END));
    tapShown("btnend.png");
    ASSERT_TRUE(runUntil([&] { return isOpen(UITYPE_FIGHT_END); })) << sight();
    EXPECT_EQ(sent(0x4232), endsBefore);

    // Leaving it ends the move, once.
    tapShown(defeat ? "btnclose.png" : "btnok.png");
    ASSERT_TRUE(runUntil([&] { return !isOpen(UITYPE_FIGHT_END); })) << sight();
    ASSERT_TRUE(runUntil([&] { return sent(0x4232) == endsBefore + 1; })) << sight();
    session->frames(kSettleFrames);
    EXPECT_EQ(sent(0x4232), endsBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(OnTheFirstCity, LaunchAndResult,
                         testing::Values(CityFight{"won", 2, true}, CityFight{"lost", kReedMarsh, false}),
                         [](const testing::TestParamInfo<CityFight>& info) {
                             return std::string(info.param.name);
                         });

// A level gained while a fight plays opens its box before the result page: the box is drawn over the
// result and takes its taps, so the result's OK waits until the box's own has closed it.
TEST_F(PlayedByTaps, ALevelGainedDuringAFightShowsItsBoxOverTheResultUntilItsOkIsPressed) {
    ASSERT_NO_FATAL_FAILURE(enterMap(2));
    ASSERT_NO_FATAL_FAILURE(lineUpTheFirstHero());
    ASSERT_NO_FATAL_FAILURE(standBefore(MapBlockType::City));
    ASSERT_NO_FATAL_FAILURE(rollOne());
    tapShown("btnKaizhan.png");
    ASSERT_TRUE(runUntil([&] { return isOpen(UITYPE_FIGHT); })) << sight();
    ASSERT_EQ(serverCommand("set 1 level 5"), "true");
    const auto levelUpBox = [] {
        const MessageBoxLayer* box = UIManager::Instance()->getMessageBoxLayer();
        return box && box->boxType() == MSGBOX_LEVEL_UP;
    };
    ASSERT_TRUE(runUntil(levelUpBox)) << sight();
    ASSERT_TRUE(runUntil([&] { return isOpen(UITYPE_FIGHT_END); }, 4000)) << sight();
    session->frames(kSettleFrames);

    // What the screen shows lists the box's OK after the result's, as it is drawn: over it.
    const auto drawnAt = [&](std::string_view name) {
        const auto images = session->look().images;
        int last = -1;
        for (size_t index = 0; index < images.size(); ++index)
            if (images[index].name == name)
                last = static_cast<int>(index);
        return last;
    };
    ASSERT_GE(drawnAt("btnok.png"), 0) << "a fight won" << sight();
    EXPECT_GT(drawnAt("btn2Ok.png"), drawnAt("btnok.png")) << sight();

    const engine::Button& resultOk = *page<FightEnd>(UITYPE_FIGHT_END)->getOkBtn();
    const engine::Point resultOkAt = resultOk.toWorldSpace(resultOk.contentSize().center());
    session->tap(resultOkAt);
    session->frames(kSettleFrames);
    EXPECT_TRUE(levelUpBox()) << "the box on top takes the tap";
    EXPECT_TRUE(isOpen(UITYPE_FIGHT_END));

    tapShown("btn2Ok.png");
    ASSERT_TRUE(runUntil([&] { return !levelUpBox(); })) << sight();
    EXPECT_TRUE(isOpen(UITYPE_FIGHT_END));
    tapShown("btnok.png");
    EXPECT_TRUE(runUntil([&] { return !isOpen(UITYPE_FIGHT_END); })) << sight();
}

TEST_F(PlayedByTaps, ThePiecePickedOnTheStrengtheningPageAmongAHerosOrTheUnwornIsTheOneStrengthened) {
    constexpr int kStaff = 1001, kCoat = 3001, kSword = 1002, kSpear = 1003;
    ASSERT_NO_FATAL_FAILURE(
        enterMap(kReedMarsh,
                 {fmt::format("give 1 {}", kStaff), fmt::format("give 1 {}", kCoat),
                  fmt::format("give 1 {}", kSword), fmt::format("give 1 {}", kSpear), "set 1 gold 100000"}));
    const PlayerItem& items = *Player::Instance()->getPlayerItemList();
    const auto piece = [&](int baseId) -> const protocol::Msg_PlayerItemInfo* {
        for (const auto& [guid, item] : items.getItemListForType(protocol::ItemPacketType::Equipment))
            if (item.baseId == baseId)
                return &item;
        return nullptr;
    };
    const auto icon = [](int baseId) {
        return ItemInfoManager::Instance()->FindItemInfo(baseId)->icon + ".png";
    };
    ASSERT_TRUE(runUntil([&] { return piece(kStaff) && piece(kCoat) && piece(kSword) && piece(kSpear); }))
        << sight();

    // The first hero wears the staff and the coat, put on through the player page.
    tapShown("btnmenu.png");
    tapShown("btnplayer.png");
    tapShown("btnwujiang.png");
    for (const auto& [slot, pieceId] :
         {std::pair{"btnWuQi.png", kStaff}, std::pair{"btnKuiJia.png", kCoat}}) {
        const int worn = pieceId;
        tapShown(slot);
        ASSERT_TRUE(runUntil([&] { return isOpen(UITYPE_SELECT_EQUIP); })) << slot << "\n" << sight();
        tapShown(icon(worn));
        tapShown("btnequit.png");
        ASSERT_TRUE(runUntil([&] { return piece(worn)->heroId > 0; })) << slot << "\n" << sight();
    }
    tapShown("btnclose.png");
    ASSERT_TRUE(runUntil([&] { return !isOpen(UITYPE_SYS_PLAYER); })) << sight();

    // The hero's row shows the worn pieces, the first chosen; a tap on the coat chooses the coat.
    tapShown("btnqianghua.png");
    ASSERT_TRUE(runUntil([&] { return isOpen(UITYPE_QIANGHUA_LIST); })) << sight();
    ItemNewQiangHuaListLayer& forge = *page<ItemNewQiangHuaListLayer>(UITYPE_QIANGHUA_LIST);
    EXPECT_EQ(forge.selectedRow(), 0);
    EXPECT_EQ(forge.viewMode(), ItemNewQiangHuaListLayer::VIEW_HERO) << sight();
    EXPECT_EQ(forge.selectedPiece(), 0) << "the staff, in the weapon slot";
    const auto shows = [&](const std::string& name) {
        return runUntil([&] {
            for (const std::string& text : session->look().texts)
                if (text.find(name) != std::string::npos)
                    return true;
            return false;
        });
    };
    tapShown(icon(kCoat));
    EXPECT_EQ(forge.selectedPiece(), 1) << "the armour slot";
    EXPECT_TRUE(shows(ItemInfoManager::Instance()->FindItemInfo(kCoat)->name)) << sight();
    int asked = sent(0x4224);
    tapShown("btnQianghua.png");
    ASSERT_TRUE(runUntil([&] { return sent(0x4224) == asked + 1; })) << sight();
    ASSERT_TRUE(runUntil([&] { return piece(kCoat)->level == 1; })) << sight();
    EXPECT_EQ(piece(kStaff)->level, 0) << "the other worn piece stays as it was";

    // The unworn row: its second piece, picked in the strip, is the one strengthened.
    tapShown("cellback.png#2"); // the first hero's row, then the unworn row
    EXPECT_EQ(forge.selectedRow(), 1);
    EXPECT_EQ(forge.viewMode(), ItemNewQiangHuaListLayer::VIEW_UNWORN) << sight();
    tapShown(icon(kSpear));
    EXPECT_EQ(forge.selectedPiece(), 1) << "the second unworn piece";
    EXPECT_TRUE(shows(ItemInfoManager::Instance()->FindItemInfo(kSpear)->name)) << sight();
    asked = sent(0x4224);
    tapShown("btnQianghua.png");
    ASSERT_TRUE(runUntil([&] { return sent(0x4224) == asked + 1; })) << sight();
    ASSERT_TRUE(runUntil([&] { return piece(kSpear)->level == 1; })) << sight();
    EXPECT_EQ(piece(kSword)->level, 0) << "the other unworn piece stays as it was";
}

TEST_F(PlayedByTaps, AShieldIsRaisedOnOneselfAndACardOnAnInvincibleRivalFailsAndTakesNothing) {
    constexpr int kShield = 21012, kCurse = 21022;
    ASSERT_NO_FATAL_FAILURE(
        enterMap(kReedMarsh, {fmt::format("give 1 {}", kShield), fmt::format("give 1 {}", kCurse)}));
    GameMapScene& board = *GameMapScene::board();
    Player& player = *Player::Instance();
    ASSERT_EQ(cardsOf(kShield), 1);
    ASSERT_EQ(cardsOf(kCurse), 1);
    // What the bubbles over the pawns have said so far.
    std::vector<std::string> said;
    const auto listen = [&] {
        for (const auto& pawn : board.getActors())
            if (pawn->getSprite())
                for (const auto& child : pawn->getSprite()->children())
                    if (const auto* bubble = dynamic_cast<VoAirTalk*>(child.get());
                        bubble && std::ranges::find(said, bubble->text()) == said.end())
                        said.push_back(bubble->text());
    };
    const auto bubbleOf = [&](int camp, TALKTYPE type, int card) {
        const int index = board.GetIndexForCamp(camp);
        const int figure = index >= 0 ? board.getActors()[size_t(index)]->figure : 1;
        return VoAirTalk::GetString(type, figure, card);
    };
    // The shield goes up on the player's own pawn.
    ASSERT_NO_FATAL_FAILURE(useFromTheBag(kShield));
    const std::string raised = bubbleOf(1, TALKTYPE_CARD_SELF_SUCCESS, kShield);
    ASSERT_TRUE(runUntil([&] {
        listen();
        return cardsOf(kShield) == 0 && std::ranges::find(said, raised) != said.end();
    })) << "the bubble of a card on oneself\n"
        << sight();
    ASSERT_TRUE(runUntil([&] { return atTheDice(); }, 2000)) << "after the shield\n" << sight();

    // Both rivals invincible: the curse on either fails, and the rival keeps its cards.
    for (int camp : {2, 3})
        ASSERT_EQ(serverCommand(fmt::format("state 1 {} {} 3", camp, int(CARDSTATE_INVINCIBLE))), "true");
    const auto invincible = [&](int camp) {
        const int index = board.GetIndexForCamp(camp);
        return index >= 0 && board.getActors()[size_t(index)]->isHeroHasState(CARDSTATE_INVINCIBLE);
    };
    ASSERT_TRUE(runUntil([&] { return invincible(2) && invincible(3); })) << sight();
    ASSERT_TRUE(runUntil([&] { return atTheDice(); }, 2000)) << "after the states\n" << sight();
    const int held[] = {player.getNpcCardNum(2), player.getNpcCardNum(3)};
    ASSERT_NO_FATAL_FAILURE(useFromTheBag(kCurse));
    tapShown("btn2Ok.png"); // on the rival the chooser offers
    const std::string failed[] = {bubbleOf(2, TALKTYPE_CARD_FAIL, kCurse),
                                  bubbleOf(3, TALKTYPE_CARD_FAIL, kCurse)};
    ASSERT_TRUE(runUntil(
        [&] {
            listen();
            return std::ranges::find_first_of(said, failed) != said.end();
        },
        2000))
        << "the bubble of a card that failed\n"
        << sight();
    EXPECT_EQ(cardsOf(kCurse), 0) << "the card is spent";
    EXPECT_EQ(player.getNpcCardNum(2), held[0]);
    EXPECT_EQ(player.getNpcCardNum(3), held[1]);
}

/// A card whose use asks for a choice, and the way its choice is left.
struct LeftChoice {
    const char* name;
    int32_t card;
    const char* shown; // what shows the choice
    const char* leave; // the button that leaves it
    bool backToTheBag; // the bag shows again
};

class CardChoicesLeft : public PlayedByTaps, public testing::WithParamInterface<LeftChoice> {};

TEST_P(CardChoicesLeft, KeepTheCardSendNothingAndGiveTheDiceBack) {
    const LeftChoice& choice = GetParam();
    ASSERT_NO_FATAL_FAILURE(enterMap(kReedMarsh, {fmt::format("give 1 {}", choice.card)}));
    const int held = cardsOf(choice.card);
    ASSERT_GE(held, 1);
    const int uses = sent(0x4223);
    ASSERT_NO_FATAL_FAILURE(useFromTheBag(choice.card));
    if (std::string_view(choice.shown) == "target box") {
        CardTargeting& targeting = cardTargeting();
        ASSERT_TRUE(targeting.isTargeting() && !targeting.targets().empty()) << sight();
        const TilePlace tile = targeting.targets().front();
        GameMapScene& board = *GameMapScene::board();
        const rules::BoardShape& shape = board.shape();
        session->tap(board.getTileMap()->position() +
                     (board.tileToPosition(tile.column, tile.row) +
                      engine::Point{shape.tileWidth / 2, shape.tileHeight / 2}) *
                         board.zoom());
        ASSERT_TRUE(runUntil([&] { return targeting.targetBox() != nullptr; })) << sight();
    } else {
        ASSERT_TRUE(runUntil([&] { return imageAt(choice.shown).has_value(); })) << sight();
    }
    tapShown(choice.leave);
    session->frames(kSettleFrames);
    EXPECT_EQ(sent(0x4223), uses) << "nothing was sent";
    EXPECT_EQ(cardsOf(choice.card), held) << "the card stays";
    ASSERT_EQ(isOpen(UITYPE_CARD_BAG), choice.backToTheBag) << sight();
    if (choice.backToTheBag)
        tapShown("btnclose.png");
    ASSERT_TRUE(runUntil([&] { return atTheDice(); })) << "the dice comes back\n" << sight();
    EXPECT_FALSE(cardTargeting().targetBox());
    const int rolls = sent(0x4209);
    tapShown("btndice.png");
    EXPECT_TRUE(runUntil([&] { return sent(0x4209) == rolls + 1; })) << "and rolls";
}

INSTANTIATE_TEST_SUITE_P(
    EachChooser, CardChoicesLeft,
    testing::Values(LeftChoice{"face", 21024, "btnSelectDice.png", "btnclose.png", true},
                    LeftChoice{"opponent", 21022, "btnSelectPlayer.png", "btnclose.png", true},
                    LeftChoice{"tile", 21006, "target box", "btn2Cancel.png", false}),
    [](const testing::TestParamInfo<LeftChoice>& info) { return std::string(info.param.name); });

TEST_F(PlayedByTaps, TheCardBagsPictureButtonShowsTheChosenCardsText) {
    constexpr int kCard = 21013;
    ASSERT_NO_FATAL_FAILURE(enterMap(kReedMarsh, {fmt::format("give 1 {}", kCard)}));
    ASSERT_TRUE(runUntil([&] { return !imageAt("messageback1.png"); })) << sight();
    tapShown("btncard.png");
    ASSERT_TRUE(runUntil([&] { return isOpen(UITYPE_CARD_BAG); })) << sight();
    const CardInfo* row = CardInfoManager::Instance()->FindCardInfo(kCard % CardInfo::kItemIdsPerCard);
    ASSERT_NE(row, nullptr);
    tapShown(row->icon + ".png"); // beside the new player's first card
    tapShown("btn_wh.png");
    ASSERT_TRUE(runUntil([&] { return isOpen(UITYPE_CARD_TEXT); })) << sight();
    EXPECT_EQ(GameData::Instance()->cardTextId, kCard);
    EXPECT_TRUE(runUntil([&] {
        for (const std::string& text : session->look().texts)
            if (text == row->description)
                return true;
        return false;
    })) << sight();
    tapShown("btnback.png");
    ASSERT_TRUE(runUntil([&] { return !isOpen(UITYPE_CARD_TEXT); })) << sight();
    EXPECT_TRUE(isOpen(UITYPE_CARD_BAG)) << "the bag stays";
}

TEST_F(PlayedByTaps, TheSecondWindWalksThePawnWithoutTheDice) {
    constexpr int kSecondWind = 21025;
    ASSERT_NO_FATAL_FAILURE(enterMap(kReedMarsh, {fmt::format("give 1 {}", kSecondWind)}));
    const int held = cardsOf(kSecondWind);
    const int rolls = sent(0x4209);
    ASSERT_NO_FATAL_FAILURE(useFromTheBag(kSecondWind));
    PlayerActor& pawn = *GameMapScene::board()->playerActor();
    ASSERT_TRUE(runUntil([&] { return sent(0x4209) == rolls + 1; })) << "the card asks for the move\n"
                                                                     << sight();
    EXPECT_TRUE(runUntil([&] { return pawn.isMoving; })) << "and the pawn walks\n" << sight();
    EXPECT_EQ(cardsOf(kSecondWind), held - 1);
}

TEST_F(PlayedByTaps, ARestOnOneselfPlaysTheNextTurnByItselfAndThenGivesTheDiceBack) {
    constexpr int kRest = 21011;
    ASSERT_NO_FATAL_FAILURE(enterMap(kReedMarsh, {fmt::format("give 1 {}", kRest)}));
    ASSERT_NO_FATAL_FAILURE(useFromTheBag(kRest));
    PlayerActor& pawn = *GameMapScene::board()->playerActor();
    ASSERT_TRUE(runUntil([&] { return pawn.isHeroHasState(CARDSTATE_DAZED); })) << sight();
    ASSERT_TRUE(runUntil([&] { return atTheDice(); }, 2000)) << sight();

    // This turn is still the player's: a roll onto the free lot ahead, left.
    ASSERT_NO_FATAL_FAILURE(rollOne());
    ASSERT_TRUE(isOpen(UITYPE_BUY_LAND)) << sight();
    const int rolls = sent(0x4209), ends = sent(0x4232);
    tapShown("btn2Cancel.png");
    // The round, then the dazed turn, which ends itself; the rest is over by then.
    ASSERT_TRUE(runUntil(
        [&] {
            closeLevelUpBox();
            return !pawn.isHeroHasState(CARDSTATE_DAZED) && atTheDice();
        },
        4000))
        << sight();
    EXPECT_EQ(sent(0x4209), rolls) << "no roll while dazed";
    EXPECT_EQ(sent(0x4232), ends + 2) << "the move's end, and the dazed turn's own";
    const int before = sent(0x4209);
    tapShown("btndice.png");
    EXPECT_TRUE(runUntil([&] { return sent(0x4209) == before + 1; })) << "the dice rolls again";
}

TEST_F(PlayedByTaps, ALandSwapHandsTheBuiltLotsOverAndTheBoardRedrawsTheirOwners) {
    constexpr int kLandSwap = 21007;
    ASSERT_NO_FATAL_FAILURE(enterMap(kReedMarsh, {fmt::format("give 1 {}", kLandSwap)}));
    GameMapScene& board = *GameMapScene::board();
    const rules::BoardShape& shape = board.shape();
    // A lot to stand on and one of a different number at most two columns or rows from it.
    std::vector<int> lands;
    for (int index = 0; index < static_cast<int>(board.getCells().size()); ++index)
        if (board.cellAt(index)->kind() == MapBlockType::Land)
            lands.push_back(index);
    int here = -1, near = -1;
    for (int a : lands)
        for (int b : lands) {
            const rules::TilePoint p = shape.tileOf(a), q = shape.tileOf(b);
            if (here < 0 && board.cellAt(a)->dataA != board.cellAt(b)->dataA &&
                std::max(std::abs(p.x - q.x), std::abs(p.y - q.y)) <= 2)
                here = a, near = b;
        }
    ASSERT_GE(here, 0);
    const int32_t mine = BuildInfoManager::Instance()->getCreateBuildIdForIndex(0);
    const int32_t theirs = BuildInfoManager::Instance()->getCreateBuildIdForIndex(1);
    constexpr int kRival = 2;
    ASSERT_EQ(serverCommand(fmt::format("lot 1 {} 1 {}", near, mine)), "true");
    ASSERT_EQ(serverCommand(fmt::format("lot 1 {} {} {}", here, kRival, theirs)), "true");
    ASSERT_EQ(serverCommand(fmt::format("set 1 tile {} 0", here)), "true");
    ASSERT_NO_FATAL_FAILURE(loginAgain());
    ASSERT_NO_FATAL_FAILURE(closeTheAnnouncements());
    GameMapScene& entered = *GameMapScene::board();
    ASSERT_EQ(entered.cellAt(near)->camp, 1);
    ASSERT_EQ(entered.cellAt(here)->camp, kRival);

    // The card offers the player's own built lot; its box's OK swaps the two.
    ASSERT_NO_FATAL_FAILURE(useFromTheBag(kLandSwap));
    CardTargeting& targeting = cardTargeting();
    ASSERT_TRUE(targeting.isTargeting() && !targeting.targets().empty()) << sight();
    const TilePlace tile = targeting.targets().front();
    session->tap(entered.getTileMap()->position() +
                 (entered.tileToPosition(tile.column, tile.row) +
                  engine::Point{shape.tileWidth / 2, shape.tileHeight / 2}) *
                     entered.zoom());
    ASSERT_TRUE(runUntil([&] { return targeting.targetBox() != nullptr; })) << sight();
    const int uses = sent(0x4223);
    tapShown("btn2Ok.png");
    ASSERT_TRUE(runUntil([&] { return sent(0x4223) == uses + 1; })) << sight();
    ASSERT_TRUE(runUntil(
        [&] { return entered.cellAt(here)->camp == 1 && entered.cellAt(near)->camp == kRival; }, 2000))
        << "the owners change hands on the board: here " << entered.cellAt(here)->camp << ", near "
        << entered.cellAt(near)->camp << "\n"
        << sight();
    EXPECT_EQ(entered.cellAt(here)->buildId, theirs) << "each lot keeps its building";
    EXPECT_EQ(entered.cellAt(near)->buildId, mine);
    EXPECT_TRUE(runUntil([&] { return atTheDice(); }, 2000)) << sight();
}

TEST_F(PlayedByTaps, TheReturnKeyClosesTheNamingKeyboardAndTheTypedNameIsTheOneTaken) {
    constexpr std::string_view kName = "Zhao Yun";
    ASSERT_NO_FATAL_FAILURE(reachBoard({800, 480}, [&] {
        engine::TextInput& keyboard = engine::Director::shared().textInput();
        engine::EditBox& name = *game().getCreateScene()->nameBox();
        tapShown("charback.png"); // the name's box
        ASSERT_TRUE(keyboard.isActive()) << "a tap on the name opens the keyboard";
        while (!name.text().empty())
            keyboard.deleteBackward();
        ASSERT_TRUE(session->type(kName));
        keyboard.returnPressed();
        session->frames(2);
        EXPECT_FALSE(keyboard.isActive()) << "return closes it";
        EXPECT_EQ(name.text(), kName) << "and keeps the name";
        EXPECT_EQ(state(), GameMain::GAMESTATE_CREATE) << "and goes nowhere";
    }));
    EXPECT_EQ(Player::Instance()->getPlayerBaseInfo().name, kName);
}

} // namespace
