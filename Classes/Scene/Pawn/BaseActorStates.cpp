// The card states a pawn carries: their records and icons, what a new, changed or ended state shows, the
// count-down at the start of the pawn's turn, and the turns a state plays by itself.

#include "Scene/Board/GameMapScene.h"
#include "Scene/Pawn/BaseActor.h"
#include "Scene/Pawn/PlayerActor.h"
#include "Widget/UIType.h"
#include "Widget/VoLabelTTF.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

namespace {

// Keeps a pawn's list of card states in step with the server's messages and turns the changes into
// icons and queued display steps. A reply or push edits objectStates and adds or removes the icon
// whose tag is kStateIconTag plus the record's index, so list and tags have to change together. A
// state that starts in play, or ends, appends its actions to objStateSteps and queues an
// ObjectStates action for them. In a pawn's turn isHeroAutoAction counts the rounds down first and
// then plays at most one state.
constexpr int kLocalCamp = 1;
/// The states that count down: all but the 255 of a state without end.
constexpr int kFirstCountedState = 1;
constexpr int kLastCountedState = 254;
constexpr float kFirstIconGap = 4;
constexpr float kFirstIconsLeft = 60;
// Marks the number among the icon's children, so setStateCount can find the old one and take it
// off.
constexpr int kRoundsLabelTag = 1;

// Talk of the states.
constexpr int kDazedTalk = 21019;
constexpr int kAstrayTalk = 21020;
constexpr auto kStateTalk = TALKTYPE_CARD_SUCCESS;
constexpr auto kLabourTalk = static_cast<TALKTYPE>(12);
constexpr auto kPrisonTalk = static_cast<TALKTYPE>(9);
constexpr auto kGuardedTalk = static_cast<TALKTYPE>(27);
constexpr auto kLabourEndTalk = static_cast<TALKTYPE>(14);
constexpr auto kPrisonEndTalk = static_cast<TALKTYPE>(10);
constexpr auto kDazedEndTalk = static_cast<TALKTYPE>(26);
constexpr auto kLabourTurnTalk = static_cast<TALKTYPE>(13);
constexpr auto kPrisonTurnTalk = static_cast<TALKTYPE>(52);

// Boxes of the board events.
constexpr auto kGuardedBox = static_cast<MSGTYPE>(28);
constexpr auto kLabourEndBox = static_cast<MSGTYPE>(29);
constexpr auto kPrisonEndBox = static_cast<MSGTYPE>(30);
constexpr auto kDazedEndBox = static_cast<MSGTYPE>(27);
constexpr auto kInvincibleEndBox = static_cast<MSGTYPE>(13);
constexpr auto kLabourTurnBox = static_cast<MSGTYPE>(31);
constexpr auto kPrisonTurnBox = static_cast<MSGTYPE>(32);
constexpr auto kDazedTurnBox = static_cast<MSGTYPE>(14);
constexpr auto kAstrayTurnBox = static_cast<MSGTYPE>(26);

// Labour and prison fall to the null default: such a record gets no icon, and setStateCount later
// finds nothing to renumber for it.
const char* iconOf(int16_t state) {
    switch (state) {
    case CARDSTATE_INVINCIBLE: return "state_wudi.png";
    case CARDSTATE_DAZED: return "state_meng.png";
    case CARDSTATE_ASTRAY: return "state_ming.png";
    case CARDSTATE_SEALED: return "state_feng.png";
    case CARDSTATE_SLOWED: return "state_jiansu.png";
    case CARDSTATE_BOMB: return "state_zhadan.png";
    default: return nullptr;
    }
}

// The two states that place the pawn through setJianYuYiGongPosition, and whose count is also
// passed on to the board's updateJianYuVec.
bool stands(int16_t state) {
    return state == CARDSTATE_LABOUR || state == CARDSTATE_PRISON;
}

// The label's top right corner is pinned to the icon's top right corner, so a longer number grows
// to the left, over the icon, and not out past its edge.
engine::Ref<VoLabelTTF> roundsLabel(const engine::Node& icon, int rounds) {
    auto label = VoLabelTTF::create(fmt::format("{}", rounds), kLabelFont, FONT_SIZE_18);
    label->setAnchor(engine::anchors::kTopRight);
    label->setPosition(icon.contentSize().width, icon.contentSize().height);
    return label;
}

} // namespace

