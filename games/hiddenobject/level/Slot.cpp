/*
 * Cuts a slot's layer name into fixed-width fields, and tells by the first two letters whether a
 * layer is a slot at all: "CHZ02DNC" gives type "CH", zone "Z02", name "Z02DNC" and action "DNC".
 */
#include "games/hiddenobject/level/Slot.h"

#include <cctype>
#include <utility>

#include "frameworks/pavo/display/DisplayObject.h"

namespace TrvHidden {
namespace {

constexpr std::size_t kZoneStart = 2;
constexpr std::size_t kZoneLength = 3;
constexpr std::size_t kDetailStart = kZoneStart + kZoneLength;

// A start beyond the end gives an empty string, where substr alone would throw. A short name such
// as "CHZ0" thus yields zone "Z0" and no action.
std::string Part(const std::string& text, std::size_t from, std::size_t count = std::string::npos) {
    return from < text.size() ? text.substr(from, count) : std::string();
}

struct ActionName {
    const char* code;
    const char* animation;
};

constexpr ActionName kActions[] = {{"DNC", "dance"}, {"HAP", "happy"}, {"SNG", "sing"}, {"EAT", "eat"}, {"SIT", "sit"}};

}  // namespace

Slot::Slot(std::string part, engine::Vec2 position, engine::Ref<Pavo::DisplayObject> display)
    : display(std::move(display)), position(position), realName(std::move(part)) {
    type = Part(realName, 0, 2);
    zone = Part(realName, kZoneStart, kZoneLength);
    name = Part(realName, kZoneStart);
    if (IsCharacter()) action = Part(realName, kDetailStart);
    if (IsObject()) size = Part(realName, kDetailStart, 1);
}

std::string Slot::GetParseAction() const {
    for (const ActionName& entry : kActions)
        if (action == entry.code) return entry.animation;
    return {};
}

void Slot::Free() {
    actor = {};
    display = {};
}

bool IsSlotLayer(std::string_view part) {
    if (part.size() < 2) return false;
    // toupper is defined only for unsigned char values and EOF, so the cast keeps letters outside
    // ASCII valid.
    const std::string head{static_cast<char>(std::toupper(static_cast<unsigned char>(part[0]))),
                           static_cast<char>(std::toupper(static_cast<unsigned char>(part[1])))};
    return head == Slot::TYPE_CHARACTER || head == Slot::TYPE_OBJECT;
}

}  // namespace TrvHidden
