#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// A fresh director with a running scene, for tests of what happens on stage.
class Stage : public testing::Test {
protected:
    static constexpr float kFrame = 0.025f;

    Stage() {
        engine::Director::shared().reset();
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
    }
    ~Stage() override { engine::Director::shared().reset(); }

    static void frames(int count = 1, float seconds = kFrame) {
        for (int frame = 0; frame < count; ++frame)
            engine::Director::shared().step(seconds);
    }

    /// What the probes write; it outlives the scene, whose nodes exit when the director is reset.
    std::vector<std::string> journal;
    engine::Ref<engine::Scene> scene;
};

/// A node that writes its life into a shared journal, as "name:event".
class Probe : public engine::Factory<Probe, engine::Node> {
public:
    bool init(std::string probeName, std::vector<std::string>* probeJournal) {
        setName(std::move(probeName));
        journal = probeJournal;
        return true;
    }
    void onEnter() override {
        note("enter");
        Node::onEnter();
    }
    void onEnterAfterTransition() override {
        note("after");
        Node::onEnterAfterTransition();
    }
    void onExit() override {
        note("exit");
        Node::onExit();
    }
    void update(float) override { note("update"); }
    void note(const std::string& event) const {
        if (journal)
            journal->push_back(name() + ":" + event);
    }
    using Node::sortedChildren;

private:
    std::vector<std::string>* journal = nullptr;
};