bool BaseActor::isHeroHasState(CardStateType state) const {
    return GetHeroStateInfo(state) != nullptr;
}

// Gives the first record of that kind in list order, or null. The pointer leads into objectStates,
// so adding or removing a record can leave it dangling: read what is needed before the list
// changes.
const protocol::Msg_ObjectStateInfo* BaseActor::GetHeroStateInfo(CardStateType state) const {
    for (const protocol::Msg_ObjectStateInfo& record : objectStates)
        if (record.kind == state)
            return &record;
    return nullptr;
}

void BaseActor::addStateIcon(int index, const protocol::Msg_ObjectStateInfo& record) {
    const char* frame = iconOf(record.kind);
    if (!frame || !sprite)
        return;
    auto icon = engine::Sprite::create(frame);
    icon->setAnchor(engine::anchors::kBottomLeft);
    const float nameHeight = nameLabel ? nameLabel->contentSize().height : 0;
    // The place follows from the record's index, so a record without an icon still takes up a slot
    // here. With an icon 30 wide, index 2 starts at 2 * (30 + 4) + 60 = 128. The row sits above
    // the figure, and above the name when there is a label.
    icon->setPosition(static_cast<float>(index) * (icon->contentSize().width + kFirstIconGap) +
                          kFirstIconsLeft,
                      sprite->contentSize().height + nameHeight);
    icon->addChild(roundsLabel(*icon, record.roundsLeft), 0, kRoundsLabelTag);
    sprite->addChild(icon, 0, kStateIconTag + index);
}

void BaseActor::setStateCount(int index, int rounds) {
    engine::Node* icon = sprite ? sprite->childByTag(kStateIconTag + index) : nullptr;
    if (!icon)
        return;
    // The label is replaced, not edited. Without this removal the old number would stay under the
    // new one.
    icon->removeChildByTag(kRoundsLabelTag);
    icon->addChild(roundsLabel(*icon, rounds), 0, kRoundsLabelTag);
}

// The record must already stand in objectStates at this index, as the two server handlers see to
// by pushing it first; the icon's tag is built from the index.
void BaseActor::initObjectStateInfo(int index, int ofCamp, const protocol::Msg_ObjectStateInfo& record,
                                    eSpriteFreeState freeState) {
    addStateIcon(index, record);
    initObjectStateAction(static_cast<CardStateType>(record.kind), ofCamp, freeState);
    resetStateViewList();
}

