/*
 * Shows a tip and a progress bar while the board's textures load in the background, then switches
 * to the board. setUp builds the scene and ends with initImage, which queues an asynchronous load
 * for each name in images. A finished load runs through the layer's loadingCallBack to
 * initOneCallBack, which registers one atlas, moves the bar and counts up loaded. When loaded
 * reaches imageCount, the layer waits kBoardDelay and initOverToGameMap changes the game state.
 * The layer's lifetime marks a visit: completions hold it weakly, and its onExit releases the art
 * of the earlier scenes.
 */
#include "Scene/Entry/LoadingMapScene.h"

#include "Config/AirTalkManager.h"
#include "Config/MapInfoManager.h"
#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Net/Senders/Chat.h"
#include "Widget/UIManager.h"
#include "Widget/VoLabelTTF.h"
#include "Widget/VoLoading.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

#include <fmt/format.h>

namespace {

/// What the board and its pages need, in the order they are registered.
constexpr std::array<std::string_view, 20> kAtlases{
    "publicbtn", "char",     "systemui",   "publicback",     "publicback2",    "hero1",        "hero2",
    "hero3",     "fight1",   "battle",     "map/funbuilder", "map/canbuilder", "diceframedot", "itemicon",
    "card",      "mapimage", "publicbtn2", "publicbtn3",     "skill/other20",  "exitGame",
};
/// What the logo and loading scenes leave behind.
constexpr std::array<std::string_view, 3> kLeftBehind{"gamelogo", "gamelogo1", "loading"};

/// The map whose entry starts the tutorial.
constexpr int kTutorialMap = 2;
constexpr int kFullBar = 100;
constexpr std::string_view kTipPlaceholder = "Loading";
constexpr int kTipDepth = 10;
constexpr int kTipBackDepth = 8;
constexpr engine::Color kTipBackColor{100, 100, 100, 100};
constexpr float kTipAbove = 6;
constexpr float kTipBackBelow = 10;
constexpr float kBarHeightShare = 0.25f;

// The layer keeps no pointer to its scene and looks it up through GameMain on each completion.
LoadingMapScene& owner() {
    return *GameMain::Instance()->getLoadingMapScene();
}

} // namespace

// --- The layer --------------------------------------------------------------------------------------------

bool LoadingMapLayer::init() {
    if (!Layer::init())
        return false;
    setTouchEnabled(true);
    return true;
}

void LoadingMapLayer::registerForTouches() {
    engine::Director::shared().touches().add(*this, 0, false);
}

void LoadingMapLayer::onExit() {
    Layer::onExit();
    // Frames and textures are removed through separate caches, so both go by name. The loading
    // atlas that setUp adds is released here too, and setUp adds it again on the next visit.
    for (std::string_view name : kLeftBehind) {
        engine::SpriteFrames::shared().removeAtlas(fmt::format("{}.plist", name));
        engine::TextureCache::shared().remove(fmt::format("{}.png", name));
    }
}

void LoadingMapLayer::loadingCallBack() {
    owner().initOneCallBack();
}

void LoadingMapLayer::scheOnceFunction() {
    scheduleOnce(
        "toBoard", [this](float) { initOverToGameMap(); }, kBoardDelay);
}

void LoadingMapLayer::initOverToGameMap() {
    GameMain::Instance()->changeState(GameMain::GAMESTATE_GAMEMAP);
    NetGetAnnounce();
}

// --- The scene --------------------------------------------------------------------------------------------

