#pragma once

#include "platform/particles/ParticleSystem.h"

namespace engine {
class Text;
}

namespace BlockBoard {

/// A tile with a number on its "CounterCanvas", which is hidden at first.
class CounterTile : public engine::Component {
public:
    void ShowCounter(bool show, int number);

protected:
    void OnCreate() override;

    engine::Ref<engine::ParticleSystem> fxNormal;

private:
    engine::Ref<engine::Text> text;
};

class BombTile final : public CounterTile {};

class HazardTile final : public CounterTile {
public:
    void SetBlocked(bool blocked);

private:
    void OnCreate() override;

    engine::Ref<engine::ParticleSystem> fxBlocked;
};

}  // namespace BlockBoard
