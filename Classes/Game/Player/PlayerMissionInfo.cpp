/*
 * Keeps the player's missions in one map per type and applies the server's pushes to them. Each
 * push publishes a mission, moves its progress, completes it or removes it. Announcements take two
 * routes: types 1 and 2 write the mission id into the shared GameData slots for the board to pick
 * up, while main missions return finished texts in the notice. The lookups serve missions by type
 * and then by id or by position in id order.
 */
#include "Game/Player/PlayerMissionInfo.h"

#include "Config/MissionInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/GameData.h"

#include <algorithm>
#include <optional>

using namespace protocol;

namespace {

/// Where the announcement slots of the first book and of the daily book begin.
constexpr size_t kPublishedFirstSlot = 0;
// A daily mission's slot is one of these starts plus the position of its first progress value that
// is not 0. Progress 0, 0, 1 gives position 2, so slot 2 when published and slot 7 when completed.
constexpr size_t kCompletedFirstSlot = 1;
constexpr size_t kPublishedDailySlot = 0;
constexpr size_t kCompletedDailySlot = 5;

/// The position of the first progress value that is not 0.
std::optional<size_t> firstCounted(const std::vector<int32_t>& values) {
    const auto found = std::ranges::find_if(values, [](int32_t value) { return value != 0; });
    if (found == values.end())
        return std::nullopt;
    return static_cast<size_t>(found - values.begin());
}

/// Leaves a mission for the board to announce; a slot beyond the last is not written.
void announceLater(size_t slot, int32_t missionId) {
    std::array<int32_t, GameData::kMissionShowSlots>& slots = GameData::Instance()->missionShow;
    if (slot < slots.size())
        slots[slot] = missionId;
}

// If every progress value is 0, or there are none, no slot is written.
void announceDaily(size_t firstSlot, const std::vector<int32_t>& values, int32_t missionId) {
    if (const std::optional<size_t> position = firstCounted(values))
        announceLater(firstSlot + *position, missionId);
}

// Gives no text when the mission has no table row, so the caller leaves that announcement out.
std::optional<std::string> missionText(std::string_view key, int32_t missionId) {
    const MissionInfo* row = MissionInfoManager::Instance()->FindMissionInfo(missionId);
    if (!row)
        return std::nullopt;
    return formatText(uiText(key), row->name);
}

} // namespace

PlayerMissionInfo::Missions* PlayerMissionInfo::missionsOf(int type) {
    return const_cast<Missions*>(std::as_const(*this).missionsOf(type));
}

// Types start at 1 and the array at 0, so type 3 is element 2. Anything outside 1 to 3 gives null,
// which every caller checks.
const PlayerMissionInfo::Missions* PlayerMissionInfo::missionsOf(int type) const {
    if (type < kFirstType || type > kMainType)
        return nullptr;
    return &byType[static_cast<size_t>(type - kFirstType)];
}

MissionNotice PlayerMissionInfo::UpdateMissionInfo(const World2ClientPublishMission& push, bool boardShown) {
    // Copies the progress instead of moving it, because the cases below still read push.progress
    // after this record has been moved into the map.
    strMissionInfo built{
        .missionId = push.missionId,
        .change = push.change,
        .type = push.type,
        .values = push.progress,
        .prizes = push.prizes,
    };
    MissionNotice notice;
    std::optional<int32_t> completedMain, newMain;
    Missions* missions = missionsOf(push.type);
    const int32_t id = push.missionId;

    switch (static_cast<State>(push.change)) {
    case State::Published:
        if (!missions)
            break;
        // A mission already under this id keeps its old record, but is announced again all the
        // same.
        missions->try_emplace(id, std::move(built));
        if (push.type == kFirstType)
            announceLater(kPublishedFirstSlot, id);
        else if (push.type == kDailyType)
            announceDaily(kPublishedDailySlot, push.progress, id);
        else
            newMain = id;
        break;
    case State::Progress:
        if (!missions)
            break;
        if (const auto found = missions->find(id); found != missions->end()) {
            std::vector<int32_t>& values = found->second.values;
            // Copies as many values as both lists have, so the stored list never changes length:
            // two new values over three stored ones leave the third as it was. Prizes and the
            // stored state change stay untouched.
            std::copy_n(push.progress.begin(), std::min(values.size(), push.progress.size()), values.begin());
        } else {
            // Progress for an unknown mission creates it from the push, without an announcement.
            missions->emplace(id, std::move(built));
        }
        break;
    case State::Completed:
        if (!missions)
            break;
        if (const auto found = missions->find(id); found != missions->end()) {
            // Only the mark is set; the stored progress is left alone. The mission stays in the
            // map until a removal comes.
            found->second.done = 1;
        } else {
            built.done = 1;
            missions->emplace(id, std::move(built));
        }
        if (push.type == kFirstType)
            announceLater(kCompletedFirstSlot, id);
        else if (push.type == kDailyType)
            announceDaily(kCompletedDailySlot, push.progress, id);
        else
            completedMain = id;
        break;
    case State::Removed:
        // Set before the type is checked, so the blanket comes down even when there is no mission
        // to erase.
        notice.removeBlanket = true;
        if (missions)
            missions->erase(id);
        break;
    default: break;
    }

    // Texts are built only while the board is shown; otherwise a main mission's news is dropped
    // here. The slot writes above do not depend on this flag.
    if (boardShown) {
        if (completedMain)
            if (std::optional<std::string> text = missionText("successMission", *completedMain))
                notice.boardTexts.push_back(std::move(*text));
        if (newMain)
            if (std::optional<std::string> text = missionText("newMission", *newMain))
                notice.boardTexts.push_back(std::move(*text));
    }
    return notice;
}

int PlayerMissionInfo::GetMissionCountForType(int type) const {
    const Missions* missions = missionsOf(type);
    return missions ? static_cast<int>(missions->size()) : 0;
}

// Positions follow ascending mission id. The empty check is needed because a negative index is
// raised to 0, which has no record in an empty map.
const strMissionInfo* PlayerMissionInfo::FindMissionInfoForIndex(int type, int index) const {
    const Missions* missions = missionsOf(type);
    if (!missions || missions->empty() || index >= static_cast<int>(missions->size()))
        return nullptr;
    return &std::next(missions->begin(), std::max(index, 0))->second;
}

const strMissionInfo* PlayerMissionInfo::FindMissionInforVec(int type, int id) const {
    const Missions* missions = missionsOf(type);
    if (!missions)
        return nullptr;
    const auto found = missions->find(id);
    return found == missions->end() ? nullptr : &found->second;
}

void PlayerMissionInfo::releaseContent() {
    for (Missions& missions : byType)
        missions.clear();
}
