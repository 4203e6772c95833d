/*
 * Plays one named cutscene slide by slide and then loads the game scene; a separate component
 * fills the saved DJ name into a label. OnCreate hides every cutscene, then OnStart picks one,
 * wires its buttons and shows the first slide. From there the button clicks drive OnNextSlide and,
 * on the last slide, OnLaunchLevel.
 */
#include "games/dj/intro/Cutscenes.h"

#include <algorithm>
#include <cctype>

#include "container/Debug.h"
#include "frameworks/appshell/saves/FerritSaveData.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/appshell/util/Utils.h"
#include "frameworks/common/TextLabels.h"
#include "games/dj/flow/DjScenes.h"
#include "games/dj/flow/GameManager.h"
#include "platform/core/Strings.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace Dj {
namespace {

using SaveGame = Quillstep::SaveGame<Quillstep::DronkleSaveData>;

}  // namespace

void CutsceneSlide::Describe(engine::Type<CutsceneSlide>& type) {
    type.Field("m_nextButton", &CutsceneSlide::m_nextButton);
}

void CutsceneManager::Cutscene::Describe(engine::Type<Cutscene>& type) {
    type.Field("m_name", &Cutscene::m_name).Field("m_cutsceneRoot", &Cutscene::m_cutsceneRoot);
}

void CutsceneManager::Describe(engine::Type<CutsceneManager>& type) {
    type.Field("m_cutscenes", &CutsceneManager::m_cutscenes)
        .Field("m_debugCutscene", &CutsceneManager::m_debugCutscene)
        .Field("m_gameScene", &CutsceneManager::m_gameScene)
        .Method("OnNextSlide", &CutsceneManager::OnNextSlide)
        .Method("OnLaunchLevel", &CutsceneManager::OnLaunchLevel);
}

void CutsceneManager::OnCreate() {
    for (const Cutscene& cutscene : m_cutscenes) {
        if (!cutscene.m_cutsceneRoot) continue;
        cutscene.m_cutsceneRoot->SetActive(false);
        // The root has just been switched off, so the search has to include inactive objects.
        for (const engine::Ref<CutsceneSlide>& slide :
             cutscene.m_cutsceneRoot->GetComponentsInChildren<CutsceneSlide>(engine::Inactive::Include)) {
            if (slide) slide->object().SetActive(false);
        }
    }
}

void CutsceneManager::OnStart() {
    // The debug name serves only when no level name is set; a level with a blank cutscene name
    // does not fall back to it.
    const std::string name = IsBlank(GameManager::LevelName()) ? m_debugCutscene : GameManager::LevelCutsceneName();
    if (IsBlank(name)) return;
    const auto found = std::ranges::find(m_cutscenes, name, &Cutscene::m_name);
    if (found == m_cutscenes.end() || !found->m_cutsceneRoot) {
        Debug::LogError("Failed to find cutscene: " + engine::Strings::Excerpt(name));
        return;
    }
    found->m_cutsceneRoot->SetActive(true);
    m_slides = found->m_cutsceneRoot->GetComponentsInChildren<CutsceneSlide>(engine::Inactive::Include);
    const engine::Ref<CutsceneManager> self = *this;
    for (std::size_t i = 0; i < m_slides.size(); ++i) {
        if (!m_slides[i] || !m_slides[i]->m_nextButton) continue;
        // Fixed while wiring and captured by value: with three slides, only index 2 launches the
        // level.
        const bool last = i + 1 == m_slides.size();
        m_slides[i]->m_nextButton->onClick.Add(*this, [self, last] {
            if (!self) return;
            if (last) {
                self.Get()->OnLaunchLevel();
            } else {
                self.Get()->OnNextSlide();
            }
        });
    }
    OnNextSlide();
}

void CutsceneManager::OnNextSlide() {
    // The index starts at -1, so the first call hides nothing and shows slide 0. Later calls hide
    // the current slide before showing the next, and past the end nothing is shown.
    if (m_slideIndex >= 0 && m_slideIndex < static_cast<int>(m_slides.size()) && m_slides[m_slideIndex])
        m_slides[m_slideIndex]->object().SetActive(false);
    ++m_slideIndex;
    if (m_slideIndex < static_cast<int>(m_slides.size()) && m_slides[m_slideIndex])
        m_slides[m_slideIndex]->object().SetActive(true);
}

void CutsceneManager::OnLaunchLevel() { LoadDjScene(m_gameScene); }

void TextReplacer::Describe(engine::Type<TextReplacer>&) {}

void TextReplacer::OnStart() {
    const engine::Ref<engine::Text> label = object().GetComponent<engine::Text>();
    if (!label) return;
    // The template must be taken before the first Replace overwrites the label.
    m_originalText = label->text;
    started = true;
    Replace();
}

void TextReplacer::OnEnable() {
    // An enable before OnStart would replace from a still empty template and wipe the label before
    // its text was kept.
    if (started) Replace();
}

void TextReplacer::Replace() {
    const engine::Ref<engine::Text> label = object().GetComponent<engine::Text>();
    const std::string name = SaveGame::IsLoaded() ? SaveGame::SaveData().m_djName : std::string();
    // Works from the kept template and not from the label, whose placeholder is gone after the
    // first replacement; so a changed name shows at the next enable.
    Common::SetText(label, Quillstep::Utils::DoTextReplacement(m_originalText, name));
}

}  // namespace Dj
