#pragma once

#include "Scene/UILayer/Common/SelectionMarker.h"
#include "Widget/BaseUILayer.h"

class ListView;
struct MapInfo;
class VoLabelTTF;

/// The world map (UITYPE 26): the game's maps, the chosen one's description, and the button that moves the
/// player there once the map before it has been passed.
class UIWorld : public engine::Factory<UIWorld, BaseUILayer> {
public:
    static constexpr int kIconTag = 1;

    bool init();
    void touchYesAction();
    void touchBackAction();
    /// The player touched a row.
    void selectRow(int row);
    void changeSelectInfo();
    void changeSelectIcon(int row);

    int selectedRow() const { return selected; }
    ListView* list() const { return table; }
    VoLabelTTF* descriptionLabel() const { return description; }
    engine::Button* okButton() const { return ok; }
    const SelectionMarker& marker() const { return selection; }

private:
    void fillMap(engine::Node& cell, int row);
    /// The map a row shows: the one after it in the table, since the first map is not listed (row -1 is the
    /// first map).
    static const MapInfo* mapOfRow(int row);

    engine::Node* listLayer = nullptr;
    VoLabelTTF* description = nullptr;
    engine::Button* close = nullptr;
    engine::Button* ok = nullptr;
    ListView* table = nullptr;
    SelectionMarker selection{"worldSelect.png"};
    int selected = 0;
};
