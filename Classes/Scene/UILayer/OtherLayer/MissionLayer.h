#pragma once

#include "Game/Player/PlayerMissionInfo.h"
#include "Widget/BaseUILayer.h"
#include "Widget/UIBuilders.h"

#include <cstdint>
#include <vector>

class ListView;
class VoLabelTTF;

/// The quest page (UITYPE 47): the player's main and daily missions, the chosen one's goal, progress and
/// prizes, and the button that collects a completed mission's prize.
class MissionLayer : public engine::Factory<MissionLayer, BaseUILayer> {
public:
    enum MISSIONPAGETYPE : int32_t { MISSION_MAIN = 0, MISSION_DAILY = 1 };

    bool init();
    /// A mission changed: the open tab is built again with its first row chosen.
    void OnMsgUpdateResult();
    /// Marks the tabs that hold a completed mission.
    void updateShowWarning();
    void selectPageType(MISSIONPAGETYPE tab);
    void touchSelectMenuButtonAction(int tag);
    void touchSelectBtnIndexButtonAction(int tag);
    void touchSelectGetBtnAction();
    engine::Button* getGetButton() const { return collect; }

    /// Whether the player's mission of that type (1-3) and id is completed.
    static bool isMissionSuccess(int type, int id);
    /// The mission of the chosen row; null when there is none.
    const strMissionInfo* GetMissionInfo() const;
    int rowCount() const;

    MISSIONPAGETYPE currentTab() const { return tab; }
    int selectedRow() const { return selected; }
    ListView* list() const { return table; }
    const TabRow& tabs() const { return tabRow; }
    VoLabelTTF* descriptionLabel() const { return description; }
    VoLabelTTF* progressLabel() const { return progress; }
    VoLabelTTF* goldLabel() const { return gold; }
    VoLabelTTF* heroPointsLabel() const { return heroPoints; }
    engine::Sprite* goldIcon() const { return goldIconSprite; }
    engine::Sprite* heroPointsIcon() const { return heroPointIconSprite; }
    engine::Sprite* prizeItemFrame() const { return itemFrames[1]; }
    engine::Sprite* tabMark(MISSIONPAGETYPE page) const { return marks[page]; }

private:
    void buildDetails();
    void fillRow(engine::Node& cell, int row);
    void setZhuListVector();
    void setRiChangListVector();
    void setSelectSprite();
    void showMissionItemText();
    void clearDetails();
    void setMiaoShuTextString(int32_t missionId);
    void setSuccessString(const strMissionInfo& mission);
    void setGoldHeroPointString(const strMissionInfo& mission);
    void setGetBtnEnable(bool completed);
    const strMissionInfo* missionOfRow(int row) const;

    TabRow tabRow;
    engine::Button* collect = nullptr;
    ListView* table = nullptr;
    engine::Node* container = nullptr;
    MISSIONPAGETYPE tab = MISSION_MAIN;
    VoLabelTTF* description = nullptr;
    VoLabelTTF* progress = nullptr;
    VoLabelTTF* gold = nullptr;
    VoLabelTTF* heroPoints = nullptr;
    std::vector<int32_t> mainIds;
    std::vector<int32_t> dailyIds;
    int selected = 0;
    engine::Sprite* goldIconSprite = nullptr;
    engine::Sprite* goldBack = nullptr;
    engine::Sprite* heroPointIconSprite = nullptr;
    engine::Sprite* heroPointBack = nullptr;
    std::array<engine::Sprite*, 2> itemFrames{};
    std::array<engine::Sprite*, 2> marks{};
};

/// The open quest page marks its tabs again: a change that may complete a mission happened.
void refreshMissionMarks();
