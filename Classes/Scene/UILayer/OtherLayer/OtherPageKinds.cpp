/*
 * Pairs each page class of this folder with its UITYPE number for the UI manager, and gives the
 * board a callback that passes announcement text to the announcement page.
 */
#include "Scene/UILayer/OtherLayer/OtherPageKinds.h"

#include "Scene/Board/BoardHooks.h"
#include "Scene/UILayer/OtherLayer/MissionLayer.h"
#include "Scene/UILayer/OtherLayer/ShowCardText.h"
#include "Scene/UILayer/OtherLayer/ShowHeroSkillProLayer.h"
#include "Scene/UILayer/OtherLayer/UIGiftBagLayer.h"
#include "Scene/UILayer/OtherLayer/UIGongGaoLayer.h"
#include "Scene/UILayer/OtherLayer/UIVipShopLayer.h"
#include "Scene/UILayer/OtherLayer/UIZhaoCaiLayer.h"
#include "Widget/UIManager.h"

std::vector<LayerKind> otherPageKinds() {
    return {
        layerKind<UIVipShopLayer>(UITYPE_VIP_SHOP), layerKind<ShowHeroSkillProLayer>(UITYPE_HERO_SKILL_PRO),
        layerKind<MissionLayer>(UITYPE_MISSION),    layerKind<ShowCardText>(UITYPE_CARD_TEXT),
        layerKind<UIZhaoCaiLayer>(UITYPE_ZHAOCAI),  layerKind<UIGiftBagLayer>(UITYPE_GIFT_BAG),
        layerKind<UIGongGaoLayer>(UITYPE_GONGGAO),
    };
}

void connectOtherPages(BoardHooks& hooks) {
    // The page is looked up on each call rather than captured, so the hook outlives any one page;
    // when the lookup yields nothing, the text is dropped.
    hooks.showAnnouncement = [](const std::string& text) {
        if (auto* board = UIManager::Instance()->layer<UIGongGaoLayer>(UITYPE_GONGGAO))
            board->setGongGao(text);
    };
}
