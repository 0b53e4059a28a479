/*
 * Connects the building and hero pages to the UI manager, to their requests and to pushed changes.
 * One list pairs page classes with type ids, the hooks turn an OK into a network request, and the
 * redraw functions look a page up by its id and refresh it if it is open. The hooks read their
 * arguments from GameData, so a page must store its choice there before it asks.
 */
#include "Scene/UILayer/MapUILayer/BuildingPages.h"

#include "Game/GameData.h"
#include "Net/Senders/Item.h"
#include "Net/Senders/Move.h"
#include "Net/Senders/Service.h"
#include "Scene/UILayer/MapUILayer/BingShuUPLayer.h"
#include "Scene/UILayer/MapUILayer/BlackSmithLayer.h"
#include "Scene/UILayer/MapUILayer/GamblingLayer.h"
#include "Scene/UILayer/MapUILayer/ItemNewQiangHuaListLayer.h"
#include "Scene/UILayer/MapUILayer/MapHospitalLayer.h"
#include "Scene/UILayer/MapUILayer/MapPlaygroundLayer.h"
#include "Scene/UILayer/MapUILayer/MapTavernLayer.h"
#include "Scene/UILayer/MapUILayer/SelectEquitLayer.h"
#include "Widget/UIHooks.h"
#include "Widget/UIManager.h"

using protocol::ClientEventType;

namespace {

/// A paid strengthening is sent with this mode.
constexpr uint8_t kPaidStrengthen = 1;
/// A paid training moves this from the cache.
constexpr int kPaidTraining = 1;
/// The sell box sells one at a time.
constexpr uint8_t kSoldAtOnce = 1;
/// The card bag's extra slot is row 10 of the mall.
constexpr uint8_t kFromMall = 0;
constexpr int32_t kCardSlotRow = 10;

} // namespace

// The redraw functions below ask the manager for a class under an id, so a pairing changed here
// must change there too.
std::vector<LayerKind> buildingPageKinds() {
    return {
        layerKind<MapHospitalLayer>(UITYPE_HOSPITAL),
        layerKind<MapPlaygroundLayer>(UITYPE_PLAYGROUND),
        layerKind<GamblingLayer>(UITYPE_GAMBLING),
        layerKind<BlackSmithLayer>(UITYPE_BLACKSMITH),
        layerKind<SelectEquitLayer>(UITYPE_SELECT_EQUIP),
        layerKind<ItemNewQiangHuaListLayer>(UITYPE_QIANGHUA_LIST),
        layerKind<BingShuUPLayer>(UITYPE_BINGSHU_UP),
        layerKind<MapTavernLayer>(UITYPE_TAVERN),
    };
}

void addBuildingConfirmations(UIHooks& hooks) {
    hooks.confirmations[MSGBOX_CONFIRM_CURE] = [] { NetCureHero(ClientEventType::Paid, 0); };
    // The guid is read when the OK comes. Capturing it here would freeze the value held at
    // registration, and the request would name the wrong item.
    hooks.confirmations[MSGBOX_CONFIRM_STRENGTHEN] = [] {
        NetQiangHuaItem(kPaidStrengthen, GameData::Instance()->strengthenGuid);
    };
    hooks.confirmations[MSGBOX_CONFIRM_EXP_CACHE] = [] {
        NetExpCacheHero(kPaidTraining, GameData::Instance()->expCacheHeroId);
    };
    hooks.confirmations[MSGBOX_CONFIRM_TRAIN] = [] { NetTrainHero(ClientEventType::Paid); };
    hooks.confirmations[MSGBOX_CONFIRM_REFRESH_HERO] = [] { NetGetRefreshHeroInfo(ClientEventType::Paid); };
    hooks.confirmations[MSGBOX_CONFIRM_CARD_BAG] = [] { NetBuyItem(kFromMall, kCardSlotRow); };
    // The bag number is cast to a packet type as it stands, so callers must pass the number of an
    // ItemPacketType value.
    hooks.sellItem = [](int32_t bag, int64_t guid) {
        NetDelItem(static_cast<protocol::ItemPacketType>(bag), guid, kSoldAtOnce);
    };
}

void redrawAfterUserInfo(UserInfoType id) {
    UIManager& manager = *UIManager::Instance();
    switch (id) {
    case UserInfoType::ExpCache:
        if (auto* hall = manager.layer<BingShuUPLayer>(UITYPE_BINGSHU_UP))
            hall->updateExpCache();
        break;
    case UserInfoType::TrainingsLeft:
    case UserInfoType::TrainingsUsed:
        if (auto* drillGround = manager.layer<MapPlaygroundLayer>(UITYPE_PLAYGROUND))
            drillGround->updateInfo();
        break;
    // These four ids share one redraw, which is not told which figure changed.
    case UserInfoType::TavernFreeDraws:
    case UserInfoType::TavernOther:
    case UserInfoType::TavernMoneyPrice:
    case UserInfoType::TavernGoldPrice:
        if (auto* tavern = manager.layer<MapTavernLayer>(UITYPE_TAVERN))
            tavern->OnMsgUpdateFreeTime();
        break;
    default: break;
    }
}

void redrawAfterBaseChange(const BaseChangeNotice& notice) {
    UIManager& manager = *UIManager::Instance();
    // The flags are independent of each other: one notice may redraw the drill ground and both
    // parts of the hall.
    if (notice.refreshDrillGround)
        if (auto* drillGround = manager.layer<MapPlaygroundLayer>(UITYPE_PLAYGROUND))
            drillGround->updateInfo();
    if (auto* hall = manager.layer<BingShuUPLayer>(UITYPE_BINGSHU_UP)) {
        if (notice.refreshBasePages)
            hall->updateExpCache();
        if (notice.refreshLevy)
            hall->updateLevyFigures();
    }
}

void redrawAfterItemChange() {
    UIManager& manager = *UIManager::Instance();
    // The two lookups are not alternatives: if both pages are open, both are redrawn.
    if (auto* strengthening = manager.layer<ItemNewQiangHuaListLayer>(UITYPE_QIANGHUA_LIST))
        strengthening->OnMsgUpdateResult();
    if (auto* chooser = manager.layer<SelectEquitLayer>(UITYPE_SELECT_EQUIP))
        chooser->OnMsgUpdateResult();
}

void redrawAfterHeroChange() {
    if (auto* hall = UIManager::Instance()->layer<BingShuUPLayer>(UITYPE_BINGSHU_UP))
        hall->updateHeroInfo();
}

void redrawAfterTechnology() {
    if (auto* hall = UIManager::Instance()->layer<BingShuUPLayer>(UITYPE_BINGSHU_UP))
        hall->OnMsgUpdateResult();
}
