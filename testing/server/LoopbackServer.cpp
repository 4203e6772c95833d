/*
 * Serves files, fixed answers and redirects over HTTP on the local machine, and spoils chosen
 * responses so that tests can see how a client copes. A test sets answers and faults through
 * LoopbackServer, which passes them to Site under its mutex. The library's worker threads call
 * Site::Handle, which picks a fault, logs the request, finds the answer and applies the fault to
 * it. Faults of timing live on in content providers, which run after Handle has returned and let
 * go of the mutex. Heal removes the pending faults and wakes the responses that wait.
 */
#include "testing/server/LoopbackServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

namespace rig {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
// A stalled or dripping response holds its worker until it ends, so with eight of them further
// requests wait for a healing.
constexpr int kThreads = 8;
/// A launch asks for all of a game's bundles at once, a thousand connections in one test. The library listens with a
/// backlog of five, which lets a busy machine drop most of them, and a dropped connection waits out the kernel's
/// growing retries, past a request's stall limit.
constexpr int kBacklog = SOMAXCONN;
// Before each single byte: a body of 10 bytes takes two seconds.
constexpr std::chrono::milliseconds kDripPause{200};
constexpr std::size_t kSlowPieces = 10;
constexpr std::chrono::milliseconds kSlowPause{30};

struct Answer {
    int status = 404;
    std::string body = "Not found";
    std::string location;
};

// Entries stay in the list when used up: at 0 `timesLeft` makes them pass over, and kAlways is
// never counted down.
struct PathFault {
    std::string ending;
    Fault fault;
    int timesLeft;
};

struct RepeatFault {
    std::string path;
    std::size_t earlier;  ///< Requests for the path before the one it spoils.
    Fault fault;
};

ServedRequest Summarise(const httplib::Request& request) {
    ServedRequest served{.method = request.method,
                         .path = request.path,
                         .contentType = request.get_header_value("Content-Type"),
                         .body = request.body,
                         .fields = {request.params.begin(), request.params.end()}};
    // Kept as it was sent, while `fields` holds the parsed parameters. Parts of a multipart form
    // are added to those, replacing a field of the same name.
    if (auto mark = request.target.find('?'); mark != std::string::npos) served.query = request.target.substr(mark + 1);
    for (const auto& [name, part] : request.files) served.fields[name] = part.content;
    return served;
}

void Scramble(std::string& body) {
    constexpr std::size_t kStride = 7;
    // The length and the first quarter stay as they were, so the damage shows in the content
    // alone. Of 100 bytes, those at 25, 32 and so on to 95 are inverted, 11 in all.
    for (std::size_t i = body.size() / 4; i < body.size(); i += kStride) body[i] = static_cast<char>(~body[i]);
}

}  // namespace

class LoopbackServer::Site {
public:
    Site() {
        const auto handler = [this](const auto& request, auto& response) { Handle(request, response); };
        http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        http.Get(".*", handler).Post(".*", handler);
        http.set_keep_alive_max_count(1);  // An idle connection would hold up the destructor.
        http.set_tcp_nodelay(true);
        // By default it shares ports, also with the servers of other tests. The one socket that it is given is the
        // listening one, whose backlog is widened once it listens.
        http.set_socket_options([this](auto socket) { listening = socket; });
        // The system picks a free port, so servers of tests that run side by side do not collide.
        // It is set before the thread starts and never changes, and is therefore read without the
        // mutex.
        port = http.bind_to_any_port(kHost);
        if (port < 0) throw std::runtime_error("The loopback server found no port");
        if (::listen(listening, kBacklog) != 0)
            throw std::runtime_error("The loopback server cannot widen its backlog");
        // The constructor then waits until the server runs, so that a destructor that follows at
        // once has a running server to stop.
        listener = std::thread([this] {
            // Its workers inherit the name, by which leak checks tell them from the module's threads.
            pthread_setname_np(pthread_self(), "loopback");
            http.listen_after_bind();
        });
        while (!http.is_running()) std::this_thread::yield();
    }

    ~Site() {
        // Must come before the stop: a stalled response waits without a time limit, and the join
        // would wait for its worker forever.
        Heal();
        http.stop();
        listener.join();
    }

