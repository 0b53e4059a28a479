/*
 * Runs a modal page with three tabs: formations, city works and training. Every change of tab goes
 * through selectPageType, which empties tabLayer, reads the technologies again and builds the
 * chosen tab from scratch. The formations tab keeps two indices: `shown` for the tile whose
 * details are printed, and `highlighted` for the open tile last chosen. `enabled` runs parallel to
 * `formations` and is filled in as tiles are built. The first two tabs leave their verdict in
 * `state`, and the level-up button acts on it with a request or a message.
 */
#include "Scene/UILayer/MapUILayer/BingShuUPLayer.h"

#include "Config/DataInfoManager.h"
#include "Config/QueueInfoManager.h"
#include "Config/TechnologyInfoManager.h"
#include "Game/Player/Player.h"
#include "Game/Rules/DesignSize.h"
#include "Game/Rules/HeroGrowth.h"
#include "Net/Senders/Formation.h"
#include "Scene/UILayer/Common/FigureLabels.h"
#include "Scene/UILayer/Common/ModalFrame.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Widget/UISlots.h"
#include "Widget/VoLabelTTF.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/base/Log.h"
#include "engine/controls/Button.h"
#include "engine/controls/TableView.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

namespace {

constexpr int kTopDepth = 5;
constexpr engine::Size kFormationTile{187, 244};
constexpr engine::Size kFormationView{560, 244};
// Half of kFormationTile, so it has to change along with the tile's size.
constexpr engine::Point kTileMiddle{93.5f, 122};
constexpr engine::Point kGridAt{93.5f, 108};
constexpr int kGridDepth = 10;
constexpr int kGridColumns = 3;
constexpr engine::Point kFirstPosition{132, 152};
constexpr float kPositionStep = 40;
constexpr engine::Color kGrey{55, 55, 55};
constexpr engine::Color kInvisible{0, 255, 255, 0};
constexpr int kLastCostedLevel = 99;
constexpr int kScrollAbove = 3;
constexpr float kDetailSize = 22;
constexpr engine::Color kCityTextColour{217, 188, 138};
constexpr float kArrowScale = 0.4f;
constexpr uint16_t kLowByte = 0xff;

// Pairs a text key with the QueueInfo member that holds the bonus per level, so setQueueText can
// print all the figures in one loop.
struct FormationFigure {
    const char* key;
    float QueueInfo::*perLevel;
};
constexpr std::array<FormationFigure, 4> kFormationFigures{{
    {"wuli", &QueueInfo::forceBonus},
    {"fangyu", &QueueInfo::armorBonus},
    {"zhili", &QueueInfo::witBonus},
    {"shipo", &QueueInfo::seeBonus},
}};

// Requests and lookups use only the low byte of an id: 258 becomes 2. Ids that differ by a
// multiple of 256 would share a key.
uint8_t technologyKey(int32_t id) {
    return static_cast<uint8_t>(id & kLowByte);
}

// Callers take null to mean that the player has no record of the technology.
const protocol::Msg_PlayerTechnologInfo* learnt(int32_t id) {
    return Player::Instance()->getTechnologyInfo(technologyKey(id));
}

int playerLevel() {
    return Player::Instance()->getPlayerBaseInfo().level;
}

void tint(std::initializer_list<engine::Node*> nodes) {
    for (engine::Node* node : nodes)
        if (node)
            node->setColor(kGrey);
}

} // namespace

