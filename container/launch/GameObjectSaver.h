#pragma once

#include "container/launch/SceneCleaner.h"
#include "platform/scene/Scenes.h"

namespace OrvantContainer {

/// Makes its root object outlast both scene loads and the clean-up between games.
class GameObjectSaver final : public engine::Component {
public:
    static void Describe(engine::Type<GameObjectSaver>&) {}

private:
    void OnCreate() override {
        SceneCleaner::SaveGameObject(object());
        engine::Scenes::KeepAcrossLoads(object());
    }
};

}  // namespace OrvantContainer