    void Heal() {
        const std::lock_guard lock(mutex);
        pathFaults.clear();
        requestFaults.clear();
        repeatFaults.clear();
        // A count rather than a flag: each response compares it with the value at its own start,
        // so a healing that comes before it begins to wait is not missed, and later faults work
        // again.
        ++healings;
        healed.notify_all();
    }

    int port = 0;
    int listening = -1;  ///< The socket that accepts.

    std::mutex mutex;  ///< Guards what follows.
    std::map<std::string, std::string> folders;
    std::map<std::string, Answer> answers;
    std::vector<PathFault> pathFaults;
    std::map<std::size_t, Fault> requestFaults;
    std::vector<RepeatFault> repeatFaults;
    std::vector<ServedRequest> log;

private:
    void Handle(const httplib::Request& request, httplib::Response& response) {
        // Held to the end of the method, so that choosing a fault and logging the request are one
        // step even when requests come together.
        const std::lock_guard lock(mutex);
        // Before the request is logged, because the faults count the requests already in the log.
        const std::optional<Fault> fault = TakeFault(request.path);
        log.push_back(Summarise(request));

        Answer answer = Find(request.path);
        // An empty Answer is the 404 of its defaults. Like the server error below, it also drops a
        // redirect's location.
        if (fault == Fault::NotFound) answer = {};
        if (fault == Fault::ServerError) answer = {500, "Server error"};
        // The response announces the shortened length and so looks complete to the client.
        // Fault::Cut instead announces the full length and breaks off halfway.
        if (fault == Fault::Truncate) answer.body.resize(answer.body.size() / 2);
        if (fault == Fault::Corrupt) Scramble(answer.body);

        response.status = answer.status;
        if (!answer.location.empty()) response.set_header("Location", answer.location);
        if (fault == Fault::Cut || fault == Fault::Stall) {
            SendInHalves(response, answer.body, fault == Fault::Stall);
        } else if (fault == Fault::Drip) {
            Drip(response, answer.body);
        } else if (fault == Fault::Slow) {
            SendSlowly(response, answer.body);
        } else {
            response.set_content(answer.body, kContentType);
        }
    }

    std::optional<Fault> TakeFault(const std::string& path) {
        // Numbered faults come first, then those for a repeated path, then those by ending. The
        // log's size is this request's index, counted from 0, and extracting the entry makes it
        // work once.
        if (auto numbered = requestFaults.extract(log.size())) return numbered.mapped();
        if (const auto due = std::ranges::find_if(
                repeatFaults,
                [&](const RepeatFault& entry) { return entry.path == path && entry.earlier == RequestsFor(path); });
            due != repeatFaults.end()) {
            const Fault fault = due->fault;
            repeatFaults.erase(due);
            return fault;
        }
        // The oldest entry that fits and has times left wins. Two faults for one ending, once
        // each, therefore spoil the first and the second request in the order they were added.
        for (PathFault& entry : pathFaults) {
            if (entry.timesLeft == 0 || !path.ends_with(entry.ending)) continue;
            if (entry.timesLeft != kAlways) --entry.timesLeft;
            return entry.fault;
        }
        return std::nullopt;
    }

    std::size_t RequestsFor(const std::string& path) const {
        return static_cast<std::size_t>(std::ranges::count(log, path, &ServedRequest::path));
    }

    Answer Find(const std::string& path) const {
        // A fixed answer goes before a file of the same path. Folders are tried in the order of
        // their prefixes, and one without the file leaves the search to the next.
        if (auto found = answers.find(path); found != answers.end()) return found->second;
        for (const auto& [prefix, folder] : folders) {
            if (!path.starts_with(prefix) || path.find("..") != std::string::npos) continue;
            // For the prefix "/games/" and the folder "/tmp/x", "/games/a.txt" is read from
            // "/tmp/x/a.txt". It is read anew for each request, so a test may change files while
            // the server runs.
            const std::string file = folder + "/" + path.substr(prefix.size());
            if (!std::filesystem::is_regular_file(file)) continue;
            std::ostringstream body;
            body << std::ifstream(file, std::ios::binary).rdbuf();
            return {200, std::move(body).str()};
        }
        return {};
    }

