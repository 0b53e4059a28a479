#pragma once

// The battle scene: two formations of hero cards facing each other over a background, a name plate
// per player and an end button. It copies the current fight report, resolves the fight and plays the
// produced events back, one action at a time, then opens the result page.

#include "Fight/FightStage.h"
#include "Fight/Rules/FightEvents.h"
#include "Net/Protocol/FightReport.h"
#include "Widget/BaseUILayer.h"

#include <array>
#include <list>
#include <string>
#include <vector>

namespace engine {
class ActionManager;
class Action;
class Button;
class Scheduler;
class Sprite;
} // namespace engine
class Hover;
class SkillHover;

class FightLayer : public engine::Factory<FightLayer, BaseUILayer> {
public:
    enum FightState : int32_t { Wait = 0, Parse = 1, Act = 2, End = 3 };

    /// The tags of a card's parts.
    static constexpr int kHpFillTag = 1;
    static constexpr int kMpFillTag = 4;
    static constexpr int kFigureTag = 9;
    static constexpr int kFirstSoldiersTag = 10;
    static constexpr int kSecondSoldiersTag = 11;

    FightLayer();
    ~FightLayer() override;
    /// Builds the whole scene from the current report; false (nothing shown) when that fails.
    bool init();

    /// The per-frame step of the playback, which the UI manager's frame hook calls.
    void tick(float seconds) override;
    void onEnter() override;
    void onExit() override;

    /// A side's card by the fighter's index in its list; null outside 0-4 or for an empty index.
    engine::Node* getleftHeroIconWithid(int index) const;
    engine::Node* getrightHeroIconWithid(int index) const;
    engine::Button* getEndButton() const { return endButton; }

    // --- What tests and tools look at ------------------------------------------------------------------
    FightState state() const { return fightState; }
    const My_FightReportInfo& events() const { return fightEvents; }
    const ShownFighter& shown(bool left, int index) const;
    const std::vector<std::string>& loadedAtlases() const { return atlases; }
    size_t floatingNumberCount() const { return hovers.size(); }
    size_t captionCount() const { return captions.size(); }
    engine::Sprite* targetMarker() const { return marker; }
    engine::Sprite* hpFill(bool left, int index) const;

    // --- The playback -----------------------------------------------------------------------------------
    void changeFightState(FightState state);
    void parseNextOrder();
    /// The action is read: act it.
    void finishedOneOrder();
    void doAction();
    void createAction(engine::Node& card, bool left, My_FightType kind);
    /// Starts the actor's soldier attack, whose end runs the hit step.
    void attackDelay();
    void attackHit();
    void decreaseHp(int32_t& hp, engine::Node& card, int32_t amount, My_FightEventType special);
    void scaleHpSprite(bool left, int index, bool animate);
    void updateHeroMp();
    void attackEnd();
    /// What the end of an animation runs: the hit step or the end of the action, while the scene lives.
    engine::Ref<engine::Action> attackCallFunc();
    engine::Ref<engine::Action> attackEndCallFunc();
    /// The end button: skips to the end, or moves the tutorial's scripted fight on.
    void touchOverAction();

    // --- The effects ------------------------------------------------------------------------------------
    void createEffect(int group, engine::Node& card, engine::Point at, int phase, bool left);
    void playStunEffect(engine::Node& card, My_FightEventType special, bool left);
    void stopStunEffect(engine::Node& card);
    void doSoldierAction(bool left, int index);
    float createAttackFly(bool left, int actorIndex);
    void createAttackFlyEffect(bool left, int actorIndex, int targetIndex);

private:
    using Cards = std::array<engine::Node*, kShownFighters>;
    using Bars = std::array<engine::Sprite*, kShownFighters>;
    /// Over each card, above every card of its side: its bars and its name, which stand higher than
    /// the card itself and so would go under the card above it.
    using Overheads = std::array<engine::Node*, kShownFighters>;

    // Set-up.
    void preloadEffectGroup(int group);
    void addNamePlates();
    void buildCards(bool left);
    void buildCard(bool left, int index, int slot, const protocol::Msg_FightHeroInfo& fighter);
    void fail();

    // Playback helpers.
    Cards& cardsOf(bool left) { return left ? cardsA : cardsB; }
    const Cards& cardsOf(bool left) const { return left ? cardsA : cardsB; }
    ShownSide& shownOf(bool left) { return left ? shownA : shownB; }
    engine::Node* cardAt(bool left, int index) const;
    /// What stands over `card`: moves and hides with it.
    engine::Node* overheadOf(const engine::Node& card, bool left) const;
    /// The card of a target of the current action, and its index: the side opposite the actor's.
    int targetIndex(const FightTargetEntry& target) const;
    /// Runs an animation on the scene's own action manager.
    void play(engine::Node& node, engine::Ref<engine::Action> action);
    /// The end of an animation: reaches the scene only while it lives.
    engine::Ref<engine::Action> callBack(void (FightLayer::*step)());
    void placeMarker(engine::Point world);

    engine::Sprite* background = nullptr;
    engine::Node* formationA = nullptr;
    engine::Node* formationB = nullptr;
    int currentTick = 0;
    size_t nextEvent = 0;
    engine::Sprite* namePlateA = nullptr;
    engine::Sprite* namePlateB = nullptr;
    Cards cardsA{}, cardsB{};
    Bars hpFillsA{}, mpFillsA{}, hpFillsB{}, mpFillsB{};
    Overheads overheadsA{}, overheadsB{};
    FightState fightState = Wait;
    FightOrder order;
    ShownSide shownA{}, shownB{};
    float shakeStep = 0.03f;
    float waitTime = 0.5f;
    float timer = 0;
    float endDelay = 1.0f;
    unsigned shakeRepeats = 1;
    std::list<engine::Ref<Hover>> hovers;
    std::list<engine::Ref<SkillHover>> captions;
    engine::Button* endButton = nullptr;
    protocol::Msg_FightReportInfo report;
    My_FightReportInfo fightEvents;
    std::vector<std::string> atlases;
    engine::Sprite* marker = nullptr;
    engine::Ref<engine::Scheduler> ownScheduler;
    engine::Ref<engine::ActionManager> ownActions;
    /// Whether the current action's hit step has been scheduled, so that it runs once.
    bool hitScheduled = false;
};
