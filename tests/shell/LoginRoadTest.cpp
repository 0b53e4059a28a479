// The login road by taps, against the practice server inside the process: from the launch through the
// server list, the loading chain and naming to the loading bar and the board's state.

#include "shell/ShellFixture.h"

#include "Config/ErrorDescriptionInfoManager.h"
#include "Config/UITextManager.h"
#include "Config/VipShopManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Game/StoredPassword.h"
#include "Game/TestJni.h"
#include "Net/NetManager.h"
#include "Scene/Entry/CreateScene.h"
#include "Scene/Entry/LoadingMapScene.h"
#include "Scene/Entry/LoginScene.h"
#include "Scene/Entry/LogoScene.h"
#include "Scene/Entry/MainMenuScene.h"
#include "Widget/ExitMenu.h"
#include "Widget/ExtViews.h"
#include "Widget/VoLabelTTF.h"
#include "engine/controls/Button.h"
#include "engine/input/TextInput.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "practice/PlayerState.h"
#include "practice/Store.h"

#include <set>

using testing::HasSubstr;
using testing::Not;

namespace {

/// The requests of the road from the platform login to the end of the loading chain, in their order:
/// the login, the list, the choice, the gate, then each reply's handler asking for the next part.
constexpr std::string_view kChainRequests = "0x4241 0x4201 0x4205 0x4206 0x4207 0x421f 0x4214 0x4215 "
                                            "0x421b 0x421a 0x421a 0x421a 0x4229 0x422a 0x4218 0x422f 0x4235";
// Used twice: it is saved for the rival before the launch and typed by the new player, so the
// refusal depends on both places sharing this one constant.
constexpr std::string_view kTakenName = "Kui Lan";

} // namespace

// Steps the login tests share. The helpers that assert are void, and a failed ASSERT leaves only
// the helper itself, so the calling test goes on and fails at its own next check.
class LoginRoad : public ShellFixture {
protected:
    /// Another player of the practice server, named already, before the game starts it.
    void addNamedRival(std::string_view name) {
        std::string error;
        // The store lives under the test's own data folder and is a local, so it is closed again
        // when this helper returns, before the launch.
        auto store = practice::Store::open(data.path() / "saves" / "practice", error);
        ASSERT_TRUE(store) << error;
        uint32_t account = 0;
        // The account number comes back through the last argument, and the player record below is
        // built and saved under that same number.
        ASSERT_EQ(store->ownAccount("rival", "reed", account), practice::Store::Login::Accepted);
        practice::PlayerState rival = practice::newPlayer(account, 0);
        rival.base.name = std::string(name);
        ASSERT_TRUE(store->savePlayer(account, rival));
    }

    /// Types over whatever the creation page's name box holds.
    void typeName(std::string_view text) {
        engine::EditBox& name = *game().getCreateScene()->nameBox();
        // Editing has to begin first: the deletions go to the shared text input, not to the box.
        // If the box did not receive them, the loop below would never end.
        name.beginEditing();
        // Deleting until the box is empty needs no count of characters, so a drawn name of any
        // length is cleared.
        while (!name.text().empty())
            engine::Director::shared().textInput().deleteBackward();
        ASSERT_TRUE(session->type(text));
        name.endEditing();
    }

    /// Taps the row of the server list at that index, which must be on screen.
    void tapServerRow(int index) {
        // The cell can be null for a row that is not shown, so it is checked before its position
        // is asked for.
        engine::TableViewCell* row = game().getMainMenuScene()->table()->cellAtIndex(index);
        ASSERT_TRUE(row) << "row " << index;
        session->tap(row->toWorldSpace(MainMenuScene::kRowSize.center()));
    }

    /// From the launch to the server list, then in with the enter button.
    void enterFirstServer() {
        ASSERT_TRUE(reachState(GameMain::GAMESTATE_MAINMENU));
        // Reaching the state does not promise that the button is drawn yet, so its picture is
        // waited for before the tap.
        ASSERT_TRUE(runUntil([&] { return imageAt("btngotogame1.png").has_value(); }));
        ASSERT_TRUE(tapImage("btngotogame1.png"));
    }

