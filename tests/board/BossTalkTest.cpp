// The boss talk before the map's boss fight and the announcement board, which the same entry of the board
// opens: the talk is played where it can be seen, never under the board.

#include "board/BoardStage.h"

#include "Net/Protocol/Chat.h"
#include "Scene/UILayer/OtherLayer/OtherPageKinds.h"

namespace {

class BossTalk : public BoardStage {
protected:
    /// A player past the tutorial, whose board shows the announcements.
    void SetUp() override {
        BoardStage::SetUp();
        constexpr uint32_t kPastTheTutorial = 9;
        protocol::World2ClientGetUserInfoResult counters{protocol::ResultCode::Success, {}};
        for (uint32_t id = 0; id <= static_cast<uint32_t>(UserInfoType::Switches); ++id)
            if (id != static_cast<uint32_t>(UserInfoType::NeverFilled))
                counters.values.push_back(
                    id == static_cast<uint32_t>(UserInfoType::TutorialStage) ? kPastTheTutorial : 0);
        Player::Instance()->OnGetUserInfo(counters);
    }
    void announce(const std::string& text) {
        board->OnPromptUpdateResult({static_cast<int16_t>(protocol::PromptType::BoardText), 0, text});
        frames(1);
    }
    /// Plays the talk to its end; whether it ended in time.
    bool talkEnds() {
        for (int frame = 0; frame < kTalkFrames && board->isBossTalkRunning(); ++frame)
            frames(1);
        return !board->isBossTalkRunning();
    }
    bool shows(const std::string& text) const {
        const auto texts = session->look().texts;
        return std::ranges::find(texts, text) != texts.end();
    }
    /// The two camera moves and both bubbles take a few seconds.
    static constexpr int kTalkFrames = 400;
};

TEST_F(BossTalk, AnAnnouncementWaitsForTheTalkAndTheTalkForAnOpenAnnouncement) {
    enter();
    connectOtherPages(board->hooks);
    board->initShowBossTalkStart();
    ASSERT_TRUE(board->isBossTalkRunning()) << "the map has a boss to talk";

    // Announced while the talk runs: the board opens once the talk is over.
    announce("The river rises.");
    EXPECT_FALSE(isOpen(UITYPE_GONGGAO));
    ASSERT_TRUE(talkEnds());
    frames(1);
    ASSERT_TRUE(isOpen(UITYPE_GONGGAO));
    EXPECT_TRUE(shows("The river rises."));

    // The talk asked for while the board is open starts once the player has closed it.
    board->initShowBossTalkStart();
    EXPECT_FALSE(board->isBossTalkRunning());
    EXPECT_TRUE(board->isBossTalkWaiting());
    frames(10);
    EXPECT_FALSE(board->isBossTalkRunning());
    UIManager::Instance()->removeUI(UITYPE_GONGGAO);
    frames(1);
    EXPECT_TRUE(board->isBossTalkRunning());
    EXPECT_TRUE(talkEnds());
}

} // namespace
