#pragma once

#include "Config/VipShopManager.h"
#include "Widget/BaseUILayer.h"
#include "Widget/UIBuilders.h"

class ListView;
class VoLabelTTF;

/// The VIP shop (UITYPE 30): items bought with money after a confirmation, money packs paid for through
/// the store platform, and the privileges of each VIP level, all from the VIP mall table.
class UIVipShopLayer : public engine::Factory<UIVipShopLayer, BaseUILayer> {
public:
    enum VIPPage : int32_t { VIP_SHOP = 0, VIP_RECHARGE = 1, VIP_TEXT = 2 };

    bool init();
    void selectPageType(VIPPage tab);
    /// The money the player holds, on the tabs that show it.
    void updateYuanBaoCount();
    void touchSelectItemButtonAction(int tag);
    void clickBuyButton();
    void touchBackAction();

    VIPPage currentTab() const { return tab; }
    int selectedRow() const { return selected; }
    ListView* list() const { return table; }
    const TabRow& tabs() const { return tabRow; }
    engine::Button* buyButton() const { return buy; }
    VoLabelTTF* moneyLabel() const { return yuanBaoCount; }
    VoLabelTTF* text() const { return tabText; }

private:
    void pageType_Shop();
    void pageType_Recharge();
    void pageType_Vip();
    /// What the shop and recharge tabs share: the panels, the list, the money and the text.
    void buildGoodsTab(std::string_view buyFrame, std::string_view firstText);
    void fillGoods(engine::Node& cell, int row);
    void fillVipLevel(engine::Node& cell, int row);
    void choose(int row);
    void setIndexShowText();
    /// The table's type behind the open tab.
    VipShopInfo::Type rowType() const;
    const VipShopInfo* rowAt(int row) const;

    engine::Node* container = nullptr;
    TabRow tabRow;
    ListView* table = nullptr;
    VoLabelTTF* tabText = nullptr;
    VoLabelTTF* yuanBaoCount = nullptr;
    engine::Button* buy = nullptr;
    VIPPage tab = VIP_SHOP;
    int selected = 0;
};
