#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frameworks/appshell/util/ShuffleBag.h"
#include "games/playset/movement/HoverDelayHelper.h"
#include "games/playset/movement/StandableArea.h"
#include "games/playset/objects/Interfaces.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Playset {

class ToolObject;

/// The doctor's table. A patient (a character, or a pet toy) laid on it makes the board beside it ask for a tool;
/// that tool, held over the table long enough, heals every patient on it. When the last patient leaves, the board
/// shows its default page again after a short delay, unless another patient comes first.
class MedicalTable final : public StandableArea, public IHoverTarget {
public:
    static void Describe(engine::Type<MedicalTable>& type);

    bool CanAcceptObjectToStand(TransformMovable& movable) override;
    void SelectStandableArea(TransformMovable& movable) override;
    void DeselectStandableArea(TransformMovable& movable) override;

    void OnHoverEnter(FerritObject* object) override;
    void OnHoverStay(FerritObject* object) override;
    void OnHoverExit(FerritObject* object) override;
    bool IsPointOverlappingCollider(engine::Vec2 pos) override;
    bool CanAcceptObject(FerritObject&) override { return true; }
    engine::Transform& GetTransform() const override { return transform(); }
    int Priority() const override { return m_hoverPriority; }
    void SetPriority(int priority) override { m_hoverPriority = priority; }

    /// The bag's next tool; false without tools.
    bool PickNewTool(engine::Ref<ToolObject>& tool);
    engine::Ref<ToolObject> RequiredTool() const { return m_requiredTool; }
    bool Healed() const { return m_playedHeal; }
    std::size_t PatientCount() const { return m_standingObjects.size(); }

    engine::Ref<engine::SpriteRenderer> m_toolBoard;
    engine::Ref<engine::Sprite> m_defaultBoardSprite;
    engine::Ref<engine::Collider2D> m_hoverArea;
    float m_requiredHoverTime = 0;  ///< Seconds.
    int m_hoverPriority = 0;
    float m_hoverBufferDistance = 0;
    float m_hoverBufferTime = 0;
    std::string m_particleHealOverTime;  ///< A key of the scene's particle pool, shown on each patient meanwhile.
    engine::Ref<engine::ParticleSystem> m_healParticleToPlay;
    engine::Ref<engine::AudioSource> m_audioSource;
    engine::Ref<engine::AudioClip> m_healingBuildUp;
    engine::Ref<engine::AudioClip> m_healingCutOff;
    float m_bounceTweenScale = 0.1f;
    float m_bounceTweenTime = 0.3f;
    std::string m_changeToolParticle;
    std::vector<engine::Ref<ToolObject>> m_toolsToUse;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void UpdateBoard(const ToolObject* tool);
    bool CanHealWith(const FerritObject* object) const;
    void Heal();

    Quillstep::ShuffleBag<engine::Ref<ToolObject>> m_randomTool;
    std::vector<engine::Ref<TransformMovable>> m_standingObjects;
    engine::Ref<ToolObject> m_requiredTool;
    float m_internalHoverTimer = 0;
    bool m_playedHeal = true;
    std::optional<HoverDelayHelper> m_delayHelper;
    engine::Ref<engine::AudioClip> m_clipOnStart;
};

}  // namespace Playset
