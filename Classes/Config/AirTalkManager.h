#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// One canned sentence.
struct GameTextInfo {
    uint16_t id = 0;
    /// How the system message box fills the sentence; bubbles and loading tips show it as it stands.
    enum class Filling : uint16_t { None = 0, NameAndNumber = 1, Name = 2, Number = 3, TwoNames = 4 };
    uint16_t formatKind = 0;
    std::string text;

    void columns(auto& io) { io(id, formatKind, text); }
};

/// A group of sentences that a pick chooses from.
struct TalkRandomText {
    static constexpr int kSentences = 20;
    uint16_t id = 0;
    std::array<uint16_t, kSentences> sentenceIds{}; // 0 = no sentence
    /// The non-zero ids among the twenty, counted while loading; picks take the first `count` places.
    uint16_t count = 0;

    void columns(auto& io) { io(id, sentenceIds); }
};

/// What a moment of the game may say: a group per talk index.
struct TalkTrigger {
    static constexpr int kGroups = 7;
    uint16_t id = 0;
    std::array<uint16_t, kGroups> groupIds{}; // talk index n (1..7) is element n - 1

    void columns(auto& io) { io(id, groupIds); }
};

/// The talk and tip lines: a trigger names groups, a group names sentences, and a pick draws one.
class AirTalkManager : public ServerCommon::Singleton<AirTalkManager> {
public:
    static constexpr std::string_view kSentencePath = "client/csv/mobologInfo.csv";
    static constexpr std::string_view kGroupPath = "client/csv/monologConfig.csv";
    static constexpr std::string_view kTriggerPath = "client/csv/mobologTrigger.csv";
    /// The talk index of callers that have none of their own.
    static constexpr int kFirstTalk = 1;

    bool LoadGameTextInfo(std::string_view path);
    bool LoadTalkRandomText(std::string_view path);
    bool LoadTalkTrigger(std::string_view path);

    const GameTextInfo* FindGameTextInfo(uint16_t id) const { return sentences.find(id); }
    const TalkRandomText* FindTalkRandomText(uint16_t id) const { return groups.find(id); }
    const TalkTrigger* FindTalkTrigger(uint16_t id) const { return triggers.find(id); }

    /// The sentence that a trigger says at its talk index, drawn from the first `count` places of the
    /// group; null where any link of the chain is missing.
    const GameTextInfo* pickSentence(uint16_t triggerId, int talkIndex = kFirstTalk) const;
    /// The loading screen's way: any of the twenty places, so an empty place says nothing.
    const GameTextInfo* pickFromAnyPlace(uint16_t triggerId) const;
    /// The picked sentence's text, or the empty text.
    std::string_view pickText(uint16_t triggerId, int talkIndex = kFirstTalk) const;

private:
    const TalkRandomText* groupOf(uint16_t triggerId, int talkIndex) const;

    Table<GameTextInfo> sentences;
    Table<TalkRandomText> groups;
    Table<TalkTrigger> triggers;
};
