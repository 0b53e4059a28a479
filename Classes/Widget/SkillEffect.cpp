/*
 * Plays numbered frames on one child sprite. A looping effect runs until dead() is called, while a
 * single run ends its own action sequence with that same call.
 */
#include "Widget/SkillEffect.h"

#include "Widget/UIHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

namespace {
constexpr float kAppear = 0.01f;
}

bool SkillEffect::init(std::string_view name, int frameCount, float frameDelay, float loopDelay, bool loop,
                       bool flip, float startDelay, engine::Ref<engine::ActionManager> manager) {
    auto first = engine::SpriteFrames::shared().frame(fmt::format("{}_1.png", name));
    if (!first)
        return false;
    auto made = engine::Sprite::create(first);
    picture = made;
    setContentSize(made->contentSize());
    made->setPosition(contentSize().center());
    addChild(made);
    setAnchor(engine::anchors::kCenter);

    auto animation = createFrameAction(name, frameCount, frameDelay, false);
    // Must precede the run calls below, so that their actions go to this manager.
    if (manager)
        made->setActionManager(std::move(manager));
    using namespace engine;
    if (loop) {
        made->run(repeatForever(animation));
        // The frames already turn while the sprite is transparent; this second action reveals it
        // after loopDelay.
        made->run(sequence(delay(loopDelay), fadeTo(kAppear, kOpaque)));
    } else {
        // Weak, so that the waiting action does not keep a removed effect alive.
        const Weak<SkillEffect> self = handle<SkillEffect>();
        made->run(sequence(delay(startDelay), fadeIn(kAppear), animation, call([self] {
                               if (auto effect = self.lock())
                                   effect->dead();
                           })));
    }
    made->setFlipX(flip);
    made->setOpacity(0);
    return true;
}

void SkillEffect::pause() {
    picture->pauseSchedulerAndActions();
}

void SkillEffect::resume() {
    picture->resumeSchedulerAndActions();
}

void SkillEffect::dead() {
    // Removal from the parent may drop the last other reference while this method is still
    // running.
    const engine::Ref<engine::Node> keep = handle();
    picture->stopAllActions();
    stopAllActions();
    picture->setVisible(false);
    setVisible(false);
    picture->removeFromParent(true);
    removeFromParent(true);
}
