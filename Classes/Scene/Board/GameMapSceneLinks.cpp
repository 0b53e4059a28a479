// What the board tells the pages built on top of it: the link the dialogs and the heads-up display read
// the board through, and the interface toolkit's questions about the board.

#include "Config/BuildInfoManager.h"
#include "Game/Player/Player.h"
#include "Net/Senders/Move.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Pawn/BaseActor.h"
#include "Scene/Pawn/PlayerActor.h"
#include "Scene/UILayer/Common/PageHooks.h"
#include "Scene/UILayer/MapUILayer/BoardLink.h"
#include "Widget/UIHooks.h"
#include "Widget/UIManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/tilemap/TileMap.h"

// Hands out callbacks through which pages use the board without holding it. The interface hooks
// are set once, by the constructor, while the page hooks and the board link are set on every entry
// and emptied by the destructor. The callbacks capture the board and look up pawns, cells and
// sprites when they are called, so their answers follow the game. The link also carries a few
// plain values, which are only as fresh as the last connectPages.
void GameMapScene::connectInterface() {
    UIHooks& ui = UIManager::Instance()->hooks();
    ui.sendMoveEnd = [] { NetSendPlayerMoveEnd(); };
    ui.startBossTalk = [this] { initShowBossTalkStart(); };
    ui.passedMapReport = [this] {
        PassedMapReport report;
        const Player& player = *Player::Instance();
        report.playerName = player.getPlayerBaseInfo().name;
        if (const BuildInfo* building = BuildInfoManager::Instance()->FindBuildInfo(getMapNowInfo());
            building && getMapNowInfo() != 0)
            report.buildingName = building->name;
        report.collectGold = player.getPlayerBaseInfoEx().collectGold;
        report.collectTroops = player.getPlayerBaseInfoEx().collectTroops;
        return report;
    };
}

void GameMapScene::connectPages() {
    PageHooks& pages = pageHooks();
    pages.smithGoods = [this] { return smithGoods; };
    // Until the player's pawn has been made, the figure comes from the stored player data.
    pages.playerFigure = [this] {
        const BaseActor* pawn = GetActorForCamp(PlayerActor::kCamp);
        return pawn ? pawn->figure : Player::Instance()->getPlayerBaseInfo().figure;
    };
    BoardLink& link = boardLink();
    link.scene = [this]() -> engine::Node* { return scene(); };
    // A camp without a pawn gives an empty answer. The last fact is true when the pawn is held by
    // either labour or prison.
    link.pawn = [this](int32_t camp) -> std::optional<PawnFacts> {
        const BaseActor* pawn = GetActorForCamp(camp);
        if (!pawn)
            return std::nullopt;
        return PawnFacts{pawn->camp,
                         {pawn->tileX, pawn->tileY},
                         pawn->figure,
                         pawn->isHeroHasState(CARDSTATE_LABOUR) || pawn->isHeroHasState(CARDSTATE_PRISON)};
    };
    link.buildingUnderPlayer = [this] { return getMapNowInfo(); };
    link.showGetItemAnimation = [this](int32_t kind, int32_t itemId) { showGetItemAnimation(kind, itemId); };
    link.showLevelUp = [this] { showLevelUpAnimation(); };
    // The sizes here and the two node pointers below are copied at the time of the call, unlike
    // the callbacks. That is why setUp connects again after initMap has replaced the map.
    link.mapWidth = boardShape.columns;
    link.mapHeight = boardShape.rows;
    link.square = [this](int32_t tile) {
        const outdata* cell = cellAt(tile);
        // A tile outside the board gives default facts, so pages can ask about any number.
        return cell ? SquareFacts{cell->blockType, cell->camp, cell->buildId} : SquareFacts{};
    };
    link.tileMap = tileMap.get();
    link.objectLayer = objectLayer.get();
    link.tileToPosition = [this](TilePlace at) { return tileToPosition(at.column, at.row); };
    link.shadeTiles = [this](uint8_t level, const std::vector<int32_t>& litTiles) {
        shadeTiles(level, litTiles);
    };
    link.drawnOnTile = [this](int32_t tile) {
        std::vector<engine::Node*> found;
        const outdata* cell = cellAt(tile);
        // The sprites may be filed under a different tile from the one asked about, so the cell is
        // first resolved to its drawing tile. They are returned in the order land, building, flag,
        // leaving out those not drawn.
        const auto at = cell ? drawingTile(*cell) : std::nullopt;
        if (!at)
            return found;
        for (Drawn kind : {Drawn::Land, Drawn::Building, Drawn::Flag})
            if (engine::Sprite* sprite = drawnAt(kind, boardShape.indexOf(*at)))
                found.push_back(sprite);
        return found;
    };
}

void GameMapScene::disconnectPages() {
    PageHooks& pages = pageHooks();
    pages.smithGoods = nullptr;
    pages.playerFigure = nullptr;
    // Assigning an empty link drops the callbacks that capture this board together with the
    // pointers to its map and object layer.
    boardLink() = BoardLink{};
}
