/*
 * Fills the Player and GameData singletons with made-up state by handing server replies to
 * Player's own reply handlers. The small helpers build single replies, and rich combines them with
 * a bag, technologies, a queue and a few GameData fields. Nothing is returned, so the pages and
 * tests find the state through the singletons. Heroes and equipment point at each other by id, and
 * both sides have to be changed together.
 */
#pragma once

// The players the page tests open their pages for: nobody (a fresh login's empty state) and a rich one
// with heroes, worn and unworn equipment, technologies and counters.

#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Net/Protocol/Messages.h"
#include "Scene/UILayer/Common/PageHooks.h"

#include <map>

namespace pages {

using namespace protocol;

// These identify single pieces, unlike base ids such as 1003, which name a kind of item.
inline constexpr int64_t kWornWeapon = 100001;
inline constexpr int64_t kUnwornArmour = 100002;
inline constexpr int64_t kUnwornWeapon = 100003;
inline constexpr int64_t kWornBook = 100004;
inline constexpr int64_t kUnwornTreasure = 100005;
inline constexpr int32_t kLeadHero = 7;

/// The user-info values the server would send, by id; the rest 0.
inline void setUserInfo(const std::map<UserInfoType, uint32_t>& values) {
    constexpr uint32_t kLastId = static_cast<uint32_t>(UserInfoType::Switches);
    World2ClientGetUserInfoResult reply{ResultCode::Success, {}};
    for (uint32_t id = 0; id <= kLastId; ++id) {
        // The reply carries values without their ids, so position alone tells them apart. This id
        // has no place in the list; a 0 sent for it would shift the values after it by one.
        if (id == static_cast<uint32_t>(UserInfoType::NeverFilled))
            continue;
        const auto found = values.find(static_cast<UserInfoType>(id));
        reply.values.push_back(found == values.end() ? 0 : found->second);
    }
    Player::Instance()->OnGetUserInfo(reply);
}

// The worn array holds the id of the piece in each of the four slots, 0 for an empty one; left
// out, the hero wears nothing.
inline Msg_PlayerHeroInfo hero(int32_t id, uint8_t level, int16_t health, std::array<int64_t, 4> worn = {}) {
    return {id, level, 0, health, 120, worn};
}

inline void setBase(int level, int32_t gold, int32_t money) {
    PlayerBaseInfo base;
    base.name = "Liu Fen";
    base.figure = 1;
    base.level = static_cast<uint16_t>(level);
    base.gold = gold;
    base.money = money;
    base.troops = 800;
    base.heroPoints = 3000;
    base.renownBlue = 400;
    base.renownPurple = 100;
    Player::Instance()->OnGetPlayerBaseInfoResult({ResultCode::Success, base});
}

/// A player of level 10 well on in the game.
inline void rich() {
    Player& player = *Player::Instance();
    setBase(10, 5000, 50);
    player.OnGetPlayerBaseInfoExResult({ResultCode::Success, {200, 100}});
    setUserInfo({{UserInfoType::PaidUses, 2},
                 {UserInfoType::HospitalPaid, 1},
                 {UserInfoType::HospitalLeft, 3},
                 {UserInfoType::HospitalUsed, 2},
                 {UserInfoType::MovePoints, 120},
                 {UserInfoType::TrainingsLeft, 2},
                 {UserInfoType::TrainingsUsed, 1},
                 {UserInfoType::TavernFreeDraws, 1},
                 {UserInfoType::TavernMoneyPrice, 10},
                 {UserInfoType::TavernGoldPrice, 1000}});
    // The lead hero wears a weapon in the first slot and a book in the last. The two between stay
    // empty, which the chooser test relies on for armour.
    player.OnGetHeroListResult(
        {ResultCode::Success,
         {hero(kLeadHero, 5, 80, {kWornWeapon, 0, 0, kWornBook}), hero(1, 3, 100), hero(3, 10, 100)}});
    // The third value is the wearer's hero id, 0 for unworn, and must agree with the hero list
    // above; the last is the level. The order counts as well: the unworn pieces run armour,
    // weapon, treasure, and tests pick the weapon by its place.
    player.OnGetItemListResult({ResultCode::Success,
                                static_cast<uint8_t>(ItemPacketType::Equipment),
                                40,
                                {{kWornWeapon, 1003, kLeadHero, 1, 2},
                                 {kUnwornArmour, 3002, 0, 1, 0},
                                 {kUnwornWeapon, 1005, 0, 1, 1},
                                 {kWornBook, 4001, kLeadHero, 1, 0},
                                 {kUnwornTreasure, 2002, 0, 1, 0}}});
    player.OnGetTechnologyInfo({ResultCode::Success, {{1, 3}, {7, 2}}});
    player.OnGetQueueInfo({ResultCode::Success, 1, {{1, 3, {kLeadHero, 1, 0, 0, 0}}}});
    GameData& data = *GameData::Instance();
    data.mapId = 5;
    data.tavernResult = {8, 9, 12};
    data.equipSlot = 0;
    data.heroPageId = kLeadHero;
    // Replaces the smith's stock with a fixed one of eight places, five filled and three left at
    // 0.
    pageHooks().smithGoods = [] { return std::array<int32_t, 8>{1003, 2002, 3004, 4001, 1001, 0, 0, 0}; };
}

} // namespace pages
