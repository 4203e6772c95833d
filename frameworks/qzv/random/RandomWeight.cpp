/*
 * Keeps weight tables by name and draws from them in proportion to the weights. RandomWeight finds
 * the table and leaves the work to its WeightTracker; for a draw it takes a fraction from Random,
 * which the tracker turns into an entry. Start and Add open a table that is missing, while the
 * other calls leave the set of tables as it is or, with End, shrink it.
 */
#include "frameworks/qzv/random/RandomWeight.h"

#include <algorithm>

#include "container/Debug.h"
#include "platform/core/Strings.h"

namespace QZV {

void WeightTracker::Add(const WeightPair& pair) {
    const auto same = std::ranges::find(list, pair.objectValue, &WeightPair::objectValue);
    // Replacing is limited to values of kind Object. The number 5 added twice with weight 1 stays
    // as two entries, and is drawn with a combined weight of 2.
    if (same != list.end() && pair.objectValue.kind() == engine::Value::Kind::Object) {
        *same = pair;
    } else {
        list.push_back(pair);
    }
}

void WeightTracker::Remove(const engine::Value& object) {
    const auto found = std::ranges::find(list, object, &WeightPair::objectValue);
    // Takes out the first match only, so a number or text that was added twice is still there
    // once.
    if (found != list.end()) list.erase(found);
}

bool WeightTracker::Contains(const engine::Value& object) const {
    return std::ranges::find(list, object, &WeightPair::objectValue) != list.end();
}

double WeightTracker::GetValueForObject(const engine::Value& object) const {
    // With repeated entries this is the weight of the first one, not their sum.
    const auto found = std::ranges::find(list, object, &WeightPair::objectValue);
    return found == list.end() ? 0 : found->weightValue;
}

double WeightTracker::totalValue() const {
    double total = 0;
    for (const WeightPair& pair : list) total += pair.weightValue;
    return total;
}

engine::Value WeightTracker::Pick(double fraction) const {
    // With weights 9 and 1, a fraction of 0.95 starts at 9.5. That is not below 9, so 9 is taken
    // off, and the remaining 0.5 is below 1: the second entry is picked.
    double ahead = totalValue() * fraction;
    for (const WeightPair& pair : list) {
        // The comparison is strict, so an entry of weight 0 is passed over even when nothing is
        // left ahead.
        if (ahead < pair.weightValue) return pair.objectValue;
        ahead -= pair.weightValue;
    }
    // An empty list ends here, and so does one whose weights are all 0.
    Debug::Log("[QZVRandomWeight](get) Get object failed! We've got an error somewhere!");
    return {};
}

void RandomWeight::Start(const std::string& session) { sessions[session].Clear(); }

// Destroys the tracker, so a pointer obtained from List must not be used afterwards.
void RandomWeight::End(const std::string& session) { sessions.erase(session); }

void RandomWeight::Add(const std::string& session, bool clear, const std::vector<WeightPair>& pairs) {
    if (clear) Start(session);
    WeightTracker& tracker = sessions[session];
    for (const WeightPair& pair : pairs) tracker.Add(pair);
}

void RandomWeight::Remove(const std::string& session, const engine::Value& object) {
    if (sessions.contains(session)) sessions.at(session).Remove(object);
}

int RandomWeight::Size(const std::string& session) const {
    return sessions.contains(session) ? static_cast<int>(sessions.at(session).list.size()) : 0;
}

bool RandomWeight::Contains(const std::string& session, const engine::Value& object) const {
    return sessions.contains(session) && sessions.at(session).Contains(object);
}

// Points into the map's own node, which stays put while other tables come and go. Entries pushed
// through it bypass the duplicate check in Add.
std::vector<WeightPair>* RandomWeight::List(const std::string& session) {
    return sessions.contains(session) ? &sessions.at(session).list : nullptr;
}

engine::Value RandomWeight::Get(const std::string& session, std::string_view randomSession) const {
    // Drawn before the table is looked up, so even a Get on a table that is not open advances the
    // random stream.
    const double fraction = Random::RandomDouble(randomSession);
    if (sessions.contains(session)) return sessions.at(session).Pick(fraction);
    Debug::Log("[QZVRandomWeight](get) No session named \"" + engine::Strings::Excerpt(session) +
               "\" exists! Returning null.");
    return {};
}

}  // namespace QZV
