/*
 * Draws a line of talk by walking three tables: a trigger and a talk index give a group, the group
 * gives a sentence id, and the id gives the sentence. Ids are resolved only when a pick is made,
 * so the three loads may run in any order. A missing link gives null, which pickText turns into an
 * empty text.
 */
#include "Config/AirTalkManager.h"

#include "engine/base/Random.h"

#include <algorithm>

bool AirTalkManager::LoadGameTextInfo(std::string_view path) {
    return sentences.load(path);
}

bool AirTalkManager::LoadTalkRandomText(std::string_view path) {
    return groups.load(path, [](TalkRandomText& group) {
        // Table rows must fill their places from the front: ids 5, 0, 7 count 2, so pickSentence
        // draws from places 0 and 1 and cannot reach the 7.
        group.count = static_cast<uint16_t>(
            std::ranges::count_if(group.sentenceIds, [](uint16_t id) { return id != 0; }));
    });
}

bool AirTalkManager::LoadTalkTrigger(std::string_view path) {
    return triggers.load(path);
}

const TalkRandomText* AirTalkManager::groupOf(uint16_t triggerId, int talkIndex) const {
    const TalkTrigger* trigger = FindTalkTrigger(triggerId);
    if (!trigger || talkIndex < kFirstTalk || talkIndex > TalkTrigger::kGroups)
        return nullptr;
    // Talk index 1 reads element 0 and 7 reads element 6.
    return FindTalkRandomText(trigger->groupIds[static_cast<size_t>(talkIndex - kFirstTalk)]);
}

const GameTextInfo* AirTalkManager::pickSentence(uint16_t triggerId, int talkIndex) const {
    const TalkRandomText* group = groupOf(triggerId, talkIndex);
    if (!group || group->count == 0)
        return nullptr;
    const auto place = static_cast<size_t>(engine::chance().next()) % group->count;
    return FindGameTextInfo(group->sentenceIds[place]);
}

const GameTextInfo* AirTalkManager::pickFromAnyPlace(uint16_t triggerId) const {
    const TalkRandomText* group = groupOf(triggerId, kFirstTalk);
    if (!group)
        return nullptr;
    const auto place = static_cast<size_t>(engine::chance().next()) % TalkRandomText::kSentences;
    const uint16_t id = group->sentenceIds[place];
    return id == 0 ? nullptr : FindGameTextInfo(id);
}

std::string_view AirTalkManager::pickText(uint16_t triggerId, int talkIndex) const {
    const GameTextInfo* sentence = pickSentence(triggerId, talkIndex);
    return sentence ? std::string_view(sentence->text) : std::string_view();
}
