/*
 * Builds a lane by cloning track prefabs end to end under a pivot, then moves that pivot. The
 * constructor finds the pivot and the lane's material before it spawns pieces, and measures the
 * full distance last, once the goal exists. Each update applies a pending slide first, then the
 * scroll, then advances the current piece and steps the hazards. Progress and the distance to the
 * goal are read from x positions alone.
 */
#include "games/party/minigames/obstacle/ObstacleCoursePath.h"

#include <algorithm>

#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/BundleNames.h"
#include "games/party/minigames/obstacle/ObstacleCourseHazard.h"
#include "games/party/minigames/obstacle/ObstacleCourseMinigame.h"
#include "games/party/minigames/obstacle/ObstacleCourseParams.h"
#include "games/party/minigames/obstacle/ObstacleCoursePlayer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace QEL::ObstacleCourse {
namespace {

constexpr int kExtraPieces = 2;       // The end piece, and a plain piece after it.
constexpr std::size_t kLaneSlot = 1;  // The material slot of a piece's floor that takes the lane's colour.

}  // namespace

ObstacleCoursePath::ObstacleCoursePath(ObstacleCoursePlayer& player, const ObstacleCourseParams& params, bool isAi,
                                       ObstacleCourseMinigame& minigame)
    : m_paramObj(params), m_player(player), m_minigame(minigame) {
    m_totalSegments = params.totalSegmentsPerPath + kExtraPieces;
    if (const engine::Ref<engine::SceneObject> pivot =
            engine::SceneObject::Find("PathPivot" + std::to_string(player.playerId() + 1)))
        m_pathPivot = pivot->transform();
    // A piece already standing under the pivot in the scene hands its end point to the first
    // spawned one; without it the chain starts at the pivot itself. That scene piece is not
    // entered in m_segments, so index 0 is the first spawned piece.
    if (m_pathPivot) {
        if (const auto first = m_pathPivot->object().GetComponentInChildren<ObstacleCourseSegment>())
            m_previousEnd = first->endPoint;
    }
    m_mat = Pavo::AssetManager::Load<engine::Material>(QEL::BundleKinds::GAME_ASSETS, std::string(PlayerMat()));
    CreatePath(isAi);
    m_totalDistance = Distance();
    m_currentSegment = 0;
}

std::string_view ObstacleCoursePath::PlayerMat() const { return LaneMaterial(Id()); }

int ObstacleCoursePath::Id() const { return m_player ? m_player->playerId() : 0; }

void ObstacleCoursePath::CreatePath(bool isAi) {
    // With 13 random pieces m_totalSegments is 15: k from 0 to 12 takes the course's order, 13 is
    // Track_End and 14 is Track_0, so the track goes on past the goal piece.
    for (int k = 0; k < m_totalSegments; ++k) {
        const std::string name = k == m_totalSegments - 1   ? "Track_0"
                                 : k == m_totalSegments - 2 ? "Track_End"
                                                            : m_minigame->GetPathSegment(k);
        SpawnSegment(name, isAi);
    }
}

void ObstacleCoursePath::SpawnSegment(std::string_view name, bool isAi) {
    const auto prefab = Pavo::AssetManager::Load<engine::SceneObject>(QEL::BundleKinds::GAME_ASSETS, std::string(name));
    // A piece that fails to load is skipped; m_previousEnd stays put, so the next one takes its
    // place.
    if (!prefab || !m_pathPivot) return;
    const engine::Vec3 at = m_previousEnd ? m_previousEnd->position() : m_pathPivot->position();
    engine::SceneObject& piece = engine::Clone(*prefab, {.parent = m_pathPivot, .position = at});
    const engine::Ref<ObstacleCourseSegment> segment = piece.GetComponent<ObstacleCourseSegment>();
    if (!segment) return;
    segment->SetAsAi(isAi);
    if (const engine::Ref<engine::Transform> ground = piece.transform().Find("Ground"); ground && m_mat) {
        for (const engine::Ref<engine::Renderer>& renderer :
             ground->object().GetComponentsInChildren<engine::Renderer>()) {
            std::vector<engine::Ref<engine::Material>> materials = renderer->sharedMaterials;
            // A renderer with one material grows to two entries, and the lane's colour then
            // replaces the added one; slot 0 keeps its look.
            if (materials.size() <= kLaneSlot) materials.resize(kLaneSlot + 1, renderer->sharedMaterial());
            materials[kLaneSlot] = m_mat;
            renderer->sharedMaterials = std::move(materials);
        }
    }
    if (name == "Track_End") m_goal = Pavo::Common::FindChild(piece.transform(), "ObstacleGoal");
    segment->path = *this;
    piece.SetName("Path_" + std::to_string(Id()) + "_Segment_" + std::to_string(m_segments.size()));
    m_previousEnd = segment->endPoint;
    m_segments.push_back(segment);
}

