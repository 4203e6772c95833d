#pragma once

#include "frameworks/pavo/screens/SScreen.h"

namespace engine {
class Camera;
}

namespace Pavo {

class PointerInputModuleV2;

/// The base of a game's router, which owns the current screen and passes the application's events on to it.
///
///     void GuiManager::GotoScreen(const std::string& id) {
///         SScreenManager::GotoScreen(id);
///         if (id == "GuiMainMenu") m_currentScreen = MakeScreen<GuiMainMenu>();
///         if (m_currentScreen) m_currentScreen->SetParent(container());
///     }
///
/// Screens are laid out in `container()`. `ScreenTraits::routerCanvas` says whether the router's constructor makes it;
/// otherwise the game's router does: `SetupDisplayObject(m_mainContainer)` gives the usual canvas. Where the layout is
/// not centred, screens go under an object at the reference area's top-left corner, such as `canvas()`.
class SScreenManager : public engine::Object {
public:
    static constexpr const char* GUI_LOADER_PRELOAD = "gui_loader_preload";  ///< The application asks for it first.
    static constexpr const char* GUI_PRELOAD_ASSETS_MENU = "gui_menu_preload";

    SScreenManager();

    /// The live router; absent once it is freed.
    static engine::Ref<SScreenManager> instance();

    // What a router asks before it makes a screen, or else the loader that brings in what the screen needs:
    //     m_currentScreen = GroupsLoaded({"media_elements"}) ? MakeScreen<Trophies>() : MakeLoader(id);
    /// Whether the loader manager holds every one of these content groups.
    static bool GroupsLoaded(const std::vector<std::string>& groups);
    static bool GroupLoaded(const std::string& group) { return GroupsLoaded({group}); }
    /// Whether a scene of this name has finished loading.
    static bool SceneLoaded(const std::string& name);

    /// Frees the current screen. An override calls this first, and then builds the screen for `id`.
    virtual void GotoScreen(const std::string& id);
    virtual engine::Ref<SScreen> currentScreen() const { return m_currentScreen.ref(); }
    const std::string& currentScreenName() const { return m_currentScreenName; }

    /// The object whose rectangle is the visible canvas: the main container, or else the application's canvas.
    virtual engine::Ref<engine::SceneObject> container() const;
    // These belong to the built-in UI root.
    engine::Ref<DisplayObject> canvas() const { return m_canvas.ref(); }
    float canvasScale() const;
    float canvasOffsetX() const { return m_canvasOffset.x; }  ///< Pixels from the screen's edge to the reference area.
    float canvasOffsetY() const { return m_canvasOffset.y; }
    engine::Ref<PointerInputModuleV2> StdInput() const { return m_input; }

    // Called by the application. Times are milliseconds, positions screen pixels.
    virtual void Update(float dt);
    virtual void UpdateFps(int /*fps*/) {}
    virtual void OnMouseDown(engine::Vec2 position);
    virtual void OnMouseMove(engine::Vec2 position);
    virtual void OnMouseUp(engine::Vec2 position);
    virtual void OnAssetsLoadComplete();
    virtual void OnScreenOrientationChanged(int orientation);
    virtual void OnScreenResolutionChanged(int width, int height);
    virtual void OnGui();
    virtual void Free();

protected:
    /// Makes a root canvas that scales the reference area to fit the screen. It has no camera yet.
    void SetupDisplayObject(engine::Owned<DisplayObject>& root);

    /// Makes the three containers, the input module and `canvas()`.
    void BuildUiRoot();
    /// Makes "MainCanvas": a canvas through the main camera that expands the reference area to fill the screen, on the
    /// layer, at the distance and in the order of `ScreenTraits::mainCanvas`.
    void BuildExpandingCanvas();
    /// Makes one container whose canvas, through the main camera if there is one, expands the reference area to fill
    /// the screen, with the input module and `canvas()` in it.
    void BuildExpandingUiRoot();

    engine::Owned<DisplayObject> m_hudContainer;
    engine::Owned<DisplayObject> m_mainContainer;
    engine::Owned<DisplayObject> m_secondaryContainer;
    engine::Owned<DisplayObject> m_canvas;  ///< "MainCanvas", at the top-left corner of the reference area.
    engine::Ref<engine::Camera> m_camera;
    engine::Owned<SScreen> m_currentScreen;
    std::string m_currentScreenName;

private:
    engine::Vec2 m_canvasOffset;
    engine::Ref<PointerInputModuleV2> m_input;
    engine::Ref<engine::SceneObject> m_expandingCanvas;
};

}  // namespace Pavo
