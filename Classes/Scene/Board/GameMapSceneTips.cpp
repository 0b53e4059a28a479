// Short shows over the map: the tip naming the map just passed, the level-up effect and its text, the
// reward icon that flies to where it is counted, and the boss talk before the map's boss fight.

#include "Config/CardInfoManager.h"
#include "Config/EffectInfoManager.h"
#include "Config/HeroInfoManager.h"
#include "Config/ItemInfoManager.h"
#include "Config/MapInfoManager.h"
#include "Config/MissionInfoManager.h"
#include "Config/MonTeamManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Scene/Board/GameMapLayer.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Pawn/BaseActor.h"
#include "Scene/Pawn/PlayerActor.h"
#include "Widget/UIHelpers.h"
#include "Widget/UISlots.h"
#include "Widget/VoAirTalk.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

#include <fmt/format.h>

namespace {

constexpr int kFirstTippedMap = 3;
constexpr int kLastWorldMap = 999;
constexpr uint16_t kLevelUpEffect = 241;
constexpr float kLevelUpPause = 0.6f;
// Added to the player's level in the equipment line of the level-up text: level 20 shows 30 there,
// while the other lines show 20.
constexpr int kEquipmentLevelsAhead = 10;
constexpr float kRiseHeight = 80;
constexpr float kRiseSeconds = 0.8f;
constexpr float kFlySeconds = 0.6f;
constexpr float kMarkFadeSeconds = 3;
constexpr engine::Point kGoldCounter{100, 0}; // with the window's height
constexpr float kCardTargetBelowMiddle = 50;
// A card reward is accepted from 21000 to 22000 with both ends included. The piece range below is
// narrower by one at each end, and item rewards inside it are dropped without a show.
constexpr int kFirstCardItem = 21000;
constexpr int kLastCardItem = 22000;
constexpr int kFirstPieceItem = 21001;
constexpr int kLastPieceItem = 21999;
constexpr float kButtonBlinkSeconds = 1;
constexpr int kButtonBlinks = 3;
constexpr float kButtonGrowDelay = 0.3f;
constexpr float kButtonGrowSeconds = 0.3f;
constexpr float kButtonGrowth = 1.5f;
constexpr float kBossCameraSeconds = 1;
constexpr float kBossPause = 0.1f;
constexpr engine::Point kBossBubbleShare{0.3f, 0.7f};

enum Reward { kGold = 0, kHeroPoints = 1, kItem = 2, kCard = 3, kMark = 4 };

} // namespace

// Both ends of the trip are tested. Going from map 5 to map 6 names map 5, while leaving map 2, or
// arriving on a map above 999, shows nothing.
void GameMapScene::showPassedMapTip() {
    const GameData& data = *GameData::Instance();
    const int previous = data.previousMapId;
    if (previous < kFirstTippedMap || previous > kLastWorldMap || data.mapId > kLastWorldMap)
        return;
    const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(previous);
    if (!map)
        return;
    ui::addMsgLayer(MSGBOX_PASSED_MAP_TIP, scene(), formatText(uiText("passMapTip"), map->name));
}

// Returns the action that is already running on the effect sprite, or null when the effect's row,
// the player's pawn or its sprite is missing and nothing was started.
engine::Ref<engine::Action> GameMapScene::showLevelUpAnimation() {
    const EffectInfo* effect = EffectInfoManager::Instance()->FindSkillEffectInfo(kLevelUpEffect);
    BaseActor* player = playerActor();
    if (!effect || !player || !player->getSprite())
        return nullptr;
    engine::SpriteFrames::shared().addAtlas(fmt::format("skill/{}.plist", effect->animation));
    auto sprite = engine::Sprite::create(fmt::format("{}_1.png", effect->animation));
    engine::Sprite& figure = *player->getSprite();
    // The effect is a child of the player's figure, so the centre is given in the figure's own
    // space and the effect moves along with it.
    sprite->setPosition(figure.contentSize().center());
    figure.addChild(sprite);
    // The sprite hides before the pause, so its last frame does not hang over the figure for 0.6
    // seconds until the text opens. Releasing it comes last, because this sequence runs on that
    // same sprite. The release step holds it weakly, as an action should not keep its own target
    // alive.
    auto show = engine::sequence(
        createFrameAction(effect->animation, effect->frameCount, effect->secondsPerFrame, false),
        engine::hide(), engine::delay(kLevelUpPause), engine::call([this] { showLevelUpTip(); }),
        engine::call([weak = engine::Weak<engine::Sprite>(sprite)] {
            GameMapLayer::releaseThisSprite(weak.lock().get());
        }));
    sprite->run(show);
    return show;
}

