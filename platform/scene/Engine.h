#pragma once

#include <memory>

#include "platform/core/Application.h"
#include "platform/core/Operation.h"
#include "platform/core/Service.h"

namespace engine {

/// The frame loop. One exists at a time; it starts with one empty scene and the scene layer's types registered.
/// Destroying it destroys every object, asset and service.
///
///     Engine engine(settings);
///     RegisterUi(Use<TypeRegistry>());
///     while (running) engine.Step(elapsedSeconds);
class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs one frame; `Phase` shows its order. Nothing that a game does makes it throw.
    void Step(double elapsedSeconds = 1.0 / 60);

    /// Tell every component of an active object.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    /// Call it after destroying a game's objects. As this frame ends, once they are gone, it destroys all `PerLaunch`
    /// state and the assets made at run time, and has every service stop the game's work and restore its settings.
    static std::shared_ptr<Operation> CleanUpAfterGame();

    static Census TakeCensus();

private:
    void RunFrame(double elapsedSeconds);

    bool isStepping = false;
};

}  // namespace engine
