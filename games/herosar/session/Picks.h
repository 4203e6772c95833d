#pragma once

namespace com::lantermoss::kestroar {

/// The heroes. Each has the villain of the same number.
enum class SkeelPick { NONE, KESTRO, WYNDE, RUVIK };
enum class VillainPick { NONE, PROF_ZAN, WRAXLE, TUSKOR };

}  // namespace com::lantermoss::kestroar
