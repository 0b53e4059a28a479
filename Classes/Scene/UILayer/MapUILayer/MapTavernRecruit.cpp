// The tavern's recruiting tab: the heroes on offer as cards, and recruiting the chosen one for renown of
// its colour.

#include "Scene/UILayer/MapUILayer/MapTavernLayer.h"

#include "Config/HeroInfoManager.h"
#include "Config/MapInfoManager.h"
#include "Config/RefreshInfoManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Net/Senders/Hero.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Widget/UISlots.h"
#include "Widget/VoLabelTTF.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/base/Log.h"
#include "engine/controls/Button.h"
#include "engine/controls/TableView.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>

namespace {

// A list cell is exactly one card, so the 600 wide view of the table shows three cards at a time;
// kCardMiddle is half of this size and has to change with it.
constexpr engine::Size kCard{200, 224};
constexpr engine::Point kCardMiddle{100, 112};
constexpr int kCardTagBase = 100;
// Card tags count up from 100 and info button tags from 1000, so the two ranges stay apart and
// each handler gets its index back by subtracting its own base.
constexpr int kInfoTagBase = 1000;
constexpr int kInfoDepth = 15;
constexpr int kCardPartsDepth = 10;
constexpr int kFrameDepth = 3;
constexpr int kArrowDepth = 5;
constexpr int kRecruitPriority = -20;
// Earlier maps fill the offer only up to this many; the current map's own heroes are not cut to
// it.
constexpr size_t kMostOffers = 8;
/// Earlier maps' taverns top the offer up from this map on.
constexpr int kFirstOfferMap = 3;
constexpr float kRenownIconScale = 0.7f;
constexpr float kRenownStep = 140;
constexpr int kRenownColours = 3;

/// The heroes a map's tavern offers that the player does not own.
std::vector<int32_t> offeredAt(int mapId, bool complain) {
    std::vector<int32_t> heroes;
    const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(mapId);
    // A missing map or refresh entry gives an empty offer. The alert is raised only when the
    // caller asks for it, so recruitList reports gaps in the current map and passes over those of
    // earlier maps.
    if (!map) {
        if (complain)
            engine::alert("read map error", "");
        return heroes;
    }
    const RefreshInfo* stock = RefreshInfoManager::Instance()->FindRefreshInfo(map->refreshId);
    if (!stock) {
        if (complain)
            engine::alert("read RefreshInfo error", "");
        return heroes;
    }
    const PlayerHero& owned = *Player::Instance()->getPlayerHeroList();
    // Zeros in the stock list are skipped as empty places, and a hero counts as not owned when the
    // lookup by base id gives -1.
    for (const int32_t hero : stock->heroes)
        if (hero != 0 && owned.FindPlayerHeroInfoBaseID(hero) == -1)
            heroes.push_back(hero);
    return heroes;
}

// Grades other than the three colours count as 0 renown.
int32_t renownOfColour(int32_t grade) {
    const protocol::PlayerBaseInfo& base = Player::Instance()->getPlayerBaseInfo();
    switch (static_cast<BaseHeroInfo::Grade>(grade)) {
    case BaseHeroInfo::Grade::Blue: return base.renownBlue;
    case BaseHeroInfo::Grade::Purple: return base.renownPurple;
    case BaseHeroInfo::Grade::Gold: return base.renownGold;
    }
    return 0;
}

// Relies on Blue being the lowest and Gold the highest of the Grade values.
bool knownColour(int32_t grade) {
    return grade >= static_cast<int32_t>(BaseHeroInfo::Grade::Blue) &&
           grade <= static_cast<int32_t>(BaseHeroInfo::Grade::Gold);
}

} // namespace

std::vector<int32_t> MapTavernLayer::recruitList() {
    const int mapId = GameData::Instance()->mapId;
    std::vector<int32_t> list = offeredAt(mapId, true);
    std::ranges::sort(list, std::greater<>());
    // A full offer, or a map up to 3, needs no topping up: on map 3 the loop below would start at
    // map 2 and find nothing to add.
    if (list.size() >= kMostOffers || mapId <= kFirstOfferMap)
        return list;
    // The set drops heroes that several earlier maps share and hands them out largest id first.
    // With 30 and 12 here, 30 and 25 on map 4 and 7 on map 3, it holds 30, 25, 7; erasing 30
    // leaves 25 and 7, and the result is 30, 12, 25, 7.
    std::set<int32_t, std::greater<>> earlier;
    for (int map = mapId - 1; map >= kFirstOfferMap; --map)
        for (const int32_t hero : offeredAt(map, false))
            earlier.insert(hero);
    for (const int32_t hero : list)
        earlier.erase(hero);
    for (auto hero = earlier.begin(); hero != earlier.end() && list.size() < kMostOffers; ++hero)
        list.push_back(*hero);
    return list;
}

