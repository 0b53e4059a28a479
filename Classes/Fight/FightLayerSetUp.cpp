// The battle scene's set-up: the report, the resolution, the cards, and what the fight preloads.

#include "Config/BattleInfoManager.h"
#include "Config/EffectInfoManager.h"
#include "Config/HeroInfoManager.h"
#include "Config/MapInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Fight/FightLayer.h"
#include "Fight/FightLinks.h"
#include "Fight/Rules/FightManager.h"
#include "Game/GameData.h"
#include "Widget/Hover.h"
#include "Widget/UIBuilders.h"
#include "Widget/UIHelpers.h"
#include "Widget/UIManager.h"
#include "Widget/VoLabelTTF.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace {
// The two atlases every fight needs: the target marker's and the cast of the first skills.
constexpr std::string_view kMarkerAtlas = "skill/skill38.plist";
constexpr std::string_view kSharedAtlas = "skill/skill18.plist";
constexpr std::string_view kMarkerFrameName = "skill38";
constexpr int kMarkerFrames = 2;
constexpr float kMarkerFrameDelay = 0.1f;
// Used when the map or its battle is not found.
constexpr int kDefaultBackground = 1;
constexpr float kEndButtonDrop = 80;
constexpr int kEndButtonPriority = -49;
constexpr int kShieldPriority = -48;
constexpr int kOpeningSound = 402;

// Depths in the scene. The marker stands between the background and the cards.
constexpr int kMarkerDepth = 1;
constexpr int kFormationDepth = 2;

// Name plates.
constexpr float kPlateMargin = 10;
constexpr float kPlateTextInset = 5;
constexpr float kPlateTextHeight = 23;
constexpr int kTutorialLevel = 60;

// A card and its parts, in the card's space.
constexpr engine::Point kFigureLeft{95, 76};
constexpr engine::Point kFigureRight{49, 81};
constexpr float kFigureScale = 0.6f;
constexpr float kShadowRise = 5;
constexpr engine::Point kHpBar{26, 147};
// Two backs are drawn: this one lies behind the health fill at y 151, the lower one behind the mp
// fill at y 144.
constexpr engine::Point kMpBackUpper{26, 151};
constexpr engine::Point kMpBackLower{26, 144};
constexpr engine::Point kHpFill{26, 151};
constexpr engine::Point kMpFill{26, 144};
constexpr engine::Point kCardName{75, 165};
constexpr float kNameRingWidth = 1;
constexpr float kSoldierScale = 0.65f;
constexpr float kSoldierLeftX = 60;
constexpr float kSoldierRightX = 85;
constexpr float kFirstSoldierY = 90;
constexpr float kSecondSoldierY = 42;
constexpr int kSoldierDepth = -1;
constexpr int kLeftFirstCardDepth = 6;
constexpr int kRightFirstCardDepth = 2;
// Above the highest card of either side, below the floating numbers and captions (10).
constexpr int kOverheadDepth = std::max(kLeftFirstCardDepth, kRightFirstCardDepth + kShownFighters - 1) + 1;
// The soldier effect of a card: 252 + 2 x troop type on the left, one more on the right.
constexpr int kLeftSoldierEffect = 252;
constexpr int kSoldierEffectsPerTroop = 2;
} // namespace

FightLayer::FightLayer() = default;

FightLayer::~FightLayer() {
    // Undoes the hook-up made in init. The pointer is still null if init never ran.
    if (ownScheduler)
        engine::Director::shared().scheduler().unscheduleUpdate(ownScheduler.get());
}

