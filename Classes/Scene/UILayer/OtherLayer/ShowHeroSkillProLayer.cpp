/*
 * Shows one hero in two halves: portrait, name plate and damage split on the left, a list of
 * skills on the right. setSkillText looks up the hero and gathers the name and text pairs; both
 * halves then read what it stored, so it has to run before them. The list keeps no copy of the
 * pairs: its callbacks go back to skillList for the row count and for each row's content.
 */
#include "Scene/UILayer/OtherLayer/ShowHeroSkillProLayer.h"

#include "Config/SkillInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/GameData.h"
#include "Scene/UILayer/Common/HeroFace.h"
#include "Widget/UIBuilders.h"
#include "Widget/UISlots.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

namespace {

constexpr engine::Point kBackAt{752, 424};
constexpr engine::Size kRightPanelSize{460, 320};
constexpr engine::Point kRightPanelAt{506, 224};

constexpr engine::Point kIconBackAt{168, 288};
constexpr float kPortraitShift = 20;
constexpr float kPlateInset = 10;
constexpr float kPlateDrop = 5;
constexpr engine::Size kDamagePanelSize{200, 120};
constexpr engine::Point kDamagePanelAt{170, 118};
constexpr engine::Size kDamageBox{180, 100};
constexpr float kDamageShift = 30;

constexpr engine::Point kListOrigin{276, 60};
constexpr engine::Size kListSize{460, 290};
constexpr engine::Size kSkillCell{460, 60};
/// More rows than this do not fit, so only then does the list scroll.
constexpr int kRowsShown = 5;
constexpr engine::Point kHeaderAt{508, 364};
constexpr float kHeaderWidthScale = 0.95f;
constexpr engine::Point kNameCaptionAt{70, 32};
constexpr engine::Point kTextCaptionAt{300, 32};

constexpr engine::Point kNameBackAt{60, 30};
/// What the name back's pointed ends take from its width.
constexpr float kNameBackEnds = 16;
/// A box this many times the font size high holds one line.
constexpr float kOneLine = 1.3f;
constexpr float kTextGap = 15;
constexpr float kTextMargin = 20;

} // namespace

bool ShowHeroSkillProLayer::init() {
    if (!BaseUILayer::init())
        return false;
    // Sets both hero and skillList. The null check after it protects the left half, which reads
    // hero without testing it.
    setSkillText();
    if (!hero)
        return false;
    addPageFrame(*this, {.touch = kPopupTouch, .closeButton = false});
    back = addButton(
        *this, "btnback.png", kBackAt, [this] { touchSelectMenuButtonAction(kCloseButtonTag); },
        kPopupTouch.button, 1);
    back->setTag(kCloseButtonTag);
    addPanel(*this, "wood", kRightPanelSize, kRightPanelAt);
    showHeroPropertyLeft();
    ShowheroPropertyRight();
    return true;
}

// The hero id comes from the shared game data. An unknown id returns before the list is cleared,
// so hero is then null while skillList keeps its earlier content.
void ShowHeroSkillProLayer::setSkillText() {
    hero = HeroInfoManager::Instance()->FindHeroInfo(GameData::Instance()->heroPageId);
    if (!hero)
        return;
    skillList.clear();
    // The hero's own skill takes row 0, so the list has at least one row once a hero is found.
    skillList.emplace_back(hero->skillName, hero->skillText);
    // An id of 0 is passed over without a lookup, and an id missing from the table is dropped, so
    // the rows have no gaps: ids 12, 0, 15, with both skills known, add two rows.
    for (int32_t id : hero->skills)
        if (const SkillInfo* skill = id != 0 ? SkillInfoManager::Instance()->FindSkillInfo(id) : nullptr)
            skillList.emplace_back(skill->name, skill->text);
}

