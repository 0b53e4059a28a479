#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace engine {
class Action;
class Sprite;
} // namespace engine
class VoLabelTTF;

/// Where a bubble's line comes from: the event's talk type, or the two of the boss talk.
enum TALKTYPE : int32_t {
    TALKTYPE_NONE = 0,
    TALKTYPE_CARD_USE = 23,
    TALKTYPE_CARD_SUCCESS = 24,
    TALKTYPE_CARD_FAIL = 25,
    TALKTYPE_CARD_SELF_SUCCESS = 55,
    TALKTYPE_CARD_SELF_FAIL = 56,
    TALKTYPE_TUTORIAL = 68,
    /// The monster team's own line.
    TALKTYPE_MONSTER = 71,
    /// The player's answer to it.
    TALKTYPE_BOSS_ANSWER = 72,
};

/// The speech bubble over a pawn, a monster or a tutorial figure: one line of the talk tables in black on
/// a bubble, which pops open, holds and closes, then removes itself.
class VoAirTalk : public engine::Factory<VoAirTalk, engine::Node> {
public:
    enum TALKSTATE : int32_t { TALK_SHOW = 1, TALK_HIDE = 4 };
    /// The bubble's text stands this high in the picture.
    static constexpr float kTextHeight = 100;

    /// An empty bubble.
    bool init();
    bool init(TALKTYPE type, int index, int value);

    static std::string GetString(TALKTYPE type, int index, int value);
    void SetString(std::string_view text);
    void SetString(TALKTYPE type, int index, int value);
    float getTime() const { return holdTime + inTime + outTime; }
    void changeState(TALKSTATE state);
    TALKSTATE state() const { return talkState; }
    /// The pop, hold and close, not yet running; null (the bubble hidden) when its times are all 0.
    engine::Ref<engine::Action> relive();
    void dead();

    const std::string& text() const;

private:
    engine::Sprite* background = nullptr;
    VoLabelTTF* textLabel = nullptr;
    TALKSTATE talkState = TALK_HIDE;
    float holdTime = 1.5f;
    float inTime = 0.1f;
    float outTime = 0.1f;
};
