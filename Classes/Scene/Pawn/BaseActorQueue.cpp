// The queue a pawn plays on its turn: the actions its batch of pushes queued (states, a walk, land and
// building effects, a card, a random event, a marker), each with the steps it shows, and the end of it.

#include "Config/CardInfoManager.h"
#include "Config/MissionInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/GameData.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Board/MapStateActor.h"
#include "Scene/Pawn/BaseActor.h"
#include "Widget/UISlots.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

namespace {

// Collects what a pawn must show and plays it one action at a time. Pushes append a kind to
// actionQueue and store the steps in the list kept for that kind. actorChangeState starts the
// entry at actionIndex; the run method it picks takes the steps out and appends a callback, which
// leads back through SetNextActorState to the next entry. Past the last entry the queue is reset
// and the board is told that the pawn has finished. Each kind in the queue must keep its order
// with its stored sequences, since those are taken from the front.
constexpr int kLocalCamp = 1;
constexpr int kFirstPawnTarget = 1;
constexpr int kLastPawnTarget = 4;
constexpr int kHeroPointReward = 1;

// What a card acts on, by its use kind (the card table's column 7).
enum class CardAim { Pawn, Land, Map, Nothing };
// Use kinds not listed, such as 6, act on nothing: the card still shows its box, talk and burst,
// but no effect follows.
CardAim aimOf(int useKind) {
    switch (useKind) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 9: return CardAim::Pawn;
    case 5:
    case 7:
    case 8:
    case 10: return CardAim::Land;
    case 4: return CardAim::Map;
    default: return CardAim::Nothing;
    }
}
/// A map card's column 6: reveal the marker the server named, or jump the pawn.
constexpr int kRevealMarker = 0;
constexpr int kJumpPawn = 5;
/// The card whose next walk ends where the client's path ends.
constexpr int kFreeWalkCard = 25;
// Full item ids, compared with the pushed blocker as it stands and not reduced to a key. A new
// variant of either card must be added here to get its box.
constexpr int kShieldCards[] = {20012, 21012};
constexpr int kMirrorCards[] = {20021, 21021};
constexpr auto kShieldBox = static_cast<MSGTYPE>(13);
constexpr auto kMirrorBox = static_cast<MSGTYPE>(12);
constexpr auto kCardBox = MSGTYPE::UseCard;
constexpr auto kCardUseTalk = TALKTYPE_CARD_USE;
constexpr auto kOnSelfTalk = TALKTYPE_CARD_SELF_SUCCESS;

bool isOneOf(int value, std::span<const int> list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// The random events: their box, and the talk after it (0 none).
struct EventShow {
    int kind;
    TALKTYPE talk;
};
// These kinds share one pattern, a box and then a bubble. The paid kinds, duels and debates have
// their own branches, and a kind found nowhere adds no box or talk.
constexpr EventShow kEventShows[] = {
    {1, static_cast<TALKTYPE>(44)},  {2, static_cast<TALKTYPE>(50)},  {3, static_cast<TALKTYPE>(45)},
    {11, static_cast<TALKTYPE>(46)}, {16, static_cast<TALKTYPE>(49)}, {17, static_cast<TALKTYPE>(48)},
};
constexpr int kPaidEvents[] = {6, 7};
constexpr int kPaidEventNumber = 3;
constexpr auto kDuelTalk = static_cast<TALKTYPE>(41);
constexpr auto kDebateTalk = static_cast<TALKTYPE>(42);
constexpr auto kLoneDuelTalk = static_cast<TALKTYPE>(69);
constexpr auto kLoneDebateTalk = static_cast<TALKTYPE>(70);
/// The random-event box names a rival pawn with this value.
constexpr int kWithRival = 1;

} // namespace

// --- Pushes that fill the queue ---------------------------------------------------------------------

void BaseActor::queueAction(ActorActionType action) {
    actionQueue.push_back(static_cast<int32_t>(action));
}

// Adds one sequence and one Building entry together. runBuilderAction takes one sequence per
// entry, so pushing only one of the two would shift every later building effect.
void BaseActor::queueBuilderSequence(StepList steps) {
    builderSequences.push_back(std::move(steps));
    queueAction(ActorActionType::Building);
}

