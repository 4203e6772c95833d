# Every third-party library, as the target that a folder names after PRIVATE. scripts/packages.txt installs them.

find_package(GTest REQUIRED CONFIG)  # GTest::gmock
find_package(PkgConfig REQUIRED)

function(orvant_import target)
    string(MAKE_C_IDENTIFIER ${target} prefix)
    pkg_check_modules(${prefix} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(${target} ALIAS PkgConfig::${prefix})
endfunction()

orvant_import(benchmark::benchmark benchmark)
orvant_import(box2d::box2d box2d)
orvant_import(Bullet::Bullet bullet)
orvant_import(Cairo::Cairo cairo)
orvant_import(CLI11::CLI11 CLI11)
orvant_import(CURL::libcurl libcurl)
orvant_import(fmt::fmt fmt)
orvant_import(Fontconfig::Fontconfig fontconfig)
orvant_import(Freetype::Freetype freetype2)
orvant_import(GLES::GLES glesv2 egl)
orvant_import(glm::glm glm)
orvant_import(httplib::httplib cpp-httplib)
orvant_import(ImGui::ImGui imgui)
orvant_import(JPEG::JPEG libjpeg)
orvant_import(libzip::zip libzip)
orvant_import(nlohmann_json::nlohmann_json nlohmann_json)
orvant_import(PNG::PNG libpng)
orvant_import(PolyClipping::PolyClipping polyclipping)
orvant_import(OpenSSL::Crypto libcrypto)
orvant_import(pugixml::pugixml pugixml)
orvant_import(SDL2::SDL2 sdl2)
orvant_import(SDL2_image::SDL2_image SDL2_image)

# Recast and Detour come without a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(Recast::Recast INTERFACE IMPORTED GLOBAL)
target_include_directories(Recast::Recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(Recast::Recast INTERFACE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})

# FFmpeg is not linked, but loaded on first use: see platform/audio/codec/Ffmpeg.h.
pkg_check_modules(ffmpeg REQUIRED QUIET libavformat libavcodec libavutil libswscale libswresample)
add_library(FFmpeg::Headers INTERFACE IMPORTED GLOBAL)
target_include_directories(FFmpeg::Headers INTERFACE ${ffmpeg_INCLUDE_DIRS})
target_link_libraries(FFmpeg::Headers INTERFACE ${CMAKE_DL_LIBS})