float ObstacleCoursePath::Distance() const {
    if (!m_goal || !m_player) return 0;
    return m_goal->position().x - m_player->transform().position().x;
}

void ObstacleCoursePath::FixPathPosition(engine::Vec3 posA, engine::Vec3 posB, float waitTime) {
    if (!m_pathPivot) return;
    m_startPos = m_pathPivot->position();
    // posA.x of 0 and posB.x of -3 move the lane by +3. waitTime must be above zero, because
    // GameUpdate applies the slide only while m_timer is positive.
    m_targetPos = m_startPos + engine::Vec3{posA.x - posB.x, 0, 0};
    m_waitTime = m_timer = waitTime;
}

void ObstacleCoursePath::GameUpdate(float dt) {
    if (!m_pathPivot || !m_player) return;
    const float t = dt / 1000;
    if (m_timer > 0) {
        m_timer -= t;
        // `a` is the share of the slide still to go: with 0.05 of 0.15 seconds left it is 1/3, and
        // the lane is two thirds along. The last step writes the target itself, so the slide ends
        // exactly there.
        const float a = m_waitTime > 0 ? std::clamp(m_timer / m_waitTime, 0.f, 1.f) : 0;
        m_pathPivot->SetPosition(m_timer <= 0 ? m_targetPos : m_targetPos + (m_startPos - m_targetPos) * a);
    }
    // The slide writes absolute positions and would overwrite any scroll made meanwhile; the
    // runner starts its slides in calls that leave it in a state other than Running.
    if (m_player->state() == ObstacleCoursePlayer::State::Running) {
        engine::Vec3 at = m_pathPivot->position();
        at.x -= m_paramObj.gameSpeed * t;
        m_pathPivot->SetPosition(at);
        UpdateCurrentPos();
    }
    for (int k = std::max(m_currentSegment - 1, 0); k < static_cast<int>(m_segments.size()); ++k) {
        if (const engine::Ref<ObstacleCourseSegment>& segment = m_segments[static_cast<std::size_t>(k)])
            segment->GameUpdate(dt);
    }
}

// The index only grows, even after a respawn has slid the lane back. The scan begins at the
// current piece itself, so the hazard behind it is reopened on each running frame if it has
// closed, and one long frame can pass several pieces.
void ObstacleCoursePath::UpdateCurrentPos() {
    const float runnerX = m_player->transform().position().x;
    for (int k = m_currentSegment; k < static_cast<int>(m_segments.size()); ++k) {
        const engine::Ref<ObstacleCourseSegment>& segment = m_segments[static_cast<std::size_t>(k)];
        if (!segment || segment->transform().position().x > runnerX) break;
        m_currentSegment = k;
        segment->SetAsCurrent(true);
        if (k > 0) {
            HideTrap(k - 1);
            if (const auto& before = m_segments[static_cast<std::size_t>(k - 1)]) before->SetAsCurrent(false);
        }
    }
}

void ObstacleCoursePath::HideTrap(int index) {
    if (index < 0 || index >= static_cast<int>(m_segments.size())) return;
    const engine::Ref<ObstacleCourseSegment>& segment = m_segments[static_cast<std::size_t>(index)];
    // IsActive means passable, so a hazard that is already open is left alone.
    if (segment && segment->m_hazard && !segment->m_hazard->IsActive()) segment->m_hazard->ChangeState();
}

void ObstacleCoursePath::HideTraps() {
    for (int k = 0; k < static_cast<int>(m_segments.size()); ++k) HideTrap(k);
}

}  // namespace QEL::ObstacleCourse
