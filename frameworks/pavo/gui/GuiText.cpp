/*
 * Builds a text component from a JSON description and fills it with entries of the string table.
 * The constructor makes the box, styles it and sets the first text; later texts are looked up by
 * id and end in SetTextRaw. Two timed effects, a count and a cycle of items, keep their state in
 * optionals that Update advances. ScreenTraits decides how the box is made, so it must give Free
 * the same answer as it gave the constructor.
 */
#include "frameworks/pavo/gui/GuiText.h"

#include <array>
#include <cmath>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/ControlDescription.h"
#include "frameworks/pavo/kinetra/DataAnimation.h"
#include "frameworks/pavo/kinetra/TextureGroup.h"
#include "frameworks/pavo/screens/ScreenTraits.h"
#include "frameworks/pavo/util/Common.h"
#include "platform/core/Strings.h"
#include "platform/ui/GraphicEffect.h"
#include "platform/ui/Text.h"

namespace Pavo {
namespace {

using namespace engine;

constexpr std::string_view kEmptyId = "STR_EMPTY";
constexpr std::string_view kLoadingId = "STR_LOADER_LOADING1";
constexpr int kDefaultSide = 50;
constexpr Vec2 kDefaultLinkedBox{100, 50};
constexpr int kDefaultFontSize = 20;

/// By vertical code, then horizontal. Where the box comes from a clip, the codes are in the engine's own order.
constexpr std::array TEXT_ALIGNMENTS{
    TextAnchor::UpperLeft,  TextAnchor::UpperRight,  TextAnchor::UpperCenter,  //
    TextAnchor::LowerLeft,  TextAnchor::LowerRight,  TextAnchor::LowerCenter,  //
    TextAnchor::MiddleLeft, TextAnchor::MiddleRight, TextAnchor::MiddleCenter,
};

const DescriptionTraits& Traits() { return ScreenTraits::Current().description; }

// For example, "size" becomes "size_ltr" or "size_rtl", so a description can differ by reading
// direction.
std::string ByDirection(const std::string& key) { return key + (SApplication::isLTR() ? "_ltr" : "_rtl"); }

TextAnchor AlignmentOf(const ControlDescription& description) {
    const bool inEngineOrder = Traits().textBoxFromClip;
    const int vertical = description.Number(inEngineOrder ? "valign" : "vAlign", 1);
    const int horizontal = description.Number(ByDirection(inEngineOrder ? "align" : "hAlign"), 1);
    // Checked before the index is formed, as the table lookup has no check of its own. The
    // exception leaves the constructor, so no control is made.
    if (vertical < 0 || vertical > 2 || horizontal < 0 || horizontal > 2) {
        throw FormatError("an alignment must be 0, 1 or 2");
    }
    // Vertical 1 with horizontal 2 gives 1 * 3 + 2 = 5, which is LowerCenter in the table; in
    // engine order, 5 is itself the anchor's value.
    const int index = vertical * 3 + horizontal;
    return inEngineOrder ? static_cast<TextAnchor>(index) : TEXT_ALIGNMENTS[index];
}

/// The size at which a clip shows its first picture.
Vec2 BoxOf(const std::string& clipName) {
    const auto animation = SApplication::GetAnimationData(clipName);
    if (!animation || animation->layers.empty()) return kDefaultLinkedBox;
    const std::optional<DataAsset>& asset = animation->layers.front().frames.front().asset;
    if (!asset || !asset->dataImageRef) return kDefaultLinkedBox;
    // Adding a half before the floor rounds to the nearest whole: a side of 101 at scale 0.5 is
    // 50.5, and gives 51.
    return {std::floor(asset->dataImageRef->width * asset->scaleX + 0.5f),
            std::floor(asset->dataImageRef->height * asset->scaleY + 0.5f)};
}

// No value means that the id is missing; an entry that holds an empty string still counts as
// found.
std::optional<std::string> FindString(std::string_view id) {
    const Json* entry = SApplication::strings().Find(id);
    if (!entry) return std::nullopt;
    return Traits().plainStrings ? entry->StringOr("") : Common::GetString(*entry, "value");
}

std::optional<std::string> FindStringOrWarn(std::string_view id) {
    std::optional<std::string> value = FindString(id);
    if (!value) SApplication::Warn("Id text [" + engine::Strings::Excerpt(id) + "] not found!");
    return value;
}

}  // namespace

GuiText::GuiText(DisplayObject& display, std::string name, const Json& data) : GuiControl(display, std::move(name)) {
    type = TYPE_TEXT;
    // ApplyStyle and SetText write to m_text, so it has to exist first.
    CreateText(data);
    ApplyStyle(data);
    SetText(ControlDescription(data).Optional("string"));
}

void GuiText::CreateText(const Json& data) {
    const ControlDescription description(data);
    Ref<SceneObject> box = gameObject();
    if (Traits().textBoxFromClip) {
        // The text gets a child object here, which Free destroys; otherwise it sits on the
        // control's own object.
        box = box->AddChild("GuiControlText");
        box->rect().SetSizeDelta(BoxOf(description.Optional("link")));
    } else {
        box->rect().SetSizeDelta({static_cast<float>(description.Number("width", kDefaultSide)),
                                  static_cast<float>(description.Number("height", kDefaultSide))});
        SetInteractive(false);
    }
    m_text = box->AddComponent<Text>();
    m_text->raycastTarget = false;
}

void GuiText::ApplyStyle(const Json& data) {
    const ControlDescription description(data);
    m_fontName = description.Optional(ByDirection("font"));
    if (const auto font = SApplication::fonts().find(m_fontName); font != SApplication::fonts().end()) {
        m_text->font = font->second;
    } else {
        SApplication::Error("Font no found [" + engine::Strings::Excerpt(m_fontName) + "] clip >> " +
                            engine::Strings::Excerpt(name()));
    }
    m_text->fontSize = static_cast<float>(description.Number(ByDirection("size"), kDefaultFontSize));
    m_text->alignment = AlignmentOf(description);
    m_text->wrap = description.Flag("wordWrap");
    m_text->color = Common::ParseColor(description.Optional("color"));
}

void GuiText::SetTextRaw(std::string txt) {
    if (m_text) m_text->text = std::move(txt);
}

void GuiText::SetText(std::string_view textId, std::string_view addText) {
    std::optional<std::string> value = FindStringOrWarn(textId);
    // With a missing id, addText is dropped as well as the entry.
    SetTextRaw(value ? value->append(addText) : "");
}

void GuiText::SetTextReplace(std::string_view textId, std::string_view find, const Replacement& replace) {
    SetTextRaw(Strings::Replace(FindStringOrWarn(textId).value_or(""), find, replace.text));
}

void GuiText::SetTextReplaceGroup(std::string_view textId, const std::vector<std::string>& find,
                                  const std::vector<Replacement>& replace) {
    if (find.size() != replace.size()) {
        SApplication::Warn("GuiText::SetTextReplaceGroup: array inputs do not have the same length.");
        return;
    }
    std::optional<std::string> value = FindString(textId);
    if (!value) return;
    // With find {"a", "b"} and replacements {"b", "c"}, an "a" becomes "b" and then "c", so the
    // order matters.
    for (std::size_t i = 0; i < find.size(); ++i) *value = Strings::Replace(*value, find[i], replace[i].text);
    // Not every game's table has the empty entry.
    SetTextRaw(FindString(kEmptyId).value_or("") + *value);
}

const std::string& GuiText::GetText() const { return m_text->text; }

void GuiText::SetColor(Color color) {
    if (m_text) m_text->color = color;
}

Outline& GuiText::strokeLine() { return m_text->object().GetOrAddComponent<Outline>(); }

void GuiText::SetTextAnimation(int min, int max, float time, float delay) {
    m_count = Count{.from = min, .to = max, .duration = time, .delay = delay};
    SetText(kEmptyId, std::to_string(min));
}

void GuiText::SetTextAnimationReplace(float time, std::vector<std::string> data) {
    // A running count would keep the cycle waiting, as Update serves the count first.
    m_count.reset();
    m_cycle.reset();
    if (data.empty()) return;
    SetText(kLoadingId, data.front());
    m_cycle = Cycle{.items = std::move(data), .period = time};
}

void GuiText::Update(float dt) {
    if (m_count) {
        UpdateCount(dt);
    } else if (m_cycle) {
        UpdateCycle(dt);
    }
}

void GuiText::UpdateCount(float dt) {
    Count& count = *m_count;
    // The max below ends the delay at exactly 0, so this test is exact. The frame that uses up the
    // delay counts nothing.
    if (count.delay != 0) {
        count.delay = std::max(count.delay - dt, 0.f);
        return;
    }
    count.elapsed += dt;
    // A duration of 0 ends here, so the division below never sees it. The reset destroys what
    // `count` refers to, hence the return.
    if (count.elapsed >= count.duration) {
        SetText(kEmptyId, std::to_string(count.to));
        m_count.reset();
        return;
    }
    // The subtraction is done in 64 bits because the difference of two ints may not fit an int.
    // From 0 to 120 in 1000, an elapsed 250 shows 250 * 120 / 1000 = 30.
    const auto span = static_cast<float>(std::int64_t{count.to} - count.from);
    SetText(kEmptyId, std::to_string(Math::ToInt(std::floor(count.elapsed * span / count.duration + count.from))));
}

void GuiText::UpdateCycle(float dt) {
    Cycle& cycle = *m_cycle;
    cycle.elapsed += dt;
    if (cycle.elapsed < cycle.period) return;
    // The excess is dropped, and one update moves one item at most: a period of 300 with steps of
    // 200 changes after 400, then starts from 0.
    cycle.elapsed = 0;
    cycle.index = (cycle.index + 1) % cycle.items.size();
    SetText(kLoadingId, cycle.items[cycle.index]);
}

void GuiText::Free() {
    if (m_text && Traits().textBoxFromClip) Destroy(m_text->object());
    m_text = nullptr;
    m_count.reset();
    m_cycle.reset();
    GuiControl::Free();
}

}  // namespace Pavo
