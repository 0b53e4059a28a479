/*
 * Connects the pages of this folder to the rest of the game without the callers needing the page
 * classes. At set-up it hands over the page kinds, the actions behind confirmation boxes and the
 * links used by the battle and the drawer. Later the redraw functions take pushed changes and pass
 * them to whichever page is affected. They look the page up through the UI manager at the time of
 * the call and do nothing when the lookup gives null.
 */
#include "Scene/UILayer/SysUILayer/SystemPages.h"

#include "Fight/FightLinks.h"
#include "Game/GameData.h"
#include "Net/Senders/Hero.h"
#include "Net/Senders/Item.h"
#include "Net/Senders/Move.h"
#include "Net/Senders/Service.h"
#include "Scene/UILayer/Common/ItemSale.h"
#include "Scene/UILayer/OtherLayer/UIVipShopLayer.h"
#include "Scene/UILayer/OtherLayer/UIZhaoCaiLayer.h"
#include "Scene/UILayer/SysUILayer/SysMenuLayer.h"
#include "Scene/UILayer/SysUILayer/SysPlayerLayer.h"
#include "Scene/UILayer/SysUILayer/UILevyLayer.h"
#include "Scene/UILayer/SysUILayer/UIPVPLayer.h"
#include "Scene/UILayer/SysUILayer/UIQueueLayer.h"
#include "Scene/UILayer/SysUILayer/UIServer.h"
#include "Scene/UILayer/SysUILayer/UISystem.h"
#include "Scene/UILayer/SysUILayer/UIWorld.h"
#include "Widget/UIHooks.h"
#include "Widget/UIManager.h"

namespace {

/// What the VIP shop and the gold exchange buy with money.
constexpr uint8_t kShopItem = 0;
constexpr uint8_t kGoldExchange = 2;

} // namespace

std::vector<LayerKind> systemPageKinds() {
    return {
        layerKind<SysPlayerLayer>(UITYPE_SYS_PLAYER),
        layerKind<UILevyLayer>(UITYPE_LEVY),
        layerKind<UIQueueLayer>(UITYPE_QUEUE),
        layerKind<UIWorld>(UITYPE_WORLD),
        layerKind<UISystem>(UITYPE_SYSTEM),
        layerKind<UIServer>(UITYPE_SERVER),
        layerKind<UIPVPLayer>(UITYPE_PVP),
    };
}

// Registers what runs on OK. The arguments are read from GameData when the box is confirmed, not
// here, so the page that asks must leave its hero id, shop index or exchange value there first.
void addSystemPageConfirmations(UIHooks& hooks) {
    hooks.confirmations[MSGBOX_CONFIRM_COLLECT] = [] { NetCollect(protocol::ClientEventType::Paid); };
    hooks.confirmations[MSGBOX_CONFIRM_BUY_MOBILE] = [] { NetBuyMobilePoint(); };
    hooks.confirmations[MSGBOX_CONFIRM_WORD_HERO] = [] { NetWordHero(GameData::Instance()->managedHeroId); };
    hooks.confirmations[MSGBOX_CONFIRM_SHOP_BUY] = [] {
        NetBuyItem(kShopItem, GameData::Instance()->vipShopIndex);
    };
    hooks.confirmations[MSGBOX_CONFIRM_ZHAOCAI_BUY] = [] {
        NetBuyItem(kGoldExchange, GameData::Instance()->fortuneValue);
    };
    addSaleHooks(hooks);
}

void linkSystemPages() {
    SysMenuLayer::showPlayerTab = [](BaseUILayer& page, int tab) {
        // The hook receives a general page, so the cast filters out anything that is not the
        // player page.
        if (auto* player = dynamic_cast<SysPlayerLayer*>(&page))
            player->setCurrentPageIndex(tab);
    };
    FightLinks& links = fightLinks();
    links.queueHeroId = [] {
        const auto* page = UIManager::Instance()->layer<UIQueueLayer>(UITYPE_QUEUE);
        // Without an open formation page the answer is 0, so the caller gets a number and no
        // pointer to test.
        return page ? page->getNowQueueHeroID() : 0;
    };
    links.setQueueHero = [](int heroId) {
        if (auto* page = UIManager::Instance()->layer<UIQueueLayer>(UITYPE_QUEUE))
            page->setQueueHero(heroId);
    };
}

void redrawPlayerPage() {
    if (auto* page = UIManager::Instance()->layer<SysPlayerLayer>(UITYPE_SYS_PLAYER))
        page->OnMsgUpdateResult();
}

// Several values share one redraw because the same page shows them: levies left and paid uses both
// refresh the levy page. Ids without a case redraw nothing.
void redrawPagesOfUserInfo(UserInfoType id) {
    UIManager& ui = *UIManager::Instance();
    switch (id) {
    case UserInfoType::LeviesLeft:
    case UserInfoType::PaidUses:
        if (auto* levy = ui.layer<UILevyLayer>(UITYPE_LEVY))
            levy->updateLevyInfo();
        break;
    // A new cool-down end touches just the clock, leaving the other levy figures as they are.
    case UserInfoType::LevyCoolDownEnd: redrawLevyClock(); break;
    case UserInfoType::ExchangesMade:
    case UserInfoType::ExchangesLeft:
        if (auto* exchange = ui.layer<UIZhaoCaiLayer>(UITYPE_ZHAOCAI))
            exchange->OnMsgUpdateResult();
        break;
    default: break;
    }
}

void redrawLevyClock() {
    if (auto* levy = UIManager::Instance()->layer<UILevyLayer>(UITYPE_LEVY))
        levy->updateCDTime();
}

// The levy and the ranking are redrawn on their flags in the notice. The checks are independent,
// so one push can refresh several pages.
void redrawPagesOfBase(const BaseChangeNotice& notice) {
    UIManager& ui = *UIManager::Instance();
    if (notice.refreshLevy)
        if (auto* levy = ui.layer<UILevyLayer>(UITYPE_LEVY))
            levy->updateLevyInfo();
    if (notice.refreshPvpRanking)
        if (auto* pvp = ui.layer<UIPVPLayer>(UITYPE_PVP))
            pvp->updatePlayerRanking();
    // The shop shows the player's money after every base push, on the board or not.
    if (auto* shop = ui.layer<UIVipShopLayer>(UITYPE_VIP_SHOP))
        shop->updateYuanBaoCount();
}
