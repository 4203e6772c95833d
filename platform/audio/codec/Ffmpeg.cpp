#include "platform/audio/codec/Ffmpeg.h"

#include <dlfcn.h>
#include <fmt/format.h>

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

Ffmpeg::Ffmpeg() {
    // Failures reach our own log, with the asset's name.
    av_log_set_level(AV_LOG_QUIET);
}

const Ffmpeg& Av() {
    static const Ffmpeg ffmpeg;  // Lasts for the whole run, as its libraries do.
    return ffmpeg;
}

int CheckAv(int result, std::string_view action) {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    Av().av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(fmt::format("cannot {}: {}", action, reason));
}

void AvDeleter::operator()(AVCodecContext* codec) const { Av().avcodec_free_context(&codec); }
void AvDeleter::operator()(AVFrame* frame) const { Av().av_frame_free(&frame); }
void AvDeleter::operator()(AVPacket* packet) const { Av().av_packet_free(&packet); }
void AvDeleter::operator()(SwrContext* resampler) const { Av().swr_free(&resampler); }
void AvDeleter::operator()(SwsContext* scaler) const { Av().sws_freeContext(scaler); }

void AvDeleter::operator()(AVFormatContext* file) const {
    if (!file->oformat) return Av().avformat_close_input(&file);
    Av().avio_closep(&file->pb);
    Av().avformat_free_context(file);
}

void AvDeleter::operator()(AVIOContext* io) const {
    Av().av_free(io->buffer);
    Av().avio_context_free(&io);
}

AvOptions::AvOptions(std::initializer_list<std::pair<const char*, const char*>> options) {
    for (auto [name, value] : options) Av().av_dict_set(&dictionary, name, value, 0);
}

AvOptions::~AvOptions() { Av().av_dict_free(&dictionary); }

}  // namespace engine
