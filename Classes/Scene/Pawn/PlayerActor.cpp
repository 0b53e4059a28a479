/*
 * Places the player's pawn and turns the end of its walk into whatever the square brings.
 * hasSprieMoveEnd leads to one switch over the kind of the cell, and each branch either lets the
 * move end at once or leaves that to a page, a delayed step or a battle. The local flag endsNow
 * carries this choice to the bottom of the switch, so that a branch which has handed the end over
 * doesn't send it there as well. GameData holds the pending gains and refusals, and a branch
 * clears what it has announced.
 */
#include "Scene/Pawn/PlayerActor.h"

#include "Config/BuildInfoManager.h"
#include "Config/CardInfoManager.h"
#include "Config/MonTeamManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Game/Player/PlayerBattleInfo.h"
#include "Net/Senders/Move.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Pawn/OtherActor.h"
#include "Widget/UIHooks.h"
#include "Widget/UIManager.h"
#include "Widget/VoLabelTTF.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/tilemap/TileMap.h"

#include <cmath>

namespace {

constexpr engine::Color kRoundsColour{255, 0, 0};
constexpr float kShortPause = 0.01f;
constexpr float kRefusalDelay = 0.5f;
constexpr int kFirstSpecialMap = 1001;
constexpr int kNoCardBagItem = -1;
constexpr int kCardBagWithoutCard = 0;
constexpr int kGoldReward = 0;
constexpr int kHeroPointReward = 1;
constexpr int kCardReward = 3;
constexpr int kExpCounter = 3;
constexpr int kAllCounters = -1;

} // namespace

void PlayerActor::initWithMapInfo(GameMapScene& scene, const protocol::World2ClientGetMapInfoResult& reply) {
    const PlayerBaseInfo& player = Player::Instance()->getPlayerBaseInfo();
    figure = player.figure;
    actorDirection = static_cast<MoveDirectionType>(reply.facing);
    camp = kCamp;
    actorType = kCamp;
    initBase(scene);

    const engine::Size size = sprite->contentSize();
    nameLabel = VoLabelTTF::create(player.name, kLabelFont, FONT_SIZE_28);
    nameLabel->setPosition(size.width / 2, size.height);
    sprite->addChild(nameLabel);
    // The label is created even when there are no rounds to show, since setHeroRoundCount writes
    // to it after a landing.
    valueLabel =
        VoLabelTTF::create(reply.roundsLeft != 0 ? fmt::format("{}", reply.roundsLeft) : std::string(),
                           kLabelFont, FONT_SIZE_28);
    valueLabel->setColor(kRoundsColour);
    valueLabel->setPosition(size.width / 2, size.height + nameLabel->contentSize().height);
    sprite->addChild(valueLabel);

    NetGetObjectStateInfo(kCamp);

    const rules::BoardShape& shape = board->shape();
    if (shape.containsIndex(reply.square)) {
        tileX = reply.square % shape.columns;
        tileY = reply.square / shape.columns;
    } else {
        engine::logWarning("the player's tile {} is not on the map", reply.square);
    }
    placeOnBoard();

    // The camera on the pawn.
    const engine::Point at = sprite->position();
    const engine::Size window = windowSize();
    const float zoom = board->zoom();
    // Moves the layers the opposite way, so that the pawn comes to the middle of the window. With
    // zoom 1, a 960 by 640 window, a sprite 100 high and the pawn at (500, 400), the result is
    // (-20, -130). Half the sprite's height is added so that the view centres on a point above the
    // pawn's position, not on the position itself.
    const engine::Point camera{-(std::trunc(at.x) * zoom - window.width / 2),
                               -(std::trunc(at.y) * zoom + size.height / 2 * zoom - window.height / 2)};
    // The tile map and the object layer take the same offset, or the pawns would no longer stand
    // on their tiles.
    if (board->getTileMap())
        board->getTileMap()->setPosition(camera);
    objectLayer()->setPosition(camera);
    diceSprite->setPosition(at);
    board->positionSetTileXY(window.center());
    specialMapOver = false;
}

void PlayerActor::hasSprieMoveEnd(std::vector<outdata>& cells) {
    BaseActor::hasSprieMoveEnd(cells);
    // Lowered before the landing, which can send the end of the move within this same call.
    board->pawnWalking = false;
    hasSpriteMoveEndTriggerEvent();
}

