/*
 * Sends the app's usage events to the host. The public senders each pick a category and meet in
 * Send, which puts the product title from the app's profile in front. AnalyticCallerComponent
 * offers two of them to event lists and finds its app through Shell().
 */
#include "frameworks/appshell/analytics/FerritAnalytics.h"

#include "container/Platform.h"

namespace Quillstep {

// For the Ferrit profile, an outfit "Red" goes out as "Fennimore", "Outfit", "Red". The title is
// read from the profile at each call.
void FerritAnalytics::Send(const App& app, const char* category, const std::string& value) {
    OrvantContainer::AppPlatform::Platform::SendAnalyticsEvent({app.profile().productTitle, category, value});
}

void FerritAnalytics::SendPlaysetAnalytic(const App& app, const std::string& playset) {
    Send(app, CALLTYPE_PLAYSET, playset);
}
void FerritAnalytics::SendCharacterAnalytic(const App& app, const std::string& character) {
    Send(app, CALLTYPE_CHARACTER, character);
}
void FerritAnalytics::SendOutfitAnalytic(const App& app, const std::string& outfit) {
    Send(app, CALLTYPE_OUTFIT, outfit);
}
void FerritAnalytics::SendInteractionAnalytic(const App& app, const std::string& interaction) {
    Send(app, CALLTYPE_INTERACTION, interaction);
}
void FerritAnalytics::SendButtonAnalytic(const App& app, const std::string& buttonPressed) {
    Send(app, CALLTYPE_BUTTON, buttonPressed);
}

// Bindings find these methods by the names given here, so renaming one breaks the scenes that use
// it.
void AnalyticCallerComponent::Describe(engine::Type<AnalyticCallerComponent>& type) {
    type.Base<ShellComponent>()
        .Method("SendButtonAnalytic", &AnalyticCallerComponent::SendButtonAnalytic)
        .Method("SendInteractionAnalytic", &AnalyticCallerComponent::SendInteractionAnalytic);
}

void AnalyticCallerComponent::SendButtonAnalytic(const std::string& buttonType) {
    FerritAnalytics::SendButtonAnalytic(Shell(), buttonType);
}

void AnalyticCallerComponent::SendInteractionAnalytic(const std::string& interaction) {
    FerritAnalytics::SendInteractionAnalytic(Shell(), interaction);
}

}  // namespace Quillstep
