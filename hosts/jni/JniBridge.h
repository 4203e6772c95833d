#pragma once

#include <jni.h>

#include <string>

#include "platform/bridge/HostBridge.h"

namespace orvant {

/// Java's texts are UTF-16, and JNI's own "UTF" calls garble emoji; these two convert to and from real UTF-8.
std::string FromJava(JNIEnv& env, jstring text);
jstring ToJava(JNIEnv& env, const std::string& text);

/// Reaches a Java host: its activity is the static field `OrvantPlayer.currentActivity`.
/// A Java exception is cleared and thrown on as a HostError. Use it only on the thread that `env` belongs to.
class JniBridge final : public engine::HostBridge {
public:
    explicit JniBridge(JNIEnv& env) : env(env) {}

    std::shared_ptr<engine::HostObject> CurrentActivity() override;
    std::shared_ptr<engine::HostObject> NewObject(const std::string& className,
                                                  const engine::HostArguments& arguments) override;

private:
    JNIEnv& env;
};

}  // namespace orvant
