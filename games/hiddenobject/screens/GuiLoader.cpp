/*
 * Dresses up the staged loader with a turning globe and decides where the child goes when loading
 * ends or fails. The base class calls StepScreen, Leave and GiveUp as the load proceeds. Both
 * outcomes depend on m_nextScreen: a level is entered through a transition, and other screens
 * directly.
 */
#include "games/hiddenobject/screens/GuiLoader.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "games/hiddenobject/BundleNames.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/screens/GuiManager.h"
#include "platform/core/Application.h"
#include "platform/core/Strings.h"
#include "platform/render/Camera.h"

namespace TrvHidden {
namespace {

using namespace Pavo;

constexpr StagedLoader::Stages kStages = {.bundleShare = 30, .groupsCanFail = true};
constexpr float kGlobeScale = 175;
constexpr float kGlobeTurn = -0.4f;  // Degrees a frame.
constexpr const char* kPrefabGlobe = "prefab_metamap";
constexpr const char* kTransitionClip = "mcGuiNormalTransition";

SLoaderManager& Files() { return *SApplication::loaderManager(); }

// Clips differ in their controls, so an absent one is passed over.
void SetControlZ(SScreen& screen, std::string_view name, float z) {
    if (screen.ExistsControl(name)) screen.GetControl(name)->canvas()->SetZ(z);
}

}  // namespace

GuiLoader::GuiLoader(std::string clipName, std::string nextScreen, std::vector<ABLoadItem> items, Groups groups)
    : StagedLoader(std::move(clipName), std::move(nextScreen), std::move(items), std::move(groups), kStages) {}

void GuiLoader::OnCreate() {
    StagedLoader::OnCreate();
    if (ExistsControl("mcGuiWorld")) ShowGlobe();
    if (ExistsControl("mcGuiBar")) SetControlVisible("mcGuiBar", false);
}

// The globe is an extra: if its prefab is absent, the screen loads without it. The clone belongs
// to this screen and goes in Free.
void GuiLoader::ShowGlobe() {
    const engine::Ref<engine::SceneObject> prefab =
        AssetManager::Load<engine::SceneObject>(TrvHidden::BundleNames::AB_INIT_ASSETS, kPrefabGlobe);
    if (!prefab) return;
    world = engine::MakeOwned<DisplayObject3D>(engine::Clone(*prefab));
    world->SetScale(kGlobeScale);
    if (const engine::Ref<SAnimation> clip = GetControl("mcGuiWorld")->clip()) clip->AddChild(*world);
    SetControlZ(*this, "mcGuiWorld", 400);
    SetControlZ(*this, "mcGuiBlack", 550);
    SetControlZ(*this, "mcGuiBg", 500);
    if (const auto router = GuiManager::instance(); router && router->camera()) router->camera()->orthographic = true;
}

// Drops the pending operations first, then picks the way back by the screen that could not be
// reached. Groups are unloaded here for destinations other than a level.
void GuiLoader::GiveUp() {
    SApplication::Error("GuiLoader - [" + engine::Strings::Excerpt(m_nextScreen) + "] could not be loaded");
    m_loadOperations.Clear();
    // The router's way out of a level unloads what a level's loader brought in.
    if (m_nextScreen == GuiManager::SC_GAME) return GoTo(GuiManager::SC_METAMAP);
    if (!groups().empty()) Files().Unload(groups());
    if (m_nextScreen == GuiManager::SC_MAIN_MENU) {
        // Ends the loader's steps before asking the application to quit.
        StopStepping();
        return engine::Application::Quit();
    }
    GoTo(GuiManager::SC_MAIN_MENU);
}

// For a level, the change of screen waits until the transition calls OnFinishTransition.
void GuiLoader::Leave() {
    if (m_nextScreen != GuiManager::SC_GAME) return GoTo(m_nextScreen);
    CreateGuiTransition(Global::NORMAL_TRANSITION_IN, *m_canvas, {this, &GuiLoader::OnFinishTransition},
                        kTransitionClip);
}

void GuiLoader::StepScreen(float dt) {
    // The turn ignores dt, so it follows the frame rate: at 60 frames a second the globe turns 24
    // degrees a second.
    if (world) world->SetRotateY(world->rotateY() + kGlobeTurn);
    SScreen::Update(dt);
}

void GuiLoader::OnFinishTransition(GuiEffect&) {
    // Must be set before the screen changes, because GuiGame::OnCreate reads it to play the other
    // half of the transition.
    Global::Current().useTransition = true;
    SApplication::guiManager()->GotoScreen(GuiManager::SC_GAME);
}

void GuiLoader::SetPercentLoaded(float percent) {
    if (!controls().empty()) SApplication::Info("GuiLoader::SetPercentLoaded [" + engine::Strings::Of(percent) + "% ]");
}

void GuiLoader::Free() {
    if (world) world->Free();
    world = nullptr;
    StagedLoader::Free();
}

}  // namespace TrvHidden