    /// A quick swipe across the carousel: three frames from touch to release.
    void flick(float fromX, float toX) {
        engine::TouchDispatcher& touches = engine::Director::shared().touches();
        const float y = engine::Director::shared().designSize().height / 2;
        // All three points start at the same place, so the first move is measured from where the
        // finger came down.
        engine::Touch touch{77, {fromX, y}, {fromX, y}, {fromX, y}};
        touches.began(touch);
        // Two moves, to the halfway point and then to the end, each after one frame. For
        // flick(600, 200) the touch goes 600, 400, 200, which is 200 to the left each time.
        for (float x : {fromX + (toX - fromX) / 2, toX}) {
            session->frames(1);
            // The old location is kept before it is overwritten; the other way round, both points
            // would be equal and the move would have no length.
            touch.previousLocation = touch.location;
            touch.location = {x, y};
            touches.moved(touch);
        }
        touches.ended(touch);
    }
};

TEST_F(LoginRoad, ANewPlayerIsNamedAndPassesTheLoadingBar) {
    addNamedRival(kTakenName);
    launch({1280, 720});
    // The design width stays 800 and the height follows the window's shape: 1280 / 800 = 1.6, and
    // 720 / 1.6 = 450.
    EXPECT_EQ(engine::Director::shared().designSize(), (engine::Size{800, 450}));
    // Recording starts before any further frames run, so that the list compared below begins with
    // the login request.
    EXPECT_EQ(serverCommand("record"), "true");
    enterFirstServer();
    ASSERT_TRUE(reachState(GameMain::GAMESTATE_CREATE));
    EXPECT_EQ(GameData::Instance()->winSize, (engine::Size{800, 450}));
    // The server's answer is a quoted string, hence the quotes put around the expected chain. The
    // comparison is exact, so an added, dropped or reordered request fails here.
    EXPECT_EQ(serverCommand("requests"), fmt::format("\"{}\"", kChainRequests));
    EXPECT_TRUE(runUntil([&] { return game().getLogoScene()->getScene() == nullptr; }, 40))
        << "the engine released the logo's scene";

    CreateScene& creation = *game().getCreateScene();
    // The flick is judged against portrait 1, so the page must have come to it before the swipe.
    ASSERT_TRUE(runUntil([&] { return creation.selectedPortrait() == 1; })) << "the entry spin";
    // The background is taller than the page, and what stands on it keeps the page's places: the name
    // plate frames the name field, the lords turn at the middle of the screen.
    const auto plate = imageAt("jiaosenameback.png"), field = imageAt("charback.png");
    ASSERT_TRUE(plate && field);
    EXPECT_NEAR(plate->y, field->y, 12);
    const auto front = imageAt("jiaose2.png");
    ASSERT_TRUE(front);
    // Half of the design height: 450 / 2 = 225.
    EXPECT_NEAR(front->y, 225, 1);
    session->frames(100);
    flick(600, 200);
    // The turn needs time to run out, because the angles below are compared with exact values.
    session->frames(150);
    // Kept for the end of the test, where the player's figure must match the portrait chosen here.
    const int portrait = creation.selectedPortrait();
    EXPECT_NE(portrait, 1) << "the flick turned another portrait to the front";
    EXPECT_EQ(creation.getSpriteAngle(portrait), 0);
    for (int index = 0; index < carousel::kPortraits; ++index) {
        const int angle = creation.getSpriteAngle(index);
        const uint8_t grey = creation.getPlayerIcon(index)->color().r;
        if (angle == 0) {
            // The same side position can be written in two ways, 270 being -90 on the circle, so
            // both signs of both values count. Portraits at other angles are not checked.
            EXPECT_EQ(grey, 255);
        } else if (angle == 90 || angle == -90 || angle == 270 || angle == -270) {
            // Half of 255 is 127.5, so one step either way is allowed for rounding.
            EXPECT_NEAR(grey, 127, 1) << "a portrait at the side is half lit";
        }
    }

    // The dice beside the name draws another name.
    const std::string drawn = creation.nameBox()->text();
    EXPECT_FALSE(drawn.empty()) << "the page opens with a name drawn";
    // A draw may give the same name again, so up to five taps are made, stopping at the first
    // different name.
    for (int tap = 0; tap < 5 && creation.nameBox()->text() == drawn; ++tap) {
        ASSERT_TRUE(tapImage("btnrandom1.png"));
        session->frames(2);
    }
    EXPECT_NE(creation.nameBox()->text(), drawn);
    EXPECT_FALSE(creation.nameBox()->text().empty());

    // The other player's name first, typed over the random one.
    typeName(kTakenName);
    ASSERT_TRUE(tapImage("btngo1.png"));
    // Checked with no frames run by the test after the tap: the blocking page is up before the
    // reply is waited for.
    EXPECT_TRUE(isOpen(UITYPE_CONNECT_BLANK));
    // The expected words are read from the game's own table, so rewording the message does not
    // break the test.
    const std::string taken = ErrorDescriptionInfoManager::Instance()->FindErrorDescriptionInfo(2102)->text;
    ASSERT_TRUE(runUntil([&] { return showsText(taken); }));
    EXPECT_FALSE(isOpen(UITYPE_CONNECT_BLANK)) << "a refused name may be typed again at once";
    EXPECT_EQ(state(), GameMain::GAMESTATE_CREATE);

    typeName("Yao Ning");
    ASSERT_TRUE(tapImage("btngo1.png"));
    ASSERT_TRUE(reachState(GameMain::GAMESTATE_LOADINGMAP));
    EXPECT_EQ(Player::Instance()->getPlayerBaseInfo().name, "Yao Ning");
    // Portraits count from 0 and figures from 1, so portrait 2 gives figure 3.
    EXPECT_EQ(Player::Instance()->getPlayerBaseInfo().figure, portrait + 1);

    LoadingMapScene& loading = *game().getLoadingMapScene();
    // The wait stops as soon as the counts meet, which lets the next line see the state before the
    // board takes over.
    ASSERT_TRUE(runUntil([&] { return loading.loadedCount() == loading.GetImageCount(); }));
    EXPECT_EQ(state(), GameMain::GAMESTATE_LOADINGMAP) << "the board waits 0.3 s after the last load";
    EXPECT_TRUE(reachState(GameMain::GAMESTATE_GAMEMAP, 20));
}

