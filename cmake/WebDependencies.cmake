# The browser build's libraries. Emscripten would download its own ports of
# SDL2 and Bullet from the net; instead tools/web.sh unpacks the very Debian
# source packages the desktop build's -dev packages were made from (same
# versions) into FF_WEB_SOURCES, and they are compiled here with emcc, each as
# one static library with only the parts the game uses:
#   sdl2/     SDL2 with its Emscripten backends (WebGL context, mouse, touch,
#             keys, Web Audio, gamepads)
#   bullet/   LinearMath, BulletCollision, BulletDynamics (its one-file builds)
#   imgui/    Dear ImGui's core, for the UI painter's draw lists and font atlas
# glm, nlohmann-json and stb are header-only and the same for every target, so
# their Debian headers are used as they are. The navigation library's source
# package (recastnavigation) cannot be fetched from the archive, which lists it
# but lacks its tarball: the engine uses its own grid navigation in this build
# (engine/navigation/GridNavWorld.cpp).
set(FF_WEB_SOURCES "" CACHE PATH "Folder with the unpacked Debian sources (sdl2/, bullet/, imgui/)")
foreach(package sdl2 bullet imgui)
  if(NOT EXISTS ${FF_WEB_SOURCES}/${package})
    message(FATAL_ERROR "No ${package} source in '${FF_WEB_SOURCES}': run `bash tools/web.sh build`, which fetches it")
  endif()
endforeach()

find_package(Threads REQUIRED)

# Emscripten's C++ library has coroutines as std::experimental only and no std::bit_cast
# (tools/web/include fills both in).
target_include_directories(ff_flags SYSTEM INTERFACE ${CMAKE_SOURCE_DIR}/tools/web/include)
target_compile_options(ff_flags INTERFACE -Wno-deprecated-experimental-coroutine)
# A sequence that awaits another hands over to it by a tail call (symmetric
# transfer), which clang 14 needs WebAssembly's tail calls for: Chrome 112,
# Firefox 121, Safari 18.2 and later run them.
target_compile_options(ff_flags INTERFACE -mtail-call)
target_link_options(ff_flags INTERFACE -mtail-call)

# Header-only libraries from Debian, behind a folder of their own: the whole of
# /usr/include would put the desktop's C library before Emscripten's.
set(FF_WEB_HEADERS ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${FF_WEB_HEADERS})
foreach(entry glm nlohmann stb)
  if(NOT EXISTS /usr/include/${entry})
    message(FATAL_ERROR "/usr/include/${entry} is missing: run tools/setup.sh")
  endif()
  if(NOT EXISTS ${FF_WEB_HEADERS}/${entry})
    file(CREATE_LINK /usr/include/${entry} ${FF_WEB_HEADERS}/${entry} SYMBOLIC)
  endif()
endforeach()
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${FF_WEB_HEADERS})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${FF_WEB_HEADERS})

# Libraries of other people's code are built quietly: their warnings are not ours to fix.
set(web_library_flags -O2 -w)

# ---- Bullet --------------------------------------------------------------------------
set(bullet_src ${FF_WEB_SOURCES}/bullet/src)
add_library(ff_web_bullet STATIC
  ${bullet_src}/btLinearMathAll.cpp ${bullet_src}/btBulletCollisionAll.cpp ${bullet_src}/btBulletDynamicsAll.cpp)
target_include_directories(ff_web_bullet SYSTEM PUBLIC ${bullet_src})
target_compile_options(ff_web_bullet PRIVATE ${web_library_flags})
add_library(ff_bullet INTERFACE)
target_link_libraries(ff_bullet INTERFACE ff_web_bullet)

# ---- SDL2 ----------------------------------------------------------------------------
set(sdl_src ${FF_WEB_SOURCES}/sdl2/src)
set(sdl_dirs
  . atomic audio audio/emscripten audio/disk audio/dummy cpuinfo dynapi events file
  filesystem/emscripten haptic haptic/dummy joystick joystick/emscripten loadso/dlopen
  locale locale/emscripten misc misc/emscripten power power/emscripten render
  render/software render/opengles2 sensor sensor/dummy stdlib thread thread/generic
  timer timer/unix video video/emscripten video/dummy video/yuv2rgb)
set(sdl_sources)
foreach(dir ${sdl_dirs})
  file(GLOB found ${sdl_src}/${dir}/*.c)
  list(APPEND sdl_sources ${found})
endforeach()
add_library(ff_web_sdl2 STATIC ${sdl_sources})
# Before Emscripten's own SDL headers (its built-in SDL 1 emulation) in the search order.
target_include_directories(ff_web_sdl2 BEFORE PUBLIC ${FF_WEB_SOURCES}/sdl2/include)
target_compile_options(ff_web_sdl2 PRIVATE ${web_library_flags})
# (SDL's audio backend calls $autoResumeAudioContext and $dynCall of Emscripten's
# JavaScript library: cmake/Web.cmake asks for them.)

# ---- Dear ImGui ----------------------------------------------------------------------
set(imgui_src ${FF_WEB_SOURCES}/imgui)
add_library(ff_web_imgui STATIC
  ${imgui_src}/imgui.cpp ${imgui_src}/imgui_draw.cpp ${imgui_src}/imgui_tables.cpp ${imgui_src}/imgui_widgets.cpp)
target_include_directories(ff_web_imgui SYSTEM PUBLIC ${imgui_src})
target_compile_options(ff_web_imgui PRIVATE ${web_library_flags})

# ---- stb ------------------------------------------------------------------------------
# Debian builds stb's implementations into libstb; here one file holds the one we call.
set(stb_impl ${CMAKE_BINARY_DIR}/stb_image_write.c)
if(NOT EXISTS ${stb_impl})
  file(WRITE ${stb_impl} "#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n")
endif()
add_library(ff_web_stb STATIC ${stb_impl})
target_include_directories(ff_web_stb SYSTEM PUBLIC ${FF_WEB_HEADERS}/stb)
target_compile_options(ff_web_stb PRIVATE ${web_library_flags})

# What engine/platform links: the window, input and sound (SDL2), the UI
# painter (ImGui), PNG writing (stb). WebGL 2 comes with Emscripten's GL library.
add_library(ff_window_libraries INTERFACE)
target_link_libraries(ff_window_libraries INTERFACE ff_web_sdl2 ff_web_imgui ff_web_stb)
target_link_options(ff_window_libraries INTERFACE "SHELL:-s MIN_WEBGL_VERSION=2" "SHELL:-s MAX_WEBGL_VERSION=2")
