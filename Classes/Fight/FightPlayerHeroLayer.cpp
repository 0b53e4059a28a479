/*
 * Lets the player pick a hero for the tapped formation cell. init builds a list of positions in
 * the player's hero list, then a table over it, and draws the page for row 0. A tap on another row
 * goes through selectRow to setHeroIndex, which has pageType_Equit and showHeroProperty draw
 * portrait, equipment and figures again. The shown hero's id is left in GameData as heroPageId and
 * a tapped slot as equipSlot; btnHeroEquitisShow reads both back. The line-up button hands its
 * choice to the fight links and closes the page.
 */
#include "Fight/FightPlayerHeroLayer.h"

#include "Config/HeroInfoManager.h"
#include "Config/ItemInfoManager.h"
#include "Config/TextFormat.h"
#include "Fight/FightLinks.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Widget/UIBuilders.h"
#include "Widget/UISlots.h"
#include "Widget/VoLabelTTF.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace {
constexpr int kShieldPriority = -33;
constexpr int kButtonPriority = -34;
constexpr int kTablePriority = -35;
constexpr int kOverlayDepth = 5;

constexpr engine::Point kCloseAt{754, 426};
constexpr engine::Point kContainerAt{244, 44};
constexpr engine::Size kContainerSize{480, 350};
constexpr engine::Point kArrowUpAt{160, 382};
constexpr engine::Point kArrowDownAt{160, 60};
constexpr engine::Point kTableAt{60, 60};
constexpr engine::Size kTableSize{200, 320};
constexpr engine::Point kCellCentre{100, 40};
constexpr float kRowNameSize = 32;
constexpr int kRowNameDepth = 4;
// The chosen row's marker lies over its button and under its name.
constexpr int kMarkerDepth = 2;

constexpr engine::Point kWoodAt{255, 236};
constexpr engine::Size kWoodSize{470, 240};
constexpr float kPortraitY = 234;
constexpr float kPortraitShift = 150;
constexpr float kPlateInset = 10;
constexpr float kPlateDrop = 5;
constexpr float kInfoMarkInset = 30;

/// The four equipment slots, their buttons and the item ids that fit them.
struct SlotLook {
    std::string_view frame;
    engine::Point at;
    int32_t lowestId, highestId;
};
// The order is the slot number: it indexes hero->equipment and gives the tags from kFirstSlotTag
// up, so the rows cannot be sorted by id. Slot 1 takes 3000 to 3999 while slot 2 takes 2000 to
// 2999. Slot 0 has no lower bound, and an id of 5000 or more fits no slot.
constexpr std::array<SlotLook, 4> kSlots{{
    {"btnWuQi.png", {92, 288}, std::numeric_limits<int32_t>::min(), 1999},
    {"btnKuiJia.png", {422, 288}, 3000, 3999},
    {"btnFaBao.png", {92, 182}, 2000, 2999},
    {"btnShuJi.png", {422, 182}, 4000, 4999},
}};
constexpr std::array<std::string_view, 5> kQualityFrames{"pinzhi_bai.png", "pinzhi_lv.png", "pinzhi_lan.png",
                                                         "pinzhi_huang.png", "pinzhi_cheng.png"};
constexpr float kLevelTextSize = 22;

constexpr engine::Point kPropertyAt{-8, 15};
constexpr engine::Size kPropertySize{500, 120};
constexpr engine::Point kPropertyPanelAt{185, 45};
constexpr engine::Size kPropertyPanelSize{310, 112};
constexpr engine::Point kLineUpAt{414, 60};
constexpr float kValueBackScaleX = 0.95f;
constexpr float kValueBackScaleY = 0.9f;
constexpr int kValueDepth = 1;

bool fitsSlot(int slot, int32_t itemId) {
    // Both ends count: 1999 fits slot 0 and 2000 fits slot 2. The slot must be 0 to 3;
    // btnHeroEquitisShow tests that before it calls.
    const SlotLook& look = kSlots[size_t(slot)];
    return itemId >= look.lowestId && itemId <= look.highestId;
}

// A troop other than archers or cavalry gets the default picture, so the soldiers figure has a
// label for any value.
std::string_view troopLabel(int troop) {
    switch (troop) {
    case int(BaseHeroInfo::Troop::Archers): return "labelGongbing.png";
    case int(BaseHeroInfo::Troop::Cavalry): return "labelQibing.png";
    default: return "labelBubing.png";
    }
}

PlayerHero& heroes() {
    return *Player::Instance()->getPlayerHeroList();
}

PlayerItem& bags() {
    return *Player::Instance()->getPlayerItemList();
}
} // namespace