bool BingShuUPLayer::init() {
    if (!BaseUILayer::init())
        return false;
    engine::logInfo(" ... BingShuUPLayer::init ... ");
    page = PAGE_FORMATIONS;
    highlighted = shown = 0;
    heroChosen = 0;
    // The frame's own close button is left out because this page adds one and raises it to
    // kTopDepth.
    addModalFrame(*this, {.closeButton = false});
    addCloseButton(*this)->setZOrder(kTopDepth);
    // Tab numbers are added to kFormationTabTag here and subtracted again in
    // touchSelectMenuButtonAction. The result is used as the page type, so the order of the tabs
    // must match the PAGE_ values.
    tabs = addTabRow(*this,
                     {{"btnZhenfa1.png", {}, {140, 420}},
                      {"btnJianShe.png", {}, {280, 420}},
                      {"btntrain.png", {}, {420, 420}}},
                     [this](int tab) { touchSelectMenuButtonAction(kFormationTabTag + tab); });
    for (int tab = 0; tab < tabs.size(); ++tab)
        tabs.button(tab)->setAnchor(engine::anchors::kBottom);
    backdrop = addPanel(*this, "wood", {662, 244}, {396, 274});
    tabLayer = addColorLayer(*this, kInvisible, {0, 0}, kDesignPage, kTopDepth);
    buildTrainingPanel();
    // This comes last because it empties tabLayer and selects a tab, so both have to exist by
    // then.
    selectPageType(page);
    return true;
}

// Looks among the children of tabLayer, which are destroyed at each rebuild, so the pointer must
// not be kept. getTopButton looks among the page's own children instead.
engine::Node* BingShuUPLayer::getUpButton(int tag) const {
    return tabLayer->childByTag(tag);
}

engine::Node* BingShuUPLayer::getTopButton(int tag) const {
    return childByTag(tag);
}

// Returns 1 when the page was switched, and 0 for a type out of range, which leaves the current
// page as it is.
int BingShuUPLayer::SetStateFromExternal(int32_t type) {
    if (type < PAGE_FORMATIONS || type > PAGE_TRAINING)
        return 0;
    page = type;
    selectPageType(type);
    return 1;
}

void BingShuUPLayer::touchSelectMenuButtonAction(int tag) {
    switch (tag) {
    case kCloseButtonTag: ui::removeUI(UITYPE_BINGSHU_UP); return;
    case kFormationTabTag:
    case kConstructionTabTag:
    case kTrainingTabTag:
        page = tag - kFormationTabTag;
        selectPageType(page);
        return;
    default: return;
    }
}

// Builds the tab anew even when `type` is the current one, which is how new levels reach the
// screen.
void BingShuUPLayer::selectPageType(int32_t type) {
    page = type;
    // The marker outlives the tiles, so it is taken off its tile before the tiles are removed.
    highlight.lift();
    tabLayer->removeAllChildren();
    // Both pointed into tabLayer, whose children are gone now. setQueueText checks `details` for
    // null before it writes.
    formationTable = nullptr;
    details = nullptr;
    hideXunLianPage();
    // The show methods below read the lists and the construction level that this fills, so it has
    // to run before them.
    setTechnologyVector();
    switch (type) {
    case PAGE_FORMATIONS: showQueuePage(); break;
    case PAGE_CONSTRUCTION: showJianShePage(); break;
    case PAGE_TRAINING: showXunLianPage(); break;
    default: break;
    }
    tabs.select(type == PAGE_CONSTRUCTION || type == PAGE_TRAINING ? type : PAGE_FORMATIONS);
}

// Sorts the technology table into formations and the construction technology. If the table had
// several construction rows, the last would count.
void BingShuUPLayer::setTechnologyVector() {
    formations.clear();
    enabled.clear();
    constructionLevel = 0;
    const TechnologyInfoManager& table = *TechnologyInfoManager::Instance();
    for (int index = 0; index < table.getTechnologyLength(); ++index) {
        const TechnologyInfo* row = table.FindTechnologyInfoForIndex(index);
        if (row->kind == static_cast<int32_t>(TechnologyInfo::Kind::Formation)) {
            formations.push_back(row);
            // Stays false until fillFormationTile builds the tile and works out whether it is
            // open, so both vectors must grow together.
            enabled.push_back(false);
        } else if (row->kind == static_cast<int32_t>(TechnologyInfo::Kind::Construction)) {
            const auto* record = learnt(row->id);
            // Without a record the works stand at level 0 and the table row's id is used, so the
            // first level can still be requested.
            constructionLevel = record ? record->level : 0;
            constructionTechnology = record ? record->technologyId : static_cast<uint16_t>(row->id);
        }
    }
}

