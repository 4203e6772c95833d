/*
 * Sizes, scales or anchors objects by their content, their parent or the screen. The fitters
 * recompute from the present state and write only differences, so repeating Apply without a change
 * writes nothing. The two scaling fitters share one helper and differ in how they turn the room
 * into a factor. UprightLayout instead acts when the screen's shape changes, and keeps the
 * sideways layout aside to restore it.
 */
#include "platform/ui/Fitters.h"

#include <algorithm>
#include <utility>

#include "platform/core/Screen.h"

namespace engine {
namespace {

constexpr float kMinRatio = 0.001f;
constexpr float kMaxRatio = 1000;

void Resize(RectTransform& box, Vec2 size) {
    if (box.size() != size) box.SetSize(size);
}

/// Scales the fitter's object evenly by what `factorOf` makes of the room that its parent leaves, each way a share of
/// the object's own size. Nothing changes until both sizes are known.
void ScaleEvenlyInParent(Component& fitter, float (*factorOf)(Vec2 room)) {
    if (!fitter.IsActiveAndEnabled()) return;
    const Ref<Transform> parent = fitter.transform().parent();
    const Vec2 size = fitter.rect().size();
    if (!parent || !parent->FindRect() || size.x <= 0 || size.y <= 0) return;
    const Vec2 room = parent->FindRect()->size();
    // Size does not include the object's own scale, so factors do not build up over repeated
    // calls. An object of 400 by 300 in a parent of 800 by 450 has a room of 2 by 1.5.
    const float factor = factorOf({room.x / size.x, room.y / size.y});
    Transform& transform = fitter.transform();
    const Vec3 scale{factor, factor, transform.localScale().z};
    if (transform.localScale() != scale) transform.SetLocalScale(scale);
}

}  // namespace

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Field("fitsWidth", &ContentSizeFitter::fitsWidth).Field("fitsHeight", &ContentSizeFitter::fitsHeight);
}

void ContentSizeFitter::Apply() {
    const Vec2 preferred = Layout::PreferredSize(object());
    const Vec2 size = rect().size();
    // A direction that is not fitted gets its present size back.
    Resize(rect(), {fitsWidth ? preferred.x : size.x, fitsHeight ? preferred.y : size.y});
}

void AspectRatioFitter::Describe(Type<AspectRatioFitter>& type) {
    type.Property("aspectMode", &AspectRatioFitter::aspectMode, &AspectRatioFitter::SetAspectMode)
        .Property("aspectRatio", &AspectRatioFitter::aspectRatio, &AspectRatioFitter::SetAspectRatio);
}

void AspectRatioFitter::SetAspectMode(AspectMode value) {
    mode = value;
    Apply();
}

void AspectRatioFitter::SetAspectRatio(float value) {
    // NaN compares false with both limits, so clamping cannot be relied on to stop it. The limits
    // also keep the ratio off zero, by which Apply would divide.
    if (std::isnan(value)) return;
    ratio = Math::Clamp(value, kMinRatio, kMaxRatio);
    Apply();
}

void AspectRatioFitter::Apply() {
    if (!IsActiveAndEnabled() || mode == AspectMode::None) return;
    RectTransform& box = rect();
    if (mode == AspectMode::WidthControlsHeight) return Resize(box, {box.size().x, box.size().x / ratio});
    if (mode == AspectMode::HeightControlsWidth) return Resize(box, {box.size().y * ratio, box.size().y});

    const Ref<Transform> parent = transform().parent();
    if (!parent || !parent->FindRect()) return;
    const Vec2 room = parent->FindRect()->size();
    // The second term is the width that the parent's full height asks for. In 800 by 600 with a
    // ratio of 2 that is 1200: fitting inside gives 800 by 400, the other mode 1200 by 600.
    const float width =
        mode == AspectMode::FitInParent ? std::min(room.x, room.y * ratio) : std::max(room.x, room.y * ratio);
    // Done before Resize, because the anchors decide what the stored size is relative to.
    if (box.anchorMin() != Vec2::Zero || box.anchorMax() != Vec2::One) box.Stretch();
    Resize(box, {width, width / ratio});
}

void CoverFitter::Apply() {
    // The 1 keeps it from shrinking: a room of 2 by 1.5 gives 2, and 0.5 by 0.8 gives 1.
    ScaleEvenlyInParent(*this, [](Vec2 room) { return std::max({1.f, room.x, room.y}); });
}