bool FightPlayerHeroLayer::init() {
    // Row 0 counts as touched and selected from the start, so a first tap on it changes nothing.
    // That is why init draws the page itself at the end.
    touchedRow = 0;
    selected = 0;

    const PageFrame frame = addPageFrame(
        *this, {.touch = {kShieldPriority, kButtonPriority, kTablePriority}, .closeAt = kCloseAt});
    backgroundPanel = frame.group;
    closeButton = frame.close;
    auto container = engine::LayerColor::create(engine::Color{0, 255, 255, 0}, kContainerSize);
    container->setPosition(kContainerAt);
    pageContainer = container.get();
    addChild(container, kOverlayDepth);
    addSprite(*this, "arrowup.png", kArrowUpAt)->setZOrder(kOverlayDepth);
    engine::Sprite* down = addSprite(*this, "arrowup.png", kArrowDownAt);
    down->setFlipY(true);
    down->setZOrder(kOverlayDepth);

    // The rows must exist before the table, whose callbacks read them through rowCount and
    // fillRow.
    initHeroListVector();
    heroTable = addList(
        *this, {.origin = kTableAt, .view = kTableSize, .cell = kCellSize, .priority = kTablePriority},
        [this] { return rowCount(); }, [this](engine::TableViewCell& cell, int row) { fillRow(cell, row); },
        [this](int row) { selectRow(row); });
    heroTable->setMarker(engine::Sprite::create("cellback_select.png"), kCellCentre, kMarkerDepth);
    pageType_Equit();
    return true;
}

// Rows hold positions in the hero list, not hero ids. The hero of the tapped cell goes first and
// the others keep their order: with four heroes and the cell's hero at position 2, the rows are 2,
// 0, 1, 3. The loop leaves that position out so that no hero is listed twice.
void FightPlayerHeroLayer::initHeroListVector() {
    rows.clear();
    const int first = heroes().FindHeroInfoReturnIndex(queueHeroId());
    rows.push_back(first);
    for (int position = 0; position < Player::Instance()->getPlayerHeroNum(); ++position)
        if (position != first)
            rows.push_back(position);
}

int FightPlayerHeroLayer::rowCount() const {
    // The list was built when the page opened; a hero added since has no row.
    return std::min(heroes().getHeroListNum(), int(rows.size()));
}

void FightPlayerHeroLayer::fillRow(engine::TableViewCell& cell, int row) {
    // The row number travels as a tag: row 3 gets 103, and touchSelectListButtonAction takes the
    // 100 off again.
    engine::Button* button = addButton(
        cell, "cellback.png", kCellCentre, [this, row] { touchSelectListButtonAction(row + kFirstRowTag); },
        kButtonPriority);
    button->setTag(row + kFirstRowTag);
    const protocol::Msg_PlayerHeroInfo* hero =
        size_t(row) < rows.size() ? heroes().FindHeroInfoForIndex(rows[size_t(row)]) : nullptr;
    // Without a hero record or a config row the name is left empty, but the row keeps its button.
    const BaseHeroInfo* info = hero ? HeroInfoManager::Instance()->FindHeroInfo(hero->heroId) : nullptr;
    addLabel(cell, info ? info->name : std::string(), kCellCentre, kRowNameSize, engine::kWhite,
             kRowNameDepth);
}

void FightPlayerHeroLayer::touchSelectListButtonAction(int tag) {
    selectRow(tag - kFirstRowTag);
}

void FightPlayerHeroLayer::selectRow(int row) {
    // A tap reaches both the table and the row's button: it acts once.
    if (row == touchedRow)
        return;
    touchedRow = row;
    setHeroIndex(row);
}

// Redraws even for the row already selected, because the test for a repeated tap lies in
// selectRow. The selection is stored first, since pageType_Equit finds its hero through it.
void FightPlayerHeroLayer::setHeroIndex(int row) {
    selected = row;
    heroTable->select(row);
    pageType_Equit();
}

const protocol::Msg_PlayerHeroInfo* FightPlayerHeroLayer::selectedHero() const {
    if (selected < 0 || size_t(selected) >= rows.size())
        return nullptr;
    // The record is looked up anew on each call, so a redraw after a server update works from the
    // current list. Callers must expect null.
    return heroes().FindHeroInfoForIndex(rows[size_t(selected)]);
}

