#pragma once

#include "Net/Protocol/Item.h"
#include "Scene/UILayer/Common/SelectionMarker.h"
#include "Widget/BaseUILayer.h"
#include "Widget/UIBuilders.h"

#include <array>
#include <cstdint>

class ListView;
class VoLabelTTF;
namespace engine {
class Switch;
}

/// The player page (UITYPE 16): five tabs over the player's state. The frame is here; each tab's builder
/// and handlers are in a file of their own: the player's figures, the heroes in service with their
/// equipment, the bag, the hero manager and the system settings.
class SysPlayerLayer : public engine::Factory<SysPlayerLayer, BaseUILayer> {
public:
    enum SYSPAGETYPE : int32_t {
        PAGE_PLAYER = 0,
        CHILD_PLAYER_PROPERTIES = 1,
        PAGE_HEROES = 3,
        CHILD_HERO_EQUIPMENT = 4,
        PAGE_ITEMS = 6,
        CHILD_ITEMS = 7,
        PAGE_HERO_MANAGER = 9,
        PAGE_SYSTEM = 10,
    };
    /// The content node's button that acts on the chosen slot: sell, or move the hero.
    static constexpr int kSlotActionTag = 10001;
    static constexpr int kUseTag = 10002;
    /// The equipment panel, and its slot buttons from kFirstSlotTag (weapon, armour, artefact, book).
    static constexpr int kEquipmentPanelTag = 9898;
    static constexpr int kFirstSlotTag = 10001;
    static constexpr int kPortraitTag = 10010;
    static constexpr int kFirstSlotButtonTag = 10001;
    static constexpr int kFirstSlotLayerTag = 10;

    bool init();
    /// Opens tab 0 (player), 1 (heroes), 2 (items) or 3 (hero manager); any other index does nothing.
    void setCurrentPageIndex(int index);
    /// The player's state changed: the open tab shows it again.
    void OnMsgUpdateResult();
    void touchSelectMenuButtonAction(int tag);
    void selectPageType(SYSPAGETYPE type);
    void selectPageChildType(SYSPAGETYPE type);
    void upContentdate() {}

    // What the tutorial and its pointing finger reach.
    engine::Button* getTopBtn(int index) const;
    engine::Node* getTopCBtn() const;
    engine::Node* getBtn(int slot) const;
    engine::Node* gethero2Btn() const { return heroTwoButton.lock().get(); }
    engine::Node* gethero2Spr() const { return heroTwoPortrait.lock().get(); }

    // The heroes tab.
    void setHeroIndex(int hero);
    void touchSysPlayerListIconButtonAction(int tag);
    void touchSelectEquitButtonAction(int tag);
    void btnHeroEquitisShow();

    // The items tab.
    void setItemIndexText(int slot);
    void touchSelectItemButtonAction(int tag);
    void touchSelectItemMenuButtonAction(int tag);
    void btnClickChuShou();
    void btnClickUseItem();
    void btnClickQiangHua();

    // The hero manager tab.
    void setHeroManagerIndexText(int slot);
    void touchSelectHeroManagerButtonAction(int tag);
    void touchSelectHeroManagerMenuButtonAction(int tag);
    void btnClickHeroManager();

    // The system tab.
    void valueChanged(engine::Switch& changed);
    void touchChangeServerAction();
    void touchAboutAction() {}

    SYSPAGETYPE pageType() const { return page; }
    SYSPAGETYPE childType() const { return child; }
    int selectedHero() const { return heroIndex; }
    int selectedItemSlot() const { return itemIndex; }
    int selectedHeroManagerSlot() const { return managerIndex; }
    bool selectedItemIsEquipment() const { return itemIsEquipment; }
    ListView* list() const { return table; }
    engine::Node* content() const { return contentNode; }
    engine::Node* childPage() const { return childNode; }
    VoLabelTTF* itemDetail() const { return itemDetailLabel; }
    VoLabelTTF* itemPrice() const { return itemPriceLabel; }
    engine::Switch* musicSwitch() const { return music; }
    engine::Switch* effectSwitch() const { return effect; }
    engine::Switch* moneyTipSwitch() const { return moneyTip; }

private:
    // The player tab.
    void pageType_Player();
    void pageType_Player_preproty();
    // The heroes tab.
    void pageType_Hero();
    void fillHeroRow(engine::Node& cell, int row);
    void pageType_Hero_Equit();
    engine::Ref<engine::Node> showHeroProperty();
    // The items tab.
    void pageType_Item();
    void fillBagColumn(engine::Node& cell, int column);
    // The hero manager tab.
    void pageType_HeroManager();
    void fillRosterColumn(engine::Node& cell, int column);
    // The system tab.
    void pageType_SystemSet();

    /// The arrows and the list every list tab has: a new list in the content node.
    ListView* addTabList(engine::Point origin, engine::Size view, engine::Size cell, bool horizontal,
                         std::function<int()> rows, std::function<void(engine::TableViewCell&, int)> fill);
    /// The slot layer of a bag or roster slot in a list cell, when the cell is shown.
    engine::Node* slotLayer(int slot) const;

    std::array<engine::Button*, 6> topButtons{};
    TabRow tabs;
    ListView* table = nullptr;
    VoLabelTTF* itemDetailLabel = nullptr;
    VoLabelTTF* itemPriceLabel = nullptr;
    engine::Node* contentNode = nullptr;
    engine::Node* childNode = nullptr;
    SYSPAGETYPE page = PAGE_PLAYER;
    SYSPAGETYPE child = CHILD_PLAYER_PROPERTIES;
    SelectionMarker heroFrame{"cellback_select.png"};
    SelectionMarker itemFrame{"listEquitIcon_Select.png"};
    SelectionMarker managerFrame{"heroManager_select.png"};
    int heroIndex = 0;
    int itemIndex = 0;
    int managerIndex = 0;
    bool itemIsEquipment = true;
    /// The piece or item the bag's selection holds, so that it follows the record when the bag shifts.
    protocol::ItemPacketType itemBag = protocol::ItemPacketType::Equipment;
    int64_t itemGuid = 0;
    engine::Switch* music = nullptr;
    engine::Switch* effect = nullptr;
    engine::Switch* moneyTip = nullptr;
    engine::Weak<engine::Node> heroTwoButton;
    engine::Weak<engine::Node> heroTwoPortrait;
};
