#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rig {

/// What the server does in place of a proper answer.
enum class Fault {
    NotFound,     ///< Status 404.
    ServerError,  ///< Status 500.
    Cut,          ///< Promises the whole body, sends half, and closes the connection.
    /// Promises the whole body, sends half, and then nothing until Heal(). Under a virtual clock the frame on which the
    /// request is due waits for it, until it fails: there, `engine::Network::Hold` keeps a request on its way.
    Stall,
    Truncate,  ///< A proper answer that holds only the first half of the body.
    Corrupt,   ///< A proper answer of the right length, with some bytes changed.
    Drip,      ///< Promises the whole body, and sends it a byte every 0.2 s of the wall clock, until Heal().
    Slow,      ///< A proper answer, sent in ten pieces over 0.3 s of the wall clock.
};

struct ServedRequest {
    std::string method;
    std::string path;   ///< "/bricks/Config.json"
    std::string query;  ///< What follows "?", as it was sent.
    std::string contentType;
    std::string body;                           ///< Empty for a multipart form.
    std::map<std::string, std::string> fields;  ///< Of the query and of a form, multipart or not.
};

/// A real HTTP server on a free port of this machine, which can be told to misbehave. Paths begin with "/".
///
///     LoopbackServer server;
///     server.ServeFolder("/bricks/", folder);
///     server.Break("Config.json", Fault::Cut);
///     Fetch(server.Url("/bricks/Config.json"));
class LoopbackServer {
public:
    static constexpr int kAlways = -1;

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path = "/") const;
    int port() const;

    /// Answers every path that begins with `prefix` from the folder's files, as they are at that time.
    void ServeFolder(const std::string& prefix, const std::string& folder);
    /// Answers GET and POST of one path with this body, whatever a folder holds.
    void Serve(const std::string& path, std::string body, int status = 200);
    void Redirect(const std::string& path, const std::string& location);

    /// Spoils the next `times` requests whose path ends with `ending`.
    void Break(const std::string& ending, Fault fault, int times = kAlways);
    /// Spoils one request, whatever it asks for: the one that will be requests()[index].
    void BreakRequest(int index, Fault fault);
    /// Spoils the request for exactly this path that comes after `earlier` others for it, however the requests for
    /// other paths fall around it: the same request of a visit whose downloads finish in another order.
    void BreakRequestFor(const std::string& path, int earlier, Fault fault);
    /// Forgets every fault, and lets stalled answers finish.
    void Heal();

    /// Oldest first.
    std::vector<ServedRequest> requests() const;
    std::vector<std::string> paths() const;
    void ClearRequests();

private:
    class Site;
    std::unique_ptr<Site> site;
};

}  // namespace rig
