#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Reads the header lines of every reply on a request's way, so that one that began on https, or passed through it,
/// is never led to plain http, where what it sends and what it receives could be read and changed.
class RedirectWatch {
public:
    explicit RedirectWatch(std::string_view url);

    /// One line, as the server sent it. Returns why the request must stop once a reply leads out of TLS.
    std::optional<std::string> Read(std::string_view line);

private:
    bool isSecure;
    bool isRedirect = false;  ///< Whether the reply whose headers are being read is one.
};

}  // namespace engine