void MapTavernLayer::setZhaoMuHeroList() {
    recruitIds = recruitList();
    // The marks run parallel to recruitIds by index, so both are replaced together; a rebuilt tab
    // starts with no card marked.
    recruitMarks.assign(recruitIds.size(), false);
}

void MapTavernLayer::showZhaoMuPage() {
    // The ids must be ready before the table is made, as its callbacks read recruitIds for the
    // number of cards and their content.
    setZhaoMuHeroList();
    engine::LayerColor& on = *content;
    auto* wood = addPanel(on, "wood", {670, 240}, {});
    wood->setPosition(wood->contentSize().width / 2 + 64, wood->contentSize().height + 40);
    auto* glass = addPanel(on, "opacity", {490, 100}, {314, 106});
    recruitTable = addList(
        on,
        {.origin = {100, 170},
         .view = {600, 224},
         .cell = kCard,
         .horizontal = true,
         .priority = kRecruitPriority},
        [this] { return static_cast<int>(recruitIds.size()); },
        [this](engine::TableViewCell& cell, int index) { fillRecruitCard(cell, index); });
    const float arrowsY = recruitTable->position().y + kCard.height / 2;
    addListArrows(on, "arrowright.png", {80, arrowsY}, {720, arrowsY}, kArrowDepth);
    auto* enlist = addButton(on, "btnenlist.png", {}, [this] { touchclickZhaoMuBtnAction(); });
    // Placed only after creation because the position needs the button's own width: its left edge
    // ends up 8 to the right of the glass panel.
    enlist->setPosition(glass->position().x + glass->contentSize().width / 2 + 8 +
                            enlist->contentSize().width / 2,
                        glass->position().y);
    auto* title = addLabel(*glass, uiText("shengwangyouyong"), {}, FONT_SIZE_24);
    title->setAnchor(engine::anchors::kLeft);
    title->setPosition(30, glass->position().y - title->contentSize().height - 4);
    for (int colour = 0; colour < kRenownColours; ++colour) {
        // The icons stand at x 60, 200 and 340, each with its number 4 to the right of it.
        auto* icon = addSprite(*glass, renownIconFrame(colour),
                               {60 + kRenownStep * static_cast<float>(colour),
                                glass->position().y - glass->contentSize().height / 2 - 20});
        auto* label = addLabel(*glass, "1000",
                               {icon->position().x + icon->contentSize().width / 2 + 4, icon->position().y},
                               FONT_SIZE_28);
        label->setAnchor(engine::anchors::kLeft);
        renownLabels[static_cast<size_t>(colour)] = label;
    }
    // Replaces the "1000" each label was created with by the player's real renown.
    setZhaoMuWeiWang();
}

