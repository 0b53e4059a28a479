/*
 * Loads one effect's atlas, plays the effect with its sound, and uses a timed action rather than
 * the animation itself to tell when it is over. That action calls dead, which gives the atlas back
 * and moves the tutorial on. Both methods look the row up by the same id, so the atlas removed is
 * the one that was added.
 */
#include "Help/BlackSkill.h"

#include "Config/EffectInfoManager.h"
#include "Config/TextFormat.h"
#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Help/PlayerHelpManager.h"
#include "Widget/SkillEffect.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrame.h"

namespace {

constexpr engine::Color kBlack{0, 0, 0, 255};
constexpr uint8_t kSeeThrough = 0;

std::string atlasOf(const EffectInfo& effect) {
    return formatText("skill/%s.plist", effect.animation);
}

} // namespace

bool BlackSkill::init() {
    if (!BaseUILayer::init())
        return false;
    const engine::Size window = GameData::Instance()->winSize;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setContentSize(window);
    setLayerLocation(LOCATION_CENTER);

    // A black cover, left fully transparent: the battle stays in view while every touch is taken.
    auto cover = engine::LayerColor::create(kBlack, window);
    cover->setPosition(0, 0);
    cover->setOpacity(kSeeThrough);
    addChild(std::move(cover));

    // Without its row or its frames nothing plays, and the tutorial goes on at once.
    float seconds = 0;
    if (const EffectInfo* effect = EffectInfoManager::Instance()->FindSkillEffectInfo(kEffectId)) {
        engine::SpriteFrames::shared().addAtlas(atlasOf(*effect));
        // The wait equals one pass of the animation: 12 frames of 0.1 s give 1.2 s. Without a row
        // it stays 0.
        seconds = static_cast<float>(effect->frameCount) * effect->secondsPerFrame;
        if (auto skill = SkillEffect::create(effect->animation, effect->frameCount, effect->secondsPerFrame,
                                             seconds, false, false, 0, nullptr)) {
            GameMain::Instance()->playerEffact(formatText("res/music/%s.mp3", effect->sound), false);
            skill->setPosition(window.width / 2, window.height / 2);
            addChild(std::move(skill));
        }
    }
    // The layer runs this action itself, so the callback holds only a weak handle and does nothing
    // if the layer has gone before the delay ends.
    const engine::Weak<BlackSkill> self = handle<BlackSkill>();
    run(engine::sequence(engine::delay(seconds), engine::call([self] {
                             if (auto layer = self.lock())
                                 layer->dead();
                         })));
    return true;
}

// The step comes last because it may close this layer; the atlas name has to be worked out and
// released before that.
void BlackSkill::dead() {
    if (const EffectInfo* effect = EffectInfoManager::Instance()->FindSkillEffectInfo(kEffectId))
        engine::SpriteFrames::shared().removeAtlas(atlasOf(*effect));
    PlayerHelpManager::Instance()->runLogicHelp();
}
