/*
 * Offers a slot for each pawn the card in use may be played on and sends the camp of the touched
 * one. The card comes from the GUID that the card bag left in the game data, so that must be set
 * before init runs. Places follow the camp numbers, and the tag of a slot's button carries the
 * camp from init through addSlot to touchYesAction.
 */
#include "Scene/UILayer/MapUILayer/UICardSelectPlayer.h"

#include "Config/CardInfoManager.h"
#include "Config/NpcInfoManager.h"
#include "Config/TextFormat.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Scene/UILayer/MapUILayer/BoardLink.h"
#include "Scene/UILayer/MapUILayer/CardRules.h"
#include "Scene/UILayer/MapUILayer/CardUse.h"
#include "Scene/UILayer/MapUILayer/ChooserFrame.h"
#include "Widget/UIBuilders.h"
#include "Widget/UIManager.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace {

/// The slots stand by camp from the first opponent's, a step apart, squeezed together when the
/// player's own slot would otherwise leave the screen.
constexpr float kFirstSlotX = 206;
constexpr float kSlotStep = 194;
constexpr float kLastSlotX = 594;
constexpr float kSlotY = 248;
constexpr int32_t kFirstOpponentCamp = 2;
constexpr float kPortraitScale = 0.63f;

} // namespace

bool UICardSelectPlayer::init() {
    if (!BaseUILayer::init())
        return false;
    Player& player = *Player::Instance();
    const auto* item = player.getPlayerItemList()->FindItemByGuid(protocol::ItemPacketType::Cards,
                                                                  GameData::Instance()->useCardGuid);
    const CardInfo* card =
        item ? CardInfoManager::Instance()->FindCardInfo(item->baseId % CardInfo::kItemIdsPerCard) : nullptr;
    // Checked before anything is built, so a failed init leaves no frame or buttons behind.
    if (!card)
        return false;
    const chooser::Frame frame = chooser::addChooserFrame(*this);
    largeFrame = frame.group;
    woodFrame = frame.wood;
    closeButton = frame.close;
    ownSlot = card->category == static_cast<int32_t>(CardType::Anyone);
    opponentSlots = 0;

    // Starts one below the first opponent's camp, so that without opponents the count of places
    // comes to 0, or to 1 with the player's own slot.
    int32_t lastCamp = kFirstOpponentCamp - 1;
    // Counts opponents out of range or sent away too. Their places stay empty, and a camp's place
    // does not depend on who can be targeted.
    for (const protocol::Msg_MapNpcInfo& opponent : player.getNpcInfoVec())
        lastCamp = std::max<int32_t>(lastCamp, opponent.camp);
    const int places = lastCamp - kFirstOpponentCamp + 1 + (ownSlot ? 1 : 0);
    // Up to three places keep the full step, as 594 - 206 = 388 = 2 * 194. Four places get 388 /
    // 3, about 129. The test for more than one place also keeps the division from a zero divisor.
    const float step = places > 1
                           ? std::min(kSlotStep, (kLastSlotX - kFirstSlotX) / static_cast<float>(places - 1))
                           : kSlotStep;
    const auto slotX = [&](int place) { return kFirstSlotX + step * static_cast<float>(place); };

    for (const protocol::Msg_MapNpcInfo& opponent : player.getNpcInfoVec()) {
        const int32_t camp = opponent.camp;
        if (!GetActorHasRange(camp, card->range))
            continue;
        const NpcInfo* row = NpcInfoManager::Instance()->FindNpcInfo(opponent.npcKind);
        const auto pawn = boardLink().pawnOf(camp);
        // An opponent without a config row or a pawn on the board has no name or figure to show,
        // so it gets no slot.
        if (!row || !pawn || pawn->sentAway)
            continue;
        // Camp 3 stands at place 1 and carries tag 1; touchYesAction adds the 2 back.
        addSlot(slotX(camp - kFirstOpponentCamp), camp - kFirstOpponentCamp, pawn->figure, row->name,
                opponent.gold, player.getNpcCardNum(static_cast<uint8_t>(camp)));
        ++opponentSlots;
    }
    if (ownSlot) {
        const PlayerItem& cards = *player.getPlayerItemList();
        const auto self = boardLink().pawnOf(kPlayerCamp);
        // The own slot takes the place after the highest camp. Its card figure adds both kinds of
        // cards, and figure 0 is used when the player has no pawn on the board.
        addSlot(slotX(lastCamp - kFirstOpponentCamp + 1), kOwnSlotTag, self ? self->figure : 0,
                player.getPlayerBaseInfo().name, player.getPlayerBaseInfo().gold,
                cards.getVipCardNum() + cards.getTempCardNum());
    }
    return true;
}

// Positions are relative to the slot's picture; the OK button sits at -28, below its lower edge.
// Only this button takes the touch, not the picture.
void UICardSelectPlayer::addSlot(float x, int tag, int32_t figure, std::string_view name, int32_t gold,
                                 int cards) {
    engine::Sprite* slot = addSprite(*this, "btnSelectPlayer.png", {x, kSlotY});
    addSprite(*slot, formatText("jiaose%d.png", figure), {88, 146})->setScale(kPortraitScale);
    addLabel(*slot, name, {88, 228}, FONT_SIZE_24);
    addSprite(*slot, "npcGoldIcon.png", {47, 26});
    addLabel(*slot, formatText("%d", gold), {48, 58}, FONT_SIZE_22);
    addSprite(*slot, "npcCardIcon.png", {129, 26});
    addLabel(*slot, formatText("%d", cards), {128, 58}, FONT_SIZE_22);
    addButton(
        *slot, "btn2Ok.png", {88, -28}, [this, tag] { touchYesAction(tag); }, chooser::kButtonPriority)
        ->setTag(tag);
}

// Turns the tag back into a camp: 1 becomes camp 3, and kOwnSlotTag becomes the player's own camp.
// The tag must stay above every opponent's tag for the two to be told apart.
void UICardSelectPlayer::touchYesAction(int tag) {
    const int32_t target = tag == kOwnSlotTag ? kPlayerCamp : tag + kFirstOpponentCamp;
    GameData::Instance()->sendUseCardMsg(target, 0);
    UIManager::Instance()->removeUI(UITYPE_CARD_SELECT_PLAYER);
}

void UICardSelectPlayer::touchBackAction() {
    UIManager::Instance()->removeUI(UITYPE_CARD_SELECT_PLAYER);
}