void MapTavernLayer::fillRecruitCard(engine::TableViewCell& cell, int index) {
    auto* card = addButton(
        cell, "cardBack_1.png", kCardMiddle,
        [this, index] { touchSelectListBtnAction(kCardTagBase + index); }, kPageTouch.button);
    card->setTag(kCardTagBase + index);
    auto* info = addButton(
        cell, "wenhao.png", {}, [this, index] { touchclickXinXiBtnAction(kInfoTagBase + index); },
        kPageTouch.button, kInfoDepth);
    info->setPosition(kCard.width - info->contentSize().width + 4,
                      kCard.height - info->contentSize().height + 20);
    info->setTag(kInfoTagBase + index);
    // Done before the hero lookup, so a recruited card is stamped and disabled even if its hero's
    // data is not found.
    if (recruitMarks[static_cast<size_t>(index)]) {
        addSprite(cell, "yzm.png", {190, 10}, kCardPartsDepth)->setAnchor(engine::anchors::kBottomRight);
        card->setEnabled(false);
    }
    const BaseHeroInfo* hero =
        HeroInfoManager::Instance()->FindHeroInfo(recruitIds[static_cast<size_t>(index)]);
    if (!hero)
        return;
    addNamePlate(cell, hero->grade, hero->name, {16, kCard.height - 5}, engine::anchors::kTopLeft,
                 FONT_SIZE_28, kCardPartsDepth);
    addSprite(cell, portraitFrame(*hero), {kCard.width / 2 + 16, kCard.height / 2 + 30}, kCardPartsDepth);
    auto* icon = addSprite(cell, renownIconFrame(hero->grade), {40, 26}, kCardPartsDepth);
    icon->setScale(kRenownIconScale);
    addLabel(cell, fmt::format("{}", hero->renownCost),
             {icon->position().x + icon->contentSize().width / 2 + 4, icon->position().y}, FONT_SIZE_28,
             engine::kWhite, kCardPartsDepth)
        ->setAnchor(engine::anchors::kLeft);
    // The table builds cells on demand, so the frame is set here as well as on a tap; otherwise a
    // rebuilt cell of the chosen card would come up without it.
    if (index == selected)
        recruitFrame.moveTo(cell, kCardMiddle, kFrameDepth);
}

void MapTavernLayer::touchSelectListBtnAction(int tag) {
    selected = tag - kCardTagBase;
    setSelectSprite();
}

void MapTavernLayer::setSelectSprite() {
    // With no table or no cell for the chosen card nothing moves; fillRecruitCard sets the frame
    // once that cell is built.
    if (engine::TableViewCell* cell = recruitTable ? recruitTable->cellAtIndex(selected) : nullptr)
        recruitFrame.moveTo(*cell, kCardMiddle, kFrameDepth);
}

void MapTavernLayer::touchclickXinXiBtnAction(int tag) {
    const int index = tag - kInfoTagBase;
    if (index < 0 || index >= static_cast<int>(recruitIds.size()))
        return;
    // The hero page is told which hero to show through GameData, so the id has to be stored before
    // the page is created. The chosen card stays as it was.
    GameData::Instance()->heroPageId = recruitIds[static_cast<size_t>(index)];
    ui::createUI(UITYPE_HERO_SKILL_PRO, engine::Director::shared().runningScene());
}

void MapTavernLayer::touchclickZhaoMuBtnAction() {
    if (selected < 0 || selected >= static_cast<int>(recruitIds.size()))
        return;
    const BaseHeroInfo* hero =
        HeroInfoManager::Instance()->FindHeroInfo(recruitIds[static_cast<size_t>(selected)]);
    if (!hero)
        return;
    // A grade outside the three colours is turned down with the same message as too little renown,
    // since no balance belongs to it.
    if (!knownColour(hero->grade) || renownOfColour(hero->grade) <= hero->renownCost)
        return showHover(uiText("noShengWang"));
    // Only sends the request. The stamp and the new renown numbers come with the reply, in
    // OnMsgUpdateZhaoMuResult.
    NetEnlistHero(hero->id);
}

void MapTavernLayer::OnMsgUpdateZhaoMuResult(const protocol::World2ClientEnlistHeroResult& reply) {
    const auto found = std::ranges::find(recruitIds, reply.heroId);
    if (found == recruitIds.end())
        return;
    // The mark is set whichever tab is open, but the widgets are touched only while the recruiting
    // tab is shown. The hero keeps its place in recruitIds, so the card stays, stamped, until the
    // tab is built again.
    recruitMarks[static_cast<size_t>(found - recruitIds.begin())] = true;
    if (page != PAGE_RECRUITING || !recruitTable)
        return;
    recruitTable->reload();
    setZhaoMuWeiWang();
}

void MapTavernLayer::setZhaoMuWeiWang() {
    const protocol::PlayerBaseInfo& base = Player::Instance()->getPlayerBaseInfo();
    // The order blue, purple, gold has to match the icon columns laid out by showZhaoMuPage,
    // because the labels are filled by index.
    const std::array<int32_t, kRenownColours> renown{base.renownBlue, base.renownPurple, base.renownGold};
    for (size_t colour = 0; colour < renownLabels.size(); ++colour)
        if (renownLabels[colour])
            renownLabels[colour]->setString(fmt::format("{}", renown[colour]));
}
