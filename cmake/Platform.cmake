# The window layer: everything in engine/platform (the SDL2 window and input,
# the OpenGL renderer, the UI painter on Dear ImGui's draw lists, the SDL sound
# output) as one library on top of the headless engine. Only the game's
# executable, the render tests and benchmarks link it, so headless tools never
# depend on a display or a sound card.
# The browser build makes ff_window_libraries from sources (cmake/WebDependencies.cmake).
if(NOT EMSCRIPTEN)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
  pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
  pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
  add_library(ff_window_libraries INTERFACE)
  target_link_libraries(ff_window_libraries INTERFACE PkgConfig::SDL2 PkgConfig::EPOXY PkgConfig::IMGUI PkgConfig::STB)
endif()

file(GLOB FF_PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/platform/*.cpp)
add_library(ff_platform STATIC ${FF_PLATFORM_SOURCES})
target_include_directories(ff_platform PUBLIC ${engine_root})
target_link_libraries(ff_platform
  PUBLIC ff_engine
  PRIVATE ff_flags ff_window_libraries Threads::Threads)
