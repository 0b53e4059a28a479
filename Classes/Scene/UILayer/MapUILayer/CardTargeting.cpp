/*
 * Runs the choice of a target tile on the board, from the card to the request. A land card is
 * judged against the player's square and is refused, sent at once or passed on to targeting, which
 * dims the board and collects the offered tiles in clickList. A touch on one of them opens a small
 * box over the tile; its OK sends the card, and either button removes the box and lights the board
 * again. The card kind stored at the start decides which highlight is lifted at the end.
 */
#include "Scene/UILayer/MapUILayer/CardTargeting.h"

#include "Config/CardInfoManager.h"
#include "Game/GameData.h"
#include "Scene/UILayer/MapUILayer/BoardLink.h"
#include "Widget/UIBuilders.h"
#include "Widget/UIManager.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/tilemap/TileMap.h"

#include <algorithm>

namespace {

constexpr std::string_view kWalkLayer = "walk";
/// Card kinds that the board targets on tiles.
constexpr int32_t kWalkCard = 4;
constexpr int32_t kLandCard = 5;
constexpr int32_t kSwapCard = 7;
/// A highlight switched off restores the whole board, whatever its range.
constexpr int32_t kWholeBoard = 255;
/// The refusal of a card whose highlight offers no tile.
constexpr std::string_view kNothingInRange = "range no builder";
constexpr float kBoxButtonInset = 20;
constexpr float kBoxButtonDrop = 4;
constexpr float kBoxOpenSeconds = 0.1f;

// The remainder of the item's base id is the card's id. The result can be null, which both callers
// check before reading the card.
const CardInfo* cardOf(const protocol::Msg_PlayerItemInfo& item) {
    return CardInfoManager::Instance()->FindCardInfo(item.baseId % CardInfo::kItemIdsPerCard);
}

void refuse(std::string_view text) {
    UIManager::Instance()->addMsgLayer(MSGBOX_HOVER_TEXT, boardLink().boardScene(), text);
}

void tint(engine::Node& node, uint8_t level) {
    node.setColor({level, level, level});
}

// Gives 0 when the player has no pawn on the board.
int32_t playerTileIndex() {
    const BoardLink& board = boardLink();
    const auto tile = board.playerTile();
    return tile ? board.tileIndex(*tile) : 0;
}

} // namespace

CardTargeting& cardTargeting() {
    static CardTargeting targeting;
    return targeting;
}

// Assigning over the same object keeps its address, so the box's button callbacks, which hold
// this, still point to it. Only the state kept here is reset; the board's shading is not touched.
void CardTargeting::reset() {
    *this = CardTargeting{};
}

bool CardTargeting::isHaveMyBuilder(int32_t range, int32_t camp, bool anyLand) const {
    const BoardLink& board = boardLink();
    const auto player = board.playerTile();
    if (!player)
        return false;
    // The window's last row and column are excluded, hence the strict comparisons in the loops.
    // With the player at column 5 and range 3, columns 2 to 7 are searched.
    const ScanWindow window = landScanWindow(*player, range, board.mapWidth, board.mapHeight);
    for (int32_t row = window.first.row; row < window.last.row; ++row)
        for (int32_t column = window.first.column; column < window.last.column; ++column) {
            const SquareFacts square = board.squareAt(board.tileIndex({column, row}));
            // With anyLand a bare plot of the camp is enough; without it the plot must carry a
            // building.
            if (square.kind == kLandSquare && square.owner == camp && (anyLand || square.building != 0))
                return true;
        }
    return false;
}

void CardTargeting::TriggerBuilderCard(int32_t kind, int32_t range) {
    // Stored before any highlight is drawn, because offersTargets and ReleaseInceptTouchLayer read
    // it to choose which highlight to lift.
    cardUseKind = kind;
    const auto player = boardLink().playerTile();
    if (!player)
        return;
    if (kind == kWalkCard) {
        SetWalkHighLight(*player, range, true);
    } else if (kind == kLandCard || kind == kSwapCard) {
        if (!isHaveMyBuilder(range, kPlayerCamp, false))
            return;
        SetBuilderLandHighLight(*player, range, kPlayerCamp, kind == kLandCard, true);
    } else {
        return;
    }
    // Inside the class this name is the member flag, which hides the function cardTargeting(). It
    // becomes true only if the highlight left a tile to touch.
    cardTargeting = offersTargets();
}

