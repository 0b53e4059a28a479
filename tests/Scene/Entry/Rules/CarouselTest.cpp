/*
 * Checks the arithmetic of a ring of portraits: where an angle places one, how a spin ends, how
 * the front portrait snaps to 0 and which drags count as flicks. Portraits replays the frames
 * without a layer: it turns by the speed until that dies, picks the front portrait by depth and
 * snaps one degree at a time. All four angles take the same steps, which keeps the portraits about
 * a quarter turn apart.
 */
#include "Scene/Entry/Rules/Carousel.h"

#include <gmock/gmock.h>

using namespace carousel;

namespace {

constexpr float kWidth = 800;

/// The carousel as the layer runs it: every portrait turned by the same steps.
struct Portraits {
    std::array<int, kPortraits> angles{0, 90, 180, 270};

    std::array<int, kPortraits> depths() const {
        std::array<int, kPortraits> out{};
        for (size_t index = 0; index < angles.size(); ++index)
            out[index] = place(angles[index], kWidth).depth;
        return out;
    }
    /// A flick: spins until the speed dies, then snaps the front portrait to 0. Returns that portrait.
    int spin(float speed) {
        while (!hasStopped(speed)) {
            // The turn comes before the decay, so the first frame moves by the full speed. Angles
            // are whole degrees, and the cast drops the fraction of the sum in each frame.
            for (int& angle : angles)
                angle = reduced(static_cast<int>(static_cast<float>(angle) + speed));
            speed = decayed(speed);
        }
        return snap();
    }
    int snap() {
        // The front portrait and its target are fixed once, before anything turns; the target is
        // the number of degrees left for that portrait, and its sign the direction.
        const int front = frontPortrait(depths());
        const int target = snapTarget(angles[static_cast<size_t>(front)]);
        // stepSnap advances the counter itself and ends the loop after as many turns as the target
        // has degrees, so a target of 0 turns nothing.
        for (int counter = 0; stepSnap(target, counter);)
            for (int& angle : angles)
                angle = normalised(angle + (target > 0 ? 1 : -1));
        return front;
    }
};

} // namespace

TEST(Carousel, PlacesPortraitsRoundTheCircle) {
    const Placement front = place(0, kWidth);
    EXPECT_EQ(front.depth, 232);
    EXPECT_EQ(front.grey, 255);
    EXPECT_EQ(front.x, kWidth / 2);
    const Placement back = place(180, kWidth);
    EXPECT_EQ(back.depth, 0);
    EXPECT_EQ(back.grey, 0) << "a portrait at the back is black";
    for (int side : {90, -90}) {
        const Placement placed = place(side, kWidth);
        // Half of 232 is 116; the whole number below is accepted too, since rounding may fall just
        // short of the half.
        EXPECT_THAT(placed.depth, testing::AnyOf(115, 116)) << side;
        EXPECT_NEAR(placed.grey, 127, 1) << side;
    }
    EXPECT_EQ(place(90, kWidth).x, kWidth / 2 - kRadius) << "a growing angle moves a portrait left";
    EXPECT_EQ(place(-90, kWidth).x, kWidth / 2 + kRadius);
}

TEST(Carousel, SnapsTheShorterWayAndOneDegreeAFrame) {
    // Angle and target add up to a whole turn or to 0: 300 + 60 = 360, -200 - 160 = -360, 45 - 45
    // = 0.
    EXPECT_EQ(snapTarget(300), 60);
    EXPECT_EQ(snapTarget(-200), -160);
    EXPECT_EQ(snapTarget(45), -45);
    EXPECT_EQ(snapTarget(-10), 10);
    for (int still : {0, 180, -180})
        EXPECT_EQ(snapTarget(still), 0) << still;

    for (int target : {60, -160, 1, 0}) {
        int counter = 0, turns = 0;
        while (stepSnap(target, counter))
            ++turns;
        EXPECT_EQ(turns, std::abs(target)) << target;
    }
}

TEST(Carousel, KeepsAnglesWithinATurn) {
    EXPECT_EQ(normalised(360), 0);
    EXPECT_EQ(normalised(-363), -3);
    EXPECT_EQ(normalised(359), 359);
    // Both full turns are dropped at once, 725 - 720 = 5, and a negative angle keeps its sign.
    EXPECT_EQ(reduced(725), 5);
    EXPECT_EQ(reduced(-725), -5);
}

TEST(Carousel, TellsFlicksFromDrags) {
    // The arguments are the time held, the drag and the width. A fifth of 800 is 160, so drags of
    // 301 and -201 are long enough and 150 is not.
    EXPECT_TRUE(isFlick(0.1f, 301, kWidth));
    EXPECT_EQ(spinSpeed(301, kWidth), kFastSpin);
    EXPECT_TRUE(isFlick(0.1f, -201, kWidth));
    EXPECT_EQ(spinSpeed(-201, kWidth), -kSlowSpin);
    EXPECT_FALSE(isFlick(0.1f, 150, kWidth)) << "less than a fifth of the width";
    EXPECT_FALSE(isFlick(0.2f, 400, kWidth)) << "held too long";
    EXPECT_EQ(spinSpeed(0, kWidth), -kSlowSpin) << "a drag of 0 spins backwards";
}

TEST(Carousel, TheEntrySpinBringsTheSecondPortraitToTheFront) {
    Portraits portraits;
    // The layer has no size yet when it spins on entry, so the drag of 80 is fast.
    ASSERT_EQ(spinSpeed(80, 0), kFastSpin);
    EXPECT_EQ(portraits.spin(kFastSpin), 1);
    // The snap has to end on 0 itself: a portrait that turns up to 360 is brought back to 0 by
    // normalised().
    EXPECT_EQ(portraits.angles[1], 0);
}
