/*
 * Builds the server page from the server list held in GameData and keeps track of which row is
 * marked. Opening the page looks up the current server first, and its row becomes the first marked
 * one. The list then asks back for its row count and for the content of each row, so rows are
 * drawn from GameData and the marked row at the time they are filled. A touch moves the mark by
 * swapping pictures on the two rows concerned, without refilling the list.
 */
#include "Scene/UILayer/SysUILayer/UIServer.h"

#include "Game/GameData.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Scene/UILayer/SysUILayer/ServerSettings.h"
#include "Widget/UIBuilders.h"
#include "Widget/UISlots.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

namespace {

/// This page lies over the player page, so it takes its touches first.
constexpr TouchLevels kServerTouch{-18, -19, -20};
constexpr engine::Size kWoodSize{682, 358};
constexpr engine::Point kWoodAt{396, 222};
constexpr engine::Point kListOrigin{66, 80};
constexpr engine::Size kListSize{500, 290};
// Four rows fill the view exactly: 4 * 72.5 = 290, the height of kListSize. A change to either
// height also changes what kRowsShown has to be.
constexpr engine::Size kServerCell{500, 72.5f};
/// A list of no more rows than fit neither scrolls nor marks rows.
constexpr int kRowsShown = 4;
constexpr engine::Point kOkAt{650, 96};
constexpr std::string_view kPlainBack = "serverback.png";
constexpr std::string_view kMarkedBack = "serverback_s.png";
constexpr float kRowY = 40;
constexpr engine::Point kIconAt{36, kRowY};
constexpr engine::Point kNameAt{62, kRowY};
constexpr engine::Point kStateAt{226, kRowY};
constexpr engine::Point kCurrentAt{440, kRowY};
constexpr int kIconDepth = 1;
constexpr int kTextDepth = 2;

// The list counts its rows by serverNum, while the entries come from serverList, which can hold
// fewer. A row past its end gives null here and stays blank.
const protocol::Msg_ServerListInfo* serverAt(int row) {
    const GameData& data = *GameData::Instance();
    return row >= 0 && row < static_cast<int>(data.serverList.size())
               ? &data.serverList[static_cast<size_t>(row)]
               : nullptr;
}

// Null when the list has no cell for the row at the moment, so callers must test the result.
engine::Sprite* rowBack(ListView& list, int row) {
    engine::TableViewCell* cell = list.cellAtIndex(row);
    return cell ? cell->childByTag<engine::Sprite>(UIServer::kRowBackTag) : nullptr;
}

} // namespace

bool UIServer::init() {
    if (!BaseUILayer::init())
        return false;
    const ServerSearch current = findCurrentServer();
    if (current.listTooShort)
        return false;
    // Without an index for the current server the first row starts as the marked one.
    marked = current.index.value_or(0);
    addPageFrame(*this, {.touch = kServerTouch, .closeButton = false});
    addPanel(*this, "wood", kWoodSize, kWoodAt);
    table = addList(
        *this, {.origin = kListOrigin, .view = kListSize, .cell = kServerCell, .priority = kServerTouch.list},
        [] { return static_cast<int>(GameData::Instance()->serverNum); },
        [this](engine::TableViewCell& cell, int row) { fillServer(cell, row); },
        [this](int row) { markRow(row); });
    ok = addButton(
        *this, "btnok.png", kOkAt, [this] { touchOkAction(); }, kServerTouch.button);
    close = addButton(
        *this, "btnclose.png", kCloseButtonAt, [this] { touchBackAction(); }, kServerTouch.button);
    close->setTag(kCloseButtonTag);
    return true;
}

void UIServer::fillServer(engine::Node& cell, int row) {
    const protocol::Msg_ServerListInfo* server = serverAt(row);
    if (!server)
        return;
    // The picture is chosen from the marked row on each fill, so a row that was marked while it
    // had no cell still comes up marked.
    engine::Sprite* back = addSprite(cell, row == marked ? kMarkedBack : kPlainBack, kServerCell.center());
    back->setTag(kRowBackTag);
    addSprite(*back, "servericon.png", kIconAt, kIconDepth)->setTag(kRowBackTag);
    addLabel(*back, server->name, kNameAt, FONT_SIZE_26, engine::kWhite, kTextDepth)
        ->setAnchor(engine::anchors::kLeft);
    addLabel(*back, uiText(fmt::format("serverstate{}", server->state)), kStateAt, FONT_SIZE_26,
             engine::kWhite, kTextDepth);
    // This label follows the server the player is on, not the mark: touching another row leaves it
    // where it is.
    if (server->serverId == GameData::Instance()->serverId)
        addLabel(*back, uiText("nowserver"), kCurrentAt, FONT_SIZE_26, engine::kWhite, kTextDepth);
}

void UIServer::markRow(int row) {
    if (GameData::Instance()->serverNum <= kRowsShown)
        return;
    // The old row goes plain before the new one is marked. If both are the same row, it ends up
    // marked again; in the other order it would end up plain.
    if (engine::Sprite* previous = rowBack(*table, marked))
        previous->setFrame(kPlainBack);
    marked = row;
    if (engine::Sprite* touched = rowBack(*table, marked))
        touched->setFrame(kMarkedBack);
}

void UIServer::touchOkAction() {}

void UIServer::touchBackAction() {
    ui::removeUI(UITYPE_SERVER);
}
