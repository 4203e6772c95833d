#pragma once

#include <string>
#include <vector>

#include "frameworks/vyk/core/CollectionValue.h"
#include "frameworks/vyk/core/Singleton.h"
#include "frameworks/vyk/windows/BaseWindow.h"
#include "platform/render/Camera.h"
#include "platform/scene/Asset.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"

namespace VYK {

class WindowManager;

/// The name of a window: its template is named so, and so is every window opened from it.
class WindowValue final : public CollectionValue {
public:
    using CollectionValue::CollectionValue;

    engine::Ref<BaseWindow> Open(int canvas = 0) const;
    template <class T>
    engine::Ref<T> Open(int canvas = 0) const {
        const engine::Ref<BaseWindow> window = Open(canvas);
        return window ? engine::Ref<T>(dynamic_cast<T*>(window.Get())) : nullptr;
    }
    /// The top-most open window of this name, or absent.
    engine::Ref<BaseWindow> Get(int canvas = 0) const;
    template <class T>
    engine::Ref<T> Get(int canvas = 0) const {
        const engine::Ref<BaseWindow> window = Get(canvas);
        return window ? engine::Ref<T>(dynamic_cast<T*>(window.Get())) : nullptr;
    }
    bool IsOpen() const { return static_cast<bool>(Get(0)); }
    bool IsWindowOpen(int canvas) const { return static_cast<bool>(Get(canvas)); }
    void Close(int canvas = 0) const;
    void SetLayer(int layer, int canvas = 0) const;
};

using WindowEnumTemplate = CollectionEnum<WindowValue>;

/// Where window templates are found by name.
class WindowReferences final : public engine::DataAsset {
public:
    static void Describe(engine::Type<WindowReferences>& type);

    /// Throws `std::invalid_argument` naming the value when no template has its name.
    const engine::SceneObject& GetWindow(const WindowValue& value) const;
    engine::Ref<engine::SceneObject> GetWindowDirect(const WindowValue& value) const;

    std::vector<engine::Ref<engine::SceneObject>> m_DirectReferences;  ///< Template roots.
};

/// Opens windows by name on its canvases, keeps them sorted by layer and age, in drawing order and in depth, and
/// gives the back key to the top-most window that takes it.
class WindowManager final : public Singleton<WindowManager> {
public:
    struct WindowInfo {
        const WindowValue* m_Value = nullptr;
        engine::Ref<BaseWindow> m_Window;
        engine::Ref<engine::RectTransform> m_Transform;
        int m_Layer = 0;
        double m_TimeCreated = 0;  ///< Real seconds.
        float m_Size = 0;          ///< The deepest local z within the window.
        int m_Canvas = 0;
        std::uint64_t m_Order = 0;  ///< Opening order, for windows opened in one instant.
    };

    static void Describe(engine::Type<WindowManager>& type);

    /// `layer` -1 keeps the window's own layer.
    engine::Ref<BaseWindow> OpenWindow(const WindowValue& value, int layer = -1, int canvas = 0);
    void CloseWindow(BaseWindow& window, int canvas = 0);
    void CloseWindow(const WindowValue& value, int canvas = 0);
    void CloseWindows(const WindowValue& value, int canvas = 0);
    /// Starts closing every window of a known name on canvas 0 but these; their records go as they finish.
    void CloseAllWindowsExcept(const std::vector<engine::Ref<BaseWindow>>& except = {});
    engine::Ref<BaseWindow> GetWindow(const WindowValue& value, int canvas = 0) const;
    std::vector<engine::Ref<BaseWindow>> GetWindows(const WindowValue& value, int canvas = 0) const;
    std::vector<engine::Ref<BaseWindow>> GetAllWindows() const;
    bool AreWindowsOpen(const std::vector<const WindowValue*>& values) const;
    void SetLayer(BaseWindow& window, int layer, int canvas = 0);
    void SetLayer(const WindowValue& value, int layer, int canvas = 0);
    /// What a window does as it leaves its outro.
    void RemoveRecord(BaseWindow& window);

    std::vector<engine::Ref<engine::Camera>> UICameras() const { return m_CamerasUI; }
    engine::Ref<engine::Camera> UICamera() const { return m_CamerasUI.empty() ? nullptr : m_CamerasUI.front(); }
    engine::Ref<engine::Canvas> MainCanvas() const { return m_Canvas.empty() ? nullptr : m_Canvas.front(); }
    const std::vector<WindowInfo>& Records() const { return m_WindowsList; }

    engine::Ref<WindowReferences> m_WindowReferences;
    std::vector<engine::Ref<engine::SceneObject>> m_MainCanvasPrefabs;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Sort();
    WindowInfo* Find(const BaseWindow& window, int canvas);
    WindowInfo* FindTop(const WindowValue& value, int canvas);
    void Forget(const WindowInfo* record);

    std::vector<engine::Ref<engine::Transform>> m_MainCanvasRoots;
    std::vector<engine::Ref<engine::RectTransform>> m_WindowRoots;
    std::vector<WindowInfo> m_WindowsList;
    std::vector<engine::Ref<engine::Camera>> m_CamerasUI;
    std::vector<engine::Ref<engine::Canvas>> m_Canvas;
    std::uint64_t opened = 0;
};

}  // namespace VYK
