#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <string_view>

namespace engine {

/// The functions of FFmpeg that we call. For the insides of `audio` and `video` only.
///
/// Linking FFmpeg maps some 130 libraries into the host app, which costs 60 ms and 20 MB at every start. So it is
/// opened by the first call of `Av()`, and a run that meets only WAV files never pays.
class Ffmpeg {
    class Library {
    public:
        struct Symbol {
            void* address;
            template <class Function>
            operator Function*() const {
                return reinterpret_cast<Function*>(address);
            }
        };

        Library(std::string_view name, int version);
        Symbol operator[](const char* name) const;

    private:
        void* handle;  ///< Never closed: the codecs' own libraries do not survive being unloaded.
    };

    Library util{"avutil", LIBAVUTIL_VERSION_MAJOR};
    Library codec{"avcodec", LIBAVCODEC_VERSION_MAJOR};
    Library format{"avformat", LIBAVFORMAT_VERSION_MAJOR};
    Library resample{"swresample", LIBSWRESAMPLE_VERSION_MAJOR};
    Library scale{"swscale", LIBSWSCALE_VERSION_MAJOR};

public:
    decltype(&::av_channel_layout_default) av_channel_layout_default = util["av_channel_layout_default"];
    decltype(&::av_dict_free) av_dict_free = util["av_dict_free"];
    decltype(&::av_dict_set) av_dict_set = util["av_dict_set"];
    decltype(&::av_frame_alloc) av_frame_alloc = util["av_frame_alloc"];
    decltype(&::av_frame_free) av_frame_free = util["av_frame_free"];
    decltype(&::av_frame_get_buffer) av_frame_get_buffer = util["av_frame_get_buffer"];
    decltype(&::av_frame_make_writable) av_frame_make_writable = util["av_frame_make_writable"];
    decltype(&::av_free) av_free = util["av_free"];
    decltype(&::av_log_get_level) av_log_get_level = util["av_log_get_level"];
    decltype(&::av_log_set_level) av_log_set_level = util["av_log_set_level"];
    decltype(&::av_malloc) av_malloc = util["av_malloc"];
    decltype(&::av_strerror) av_strerror = util["av_strerror"];

    decltype(&::av_packet_alloc) av_packet_alloc = codec["av_packet_alloc"];
    decltype(&::av_packet_free) av_packet_free = codec["av_packet_free"];
    decltype(&::av_packet_rescale_ts) av_packet_rescale_ts = codec["av_packet_rescale_ts"];
    decltype(&::av_packet_unref) av_packet_unref = codec["av_packet_unref"];
    decltype(&::avcodec_alloc_context3) avcodec_alloc_context3 = codec["avcodec_alloc_context3"];
    decltype(&::avcodec_find_decoder) avcodec_find_decoder = codec["avcodec_find_decoder"];
    decltype(&::avcodec_find_encoder) avcodec_find_encoder = codec["avcodec_find_encoder"];
    decltype(&::avcodec_flush_buffers) avcodec_flush_buffers = codec["avcodec_flush_buffers"];
    decltype(&::avcodec_free_context) avcodec_free_context = codec["avcodec_free_context"];
    decltype(&::avcodec_open2) avcodec_open2 = codec["avcodec_open2"];
    decltype(&::avcodec_parameters_from_context) avcodec_parameters_from_context =
        codec["avcodec_parameters_from_context"];
    decltype(&::avcodec_parameters_to_context) avcodec_parameters_to_context = codec["avcodec_parameters_to_context"];
    decltype(&::avcodec_receive_frame) avcodec_receive_frame = codec["avcodec_receive_frame"];
    decltype(&::avcodec_receive_packet) avcodec_receive_packet = codec["avcodec_receive_packet"];
    decltype(&::avcodec_send_frame) avcodec_send_frame = codec["avcodec_send_frame"];
    decltype(&::avcodec_send_packet) avcodec_send_packet = codec["avcodec_send_packet"];

