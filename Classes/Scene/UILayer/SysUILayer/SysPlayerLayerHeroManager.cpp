// The hero manager tab of the player page: every hero, first those in service and then those in reserve,
// the chosen one's figures, and the button that moves it between service and reserve, free while the
// player owns few heroes and for gold after a confirmation beyond that.

#include "Scene/UILayer/SysUILayer/SysPlayerLayer.h"

#include "Config/HeroInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Net/Senders/Hero.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Scene/UILayer/SysUILayer/PlayerPageSlots.h"
#include "Widget/UIHelpers.h"
#include "Widget/UISlots.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"

namespace {

constexpr engine::Size kWoodSize{670, 240};
constexpr engine::Point kWoodAt{380, 250};
constexpr engine::Point kListOrigin{75, 130};
constexpr engine::Size kListSize{610, 240};
// Two slots of 120 stacked make up the cell's height of 240.
constexpr engine::Size kColumnCell{101, 240};
constexpr float kArrowsY = 250;
constexpr float kLeftArrowInset = 45;
constexpr float kRightArrowPull = 25;
constexpr engine::Point kServiceAt{630, 76};
constexpr engine::Size kFiguresPanelSize{490, 100};
constexpr engine::Point kFiguresPanelAt{296, 76};
constexpr std::string_view kToReserve = "btnXiaChang.png";
constexpr std::string_view kToService = "btnShangChang.png";

constexpr engine::Size kSlotSize{101, 120};
constexpr engine::Point kSlotButtonAt{50.5f, 60};
constexpr engine::Point kPortraitAt{57.5f, 76};
constexpr float kServiceMarkLift = 40;
constexpr int kFrameDepth = 1;
// The portrait frame that fillRosterColumn looks for to fill heroTwoButton and heroTwoPortrait.
constexpr std::string_view kHeroTwoPortrait = "hero_2.png";
constexpr engine::Color kInvisible{0, 0, 0, 0};

constexpr engine::Point kFiguresChildAt{66, 30};
constexpr engine::Size kFiguresChildSize{460, 94};
constexpr engine::Point kNameAt{10, 89};
struct FigureAt {
    std::string_view caption;
    engine::Point at;
};
// The order must match the values array in setHeroManagerIndexText, which is paired with this one
// by index.
constexpr std::array kFigures{
    FigureAt{"level", {105, 64}}, FigureAt{"wuli", {105, 34}}, FigureAt{"zhili", {225, 34}},
    FigureAt{"fangyu", {105, 4}}, FigureAt{"shipo", {225, 4}}, FigureAt{"daibing", {345, 4}},
};

/// A player who owns fewer heroes than this puts one into service for nothing.
constexpr int kFreeHeroes = 5;
/// At most this many heroes serve at once.
constexpr int kMostInService = 5;

// Built anew from the player's list at each call, so a caller works with the heroes as they are at
// that moment.
HeroRoster roster() {
    return HeroRoster(*Player::Instance()->getPlayerHeroList());
}

} // namespace

// The weak handles are dropped first, as they belong to an earlier list; fillRosterColumn sets
// them again when it draws that hero.
void SysPlayerLayer::pageType_HeroManager() {
    heroTwoButton.reset();
    heroTwoPortrait.reset();
    addPanel(*contentNode, "wood", kWoodSize, kWoodAt);
    engine::Sprite* left = addSprite(*contentNode, "arrowright.png", {});
    // Both arrows use the same frame, mirrored for the left side. For a frame 40 wide they stand
    // at x = 65 and x = 700.
    left->setFlipX(true);
    left->setPosition(left->contentSize().width / 2 + kLeftArrowInset, kArrowsY);
    addSprite(*contentNode, "arrowright.png",
              {kListOrigin.x - kRightArrowPull + left->contentSize().width + kListSize.width, kArrowsY});
    // The column count is asked through the callback and not fixed here, so it follows the roster
    // when heroes are added or leave.
    addTabList(
        kListOrigin, kListSize, kColumnCell, true, [] { return roster().columns(); },
        [this](engine::TableViewCell& cell, int column) { fillRosterColumn(cell, column); });
    table->setTouchEnabled(true);
    // The frame is only a starting value; setHeroManagerIndexText swaps it to suit the chosen
    // hero.
    addButton(*contentNode, kToReserve, kServiceAt, [this] {
        touchSelectHeroManagerMenuButtonAction(kSlotActionTag);
    })->setTag(kSlotActionTag);
    addPanel(*contentNode, "opacity", kFiguresPanelSize, kFiguresPanelAt);
}

