/*
 * Formats the three numbers as text first; a fraction in the bonus is cut, so 12.9 reads 12.
 */
#include "Scene/UILayer/MapUILayer/BuildingText.h"

#include "Config/BuildInfoManager.h"
#include "Config/TextFormat.h"

std::string buildingDescription(const BuildInfo& row) {
    return formatText(row.description, formatText("%d", row.toll), formatText("%d", row.range),
                      formatText("%d", static_cast<int>(row.bonus)));
}
