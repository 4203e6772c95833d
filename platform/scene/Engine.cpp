#include "platform/scene/Engine.h"

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/scene/HookLists.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/RunTimeAssets.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneTree.h"

namespace engine {
namespace {

/// Exists for as long as an engine does.
struct Running final : Service {
    std::shared_ptr<Operation> cleanUp;  ///< Asked for in this frame.
};

void RunPhases(std::initializer_list<Phase> phases) {
    for (const Phase phase : phases) Services::Run(phase);
}

void NotifyAll(FunctionRef<void(Component&)> hook) {
    for (const Ref<Component>& component : FindComponents<Component>()) {
        if (component) Guard(component.Get(), [&] { hook(*component); });
    }
}

void DropLaunchState() {
    // A destructor can make new per-launch state, retire more objects or destroy scene objects.
    do {
        LaunchState::DestroyAll();
        SceneTree::DestroyDue();
        Use<RunTimeAssets>().UnloadAll();
        Lifetime::Reclaim();
    } while (LaunchState::Count() > 0);
}

/// Stopping what a game left running drops its handlers and delayed calls, whose destructors are game code too and may
/// make per-launch state again. A second clean-up stops what that state starts; what it makes then is destroyed without
/// a third, since a clean-up that makes state every time would never end.
constexpr int kCleanUpRounds = 2;

void DropGameState() {
    for (int round = 0; round < kCleanUpRounds; ++round) {
        DropLaunchState();
        Services::CleanUp();
        Lifetime::Reclaim();
        if (LaunchState::Count() == 0) break;
    }
    DropLaunchState();
    Log::SetEnabled(true);
}

/// Also drops what code has made without an engine, as a test of plain rules may.
void DropEverything() {
    Use<SceneLoader>().DestroyAllObjects();
    Lifetime::Reclaim();
    DropGameState();
    Use<SceneLoader>().DestroyAllObjects();
    Lifetime::Reclaim();
    Services::DestroyAll();
}

}  // namespace

Engine::Engine(EngineSettings settings) {
    if (Services::Find<Running>()) throw std::logic_error("only one engine can run at a time");
    DropEverything();
    Application::Configure(std::move(settings));
    Use<Running>();
    Use<HookLists>();
    Use<SceneLoader>();
    Use<TypeRegistry>().Add<RectTransform>();
}

Engine::~Engine() { DropEverything(); }

void Engine::Step(double elapsedSeconds) {
    if (std::exchange(isStepping, true)) return Log::Error("A frame cannot start inside another");
    Guard(nullptr, [&] { RunFrame(elapsedSeconds); });
    isStepping = false;
}

void Engine::RunFrame(double elapsedSeconds) {
    HookLists& hooks = Use<HookLists>();
    Time::BeginFrame(elapsedSeconds);
    RunPhases({Phase::HostMessages, Phase::Requests, Phase::Bundles});
    Use<SceneLoader>().RunRequests();
    RunPhases({Phase::Audio, Phase::Video, Phase::Devices, Phase::Input, Phase::Pointers});
    hooks.RunStarts();

    while (Time::NextFixedStep()) {
        hooks.RunFixedUpdates();
        Services::Run(Phase::Physics);
        Routines::AfterFixedStep();
    }

    hooks.RunUpdates();
    Routines::AfterUpdate();
    Timer::RunDue();
    RunPhases({Phase::Tweens, Phase::Animation});
    hooks.RunLateUpdates();

    RunPhases({Phase::Particles, Phase::Layout, Phase::Draw, Phase::GuiBegins});
    hooks.RunGui();
    Services::Run(Phase::GuiEnds);
    Routines::AtEndOfFrame();
    Services::Run(Phase::Present);

    SceneTree::DestroyDue();
    Services::Run(Phase::FrameEnds);
    Lifetime::Reclaim();
    if (const std::shared_ptr<Operation> cleanUp = std::exchange(Use<Running>().cleanUp, nullptr)) {
        DropGameState();
        cleanUp->Finish();
    }
}

void Engine::NotifyPause(bool paused) {
    NotifyAll([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::NotifyFocus(bool focused) {
    NotifyAll([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Engine::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnApplicationQuit(); });
}

std::shared_ptr<Operation> Engine::CleanUpAfterGame() {
    std::shared_ptr<Operation>& cleanUp = Use<Running>().cleanUp;
    if (!cleanUp) cleanUp = std::make_shared<Operation>();
    return cleanUp;
}

Census Engine::TakeCensus() {
    Census census{{"per-launch states", LaunchState::Count()}};
    Services::Count(census);
    std::erase_if(census, [](const auto& count) { return count.second == 0; });
    return census;
}

}  // namespace engine
