/*
 * Drives the chat window and its strip on a HUD stage, in both directions. Incoming lines are
 * encoded as server messages and handed to the receiver, and outgoing ones are typed into the box,
 * sent by the window's action and read back from the recorded requests. Reading the requests also
 * empties them, so a second look shows what was sent since the first. A test that needs received
 * lines kept must call onBoard() before receive().
 */
#include "Net/Protocol/Chat.h"
#include "Game/GameMain.h"
#include "Net/Receivers/Chat.h"
#include "Scene/UILayer/HudStage.h"
#include "Scene/UILayer/SysUILayer/CharLayer.h"
#include "Scene/UILayer/SysUILayer/CharSmallLayer.h"
#include "Scene/UILayer/SysUILayer/CharTextLayer.h"
#include "Widget/VoLabelTTF.h"

#include <gmock/gmock.h>

using protocol::MsgId;

namespace {

// The fixture's two pointers refer to layers that the UI manager created, so they hold as long as
// those layers stay open.
class Chat : public HudStage {
protected:
    void SetUp() override {
        renewSingletons<GameMain>(); // no board yet, whatever an earlier test entered
        // "abc" is the one banned word here. It goes into the pack before the base set-up and
        // before the window is created, so it is there whenever the list gets read.
        pack.table("client/csv/Dirty.csv", "abc\n");
        HudStage::SetUp();
        ui().createUI(UITYPE_CHAR, scene.get());
        ui().createUI(UITYPE_CHAR_SMALL, scene.get());
        frames(1);
        window = ui().layer<CharLayer>(UITYPE_CHAR);
        strip = ui().layer<CharSmallLayer>(UITYPE_CHAR_SMALL);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers unchecked.
        ASSERT_TRUE(window && strip);
    }
    /// Lines are kept and shown only on the board.
    static void onBoard() { GameMain::Instance()->changeState(GameMain::GAMESTATE_GAMEMAP); }

    /// A line as the server pushes it.
    void receive(uint8_t channel, std::string_view sender, std::string_view text) {
        protocol::World2ClientRecvChat line{.channel = channel};
        line.sender.assignTerminated(sender);
        line.text.assignTerminated(text);
        // Passing the encoded bytes to the receiver makes the decoding part of what is tested.
        ProcessRecvChat(protocol::encode(line));
    }
    // Fills the box without sending; touchYesAction() does that.
    void type(std::string_view text) { window->inputBox().setText(text); }
    /// The texts of the lines sent, as the server read them.
    std::vector<std::string> sentTexts() {
        std::vector<std::string> texts;
        for (const Request& request : requests())
            if (request.id == MsgId::SendChat)
                texts.emplace_back(reinterpret_cast<const char*>(request.body.data() + 33));
        // The text starts at byte 33, after one byte of channel and 32 of the target's name, and
        // is read up to its terminating zero.
        return texts;
    }
    // One flag a line, in the order of the window's lines, whichever page is chosen.
    std::vector<bool> shownLines() const {
        std::vector<bool> shown;
        for (size_t index = 0; index < window->lineCount(); ++index)
            shown.push_back(window->lineLabel(index)->isVisible());
        return shown;
    }

