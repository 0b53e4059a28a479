// What stands on the map besides the tiles and the pawns: the fixed buildings, the players' lands, flags
// and buildings with the effect of a change, the monster figures, and the icons of the pawns held in the
// labour and prison buildings. An opponent that leaves takes its buildings and its pawn with it.

#include "Config/BuildInfoManager.h"
#include "Config/HeroInfoManager.h"
#include "Config/MonTeamManager.h"
#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Scene/Board/GameMapLayer.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Pawn/BaseActor.h"
#include "Scene/Pawn/PlayerActor.h"
#include "Widget/UIHelpers.h"
#include "Widget/UIType.h"
#include "Widget/VoLabelTTF.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Layer.h"
#include "engine/tilemap/TileMap.h"

#include <fmt/format.h>

namespace {

// City buildings have the ids 1000 to 1002. The first also serves as the default: a city's land
// gets it at once in initLand and falls back to it in deleteBuild.
constexpr int kCityBuilding = 1000;
constexpr int kLastCityBuilding = 1002;
constexpr float kFlagAboveCorner = 4;
constexpr float kUnchangedPause = 0.02f;
constexpr int kChangeFrames = 4;
constexpr float kChangeFrameSeconds = 0.2f;
constexpr unsigned kChangeRepeats = 3;
constexpr int kChangeSound = 205;
constexpr auto kLowerBuildingTip = static_cast<eSystemTip>(5);
constexpr float kShadowBelow = 5;
constexpr int kIconTag = 100;
constexpr float kIconGap = 4;
constexpr float kIconsLeft = 30;
constexpr int kLocalCamp = 1;

// The position in the table is the index callers pass, so the order of the names matters. An index
// outside it gives null.
const char* pageBuildingFrame(int index) {
    static constexpr const char* frames[] = {
        "BUIBingShu.png", "BUIDu.png",     "BUIJiu.png",   "BUITieJiang.png", "BUIXiaoChang.png",
        "BUIYiGong.png",  "BUIJianYu.png", "BUICity0.png", "BUICity1.png",    "BUICity2.png"};
    return index >= 0 && index < static_cast<int>(std::size(frames)) ? frames[index] : nullptr;
}

engine::Ref<engine::Sprite> buildingIcon(int buildId) {
    const BuildInfo* row = BuildInfoManager::Instance()->FindBuildInfo(buildId);
    return row ? engine::Sprite::create(row->image + ".png") : nullptr;
}

engine::Ref<VoLabelTTF> roundsLabel(const engine::Node& icon, int rounds) {
    auto label = VoLabelTTF::create(fmt::format("{}", rounds), kLabelFont, FONT_SIZE_18);
    label->setAnchor(engine::anchors::kTopRight);
    label->setPosition(icon.contentSize().width, icon.contentSize().height);
    return label;
}

} // namespace

// --- The drawn sprites, found by kind and tile ------------------------------------------------------------

engine::Sprite* GameMapScene::landFlagAt(int tile) const {
    return drawnAt(Drawn::Flag, tile);
}

// The tables hold the sprites weakly, so null means either that nothing was drawn on this tile or
// that the sprite has gone since.
engine::Sprite* GameMapScene::drawnAt(Drawn kind, int tile) const {
    const auto& table = drawn[static_cast<size_t>(kind)];
    const auto found = table.find(tile);
    return found == table.end() ? nullptr : found->second.lock().get();
}

// One sprite of each kind per tile: the former one is removed first. The layer owns the new sprite
// and the table only remembers it, so it must be added to the layer before the caller lets go of
// it.
void GameMapScene::putDrawn(Drawn kind, int tile, const engine::Ref<engine::Sprite>& sprite, int order) {
    removeDrawn(kind, tile);
    objectLayer->addChild(sprite, order);
    drawn[static_cast<size_t>(kind)][tile] = sprite;
}

// True only when a live sprite was taken off the map. An entry whose sprite is already gone is
// erased but still gives false, and deleteBuild decides by this answer whether to clear the cell.
bool GameMapScene::removeDrawn(Drawn kind, int tile) {
    auto& table = drawn[static_cast<size_t>(kind)];
    const auto found = table.find(tile);
    if (found == table.end())
        return false;
    auto sprite = found->second.lock();
    table.erase(found);
    if (!sprite)
        return false;
    sprite->removeFromParent();
    return true;
}

