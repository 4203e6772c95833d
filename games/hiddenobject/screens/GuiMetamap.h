#pragma once

#include <array>

#include "games/hiddenobject/screens/TravelScreen.h"

namespace Pavo {
class DisplayObject;
class DisplayObject3D;
class GuiEffect;
class Interpolate;
}  // namespace Pavo

namespace TrvHidden {

/// The travel map between the menu and a level: a globe that turns to the chosen location, its country's picture,
/// name and completion, arrows to the open neighbours, and Play. A location opens once a level of the previous
/// location's country is won; the next time the map opens it announces the new location and travels there itself.
class GuiMetamap final : public TravelScreen {
public:
    static constexpr int kLocations = 4;
    /// The country of each location, in the order of the ring.
    static constexpr std::array<int, kLocations> kStages = {2, 3, 4, 1};
    /// The globe's angle about its vertical axis at each location, in degrees.
    static constexpr std::array<int, kLocations> kCoordinates = {300, 5, 190, 200};
    static constexpr float kAnnounceAfter = 800;

    using TravelScreen::TravelScreen;

    void Update(float dt) override;
    void OnStopScreen() override;
    void OnFinishScreen() override;
    void OnUpdateCount() override;
    void Free() override;

    int currentLocation() const { return m_currentLocation; }
    bool isLocationOpen(int location) const { return m_levelLocked.at(static_cast<std::size_t>(location)) == 1; }
    /// The globe's angle, in degrees; 0 without a globe.
    float globeAngle() const;

    /// Where a globe turn ends: two turns forwards or three back, plus the way from one location to the other.
    static float TurnEnd(float angle, bool backwards, int fromLocation, int toLocation);
    /// A location index wrapped into the ring.
    static int Wrap(int location);

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;

    void OnInitialize();
    void CreateGlobe();
    void OnVisibleControls(bool visible);
    void OnValidationHiddenObject();
    void OnNewLocationMessage();
    void OnAutomaticRotation(Pavo::GuiEffect&);
    void Travel(bool backwards);
    void OnUpdateCountHidden();
    void OnUpdateCountCountry();
    void OnChangeNameLocation();
    void OnDataProgress(int from, int to);
    void OnAppearStage();
    void OnDisappearStage();
    void OnUpdateStage(Pavo::Interpolate& tween);
    void OnCompletedAnimation(Pavo::Interpolate& tween);
    void OnDisplaceWorld(bool);
    void OnUpdateWorld(Pavo::Interpolate& tween);
    void OnCompletedAnimationWorld(Pavo::Interpolate& tween);
    void OnUpdateProgress(Pavo::Interpolate& tween);
    void OnCreateFxHidden(int symbol);
    void OnPressPlayVO();
    bool IsTurning() const;

    engine::Owned<Pavo::DisplayObject3D> world;
    engine::Owned<Pavo::Interpolate> m_progress;
    engine::Owned<Pavo::Interpolate> m_animationWorld;
    engine::Owned<Pavo::Interpolate> m_animationStage;
    engine::Ref<Pavo::DisplayObject> m_cloudTobbin;
    std::array<int, kLocations> m_levelLocked{};
    float m_timeNext = 0;
    int m_oldProgress = 0;
    int m_currentLocation = 0;
    int m_oldLocation = 0;
    int m_maxLocked = 0;
    bool m_displaceWorld = false;  ///< The pending travel goes backwards.
    bool m_disappearStage = false;
    bool m_activeAnimationNext = false;
};

}  // namespace TrvHidden
