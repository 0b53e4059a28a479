/*
 * Sets up an opponent's pawn from its server record and passes the turn on when its walk ends. The
 * set-up picks the figure, lets the base class prepare the sprite, then adds the name, asks for
 * the state of its camp and places the pawn.
 */
#include "Scene/Pawn/NpcActor.h"

#include "Config/NpcInfoManager.h"
#include "Game/Player/Player.h"
#include "Net/Senders/Move.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Board/Rules/PawnRules.h"
#include "Widget/UIType.h"
#include "Widget/VoLabelTTF.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

void NpcActor::initWithNpcInfo(GameMapScene& scene, const protocol::Msg_MapNpcInfo& record) {
    figure = 1;
    actorDirection = static_cast<MoveDirectionType>(record.facing);
    const NpcInfo* row = NpcInfoManager::Instance()->FindNpcInfo(record.npcKind);
    figure = rules::opponentFigure(row ? std::optional<int32_t>(row->figureCode) : std::nullopt,
                                   Player::Instance()->getPlayerBaseInfo().figure);
    npcInfo = record;
    camp = record.camp;
    actorType = record.camp;
    initBase(scene);
    // An opponent without a row of its own is not put on the board.
    if (!row)
        return;
    const engine::Size size = sprite->contentSize();
    nameLabel = VoLabelTTF::create(row->name, kLabelFont, FONT_SIZE_28);
    nameLabel->setPosition(size.width / 2, size.height);
    sprite->addChild(nameLabel);
    NetGetObjectStateInfo(static_cast<uint8_t>(camp));
    const rules::BoardShape& shape = board->shape();
    // Squares count row by row: with 10 columns, square 23 gives tileX 3 and tileY 2. A square off
    // the map leaves both as they were, and the pawn is still placed.
    if (shape.containsIndex(record.square)) {
        tileX = record.square % shape.columns;
        tileY = record.square / shape.columns;
    } else {
        engine::logWarning("opponent {} stands on tile {}, off the map", camp, record.square);
    }
    placeOnBoard();
}

void NpcActor::hasSprieMoveEnd(std::vector<outdata>& cells) {
    BaseActor::hasSprieMoveEnd(cells);
    // Lowered before SetNextActorState, so that the next turn doesn't start with this walk still
    // marked as running.
    board->pawnWalking = false;
    SetNextActorState();
}
