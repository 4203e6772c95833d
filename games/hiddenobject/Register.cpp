#include "games/hiddenobject/Register.h"

#include "games/hiddenobject/data/SaveManager.h"

namespace TrvHidden {

void Register(engine::TypeRegistry& types) { types.Add<SaveObject>(); }

}  // namespace TrvHidden
