// The heroes tab of the player page: the heroes in service, and for the chosen one its portrait, its four
// equipment slots with the pieces it wears and its figures. A slot opens the equipment chooser, the
// portrait the hero detail.

#include "Scene/UILayer/SysUILayer/SysPlayerLayer.h"

#include "Config/HeroInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Game/Rules/ItemFigures.h"
#include "Scene/UILayer/Common/EquipSlots.h"
#include "Scene/UILayer/Common/HeroFace.h"
#include "Widget/UISlots.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

#include <fmt/format.h>

using protocol::ItemPacketType;

namespace {

constexpr engine::Point kHeroChildAt{240, 0};
constexpr engine::Size kHeroChildSize{500, 440};
constexpr engine::Point kListOrigin{40, 30};
constexpr engine::Size kListSize{200, 320};
constexpr engine::Size kHeroCell{200, 80};
// Added to the list's x of 40 this gives 140, the middle of the 200 wide list, so both arrows
// stand over its centre.
constexpr float kArrowShift = 100;
constexpr float kPageTop = 420;
constexpr int kArrowDepth = 5;
constexpr engine::Point kNoHeroAt{450, 220};
constexpr int kNoHeroDepth = 100;
constexpr float kHeroNameSize = 32;
constexpr int kHeroNameDepth = 4;
constexpr int kRowFrameDepth = 2;

constexpr engine::Size kEquipmentChildSize{500, 400};
constexpr engine::Color kInvisible{0, 0, 0, 0};
constexpr engine::Point kEquipmentPanelAt{4, 125};
constexpr engine::Size kEquipmentPanelSize{500, 240};
constexpr engine::Size kEquipmentWoodSize{470, 240};
constexpr engine::Point kEquipmentWoodAt{235, 125};
constexpr float kPortraitInset = 132;
constexpr float kPortraitY = 125;
constexpr float kPlateInset = 10;
constexpr float kPlateDrop = 5;
constexpr float kPublicButtonInset = 30;
constexpr float kSlotInset = 30;
constexpr float kSlotGap = 30;
constexpr float kSlotLift = 5;
constexpr float kSlotRowGap = 15;

constexpr engine::Point kPropertyPanelAt{-8, 15};
constexpr engine::Size kPropertyPanelSize{500, 120};
constexpr engine::Size kFiguresBackSize{324, 112};
constexpr engine::Point kFiguresBackAt{176, 60};
constexpr engine::Size kSharesBackSize{138, 112};
constexpr engine::Point kSharesBackAt{412, 60};
constexpr engine::Point kPhysicalAt{412, 60};
constexpr engine::Point kMagicAt{412, 30};
constexpr engine::Point kShareBadgeAt{392, 90};
// A physical or magic ratio of this much or more marks a hero as wholly of that kind when the
// badge is chosen.
constexpr int32_t kWholeShare = 100;
constexpr float kFigureRowHeight = 27;
constexpr float kFigureRowShift = 0.275f;

// Folds two failures into one null: no hero at the asked place, and a hero whose id has no
// configuration row. A caller that gets a row therefore also knows that its hero pointer is not
// null.
const BaseHeroInfo* heroRow(const protocol::Msg_PlayerHeroInfo* hero) {
    return hero ? HeroInfoManager::Instance()->FindHeroInfo(hero->heroId) : nullptr;
}

// The troop arrives as a plain number, so the default branch also takes values outside the
// enumeration and gives them the same label as the remaining troop kind.
std::string_view troopIcon(int32_t troop) {
    switch (static_cast<BaseHeroInfo::Troop>(troop)) {
    case BaseHeroInfo::Troop::Archers: return "labelGongbing.png";
    case BaseHeroInfo::Troop::Cavalry: return "labelQibing.png";
    default: return "labelBubing.png";
    }
}

/// The figure rows: the first column counts down from the top, the second from its second row.
float figureRowY(int row, bool secondColumn) {
    // Row 0 of the first column gets place 3.5 and row 1 gets 2.5. Row 4 of the second column also
    // gets 2.5, so it stands level with row 1.
    const float place =
        secondColumn ? 6.0f - static_cast<float>(row) + 0.5f : 4.0f - static_cast<float>(row) - 0.5f;
    // The cast drops the fraction to keep rows on whole units: place 3.5 gives 27 * 3.775 =
    // 101.925, which becomes 101.
    return static_cast<float>(static_cast<int>(kFigureRowHeight * (place + kFigureRowShift)));
}

} // namespace

