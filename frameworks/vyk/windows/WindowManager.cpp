/*
 * Opens windows as clones of named templates and tracks them in one list of records covering all
 * canvases. `Sort` keeps that list ordered from bottom to top, and the lookups, the placing of
 * windows and the back key all rely on this order. A record leaves in one of two ways: the
 * manager's `CloseWindow` and `CloseWindows` drop it before the outro, while a window closed
 * directly keeps it until its outro ends. `WindowValue` forwards its calls to the manager.
 */
#include "frameworks/vyk/windows/WindowManager.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "frameworks/vyk/windows/CanvasHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

namespace VYK {
namespace {

/// The deepest local z within a window, at least 0.
float DepthOf(engine::Transform& root) {
    // Compares each transform's own local z without adding up the parents: a child at 10 with a
    // grandchild at 5 gives 10, not 15. Negative depths count as 0.
    float deepest = 0;
    std::deque<engine::Ref<engine::Transform>> waiting{root};
    while (!waiting.empty()) {
        const engine::Ref<engine::Transform> next = waiting.front();
        waiting.pop_front();
        if (!next) continue;
        deepest = std::max(deepest, next->localPosition().z);
        for (const engine::Ref<engine::Transform>& child : next->Children()) waiting.push_back(child);
    }
    return deepest;
}

}  // namespace

engine::Ref<BaseWindow> WindowValue::Open(int canvas) const {
    // Unlike the three calls below, opening does not ask `Exists` first; it goes straight to
    // `Instance` and gives up only if that is empty.
    const engine::Ref<WindowManager> manager = WindowManager::Instance();
    return manager ? manager->OpenWindow(*this, -1, canvas) : nullptr;
}

engine::Ref<BaseWindow> WindowValue::Get(int canvas) const {
    // Without a manager no window counts as open, and `Close` and `SetLayer` do nothing.
    return WindowManager::Exists() ? WindowManager::Instance()->GetWindow(*this, canvas) : nullptr;
}

void WindowValue::Close(int canvas) const {
    if (WindowManager::Exists()) WindowManager::Instance()->CloseWindow(*this, canvas);
}

void WindowValue::SetLayer(int layer, int canvas) const {
    if (WindowManager::Exists()) WindowManager::Instance()->SetLayer(*this, layer, canvas);
}

void WindowReferences::Describe(engine::Type<WindowReferences>& type) {
    type.Field("m_DirectReferences", &WindowReferences::m_DirectReferences);
}

engine::Ref<engine::SceneObject> WindowReferences::GetWindowDirect(const WindowValue& value) const {
    for (const engine::Ref<engine::SceneObject>& window : m_DirectReferences) {
        // The first match wins if two templates share a name; empty entries are passed over.
        if (window && window->name() == value.Name()) return window;
    }
    return nullptr;
}

const engine::SceneObject& WindowReferences::GetWindow(const WindowValue& value) const {
    if (const engine::Ref<engine::SceneObject> found = GetWindowDirect(value)) return *found;
    throw std::invalid_argument("Window " + value.Name() +
                                " was not found in the WindowReferences Asset. Please make sure the Asset has been "
                                "updated.");
}

void WindowManager::Describe(engine::Type<WindowManager>& type) {
    type.Field("m_WindowReferences", &WindowManager::m_WindowReferences)
        .Field("m_MainCanvasPrefabs", &WindowManager::m_MainCanvasPrefabs);
}

void WindowManager::OnCreate() {
    Singleton::OnCreate();
    // A second manager stops here, so the main canvases are not cloned twice.
    if (IsDuplicate()) return;
    for (const engine::Ref<engine::SceneObject>& prefab : m_MainCanvasPrefabs) {
        // Skipped prefabs take no index: with the list A, empty, B, canvas 1 is B.
        if (!prefab) continue;
        engine::SceneObject& canvas = engine::Clone(*prefab);
        canvas.SetName(prefab->name());
        canvas.SetActive(true);
        // The canvases outlive a scene load, as the manager holds references to them and to the
        // roots windows are placed under.
        engine::Scenes::KeepAcrossLoads(canvas);
        m_MainCanvasRoots.push_back(canvas.transform());
        const engine::Ref<CanvasHelper> helper = canvas.GetComponent<CanvasHelper>();
        // Windows go under the safe area child where there is one, otherwise directly under the
        // canvas.
        m_WindowRoots.push_back(helper && helper->SafeAreaTransform() ? helper->SafeAreaTransform()
                                                                      : engine::Ref(canvas.rect()));
        const engine::Ref<engine::Canvas> component = canvas.GetComponent<engine::Canvas>();
        // Pushed even when the component is absent, so that one index fits all four lists.
        m_Canvas.push_back(component);
        // Read once: a camera given to the canvas later does not show up in `UICameras`.
        m_CamerasUI.push_back(component ? component->worldCamera() : nullptr);
    }
}

engine::Ref<BaseWindow> WindowManager::OpenWindow(const WindowValue& value, int layer, int canvas) {
    if (!m_WindowReferences) throw std::invalid_argument("The window manager has no window references");
    const engine::SceneObject& pattern = m_WindowReferences->GetWindow(value);
    // An index outside the list, such as -1, leaves the window without a parent; it is still
    // recorded under that number, and lookups must pass the same one.
    engine::Ref<engine::Transform> root = canvas >= 0 && canvas < std::ssize(m_WindowRoots)
                                              ? engine::Ref<engine::Transform>(m_WindowRoots[canvas]->transform())
                                              : nullptr;
    engine::SceneObject& instance = root ? engine::Clone(pattern, *root) : engine::Clone(pattern);
    // The clone must carry the template's name, because `CloseAllWindowsExcept` finds a window's
    // value through it.
    instance.SetName(pattern.name());
    instance.SetActive(true);
    const engine::Ref<BaseWindow> window = instance.GetComponent<BaseWindow>();
    if (!window) {
        engine::Log::Error("Window component not found!!, Window object must have a window component");
        return nullptr;
    }
    window->SetCanvas(canvas);
    engine::RectTransform& rect = instance.rect();
    // The record keeps the address of the caller's `WindowValue`, so the value must outlive the
    // record; a temporary would leave it dangling.
    m_WindowsList.push_back({.m_Value = &value,
                             .m_Window = window,
                             .m_Transform = rect,
                             .m_Layer = layer == -1 ? window->GetLayer() : layer,
                             .m_TimeCreated = engine::Time::RealNow(),
                             .m_Size = DepthOf(instance.transform()),
                             .m_Canvas = canvas,
                             .m_Order = ++opened});
    // Clears the offset, size delta and scale that came with the template. The depth is set
    // afterwards by `Sort`, which keeps x and y.
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});
    instance.transform().SetLocalScale(engine::Vec3::One);
    Sort();
    return window;
}

