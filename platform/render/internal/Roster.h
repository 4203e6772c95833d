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
        std::vector<Ref<T>> enabled;
        enabled.reserve(members.size());
        ForgetAbsent([&](const Ref<T>& member) {
            if (member->IsActiveAndEnabled()) enabled.push_back(member);
        });
        return enabled;
    }

private:
    void ForgetAbsent() {
        ForgetAbsent([](const Ref<T>&) {});
    }

    /// Closes the gaps of the absent ones, and shows each present one to `visit` on the way, in order.
    template <class Visit>
    void ForgetAbsent(Visit visit) {
        std::size_t kept = 0;
        for (const Ref<T>& member : members) {
            if (!member) continue;
            visit(member);
            members[kept++] = member;
        }
        members.resize(kept);
        presentAtLastCount = kept;
    }

    std::vector<Ref<T>> members;
    std::size_t presentAtLastCount = 0;
};

}  // namespace engine