// Empties the child node, then puts the list and arrows on the page and hands over to
// setHeroIndex, which marks the row and selects the child page. Without heroes that step is
// skipped and a notice stands in its place.
void SysPlayerLayer::pageType_Hero() {
    childNode->removeAllChildren();
    childNode->setContentSize(kHeroChildSize);
    childNode->setPosition(kHeroChildAt);
    PlayerHero& heroes = *Player::Instance()->getPlayerHeroList();
    // The count is asked through a callback, so the list can follow a change in the number of
    // heroes. The callback keeps a reference to the player's hero list itself, not to a local, and
    // so may run after this method has returned.
    addTabList(
        kListOrigin, kListSize, kHeroCell, false, [&heroes] { return heroes.getHeroListNum(); },
        [this](engine::TableViewCell& cell, int row) { fillHeroRow(cell, row); });
    engine::Sprite* up = addSprite(*contentNode, "arrowup.png", {}, kArrowDepth);
    const float tabHeight = topButtons[1]->contentSize().height;
    // The height of the second tab button is part of the sum, so the tab buttons must exist before
    // this page is built.
    up->setPosition(kListOrigin.x + kArrowShift, kPageTop - up->contentSize().height - tabHeight / 2);
    engine::Sprite* down = addSprite(*contentNode, "arrowup.png", {}, kArrowDepth);
    // Both arrows use the same image; the lower one is the upper one turned over.
    down->setFlipY(true);
    down->setPosition(up->position().x, down->contentSize().height);
    if (heroes.getHeroListNum() != 0)
        setHeroIndex(heroIndex);
    else
        addLabel(*contentNode, uiText("noheroShow"), kNoHeroAt, FONT_SIZE_28, engine::kWhite, kNoHeroDepth);
}

// Fills one list cell. The button goes in before the hero is looked up, so a row without a
// configuration row still shows its background and can be tapped; it only lacks the name and the
// frame.
void SysPlayerLayer::fillHeroRow(engine::Node& cell, int row) {
    engine::Button* back = addButton(cell, "cellback.png", kHeroCell.center(),
                                     [this, row] { touchSysPlayerListIconButtonAction(row); });
    back->setTag(row);
    const BaseHeroInfo* info = heroRow(Player::Instance()->getPlayerHeroList()->FindHeroInfoForIndex(row));
    if (!info)
        return;
    addLabel(cell, info->name, kHeroCell.center(), kHeroNameSize, engine::kWhite, kHeroNameDepth);
    if (row == heroIndex)
        heroFrame.moveTo(cell, heroFrame.sprite()->contentSize().center(), kRowFrameDepth);
}

// Row taps count only while the heroes tab is the open page; on another page the chosen index
// stays as it was.
void SysPlayerLayer::touchSysPlayerListIconButtonAction(int tag) {
    if (page == PAGE_HEROES)
        setHeroIndex(tag);
}

// Stores the choice before anything is redrawn, because the row filling and the panels read
// heroIndex to learn which hero is meant.
void SysPlayerLayer::setHeroIndex(int hero) {
    heroIndex = hero;
    // The one frame is taken off the old row first. If the new row has no cell at the moment, the
    // frame stays off the list until fillHeroRow fills that row and puts it back.
    heroFrame.lift();
    if (engine::TableViewCell* cell = table ? table->cellAtIndex(hero) : nullptr)
        heroFrame.moveTo(*cell, kHeroCell.center(), kRowFrameDepth);
    // The chosen hero's panels show even when its row is scrolled out of the list.
    selectPageChildType(child);
}