TEST_F(LoginRoad, OfFiveServersADragSelectsNothingAClosedOneSaysSoAndAnotherGoesInAtOnce) {
    launch({800, 480});
    EXPECT_EQ(engine::Director::shared().designSize(), (engine::Size{800, 480}));
    // Five servers with the fourth closed. It is sent before the list is reached, so that the list
    // shows them.
    EXPECT_EQ(serverCommand("servers 5 4"), "true");
    ASSERT_TRUE(reachState(GameMain::GAMESTATE_MAINMENU));
    ASSERT_TRUE(runUntil([&] { return imageAt("btngotogame1.png").has_value(); }));
    EXPECT_TRUE(showsText(uiText("serverstate3"))) << "the closed server says so in its row";

    expectADragScrollsTheServersAndChoosesNone(0);
    MainMenuScene& list = *game().getMainMenuScene();

    // Rows count from 0, so row 3 is the fourth server. A closed row can still be selected; the
    // refusal comes with the enter button.
    tapServerRow(3);
    EXPECT_EQ(list.selectedRow(), 3);
    ASSERT_TRUE(tapImage("btngotogame1.png"));
    ASSERT_TRUE(runUntil([&] { return showsText(uiText("serverclose")); }));
    EXPECT_FALSE(isOpen(UITYPE_CONNECT_BLANK)) << "nothing else would free the screen";
    EXPECT_EQ(state(), GameMain::GAMESTATE_MAINMENU);

    tapServerRow(4);
    EXPECT_EQ(list.selectedRow(), 4);
    ASSERT_TRUE(tapImage("btngotogame1.png"));
    EXPECT_TRUE(reachState(GameMain::GAMESTATE_CREATE));
    // Row 4 is the server with id 5: the id, not the row index, is what the game keeps.
    EXPECT_EQ(GameData::Instance()->serverId, 5);
}

