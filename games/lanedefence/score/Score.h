#pragma once

namespace Wobbletons {

inline constexpr int kMaxStars = 3;

/// Points of one kill: a star enemy is worth twice its points, rounded up.
int KillPoints(float points, bool starEnemy);
/// Stars that a level ends with: the team's health then, never more than the star table shows.
int StarsAtEnd(int health);
/// Star pictures that the post-game screen lights: 1 to 3 light that many, anything else none.
int StarsLit(int stars);

/// The level's score against its target. The goal is met once; later kills keep adding.
class ScoreTally {
public:
    explicit ScoreTally(int target) : target(target) {}

    /// Answers true on the one addition that meets the goal.
    bool Add(int points);
    /// Counts the goal as met without adding anything.
    void Complete() { completed = true; }
    float Progress() const { return static_cast<float>(score) / static_cast<float>(target); }
    int current() const { return score; }
    bool reached() const { return completed; }

private:
    int target;
    int score = 0;
    bool completed = false;
};

}  // namespace Wobbletons
