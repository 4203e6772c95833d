/*
 * Two host objects carry the module's calls: an activity, which reports a call to `OnCall` and
 * then takes the answer from the host's fields, and an event, which gathers texts until it is
 * passed as an argument. Both reduce their arguments to one flat list of strings. An unknown class
 * or an unknown question ends in a `HostError`, but the activity's plain `Call` takes any name.
 */
#include "module/NativeHost.h"

namespace orvant {
namespace {

using engine::HostArguments;
using engine::HostError;

/// Refuses every call; the two host objects below override what they have.
class NativeObject : public engine::HostObject {
public:
    std::int32_t CallInt(const std::string& method) override { Missing(method); }
    std::int64_t CallLong(const std::string& method) override { Missing(method); }
    std::string CallText(const std::string& method) override { Missing(method); }

protected:
    [[noreturn]] static void Missing(const std::string& method) { throw HostError("The host has no method " + method); }
};

// Declared ahead because the event's constructor needs it, while its body needs the complete
// event.
std::vector<std::string> Flatten(const HostArguments& arguments);

class NativeEvent final : public NativeObject {
public:
    explicit NativeEvent(const HostArguments& arguments) : texts(Flatten(arguments)) {}

    void Call(const std::string& method, const HostArguments& arguments) override {
        if (method != "addArgument") Missing(method);
        // Flatten returns a finished copy first, so an event added to itself just doubles: "a",
        // "b" becomes "a", "b", "a", "b".
        for (auto& text : Flatten(arguments)) texts.push_back(std::move(text));
    }

    std::vector<std::string> texts;
};

// Order is kept and events are spliced in place: "x", an event of "a" and "b", then "y" gives "x",
// "a", "b", "y". A null or any other object adds nothing.
std::vector<std::string> Flatten(const HostArguments& arguments) {
    std::vector<std::string> texts;
    for (const auto& argument : arguments) {
        if (const auto* text = std::get_if<std::string>(&argument)) {
            texts.push_back(*text);
        } else if (auto event = std::dynamic_pointer_cast<NativeEvent>(std::get<1>(argument))) {
            texts.insert(texts.end(), event->texts.begin(), event->texts.end());
        }
    }
    return texts;
}

class NativeActivity final : public NativeObject {
public:
    explicit NativeActivity(NativeHost& host) : host(host) {}

    void Call(const std::string& method, const HostArguments& arguments) override {
        host.OnCall({method, Flatten(arguments)});
    }

    std::int32_t CallInt(const std::string& method) override {
        // Reports the question before answering it, so `OnCall` hears even of a method that is
        // then refused, and can throw first.
        Call(method, {});
        if (method == "getScreenOrientation") return host.landscape ? 1 : 0;
        Missing(method);
    }

    std::int64_t CallLong(const std::string& method) override {
        Call(method, {});
        // This answer is in megabytes, the next one in bytes.
        if (method == "getCacheMaxSize") return host.cacheMaxMegabytes;
        if (method == "getFreeSpace") return host.freeDiskBytes;
        Missing(method);
    }

    std::string CallText(const std::string& method) override {
        Call(method, {});
        if (method == "getAssetsUrl") return host.assetsUrl;
        if (method == "getUserName") return host.userName;
        if (method == "getAvatarUrl") return host.avatarUrl;
        if (method == "getProfileMode") return host.profileMode;
        if (method == "getProfileId") return host.profileId;
        Missing(method);
    }

private:
    // Not owned: the host must outlive the activities it hands out.
    NativeHost& host;
};

}  // namespace

std::shared_ptr<engine::HostObject> NativeHost::CurrentActivity() { return std::make_shared<NativeActivity>(*this); }

std::shared_ptr<engine::HostObject> NativeHost::NewObject(const std::string& className,
                                                          const HostArguments& arguments) {
    // The dot counts: "a.OrvantEvent" passes, a bare "OrvantEvent" does not.
    if (!className.ends_with(".OrvantEvent")) throw HostError("The host has no class " + className);
    return std::make_shared<NativeEvent>(arguments);
}

}  // namespace orvant
