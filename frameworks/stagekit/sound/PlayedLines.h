#pragma once

#include <set>
#include <string>

#include "platform/core/Service.h"

namespace StageKit {

/// The once-only voice lines that have been queued. It outlasts launches on purpose: a child who comes back to a game
/// is not told the same things again.
class PlayedLines final : public engine::Service {
public:
    /// Returns false if that game has had the line before.
    bool Add(std::string game, std::string line) { return lines.emplace(std::move(game), std::move(line)).second; }

private:
    std::set<std::pair<std::string, std::string>> lines;
};

}  // namespace StageKit
