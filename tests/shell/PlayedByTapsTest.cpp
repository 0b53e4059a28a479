// The board's lesser controls as a player meets them: taps on what the screen shows, with the practice
// server behind the game. Each test checks what the tap leads to: the page that opens, what the server
// is sent, and what the screen shows afterwards.

#include "shell/ShellFixture.h"

#include "Config/ItemInfoManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Game/Player/PlayerItem.h"
#include "Scene/UILayer/SysUILayer/CharLayer.h"
#include "Scene/UILayer/SysUILayer/SysInfoLayer.h"
#include "Scene/UILayer/SysUILayer/TempItemLayer.h"
#include "Widget/VoLabelTTF.h"
#include "engine/input/TextInput.h"

#include <fmt/format.h>

namespace {

/// Reed Marsh: past the tutorial, with two computer opponents, cities and a tavern on its ring.
constexpr int kReedMarsh = 3;

class PlayedByTaps : public ShellFixture {
protected:
    /// A new player past the tutorial on `map`, the announcement board closed, the dice waiting.
    void enterMap(int map = kReedMarsh, const std::vector<std::string>& means = {}) {
        ASSERT_NO_FATAL_FAILURE(reachBoard({800, 480}, [&] {
            ASSERT_EQ(serverCommand("record"), "true");
            ASSERT_EQ(serverCommand("set 1 stage 9"), "true");
            ASSERT_EQ(serverCommand(fmt::format("set 1 map {}", map)), "true");
            for (const std::string& line : means)
                ASSERT_EQ(serverCommand(line), "true") << line;
        }));
        ASSERT_TRUE(tapWhenShown("btnclose.png")) << "the announcement board";
        ASSERT_TRUE(runUntil([&] { return !isOpen(UITYPE_GONGGAO) && GameMapScene::board()->isQuiet(); }))
            << sight();
        session->frames(kSettleFrames);
    }
    /// Taps the picture once it shows, or fails the test with what the screen shows.
    void tapShown(std::string_view name) { ASSERT_TRUE(tapWhenShown(name)) << name << "\n" << sight(); }
    /// How many times the server has been sent `id` since the record began.
    static int sent(uint16_t id) {
        const std::string all = serverCommand("requests");
        const std::string wanted = fmt::format("{:#06x}", id);
        int count = 0;
        for (size_t at = all.find(wanted); at != std::string::npos; at = all.find(wanted, at + 1))
            ++count;
        return count;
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

} // namespace
