#include "games/match3/Register.h"

#include "games/match3/title/Title.h"

void Match3::Register(engine::TypeRegistry& types) { types.Add<Title>(); }
