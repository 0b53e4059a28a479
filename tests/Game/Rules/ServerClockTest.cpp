#include "Game/Rules/ServerClock.h"

#include <gmock/gmock.h>

TEST(ServerClock, KeepsThePaceOfWholeFramesHoweverLargeItGrows) {
    constexpr float kFrame = 0.025f;
    for (uint32_t start : {0u, 1u << 24, 1u << 28, 1u << 29, 0xFFFF0000u}) {
        ServerClock clock;
        clock.set(start);
        for (int frame = 0; frame < 400; ++frame)
            clock.advance(kFrame);
        EXPECT_EQ(clock.milliseconds(), start + 10000) << start;
    }
}

TEST(ServerClock, CarriesWhatIsLessThanAMillisecond) {
    ServerClock clock;
    for (int frame = 0; frame < 10; ++frame)
        clock.advance(0.0004f);
    EXPECT_EQ(clock.milliseconds(), 4u);
    clock.set(100);
    clock.advance(0.0006f);
    EXPECT_EQ(clock.milliseconds(), 100u) << "setting the clock drops the carry";
    clock.advance(-1);
    EXPECT_EQ(clock.milliseconds(), 100u);
}
