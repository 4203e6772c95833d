#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Operation.h"
#include "platform/net/HttpMessage.h"

namespace engine {

/// A request that is under way or done. It is sent when it is made, and always finishes on a later frame. It runs on
/// when nobody holds it, until the clean-up aborts it.
///
///     const auto request = WebRequest::Get(url);
///     co_await request;
///     if (request->Failed()) Log::Warning("{} : {}", request->status(), request->error());
///     else Show(request->text());
class WebRequest final : public Operation {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> PostForm(std::string url, std::vector<FormField> fields);
    static std::shared_ptr<WebRequest> PostMultipart(std::string url, std::vector<FormField> parts);
    static std::shared_ptr<WebRequest> Send(HttpQuery query);

    const std::string& url() const { return address; }
    /// 0 until it is done, and when no server answered. 400 and above are failures that keep their body.
    int status() const { return reply.status; }
    const Bytes& bytes() const { return reply.body; }
    std::string text() const { return std::string(AsText(reply.body)); }
    Bytes TakeBytes() { return std::move(reply.body); }
    /// Why a body meant for a draft is held in memory instead; empty when it went where it was meant to.
    const std::string& unsaved() const { return reply.unsaved; }

    /// Ends it now, as failed, without calling its handlers. Does nothing once it is done.
    void Abort();

private:
    friend class Network;

    void Deliver(HttpReply arrived);

    std::string address;
    HttpReply reply;
};

}  // namespace engine
