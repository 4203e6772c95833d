#include <gtest/gtest.h>

#include "frameworks/musicvideo/Register.h"
#include "testing/checks/Visitor.h"

namespace MusicVideo {

namespace {

// The checks over every sample take the other copies; these two have the most to touch.
TEST(MusicVideo, SurvivesASmallChildAndLeavesNothingBehind) {
    checks::Visitor visitor({Register}, checks::SeedOr(1));
    for (const char* sample : {"musicvideo", "musicvideo-jig"}) visitor.VisitInEveryWay(sample, 30);
}

}  // namespace

}  // namespace MusicVideo
