/*
 * Turns a test's target into scene objects and answers what a player could see, read or touch
 * there, working from the scene trees without drawing. Matches picks the candidates by name, and
 * the other queries take one object each. TryToReach either gives a point for a finger or explains
 * in words why there is none. DescribeScreen prints the active objects as an indented, shortened
 * tree through two helpers that call each other. Nothing is kept between calls, so an answer holds
 * just for the moment of asking.
 */
#include "testing/rig/Sight.h"

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Locate.h"
#include "platform/ui/Pointers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace rig::Sight {
namespace {

using namespace engine;

constexpr int kMaxDescribedObjects = 80;
constexpr int kMaxDescribedSiblings = 12;

// The rest after the name must be nothing or exactly one "(Clone)": "Coin" answers for "Coin" and
// "Coin(Clone)", but not for "Coin2" or "Coin(Clone)(Clone)".
bool AnswersTo(const SceneObject& object, std::string_view name) {
    constexpr std::string_view kClone = "(Clone)";
    const std::string_view own = object.name();
    return own.starts_with(name) && (own.size() == name.size() || own.substr(name.size()) == kClone);
}

/// Whether the last name is the object's, and the others are among its ancestors' in that order.
bool AnswersTo(const SceneObject& object, std::span<const std::string> names) {
    if (!AnswersTo(object, names.back())) return false;
    std::size_t left = names.size() - 1;
    // Taking the nearest ancestor that fits leaves the most ancestors for the names still to find.
    // For "Shop/Close", a Close in Shop/Panel passes over Panel, and Shop brings `left` from 1 to
    // 0.
    for (Ref<SceneObject> above = object.parent(); above && left > 0; above = above->parent()) {
        if (AnswersTo(*above, names[left - 1])) --left;
    }
    return left == 0;
}

void Describe(SceneObject& object, int depth, std::vector<std::string>& lines);

void DescribeActive(std::vector<Ref<SceneObject>> siblings, int depth, std::vector<std::string>& lines) {
    // An inactive object goes with its whole subtree, and is not counted in "and N more" either.
    std::erase_if(siblings, [](const Ref<SceneObject>& object) { return !object->IsActive(); });
    const int count = static_cast<int>(siblings.size());
    // Roots are listed in full, and the limit holds below them: of 15 active children 12 are
    // described, followed by "and 3 more".
    const int listed = depth == 0 ? count : std::min(count, kMaxDescribedSiblings);
    for (int i = 0; i < listed; ++i) Describe(*siblings[i], depth, lines);
    if (listed < count) lines.push_back(fmt::format("{:{}}and {} more", "", 2 * depth + 2, count - listed));
}

void Describe(SceneObject& object, int depth, std::vector<std::string>& lines) {
    std::string line = fmt::format("{:{}}{}", "", 2 * depth + 2, object.name());
    // A hidden object still has its children described below, since they may show by themselves.
    if (!IsShown(object)) {
        line += " (hidden)";
    } else if (const std::optional<Rect> area = AreaOf(object); area && area->width > 0) {
        line += fmt::format(" ({:.0f}, {:.0f})", area->center().x, area->center().y);
    }
    // The debug format quotes the text and escapes its line breaks, so an object stays on one
    // line.
    if (const std::optional<std::string> text = TextOn(object)) line += fmt::format(" {:?}", *text);
    lines.push_back(std::move(line));

    std::vector<Ref<SceneObject>> children;
    for (const Ref<Transform>& child : object.transform().Children()) children.emplace_back(child->object());
    DescribeActive(std::move(children), depth + 1, lines);
}

}  // namespace

std::vector<Ref<SceneObject>> Matches(const Target& target) {
    std::vector<Ref<SceneObject>> matches;
    // A target made from an object never falls back to its name: once the object is gone, there is
    // no match, even if another now has the same path. A point matches no object.
    if (target.object && *target.object) matches.push_back(*target.object);
    if (target.object || target.point) return matches;

    const std::vector<std::string> names = Strings::Split(target.name, '/');
    for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
        for (const Ref<SceneObject>& object : Descendants(*root)) {
            if (AnswersTo(*object, names)) matches.push_back(object);
        }
    }
    return matches;
}

