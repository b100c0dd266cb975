# The window layer: SDL2 window, input and sound, the OpenGL renderer and the
# UI painter (Dear ImGui's draw lists). Only the game executable links it;
# everything else runs headless.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
file(GLOB FF_PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/platform/*.cpp)
add_library(ff_platform STATIC ${FF_PLATFORM_SOURCES})
target_include_directories(ff_platform PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(ff_platform PUBLIC ff_engine PRIVATE ff_flags PkgConfig::SDL2 PkgConfig::EPOXY PkgConfig::IMGUI PkgConfig::STB)
