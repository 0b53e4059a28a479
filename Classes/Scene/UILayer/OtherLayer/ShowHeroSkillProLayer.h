#pragma once

#include "Config/HeroInfoManager.h"
#include "Widget/BaseUILayer.h"

#include <string>
#include <utility>
#include <vector>

class ListView;

/// The hero detail pop-up (UITYPE 31): the portrait and name of the hero kind in `GameData::heroPageId`,
/// its split of physical and magic damage, and its skills with their texts.
class ShowHeroSkillProLayer : public engine::Factory<ShowHeroSkillProLayer, BaseUILayer> {
public:
    /// Fails when the hero table has no such hero.
    bool init();
    void setSkillText();
    void showHeroPropertyLeft();
    void ShowheroPropertyRight();
    void touchSelectMenuButtonAction(int tag);

    const std::vector<std::pair<std::string, std::string>>& skills() const { return skillList; }
    ListView* skillView() const { return skillTable; }

private:
    void fillSkillRow(engine::Node& cell, int row);

    engine::Button* back = nullptr;
    ListView* skillTable = nullptr;
    std::vector<std::pair<std::string, std::string>> skillList;
    const BaseHeroInfo* hero = nullptr;
};
