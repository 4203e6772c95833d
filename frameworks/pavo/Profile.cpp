#include "frameworks/pavo/Profile.h"

#include "platform/core/PerLaunch.h"

namespace Pavo {
namespace {

struct Current {
    Profile profile = Profile::QEL();
};
engine::PerLaunch<Current> current;

}  // namespace

Profile Profile::QEL() {
    return {"QEL",
            AppTraits::QEL(),
            BundleTraits::QEL(),
            LoaderTraits::QEL(),
            DisplayTraits::QEL(),
            ScreenTraits::QEL(),
            UtilityTraits::QEL(),
            {}};
}

Profile Profile::TrvHidden() {
    return {"TrvHidden",
            AppTraits::TrvHidden(),
            BundleTraits::TrvHidden(),
            LoaderTraits::TrvHidden(),
            DisplayTraits::TrvHidden(),
            ScreenTraits::TrvHidden(),
            UtilityTraits::TrvHidden(),
            {}};
}

Profile Profile::Plinkett() {
    return {"Plinkett",
            AppTraits::Plinkett(),
            BundleTraits::Plinkett(),
            LoaderTraits::Plinkett(),
            DisplayTraits::Plinkett(),
            ScreenTraits::Plinkett(),
            UtilityTraits::Plinkett(),
            {}};
}

Profile Profile::Zipwick() {
    return {"Zipwick",
            AppTraits::Zipwick(),
            BundleTraits::Zipwick(),
            LoaderTraits::Zipwick(),
            DisplayTraits::Zipwick(),
            ScreenTraits::Zipwick(),
            UtilityTraits::Zipwick(),
            {}};
}

Profile Profile::Kz9Tower() {
    return {"Kz9Tower",
            AppTraits::Kz9Tower(),
            BundleTraits::Kz9Tower(),
            LoaderTraits::Kz9Tower(),
            DisplayTraits::Kz9Tower(),
            ScreenTraits::Kz9Tower(),
            UtilityTraits::Kz9Tower(),
            {}};
}

const Profile& CurrentProfile() { return current->profile; }

void UseProfile(Profile profile) { current->profile = std::move(profile); }

}  // namespace Pavo
