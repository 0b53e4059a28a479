/*
 * Opens the map dialogs, the info strip and the chat with sample data and takes a named shot of
 * each at two screen sizes. everyDialog() does all the work: it first fills the bag, the rivals
 * and the temporary items, then opens the dialogs one after another, and ends with the chat
 * layers. There are no expectations in this code, so its result is the pictures. The two tests
 * differ in screen size and in the prefix that keeps their shots apart.
 */
#include "Game/GameMain.h"
#include "Net/Protocol/Chat.h"
#include "Net/Receivers/Chat.h"
#include "Scene/UILayer/HudStage.h"
#include "Scene/UILayer/MapUILayer/MapBuildLayer.h"
#include "Scene/UILayer/MapUILayer/MapBuildUpLayer.h"
#include "Scene/UILayer/MapUILayer/MapBuyLandLayer.h"
#include "Scene/UILayer/MapUILayer/UICardLayer.h"
#include "Scene/UILayer/MapUILayer/UICardSelectDice.h"
#include "Scene/UILayer/MapUILayer/UICardSelectPlayer.h"
#include "Scene/UILayer/SysUILayer/CharLayer.h"
#include "Scene/UILayer/SysUILayer/CharSmallLayer.h"
#include "Scene/UILayer/SysUILayer/SysInfoLayer.h"
#include "Scene/UILayer/SysUILayer/TempItemLayer.h"

#include <gmock/gmock.h>

namespace {

class Screens : public HudStage {
protected:
    Screens() = default;
    Screens(engine::Size pixels, engine::Size design) : HudStage(pixels, design) {}
    void everyDialog(const std::string& size);
};

// 1280 by 720 pixels over a design of 800 by 450 gives a scale of 1.6 on both axes, so nothing is
// stretched.
class WideScreens : public Screens {
protected:
    WideScreens() : Screens({1280, 720}, {800, 450}) {}
};

void Screens::everyDialog(const std::string& size) {
    // The upgrade dialog needs a building under the pawn to have something to show.
    board().buildingUnderPlayer = [] { return 1; };
    protocol::World2ClientGetItemListResult bag{
        .result = protocol::ResultCode::Success, .bag = 2, .capacity = 12};
    for (int32_t id : {1, 3, 9, 24, 5})
        bag.items.push_back({.guid = id, .baseId = 21000 + id, .count = 2});
    player().OnGetItemListResult(bag);
    player().SetNpcInfoVec({{.camp = 2, .gold = 1500, .npcKind = 1}, {.camp = 3, .gold = 800, .npcKind = 2}});
    // Camps 2 and 3 match the rivals given to the player just above, so both have a pawn on the
    // board as well as gold.
    pawns[2] = {.camp = 2, .tile = {11, 11}, .figure = 2};
    pawns[3] = {.camp = 3, .tile = {12, 11}, .figure = 3};
    protocol::World2ClientGetTempItemListResult temp{.result = protocol::ResultCode::Success};
    for (int32_t id : {1001, 3001, 20005})
        temp.items.push_back({id, 1, 4'000'000});
    player().getPlayerItemList()->OnGetTempItemListResult(temp);

    const std::vector<std::pair<UITYPE, std::string>> kinds{
        {UITYPE_BUY_LAND, "buyland"}, {UITYPE_BUILD, "build"},           {UITYPE_BUILD_UP, "buildup"},
        {UITYPE_CARD_BAG, "cardbag"}, {UITYPE_CARD_SELECT_DICE, "dice"}, {UITYPE_TEMP_ITEM, "tempitem"},
    };
    // Each dialog is removed and given two frames before the next opens, so that no picture shows
    // two at once. The 20 frames before the shot give it time to settle.
    for (const auto& [kind, name] : kinds) {
        ui().createUI(kind, scene.get());
        frames(20);
        // A slot is touched first, so that the picture shows the dialog with an item chosen.
        if (kind == UITYPE_TEMP_ITEM)
            ui().layer<TempItemLayer>(kind)->touchItemAction(TempItemLayer::kSlotButtonTag + 1);
        shot(size + name);
        ui().removeUI(kind);
        frames(2);
    }
    // Guid 9 is one of the cards put into the bag above; it is set before the dialog opens, as the
    // card being played.
    data().useCardGuid = 9;
    ui().createUI(UITYPE_CARD_SELECT_PLAYER, scene.get());
    frames(20);
    shot(size + "player");
    ui().removeUI(UITYPE_CARD_SELECT_PLAYER);

    GameMain::Instance()->changeState(GameMain::GAMESTATE_GAMEMAP);
    ui().createUI(UITYPE_CHAR, scene.get());
    ui().createUI(UITYPE_CHAR_SMALL, scene.get());
    ui().createUI(UITYPE_SYS_INFO, scene.get());
    frames(2);
    // The lines go through the chat receiver in encoded form, as from the server. They cover two
    // channels, and the last is long enough to try how the views handle a long text.
    for (auto [channel, sender, text] : std::vector<std::tuple<uint8_t, std::string, std::string>>{
             {1, "Tao Sen", "Who wants to trade land by the river?"},
             {2, "Fen Rui", "Meet me at the tavern after your roll."},
             {1, "Kui Lan", "The whole board will be mine before the third round is over, mark my words."}}) {
        protocol::World2ClientRecvChat line{.channel = channel};
        line.sender.assignTerminated(sender);
        line.text.assignTerminated(text);
        ProcessRecvChat(protocol::encode(line));
    }
    ui().layer<SysInfoLayer>(UITYPE_SYS_INFO)->touchDownAction();
    ui().layer<CharSmallLayer>(UITYPE_CHAR_SMALL)->touchCharMove();
    frames(30);
    shot(size + "strip");
    // Opened after the strip has been taken, since both shots use the same layers and the same
    // three lines.
    ui().layer<CharLayer>(UITYPE_CHAR)->changeState(CHAR_OPEN);
    frames(2);
    shot(size + "chat");
}

TEST_F(Screens, AtEightHundredByFourHundredEighty) {
    everyDialog("800-");
}

TEST_F(WideScreens, AtTwelveEightyBySevenTwenty) {
    everyDialog("1280-");
}

} // namespace
