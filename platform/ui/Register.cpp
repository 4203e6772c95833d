/*
 * Hands the UI's component types to the type registry in one chain of Add calls.
 */
#include "platform/ui/Register.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/GestureMovers.h"
#include "platform/ui/GraphicEffect.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/OnScreenStick.h"
#include "platform/ui/PagedScrollView.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SoftMask.h"
#include "platform/ui/SwipeTrigger.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace engine {

// Only what is named here gets registered by this call, so a new component needs a place in the
// list and its header above. Raycaster and ColliderRaycaster are left out: they have pure virtual
// methods, so no object can be made of them, and their concrete classes stand in the list instead.
// Graphic, which RawImage names as its base in Describe, is not in it either.
void RegisterUi(TypeRegistry& types) {
    types.Add<Canvas, CanvasScaler, CanvasGroup, Mask, RectMask, SoftMask>()
        .Add<Image, RawImage, Text, Shadow, Outline>()
        .Add<HorizontalLayoutGroup, VerticalLayoutGroup, TurningLayoutGroup, GridLayoutGroup, LayoutElement>()
        .Add<ContentSizeFitter, AspectRatioFitter, CoverFitter, FitInsideFitter, UprightLayout, SafeAreaFitter>()
        .Add<GraphicRaycaster, PhysicsRaycaster, Physics2DRaycaster, EventTrigger, DragToMove, TwistToRotate>()
        .Add<Selectable, Button, Toggle, ToggleGroup, Slider, InputField, Dropdown>()
        .Add<ScrollView, PagedScrollView, Scrollbar, OnScreenStick, SwipeTrigger>();
}

}  // namespace engine
