#include "frameworks/vyk/Register.h"

#include "platform/core/TypeRegistry.h"

namespace VYK {

void Register(engine::TypeRegistry& types) { (void)types; }

}  // namespace VYK