void PlayerActor::openMoveEndPage(UITYPE kind) {
    UIManager& ui = *UIManager::Instance();
    // Stored before the page is created, so that a page which ends the move during its own set-up
    // can change it. The check below then finds another kind and doesn't end the move a second
    // time.
    ui.setEMoveEndType(kind);
    ui.createUI(kind, engine::Director::shared().runningScene());
    // A dialog whose set-up failed would never end the move, unless it ended it itself.
    if (!ui.getLayer(kind) && ui.getEMoveEndType() == kind) {
        ui.setEMoveEndType(UITYPE_NONE);
        sendServerPlayerMovetEndCallBack();
    }
}

void PlayerActor::hasSpriteMoveEndTriggerEvent() {
    const rules::BoardShape& shape = board->shape();
    // The reverse of the split in initWithMapInfo: tile (3, 2) on a board of 10 columns gives 23.
    const int index = static_cast<int>(static_cast<float>(tileY) * static_cast<float>(shape.columns) +
                                       static_cast<float>(tileX));
    const outdata* found = board->cellAt(index);
    GameData& data = *GameData::Instance();
    UIManager& ui = *UIManager::Instance();
    engine::Node* boardScene = board->scene();
    // How the move ends: at once, when a page closes, or by the battle.
    bool endsNow = true;

    if (found) {
        // A copy, so the values a branch reads stay the same whatever the calls below do to the
        // board's cells.
        const outdata cell = *found;
        switch (cell.kind()) {
        case MapBlockType::Land:
            // The owner picks the page. Camp 0 is free land to buy, the player's own land without
            // a building can be built on, and an own building can be upgraded while its row has an
            // upgradeId. Land of camp 2, or an own building whose upgradeId is 0, opens nothing
            // and the move ends at once.
            if (cell.camp == 0) {
                openMoveEndPage(UITYPE_BUY_LAND);
                endsNow = false;
            } else if (cell.camp == kCamp && cell.buildId <= 0) {
                openMoveEndPage(UITYPE_BUILD);
                endsNow = false;
            } else if (cell.camp == kCamp) {
                const BuildInfo* building = BuildInfoManager::Instance()->FindBuildInfo(cell.buildId);
                if (building && building->upgradeId != 0) {
                    openMoveEndPage(UITYPE_BUILD_UP);
                    endsNow = false;
                }
            }
            break;
        case MapBlockType::RandomEvent:
            runRandomEventAction();
            endsNow = false;
            break;
        case MapBlockType::City:
            // A city without a battle point, or with one that the player's battle info already
            // holds, starts no fight, and the move ends at once.
            if (cell.dataA != 0 && !PlayerBattleInfo::Instance()->FindBattlePointInfo(cell.dataA)) {
                data.fightFlags.endMoveOnClose = true;
                data.fightFlags.fromBoard = true;
                data.battlePointId = cell.dataA;
                ui.createUI(UITYPE_FIGHT_PVE_TRIGGER, parent());
                // Without its page the fight never starts, and the move ends now.
                endsNow = ui.getLayer(UITYPE_FIGHT_PVE_TRIGGER) == nullptr;
                // Without this reset endMoveOnClose would stay set and act on a later fight that
                // has nothing to do with this landing.
                if (endsNow)
                    data.fightFlags = {};
            }
            break;
        // Both pages wait for the server's offers, and only their closing ends the move: the blanket
        // holds the board meanwhile, so that an answer that never comes ends in the lost-link box.
        case MapBlockType::Tavern:
            ui.setEMoveEndType(UITYPE_TAVERN);
            ui.createUI(UITYPE_CONNECT_BLANK, engine::Director::shared().runningScene());
            NetGetRefreshHeroInfo(protocol::ClientEventType::Ordinary);
            endsNow = false;
            break;
        case MapBlockType::DrillGround:
            openMoveEndPage(UITYPE_PLAYGROUND);
            endsNow = false;
            break;
        case MapBlockType::ArtOfWarHall:
            openMoveEndPage(UITYPE_BINGSHU_UP);
            endsNow = false;
            break;
        case MapBlockType::Hospital:
            openMoveEndPage(UITYPE_HOSPITAL);
            endsNow = false;
            break;
        case MapBlockType::Blacksmith:
            ui.setEMoveEndType(UITYPE_BLACKSMITH);
            ui.createUI(UITYPE_CONNECT_BLANK, engine::Director::shared().runningScene());
            NetGetFreshItemInfo();
            endsNow = false;
            break;
        case MapBlockType::Gold:
            // Zero means there is nothing to announce. The amount is cleared after the message, so
            // that the next gold square doesn't announce it again.
            if (data.landingGold != 0) {
                ui.addMsgLayer(MSGBOX_HOVER_TEXT, boardScene,
                               formatText(uiText("getgold"), data.landingGold));
                board->showGetItemAnimation(kGoldReward, 0);
                data.landingGold = 0;
                if (board->hooks.statusPopUp)
                    board->hooks.statusPopUp(kAllCounters);
            }
            break;
        case MapBlockType::HeroPoints:
            if (data.heroPointGain != 0) {
                ui.addMsgLayer(MSGBOX_HOVER_TEXT, boardScene,
                               formatText(uiText("getheropoint"), data.heroPointGain));
                board->showGetItemAnimation(kHeroPointReward, 0);
                data.heroPointGain = 0;
            }
            break;
        case MapBlockType::MonsterTeam: {
            if (cell.dataA == 0)
                break;
            // Kind 0 means that no refusal is stored: the tip plays first, and battleStartCallBack
            // follows as the next step. A team without a row starts nothing, and the move ends at
            // once.
            if (data.goldEvent.kind == 0) {
                const MonTeamInfo* team =
                    MonTeamManager::Instance()->FindMonTeamInfo(static_cast<uint16_t>(cell.dataA));
                if (!team)
                    break;
                sprite->run(engine::sequence(showSystemTip(formatText(uiText("enterbattle"), team->name)),
                                             callback([](BaseActor& pawn) {
                                                 static_cast<PlayerActor&>(pawn).battleStartCallBack();
                                             })));
                data.fightFlags.fromBoard = false;
                data.fightFlags.endMoveOnClose = true;
                endsNow = false;
                break;
            }
            // The fight was refused: say why, and end the move a little later.
            GoldEvent& refusal = data.goldEvent;
            // The messages show the amount without its sign, so -3 is shown as 3.
            refusal.amount = std::abs(refusal.amount);
            std::string text;
            using protocol::ChangeSource;
            switch (static_cast<ChangeSource>(refusal.kind)) {
            case ChangeSource::FightLost:
                text = formatText(uiText("fightnoqueuehero"), refusal.amount);
                break;
            case ChangeSource::NoTroops: text = formatText(uiText("fightnobingyuan"), 0); break;
            case ChangeSource::NoFormation: text = formatText(uiText("fightnoqueue"), refusal.amount); break;
            case ChangeSource::HeroesWeary: text = formatText(uiText("fightnoheropilao")); break;
            default: break;
            }
            if (!text.empty())
                ui.addMsgLayer(MSGBOX_HOVER_TEXT, boardScene, text);
            // refusal refers to the stored event, so this empties it in GameData. Left in place,
            // its kind would make the next monster square look refused too.
            refusal = {};
            // The delayed end runs on the sprite of the first pawn. The cast relies on that pawn
            // being the PlayerActor, the same order of the list that CheckMoveEndMapHeroThiefNPC
            // counts on.
            if (BaseActor* first = board->getActors().empty() ? nullptr : board->getActors().front().get())
                first->getSprite()->run(
                    engine::sequence(engine::delay(kRefusalDelay), callback([](BaseActor& pawn) {
                                         static_cast<PlayerActor&>(pawn).sendServerPlayerMovetEndCallBack();
                                     })));
            endsNow = false;
            break;
        }
        case MapBlockType::CardBag: {
            // Three cases: -1 is nothing pending, 0 is a bag without a card, and other values are
            // item ids. The remainder by kItemIdsPerCard gives the card: if that were 1000, item
            // 2015 would mean card 15. The animation takes the full item id, not the card's.
            const int pending = data.pendingCardBagItem;
            if (pending == kNoCardBagItem)
                break;
            if (pending == kCardBagWithoutCard) {
                ui.addMsgLayer(MSGBOX_HOVER_TEXT, boardScene, uiText("cardbag"));
                board->showGetItemAnimation(kCardReward, 0);
                data.pendingCardBagItem = kNoCardBagItem;
            } else if (const CardInfo* card =
                           CardInfoManager::Instance()->FindCardInfo(pending % CardInfo::kItemIdsPerCard)) {
                ui.addMsgLayer(MSGBOX_HOVER_TEXT, boardScene, formatText("%s%s", uiText("get"), card->name));
                board->showGetItemAnimation(kCardReward, pending);
                data.pendingCardBagItem = kNoCardBagItem;
            }
            break;
        }
        default: break;
        }
    }

    // This and the round count follow the switch whatever the square was, even when the board has
    // no cell at the index.
    if (data.landingExp != 0 && board->hooks.statusPopUp)
        board->hooks.statusPopUp(kExpCounter);
    // Has to run before the send below: it may raise specialMapOver, which decides whether the end
    // of the move leaves the map.
    setHeroRoundCount();
    if (endsNow)
        sendServerPlayerMovetEndCallBack();
}

