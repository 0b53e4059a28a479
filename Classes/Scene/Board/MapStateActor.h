#pragma once

#include "Net/Protocol/MapState.h"
#include "engine/scene/Layer.h"

namespace engine {
class Action;
class Sprite;
} // namespace engine

class GameMapScene;

/// A marker that the server puts on a board tile: a roadblock, a bomb or a monster. It shows its picture
/// on the tile, can move the camera to itself, be revealed with a blink and taken away with a fade, and
/// leaves the board's marker table when it is gone.
class MapStateActor : public engine::Factory<MapStateActor, engine::Layer> {
public:
    static constexpr int16_t kRoadblock = 11;
    static constexpr int16_t kBomb = 12;
    static constexpr int16_t kMonster = 13;
    static constexpr int16_t kStillMonster = 14;
    static constexpr int16_t kMarchingMonster = 15;

    /// The set-up from a push; false for a kind without a picture.
    bool init(GameMapScene& board, const protocol::World2ClientUpdateMapStateInfo& push);

    /// The picture for a kind, or null for a kind the board has none for.
    static const char* pictureOf(int16_t kind);

    engine::Ref<engine::Action> MoveMapViewToThis();
    engine::Ref<engine::Action> GetShowAction();
    void runShowAction();
    engine::Ref<engine::Action> GetHideAction();
    void runHideAction();
    void setVisibleShow();
    void releaseThis();

    engine::Sprite* getPicture() const { return picture.get(); }
    int16_t kind() const { return stateInfo.kind; }
    int tile() const { return stateInfo.square; }

    uint8_t updateOp = 0;
    int tileX = 0;
    int tileY = 0;
    protocol::Msg_MapStateInfo stateInfo{};

private:
    engine::Ref<engine::Sprite> picture;
    GameMapScene* board = nullptr;
};