TEST_F(LoginRoad, ALostLinkReconnectsAndGetsBackIn) {
    launch();
    enterFirstServer();
    ASSERT_TRUE(reachState(GameMain::GAMESTATE_CREATE));
    EXPECT_EQ(serverCommand("drop 1"), "true");
    ASSERT_TRUE(runUntil([] { return findOnStage<ExitMenu>() != nullptr; }));
    ExitMenu& box = *findOnStage<ExitMenu>();
    EXPECT_EQ(box.kind(), ExitMenu::BOX_CONNECTION_LOST);
    // The button's place is worked out after these frames, in the tap itself, so a box that has
    // moved meanwhile is still hit.
    session->frames(10);
    session->tap(box.leftButton()->toWorldSpace(box.leftButton()->contentSize().center()));

    ASSERT_TRUE(reachState(GameMain::GAMESTATE_LOGO, 5));
    enterFirstServer();
    // This player never got a name, so the second login ends at the creation page and not on the
    // board.
    EXPECT_TRUE(reachState(GameMain::GAMESTATE_CREATE)) << "the same unnamed player again";
    EXPECT_TRUE(runUntil([&] { return imageAt("btngo1.png").has_value(); }));
}

TEST_F(LoginRoad, ALinkLostOnTheBoardGetsBackInWithEveryPicture) {
    ASSERT_NO_FATAL_FAILURE(reachBoard({1280, 720}));
    ASSERT_TRUE(runUntil([&] { return imageAt("btndice.png").has_value(); }));
    session->frames(40);
    // A set of names ignores positions and repeats, so pieces that moved between the two looks do
    // not matter.
    const auto shownNames = [&] {
        std::set<std::string> names;
        for (const drive::ShownImage& image : session->look().images)
            names.insert(image.name);
        return names;
    };
    const std::set<std::string> before = shownNames();
    // A copy: the set grows as names are asked for, and this keeps how it stood.
    const auto missingBefore = engine::missingNames(); // NOLINT(performance-unnecessary-copy-initialization)

    EXPECT_EQ(serverCommand("drop 1"), "true");
    ASSERT_TRUE(runUntil([] { return findOnStage<ExitMenu>() != nullptr; }));
    ExitMenu& box = *findOnStage<ExitMenu>();
    session->frames(10);
    session->tap(box.leftButton()->toWorldSpace(box.leftButton()->contentSize().center()));
    // The player was named on the way to the board, so this login leads past the creation page.
    enterFirstServer();
    ASSERT_TRUE(reachState(GameMain::GAMESTATE_GAMEMAP));
    ASSERT_TRUE(runUntil([&] { return imageAt("btndice.png").has_value(); }));
    // The same wait as before the first look, so both sets are taken equally long after the dice
    // appeared.
    session->frames(40);
    const std::set<std::string> after = shownNames();
    // Checked one way only: pictures that are new after the reconnection are allowed.
    for (const std::string& name : before)
        EXPECT_TRUE(after.contains(name)) << name << " is gone after the reconnection";
    EXPECT_EQ(engine::missingNames(), missingBefore) << "nothing the pack lacks was asked for anew";
}

TEST_F(LoginRoad, ALogoutLogsInAgainFromTheLogo) {
    launch();
    ASSERT_TRUE(reachState(GameMain::GAMESTATE_MAINMENU));
    // Without an open link here, finding it closed after the logout would prove nothing.
    ASSERT_TRUE(NetManager::instance().GetSocket().isOpen());
    // Both flags are raised by hand so that the check below shows the logout clearing them.
    game().deferMapUpdate = game().mapStatePending = true;
    game().getTestJni()->callLogout();
    ASSERT_TRUE(reachState(GameMain::GAMESTATE_LOGO, 3));
    // Read right at the logo, before the new login has opened a link of its own.
    EXPECT_FALSE(NetManager::instance().GetSocket().isOpen()) << "the old link is closed";
    EXPECT_FALSE(game().deferMapUpdate || game().mapStatePending) << "nothing kept for the last player";
    // No tap is made in between: the game logs in again by itself.
    EXPECT_TRUE(reachState(GameMain::GAMESTATE_MAINMENU));
}

