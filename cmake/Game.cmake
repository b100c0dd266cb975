# The game: one library per folder, lowest layer first. Each links only the
# layers below it and is compiled against their folders alone
# (cmake/Layers.cmake), so a folder that includes one above it fails to build:
#   engine, common, economy, player, farming, buildings, zombies, services,
#   guidance, scenes (then app, tests, benchmarks and tools, which see all).
# ff_game is all of them, for the executable, the tests and the benchmarks.
set(FF_GAME_LAYERS common economy player farming buildings zombies services guidance scenes)

set(visible engine)
set(previous ff_engine)
foreach(layer ${FF_GAME_LAYERS})
  list(APPEND visible ${layer})
  ff_layer_root(root ${layer} ${visible})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${layer}/*.cpp)
  if(sources)
    add_library(ff_${layer} STATIC ${sources})
    target_include_directories(ff_${layer} PUBLIC ${root})
    target_link_libraries(ff_${layer} PUBLIC ${previous} PRIVATE ff_flags)
  else()
    # Headers only, so far.
    add_library(ff_${layer} INTERFACE)
    target_include_directories(ff_${layer} INTERFACE ${root})
    target_link_libraries(ff_${layer} INTERFACE ${previous})
  endif()
  set(previous ff_${layer})
endforeach()
if(EMSCRIPTEN)
  # The browser's files are the page's own, packed into its .data (cmake/Web.cmake).
  target_compile_definitions(ff_common PUBLIC FF_ASSET_DIR="/assets")
else()
  target_compile_definitions(ff_common PUBLIC FF_ASSET_DIR="${CMAKE_SOURCE_DIR}/assets")
endif()
# The build's ads setting: the eight ad unit identifiers and the partner edition's
# switch (config/README.md). Another edition's build names its own file.
set(FF_ADS_CONFIG "${CMAKE_SOURCE_DIR}/config/ads.json" CACHE FILEPATH "The ads setting this build ships with")
target_compile_definitions(ff_services PRIVATE FF_ADS_CONFIG="${FF_ADS_CONFIG}")

add_library(ff_game INTERFACE)
target_include_directories(ff_game INTERFACE ${CMAKE_SOURCE_DIR})
target_link_libraries(ff_game INTERFACE ff_scenes)
