# The game itself: one library built from the subsystem folders, so that the
# executable, the tests and the benchmarks share one copy of the game code.
set(FF_GAME_DIRS scenes economy player farming buildings zombies guidance services)
set(FF_GAME_SOURCES)
foreach(dir ${FF_GAME_DIRS})
  file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND FF_GAME_SOURCES ${dir_sources})
endforeach()
add_library(ff_game STATIC ${FF_GAME_SOURCES})
target_include_directories(ff_game PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(ff_game PUBLIC ff_engine PRIVATE ff_flags)
target_compile_definitions(ff_game PUBLIC FF_ASSET_DIR="${CMAKE_SOURCE_DIR}/assets")
