/*
 * Judges a player's tap by the round's phase and kind of catch, and keeps the four players' scores
 * and lock-outs. BeginRound clears the marks of the last round but not the scores or cooldowns,
 * SetPhase moves the round on, and OnTap either goes to CatchFish or costs a lock-out. Step has to
 * be called with the seconds passed, or no lock-out ends.
 */
#include "games/party/minigames/fishing/FishingTaps.h"

namespace QEL::Fishing {

void FishingTaps::BeginRound(CatchType type) {
    m_catchType = type;
    m_fishCaught = false;
    m_catch = {};
    for (Player& player : m_players) player.spoiled = player.caught = false;
}

FishingTaps::Tap FishingTaps::OnTap(int slot) {
    Player& player = m_players.at(Index(slot));
    if (player.cooldown > 0 || player.spoiled) return Tap::Ignored;
    if (m_phase == FishingPhase::Bite) {
        CatchFish(slot);
        return Tap::InBite;
    }
    player.cooldown = m_tuning.tapCooldown;
    // A tap in the hint of a real fish spoils the player's round; in the hint of a fake it costs
    // just the lock-out.
    WrongTap(slot, m_phase == FishingPhase::Hint && m_catchType != CatchType::FakeOut);
    return Tap::Wrong;
}

void FishingTaps::CatchFish(int slot) {
    Player& player = m_players.at(Index(slot));
    if (m_catchType == CatchType::FakeOut) {
        if (m_fishCaught) return;  // only the first to fall for a fake pays
        m_fishCaught = true;
        player.cooldown = m_tuning.fakeCooldown;
        WrongTap(slot, false);
        AddScore(slot, m_tuning.fakeFishScore);
        m_catch = {slot, m_tuning.fakeFishScore, false};
        return;
    }
    if (m_fishCaught) {
        player.cooldown = m_tuning.tapCooldown;
        WrongTap(slot, false);
        return;
    }
    m_fishCaught = true;
    player.caught = true;
    if (onCatch) onCatch(slot);
    const int score = m_catchType == CatchType::BigFish ? m_tuning.bigFishScore : m_tuning.fishScore;
    AddScore(slot, score);
    m_catch = {slot, score, true};
}

void FishingTaps::WrongTap(int slot, bool timeWindowActive) {
    Player& player = m_players[Index(slot)];
    if (player.spoiled || player.caught) return;
    // Every rod bites during the bite.
    if (timeWindowActive || m_phase == FishingPhase::Bite) player.spoiled = true;
    if (onWrongTap) onWrongTap(slot);
}

void FishingTaps::AddScore(int slot, int score) {
    Player& player = m_players[Index(slot)];
    // A change that would take the score below 0 is dropped whole: at 0, a fake's -1 leaves 0,
    // though lastCatch still reports -1.
    if (player.score + score >= 0) player.score += score;
}

void FishingTaps::Step(float s) {
    for (std::size_t slot = 0; slot < m_players.size(); ++slot) {
        Player& player = m_players[slot];
        // Skipping players already at 0 or below makes the callback fire once for a lock-out.
        if (player.cooldown <= 0) continue;
        player.cooldown -= s;
        if (player.cooldown <= 0 && onCooldownEnd) onCooldownEnd(static_cast<int>(slot));
    }
}

std::array<int, 4> FishingTaps::scores() const {
    std::array<int, 4> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = m_players[i].score;
    return out;
}

}  // namespace QEL::Fishing
