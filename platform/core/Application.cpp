/*
 * Keeps the program's settings, quit event and frame preferences in one service, which the static
 * methods of Application read and write.
 */
#include "platform/core/Application.h"

#include "platform/core/Service.h"

namespace engine {
namespace {

// Any number of 0 or less leaves the rate to the host.
constexpr int kHostsFrameRate = -1;

struct ApplicationState final : Service {
    // Resets only what a game may change; the host's settings and the listeners of quitRequested
    // stay.
    void CleanUp() override {
        targetFrameRate = kHostsFrameRate;
        runsInBackground = true;
    }

    EngineSettings settings;
    Event<> quitRequested;
    int targetFrameRate = kHostsFrameRate;
    bool runsInBackground = true;
};

}  // namespace

const EngineSettings& Application::Settings() { return Use<ApplicationState>().settings; }
void Application::Configure(EngineSettings settings) { Use<ApplicationState>().settings = std::move(settings); }

// Only raises the event; acting on it is up to the listeners.
void Application::Quit() { QuitRequested().Raise(); }
Event<>& Application::QuitRequested() { return Use<ApplicationState>().quitRequested; }

int Application::TargetFrameRate() { return Use<ApplicationState>().targetFrameRate; }
void Application::SetTargetFrameRate(int rate) { Use<ApplicationState>().targetFrameRate = rate; }

bool Application::RunsInBackground() { return Use<ApplicationState>().runsInBackground; }
void Application::SetRunsInBackground(bool runs) { Use<ApplicationState>().runsInBackground = runs; }

}  // namespace engine
