/*
 * Builds the page that lists the game servers and sends the player's choice. setUp picks the row
 * to highlight before it creates the table, because the table takes its rows from cellCount and
 * cellAt. The choice lives in selectedIndex: cellAt paints from it, touchSelectServerAction moves
 * it and touchOkAction reads it. A tap needs two calls in order, tableCellTouched and then the row
 * button's own callback, joined by rowTouched.
 */
#include "Scene/Entry/MainMenuScene.h"

#include "Config/UITextManager.h"
#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Game/Rules/DesignSize.h"
#include "Game/TestJni.h"
#include "Net/Senders/Login.h"
#include "Widget/ExtViews.h"
#include "Widget/UIHelpers.h"
#include "Widget/UIManager.h"
#include "Widget/VoLabelTTF.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

#include <fmt/format.h>

namespace {

// The panel and the platform and enter buttons are placed on the design page; the edges and the
// table inside the panel; the name, state and mark inside a row's button.
constexpr engine::Point kPanelAt{404, 280};
constexpr engine::Point kPlatformButtonAt{404, 60};
constexpr engine::Point kUpperEdgeAt{366, 320};
constexpr engine::Point kLowerEdgeAt{366, 34};
constexpr engine::Point kTableAt{8, 52};
constexpr engine::Point kEnterAt{688, 84};
constexpr engine::Point kNameAt{144, 34};
constexpr engine::Point kStateAt{314, 34};
constexpr engine::Point kCurrentMarkAt{106, 30};
// Background and title join the scene after the holder layer, so it is their negative depths that
// keep them behind it.
constexpr int kBackgroundDepth = -2;
constexpr int kTitleDepth = -1;
constexpr int kButtonDepth = 1;
constexpr int kRowTextDepth = 2;

constexpr std::string_view kRowBack = "serverback1.png";
/// The back of a row whose server is in state 0.
constexpr std::string_view kStateZeroRowBack = "serverback2.png";
constexpr std::string_view kSelectedRowBack = "serverback3.png";
constexpr uint8_t kStateZero = 0;

// Null for an index outside the list, so callers test the result: with 3 entries, 2 gives the last
// one, -1 and 3 give null. The pointer leads into GameData's own list and is meant for use at
// once, not for keeping.
const protocol::Msg_ServerListInfo* serverAt(int index) {
    const auto& list = GameData::Instance()->serverList;
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

// Used for a row's first painting and again when it loses the selection, so both give the same
// back.
std::string_view rowBackground(const protocol::Msg_ServerListInfo& server) {
    return server.state == kStateZero ? kStateZeroRowBack : kRowBack;
}

engine::Ref<engine::Button> pushButton(std::string_view normal, std::string_view highlighted) {
    auto button = engine::Button::create(normal, highlighted);
    button->setAdjustBackgroundImage(false);
    return button;
}

} // namespace

engine::Ref<engine::Scene> MainMenuScene::setUp() {
    // A tap noted during an earlier showing must not let a scroll in this one select a row.
    rowTouched = false;
    auto scene = newScene();
    const engine::Size window = GameData::Instance()->winSize;
    setServerIndex();

    auto holder = engine::Layer::create();
    holder->setContentSize(kDesignPage);
    // With the anchor ignored, the holder's corner instead of its middle would stand at the
    // window's centre.
    holder->setIgnoreAnchorForPosition(false);
    holder->setAnchor(engine::anchors::kCenter);
    holder->setPosition(window.center());
    // The member is a plain pointer; the scene's tree keeps the layer alive. The same goes for
    // panel, platformButton, tableView and enterButton.
    layer = holder.get();
    scene->addChild(holder);

    engine::SpriteFrames::shared().addAtlas("publicbtn2.plist");
    auto background = engine::Sprite::create("gamemaingbackroup.png");
    background->setPosition(window.center());
    scene->addChild(background, kBackgroundDepth);
    auto title = engine::Sprite::create("gamemaingroup.png");
    title->setPosition(window.center());
    title->setScale(GetScaleForContent(title->contentSize()));
    scene->addChild(title, kTitleDepth);

    auto back = engine::Sprite::create("mainback.png");
    back->setPosition(kPanelAt);
    panel = back.get();
    layer->addChild(back);

    // Stays null on other platform kinds, and no longer points at a button of an earlier scene
    // when setUp runs again.
    platformButton = nullptr;
    if (GameMain::Instance()->getTestJni()->platformKind == TestJni::PLATFORM_QUOR) {
        auto button = pushButton("Vadla1.png", "Vadla2.png");
        button->setPosition(kPlatformButtonAt);
        // The callbacks capture this object, so it has to outlive the buttons.
        button->onTouchUpInside([this](engine::Button&) { touchQuorPfAction(); });
        platformButton = button.get();
        layer->addChild(button, kButtonDepth);
    }

    for (auto [frame, at] :
         {std::pair{"serverup.png", kUpperEdgeAt}, std::pair{"serverdown.png", kLowerEdgeAt}}) {
        auto edge = engine::Sprite::create(frame);
        edge->setPosition(at);
        panel->addChild(edge);
    }

    auto list = ExtTableView::create(this, kTableSize);
    list->setTableDelegate(this);
    list->setDirection(engine::ScrollDirection::Vertical);
    list->setFillOrder(engine::FillOrder::TopDown);
    list->setPosition(kTableAt);
    tableView = list.get();
    panel->addChild(list);
    tableView->setOffsetForCell(selectedIndex, ExtTableView::kVertical);
    tableView->reloadData();
    // Four rows of 64 fill the table's height of 256, so its touch handling is switched on from
    // the fifth server.
    tableView->setTouchEnabled(GameData::Instance()->serverNum > kRowsInView);

    auto enter = pushButton("btngotogame1.png", "btngotogame2.png");
    enter->setPosition(kEnterAt);
    enter->onTouchUpInside([this](engine::Button&) { touchOkAction(); });
    enterButton = enter.get();
    layer->addChild(enter, kButtonDepth);
    return scene;
}

void MainMenuScene::tick(float seconds) {
    UIManager::Instance()->updateUIlayer(seconds);
}

// Looks only at rows that both the count and the list have: with serverNum 5 and 3 entries, rows 0
// to 2. The first match wins.
void MainMenuScene::setServerIndex() {
    const GameData& data = *GameData::Instance();
    const int rows = std::min<int>(data.serverNum, static_cast<int>(data.serverList.size()));
    for (int row = 0; row < rows; ++row) {
        if (data.serverList[static_cast<size_t>(row)].serverId == data.serverId) {
            selectedIndex = row;
            return;
        }
    }
}

engine::Size MainMenuScene::cellSize(engine::TableView&, int) {
    return kRowSize;
}

// Goes by serverNum, not by the list's size, so cellAt can be asked for a row without an entry. A
// negative count becomes 0.
int MainMenuScene::cellCount(engine::TableView&) {
    return std::max<int>(0, GameData::Instance()->serverNum);
}

engine::Ref<engine::TableViewCell> MainMenuScene::cellAt(engine::TableView& table, int index) {
    auto cell = table.dequeueCell();
    if (!cell)
        cell = engine::TableViewCell::create();
    const protocol::Msg_ServerListInfo* server = serverAt(index);
    if (!server)
        return cell; // a row the list has no entry for stays empty
    auto button = engine::Button::create(rowBackground(*server));
    button->setAdjustBackgroundImage(false);
    button->setZoomOnTouchDown(false);
    // The selected back replaces the one chosen by state, so a selected row doesn't show state 0
    // by its back.
    if (index == selectedIndex)
        button->setBackground(kSelectedRowBack);
    button->setPosition(kRowSize.center());
    // The callback gets no index; it reads the row from the button's tag, which is set when the
    // button joins the cell.
    button->onTouchUpInside([this](engine::Button& sender) { touchSelectServerAction(sender); });

    auto name = VoLabelTTF::create(server->name, kLabelFont, FONT_SIZE_30);
    name->setAnchor(engine::anchors::kLeft);
    name->setPosition(kNameAt);
    button->addChild(name, kRowTextDepth);
    // The number becomes part of the text's key: state 2 looks up serverstate2, so a new state
    // needs a text of that name.
    auto state =
        VoLabelTTF::create(uiText(fmt::format("serverstate{}", server->state)), kLabelFont, FONT_SIZE_30);
    state->setPosition(kStateAt);
    button->addChild(state, kRowTextDepth);
    // The mark follows the remembered server's id and not the selection, so it stays where it is
    // when another row is tapped.
    if (server->serverId == GameData::Instance()->serverId) {
        auto mark = engine::Sprite::create("nowservericon.png");
        mark->setPosition(kCurrentMarkAt);
        button->addChild(mark, kRowTextDepth);
    }
    // Row 3 gets tag 103; touchSelectServerAction takes the base off again and also finds the old
    // button by this tag.
    cell->addChild(button, 0, index + kRowTagBase);
    return cell;
}

void MainMenuScene::tableCellTouched(engine::TableView&, engine::TableViewCell&) {
    rowTouched = true;
}

// Only a tap selects: the end of a scroll reaches the row's button too, without the table's notice.
void MainMenuScene::touchSelectServerAction(engine::Button& sender) {
    if (!rowTouched)
        return;
    // Spent at once, so one notice from the table lets one selection through.
    rowTouched = false;
    // The old row is repainted before selectedIndex moves on. If the table has no cell for it
    // there is nothing to repaint, as cellAt paints from selectedIndex when the row is next built.
    if (engine::TableViewCell* previous = tableView->cellAtIndex(selectedIndex)) {
        if (auto* button = previous->childByTag<engine::Button>(selectedIndex + kRowTagBase))
            if (const protocol::Msg_ServerListInfo* server = serverAt(selectedIndex))
                button->setBackground(rowBackground(*server));
    }
    selectedIndex = sender.tag() - kRowTagBase;
    sender.setBackground(kSelectedRowBack);
}

// Sends nothing when the selection has no entry, as with an empty list.
void MainMenuScene::touchOkAction() {
    if (const protocol::Msg_ServerListInfo* server = serverAt(selectedIndex))
        NetSelServer(server->serverId);
}

void MainMenuScene::touchQuorPfAction() {
    GameMain::Instance()->getTestJni()->callEnterPlatform();
}

void MainMenuScene::touchLoginAction() {
    GameMain::Instance()->changeState(GameMain::GAMESTATE_LOGIN);
}

void MainMenuScene::serverClose() {
    UIManager::Instance()->addMsgLayer(MSGBOX_HOVER_TEXT, getScene(), uiText("serverclose"));
}