void BaseActor::initObjectStateAction(CardStateType state, int ofCamp, eSpriteFreeState freeState) {
    if (freeState != SPRITE_STATE_PLAY) {
        // A state found on entry, or changed in place, shows at once; nothing is played for it.
        if (stands(state))
            setJianYuYiGongPosition(state);
        else
            showCampStateAnimation(ofCamp, state, freeState);
        return;
    }
    // The steps play inside the turn of the pawn whose turn it is.
    BaseActor* acting = pawnOfCamp(board->actingCamp);
    // With no pawn for the acting camp, the steps go to the affected pawn's own list and queue, so
    // they still have an owner.
    if (!acting)
        acting = this;
    // The actions are built by the affected pawn but stored with the acting one, and the queue
    // entry below goes to that same pawn. The two must match, or the entry would find the wrong
    // list.
    StepList& steps = acting->objStateSteps;
    steps.push_back(showMoveViewToSprite(ofCamp));
    switch (state) {
    case CARDSTATE_LABOUR:
    case CARDSTATE_PRISON:
        steps.push_back(showCampStateAnimation(ofCamp, state, freeState));
        steps.push_back(callback([state](BaseActor& pawn) { pawn.setJianYuYiGongPosition(state); }));
        // The view is moved to the pawn a second time because the callback just before has set its
        // position anew.
        steps.push_back(showMoveViewToSprite(ofCamp));
        steps.push_back(ShowIconAirTalk(state == CARDSTATE_LABOUR ? kLabourTalk : kPrisonTalk));
        break;
    case CARDSTATE_DAZED:
    case CARDSTATE_ASTRAY:
        steps.push_back(showCampStateAnimation(ofCamp, state, freeState));
        steps.push_back(
            ShowSpriteAirTalk(ofCamp, state == CARDSTATE_DAZED ? kDazedTalk : kAstrayTalk, kStateTalk));
        break;
    case CARDSTATE_INVINCIBLE:
    case CARDSTATE_SEALED:
        steps.push_back(showCampStateAnimation(ofCamp, state, freeState));
        steps.push_back(showSystemBox("", "", 0, 0, kGuardedBox, 0));
        steps.push_back(ShowIconAirTalk(kGuardedTalk));
        break;
    case CARDSTATE_SLOWED: steps.push_back(showCampStateAnimation(ofCamp, state, freeState)); break;
    // A bomb state ends up here: the view goes to the pawn and back, with nothing shown between.
    default: break;
    }
    // Brings the view back to the pawn whose turn it is. If camp 2 acts and seals camp 1, the view
    // goes to 1 for the effect and the box, then returns to 2.
    steps.push_back(showMoveViewToSprite(acting->camp));
    acting->queueAction(ActorActionType::ObjectStates);
    // Outside a round nobody is about to play: the player's own queue shows it.
    if (acting->camp == kLocalCamp)
        board->playPlayerQueueSoon();
}

// Call this while the record is still in objectStates, since the labour and prison branch looks it
// up to delete it from the board. Unlike a starting state, an ending one uses this pawn's own list
// and queue, whoever is acting. A camp with a negative board index gets nothing.
void BaseActor::cancelObjectStateAction(CardStateType state) {
    if (board->GetIndexForCamp(camp) < 0)
        return;
    objStateSteps.push_back(showMoveViewToSprite(camp));
    const std::string pawnName = name();
    // Kept as a step, so the effect stays on the pawn until the box queued before it has had its
    // turn. The handle is reset together with the removal, so effectSprite does not hold on to a
    // sprite that is no longer shown.
    const auto removeEffect = callback([](BaseActor& pawn) {
        removeSprite(pawn.effectSprite.get());
        pawn.effectSprite.reset();
    });
    switch (state) {
    case CARDSTATE_LABOUR:
    case CARDSTATE_PRISON: {
        const bool labour = state == CARDSTATE_LABOUR;
        objStateSteps.push_back(showSystemBox(pawnName, "", 0, 0, labour ? kLabourEndBox : kPrisonEndBox, 0));
        objStateSteps.push_back(ShowSpriteAirTalk(camp, 0, labour ? kLabourEndTalk : kPrisonEndTalk));
        // Back on its own tile, where its next walk starts.
        sprite->setPosition(GetSpritePosition(tileX, tileY));
        // Placing, ordering and showing the figure happen at once, while the box and the talk
        // above wait in the list.
        reSpriteOrderZVertexZ(camp);
        sprite->setVisible(true);
        if (const protocol::Msg_ObjectStateInfo* record = GetHeroStateInfo(state))
            board->updateJianYuVec(UpdateType::Delete, *record, camp);
        break;
    }
    case CARDSTATE_DAZED:
        objStateSteps.push_back(showSystemBox(pawnName, "", 0, 0, kDazedEndBox, 0));
        objStateSteps.push_back(removeEffect);
        objStateSteps.push_back(ShowSpriteAirTalk(camp, 0, kDazedEndTalk));
        break;
    case CARDSTATE_ASTRAY:
    case CARDSTATE_SEALED:
    case CARDSTATE_INVINCIBLE:
        // Astray and sealed end with the same box that opens an invincible or sealed state; of
        // these three only invincible has its own.
        objStateSteps.push_back(showSystemBox(
            pawnName, "", 0, 0, state == CARDSTATE_INVINCIBLE ? kInvincibleEndBox : kGuardedBox, 0));
        objStateSteps.push_back(removeEffect);
        objStateSteps.push_back(ShowSpriteAirTalk(camp, 0, kGuardedTalk));
        break;
    default: break;
    }
    queueAction(ActorActionType::ObjectStates);
    if (camp == kLocalCamp)
        board->playPlayerQueueSoon();
}

