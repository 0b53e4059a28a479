/*
 * Offers the buildings that can be put up in a sideways table and sends the chosen one.
 * selectIndex and selectBuildId describe the same choice and must change together: cellAt sets the
 * id when it draws the chosen card, tableCellTouched sets both on a tap. The build button checks
 * the gold and sends the id, then awaitingReply holds back further presses.
 */
#include "Scene/UILayer/MapUILayer/MapBuildLayer.h"

#include "Config/BuildInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/Player/Player.h"
#include "Game/Rules/DesignSize.h"
#include "Net/Senders/Land.h"
#include "Scene/UILayer/MapUILayer/BuildingText.h"
#include "Scene/UILayer/MapUILayer/CardUse.h"
#include "Widget/ExtViews.h"
#include "Widget/UIBuilders.h"
#include "Widget/UISlots.h"
#include "Widget/VoLabelTTF.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

namespace {

constexpr int kPagePriority = -15;
constexpr int kButtonPriority = -16;
constexpr int kTablePriority = -17;
constexpr engine::Size kCell{192, 224};
constexpr engine::Size kTableView{578, 224};
constexpr engine::Point kTableAt{113, 161};
constexpr int kCellDepth = 2;
constexpr int kFrameDepth = 1;
constexpr float kIconScale = 0.6f;
constexpr engine::Color kPriceColour{255, 240, 0};
constexpr engine::Size kNamePlate{164, 30};

// Table indices count only the buildings that can be created, so the index is turned into an id
// first; null means there is no such row.
const BuildInfo* buildableRow(int index) {
    const BuildInfoManager& table = *BuildInfoManager::Instance();
    return table.FindBuildInfo(table.getCreateBuildIdForIndex(index));
}

} // namespace

bool MapBuildLayer::init() {
    if (!BaseUILayer::init())
        return false;
    // With nothing to offer, the page fails before anything is drawn. The move is ended here
    // because no button of this dialog will be there to do it.
    if (!buildableRow(0)) {
        endMoveOfUnbuiltDialog(UITYPE_BUILD);
        return false;
    }
    setContentSize(kDesignPage);
    setLayerLocation(LOCATION_CENTER);
    setLayerBlackBack();
    selectIndex = 0;
    groupPanel = addPanel(*this, "group", {730, 400}, {400, 220});
    opacityPanel = addPanel(*this, "opacity", {492, 98}, {314, 100});
    woodPanel = addPanel(*this, "wood", {662, 244}, {396, 274});
    addTitle(*this, "createbuildtitle.png");
    // Has to exist before reloadData, since cellAt hangs it on the chosen card while the table is
    // being filled.
    selectFrame = engine::Sprite::create("infoback2.png");
    descLabel = addTextBox(*opacityPanel, "", {256, 54}, {470, 80}, FONT_SIZE_18, engine::HAlign::Left,
                           engine::VAlign::Top);

    auto table = ExtTableView::create(this, kTableView);
    table->setTableDelegate(this);
    table->setDirection(engine::ScrollDirection::Horizontal);
    table->setPosition(kTableAt);
    table->setTouchPriority(kTablePriority);
    tableView = table.get();
    addChild(std::move(table));
    tableView->reloadData();

    addListArrows(*this, "arrowright.png", {100, 280}, {700, 280});
    buildButton = addButton(
        *this, "btnJianZao.png", {654, 100}, [this] { touchYesAction(); }, kButtonPriority);
    closeButton = addButton(
        *this, "btnclose.png", kCloseButtonAt, [this] { touchBackAction(); }, kButtonPriority);
    describe(0);
    setTouchShield(kPagePriority);
    return true;
}

bool MapBuildLayer::describe(int index) {
    const BuildInfo* row = buildableRow(index);
    if (!row)
        return false;
    // Reached only with a valid row; otherwise the former text stays and the caller gets false.
    descLabel->setString(buildingDescription(*row));
    return true;
}

engine::Size MapBuildLayer::cellSize(engine::TableView&, int) {
    return kCell;
}

int MapBuildLayer::cellCount(engine::TableView&) {
    return BuildInfoManager::Instance()->getCreateBuildNum();
}

engine::Ref<engine::TableViewCell> MapBuildLayer::cellAt(engine::TableView& table, int index) {
    engine::Ref<engine::TableViewCell> cell = table.dequeueCell();
    if (!cell)
        cell = engine::TableViewCell::create();
    engine::Sprite* back = addSprite(*cell, "infoback1.png", {kCell.width / 2, kCell.height / 2});
    // tableCellTouched finds the card's background by this tag to put the frame on it.
    back->setTag(kBackTag);
    const BuildInfo* row = buildableRow(index);
    if (!row)
        return cell;
    engine::Sprite* icon = addSprite(*back, row->image + ".png", {91, 64}, kCellDepth);
    icon->setScale(kIconScale);
    // Anchored at its foot, so pictures of different heights all stand on the same line at y 64.
    icon->setAnchor(engine::anchors::kBottom);
    addSprite(*back, "infobackup.png", {92, 38}, kCellDepth);
    // A long name shrinks to the plate rather than run over the card.
    addTextBox(*back, formatText("%s %d%s", row->name, row->price, uiText("gold")), {92, 39}, kNamePlate,
               FONT_SIZE_24, engine::HAlign::Center, engine::VAlign::Center, kPriceColour, kCellDepth);
    // Drawing the chosen card also sets the id to be sent, which is how the first building is
    // ready without a tap.
    if (index == selectIndex) {
        changeSelectIcon(*back, fraction(*back, 0.5f, 0.5f));
        selectBuildId = row->id;
    }
    return cell;
}

void MapBuildLayer::tableCellTouched(engine::TableView&, engine::TableViewCell& cell) {
    const int index = cell.index();
    // A second tap on the chosen card changes nothing, so the frame is not moved again.
    if (index == selectIndex)
        return;
    selectBuildId = BuildInfoManager::Instance()->getCreateBuildIdForIndex(index);
    selectIndex = index;
    if (engine::Node* back = cell.childByTag(kBackTag))
        changeSelectIcon(*back, fraction(*selectFrame, 0.5f, 0.5f));
    describe(index);
}

void MapBuildLayer::changeSelectIcon(engine::Node& node, engine::Point point) {
    // A node can have only one parent, so the frame leaves the old card before it joins the new
    // one.
    selectFrame->removeFromParent(false);
    node.addChild(selectFrame, kFrameDepth);
    selectFrame->setPosition(point);
}

void MapBuildLayer::touchYesAction() {
    // One request at a time: a second press before the answer would ask for the building again.
    if (awaitingReply)
        return;
    const BuildInfo* row = buildableRow(selectIndex);
    // Gold equal to the price is enough. The flag is set only when the send reports more than 0,
    // so after a failed send the button can be pressed again.
    if (row && Player::Instance()->getPlayerBaseInfo().gold >= row->price)
        awaitingReply = NetBuildCreate(static_cast<uint8_t>(selectBuildId)) > 0;
    else
        ui::addMsgLayer(MSGBOX_NO_GOLD, parent(), "");
}

void MapBuildLayer::touchBackAction() {
    ui::removeUI(UITYPE_BUILD);
}
