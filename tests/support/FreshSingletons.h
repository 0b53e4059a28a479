#pragma once

// Singletons put back as a fresh process has them, for fixtures: ctest runs each test in a process of its
// own, and a test program run whole (or shuffled) must give each test the same start. A fixture renews the
// singletons it uses before it sets them up.

#include "support/PackRoot.h"

#include "Config/AirTalkManager.h"
#include "Config/BattleInfoManager.h"
#include "Config/BuildInfoManager.h"
#include "Config/CardInfoManager.h"
#include "Config/ConsoInfoManager.h"
#include "Config/DataInfoManager.h"
#include "Config/EffectInfoManager.h"
#include "Config/ErrorDescriptionInfoManager.h"
#include "Config/HeroInfoManager.h"
#include "Config/ItemInfoManager.h"
#include "Config/LvlExpInfoManager.h"
#include "Config/MapInfoManager.h"
#include "Config/MissionInfoManager.h"
#include "Config/MonTeamManager.h"
#include "Config/NameManager.h"
#include "Config/NpcInfoManager.h"
#include "Config/QueueInfoManager.h"
#include "Config/RanEvDescriptionInfoManager.h"
#include "Config/RefreshInfoManager.h"
#include "Config/ShopInfoManager.h"
#include "Config/SkillInfoManager.h"
#include "Config/TechnologyInfoManager.h"
#include "Config/UITextManager.h"
#include "Config/VipShopManager.h"
#include "Config/ZhaocaiInfoManager.h"

#include <memory>

/// Destroys an instance and builds a new one in its place, so that every pointer to it stays good.
template <class T>
void renew(T& instance) {
    std::destroy_at(&instance);
    std::construct_at(&instance);
}

template <class... Singletons>
void renewSingletons() {
    (renew(*Singletons::Instance()), ...);
}

/// Every table manager, empty until its table is loaded again.
inline void renewTables() {
    renewSingletons<AirTalkManager, BattleInfoManager, BuildInfoManager, CardInfoManager, ConsoInfoManager,
                    DataInfoManager, EffectInfoManager, ErrorDescriptionInfoManager, HeroInfoManager,
                    ItemInfoManager, LvlExpInfoManager, MapInfoManager, MissionInfoManager, MonTeamManager,
                    NameManager, NpcInfoManager, QueueInfoManager, RanEvDescriptionInfoManager,
                    RefreshInfoManager, ShopInfoManager, SkillInfoManager, TechnologyInfoManager,
                    UITextManager, VipShopManager, ZhaocaiInfoManager>();
}
