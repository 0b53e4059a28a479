/*
 * Shows the drill ground's figures and sends the drill request. init builds them all on one panel,
 * which changePage moves between its place and a spot off to the left. touchBeTrainAction changes
 * no figure itself; updateInfo rewrites the labels from the player's state, using the same line
 * helpers that init used.
 */
#include "Scene/UILayer/MapUILayer/MapPlaygroundLayer.h"

#include "Config/MapInfoManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Game/Rules/DesignSize.h"
#include "Net/Senders/Service.h"
#include "Scene/UILayer/Common/ModalFrame.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Widget/UISlots.h"
#include "Widget/VoLabelTTF.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

namespace {

constexpr TouchLevels kTouch{-18, -19, -20};
// The panel is moved by 1000 to the left rather than removed, so its labels stay alive and
// updateInfo can write to them on either page.
constexpr engine::Point kShown{0, 0};
constexpr engine::Point kAway{-1000, 0};
constexpr float kCountPlateScale = 1.2f;
constexpr engine::Point kFigurePlateScale{1.5f, 1.3f};
/// The explanation sits this far inside its panel.
constexpr engine::Size kTextInset{20, 15};

/// Drills used, over drills used and left.
std::string drillCountLine() {
    const Player& player = *Player::Instance();
    // The second figure is the total: 2 used and 1 left read "2/3".
    const uint32_t used = player.GetUserInfo(UserInfoType::TrainingsUsed);
    return fmt::format("{}/{}", used, used + player.GetUserInfo(UserInfoType::TrainingsLeft));
}

std::string levyTroopsLine() {
    return fmt::format("{}{}", Player::Instance()->getPlayerBaseInfoEx().collectTroops,
                       uiText("levysoldier2"));
}

/// The current map's gold figure; nothing when the map has no row.
std::string goldLine() {
    // The figure belongs to the map and not to the player, which is why updateInfo leaves its
    // label alone.
    const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(GameData::Instance()->mapId);
    return map ? fmt::format("{}{}", map->drillGold, uiText("levygold2")) : std::string();
}

std::string troopsLine() {
    return fmt::format("{}", Player::Instance()->getPlayerBaseInfo().troops);
}

/// A figure label beside its icon, starting `gap` after the icon's right edge.
VoLabelTTF* addFigureAfter(engine::Sprite& icon, std::string_view text, float gap, float size) {
    // The label is a child of the icon, so x counts from the icon's left edge: an icon 40 wide
    // with a gap of 5 starts the text at 45. With the left anchor a longer figure grows away from
    // the icon.
    VoLabelTTF* label =
        addLabel(icon, text, {icon.contentSize().width + gap, icon.contentSize().height / 2}, size);
    label->setAnchor(engine::anchors::kLeft);
    return label;
}

} // namespace

bool MapPlaygroundLayer::init() {
    if (!BaseUILayer::init())
        return false;
    // The frame's close button is left out; the page adds its own at the end with the same touch
    // levels.
    addModalFrame(*this, {.closeButton = false, .touch = kTouch});
    // Must differ from the page opened at the end of init, since changePage does nothing when
    // asked for the page already set.
    page = PAGE_FOSTERING;

    auto panel = engine::Layer::create();
    panel->setContentSize(kDesignPage);
    // The pointer is taken before the move below, which hands the reference to the layer and
    // leaves panel empty.
    trainingPanel = panel.get();
    addChild(std::move(panel), 1);
    engine::Layer& on = *trainingPanel;

    auto* title = addSprite(on, "xiaochangtitle.png", {400, 445});
    auto* left = addSprite(*title, "titleLeft.png", {});
    // Each ornament is centred half its width outside the title, so its inner edge meets the
    // title's edge. With ornaments 60 wide and a title 200 wide, the centres lie at -30 and 230.
    // They are placed after creation because the widths come from the sprites themselves.
    left->setPosition(-0.5f * left->contentSize().width, 0.5f * left->contentSize().height);
    auto* right = addSprite(*title, "titleLeft.png", {});
    right->setPosition(title->contentSize().width + 0.5f * right->contentSize().width,
                       0.5f * left->contentSize().height);
    right->setFlipX(true);
    addPanel(on, "wood", {638, 242}, {401, 278});
    auto* glass = addPanel(on, "opacity", {460, 108}, {320, 100});
    const engine::Size glassSize = glass->contentSize();
    // The text box is the panel less kTextInset in total, split over both sides by the centring: a
    // panel of 460 by 108 leaves 440 by 93.
    addTextBox(*glass, uiText("wynExplain"), glassSize.center(),
               {glassSize.width - kTextInset.width, glassSize.height - kTextInset.height}, FONT_SIZE_24,
               engine::HAlign::Center, engine::VAlign::Center);
    // The plate is a separate sprite and not the icon's parent, so its scale does not stretch the
    // icon or the figure.
    addSprite(on, "textBack.png", {625, 360})->setScale(kCountPlateScale);
    drillCount = addFigureAfter(*addSprite(on, "cishu.png", {600, 360}), drillCountLine(), 5, FONT_SIZE_22);
    addSprite(on, "textBack.png", {545, 295})->setScale(kFigurePlateScale.x, kFigurePlateScale.y);
    levyTroops =
        addFigureAfter(*addSprite(on, "zhengbingxiao.png", {440, 295}), levyTroopsLine(), 10, FONT_SIZE_24);
    addSprite(on, "textBack.png", {545, 210})->setScale(kFigurePlateScale.x, kFigurePlateScale.y);
    gold = addFigureAfter(*addSprite(on, "goldicon.png", {440, 210}), goldLine(), 10, FONT_SIZE_24);
    auto* ground = addSprite(on, "playgroundicon.png", {240, 298});
    auto* soldiers = addSprite(*ground, "shibingshu.png", {0.5f * ground->contentSize().width, 0});
    // The anchor sits nine tenths of the way up, so most of this picture hangs below the ground
    // picture's lower edge.
    soldiers->setAnchor({0.5f, 0.9f});
    troops = addLabel(*soldiers, troopsLine(), soldiers->contentSize().center(), FONT_SIZE_24);
    troops->setAnchor(engine::anchors::kLeft);
    addButton(
        on, "btnarmy.png", {640, 98}, [this] { touchBeTrainAction(); }, kTouch.button);
    addButton(
        *this, "btnclose.png", kCloseButtonAt, [this] { touchBackAction(); }, kTouch.button)
        ->setTag(kCloseButtonTag);

    // Brings the panel to its shown position and sets page; it needs trainingPanel to exist.
    changePage(PAGE_TRAINING);
    return true;
}

// Sends the request without checking the drills left; the answer is the server's.
void MapPlaygroundLayer::touchBeTrainAction() {
    NetDrat(protocol::ClientEventType::Ordinary);
}

void MapPlaygroundLayer::touchBackAction() {
    ui::removeUI(UITYPE_PLAYGROUND);
}

void MapPlaygroundLayer::updateInfo() {
    drillCount->setString(drillCountLine());
    levyTroops->setString(levyTroopsLine());
    troops->setString(troopsLine());
}

// A type other than the two pages is stored in page but leaves the panel where it is.
void MapPlaygroundLayer::changePage(int32_t type) {
    if (type == page)
        return;
    page = type;
    if (type == PAGE_TRAINING)
        trainingPanel->setPosition(kShown);
    else if (type == PAGE_FOSTERING)
        trainingPanel->setPosition(kAway);
}