void FightPlayerHeroLayer::pageType_Equit() {
    // The page is emptied and built again, for a new selection and for an update of the same hero
    // alike. The line-up button is among the removed children, so its pointer is cleared at once;
    // it stays null if the page ends early below.
    pageContainer->removeAllChildren();
    lineUpButton = nullptr;
    addPanel(*pageContainer, "wood", kWoodSize, kWoodAt);
    // Without a hero, or without its config row, the page ends as a bare wood panel and heroPageId
    // keeps its former value.
    const protocol::Msg_PlayerHeroInfo* hero = selectedHero();
    if (!hero)
        return;
    const BaseHeroInfo* row = HeroInfoManager::Instance()->FindHeroInfo(hero->heroId);
    if (!row)
        return;
    GameData::Instance()->heroPageId = hero->heroId;

    // Created at x 0 because the frame's width is known only once the button exists. It is then
    // moved so that its left edge stays at 150: a frame 200 wide is centred at x 250.
    engine::Button* portrait = addButton(
        *pageContainer, "backHeroIcon.png", {0, kPortraitY},
        [this] { touchSelectEquitButtonAction(kPortraitTag); }, kButtonPriority);
    portrait->setTag(kPortraitTag);
    const engine::Size frame = portrait->contentSize();
    portrait->setPosition(frame.width / 2 + kPortraitShift, kPortraitY);
    engine::Sprite* plate = addSprite(*portrait, formatText("nameback%d.png", row->grade), {});
    const engine::Size plateSize = plate->contentSize();
    // Puts the plate into the portrait's top left corner, 10 in from the left and 5 down from the
    // top.
    plate->setPosition(plateSize.width / 2 + kPlateInset, frame.height - plateSize.height / 2 - kPlateDrop);
    addTextBox(*plate, row->name, fraction(*plate, 0.5f, 0.5f), plateSize, FONT_SIZE_28,
               engine::HAlign::Center);
    addSprite(*portrait, "publicbutton.png", {frame.width - kInfoMarkInset, frame.height - kInfoMarkInset});
    addSprite(*portrait, row->image + ".png", fraction(*portrait, 0.5f, 0.5f));

    for (int slot = 0; slot < int(kSlots.size()); ++slot) {
        const SlotLook& look = kSlots[size_t(slot)];
        const int tag = kFirstSlotTag + slot;
        engine::Button* button = addButton(
            *pageContainer, look.frame, look.at, [this, tag] { touchSelectEquitButtonAction(tag); },
            kButtonPriority);
        button->setTag(tag);
        // The guid leads to the item in the equipment bag, and its baseId to the config row. A
        // guid of zero or less means that nothing is worn. If a step fails, the slot keeps its
        // plain button, which can still be tapped.
        const int64_t guid = hero->equipment[size_t(slot)];
        const protocol::Msg_PlayerItemInfo* worn =
            guid > 0 ? bags().FindItemByGuid(protocol::ItemPacketType::Equipment, guid) : nullptr;
        const BaseItemInfo* item = worn ? ItemInfoManager::Instance()->FindItemInfo(worn->baseId) : nullptr;
        if (!item)
            continue;
        // Quality counts from 1 and the frames from 0: quality 3 takes index 2, pinzhi_lan.png. A
        // quality below 1 or above 5 gets no frame, which keeps the index inside the array.
        if (item->quality >= 1 && size_t(item->quality) <= kQualityFrames.size())
            addSprite(*button, kQualityFrames[size_t(item->quality - 1)], fraction(*button, 0.5f, 0.5f));
        engine::Sprite* icon = addSprite(*pageContainer, item->icon + ".png", look.at);
        // Level 0 shows no badge. Otherwise the badge and its number sit on the icon's top left
        // corner.
        if (worn->level != 0) {
            const engine::Point corner{0, icon->contentSize().height};
            addSprite(*icon, "queuebackSpr.png", corner);
            addLabel(*icon, formatText("%d", worn->level), corner, kLevelTextSize);
        }
    }
    if (auto properties = showHeroProperty())
        pageContainer->addChild(properties);
}

