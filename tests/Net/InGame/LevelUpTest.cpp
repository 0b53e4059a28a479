// A level gained on the board: the server's push plays the effect on the player's pawn, and then the box
// tells what the new level opens.

#include "Net/InGame/InGame.h"

#include "Game/Player/Player.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Widget/MessageBoxLayer.h"

#include <fmt/format.h>

TEST_F(InGame, ALevelGainedOnTheBoardEndsInTheBoxOfWhatItOpens) {
    ASSERT_NO_FATAL_FAILURE(reachBoard());
    constexpr int kLevel = 4;
    ASSERT_EQ(serverCommand(fmt::format("set 1 level {}", kLevel)), "true");
    UIManager& ui = *UIManager::Instance();
    const auto levelBox = [&] {
        const MessageBoxLayer* box = ui.getMessageBoxLayer();
        return box && box->boxType() == MSGBOX_LEVEL_UP ? box : nullptr;
    };
    ASSERT_TRUE(runUntil([&] { return levelBox() != nullptr; })) << "no level-up box";
    EXPECT_EQ(Player::Instance()->getPlayerBaseInfo().level, kLevel);
    const std::string& text = levelBox()->text();
    EXPECT_TRUE(text.starts_with(uiText("gongxishengji"))) << text;
    EXPECT_NE(text.find(textOf("heroUP", kLevel)), std::string::npos) << text;
}