// --- Formations ------------------------------------------------------------------------------------------

void BingShuUPLayer::showQueuePage() {
    addListArrows(*tabLayer, "arrowright.png", {96, 270}, {704, 270}, 0);
    // The table's middle on the backdrop's.
    const engine::Point origin = backdrop->position() - kFormationView.center();
    // The backdrop's middle (396, 274) less half the view (280, 122) gives an origin of (116,
    // 152).
    formationTable = addList(
        *tabLayer, {.origin = origin, .view = kFormationView, .cell = kFormationTile, .horizontal = true},
        [this] { return static_cast<int>(formations.size()); },
        [this](engine::TableViewCell& cell, int index) { fillFormationTile(cell, index); });
    // Three formations fill the view and stay still; a fourth makes the list scroll.
    formationTable->setTouchEnabled(static_cast<int>(formations.size()) > kScrollAbove);
    auto* glass = addPanel(*tabLayer, "opacity", {480, 100}, {308, 102});
    // The details get a layer of their own, so setQueueText can clear them without removing the
    // panel behind.
    details = addColorLayer(*glass, kInvisible, {0, 0}, glass->contentSize());
    addButton(*tabLayer, "btnlevelup.png", {650, 102}, [this] {
        touchSelectLevelUPButtonAction(kFormationLevelUpTag);
    })->setTag(kFormationLevelUpTag);
    // Comes last, since it needs both the table and the details layer.
    setSelectSprite();
}