// Must run after a record is added or its layer changes, since `FindTop`, `GetWindows` and
// `OnUpdate` take the end of the list as the top.
void WindowManager::Sort() {
    std::ranges::stable_sort(m_WindowsList, [](const WindowInfo& a, const WindowInfo& b) {
        if (a.m_Layer != b.m_Layer) return a.m_Layer < b.m_Layer;
        if (a.m_TimeCreated != b.m_TimeCreated) return a.m_TimeCreated < b.m_TimeCreated;
        return a.m_Order < b.m_Order;
    });
    float below = 0;
    // Starts from the total depth, and each window then gets the sum of the sizes above it. Sizes
    // 10, 0 and 30 from bottom to top give z 30, 30 and 0, so no window's content reaches behind
    // the start of the one below.
    for (const WindowInfo& record : m_WindowsList) below += record.m_Size;
    for (std::size_t i = 0; i < m_WindowsList.size(); ++i) {
        const WindowInfo& record = m_WindowsList[i];
        if (!record.m_Window) continue;
        engine::Transform& place = record.m_Window->transform();
        place.SetSiblingIndex(static_cast<int>(i));
        below -= record.m_Size;
        const engine::Vec3 at = place.localPosition();
        place.SetLocalPosition({at.x, at.y, below});
    }
}

// The pointer returned here and by `FindTop` goes into the list and is good only until the list is
// changed or sorted.
WindowManager::WindowInfo* WindowManager::Find(const BaseWindow& window, int canvas) {
    const auto found = std::ranges::find_if(m_WindowsList, [&](const WindowInfo& record) {
        return record.m_Window == &window && record.m_Canvas == canvas;
    });
    return found == m_WindowsList.end() ? nullptr : &*found;
}

WindowManager::WindowInfo* WindowManager::FindTop(const WindowValue& value, int canvas) {
    // Walks from the end, where the top-most windows are.
    for (auto record = m_WindowsList.rbegin(); record != m_WindowsList.rend(); ++record) {
        if (record->m_Canvas == canvas && *record->m_Value == value && record->m_Window) return &*record;
    }
    return nullptr;
}

void WindowManager::Forget(const WindowInfo* record) {
    // Matches by address, so other records of the same name stay.
    std::erase_if(m_WindowsList, [&](const WindowInfo& each) { return &each == record; });
}

