// The art-of-war hall's training tab: the heroes in a row of tiles, the chosen one's figures now and at
// the next level, the hero points, and the two trainings.

#include "Scene/UILayer/MapUILayer/BingShuUPLayer.h"

#include "Config/HeroInfoManager.h"
#include "Config/LvlExpInfoManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Game/Rules/DesignSize.h"
#include "Game/Rules/HeroGrowth.h"
#include "Net/Senders/Service.h"
#include "Scene/UILayer/Common/FigureLabels.h"
#include "Scene/UILayer/Common/HeroFace.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Widget/VoLabelTTF.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/controls/TableView.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

namespace {

// The panel is both hidden and moved: showXunLianPage sets it at kShown, while buildTrainingPanel
// and hideXunLianPage put it at kAway, 1000 units to the left.
constexpr engine::Point kShown{0, 0};
constexpr engine::Point kAway{-1000, 0};
constexpr engine::Size kHeroTile{184, 224};
constexpr TouchLevels kTouch{-15, -19, -20};
constexpr int kTileButtonPriority = -16;
constexpr int kFaceDepth = 2;
constexpr int kSoulsTag = 99;
constexpr int kLevelTag = 77;
constexpr engine::Point kLevelAt{152, 68};
constexpr engine::Color kGrey{55, 55, 55};
constexpr float kPointsIconScale = 0.6f;
constexpr float kPlateOverlap = 10;

// Ties a text key to a pointer to a member of HeroFigures, so that one loop can read the same
// figure from the hero's present level and from the next. The share places the label within the
// figures panel.
struct HeroFigure {
    const char* key;
    int32_t HeroFigures::*figure;
    engine::Point share;
};
// Force and armour below, wit and see above.
constexpr std::array<HeroFigure, 4> kHeroFigures{{
    {"wuli", &HeroFigures::force, {0.03f, 0.26f}},
    {"fangyu", &HeroFigures::armor, {0.53f, 0.26f}},
    {"zhili", &HeroFigures::wit, {0.03f, 0.56f}},
    {"shipo", &HeroFigures::insight, {0.53f, 0.56f}},
}};

// Refuses a negative index before the list is asked. The result can be null, so every caller tests
// it before use.
const protocol::Msg_PlayerHeroInfo* heroAt(int index) {
    return index >= 0 ? Player::Instance()->getPlayerHeroList()->FindHeroInfoForIndex(index) : nullptr;
}

std::string heroPointsLine() {
    return fmt::format("{}", Player::Instance()->getPlayerBaseInfo().heroPoints);
}

} // namespace

// Builds the panel out of view and keeps the pointers which the update methods write to, so it has
// to run before any of them. The list asks for the number of heroes and fills its tiles through
// the two callbacks.
void BingShuUPLayer::buildTrainingPanel() {
    auto panel = engine::Layer::create();
    panel->setContentSize(kDesignPage);
    panel->setPosition(kAway);
    trainingPanel = panel.get();
    addChild(std::move(panel), 1);
    engine::Layer& on = *trainingPanel;

    addPanel(on, "wood", {638, 242}, {401, 278});
    auto* figures = addPanel(on, "opacity", {310, 100}, {240, 100});
    heroTable = addList(
        on,
        {.origin = {124, 166},
         .view = {552, 224},
         .cell = kHeroTile,
         .horizontal = true,
         .priority = kTouch.list},
        [] { return Player::Instance()->getPlayerHeroNum(); },
        [this](engine::TableViewCell& cell, int index) { fillHeroTile(cell, index); });
    // The attribute labels and kHeroFigures share their index and must stay the same length, four.
    // Each next-level label is a child of its attribute label, so it moves with it; its place is
    // set later, once the text is known.
    for (size_t line = 0; line < attributeLabels.size(); ++line) {
        attributeLabels[line] =
            addLabel(*figures, "", fraction(*figures, kHeroFigures[line].share.x, kHeroFigures[line].share.y),
                     FONT_SIZE_22, engine::kWhite, 1);
        attributeLabels[line]->setAnchor(engine::anchors::kLeft);
        nextLabels[line] = addLabel(*attributeLabels[line], "", {}, FONT_SIZE_22, kGainColour, 1);
        nextLabels[line]->setAnchor(engine::anchors::kLeft);
    }
    auto* pointsIcon = addSprite(*figures, "heroPointIcon.png", {180, 84});
    pointsIcon->setScale(kPointsIconScale);
    auto* plate = addSprite(*figures, "textBack.png", {});
    // Sets the plate to the right of the icon, drawn in by kPlateOverlap. With content widths of
    // 40 for the icon and 100 for the plate, x is 180 + 20 + 50 - 10 = 240.
    plate->setPosition(pointsIcon->position().x + 0.5f * pointsIcon->contentSize().width +
                           0.5f * plate->contentSize().width - kPlateOverlap,
                       pointsIcon->position().y);
    heroPoints = addLabel(*plate, heroPointsLine(), plate->contentSize().center());
    addListArrows(on, "arrowright.png", {100, 264}, {700, 264}, 0);
    freeTraining = addButton(
        on, "btnbetrain.png", {658, 98}, [this] { touchYesAction(); }, kTouch.button);
    addButton(
        on, "btnmoneydo.png", {488, 98}, [this] { touchYesMAction(); }, kTouch.button);
    // Comes last because it writes to the free training button, the points label and the attribute
    // labels, which must all exist by then.
    updateExpCache();
}

