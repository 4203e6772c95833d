#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/storage/Bytes.h"

namespace engine {

namespace Files {
class Draft;
}

struct FormField {
    std::string name;
    std::string value;
};

/// What to ask for. "http:", "https:", "ftp:" and "file:" URLs work; a "file:" URL's query is ignored.
struct HttpQuery {
    enum class Method { Get, PostForm, PostMultipart };

    std::string url;
    Method method = Method::Get;
    std::vector<FormField> fields = {};
    std::size_t maxBytes = std::size_t{64} << 20;  ///< A longer reply fails the request.
    /// Takes the body as it arrives, so that it is never held in memory. The transfer thread writes it until the
    /// request is done. If it cannot be written, the body is held after all, and the reply says why.
    std::shared_ptr<Files::Draft> saveTo = nullptr;
};

/// What a transfer may take of the wall clock before it fails, so that no server can keep one alive.
struct TransferLimits {
    float stallSeconds = 30;  ///< With no byte moving.
    /// Over each span of `stallSeconds`: a server that drips a byte now and then is as good as stalled.
    float slowestBytesPerSecond = 1024;
    /// From the start to the last byte, for a reply that a slow link brings in less time than this.
    float longestSeconds = 60;
    /// A larger reply may take as long as this rate needs for the bytes that it announces, or that have come: a
    /// large bundle on a slow but honest link has its time, and a reply bounded in size is bounded in time.
    float slowLinkBytesPerSecond = 16 * 1024;
};

struct HttpReply {
    int status = 0;       ///< 0 when no server answered.
    std::string error;    ///< Empty on success. A status of 400 or more is an error, and keeps its body.
    Bytes body;           ///< Empty when it went to the query's draft.
    std::string unsaved;  ///< Why the body is here and not in the query's draft.
};

}  // namespace engine
