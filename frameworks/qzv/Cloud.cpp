/*
 * Keeps one map per value type in a store made for the launch, and passes every read and write of
 * a value through `Read` and `Write`. `Write` stores first and calls the mutation hook second, so
 * the hook already reads the new value. `Modify` and `Toggle` are a read followed by such a write.
 */
#include "frameworks/qzv/Cloud.h"

#include <map>

#include "platform/core/PerLaunch.h"

namespace QZV {
namespace {

// `std::less<>` lets `find` take a `string_view` without building a string.
template <class T>
using Map = std::map<std::string, T, std::less<>>;

struct Store {
    Map<float> floats;
    Map<bool> bools;
    Map<std::optional<std::string>> strings;
    Map<int> ints;
    Map<engine::Ref<engine::Object>> objects;
    engine::Callback<std::string> onMutate;
};

engine::PerLaunch<Store> store;

template <class T>
T Read(const Map<T>& map, std::string_view key, T absent = {}) {
    const auto found = map.find(key);
    return found == map.end() ? absent : found->second;
}

template <class T>
T Write(Map<T>& map, std::string_view key, T value) {
    // The reference to the map's own key survives any keys that the hook adds, since map nodes do
    // not move.
    const auto& storedKey = map.insert_or_assign(std::string(key), value).first->first;
    store->onMutate(storedKey);
    // This is the argument, even if the hook has written the key again.
    return value;
}

}  // namespace

float Cloud::GetFloat(std::string_view key) { return Read(store->floats, key); }
int Cloud::GetInt(std::string_view key) { return Read(store->ints, key); }
bool Cloud::GetBool(std::string_view key) { return Read(store->bools, key); }
std::optional<std::string> Cloud::GetString(std::string_view key) {
    // The fallback is spelled out because a default optional would read as no text.
    return Read(store->strings, key, std::optional<std::string>(""));
}
engine::Ref<engine::Object> Cloud::GetObject(std::string_view key) { return Read(store->objects, key); }

float Cloud::Set(std::string_view key, float value) { return Write(store->floats, key, value); }
int Cloud::Set(std::string_view key, int value) { return Write(store->ints, key, value); }
bool Cloud::Set(std::string_view key, bool value) { return Write(store->bools, key, value); }

std::optional<std::string> Cloud::Set(std::string_view key, std::string_view value) {
    Write(store->strings, key, std::optional<std::string>(value));
    return GetString(key);
}

// Without this overload a literal would pick the `bool` one, as a pointer converts to `bool` ahead
// of any class type.
std::optional<std::string> Cloud::Set(std::string_view key, const char* value) {
    // Passing the bare pointer on would call this same overload without end.
    if (value) return Set(key, std::string_view(value));
    Write(store->strings, key, std::optional<std::string>());
    return GetString(key);
}

engine::Ref<engine::Object> Cloud::SetObject(std::string_view key, engine::Ref<engine::Object> value) {
    return Write(store->objects, key, value);
}

float Cloud::Modify(std::string_view key, float amount) { return Set(key, GetFloat(key) + amount); }

int Cloud::Modify(std::string_view key, int amount) {
    // Added without sign, so that an overflow wraps round.
    return Set(key, static_cast<int>(static_cast<unsigned>(GetInt(key)) + static_cast<unsigned>(amount)));
}

bool Cloud::Toggle(std::string_view key) { return Set(key, !GetBool(key)); }

// There is one hook at a time: a new one replaces the last.
void Cloud::SetMutationHook(engine::Callback<std::string> hook) { store->onMutate = std::move(hook); }

}  // namespace QZV
