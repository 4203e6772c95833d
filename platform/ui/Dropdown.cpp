/*
 * Shows a dropdown's options in a temporary list under the root canvas. A tap leads to Open, which
 * builds a shade with its own canvas and raycaster, asks OptionPlaces for a rectangle per option
 * and puts a button in each. Choosing one closes the list and goes through SetValue; a tap on the
 * shade or disabling the control just closes it. The list reference is also the sign that it is
 * open.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/core/math/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Raycaster.h"

namespace engine {
namespace {

constexpr int kAboveEverything = 30000;
constexpr Vec2 kOptionSize{280, 56};
constexpr float kGap = 8;
constexpr float kFontSize = 26;
constexpr Color kShade{0, 0, 0, 0.6f};
constexpr Color kChosenColor{1, 0.9f, 0.5f, 1};

}  // namespace

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Selectable>()
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::chosen)
        .Method("value", &Dropdown::SetValue)
        .Field("captionText", &Dropdown::captionText)
        .Field("onValueChanged", &Dropdown::onValueChanged);
}

// The upper bound is applied first, so that no options, with a bound of -1, still come out as 0.
// std::clamp does not allow such crossed bounds.
int Dropdown::value() const { return std::max(std::min(chosen, static_cast<int>(options.size()) - 1), 0); }

std::string Dropdown::ChosenText() const { return options.empty() ? "" : options[value()]; }

void Dropdown::SetValue(int index) {
    const int before = value();
    // Storing the raw index and reading it back through value() clamps it: with three options, 7
    // becomes 2, which is no change if 2 was chosen before.
    chosen = index;
    chosen = value();
    if (captionText) captionText->text = ChosenText();
    if (chosen != before) onValueChanged.Raise(value());
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    const Ref<Canvas> canvas = Canvas::Of(object());
    if (canvas && IsInteractable() && !list) Open(canvas->root());
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::Advance(float seconds) {
    Selectable::Advance(seconds);
    // Repeated each frame because options and the chosen index can also be set as fields, past
    // SetValue.
    if (captionText) captionText->text = ChosenText();
}

void Dropdown::Open(Canvas& canvas) {
    list = canvas.object().AddChild("Dropdown List");
    list->rect().Stretch();
    Canvas& onTop = list->AddComponent<Canvas>();
    onTop.overrideSorting = true;
    onTop.sortingOrder = kAboveEverything;
    list->AddComponent<GraphicRaycaster>();
    list->AddComponent<Image>().color = kShade;
    Button& outside = list->AddComponent<Button>();
    outside.transition = Transition::None;
    outside.onClick.Add(this, &Dropdown::Close);

    // Measured in the list's space, so the list must have been stretched by now.
    const std::vector<Rect> places = OptionPlaces(static_cast<int>(options.size()));
    for (int index = 0; index < std::ssize(options); ++index) AddOption(index, places[index]);
}

// In the list's space, which covers the canvas: a column from the control's lower edge down, or from its upper edge
// up where there is more room above; when the room on that side holds fewer options than there are, further columns
// beside the first, kept inside the canvas.
std::vector<Rect> Dropdown::OptionPlaces(int count) const {
    const Rect room = list->rect().rect();
    const std::array<Vec3, 4> corners = object().rect().WorldCorners();
    const Vec2 low = list->transform().InverseTransformPoint(corners[0]).xy();
    const Vec2 high = list->transform().InverseTransformPoint(corners[2]).xy();
    const Vec2 size{std::max(high.x - low.x, kOptionSize.x), kOptionSize.y};
    const Vec2 step = size + Vec2{kGap, kGap};

    const float below = low.y - room.y - kGap, above = room.yMax() - high.y - kGap;
    // A step is 56 plus a gap of 8, so five options need 5 * 64 - 8 = 312 units below.
    const bool down = below >= static_cast<float>(count) * step.y - kGap || below >= above;
    // The gap is added since the last row needs none after it: 312 units hold (312 + 8) / 64 = 5
    // rows. The larger room is right even when going down with more room above, as all options
    // then fit below and count limits the rows. At least one row keeps the divisions below valid.
    const int rows = std::clamp(Math::FloorToInt((std::max(below, above) + kGap) / step.y), 1, std::max(count, 1));
    // Rounds up: 12 options in rows of 5 take 3 columns.
    const int columns = (count + rows - 1) / rows;
    const float width = static_cast<float>(columns) * step.x - kGap;
    // The left edge wins: columns wider than the room start there and run over on the right.
    const float left = std::max(room.x, std::min(low.x, room.xMax() - width));

    std::vector<Rect> places;
    for (int index = 0; index < count; ++index) {
        const float x = left + static_cast<float>(index / rows) * step.x;
        const float along = static_cast<float>(index % rows) * step.y + kGap;
        // A rectangle's y is its lower edge, so going down also takes off the option's height.
        const float y = down ? low.y - along - size.y : high.y + along;
        places.push_back({x, y, size.x, size.y});
    }
    return places;
}

void Dropdown::AddOption(int index, Rect place) {
    SceneObject& option = list->AddChild(options[index]);
    RectTransform& box = option.rect();
    const Vec2 anchor = list->rect().rect().center();
    box.SetPivot({0, 0});
    box.SetSize(place.size());
    // Turns a place in the list's space into an offset from its centre; the zero pivot makes that
    // the offset of the lower-left corner.
    box.SetAnchoredPosition(place.min() - anchor);
    Image& face = option.AddComponent<Image>();
    face.cornerRadius = kGap;
    if (index == value()) face.color = kChosenColor;
    option.AddComponent<Button>().onClick.Add(this, [this, index] {
        // Closed first, so that handlers of onValueChanged already find the list gone.
        Close();
        SetValue(index);
    });

    Text& label = option.AddChild("Label").AddComponent<Text>();
    label.rect().Stretch();
    label.text = options[index];
    label.color = Color::Black;
    label.alignment = TextAnchor::MiddleCenter;
    label.bestFit = true;
    label.maxSize = kFontSize;
}

void Dropdown::Close() { Destroy(std::exchange(list, nullptr)); }

}  // namespace engine