// The level is read when the text opens, not when the effect starts. The line about the map's cap
// is added only if the current map has a row and the level has reached that cap.
void GameMapScene::showLevelUpTip() {
    const int level = Player::Instance()->getPlayerBaseInfo().level;
    std::string text = uiText("gongxishengji") + "\n";
    text += formatText(uiText("equitUP"), level + kEquipmentLevelsAhead) + "\n";
    text += formatText(uiText("queueUP"), level) + "\n";
    text += formatText(uiText("kejiUP"), level) + "\n";
    text += formatText(uiText("heroUP"), level) + "\n";
    const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(GameData::Instance()->mapId);
    if (map && level >= map->levelCap)
        text += uiText("maxmaplv") + "\n";
    ui::addMsgLayer(MSGBOX_LEVEL_UP, engine::Director::shared().runningScene(), text);
}

// Two switches work on the same kind: the first picks the picture and may drop the reward, the
// second picks how the icon leaves. The value is read only for items and cards; gold, hero points
// and the mark ignore it.
void GameMapScene::showGetItemAnimation(int kind, int value) {
    engine::Scene* onScene = scene();
    if (!onScene)
        return;
    engine::Ref<engine::Sprite> icon;
    switch (kind) {
    case kGold: icon = engine::Sprite::create("goldicon.png"); break;
    case kHeroPoints: icon = engine::Sprite::create("heroPointIcon.png"); break;
    case kItem:
        if (value >= kFirstPieceItem && value <= kLastPieceItem)
            return;
        if (const BaseItemInfo* item = ItemInfoManager::Instance()->FindItemInfo(value))
            icon = engine::Sprite::create(item->icon + ".png");
        break;
    case kCard:
        if (value < kFirstCardItem || value > kLastCardItem)
            return;
        // The card's row is found by the remainder of the item id, so the range test above must
        // come first to keep other items from matching a card by chance.
        if (const CardInfo* card =
                CardInfoManager::Instance()->FindCardInfo(value % CardInfo::kItemIdsPerCard))
            icon = engine::Sprite::create(card->icon + ".png");
        break;
    case kMark: icon = engine::Sprite::create("biaoji.png"); break;
    default: return;
    }
    // An item or card without a row leaves the icon empty, and the show ends here before anything
    // has been added to the scene.
    if (!icon)
        return;
    const engine::Size window = windowSize();
    icon->setPosition(window.center());
    onScene->addChild(icon, kRewardDepth);
    engine::Ref<engine::Action> away;
    switch (kind) {
    case kGold:
        // Moving and shrinking run together, so the icon vanishes as it arrives. In a 960 by 640
        // window gold goes to (100, 640) and a card to (960, 270), that is 640 / 2 - 50.
        away = engine::spawn(engine::moveTo(kFlySeconds, {kGoldCounter.x, window.height}),
                             engine::scaleTo(kFlySeconds, 0));
        break;
    case kCard:
        away = engine::spawn(
            engine::moveTo(kFlySeconds, {window.width, window.height * 0.5f - kCardTargetBelowMiddle}),
            engine::scaleTo(kFlySeconds, 0));
        // The button starts at once, alongside the icon's rise. It blinks for one second and
        // meanwhile, from 0.3 to 0.9 seconds, grows to 1.5 times and shrinks by the inverse
        // factor, which brings it back to its own size. An unset hook or a null button just skips
        // this.
        if (engine::Node* button = hooks.cardButton ? hooks.cardButton() : nullptr)
            button->run(
                engine::spawn(engine::blink(kButtonBlinkSeconds, kButtonBlinks),
                              engine::sequence(engine::delay(kButtonGrowDelay),
                                               engine::scaleBy(kButtonGrowSeconds, kButtonGrowth),
                                               engine::scaleBy(kButtonGrowSeconds, 1 / kButtonGrowth))));
        break;
    case kMark: away = engine::fadeOut(kMarkFadeSeconds); break;
    default: away = engine::fadeOut(kFlySeconds); break;
    }
    // The rise is relative to the centre and takes 0.8 seconds before the leaving action begins,
    // so gold and cards are gone after 1.4 seconds in all. The last step then releases the icon.
    icon->run(engine::sequence(engine::elasticOut(engine::moveBy(kRiseSeconds, {0, kRiseHeight})), away,
                               engine::call([weak = engine::Weak<engine::Sprite>(icon)] {
                                   GameMapLayer::releaseThisSprite(weak.lock().get());
                               })));
}

