#pragma once

#include "Scene/Entry/BaseScene.h"

#include <string>
#include <vector>

class VoLabelTTF;
class VoLoading;

/// The loading scene's layer: it owns the loads' completions and the wait before the board.
class LoadingMapLayer : public engine::Factory<LoadingMapLayer, engine::Layer> {
public:
    /// The board follows the last load after this long.
    static constexpr float kBoardDelay = 0.3f;

    bool init();
    void registerForTouches() override;
    bool touchBegan(const engine::Touch&) override { return true; }
    void onExit() override;

    void loadingCallBack();
    void scheOnceFunction();
    void initOverToGameMap();
};

/// Between the map request and the board: the map's music, a random tip and a bar that fills while the
/// twenty atlases the board needs load without holding up the frames.
class LoadingMapScene : public BaseScene {
public:
    static constexpr int kTipTrigger = 1006;

    engine::Ref<engine::Scene> setUp() override;

    void initImage();
    void initPlist(int index);
    /// One load has completed, whichever: the next atlas of the list is registered.
    void initOneCallBack();
    int GetImageCount() const { return imageCount; }
    int loadedCount() const { return loaded; }
    VoLoading* progressBar() const { return bar; }
    VoLabelTTF* tipLabel() const { return tip; }

private:
    void showRandomTip();

    VoLabelTTF* tip = nullptr;
    LoadingMapLayer* layer = nullptr;
    VoLoading* bar = nullptr;
    int imageCount = 0;
    int loaded = 0;
    std::vector<std::string> images;
};