std::optional<Rect> AreaOf(SceneObject& object) { return Locate::ScreenRect(object); }

bool IsShown(SceneObject& object) {
    Ref<Component> looks = object.GetComponent<Graphic>();
    if (!looks) looks = object.GetComponent<Renderer>();
    // A disabled picture settles the matter just for an object without children. One with children
    // goes on to the test below.
    if (looks && !looks->enabled() && object.transform().ChildCount() == 0) return false;
    return looks || object.transform().FindRect() ? Locate::IsShown(object) : object.IsActive();
}

std::optional<Rect> PicturesArea(SceneObject& object) {
    // Inactive ends the search for the whole subtree, while an active object that shows no picture
    // of its own still has its children searched.
    if (!object.IsActive()) return std::nullopt;
    std::optional<Rect> area;
    if (object.GetComponent<Graphic>() && IsShown(object))
        if (const std::optional<Rect> own = AreaOf(object); own && own->width > 0) area = own;
    for (const Ref<Transform>& child : object.transform().Children()) {
        const std::optional<Rect> under = PicturesArea(child->object());
        if (!under) continue;
        // The first area found is taken as it is, so no empty rectangle at the origin stretches
        // the result. Later ones widen it, gaps included: (0, 0)-(10, 10) and (20, 5)-(30, 15)
        // give (0, 0)-(30, 15).
        area = area ? Rect::MinMax(Min(area->min(), under->min()), Max(area->max(), under->max())) : under;
    }
    return area;
}

std::optional<std::string> TextOn(SceneObject& object) {
    if (const Ref<Text> label = object.GetComponent<Text>()) return label->text;
    if (const Ref<TextMesh> mesh = object.GetComponent<TextMesh>()) return mesh->text;
    return std::nullopt;
}

// The order decides which obstacle is told: the control's own state comes first, then the search
// for a touch point, and the rest explains why that search found nothing.
Reach TryToReach(SceneObject& object) {
    const Ref<Selectable> control = object.GetComponent<Selectable>();
    if (control && !control->IsInteractable()) return {.obstacle = "it is not interactable"};
    if (control && !Pointers::Enabled()) return {.obstacle = "pointer events are switched off"};
    if (const std::optional<Vec2> point = Locate::TouchPoint(object)) return {point};

    const std::optional<Rect> area = AreaOf(object);
    const Rect screen = Rect::MinMax({}, Screen::Size());
    if (!area || !area->Overlaps(screen)) return {.obstacle = "it is not on the screen"};
    // The middle of the part on the screen, not of the object: on a screen 1280 wide, an object
    // from x 1200 to 1400 is probed at 1240.
    const Vec2 middle = area->Intersection(screen).center();
    const std::vector<PointerHit> hits = Pointers::HitsAt(middle);
    const auto isOnObject = [&](const PointerHit& hit) { return hit.object->transform().IsInside(object.transform()); };
    // The object is hit here but offers no touch point, so the front hit is named as what lies
    // over it. `hits` cannot be empty once one of them fits.
    if (std::ranges::any_of(hits, isOnObject)) return {.obstacle = "it is covered by " + hits.front().object->Path()};
    if (control) return {.obstacle = "no ray caster finds it"};
    // It takes no pointer events, so the game reads the fingers by itself.
    return {middle};
}

std::string DescribeScreen() {
    std::vector<std::string> lines{fmt::format("Scene {}, frame {}:", Scenes::Active().name(), Time::Frame())};
    DescribeActive(Scenes::AllRoots(), 0, lines);
    if (std::ssize(lines) > kMaxDescribedObjects) {
        // The heading counts as a line too, and the last line gives way to the note, so at most 78
        // lines of the tree remain.
        lines.resize(kMaxDescribedObjects);
        lines.back() = "  and more";
    }
    return Strings::Join(lines, "\n");
}

}  // namespace rig::Sight
