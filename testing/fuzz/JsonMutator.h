#pragma once

#include <map>
#include <optional>

#include "platform/core/Json.h"
#include "platform/core/Random.h"

namespace fuzz {

std::optional<engine::Json> TryParse(std::string_view text);

/// Changes JSON trees and keeps them well formed, so that inputs get past the parser and into the code behind it.
class JsonMutator {
public:
    /// Remembers the values under each key, and the keys that go together, to graft them into other trees.
    void Learn(const engine::Json& tree);
    void Mutate(engine::Json& tree, std::uint32_t seed);

private:
    struct Node {
        std::string key;  ///< Of the nearest member that holds it.
        engine::Json& value;
    };

    static void Gather(engine::Json& value, const std::string& key, std::vector<Node>& nodes);

    const Node& PickNode(const std::vector<Node>& nodes);
    void Change(const Node& node, const std::vector<Node>& all);
    void ChangeArray(const Node& node);
    void ChangeObject(engine::Json& object);
    bool SetDescribedField(engine::Json& object);
    engine::Json OtherNumber(double number);
    engine::Json OtherText(const std::string& text, const std::vector<Node>& all);
    engine::Json Recall(const std::string& key);
    engine::Json AnyKind();

    bool OneIn(int chances) { return random.Range(0, chances) == 0; }
    const auto& Pick(const auto& list) { return std::data(list)[random.Range(0, static_cast<int>(std::size(list)))]; }

    engine::RandomStream random;
    std::map<std::string, std::vector<engine::Json>> valuesByKey;
    std::map<std::string, std::vector<engine::Json::Member>> membersByFamily;
};

}  // namespace fuzz