// The backdrop is shown exactly when this panel is not, so the two methods must stay mirror images
// of each other.
void BingShuUPLayer::showXunLianPage() {
    trainingPanel->setVisible(true);
    trainingPanel->setPosition(kShown);
    backdrop->setVisible(false);
}

void BingShuUPLayer::hideXunLianPage() {
    trainingPanel->setVisible(false);
    trainingPanel->setPosition(kAway);
    backdrop->setVisible(true);
}

// Needs the hero, its configuration row and the row for its level. If one of them is missing, the
// caption is returned without a number.
std::string BingShuUPLayer::soulsLine(int index) const {
    const auto* hero = heroAt(index);
    const BaseHeroInfo* row = hero ? HeroInfoManager::Instance()->FindHeroInfo(hero->heroId) : nullptr;
    const LvlExpInfo* level = hero ? LvlExpInfoManager::Instance()->FindLvlExpInfo(hero->level) : nullptr;
    if (!row || !level)
        return uiText("dangqianxuyaojianghun");
    return formatText("%s%d", uiText("dangqianxuyaojianghun"), soulsNeeded(*row, level->heroSoul));
}

// The frame button is made and tagged before the hero is looked up, so a tile whose hero has no
// configuration row still gets its button but no portrait, name or labels.
void BingShuUPLayer::fillHeroTile(engine::TableViewCell& cell, int index) {
    auto* button = addButton(
        cell, "cardBack_0.png", {}, [this, index] { touchSelectTechButtonAction(kFirstTileTag + index); },
        kTileButtonPriority);
    button->setPosition(button->contentSize().center());
    button->setTag(kFirstTileTag + index);
    const auto* hero = heroAt(index);
    const BaseHeroInfo* row = hero ? HeroInfoManager::Instance()->FindHeroInfo(hero->heroId) : nullptr;
    if (!row)
        return;
    addSprite(*button, portraitFrame(*row), {106, 126}, kFaceDepth);
    addSprite(*button, namePlateFrame(row->grade), {36, 156}, kFaceDepth);
    // Our labels draw no outline, so the name is white to stand out on the dark plate.
    addTextBox(*button, row->name, {36, 158}, {28, 105}, FONT_SIZE_28, engine::HAlign::Center,
               engine::VAlign::Center, engine::kWhite, kFaceDepth);
    // The souls and level labels hang on the cell, not on the button, and carry tags, because
    // updateHeroInfo looks them up among the cell's children to rewrite their text.
    addLabel(cell, soulsLine(index), {0.5f * button->contentSize().width, 24}, FONT_SIZE_18, engine::kWhite,
             1)
        ->setTag(kSoulsTag);
    addSprite(cell, "queuebackSpr.png", kLevelAt, 2);
    addLabel(cell, fmt::format("{}", hero->level), kLevelAt, FONT_SIZE_18, engine::kWhite, 3)
        ->setTag(kLevelTag);
    // A tile filled anew for the chosen hero takes the marker back, so the choice stays visible.
    if (index == heroChosen)
        changeSelectIcon(*button, button->contentSize().center());
}

void BingShuUPLayer::changeSelectIcon(engine::Node& node, engine::Point at) {
    heroMarker.moveTo(node, at, 1);
}

// Choosing the same hero again does nothing. The new index is stored before the tile is sought,
// since fillHeroTile reads it if that tile is filled later.
void BingShuUPLayer::selectHero(int index) {
    if (index == heroChosen)
        return;
    heroChosen = index;
    engine::TableViewCell* tile = heroTable->cellAtIndex(index);
    // fillHeroTile gave the button this tag: the tile at index 3 holds button 10003.
    engine::Node* button = tile ? tile->childByTag(kFirstTileTag + index) : nullptr;
    if (!button)
        return;
    const engine::Size marker = heroMarker.sprite()->contentSize();
    changeSelectIcon(*button, {marker.width / 2, marker.height / 2});
    updateHeroShowInfo();
}