// Gives the walk its strike step. The result is an action in each case: a pause of 0.01 seconds
// when nobody is struck, the strike itself when there is one, and a sequence when there are more.
engine::Ref<engine::Action> PlayerActor::CheckMoveEndMapHeroThiefNPC() {
    // Every wanderer struck on the square plays its strike, one after the other: one left standing
    // would keep its turn in the round, and the server plays no more turns for it.
    std::vector<engine::Ref<engine::Action>> strikes;
    const auto& pawns = board->getActors();
    // Starts at 1 because the first pawn of the list is the player's own.
    for (size_t index = 1; index < pawns.size(); ++index) {
        auto* wanderer = dynamic_cast<OtherActor*>(pawns[index].get());
        // All the tests come before StrikeActorAction, since calling it for a general may already
        // open the box. A wanderer on this tile without removePending is left alone and stays on
        // the board.
        if (wanderer && wanderer->camp > OtherActor::kLastOpponentCamp && wanderer->tileX == tileX &&
            wanderer->tileY == tileY &&
            (wanderer->figure == rules::kThiefFigure || wanderer->figure == rules::kGeneralFigure) &&
            wanderer->removePending)
            strikes.push_back(wanderer->StrikeActorAction());
    }
    if (strikes.empty())
        return engine::delay(kShortPause);
    if (strikes.size() == 1)
        return strikes.front();
    return engine::sequence(std::move(strikes));
}