// Builds the turn that a held state plays in place of a normal one. The rounds shown are those
// left after the count-down, because isHeroAutoAction lowers them before it calls this. For other
// camps only the box and the talk are added; the local camp also sends a message as the last step.
void BaseActor::hasReturnToNextRound(CardStateType state) {
    const protocol::Msg_ObjectStateInfo* record = GetHeroStateInfo(state);
    const int rounds = record ? record->roundsLeft : 0;
    const std::string pawnName = name();
    switch (state) {
    case CARDSTATE_LABOUR:
        objStateSteps.push_back(showSystemBox(pawnName, "", rounds, 0, kLabourTurnBox, 0));
        objStateSteps.push_back(ShowIconAirTalk(kLabourTurnTalk));
        break;
    case CARDSTATE_PRISON:
        objStateSteps.push_back(showSystemBox(pawnName, "", rounds, 0, kPrisonTurnBox, 0));
        objStateSteps.push_back(ShowIconAirTalk(kPrisonTurnTalk));
        break;
    case CARDSTATE_DAZED:
        objStateSteps.push_back(showSystemBox(pawnName, "", rounds, 0, kDazedTurnBox, 0));
        objStateSteps.push_back(ShowSpriteAirTalk(camp, kDazedTalk, kStateTalk));
        break;
    case CARDSTATE_ASTRAY:
        objStateSteps.push_back(showSystemBox(pawnName, "", rounds, 0, kAstrayTurnBox, 0));
        objStateSteps.push_back(ShowSpriteAirTalk(camp, kAstrayTalk, kStateTalk));
        break;
    // Leaves before the queue is touched, so a state without such a turn adds no entry with
    // nothing to play.
    default: return;
    }
    if (camp == kLocalCamp) {
        // A dazed player's turn ends by itself; the other states roll for the player.
        if (state == CARDSTATE_DAZED)
            objStateSteps.push_back(callback([](BaseActor& pawn) { pawn.board->sendMoveEnd(); }));
        else
            objStateSteps.push_back(callback([](BaseActor& pawn) { pawn.board->sendMoveStart(); }));
    }
    // Goes in front of what is already queued, so the state's turn is played first; starting and
    // ending states use queueAction instead.
    actionQueue.insert(actionQueue.begin(), static_cast<int32_t>(ActorActionType::ObjectStates));
}

// Removes only the first record of the kind; a second one of the same kind would stay, with its
// icon.
void BaseActor::deleteObjectStateInfo(const protocol::Msg_ObjectStateInfo& record) {
    for (size_t index = 0; index < objectStates.size(); ++index)
        if (objectStates[index].kind == record.kind) {
            removeObjectState(static_cast<int>(index));
            return;
        }
}

