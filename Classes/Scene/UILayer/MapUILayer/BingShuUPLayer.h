#pragma once

#include "Scene/UILayer/Common/SelectionMarker.h"
#include "Widget/BaseUILayer.h"
#include "Widget/UIBuilders.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Button;
class LayerColor;
class TableViewCell;
} // namespace engine
struct TechnologyInfo;
class ListView;
class VoLabelTTF;

/// The art-of-war hall (UITYPE 21): the formation arts, each a formation whose usable positions and
/// bonuses grow with its level; the city works, which raise what a levy brings; and the training of the
/// heroes. The first two tabs are rebuilt at every change; the training tab is built once and shown or
/// hidden.
class BingShuUPLayer : public engine::Factory<BingShuUPLayer, BaseUILayer> {
public:
    enum BINGSHUPAGETYPE : int32_t { PAGE_FORMATIONS = 0, PAGE_CONSTRUCTION = 1, PAGE_TRAINING = 2 };
    static constexpr int kFormationTabTag = 1002;
    static constexpr int kConstructionTabTag = 1003;
    static constexpr int kTrainingTabTag = 1004;
    /// The level-up buttons: the formation tab's and the construction tab's.
    static constexpr int kFormationLevelUpTag = 1002;
    static constexpr int kConstructionLevelUpTag = 1001;
    static constexpr int kFirstTileTag = 10000;

    /// What the level-up button does, as the last drawing decided.
    enum class LevelUp : int32_t { Ready = 0, NotOpen = 1, AtCap = 2 };

    bool init();

    void selectPageType(int32_t type);
    /// 1 for a tab it knows, which it then shows; 0 otherwise.
    int SetStateFromExternal(int32_t type);
    void touchSelectMenuButtonAction(int tag);
    void touchSelectTechButtonAction(int tag);
    void touchSelectLevelUPButtonAction(int tag);
    /// A technology push: the success, and the current tab again.
    void OnMsgUpdateResult();
    /// A push changed the gold or troops a levy yields: the construction tab, when shown, draws them.
    void updateLevyFigures();
    engine::Node* getUpButton(int tag) const;
    engine::Node* getTopButton(int tag) const;

    // --- Training ------------------------------------------------------------------------------------------
    void showXunLianPage();
    void hideXunLianPage();
    void touchYesAction();
    void touchYesMAction();
    /// After a base value or the experience cache changed: the training buttons and figures.
    void updateExpCache();
    /// After a hero changed: the tiles, the hero points and the figures.
    void updateHeroInfo();
    /// The training's reply changes nothing here: its pushes do.
    void trainResult() {}

    int32_t pageType() const { return page; }
    int highlightedFormation() const { return highlighted; }
    int shownFormation() const { return shown; }
    LevelUp levelUpState() const { return state; }
    int selectedHero() const { return heroChosen; }

private:
    void setTechnologyVector();
    void showQueuePage();
    void fillFormationTile(engine::TableViewCell& cell, int index);
    void setSelectSprite();
    void setQueueText();
    void showJianShePage();

    void buildTrainingPanel();
    void fillHeroTile(engine::TableViewCell& cell, int index);
    void selectHero(int index);
    void updateHeroShowInfo();
    void changeSelectIcon(engine::Node& node, engine::Point at);
    std::string soulsLine(int index) const;

    int32_t page = PAGE_FORMATIONS;
    TabRow tabs;
    engine::Node* backdrop = nullptr;
    engine::LayerColor* tabLayer = nullptr;
    engine::LayerColor* details = nullptr;
    ListView* formationTable = nullptr;
    SelectionMarker highlight{"cardBack_0.png"};
    std::vector<const TechnologyInfo*> formations;
    std::vector<bool> enabled;
    int highlighted = 0;
    int shown = 0;
    int constructionLevel = 0;
    uint16_t constructionTechnology = 0;
    LevelUp state = LevelUp::Ready;

    std::array<VoLabelTTF*, 4> attributeLabels{};
    std::array<VoLabelTTF*, 4> nextLabels{};
    int heroChosen = 0;
    engine::Layer* trainingPanel = nullptr;
    ListView* heroTable = nullptr;
    engine::Button* freeTraining = nullptr;
    SelectionMarker heroMarker{"cardBack_2.png"};
    VoLabelTTF* heroPoints = nullptr;
};