// --- The boss talk -----------------------------------------------------------------------------------------

void GameMapScene::initShowBossTalkStart() {
    // The board is drawn above the map, where the bubbles speak.
    if (ui::getLayer(UITYPE_GONGGAO)) {
        bossTalkWaiting = true;
        return;
    }
    const outdata* cell = cellAt(bossTile);
    const MonTeamInfo* team =
        cell ? MonTeamManager::Instance()->FindMonTeamInfo(static_cast<uint16_t>(cell->dataA)) : nullptr;
    engine::Sprite* monster = drawnAt(Drawn::Monster, bossTile);
    BaseActor* player = playerActor();
    // Everything the talk needs is checked before any state changes, so this way out has nothing
    // to undo.
    if (!team || !HeroInfoManager::Instance()->FindHeroInfo(team->heroes[0]) || !monster || !player ||
        !player->getSprite()) {
        // Without the talk the tutorial still goes on.
        runPlayerHelp();
        return;
    }
    // These three settings last for the whole talk and are taken back in
    // initShowBossTalkOverCallBack. Walking keeps isQuiet false, and the running talk makes
    // OnPromptUpdateResult hold a board text instead of opening it over the bubbles.
    ui::setSysUILayerEnable(false);
    pawnWalking = true;
    bossTalkRunning = true;
    const engine::Size window = windowSize();
    const float scale = zoom();
    const engine::Point at = monster->position();
    const engine::Size size = monster->contentSize();
    // The layer position that brings the monster's middle to the window's centre; its position is
    // at its feet, hence the extra half height. With a 960 by 640 window, zoom 1 and a monster 100
    // high at (700, 500), this gives (-220, -230).
    const engine::Point target{window.width / 2 - scale * at.x,
                               window.height / 2 - scale * at.y - scale * size.height / 2};
    const engine::Point kept = objectLayer->position();

    // A missing bubble, or one without an action, becomes a pause of 0.1 seconds, so the sequence
    // gets no null step and still reaches its end.
    auto bubbleAction = [](const engine::Ref<VoAirTalk>& bubble) {
        engine::Ref<engine::Action> action = bubble ? bubble->relive() : nullptr;
        return action ? action : engine::delay(kBossPause);
    };
    // The monster's line and the player's answer name the team and the figure by their index.
    auto monsterLine = VoAirTalk::create(TALKTYPE_MONSTER, cell->dataA, 0);
    if (monsterLine) {
        monsterLine->setAnchor(engine::anchors::kBottom);
        monsterLine->setPosition(size.at(kBossBubbleShare));
        monster->addChild(monsterLine);
    }
    auto answer = VoAirTalk::create(TALKTYPE_BOSS_ANSWER, player->figure, 0);
    if (answer) {
        answer->setAnchor(engine::anchors::kBottom);
        answer->setPosition(size.width * 0.5f, size.height);
        player->getSprite()->addChild(answer);
    }
    // The camera goes to the monster for its line and returns to the kept position before the
    // player answers. The closing call must stay last, since it unlocks the board.
    objectLayer->run(engine::sequence(engine::moveTo(kBossCameraSeconds, target), engine::delay(kBossPause),
                                      bubbleAction(monsterLine), engine::moveTo(kBossCameraSeconds, kept),
                                      bubbleAction(answer), engine::delay(kBossPause),
                                      engine::call([this] { initShowBossTalkOverCallBack(); })));
}

void GameMapScene::initShowBossTalkOverCallBack() {
    ui::setSysUILayerEnable(true);
    pawnWalking = false;
    bossTalkRunning = false;
    if (heldAnnouncement) {
        // The text is taken out and the holder emptied before the announcement opens, so the same
        // text is not shown a second time.
        const std::string text = std::move(*heldAnnouncement);
        heldAnnouncement.reset();
        openAnnouncement(text);
    }
    // A reference into the game data: zeroing it below clears the slot itself, so the mission is
    // announced once. An id without a row is left as it is.
    int32_t& mission = GameData::Instance()->missionShow[GameData::kBossTalkMissionSlot];
    if (const MissionInfo* row = MissionInfoManager::Instance()->FindMissionInfo(mission)) {
        ui::addMsgLayer(MSGBOX_HOVER_TEXT, scene(), formatText(uiText("newMission"), row->name));
        mission = 0;
    }
    // The tutorial goes on last, after the controls are back, just as it does when the talk is
    // skipped.
    runPlayerHelp();
}
