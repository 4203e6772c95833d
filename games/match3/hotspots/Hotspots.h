#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Routine.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"

namespace Match3 {

/// A hotspot's pictures: the undecorated one and three decorations. Choice 0 is the undecorated picture.
class HotspotTask final : public engine::Component {
public:
    static void Describe(engine::Type<HotspotTask>& type);

    /// Shows the picture of the choice alone; any number but 1 to 3 shows the undecorated one.
    void SelectChoice(int choice);
    /// Always the three decorations.
    std::vector<engine::Ref<engine::Image>> GetChoices() const { return {ChoiceA, ChoiceB, ChoiceC}; }
    void ToggleInitSprite(bool visible);
    void HideAllChoices();

    engine::Ref<engine::Image> Init, ChoiceA, ChoiceB, ChoiceC;
    std::vector<engine::Ref<engine::Sprite>> ChoicePreviews;  ///< What the choice menu shows; may be empty.
};

/// A place in a location that the child redecorates: one task of the location. The first tap announces it with
/// sparkles, the next opens the choice menu, and a confirmed choice goes into the save and on to the dialogues.
class HotspotController final : public engine::Component {
public:
    static constexpr float PANNING_TUTORIAL_DELAY = 15.0f;  ///< Seconds of sparkles before the drag hint.

    static void Describe(engine::Type<HotspotController>& type);

    void OnHotspotTapped();
    /// Records the choice, then the dialogue that follows it: the outro, the completed beat, or an unlocked one.
    void ConfirmChoice(int choice);
    /// Shows a decoration without recording it.
    void DisplayChoice(int choice);
    /// The three decorations when the child chooses, else none.
    std::vector<engine::Ref<engine::Image>> GetChoices() const;
    std::vector<engine::Ref<engine::Sprite>> GetChoicePreviews() const;
    bool HasSeveralChoices() const { return HasChoices && Task && GetChoices().size() > 1; }
    void ShowSparkles();
    void HideSparkles();
    bool SparklesShown() const { return m_sparkles && m_sparkles->activeSelf(); }
    void ShowSparkleTutorial();
    void HideSparkleTutorial();
    void StartPanningTimer();
    void StopPanningTimer();

    int m_hotspotId = 1;  ///< Its number in the location, 1 to 5.
    bool HideInitSprite = false;
    bool HasChoices = true;
    engine::Ref<HotspotTask> Task;
    engine::Ref<engine::SceneObject> m_sparkles;
    float m_sparkleDuration = 3;  ///< Seconds.
    engine::Ref<engine::AudioSource> m_audiosource;
    engine::Ref<engine::AudioClip> m_transformationSFX;
    std::string id;  ///< The hotspot id, from the current location, once it has started.
    int TaskIdx = 0;
    std::string m_taskId;
    engine::RoutineHandle m_panningTimer;

private:
    void OnStart() override;
    engine::Routine ChangeHotspot(int choice, float delay);
    engine::Routine ShowPanningTutorial();
};

/// The hotspots of the location scene, in display order.
class HotspotGlossary final : public engine::Component {
public:
    static void Describe(engine::Type<HotspotGlossary>& type);
    static engine::Ref<HotspotGlossary> Instance();

    engine::Ref<HotspotController> GetHotspotById(const std::string& hotspotId) const;
    /// Those that may be chosen now and that the task list has not shown yet.
    std::vector<std::string> GetNewUnlockedHotspots() const;

    std::vector<engine::Ref<HotspotController>> Hotspots;

private:
    void OnCreate() override;
};

/// The tappable area of a hotspot. Taps are ignored while a dialogue shows.
class OnHotspotOptionTouch final : public engine::Component, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<OnHotspotOptionTouch>& type);

    engine::Ref<HotspotController> hotspot;

private:
    void OnPointerClick(const engine::PointerEvent& event) override;
};

}  // namespace Match3
