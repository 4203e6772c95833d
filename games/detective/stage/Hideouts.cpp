/*
 * Fills a stage's spots with things to find, either at random or as a level script lays them out.
 * HideAll has to run first, because random placing takes an inactive spot for a free one, and
 * showing a thing activates its spot. Authored placing instead draws from its own shrinking list
 * of free spots. Both end in Show, which sets the sprite and names the spot's ViewObject.
 */
#include "games/detective/stage/Hideouts.h"

#include "frameworks/common/ListExtension.h"
#include "frameworks/qzv/random/Random.h"
#include "games/detective/stage/ViewObject.h"

namespace NivraOstrell {
namespace {

using QZV::Random;

// Takes the element out of the caller's list, so repeated calls on one list never give the same
// entry twice. The empty check guards the range, which would otherwise be 0 to -1.
template <class T>
T TakeAny(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("a stage has too few spots or sprites");
    return ListExtension::Splice(list, Random::RandomInt(0, static_cast<int>(list.size()) - 1));
}

// The list is a copy, so dropping the occupied spots leaves the stage's own list whole.
Spot AnyFree(std::vector<Spot> spots) {
    std::erase_if(spots, [](const Spot& spot) { return spot->object().activeSelf(); });
    return TakeAny(spots);
}

ViewObject& Show(const Spot& spot, std::string name, engine::Ref<engine::Sprite> sprite) {
    spot->object().SetActive(true);
    spot->sprite = sprite;
    ViewObject& view = spot->RequireComponent<ViewObject>();
    view.objName = std::move(name);
    return view;
}

ViewObject& ShowAuthored(const Spot& spot, std::string name, const HiddenObject& thing) {
    // A container starts out showing its closed sprite, while the thing's own sprite is kept on
    // the view.
    ViewObject& view = Show(spot, std::move(name), thing.isContainerObject ? thing.closedSprite : thing.objectSprite);
    view.objectSprite = thing.objectSprite;
    if (thing.isContainerObject) {
        view.isObjectContainer = true;
        view.closeState = thing.closedSprite;
        view.openState = thing.openSprite;
    }
    return view;
}

}  // namespace

void Hideouts::HideAll() const {
    for (const auto* spots : {&spawnLocations, &specialLocations, &pathLocations}) {
        for (const Spot& spot : *spots) spot->object().SetActive(false);
    }
}

Sprites Hideouts::PlaceRandomItems(Sprites candidates, int count) const {
    Sprites placed;
    for (int number = 1; number <= count; ++number) {
        placed.push_back(TakeAny(candidates));
        // Each round needs one more sprite and one more free spot. Running out of either throws,
        // and what was already placed stays.
        Show(AnyFree(spawnLocations), fmt::format("item{}", number), placed.back()).requiredObject = true;
    }
    return placed;
}

engine::Ref<engine::Sprite> Hideouts::PlaceRandomSnack(const Sprites& candidates) const {
    const auto snack = Random::RandomObject(candidates);
    // Not marked as required. It needs a free spot of its own beyond those the items took.
    Show(AnyFree(spawnLocations), "snack", snack);
    return snack;
}

void Hideouts::PlaceLevel(const LevelScript& level) const {
    const bool isTrail = level.gameplayType == GameplayType::TRAIL;
    // Shared by both calls of place below, so a distractor cannot land on a spot already drawn for
    // a hidden object.
    std::vector<Spot> free = spawnLocations;
    if (!free.empty()) free.pop_back();  // Authored stages never use the last one.

    const auto place = [&](const std::vector<HiddenObject>& things, std::string_view kind, bool required) {
        for (std::size_t i = 0; i < things.size(); ++i) {
            const HiddenObject& thing = things[i];
            // A special object goes where the script says, even on a trail. Otherwise a trail uses
            // the thing's index in its list, so the third goes to the third path spot.
            const Spot spot = thing.isSpecialObject ? specialLocations.at(thing.positionIndex)
                              : isTrail             ? pathLocations.at(i)
                                                    : TakeAny(free);
            ViewObject& view = ShowAuthored(spot, fmt::format("{}{}", kind, i + 1), thing);
            view.requiredObject = required;
            if (required && level.gameplayType == GameplayType::MISSING) view.SetMissingObject(true);
        }
    };
    place(level.hiddenObjects, "special-item", true);
    place(level.distractorObjects, "distractor-item", false);

    if (!isTrail) return;
    // Starts at 1 so the first mark shows from the beginning. The others shrink to nothing but are
    // not deactivated here, and SearchAids passes over things of zero width when it points.
    for (std::size_t i = 1; i < pathLocations.size(); ++i)
        pathLocations[i]->transform().SetLocalScale(engine::Vec3::Zero);
}

}  // namespace NivraOstrell
