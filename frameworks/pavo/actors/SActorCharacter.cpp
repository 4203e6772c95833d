/*
 * Maps state numbers to clip names and frame functions, and plays the current state through one
 * actor at a time. `GotoState` replaces the actor when the clip name changes; `Update` steps it
 * and then calls the functions whose frames were passed. Position and rotation are kept here, so
 * that each new actor takes them over.
 */
#include "frameworks/pavo/actors/SActorCharacter.h"

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/AppLog.h"

namespace Pavo {

void SActorCharacter::AddState(int idState, std::string idSymbol, std::vector<FunctionFrame> functionsInFrame) {
    m_states[idState] = std::move(idSymbol);
    m_functions[idState] = std::move(functionsInFrame);
}

std::string SActorCharacter::GetStateSymbol(int idState) const {
    return m_states.contains(idState) ? m_states.at(idState) : "";
}

void SActorCharacter::GotoState(int idState, bool isLoop, bool resetAnimation) {
    AppLog::Assert(m_states.contains(idState),
                   "Character::gotoState() - State: [" + std::to_string(idState) + "] is not registered");
    m_currentState = idState;
    const std::string& clipName = m_states.at(idState);
    if (!m_currentActor || m_currentActor->Name() != clipName) {
        ReplaceActor(clipName);
    } else if (resetAnimation) {
        m_currentActor->clip()->GotoAndPlay(1, isLoop);
    }
    m_currentActor->clip()->SetLoop(isLoop);
}

void SActorCharacter::ReplaceActor(const std::string& clipName) {
    if (const engine::Owned<SActor> old = std::move(m_currentActor)) old->Free();
    m_currentActor = engine::MakeOwned<SActor>(clipName, m_x, m_y);
    SAnimation& clip = *m_currentActor->clip();
    clip.SetRotation(m_rotation);
    clip.SetParent(m_canvas);
    // The state is read when the cycle ends, so a clip shared by two states reports the one then
    // current.
    clip.SetAnimationCallback({this, [this] { OnEndAnimation(state()); }});
}

void SActorCharacter::Update(float dt) {
    if (!m_currentActor) return;
    if (std::exchange(m_dirtyRotation, false)) m_currentActor->clip()->SetRotation(m_rotation);

    const int stateBefore = m_currentState;
    const int before = m_currentActor->clip()->currentFrame();
    // Puts the actor back at the character's place, so its own x and y speed does not add up over
    // updates.
    m_currentActor->SetPosition(m_x, m_y);
    m_currentActor->Update(dt);
    // The end callback may have freed the character or changed its state; `before` then says
    // nothing about the present clip.
    if (!m_currentActor || m_currentState != stateBefore) return;

    const SAnimation& clip = *m_currentActor->clip();
    const int now = clip.currentFrame();
    // Going from 3 to 6 calls the targets 4, 5 and 6. If a clip of 10 frames wraps from 8 to 1,
    // the targets 9 and 10 are called.
    if (now != before) CallFunctionsBetween(before, now > before ? now : clip.totalFrames());
}

void SActorCharacter::CallFunctionsBetween(int after, int upTo) {
    // A change of state ends the loop. So does `Free`, since the lookup then finds an empty list.
    const int stateBefore = m_currentState;
    // The list is looked up afresh, because a function may replace it.
    for (std::size_t i = 0; m_currentState == stateBefore && i < m_functions[stateBefore].size(); ++i) {
        const FunctionFrame& entry = m_functions[stateBefore][i];
        if (entry.frameTarget > after && entry.frameTarget <= upTo) entry.ptrFunction();
    }
}

void SActorCharacter::Free() {
    if (const engine::Owned<SActor> old = std::move(m_currentActor)) {
        old->clip()->SetParent(nullptr);
        old->Free();
    }
    m_canvas = nullptr;
    // `GotoState` throws after this until `AddState` has run again.
    m_states.clear();
    m_functions.clear();
}

void SActorCharacter::SetPosition(float px, float py) {
    m_x = px;
    m_y = py;
    if (m_currentActor) m_currentActor->SetPosition(px, py);
}

void SActorCharacter::Rotate(float angleInDegrees) {
    // An unchanged angle costs nothing. One set before the first state is applied by
    // `ReplaceActor`.
    if (std::exchange(m_rotation, angleInDegrees) != angleInDegrees) m_dirtyRotation = true;
}

void SActorCharacter::SetFrame(int frame) {
    if (m_currentActor) m_currentActor->SetFrame(frame);
}

void SActorCharacter::ChangeCanvas(engine::Ref<engine::SceneObject> canvas) {
    const bool keepsWorldPose = CurrentProfile().app.actorsDriveTransform;
    if (m_currentActor && m_canvas) m_currentActor->clip()->SetParent(nullptr, keepsWorldPose);
    m_canvas = canvas;
    if (m_currentActor) m_currentActor->clip()->SetParent(canvas);
}

}  // namespace Pavo
