/*
 * Shows the quests of two tabs as a list with a detail panel, and asks the server for the prize of
 * the chosen one. Choosing a tab rebuilds the list from the player's quest book; choosing a row
 * looks its quest up again and fills the panel. The page keeps quest ids, not pointers, so what it
 * shows follows the book. A prize request changes nothing here: the list is rebuilt when
 * OnMsgUpdateResult is called.
 */
#include "Scene/UILayer/OtherLayer/MissionLayer.h"

#include "Config/ItemInfoManager.h"
#include "Config/MissionInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/Rules/DesignSize.h"
#include "Net/Senders/Mission.h"
#include "Scene/UILayer/OtherLayer/MissionTexts.h"
#include "Widget/UISlots.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"

#include <algorithm>

#include <fmt/format.h>

namespace {

using Book = PlayerMissionInfo;

constexpr int kFrontDepth = 5;
constexpr float kMarkHeightShare = 0.618f;
constexpr int kMarkDepth = 2;
constexpr float kArrowX = 160;
constexpr float kDownArrowLift = 16;

constexpr engine::Point kListOrigin{60, 55};
constexpr engine::Size kListSize{200, 330};
constexpr engine::Size kRowCell{200, 82};
constexpr int kRowTagBase = 100;
constexpr int kRowButtonDepth = 1;
constexpr int kRowNameDepth = 2;
constexpr int kRowIconDepth = 3;
// The selection frame rings its row over the row's picture, name and icon.
constexpr int kRowFrameDepth = 5;
constexpr float kRowIconInset = 10;

constexpr engine::Size kDetailSize{474, 340};
constexpr engine::Point kDetailAt{496, 222};
constexpr engine::Size kDescriptionBackSize{440, 122};
constexpr float kDescriptionBackY = 260;
constexpr engine::Size kDescriptionBox{430, 110};
constexpr float kDescriptionY = 255;
constexpr float kDetailLeft = 20;
constexpr float kProgressY = 170;
constexpr float kPrizeY = 130;
constexpr float kHeroPointShift = 50;
constexpr float kHeroPointPull = 30;
constexpr float kItemFrameY = 60;
constexpr float kCollectLift = 10;

// The kinds are compared as whole values, not as bits, so one prize entry has one kind.
constexpr int16_t kGoldPrize = 2;
constexpr int16_t kHeroPointPrize = 4;
constexpr int16_t kItemPrize = 8;
constexpr std::string_view kEmptyItemFrame = "listEquitIcon.png";
// Indexed by quality - 1: quality 1 takes the first frame and 5 the last.
constexpr std::array<std::string_view, 5> kQualityFrames{"pinzhi_bai.png", "pinzhi_lv.png", "pinzhi_lan.png",
                                                         "pinzhi_huang.png", "pinzhi_cheng.png"};

// The pointers lead into the quest book and are meant for use at once; the page stores ids made
// from them.
std::vector<const strMissionInfo*> missionsOfType(int type) {
    std::vector<const strMissionInfo*> missions;
    const Book& book = *Book::Instance();
    // A negative count is raised to 0 first, because as a size_t it would become a huge
    // reservation.
    missions.reserve(static_cast<size_t>(std::max(0, book.GetMissionCountForType(type))));
    for (int index = 0; index < book.GetMissionCountForType(type); ++index)
        missions.push_back(book.FindMissionInfoForIndex(type, index));
    return missions;
}

bool anyCompleted(int type) {
    return std::ranges::any_of(missionsOfType(type),
                               [](const strMissionInfo* mission) { return mission->done != 0; });
}

/// A label of the size of its plate, on it.
VoLabelTTF* addPlateLabel(engine::Sprite& plate, std::string_view text) {
    // The text box takes the plate's size and centre, so a text of any length is centred on the
    // plate.
    const engine::Size size = plate.contentSize();
    return addTextBox(plate, text, size.center(), size, FONT_SIZE_18, engine::HAlign::Center);
}

} // namespace

