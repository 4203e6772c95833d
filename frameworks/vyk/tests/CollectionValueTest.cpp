/*
 * Checks values identified by a name and the tables that list them. Both value kinds share one
 * base, whose comparison treats a missing value, the name "none" and the text "none" as equal. A
 * table registers pointers to its static values in its constructor, so a lookup finds nothing
 * until a table object has been built, and both tables here feed one list kept for Label.
 */
#include <gmock/gmock.h>

#include "frameworks/vyk/core/CollectionValue.h"

namespace VYK {
namespace {

struct Label : CollectionValue {
    using CollectionValue::CollectionValue;
};
struct OtherName : CollectionValue {
    using CollectionValue::CollectionValue;
};

struct Names : CollectionEnum<Label> {
    static inline const Label none{"none"}, HudWindow{"HudWindow"}, TitleWindow{"TitleWindow"};
    Names() { Register({&none, &HudWindow, &TitleWindow}); }
};
struct MoreNames : CollectionEnum<Label> {
    static inline const Label none{"none"}, HudWindow{"HudWindow"}, MapWindow{"MapWindow"};
    MoreNames() { Register({&none, &HudWindow, &MapWindow}); }
};

TEST(CollectionValue, NoneMissingAndTheTextNoneAreEqual) {
    const Label hud("HudWindow"), none("none");
    const OtherName otherNone("none"), otherHud("HudWindow");
    const struct {
        bool equal, expected;
        const char* what;
    } cases[] = {
        {CollectionValue::Equal(&none, nullptr), true, "none and missing"},
        {none == "none", true, "none and its text"},
        {CollectionValue::Equal(nullptr, "none"), true, "missing and the text none"},
        {none == otherNone, true, "nones of two kinds"},
        {hud == "HudWindow", true, "a name and its text"},
        {hud == "hudwindow", false, "another case"},
        {hud == otherHud, true, "one name in two kinds"},
        {hud == otherNone, false, "a name and none"},
        {CollectionValue::Equal(&hud, nullptr), false, "a name and missing"},
    };
    for (const auto& test : cases) EXPECT_EQ(test.equal, test.expected) << test.what;
}

TEST(CollectionValue, TablesRegisterEachNameOnce) {
    // This lookup has to run before the first table is built, because registrations go into shared
    // state.
    EXPECT_EQ(Names::GetValue("HudWindow"), nullptr);
    const Names names;
    const MoreNames more;
    EXPECT_EQ(Names::GetValue("none"), &Names::none);
    // MoreNames registers a HudWindow of its own, but the one registered first keeps the name.
    EXPECT_EQ(Names::GetValue("HudWindow"), &Names::HudWindow);
    EXPECT_EQ(Names::GetValue("Nothing"), nullptr);
    std::vector<std::string> all;
    for (const Label* value : Names::GetAllValues()) all.push_back(value->Name());
    // The list follows the order of first registration: three values from Names, then MapWindow,
    // as the repeated none and HudWindow of MoreNames are dropped.
    EXPECT_THAT(all, testing::ElementsAre("none", "HudWindow", "TitleWindow", "MapWindow"));
}

}  // namespace
}  // namespace VYK
