#pragma once

#include <map>
#include <string>
#include <vector>

#include "frameworks/qzv/random/Random.h"
#include "platform/core/Value.h"

namespace QZV {

struct WeightPair {
    WeightPair(engine::Value object, double weight)
        : objectValue(std::move(object)), weightValue(weight < 0 ? 0 : weight) {}

    engine::Value objectValue;
    double weightValue;
};

/// The choices of one weighted table, in the order of their adding.
class WeightTracker {
public:
    /// An object that is already there gets the new weight. Numbers and texts have no identity, and are always added.
    void Add(const WeightPair& pair);
    void Remove(const engine::Value& object);
    bool Contains(const engine::Value& object) const;
    double GetValueForObject(const engine::Value& object) const;  ///< 0 if it is not there.
    void Clear() { list.clear(); }
    double totalValue() const;

    /// The choice that lies at this fraction of the total weight. Logs, and gives no value, if there is none.
    engine::Value Pick(double fraction) const;

    std::vector<WeightPair> list;
};

/// Named tables from which things are drawn in proportion to their weights. A draw removes nothing.
///
///     Random::weight().Add("prize", {{"coin", 9}, {"gem", 1}});
///     const std::string prize = Random::weight().Get("prize").text();
class RandomWeight {
public:
    void Start(const std::string& session);  ///< Opens the table, empty.
    void End(const std::string& session);
    void Add(const std::string& session, const std::vector<WeightPair>& pairs) { Add(session, false, pairs); }
    void Add(const std::string& session, bool clear, const std::vector<WeightPair>& pairs);
    void Remove(const std::string& session, const engine::Value& object);

    int Size(const std::string& session) const;
    bool Contains(const std::string& session, const engine::Value& object) const;
    /// The table's own list, until the table is ended. Null for one that is not open.
    std::vector<WeightPair>* List(const std::string& session);

    /// Logs, and gives no value, if the table is not open or has no weight in it.
    engine::Value Get(const std::string& session, std::string_view randomSession = Random::kDefaultSession) const;

private:
    std::map<std::string, WeightTracker> sessions;
};

}  // namespace QZV