// The order matters at the end: updateShowWarning needs the marks, and selectPageType writes into
// the labels that buildDetails creates and into the container.
bool MissionLayer::init() {
    if (!BaseUILayer::init())
        return false;
    addPageFrame(*this, {.closeButton = false});
    // The frame is told to leave out its close button; this one goes through the same tag handler
    // as the tabs.
    addButton(
        *this, "btnclose.png", kCloseButtonAt, [this] { touchSelectMenuButtonAction(kCloseButtonTag); },
        kPageTouch.button, kFrontDepth)
        ->setTag(kCloseButtonTag);
    tabRow = addTabRow(
        *this, {{.frame = "btn_rw1.png", .at = {140, 420}}, {.frame = "btn_rc1.png", .at = {280, 420}}},
        [this](int chosen) { touchSelectMenuButtonAction(kFirstTabTag + chosen); });
    for (int index = 0; index < tabRow.size(); ++index) {
        engine::Button& tabButton = *tabRow.button(index);
        tabButton.setAnchor(engine::anchors::kBottom);
        const engine::Size size = tabButton.contentSize();
        // The mark's centre lies on the tab's right edge, at 0.618 of its height. It is a child of
        // the tab and moves with it.
        marks[static_cast<size_t>(index)] =
            addSprite(tabButton, "lq.png", {size.width, kMarkHeightShare * size.height}, kMarkDepth);
    }
    // A fully transparent layer that holds nothing but the list, so selectPageType can empty it
    // without touching the rest of the page.
    container = addColorLayer(*this, {0, 255, 255, 0}, {0, 0}, kDesignPage, kFrontDepth);
    const float tabHeight = tabRow.button(MISSION_DAILY)->contentSize().height;
    engine::Sprite* up = addSprite(*this, "arrowup.png", {}, kFrontDepth);
    // Placed after creation, because the position depends on the picture's own height.
    up->setPosition(kArrowX, kDesignPage.height - up->contentSize().height - tabHeight);
    engine::Sprite* down = addSprite(*this, "arrowup.png", {}, kFrontDepth);
    // The same picture turned upside down serves as the down arrow.
    down->setFlipY(true);
    down->setPosition(kArrowX, down->contentSize().height + kDownArrowLift);
    buildDetails();
    updateShowWarning();
    selectPageType(MISSION_MAIN);
    return true;
}

// Builds each part of the panel once; later selections change texts, frames and visibility. The
// parts are laid out from measured widths, so a longer caption pushes the plates to the right.
void MissionLayer::buildDetails() {
    VoSpriteCompose* wood = addPanel(*this, "wood", kDetailSize, kDetailAt);
    const float middle = wood->contentSize().width / 2;
    addPanel(*wood, "opacity", kDescriptionBackSize, {middle, kDescriptionBackY});
    description = addTextBox(*wood, "", {middle, kDescriptionY}, kDescriptionBox, FONT_SIZE_30);
    VoLabelTTF* caption = addLabel(*wood, uiText("yiwancheng"), {kDetailLeft, kProgressY}, FONT_SIZE_24);
    caption->setAnchor(engine::anchors::kLeft);
    const float captionWidth = caption->contentSize().width;
    engine::Sprite* progressBack = addSprite(*wood, "textBack.png", {});
    // Puts the plate's left edge right at the caption's end: with a caption 100 wide and a plate
    // 120 wide, the centre is at 20 + 100 + 60 = 180.
    const float plateX = kDetailLeft + captionWidth + progressBack->contentSize().width / 2;
    progressBack->setPosition(plateX, kProgressY);
    // The figures here and on the prize plates are placeholders, replaced when details are shown
    // or cleared.
    progress = addPlateLabel(*progressBack, "123");
    goldIconSprite = addSprite(*wood, "goldicon.png", {kDetailLeft + captionWidth / 2, kPrizeY});
    goldBack = addSprite(*wood, "textBack.png", {plateX, kPrizeY});
    gold = addPlateLabel(*goldBack, "123");
    heroPointIconSprite = addSprite(*wood, "heroPointIcon.png", {middle + kHeroPointShift, kPrizeY});
    const float iconWidth = heroPointIconSprite->contentSize().width;
    heroPointBack = addSprite(*wood, "textBack.png",
                              {middle + kHeroPointShift + 2 * iconWidth - kHeroPointPull, kPrizeY});
    heroPoints = addPlateLabel(*heroPointBack, "333");
    // Both frames get the same spot. The first stays the empty frame, and the second, added later
    // and so drawn over it, takes the quality frame and the item's icon.
    for (engine::Sprite*& frame : itemFrames) {
        frame = addSprite(*wood, kEmptyItemFrame, {});
        frame->setPosition(frame->contentSize().width, kItemFrameY);
    }
    // A child of the page, not of the panel, so its position is counted from the page's corner.
    collect = addButton(*this, "btn_lqjl.png", {}, [this] { touchSelectGetBtnAction(); });
    const engine::Size size = collect->contentSize();
    collect->setPosition(kDesignPage.width - size.width, size.height + kCollectLift);
}

