/*
 * Changes a target's picture, collider box and hit marks to one of its settings, and fits a photo
 * into a fixed frame. EnableTargetFor chooses the setting, Apply copies it onto the target, and
 * curSetting remembers the choice. SetTargetFlip reads that choice again, so it does nothing until
 * a setting has been applied. TargetRangePhoto works on its own and shares no state with the rest.
 */
#include "games/herosar/targets/TargetRangeTargetSpecific.h"

#include <algorithm>

#include "games/herosar/session/Lists.h"
#include "games/herosar/session/SharedUtilities.h"
#include "platform/core/Type.h"

namespace com::lantermoss::kestroar {

using namespace engine;

void TargetSetting::Describe(Type<TargetSetting>& type) {
    type.Field("requiredSkeel", &TargetSetting::requiredSkeel)
        .Field("requiredVillain", &TargetSetting::requiredVillain)
        .Field("useSprite", &TargetSetting::useSprite)
        .Field("useSpriteFlip", &TargetSetting::useSpriteFlip)
        .Field("useBox", &TargetSetting::useBox)
        .Field("hitPositions", &TargetSetting::hitPositions);
}

void TargetRangeTargetSpecific::Describe(Type<TargetRangeTargetSpecific>& type) {
    type.Field("targetBase", &TargetRangeTargetSpecific::targetBase)
        .Field("targetSprite", &TargetRangeTargetSpecific::targetSprite)
        .Field("targetBox", &TargetRangeTargetSpecific::targetBox)
        .Field("targetSettings", &TargetRangeTargetSpecific::targetSettings);
}

// Takes the first match in list order, so a setting with both picks NONE hides those after it and
// belongs last. If none suits, the earlier look and curSetting stay as they were.
void TargetRangeTargetSpecific::EnableTargetFor(SkeelPick skeel, VillainPick villain) {
    const auto suited = std::ranges::find_if(targetSettings, [&](const TargetSetting& setting) {
        return (setting.requiredSkeel == SkeelPick::NONE || setting.requiredSkeel == skeel) &&
               (setting.requiredVillain == VillainPick::NONE || setting.requiredVillain == villain);
    });
    if (suited == targetSettings.end()) return;
    curSetting = static_cast<int>(suited - targetSettings.begin());
    Apply(*suited);
}

void TargetRangeTargetSpecific::Apply(const TargetSetting& setting) {
    if (targetSprite) targetSprite->sprite = setting.useSprite;
    if (setting.useBox && targetBox) {
        targetBox->size = setting.useBox->size;
        targetBox->center = setting.useBox->center;
    }
    if (!targetBase) return;
    for (const int i : Indices(setting.hitPositions.size())) {
        const Ref<Transform> mark = At(targetBase->subTargets, i);
        const Ref<Transform> place = setting.hitPositions[i];
        // A gap on either side leaves that mark where it was.
        if (!mark || !place) continue;
        mark->SetLocalPosition(place->localPosition());
        mark->SetLocalRotation(place->localRotation());
    }
}

void TargetRangeTargetSpecific::SetTargetFlip(bool state) {
    if (!IsIndex(targetSettings, curSetting)) return;
    const TargetSetting& setting = targetSettings[curSetting];
    const Ref<Sprite> picture = state ? setting.useSpriteFlip : setting.useSprite;
    if (!picture) return;
    if (targetSprite) targetSprite->sprite = picture;
    // Mirrors the setting's own centre, not the box's present one, so repeated calls agree: an x
    // of 0.3 gives -0.3 however often state is true.
    if (setting.useBox && targetBox) targetBox->center = setting.useBox->center * Vec3{state ? -1.f : 1.f, 1, 1};
}

void TargetRangePhoto::Describe(Type<TargetRangePhoto>& type) {
    type.Field("photoDisplay", &TargetRangePhoto::photoDisplay);
}

void TargetRangePhoto::SetPhoto(Ref<Sprite> newPhoto) {
    if (!newPhoto) return;
    // Measured once, because the next line resizes the display and a later reading would give the
    // last photo's fitted size.
    if (!frameSize) frameSize = photoDisplay->size();
    photoDisplay->SetSize(SharedUtilities::GetDisplayDeltaRatio(*frameSize, newPhoto->rect().size()));
    photoDisplay->sprite = newPhoto;
}

}  // namespace com::lantermoss::kestroar