// Builds the portrait with its slots, then the figures below, for the hero at heroIndex. If the
// hero or its configuration row is missing, only the child's size has changed and no panel is
// added.
void SysPlayerLayer::pageType_Hero_Equit() {
    childNode->setContentSize(kEquipmentChildSize);
    const protocol::Msg_PlayerHeroInfo* hero =
        Player::Instance()->getPlayerHeroList()->FindHeroInfoForIndex(heroIndex);
    const BaseHeroInfo* info = heroRow(hero);
    if (!info)
        return;
    auto panel = engine::LayerColor::create(kInvisible, kEquipmentPanelSize);
    panel->setPosition(kEquipmentPanelAt);
    addPanel(*panel, "wood", kEquipmentWoodSize, kEquipmentWoodAt);

    engine::Button* portrait =
        addButton(*panel, "backHeroIcon.png", {}, [this] { touchSelectEquitButtonAction(kPortraitTag); });
    portrait->setTag(kPortraitTag);
    const engine::Size portraitSize = portrait->contentSize();
    // The button is created without a place because its x depends on its own width, which is known
    // only once its image is loaded.
    portrait->setPosition(portraitSize.width / 2 + kPortraitInset, kPortraitY);
    engine::Sprite* plate = addSprite(*portrait, fmt::format("nameback{}.png", info->grade), {});
    const engine::Size plateSize = plate->contentSize();
    // The plate is a child of the portrait, so this place is counted within the portrait and moves
    // along with it.
    plate->setPosition(plateSize.width / 2 + kPlateInset,
                       portraitSize.height - plateSize.height / 2 - kPlateDrop);
    addPlateName(*plate, info->name);
    addSprite(*portrait, "publicbutton.png",
              {portraitSize.width - kPublicButtonInset, portraitSize.height - kPublicButtonInset});
    addSprite(*portrait, info->image + ".png", portraitSize.center());

    // This sprite is made only to be measured; the places of all the slots are worked out from the
    // size of the first frame.
    const engine::Size slotSize = engine::Sprite::create(kSlotFrames[0])->contentSize();
    // The slot number travels as a tag: slot 2 is sent as kFirstSlotTag + 2, and
    // touchSelectEquitButtonAction subtracts the base again. Both sides must use the same base.
    EquipSlotsLayout slots{.onSlot = [this](int slot) { touchSelectEquitButtonAction(kFirstSlotTag + slot); },
                           .slotTagBase = kFirstSlotTag};
    // The remainder picks the column and the quotient the row, so slot 3 is right and lower. The
    // columns lie a portrait's width plus 30 apart, edge to edge, which leaves room for the
    // portrait between them.
    for (int slot = 0; slot < kEquipSlots; ++slot)
        slots.at[static_cast<size_t>(slot)] = {
            slotSize.width / 2 + kSlotInset +
                static_cast<float>(slot % 2) * (portraitSize.width + slotSize.width + kSlotGap),
            portrait->position().y + portraitSize.height / 4 + kSlotLift -
                static_cast<float>(slot / 2) * (portraitSize.height / 2 + kSlotRowGap)};
    addEquipSlots(*panel, hero, slots);
    childNode->addChild(panel, 0, kEquipmentPanelTag);
    // The figures can be missing while the equipment is shown, so a null here just leaves that
    // part of the page out.
    if (engine::Ref<engine::Node> figures = showHeroProperty())
        childNode->addChild(std::move(figures));
}

