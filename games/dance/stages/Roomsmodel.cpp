/*
 * Registers the fields of a room and of the list of rooms, and a method that can be called by
 * name.
 */
#include "games/dance/stages/Roomsmodel.h"

namespace Tressol::Nivra::Managers {

void Rooms::Describe(engine::Type<Rooms>& type) {
    type.Field("room", &Rooms::room).Field("roommusic", &Rooms::roommusic).Field("dancetrack", &Rooms::dancetrack);
}

void Roomsmodel::Describe(engine::Type<Roomsmodel>& type) {
    type.Field("rooms", &Roomsmodel::rooms).Method("Changelocation", &Roomsmodel::Changelocation);
}

}  // namespace Tressol::Nivra::Managers
