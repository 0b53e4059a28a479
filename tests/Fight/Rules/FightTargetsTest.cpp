#include "Fight/Rules/FightManager.h"

#include <gmock/gmock.h>

#include <string_view>

using testing::ElementsAreArray;

namespace {

// A side drawn slot by slot: 'x' alive, 'd' dead, '.' empty.
FightSide sideOf(std::string_view slots) {
    FightSide side;
    for (const char slot : slots) {
        if (slot == '.') {
            side.emplace_back();
            continue;
        }
        auto fighter = std::make_unique<FightingHeroInfo>();
        fighter->hp = slot == 'x' ? 1 : 0;
        side.push_back(std::move(fighter));
    }
    return side;
}

struct FirstTargetCase {
    int actorSlot;
    std::string_view other;
    int first;
};

// The actor's own line first, front to back; then from its rear the next line, as the rule turns.
const FirstTargetCase kFirstTargets[] = {
    {0, "xxxxxxxxx", 0}, {4, "xxxxxxxxx", 1}, {8, "xxxxxxxxx", 2}, // the front of the actor's line
    {2, ".d...d..x", 8},                                           // back along its own line
    {0, "....x....", 4},                                           // line 0 goes on to line 1
    {0, "..x......", 2},                                           // ... and line 1 to line 2
    {1, "...x..x..", 3},                                           // line 1 to line 0 while it lives
    {1, "d....x...", 5},                                           // else to line 2
    {2, "....x....", 4},                                           // line 2 to line 1 while it lives
    {2, "x..x.....", 0},                                           // else to line 0
    {5, "..dx.....", 3},                                           // past its own dead front
    {2, "d.d.d.ddd", 0},                                           // nobody alive: slot 0
};

TEST(FightTargets, FirstTargetIsFrontMostLivingFighterOfTheLinesInTurn) {
    for (const FirstTargetCase& c : kFirstTargets) {
        EXPECT_EQ(FightManager::Instance()->FindActPos(sideOf(c.other), c.actorSlot), c.first)
            << "actor " << c.actorSlot << " against " << c.other;
    }
}

struct TargetListCase {
    int type;
    uint8_t first;
    std::string_view other;
    std::vector<uint8_t> targets;
};

const TargetListCase kTargetLists[] = {
    {1, 4, "xxxxxxxxx", {4}},
    {2, 0, "x..x..x..", {0, 3, 6}},
    {2, 1, "xx..d..x.", {1, 7}}, // the dead and the empty behind it are passed over
    {2, 3, "xxxxxxxxx", {3, 6}},
    {3, 1, "xxx......", {1, 2, 0}}, // line + 1, line - 1, line + 2, line - 2
    {3, 0, "xxxxxxxxx", {0, 1, 2}},
    {3, 5, "xd.xxx...", {5, 0}}, // the front-rank slots only, not the front-most fighters of those lines
    {4, 1, "xxx.x.xxx", {1, 2, 0, 4, 7}},
    {5, 4, "x.x.x.d.x", {4, 0, 2, 8}},
    {5, 6, "d.....d..", {6}}, // the first target comes first even when dead
    {0, 2, "xxxxxxxxx", {2}}, // an unknown type hits the first target only
    {9, 2, "xxxxxxxxx", {2}},
};

TEST(FightTargets, EachTargetTypeAddsItsLivingSlotsAfterTheFirst) {
    for (const TargetListCase& c : kTargetLists)
        EXPECT_THAT(FightManager::Instance()->FindActList(sideOf(c.other), FightTargetType(c.type), c.first),
                    ElementsAreArray(c.targets))
            << "type " << c.type << " from " << int(c.first) << " on " << c.other;
}

TEST(FightTargets, ALineCountsOnlyWithALivingFighterAndOnlyOnAWholeSide) {
    const FightSide side = sideOf("d..x...d.");
    EXPECT_TRUE(FightManager::Instance()->IsCanActVertical(side, 0));
    EXPECT_TRUE(FightManager::Instance()->IsCanActVertical(side, 3)); // taken mod 3
    EXPECT_FALSE(FightManager::Instance()->IsCanActVertical(side, 1));
    EXPECT_FALSE(FightManager::Instance()->IsCanActVertical(sideOf("x.."), 0));
}

} // namespace