    decltype(&::av_interleaved_write_frame) av_interleaved_write_frame = format["av_interleaved_write_frame"];
    decltype(&::av_read_frame) av_read_frame = format["av_read_frame"];
    decltype(&::av_seek_frame) av_seek_frame = format["av_seek_frame"];
    decltype(&::av_write_trailer) av_write_trailer = format["av_write_trailer"];
    decltype(&::avformat_alloc_context) avformat_alloc_context = format["avformat_alloc_context"];
    decltype(&::avformat_alloc_output_context2) avformat_alloc_output_context2 =
        format["avformat_alloc_output_context2"];
    decltype(&::avformat_close_input) avformat_close_input = format["avformat_close_input"];
    decltype(&::avformat_find_stream_info) avformat_find_stream_info = format["avformat_find_stream_info"];
    decltype(&::avformat_free_context) avformat_free_context = format["avformat_free_context"];
    decltype(&::avformat_new_stream) avformat_new_stream = format["avformat_new_stream"];
    decltype(&::avformat_open_input) avformat_open_input = format["avformat_open_input"];
    decltype(&::avformat_write_header) avformat_write_header = format["avformat_write_header"];
    decltype(&::avio_alloc_context) avio_alloc_context = format["avio_alloc_context"];
    decltype(&::avio_closep) avio_closep = format["avio_closep"];
    decltype(&::avio_context_free) avio_context_free = format["avio_context_free"];
    decltype(&::avio_open) avio_open = format["avio_open"];

    decltype(&::swr_alloc) swr_alloc = resample["swr_alloc"];
    decltype(&::swr_convert_frame) swr_convert_frame = resample["swr_convert_frame"];
    decltype(&::swr_free) swr_free = resample["swr_free"];

    decltype(&::sws_freeContext) sws_freeContext = scale["sws_freeContext"];
    decltype(&::sws_getCachedContext) sws_getCachedContext = scale["sws_getCachedContext"];
    decltype(&::sws_getCoefficients) sws_getCoefficients = scale["sws_getCoefficients"];
    decltype(&::sws_scale) sws_scale = scale["sws_scale"];
    decltype(&::sws_setColorspaceDetails) sws_setColorspaceDetails = scale["sws_setColorspaceDetails"];
};

/// Loads FFmpeg on first use, from any thread. Throws if it is not installed.
///
/// FFmpeg's log level is the whole process's, and so the host app's too. The first call, and the first after
/// `GiveBackAvLog`, makes it quiet, so that failures reach only our own log, with the asset's name.
const Ffmpeg& Av();

/// Gives the host app back its own level of FFmpeg's log. For the clean-ups after a game, each once the threads that it
/// stops are gone: should a thread that another stops later use FFmpeg meanwhile, that one gives the log back again.
/// It never loads FFmpeg.
void GiveBackAvLog();

/// Passes a result of FFmpeg on, or throws "cannot `action`: reason" if it is an error.
int CheckAv(int result, std::string_view action);

struct AvDeleter {
    void operator()(AVCodecContext* codec) const;
    void operator()(AVFormatContext* file) const;
    void operator()(AVFrame* frame) const;
    void operator()(AVIOContext* io) const;
    void operator()(AVPacket* packet) const;
    void operator()(SwrContext* resampler) const;
    void operator()(SwsContext* scaler) const;
};

template <class T>
using AvPtr = std::unique_ptr<T, AvDeleter>;

/// Named settings for a call that opens a file or a codec.
class AvOptions {
public:
    AvOptions(std::initializer_list<std::pair<const char*, const char*>> options);
    AvOptions(const AvOptions&) = delete;
    AvOptions& operator=(const AvOptions&) = delete;
    ~AvOptions();

    AVDictionary** get() { return &dictionary; }

private:
    AVDictionary* dictionary = nullptr;
};

}  // namespace engine