void WindowManager::RemoveRecord(BaseWindow& window) {
    // Needs no canvas, and finding no record is fine: that is the normal case after `CloseWindow`.
    std::erase_if(m_WindowsList, [&](const WindowInfo& record) { return record.m_Window == &window; });
}

void WindowManager::CloseWindow(BaseWindow& window, int canvas) {
    if (WindowInfo* record = Find(window, canvas)) {
        // Copied out first, because `Forget` erases the record this pointer refers to.
        const engine::Ref<BaseWindow> closing = record->m_Window;
        // From here on lookups no longer find the window, though it may still be playing its
        // outro.
        Forget(record);
        closing->Close(false);
    }
}

void WindowManager::CloseWindow(const WindowValue& value, int canvas) {
    if (WindowInfo* record = FindTop(value, canvas)) {
        const engine::Ref<BaseWindow> closing = record->m_Window;
        Forget(record);
        closing->Close(false);
    }
}

void WindowManager::CloseWindows(const WindowValue& value, int canvas) {
    // Ends because each pass drops the record it found. If the record stayed until the outro
    // finished, `FindTop` would keep returning the same window.
    while (WindowInfo* record = FindTop(value, canvas)) {
        const engine::Ref<BaseWindow> closing = record->m_Window;
        Forget(record);
        closing->Close(false);
    }
}

void WindowManager::CloseAllWindowsExcept(const std::vector<engine::Ref<BaseWindow>>& except) {
    for (const engine::Ref<BaseWindow>& window : GetAllWindows()) {
        if (!window || std::ranges::find(except, window) != except.end()) continue;
        // Windows whose object name belongs to no known value are left open.
        const WindowValue* value = WindowEnumTemplate::GetValue(window->name());
        // Closes the window itself rather than through `CloseWindow`, so it is still listed until
        // its outro ends.
        if (value && GetWindow(*value, 0)) window->Close(false);
    }
}

engine::Ref<BaseWindow> WindowManager::GetWindow(const WindowValue& value, int canvas) const {
    const std::vector<engine::Ref<BaseWindow>> all = GetWindows(value, canvas);
    // `GetWindows` lists from the top down, so the front is the top-most.
    return all.empty() ? nullptr : all.front();
}

std::vector<engine::Ref<BaseWindow>> WindowManager::GetWindows(const WindowValue& value, int canvas) const {
    std::vector<engine::Ref<BaseWindow>> windows;
    for (auto record = m_WindowsList.rbegin(); record != m_WindowsList.rend(); ++record) {
        if (record->m_Window && record->m_Canvas == canvas && *record->m_Value == value) {
            windows.push_back(record->m_Window);
        }
    }
    return windows;
}

// Lists from the bottom up, the reverse of `GetWindows`, and across all canvases.
std::vector<engine::Ref<BaseWindow>> WindowManager::GetAllWindows() const {
    std::vector<engine::Ref<BaseWindow>> windows;
    for (const WindowInfo& record : m_WindowsList) {
        if (record.m_Window) windows.push_back(record.m_Window);
    }
    return windows;
}

bool WindowManager::AreWindowsOpen(const std::vector<const WindowValue*>& values) const {
    // Looks at every canvas. An empty list of values gives false, and the pointers in it must not
    // be null.
    return std::ranges::any_of(m_WindowsList, [&](const WindowInfo& record) {
        return record.m_Window &&
               std::ranges::any_of(values, [&](const WindowValue* value) { return *value == *record.m_Value; });
    });
}

void WindowManager::SetLayer(BaseWindow& window, int layer, int canvas) {
    if (WindowInfo* record = Find(window, canvas)) {
        // Changes the record only; the window's `GetLayer` still gives its own layer. Within the
        // new layer age decides: an older window moved from 35 to 65 lands below a newer one
        // already at 65.
        record->m_Layer = layer;
        Sort();
    }
}

void WindowManager::SetLayer(const WindowValue& value, int layer, int canvas) {
    // Moves just the top-most window of this name; others keep their layer.
    if (WindowInfo* record = FindTop(value, canvas)) {
        record->m_Layer = layer;
        Sort();
    }
}

void WindowManager::OnUpdate() {
    if (!engine::Input::KeyDown(engine::Key::Escape)) return;
    // A window may close others as it takes the key: walk a copy, top-most first.
    const std::vector<engine::Ref<BaseWindow>> windows = GetAllWindows();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        // The reference is tested again at each step, since a window asked earlier may have
        // destroyed this one. The first window to take the key ends the walk, so one press reaches
        // no window below it.
        if (*window && (*window)->OnBackButton()) return;
    }
}

}  // namespace VYK