// A tab is marked while it has a completed quest. The main tab speaks for two types, as its list
// shows both.
void MissionLayer::updateShowWarning() {
    marks[MISSION_MAIN]->setVisible(anyCompleted(Book::kFirstType) || anyCompleted(Book::kMainType));
    marks[MISSION_DAILY]->setVisible(anyCompleted(Book::kDailyType));
}

// The open tab stays, but the selection goes back to the first row, since the order of the rows
// may have changed.
void MissionLayer::OnMsgUpdateResult() {
    selectPageType(tab);
}

// Also used to refresh the tab that is already open. The old list is destroyed with the
// container's children, so table must not be used until addList has set it again.
void MissionLayer::selectPageType(MISSIONPAGETYPE chosen) {
    tab = chosen;
    selected = 0;
    container->removeAllChildren();
    // The ids are collected before the list is made, because its callbacks count and fill rows
    // from them.
    setZhuListVector();
    setRiChangListVector();
    table = addList(
        *container, {.origin = kListOrigin, .view = kListSize, .cell = kRowCell, .priority = -20},
        [this] { return rowCount(); }, [this](engine::TableViewCell& cell, int row) { fillRow(cell, row); });
    // The marker is made anew each time, as it belongs to the list that was just replaced.
    table->setMarker(engine::Sprite::create("mission_select.png"), kRowCell.center(), kRowFrameDepth);
    table->select(selected);
    setSelectSprite();
    tabRow.select(tab);
}

// The ids are put in order once per rebuild, so rows keep their places while the player selects
// among them.
void MissionLayer::setZhuListVector() {
    mainIds = mission::completedFirst(missionsOfType(Book::kMainType));
}

void MissionLayer::setRiChangListVector() {
    dailyIds = mission::completedFirst(missionsOfType(Book::kDailyType));
}

// The main tab puts the quests of the first type on top of the main ones: 1 of the first and 3
// main quests make 4 rows.
int MissionLayer::rowCount() const {
    if (tab == MISSION_DAILY)
        return static_cast<int>(dailyIds.size());
    return Book::Instance()->GetMissionCountForType(Book::kFirstType) + static_cast<int>(mainIds.size());
}

// Uses the same order as rowCount. With one quest of the first type, row 0 is that quest and row 3
// is mainIds[2]. A row past the end gives null, and callers check for it.
const strMissionInfo* MissionLayer::missionOfRow(int row) const {
    if (row < 0)
        return nullptr;
    const Book& book = *Book::Instance();
    // Tests the upper end only. The place can't be negative: row is at least 0 here, and the main
    // ids are asked only when row has reached firsts.
    const auto at = [row](const std::vector<int32_t>& ids, int first) -> const int32_t* {
        const int place = row - first;
        return place < static_cast<int>(ids.size()) ? &ids[static_cast<size_t>(place)] : nullptr;
    };
    if (tab == MISSION_DAILY) {
        const int32_t* id = at(dailyIds, 0);
        return id ? book.FindMissionInforVec(Book::kDailyType, *id) : nullptr;
    }
    const int firsts = book.GetMissionCountForType(Book::kFirstType);
    if (row < firsts)
        return book.FindMissionInfoForIndex(Book::kFirstType, row);
    const int32_t* id = at(mainIds, firsts);
    return id ? book.FindMissionInforVec(Book::kMainType, *id) : nullptr;
}