void SysPlayerLayer::fillRosterColumn(engine::Node& cell, int column) {
    const HeroRoster heroes = roster();
    for (int row = 0; row < kSlotsPerColumn; ++row) {
        // Slots run down a column and then on to the next. slotLayer undoes this with a fixed 2,
        // so kSlotsPerColumn has to agree with it.
        const int slot = column * kSlotsPerColumn + row;
        // Row 0 lies at y = 120 and row 1 at y = 0, as y grows upwards and the first slot belongs
        // on top.
        engine::Point layerAt{0, kSlotSize.height - kSlotSize.height * row};
        // A place past the last hero gets the background without a button, so it cannot be chosen.
        // It still carries its layer tag, so slotLayer finds it like the others.
        if (slot >= heroes.total()) {
            engine::LayerColor* empty = addColorLayer(cell, kInvisible, layerAt, kSlotSize);
            empty->setTag(kFirstSlotLayerTag + row);
            addSprite(*empty, "heroManagerBack.png", kSlotSize.center());
            continue;
        }
        const std::optional<HeroRoster::Member> member = heroes.at(slot);
        const BaseHeroInfo* info =
            member ? HeroInfoManager::Instance()->FindHeroInfo(member->heroId) : nullptr;
        if (!info)
            return;
        engine::LayerColor* layer = addColorLayer(cell, kInvisible, layerAt, kSlotSize);
        layer->setTag(kFirstSlotLayerTag + row);
        engine::Button* button = addButton(*layer, "heroManagerBack.png", kSlotButtonAt, [this, slot] {
            touchSelectHeroManagerButtonAction(kFirstSlotButtonTag + slot);
        });
        button->setZoomOnTouchDown(false);
        // For slot 0 this equals kSlotActionTag, but the button hangs in the slot's layer and not
        // directly in the content node, where the action button is looked up.
        button->setTag(kFirstSlotButtonTag + slot);
        const std::string portraitFrame = info->image + ".png";
        engine::Sprite* portrait = addSprite(*layer, portraitFrame, kPortraitAt);
        SetSpriteRect(*portrait, ICON_TAVERN);
        // Held weakly because the list owns the cell's contents; the getters give null once these
        // nodes are gone.
        if (portraitFrame == kHeroTwoPortrait) {
            heroTwoButton = button->weak();
            heroTwoPortrait = portrait->weak();
        }
        if (member->inService)
            addSprite(*layer, "upye.png", {0, button->position().y + kServiceMarkLift})
                ->setAnchor(engine::anchors::kTopLeft);
        // A cell drawn while the list scrolls gets the selection frame back here, which
        // setHeroManagerIndexText cannot do for a slot without a cell.
        if (slot == managerIndex)
            managerFrame.moveTo(*layer, button->position());
    }
}

void SysPlayerLayer::touchSelectHeroManagerButtonAction(int tag) {
    managerIndex = tag - kFirstSlotButtonTag;
    setHeroManagerIndexText(managerIndex);
}