TEST_F(LoginRoad, NoTicketOrPasswordReachesTheLogOrTheSettings) {
    launch();
    ASSERT_TRUE(reachState(GameMain::GAMESTATE_MAINMENU));
    // The own-account form, which no button of this edition opens.
    const ToolCommand* enter = findToolCommand("enter");
    ASSERT_TRUE(enter);
    (*enter)("2");
    ASSERT_TRUE(runUntil([&] { return imageAt("btnok.png").has_value(); }));

    LoginLayer& form = *game().getLoginScene()->form();
    // The areas are in the form's own coordinates, so they are turned into screen points before
    // the tap.
    auto tapField = [&](const engine::Rect& area) { session->tap(form.toWorldSpace(area.center())); };
    // The tap gives the field the input; the typing that follows goes to whichever field was
    // tapped last.
    tapField(LoginLayer::kAccountArea);
    ASSERT_TRUE(session->type("alice"));
    tapField(LoginLayer::kPasswordArea);
    ASSERT_TRUE(session->type("plum blossom"));
    EXPECT_FALSE(showsText("plum blossom")) << "the field shows marks";
    EXPECT_EQ(form.getPassword(), "plum blossom");
    ASSERT_TRUE(tapImage("btnok.png"));
    ASSERT_TRUE(reachState(GameMain::GAMESTATE_MAINMENU));
    enterFirstServer();
    ASSERT_TRUE(reachState(GameMain::GAMESTATE_CREATE));

    // The settings are written out before the files are read; otherwise a value still in memory
    // would escape the search.
    engine::settings().flush();
    std::string stored;
    for (const auto& file : std::filesystem::recursive_directory_iterator(data.path() / "settings"))
        if (file.is_regular_file())
            stored += engine::readFile(file.path()).value_or("");
    // Finding the account name shows that the form's data did reach the files, which gives the
    // absence checks below their meaning.
    EXPECT_THAT(stored, HasSubstr("alice"));
    for (std::string_view secret : {"plum blossom", "desktop-1"}) {
        EXPECT_THAT(stored, Not(HasSubstr(secret))) << secret;
        EXPECT_THAT(logged, Not(HasSubstr(secret))) << secret;
    }
    // The password is kept in a changed form, which is why the plain search finds nothing while
    // revealPassword still gives it back.
    EXPECT_EQ(revealPassword(engine::settings().getString("myPassword")), "plum blossom");
}

TEST_F(LoginRoad, TheAccountFormCoversTheWideScreenWithItsStatusLineOnIt) {
    launch({1280, 720});
    ASSERT_TRUE(reachState(GameMain::GAMESTATE_MAINMENU));
    (*findToolCommand("enter"))("2");
    ASSERT_TRUE(reachState(GameMain::GAMESTATE_LOGIN, 5));
    LoginScene& login = *game().getLoginScene();
    // The reply is handed to the scene directly, so the status line is filled without a server's
    // answer.
    login.returnMsg(LoginScene::kNoSuchAccount);
    session->frames(1);
    // Takes a node's own rectangle, from its zero corner to its content size, into screen
    // coordinates, so that nodes with different parents can be compared.
    const auto onScreen = [](const engine::Node& node) {
        return node.nodeToWorld().apply(engine::Rect{{}, node.contentSize()});
    };
    const engine::Rect screen{{}, engine::Director::shared().designSize()};
    const engine::Rect picture = onScreen(*login.backgroundSprite());
    // Two opposite corners are enough: an upright rectangle that holds both holds the whole
    // screen.
    EXPECT_TRUE(picture.contains(screen.origin) && picture.contains({screen.right(), screen.top()}))
        << "no bars around the background";
    const engine::Rect status = onScreen(*login.statusLabel());
    // An empty label could pass the position check below while showing nothing, so its text is
    // checked first.
    EXPECT_FALSE(login.statusLabel()->getString().empty());
    EXPECT_TRUE(screen.contains(status.origin) && screen.contains({status.right(), status.top()}));
}

