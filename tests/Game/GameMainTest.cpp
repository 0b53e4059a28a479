// What the game keeps in the settings: the sound and money switches and the account of the last login.

#include "Game/GameMain.h"
#include "Game/GameData.h"
#include "Game/StoredPassword.h"
#include "engine/base/Settings.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

TEST(GameMainSettings, ASwitchIsStoredOnlyWhenItChanges) {
    TempFolder folder;
    engine::Settings& settings = engine::settings();
    // A fresh folder means no switch has a stored value yet.
    settings.open(folder.path());
    GameMain& game = *GameMain::Instance();
    EXPECT_TRUE(game.getBackMusic());
    game.setMoneyTip(true);
    // The default false comes back because the key does not exist; the switch was already on.
    EXPECT_TRUE(settings.getBool("MoneyTip", false) == false) << "an equal value stores nothing";
    game.setMoneyTip(false);
    game.setEffect(false);
    game.setBackMusic(false);
    // The default is now the opposite of the expected value, so false can only come from the
    // store.
    EXPECT_FALSE(settings.getBool("MoneyTip", true));
    EXPECT_FALSE(settings.getBool("effect", true));
    EXPECT_FALSE(settings.getBool("music", true));
    EXPECT_FALSE(game.getMoneyTip());
}

TEST(GameMainSettings, TheAccountIsSavedWithItsPasswordProtectedOrNotAtAll) {
    GameData& data = *GameData::Instance();
    data.accountId = "alice";
    data.password = "plum blossom";
    data.serverId = 12;
    data.savePassword = true;
    GameMain::Instance()->savePlayerInfo();
    const engine::Settings& settings = engine::settings();
    EXPECT_EQ(settings.getString("myId"), "alice");
    EXPECT_EQ(settings.getInt("myServer"), 12);
    EXPECT_NE(settings.getString("myPassword"), "plum blossom");
    // The stored form differs from the typed password but must turn back into it at the next
    // login.
    EXPECT_EQ(revealPassword(settings.getString("myPassword")), "plum blossom");

    data.savePassword = false;
    GameMain::Instance()->savePlayerInfo();
    // A missing key would give "left", so the old entry has to be overwritten, not just skipped.
    EXPECT_EQ(settings.getString("myPassword", "left"), "") << "unticked, the old password goes";
}

TEST(GameMainSettings, NumberedEffectsNameTheirFiles) {
    EXPECT_EQ(GameMain::effectFile(SoundEffectType::Button), "res/music/effect_02_01.mp3");
    // 1005 splits into 10 and 05, and a 0 is put before the first part, giving 010_05. Numbers
    // without a named constant work too.
    EXPECT_EQ(GameMain::effectFile(static_cast<SoundEffectType>(1005)), "res/music/effect_010_05.mp3");
    EXPECT_EQ(GameMain::effectFile(SoundEffectType::BattleStart), "res/music/effect_04_02.mp3");
}
