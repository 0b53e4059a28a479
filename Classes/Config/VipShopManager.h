#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// An entry of the VIP mall: a yuan-bao pack, an item for yuan-bao, or a page of text.
struct VipShopInfo {
    enum class Type : int32_t { YuanBao = 1, Item = 2, Text = 3 };

    int32_t id = 0;
    int32_t type = 0; // a Type; rows of any other type are dropped
    std::string title;
    std::string icon;  // sprite frame without ".png"
    std::string lines; // separated by "|"
    int32_t column6 = 0;
    int32_t price = 0;    // a pack: its money price; an item: its yuan-bao price
    int32_t amount = 0;   // a pack: what it buys
    int32_t vipLevel = 0; // an item: the VIP level it needs

    void columns(auto& io) { io(id, type, title, icon, lines, column6, price, amount, vipLevel); }
};

class VipShopManager : public ServerCommon::Singleton<VipShopManager> {
public:
    static constexpr std::string_view kPath = "client/csv/VipMallInfo.csv";
    using Entries = std::map<int32_t, const VipShopInfo*>;

    bool Load(std::string_view path);
    const VipShopInfo* FindYuanBaoInfo(int id) const { return ofType(VipShopInfo::Type::YuanBao).find(id); }
    const VipShopInfo* FindItemInfo(int id) const { return ofType(VipShopInfo::Type::Item).find(id); }
    const VipShopInfo* FindTextInfo(int id) const { return ofType(VipShopInfo::Type::Text).find(id); }
    /// The index-th entry of a type in id order; an index of 0 or less gives the first.
    const VipShopInfo* FindInfoForIndexForType(int type, int index) const;

    Entries GetShopYuanBaoVec() const { return copyOf(ofType(VipShopInfo::Type::YuanBao)); }
    Entries GetShopItemVec() const { return copyOf(ofType(VipShopInfo::Type::Item)); }
    Entries GetShopTextVec() const { return copyOf(ofType(VipShopInfo::Type::Text)); }

private:
    using Entry = Table<VipShopInfo, int32_t>;
    static constexpr int kTypes = 3;

    static bool isType(int type) { return type >= 1 && type <= kTypes; }
    const Entry& ofType(VipShopInfo::Type type) const { return byType[static_cast<size_t>(type) - 1]; }
    static Entries copyOf(const Entry& table);

    std::array<Entry, kTypes> byType; // types 1, 2, 3
};
