#pragma once

#include "Widget/BaseUILayer.h"

class ListView;

/// The server list on the board (UITYPE 28): the servers, the current one marked as such, and a row the
/// player marks. Its OK button does nothing.
class UIServer : public engine::Factory<UIServer, BaseUILayer> {
public:
    static constexpr int kRowBackTag = 1;

    /// Fails when the list ends before the count the server gave, without the current server in it.
    bool init();
    void touchOkAction();
    void touchBackAction();
    /// The player touched a row.
    void markRow(int row);

    int markedRow() const { return marked; }
    ListView* list() const { return table; }
    engine::Button* okButton() const { return ok; }

private:
    void fillServer(engine::Node& cell, int row);

    ListView* table = nullptr;
    engine::Button* close = nullptr;
    engine::Button* ok = nullptr;
    int marked = 0;
};
