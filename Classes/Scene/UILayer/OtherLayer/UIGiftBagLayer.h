#pragma once

#include "Widget/BaseUILayer.h"

#include <cstdint>

class ListView;
class VoLabelTTF;

/// The gift bag (UITYPE 53): the gifts the server handed the player, the chosen one's text, and the
/// button that takes it.
class UIGiftBagLayer : public engine::Factory<UIGiftBagLayer, BaseUILayer> {
public:
    bool init();
    /// A gift arrived or was taken: row 0 is chosen again and the list and text are redrawn.
    void OnMsgUpdateResult();
    void touchSelectItemButtonAction(int tag);
    void touchClickGetButton();
    void touchSelectMenuButtonAction();

    int selectedRow() const { return selected; }
    ListView* giftList() const { return list; }
    engine::Button* receiveButton() const { return receive; }
    VoLabelTTF* textLabel() const { return text; }

private:
    void ShowGiftBagList();
    void setIndexShowText();
    void fillGift(engine::Node& cell, int row);
    /// The gift of a row; 0 outside the list.
    int32_t giftAt(int row) const;

    ListView* list = nullptr;
    engine::Button* receive = nullptr;
    VoLabelTTF* text = nullptr;
    int selected = 0;
};