// A road cell's land is drawn on another tile, whose index the cell keeps in dataB. An index
// outside the board gives no tile, and callers then skip the drawing.
std::optional<rules::TilePoint> GameMapScene::drawingTile(const outdata& cell) const {
    if (!boardShape.containsIndex(cell.dataB))
        return std::nullopt;
    return boardShape.tileOf(cell.dataB);
}

// --- Buildings and lands ----------------------------------------------------------------------------------

engine::Ref<engine::Sprite> GameMapScene::CreateFunBuildSprite(int buildType, int index, int buildId) const {
    switch (buildType) {
    case 0:
        if (const char* frame = pageBuildingFrame(index))
            return engine::Sprite::create(frame);
        return nullptr;
    case 1:
        // An index of 0 or from 1000 to 1002 asks for a city. A building id outside 1000 to 1002
        // is then replaced by 1000, so index 0 with id 3 draws building 1000, while index 1 with
        // id 3 draws building 3.
        if (index == 0 || (index >= kCityBuilding && index <= kLastCityBuilding))
            return buildingIcon(buildId >= kCityBuilding && buildId <= kLastCityBuilding ? buildId
                                                                                         : kCityBuilding);
        if (index >= 1 && index <= 4)
            return buildingIcon(buildId);
        return nullptr;
    case 2:
        // The picture names count from 1, so index 0 is BUIWeiQiang1.png and index 3 is
        // BUIWeiQiang4.png.
        if (index >= 0 && index <= 3)
            return engine::Sprite::create(fmt::format("BUIWeiQiang{}.png", index + 1));
        if (index == 4)
            return engine::Sprite::create("BUIluzhang.png");
        return nullptr;
    default: return nullptr;
    }
}

bool GameMapScene::isBuildLeftOrRight(int x, int y) const {
    return rules::isBuildMirrored(cells, boardShape, {x, y});
}

bool GameMapScene::isHeroLeftOrRight(int x, int y) const {
    return rules::isHeroMirrored(cells, boardShape, {x, y});
}

// Gives the cell to a camp with no building on it and draws its land and flag. An index of -1
// means the tile the owner's pawn stands on. A camp without a pawn changes nothing, as the flag's
// picture comes from the pawn's figure.
void GameMapScene::initLand(int index, int camp, bool) {
    BaseActor* owner = GetActorForCamp(camp);
    if (!owner)
        return;
    if (index == -1)
        index = owner->GetSpriteIndexForTile();
    outdata* cell = cellAt(index);
    if (!cell)
        return;
    cell->buildId = 0;
    cell->camp = camp;
    // The cell has changed hands by now, so without a drawing tile only the picture is left out.
    // The sprites are filed under the drawing tile, not under the road cell's index, and later
    // lookups must use the same key.
    if (const auto at = drawingTile(*cell)) {
        const int tile = boardShape.indexOf(*at);
        auto land = engine::Sprite::create(fmt::format("mapland_{}.png", camp));
        land->setAnchor(engine::anchors::kBottomLeft);
        // Depth follows the sum of the coordinates, so tile (3, 4) gets 7, the same as (4, 3).
        land->setVertexZ(static_cast<float>(at->x + at->y));
        land->setPosition(tileToPosition(at->x, at->y));
        putDrawn(Drawn::Land, tile, land, rules::kGroundOrder);
        auto flag = engine::Sprite::create(fmt::format("maplandcamp_{}.png", owner->figure));
        flag->setAnchor(engine::anchors::kBottomLeft);
        flag->setVertexZ(static_cast<float>(at->x + at->y));
        // The flag is raised by half a tile less 4: on a tile 64 high it sits 28 above the land's
        // corner.
        flag->setPosition(tileToPosition(at->x, at->y) +
                          engine::Point{0, boardShape.tileHeight * 0.5f - kFlagAboveCorner});
        putDrawn(Drawn::Flag, tile, flag, rules::standingOrder(*at));
    }
    // A city's land is not left empty. Once its building is drawn, initBuild takes away the flag
    // put up just above, so this has to follow the flag.
    if (cell->kind() == MapBlockType::City) {
        cell->buildId = kCityBuilding;
        initBuild(1, index, kCityBuilding, camp);
    }
}

