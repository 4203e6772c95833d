/*
 * Compares CastObject with dynamic_cast on objects whose classes place the Object base
 * differently, expecting the same pointer or the same null for mutable and const input. The test
 * builds two objects of each class and asks for five target types, twice over.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Cast.h"

namespace engine {
namespace {

struct Shiny {
    virtual ~Shiny() = default;
    int sparkle = 1;
};
struct Noisy {
    virtual ~Noisy() = default;
    int volume = 2;
};
struct Toy : Object {
    int size = 3;
};
struct Rattle final : Toy, Noisy {};
struct Bauble final : Shiny, Toy {};
// Shiny and Noisy do not derive from Object, so a cast to them crosses sideways through the whole
// object and may have to move the pointer.
struct Jingle final : Shiny, Toy, Noisy {};
/// Enough classes of their own that the tables grow while they are asked.
template <int kNumber>
struct Block final : Toy, Noisy {};

template <class Target>
void ExpectAsDynamicCast(const std::vector<Object*>& objects) {
    for (Object* object : objects) {
        EXPECT_EQ(CastObject<Target>(object), dynamic_cast<Target*>(object)) << typeid(*object).name();
        EXPECT_EQ(CastObject<Target>(static_cast<const Object*>(object)), dynamic_cast<const Target*>(object));
    }
}

template <int... kNumbers>
void AddBlocks(std::vector<std::unique_ptr<Object>>& owned, std::integer_sequence<int, kNumbers...>) {
    (owned.push_back(std::make_unique<Block<kNumbers>>()), ...);
}

TEST(CastObject, FindsWhatDynamicCastFindsForEveryClassAndEachOfItsObjects) {
    std::vector<std::unique_ptr<Object>> owned;
    // Two rounds make 2 * (4 + 40) = 88 objects, so what is learnt from one object is also tried
    // on another of its class.
    for (int round = 0; round < 2; ++round) {
        owned.push_back(std::make_unique<Rattle>());
        owned.push_back(std::make_unique<Bauble>());
        owned.push_back(std::make_unique<Jingle>());
        owned.push_back(std::make_unique<Toy>());
        AddBlocks(owned, std::make_integer_sequence<int, 40>());
    }
    std::vector<Object*> objects;
    for (const auto& object : owned) objects.push_back(object.get());

    // Asked twice, so that the second answers come from what the first learnt.
    for (int pass = 0; pass < 2; ++pass) {
        ExpectAsDynamicCast<Shiny>(objects);
        ExpectAsDynamicCast<Noisy>(objects);
        ExpectAsDynamicCast<Toy>(objects);
        ExpectAsDynamicCast<Jingle>(objects);
        // Two of the 88 objects match; the other blocks, alike in shape, must give null.
        ExpectAsDynamicCast<Block<7>>(objects);
    }
    EXPECT_EQ(CastObject<Noisy>(static_cast<Object*>(nullptr)), nullptr);
    // The third object is the first Jingle. Reading fields through the results shows that they
    // point at the right base.
    EXPECT_EQ(CastObject<Noisy>(objects[2])->volume, 2);
    EXPECT_EQ(CastObject<Shiny>(objects[2])->sparkle, 1);
}

}  // namespace
}  // namespace engine