void ShowHeroSkillProLayer::showHeroPropertyLeft() {
    engine::Sprite* iconBack = addSprite(*this, "backHeroIcon.png", kIconBackAt);
    const engine::Size backSize = iconBack->contentSize();
    addSprite(*iconBack, hero->image + ".png", {backSize.width / 2 + kPortraitShift, backSize.height / 2});
    engine::Sprite* plate = addSprite(*iconBack, fmt::format("nameback{}.png", hero->grade), {});
    const engine::Size plateSize = plate->contentSize();
    // Keeps the plate in the back's upper left corner whatever the two picture sizes: with a back
    // 120 high and a plate 30 high, the middle is at y 100 and the top edge at 115, 5 below the
    // back's top.
    plate->setPosition(plateSize.width / 2 + kPlateInset,
                       backSize.height - plateSize.height / 2 - kPlateDrop);
    addPlateName(*plate, hero->name);

    VoSpriteCompose* damage = addPanel(*this, "opacity", kDamagePanelSize, kDamagePanelAt);
    // In the format, %% prints a percent sign: ratios of 60 and 40 give one line starting with 60%
    // and a second starting with 40%, physical damage first.
    const std::string shares = formatText("%d%%%s\n%d%%%s", hero->physicalRatio, uiText("wulishanghai"),
                                          hero->magicRatio, uiText("mouyueshanghai"));
    addTextBox(
        *damage, shares,
        {kDamagePanelAt.x - kDamageBox.width / 2 + kDamageShift, kDamagePanelAt.y - kDamageBox.height / 2},
        kDamageBox, FONT_SIZE_24);
}

void ShowHeroSkillProLayer::ShowheroPropertyRight() {
    skillTable = addList(
        *this, {.origin = kListOrigin, .view = kListSize, .cell = kSkillCell, .priority = kPopupTouch.list},
        [this] { return static_cast<int>(skillList.size()); },
        [this](engine::TableViewCell& cell, int row) { fillSkillRow(cell, row); });
    // The hero's own skill counts as a row too, so up to four further skills stay still and a
    // fifth makes the list scroll.
    skillTable->setTouchEnabled(static_cast<int>(skillList.size()) > kRowsShown);
    engine::Sprite* header = addSprite(*this, "skillTitle.png", kHeaderAt);
    // The captions added next are children of the header, so their positions are in its
    // coordinates and they are squeezed along with it.
    header->setScaleX(kHeaderWidthScale);
    addSprite(*header, "labelName.png", kNameCaptionAt);
    addSprite(*header, "labelMiaoShu.png", kTextCaptionAt);
}

// Row 0 is the hero's own skill. A row outside skillList leaves the cell empty instead of reading
// past the end.
void ShowHeroSkillProLayer::fillSkillRow(engine::Node& cell, int row) {
    if (row < 0 || row >= static_cast<int>(skillList.size()))
        return;
    const auto& [name, text] = skillList[static_cast<size_t>(row)];
    engine::Sprite* nameBack = addSprite(cell, "skillNameBack.png", kNameBackAt);
    const engine::Size backSize = nameBack->contentSize();
    // A long name shrinks to one line between the back's pointed ends rather than run over them.
    addTextBox(*nameBack, name, backSize.center(), {backSize.width - kNameBackEnds, FONT_SIZE_24 * kOneLine},
               FONT_SIZE_24, engine::HAlign::Center);
    // The text gets the width the name back leaves. With a back 120 wide the box is 460 - 120 - 20
    // = 320 wide and its middle is at 295, so it runs from 135 to 455, 5 short of the cell's edge.
    const engine::Size textBox{kSkillCell.width - backSize.width - kTextMargin, kSkillCell.height};
    addTextBox(cell, text, {backSize.width + kTextGap + textBox.width / 2, kSkillCell.height / 2}, textBox,
               FONT_SIZE_18);
}

void ShowHeroSkillProLayer::touchSelectMenuButtonAction(int tag) {
    if (tag == kCloseButtonTag)
        ui::removeUI(UITYPE_HERO_SKILL_PRO);
}