// Builds the scene in an order that matters: atlases and schedulers first, then the two
// formations, then the resolved fight, and last the cards, which need all of these. Returns false
// after fail() when the fight can't be resolved.
bool FightLayer::init() {
    GameData& data = *GameData::Instance();
    const engine::Size window = data.winSize;
    // Hides the board for the length of the fight; fail and onExit bring it back.
    setMapShown(false);

    auto& frames = engine::SpriteFrames::shared();
    frames.addAtlas(kMarkerAtlas);
    frames.addAtlas(kSharedAtlas);

    // The shared scheduler drives this one, and this one drives the fight's action manager. Both
    // must exist before the first call of play, which hands ownActions to the marker below.
    ownScheduler = std::make_shared<engine::Scheduler>();
    ownActions = std::make_shared<engine::ActionManager>();
    engine::Director::shared().scheduler().scheduleUpdate(ownScheduler, 0);
    ownScheduler->scheduleUpdate(ownActions, 0);

    // The frame comes from the marker atlas, so that atlas has to be loaded by now.
    auto markerSprite = engine::Sprite::create(std::string(kMarkerFrameName) + "_1.png");
    marker = markerSprite.get();
    marker->setVisible(false);
    addChild(markerSprite, kMarkerDepth);
    play(*marker,
         engine::repeatForever(createFrameAction(kMarkerFrameName, kMarkerFrames, kMarkerFrameDelay, true)));

    setTouchShield(kShieldPriority);
    setContentSize(window);
    setLayerLocation(LOCATION_CENTER);

    // Opaque over the whole window, whatever its shape, so that nothing of the board shows around the
    // background.
    addChild(engine::LayerColor::create(engine::Color{0, 0, 0, 255}));

    // The number is looked up from map to battle to background. If either step fails it stays 1,
    // which gives fight/fightbackground1.png.
    int backgroundNumber = kDefaultBackground;
    if (const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(data.mapId))
        if (const BattleInfo* battle = BattleInfoManager::Instance()->FindBattleInfo(uint16_t(map->battleId)))
            backgroundNumber = battle->background;
    auto backgroundSprite =
        engine::Sprite::fromFile(formatText("fight/fightbackground%d.png", backgroundNumber));
    // Without a picture the black layer stays as the backdrop.
    if (backgroundSprite) {
        background = backgroundSprite.get();
        background->setPosition(window.width / 2, window.height / 2);
        background->setScale(GetScaleForContent(background->contentSize()));
        addChild(backgroundSprite);
    }

    auto left = engine::Layer::create();
    left->setContentSize(FightStage::kFormationSize);
    left->setAnchor({0, 0});
    left->setPosition(0, 0);
    formationA = left.get();
    addChild(left, kFormationDepth);
    auto right = engine::Layer::create();
    right->setContentSize(FightStage::kFormationSize);
    // Position now refers to the anchor, the lower right corner, which is put on the window's
    // right edge. Scaling then grows the formation inwards, as the left one grows from its lower
    // left corner.
    right->setIgnoreAnchorForPosition(false);
    right->setAnchor({1, 0});
    right->setPosition(window.width, 0);
    formationB = right.get();
    addChild(right, kFormationDepth);

    data.InitFightDeadNum();
    data.getFightInfo(report);
    // Runs before any card is built, because cards, bars and shown values are all indexed by the
    // fighter lists the resolution leaves in the report.
    FightResolution resolution = resolveFight(report);
    if (!resolution.fought) {
        fail();
        return false;
    }
    fightEvents = std::move(resolution.events);
    data.fightDeadNum = resolution.lost;

    // front() may not be called on an empty list, so a fight without events starts from tick 0.
    currentTick = fightEvents.empty() ? 0 : fightEvents.front().tick;
    order.begin(currentTick);

    addNamePlates();

    endButton = addButton(
        *this, "btnend.png", {window.width / 2, window.height - kEndButtonDrop},
        [this] { touchOverAction(); }, kEndButtonPriority);

    // The normal attack's effects are shared by all fighters and loaded once; buildCard adds those
    // of each hero's skill.
    preloadEffectGroup(FightStage::kNormalAttackGroup);
    buildCards(true);
    buildCards(false);

    // Each formation is scaled to cover half the window: at a width of 960 each side takes 480,
    // whatever its design width.
    const float formationScale = window.width * 0.5f / FightStage::kFormationSize.width;
    formationA->setScale(formationScale);
    formationB->setScale(formationScale);
    playSound(kOpeningSound);

    // A fight without a single action has nothing to play: straight to its end.
    if (fightEvents.empty())
        changeFightState(End);
    return true;
}

// The scene is not shown: the board comes back, the held messages show, and a landing's move ends.
void FightLayer::fail() {
    UIManager& ui = *UIManager::Instance();
    // The message goes onto the running scene, as this layer will not be on screen to carry it.
    ui.addMsgLayer(MSGBOX_HOVER_TEXT, engine::Director::shared().runningScene(), uiText("fighterror"));
    ui.setMsgHoverResume();
    setMapShown(true);
    GameData& data = *GameData::Instance();
    if (data.fightFlags.endMoveOnClose) {
        // Cleared before the call, so the move can't be ended a second time through this flag.
        data.fightFlags.endMoveOnClose = false;
        endPawnMove();
    }
}

