// The art-of-war hall's technologies: a formation's art raises that formation, up to the player's level
// and from its opening level on; the city works raise what a levy brings. Each level costs gold by the
// hall's cost table.

#include "practice/Changes.h"
#include "practice/Missions.h"
#include "practice/Rules.h"
#include "practice/Server.h"

#include "Config/DataInfoManager.h"
#include "Config/TechnologyInfoManager.h"
#include "Game/Rules/HeroGrowth.h"

#include <algorithm>
#include <optional>

namespace practice {

namespace {

using namespace protocol;

/// The hall's cost table column that the city works take their share of.
constexpr int kConstructionCostColumn = 2;

std::optional<int32_t> levelUpCost(const TechnologyInfo& row, int nextLevel) {
    const DataInfo* costs = DataInfoManager::Instance()->FindDataInfo(nextLevel);
    if (!costs)
        return std::nullopt;
    if (row.kind == static_cast<int32_t>(TechnologyInfo::Kind::Construction)) {
        const auto share = costs->valueAt(kConstructionCostColumn);
        return share ? std::optional(constructionCost(*share, row.priceRate)) : std::nullopt;
    }
    return costs->valueAt(row.priceColumn);
}

/// The formation the art belongs to takes the art's level; a formation learnt anew joins the player's.
void raiseFormation(Context& context, uint8_t formation, uint8_t level) {
    PlayerState& player = context.player();
    auto found = std::ranges::find(player.queues, formation, &Msg_PlayerQueueHeroInfo::queueId);
    UpdateType change = UpdateType::Update;
    if (found == player.queues.end()) {
        player.queues.push_back({formation, level, {}});
        found = std::prev(player.queues.end());
        change = UpdateType::Add;
    }
    found->level = level;
    context.send(
        World2ClientUpdateQueueInfoResult{static_cast<uint16_t>(change), player.selectedQueue, *found});
}

void learn(Context& context, const Client2WorldLearnTechnology& request) {
    PlayerState& player = context.player();
    const TechnologyInfo* row = TechnologyInfoManager::Instance()->FindTechnologyInfo(request.technologyId);
    const auto kind = row ? static_cast<TechnologyInfo::Kind>(row->kind) : TechnologyInfo::Kind{};
    if (kind != TechnologyInfo::Kind::Formation && kind != TechnologyInfo::Kind::Construction)
        return context.refuse(Refusal::BadTarget);
    auto record =
        std::ranges::find(player.technologies, request.technologyId, &Msg_PlayerTechnologInfo::technologyId);
    const int level = record == player.technologies.end() ? 0 : record->level;
    if (kind == TechnologyInfo::Kind::Formation && player.base.level < row->openLevel)
        return context.refuse(Refusal::LevelTooLow);
    if (level >= player.base.level)
        return context.refuse(Refusal::MaxLevel);
    const auto cost = levelUpCost(*row, level + 1);
    if (!cost)
        return context.refuse(Refusal::MaxLevel);
    if (player.base.gold < *cost)
        return context.refuse(Refusal::NoGold);
    changeBase(context, BaseProperty::Gold, -*cost);
    UpdateType change = UpdateType::Update;
    if (record == player.technologies.end()) {
        player.technologies.push_back({request.technologyId, 0});
        record = std::prev(player.technologies.end());
        change = UpdateType::Add;
    }
    ++record->level;
    context.save();
    context.send(World2ClientUpdateTechnologyInfo{static_cast<uint8_t>(change), *record});
    if (kind == TechnologyInfo::Kind::Construction) {
        changeBase(context, BaseProperty::CollectGold, row->levyGold);
        changeBase(context, BaseProperty::CollectTroops, row->levySoldier);
    } else {
        raiseFormation(context, static_cast<uint8_t>(row->formationRecordId()), record->level);
        missionEvent(context, Goal::Formations);
    }
    context.send(World2ClientLearnTechnologyResult{ResultCode::Success});
}

} // namespace

void addTechnologyRules(Handlers& handlers) {
    handlers.on<Client2WorldLearnTechnology>(Where::Player, learn);
}

} // namespace practice