// Builds the tile for one formation and, on the way, records in `enabled` whether the player may
// choose it. The list calls it for a cell, so it must depend only on `index` and the page's state.
void BingShuUPLayer::fillFormationTile(engine::TableViewCell& cell, int index) {
    const TechnologyInfo& entry = *formations[static_cast<size_t>(index)];
    auto* button = addButton(cell, "cardBack_1.png", kTileMiddle,
                             [this, index] { touchSelectTechButtonAction(kFirstTileTag + index); });
    button->setTag(kFirstTileTag + index);
    auto grid = engine::Node::create();
    grid->setContentSize(button->contentSize());
    grid->setAnchor(engine::anchors::kCenter);
    grid->setPosition(kGridAt);
    engine::Node& on = *grid;
    button->addChild(std::move(grid), kGridDepth);
    std::array<engine::Sprite*, QueueInfo::kSlots> positions{};
    // Positions fill a column from top to bottom, then go on to the next column on the left.
    // Position 5 is in column 5 / 3 = 1 and row 5 % 3 = 2, so it stands at (132 - 40, 152 - 80) =
    // (92, 72).
    for (int position = 0; position < QueueInfo::kSlots; ++position) {
        positions[static_cast<size_t>(position)] =
            addSprite(on, "queuedisable.png",
                      {kFirstPosition.x - kPositionStep * static_cast<float>(position / kGridColumns),
                       kFirstPosition.y - kPositionStep * static_cast<float>(position % kGridColumns)});
        positions[static_cast<size_t>(position)]->setTag(position);
    }

    // A formation without a record is drawn as level 0 under its record id, so the rest of the
    // tile needs no separate case.
    protocol::Msg_PlayerTechnologInfo record{static_cast<uint16_t>(entry.formationRecordId()), 0};
    bool open = false;
    // A learnt formation is open whatever the player's level; otherwise the player must have
    // reached openLevel.
    if (const auto* known = learnt(entry.formationRecordId())) {
        record = *known;
        open = true;
    } else {
        open = playerLevel() >= entry.openLevel;
    }
    enabled[static_cast<size_t>(index)] = open;
    const TechnologyInfo* tileRow =
        TechnologyInfoManager::Instance()->FindTechnologyInfo(record.technologyId);

    auto* name = addLabel(on, entry.name, {18, 190}, FONT_SIZE_24);
    name->setAnchor(engine::anchors::kLeft);
    auto* plate = addSprite(on, "queuebackSpr.png", {140, 190});
    auto* level = addLabel(on, fmt::format("{}", record.level), {140, 190}, FONT_SIZE_24);
    if (!open)
        tint({name, level, button, plate});
    // The price is that of the next level: a tile at level 4 reads row 5, in the column its
    // technology names. A missing row or column leaves the cost at 0.
    int32_t cost = 0;
    if (record.level <= kLastCostedLevel && tileRow)
        if (const DataInfo* costs = DataInfoManager::Instance()->FindDataInfo(record.level + 1))
            cost = costs->valueAt(tileRow->priceColumn).value_or(0);
    addLabel(on, fmt::format("{}{}", cost, uiText("gold")), {92, 26}, FONT_SIZE_24);

    // Slots holding 0 are hidden and do not count towards `used`. With slots 1, 3 and 4 filled and
    // two usable at this level, dots 1 and 3 get the enabled picture and dot 4 turns grey.
    if (const QueueInfo* formation = QueueInfoManager::Instance()->FindQueueInfo(record.technologyId)) {
        const int usable = QueueInfoManager::getQueueOpenNum(record.level);
        int used = 0;
        for (int position = 0; position < QueueInfo::kSlots; ++position) {
            engine::Sprite& dot = *positions[static_cast<size_t>(position)];
            if (formation->slots[static_cast<size_t>(position)] == 0) {
                dot.setVisible(false);
                continue;
            }
            if (used < usable) {
                dot.setFrame("queueenable.png");
            } else {
                dot.setColor(kGrey);
            }
            // A formation that is not open has all its visible dots grey, including those just
            // given the enabled picture.
            if (!open)
                dot.setColor(kGrey);
            dot.setVisible(true);
            ++used;
        }
    }
    // A tile built anew for the highlighted index takes the marker back, for example after the
    // list was rebuilt.
    if (index == highlighted && open)
        highlight.moveTo(*button, kGridAt, 1);
}

void BingShuUPLayer::touchSelectTechButtonAction(int tag) {
    const int index = tag - kFirstTileTag;
    // The training tab uses the same tags for its heroes, so the index means a hero there and is
    // not checked against `formations`.
    if (page == PAGE_TRAINING)
        return selectHero(index);
    if (page != PAGE_FORMATIONS || index < 0 || index >= static_cast<int>(formations.size()))
        return;
    // Tapping a closed tile shows its details but leaves the highlight: with tile 0 highlighted, a
    // tap on closed tile 3 gives shown 3 and highlighted 0.
    if (enabled[static_cast<size_t>(index)])
        highlighted = index;
    shown = index;
    setSelectSprite();
}

// Moves the marker only when the shown tile is open; for a closed tile just the details change.
void BingShuUPLayer::setSelectSprite() {
    if (shown >= 0 && shown < static_cast<int>(enabled.size()) && enabled[static_cast<size_t>(shown)]) {
        engine::TableViewCell* tile = formationTable->cellAtIndex(shown);
        if (!tile)
            return;
        highlight.lift();
        // The button is sought in the shown tile by the highlighted index, so it is found only
        // when the two are equal, as they are after a tap on an open tile.
        engine::Node* button = tile->childByTag(kFirstTileTag + highlighted);
        if (!button)
            return;
        highlight.moveTo(*button, kGridAt, 2);
    }
    setQueueText();
}

