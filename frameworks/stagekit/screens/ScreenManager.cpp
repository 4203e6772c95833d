/*
 * Opens screens by cloning templates from the object "Screens" onto the canvas, closes them by
 * name, and can hide the change behind a wipe. The public functions forward to one shared
 * ScreenStack, which needs Init for its canvas before it can open anything. With a wipe, PlayWipe
 * keeps the change in `pending`, OnCovered carries it out at the midpoint, and OnUncovered makes
 * the stack idle and tells the hub. Without one, the change is made at once.
 */
#include "frameworks/stagekit/screens/ScreenManager.h"

#include <algorithm>

#include "container/Debug.h"
#include "frameworks/stagekit/Hub.h"
#include "frameworks/stagekit/Profile.h"
#include "frameworks/stagekit/screens/ScreenBase.h"
#include "frameworks/stagekit/screens/ScreenTransitionBase.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"
#include "platform/ui/Canvas.h"

namespace StageKit {
namespace {

using engine::Ref;

/// An active copy of a child of "Screens", on top of the canvas. Absent if there is no such child.
Ref<engine::SceneObject> CopyTemplate(std::string_view name, engine::Canvas& canvas) {
    const auto screens = engine::SceneObject::Find("Screens");
    const auto original = screens ? screens->FindChild(name) : nullptr;
    if (!original) {
        Debug::LogError(fmt::format("[ScreenManager](_buildScreen) screen is null {}", engine::Strings::Excerpt(name)));
        return nullptr;
    }
    const Ref copy = engine::Clone(*original, canvas.transform());
    // Templates are kept inactive, so the copy has to be switched on.
    copy->SetActive(true);
    return copy;
}

class ScreenStack final : public engine::Object {
public:
    // An open request is accepted only in IDLE. TRANSITION_OUT begins at the wipe's midpoint, when
    // the change is made.
    enum class State { IDLE, TRANSITION_IN, TRANSITION_OUT };

    /// What is to happen at the wipe's midpoint.
    struct Change {
        // An empty name in either field means that there is nothing to open or close.
        std::string open;
        std::string close;
        bool closesAll = false;
    };

    void Init(engine::Canvas& newCanvas);
    void Open(std::string_view name, bool useTransition, bool closeAllOthers);
    void Close(std::string_view name);
    void CloseAll();
    void PlayWipe(Change change);
    void EndWipe();
    Ref<ScreenBase> Find(std::string_view name) const;

    State state = State::IDLE;
    Ref<ScreenBase> current;

private:
    void Build(std::string_view name);
    void MakeCurrent(Ref<ScreenBase> screen);
    void Remove(Ref<ScreenBase> screen);
    void BuildWipe();
    void OnCovered();
    void OnUncovered();