// Works out both sets of figures from one configuration row: a hero at level 9 shows those of
// level 9 and level 10. Without a hero or a row the labels keep their text, which is empty at
// first.
void BingShuUPLayer::updateHeroShowInfo() {
    const auto* hero = heroAt(heroChosen);
    const BaseHeroInfo* row = hero ? HeroInfoManager::Instance()->FindHeroInfo(hero->heroId) : nullptr;
    if (!row)
        return;
    const HeroFigures now = heroFiguresAt(*row, hero->level);
    const HeroFigures next = heroFiguresAt(*row, hero->level + 1);
    for (size_t line = 0; line < kHeroFigures.size(); ++line) {
        const HeroFigure& figure = kHeroFigures[line];
        attributeLabels[line]->setString(formatText("%s%d", uiText(figure.key), now.*figure.figure));
        // The dash is a separator, not a minus sign, and the number is the next level's total, not
        // the gain: 40 now and 43 next read as 40-43.
        nextLabels[line]->setString(formatText("-%d", next.*figure.figure));
        // The size must be read after setString, because the text decides the width. The
        // left-anchored next label then starts where the attribute text ends.
        const engine::Size size = attributeLabels[line]->contentSize();
        nextLabels[line]->setPosition(size.width, 0.5f * size.height);
    }
}

// With no heroes the free training button is greyed and disabled. The paid button needs no such
// step here, as touchYesMAction returns when there is no hero.
void BingShuUPLayer::updateExpCache() {
    if (Player::Instance()->getPlayerHeroNum() == 0) {
        freeTraining->setColor(kGrey);
        freeTraining->setEnabled(false);
    }
    // The hero points change with the base values too, so they are drawn again here.
    heroPoints->setString(heroPointsLine());
    updateHeroShowInfo();
}

// Rewrites the level and souls texts in the tiles that exist instead of reloading the list;
// portraits and names are left as they are.
void BingShuUPLayer::updateHeroInfo() {
    for (int index = 0; index < Player::Instance()->getPlayerHeroNum(); ++index) {
        const auto* hero = heroAt(index);
        engine::TableViewCell* tile = heroTable->cellAtIndex(index);
        // A hero without a configuration row is skipped because fillHeroTile gave its tile no
        // labels.
        if (!tile || !hero || !HeroInfoManager::Instance()->FindHeroInfo(hero->heroId))
            continue;
        if (auto* level = tile->childByTag<VoLabelTTF>(kLevelTag))
            level->setString(fmt::format("{}", hero->level));
        if (auto* souls = tile->childByTag<VoLabelTTF>(kSoulsTag))
            souls->setString(soulsLine(index));
    }
    heroPoints->setString(heroPointsLine());
    // A hero's new level changes its figures too.
    updateHeroShowInfo();
}

// A hero trains only while its level is below the player's: with the player at 20, a hero at 19
// trains and one at 20 gets the hint. Nothing is redrawn here, as the figures follow from the
// later pushes.
void BingShuUPLayer::touchYesAction() {
    const auto* hero = heroAt(heroChosen);
    if (!hero)
        return;
    if (Player::Instance()->getPlayerBaseInfo().level > hero->level)
        NetExpCacheHero(0, hero->heroId);
    else
        showHover(uiText("wujiangdengjishangxian"), parent());
}

void BingShuUPLayer::touchYesMAction() {
    const auto* hero = heroAt(heroChosen);
    if (!hero)
        return;
    const Player& player = *Player::Instance();
    if (hero->level >= player.getPlayerBaseInfo().level)
        return showHover(uiText("wujiangdengjishangxian"), parent());
    // Each paid use raises the price by one: a counter of 0 costs 1, a counter of 4 costs 5. The
    // counter is widened before the addition so that a large value can't overflow.
    const int64_t price = int64_t{player.GetUserInfo(UserInfoType::PaidUses)} + 1;
    // The payment question carries a price and a confirm type but no hero, so the hero's id is
    // stored before it is asked.
    GameData::Instance()->expCacheHeroId = hero->heroId;
    askToPay(*parent(), {.price = price,
                         .have = player.getPlayerBaseInfo().money,
                         .shortfall = MSGBOX_NO_MONEY,
                         .confirmType = MSGBOX_CONFIRM_EXP_CACHE,
                         .question = textOf("xiaochangmoney", price)});
}
