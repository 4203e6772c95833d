/*
 * Runs the numbers laid over a colour-by-number picture and the swatches that go with them. The
 * state manager collects the number elements at start and has each read its region from the region
 * map; painting a region then hides the numbers whose region text matches, and snapshots of their
 * visibility allow undo. Other components tie the numbers to the camera's zoom, write the layout
 * out as text and fit the swatch row to a picture's colours. An automatic tool paints a whole
 * picture by driving the same palette, tap and check steps, and relies on the order in which the
 * elements were collected.
 */
#include "games/colouring/cbn/ColourByNumber.h"

#include <fmt/format.h>

#include "container/Debug.h"
#include "games/colouring/app/MainManager.h"
#include "games/colouring/data/RegionTable.h"
#include "games/colouring/paint/ScreenCameraController.h"
#include "games/colouring/painting/Colors.h"
#include "games/colouring/painting/PaintingScene.h"
#include "platform/core/Strings.h"
#include "platform/core/math/Math.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"

namespace VelmoraColoring {

using namespace engine;

namespace {

// An orthographic size: smaller means closer, so at 300 the numbers show and at 310 they are
// hidden.
constexpr float kZoomedInBelow = 310;
constexpr float kSwatchWidth = 53.5f;
// Up to this many swatches need no swipe indicator, and those past it are hidden when colouring by
// number ends.
constexpr int kPlainSwatches = 8;

}  // namespace

void CBNElement::Describe(Type<CBNElement>& type) {
    type.Field("visibleState", &CBNElement::visibleState)
        .Field("region", &CBNElement::region)
        .Field("color", &CBNElement::color)
        .Field("paintCamera", &CBNElement::paintCamera)
        .Method("CheckElement", &CBNElement::CheckElement)
        .Method("RevertState", &CBNElement::RevertState);
}

// Switches only the renderer, so the object stays active and keeps receiving updates and checks.
void CBNElement::ShowNumber(bool shown) {
    if (const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>()) renderer->SetEnabled(shown);
}

void CBNElement::OnStart() {
    if (transform().ChildCount() > 0) transform().Child(0).object().SetActive(false);
    // With a camera the number starts hidden and OnUpdate decides by zoom; without one it shows
    // from the start.
    ShowNumber(!paintCamera);
    visibleState = true;
}

void CBNElement::OnUpdate() {
    if (paintCamera) ShowNumber(paintCamera->orthographicSize < kZoomedInBelow);
}

// Takes the map as centred on the world origin at one unit a pixel. On a 1024 by 1024 map an
// element at (-100, 50) reads pixel (412, 562). The element must therefore stand inside its own
// region, as that single pixel decides which region it belongs to.
void CBNElement::SetRegionColor(const Texture& tex) {
    const Vec3 place = transform().position();
    const int px = Math::ToInt(place.x + static_cast<float>(tex.width() / 2));
    const int py = Math::ToInt(place.y + static_cast<float>(tex.height() / 2));
    region = RegionColorText(tex.bitmap().GetPixel(px, py));
    dataLoaded = true;
}

void CBNElement::CheckElement(const std::string& regionAndColor) {
    // Only the text before the first '#' is compared, so a caller may pass a region alone or a
    // region with its colour.
    if (Strings::Split(regionAndColor, '#').at(0) != region) return;
    visibleState = false;
    ShowNumber(false);
}

void CBNElement::RevertState(bool state) {
    Debug::Log(std::string("REVERT STATE: ") + (state ? "True" : "False"));
    visibleState = state;
    ShowNumber(state);
}

void CBNElementStateManager::Describe(Type<CBNElementStateManager>& type) {
    type.Field("elementHolders", &CBNElementStateManager::elementHolders)
        .Method("AddState", &CBNElementStateManager::AddState)
        .Method("RevertElementStates", &CBNElementStateManager::RevertElementStates);
}

void CBNElementStateManager::OnStart() {
    const Ref<SceneObject> sceneObject = SceneObject::Find("PaintingScene");
    const Ref<PaintingScene> scene = sceneObject ? sceneObject->GetComponent<PaintingScene>() : nullptr;
    const Ref<Texture> map = scene ? scene->RegionTexture() : nullptr;
    elements.clear();
    // Elements are kept in holder order and then child order, which the automatic tool depends on.
    // Without a region map they are still collected for undo, but their regions stay unread.
    for (const Ref<SceneObject>& holder : elementHolders) {
        if (!holder) continue;
        for (const Ref<Transform>& child : holder->transform().Children()) {
            const Ref<CBNElement> element = child->object().GetComponent<CBNElement>();
            if (!element) continue;
            elements.push_back(element);
            if (map) element->SetRegionColor(*map);
        }
    }
}

// Takes a snapshot of all elements, so it has to run before the change it should undo: AddState,
// then CheckElement hides a number, then RevertElementStates shows it again.
void CBNElementStateManager::AddState() {
    CBNElementState state;
    for (const Ref<CBNElement>& element : elements) {
        if (element) state.AddElementState(element->object().name(), element->visibleState);
    }
    undoStates.push_back(std::move(state));
}

// Goes back one snapshot and drops it; with none left it does nothing.
void CBNElementStateManager::RevertElementStates() {
    if (undoStates.empty()) return;
    for (const auto& [name, visible] : undoStates.back().elementStates) {
        for (const Ref<CBNElement>& element : elements) {
            if (!element || element->object().name() != name) continue;
            element->RevertState(visible);
            // States are matched by object name and the first match takes the value, so names have
            // to be unique across the holders for undo to reach the right element.
            break;
        }
    }
    undoStates.pop_back();
}

void CBNZoomManager::Describe(Type<CBNZoomManager>& type) {
    type.Field("hideableElements", &CBNZoomManager::hideableElements);
}

// From the next update the zoom decides whether these numbers show. Passing no camera ends that
// and leaves each number as it last was.
void CBNZoomManager::SetHideableElementsCamera(Ref<Camera> paintCamera) {
    for (const Ref<CBNElement>& element : hideableElements) {
        if (element) element->paintCamera = paintCamera;
    }
}

void CBNDataGatherer::Describe(Type<CBNDataGatherer>& type) {
    type.Field("cbnData", &CBNDataGatherer::cbnData).Method("GatherData", &CBNDataGatherer::GatherData);
}

// Writes one entry a group, as colour#region*region, with '!' between groups: two groups give
// c1#r1*r2!c2#r3. The group named "reference" is left out. The result is stored only at the end,
// so cbnData never holds a half-built text.
Routine CBNDataGatherer::GatherData() {
    std::string data;
    for (const Ref<Transform>& group : transform().Children()) {
        if (!group || group->object().name() == "reference") continue;
        const Ref<CBNElement> first =
            group->ChildCount() > 0 ? group->Child(0).object().GetComponent<CBNElement>() : nullptr;
        // The first child speaks for the whole group, so all elements of a group are expected to
        // share its colour.
        data += (first ? first->GetColor() : "") + "#";
        for (const Ref<Transform>& child : group->Children()) {
            const Ref<CBNElement> element = child->object().GetComponent<CBNElement>();
            if (!element) continue;
            // The state manager reads the regions when it starts, which may be later in this frame.
            if (!element->DataLoaded()) co_await NextFrame();
            data += element->GetRegion() + "*";
        }
        // Drops the '*' after the last region before the group is closed.
        data.pop_back();
        data += "!";
    }
    if (!data.empty()) data.pop_back();
    cbnData = data;
}

void CBNScrollview::Describe(Type<CBNScrollview>& type) {
    type.Field("scrollRect", &CBNScrollview::scrollRect)
        .Field("cbnButtons", &CBNScrollview::cbnButtons)
        .Field("swipeIndicatorLeft", &CBNScrollview::swipeIndicatorLeft)
        .Field("cbnSwatchNumbers", &CBNScrollview::cbnSwatchNumbers)
        .Field("contentView", &CBNScrollview::contentView)
        .Method("SetScrollviewSize", &CBNScrollview::SetScrollviewSize)
        .Method("EnableColorbyNumbers", &CBNScrollview::EnableColorbyNumbers)
        .Method("DisableColorbyNumbers", &CBNScrollview::DisableColorbyNumbers);
}

void CBNScrollview::CollectSwatches() {
    collected = true;
    if (scrollRect) scrollRect->horizontal = true;
    if (!contentView) return;
    const int count = contentView->transform().ChildCount();
    Debug::Log(fmt::format("{}", count));
    // The list only grows, so extra swatches set in the scene are kept.
    if (cbnButtons.size() < static_cast<std::size_t>(count)) cbnButtons.resize(count);
    for (int i = 0; i < count; ++i) {
        Debug::Log(fmt::format("{}", i));
        // Slot 0 is not taken from the content; it keeps the swatch set on the field.
        if (i >= 1) cbnButtons[i] = &contentView->transform().Child(i).object();
    }
    cbnSwatchNumbers.clear();
    for (const Ref<SceneObject>& swatch : cbnButtons) {
        const bool hasLabel = swatch && swatch->transform().ChildCount() > 2;
        // The label is the third child. A swatch without one gets an empty entry, which keeps both
        // lists at the same indices.
        cbnSwatchNumbers.emplace_back(hasLabel ? &swatch->transform().Child(2).object() : nullptr);
    }
}

void CBNScrollview::SetScrollviewSize(int numColors) {
    // Twelve colours give a width of 642; the height is kept.
    if (contentView) contentView->rect().SetSize({numColors * kSwatchWidth, contentView->rect().size().y});
}

void CBNScrollview::EnableColorbyNumbers(const std::string& cbnColors) {
    if (!collected) CollectSwatches();
    const std::vector<std::string> parts = Strings::Split(cbnColors, ',');
    const int n = static_cast<int>(parts.size());
    // The number of colours decides how many swatches show. With 12 colours and 20 swatches, the
    // first 12 are switched on and the other 8 off. Colours beyond the last swatch are ignored.
    for (int k = 0; k < static_cast<int>(cbnButtons.size()); ++k) {
        if (cbnButtons[k]) cbnButtons[k]->SetActive(k < n);
    }
    for (const Ref<SceneObject>& label : cbnSwatchNumbers) {
        if (label) label->SetActive(true);
    }
    for (int k = 0; k < n && k < static_cast<int>(cbnButtons.size()); ++k) {
        const Ref<ColorButton> button = cbnButtons[k] ? cbnButtons[k]->GetComponent<ColorButton>() : nullptr;
        if (!button) continue;
        // A colour that does not read keeps the swatch's own.
        if (const std::optional<Color> color = Color::Parse(Strings::Trim(parts[k]))) button->UpdateColor(*color);
    }
    if (swipeIndicatorLeft) swipeIndicatorLeft->SetActive(n > kPlainSwatches);
}

void CBNScrollview::DisableColorbyNumbers() {
    // The labels are known only after collecting, so this also works when colouring by number was
    // never enabled. An absent first swatch causes a fresh collection.
    if (!collected || cbnButtons.empty() || !cbnButtons[0]) CollectSwatches();
    for (int k = kPlainSwatches; k < static_cast<int>(cbnButtons.size()); ++k) {
        if (cbnButtons[k]) cbnButtons[k]->SetActive(false);
    }
    for (const Ref<SceneObject>& label : cbnSwatchNumbers) {
        if (label) label->SetActive(false);
    }
}

void CBNAutoColorTool::Describe(Type<CBNAutoColorTool>& type) {
    type.Field("runSetup", &CBNAutoColorTool::runSetup)
        .Field("runTool", &CBNAutoColorTool::runTool)
        .Field("paintDelay", &CBNAutoColorTool::paintDelay);
}

// The two flags act as one-shot switches and are cleared after each update. Setup comes first, so
// both may be set in the same frame.
void CBNAutoColorTool::OnUpdate() {
    if (runSetup) {
        painting = FindComponent<PaintingScene>();
        numbers = FindComponent<CBNElementStateManager>();
        palette = FindComponent<ColorButtonGroup>();
    }
    if (runTool) AutoColor();
    runSetup = runTool = false;
}

void CBNAutoColorTool::AutoColor() {
    if (!painting || !numbers || !palette || !painting->camController || !painting->camController->camera) return;
    // Hidden swatches are included, since leaving them out would shift the pairing of buttons and
    // numbers.
    const std::vector<Ref<ColorButton>> buttons =
        palette->object().GetComponentsInChildren<ColorButton>(Inactive::Include);
    Ref<ColorButton> current;
    int b = -1;
    const auto spriteName = [](const SceneObject& object) {
        const Ref<SpriteRenderer> renderer = object.GetComponent<SpriteRenderer>();
        return renderer && renderer->sprite ? renderer->sprite->name() : std::string();
    };
    const auto labelSprite = [](const ColorButton& button) {
        const Transform& place = button.transform();
        const Ref<Image> label = place.ChildCount() > 2 ? place.Child(2).object().GetComponent<Image>() : nullptr;
        return label && label->sprite ? label->sprite->name() : std::string();
    };
    for (int k = 0; k < static_cast<int>(numbers->elements.size()); ++k) {
        const Ref<CBNElement> element = numbers->elements[k];
        if (!element) continue;
        // A change of number sprite moves on by exactly one button, with no search. Elements must
        // thus be grouped by number in the order of the buttons. With sprites 1, 1, 2 and a delay
        // of 0.5, the first two use button 0 at 0 and 0.5 s and the third uses button 1 at 1 s.
        if (!current || labelSprite(*current) != spriteName(element->object())) {
            // When the buttons run out no more elements are scheduled, but those already started
            // still get painted.
            if (++b >= static_cast<int>(buttons.size())) return;
            current = buttons[b];
        }
        StartRoutine(PaintElement(k * paintDelay, current, element));
    }
}

Routine CBNAutoColorTool::PaintElement(float delay, Ref<Component> button, Ref<CBNElement> element) {
    co_await Seconds(delay);
    const Ref<ColorButton> colour = button.As<ColorButton>();
    // Checked after the wait, because the scene may have changed or gone in the meantime.
    if (!colour || !element || !palette || !painting || !painting->camController) co_return;
    // The colour has to be chosen before the tap, which paints with the current one.
    palette->ColorButtonPressed(*colour);
    ScreenCameraController& controller = *painting->camController;
    // Worked out only now, so a camera that moved during the wait is taken into account.
    const Vec3 screen = controller.camera->WorldToScreenPoint(element->transform().position());
    controller.Tap({screen.x, screen.y});
    if (const Ref<MainManager> main = MainManager::Instance()) {
        // Reads the controller's pixel after the tap and hides the number only if the region there
        // is the element's own.
        element->CheckElement(RegionColorText(main->GetRegionColorOfPoint(controller.firstPointPixel)));
    }
}

}  // namespace VelmoraColoring
