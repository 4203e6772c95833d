/*
 * Checks that Cloud keeps a separate value for each type under one key until the launch is cleaned
 * up, and that its hook fires on every write.
 */
#include "frameworks/qzv/Cloud.h"

#include <gmock/gmock.h>

#include "testing/fixture/TestEngine.h"

namespace QZV {

TEST(Cloud, EachTypeHasItsOwnKeysForOneLaunch) {
    rig::TestEngine test;
    Cloud::Set("k", 1.5f);
    Cloud::Set("k", "text");
    // The key holds a float and a text by now, yet the other types still read their defaults.
    EXPECT_EQ(Cloud::GetInt("k"), 0);
    EXPECT_FALSE(Cloud::GetBool("k"));
    EXPECT_EQ(Cloud::GetString("k"), "text");
    EXPECT_EQ(Cloud::Modify("k", 1.f), 2.5f);
    Cloud::Set("k", INT_MAX);
    // Adding 1 to the largest int is expected to wrap around.
    EXPECT_EQ(Cloud::Modify("k", 1), INT_MIN);
    EXPECT_EQ(Cloud::GetString("absent"), "");
    EXPECT_EQ(Cloud::Set("k", nullptr), std::nullopt);
    EXPECT_EQ(Cloud::GetString("k"), std::nullopt) << "a key that holds no text is present";

    test.CleanUp();
    EXPECT_EQ(Cloud::GetFloat("k"), 0);
}

TEST(Cloud, TheHookHearsEveryWriteOnceAndSeesTheNewValue) {
    rig::TestEngine test;
    std::vector<std::string> heard;
    Cloud::SetMutationHook(engine::Callback<std::string>::Unowned(
        [&](const std::string& key) { heard.push_back(key + std::to_string(Cloud::GetInt(key))); }));
    Cloud::Modify("score", 5);
    // Writes the value that is already there, which must be heard as well.
    Cloud::Set("score", 5);
    EXPECT_TRUE(Cloud::Toggle("won"));
    // The hook appends the int stored under the key. Toggle wrote a bool, so the int of "won" is
    // still 0.
    EXPECT_THAT(heard, testing::ElementsAre("score5", "score5", "won0"));
}

}  // namespace QZV
