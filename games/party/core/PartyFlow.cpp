/*
 * Holds the launch's current PartyFlow as a plain pointer, null until installed; the installer
 * keeps ownership and must outlive its use.
 */
#include "games/party/core/PartyFlow.h"

#include "platform/core/PerLaunch.h"

namespace QEL {
namespace {

struct Installed {
    PartyFlow* flow = nullptr;
};
engine::PerLaunch<Installed> s_installed;

}  // namespace

PartyFlow* PartyFlow::Current() { return s_installed->flow; }

void PartyFlow::Install(PartyFlow* flow) { s_installed->flow = flow; }

}  // namespace QEL
