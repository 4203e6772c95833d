#pragma once

#include <string>

#include "games/herosar/session/Picks.h"
#include "platform/core/Callback.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Vec.h"
#include "platform/render/Texture.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RawImage.h"

namespace com::lantermoss::kestroar {

/// Analytics, picture fitting, and the tweens that every screen uses.
///
/// What fades is an object's canvas group, or else the first graphic at or below it. Without either, the fade is an
/// empty handle.
namespace SharedUtilities {

inline constexpr float kDefaultSlideTime = 0.5f;
inline constexpr float kDefaultFadeTime = 0.25f;
inline constexpr float kDefaultFadeScaleTime = 0.25f;
inline constexpr float kDefaultFadeScaleBigSize = 2;
inline constexpr float kDefaultFadeScaleMidSize = 1;
inline constexpr float kDefaultFadeScaleSmallSize = 0.5f;
inline constexpr float kDefaultButtonScaleTime = 0.15f;
inline constexpr float kDefaultButtonScaleDown = 0.9f;
inline constexpr float kDefaultButtonScaleUp = 1;

void DoAnalytics(const std::string& cat, const std::string& value);
/// Empty for `NONE`.
std::string SkeelToAnalyticsString(SkeelPick pick);

/// The size at which an image shows: as wide as the display's shorter side if it is the wider of the two, and otherwise
/// as high as the display's longer side.
engine::Vec2 GetDisplayDeltaRatio(engine::Vec2 displaySize, engine::Vec2 imageSize);
void FitTextureInRawImage(engine::RawImage& rawImage, engine::Ref<engine::Texture> texture);

void SetAlpha(engine::SceneObject& item, float alpha);
engine::Tween FadeInAnim(engine::SceneObject& item, engine::Callback<> callback = {}, float time = kDefaultFadeTime);
engine::Tween FadeOutAnim(engine::SceneObject& item, engine::Callback<> callback = {}, float time = kDefaultFadeTime);
/// Fades out, and then deactivates.
void FadeOutAndHide(engine::SceneObject& item, float time = kDefaultFadeTime);
/// Activates at that alpha, and ends a fade that would hide it again.
void Reveal(engine::SceneObject& item, float alpha = 1);

engine::Tween SlideAnim(engine::RectTransform& itemRT, engine::Vec2 startOffset, engine::Vec2 endOffset,
                        engine::Callback<> callback = {}, float time = kDefaultSlideTime);
engine::Sequence FadeInScaleDownAnim(engine::RectTransform& itemRT, engine::Callback<> callback = {},
                                     float time = kDefaultFadeScaleTime, float startScale = kDefaultFadeScaleBigSize,
                                     float endScale = kDefaultFadeScaleMidSize);
engine::Sequence FadeOutScaleDownAnim(engine::RectTransform& itemRT, engine::Callback<> callback = {},
                                      float time = kDefaultFadeScaleTime, float startScale = kDefaultFadeScaleMidSize,
                                      float endScale = kDefaultFadeScaleSmallSize, float startAlpha = 1);

engine::Tween ButtonPressDownAnim(engine::RectTransform& buttonRT, engine::Callback<> callback = {},
                                  float scaleValue = kDefaultButtonScaleDown);
engine::Tween ButtonPressUpAnim(engine::RectTransform& buttonRT, engine::Callback<> callback = {},
                                float scaleValue = kDefaultButtonScaleUp);
engine::Sequence ButtonPressSequence(engine::RectTransform& buttonRT, engine::Callback<> callback = {},
                                     float scaleDown = kDefaultButtonScaleDown, float scaleUp = kDefaultButtonScaleUp);
/// Repeats without end.
engine::Sequence ButtonPulseSequence(engine::RectTransform& buttonRT, float scaleDown = kDefaultButtonScaleDown,
                                     float scaleUp = kDefaultButtonScaleUp);

}  // namespace SharedUtilities

namespace LantermoUtilities {
void SetLayerRecursive(engine::SceneObject& obj, int layer);
}

}  // namespace com::lantermoss::kestroar
