#pragma once

#include "Scene/UILayer/Common/SelectionMarker.h"
#include "Widget/BaseUILayer.h"

#include <array>
#include <cstdint>

namespace engine {
class Button;
class Sprite;
class TableViewCell;
} // namespace engine
class ListView;
class VoLabelTTF;

/// The blacksmith (UITYPE 11), opened by the stock reply after a landing on its square: up to eight
/// offers of this visit as cards, the chosen one's text, and the buy button. A bought card stays marked
/// for the visit. Closing it ends the pawn's move.
class BlackSmithLayer : public engine::Factory<BlackSmithLayer, BaseUILayer> {
public:
    static constexpr int kOffers = 8;
    static constexpr int kBuyTag = 1002;
    /// What `NetBuyItem` buys from here.
    static constexpr uint8_t kBlacksmithKind = 1;

    bool init();

    void touchSelectMenuButtonAction(int tag);
    void btnClickBuyButton();
    /// Shows the chosen offer's text and moves the frame onto its card.
    void setTextLabel();
    /// The purchase went through: the offer is marked and its icon flies to the buy button.
    void updateBuyItemResult(int32_t value);

    int selectedOffer() const { return selected; }
    void selectOffer(int offer);
    bool isBought(int offer) const {
        return offer >= 0 && offer < kOffers && bought[static_cast<size_t>(offer)];
    }

private:
    /// The offers before the first 0 of the board's record.
    int offerCount() const;
    int32_t offerAt(int offer) const;
    void fillCard(engine::TableViewCell& cell, int offer);

    int selected = 0;
    std::array<bool, kOffers> bought{};
    /// The icon on each offer's card as last built; a card that flew its icon shows none until rebuilt.
    std::array<engine::Weak<engine::Sprite>, kOffers> cardIcons{};
    SelectionMarker frame{"cardBack_0.png"};
    ListView* list = nullptr;
    VoLabelTTF* description = nullptr;
    engine::Button* buyButton = nullptr;
};
