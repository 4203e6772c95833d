#pragma once

#include <memory>
#include "frameworks/pavo/screens/SScreenManager.h"

#include "platform/core/math/Vec.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace TrvHidden {

class Achievements;
class DataManager;
class HiddenActor;
class SaveManager;
class Settings;

/// The router. A screen whose content is not loaded yet gets a loading screen first, which comes back to the same id;
/// leaving a level for the menu or the map unloads it on the way. It also owns what lasts for the launch: the root
/// canvas, the save, the tuning table and the trophies. A tap on an actor is resolved at the start of the next frame,
/// when the click on the actor and the tap of the gesture have both arrived.
class GuiManager final : public Pavo::SScreenManager {
public:
    static constexpr const char* SC_MAIN_MENU = "GuiMainMenu";
    static constexpr const char* SC_LOADER = "GuiLoader";
    static constexpr const char* SC_METAMAP = "GuiMetaMap";
    static constexpr const char* SC_GAME = "GuiGame";
    static constexpr const char* SC_END_GAME = "GuiEndGame";

    GuiManager();

    /// Absent before the application has made it, and after `Free`.
    static engine::Ref<GuiManager> instance();
    /// The content group of a country's level: "media_gameplay_3".
    static std::string GameplayGroup(int country) { return "media_gameplay_" + std::to_string(country); }

    void GotoScreen(const std::string& id) override;
    /// Frees the current screen; leaving a level for the menu or the map also unloads it and starts a loader,
    /// and then it is true.
    bool UnloadCurrentScreen(const std::string& nextScreen);
    void OnAssetsLoadComplete() override;
    void Update(float dt) override;
    void Free() override;

    /// The start of every frame, with its unclamped step in milliseconds.
    void SynchorizeEvents(float dt);
    void RegisterActorClicked(HiddenActor& actor);
    void RegisterTapGesture(float x, float y);

    /// Between screen pixels and an object's local space, through the root canvas's camera.
    engine::Vec3 ScreenToCanvasPosition(engine::Vec3 screen, const engine::SceneObject& target) const;
    engine::Vec3 CanvasToScreenPosition(engine::Vec3 local, const engine::SceneObject& source) const;
    /// Screen pixels to "MainCanvas", with y down.
    engine::Vec2 FixPointerPosition(float x, float y) const;

    engine::Ref<engine::Camera> camera() const { return m_camera; }
    engine::Ref<Pavo::DisplayObject> mainCanvas() const { return m_canvas.ref(); }

    engine::Owned<Achievements> achievementGame;

private:
    engine::Owned<SaveManager> m_saveManager;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<DataManager> m_data;
    engine::Ref<HiddenActor> m_actorClicked;
    float m_actorClickedTime = 0;
    engine::Vec3 m_pointTouched{0, 0, -1};  ///< z >= 0: a tap is pending.
};

}  // namespace TrvHidden