bool CardTargeting::offersTargets() {
    if (!clickList.empty())
        return true;
    // The land search looks a tile further than the highlight offers: give the board back.
    const TilePlace at = boardLink().playerTile().value_or(TilePlace{});
    // Lifting the highlight also enables the system UI again, which the highlight had switched
    // off; without this the player would be left with a dimmed board and nothing to choose.
    if (cardUseKind == kWalkCard)
        SetWalkHighLight(at, kWholeBoard, false);
    else
        SetBuilderLandHighLight(at, kWholeBoard, kPlayerCamp, true, false);
    refuse(kNothingInRange);
    return false;
}

void CardTargeting::StartUseBuildCard(const protocol::Msg_PlayerItemInfo& item) {
    const CardInfo* card = cardOf(item);
    if (!card)
        return;
    // The card's useType serves as the land card's sub-kind. The two searches differ only in the
    // last argument: the first accepts bare land, the second needs a building.
    const LandCardAnswer answer = judgeLandCard(card->useType, card->range, boardLink().playerSquare(),
                                                isHaveMyBuilder(card->range, kPlayerCamp, true),
                                                isHaveMyBuilder(card->range, kPlayerCamp, false));
    switch (answer.verdict) {
    case LandVerdict::Refuse: refuse(answer.refusal); break;
    case LandVerdict::SendAtOnce: GameData::Instance()->sendUseCardMsg(playerTileIndex(), 0); break;
    case LandVerdict::StartTargeting: TriggerBuilderCard(card->category, card->range); break;
    case LandVerdict::Nothing: break;
    }
}

void CardTargeting::TriggerStreetIDCard(const protocol::Msg_PlayerItemInfo& item) {
    const CardInfo* card = cardOf(item);
    if (!card || card->useType != kStreetCardSubKind)
        return;
    // The street card is sent with 0 as its target, where a land card sends a tile index.
    if (boardLink().playerSquare().kind == kLandSquare)
        GameData::Instance()->sendUseCardMsg(0, 0);
    else
        refuse(kStreetCardRefusal);
}

void CardTargeting::SetWalkHighLight(TilePlace at, int32_t range, bool on) {
    clickList.clear();
    // Set before the walk layer is looked up, so switching off gives the system UI back even when
    // there is no such layer.
    UIManager::Instance()->setSysUILayerEnable(!on);
    const BoardLink& board = boardLink();
    const uint8_t level = on ? kDimmed : kLit;
    engine::TileLayer* walk = board.tileMap ? board.tileMap->layer(kWalkLayer) : nullptr;
    if (!walk)
        return;
    // The board draws the ground and road tiles itself, and dims all but the lit ones.
    std::vector<int32_t> lit;
    for (int row = 0; row < walk->rows(); ++row)
        for (int column = 0; column < walk->columns(); ++column)
            if (walk->gidAt(column, row) && offeredByHighlight(at, {column, row}, range)) {
                lit.push_back(board.tileIndex({column, row}));
                if (on)
                    clickList.push_back({column, row});
            }
    if (board.shadeTiles)
        board.shadeTiles(level, lit);
    // The empty list leaves every sprite of the object layer at the same level, so lands and
    // buildings beside the offered road tiles stay dim.
    shade(level, {});
}

void CardTargeting::SetBuilderLandHighLight(TilePlace at, int32_t range, int32_t camp, bool anyLand,
                                            bool on) {
    clickList.clear();
    UIManager::Instance()->setSysUILayerEnable(!on);
    const BoardLink& board = boardLink();
    const uint8_t level = on ? kDimmed : kLit;
    engine::TileLayer* walk = board.tileMap ? board.tileMap->layer(kWalkLayer) : nullptr;
    if (!walk)
        return;
    std::vector<int32_t> lit;
    for (int row = 0; row < walk->rows(); ++row)
        for (int column = 0; column < walk->columns(); ++column) {
            if (!walk->gidAt(column, row))
                continue;
            const int32_t index = board.tileIndex({column, row});
            const SquareFacts square = board.squareAt(index);
            // Four conditions must hold together: within range, a land square, owned by the camp
            // and, unless anyLand is set, built on.
            const bool offered = offeredByHighlight(at, {column, row}, range) && square.kind == kLandSquare &&
                                 square.owner == camp && (anyLand || square.building != 0);
            if (offered) {
                clickList.push_back({column, row});
                lit.push_back(index);
            }
        }
    if (board.shadeTiles)
        board.shadeTiles(level, lit);
    // Passes the same tiles as to shadeTiles, so an offered plot lights up together with the land
    // and building sprites on it.
    shade(level, lit);
}