TEST_F(LoginRoad, TheDesktopStoreTellsThePracticeServerAndEachRechargeIsCreditedOnce) {
    ASSERT_NO_FATAL_FAILURE(reachBoard({1280, 720}));

    // The desktop has no account page of its own; the account button says so instead of doing nothing
    // (the floating message waits out the tutorial's opening here).
    game().getTestJni()->callEnterPlatform();
    EXPECT_EQ(UIManager::Instance()->msgBoxType(), MSGBOX_HOVER_TEXT);
    EXPECT_EQ(UIManager::Instance()->msgBoxText(), uiText("desktopNoUserCentre"));
    EXPECT_NE(uiText("desktopNoUserCentre"), "desktopNoUserCentre") << "the pack has the text";

    const VipShopInfo& pack =
        *VipShopManager::Instance()->FindInfoForIndexForType(static_cast<int>(VipShopInfo::Type::YuanBao), 0);
    // With an amount of 0 the waits below would succeed at once without any credit.
    ASSERT_GT(pack.amount, 0);
    const auto money = [] { return Player::Instance()->getPlayerBaseInfo().money; };
    const int32_t before = money();
    // Each payment is credited before the next is made. With 100 at first and a pack of 60, the
    // waits are for 160 and then 220.
    for (int payment = 1; payment <= 2; ++payment) {
        game().getTestJni()->callPayMent(0);
        ASSERT_TRUE(runUntil([&] { return money() == before + payment * pack.amount; }))
            << "payment " << payment << " credited";
    }
    // A cast to a reference throws if the platform is of another type, so no null check is needed.
    const auto& store = dynamic_cast<const desktop::DesktopPlatform&>(game().getTestJni()->platform());
    ASSERT_EQ(store.receipts().size(), 2u);
    EXPECT_NE(store.receipts()[0], store.receipts()[1]);

    // The same receipt confirmed again brings nothing more.
    storePlatformPaid(store.receipts()[0], true);
    // A second credit that must not come cannot be waited for, so a fixed number of frames gives
    // it time to show.
    session->frames(40);
    EXPECT_EQ(money(), before + 2 * pack.amount);

    // A payment whose confirmation is lost with the link is credited at the next login, once.
    game().getTestJni()->callPayMent(0);
    // No frames are run by the test between the payment and the cut, so the confirmation has no
    // time to arrive.
    EXPECT_EQ(serverCommand("drop 1"), "true");
    ASSERT_TRUE(runUntil([] { return findOnStage<ExitMenu>() != nullptr; }));
    ExitMenu& box = *findOnStage<ExitMenu>();
    session->frames(10);
    session->tap(box.leftButton()->toWorldSpace(box.leftButton()->contentSize().center()));
    EXPECT_EQ(money(), before + 2 * pack.amount) << "its confirmation never reached the server";
    enterFirstServer();
    ASSERT_TRUE(reachState(GameMain::GAMESTATE_GAMEMAP));
    session->frames(40);
    // Three packs in all: the two credited before the cut and the one whose confirmation was lost.
    EXPECT_EQ(money(), before + 3 * pack.amount);
    // The platform is asked for anew after the reconnection instead of relying on the earlier
    // reference.
    const auto& again = dynamic_cast<const desktop::DesktopPlatform&>(game().getTestJni()->platform());
    ASSERT_FALSE(again.receipts().empty());
    // The last receipt belongs to the payment just credited by the login; confirming it again must
    // leave the sum at three packs.
    storePlatformPaid(again.receipts().back(), true);
    session->frames(40);
    EXPECT_EQ(money(), before + 3 * pack.amount);
}
