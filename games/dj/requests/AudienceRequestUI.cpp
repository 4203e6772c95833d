/*
 * Draws one request slot from its current state. Show takes the slot and compares it with what it
 * last displayed: a free slot hides the object, a new request has its fixed parts filled in by
 * ShowRequest and pops in through Arrive, and after that Animate plays the tweens for each change
 * of state. The timer fill follows the slot's elapsed time on every call, while the progress
 * follows the request only around its waiting state. The two icon maps are data that ShowRequest
 * searches for sprites.
 */
#include "games/dj/requests/AudienceRequestUI.h"

#include <fmt/format.h>

#include "frameworks/common/TextLabels.h"
#include "games/dj/requests/AudienceRequestFactory.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace Dj {
namespace {

constexpr engine::Color kSuccessTint{0, 1, 0, 1};
constexpr engine::Color kFailureTint{1, 0, 0, 1};
constexpr float kTintSeconds = 0.1f;
constexpr float kArrivalScale = 1.5f;
constexpr float kArrivalStepSeconds = 0.1f;
constexpr engine::Vec3 kSuccessPunch{0.7f, 0.7f, 0};
constexpr engine::Swing kSuccessSwing{16, 0.4f};  // 8 swings in its half second
constexpr engine::Vec3 kFailureShake{100, 100, 0};
constexpr engine::Swing kFailureSwing{20, 1};  // 10 shakes in its half second

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
// Switches the image's whole scene object, so anything under it goes with it.
void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->object().SetActive(shown);
}

}  // namespace

// These names are the keys that content uses for an entry, so a rename here must be made in the
// content too. The sample's LoopIcons gives Type and Icon but no btnColor.
void LoopIconMap::LoopTypeIcon::Describe(engine::Type<LoopTypeIcon>& type) {
    type.Field("Type", &LoopTypeIcon::Type)
        .Field("Icon", &LoopTypeIcon::Icon)
        .Field("btnColor", &LoopTypeIcon::btnColor);
}

void LoopIconMap::Describe(engine::Type<LoopIconMap>& type) { type.Field("m_typeIcons", &LoopIconMap::m_typeIcons); }

// Searches in list order, so the first of two entries for one type wins.
engine::Ref<engine::Sprite> LoopIconMap::GetLoopIcon(AudioLoopType type) const {
    const auto found = std::ranges::find(m_typeIcons, type, &LoopTypeIcon::Type);
    return found == m_typeIcons.end() ? nullptr : found->Icon;
}

void CharacterIconMap::CharacterIcon::Describe(engine::Type<CharacterIcon>& type) {
    type.Field("Character", &CharacterIcon::Character).Field("Icon", &CharacterIcon::Icon);
}

void CharacterIconMap::Describe(engine::Type<CharacterIconMap>& type) {
    type.Field("m_characterIcons", &CharacterIconMap::m_characterIcons);
}

// Null for a character without an entry, which leaves the portrait without a sprite.
engine::Ref<engine::Sprite> CharacterIconMap::GetCharacterIcon(CharacterEnum character) const {
    const auto found = std::ranges::find(m_characterIcons, character, &CharacterIcon::Character);
    return found == m_characterIcons.end() ? nullptr : found->Icon;
}

void AudienceRequestUI::Describe(engine::Type<AudienceRequestUI>& type) {
    type.Field("m_loopBacking", &AudienceRequestUI::m_loopBacking)
        .Field("m_playLoopIcon", &AudienceRequestUI::m_playLoopIcon)
        .Field("m_stopLoopIcon", &AudienceRequestUI::m_stopLoopIcon)
        .Field("m_effectIcon", &AudienceRequestUI::m_effectIcon)
        .Field("m_loopCounterText", &AudienceRequestUI::m_loopCounterText)
        .Field("m_goalText", &AudienceRequestUI::m_goalText)
        .Field("m_goalTextParent", &AudienceRequestUI::m_goalTextParent)
        .Field("m_loopCounterParent", &AudienceRequestUI::m_loopCounterParent)
        .Field("m_audienceMemberIcon", &AudienceRequestUI::m_audienceMemberIcon)
        .Field("m_timerFill", &AudienceRequestUI::m_timerFill)
        .Field("m_panel", &AudienceRequestUI::m_panel)
        .Field("m_effectFill", &AudienceRequestUI::m_effectFill)
        .Field("m_loopIconMap", &AudienceRequestUI::m_loopIconMap)
        .Field("m_audienceIconMap", &AudienceRequestUI::m_audienceIconMap);
}