// Keeps the same one-to-one pairing for MapState entries.
void BaseActor::queueMapStateSequence(StepList steps) {
    mapStateSequences.push_back(std::move(steps));
    queueAction(ActorActionType::MapState);
}

void BaseActor::OnUpdateRandomEventResult(const protocol::World2ClientUpdateRandEventResult& push) {
    if (push.camp != camp)
        return;
    // There is a single list for random events, not one per entry, so a new result replaces steps
    // that have not played yet.
    randomEventSteps.clear();
    randomEventSteps.push_back(showDownRandomEffect());
    const std::string pawnName = name();
    const auto kind = static_cast<RandEventType>(push.kind);
    bool shown = false;
    for (const EventShow& event : kEventShows)
        if (event.kind == push.kind) {
            randomEventSteps.push_back(showSystemBox(pawnName, "", push.firstValue, 0, kind, 0));
            randomEventSteps.push_back(ShowSpriteAirTalk(camp, 0, event.talk));
            shown = true;
        }
    // The kind is cast to MSGTYPE here, not RandEventType, which selects the other showSystemBox
    // overload and so a different set of boxes.
    if (!shown && isOneOf(push.kind, kPaidEvents))
        randomEventSteps.push_back(
            showSystemBox(pawnName, "", kPaidEventNumber, 0, static_cast<MSGTYPE>(push.kind), 0));
    if (kind == RandEventType::Duel || kind == RandEventType::Debate) {
        const bool duel = kind == RandEventType::Duel;
        // For these two kinds firstValue is the rival's camp, with 0 for none. A camp without a
        // pawn is treated like 0 and gets the text and talk for a lone pawn.
        BaseActor* rival = push.firstValue != 0 ? pawnOfCamp(push.firstValue) : nullptr;
        if (rival) {
            randomEventSteps.push_back(
                showSystemBox(rival->name(), "", push.secondValue, 0, kind, kWithRival));
            randomEventSteps.push_back(ShowSpriteAirTalk(camp, 0, duel ? kDuelTalk : kDebateTalk));
        } else {
            randomEventSteps.push_back(
                showSystemBox(formatText(uiText(duel ? "randEventbiwu" : "randeventbianlun"), pawnName)));
            randomEventSteps.push_back(ShowSpriteAirTalk(camp, 0, duel ? kLoneDuelTalk : kLoneDebateTalk));
        }
    }
    randomEventSteps.push_back(callback([](BaseActor& pawn) { pawn.MoveViewToSprite(pawn.camp); }));
    // The player's pawn plays it from its landing on the random-event square.
    if (camp != kLocalCamp)
        queueAction(ActorActionType::RandomEvent);
}

