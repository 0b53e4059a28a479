// The frame animation of a sprite.
#include "engine/actions/Actions.h"
#include "engine/actions/Interval.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Turns progress into a frame index over all loops. On a target that is not a sprite it shows
// nothing but still takes its full time.
class Animate final : public IntervalAction {
public:
    explicit Animate(Ref<Animation> animation)
        : IntervalAction(animation->duration()), animation(std::move(animation)) {}

    void start(Node& target) override {
        IntervalAction::start(target);
        sprite = dynamic_cast<Sprite*>(&target);
        original = sprite ? sprite->frame() : nullptr;
        // No real index is -1, so the first update always sets a frame.
        shownIndex = -1;
    }
    void update(float progress) override {
        const auto& frames = animation->frames();
        if (!sprite || frames.empty())
            return;
        // With 4 frames and 2 loops the total is 8: progress 0.6 gives step 4, frame 0 of the
        // second loop. Progress 1 gives step 8, held to 7, so the end shows frame 3 instead of
        // wrapping to 0.
        const size_t total = frames.size() * std::max(animation->loops(), 1u);
        const auto step =
            static_cast<size_t>(std::max(0.0f, std::floor(progress * static_cast<float>(total))));
        const auto index = static_cast<int>(std::min(step, total - 1) % frames.size());
        if (index == shownIndex)
            return;
        shownIndex = index;
        if (frames[index])
            sprite->setFrame(frames[index]);
    }
    void stop() override {
        // Runs at the natural end as well as on interruption, because the manager stops finished
        // actions too. A second stop must not overwrite a frame set since.
        if (sprite && animation->restoresOriginalFrame() && original && !isStopped())
            sprite->setFrame(original);
        IntervalAction::stop();
    }
    Ref<Action> clone() const override { return std::make_shared<Animate>(animation); }

private:
    Ref<Animation> animation;
    Sprite* sprite = nullptr;
    Ref<SpriteFrame> original;
    int shownIndex = -1;
};

} // namespace

Ref<Action> animate(Ref<Animation> animation) {
    if (!animation)
        return delay(0);
    return std::make_shared<Animate>(std::move(animation));
}

} // namespace engine