// Sets what stays the same for the whole life of a request. Slots are reused for requests of other
// types, so each part is switched off as well as on.
void AudienceRequestUI::ShowRequest(const IAudienceRequest& request) {
    const AudienceRequestData& data = request.RequestData();
    const RequestTypeEnum type = data.requestType;
    const bool play = type == RequestTypeEnum::PlayLoopType, stop = type == RequestTypeEnum::StopLoopType;
    const bool counted = type == RequestTypeEnum::NumLoops || type == RequestTypeEnum::CueLoops;
    const std::optional<AudioLoopType> loopType = AudienceRequestFactory::ParseLoopType(data.requestParams);
    // Null without a map, without a loop type in the parameters, or without an entry for that
    // type. It is still assigned below, so that the icon of an earlier request doesn't linger.
    const engine::Ref<engine::Sprite> icon =
        m_loopIconMap && loopType ? m_loopIconMap->GetLoopIcon(*loopType) : nullptr;
    SetShown(m_playLoopIcon, play);
    SetShown(m_stopLoopIcon, stop);
    if (play && m_playLoopIcon) m_playLoopIcon->sprite = icon;
    if (stop && m_stopLoopIcon) m_stopLoopIcon->sprite = icon;
    SetShown(m_effectIcon, type == RequestTypeEnum::AudioFX);
    SetShown(m_goalTextParent, counted);
    SetShown(m_loopCounterParent, counted);
    if (!counted) SetShown(m_loopBacking, false);
    // A NumLoops request with a goal of 4 reads "Play 4", a CueLoops one "Cue 4".
    if (counted && m_goalText)
        m_goalText->text = fmt::format("{}{}", type == RequestTypeEnum::NumLoops ? "Play " : "Cue ", request.Goal());
    if (m_audienceMemberIcon && m_audienceIconMap)
        m_audienceMemberIcon->sprite = m_audienceIconMap->GetCharacterIcon(data.character);
}

void AudienceRequestUI::Show(const RequestSlot& slot, const std::vector<RequestScoreZone>& zones) {
    if (!slot.Busy() || !slot.request) {
        // Forgotten here so that the next request counts as new, even if it is allocated at the
        // same address.
        shown = nullptr;
        animated = RequestSlot::State::NONE;
        object().SetActive(false);
        return;
    }
    object().SetActive(true);
    if (shown != slot.request.get()) {
        shown = slot.request.get();
        ShowRequest(*slot.request);
        // Progress isn't updated during the arrival, so the count of the request before would
        // otherwise stay on screen.
        ShowProgress(0, 0);
        // Every request arrives, also one whose arrival the slot ran through within one long frame: the panel must
        // lose the tint of the request before it.
        engine::Tween::KillAll(transform(), true);
        if (m_panel) engine::Tween::KillAll(*m_panel, true);
        Arrive();
        // Keeps Animate from starting the arrival a second time while the slot is in INTRO. If the
        // slot is already further on, Animate sees a change and moves on at once.
        animated = RequestSlot::State::INTRO;
    }
    // Read before Animate, which overwrites it. When the slot goes from WAITING to FEEDBACK this
    // is still true, so the final count is written once; on the next call it is false and the
    // count rests.
    const bool waited = animated == RequestSlot::State::WAITING;
    Animate(slot);
    const float share = slot.lifetime > 0 ? slot.elapsed / slot.lifetime : 0;
    if (m_timerFill) {
        m_timerFill->fillAmount = share;
        // The same choice of zone as in ScoreAt, so the colour matches the points on offer: 3
        // seconds of 12 is 0.25, which with starts 0, 0.2 and 0.5 gives zone 1. Without zones the
        // fill keeps its colour.
        const int zone = RequestTiming::ActiveZone(zones, share);
        if (zone >= 0) m_timerFill->color = zones[zone].color;
    }
    // Progress moves only while the request waits, up to the frame that judged it: loop starts during the arrival
    // show once it begins, and the count stays where it was judged while the success or the failure plays.
    if (waited || slot.state == RequestSlot::State::WAITING)
        ShowProgress(slot.request->Count(), slot.request->EffectShare());
}

void AudienceRequestUI::ShowProgress(int count, float effectShare) {
    if (m_effectFill) m_effectFill->fillAmount = effectShare;
    Common::SetText(m_loopCounterText, std::to_string(count));
}

void AudienceRequestUI::Arrive() {
    if (m_panel) m_panel->color = engine::Color::White;
    engine::Tween::Scale(transform(), kArrivalScale, kArrivalStepSeconds)
        .SetEase(engine::Ease::InQuad)
        .OnComplete({this, [this] {
                         // Started from the completion of the first tween, as both drive the same
                         // scale.
                         engine::Tween::Scale(transform(), 1.0f, kArrivalStepSeconds).SetEase(engine::Ease::OutQuad);
                     }});
}

void AudienceRequestUI::Animate(const RequestSlot& slot) {
    // Stores the new state and compares the old one with it, so repeated calls in one state start
    // nothing.
    if (std::exchange(animated, slot.state) == slot.state) return;
    // Ends what still runs before the next tween starts, or the two would pull at the same scale
    // or colour.
    engine::Tween::KillAll(transform(), true);
    if (m_panel) engine::Tween::KillAll(*m_panel, true);
    constexpr float kSeconds = RequestSlot::REQUEST_FEEDBACK_SECONDS;
    switch (slot.state) {
        case RequestSlot::State::INTRO: Arrive(); break;
        case RequestSlot::State::FEEDBACK:
            // The tint stays after its 0.1 seconds, until Arrive turns the panel white for the
            // next request.
            if (m_panel) engine::Tween::Tint(*m_panel, slot.success ? kSuccessTint : kFailureTint, kTintSeconds);
            if (slot.success) {
                engine::Tween::PunchScale(transform(), kSuccessPunch, kSeconds, kSuccessSwing);
            } else {
                engine::Tween::ShakePosition(transform(), kFailureShake, kSeconds, kFailureSwing);
            }
            break;
        // No motion of their own; entering them has already ended the earlier tweens above.
        case RequestSlot::State::WAITING:
        case RequestSlot::State::NONE:
        case RequestSlot::State::DONE: break;
    }
}

}  // namespace Dj
