// The player tab of the player page: the player's figure, VIP level and level, and the properties child
// with the name, experience and the figures the player holds and collects.

#include "Scene/UILayer/SysUILayer/SysPlayerLayer.h"

#include "Config/LvlExpInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/Player/Player.h"
#include "Scene/UILayer/Common/PageHooks.h"
#include "Scene/UILayer/SysUILayer/PlayerPageSlots.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr engine::Point kPlayerChildAt{270, 10};
constexpr engine::Size kPlayerChildSize{460, 350};
constexpr float kBackgroundShift = 40;
constexpr float kBackgroundDrop = 60;
constexpr float kPageTop = 420;
constexpr float kFigureLift = 30;
constexpr std::string_view kDigits = "font/fontsysplayer.png";
// Width and height of one digit in the font image. The height also enters the places of the level
// plate and both numbers.
constexpr engine::Size kDigitCell{20, 30};
constexpr float kLevelPlateLift = 14;
constexpr float kNumberInset = 20;
constexpr float kVipLift = 46;
constexpr float kLevelLift = 14;

constexpr float kPanelsShift = 10;
constexpr float kNameLift = 10;
constexpr engine::Point kHeldCaptionAt{50, 260};
constexpr engine::Point kCollectedCaptionAt{50, 100};
constexpr engine::Size kHeldPanelSize{420, 110};
constexpr float kHeldPanelY = 180;
constexpr engine::Size kCollectedPanelSize{420, 54};
constexpr float kCollectedPanelY = 50;
constexpr engine::Point kExpCaptionAt{50, 214};
constexpr float kExpY = 214;
constexpr float kExpBackInset = 74;
constexpr float kExpTextInset = 50;

constexpr float kHeldX = 50;
constexpr float kHeldColumn = 140;
constexpr float kHeldY = 180;
constexpr float kHeldRow = 35;
constexpr int kHeldColumns = 3;
constexpr float kLabelGap = 30;
constexpr float kCollectedIconX = 70;
constexpr float kCollectedLabelX = 100;
constexpr float kCollectedColumn = 200;
constexpr float kCollectedY = 50;

// Adds a number drawn from the digit image, whose first cell is the character 0. It is anchored at
// the left, so longer numbers grow to the right from the given point.
engine::AtlasLabel* addDigits(engine::Node& parent, int64_t value, engine::Point at) {
    auto digits = engine::AtlasLabel::create(fmt::format("{}", value), kDigits, kDigitCell, '0');
    digits->setAnchor(engine::anchors::kLeft);
    digits->setPosition(at);
    // The plain pointer is taken before the move, which leaves the owning reference empty. It
    // stays valid as long as the parent keeps the label.
    engine::AtlasLabel* plain = digits.get();
    parent.addChild(std::move(digits));
    return plain;
}

} // namespace

// Sizes the child node, then draws the figure and its numbers on the content node. The size set
// here is what pageType_Player_preproty reads to place its panels, so this method has to run
// first.
void SysPlayerLayer::pageType_Player() {
    childNode->setContentSize(kPlayerChildSize);
    childNode->setPosition(kPlayerChildAt);
    const Player& player = *Player::Instance();
    engine::Sprite* background = addSprite(*contentNode, "playerBackGround.png", {});
    const engine::Size size = background->contentSize();
    // The background hangs from the page top: at a height of 300 its centre lies at 420 - 150 - 60
    // = 210. The figure, the plate and the numbers are all placed from it.
    background->setPosition(size.width / 2 + kBackgroundShift, kPageTop - size.height / 2 - kBackgroundDrop);
    // A hook, if one is set, decides which figure is drawn; otherwise the player's own figure is
    // used.
    const int figure =
        pageHooks().playerFigure ? pageHooks().playerFigure() : player.getPlayerBaseInfo().figure;
    // The atlas has to be loaded before the next sprite is made, because that sprite asks for a
    // frame by name. Both names are built from the same figure number.
    engine::SpriteFrames::shared().addAtlas(fmt::format("heroanimation/hero{}animation.plist", figure));
    addSprite(*contentNode, fmt::format("hero{}_front1.png", figure),
              {background->position().x, background->position().y + kFigureLift});
    // The lower edge of the background is the base for the heights below: the plate lies 30 + 14 =
    // 44 above it.
    const float bottom = background->position().y - size.height / 2;
    addSprite(*contentNode, "playerLvBackGround.png",
              {background->position().x, bottom + kDigitCell.height + kLevelPlateLift});
    const float numbersX = background->position().x + kNumberInset;
    // The two numbers share one x and differ only in lift: the VIP level lies 15 + 46 = 61 above
    // the lower edge, the player level 15 + 14 = 29.
    addDigits(*contentNode, player.GetUserInfo(UserInfoType::VipLevel),
              {numbersX, bottom + kDigitCell.height / 2 + kVipLift});
    addDigits(*contentNode, player.getPlayerBaseInfo().level,
              {numbersX, bottom + kDigitCell.height / 2 + kLevelLift});
}

