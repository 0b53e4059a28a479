#pragma once

#include "Scene/UILayer/Common/SelectionMarker.h"
#include "Widget/BaseUILayer.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Button;
class LayerColor;
class Sprite;
class TableViewCell;
} // namespace engine
namespace protocol {
struct Msg_PlayerItemInfo;
}
class ListView;
class VoLabelTTF;

/// The strengthening page (UITYPE 35): a list of the heroes and a last row for the unworn equipment; for
/// a hero its four slots, for the last row a strip of the unworn pieces; for the chosen piece its level,
/// success rate, figures now and after the next level, and the gold cost; the strengthen button, for gold
/// or, with the tick box, for money on top.
class ItemNewQiangHuaListLayer : public engine::Factory<ItemNewQiangHuaListLayer, BaseUILayer> {
public:
    static constexpr int kMoneyTickTag = 1002;
    static constexpr int kStrengthenTag = 1003;
    enum ButtonIndex : int { BUTTON_CLOSE = 0, BUTTON_MONEY = 1, BUTTON_STRENGTHEN = 2 };
    enum ViewMode : int32_t { VIEW_NONE = 0, VIEW_UNWORN = 1, VIEW_HERO = 2 };

    bool init();

    engine::Button* getbtn(int index) const;
    /// The tutorial's start: the first row chosen.
    void NewPlayhelpSet();
    void touchSelectMenuButtonAction(int tag);
    /// A row of the list (tag row + 10) or a piece of the strip (tag index + 100) was tapped.
    void touchSelectListButtonAction(int tag);
    /// A slot of the hero view (tag slot + 10001) was tapped.
    void touchSelectItemButtonAction(int tag);
    /// After any item push: the chosen piece is drawn again and the strengthening shows.
    void OnMsgUpdateResult();

    int selectedRow() const { return selectedListRow; }
    int selectedPiece() const { return selectedItem; }
    bool moneyMode() const { return payMoney; }
    ViewMode viewMode() const { return view; }
    int32_t moneyPrice() const { return price; }

private:
    int rowCount() const;
    bool unwornRowChosen() const;
    void fillListRow(engine::TableViewCell& cell, int row);
    void fillStripCell(engine::TableViewCell& cell, int index);
    void setSelectListSpr();
    void setSelectItemSpr();
    void setShowHeroItem();
    void setShowHeroIndexFor0();
    void setShowHeroIndexForOther();
    void setShowItemText();
    void setEquitQiangHuaLevel();
    void setYuanBaoQiangHua();
    void btnClickYuanBaoQiangHua();
    void btnClickQiangHua();
    bool isGoldEnough(const protocol::Msg_PlayerItemInfo& piece) const;
    void showQiangHuaEffectAnimation();
    /// The chosen piece: the strip's or the chosen slot's; null when there is none.
    const protocol::Msg_PlayerItemInfo* chosenPiece() const;
    engine::Point slotPosition(int slot, float width) const;

    std::array<engine::Button*, 3> buttons{};
    ListView* heroList = nullptr;
    ListView* strip = nullptr;
    int selectedListRow = 0;
    int selectedItem = 0;
    bool payMoney = false;
    ViewMode view = VIEW_NONE;
    int32_t price = 0;
    SelectionMarker rowFrame{"cellback_select.png"};
    SelectionMarker pieceFrame{"listEquitIcon_Select.png"};
    SelectionMarker slotFrame{"sysEquitIcon.png"};
    engine::Sprite* tick = nullptr;
    VoLabelTTF* priceLabel = nullptr;
    engine::LayerColor* rightContainer = nullptr;
    engine::LayerColor* textContainer = nullptr;
    /// The unworn pieces of the strip, by GUID, as the strip was last built.
    std::vector<int64_t> unworn;
};
