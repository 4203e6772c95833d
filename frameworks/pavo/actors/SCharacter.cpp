/*
 * Plays named states, with a new clip made at each change of state. `Update` steps the clip and
 * reports its frame only when the number differs from the last one reported.
 */
#include "frameworks/pavo/actors/SCharacter.h"

#include "frameworks/pavo/app/SApplication.h"
#include "platform/core/Strings.h"

namespace Pavo {

void SCharacter::AddState(const std::string& state, std::string nameClip) {
    SApplication::WarnIf(ExistsState(state), "SCharacter :: AddState >> state override ");
    m_states[state] = std::move(nameClip);
}

void SCharacter::GoToState(const std::string& state) {
    GoToState(state, true);
    m_currentFrame = kNoFrame;
}

void SCharacter::GoToState(const std::string& state, bool loop) {
    // An unknown state leaves the present clip and state as they are.
    if (!ExistsState(state))
        return SApplication::Warn("SCharacter :: GoToState >> state [" + engine::Strings::Excerpt(state) +
                                  "] no found ");
    if (m_clip) m_clip->Free();
    m_clip = SApplication::GetAnimation(m_states.at(state));
    // Handlers get a copy of the state, since they may change it.
    m_clip->SetAnimationCallback({this, [this] { OnEndAnimation(std::string(m_state)); }});
    m_clip->SetLoop(loop);
    m_clip->SetPosition(m_x, m_y);
    if (m_canvas) m_canvas->AddChild(*m_clip);
    // The name is copied first because a caller may pass `state()` itself, which the exchange
    // would otherwise empty before assigning it.
    m_oldState = std::exchange(m_state, std::string(state));
}

void SCharacter::Update(float dt) {
    if (!m_clip) return;
    m_clip->Update(dt);
    if (!OnUpdateAnimation || m_clip->currentFrame() == m_currentFrame) return;
    // Stored before the call, so that a handler's `GoToState` can still reset it.
    m_currentFrame = m_clip->currentFrame();
    OnUpdateAnimation(std::string(m_state), m_clip->currentFrame());
}

}  // namespace Pavo
