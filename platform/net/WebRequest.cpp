/*
 * Every kind of request becomes one HttpQuery for the Network service; Deliver or Abort ends it.
 */
#include "platform/net/WebRequest.h"

#include "platform/net/Network.h"

namespace engine {

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return Send({.url = std::move(url)}); }

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, std::vector<FormField> fields) {
    return Send({.url = std::move(url), .method = HttpQuery::Method::PostForm, .fields = std::move(fields)});
}

std::shared_ptr<WebRequest> WebRequest::PostMultipart(std::string url, std::vector<FormField> parts) {
    return Send({.url = std::move(url), .method = HttpQuery::Method::PostMultipart, .fields = std::move(parts)});
}

std::shared_ptr<WebRequest> WebRequest::Send(HttpQuery query) { return Use<Network>().Send(std::move(query)); }

void WebRequest::Abort() {
    if (IsDone()) return;
    // Emptied before Fail, so that ending the request finds no handler to call.
    completed.Clear();
    Fail("Request aborted");
}

void WebRequest::Deliver(HttpReply arrived) {
    // Stored before the request ends, so that handlers already see the status and body.
    reply = std::move(arrived);
    reply.error.empty() ? Finish() : Fail(reply.error);
    completed.Clear();  // A handler may hold the request.
}

}  // namespace engine
