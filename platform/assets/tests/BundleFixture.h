/*
 * Runs bundle tests on an engine that has the assets registered: content is packed in memory,
 * loaded as a bundle and awaited frame by frame.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/assets/BundleLoad.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Register.h"
#include "platform/assets/TextAsset.h"
#include "testing/fixture/TestEngine.h"

namespace engine {

inline BundleFile TextFile(std::string path, std::string_view text) { return {std::move(path), ToBytes(text)}; }

struct BundleFixture : testing::Test, rig::TestEngine {
    explicit BundleFixture(EngineSettings settings = {}) : TestEngine({RegisterAssets}, settings) {}

    std::shared_ptr<BundleLoad> Done(std::shared_ptr<BundleLoad> load) {
        // No load may end inside the call that starts it, not even one that fails.
        EXPECT_FALSE(load->IsDone());
        RunUntil([&] { return load->IsDone(); });
        return load;
    }

    Bundle& Open(const BundleContent& content) { return *Done(BundleLoad::FromMemory(PackBundle(content)))->bundle(); }
};

}  // namespace engine