// Builds the whole show as soon as the push arrives, then queues it as one UseCard entry. An
// unknown card queues nothing.
void BaseActor::SetUseCard(const protocol::World2ClientUpdateUseCardInfo& push) {
    const CardInfo* card = CardInfoManager::Instance()->FindCardInfo(push.card % CardInfo::kItemIdsPerCard);
    if (!card)
        return;
    // The meaning depends on the card: 1 to 4 is a pawn's camp, while a land card passes the same
    // field on as its land key.
    const int target = push.target;
    const bool targetsPawn = target >= kFirstPawnTarget && target <= kLastPawnTarget;
    BaseActor* targetPawn = targetsPawn ? pawnOfCamp(target) : nullptr;
    const std::string userName = name();
    const std::string targetName = targetPawn ? targetPawn->name() : std::string("'");

    StepList steps{callback([](BaseActor& pawn) { pawn.MoveViewToSprite(pawn.camp); }),
                   showSystemBox(userName, targetName, 0, 0, kCardBox, push.card),
                   ShowSpriteAirTalk(camp, push.card, kCardUseTalk), showUseCardEffect(push.card)};
    switch (aimOf(card->category)) {
    case CardAim::Pawn:
        // A card used on oneself plays its success show whatever push.result says, and the view
        // need not move.
        if (target == camp) {
            steps.push_back(ShowUseCardAnimationSuccess(push.card, camp));
            steps.push_back(ShowSpriteAirTalk(camp, push.card, kOnSelfTalk));
        } else if (targetsPawn) {
            // The view must reach the target before the effect plays there; the last step of the
            // list brings it back to the user.
            steps.push_back(showMoveViewToSprite(target));
            if (push.result == protocol::ResultCode::Success) {
                steps.push_back(ShowUseCardAnimationSuccess(push.card, target));
                steps.push_back(ShowSpriteAirTalk(target, push.card, TALKTYPE_CARD_SUCCESS));
            } else {
                steps.push_back(ShowUseCardAnimationFaile(push.card, push.blockingCard, target));
                // Only a shield or mirror card gets a box with the target's name. After another
                // blocker the failure talk follows the animation directly.
                if (isOneOf(push.blockingCard, kShieldCards))
                    steps.push_back(showSystemBox(targetName, "", 0, 0, kShieldBox, 0));
                else if (isOneOf(push.blockingCard, kMirrorCards))
                    steps.push_back(showSystemBox(targetName, "", 0, 0, kMirrorBox, 0));
                steps.push_back(ShowSpriteAirTalk(target, push.card, TALKTYPE_CARD_FAIL));
            }
        } else if (push.card % CardInfo::kItemIdsPerCard == kFreeWalkCard) {
            // Reached only when the target is neither this pawn nor a camp from 1 to 4. The flag
            // is cleared now, while sendMoveStart waits until the steps before it have played.
            checkEndPoint = false;
            steps.push_back(callback([](BaseActor& pawn) { pawn.board->sendMoveStart(); }));
        }
        break;
    case CardAim::Land:
        steps.push_back(ShowUseCardAnimationForLand(push.card, target));
        steps.push_back(ShowSpriteAirTalk(camp, push.card, TALKTYPE_CARD_SUCCESS));
        break;
    case CardAim::Map:
        if (card->useType == kRevealMarker) {
            // The marker is looked up when the push arrives, from the tile then held in GameData;
            // without a marker there the step is left out.
            if (MapStateActor* marker = board->mapStateAt(GameData::Instance()->mapStateTile))
                steps.push_back(marker->GetShowAction());
        } else if (card->useType == kJumpPawn) {
            steps.push_back(showUpdateMapMoveAction());
        }
        break;
    case CardAim::Nothing: break;
    }
    steps.push_back(callback([](BaseActor& pawn) { pawn.MoveViewToSprite(pawn.camp); }));
    useCardSequences.push_back(std::move(steps));
    queueAction(ActorActionType::UseCard);
    board->acceptOverWasSequence(camp);
    // An opponent's card plays in its turn, with the rest of its batch. The player's own card plays now,
    // unless the player's queue is playing already and comes to it.
    if (camp != kLocalCamp || isActing)
        return;
    // Must be set before the queue starts, as the end of the queue reads it to call releaseRound.
    // Resetting the index is allowed only because isActing was tested above; otherwise it would
    // restart a queue in play.
    board->cardPlayRunning = true;
    actionIndex = 0;
    actorChangeState();
}

// --- Playing the queue ---------------------------------------------------------------------------------

void BaseActor::actorChangeState() {
    // Runs once, as an opponent's queue begins and before its first entry is read. A card play out
    // of turn skips it.
    if (actionIndex == 0 && camp != kLocalCamp && !board->cardPlayRunning)
        isHeroAutoAction();
    ui::setSysUILayerEnable(false);
    isActing = true;
    // With three entries, the third one's callback raises actionIndex to 3 and ends the queue
    // here. Everything is reset before pawnFinished, so the board finds an idle pawn with an empty
    // queue.
    if (actionIndex >= actionQueue.size()) {
        actionIndex = 0;
        actionQueue.clear();
        isActing = false;
        moveEndReceived = false;
        if (board->cardPlayRunning)
            releaseRound();
        board->pawnFinished(*this);
        return;
    }
    switch (static_cast<ActorActionType>(actionQueue[actionIndex])) {
    case ActorActionType::ObjectStates: runObjStateAction(); break;
    case ActorActionType::Walk: moveSprite(lastMove); break;
    case ActorActionType::Building: runBuilderAction(); break;
    case ActorActionType::UseCard: UseCardStart(); break;
    case ActorActionType::RandomEvent: runRandomEventAction(); break;
    case ActorActionType::MapState: runMapStateAction(); break;
    default:
        // An action the queue does not know plays nothing, and the turn goes on.
        SetNextActorState();
        break;
    }
}