// Fills the child node from the top down: name, captions and panels, the experience bar, then the
// held and collected figures. It only adds nodes and doesn't clear old ones.
void SysPlayerLayer::pageType_Player_preproty() {
    const Player& player = *Player::Instance();
    const protocol::PlayerBaseInfo& base = player.getPlayerBaseInfo();
    const engine::Size area = childNode->contentSize();
    // With the child 460 wide this is 230 - 10 = 220, the common centre line of the name plate and
    // both panels.
    const float middle = area.width / 2 - kPanelsShift;
    engine::Sprite* nameBack = addSprite(*childNode, "sysPlayNameBack.png", {});
    nameBack->setPosition(middle, area.height - nameBack->contentSize().height / 2 + kNameLift);
    addLabel(*childNode, base.name, nameBack->position(), FONT_SIZE_28);
    addSprite(*childNode, "labelXianyou.png", kHeldCaptionAt);
    addSprite(*childNode, "labelChanliang.png", kCollectedCaptionAt);
    addPanel(*childNode, "opacity", kHeldPanelSize, {middle, kHeldPanelY});
    addPanel(*childNode, "opacity", kCollectedPanelSize, {middle, kCollectedPanelY});

    addSprite(*childNode, "labelJingYan.png", kExpCaptionAt);
    engine::Sprite* expBack = addSprite(*childNode, "playerExpBack.png", {});
    const engine::Size backSize = expBack->contentSize();
    expBack->setPosition(backSize.width / 2 + kExpBackInset, kExpY);
    engine::Sprite* slider = addSprite(*childNode, "playerExpSlider.png", expBack->position());
    const LvlExpInfo* level = LvlExpInfoManager::Instance()->FindLvlExpInfo(base.level);
    // A level without a configuration row ends the page here: the bar stays uncropped, and the
    // experience text and all the figures below are left out.
    if (!level)
        return;
    addLabel(*childNode, formatText("%d/%d", base.exp, level->playerExp),
             {backSize.width / 2 + kExpTextInset, expBack->position().y}, FONT_SIZE_22);
    const float share = expShare(base.exp, level->playerExp);
    // The full width is read before the crop, since the shift further down needs the width of the
    // uncut bar.
    const float fullWidth = slider->contentSize().width;
    engine::Rect crop = slider->textureRect();
    // Only the width of the texture area shrinks, so the bar is cut off at its right end and not
    // squeezed.
    crop.size.width *= share;
    slider->setTextureRect(crop);
    // Moves the cut bar so that its left end stays put. At a share of 0.5, a bar 280 wide is cut
    // to 140 and its centre goes 70 to the right of the background's left edge.
    slider->setPosition(expBack->position().x - backSize.width / 2 + share * fullWidth / 2,
                        expBack->position().y);

    // Pairs an icon with its number. The wide integer takes fields of different widths, and the
    // icon name is only a view, so it must point to text that outlives the array, as the literals
    // here do.
    struct Figure {
        std::string_view icon;
        int64_t value;
    };
    // The order is the order on the page, three to a row, so moving an entry moves its place in
    // the grid.
    const std::array held{
        Figure{"labelJingbi.png", base.gold},
        Figure{"labelJiangHun.png", base.heroPoints},
        Figure{"labelLingPai.png", player.GetUserInfo(UserInfoType::MovePoints)},
        Figure{"labelYuanbao.png", base.money},
        Figure{"labelBingyuan.png", base.troops},
        Figure{"labelJunLing.png", player.GetUserInfo(UserInfoType::PvpChallengesLeft)},
    };
    // Cell 4 is column 1, row 1, which puts its icon at {50 + 140, 180 - 35} = {190, 145} and its
    // number 30 to the right of that.
    for (size_t cell = 0; cell < held.size(); ++cell) {
        const auto column = static_cast<float>(cell % kHeldColumns);
        const auto row = static_cast<float>(cell / kHeldColumns);
        const engine::Point iconAt{kHeldX + kHeldColumn * column, kHeldY - kHeldRow * row};
        addSprite(*childNode, held[cell].icon, iconAt);
        addLabel(*childNode, fmt::format("{}", held[cell].value), {iconAt.x + kLabelGap, iconAt.y},
                 FONT_SIZE_28)
            ->setAnchor(engine::anchors::kLeft);
    }
    const protocol::PlayerBaseInfoEx& extended = player.getPlayerBaseInfoEx();
    const std::array collected{Figure{"labelJingbi.png", extended.collectGold},
                               Figure{"labelBingyuan.png", extended.collectTroops}};
    // The collected figures form a single row, 200 apart: the second has its icon at x 270 and its
    // text at x 300. A third entry would start at x 470, past the child's width of 460.
    for (size_t cell = 0; cell < collected.size(); ++cell) {
        const float shift = kCollectedColumn * static_cast<float>(cell);
        addSprite(*childNode, collected[cell].icon, {kCollectedIconX + shift, kCollectedY});
        addLabel(*childNode, formatText("%d/(%s)", collected[cell].value, uiText("ci")),
                 {kCollectedLabelX + shift, kCollectedY}, FONT_SIZE_28)
            ->setAnchor(engine::anchors::kLeft);
    }
}
