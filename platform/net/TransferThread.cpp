/*
 * Runs transfers side by side through one curl multi handle, on a thread of its own. Start queues
 * a transfer and wakes the thread; Run gives it a Connection, drives curl, completes what curl
 * reports as done and has the rest checked against their limits. Curl's callbacks fill the reply
 * in the meantime. Raising `finished` hands the reply to the main thread, so it comes last and
 * nothing here may touch the reply afterwards.
 */
#include "platform/net/TransferThread.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <list>
#include <utility>

#include "platform/net/RedirectWatch.h"
#include "platform/storage/Files.h"

namespace engine {
namespace {

using Clock = Transfer::Clock;

constexpr long kMaxRedirects = 10;
constexpr int kBusyPollMs = 50;  // How late a stall or a cancellation may be noticed.
constexpr int kIdlePollMs = 60'000;
constexpr int kStatusOk = 200;
constexpr int kFirstErrorStatus = 400;

/// Bundle and file names may hold spaces, which a URL may not.
std::string EscapeSpaces(std::string_view url) {
    std::string escaped;
    // Leaves every other character as it is, so a URL that is already escaped is not escaped
    // twice.
    for (const char c : url) c == ' ' ? escaped += "%20" : escaped += c;
    return escaped;
}

/// A transfer's curl handle, for as long as it runs.
class Connection {
public:
    // Sets up the handle and adds it to the multi handle, which starts the transfer at the next
    // perform. Curl keeps `this` for its callbacks, so a Connection must not move: it cannot be
    // copied and lives in a list, whose nodes stay in place.
    Connection(CURLM* multi, std::shared_ptr<Transfer> started) : multi(multi), transfer(std::move(started)) {
        const HttpQuery& query = transfer->query;
        curl_easy_setopt(easy, CURLOPT_URL, EscapeSpaces(query.url).c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,ftp,file");
        // A server may neither point us at a local file nor lead us out of TLS, also after an earlier redirect.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, query.url.starts_with("https:") ? "https" : "http,https");
        // The protocol list above is fixed by the first URL. A request that starts on http and
        // reaches https could still go back under it, and it is the header callback that stops
        // this.
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Connection::ReceiveHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Keeps curl from using signals for its time-outs, which do not suit a process with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, detail);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Connection::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (query.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        if (query.method == HttpQuery::Method::PostForm) AttachForm(query.fields);
        if (query.method == HttpQuery::Method::PostMultipart) AttachParts(query.fields);
        // The transfer is then over before it began. Watch passes it by and Run removes it in the
        // same round.
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) Finish("The request could not be started");
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The handle leaves the multi handle before it is freed, and the form parts go last because
    // the handle refers to them. Without a multipart form `parts` is null, which curl accepts.
    ~Connection() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_mime_free(parts);
    }

    // Finds the Connection again from the pointer stored as the handle's private data.
    static Connection& Of(CURL* easy) {
        void* self = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &self);
        return *static_cast<Connection*>(self);
    }

    bool isOver() const { return transfer->finished; }

    // Ends a transfer that curl is done with. The reasons noted by the callbacks come first: curl
    // knows only that a callback stopped the transfer, and its own message would hide why.
    void Complete(CURLcode result) {
        if (tooLong) return Finish(fmt::format("The reply is longer than {} bytes", transfer->query.maxBytes));
        if (!refusal.empty()) return Finish(refusal);
        if (result != CURLE_OK) return Finish(detail[0] ? detail : curl_easy_strerror(result));

        const int status = Status();
        transfer->reply.status = status == 0 ? kStatusOk : status;  // Files have no status.
        // An error status still goes to Publish and not to Finish, which would drop the body that
        // came with it.
        if (status >= kFirstErrorStatus) transfer->reply.error = fmt::format("HTTP status {}", status);
        Publish();
    }