void PlayerActor::battleStartCallBack() {
    GameData& data = *GameData::Instance();
    data.moveBattlePending = true;
    // Noted before initEnterFight, while the battle info still stands as it was before this fight.
    data.battlePointKnown = PlayerBattleInfo::Instance()->FindBattlePointInfo(data.battlePointId) != nullptr;
    board->initEnterFight();
}

// Below map 1001 the label is emptied and specialMapOver isn't touched. From 1001 on it shows the
// rounds left of the last move: 3 shows "3", while 0 shows "0" and also raises the flag. Nothing
// here lowers the flag again; initWithMapInfo does that with the next map reply.
void PlayerActor::setHeroRoundCount() {
    if (!valueLabel)
        return;
    if (GameData::Instance()->mapId < kFirstSpecialMap) {
        valueLabel->setString("");
        return;
    }
    const int rounds = lastMove.roundsLeft;
    valueLabel->setString(fmt::format("{}", rounds));
    if (rounds == 0)
        specialMapOver = true;
}

void PlayerActor::showChangTeShuMapCallBack() {
    UIManager& ui = *UIManager::Instance();
    // The pages are cleared before the change, so that none of them stays open from the map being
    // left.
    ui.clearAll();
    // The change also enters the map request; the store's part alone would leave the player here.
    if (ui.hooks().changeMap)
        ui.hooks().changeMap();
    else
        GameData::Instance()->ChangeMapResult();
}

void PlayerActor::sendServerPlayerMovetEndCallBack() {
    board->sendMoveEnd();
}

void PlayerActor::sendServerPlayerMoveStartCallBack() {
    board->sendMoveStart();
}