    CharLayer* window = nullptr;
    CharSmallLayer* strip = nullptr;
};

TEST_F(Chat, TheStripOpensTheWindowWhichSendsWhatIsTyped) {
    EXPECT_FALSE(window->isVisible());
    strip->touchCharMove();
    // Gives the strip time to move before its button is tapped.
    frames(25);
    tap(*strip->stripButton());
    EXPECT_EQ(window->state(), CHAR_OPEN);
    EXPECT_TRUE(window->isVisible());
    type("hello there");
    window->touchYesAction();
    EXPECT_THAT(sentTexts(), testing::ElementsAre("hello there"));
    EXPECT_EQ(window->inputBox().text(), "");
    // Sending emptied the box, so a second press has nothing to send.
    window->touchYesAction();
    EXPECT_TRUE(sentTexts().empty());

    window->touchBackAction();
    EXPECT_EQ(window->state(), CHAR_CLOSED);
    EXPECT_EQ(strip->position(), (engine::Point{0, 0}));
}

TEST_F(Chat, BannedWordsAreNotSentAnywhereInTheLine) {
    window->changeState(CHAR_OPEN);
    for (std::string_view text : {"abc first", "in abc middle", "at the endabc"}) {
        type(text);
        window->touchYesAction();
        // A refused line stays in the box, where the player can still change it.
        EXPECT_EQ(window->inputBox().text(), text);
    }
    type("ab c apart");
    window->touchYesAction();
    // The requests were not read inside the loop, so this single entry also proves that none of
    // the three refused lines went out.
    EXPECT_THAT(sentTexts(), testing::ElementsAre("ab c apart"));
}

TEST_F(Chat, ALongLineIsCutBetweenCharacters) {
    window->changeState(CHAR_OPEN);
    // Takes the box's own limit out of the way, so that the cut made on sending is what shows. Of
    // the 78 + 3 + 1 = 82 bytes typed, 78 are sent: the three-byte character is not split, and the
    // "b" after it goes too.
    window->inputBox().setMaxLength(0);
    type(std::string(78, 'a') + "\xE4\xB8\xAD" + "b");
    window->touchYesAction();
    EXPECT_THAT(sentTexts(), testing::ElementsAre(std::string(78, 'a')));
}

TEST_F(Chat, ReceivedLinesShowOnTheirPagesAndTheStrip) {
    onBoard();
    window->changeState(CHAR_OPEN);
    receive(1, "Tao Sen", "to all");
    receive(2, "Fen Rui", "to you");
    receive(8, "Sheng Tai", "own channel");
    receive(3, "Kui Lan", "copy");
    EXPECT_EQ(window->lineCount(), 4u);
    EXPECT_THAT(shownLines(), testing::Each(true));
    window->touchSiAction();
    // Channels 2 and 3 stay on the private page. The other lines are hidden, not removed, so the
    // world page can show them again.
    EXPECT_THAT(shownLines(), testing::ElementsAre(false, true, false, true));
    window->touchWorldAction();
    EXPECT_THAT(shownLines(), testing::Each(true));
    EXPECT_THAT(strip->lineLabel()->getString(), testing::HasSubstr("copy"));

    for (int line = 0; line < 20; ++line)
        receive(1, "Tao Sen", "again");
    // 24 lines have come in by now, and the window holds no more than its cap.
    EXPECT_EQ(window->lineCount(), CharLayer::kShownLines);
}

// Without onBoard() the line reaches neither the stored list nor the window.
TEST_F(Chat, ChatBeforeTheBoardIsNotKept) {
    const size_t before = data().chatList.size();
    receive(1, "Tao Sen", "early");
    EXPECT_EQ(data().chatList.size(), before);
    EXPECT_EQ(window->lineCount(), 0u);
}

TEST_F(Chat, TappingALinePicksItsSenderAsThePrivateTarget) {
    onBoard();
    window->changeState(CHAR_OPEN);
    receive(1, "Yao Ning", "mine");
    receive(1, "Fen Rui", "his");
    const auto pointOf = [&](size_t index) {
        VoLabelTTF* label = window->lineLabel(index);
        return label->boundingBox().center();
    };
    window->getTouchEnd(pointOf(0));
    // The line marked "mine" picks nobody; the next one sets both the target and the channel.
    EXPECT_EQ(window->privateTarget(), "");
    window->getTouchEnd(pointOf(1));
    EXPECT_EQ(window->privateTarget(), "Fen Rui");
    EXPECT_EQ(window->channel(), ChatChannelType::Private);

    type("a word");
    window->touchYesAction();
    // Read once into a variable, because a second call would find the requests gone.
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    // Channel 2 is the private one, and the target's name follows it from byte 1.
    EXPECT_EQ(sent[0].body[0], 2);
    EXPECT_STREQ(reinterpret_cast<const char*>(sent[0].body.data() + 1), "Fen Rui");
}

TEST_F(Chat, ADroppedChannelChoiceEmptiesTheWorldLine) {
    window->changeState(CHAR_OPEN);
    type("half typed");
    window->changeState(CHAR_CHOOSING_CHANNEL);
    // A tap away from the choices drops the choosing: the window is open again, but the half typed
    // line is lost.
    tap(engine::Point{700, 300});
    EXPECT_EQ(window->state(), CHAR_OPEN);
    EXPECT_EQ(window->inputBox().text(), "");
}

} // namespace
