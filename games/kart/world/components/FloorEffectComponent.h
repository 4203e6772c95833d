#pragma once

#include <map>

namespace Zipwick {

/// How many floor objects of each kind a kart stands on now, so that overlapping patches of one kind count right:
/// the mud is still under the kart after it leaves one of two touching patches.
template <class T>
class FloorEffectComponent {
public:
    void AddEffect(T key) { ++effectMap[key]; }
    /// Never below 0; a kind never added is ignored.
    void RemoveEffect(T key) {
        if (const auto found = effectMap.find(key); found != effectMap.end() && found->second > 0) --found->second;
    }
    int ActivationCount(T key) const {
        const auto found = effectMap.find(key);
        return found == effectMap.end() ? 0 : found->second;
    }
    bool IsActiveEffect(T key) const { return ActivationCount(key) > 0; }
    void Reset() { effectMap.clear(); }
    void ResetEffect(T key) {
        if (const auto found = effectMap.find(key); found != effectMap.end()) found->second = 0;
    }

private:
    std::map<T, int> effectMap;
};

}  // namespace Zipwick
