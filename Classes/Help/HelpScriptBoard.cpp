// The words of the tutorial's script that act on the board: the pawns, the camera, the scripted battles
// and their bubbles, music and sound.

#include "Help/HelpScript.h"

#include "Config/MapInfoManager.h"
#include "Config/TextFormat.h"
#include "Fight/FightLayer.h"
#include "Help/PlayerHelpManager.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Pawn/BaseActor.h"
#include "Widget/UISlots.h"
#include "Widget/VoAirTalk.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

namespace {

constexpr int kPlayerCamp = 1;
/// The bubbles' line is the first of their trigger's lists.
constexpr int kFirstTalkList = 1;
constexpr float kBubbleScaleOnCard = 0.8f;
constexpr engine::Point kBubbleAnchor{0.5f, 0};
constexpr engine::Point kBubbleOnPawn{0.5f, 0.8f};
/// The next step comes this long after the bubble has gone.
constexpr float kAfterBubble = 1.2f;
constexpr uint8_t kPawnArrives = 1;
/// Above everything of its holder: a bubble on a hero card stands over the cards beside it.
constexpr int kBubbleDepth = 1000;

BaseActor* playerPawn() {
    GameMapScene* board = GameMapScene::board();
    return board ? board->GetActorForCamp(kPlayerCamp) : nullptr;
}

/// Shows the bubble of `trigger` on `holder` at `at` (in its coordinates); `node` then plays it and calls
/// the machine after it. False when the bubble has nothing to play.
bool hangBubble(engine::Node& node, engine::Node& holder, engine::Point at, int trigger, float scale) {
    auto bubble = VoAirTalk::create(TALKTYPE_TUTORIAL, kFirstTalkList, trigger);
    if (!bubble)
        return false;
    bubble->setScale(scale);
    bubble->setAnchor(kBubbleAnchor);
    bubble->setPosition(at);
    VoAirTalk& shown = *bubble;
    holder.addChild(std::move(bubble), kBubbleDepth);
    auto play = shown.relive();
    if (!play)
        return false;
    // The bubble moves on only the step that waits for it: the battle's end button may have moved the
    // tutorial past the bubbles meanwhile, and the step it reached waits for something else.
    const int32_t waiting = PlayerHelpManager::Instance()->getNowHelpType();
    node.run(engine::sequence(std::move(play), engine::delay(kAfterBubble), engine::call([waiting] {
                                  PlayerHelpManager& machine = *PlayerHelpManager::Instance();
                                  if (machine.getNowHelpType() == waiting)
                                      machine.runLogicHelp();
                              })));
    return true;
}

} // namespace

void HelpScript::walk(int squares) {
    BaseActor* pawn = playerPawn();
    if (!pawn)
        return goOnAtOnce();
    pawn->moveSprite(squares);
}

void HelpScript::camera() {
    if (BaseActor* pawn = playerPawn())
        pawn->MoveViewToSprite(kPlayerCamp);
}

void HelpScript::generalArrives(int camp, int tile, int facing) {
    GameMapScene* board = GameMapScene::board();
    if (!board)
        return;
    // The push as the server would send it: the general's value, then the map he stands on.
    constexpr int32_t kGeneralValue = 16;
    protocol::World2ClientUpdateMapHeroInfo push;
    push.op = kPawnArrives;
    push.hero.camp = static_cast<uint8_t>(camp);
    push.hero.leavingValue = kGeneralValue;
    const auto map = static_cast<uint32_t>(GameData::Instance()->mapId);
    for (size_t byte = 0; byte < push.hero.reserved.size(); ++byte)
        push.hero.reserved[byte] = static_cast<uint8_t>(map >> (8 * byte));
    push.hero.square = static_cast<int16_t>(tile);
    push.hero.facing = static_cast<uint8_t>(facing);
    board->OnUpdateMapHeroInfo(push);
}

void HelpScript::removeCamp(int camp) {
    if (GameMapScene* board = GameMapScene::board())
        board->deleteNpcMapBuild(camp);
}

void HelpScript::fight(int report) {
    GameData& data = *GameData::Instance();
    data.fightReport.Set(report == 1 ? data.helpFightReport1 : data.helpFightReport2);
    if (GameMapScene* board = GameMapScene::board())
        board->initFightResult();
}

void HelpScript::awaitFight() {
    if (!ui::getLayer(UITYPE_FIGHT))
        goOnAtOnce();
}

void HelpScript::bubbleOnCard(FightSide side, int card, int trigger, float x, float y) {
    auto* battle = ui::layer<FightLayer>(UITYPE_FIGHT);
    engine::Node* hero = !battle                   ? nullptr
                         : side == FightSide::Left ? battle->getleftHeroIconWithid(card)
                                                   : battle->getrightHeroIconWithid(card);
    // Without its card the bubble is left out, and the battle goes on to the next step. The bubble stands
    // on the battle page over the card, so that no card beside it hides it.
    if (!hero ||
        !hangBubble(*hero, *battle, battle->toNodeSpace(hero->toWorldSpace(hero->contentSize().at({x, y}))),
                    trigger, kBubbleScaleOnCard))
        goOnAtOnce();
}

void HelpScript::bubbleOnPawn(int trigger) {
    BaseActor* pawn = playerPawn();
    engine::Sprite* figure = pawn ? pawn->getSprite() : nullptr;
    if (!figure || !hangBubble(*figure, *figure, figure->contentSize().at(kBubbleOnPawn), trigger, 1))
        goOnAtOnce();
}

void HelpScript::music() {
    if (const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(GameData::Instance()->mapId))
        GameMain::Instance()->playerBackGroundMusic(formatText("res/music/%s.mp3", map->music), true);
}

void HelpScript::sound(SoundEffectType effect) {
    GameMain::Instance()->playerEffact(effect);
}
