// The items that are used up: a chest opened with its own key, a pill of souls, a pouch of gold, an old
// map's treasure.

#include "practice/Cards.h"

#include "practice/Changes.h"
#include "practice/Rules.h"
#include "practice/Server.h"

#include "Config/ItemInfoManager.h"
#include "Game/Rules/ItemFigures.h"

#include <algorithm>

namespace practice {

namespace {

using namespace protocol;

/// Items that are used up, and chests that their own key opens.
constexpr int32_t kSoulPill = 60001;
constexpr int32_t kGoldPouch = 60002;
constexpr int32_t kOldMap = 80012;
constexpr int32_t kSoulsOfAPill = 200;
constexpr int32_t kGoldOfAPouch = 500;
constexpr int32_t kGoldOfAMap = 300;
constexpr int32_t kFirstChest = 22001;
constexpr int32_t kLastChest = 22003;
// Chests and keys pair by their distance from the first of each: chest 22002 opens with key 50002.
constexpr int32_t kFirstKey = 50001;
constexpr int32_t kFirstEquipment = 1000;
constexpr int32_t kLastEquipment = 4999;

/// The equipment a chest holds: a piece of its quality, or better.
std::optional<int32_t> chestPiece(engine::Random& chance, int quality) {
    // Scans the whole equipment range and keeps the ids that are known items, fit a slot and have
    // the asked quality or the one above: quality 2 gathers pieces of 2 and 3. Each piece kept has
    // the same chance, so the quality with more pieces comes up more often.
    std::vector<int32_t> pieces;
    for (int32_t id = kFirstEquipment; id <= kLastEquipment; ++id)
        if (const BaseItemInfo* item = ItemInfoManager::Instance()->FindItemInfo(id);
            item && slotOfItem(id) && item->quality >= quality && item->quality <= quality + 1)
            pieces.push_back(id);
    // Without this the draw below would index an empty list.
    if (pieces.empty())
        return std::nullopt;
    return pieces[static_cast<std::size_t>(chance.below(static_cast<int>(pieces.size())))];
}

} // namespace

void useItem(Context& context, const Client2WorldUseItem& request) {
    PlayerState& player = context.player();
    const Msg_PlayerItemInfo* item = player.item(ItemPacketType::Items, request.guid);
    if (!item)
        return context.refuse(Refusal::NoItem);
    // Copied out of the record because the branches still compare it after removeItem has run.
    const int32_t baseId = item->baseId;
    if (baseId >= kFirstChest && baseId <= kLastChest) {
        const int32_t keyId = kFirstKey + (baseId - kFirstChest);
        const auto key = std::ranges::find(player.items, keyId, &Msg_PlayerItemInfo::baseId);
        if (key == player.items.end())
            return context.refuse(Refusal::NoItem);
        // The chest's place in its range is its quality, so 22001 asks for 1 and 22003 for 3. The
        // piece is drawn and its room checked before anything is taken, so a refusal leaves chest
        // and key with the player.
        const auto piece = chestPiece(context.server.chance(), baseId - kFirstChest + 1);
        if (!piece || !hasRoomFor(player, *piece))
            return context.refuse(Refusal::BagFull);
        // Removing the chest can shift the list that the iterator points into, so the key's guid
        // is read first.
        const int64_t keyGuid = key->guid;
        removeItem(context, ItemPacketType::Items, request.guid);
        removeItem(context, ItemPacketType::Items, keyGuid);
        addItem(context, *piece);
    } else if (baseId == kSoulPill || baseId == kGoldPouch || baseId == kOldMap) {
        removeItem(context, ItemPacketType::Items, request.guid);
        if (baseId == kSoulPill)
            changeBase(context, BaseProperty::HeroPoints, kSoulsOfAPill);
        else
            changeBase(context, BaseProperty::Gold, baseId == kGoldPouch ? kGoldOfAPouch : kGoldOfAMap,
                       ChangeSource::GoldShown);
    } else {
        return context.refuse(Refusal::BadTarget);
    }
    // Only the two branches that used something up get here; every refusal has returned before.
    context.send(World2ClientUseItemResult{ResultCode::Success});
}

} // namespace practice
