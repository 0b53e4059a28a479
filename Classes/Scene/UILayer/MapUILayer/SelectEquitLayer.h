#pragma once

#include "Game/Player/PlayerHero.h"
#include "Game/Rules/ItemFigures.h"
#include "Scene/UILayer/Common/EquipSlots.h"
#include "Scene/UILayer/Common/SelectionMarker.h"
#include "Widget/BaseUILayer.h"

#include <array>
#include <optional>

namespace engine {
class Button;
class TableViewCell;
} // namespace engine
class ListView;
class VoLabelTTF;
class VoSpriteCompose;

/// The equipment chooser (UITYPE 8): for the hero and slot the hero pages left in the game data, the
/// piece worn there and the unworn pieces that fit, with how each would change the hero's totals. Its one
/// action puts the chosen piece on (or takes the worn one off) and closes the page.
class SelectEquitLayer : public engine::Factory<SelectEquitLayer, BaseUILayer> {
public:
    static constexpr int kEquipTag = 1002;
    enum ButtonIndex : int { BUTTON_CLOSE = 0, BUTTON_EQUIP = 1 };

    bool init();

    engine::Button* getBtn(int index) const;
    void touchSelectMenuButtonAction(int tag);
    /// A row was touched, through the list or the row's own button.
    void selectRow(int row);
    /// After an item push: the chosen row's level figure shows the piece's level now.
    void OnMsgUpdateResult();

    int selectedRow() const { return selected; }
    const EquipCandidates& candidates() const { return list; }

private:
    void fillRow(engine::TableViewCell& cell, int row);
    void updateEquitContent();
    void setSelectListSpr();
    void btnClickShowItemText(int row);
    void btnClickEquitItem();
    /// The piece of a row, while the bag still holds it.
    const protocol::Msg_PlayerItemInfo* pieceOf(int row) const;

    HeroEquipType slot = HeroEquipType::Weapon;
    int32_t heroId = 0;
    EquipCandidates list;
    int selected = 0;
    SelectionMarker frame{"cellback_select.png"};
    std::optional<HeroProperty> property;
    ListView* table = nullptr;
    VoSpriteCompose* attributes = nullptr;
    VoSpriteCompose* descriptionPanel = nullptr;
    std::array<engine::Button*, 2> buttons{};
};
