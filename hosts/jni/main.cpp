// The native methods of com.orvant.OrvantPlayer. The Java side sees to it that a handle is live, and that calls come
// from the right thread.
#include <jni.h>

#include "hosts/jni/JniBridge.h"
#include "module/Module.h"
#include "module/games/AllGames.h"

namespace {

struct Player {
    Player(JNIEnv& env, orvant::ModuleOptions options) : bridge(env), module(bridge, std::move(options)) {}

    orvant::JniBridge bridge;
    orvant::Module module;
};

orvant::Module& ModuleOf(jlong handle) { return reinterpret_cast<Player*>(handle)->module; }

/// A C++ exception must not unwind through Java's frames: it becomes a Java one.
template <class Work>
void CallFromJava(JNIEnv* env, Work work) {
    try {
        work();
    } catch (const std::exception& failure) {
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), failure.what());
    }
}

}  // namespace

extern "C" {

JNIEXPORT jlong JNICALL Java_com_orvant_OrvantPlayer_nativeCreate(JNIEnv* env, jclass, jstring dataFolder,
                                                                  jstring cacheFolder, jstring galleryFolder,
                                                                  jint width, jint height, jboolean hasWindow) {
    jlong handle = 0;
    CallFromJava(env, [&] {
        orvant::ModuleOptions options;
        options.dataFolder = orvant::FromJava(*env, dataFolder);
        options.cacheFolder = orvant::FromJava(*env, cacheFolder);
        options.galleryFolder = orvant::FromJava(*env, galleryFolder);
        options.width = width;
        options.height = height;
        options.hasWindow = hasWindow;
        options.games = orvant::AllGames();
        handle = reinterpret_cast<jlong>(new Player(*env, std::move(options)));  // Java owns it until nativeDestroy.
    });
    return handle;
}

JNIEXPORT void JNICALL Java_com_orvant_OrvantPlayer_nativeDestroy(JNIEnv*, jclass, jlong handle) {
    delete reinterpret_cast<Player*>(handle);
}

JNIEXPORT void JNICALL Java_com_orvant_OrvantPlayer_nativeSendMessage(JNIEnv* env, jclass, jlong handle, jstring method,
                                                                      jstring argument) {
    CallFromJava(env, [&] {
        std::optional<std::string> text;
        if (argument) text = orvant::FromJava(*env, argument);
        ModuleOf(handle).SendMessage(orvant::FromJava(*env, method), std::move(text));
    });
}

JNIEXPORT void JNICALL Java_com_orvant_OrvantPlayer_nativeStep(JNIEnv* env, jclass, jlong handle) {
    CallFromJava(env, [&] { ModuleOf(handle).Step(); });
}

JNIEXPORT jboolean JNICALL Java_com_orvant_OrvantPlayer_nativeIsIdle(JNIEnv*, jclass, jlong handle) {
    return ModuleOf(handle).IsIdle();
}

JNIEXPORT void JNICALL Java_com_orvant_OrvantPlayer_nativeTouch(JNIEnv* env, jclass, jlong handle, jint finger,
                                                                jint action, jfloat x, jfloat y) {
    CallFromJava(env, [&] { ModuleOf(handle).Touch(finger, static_cast<orvant::TouchAction>(action), x, y); });
}

JNIEXPORT void JNICALL Java_com_orvant_OrvantPlayer_nativeTypeText(JNIEnv* env, jclass, jlong handle, jstring text) {
    CallFromJava(env, [&] { ModuleOf(handle).TypeText(orvant::FromJava(*env, text)); });
}

JNIEXPORT void JNICALL Java_com_orvant_OrvantPlayer_nativeResize(JNIEnv* env, jclass, jlong handle, jint width,
                                                                 jint height) {
    CallFromJava(env, [&] { ModuleOf(handle).Resize(width, height); });
}

JNIEXPORT void JNICALL Java_com_orvant_OrvantPlayer_nativeSetPaused(JNIEnv* env, jclass, jlong handle,
                                                                    jboolean paused) {
    CallFromJava(env, [&] { paused ? ModuleOf(handle).Pause() : ModuleOf(handle).Resume(); });
}

}  // extern "C"