void FitInsideFitter::Apply() {
    // The upper limit keeps it from growing: a room of 2 by 1.5 gives 1, and 0.5 by 0.8 gives 0.5.
    ScaleEvenlyInParent(*this, [](Vec2 room) { return std::clamp(std::min(room.x, room.y), 0.f, 1.f); });
}

void UprightLayout::Describe(Type<UprightLayout>& type) {
    type.Field("anchor", &UprightLayout::anchor)
        .Field("anchorMax", &UprightLayout::anchorMax)
        .Field("position", &UprightLayout::position)
        .Field("size", &UprightLayout::size)
        .Field("scale", &UprightLayout::scale)
        .Field("narrowerThan", &UprightLayout::narrowerThan)
        .Field("narrowAnchor", &UprightLayout::narrowAnchor)
        .Field("narrowPosition", &UprightLayout::narrowPosition)
        .Field("narrowSize", &UprightLayout::narrowSize)
        .Field("narrowScale", &UprightLayout::narrowScale)
        .Field("slimmerThan", &UprightLayout::slimmerThan)
        .Field("slimPosition", &UprightLayout::slimPosition)
        .Field("slimScale", &UprightLayout::slimScale);
}

void UprightLayout::Apply() {
    if (!IsActiveAndEnabled()) return;
    const ScreenShape now = ShapeOfScreen(narrowerThan);
    const bool slimNow = now == ScreenShape::Upright && IsSlim();
    // Without a change of shape nothing is written, so what a game sets on the object meanwhile
    // stays.
    if (now == shape && slimNow == slim) return;
    shape = now;
    slim = slimNow;
    if (now == ScreenShape::Sideways) {
        // Relies on an earlier pass having stored the sideways layout. Emptying it makes the next
        // departure record the layout afresh.
        Take(*std::exchange(sideways, std::nullopt));
        return;
    }
    RectTransform& box = rect();
    // Stored only when leaving the sideways shape; a switch between the other shapes must not
    // record their layout as the original.
    if (!sideways)
        sideways = Place{box.anchorMin(), box.anchorMax(),          box.anchoredPosition(),
                         box.sizeDelta(), transform().localScale(), box.size()};
    const bool upright = now == ScreenShape::Upright;
    const Vec2 at = upright ? anchor : narrowAnchor, placeSize = upright ? size : narrowSize;
    // A negative coordinate in anchorMax means no stretching: both anchors then share one point,
    // as they do in the narrow layout.
    const Vec2 reach = upright && anchorMax.x >= 0 && anchorMax.y >= 0 ? anchorMax : at;
    // Slim is a variant of upright: it replaces position and scale but keeps the upright anchors
    // and size.
    const float grows = slim ? slimScale : upright ? scale : narrowScale;
    // A zero size stands for the sideways size, but only with both anchors on one point. Between
    // stretched anchors zero is a real value: the box ends flush with them.
    Take({at,
          reach,
          slim      ? slimPosition
          : upright ? position
                    : narrowPosition,
          placeSize == Vec2::Zero && reach == at ? sideways->size : placeSize,
          {grows, grows, sideways->scale.z}});
}

bool UprightLayout::IsSlim() const {
    const Vec2 screen = Screen::Size();
    // Multiplied out to avoid dividing by the height: with a limit of 0.5, a screen of 400 by 1000
    // is slim, as 400 is less than 500.
    return screen.x < slimmerThan * screen.y;
}

void UprightLayout::Take(const Place& place) {
    RectTransform& box = rect();
    // Anchors go first, since the size delta and the anchored position are relative to them.
    box.SetAnchors(place.anchorMin, place.anchorMax);
    box.SetSizeDelta(place.sizeDelta);
    box.SetAnchoredPosition(place.anchoredPosition);
    transform().SetLocalScale(place.scale);
}

void SafeAreaFitter::Apply() {
    const Vec2 perPixel{1 / Screen::Size().x, 1 / Screen::Size().y};
    // Anchors are shares of the screen: a safe area from 100 to 1900 on a height of 2000 gives
    // 0.05 and 0.95.
    const Vec2 low = Screen::SafeArea().min() * perPixel;
    const Vec2 high = Screen::SafeArea().max() * perPixel;
    if (rect().anchorMin() == low && rect().anchorMax() == high) return;
    rect().SetAnchors(low, high);
    // Zero offsets put the edges exactly on the new anchors.
    rect().SetOffsets({}, {});
}

}  // namespace engine
