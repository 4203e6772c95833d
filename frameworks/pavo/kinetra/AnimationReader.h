#pragma once

#include "frameworks/pavo/kinetra/DataKinetra.h"

namespace Pavo {

/// Reads one element of a clip file's "animations". Its pictures are looked up among the pages of `file`.
/// Throws `FormatError`.
DataAnimation ReadAnimation(const engine::Json& entry, const DataKinetra& file, KinetraDialect dialect);

}  // namespace Pavo
