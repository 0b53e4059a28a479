#pragma once

#include "Net/Protocol/Hero.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class PlayerItem;

/// The figures the hero pages show.
struct HeroProperty {
    int32_t level = 0;
    int32_t force = 0;
    int32_t armor = 0;
    int32_t wit = 0;
    int32_t insight = 0;
    int32_t soldiers = 0;
    int32_t health = 0;
    int32_t value = 0; // carried from the hero record

    bool operator==(const HeroProperty&) const = default;
};

/// What a hero push asks the interface to show.
struct HeroChangeNotice {
    /// A new hero to show in the secret-hero box on the board scene.
    std::optional<int32_t> secretHero;
    /// Redraw the open hero picker and the art-of-war page's hero rows.
    bool refreshHeroPages = false;
    /// Redraw the open tab of the player page.
    bool refreshPlayerPage = false;
};

/// The player's heroes as the server last reported them: those in service, those laid off, the ids of
/// every hero owned, and the hospital's order.
class PlayerHero {
public:
    /// The worn pieces are looked up in the equipment bag of `items`.
    explicit PlayerHero(const PlayerItem& items) : items(items) {}
    virtual ~PlayerHero() = default;
    PlayerHero(const PlayerHero&) = delete;
    PlayerHero& operator=(const PlayerHero&) = delete;

    // --- Updates from the server ------------------------------------------------------------------------
    void OnGetHeroList(const protocol::World2ClientGetHeroListResult& reply);
    void OnGetLaidoffHeroList(const protocol::World2ClientGetLaidoffHeroListResult& reply);
    /// `boardBuilt`: the board scene exists, so a new hero may be shown on it.
    HeroChangeNotice OnUpdateHeroInfoResult(const protocol::World2ClientUpdateHeroInfoResult& push,
                                            bool boardBuilt);
    HeroChangeNotice
    OnUpdateLaidoffHeroInfoResult(const protocol::World2ClientUpdateLaidoffHeroInfoResult& push,
                                  bool boardBuilt);
    /// The hurt heroes first, then the healthy ones, each in id order.
    void updateHospitalList();
    void setAllHeroList();
    /// A new login starts without the last one's owned ids.
    void clearOwnedHeroIds() { ownedIds.clear(); }

    // --- Lookups ------------------------------------------------------------------------------------------
    const protocol::Msg_PlayerHeroInfo* FindHeroInfo(int32_t id) const;
    /// A negative index gives the first hero.
    const protocol::Msg_PlayerHeroInfo* FindHeroInfoForIndex(int index) const;
    /// 0 for an absent hero, as for the first.
    int FindHeroInfoReturnIndex(int32_t id) const;
    int getHeroListNum() const { return static_cast<int>(heroes.size()); }
    const protocol::Msg_PlayerLaidoffHeroInfo* FindLaidoffHeroInfo(int32_t id) const;
    const protocol::Msg_PlayerLaidoffHeroInfo* FindLaidoffHeroInfoForIndex(int index) const;
    int FindLaidoffHeroInfoReturnIndex(int32_t id) const;
    int getLaidoHeroListNum() const { return static_cast<int>(laidoffHeroes.size()); }
    /// The id when the player owns that hero, else -1.
    int32_t FindPlayerHeroInfoBaseID(int32_t id) const;
    int getPlayerHeroListNum() const { return static_cast<int>(ownedIds.size()); }
    /// 0 outside the list.
    int32_t FindHospitalForIndex(int index) const;
    /// None when the hero, its table row, a worn piece or that piece's table row is missing.
    std::optional<HeroProperty> GetHeroProperty(int32_t id) const;

private:
    const PlayerItem& items;
    std::map<int32_t, protocol::Msg_PlayerHeroInfo> heroes;
    std::map<int32_t, protocol::Msg_PlayerLaidoffHeroInfo> laidoffHeroes;
    std::vector<int32_t> ownedIds;
    std::vector<int32_t> hospitalIds;
};