    Ref<engine::Canvas> canvas;
    std::vector<Ref<ScreenBase>> openScreens;  ///< Oldest first, and one of a name.
    Ref<ScreenTransitionBase> wipe;
    Change pending;
};

engine::PerLaunch<ScreenStack> stack;

void ScreenStack::Init(engine::Canvas& newCanvas) {
    // Ending the wipe first drops its pending change, which would otherwise be made on the new
    // canvas. The old screens are only forgotten below, not destroyed.
    EndWipe();
    canvas = newCanvas;
    openScreens.clear();
    current = nullptr;
}

void ScreenStack::Open(std::string_view name, bool useTransition, bool closeAllOthers) {
    const Ref<ScreenBase> open = Find(name);
    // The order of these cases matters: during a transition every request is dropped, not queued,
    // even one for a screen that is already open.
    if (state != State::IDLE) {
        Debug::Log(std::string("[ScreenManager](OpenScreen) cannot open new screen during transition. state: ") +
                   (state == State::TRANSITION_IN ? "TRANSITION_IN" : "TRANSITION_OUT"));
    } else if (open && open == current) {
        Debug::Log("[ScreenManager](OpenScreen) screen already open, and active -- exiting.");
    } else if (open) {
        Debug::Log("[ScreenManager](OpenScreen) screen already open -- setting active.");
        // An open screen just comes to the front; neither the wipe nor closeAllOthers applies to
        // it.
        MakeCurrent(open);
    } else if (!canvas) {
        Debug::Log(
            "[ScreenManager](OpenScreen) ScreenManager canvas is NULL! you need to call ScreenManager.init(pCanvas) in "
            "main.");
    } else if (useTransition) {
        // The state must be set before the wipe plays: without a wipe, PlayWipe runs through to
        // IDLE before it returns, and setting it afterwards would block every later open.
        state = State::TRANSITION_IN;
        PlayWipe({.open = std::string(name), .closesAll = closeAllOthers});
    } else {
        if (closeAllOthers) CloseAll();
        Build(name);
    }
}

void ScreenStack::Build(std::string_view name) {
    const std::string opening =
        fmt::format("[ScreenManager](_buildScreen) opening screen: {}", engine::Strings::Excerpt(name));
    // A verbose profile logs before the attempt, so failed ones show too; otherwise the line is
    // logged at the end, only for a screen that did open.
    if (CurrentProfile().logsVerbosely) Debug::Log(opening);

    const auto copy = CopyTemplate(name, *canvas);
    if (!copy) return;
    const auto screen = copy->GetComponent<ScreenBase>();
    if (!screen) {
        Debug::Log(fmt::format("[ScreenManager](_buildScreen) no ScreenBase found on prefab -- add to screen: {}",
                               engine::Strings::Excerpt(name)));
        // Without a ScreenBase the copy could not be found or closed by name, so it is not left on
        // the canvas.
        return engine::Destroy(copy);
    }
    // Find compares this name, so it has to be set before anything looks the screen up.
    screen->screen = name;
    openScreens.push_back(screen);
    MakeCurrent(screen);
    screen->Open();

    if (!CurrentProfile().logsVerbosely) Debug::Log(opening);
}

void ScreenStack::MakeCurrent(Ref<ScreenBase> screen) {
    current = screen;
    // Sibling order is also what Close reads to choose the next current screen.
    if (screen) screen->transform().SetAsLastSibling();
}

void ScreenStack::Close(std::string_view name) {
    Remove(Find(name));
    // The closed screen stays a child until the frame ends, so the one below the top is the last but one.
    if (!canvas) return;
    const int children = canvas->transform().ChildCount();
    // With children A, B and the closing C, the count is still 3, and Child(1) is B.
    if (children > 1) MakeCurrent(canvas->transform().Child(children - 2).object().GetComponent<ScreenBase>());
}

void ScreenStack::CloseAll() {
    // The loop runs over a copy, because Remove erases from the list itself.
    for (const Ref<ScreenBase>& screen : std::vector(openScreens)) Remove(screen);
}

void ScreenStack::Remove(Ref<ScreenBase> screen) {
    std::erase(openScreens, screen);
    // Find gives null for a name that is not open; then nothing is destroyed and only the log line
    // follows.
    if (screen) engine::Destroy(screen->object());
    Debug::Log("[ScreenManager](closeScreen) screen " +
               (screen ? engine::Strings::Excerpt(screen->screen) + " closed " : " is not open or close. "));
}

Ref<ScreenBase> ScreenStack::Find(std::string_view name) const {
    for (const Ref<ScreenBase>& screen : openScreens) {
        // References whose screen is gone are skipped, so a screen destroyed elsewhere no longer
        // counts as open.
        if (screen && screen->screen == name) return screen;
    }
    return nullptr;
}

void ScreenStack::PlayWipe(Change change) {
    pending = std::move(change);
    // The wipe is built on first use and kept for later ones. If it has been destroyed, the next
    // use builds another on the present canvas.
    if (!wipe && canvas) BuildWipe();
    if (wipe) return wipe->Play();
    // Content without a wipe still gets its change.
    OnCovered();
    OnUncovered();
}

void ScreenStack::BuildWipe() {
    const auto copy = CopyTemplate("ScreenTransitionWipe", *canvas);
    if (!copy) return;
    wipe = copy->GetOrAddComponent<ScreenTransitionBase>();
    wipe->SetCallbacks({this, &ScreenStack::OnCovered}, {this, &ScreenStack::OnUncovered});
    wipe->Initialize();
    wipe->Hide();
}

void ScreenStack::OnCovered() {
    state = State::TRANSITION_OUT;
    // Taking the change out first leaves `pending` empty, so it cannot be made twice.
    const Change change = std::exchange(pending, {});
    // Closing comes before opening, or CloseAll would also remove the new screen.
    if (change.closesAll) CloseAll();
    if (!change.open.empty()) Build(change.open);
    if (!change.close.empty()) Close(change.close);
    // A screen just built was put on top, so the wipe moves back above it to go on covering the
    // canvas.
    if (wipe) wipe->transform().SetAsLastSibling();
}

void ScreenStack::OnUncovered() {
    // The stack is idle before the event goes out, so a listener can open a screen straight away.
    EndWipe();
    Hub().eventTransitionFinished.Raise();
}

// CancelTransition comes here directly: a change not yet made is dropped, and
// eventTransitionFinished is not raised.
void ScreenStack::EndWipe() {
    pending = {};
    if (wipe) wipe->Hide();
    state = State::IDLE;
}

}  // namespace

void ScreenManager::Init(engine::Canvas& canvas) { stack->Init(canvas); }

void ScreenManager::OpenScreen(std::string_view name, bool useTransition, bool closeAllOtherScreens) {
    stack->Open(name, useTransition, closeAllOtherScreens);
}

void ScreenManager::CloseScreen(std::string_view name, bool useTransition) {
    if (useTransition) {
        stack->PlayWipe({.close = std::string(name)});
    } else {
        stack->Close(name);
    }
}

void ScreenManager::CloseAllScreens() { stack->CloseAll(); }
void ScreenManager::CancelTransition() { stack->EndWipe(); }

bool ScreenManager::IsScreenOpen(std::string_view name) { return static_cast<bool>(stack->Find(name)); }
bool ScreenManager::IsInTransition() { return stack->state != ScreenStack::State::IDLE; }
Ref<ScreenBase> ScreenManager::CurrentScreen() { return stack->current; }

}  // namespace StageKit
