// Saving a formation: heroes of the line-up on the positions it has open at its level, one place each.
// The formation's level is the server's; the saved one becomes the selected one.

#include "practice/Changes.h"
#include "practice/Rules.h"
#include "practice/Server.h"

#include "Config/QueueInfoManager.h"

#include <algorithm>

namespace practice {

namespace {

using namespace protocol;

} // namespace

// Every check runs before the first write, so a refused request leaves the stored formation and
// the selection as they were.
void addFormationRules(Handlers& handlers) {
    handlers.on<Client2WorldSaveQueueInfo>(Where::Player, [](Context& context, const auto& request) {
        PlayerState& player = context.player();
        Msg_PlayerQueueHeroInfo* queue = player.queue(request.queue.queueId);
        const QueueInfo* row = QueueInfoManager::Instance()->FindQueueInfo(request.queue.queueId);
        if (!queue || !row || !player.queue(request.selected))
            return context.refuse(Refusal::NoFormation);
        // The count comes from the stored level, not from the request. With three positions open,
        // a hero at index 2 passes and one at index 3 is refused.
        const int open = QueueInfoManager::getQueueOpenNum(queue->level);
        std::vector<int32_t> seen;
        for (std::size_t position = 0; position < request.queue.heroIds.size(); ++position) {
            const int32_t heroId = request.queue.heroIds[position];
            // An empty place is skipped before the checks below, so blanks beyond the open
            // positions do no harm.
            if (heroId <= 0)
                continue;
            const bool twice = std::ranges::find(seen, heroId) != seen.end();
            if (static_cast<int>(position) >= open || twice || !player.hero(heroId))
                return context.refuse(Refusal::BadTarget);
            seen.push_back(heroId);
        }
        if (seen.empty())
            return context.refuse(Refusal::NoHero);
        queue->heroIds = request.queue.heroIds;
        // Negative ids also passed as empty above. They are stored as 0, the value a hero leaving
        // service puts in its place.
        for (int32_t& heroId : queue->heroIds)
            heroId = std::max(heroId, 0);
        // The selection has its own field in the request, already matched to one of the player's
        // formations.
        player.selectedQueue = request.selected;
        context.save();
        context.send(World2ClientUpdateQueueInfoResult{static_cast<uint16_t>(UpdateType::Update),
                                                       player.selectedQueue, *queue});
        context.send(World2ClientSaveQueueInfoResult{ResultCode::Success});
    });
}

} // namespace practice
