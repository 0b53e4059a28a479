// The effects of the card states on a pawn's figure: one at a time, each new one taking the place of the
// one before, whatever a slide still running does at its end.

#include "board/BoardStage.h"
#include "engine/actions/Actions.h"

namespace {

/// The state effects standing on a figure.
int effectsOn(const engine::Sprite& figure) {
    return static_cast<int>(
        std::ranges::count_if(figure.children(), [](const engine::Ref<engine::Node>& child) {
            return child->zOrder() == GameMapScene::kEffectOrder;
        }));
}

} // namespace

class PawnEffects : public BoardStage {};

TEST_F(PawnEffects, EachStateEffectTakesThePlaceOfTheOneBeforeEvenDuringAPrisonSlide) {
    enter();
    BaseActor& me = player();
    engine::Sprite& figure = *me.getSprite();

    // Loaded with its state, an effect shows at once and costs the turn only a short pause.
    const auto shield = me.showCampStateAnimation(1, CARDSTATE_INVINCIBLE, SPRITE_STATE_AT_ONCE);
    EXPECT_FLOAT_EQ(shield->duration(), 0.05f);
    ASSERT_EQ(effectsOn(figure), 1);
    EXPECT_TRUE(figure.children().back()->isVisible());

    // The prison's slide removes the shield; a state shown while it runs outlives the slide's end.
    figure.run(me.showCampStateAnimation(1, CARDSTATE_PRISON, SPRITE_STATE_PLAY));
    EXPECT_EQ(effectsOn(figure), 0);
    frames(10);
    me.showCampStateAnimation(1, CARDSTATE_DAZED, SPRITE_STATE_AT_ONCE);
    seconds(3);
    ASSERT_EQ(effectsOn(figure), 1);

    me.showCampStateAnimation(1, CARDSTATE_ASTRAY, SPRITE_STATE_AT_ONCE);
    EXPECT_EQ(effectsOn(figure), 1) << "the dazed effect is replaced, not left behind";
}
