/*
 * Rewrites parsed JSON at random places, partly with pieces of trees seen earlier. Learn fills two
 * tables, values by key and members by family. Mutate then gathers every node of a tree, picks one
 * and lets Change rewrite it by its kind, several times over. Each Mutate restarts the random
 * stream from its seed, so the same seed, tree and tables give the same result. A call of Learn in
 * between can change what a seed does.
 */
#include "testing/fuzz/JsonMutator.h"

#include <algorithm>

#include "platform/core/TypeRegistry.h"

namespace fuzz {
using engine::Json;
namespace {

constexpr std::size_t kLongestRememberedValue = 2000;
constexpr std::size_t kMostRemembered = 400;
constexpr int kNodesPerChange = 40;  ///< A large file is slow to run, so each run tries more.
constexpr int kMostChanges = 24;

constexpr double kEdgeNumbers[] = {0,          -1,           1,    2,     3,    7,     0.5,   -0.5, 31,
                                   32,         256,          1e-7, 1e-38, 1000, -1000, 65536, 1e6,  1e9,
                                   2147483647, -2147483648., 4e9,  9e18,  3e38, -3e38};
constexpr const char* kEdgeNumberTexts[] = {"NaN", "Infinity", "-Infinity"};
constexpr const char* kEdgeTexts[] = {"", ".", "..", "/", "../x", "#1", "@", ":", "{0}{9}%s%n", "<b><size=1e9>x", "\n"};

/// Objects of one family have the same keys.
std::string FamilyOf(const Json& object) {
    // An object without "type" goes by its first key: {"x": 1, "y": 2} is of the family "x".
    return object["type"].StringOr(object.members().empty() ? "" : object.members().front().first);
}

template <class T>
void Remember(std::vector<T>& known, const T& value) {
    if (known.size() < kMostRemembered && std::ranges::count(known, value) == 0) known.push_back(value);
}

}  // namespace

std::optional<Json> TryParse(std::string_view text) {
    try {
        return Json::Parse(text);
    } catch (const engine::FormatError&) {
        return std::nullopt;
    }
}

void JsonMutator::Learn(const Json& tree) {
    for (const Json& item : tree.items()) Learn(item);
    for (const Json::Member& member : tree.members()) {
        Learn(member.second);
        // The inside of a large value has been learnt by now, so only the value as a whole is
        // skipped.
        if (member.second.Dump().size() > kLongestRememberedValue) continue;
        Remember(valuesByKey[member.first], member.second);
        Remember(membersByFamily[FamilyOf(tree)], member);
    }
}

void JsonMutator::Mutate(Json& tree, std::uint32_t seed) {
    random = engine::RandomStream(seed);
    std::vector<Node> nodes;
    Gather(tree, "", nodes);
    // 200 nodes allow up to 5 + 5 = 10 changes, and the limit of 24 is reached at 760 nodes.
    const int most = std::min(kMostChanges, 5 + static_cast<int>(nodes.size()) / kNodesPerChange);
    for (int left = random.Range(1, most + 1); left > 0; --left) {
        const Node& node = PickNode(nodes);
        // Taken before the change, which may turn a container into a leaf. A leaf holds no other
        // node, so the references in the list stay good when it is replaced.
        const bool wasLeaf = node.value.size() == 0;
        Change(node, nodes);
        if (wasLeaf) continue;
        nodes.clear();  // Those inside it are gone.
        Gather(tree, "", nodes);
    }
}

/// Favours numbers, components and data assets. A change to anything else mostly ends in an early error.
const JsonMutator::Node& JsonMutator::PickNode(const std::vector<Node>& nodes) {
    constexpr int kTries = 8;
    const bool wantsNumber = OneIn(2);
    // One time in five the tries are skipped, so that any node can be chosen, whatever its kind.
    for (int attempt = OneIn(5) ? kTries : 0; attempt < kTries; ++attempt) {
        const Node& node = Pick(nodes);
        if (wantsNumber ? node.value.IsNumber() : node.value.Has("type")) return node;
    }
    return Pick(nodes);
}

// Json lends its children only as constants, though this tree is ours to change.
void JsonMutator::Gather(Json& value, const std::string& key, std::vector<Node>& nodes) {
    nodes.push_back({key, value});
    for (const Json& item : value.items()) Gather(const_cast<Json&>(item), key, nodes);
    for (const auto& [name, member] : value.members()) Gather(const_cast<Json&>(member), name, nodes);
}

void JsonMutator::Change(const Node& node, const std::vector<Node>& all) {
    Json& value = node.value;
    if (OneIn(40)) {
        value = AnyKind();
    } else if (OneIn(10)) {
        const Json other = Recall(node.key);
        // Elements carry the key of the array around them, so the value recalled for one may be a
        // whole array. One of its items then fits better.
        value = other.items().empty() || value.IsArray() ? other : Pick(other.items());
    } else if (value.IsArray()) {
        ChangeArray(node);
    } else if (value.IsObject()) {
        ChangeObject(value);
    } else if (value.IsNumber()) {
        value = OtherNumber(value.AsDouble());
    } else if (value.IsBool()) {
        value = !value.AsBool();
    } else {
        value = OtherText(value.StringOr(""), all);
    }
}

void JsonMutator::ChangeArray(const Node& node) {
    std::vector<Json> items = node.value.items();
    const auto anyPlace = [&] { return items.begin() + random.Range(0, static_cast<int>(items.size())); };
    // The empty case has to come first, since anyPlace needs at least one item.
    if (items.empty() || OneIn(3)) {
        const Json other = Recall(node.key);
        items.push_back(other.items().empty() ? other : Pick(other.items()));
    } else if (OneIn(3)) {
        items.push_back(Json(*anyPlace()));
    } else if (OneIn(3)) {
        std::iter_swap(items.begin(), anyPlace());
    } else {
        const auto first = anyPlace();
        items.erase(first, OneIn(3) ? items.end() : first + 1);
    }
    node.value = Json(items);
}

// Samples leave most fields at their defaults, so these are taken from the description of the class.
bool JsonMutator::SetDescribedField(Json& object) {
    const auto* entry = engine::Use<engine::TypeRegistry>().Find(object["type"].StringOr(""));
    if (!entry || entry->type().fields().empty()) return false;

    const engine::FieldInfo& field = Pick(entry->type().fields());
    Json value;
    // A blank value of the field's type, written out as JSON, shows the shape that the field takes
    // in a file.
    field.codec->withTemporary([&](void* blank) { value = field.codec->write(blank); });
    std::vector<Node> nodes;
    Gather(value, field.name, nodes);
    for (const Node& node : nodes) {
        if (node.value.IsNumber()) node.value = OtherNumber(1);
        if (node.value.IsBool()) node.value = OneIn(2);
    }
    // "type" already names the class, so a field of that name goes under ".type".
    object.Set(field.name == "type" ? ".type" : field.name, value.IsNull() ? Json(".") : value);
    return true;
}

void JsonMutator::ChangeObject(Json& object) {
    if (!OneIn(4) && SetDescribedField(object)) {
        while (!OneIn(3)) SetDescribedField(object);
        return;
    }
    const auto& known = membersByFamily[FamilyOf(object)];
    if (!known.empty() && !OneIn(3)) {
        const auto& [key, value] = Pick(known);
        object.Set(key, value.IsNumber() ? OtherNumber(value.AsDouble()) : value);
    } else if (object.size() > 0) {
        // The key is copied, since the member that holds it is about to be removed.
        object.Remove(std::string(Pick(object.members()).first));
    }
}

Json JsonMutator::OtherNumber(double number) {
    if (OneIn(6)) return Pick(kEdgeNumberTexts);
    const double near[] = {number + 1, number - 1, -number, number * 10, number / 2};
    // The bound keeps repeated changes from multiplying a number without end. For 1, the near ones
    // are 2, 0, -1, 10 and 0.5.
    const double other = OneIn(4) && std::abs(number) < 1e30 ? Pick(near) : Pick(kEdgeNumbers);
    // The range test comes before the cast, as 3e38 is whole but does not fit in 64 bits.
    const bool isWhole = std::abs(other) <= 9e18 && other == std::trunc(other);
    return isWhole ? Json(static_cast<std::int64_t>(other)) : Json(other);
}

Json JsonMutator::OtherText(const std::string& text, const std::vector<Node>& all) {
    if (OneIn(4)) return Pick(kEdgeTexts);
    // "Level3" may become "Level256". A text without digits is kept whole and gets the number at
    // its end.
    if (OneIn(6)) return text.substr(0, text.find_first_of("0123456789")) + OtherNumber(1).Dump();

    // Another text of the same file makes references cross, and go round in circles.
    constexpr int kTries = 20;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (const Json& other = Pick(all).value; other.IsString()) return other;
    }
    return text + text;
}

Json JsonMutator::Recall(const std::string& key) {
    const auto& known = valuesByKey[key];
    return known.empty() ? AnyKind() : Pick(known);
}

Json JsonMutator::AnyKind() {
    const Json kinds[] = {nullptr, true, -1, "", Json::Array(), Json::Object(), Json::Array({nullptr})};
    return Pick(kinds);
}

}  // namespace fuzz