// Changes the owner but keeps the building's id. The existing sprites only get new frames, so
// their places and drawing order stay as they were.
void GameMapScene::ReSetLand(int index, int camp) {
    BaseActor* owner = GetActorForCamp(camp);
    outdata* cell = owner ? cellAt(index) : nullptr;
    if (!cell)
        return;
    // Set before the sprites are looked up: the cell changes hands even when no land is drawn for
    // it.
    cell->camp = camp;
    const auto at = drawingTile(*cell);
    engine::Sprite* land = at ? drawnAt(Drawn::Land, boardShape.indexOf(*at)) : nullptr;
    if (!land)
        return;
    land->setFrame(fmt::format("mapland_{}.png", camp));
    // A land with a building has no flag, since initBuild removed it, so a missing flag is normal
    // here.
    if (engine::Sprite* flag = drawnAt(Drawn::Flag, boardShape.indexOf(*at)))
        flag->setFrame(fmt::format("maplandcamp_{}.png", owner->figure));
}

// The camp must have a pawn, and that pawn's tile stands in for an index of -1, but the cell's
// owner is not changed here. The unnamed first and last arguments have no effect.
void GameMapScene::initBuild(int, int index, int buildId, int camp, bool) {
    BaseActor* owner = GetActorForCamp(camp);
    if (!owner)
        return;
    if (index == -1)
        index = owner->GetSpriteIndexForTile();
    outdata* cell = cellAt(index);
    if (!cell)
        return;
    // The id is recorded before anything is drawn. Zero or less stops after that and leaves the
    // sprites alone, and an id without a picture is still kept in the cell.
    cell->buildId = buildId;
    if (buildId <= 0)
        return;
    auto building = CreateFunBuildSprite(1, 1, buildId);
    const auto at = drawingTile(*cell);
    if (!building || !at)
        return;
    building->setAnchor(engine::anchors::kBottomLeft);
    building->setVertexZ(static_cast<float>(at->x + at->y));
    building->setFlipX(isBuildLeftOrRight(at->x, at->y));
    building->setPosition(tileToPosition(at->x, at->y));
    const int tile = boardShape.indexOf(*at);
    // The building takes the flag's place on the tile. This comes after the checks above, so a
    // building that cannot be drawn leaves the flag standing.
    removeDrawn(Drawn::Flag, tile);
    putDrawn(Drawn::Building, tile, building, rules::standingOrder(*at));
}

void GameMapScene::deleteBuild(int index, bool withLand) {
    outdata* cell = cellAt(index);
    if (!cell)
        return;
    const auto at = drawingTile(*cell);
    // No sprite is filed under -1, so without a drawing tile the removals below find nothing and
    // return false, and the cell keeps its values.
    const int tile = at ? boardShape.indexOf(*at) : -1;
    if (cell->kind() != MapBlockType::City) {
        if (removeDrawn(Drawn::Building, tile))
            cell->buildId = 0;
    } else {
        // A city goes back to its default building instead of being cleared. The local camp is
        // passed only because initBuild wants a camp with a pawn; the city's owner is not touched
        // by it.
        initBuild(1, index, kCityBuilding, kLocalCamp);
    }
    if (withLand) {
        // The owner is cleared only if a land sprite was really removed. The flag is removed
        // either way, though a built land may have none.
        const bool hadLand = removeDrawn(Drawn::Land, tile);
        removeDrawn(Drawn::Flag, tile);
        if (hadLand)
            cell->camp = 0;
    }
}

void GameMapScene::deleteNpcMapBuild(int camp) {
    // deleteBuild writes to the very cells this loop reads, even clearing the camp just compared,
    // but it neither adds nor removes cells, so the loop stays valid.
    for (const outdata& cell : cells)
        if (cell.isRoad() && cell.camp == camp)
            deleteBuild(cell.tileIndex, true);
    deletePlayerActor(camp);
}

void GameMapScene::deletePlayerActor(int camp) {
    const int index = GetIndexForCamp(camp);
    // This reference keeps the pawn alive until the method returns, after removeActorAt has
    // dropped it from the list.
    engine::Ref<BaseActor> pawn;
    if (index >= 0) {
        pawn = actors[static_cast<size_t>(index)];
        pawn->removeFromParent(false);
        pawn->releaseStartAction();
    }
    // The player's list of opponents is cleaned even when the board has no pawn for the camp. It
    // is read as a copy, so it has to be set again to take effect.
    std::vector<protocol::Msg_MapNpcInfo> opponents = Player::Instance()->getNpcInfoVec();
    std::erase_if(opponents, [camp](const protocol::Msg_MapNpcInfo& npc) { return npc.camp == camp; });
    Player::Instance()->SetNpcInfoVec(std::move(opponents));
    if (index < 0)
        return;
    if (hooks.statusRemoveOpponent)
        hooks.statusRemoveOpponent();
    // Comes last because it goes on with the round and may start another pawn's turn, by which
    // time the opponent list and the status display must already be up to date. The index was
    // found at the top, so nothing in between may reorder the pawns.
    removeActorAt(static_cast<size_t>(index));
}

