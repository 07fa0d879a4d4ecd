# Third-party packages, all from Debian's archive (tools/install-deps.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(vask_recast INTERFACE)
target_include_directories(vask_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(vask_recast INTERFACE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})

# HTTP for the online services (remote configuration, online leaderboard). Without libcurl the game
# still builds and plays: every online request then ends in its offline fallback.
find_package(CURL)

find_path(STB_INCLUDE_DIR stb_image_write.h PATH_SUFFIXES stb REQUIRED)
add_library(vask_stb INTERFACE)
target_include_directories(vask_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})

if(VASK_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()
if(VASK_BENCH)
    find_package(benchmark REQUIRED)
endif()