const strMissionInfo* MissionLayer::GetMissionInfo() const {
    return missionOfRow(selected);
}

// A type outside kFirstType to kMainType is answered with false before any lookup, and so is a
// quest that the book does not have.
bool MissionLayer::isMissionSuccess(int type, int id) {
    if (type < Book::kFirstType || type > Book::kMainType)
        return false;
    const strMissionInfo* found = Book::Instance()->FindMissionInforVec(type, id);
    return found && found->done != 0;
}

// The touch carries the row as a tag, row 2 as 102, and touchSelectBtnIndexButtonAction takes the
// 100 off again.
void MissionLayer::fillRow(engine::Node& cell, int row) {
    engine::Button* button = addButton(
        cell, "cellback.png", kRowCell.center(),
        [this, row] { touchSelectBtnIndexButtonAction(row + kRowTagBase); }, kPageTouch.button,
        kRowButtonDepth);
    button->setTag(row + kRowTagBase);
    // Without a quest the row keeps its bare button.
    const strMissionInfo* shown = missionOfRow(row);
    if (!shown)
        return;
    // The icon marks the quests of the first type, which stand on top of the main tab; the daily
    // tab has none.
    if (tab == MISSION_MAIN && row < Book::Instance()->GetMissionCountForType(Book::kFirstType)) {
        engine::Sprite* icon = addSprite(cell, "missionZhuIcon.png", {}, kRowIconDepth);
        icon->setPosition(icon->contentSize().width / 2 + kRowIconInset, button->contentSize().height / 2);
    }
    if (shown->done != 0)
        button->setBackground("cellback_select.png");
    // The name keeps clear of the main quests' icon on either side, shrinking when it is long.
    const float iconRoom = engine::Sprite::create("missionZhuIcon.png")->contentSize().width + kRowIconInset;
    // This row is the config entry and hides the parameter of the same name inside the statement.
    if (const MissionInfo* row = MissionInfoManager::Instance()->FindMissionInfo(shown->missionId))
        addTextBox(cell, row->name, kRowCell.center(), {kRowCell.width - 2 * iconRoom, kRowCell.height},
                   FONT_SIZE_22, engine::HAlign::Center, engine::VAlign::Center, engine::kWhite,
                   kRowNameDepth);
}

void MissionLayer::touchSelectBtnIndexButtonAction(int tag) {
    selected = tag - kRowTagBase;
    table->select(selected);
    setSelectSprite();
}

// An empty list clears the panel. If the chosen row has no loaded cell, the panel is left as it
// is.
void MissionLayer::setSelectSprite() {
    if (rowCount() == 0)
        return clearDetails();
    if (!table->cellAtIndex(selected))
        return;
    showMissionItemText();
}

void MissionLayer::clearDetails() {
    description->setString("");
    progress->setString("");
    // An empty quest has no prizes, so this hides every prize icon, plate and frame.
    setGoldHeroPointString({});
    setGetBtnEnable(false);
}

// Fills the panel from the quest as the book has it now, and the button follows its done flag.
void MissionLayer::showMissionItemText() {
    const strMissionInfo* shown = GetMissionInfo();
    if (!shown)
        return;
    setSuccessString(*shown);
    setMiaoShuTextString(shown->missionId);
    setGoldHeroPointString(*shown);
    setGetBtnEnable(shown->done != 0);
}

