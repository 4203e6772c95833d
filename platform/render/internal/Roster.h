#pragma once

#include <vector>

#include "platform/core/Ref.h"

namespace engine {

/// All components of one kind, in the order of their making. They join when they are made and need not leave.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (members.size() >= 2 * presentAtLastCount) ForgetAbsent();
        members.emplace_back(member);
    }

    std::vector<Ref<T>> Enabled() {
        ForgetAbsent();
        std::vector<Ref<T>> enabled;
        enabled.reserve(members.size());
        for (const Ref<T>& member : members) {
            if (member->IsActiveAndEnabled()) enabled.push_back(member);
        }
        return enabled;
    }

private:
    void ForgetAbsent() {
        std::erase_if(members, [](const Ref<T>& member) { return !member; });
        presentAtLastCount = members.size();
    }

    std::vector<Ref<T>> members;
    std::size_t presentAtLastCount = 0;
};

}  // namespace engine