void BaseActor::removeObjectState(int index) {
    if (index < 0 || index >= static_cast<int>(objectStates.size()))
        return;
    if (sprite) {
        // With three records and index 0 removed, the icons tagged +1 and +2 become +0 and +1.
        // Going upwards matters: each new tag has just been freed, so no two icons share one.
        sprite->removeChildByTag(kStateIconTag + index);
        // Each icon keeps the tag of its record's place.
        for (int later = index + 1; later < static_cast<int>(objectStates.size()); ++later)
            if (engine::Node* icon = sprite->childByTag(kStateIconTag + later))
                icon->setTag(kStateIconTag + later - 1);
    }
    // Erased last, because the loop above needs the old size to reach the last icon.
    objectStates.erase(objectStates.begin() + index);
}

void BaseActor::updateDesRoundObjectState() {
    for (size_t index = 0; index < objectStates.size(); ++index) {
        protocol::Msg_ObjectStateInfo& record = objectStates[index];
        if (record.kind < kFirstCountedState || record.kind > kLastCountedState)
            continue;
        // A count stops at 0 and the record stays in the list: 2 becomes 1, 1 becomes 0, and 0
        // stays 0. Nothing is removed here; that is left to a delete push from the server.
        if (record.roundsLeft > 0)
            --record.roundsLeft;
        setStateCount(static_cast<int>(index), record.roundsLeft);
        if (stands(record.kind))
            board->updateJianYuVec(UpdateType::Update, record, camp);
    }
}

// The count-down comes first and decides whether the state still plays. A dazed pawn with 2 rounds
// drops to 1 and plays the dazed turn; with 1 it drops to 0 and plays none.
void BaseActor::isHeroAutoAction() {
    updateDesRoundObjectState();
    for (const CardStateType state : {CARDSTATE_PRISON, CARDSTATE_LABOUR, CARDSTATE_DAZED, CARDSTATE_ASTRAY})
        if (const protocol::Msg_ObjectStateInfo* record = GetHeroStateInfo(state)) {
            if (record->roundsLeft > 0)
                hasReturnToNextRound(state);
            // The first state found ends the search, even with a count of 0. A pawn both in prison
            // and dazed is handled as in prison only, so no two states send a message for one
            // turn.
            return;
        }
}

void BaseActor::GetObjectStateInfoResult(const protocol::World2ClientGetObjectStateInfoResult& reply) {
    // The icons go before the list is cleared, since their tags can only be worked out from the
    // old indexes.
    for (int index = 0; index < static_cast<int>(objectStates.size()); ++index)
        if (sprite)
            sprite->removeChildByTag(kStateIconTag + index);
    objectStates.clear();
    if (reply.camp != camp)
        return;
    for (const protocol::Msg_ObjectStateInfo& record : reply.states) {
        objectStates.push_back(record);
        initObjectStateInfo(static_cast<int>(objectStates.size()) - 1, camp, record, SPRITE_STATE_AT_ONCE);
    }
}

void BaseActor::UpdateObjectStateInfoResult(const protocol::World2ClientUpdateObjectStateInfo& push) {
    if (push.camp != camp)
        return;
    switch (static_cast<UpdateType>(push.op)) {
    case UpdateType::Add:
        objectStates.push_back(push.state);
        initObjectStateInfo(static_cast<int>(objectStates.size()) - 1, camp, push.state, SPRITE_STATE_PLAY);
        break;
    case UpdateType::Delete:
        cancelObjectStateAction(static_cast<CardStateType>(push.state.kind));
        deleteObjectStateInfo(push.state);
        break;
    case UpdateType::Update:
        // The renewed record moves to the end: an update of A in [A, B, C] gives [B, C, A], and
        // the new icon takes the last tag. If the kind was not held, this works as an add that
        // plays nothing.
        deleteObjectStateInfo(push.state);
        objectStates.push_back(push.state);
        initObjectStateInfo(static_cast<int>(objectStates.size()) - 1, camp, push.state,
                            SPRITE_STATE_AT_ONCE);
        break;
    default: break;
    }
    // Adding and updating have already refreshed the list through initObjectStateInfo; a delete
    // gets its refresh only here.
    resetStateViewList();
}
