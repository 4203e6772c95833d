#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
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

int Dropdown::value() const { return std::max(std::min(chosen, static_cast<int>(options.size()) - 1), 0); }

std::string Dropdown::ChosenText() const { return options.empty() ? "" : options[value()]; }

void Dropdown::SetValue(int index) {
    const int before = value();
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

    GridLayoutGroup& grid = list->AddComponent<GridLayoutGroup>();
    grid.cellSize = kOptionSize;
    grid.spacing = {kGap, kGap};
    grid.rows = Math::FloorToInt(canvas.rect().size().y / (kOptionSize.y + kGap));
    grid.childAlignment = TextAnchor::MiddleCenter;
    for (int index = 0; index < std::ssize(options); ++index) AddOption(index);
}

void Dropdown::AddOption(int index) {
    SceneObject& option = list->AddChild(options[index]);
    Image& face = option.AddComponent<Image>();
    face.cornerRadius = kGap;
    if (index == value()) face.color = kChosenColor;
    option.AddComponent<Button>().onClick.Add(this, [this, index] {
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
