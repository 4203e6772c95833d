#include "platform/core/Service.h"

#include <vector>

#include "platform/core/Guard.h"

namespace engine {
namespace {

/// Where each service's pointer is kept, oldest first. Never destroyed: code may use services without an engine.
std::vector<Service**>& Places() {
    static auto& places = *new std::vector<Service**>;
    return places;
}

/// A service that is made meanwhile is visited too.
template <class Visit>
void ForEachService(Visit visit) {
    for (std::size_t i = 0; i < Places().size(); ++i) {
        Service& service = **Places()[i];
        Guard(&service, [&] { visit(service); });
    }
}

}  // namespace

void Services::Adopt(Service* service, Service*& place) {
    place = service;
    Places().push_back(&place);
}

void Services::Run(Phase phase) {
    ForEachService([phase](Service& service) { service.OnPhase(phase); });
}

void Services::CleanUp() {
    ForEachService([](Service& service) { service.CleanUp(); });
}

void Services::Count(Census& census) {
    ForEachService([&](Service& service) { service.Count(census); });
    // Services stay once they are made, and are no game's objects.
    census["objects"] += static_cast<long>(Object::PresentCount() - Places().size());
}

void Services::DestroyAll() {
    while (!Places().empty()) {
        Service* newest = std::exchange(*Places().back(), nullptr);
        Places().pop_back();
        Lifetime::MakeAbsent(*newest);
        delete newest;
        Lifetime::Reclaim();
    }
}

}  // namespace engine
