#include "games/party/minigames/countreact/ToadCount.h"

#include <array>

#include "platform/core/Bounds.h"

namespace QEL::CountReact {
namespace {

constexpr int kMiddleRounds = 4, kLateRounds = 7;  // The rounds, counted from 0, from which more come.
constexpr std::array<const char*, 7> kTemplates{"TToadRed",   "TToadGreen", "TToadYellow", "TToadPurple",
                                                "TToadWhite", "TToadBlue",  "TToadOrange"};
constexpr int kGreen = 1;
/// Toads on the pond in one round, each made afresh: the rounds count a dozen or so.
constexpr int kMostToads = 64;
constexpr float kRowWidth = 2, kRowHeight = 3;

/// From this share of the target up, a guess is made when the draw reaches at least its bar.
struct GuessBand {
    float fromRatio, draw;
};
constexpr std::array<GuessBand, 3> kGuesses{{{0.75f, 0.5f}, {0.5f, 0.7f}, {0.25f, 0.9f}}};

}  // namespace

ToadRoundSize RoundSize(const ToadCountTuning& tuning, int round) {
    const auto sized = [](int toads, const char* field, int colours) {
        return ToadRoundSize{engine::Bounded(toads, 0, kMostToads, "CountReactParams", field), colours};
    };
    if (round >= kLateRounds) return sized(tuning.totalToadsRound7, "totalToadsRound7", tuning.colorsRound7);
    if (round >= kMiddleRounds) return sized(tuning.totalToadsRound4, "totalToadsRound4", tuning.colorsRound4);
    return sized(tuning.totalToadsRound1, "totalToadsRound1", tuning.colorsRound1);
}

ToadsToWinRange WinningRange(const ToadCountTuning& tuning) {
    return {engine::Bounded(tuning.minToadsToWin, 0, kMostToads, "CountReactParams", "minToadsToWin"),
            engine::Bounded(tuning.maxToadsToWin, 0, kMostToads, "CountReactParams", "maxToadsToWin")};
}

int TargetColour(int colours, int draw) { return draw >= colours ? colours - 1 : draw; }

std::vector<int> OtherColours(int colours, int target) {
    std::vector<int> others;
    for (int colour = 0; colour < colours; ++colour) {
        if (colour != target) others.push_back(colour);
    }
    return others;
}

std::string ToadTemplate(int colour) {
    const bool named = colour >= 0 && colour < static_cast<int>(kTemplates.size());
    return kTemplates.at(static_cast<std::size_t>(named ? colour : kGreen));
}

engine::Vec3 ObjectiveSpot(int i, int n) {
    const float step = kRowWidth / static_cast<float>(n);
    return {step * 0.5f - 1 + step * static_cast<float>(i), kRowHeight, 0};
}

bool BotGuesses(float ratio, float draw) {
    for (const GuessBand& band : kGuesses) {
        if (ratio >= band.fromRatio) return draw >= band.draw;
    }
    return false;
}

}  // namespace QEL::CountReact