void GameMapScene::releasePlayerActor() {
    // The pawns move to a local list first, so the board's list is already empty while they are
    // taken down, and a lookup by camp during that time finds none of them. Unlike removeActorAt,
    // this does not advance the round.
    const std::vector<engine::Ref<BaseActor>> leaving = std::move(actors);
    actors.clear();
    for (const auto& pawn : leaving) {
        pawn->removeFromParent(true);
        pawn->releaseThisCallBack();
    }
}

engine::Ref<engine::Action>
GameMapScene::ShowBuyLandEffect(const protocol::World2ClientUpdateBuildInfo& record) {
    BaseActor* player = playerActor();
    return player ? player->showSystemTip(eSystemTip::LandBought, record.lot.buildingId)
                  : engine::delay(kUnchangedPause);
}

// Must be called while the cell still has its old building, since the two ids decide the effect:
// from 2 to 3 plays the rising one, from 3 to 2 the lowering one, and equal ids give only the
// short pause. OnUpdateBuildInfoResult therefore changes the cell in a later step.
engine::Ref<engine::Action>
GameMapScene::ShowBuildInfoEffect(const protocol::World2ClientUpdateBuildInfo& record) {
    const outdata* cell = cellAt(GetIndexForBuilderInfoMsg(record.lot.landNumber));
    BaseActor* player = playerActor();
    const auto at = cell ? drawingTile(*cell) : std::nullopt;
    if (!cell || !at || !player || cell->buildId == record.lot.buildingId)
        return engine::delay(kUnchangedPause);
    const bool higher = cell->buildId < record.lot.buildingId;
    const std::string name = higher ? "other06" : "other02";
    engine::SpriteFrames::shared().addAtlas(fmt::format("skill/{}.plist", name));
    auto effect = engine::Sprite::create(fmt::format("{}_1.png", name));
    effect->setAnchor(engine::anchors::kBottomLeft);
    effect->setPosition(tileToPosition(at->x, at->y));
    // The sprite is made now, but its action may wait in a pawn's queue. It stays hidden until the
    // first step shows it.
    effect->setVisible(false);
    objectLayer->addChild(effect, kEffectOrder);
    // The whole sequence runs on a pawn or its sprite, so the frames are aimed at the effect
    // explicitly. Three rounds of 4 frames at 0.2 seconds take 2.4 seconds; only then is the
    // effect removed and the tip shown.
    return engine::sequence(
        engine::targeted(
            effect,
            engine::sequence(
                engine::show(), engine::call([] { GameMapLayer::playerSoundEffectCallBack(kChangeSound); }),
                engine::repeat(createFrameAction(name, kChangeFrames, kChangeFrameSeconds, false),
                               kChangeRepeats))),
        engine::call(
            [weak = engine::Weak<engine::Sprite>(effect)] { BaseActor::removeSprite(weak.lock().get()); }),
        player->showSystemTip(higher ? eSystemTip::LandBought : kLowerBuildingTip, record.lot.buildingId));
}

// --- Monsters ---------------------------------------------------------------------------------------------

void GameMapScene::initMapMonsterSprite() {
    const engine::TmxObjectGroup* group = tileMap ? tileMap->objectGroup("property") : nullptr;
    if (!group)
        return;
    for (const engine::TmxObject& object : group->objects) {
        const rules::TilePoint at = rules::objectTile(boardShape, object);
        if (!boardShape.contains(at))
            continue;
        const int tile = boardShape.indexOf(at);
        const outdata* cell = cellAt(tile);
        if (!cell || !cell->isRoad())
            continue;
        // A city's monster is the boss. Its tile is kept for initShowBossTalkStart, which finds
        // both the team and the sprite by it; with several cities the last one in the group
        // counts.
        if (cell->kind() == MapBlockType::City) {
            showMapMonsterSprite(tile);
            bossTile = tile;
        } else if (cell->kind() == MapBlockType::MonsterTeam) {
            showMapMonsterSprite(tile);
        }
    }
}

