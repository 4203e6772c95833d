#include "games/portals/sample/Content.h"

namespace samples::portals {
namespace {
// The sample is written on one thread, an edition at a time.
const SampleEdition* writing = &kReference;
}  // namespace

const SampleEdition& Edition() { return *writing; }

Writing::Writing(const SampleEdition& edition) : before(writing) { writing = &edition; }

Writing::~Writing() { writing = before; }

}  // namespace samples::portals