    /// The second half follows a stall once it is healed; after a cut it never does.
    void SendInHalves(httplib::Response& response, const std::string& body, bool stalls) {
        // The provider outlives this call, so it copies the body, and notes `healings` now, while
        // Handle still holds the mutex.
        response.set_content_provider(
            body.size(), kContentType,
            [this, body, stalls, before = healings](std::size_t, std::size_t, httplib::DataSink& sink) {
                const std::size_t half = body.size() / 2;
                // Returning false ends the response short of the announced length, which the
                // client sees as a broken connection.
                if (!sink.write(body.data(), half) || !stalls) return false;
                std::unique_lock lock(mutex);
                healed.wait(lock, [&] { return healings != before; });
                // Released before writing, which can block on a slow client and would hold up
                // other requests.
                lock.unlock();
                return sink.write(body.data() + half, body.size() - half);
            });
    }

    /// Each byte follows a pause; once healed, the connection is closed.
    void Drip(httplib::Response& response, const std::string& body) {
        response.set_content_provider(
            body.size(), kContentType,
            [this, body, before = healings](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                std::unique_lock lock(mutex);
                // The wait serves as the pause: running out of time means no healing, and the next
                // byte goes out. The library calls again with a larger offset until the whole
                // length is sent.
                if (healed.wait_for(lock, kDripPause, [&] { return healings != before; })) return false;
                lock.unlock();
                return sink.write(body.data() + offset, 1);
            });
    }

    static void SendSlowly(httplib::Response& response, const std::string& body) {
        // Rounded up, so there are never more than kSlowPieces pieces: 25 bytes go as eight pieces
        // of 3 and one of 1, about 270 ms in all. A healing does not hurry them.
        const std::size_t piece = std::max<std::size_t>(1, (body.size() + kSlowPieces - 1) / kSlowPieces);
        response.set_content_provider(
            body.size(), kContentType, [body, piece](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(kSlowPause);
                return sink.write(body.data() + offset, std::min(piece, body.size() - offset));
            });
    }

    int healings = 0;
    std::condition_variable healed;
    httplib::Server http;
    std::thread listener;
};

LoopbackServer::LoopbackServer() : site(std::make_unique<Site>()) {}
// Defined here, where Site is complete, as the unique_ptr needs it to be to delete it.
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://{}:{}{}", kHost, site->port, path);
}

int LoopbackServer::port() const { return site->port; }

void LoopbackServer::ServeFolder(const std::string& prefix, const std::string& folder) {
    const std::lock_guard lock(site->mutex);
    site->folders[prefix] = folder;
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
    const std::lock_guard lock(site->mutex);
    site->answers[path] = {status, std::move(body)};
}

void LoopbackServer::Redirect(const std::string& path, const std::string& location) {
    const std::lock_guard lock(site->mutex);
    // Shares the map with Serve, so the later call for a path replaces the earlier one.
    site->answers[path] = {302, "", location};
}

void LoopbackServer::Break(const std::string& ending, Fault fault, int times) {
    const std::lock_guard lock(site->mutex);
    site->pathFaults.push_back({ending, fault, times});
}

void LoopbackServer::BreakRequest(int index, Fault fault) {
    const std::lock_guard lock(site->mutex);
    // Counted from 0 since the log was last cleared. A second fault for the same index replaces
    // the first.
    site->requestFaults[index] = fault;
}

void LoopbackServer::BreakRequestFor(const std::string& path, int earlier, Fault fault) {
    const std::lock_guard lock(site->mutex);
    // With `earlier` 2, the third request for the path is spoiled, whatever other paths are asked
    // for between.
    site->repeatFaults.push_back({path, static_cast<std::size_t>(earlier), fault});
}

// Takes no lock here, since Site::Heal does and the mutex cannot be locked twice by one thread.
void LoopbackServer::Heal() { site->Heal(); }

std::vector<ServedRequest> LoopbackServer::requests() const {
    const std::lock_guard lock(site->mutex);
    // A copy, so the caller can walk it while workers go on logging.
    return site->log;
}

std::vector<std::string> LoopbackServer::paths() const {
    std::vector<std::string> paths;
    for (const ServedRequest& request : requests()) paths.push_back(request.path);
    return paths;
}

void LoopbackServer::ClearRequests() {
    const std::lock_guard lock(site->mutex);
    // Also starts the counting for BreakRequest and BreakRequestFor again at 0, while faults still
    // pending stay and are measured against the new log.
    site->log.clear();
}

}  // namespace rig