void CardTargeting::shade(uint8_t level, const std::vector<int32_t>& litTiles) {
    const BoardLink& board = boardLink();
    if (!board.objectLayer)
        return;
    // Children that are not sprites, such as the target box, keep their colour.
    for (const auto& child : board.objectLayer->children())
        if (dynamic_cast<engine::Sprite*>(child.get()))
            tint(*child, level);
    // Must follow the loop above: the sprites of the lit tiles can be among the children just
    // dimmed, and the later tint wins.
    for (int32_t tile : litTiles)
        for (engine::Node* sprite : board.spritesOnTile(tile))
            tint(*sprite, kLit);
}

bool CardTargeting::hasContentClickList(TilePlace tile) const {
    return std::ranges::find(clickList, tile) != clickList.end();
}

void CardTargeting::CheckIsTouchPointExitClickVec(TilePlace tile) {
    // A touch on a tile that is not offered changes nothing, so a box that is already open stays
    // on its tile.
    if (!hasContentClickList(tile))
        return;
    // InceptTouchLayerIsOK reads the target from here, as the box itself does not know its tile.
    targetTile = tile;
    ShowInceptTouchLayer(tile);
}

void CardTargeting::ShowInceptTouchLayer(TilePlace tile) {
    const BoardLink& board = boardLink();
    if (!board.objectLayer)
        return;
    // An existing box is moved to the new tile rather than built again. The lock comes back empty
    // if there is none or if it was destroyed, for example with its object layer.
    auto box = inceptTouchLayer.lock();
    if (!box) {
        const engine::Size size = board.tileMap ? board.tileMap->tileSize() : engine::Size{};
        auto made = engine::LayerColor::create(engine::Color{0, 0, 0, 0}, size);
        // Makes the anchor count in the box's position, so that it is placed by its centre and
        // also opens from there.
        made->setIgnoreAnchorForPosition(false);
        made->setAnchor(engine::anchors::kCenter);
        addSprite(*made, "mapland_0.png", fraction(*made, 0.5f, 0.5f));
        engine::Button* ok = addButton(
            *made, "btn2Ok.png", {}, [this] { InceptTouchLayerIsOK(); }, engine::Button::kDefaultPriority);
        // The OK button is created first because its height sets the row of both buttons: a height
        // of 40 gives -40 / 2 - 4 = -24, below the box's lower edge.
        const float below = -ok->contentSize().height / 2 - kBoxButtonDrop;
        ok->setPosition(kBoxButtonInset, below);
        addButton(
            *made, "btn2Cancel.png", {size.width - kBoxButtonInset, below},
            [this] { ReleaseInceptTouchLayer(); }, engine::Button::kDefaultPriority);
        board.objectLayer->addChild(made, kTargetBoxDepth, kTargetBoxTag);
        inceptTouchLayer = made;
        box = made;
    }
    // A tile's position is the lower left corner of its box; the box covers the tile.
    if (board.tileToPosition) {
        const engine::Size size = box->contentSize();
        const engine::Point corner = board.tileToPosition(tile);
        // Half the size leads from the corner to the centre: a 100 by 60 box on a tile at (200,
        // 120) goes to (250, 150).
        box->setPosition(corner.x + size.width / 2, corner.y + size.height / 2);
    }
    box->setVisible(true);
    // Starting from 0 each time replays the opening when the box moves to another tile.
    box->setScale(0);
    box->run(engine::scaleTo(kBoxOpenSeconds, 1.0f));
}

void CardTargeting::InceptTouchLayerIsOK() {
    // Column 4 in row 2 of a map 20 wide is sent as 4 + 2 * 20 = 44.
    GameData::Instance()->sendUseCardMsg(boardLink().tileIndex(targetTile), 0);
    ReleaseInceptTouchLayer();
}

void CardTargeting::ReleaseInceptTouchLayer() {
    auto box = inceptTouchLayer.lock();
    // Without a box there is nothing to close, and the highlight is left as it is.
    if (!box)
        return;
    box->removeFromParent();
    // Forgets the removed box, so the next touch builds a new one instead of showing one that has
    // no parent.
    inceptTouchLayer.reset();
    const TilePlace at = boardLink().playerTile().value_or(TilePlace{});
    if (cardUseKind == kWalkCard)
        SetWalkHighLight(at, kWholeBoard, false);
    else if (cardUseKind == kLandCard || cardUseKind == kSwapCard)
        SetBuilderLandHighLight(at, kWholeBoard, kPlayerCamp, true, false);
    // Must come last: the land highlight fills the list even when it is switched off, and tiles
    // left in it would still answer touches.
    clickList.clear();
}