// Shows the figures of one slot and makes it the chosen one. The child node is shared with the
// other tabs, so its size and place are set each time. If the slot has no hero, or the hero's info
// or figures are not found, the node stays empty, and the marker, the chosen index and the action
// button are left unchanged.
void SysPlayerLayer::setHeroManagerIndexText(int slot) {
    childNode->removeAllChildren();
    childNode->setContentSize(kFiguresChildSize);
    childNode->setPosition(kFiguresChildAt);
    const HeroRoster heroes = roster();
    const std::optional<HeroRoster::Member> member = heroes.at(slot);
    const BaseHeroInfo* info = member ? HeroInfoManager::Instance()->FindHeroInfo(member->heroId) : nullptr;
    if (!info)
        return;
    const std::optional<HeroProperty> figures = heroes.figures(*member);
    if (!figures)
        return;
    addLabel(*childNode, info->name, kNameAt, FONT_SIZE_24)->setAnchor(engine::anchors::kTopLeft);
    // Same order as kFigures. The loop below runs over kFigures, so an entry added there needs its
    // value here too, or the index runs past the end.
    const std::array values{figures->level, figures->force,   figures->wit,
                            figures->armor, figures->insight, figures->soldiers};
    for (size_t line = 0; line < kFigures.size(); ++line)
        addLabel(*childNode, formatText("%s%d", uiText(kFigures[line].caption), values[line]),
                 kFigures[line].at, FONT_SIZE_24)
            ->setAnchor(engine::anchors::kBottomLeft);
    // The marker leaves its old slot first. If the new slot has no cell in the list it stays off
    // until fillRosterColumn draws that slot.
    managerFrame.lift();
    engine::Node* layer = slotLayer(slot);
    // The slot's layer alone is not enough, as the layer of an empty place has no button to take
    // the position from.
    if (engine::Node* button = layer ? layer->childByTag(kFirstSlotButtonTag + slot) : nullptr)
        managerFrame.moveTo(*layer, button->position(), kFrameDepth);
    // The chosen hero's button shows its move even when its slot is scrolled out of the list.
    managerIndex = slot;
    // The button shows the move it will make: to reserve for a hero in service, to service for the
    // others.
    if (auto* service = contentNode->childByTag<engine::Button>(kSlotActionTag))
        service->setBackground(member->inService ? kToReserve : kToService);
}

void SysPlayerLayer::touchSelectHeroManagerMenuButtonAction(int tag) {
    if (tag == kSlotActionTag)
        btnClickHeroManager();
}

// Moves the chosen hero to the other group. Leaving service is asked for at once; entering it goes
// through the checks on free places, the limit and the gold, in that order.
void SysPlayerLayer::btnClickHeroManager() {
    const HeroRoster heroes = roster();
    const std::optional<HeroRoster::Member> member = heroes.at(managerIndex);
    // The roster lists the heroes in service first, so the index alone tells the group: with three
    // in service, slots 0 to 2 leave it and slot 3 onwards would enter it.
    if (managerIndex < heroes.inService()) {
        if (member)
            NetLaidoffHero(member->heroId);
        return;
    }
    if (!member)
        return;
    // The confirmation box below is given only the price, so the hero's id is kept here.
    GameData::Instance()->managedHeroId = member->heroId;
    // Can come before the limit check: whoever owns at most four heroes cannot have five in
    // service.
    if (heroes.total() < kFreeHeroes)
        return static_cast<void>(NetWordHero(member->heroId));
    if (heroes.inService() >= kMostInService)
        return showHover(uiText("heroupto5"), parent());
    const Player& player = *Player::Instance();
    const auto price = static_cast<int64_t>(player.GetUserInfo(UserInfoType::ManagerGoldPrice));
    // Gold equal to the price is enough.
    if (player.getPlayerBaseInfo().gold < price)
        return showMessage(MSGBOX_NO_GOLD, parent());
    // Nothing is sent from here for the paid case; the player has to confirm the price first.
    ui::addMsgLayer(MSGBOX_CONFIRM_WORD_HERO, parent(), textOf("upheroGold", price));
}
