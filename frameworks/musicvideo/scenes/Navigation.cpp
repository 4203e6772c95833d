#include "frameworks/musicvideo/scenes/Navigation.h"

#include "container/Debug.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/StoredRecords.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Button.h"

namespace MusicVideo {

using namespace engine;

namespace {

constexpr std::string_view kHowToPlayKey = "H2P";
constexpr std::string_view kShown = "true";

}  // namespace

void GoToScene::Describe(Type<GoToScene>& type) {
    type.Base<CopyComponent>()
        .Field("target", &GoToScene::target)
        .Field("urgent", &GoToScene::urgent)
        .Method("GoToSceneNow", &GoToScene::GoToSceneNow);
}

void GoToScene::OnCreate() {
    if (urgent) RequireComponent<Button>().onClick.Add(this, &GoToScene::GoToSceneNow);
}

void GoToScene::OnEnable() {
    // While the button shows, its scene is read, so that the frame that loads it does not wait for the reading.
    Scenes::ReadAhead(NameOf(target));
}

void Redirect::Describe(Type<Redirect>& type) { type.Base<CopyComponent>().Field("target", &Redirect::target); }

void Redirect::DeclareStoredRecords() {
    StoredRecords::Declare({.kind = StoredRecord::Kind::Setting, .name = std::string(kHowToPlayKey)});
}

void Redirect::OnCreate() {
    // The next line would write over a mark that is no "true": it is kept aside first.
    if (StoredSettings::Has(kHowToPlayKey) && StoredSettings::GetString(kHowToPlayKey) != kShown)
        StoredSettings::SetAside(kHowToPlayKey, "it is no how-to-play mark");
    if (StoredSettings::GetString(kHowToPlayKey) == kShown) {
        Debug::Log("key found, redirecting...");
        SceneLoader::LoadScene(copy(), target);
    } else {
        Debug::Log("no key so show this scene.");
        StoredSettings::SetString(kHowToPlayKey, kShown);
    }
}

void LastScene::Describe(Type<LastScene>& type) {
    type.Base<CopyComponent>()
        .Field("faderGO", &LastScene::faderGO)
        .Field("faderColor", &LastScene::faderColor)
        .Field("sceneNames", &LastScene::sceneNames);
}

void LastScene::OnStart() {
    const bool fadesIn = SceneLoader::previousScene(copy()) != NameOf(sceneNames);
    if (fadesIn) faderGO->RequireComponent<Image>().color = faderColor;
    faderGO->SetActive(fadesIn);
}

void GameSettings::OnCreate() { KeepIfFirst(); }

}  // namespace MusicVideo
