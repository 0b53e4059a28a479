/*
 * Offers the current map's land lot at the map's price, in one of several randomly chosen
 * wordings. init builds the box and fills in the text; the two buttons lead to touchYesAction,
 * which checks the gold and sends the purchase, and touchBackAction, which removes the dialog.
 * Both the text and the check take their price from landPrice.
 */
#include "Scene/UILayer/MapUILayer/MapBuyLandLayer.h"

#include "Config/MapInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Game/Rules/DesignSize.h"
#include "Net/Senders/Land.h"
#include "Widget/UIBuilders.h"
#include "Widget/UISlots.h"
#include "Widget/VoLabelTTF.h"
#include "engine/base/Random.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace {

constexpr int kButtonPriority = -29;
constexpr int kPagePriority = -15;
constexpr int kDepth = 220;
/// The offer is worded in one of this many ways.
constexpr int kOfferTexts = 8;
constexpr engine::Color kOfferColour{255, 236, 169};
constexpr engine::Size kOfferBox{360, 75};
constexpr engine::Point kOfferAt{422, 270};
/// The offer keeps clear of the box's ornamented top edge.
constexpr float kTopEdge = 30;

// Looks the price up afresh on each call through GameData's mapId, and gives 0 when the map has no
// row.
int32_t landPrice() {
    const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(GameData::Instance()->mapId);
    return map ? map->landPrice : 0;
}

} // namespace

bool MapBuyLandLayer::init() {
    if (!BaseUILayer::init())
        return false;
    setContentSize(kDesignPage);
    setLayerLocation(LOCATION_CENTER);
    setLayerBlackBack();
    background = addSprite(*this, "sysMesBoxBack.png", fraction(*this, 0.5f, 0.5f), kDepth);
    headSprite = addSprite(*background, "playerhelphead.png", {132, 213}, kDepth);
    // The highest centre at which the 75-high text still ends kTopEdge below the box's top. A box
    // 300 high gives 300 - 30 - 37.5 = 232.5, which replaces the wanted 270; a box 340 high gives
    // 272.5, and 270 stays.
    const float highest = background->contentSize().height - kTopEdge - kOfferBox.height / 2;
    textLabel = addTextBox(*background, "", {kOfferAt.x, std::min(kOfferAt.y, highest)}, kOfferBox,
                           FONT_SIZE_28, engine::HAlign::Left, engine::VAlign::Center, kOfferColour, kDepth);
    // The remainder runs from 0 to 7 and the text keys from 1 to 8, hence the added one: 13 gives
    // 5 and then "buyland6".
    const std::string key = formatText("buyland%d", engine::chance().next() % kOfferTexts + 1);
    // The looked-up text is itself a format and takes the price as its argument.
    textLabel->setString(formatText(uiText(key), landPrice()));
    addButton(
        *background, "btn2Cancel.png", {174, 48}, [this] { touchBackAction(); }, kButtonPriority, kDepth);
    addButton(
        *background, "btn2Ok.png", {456, 48}, [this] { touchYesAction(); }, kButtonPriority, kDepth);
    setTouchShield(kPagePriority);
    return true;
}

void MapBuyLandLayer::touchYesAction() {
    // Gold equal to the price is enough. Neither branch removes this dialog.
    if (Player::Instance()->getPlayerBaseInfo().gold >= landPrice())
        NetBuyLand();
    else
        ui::addMsgLayer(MSGBOX_NO_GOLD, parent(), "");
}

void MapBuyLandLayer::touchBackAction() {
    ui::removeUI(UITYPE_BUY_LAND);
}