// Loads the atlas of every effect in a group and notes its name for onExit. An unknown group loads
// nothing, and a zero or unknown effect id is passed over.
void FightLayer::preloadEffectGroup(int group) {
    const EffectInfoManager& effects = *EffectInfoManager::Instance();
    const EffectTeam* team = effects.FindSkillEffectTeam(uint16_t(group));
    if (!team)
        return;
    for (uint16_t id : team->effectIds) {
        const EffectInfo* effect = id == 0 ? nullptr : effects.FindSkillEffectInfo(id);
        if (!effect)
            continue;
        const std::string atlas = "skill/" + effect->animation;
        engine::logInfo("skill====={}", atlas);
        engine::SpriteFrames::shared().addAtlas(atlas + ".plist");
        // Kept without an extension because onExit needs the name twice, as .plist for the frames
        // and .png for the texture. The two atlases loaded in init are not noted here.
        atlases.push_back(atlas);
    }
}

void FightLayer::addNamePlates() {
    const GameData& data = *GameData::Instance();
    const engine::Size window = data.winSize;
    // Builds one plate and returns a plain pointer to it. The right plate is the mirrored picture,
    // hung by its upper right corner; the left one hangs by its upper left corner, 10 in from the
    // edge.
    auto plate = [&](bool left) {
        engine::Sprite* sprite =
            addSprite(*this, "fightbackname.png", {left ? kPlateMargin : window.width, window.height});
        sprite->setFlipX(!left);
        sprite->setAnchor(left ? engine::Point{0, 1} : engine::Point{1, 1});
        const protocol::Msg_FightPlayerInfo& player = left ? report.APlayer : report.BPlayer;
        // The tutorial's first fight shows its own two sides.
        const std::string text = data.helpFightNames
                                     ? formatText("LV.%d  %s", kTutorialLevel,
                                                  uiText(left ? "wynnewhelpnameA" : "wynnewhelpnameB"))
                                     : formatText(left ? "LV.%d  %s" : "LV.%d   %s", player.Lv, player.Name);
        const engine::Size size = sprite->contentSize();
        addTextBox(*sprite, text, fraction(*sprite, 0.5f, 0.5f),
                   {size.width - kPlateTextInset, kPlateTextHeight}, FONT_SIZE_18, engine::HAlign::Center);
        return sprite;
    };
    namePlateA = plate(true);
    namePlateB = plate(false);
}

// Walks the slots and the fighter list side by side, which relies on the list being in ascending
// order of Pos without repeats: the cursor waits on an entry until its slot comes up. With
// fighters at Pos 1 and 4, slot 1 gets index 0 and slot 4 index 1.
void FightLayer::buildCards(bool left) {
    const auto& list = left ? report.ATeam : report.BTeam;
    size_t cursor = 0;
    for (int slot = 0; slot < FightGrid::kSlots && cursor < list.size(); ++slot) {
        if (list[cursor].Pos != slot)
            continue;
        // Fighters beyond the number shown get no card, but the cursor still passes them.
        if (cursor < size_t(kShownFighters))
            buildCard(left, int(cursor), slot, list[cursor]);
        ++cursor;
    }
}