// Builds the figures panel without attaching it; the caller adds it to the page. Returns null when
// the hero, its computed figures or its configuration row is missing.
engine::Ref<engine::Node> SysPlayerLayer::showHeroProperty() {
    auto panel = engine::LayerColor::create(kInvisible, kPropertyPanelSize);
    panel->setPosition(kPropertyPanelAt);
    addPanel(*panel, "opacity", kFiguresBackSize, kFiguresBackAt);
    addPanel(*panel, "opacity", kSharesBackSize, kSharesBackAt);
    const protocol::Msg_PlayerHeroInfo* hero =
        Player::Instance()->getPlayerHeroList()->FindHeroInfoForIndex(heroIndex);
    if (!hero)
        return nullptr;
    // Records whose page is open. btnHeroEquitisShow finds the hero through this id and not
    // through heroIndex, so it must be set before a slot can be tapped.
    GameData::Instance()->heroPageId = hero->heroId;
    const std::optional<HeroProperty> figures =
        Player::Instance()->getPlayerHeroList()->GetHeroProperty(hero->heroId);
    const BaseHeroInfo* info = heroRow(hero);
    if (!figures || !info)
        return nullptr;
    // Gives a figure two places, the second 75 to the right of the first and 1 lower. Row 0 gets
    // {45, 101} and {120, 100}.
    const auto line = [](std::string_view label, int32_t value, int row, bool second) {
        const float x = second ? 203 : 45;
        const float y = figureRowY(row, second);
        return PropertyLine{label, value, {x, y}, {x + 75, y - 1}};
    };
    // Rows 0 to 3 fill the first column; rows 4 and 5 stand in the second, beside rows 1 and 2.
    const std::array lines{
        line("labelLev.png", figures->level, 0, false),
        line("labelWuli.png", figures->force, 1, false),
        line("labelHujia.png", figures->armor, 2, false),
        line(troopIcon(info->troop), figures->soldiers, 3, false),
        line("labelZhili.png", figures->wit, 4, true),
        line("labelShipo.png", figures->insight, 5, true),
    };
    addPropertyLines(*panel, lines, {.plateScale = {0.9f, 0.9f}, .drop = 0});
    addLabel(*panel, formatText("%d%s", info->physicalRatio, uiText("herotext1")), kPhysicalAt, FONT_SIZE_18);
    addLabel(*panel, formatText("%d%s", info->magicRatio, uiText("herotext2")), kMagicAt, FONT_SIZE_18);
    // Magic is tested first, so it wins if both ratios reach 100. A hero split 60 to 40 reaches
    // neither test and gets the last badge.
    const std::string_view badge = info->magicRatio >= kWholeShare      ? "ms.png"
                                   : info->physicalRatio >= kWholeShare ? "mj.png"
                                                                        : "ts.png";
    addSprite(*panel, badge, kShareBadgeAt);
    return panel;
}

// Sorts taps by tag range and ignores tags that are neither a slot nor the portrait. The slot must
// be stored before btnHeroEquitisShow runs, since that method takes it from GameData and has no
// parameter for it.
void SysPlayerLayer::touchSelectEquitButtonAction(int tag) {
    if (tag >= kFirstSlotTag && tag < kFirstSlotTag + kEquipSlots) {
        GameData::Instance()->equipSlot = tag - kFirstSlotTag;
        btnHeroEquitisShow();
    } else if (tag == kPortraitTag) {
        ui::createUI(UITYPE_HERO_SKILL_PRO, engine::Director::shared().runningScene());
    }
}

// Opens the chooser only if it would have something to offer: the piece already in the slot, or an
// unworn piece that fits it.
void SysPlayerLayer::btnHeroEquitisShow() {
    const GameData& data = *GameData::Instance();
    const protocol::Msg_PlayerHeroInfo* hero =
        Player::Instance()->getPlayerHeroList()->FindHeroInfo(data.heroPageId);
    // The range check comes before the slot is cast and used as an index into the hero's
    // equipment.
    if (!hero || data.equipSlot < 0 || data.equipSlot >= kEquipSlots)
        return;
    const auto slot = static_cast<HeroEquipType>(data.equipSlot);
    const PlayerItem& items = *Player::Instance()->getPlayerItemList();
    int candidates = 0;
    // A worn piece counts as a candidate, so a filled slot opens the chooser even when no spare
    // piece fits. A result of 0 or more is a found position.
    if (items.FindItemReturnInt(ItemPacketType::Equipment, hero->equipment[static_cast<size_t>(slot)]) >= 0)
        ++candidates;
    for (int position : items.getUnEquitItem()) {
        const protocol::Msg_PlayerItemInfo* piece =
            items.FindItemForIndex(ItemPacketType::Equipment, position);
        // A piece that can't be resolved ends the whole check, and the chooser stays shut whatever
        // was counted before.
        if (!piece || !ItemInfoManager::Instance()->FindItemInfo(piece->baseId))
            return;
        if (fitsSlot(slot, piece->baseId))
            ++candidates;
    }
    if (candidates > 0)
        ui::createUI(UITYPE_SELECT_EQUIP, engine::Director::shared().runningScene());
}
