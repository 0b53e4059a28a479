#pragma once

#include "Widget/BaseUILayer.h"
#include "Widget/TipKinds.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Action;
class Sprite;
} // namespace engine
class VoLabelTTF;

/// Short texts of the talk tables over the game, in three presentations: the big box (a panel with a
/// portrait that scales in, holds 2.5 s and scales out), the slim bar (a one-line strip that opens, holds
/// 1.5 s and closes) and the tutorial dialogue (the big box with its speaker, which waits for a tap).
/// The first two hand their timeline to the caller, who plays it as a step of its own: the box takes
/// touches only while that step plays, and goes away when the step is dropped unplayed.
class SystemMessageBox : public engine::Factory<SystemMessageBox, BaseUILayer> {
public:
    static constexpr int kTouchPriority = -58;
    /// The dialogue whose tap closes it without advancing the tutorial.
    static constexpr int kQuietTalk = 8135;
    static constexpr float kBigHold = 2.5f;
    static constexpr float kSlimHold = 1.5f;
    static constexpr engine::Color kTextColour{255, 236, 169};

    bool init();

    engine::Ref<engine::Action> reliveBox(std::string_view text);
    engine::Ref<engine::Action> relive(MSGTYPE type, int value);
    engine::Ref<engine::Action> relive(RandEventType type, int value);
    engine::Ref<engine::Action> relive(std::string_view text);
    engine::Ref<engine::Action> relive(eSystemTip tip, int value);
    /// The tutorial dialogue, which opens by itself; always 0.
    int relive(eNewPlayerHelpType help, int value);

    static std::string GetString(eSystemTip tip, int value);
    static std::string GetString(RandEventType type, int value);
    static std::string GetString(MSGTYPE type, int value);
    /// Also dresses the box for the speaker.
    std::string GetString(eNewPlayerHelpType help, int value);
    void SetString(std::string_view text);
    /// A sentence filled in by its format kind with the texts and numbers the board left.
    static std::string getStringValue(int sentenceId);

    void show();
    void dead();
    float getMessageTime() const { return inTime + holdTime + outTime; }

    bool touchBegan(const engine::Touch&) override { return true; }
    void touchEnded(const engine::Touch& touch) override;

    const std::string& text() const;
    engine::Sprite* back() const { return panel; }
    engine::Sprite* portrait() const { return speaker; }
    bool waitsForTap() const { return helpTalk == 1; }
    /// The step, when it plays, takes no touches: the box tells of what happened and holds nothing up.
    void playWithoutTouches() { touchesInStep = false; }
    int talkId() const { return talkTextId; }

private:
    /// The caller's step: touches from its start, and the watch that removes a box whose step was dropped.
    engine::Ref<engine::Action> asStep(engine::Ref<engine::Node> target,
                                       engine::Ref<engine::Action> timeline);
    void watchStep();

    engine::Sprite* panel = nullptr;
    engine::Sprite* speaker = nullptr;
    VoLabelTTF* textLabel = nullptr;
    int helpTalk = 0;
    float holdTime = kBigHold;
    float inTime = 0.1f;
    float outTime = 0.1f;
    int talkTextId = -1;
    /// Shared by every copy of the step; when none is left, the step was dropped.
    std::weak_ptr<const bool> stepToken;
    bool stepStarted = false;
    bool touchesInStep = true;
    bool finished = false;
    /// The backdrop is up and its entry on the backdrop stack, to be taken back when the box goes.
    bool backdropUp = false;
};
