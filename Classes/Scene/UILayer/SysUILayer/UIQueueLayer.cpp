/*
 * Shows the player's formations in a list and the chosen one as a grid of cells, between which
 * heroes are dragged. Edits go to working, a copy of the chosen record, and leave the page only
 * when touchYesAction sends it. Choosing a row runs changeQueueIcon, which refills working,
 * slotOfCell and open; relistQueueHero then draws the heroes from those three. A touch on an open
 * cell sets grabbed and slot: a drag swaps two heroes, while a tap opens the hero page and keeps
 * slot for setQueueHero.
 */
#include "Scene/UILayer/SysUILayer/UIQueueLayer.h"

#include "Config/HeroInfoManager.h"
#include "Config/QueueInfoManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Net/Senders/Formation.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Widget/UIBuilders.h"
#include "Widget/UIHelpers.h"
#include "Widget/UISlots.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

#include <limits>

namespace {

/// This page lies over the launch and challenge pages, so it takes its touches first.
constexpr TouchLevels kQueueTouch{-28, -29, -30};
/// The formation page opened from the system menu stays open after a save.
constexpr int32_t kFromMenu = 1;

constexpr engine::Size kWoodSize{496, 350};
constexpr engine::Point kWoodAt{490, 226};
constexpr engine::Size kTextPanelSize{170, 150};
constexpr engine::Point kTextAt{402, 196};
constexpr engine::Size kDescriptionBox{140, 120};
constexpr engine::Point kTitleBackAt{124, 308};
constexpr engine::Size kTitleBox{180, 28};
constexpr engine::Point kTitleAt{58, 12};
constexpr engine::Color kTitleColour{255, 210, 0};
constexpr engine::Point kListOrigin{54, 64};
constexpr engine::Size kListSize{190, 320};
constexpr engine::Size kQueueCell{190, 80};
// Keeps the row buttons' tags apart from the small ones: row 3 has tag 103, and
// touchQueueListButtonAction subtracts the base again.
constexpr int kRowTagBase = 100;
constexpr engine::Size kRowNameBox{180, 38};
constexpr engine::Point kRowNameAt{100, 46};
constexpr engine::Color kRowNameColour{255, 108, 13};
constexpr int kRowNameDepth = 2;
constexpr std::string_view kOpenCell = "queueIcon_0.png";
constexpr std::string_view kLockedCell = "queueIcon_1.png";
constexpr engine::Size kSlotLabelBox{18, 68};
constexpr engine::Point kSlotLabelAt{18, 44};
constexpr engine::Point kFigureAt{62, 44};
constexpr engine::Point kUpArrowAt{146, 404};
constexpr engine::Point kDownArrowAt{146, 82};
constexpr engine::Point kSaveAt{402, 60};
constexpr int kGrabbedDepth = 1;
/// Where the search for the right-most point starts, and the point it must pass to have found one.
constexpr float kNothingFound = -5000;
constexpr float kSomethingFound = -4000;

// Const, so this page can read the player's formations but not change them through it.
const Player& player() {
    return *Player::Instance();
}

void moveInto(engine::Node& child, engine::Node& parent) {
    if (child.parent() == &parent)
        return;
    // The handle keeps the child alive between leaving the old parent and joining the new one.
    auto held = child.handle();
    if (child.parent())
        child.removeFromParent(false);
    parent.addChild(std::move(held));
}

} // namespace

