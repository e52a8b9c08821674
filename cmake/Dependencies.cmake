# The system's libraries. Their Debian packages are listed in scripts/packages.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(graphics REQUIRED IMPORTED_TARGET sdl2 SDL2_image freetype2 harfbuzz fontconfig glesv2)
pkg_check_modules(sound REQUIRED IMPORTED_TARGET openal sndfile)
pkg_check_modules(video REQUIRED IMPORTED_TARGET theoradec vorbis ogg)
pkg_check_modules(network REQUIRED IMPORTED_TARGET libcurl libcrypto)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(microhttpd REQUIRED IMPORTED_TARGET libmicrohttpd)
find_library(BOX2D box2d REQUIRED)
find_library(LITEHTML litehtml REQUIRED)

add_library(platform-dependencies INTERFACE)
target_link_libraries(platform-dependencies INTERFACE
    spdlog::spdlog PkgConfig::graphics PkgConfig::sound PkgConfig::video PkgConfig::network ${BOX2D} ${LITEHTML})

hollowmere_precompiled_headers(common-headers ${COMMON_HEADERS})
