#include "games/dj/Register.h"

#include "games/dj/music/LoopManager.h"

void Dj::Register(engine::TypeRegistry& types) { types.Add<LoopManager>(); }
