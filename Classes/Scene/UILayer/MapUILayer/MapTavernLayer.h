#pragma once

#include "Net/Protocol/Hero.h"
#include "Scene/UILayer/Common/HeroFace.h"
#include "Scene/UILayer/Common/SelectionMarker.h"
#include "Widget/BaseUILayer.h"
#include "Widget/UIBuilders.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Animation;
class AtlasLabel;
class Button;
class LayerColor;
class Sprite;
class TableViewCell;
} // namespace engine
class ListView;
class VoLabelTTF;

/// The tavern (UITYPE 7), opened by the refresh reply after a landing on its square. The drinking game
/// plays the three opponents of the refresh one after another, a bout each, as the server decided, and
/// each bout won brings renown; the recruiting tab offers the heroes of this map's tavern and earlier
/// ones for enough renown of their colour. Closing it ends the pawn's move.
class MapTavernLayer : public engine::Factory<MapTavernLayer, BaseUILayer> {
public:
    enum TaverPageType : int32_t { PAGE_DRINKING = 0, PAGE_RECRUITING = 1 };
    enum PayMode : int32_t { PAY_FREE = 0, PAY_MONEY = 1, PAY_GOLD = 2 };
    static constexpr int kDrinkingTabTag = 1002;
    static constexpr int kRecruitingTabTag = 1003;
    static constexpr int kPlayTag = 10001;
    static constexpr int kMoneyOptionTag = 10002;
    static constexpr int kGoldOptionTag = 10003;
    static constexpr int kOpponents = 3;
    /// The seal stamped on an opponent faced.
    static constexpr int kSealTag = 100;

    bool init();

    void selectPageType(int32_t type);
    void touchSelectMenuButtonAction(int tag);
    void touchSelectBtnIndexButtonAction(int tag);
    void setGoldvMoney();
    /// The server's bouts: played on the drinking tab, or the recruiting tab built again.
    void OnMsgUpdateResult(const protocol::World2ClientGuessToHeroResult& reply);
    /// The free plays and the prices, on the drinking tab.
    void OnMsgUpdateFreeTime();
    void setBtnEnable(bool on);

    // --- Recruiting ----------------------------------------------------------------------------------------
    void touchSelectListBtnAction(int tag);
    void touchclickXinXiBtnAction(int tag);
    void touchclickZhaoMuBtnAction();
    void OnMsgUpdateZhaoMuResult(const protocol::World2ClientEnlistHeroResult& reply);
    /// The heroes the tavern offers now: this map's, then earlier maps', each largest id first.
    static std::vector<int32_t> recruitList();

    int32_t pageType() const { return page; }
    int32_t payMode() const { return pay; }
    int bout() const { return boutNow; }
    bool playing() const { return inBouts; }
    const std::vector<int32_t>& recruits() const { return recruitIds; }
    const std::vector<bool>& recruited() const { return recruitMarks; }
    int selectedRecruit() const { return selected; }

private:
    void showDuiJiuPage();
    void setDuiJiuActionStart();
    void setDuiJiuActionOverCallBack();
    void showDuiJiuAnimation();
    void showJieGuoAnimation(int result);
    void setPingJu();
    void setNpcYinZhang(int kind);
    void setNextNpc();
    /// A draw of 0 to n - 1, as the hand game draws them.
    static int draw(int n);

    void showZhaoMuPage();
    void setZhaoMuHeroList();
    void fillRecruitCard(engine::TableViewCell& cell, int index);
    void setSelectSprite();
    void setZhaoMuWeiWang();

    protocol::World2ClientGuessToHeroResult lastReply{};
    TabRow tabs;
    engine::Button* closeButton = nullptr;
    engine::LayerColor* content = nullptr;
    int32_t page = PAGE_DRINKING;
    std::array<engine::Sprite*, kOpponents> opponentSlots{};
    HeroFace opponent;
    engine::Sprite* leftCup = nullptr;
    engine::Sprite* rightCup = nullptr;
    std::array<engine::Button*, 3> options{};
    engine::AtlasLabel* freePlays = nullptr;
    engine::Sprite* moneyMark = nullptr;
    engine::Sprite* goldMark = nullptr;
    VoLabelTTF* goldPrice = nullptr;
    VoLabelTTF* moneyPrice = nullptr;
    engine::Sprite* drawMarker = nullptr;
    int boutNow = 0;
    int32_t pay = PAY_FREE;
    bool inBouts = false;
    engine::Ref<engine::Animation> shake;
    engine::Ref<engine::Animation> shakeBack;

    ListView* recruitTable = nullptr;
    int selected = 0;
    SelectionMarker recruitFrame{"cardBack_2.png"};
    std::vector<int32_t> recruitIds;
    std::vector<bool> recruitMarks;
    std::array<VoLabelTTF*, 3> renownLabels{};
};
