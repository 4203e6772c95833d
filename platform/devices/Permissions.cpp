#include "platform/devices/Permissions.h"

#include <algorithm>
#include <set>

#include "platform/devices/simulated/SimulatedDevices.h"

namespace engine {

namespace {

struct Consent final : Service {
    struct Question {
        std::vector<Permission> permissions;
        std::shared_ptr<Operation> answer = std::make_shared<Operation>();
    };

    void OnPhase(Phase phase) override {
        if (phase != Phase::Devices) return;
        for (const auto& [permissions, answer] : std::exchange(open, {})) {
            for (const Permission permission : permissions) Ask(permission);
            answer->Finish();
        }
    }
    void CleanUp() override { open.clear(); }
    void Count(Census& census) const override { census["permission requests"] += std::ssize(open); }

    void Ask(Permission permission) {
        if (granted.contains(permission)) return;
        SimulatedDevices& phone = Use<SimulatedDevices>();
        phone.permissionsAsked.push_back(permission);
        if (std::ranges::count(phone.refused, permission) == 0) granted.insert(permission);
    }

    std::set<Permission> granted;
    std::vector<Question> open;
};

}  // namespace

bool Permissions::IsGranted(Permission permission) { return Use<Consent>().granted.contains(permission); }

std::shared_ptr<Operation> Permissions::Request(std::vector<Permission> permissions) {
    return Use<Consent>().open.emplace_back(Consent::Question{std::move(permissions)}).answer;
}

}  // namespace engine
