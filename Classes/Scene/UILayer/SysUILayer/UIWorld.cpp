/*
 * Shows the maps as a horizontal list and asks the server to move the player to the chosen one.
 * Rows and table indices differ by one throughout, and mapOfRow and currentMapRow are the two
 * places that convert between them. The selected row drives the marker and the description: it is
 * set before the list is built, and a touch moves the marker first, then stores the row, then
 * refreshes the text. Whether a map is open is asked of the player anew for each fill and each
 * press of OK.
 */
#include "Scene/UILayer/SysUILayer/UIWorld.h"

#include "Config/MapInfoManager.h"
#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Game/Rules/DesignSize.h"
#include "Net/Senders/Land.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Widget/UIBuilders.h"
#include "Widget/UISlots.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"

namespace {

constexpr engine::Size kDescriptionPanelSize{472, 98};
constexpr engine::Point kDescriptionPanelAt{307, 102};
constexpr engine::Size kWoodSize{662, 244};
constexpr engine::Point kWoodAt{396, 274};
constexpr engine::Point kListOrigin{124, 162};
constexpr engine::Size kListSize{552, 220};
// Three maps fill the view exactly: 3 * 184 = 552, the width of kListSize.
constexpr engine::Size kMapCell{184, 220};
constexpr engine::Point kOkAt{650, 96};
constexpr engine::Point kBackArrowAt{98, 280};
constexpr engine::Point kOnArrowAt{704, 280};
constexpr engine::Size kDescriptionBox{440, 78};
constexpr engine::Point kDescriptionAt{236, 50};
constexpr engine::Point kMarkerAt{88, 189};
constexpr int kMarkerDepth = 1;
constexpr engine::Point kNameAt{88, 188};
constexpr int kNameDepth = 2;
constexpr engine::Color kClosedColour{55, 55, 55};
/// Over the name plate painted into the map's picture, under the name.
constexpr engine::Point kLockedPlateAt{88, 187};
constexpr int kLockedPlateDepth = 1;

/// The table's index of the current map, less one: the row that shows it.
int currentMapRow() {
    const MapInfoManager& maps = *MapInfoManager::Instance();
    const int32_t current = GameData::Instance()->mapId;
    // A current map at index 3 gives row 2. At index 0 it gives row -1, which matches no listed
    // cell but still leads mapOfRow to the first map and its text.
    for (int index = 0; index < maps.getMapNum(); ++index)
        if (const MapInfo* map = maps.FindMapInfoForIndex(index); map && map->id == current)
            return index - 1;
    // A current map that is not in the table falls back to the first listed row, which is the map
    // at index 1.
    return 0;
}

// A cell keeps the look it was filled with, while touchYesAction asks again. A map passed in
// between can therefore be entered although its cell is still grey.
bool isOpen(const MapInfo& map) {
    return Player::Instance()->checkMapIsPass(map.requiredMap);
}

} // namespace

const MapInfo* UIWorld::mapOfRow(int row) {
    return MapInfoManager::Instance()->FindMapInfoForIndex(row + 1);
}

bool UIWorld::init() {
    if (!BaseUILayer::init())
        return false;
    addPageFrame(*this, {.title = "worldtitle.png", .closeButton = false});
    // Must stand before the list is built, because fillMap compares each row with it to place the
    // marker.
    selected = currentMapRow();
    close = addButton(*this, "btnclose.png", kCloseButtonAt, [this] { touchBackAction(); });
    close->setTag(kCloseButtonTag);
    listLayer = addColorLayer(*this, {0, 0, 0, 0}, {0, 0}, kDesignPage);
    VoSpriteCompose* descriptionPanel =
        addPanel(*listLayer, "opacity", kDescriptionPanelSize, kDescriptionPanelAt);
    addPanel(*listLayer, "wood", kWoodSize, kWoodAt);
    // With five maps the list has four rows. The lower bound of 0 keeps an empty table from giving
    // a count of -1.
    table = addList(
        *listLayer, {.origin = kListOrigin, .view = kListSize, .cell = kMapCell, .horizontal = true},
        [] { return std::max(0, MapInfoManager::Instance()->getMapNum() - 1); },
        [this](engine::TableViewCell& cell, int row) { fillMap(cell, row); },
        [this](int row) { selectRow(row); });
    ok = addButton(*listLayer, "btnok.png", kOkAt, [this] { touchYesAction(); });
    addListArrows(*listLayer, "arrowright.png", kBackArrowAt, kOnArrowAt);
    description = addTextBox(*descriptionPanel, "", kDescriptionAt, kDescriptionBox, FONT_SIZE_18,
                             engine::HAlign::Left, engine::VAlign::Top);
    // The list is scrolled to the chosen row before the marker is placed, since the marker needs
    // that row's cell to sit on.
    table->setOffsetForCell(selected, ExtTableView::kHorizontal);
    changeSelectIcon(selected);
    changeSelectInfo();
    return true;
}

void UIWorld::fillMap(engine::Node& cell, int row) {
    const MapInfo* map = mapOfRow(row);
    if (!map)
        return;
    engine::Sprite* icon = addSprite(cell, "mapicon1.png", kMapCell.center());
    icon->setTag(kIconTag);
    VoLabelTTF* name = addLabel(*icon, map->name, kNameAt, FONT_SIZE_26, engine::kWhite, kNameDepth);
    if (!isOpen(*map)) {
        icon->setColor(kClosedColour);
        name->setColor(kClosedColour);
        // The grey takes the picture's dark plate with it: a pale one, left untinted, keeps the grey
        // name readable.
        addSprite(*icon, "mapnamelocked.png", kLockedPlateAt, kLockedPlateDepth);
    }
    // Puts the marker back when the chosen row gets a cell again, after changeSelectIcon found
    // none and lifted it.
    if (row == selected)
        selection.moveTo(*icon, kMarkerAt, kMarkerDepth);
}

void UIWorld::selectRow(int row) {
    if (row == selected)
        return;
    // The marker takes its row as an argument, but changeSelectInfo reads the stored one, so the
    // row must be stored before the text is refreshed.
    changeSelectIcon(row);
    selected = row;
    changeSelectInfo();
}

void UIWorld::changeSelectIcon(int row) {
    engine::TableViewCell* cell = table->cellAtIndex(row);
    engine::Node* icon = cell ? cell->childByTag(kIconTag) : nullptr;
    if (icon)
        selection.moveTo(*icon, kMarkerAt, kMarkerDepth);
    else
        selection.lift();
}

void UIWorld::changeSelectInfo() {
    // If the row has no map, the previous text stays.
    if (const MapInfo* map = mapOfRow(selected))
        description->setString(map->text);
}

// The tests run in order: a missing map just plays the sound, a closed one also shows a hint, and
// the map the player is already on returns without sound or request. The page stays open in each
// case.
void UIWorld::touchYesAction() {
    GameMain& game = *GameMain::Instance();
    const MapInfo* map = mapOfRow(selected);
    if (!map)
        return game.playerEffact(SoundEffectType::ConfirmMapChange);
    if (!isOpen(*map)) {
        // The hint is attached to this page's parent, not to the page.
        showHover(uiText("changemap"), parent());
        return game.playerEffact(SoundEffectType::ConfirmMapChange);
    }
    GameData& data = *GameData::Instance();
    if (map->id == data.mapId)
        return;
    // The flag is raised before the request goes out, so it is already set for whatever the
    // request leads to.
    data.changeMapAsked = true;
    NetChangeMap(map->id);
    game.playerEffactButton();
}

void UIWorld::touchBackAction() {
    ui::removeUI(UITYPE_WORLD);
}
