/*
 * Plays one shared animation on sprites in a staged scene and reads back the name of the frame
 * each sprite shows. The fixture builds an idle frame and a roll of three others, so a restored
 * sprite can be told from one still rolling. Time passes only when a test steps frames.
 */
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

class Animations : public Stage {
protected:
    Animations() {
        for (const char* name : {"idle.png", "roll_1.png", "roll_2.png", "roll_3.png"})
            frames.push_back(
                std::make_shared<SpriteFrame>(SpriteFrame{name, nullptr, {{0, 0}, {10, 10}}, {10, 10}}));
        roll = Animation::create({frames[1], frames[2], frames[3]}, 0.1f, 1, true);
    }
    Ref<Sprite> sprite() {
        auto made = Sprite::create(frames[0]);
        scene->addChild(made);
        return made;
    }
    std::string shown(const Sprite& sprite) const { return sprite.frame() ? sprite.frame()->name : "none"; }

    // This member hides the stage's own frames(), which is why the tests call Stage::frames.
    std::vector<Ref<SpriteFrame>> frames;
    Ref<Animation> roll;
};

} // namespace

TEST_F(Animations, OneAnimationPlaysOnTwoSpritesAndRestoresTheirFrames) {
    auto dice = sprite(), other = sprite();
    std::vector<std::string> seen;
    // The call runs right after the animation in the sequence, so it records whether the idle
    // frame is already back by then.
    dice->run(sequence(animate(roll), call([&] { seen.push_back(shown(*dice)); })));
    Stage::frames(3);
    other->run(animate(roll));
    Stage::frames(6); // 0.225 s into the dice, 0.15 s into the other
    // At 0.1 s a picture, 0.225 s falls in the third and 0.15 s in the second, so each sprite
    // keeps its own time.
    EXPECT_EQ(shown(*dice), "roll_3.png");
    EXPECT_EQ(shown(*other), "roll_2.png");
    Stage::frames(10);
    EXPECT_THAT(seen, ElementsAre("idle.png"));
    EXPECT_EQ(shown(*other), "idle.png");
}

TEST_F(Animations, RepeatingNoTimesShowsNothing) {
    auto still = sprite();
    still->run(repeat(animate(roll), 0));
    Stage::frames(5);
    EXPECT_EQ(shown(*still), "idle.png");
    EXPECT_FLOAT_EQ(animate(roll)->duration(), 0.3f);
}
