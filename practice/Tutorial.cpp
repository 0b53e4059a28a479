// The tutorial's chapters: each one done raises the stage, which the client reads as user info 24.

#include "practice/Tutorial.h"

#include "practice/Changes.h"
#include "practice/Rules.h"
#include "practice/Server.h"

#include <algorithm>

namespace practice {

namespace {

using namespace protocol;

constexpr int kTutorialMap = 2;
constexpr int kSecondMap = 3;
constexpr uint32_t kLeaveTutorialMapStage = 1;

/// The map on which the client plays the chapter of each stage.
struct Chapter {
    uint32_t stage;
    int mapId;
};

constexpr Chapter kChapters[] = {{0, 2}, {1, 3}, {2, 3}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 9}};

} // namespace

bool chapterRunning(const PlayerState& player) {
    const uint32_t stage = player.value(UserInfoType::TutorialStage);
    return std::ranges::any_of(kChapters, [&](const Chapter& chapter) {
        return chapter.stage == stage && chapter.mapId == player.mapId;
    });
}

bool inTutorial(const PlayerState& player) {
    return player.value(UserInfoType::TutorialStage) < kLastTutorialStage;
}

void addTutorialRules(Handlers& handlers) {
    handlers.on<Client2WorldGetNewPlayHelpNumPush>(Where::Player, [](Context& context, const auto&) {
        PlayerState& player = context.player();
        const uint32_t stage = player.value(UserInfoType::TutorialStage);
        if (stage >= kLastTutorialStage)
            return; // no reply either way
        setInfo(context, UserInfoType::TutorialStage, stage + 1);
        // Nothing happens on the first map after its chapter: the second map is where the story goes on.
        if (stage + 1 == kLeaveTutorialMapStage && player.mapId == kTutorialMap)
            moveToMap(context, kSecondMap);
    });
}

} // namespace practice
