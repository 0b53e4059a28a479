#pragma once

#include "Net/Protocol/Land.h"
#include "Net/Protocol/MapState.h"
#include "engine/scene/Layer.h"

class GameMapScene;

/// The board's invisible touch layer: a drag scrolls the map, a tap on a tile picks a card's target. It
/// also holds the callbacks that the board's timelines run to draw a land, a building or a marker at the
/// right moment, to play a sound or to remove a finished sprite.
class GameMapLayer : public engine::Factory<GameMapLayer, engine::Layer> {
public:
    static constexpr int kTouchPriority = 20;
    static constexpr float kPassedMapTipDelay = 0.3f;

    bool init(GameMapScene& board);
    void runPassedMapTip();

    void registerForTouches() override;
    void onEnter() override;
    void onExit() override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    /// A touch the engine cancelled leaves the move flag as it was.
    void touchCancelled(const engine::Touch&) override {}

    // The timelines' callbacks.
    void mapInitLandCallBack(const protocol::World2ClientUpdateBuildInfo& record);
    void mapInitBuildCallBack(const protocol::World2ClientUpdateBuildInfo& record);
    void mapResetLandCallBack(const protocol::World2ClientUpdateBuildInfo& record);
    void initMapStateCallBack(const protocol::World2ClientUpdateMapStateInfo& record);
    static void playerSoundEffectCallBack(int effect);
    static void releaseThisSprite(engine::Node* node);
    void MoveViewToIndexCallBack() {}
    void playerSoundMusicCallBack() {}
    void callNextActorCallBack() {}
    void touchOKAction();
    void touchCancelAction();

    bool hasTouchMoved() const { return touchMovedFlag; }

private:
    GameMapScene* board = nullptr;
    bool touchMovedFlag = false;
};
