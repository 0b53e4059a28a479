/*
 * Shows one battle at a time as a page of up to five point buttons with names and stars. init
 * builds the nodes once, and changeBattle moves the index and refills the same nodes through
 * showTitle and updatePageInfo. Both read currentBattle, which is therefore never replaced by null
 * after init has succeeded. Touching a point leaves its id in GameData and opens the trigger
 * window.
 */
#include "Fight/FightBattle.h"

#include "Config/BattleInfoManager.h"
#include "Config/MapInfoManager.h"
#include "Config/MonTeamManager.h"
#include "Config/TextFormat.h"
#include "Game/GameData.h"
#include "Game/Player/PlayerBattleInfo.h"
#include "Game/Rules/DesignSize.h"
#include "Widget/UIBuilders.h"
#include "Widget/UIHelpers.h"
#include "Widget/UISlots.h"
#include "Widget/VoLabelTTF.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

namespace {
constexpr int kShieldPriority = -15;
constexpr int kButtonPriority = -16;
/// Battle index i is the battle of map i + 3.
constexpr int kFirstBattleMap = 3;
// These are positions within the centred design-size field, not the window, so the points stay in
// place relative to each other whatever the window's shape.
constexpr std::array<engine::Point, FightBattle::kPoints> kPointsAt{
    {{110, 310}, {332, 370}, {300, 170}, {514, 224}, {700, 342}}};
constexpr float kEdge = 2;
constexpr float kTitleLift = 4;
constexpr engine::Color kTitleColor{255, 210, 0};
constexpr float kNamePlateDrop = -18;
constexpr std::array<float, FightBattle::kStars> kStarsX{-25, 35, 95};
constexpr float kStarsY = -70;
} // namespace

bool FightBattle::init() {
    GameData& data = *GameData::Instance();
    const engine::Size window = data.winSize;
    setTouchShield(kShieldPriority);
    setContentSize(window);
    setLayerLocation(LOCATION_CENTER);
    // Opaque over the whole window, whatever its shape, so that nothing of the board shows around the
    // field.
    addChild(engine::LayerColor::create(engine::Color{0, 0, 0, 255}));

    battleCount = PlayerBattleInfo::Instance()->getBattleNum();
    // The page opens on the last of the player's battles: with a count of 4 the index is 3, which
    // stands for map 6.
    currentIndex = battleCount - 1;
    currentBattle = battleOfIndex(currentIndex, currentBattleId);
    // Everything below reads currentBattle, so init gives up here when the map or the battle has
    // no row.
    if (!currentBattle)
        return false;

    if (auto picture = engine::Sprite::fromFile("fight/battleback.png")) {
        background = picture.get();
        picture->setPosition(window.width / 2, window.height / 2);
        picture->setScale(GetScaleForContent(picture->contentSize()));
        addChild(picture);
    }
    auto field = engine::Node::create();
    field->setContentSize(kDesignPage);
    field->setAnchor({0.5f, 0.5f});
    field->setPosition(window.width / 2, window.height / 2);
    content = field.get();
    addChild(field);

    // The title and the corner buttons hang on the window itself rather than on the field, so they
    // keep to its edges.
    titlePlate = addSprite(*this, "battletitleback.png", {window.width / 2, window.height - kEdge});
    titlePlate->setAnchor({0.5f, 1});
    const engine::Size plate = titlePlate->contentSize();
    title = addLabel(*titlePlate, "", {plate.width / 2 + kTitleLift, plate.height / 2 + kTitleLift},
                     FONT_SIZE_36);
    title->setColor(kTitleColor);
    showTitle();

    for (int i = 0; i < kPoints; ++i) {
        // The lambda copies `i`, so each button reports its own position; which point that means
        // is looked up at the touch, since the buttons serve every page.
        engine::Button* point = addButton(
            *content, "battleicon1.png", kPointsAt[size_t(i)], [this, i] { touchYesAction(i); },
            kButtonPriority);
        point->setTag(i);
        pointButtons[size_t(i)] = point;
        engine::Sprite* namePlate =
            addSprite(*point, "battlenameback.png", {point->contentSize().width / 2, kNamePlateDrop});
        pointNames[size_t(i)] = addLabel(*namePlate, "", fraction(*namePlate, 0.5f, 0.5f), FONT_SIZE_18);
        for (size_t star = 0; star < kStars; ++star)
            emptyStars[star][size_t(i)] = addSprite(*point, "unstar.png", {kStarsX[star], kStarsY});
        // A filled star lies on the same spot as an empty one. SetStar switches only the filled
        // ones, so hiding one leaves the empty star to be seen.
        for (size_t star = 0; star < kStars; ++star)
            stars[star][size_t(i)] = addSprite(*point, "star.png", {kStarsX[star], kStarsY});
    }

    exitButton = addButton(
        *this, "battleexit.png", {window.width - kEdge, window.height - kEdge}, [this] { touchBackAction(); },
        kButtonPriority);
    // The anchor makes the position stand for the button's top right corner, kEdge inside that of
    // the window; the two buttons below do the same for their corners.
    exitButton->setAnchor({1, 1});
    nextButton = addButton(
        *this, "btnnext.png", {window.width - kEdge, kEdge}, [this] { touchNextBattleAction(); },
        kButtonPriority);
    nextButton->setAnchor({1, 0});
    previousButton = addButton(
        *this, "btnfront.png", {kEdge, kEdge}, [this] { touchFronBattletAction(); }, kButtonPriority);
    previousButton->setAnchor({0, 0});

    // This needs the buttons, name labels and stars of all five points, so it comes after the
    // loop.
    updatePageInfo();
    data.fightFlags.endMoveOnClose = false;
    return true;
}