// The one way forward: the callbacks and the skipped entries come through here. Each call raises
// the index, so a run of empty entries still reaches the end.
void BaseActor::SetNextActorState() {
    ++actionIndex;
    actorChangeState();
}

void BaseActor::runObjStateAction() {
    // The steps are moved out first, so new ones can be stored while these play. A moved-from
    // vector has no guaranteed content, hence the clear.
    StepList steps = std::move(objStateSteps);
    objStateSteps.clear();
    steps.push_back(callback([](BaseActor& pawn) { pawn.runObjStateActionOver(); }));
    runSteps(std::move(steps));
}

void BaseActor::runObjStateActionOver() {
    SetNextActorState();
}

void BaseActor::runBuilderAction() {
    // An entry without stored steps is passed over; waiting for a callback that was never queued
    // would stop the turn.
    if (builderSequences.empty())
        return SetNextActorState();
    StepList steps = std::move(builderSequences.front());
    builderSequences.erase(builderSequences.begin());
    // Must be the last step, because nothing else moves the queue on after a building effect.
    steps.push_back(callback([](BaseActor& pawn) { pawn.runBuilderActionOver(); }));
    runSteps(std::move(steps));
}

void BaseActor::runBuilderActionOver() {
    SetNextActorState();
}

void BaseActor::UseCardStart() {
    // A card whose steps are gone (dropped by a card play out of turn) plays nothing.
    if (useCardSequences.empty())
        return SetNextActorState();
    StepList steps = std::move(useCardSequences.front());
    // Erasing the emptied front makes the next card's steps the first, ready for the next UseCard
    // entry.
    useCardSequences.erase(useCardSequences.begin());
    steps.push_back(callback([](BaseActor& pawn) { pawn.UseCardOver(); }));
    runSteps(std::move(steps));
}

void BaseActor::UseCardOver() {
    SetNextActorState();
}

void BaseActor::runRandomEventAction() {
    // Set again here because the player's pawn plays its event from the landing and not from a
    // queue entry.
    ui::setSysUILayerEnable(false);
    engine::logInfo("runRandomEventAction");
    StepList steps = std::move(randomEventSteps);
    randomEventSteps.clear();
    steps.push_back(callback([](BaseActor& pawn) { pawn.runRandomEventActionOver(); }));
    runSteps(std::move(steps));
}

void BaseActor::runRandomEventActionOver() {
    engine::logInfo("runRandomEventActionOver");
    randomEventSteps.clear();
    GameData& data = *GameData::Instance();
    if (board->hooks.statusPopUp)
        board->hooks.statusPopUp(-1);
    // The gain is shown once: it is zeroed after the animation, so the next event does not show it
    // again.
    if (data.heroPointGain > 0) {
        board->showGetItemAnimation(kHeroPointReward, 0);
        data.heroPointGain = 0;
    }
    // A reference into the game data, so the zero written below marks the mission as announced. An
    // id without a row is left as it is.
    int32_t& mission = data.eventMissionDone();
    if (const MissionInfo* row = MissionInfoManager::Instance()->FindMissionInfo(mission)) {
        ui::addMsgLayer(MSGBOX_HOVER_TEXT, board->scene(), formatText(uiText("successMission"), row->name));
        mission = 0;
    }
    if (camp == kLocalCamp) {
        // The player's own event, from the landing: it ends the player's move.
        actionQueue.clear();
        board->sendMoveEnd();
        return;
    }
    // An opponent's event is one action of its turn, which goes on.
    SetNextActorState();
}

void BaseActor::runMapStateAction() {
    if (mapStateSequences.empty())
        return SetNextActorState();
    StepList steps = std::move(mapStateSequences.front());
    mapStateSequences.erase(mapStateSequences.begin());
    // Each marker show gets the same ending: a 0.2 second pause, the view back on this pawn, and
    // only then the step to the next entry.
    steps.push_back(engine::delay(0.2f));
    steps.push_back(showMoveViewToSprite(camp));
    steps.push_back(callback([](BaseActor& pawn) { pawn.runMapStateActionOver(); }));
    runSteps(std::move(steps));
}

void BaseActor::runMapStateActionOver() {
    SetNextActorState();
}
