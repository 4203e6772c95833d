#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/storage/Bytes.h"

namespace engine {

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
};

struct HttpReply {
    int status = 0;     ///< 0 when no server answered.
    std::string error;  ///< Empty on success. A status of 400 or more is an error, and keeps its body.
    Bytes body;
};

}  // namespace engine