    /// Reports progress, and ends a transfer that was cancelled or has stalled.
    void Watch() {
        if (isOver()) return;
        if (transfer->cancelled) return Finish("Request aborted");

        const curl_off_t received = Count(CURLINFO_SIZE_DOWNLOAD_T);
        // Zero or negative when the length is not known, hence the tests for more than 0.
        const curl_off_t expected = Count(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        // A size beyond what the reply may bring would fail at its end anyway, and would buy its sender the time that
        // so long a reply is given.
        if (expected > 0 && static_cast<std::uint64_t>(expected) > transfer->query.maxBytes) {
            return Finish(
                fmt::format("The reply announces {} bytes, longer than {} bytes", expected, transfer->query.maxBytes));
        }
        if (expected > 0) transfer->progress = static_cast<float>(received) / static_cast<float>(expected);

        // Uploaded bytes count too, so a long form being sent is not mistaken for a stall.
        const curl_off_t total = received + Count(CURLINFO_SIZE_UPLOAD_T);
        const Clock::time_point now = Clock::now();
        // Stores the new total and compares it with the previous one in a single step.
        if (std::exchange(moved, total) != total) lastMovement = now;
        const TransferLimits& limits = transfer->limits;
        const std::chrono::duration<float> stall(limits.stallSeconds);
        if (now - lastMovement > stall) {
            return Finish(fmt::format("The connection stalled for {} seconds", limits.stallSeconds));
        }
        if (now >= transfer->deadline) {
            return Finish(fmt::format("The transfer ran past the {:.1f} seconds that it was given",
                                      std::chrono::duration<float>(transfer->deadline - startedAt).count()));
        }
        // Whichever is larger, so a reply that announces no length earns its time by the bytes
        // that have come.
        const float longest = LongestSeconds(std::max(received, expected));
        if (now - startedAt > std::chrono::duration<float>(longest)) {
            return Finish(fmt::format("The transfer took longer than {} seconds", longest));
        }
        // The rate is judged only over a full span. With the default limits that is 30 seconds at
        // 1024 bytes a second, so at least 30720 bytes must have moved.
        if (now - spanStart < stall) return;
        const double rate = double(total - spanStartMoved) / std::chrono::duration<double>(now - spanStart).count();
        if (rate < limits.slowestBytesPerSecond) {
            return Finish(fmt::format("The connection moved {:.0f} bytes a second, fewer than {}", rate,
                                      limits.slowestBytesPerSecond));
        }
        // A new span starts here, so a fast beginning cannot make up for a slow stretch later on.
        spanStart = now;
        spanStartMoved = total;
    }

private:
    // Takes a piece of the body. Returning fewer bytes than were given makes curl end the
    // transfer. Exceptions are caught here because they must not pass through curl's C code.
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* context) noexcept {
        auto& self = *static_cast<Connection*>(context);
        if (self.transfer->cancelled) return 0;
        // With a limit of 100 and 90 bytes received, a piece of 10 is kept and one of 11 ends the
        // transfer. `received` never exceeds the limit, so the subtraction cannot wrap round,
        // whereas adding `size` to it might.
        self.tooLong = size > self.transfer->query.maxBytes - self.received;
        if (self.tooLong) return 0;
        try {
            self.Keep(AsBytes({data, size}));
            self.received += size;
            return size;
        } catch (const std::exception&) {
            return 0;
        }
    }

    /// Into the draft while it can be written, and into memory once it cannot.
    void Keep(ByteView arrived) {
        HttpReply& reply = transfer->reply;
        // Once a write has failed `unsaved` is set, and every later piece goes to memory. The
        // draft is not tried again, which would split the body between the two.
        Files::Draft* const draft = reply.unsaved.empty() ? transfer->query.saveTo.get() : nullptr;
        if (draft) {
            try {
                return draft->Append(arrived);
            } catch (const FileError& error) {
                reply.unsaved = error.what();
                // The body in memory has to start with what the draft already took. The piece that
                // could not be written is then appended below.
                Bytes held = draft->ReadBack();
                held.reserve(ExpectedSize());
                reply.body = std::move(held);
            }
        }
        if (reply.body.empty()) reply.body.reserve(ExpectedSize());
        reply.body.insert(reply.body.end(), arrived.begin(), arrived.end());
    }

    static std::size_t ReceiveHeader(char* data, std::size_t, std::size_t size, void* context) noexcept {
        auto& self = *static_cast<Connection*>(context);
        try {
            // The view covers just this one line, and curl calls this for the headers of every
            // reply, redirects included.
            if (std::optional<std::string> refused = self.redirects.Read({data, size})) {
                self.refusal = std::move(*refused);
                return 0;
            }
            // Memory may run out while a refusal is being put into words; the transfer then ends
            // as well.
            return size;
        } catch (const std::bad_alloc&) {
            return 0;
        }
    }

    std::string Escape(const std::string& text) const {
        const std::unique_ptr<char, decltype(&curl_free)> escaped(
            curl_easy_escape(easy, text.c_str(), static_cast<int>(text.size())), &curl_free);
        return escaped ? escaped.get() : "";
    }

    void AttachForm(const std::vector<FormField>& fields) {
        std::string form;
        for (const auto& [name, value] : fields) {
            // Fields a = 1 and b = 2 become "a=1&b=2". Names and values are escaped, so an "&"
            // inside a value does not start a new field.
            form += fmt::format("{}{}={}", form.empty() ? "" : "&", Escape(name), Escape(value));
        }
        // Curl makes its own copy, which it needs because `form` is gone once this returns.
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
    }

