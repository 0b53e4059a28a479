#pragma once

#include "Fight/Rules/FightEvents.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {
class AtlasLabel;
}
class VoLabelTTF;

/// A damage number that floats up from a hit fighter and fades, coloured by the action and enlarged for
/// a stun or a critical hit. Its owner ages it and removes it once it is dead.
class Hover : public engine::Factory<Hover, engine::Node> {
public:
    static constexpr float kLifeTime = 2.0f;

    bool init(std::string_view text, My_FightType fightType, My_FightEventType eventType);

    virtual void pause();
    virtual void resume();
    virtual void runLogic(float seconds);
    virtual void dead() { deadFlag = true; }
    bool isDead() const { return deadFlag; }
    void setColor(engine::Color color) override;
    engine::AtlasLabel& number() const { return *numberLabel; }

private:
    float lifeTime = kLifeTime;
    float elapsed = 0;
    engine::AtlasLabel* numberLabel = nullptr;
    bool deadFlag = false;
};

/// A skill's name that opens with a squash and stretch above the acting hero and closes again. Its lower
/// left corner stands at the node's position.
class SkillHover : public engine::Factory<SkillHover, engine::Node> {
public:
    static constexpr float kLifeTime = 2.0f;

    bool init(std::string_view text);

    virtual void pause();
    virtual void resume();
    virtual void runLogic(float seconds);
    virtual void dead() { deadFlag = true; }
    bool isDead() const { return deadFlag; }
    void setColor(engine::Color color) override;
    VoLabelTTF& name() const { return *nameLabel; }

private:
    float lifeTime = kLifeTime;
    float elapsed = 0;
    VoLabelTTF* nameLabel = nullptr;
    bool deadFlag = false;
};
