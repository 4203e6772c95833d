#include "platform/audio/codec/Ffmpeg.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <atomic>
#include <mutex>
#include <stdexcept>

namespace engine {

Ffmpeg::Library::Library(std::string_view name, int version) {
#ifdef __ANDROID__
    const std::string file = fmt::format("lib{}.so", name);
#else
    const std::string file = fmt::format("lib{}.so.{}", name, version);
#endif
    handle = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) throw std::runtime_error(fmt::format("cannot load {} {}: {}", name, version, dlerror()));
}

Ffmpeg::Library::Symbol Ffmpeg::Library::operator[](const char* name) const {
    void* address = dlsym(handle, name);
    if (!address) throw std::runtime_error(fmt::format("FFmpeg lacks {}", name));
    return {address};
}

namespace {

/// Leaves the log as it is, for freeing what a game has left: that logs nothing, and may come after the log has been
/// given back.
const Ffmpeg& Loaded() {
    static const Ffmpeg ffmpeg;  // Lasts for the whole run, as its libraries do.
    return ffmpeg;
}

/// Ours while a game may call FFmpeg, and the host app's in between.
class LogLevel {
public:
    void Quieten() {
        if (isQuiet.load(std::memory_order_acquire)) return;
        const std::scoped_lock lock(mutex);
        if (isQuiet) return;
        hostLevel = Loaded().av_log_get_level();
        Loaded().av_log_set_level(AV_LOG_QUIET);
        isQuiet.store(true, std::memory_order_release);
    }

    void GiveBack() {
        const std::scoped_lock lock(mutex);
        if (isQuiet.exchange(false)) Loaded().av_log_set_level(hostLevel);
    }

private:
    std::mutex mutex;  ///< Orders the changes, which the decoding threads may make too.
    std::atomic<bool> isQuiet = false;
    int hostLevel = AV_LOG_INFO;
};

constinit LogLevel logLevel;

}  // namespace

const Ffmpeg& Av() {
    logLevel.Quieten();
    return Loaded();
}

void GiveBackAvLog() { logLevel.GiveBack(); }

int CheckAv(int result, std::string_view action) {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    Av().av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(fmt::format("cannot {}: {}", action, reason));
}

void AvDeleter::operator()(AVCodecContext* codec) const { Loaded().avcodec_free_context(&codec); }
void AvDeleter::operator()(AVFrame* frame) const { Loaded().av_frame_free(&frame); }
void AvDeleter::operator()(AVPacket* packet) const { Loaded().av_packet_free(&packet); }
void AvDeleter::operator()(SwrContext* resampler) const { Loaded().swr_free(&resampler); }
void AvDeleter::operator()(SwsContext* scaler) const { Loaded().sws_freeContext(scaler); }

void AvDeleter::operator()(AVFormatContext* file) const {
    if (!file->oformat) return Loaded().avformat_close_input(&file);
    Loaded().avio_closep(&file->pb);
    Loaded().avformat_free_context(file);
}

void AvDeleter::operator()(AVIOContext* io) const {
    Loaded().av_free(io->buffer);
    Loaded().avio_context_free(&io);
}

AvOptions::AvOptions(std::initializer_list<std::pair<const char*, const char*>> options) {
    for (auto [name, value] : options) Av().av_dict_set(&dictionary, name, value, 0);
}

AvOptions::~AvOptions() { Loaded().av_dict_free(&dictionary); }

}  // namespace engine
