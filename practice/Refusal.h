#pragma once

// The codes the practice server refuses with. Each has a row of the pack's error descriptions, whose
// `name` column is the enumerator's name, so the player reads why.

#include "Net/Protocol/Codec.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace practice {

enum class Refusal : uint16_t {
    Failed = 2000,
    NoGold = 2001,
    NoMoney = 2002,
    NoTroops = 2003,
    BagFull = 2004,
    NoItem = 2005,
    NoHero = 2006,
    HeroBusy = 2007,
    LevelTooLow = 2008,
    NotYourTurn = 2009,
    BadTarget = 2010,
    NotOwner = 2011,
    MaxLevel = 2012,
    CoolDown = 2013,
    NoneLeft = 2014,
    Occupied = 2015,
    NoMovePoints = 2016,
    MapLocked = 2017,
    Fatigued = 2018,
    NoFormation = 2021,
    TeamFull = 2022,
    StrengthenFailed = 2023,
    NoRival = 2024,
    NoReport = 2025,
    BadAccount = 2100,
    AccountTaken = 2101,
    NameTaken = 2102,
    NameInvalid = 2103,
    LoggedElsewhere = 2104,
    ServerFull = 2105,
    BadRequest = 2200,
    Busy = 2201,
    NameTooLong = 2301,
    ChatTooFast = 2302,
    BadWord = 2303,
    Muted = 2304,
};

/// Every refusal with its row name: for the line commands and the check against the pack.
struct RefusalName {
    Refusal code;
    std::string_view name;
};

inline constexpr RefusalName kRefusals[] = {
    {Refusal::Failed, "Failed"},
    {Refusal::NoGold, "NoGold"},
    {Refusal::NoMoney, "NoMoney"},
    {Refusal::NoTroops, "NoTroops"},
    {Refusal::BagFull, "BagFull"},
    {Refusal::NoItem, "NoItem"},
    {Refusal::NoHero, "NoHero"},
    {Refusal::HeroBusy, "HeroBusy"},
    {Refusal::LevelTooLow, "LevelTooLow"},
    {Refusal::NotYourTurn, "NotYourTurn"},
    {Refusal::BadTarget, "BadTarget"},
    {Refusal::NotOwner, "NotOwner"},
    {Refusal::MaxLevel, "MaxLevel"},
    {Refusal::CoolDown, "CoolDown"},
    {Refusal::NoneLeft, "NoneLeft"},
    {Refusal::Occupied, "Occupied"},
    {Refusal::NoMovePoints, "NoMovePoints"},
    {Refusal::MapLocked, "MapLocked"},
    {Refusal::Fatigued, "Fatigued"},
    {Refusal::NoFormation, "NoFormation"},
    {Refusal::TeamFull, "TeamFull"},
    {Refusal::StrengthenFailed, "StrengthenFailed"},
    {Refusal::NoRival, "NoRival"},
    {Refusal::NoReport, "NoReport"},
    {Refusal::BadAccount, "BadAccount"},
    {Refusal::AccountTaken, "AccountTaken"},
    {Refusal::NameTaken, "NameTaken"},
    {Refusal::NameInvalid, "NameInvalid"},
    {Refusal::LoggedElsewhere, "LoggedElsewhere"},
    {Refusal::ServerFull, "ServerFull"},
    {Refusal::BadRequest, "BadRequest"},
    {Refusal::Busy, "Busy"},
    {Refusal::NameTooLong, "NameTooLong"},
    {Refusal::ChatTooFast, "ChatTooFast"},
    {Refusal::BadWord, "BadWord"},
    {Refusal::Muted, "Muted"},
};

/// The refusal of a row name, if there is one.
std::optional<Refusal> refusalNamed(std::string_view name);

inline protocol::ResultCode resultOf(Refusal refusal) {
    return static_cast<protocol::ResultCode>(refusal);
}

} // namespace practice
