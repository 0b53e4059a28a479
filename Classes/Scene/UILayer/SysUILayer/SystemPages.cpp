#include "Scene/UILayer/SysUILayer/SystemPages.h"

#include "Game/GameData.h"
#include "Net/Senders/Hero.h"
#include "Net/Senders/Item.h"
#include "Net/Senders/Service.h"
#include "Scene/UILayer/Common/ItemSale.h"
#include "Scene/UILayer/SysUILayer/SysPlayerLayer.h"
#include "Scene/UILayer/SysUILayer/UILevyLayer.h"
#include "Scene/UILayer/SysUILayer/UIPVPLayer.h"
#include "Scene/UILayer/SysUILayer/UIQueueLayer.h"
#include "Scene/UILayer/SysUILayer/UIServer.h"
#include "Scene/UILayer/SysUILayer/UISystem.h"
#include "Scene/UILayer/SysUILayer/UIWorld.h"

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

void addSystemPageConfirmations(UIHooks& hooks) {
    hooks.confirmations[MSGBOX_CONFIRM_COLLECT] = [] { NetCollect(protocol::ClientEventType::Paid); };
    hooks.confirmations[MSGBOX_CONFIRM_WORD_HERO] = [] { NetWordHero(GameData::Instance()->managedHeroId); };
    hooks.confirmations[MSGBOX_CONFIRM_SHOP_BUY] = [] {
        NetBuyItem(kShopItem, GameData::Instance()->vipShopIndex);
    };
    hooks.confirmations[MSGBOX_CONFIRM_ZHAOCAI_BUY] = [] {
        NetBuyItem(kGoldExchange, GameData::Instance()->fortuneValue);
    };
    addSaleHooks(hooks);
}