    void AttachParts(const std::vector<FormField>& fields) {
        parts = curl_mime_init(easy);
        for (const auto& [name, value] : fields) {
            curl_mimepart* part = curl_mime_addpart(parts);
            curl_mime_name(part, name.c_str());
            // The size is passed along, so a value may contain zero bytes.
            curl_mime_data(part, value.data(), value.size());
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, parts);
    }

    /// The time that a reply of `bytes` may take in all.
    float LongestSeconds(curl_off_t bytes) const {
        const TransferLimits& limits = transfer->limits;
        // At the default rate of 16384 bytes a second, a reply of 64 MiB may take 4096 seconds,
        // while anything under 983040 bytes gets the minimum of 60.
        return std::max(limits.longestSeconds, static_cast<float>(bytes) / limits.slowLinkBytesPerSecond);
    }

    int Status() const {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    /// What the reply says that it will bring, up to what it may. A body grown by doubling would take up to twice that.
    std::size_t ExpectedSize() const {
        const curl_off_t expected = Count(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        // The cap keeps an announced length from reserving more memory than the reply may fill. An
        // unknown length reserves nothing.
        return expected > 0 ? std::min(static_cast<std::size_t>(expected), transfer->query.maxBytes) : 0;
    }

    curl_off_t Count(CURLINFO what) const {
        curl_off_t count = 0;
        curl_easy_getinfo(easy, what, &count);
        return count;
    }

    /// Ends in failure. Half a body is worse than none, so it is dropped, and the loader drops the draft.
    void Finish(std::string error) {
        // Replaces the whole reply, so a body kept so far and the note in `unsaved` go with it.
        transfer->reply = {.status = Status(), .error = std::move(error), .body = {}};
        Publish();
    }

    void Publish() {
        // Everything in the reply must be written before this, as the main thread may move it away
        // at once. The notification wakes a frame that waits under a virtual clock.
        transfer->finished = true;
        transfer->finished.notify_all();
    }

    CURLM* const multi;
    CURL* const easy = curl_easy_init();
    curl_mime* parts = nullptr;
    const std::shared_ptr<Transfer> transfer;
    char detail[CURL_ERROR_SIZE] = {};
    bool tooLong = false;
    std::size_t received = 0;  ///< Bytes of the body so far.
    // Declared after `transfer`, whose URL it reads: members are initialized in the order of their
    // declaration.
    RedirectWatch redirects{transfer->query.url};
    std::string refusal;  ///< Why the transfer was stopped, if a header said where it may not go.
    curl_off_t moved = 0;
    const Clock::time_point startedAt = Clock::now();
    Clock::time_point lastMovement = startedAt;
    Clock::time_point spanStart = startedAt;  ///< Of the span over which the rate is judged.
    curl_off_t spanStartMoved = 0;
};

CURLM* StartCurl() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

}  // namespace

// The thread is the last member, so the mutex, the queue and the stop flag exist before Run uses
// them.
TransferThread::TransferThread() : multi(StartCurl()), thread(&TransferThread::Run, this) {}

// The flag is set before the wake-up, otherwise the thread could go back to sleep for up to a
// minute. Run's connections are destroyed as it returns, so after the join no handle is left in
// the multi handle that is cleaned up next.
TransferThread::~TransferThread() {
    stopping = true;
    curl_multi_wakeup(multi);
    thread.join();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void TransferThread::Start(std::shared_ptr<Transfer> transfer) {
    const std::scoped_lock lock(mutex);
    arrivals.push_back(std::move(transfer));
    // Ends the poll at once. If the thread is not polling yet, its next poll returns immediately,
    // so an arrival is not left waiting.
    curl_multi_wakeup(multi);
}

void TransferThread::Run() {
    std::list<Connection> connections;
    while (!stopping) {
        {
            const std::scoped_lock lock(mutex);
            for (auto& transfer : std::exchange(arrivals, {})) connections.emplace_back(multi, std::move(transfer));
        }
        int ignored = 0;
        curl_multi_perform(multi, &ignored);
        // Takes all the messages that are ready. The connections they name still exist, since they
        // are removed only further down.
        while (const CURLMsg* message = curl_multi_info_read(multi, &ignored)) {
            if (message->msg == CURLMSG_DONE) Connection::Of(message->easy_handle).Complete(message->data.result);
        }
        for (Connection& connection : connections) connection.Watch();
        // Removed in the same round, before the next perform, so curl cannot report a transfer
        // that Watch has already ended.
        connections.remove_if([](const Connection& connection) { return connection.isOver(); });
        // With transfers running it wakes at least every 50 ms, because a cancellation or a stall
        // causes no socket activity. With none, only a wake-up matters.
        curl_multi_poll(multi, nullptr, 0, connections.empty() ? kIdlePollMs : kBusyPollMs, nullptr);
    }
}

}  // namespace engine