// The cell's dataA names the team, and the team's figure hero gives the picture. If either row is
// missing, nothing is drawn. Unlike lands, the sprite is filed under the road tile itself, not the
// one in dataB.
void GameMapScene::showMapMonsterSprite(int tile) {
    const outdata* cell = cellAt(tile);
    const MonTeamInfo* team =
        cell ? MonTeamManager::Instance()->FindMonTeamInfo(static_cast<uint16_t>(cell->dataA)) : nullptr;
    if (!team)
        return;
    const BaseHeroInfo* leader = HeroInfoManager::Instance()->FindHeroInfo(team->figureHeroId());
    if (!leader)
        return;
    const rules::TilePoint at = boardShape.tileOf(tile);
    auto monster = engine::Sprite::create(leader->image + ".png");
    monster->setAnchor(engine::anchors::kBottom);
    // Puts the feet in the middle of the tile: on a tile of 128 by 64 the offset from its corner
    // is (64, 32).
    monster->setPosition(tileToPosition(tile) +
                         engine::Point{boardShape.tileWidth * 0.5f, boardShape.tileHeight * 0.5f});
    monster->setFlipX(isMonsterDirection(at.x, at.y));
    auto shadow = engine::Sprite::create("soldiershadow.png");
    shadow->setAnchor(engine::anchors::kBottom);
    // As a child of the monster the shadow is placed in the monster's space, 5 below its feet, and
    // goes away with it.
    shadow->setPosition(monster->contentSize().width * 0.5f, -kShadowBelow);
    monster->addChild(shadow);
    putDrawn(Drawn::Monster, tile, monster, rules::standingOrder(at));
}

bool GameMapScene::isMonsterDirection(int x, int y) const {
    return rules::isMonsterMirrored(cells, boardShape, {x, y});
}

// --- The labour and prison rows ----------------------------------------------------------------------------

void GameMapScene::updateJianYuVec(UpdateType kind, const protocol::Msg_ObjectStateInfo& record, int camp) {
    std::vector<int>* row = nullptr;
    engine::Ref<engine::Sprite> building;
    if (record.kind == CARDSTATE_LABOUR) {
        row = &yiGongCamps;
        building = yiGongSprite.lock();
    } else if (record.kind == CARDSTATE_PRISON) {
        row = &jianYuCamps;
        building = jianYuSprite.lock();
    }
    BaseActor* pawn = GetActorForCamp(camp);
    engine::Sprite* icon = pawn ? pawn->getHeroIcon() : nullptr;
    if (row) {
        const auto listed = std::find(row->begin(), row->end(), camp);
        // The camp is listed even when its icon or the building is missing. Adding a camp already
        // listed only renews its rounds in the last branch, so none appears twice.
        if (kind == UpdateType::Add && listed == row->end()) {
            if (icon && building) {
                // The old label goes before the new one is added, and the icon leaves its former
                // parent before it joins the building.
                icon->removeAllChildren();
                icon->removeFromParent();
                icon->addChild(roundsLabel(*icon, record.roundsLeft));
                building->addChild(icon->handle(), 0, kIconTag + static_cast<int>(row->size()));
            }
            row->push_back(camp);
        } else if (kind == UpdateType::Delete && listed != row->end()) {
            row->erase(listed);
            if (icon) {
                icon->removeAllChildren();
                icon->removeFromParent();
            }
        } else if ((kind == UpdateType::Update || kind == UpdateType::Add) && listed != row->end() && icon) {
            icon->removeAllChildren();
            icon->addChild(roundsLabel(*icon, record.roundsLeft));
        }
    }
    // Both rows are laid out again, each icon tagged by its place in its row.
    for (auto [camps, sprite] :
         {std::pair{&yiGongCamps, yiGongSprite.lock()}, std::pair{&jianYuCamps, jianYuSprite.lock()}}) {
        if (!sprite)
            continue;
        for (size_t index = 0; index < camps->size(); ++index) {
            BaseActor* held = GetActorForCamp((*camps)[index]);
            engine::Sprite* heldIcon = held ? held->getHeroIcon() : nullptr;
            // An icon that hangs elsewhere is not moved, but its place in the row still counts, so
            // the icons after it keep the positions of their own indices.
            if (!heldIcon || heldIcon->parent() != sprite.get())
                continue;
            heldIcon->setTag(kIconTag + static_cast<int>(index));
            // With icons 40 wide the row runs at 30, 74 and 118, along the building's top edge.
            // After a removal the later icons move up and take new tags.
            heldIcon->setPosition(static_cast<float>(index) * (heldIcon->contentSize().width + kIconGap) +
                                      kIconsLeft,
                                  sprite->contentSize().height);
        }
    }
}

void GameMapScene::SetOutString(const char* text) const {
    // A null pointer is logged as an empty text, since it must not reach the formatter as a
    // string.
    engine::logInfo("{}", text ? text : "");
}
