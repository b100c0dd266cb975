# The browser build's page, in the build folder: furrowfield.js and
# furrowfield.wasm (the game), furrowfield.data (assets/, the synthesised
# sounds, the UI font and the ads setting, as the files the game reads at the same paths as on a
# desktop) and index.html, which loads them into its canvas.

# The sounds are synthesised at build time, as in every build. The synthesiser
# runs on this machine, so it is compiled by this machine's own compiler.
find_program(FF_HOST_CXX NAMES c++ g++ clang++ REQUIRED)
file(GLOB soundgen_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/soundgen/*.cpp ${CMAKE_SOURCE_DIR}/tools/soundgen/*.h)
set(soundgen_sources ${soundgen_files})
list(FILTER soundgen_sources INCLUDE REGEX "\\.cpp$")
set(host_soundgen ${CMAKE_BINARY_DIR}/host/soundgen)
add_custom_command(
  OUTPUT ${host_soundgen}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
  COMMAND ${FF_HOST_CXX} -std=c++20 -O2 -pthread ${soundgen_sources} -o ${host_soundgen}
  DEPENDS ${soundgen_files}
  COMMENT "Compiling the sound synthesiser for this machine"
  VERBATIM)
set(FF_SOUND_DIR ${CMAKE_BINARY_DIR}/assets/sounds)
set(FF_SOUND_STAMP ${CMAKE_BINARY_DIR}/host/sounds.stamp)  # outside the folder, which is packed whole
add_custom_command(
  OUTPUT ${FF_SOUND_STAMP}
  COMMAND ${host_soundgen} ${FF_SOUND_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${FF_SOUND_STAMP}
  DEPENDS ${host_soundgen}
  COMMENT "Synthesising the game's sounds into ${FF_SOUND_DIR}"
  VERBATIM)
add_custom_target(sounds DEPENDS ${FF_SOUND_STAMP})
add_dependencies(furrowfield sounds)

# The UI font the desktop finds in /usr/share/fonts, at the same path in the page's files.
set(FF_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
if(NOT EXISTS ${FF_WEB_FONT})
  message(FATAL_ERROR "${FF_WEB_FONT} is missing: run tools/setup.sh (fonts-dejavu-core)")
endif()

# JavaScript helpers of Emscripten's library to link in: SDL's audio backend calls
# the first two, page.js sets the data folder's place through the environment
# before main. In a file, since make and the shell would each take the '$'.
set(library_functions ${CMAKE_BINARY_DIR}/library-functions.json)
file(WRITE ${library_functions} "[\"$autoResumeAudioContext\", \"$dynCall\", \"$ENV\"]\n")

set(page_script ${CMAKE_SOURCE_DIR}/engine/platform/web/page.js)
set_target_properties(furrowfield PROPERTIES SUFFIX ".js")
target_link_options(furrowfield PRIVATE
  "SHELL:--pre-js ${page_script}"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${FF_SOUND_DIR}@/assets/sounds"
  "SHELL:--preload-file ${FF_WEB_FONT}@${FF_WEB_FONT}"
  "SHELL:--preload-file ${FF_ADS_CONFIG}@${FF_ADS_CONFIG}"  # the build's ads setting, at its desktop path
  "SHELL:--exclude-file *.md"
  -lidbfs.js
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s INITIAL_MEMORY=64MB"
  "SHELL:-s EXPORTED_FUNCTIONS=[_main,_ff_web_dump,_engine_page_visibility]"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=[UTF8ToString]"
  "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${library_functions}"
  "SHELL:-s ENVIRONMENT=web")
# Any change to what is packed or to the page script makes the page again.
file(GLOB_RECURSE packed_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET furrowfield APPEND PROPERTY LINK_DEPENDS ${page_script} ${packed_assets} ${FF_SOUND_STAMP}
  ${FF_ADS_CONFIG})

add_custom_command(TARGET furrowfield POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/app/web/index.html ${CMAKE_BINARY_DIR}/index.html
  VERBATIM)