// Prints the shown formation's figures and also sets `state`, which the level-up button reads.
// Skipping this after a change of `shown` would leave the button acting on the previous tile.
void BingShuUPLayer::setQueueText() {
    if (!details || shown < 0 || shown >= static_cast<int>(formations.size()))
        return;
    details->removeAllChildren();
    const TechnologyInfo& entry = *formations[static_cast<size_t>(shown)];
    const auto* record = learnt(entry.id);
    const QueueInfo* formation = QueueInfoManager::Instance()->FindQueueInfo(entry.id);
    if (!formation)
        return;
    auto* status = addLabel(*details, "", {16, 50}, kDetailSize);
    status->setAnchor(engine::anchors::kLeft);
    if (playerLevel() < entry.openLevel) {
        state = LevelUp::NotOpen;
        status->setString(textOf("zhenfakaiqi", entry.openLevel));
    } else {
        // A technology may not pass the player's level: at player level 12, level 11 is Ready and
        // level 12 is AtCap. No record counts as level 0.
        state = (record ? record->level : 0) < playerLevel() ? LevelUp::Ready : LevelUp::AtCap;
    }
    const int level = record ? record->level : 1;
    const bool showNext = highlighted >= 0 && highlighted < static_cast<int>(enabled.size()) &&
                          enabled[static_cast<size_t>(highlighted)];
    for (size_t row = 0; row < kFormationFigures.size(); ++row) {
        const FormationFigure& figure = kFormationFigures[row];
        const float perLevel = (*formation).*figure.perLevel;
        // Two figures to a line: rows 0 to 3 land at (20, 63), (220, 63), (20, 35) and (220, 35).
        const engine::Point at{20 + 200 * static_cast<float>(row % 2), 63 - 28 * static_cast<float>(row / 2)};
        auto* now =
            addLabel(*details, formatText("%s %d-", uiText(figure.key), formationBonus(perLevel, level)), at,
                     kDetailSize);
        now->setAnchor(engine::anchors::kLeft);
        // Placed from the right edge of `now`, so that label must already have its text and its
        // left anchor. Together they read like "12-14".
        auto* next = addFollowingLabel(*details, *now, fmt::format("{}", formationBonus(perLevel, level + 1)),
                                       kGainColour, 0, kDetailSize);
        now->setVisible(state != LevelUp::NotOpen);
        next->setVisible(state != LevelUp::NotOpen && showNext);
    }
}

// --- City works ------------------------------------------------------------------------------------------

