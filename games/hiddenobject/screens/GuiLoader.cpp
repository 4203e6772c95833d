#include "games/hiddenobject/screens/GuiLoader.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetBundleLoadOperation.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/bundles/BundleNames.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/loading/SFileLoader.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/screens/GuiManager.h"
#include "platform/core/Strings.h"
#include "platform/render/Camera.h"

namespace TrvHidden {
namespace {

using namespace Pavo;

constexpr float kBundleShare = 30;  // Percent of the bar for the bundles; the content groups take the rest.
constexpr float kGlobeScale = 175;
constexpr float kGlobeTurn = -0.4f;  // Degrees a frame.
constexpr const char* kPrefabGlobe = "prefab_metamap";
constexpr const char* kTransitionClip = "mcGuiNormalTransition";

SLoaderManager& Files() { return *SApplication::loaderManager(); }
bool FilesCompleted() { return Files().state() == SFileLoader::STATE_COMPLETED; }

void SetControlZ(SScreen& screen, std::string_view name, float z) {
    if (screen.ExistsControl(name)) screen.GetControl(name)->canvas()->SetZ(z);
}

}  // namespace

GuiLoader::GuiLoader(std::string clipName, std::string nextScreen, std::vector<ABLoadItem> items, Groups groups)
    : SLoaderScreen(std::move(clipName), std::move(nextScreen)),
      m_items(std::move(items)),
      m_kinetraBundlesToLoad(std::move(groups)) {}

void GuiLoader::OnCreate() {
    SLoaderScreen::OnCreate();
    m_loadOperations.Start(m_items);
    if (ExistsControl("mcGuiWorld")) ShowGlobe();
    if (ExistsControl("mcGuiBar")) SetControlVisible("mcGuiBar", false);
}

void GuiLoader::ShowGlobe() {
    const engine::Ref<engine::SceneObject> prefab =
        AssetManager::Load<engine::SceneObject>(BundleNames::TrvHidden::AB_INIT_ASSETS, kPrefabGlobe);
    if (!prefab) return;
    world = engine::MakeOwned<DisplayObject3D>(engine::Clone(*prefab));
    world->SetScale(kGlobeScale);
    if (const engine::Ref<SAnimation> clip = GetControl("mcGuiWorld")->clip()) clip->AddChild(*world);
    SetControlZ(*this, "mcGuiWorld", 400);
    SetControlZ(*this, "mcGuiBlack", 550);
    SetControlZ(*this, "mcGuiBg", 500);
    if (const auto router = GuiManager::instance(); router && router->camera()) router->camera()->orthographic = true;
}

void GuiLoader::Update(float dt) {
    switch (m_stateLoad) {
        case ST_WAITING_URLS:
            if (Files().hasLoadedUrls()) m_stateLoad = ST_LOADING_ASSETS;
            break;
        case ST_LOADING_ASSETS:
            if (m_loadOperations.count() > 0) {
                SetPercentLoaded(GetProgress() * kBundleShare);
                std::erase_if(m_loadOperations.running, [](const auto& load) { return load.operation->IsDone(); });
                if (!m_loadOperations.running.empty()) break;
            }
            if (!m_kinetraBundlesToLoad.empty()) {
                Files().LoadAssets(m_kinetraBundlesToLoad);
                m_stateLoad = ST_LOADING_KINETRA_ASSETS;
            } else {
                m_stateLoad = FilesCompleted() ? ST_ASSETS_LOADED : ST_LOADING_KINETRA_ASSETS;
            }
            break;
        case ST_LOADING_KINETRA_ASSETS:
            SetPercentLoaded(kBundleShare + Files().GetFactorProgress() * (100 - kBundleShare));
            if (!FilesCompleted()) break;
            m_stateLoad = ST_ASSETS_LOADED;
            m_loadOperations.ActivateMainScene();
            break;
        case ST_ASSETS_LOADED:
            SetPercentLoaded(100);
            m_waitFrames = GC_WAIT_FRAMES;
            m_stateLoad = ST_ENDING_LOAD;
            break;
        case ST_ENDING_LOAD:
            if (--m_waitFrames > 0) break;
            if (m_nextScreen != GuiManager::SC_GAME) return SApplication::guiManager()->GotoScreen(m_nextScreen);
            m_stateLoad = ST_HANDED_OVER;
            CreateGuiTransition(Global::NORMAL_TRANSITION_IN, *m_canvas, {this, &GuiLoader::OnFinishTransition},
                                kTransitionClip);
            return;
        default: break;
    }
    if (world) world->SetRotateY(world->rotateY() + kGlobeTurn);
    SScreen::Update(dt);
}

void GuiLoader::OnFinishTransition(GuiEffect&) {
    Global::Current().useTransition = true;
    SApplication::guiManager()->GotoScreen(GuiManager::SC_GAME);
}

float GuiLoader::GetProgress() const { return m_stateLoad == ST_LOADING_ASSETS ? m_loadOperations.Progress() : 0; }

void GuiLoader::SetPercentLoaded(float percent) {
    if (!controls().empty()) SApplication::Info("GuiLoader::SetPercentLoaded [" + engine::Strings::Of(percent) + "% ]");
}

void GuiLoader::Free() {
    m_loadOperations.Clear();
    m_items.clear();
    if (world) world->Free();
    world = nullptr;
    SLoaderScreen::Free();
}

}  // namespace TrvHidden
