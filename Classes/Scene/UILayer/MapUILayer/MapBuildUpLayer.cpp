/*
 * Offers the next level of the building that the board link names, comparing its table row with
 * the row its upgradeId points to. init looks up both rows once, builds the whole page from them
 * and keeps the next row's price in cost, so the price shown is also the one touchYesAction
 * checks. A sent request sets awaitingReply, which blocks further taps until requestAnswered
 * clears it. The labels and cards are held by plain pointers and hang on the layer or on its
 * panels.
 */
#include "Scene/UILayer/MapUILayer/MapBuildUpLayer.h"

#include "Config/BuildInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/Player/Player.h"
#include "Game/Rules/DesignSize.h"
#include "Net/Senders/Land.h"
#include "Scene/UILayer/MapUILayer/BoardLink.h"
#include "Scene/UILayer/MapUILayer/BuildingText.h"
#include "Scene/UILayer/MapUILayer/CardUse.h"
#include "Widget/UIBuilders.h"
#include "Widget/UISlots.h"
#include "Widget/VoLabelTTF.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace {

constexpr int kPagePriority = -15;
constexpr int kButtonPriority = -16;
constexpr float kCardImageScale = 0.4f;
constexpr engine::Color kPriceColour{255, 240, 0};
constexpr engine::Color kNextColour{50, 240, 0};
constexpr float kRowsX = 310;
// One height per value row, 24 apart. init uses the same index here and in currentValues and
// nextValues, so valueRows must not return more than kValueRows entries.
constexpr std::array<float, MapBuildUpLayer::kValueRows> kRowsY{228, 204, 180};
constexpr float kNextGap = 5;

/// One value compared between the two levels: its name's key, its format and its column.
struct ValueRow {
    std::string_view key;
    std::string_view format;
    // A plain function pointer, so the getters must be lambdas without captures. The same getter
    // is applied to the current row and to the next one, which keeps both columns on the same
    // field.
    int32_t (*value)(const BuildInfo&);
};

// Picks the values worth comparing by the id of the next level: three for ids below
// kFirstSpecialId, two for ids from it upward. The choice holds for both columns, so the current
// level is read with the next level's set. The bonus is converted because the getter returns
// int32_t and the format prints it with %d.
std::vector<ValueRow> valueRows(const BuildInfo& next) {
    if (next.id < BuildInfo::kFirstSpecialId)
        return {
            {"guolufei", "%s  %d", [](const BuildInfo& row) { return row.toll; }},
            {"fanwei", "%s %d", [](const BuildInfo& row) { return row.range; }},
            {"jiacheng", "%s %d", [](const BuildInfo& row) { return static_cast<int32_t>(row.bonus); }},
        };
    return {
        {"zhenshou", "%s  %d", [](const BuildInfo& row) { return row.garrison; }},
        {"bingyuan", "%s  %d", [](const BuildInfo& row) { return row.troops; }},
    };
}

} // namespace

// Both rows are found before any widget is added, so a failed lookup leaves no half-built page.
bool MapBuildUpLayer::init() {
    if (!BaseUILayer::init())
        return false;
    cost = 0;
    buildingId = boardLink().buildingId();
    const BuildInfoManager& table = *BuildInfoManager::Instance();
    current = table.FindBuildInfo(buildingId);
    // A missing current row gives a null next as well, so the single test below covers both
    // failures.
    next = current ? table.FindBuildInfo(current->upgradeId) : nullptr;
    if (!next) {
        // Closing the dialog is what ends the move; a dialog that never opens has to end it here
        // instead, before init reports failure.
        endMoveOfUnbuiltDialog(UITYPE_BUILD_UP);
        return false;
    }
    cost = next->price;
    setContentSize(kDesignPage);
    setLayerLocation(LOCATION_CENTER);
    setLayerBlackBack();

    largeFrame = addPanel(*this, "group", {730, 400}, {400, 220});
    textBox = addPanel(*this, "opacity", {492, 98}, {314, 100});
    woodFrame = addPanel(*this, "wood", {662, 244}, {396, 274});
    // The text describes the next level, not the one standing.
    descLabel = addTextBox(*textBox, buildingDescription(*next), {256, 54}, {470, 80}, FONT_SIZE_18,
                           engine::HAlign::Left, engine::VAlign::Top);
    addSprite(*this, "builduptitle.png", {400, 434});
    addSprite(*this, "titleLeft.png", {294, 438});
    addSprite(*this, "titleLeft.png", {506, 438})->setFlipX(true);
    arrow = addSprite(*this, "buildupjiantou.png", {399, 316});
    costLabel =
        addLabel(*this, formatText("%d%s", cost, uiText("gold")), {396, 256}, FONT_SIZE_18, kPriceColour);

    // With two rows, the third entries of currentValues and nextValues keep their null from the
    // header.
    const std::vector<ValueRow> rows = valueRows(*next);
    for (size_t index = 0; index < rows.size(); ++index) {
        const ValueRow& row = rows[index];
        VoLabelTTF* shown = addLabel(*this, formatText(row.format, uiText(row.key), row.value(*current)),
                                     {kRowsX, kRowsY[index]}, FONT_SIZE_18);
        shown->setAnchor(engine::anchors::kLeft);
        // Starts where the current value's text ends, so it has to be made after that label. A
        // text 90 wide puts it at 310 + 90 + 5 = 405. Both labels are anchored left, since these x
        // values are left edges.
        VoLabelTTF* coming = addLabel(*this, formatText("-- %d", row.value(*next)),
                                      {kRowsX + shown->contentSize().width + kNextGap, kRowsY[index]},
                                      FONT_SIZE_18, kNextColour);
        coming->setAnchor(engine::anchors::kLeft);
        currentValues[index] = shown;
        nextValues[index] = coming;
    }

    currentCard = addBuildingCard("infoback2.png", {202, 272}, *current, {92, 136});
    nextCard = addBuildingCard("infoback1.png", {598, 272}, *next, {98, 136});
    upButton = addButton(
        *this, "btnlevelup.png", {654, 100}, [this] { touchYesAction(); }, kButtonPriority);
    closeButton = addButton(
        *this, "btnclose.png", kCloseButtonAt, [this] { touchBackAction(); }, kButtonPriority);
    setTouchShield(kPagePriority);
    return true;
}

// Builds one level's card. The picture, the name plate and the name are children of the card
// sprite, so their positions are relative to the card and not to the page. The name is added after
// its plate, at the same point.
engine::Sprite* MapBuildUpLayer::addBuildingCard(std::string_view back, engine::Point at,
                                                 const BuildInfo& row, engine::Point imageAt) {
    engine::Sprite* card = addSprite(*this, back, at);
    addSprite(*card, row.image + ".png", imageAt)->setScale(kCardImageScale);
    addSprite(*card, "infobackup.png", {92, 38});
    addLabel(*card, row.name, {92, 38}, FONT_SIZE_36);
    return card;
}

void MapBuildUpLayer::touchYesAction() {
    if (awaitingReply)
        return;
    // Gold equal to the price is enough: with a cost of 500, 500 sends the request and 499 opens
    // the message. The flag follows NetBuildUp's result, so a result of 0 or less leaves the
    // button free for another try.
    if (Player::Instance()->getPlayerBaseInfo().gold >= cost)
        awaitingReply = NetBuildUp() > 0;
    else
        ui::addMsgLayer(MSGBOX_NO_GOLD, parent(), "");
}

void MapBuildUpLayer::touchBackAction() {
    ui::removeUI(UITYPE_BUILD_UP);
}