void MissionLayer::setMiaoShuTextString(int32_t missionId) {
    // Emptied first, so a quest without a config row does not keep the text of the one before.
    description->setString("");
    if (const MissionInfo* row = MissionInfoManager::Instance()->FindMissionInfo(missionId))
        description->setString(mission::description(*row));
}

void MissionLayer::setSuccessString(const strMissionInfo& shown) {
    if (const MissionInfo* row = MissionInfoManager::Instance()->FindMissionInfo(shown.missionId))
        progress->setString(mission::progress(*row, shown));
}

// Hides all prize parts and then shows those the quest has, so nothing is left from the previous
// quest. Gold, hero points and item each have one fixed place.
void MissionLayer::setGoldHeroPointString(const strMissionInfo& shown) {
    for (engine::Node* node :
         {static_cast<engine::Node*>(goldIconSprite), static_cast<engine::Node*>(goldBack),
          static_cast<engine::Node*>(heroPointIconSprite), static_cast<engine::Node*>(heroPointBack),
          static_cast<engine::Node*>(itemFrames[0]), static_cast<engine::Node*>(itemFrames[1])})
        node->setVisible(false);
    gold->setString("");
    heroPoints->setString("");
    // Back to the plain frame, which stays in use when the item's quality lies outside 1 to 5.
    itemFrames[1]->setFrame(kEmptyItemFrame);
    for (const protocol::Msg_PrizeInfo& prize : shown.prizes) {
        if (prize.kind == kGoldPrize) {
            gold->setString(fmt::format("{}", prize.amount));
            goldIconSprite->setVisible(true);
            goldBack->setVisible(true);
        } else if (prize.kind == kHeroPointPrize) {
            heroPoints->setString(fmt::format("{}", prize.amount));
            heroPointIconSprite->setVisible(true);
            heroPointBack->setVisible(true);
        } else if (prize.kind == kItemPrize) {
            // For an item prize the amount is the item's id, not a number of pieces.
            const BaseItemInfo* item = ItemInfoManager::Instance()->FindItemInfo(prize.amount);
            if (!item)
                return;
            engine::Sprite& frame = *itemFrames[1];
            itemFrames[0]->setVisible(true);
            frame.setVisible(true);
            // The previous item's icon is a child of this frame and would stay under the new one.
            frame.removeAllChildren();
            // Quality 3 takes entry 2, pinzhi_lan.png. The bounds are tested before the cast, so 0
            // or a negative quality never becomes an index.
            if (item->quality >= 1 && item->quality <= static_cast<int32_t>(kQualityFrames.size()))
                frame.setFrame(kQualityFrames[static_cast<size_t>(item->quality - 1)]);
            addSprite(frame, item->icon + ".png", frame.contentSize().center());
        }
    }
}

// The picture and the touch state change together, so a quest still under way can't send a prize
// request from this button.
void MissionLayer::setGetBtnEnable(bool completed) {
    collect->setBackground(completed ? "btn_lqjl.png" : "btn_jxz.png");
    collect->setEnabled(completed);
}

// Sends the id of the quest, not the row, so the order of the list does not matter to the request.
void MissionLayer::touchSelectGetBtnAction() {
    if (const strMissionInfo* shown = GetMissionInfo())
        NetGetMissionPrize(shown->missionId);
}

// One handler for the close button and both tabs; an unknown tag does nothing.
void MissionLayer::touchSelectMenuButtonAction(int tag) {
    if (tag == kFirstTabTag)
        selectPageType(MISSION_MAIN);
    else if (tag == kFirstTabTag + 1)
        selectPageType(MISSION_DAILY);
    else if (tag == kCloseButtonTag)
        ui::removeUI(UITYPE_MISSION);
}

// Can be called at any time: without an open quest page it does nothing. It refreshes the marks
// alone and leaves the list and the selection as they are.
void refreshMissionMarks() {
    if (auto* quests = ui::layer<MissionLayer>(UITYPE_MISSION))
        quests->updateShowWarning();
}
