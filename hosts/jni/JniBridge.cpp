#include "hosts/jni/JniBridge.h"

#include <algorithm>

#include "platform/core/Strings.h"

namespace orvant {
namespace {

using engine::HostArguments;
using engine::HostError;

constexpr const char* kPlayerClass = "com/orvant/OrvantPlayer";
constexpr jint kLocalReferencesPerCall = 16;

/// Releases every local reference made during its life, however the scope is left.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env) : env(env) {
        if (env.PushLocalFrame(kLocalReferencesPerCall) == JNI_OK) return;
        env.ExceptionClear();
        throw HostError("The Java machine is out of memory");
    }
    ~LocalFrame() { env.PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv& env;
};

void ThrowPendingException(JNIEnv& env, const std::string& action) {
    if (!env.ExceptionCheck()) return;
    jthrowable thrown = env.ExceptionOccurred();
    env.ExceptionClear();
    jmethodID toString = env.GetMethodID(env.GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    auto description = static_cast<jstring>(env.CallObjectMethod(thrown, toString));
    env.ExceptionClear();
    throw HostError(action + " failed in the host: " + engine::Strings::Excerpt(FromJava(env, description)));
}

/// The arguments of one call in Java's form, with their part of the method's signature.
struct JavaArguments {
    JavaArguments(JNIEnv& env, const HostArguments& arguments);

    std::vector<jvalue> values;
    std::string signature;
};

class JavaObject final : public engine::HostObject {
public:
    JavaObject(JNIEnv& env, jobject local, std::string classPath)
        : object(env.NewGlobalRef(local)), classPath(std::move(classPath)), env(env) {}
    ~JavaObject() override { env.DeleteGlobalRef(object); }
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    void Call(const std::string& method, const HostArguments& arguments) override {
        const LocalFrame frame(env);
        const JavaArguments java(env, arguments);
        env.CallVoidMethodA(object, Find(method, java.signature + "V"), java.values.data());
        ThrowPendingException(env, method);
    }

    std::int32_t CallInt(const std::string& method) override {
        const LocalFrame frame(env);
        const jint result = env.CallIntMethod(object, Find(method, "()I"));
        ThrowPendingException(env, method);
        return result;
    }

    std::int64_t CallLong(const std::string& method) override {
        const LocalFrame frame(env);
        const jlong result = env.CallLongMethod(object, Find(method, "()J"));
        ThrowPendingException(env, method);
        return result;
    }

    std::string CallText(const std::string& method) override {
        const LocalFrame frame(env);
        jobject result = env.CallObjectMethod(object, Find(method, "()Ljava/lang/String;"));
        ThrowPendingException(env, method);
        return FromJava(env, static_cast<jstring>(result));
    }

    const jobject object;
    const std::string classPath;  ///< The type under which it is passed as an argument.

private:
    jmethodID Find(const std::string& method, const std::string& signature) {
        jmethodID id = env.GetMethodID(env.GetObjectClass(object), method.c_str(), signature.c_str());
        ThrowPendingException(env, method);
        return id;
    }

    JNIEnv& env;
};

JavaArguments::JavaArguments(JNIEnv& env, const HostArguments& arguments) : signature("(") {
    for (const auto& argument : arguments) {
        if (const auto* text = std::get_if<std::string>(&argument)) {
            values.push_back({.l = ToJava(env, *text)});
            ThrowPendingException(env, "Passing a text");
            signature += "Ljava/lang/String;";
        } else {
            const auto* java = dynamic_cast<const JavaObject*>(std::get<1>(argument).get());
            if (!java) throw HostError("Passing an object that this bridge did not make");
            values.push_back({.l = java->object});
            signature += "L" + java->classPath + ";";
        }
    }
    signature += ")";
}

}  // namespace

std::string FromJava(JNIEnv& env, jstring text) {
    if (!text) return {};
    jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, env.NewStringUTF("UTF-8")));
    ThrowPendingException(env, "Reading a text");
    std::string result(static_cast<std::size_t>(env.GetArrayLength(bytes)), '\0');
    env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
    return result;
}

jstring ToJava(JNIEnv& env, const std::string& text) {
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env.NewByteArray(size);
    if (!bytes) return nullptr;
    env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    jclass string = env.FindClass("java/lang/String");
    jmethodID construct = env.GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(env.NewObject(string, construct, bytes, env.NewStringUTF("UTF-8")));
}

std::shared_ptr<engine::HostObject> JniBridge::CurrentActivity() {
    const LocalFrame frame(env);
    jclass player = env.FindClass(kPlayerClass);
    ThrowPendingException(env, kPlayerClass);
    jfieldID field = env.GetStaticFieldID(player, "currentActivity", "Ljava/lang/Object;");
    ThrowPendingException(env, "currentActivity");
    jobject activity = env.GetStaticObjectField(player, field);
    if (!activity) throw HostError("The host has no current activity");
    return std::make_shared<JavaObject>(env, activity, "java/lang/Object");
}

std::shared_ptr<engine::HostObject> JniBridge::NewObject(const std::string& className, const HostArguments& arguments) {
    const LocalFrame frame(env);
    std::string classPath = className;
    std::ranges::replace(classPath, '.', '/');
    jclass type = env.FindClass(classPath.c_str());
    ThrowPendingException(env, className);
    const JavaArguments java(env, arguments);
    jmethodID construct = env.GetMethodID(type, "<init>", (java.signature + "V").c_str());
    ThrowPendingException(env, className);
    jobject object = env.NewObjectA(type, construct, java.values.data());
    ThrowPendingException(env, className);
    return std::make_shared<JavaObject>(env, object, std::move(classPath));
}

}  // namespace orvant