// `battleId` keeps its old value when the map has no row.
const BattleInfo* FightBattle::battleOfIndex(int index, uint16_t& battleId) {
    const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(index + kFirstBattleMap);
    if (!map)
        return nullptr;
    battleId = uint16_t(map->battleId);
    return BattleInfoManager::Instance()->FindBattleInfo(battleId);
}

void FightBattle::showTitle() {
    title->setString(formatText("%d.%s", currentBattle->id, currentBattle->name));
}

void FightBattle::updatePageInfo() {
    // All stars go out first, because a point without a table row is skipped below and would
    // otherwise keep the stars of the page before.
    for (int i = 0; i < kPoints; ++i)
        SetStar(i, 0);
    const auto& ids = currentBattle->pointIds;
    // A battle of fewer points shows only those.
    for (int i = 0; i < kPoints; ++i)
        pointButtons[size_t(i)]->setVisible(size_t(i) < ids.size());
    for (int i = 0; i < kPoints && size_t(i) < ids.size(); ++i) {
        const int32_t id = ids[size_t(i)];
        const BattlePointInfo* point = BattleInfoManager::Instance()->FindBattlePointInfo(uint16_t(id));
        if (!point)
            continue;
        pointButtons[size_t(i)]->setBackground(formatText("battleicon%d.png", point->kind));
        const protocol::Msg_PlayerBattle* record = PlayerBattleInfo::Instance()->FindBattlePointInfo(id);
        // A point of which the player has no record shows no filled star.
        SetStar(i, record ? record->stars : 0);
        if (const MonTeamInfo* team = MonTeamManager::Instance()->FindMonTeamInfo(uint16_t(point->monTeamId)))
            pointNames[size_t(i)]->setString(team->name);
    }
}

void FightBattle::SetStar(int position, int count) {
    if (position < 0 || position >= kPoints)
        return;
    // A count of 2 lights stars 0 and 1; a count outside 1 to 3 lights none, so 4 does not show as
    // three.
    for (int star = 0; star < kStars; ++star)
        stars[size_t(star)][size_t(position)]->setVisible(count >= 1 && count <= kStars && star < count);
}

void FightBattle::changeBattle(bool next) {
    // At the first or last battle the index stays, and the same page is simply filled again.
    if (next && currentIndex < battleCount - 1)
        ++currentIndex;
    else if (!next && currentIndex > 0)
        --currentIndex;
    const BattleInfo* battle = battleOfIndex(currentIndex, currentBattleId);
    if (!battle)
        return;
    currentBattle = battle;
    showTitle();
    updatePageInfo();
}

void FightBattle::touchYesAction(int position) {
    const auto& ids = currentBattle->pointIds;
    // The ids belong to the battle now shown, which may have fewer points than there are buttons.
    if (position < 0 || size_t(position) >= ids.size())
        return;
    GameData& data = *GameData::Instance();
    data.battlePointId = ids[size_t(position)];
    // Known means that the player has a record of the point. Both fields are set before createUI,
    // so they are in place when the window is made.
    data.battlePointKnown = PlayerBattleInfo::Instance()->FindBattlePointInfo(data.battlePointId) != nullptr;
    ui::createUI(UITYPE_FIGHT_PVE_TRIGGER, parent());
}

void FightBattle::touchBackAction() {
    ui::removeUI(UITYPE_FIGHT_BATTLE);
}
