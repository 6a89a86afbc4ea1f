# One target a folder. A target takes every .cpp below its folder, except those of sub-folders that have a
# CMakeLists.txt of their own.

# Adds every folder below the given ones that has a CMakeLists.txt.
function(kelvor_add_folders)
  foreach(top IN LISTS ARGN)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${top}/CMakeLists.txt)
    foreach(list IN LISTS lists)
      cmake_path(GET list PARENT_PATH folder)
      add_subdirectory(${folder})
    endforeach()
  endforeach()
endfunction()

function(kelvor_folder_sources out)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
  file(GLOB_RECURSE nested RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
  foreach(list IN LISTS nested)
    cmake_path(GET list PARENT_PATH folder)
    if(folder)
      list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endif()
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# kelvor_library(name [HOT] [USES targets...] [PRIVATE targets...])
# HOT marks code that runs every frame: it is optimised in sanitizer builds too, to keep the tests quick.
function(kelvor_library name)
  cmake_parse_arguments(ARG "HOT" "" "USES;PRIVATE" ${ARGN})
  kelvor_folder_sources(sources)
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
  if(ARG_HOT)
    target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
  endif()
  set_property(GLOBAL APPEND PROPERTY KELVOR_LIBRARIES ${name})
endfunction()

# kelvor_program(name [USES targets...])
function(kelvor_program name)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  kelvor_folder_sources(sources)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_USES})
endfunction()

# kelvor_test(name [USES targets...]); each case is a CTest test labelled with the program's name.
function(kelvor_test name)
  kelvor_program(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTIES LABELS ${name} TIMEOUT 600)
endfunction()

# kelvor_benchmark(name [USES targets...]); the target `benchmarks` builds them all.
add_custom_target(benchmarks)
function(kelvor_benchmark name)
  kelvor_program(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE benchmark::benchmark_main)
  add_dependencies(benchmarks ${name})
endfunction()

# kelvor_fuzzer(name [USES targets...]); the target `fuzzers` builds them all.
add_custom_target(fuzzers)
function(kelvor_fuzzer name)
  kelvor_program(${name} ${ARGN})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers ${name})
endfunction()

# The project's libraries that `target` may include: those it links, and theirs.
function(kelvor_reachable target libraries out)
  set(found ${target})
  set(open ${target})
  while(open)
    list(POP_FRONT open next)
    get_target_property(links ${next} LINK_LIBRARIES)
    foreach(link IN LISTS links)
      if(link STREQUAL target)
        message(FATAL_ERROR "${target} depends on itself through ${next}")
      elseif(link IN_LIST libraries AND NOT link IN_LIST found)
        list(APPEND found ${link})
        list(APPEND open ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Refuses cycles between libraries, and adds the test `layers`: no library includes a header of one that it
# does not link.
function(kelvor_check_layers)
  get_property(libraries GLOBAL PROPERTY KELVOR_LIBRARIES)
  set(table "set(libraries ${libraries})\n")
  foreach(library IN LISTS libraries)
    get_target_property(folder ${library} SOURCE_DIR)
    get_target_property(sources ${library} SOURCES)
    kelvor_reachable(${library} "${libraries}" reachable)
    string(APPEND table "set(${library}_folder \"${folder}\")\nset(${library}_sources ${sources})\n"
           "set(${library}_reaches ${reachable})\n")
  endforeach()
  file(WRITE ${PROJECT_BINARY_DIR}/layers.cmake "${table}")
  add_test(NAME layers COMMAND ${CMAKE_COMMAND} -DTABLE=${PROJECT_BINARY_DIR}/layers.cmake
                               -DROOT=${PROJECT_SOURCE_DIR}/src -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
endfunction()

# Adds the test `names`: the names that docs/names.md keeps still stand where it says.
function(kelvor_check_names)
  add_test(NAME names COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/CheckNames.cmake)
endfunction()
