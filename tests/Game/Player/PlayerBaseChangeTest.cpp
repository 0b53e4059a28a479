/*
 * Checks how one pushed change of a player value is stored and announced. The change goes to
 * Player, which stores the new total, returns a notice with messages, animations and refresh
 * flags, and leaves some amounts in GameData for another part of the game to announce. The
 * property, the source number and whether the board is shown decide which of these happens.
 */
#include "Game/GameData.h"
#include "Game/GameTablesFixture.h"
#include "Game/Player/Player.h"

#include <gmock/gmock.h>

using namespace protocol;

namespace {

constexpr bool kOnBoard = true;
constexpr bool kElsewhere = false;

// amount is the difference and value the new total; Player is given both and stores value. The
// board counts as shown unless a test says otherwise.
BaseChangeNotice change(Player& player, BaseProperty property, int32_t amount, int32_t value, int32_t source,
                        bool boardShown = kOnBoard) {
    return player.OnUpdatePlayerInfoResult({static_cast<uint16_t>(property), amount, value, source},
                                           boardShown);
}

class PlayerBaseChangeTest : public testing::Test {
protected:
    void SetUp() override {
        fixture::loadTables();
        // GameData is shared by the process, so amounts left by an earlier test are cleared here.
        // Player is a new object for each test.
        data.reset();
    }

    Player player;
    GameData& data = *GameData::Instance();
};

} // namespace

TEST_F(PlayerBaseChangeTest, TheValueIsStoredEvenWhereNothingIsAnnounced) {
    // Off the board the total and the panel's difference are still kept, but nothing is announced.
    const BaseChangeNotice money = change(player, BaseProperty::Money, 30, 130, 1001, kElsewhere);
    EXPECT_EQ(player.getPlayerBaseInfo().money, 130);
    EXPECT_EQ(panelChange(data, PanelSlot::Money), 30);
    EXPECT_FALSE(money.message);
    EXPECT_FALSE(money.refreshBasePages);

    // An amount of 0 still stores the total, and this source still refreshes the drill ground.
    const BaseChangeNotice still = change(player, BaseProperty::Gold, 0, 70, 2099);
    EXPECT_EQ(player.getPlayerBaseInfo().gold, 70);
    EXPECT_TRUE(still.refreshDrillGround);
    EXPECT_FALSE(still.refreshBasePages);

    EXPECT_FALSE(change(player, BaseProperty::Money, 30, 160, 1003).message);
    EXPECT_TRUE(change(player, BaseProperty::Money, 30, 190, 1003).refreshBasePages);
    // Of these sources only 1016 gives a text, built from the table: "get", the amount, then
    // "yuanbao". Source 1003 stays silent but refreshes the pages.
    EXPECT_EQ(change(player, BaseProperty::Money, 30, 220, 1016).message,
              (FloatingMessage{FloatingKind::Text, "Got30ingots"}));
}

TEST_F(PlayerBaseChangeTest, GoldSourcesLeaveTheirChangeForItsAnnouncer) {
    const BaseChangeNotice panel = change(player, BaseProperty::Gold, 15, 100, 2016);
    EXPECT_EQ(panelChange(data, PanelSlot::Gold), 15);
    EXPECT_FALSE(panel.refreshBasePages);
    EXPECT_FALSE(panel.message);

    // Source 2024 is filed under 2027, so one announcer serves both; 2025 and 2034 keep their own
    // numbers.
    for (const auto& [source, kind] : {std::pair{2024, 2027}, {2027, 2027}, {2025, 2025}, {2034, 2034}}) {
        EXPECT_FALSE(change(player, BaseProperty::Gold, -20, 80, source).message);
        EXPECT_EQ(data.goldEvent, (GoldEvent{kind, -20})) << source;
    }
    // These two sources have fields of their own, so their amounts do not end up in goldEvent.
    change(player, BaseProperty::Gold, -5, 75, 2019);
    EXPECT_EQ(data.npcGold, -5);
    change(player, BaseProperty::Gold, 9, 84, 2030);
    EXPECT_EQ(data.landingGold, 9);

    const BaseChangeNotice plain = change(player, BaseProperty::Gold, 12, 96, 2018);
    // A gain is passed on as a bare "12" with no sign. The loss below, from another source, gives
    // no message.
    EXPECT_EQ(plain.message, (FloatingMessage{FloatingKind::Gold, "12"}));
    EXPECT_EQ(plain.reward, (RewardAnimation{0, 0}));
    EXPECT_FALSE(change(player, BaseProperty::Gold, -12, 84, 1).message);
}

TEST_F(PlayerBaseChangeTest, TroopsRenownColoursHeroPointsAndLevel) {
    // A loss of troops keeps its minus sign in the text.
    EXPECT_EQ(change(player, BaseProperty::Troops, -40, 60, 7001).message,
              (FloatingMessage{FloatingKind::Troops, "-40"}));
    EXPECT_FALSE(change(player, BaseProperty::Troops, 40, 100, 7005).message);

    data.renownGains.clear();
    const BaseChangeNotice blue = change(player, BaseProperty::RenownBlue, 6, 16, 6006, kElsewhere);
    // Blue renown is announced even off the board, unlike the money above.
    EXPECT_EQ(blue.message, (FloatingMessage{FloatingKind::Text, "Blue+6"}));
    change(player, BaseProperty::RenownGold, 2, 2, 1);
    // Gains queue up in order of arrival, one entry for each colour change.
    EXPECT_THAT(data.renownGains,
                testing::ElementsAre(RenownGain{RenownColour::Blue, 6}, RenownGain{RenownColour::Gold, 2}));

    change(player, BaseProperty::HeroPoints, 7, 107, 4002);
    // Source 4002 leaves its amount for later, while 4011 is announced at once. Experience from
    // 3006 waits in landingExp in the same way.
    EXPECT_EQ(data.heroPointGain, 7);
    EXPECT_EQ(change(player, BaseProperty::HeroPoints, 3, 110, 4011).message,
              (FloatingMessage{FloatingKind::Text, "Souls+3"}));
    EXPECT_EQ(change(player, BaseProperty::Exp, 50, 950, 3100).reward, (RewardAnimation{4, 0}));
    change(player, BaseProperty::Exp, 8, 958, 3006);
    EXPECT_EQ(data.landingExp, 8);

    // The pushed total is wider than the stored level: 65536 + 12 is stored as 12.
    EXPECT_TRUE(change(player, BaseProperty::Level, 1, 65536 + 12, 1).levelUpAnimation);
    EXPECT_EQ(player.getPlayerBaseInfo().level, 12);
    // No property has the number 13: it gives no message, but the pages are still refreshed.
    const BaseChangeNotice ignored = change(player, static_cast<BaseProperty>(13), 5, 5, 1);
    EXPECT_FALSE(ignored.message);
    EXPECT_TRUE(ignored.refreshBasePages);
}