// Builds one fighter's card and overhead and enters them, with the two fills and the shown values,
// under the same index in the side's arrays. The playback depends on these arrays staying
// parallel.
void FightLayer::buildCard(bool left, int index, int slot, const protocol::Msg_FightHeroInfo& fighter) {
    const BaseHeroInfo* hero = HeroInfoManager::Instance()->FindHeroInfo(fighter.Id);
    if (!hero)
        return; // the resolution has dropped such fighters already
    auto card = engine::Layer::create();
    card->setContentSize(FightStage::kCardSize);
    card->setAnchor({0.5f, 0.5f});
    card->setPosition(FightStage::gridPoint(left, slot));
    // The sides stack in opposite directions: on the left index 0 has depth 6 and index 1 depth 5,
    // on the right index 0 has depth 2 and index 1 depth 3.
    const int depth = left ? kLeftFirstCardDepth - index : kRightFirstCardDepth + index;
    (left ? formationA : formationB)->addChild(card, depth);
    preloadEffectGroup(hero->skillEffect);

    engine::Sprite* figure = addSprite(*card, hero->image + ".png", left ? kFigureLeft : kFigureRight);
    figure->setFlipX(left);
    figure->setScale(kFigureScale);
    // createAction finds the figure by this tag when it tints a struck card.
    figure->setTag(kFigureTag);
    addSprite(*figure, "heroshadow.png", {figure->contentSize().width / 2, kShadowRise});

    // The bars and the name reach above the card, into the card of the line above: they stand in a
    // node of the card's size and place that draws over every card of the side.
    auto overhead = engine::Layer::create();
    overhead->setContentSize(FightStage::kCardSize);
    // The same place in the same parent as the card. Both get equal shakes, so they stay aligned.
    overhead->setPosition(card->position());
    (left ? formationA : formationB)->addChild(overhead, kOverheadDepth);
    (left ? overheadsA : overheadsB)[size_t(index)] = overhead.get();

    auto bar = [&](std::string_view frame, engine::Point at) {
        engine::Sprite* sprite = addSprite(*overhead, frame, at);
        // Anchored at the middle of the left edge, so scaling a fill in x shortens it from the
        // right while its left end stays put.
        sprite->setAnchor({0, 0.5f});
        return sprite;
    };
    bar("fightherohpback.png", kHpBar);
    bar("fightherompback.png", kMpBackUpper);
    bar("fightherompback.png", kMpBackLower);
    engine::Sprite* hp = bar("fightherohp.png", kHpFill);
    hp->setTag(kHpFillTag);
    engine::Sprite* mp = bar("fightheromp.png", kMpFill);
    mp->setTag(kMpFillTag);
    // The mp bar starts empty. updateHeroMp stretches it when the first blow is shown.
    mp->setScaleX(0);
    (left ? hpFillsA : hpFillsB)[size_t(index)] = hp;
    (left ? mpFillsA : mpFillsB)[size_t(index)] = mp;

    const engine::Color nameColour = FightStage::nameColor(hero->grade, left);
    const engine::Color ring = FightStage::nameRingColor(nameColour);
    // Four copies in the ring colour, at 74 and 76 across and 164 and 166 up, form an outline
    // around (75, 165). The coloured name is added after them so that it lies on top.
    for (const float dx : {-kNameRingWidth, kNameRingWidth})
        for (const float dy : {-kNameRingWidth, kNameRingWidth})
            addLabel(*overhead, hero->name, {kCardName.x + dx, kCardName.y + dy}, FONT_SIZE_18, ring);
    addLabel(*overhead, hero->name, kCardName, FONT_SIZE_18, nameColour);

    // For troop type 3 this gives 252 + 0 + 6 = 258 on the left and 259 on the right. An id
    // without an effect leaves the card without soldiers.
    const int soldierEffect = kLeftSoldierEffect + (left ? 0 : 1) + kSoldierEffectsPerTroop * hero->troop;
    if (const EffectInfo* effect =
            EffectInfoManager::Instance()->FindSkillEffectInfo(uint16_t(soldierEffect))) {
        const float x = left ? kSoldierLeftX : kSoldierRightX;
        for (const auto& [y, tag] :
             {std::pair{kFirstSoldierY, kFirstSoldiersTag}, {kSecondSoldierY, kSecondSoldiersTag}}) {
            engine::Sprite* soldiers = addSprite(*card, effect->animation + "_1.png", {x, y}, kSoldierDepth);
            soldiers->setFlipX(left);
            soldiers->setScale(kSoldierScale);
            // The two tags let scaleHpSprite remove the groups one after the other as health
            // falls.
            soldiers->setTag(tag);
            addSprite(*soldiers, "soldiershadow.png", {soldiers->contentSize().width / 2, kShadowRise});
        }
    }

    ShownFighter& shown = shownOf(left)[size_t(index)];
    shown.maxHp = fighter.MaxHp;
    shown.hp = fighter.Hp;
    // Must come before scaleHpSprite, which finds the card through this array and the soldiers by
    // their tags. It then sets the bar to the starting health, which may be below the maximum.
    cardsOf(left)[size_t(index)] = card.get();
    scaleHpSprite(left, index, false);
}

void FightLayer::onEnter() {
    BaseUILayer::onEnter();
}

// Shows the board again, leaves the scene, and only then drops the atlases noted while preloading.
// The list is emptied, so a further exit has nothing to remove twice.
void FightLayer::onExit() {
    setMapShown(true);
    BaseUILayer::onExit();
    auto& frames = engine::SpriteFrames::shared();
    for (const std::string& atlas : atlases) {
        frames.removeAtlas(atlas + ".plist");
        engine::TextureCache::shared().remove(atlas + ".png");
    }
    atlases.clear();
}

engine::Sprite* FightLayer::hpFill(bool left, int index) const {
    // Null for an index out of range, as with the two card getters below.
    return unsigned(index) < unsigned(kShownFighters) ? (left ? hpFillsA : hpFillsB)[size_t(index)] : nullptr;
}

engine::Node* FightLayer::getleftHeroIconWithid(int index) const {
    return unsigned(index) < unsigned(kShownFighters) ? cardsA[size_t(index)] : nullptr;
}

engine::Node* FightLayer::getrightHeroIconWithid(int index) const {
    return unsigned(index) < unsigned(kShownFighters) ? cardsB[size_t(index)] : nullptr;
}

const ShownFighter& FightLayer::shown(bool left, int index) const {
    // Unlike the getters above, an index out of range, -1 included, throws std::out_of_range.
    return (left ? shownA : shownB).at(size_t(index));
}