void BingShuUPLayer::showJianShePage() {
    // Draws the city works with the levy now, the levy after the next level and the price. The
    // labels are made empty first, so a missing table row leaves blanks in a complete layout.
    auto* glass = addPanel(*tabLayer, "opacity", {480, 96}, {308, 100});
    auto* sheet = addSprite(*tabLayer, "qianghuaTextBack.png", {524, 245});
    addSprite(*sheet, "levycantitle.png", {112, 123});
    auto* levelPlate = addSprite(*tabLayer, "battlepageback.png", {640, 352});
    addLabel(*tabLayer, formatText("LV : %d", constructionLevel), levelPlate->position(), FONT_SIZE_24);
    addSprite(*tabLayer, "playerhelphead.png", {206, 256});
    addButton(*tabLayer, "btnlevelup.png", {650, 102}, [this] {
        touchSelectLevelUPButtonAction(kConstructionLevelUpTag);
    })->setTag(kConstructionLevelUpTag);
    // Left anchors make the figures of a column start at the same x, however long the text
    // becomes.
    const auto figure = [sheet](engine::Point at, engine::Color colour) {
        VoLabelTTF* label = addLabel(*sheet, "", at, FONT_SIZE_24, colour);
        label->setAnchor(engine::anchors::kLeft);
        return label;
    };
    VoLabelTTF* gold = figure({72, 90}, engine::kWhite);
    VoLabelTTF* troops = figure({72, 54}, engine::kWhite);
    VoLabelTTF* costTitle = figure({72, 20}, engine::kWhite);
    VoLabelTTF* nextGold = figure({272, 90}, kGainColour);
    VoLabelTTF* nextTroops = figure({272, 54}, kGainColour);
    VoLabelTTF* cost = figure({272, 20}, kGainColour);

    const TechnologyInfo* works =
        TechnologyInfoManager::Instance()->FindTechnologyInfo(constructionTechnology);
    if (!works)
        return;
    const protocol::PlayerBaseInfoEx& levy = Player::Instance()->getPlayerBaseInfoEx();
    gold->setString(formatText("%s%d", uiText("levygold1"), levy.collectGold));
    troops->setString(formatText("%s%d", uiText("levysoldier1"), levy.collectTroops));
    costTitle->setString(uiText("shengjimustgold"));
    if (constructionLevel + 1 <= kLastCostedLevel) {
        // The row holds the gain of one level, so it is added to the current levy: 500 with a gain
        // of 20 prints 520.
        nextGold->setString(fmt::format("{}", works->levyGold + levy.collectGold));
        nextTroops->setString(fmt::format("{}", works->levySoldier + levy.collectTroops));
    }
    const DataInfo* costs = DataInfoManager::Instance()->FindDataInfo(constructionLevel + 1);
    if (!costs)
        return;
    constexpr int kCostColumn = 2;
    // The table's figure is only the base price, which constructionCost adjusts by the
    // technology's own rate. A row without this column counts as 0.
    cost->setString(
        fmt::format("{}", constructionCost(costs->valueAt(kCostColumn).value_or(0), works->priceRate)));
    addSprite(*tabLayer, "buildupjiantou.png", {580, 254})->setScale(kArrowScale);
    addTextBox(*glass, uiText("chengfangjianshe"), glass->contentSize().center(), {460, 80}, FONT_SIZE_24,
               engine::HAlign::Left, engine::VAlign::Center, kCityTextColour);
    // The same cap as for formations: at player level 10, works at level 9 are Ready and at level
    // 10 AtCap.
    state = playerLevel() > constructionLevel ? LevelUp::Ready : LevelUp::AtCap;
}

// --- Levelling up ------------------------------------------------------------------------------------------

void BingShuUPLayer::touchSelectLevelUPButtonAction(int tag) {
    if (page == PAGE_FORMATIONS && tag == kFormationLevelUpTag) {
        if (highlighted < 0 || highlighted >= static_cast<int>(formations.size()))
            return;
        const TechnologyInfo& chosen = *formations[static_cast<size_t>(highlighted)];
        switch (state) {
        case LevelUp::NotOpen:
            // NotOpen was worked out for the shown tile, so the message gives that tile's opening
            // level rather than the highlighted one's.
            return showHover(textOf("zhenfakaiqi", formations[static_cast<size_t>(shown)]->openLevel));
        case LevelUp::AtCap: return showHover(textOf("zhenfashangxian", chosen.openLevel));
        // Only sends the request. Nothing on the page changes until OnMsgUpdateResult rebuilds it.
        case LevelUp::Ready: NetLevelUPTechnology(0, technologyKey(chosen.id)); return;
        }
    }
    if (page == PAGE_CONSTRUCTION && tag == kConstructionLevelUpTag) {
        if (state == LevelUp::Ready)
            NetLevelUPTechnology(0, technologyKey(constructionTechnology));
        else if (state == LevelUp::AtCap)
            showHover(uiText("jiansheshangxian"));
    }
}

void BingShuUPLayer::OnMsgUpdateResult() {
    showHover(uiText("levelUpSuccess"));
    // The rebuild reads the new levels but does not reset `highlighted` or `shown`, so the
    // player's choice of formation is kept.
    selectPageType(page);
}

// Does nothing on the other two tabs, which print no levy figures.
void BingShuUPLayer::updateLevyFigures() {
    // The technology push of a level-up comes before the pushes of its new figures.
    if (page == PAGE_CONSTRUCTION)
        selectPageType(page);
}