bool UIQueueLayer::init() {
    if (!BaseUILayer::init())
        return false;
    displayedQueue = player().getQueueSelectID();
    const protocol::Msg_PlayerQueueHeroInfo* first =
        player().getQueueInfoNum() > 0 ? player().getQueueInfoWithIndex(0) : nullptr;
    if (!first) {
        showHover(uiText("noqueue"), boardMessageNode());
        return false;
    }
    const QueueInfo* firstRow = QueueInfoManager::Instance()->FindQueueInfo(first->queueId);
    if (!firstRow)
        return false;
    addPageFrame(*this, {.touch = kQueueTouch, .closeButton = false});
    // A negative answer for the selected formation becomes 0, so the first row is chosen instead.
    selectedIndex = std::max(0, player().getQueueWithIdForIndex(player().getQueueSelectID()));
    working = *first;

    wood = addPanel(*this, "wood", kWoodSize, kWoodAt);
    addPanel(*wood, "opacity", kTextPanelSize, kTextAt);
    description = addTextBox(*wood, "", kTextAt, kDescriptionBox, FONT_SIZE_18, engine::HAlign::Center);
    engine::Sprite* titleBack = addSprite(*wood, "queuetitleback.png", kTitleBackAt);
    title = addTextBox(*titleBack, "", kTitleAt, kTitleBox, FONT_SIZE_28, engine::HAlign::Left,
                       engine::VAlign::Center, kTitleColour);
    title->setAnchor(engine::anchors::kBottomLeft);
    table = addList(
        *this, {.origin = kListOrigin, .view = kListSize, .cell = kQueueCell, .priority = kQueueTouch.list},
        [] { return player().getQueueInfoNum(); },
        [this](engine::TableViewCell& row, int index) { fillQueueRow(row, index); });
    table->setOffsetForCell(selectedIndex, ExtTableView::kVertical);
    for (int index = 0; index < formation::kCells; ++index) {
        cells[static_cast<size_t>(index)] = addSprite(*wood, kOpenCell, formation::homePoint(index));
        cells[static_cast<size_t>(index)]->setTag(index);
    }
    // Labels and figures belong to slots, not to cells. They hang on the first cells only until
    // relistQueueHero moves them to the cell that holds their slot, and this start needs at least
    // as many cells as slots.
    for (int index = 0; index < formation::kSlots; ++index) {
        slotLabels[static_cast<size_t>(index)] = VoLabelTTF::create(
            "", kSlotLabelBox, engine::HAlign::Center, engine::VAlign::Center, kLabelFont, FONT_SIZE_18);
        slotLabels[static_cast<size_t>(index)]->setPosition(kSlotLabelAt);
        cells[static_cast<size_t>(index)]->addChild(slotLabels[static_cast<size_t>(index)]);
        figures[static_cast<size_t>(index)] = engine::Sprite::create("hero_1.png");
        figures[static_cast<size_t>(index)]->setPosition(kFigureAt);
        figures[static_cast<size_t>(index)]->setVisible(false);
        cells[static_cast<size_t>(index)]->addChild(figures[static_cast<size_t>(index)]);
    }
    // Has to follow the title, the description, the cells and the slots' labels and figures, as it
    // writes to all of them.
    changeQueueIcon();
    addSprite(*this, "arrowup.png", kUpArrowAt);
    addSprite(*this, "arrowup.png", kDownArrowAt)->setFlipY(true);
    save = addButton(
        *wood, GameData::Instance()->queueOpenFrom == kFromMenu ? "btnsave.png" : "btnok.png", kSaveAt,
        [this] { touchYesAction(); }, kQueueTouch.button);
    close = addButton(
        *this, "btnclose.png", kCloseButtonAt, [this] { touchBackAction(); }, kQueueTouch.button);
    close->setTag(kCloseButtonTag);
    return true;
}

void UIQueueLayer::fillQueueRow(engine::Node& row, int index) {
    const protocol::Msg_PlayerQueueHeroInfo* queue = player().getQueueInfoWithIndex(index);
    const QueueInfo* info = queue ? QueueInfoManager::Instance()->FindQueueInfo(queue->queueId) : nullptr;
    if (!info)
        return;
    engine::Button* button = addButton(
        row, "cellback.png", kQueueCell.center(),
        [this, index] { touchQueueListButtonAction(index + kRowTagBase); }, kQueueTouch.button);
    button->setTag(index + kRowTagBase);
    addTextBox(*button, info->name, kRowNameAt, kRowNameBox, FONT_SIZE_28, engine::HAlign::Center,
               engine::VAlign::Center, kRowNameColour, kRowNameDepth);
    // The list can fill a row again after scrolling, so the chosen row takes the marker back here.
    if (index == selectedIndex)
        marker.moveToCentre(*button);
}

void UIQueueLayer::touchQueueListButtonAction(int tag) {
    const int row = tag - kRowTagBase;
    // Leaving early matters for more than speed: changeQueueIcon would copy the stored record over
    // working and drop the edits made since.
    if (row == selectedIndex)
        return;
    selectedIndex = row;
    engine::TableViewCell* shown = table->cellAtIndex(row);
    // A row that is not on screen has no cell; the marker is then placed when fillQueueRow next
    // fills it.
    if (engine::Node* button = shown ? shown->childByTag(tag) : nullptr)
        marker.moveTo(*button, marker.sprite()->contentSize().center());
    changeQueueIcon();
}

