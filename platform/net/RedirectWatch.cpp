/*
 * Tracks, header line by header line, whether a request has been on https and whether the current
 * reply is a redirect. Read returns nothing to let the request go on, or the reason to stop it.
 * Lines must arrive in order, since a status line decides how the Location line after it is taken.
 */
#include "platform/net/RedirectWatch.h"

#include <fmt/format.h>

#include <cctype>

#include "platform/core/Strings.h"

namespace engine {
namespace {

constexpr std::string_view kStatusLine = "HTTP/";
constexpr std::string_view kLocation = "location:";
constexpr int kFirstRedirect = 300;
constexpr int kEndOfRedirects = 400;

/// Lower case, or empty for a relative reference, which keeps the scheme of the page that it came from.
std::string SchemeOf(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) return "";
    const std::string_view scheme = url.substr(0, colon);
    // Rules out a colon further along: in "next/page:2" the slash is no scheme character, so the
    // reference counts as relative.
    const bool isScheme = std::ranges::all_of(
        scheme, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'; });
    return isScheme ? Strings::Lower(scheme) : "";
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && Strings::EqualIgnoringCase(text.substr(0, start.size()), start);
}

/// "HTTP/1.1 302 Found" and "HTTP/2 302" are redirects.
bool IsRedirectStatus(std::string_view line) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return false;
    const std::optional<int> status = Strings::ToInt(line.substr(space + 1, 3));
    return status && *status >= kFirstRedirect && *status < kEndOfRedirects;
}

}  // namespace

RedirectWatch::RedirectWatch(std::string_view url) : isSecure(SchemeOf(url) == "https") {}

std::optional<std::string> RedirectWatch::Read(std::string_view line) {
    if (line.starts_with(kStatusLine)) {
        // Set anew for each reply, so a Location header on a reply such as 201 is not taken for a
        // redirect.
        isRedirect = IsRedirectStatus(line);
        return std::nullopt;
    }
    if (!isRedirect || !StartsWithIgnoringCase(line, kLocation)) return std::nullopt;

    const std::string_view target = Strings::Trim(line.substr(kLocation.size()));
    const std::string scheme = SchemeOf(target);
    // A relative target has no scheme and passes, as it stays on the current one. Plain http is
    // allowed as long as the request has not yet been on https.
    if (scheme == "http" && isSecure) {
        return fmt::format("A redirect from https to plain http was refused: {}", Strings::Excerpt(target));
    }
    // Never set back, so http, then https, then http is refused at the last step.
    if (scheme == "https") isSecure = true;
    return std::nullopt;
}

}  // namespace engine
