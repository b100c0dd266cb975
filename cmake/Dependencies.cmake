# Every dependency comes from Debian's packages (tools/setup.sh installs them).
# The browser build compiles the same libraries from Debian's sources instead.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
  return()
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
add_library(ff_bullet INTERFACE)
target_link_libraries(ff_bullet INTERFACE PkgConfig::BULLET)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)
find_package(Threads REQUIRED)

# Recast/Detour ships plain libraries without a CMake package.
find_path(RECAST_INCLUDE_DIR DetourTileCache.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(lib Recast Detour DetourCrowd DetourTileCache)
  find_library(RECAST_${lib}_LIBRARY ${lib} REQUIRED)
endforeach()
add_library(ff_recast INTERFACE)
target_include_directories(ff_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(ff_recast INTERFACE ${RECAST_DetourTileCache_LIBRARY} ${RECAST_DetourCrowd_LIBRARY}
                      ${RECAST_Detour_LIBRARY} ${RECAST_Recast_LIBRARY})

if(FF_TESTS)
  find_package(GTest REQUIRED)
endif()
if(FF_BENCH)
  find_package(benchmark REQUIRED)
endif()