void UIQueueLayer::changeQueueIcon() {
    const protocol::Msg_PlayerQueueHeroInfo* queue = player().getQueueInfoWithIndex(selectedIndex);
    const QueueInfo* info = queue ? QueueInfoManager::Instance()->FindQueueInfo(queue->queueId) : nullptr;
    if (!info)
        return;
    displayedQueue = queue->queueId;
    working = *queue;
    title->setString(info->name);
    description->setString(info->text);
    // slotOfCell tells for each grid cell which slot it holds, or kNoSlot. Dragging does not
    // change it; only the heroes in working move between slots.
    slotOfCell = formation::slotsOfCells(*info);
    const int openSlots = QueueInfoManager::getQueueOpenNum(working.level);
    for (int index = 0; index < formation::kCells; ++index) {
        engine::Sprite& shown = *cells[static_cast<size_t>(index)];
        const int held = slotOfCell[static_cast<size_t>(index)];
        // A hidden cell is also out of play, since openCellAt passes over it for both grabbing and
        // dropping.
        shown.setVisible(held != formation::kNoSlot);
        if (held == formation::kNoSlot)
            continue;
        // Slots open from the lowest up: with 3 open slots, 0 to 2 are open and slot 3 gets the
        // locked picture.
        const bool isOpen = held < openSlots;
        shown.setFrame(isOpen ? kOpenCell : kLockedCell);
        open[static_cast<size_t>(held)] = isOpen ? 1 : 0;
    }
    relistQueueHero();
}

void UIQueueLayer::relistQueueHero() {
    if (!QueueInfoManager::Instance()->FindQueueInfo(working.queueId))
        return;
    // A formation of fewer cells than the last one shown holds nothing in the slots it lacks.
    std::array<bool, formation::kSlots> inGrid{};
    for (const int held : slotOfCell)
        if (held >= 0 && held < formation::kSlots)
            inGrid[static_cast<size_t>(held)] = true;
    for (size_t held = 0; held < inGrid.size(); ++held)
        if (!inGrid[held]) {
            slotLabels[held]->setString("");
            figures[held]->setVisible(false);
        }
    for (int index = 0; index < formation::kCells; ++index) {
        const int held = slotOfCell[static_cast<size_t>(index)];
        if (held == formation::kNoSlot)
            continue;
        VoLabelTTF& label = *slotLabels[static_cast<size_t>(held)];
        engine::Sprite& figure = *figures[static_cast<size_t>(held)];
        const int32_t heroId = formation::heroAt(working, held);
        // An id of 0 is an empty slot. A locked slot is drawn empty even when the record names a
        // hero for it.
        if (heroId == 0 || !isOpenSlot(held)) {
            label.setString("");
            figure.setVisible(false);
            continue;
        }
        const BaseHeroInfo* hero = HeroInfoManager::Instance()->FindHeroInfo(heroId);
        if (!hero)
            continue;
        engine::Sprite& home = *cells[static_cast<size_t>(index)];
        label.setString(hero->name);
        // As a child of the cell, the label moves and grows with it during a drag, and so does the
        // figure below.
        moveInto(label, home);
        figure.setVisible(true);
        figure.setScale(1.0f);
        figure.setFrame(hero->image + ".png");
        SetSpriteRect(figure, ICON_SMALL);
        moveInto(figure, home);
    }
}

bool UIQueueLayer::isOpenSlot(int slotIndex) const {
    // The range is tested before the array is read, so any index outside it counts as closed.
    return slotIndex >= 0 && slotIndex < formation::kSlots && open[static_cast<size_t>(slotIndex)] != 0;
}

int UIQueueLayer::openCellAt(engine::Point inGrid, int except) const {
    for (int index = 0; index < formation::kCells; ++index) {
        const engine::Sprite& shown = *cells[static_cast<size_t>(index)];
        // While dragging, the caller passes the grabbed cell as the exception; lying under the
        // finger, it could otherwise be found as its own target. The point must be in the space of
        // wood, where the cells' boxes are measured.
        if (index == except || !shown.isVisible())
            continue;
        if (shown.boundingBox().contains(inGrid) && isOpenSlot(slotOfCell[static_cast<size_t>(index)]))
            return index;
    }
    return formation::kNoSlot;
}

bool UIQueueLayer::touchBegan(const engine::Touch& touch) {
    touchStart = wood->toNodeSpace(touch.location);
    const int hit = openCellAt(touchStart);
    if (hit != formation::kNoSlot) {
        grabbed = hit;
        slot = slotOfCell[static_cast<size_t>(hit)];
        engine::Sprite& held = *cells[static_cast<size_t>(hit)];
        held.setScale(kGrabbedScale);
        wood->reorderChild(&held, kGrabbedDepth);
    }
    // True on a miss as well; touchMoved and touchEnded then return at once because grabbed is
    // still kNoSlot.
    return true;
}

void UIQueueLayer::touchMoved(const engine::Touch& touch) {
    if (grabbed == formation::kNoSlot)
        return;
    const engine::Point at = wood->toNodeSpace(touch.location);
    engine::Sprite& held = *cells[static_cast<size_t>(grabbed)];
    held.setPosition(at);
    const int hovered = openCellAt(at, grabbed);
    // Every other cell is set on each move, so the one the finger has just left shrinks back while
    // the one now under it grows.
    for (int index = 0; index < formation::kCells; ++index)
        if (index != grabbed)
            cells[static_cast<size_t>(index)]->setScale(index == hovered ? kGrabbedScale : 1.0f);
    held.setScale(hovered == formation::kNoSlot ? kGrabbedScale : 1.0f);
}