engine::Ref<engine::Scene> LoadingMapScene::setUp() {
    // Counters and list are reset for a repeated visit. A visit left before its last load still
    // has names in images, and the emplace_back below would append to them.
    imageCount = 0;
    loaded = 0;
    images.clear();
    UIManager::Instance()->clearAll();
    GameData& data = *GameData::Instance();
    const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(data.mapId);
    if (map)
        GameMain::Instance()->playerBackGroundMusic(fmt::format("res/music/{}.mp3", map->music), true);

    auto scene = newScene();
    auto loadingLayer = LoadingMapLayer::create();
    layer = loadingLayer.get();
    scene->addChild(loadingLayer);
    engine::SpriteFrames::shared().addAtlas("loading.plist");

    // map is null when the id is not found; then music and tutorial set-up are skipped and the
    // loading still goes on.
    if (map && map->id == kTutorialMap) {
        for (size_t tag = 0; tag < kMenuTagCount; ++tag)
            data.setMenuStateByTag(static_cast<eMenuTag>(tag), false);
        data.readNewPlayerHelpFight();
    }

    const engine::Size window = data.winSize;
    auto label = VoLabelTTF::create(kTipPlaceholder, kLabelFont, FONT_SIZE_24);
    label->setPosition(window.width * 0.5f, window.height / 3 + kTipAbove);
    tip = label.get();
    scene->addChild(label, kTipDepth);
    showRandomTip();

    // Measured after showRandomTip, so that the backing is as wide as the chosen sentence and not
    // the placeholder. With a 960 wide window and a 400 wide tip it spans x 280 to 680.
    const engine::Size tipSize = tip->contentSize();
    auto tipBack = engine::LayerColor::create(kTipBackColor, tipSize);
    tipBack->setPosition(window.width * 0.5f - tipSize.width * 0.5f, window.height / 3 - kTipBackBelow);
    scene->addChild(tipBack, kTipBackDepth);

    auto background = engine::Sprite::create("loadinggroup.png");
    background->setPosition(window.center());
    scene->addChild(background);

    auto progress = VoLoading::create();
    progress->setPosition(window.width * 0.5f, window.height * kBarHeightShare);
    bar = progress.get();
    scene->addChild(progress);

    for (std::string_view name : kAtlases)
        images.emplace_back(name);
    // Must be set before initImage: initOneCallBack ignores completions once loaded has reached
    // this count, and at 0 it would ignore the first one.
    imageCount = static_cast<int>(images.size());
    initImage();
    return scene;
}

// Goes from trigger to group to a random slot to the text. A missing link on the way leaves the
// placeholder on the label.
void LoadingMapScene::showRandomTip() {
    const AirTalkManager& talk = *AirTalkManager::Instance();
    const TalkTrigger* trigger = talk.FindTalkTrigger(kTipTrigger);
    if (!trigger)
        return;
    const TalkRandomText* group = talk.FindTalkRandomText(trigger->groupIds[0]);
    if (!group)
        return;
    const int slot = engine::chance().below(TalkRandomText::kSentences);
    const uint16_t sentence = group->sentenceIds[static_cast<size_t>(slot)];
    // Id 0 marks a slot without a sentence.
    if (sentence == 0)
        return;
    if (const GameTextInfo* text = talk.FindGameTextInfo(sentence))
        tip->setString(text->text);
}

// A completion of a load that belongs to an earlier visit finds its layer gone and is dropped.
void LoadingMapScene::initImage() {
    const engine::Weak<LoadingMapLayer> visit = layer->weak<LoadingMapLayer>();
    for (const std::string& name : images) {
        engine::TextureCache::shared().loadAsync(fmt::format("{}.png", name),
                                                 [visit](const engine::Ref<engine::Texture>&) {
                                                     if (const auto shown = visit.lock())
                                                         shown->loadingCallBack();
                                                 });
    }
}

void LoadingMapScene::initPlist(int index) {
    engine::SpriteFrames::shared().addAtlas(fmt::format("{}.plist", images[static_cast<size_t>(index)]));
}

void LoadingMapScene::initOneCallBack() {
    // Keeps the index below within images, which is emptied after the last load.
    if (loaded >= imageCount)
        return;
    const int done = loaded;
    initPlist(done);
    loaded = done + 1;
    // The division is done in float, since integers would give 0 until the end: 5 of 20 gives 25.
    bar->changeValue(
        static_cast<int>(static_cast<float>(loaded) / static_cast<float>(imageCount) * kFullBar));
    if (loaded == imageCount) {
        // Sets the full value outright, so the end does not depend on the truncation above.
        bar->changeValue(kFullBar);
        images.clear();
        layer->scheOnceFunction();
    }
}
