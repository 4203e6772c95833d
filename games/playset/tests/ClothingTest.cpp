/*
 * Dresses one character through its clothing swapper and reads back the label that its sprite
 * parts ended up with. Labels are made of character, part and costume, as in "pim hats chef", and
 * a part can only take one that the shared sprite library holds. The tests therefore rest on which
 * entries the fixture puts in that library and which it leaves out. They also cover how a clothing
 * prop's name is split into character and costume, and how a worn prop's name is cut down for
 * saving.
 */
#include <gmock/gmock.h>

#include "games/playset/Register.h"
#include "games/playset/characters/CharacterClothingSwapper.h"
#include "games/playset/characters/CharacterSavedPropSwapper.h"
#include "games/playset/objects/FerritObject.h"
#include "platform/animation/Register.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/rig2d/Register.h"
#include "platform/rig2d/SpriteLibrary.h"
#include "platform/scene/Asset.h"
#include "platform/tween/Register.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Playset {
namespace {

/// Pim drawn from three parts: a hat, a body and eyes, each shown by category and label from one library.
constexpr std::string_view kRoom = R"({"objects": [
  {"name": "Services", "components": [{"type": "Playset.SceneObjectQuerier"}, {"type": "Playset.LevelObjectSorter"},
   {"type": "Playset.CharacterReactionManager"}]},
  {"name": "Pim", "components": [{"type": "SortingGroup"}, {"type": "BoxCollider2D", "size": [1, 2]},
                                 {"type": "Playset.Character", "m_characterName": "Pim"},
                                 {"type": "Playset.CharacterClothingSwapper"}],
   "children": [
     {"name": "Hat", "components": [{"type": "SpriteRenderer"},
                                    {"type": "SpriteResolver", "category": "Hats", "label": "pim hats default"}]},
     {"name": "Body", "components": [{"type": "SpriteRenderer"},
                                     {"type": "SpriteResolver", "category": "Body", "label": "pim body"}]},
     {"name": "Eyes", "components": [{"type": "SpriteRenderer"},
                                     {"type": "SpriteResolver", "category": "Eyes", "label": "pim eyes open"}]},
     {"name": "Rig", "components": [{"type": "Animator"}]}]},
  {"name": "Costume", "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [1, 1]},
                                     {"type": "Playset.FerritObject"}]}
]})";

struct Clothing : testing::Test {
    Clothing() {
        test.Load(engine::Json::Parse(kRoom));
        auto& library = engine::MakeAsset<engine::SpriteLibrary>();
        // The gaps are deliberate test data: the body has neither a chef nor a default entry, so
        // it must fall back to the bare label. The eyes do have a chef entry, so eyes left open
        // show that the swapper passes them over, not that it found nothing to put on.
        for (const auto& [category, label] : {std::pair{"Hats", "pim hats chef"},
                                              {"Hats", "pim hats default"},
                                              {"Body", "pim body"},
                                              {"Eyes", "pim eyes open"},
                                              {"Eyes", "pim eyes chef"}})
            library.entries.push_back({category, label, engine::Sprite::Create(*engine::Texture::Create(2, 2))});
        // The room's text names no library, so the three resolvers get this one after loading and
        // before the first frame.
        for (const char* part : {"Hat", "Body", "Eyes"}) test.Find<engine::SpriteResolver>(part).library = library;
        test.Step();
    }
    CharacterClothingSwapper& swapper() { return test.Find<CharacterClothingSwapper>("Pim"); }
    std::string Label(std::string_view part) { return test.Find<engine::SpriteResolver>(part).label; }
    // There is one costume object in the room, and a call replaces its clothing data. References
    // from earlier calls point to the same object, so use a result before naming the next.
    FerritObject& CostumeNamed(std::string name) {
        auto& data = engine::MakeAsset<ClothingData>();
        data.m_clothingName = std::move(name);
        FerritObject& costume = test.Find<FerritObject>("Costume");
        costume.ClothingData = data;
        return costume;
    }

    rig::TestEngine test{{engine::RegisterRender, engine::RegisterPhysics, engine::RegisterTween, engine::RegisterUi,
                          engine::RegisterAnimation, engine::RegisterRig2D, Register}};
};

TEST_F(Clothing, APartTakesTheCostumesLabelElseTheDefaultElseTheBarePartAndEyesAreNeverChanged) {
    // Each part is looked up on its own, so one costume may change the hat and leave the body
    // bare.
    swapper().SetCostumeAndSave("chef");
    EXPECT_EQ(Label("Hat"), "pim hats chef");
    EXPECT_EQ(Label("Body"), "pim body") << "neither a chef's nor a default body: the bare part";
    EXPECT_EQ(Label("Eyes"), "pim eyes open") << "a costume never changes the eyes";

    // No entry exists for a pirate. The hat goes from chef back to the default instead of keeping
    // what it wore, and the outfit is still recorded by the name asked for.
    swapper().SetCostumeAndSave("pirate");
    EXPECT_EQ(Label("Hat"), "pim hats default");
    EXPECT_EQ(swapper().CurrentOutfit(), "pirate");
}

TEST_F(Clothing, AClothingPropIsCharacterAndCostumeAndOnlyDressesTheCharacterItNames) {
    // A name splits only when it has exactly two parts around one underscore: "pim" has one part
    // and "pim_chef_hat" three, and both give no costume, as does an empty name.
    const struct {
        const char* clothingName;
        bool splits;
    } names[] = {{"Pim_Chef", true}, {"pim", false}, {"pim_chef_hat", false}, {"", false}};
    for (const auto& [clothingName, splits] : names)
        EXPECT_EQ(CharacterClothingSwapper::GetCostumeName(CostumeNamed(clothingName)).has_value(), splits)
            << clothingName;

    swapper().SetCostumeAndSave(CostumeNamed("Bob_chef"));
    EXPECT_EQ(Label("Hat"), "pim hats default") << "meant for another character";
    // The same object now names Pim, so the refusal before it came from the name alone. "Pim_Chef"
    // finds the lower-case "pim hats chef", so capitals in the prop's name do not matter.
    swapper().SetCostumeAndSave(CostumeNamed("Pim_Chef"));
    EXPECT_EQ(Label("Hat"), "pim hats chef");

    // Instances carry a "(Clone)" suffix, and a copy of a copy carries two. All of them must come
    // off, or one prop would be saved under several names.
    for (const char* worn : {"Crown(Clone)", "Crown(Clone)(Clone)", "Crown"})
        EXPECT_EQ(CharacterSavedPropSwapper::SavedName(worn), "Crown") << worn;
}

}  // namespace
}  // namespace Playset