void UIQueueLayer::touchEnded(const engine::Touch& touch) {
    if (grabbed == formation::kNoSlot)
        return;
    touchNow = wood->toNodeSpace(touch.location);
    if (formation::isTap(touchStart, touchNow)) {
        if (player().getPlayerHeroNum() < 1) {
            ui::addMsgLayer(MSGBOX_NO_HERO, parent());
        } else {
            // The slot is kept after a tap, unlike after a drag, because setQueueHero puts the
            // picked hero into it. nowHeroId is the hero standing there now.
            nowHeroId = formation::heroAt(working, slot);
            ui::createUI(UITYPE_FIGHT_PLAYER_HERO, parent());
        }
    } else {
        const int target = openCellAt(touchNow, grabbed);
        if (target != formation::kNoSlot) {
            // The heroes change places in the record while the cells do not: the dragged cell
            // still flies home, now showing the other hero. A drop beside the open cells changes
            // nothing.
            formation::swapSlots(working, slotOfCell[static_cast<size_t>(target)], slot);
            relistQueueHero();
            cells[static_cast<size_t>(target)]->setScale(1.0f);
        }
        slot = formation::kNoSlot;
    }
    releaseGrabbed();
}

// Needs a grabbed cell, since it indexes cells with it; touchEnded checks that first. grabbed is
// cleared last because the way home is worked out from it.
void UIQueueLayer::releaseGrabbed() {
    engine::Sprite& held = *cells[static_cast<size_t>(grabbed)];
    held.setScale(1.0f);
    held.run(engine::moveTo(kReturnSeconds, formation::homePoint(grabbed)));
    wood->reorderChild(&held, 0);
    grabbed = formation::kNoSlot;
}

engine::Point UIQueueLayer::cellOnScreen(int index) const {
    const engine::Sprite& shown = *cells[static_cast<size_t>(index)];
    return wood->toWorldSpace(shown.position());
}

void UIQueueLayer::setQueueHero(int heroId) {
    // Without a chosen slot an id of -1 is ignored quietly, while any other id raises the alert.
    // The slot is cleared after a placement, so each one needs a new tap.
    if (slot < 0 || slot >= formation::kSlots) {
        if (heroId != -1)
            engine::alert("UIQueueLayer::setQueueHero: no cell was chosen", "Assert error");
        return;
    }
    formation::placeHero(working, slot, heroId);
    relistQueueHero();
    grabbed = formation::kNoSlot;
    slot = formation::kNoSlot;
}

void UIQueueLayer::SetId7HeroShow(int heroId) {
    // Changes the first entry of the working copy only; it is not sent until the player saves.
    working.heroIds[0] = heroId;
    relistQueueHero();
}

engine::Point UIQueueLayer::GetNewPlayHeroPoint() const {
    engine::Point best{kNothingFound, 0};
    const auto consider = [&best](const engine::Node& node) {
        if (!node.isVisible() || !node.parent())
            return;
        // Figures hang in cells and cells in wood, so their positions compare only in world space.
        // A later node must lie strictly further right to win, so on a tie a figure is preferred
        // to a cell, as figures are looked at first.
        const engine::Point world = node.parent()->toWorldSpace(node.position());
        if (world.x > best.x)
            best = world;
    };
    for (const auto& figure : figures)
        consider(*figure);
    for (const engine::Sprite* shown : cells)
        consider(*shown);
    if (best.x <= kSomethingFound)
        engine::alert("UIQueueLayer::GetNewPlayHeroPoint: nothing is shown", "Assert error");
    return best;
}

void UIQueueLayer::touchYesAction() {
    if (formation::heroCount(working) == 0)
        return showHover(uiText("queuenohero"), parent());
    const bool fromMenu = GameData::Instance()->queueOpenFrom == kFromMenu;
    // The whole working copy is sent, along with the selected id as one byte, so formation ids
    // have to stay within 255.
    const protocol::Client2WorldSaveQueueInfo record{
        .selected = static_cast<uint8_t>(fromMenu ? displayedQueue : working.queueId), .queue = working};
    NetSaveQueueInfo(record);
    if (!fromMenu)
        ui::removeUI(UITYPE_QUEUE);
}

void UIQueueLayer::touchBackAction() {
    // Closes without sending working, so changes since the last save are not kept by the server.
    ui::removeUI(UITYPE_QUEUE);
}