// There are three outcomes. No hero or no config row gives null, and the caller adds nothing. No
// figures gives a layer with only its backing panel and no line-up button. Otherwise the button is
// made and the six values are filled in.
engine::Ref<engine::Node> FightPlayerHeroLayer::showHeroProperty() {
    auto layer = engine::LayerColor::create(engine::Color{0, 255, 0, 0}, kPropertySize);
    layer->setPosition(kPropertyAt);
    addPanel(*layer, "opacity", kPropertyPanelSize, kPropertyPanelAt);
    const protocol::Msg_PlayerHeroInfo* hero = selectedHero();
    if (!hero)
        return nullptr;
    GameData::Instance()->heroPageId = hero->heroId;
    const std::optional<HeroProperty> figures = heroes().GetHeroProperty(hero->heroId);
    if (!figures)
        return layer;
    const BaseHeroInfo* row = HeroInfoManager::Instance()->FindHeroInfo(hero->heroId);
    if (!row)
        return nullptr;
    const bool standsInCell = queueHeroId() == hero->heroId;
    // The button goes straight into pageContainer, not into the returned layer, so it is already
    // on the page before the caller adds the panel.
    lineUpButton = addButton(
        *pageContainer, standsInCell ? "btnXiaChang.png" : "btnShangChang.png", kLineUpAt,
        [this] { touchSelectHeroManagerMenuButtonAction(kLineUpTag); }, kButtonPriority);
    lineUpButton->setTag(kLineUpTag);

    struct Line {
        std::string_view label;
        int32_t value;
        engine::Point icon, text;
    };
    // Four lines stand in the left column and two in the right, 27 apart. Each number is 72 to the
    // right of its label and 1 lower.
    const std::array<Line, 6> lines{{
        {"labelLev.png", figures->level, {60, 86}, {132, 85}},
        {"labelWuli.png", figures->force, {60, 59}, {132, 58}},
        {"labelHujia.png", figures->armor, {60, 32}, {132, 31}},
        {troopLabel(row->troop), figures->soldiers, {60, 5}, {132, 4}},
        {"labelZhili.png", figures->wit, {210, 59}, {282, 58}},
        {"labelShipo.png", figures->insight, {210, 32}, {282, 31}},
    }};
    for (const Line& line : lines) {
        addSprite(*layer, line.label, line.icon);
        engine::Sprite* back = addSprite(*layer, "textBack.png", line.text);
        back->setScale(kValueBackScaleX, kValueBackScaleY);
        addLabel(*layer, formatText("%d", line.value), line.text, FONT_SIZE_18)->setZOrder(kValueDepth);
    }
    return layer;
}

void FightPlayerHeroLayer::touchSelectMenuButtonAction(int tag) {
    if (tag == kCloseTag)
        btnClickClose();
}

void FightPlayerHeroLayer::btnClickClose() {
    ui::removeUI(UITYPE_FIGHT_PLAYER_HERO);
}

void FightPlayerHeroLayer::touchSelectHeroManagerMenuButtonAction(int tag) {
    if (tag != kLineUpTag)
        return;
    const protocol::Msg_PlayerHeroInfo* hero = selectedHero();
    if (!hero)
        return;
    // The cell is asked again at the tap; the picture on the button does not decide. A hero
    // already standing there is taken out, and another one is put in if it has a config row.
    // Without that row the page stays open and the cell is left as it was.
    if (queueHeroId() == hero->heroId) {
        setQueueHero(-1);
    } else {
        if (!HeroInfoManager::Instance()->FindHeroInfo(hero->heroId))
            return;
        setQueueHero(hero->heroId);
    }
    ui::removeUI(UITYPE_FIGHT_PLAYER_HERO);
}

void FightPlayerHeroLayer::touchSelectEquitButtonAction(int tag) {
    if (tag >= kFirstSlotTag && tag <= kLastSlotTag) {
        // The slot is the tag's distance from kFirstSlotTag: 10003 gives slot 2. It must be stored
        // before the call, which reads it back from GameData.
        GameData::Instance()->equipSlot = tag - kFirstSlotTag;
        return btnHeroEquitisShow();
    }
    if (tag == kPortraitTag)
        ui::createUI(UITYPE_HERO_SKILL_PRO, engine::Director::shared().runningScene());
}

void FightPlayerHeroLayer::btnHeroEquitisShow() {
    // The selected hero only decides whether to go on. The equipment tested below is that of
    // heroPageId, which drawing the page set.
    const protocol::Msg_PlayerHeroInfo* selectedRecord = selectedHero();
    if (!selectedRecord || !HeroInfoManager::Instance()->FindHeroInfo(selectedRecord->heroId))
        return;
    const GameData& data = *GameData::Instance();
    const int slot = data.equipSlot;
    const protocol::Msg_PlayerHeroInfo* hero = heroes().FindHeroInfo(data.heroPageId);
    if (!hero || slot < 0 || size_t(slot) >= kSlots.size())
        return;
    constexpr auto kBag = protocol::ItemPacketType::Equipment;
    // The count only has to exceed zero for the selection page to open. The piece worn in the slot
    // counts, and so does an unworn piece whose id fits. For slot 1 with nothing worn, unworn
    // pieces 1500 and 3200 give one candidate, which is enough.
    int candidates = 0;
    if (bags().FindItemReturnInt(kBag, hero->equipment[size_t(slot)]) >= 0)
        ++candidates;
    for (int position : bags().getUnEquitItem()) {
        const protocol::Msg_PlayerItemInfo* piece = bags().FindItemForIndex(kBag, position);
        if (!piece || !ItemInfoManager::Instance()->FindItemInfo(piece->baseId))
            return;
        if (fitsSlot(slot, piece->baseId))
            ++candidates;
    }
    if (candidates > 0)
        ui::createUI(UITYPE_SELECT_EQUIP, engine::Director::shared().runningScene());
}
