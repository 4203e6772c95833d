#pragma once

#include <string>

#include "frameworks/appshell/app/App.h"

namespace Quillstep {

/// What the playset app tells the host: events of three parts, the product title, a category and the caller's value.
///
///     FerritAnalytics::SendButtonAnalytic(app, "Play");  // The host hears "Fennimore_Button_Play".
struct FerritAnalytics {
    static constexpr const char* CALLTYPE_PLAYSET = "Playset";
    static constexpr const char* CALLTYPE_CHARACTER = "Character";
    static constexpr const char* CALLTYPE_OUTFIT = "Outfit";
    static constexpr const char* CALLTYPE_INTERACTION = "Interaction";
    static constexpr const char* CALLTYPE_BUTTON = "Button";

    static void SendPlaysetAnalytic(const App& app, const std::string& playset);
    static void SendCharacterAnalytic(const App& app, const std::string& character);
    static void SendOutfitAnalytic(const App& app, const std::string& outfit);
    static void SendInteractionAnalytic(const App& app, const std::string& interaction);
    static void SendButtonAnalytic(const App& app, const std::string& buttonPressed);

private:
    static void Send(const App& app, const char* category, const std::string& value);
};

/// Lets buttons and event lists send the playset's events without code.
class AnalyticCallerComponent final : public ShellComponent {
public:
    static void Describe(engine::Type<AnalyticCallerComponent>& type);

    void SendButtonAnalytic(const std::string& buttonType);
    void SendInteractionAnalytic(const std::string& interaction);
};

}  // namespace Quillstep
