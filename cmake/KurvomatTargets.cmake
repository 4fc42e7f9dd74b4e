# Helpers shared by every library, test and benchmark of the project.

# Warnings for our own code only.
function(kurvomat_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# kurvomat_add_library(<name> [LIBS <libs...>])
# A static library from every .cpp and .h in the calling folder; the folder's parent (src/) is the
# include root, so code includes "model/CCar.h".
function(kurvomat_add_library name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    kurvomat_warnings(${name})
endfunction()

# kurvomat_add_test(<name> SOURCES <files...> [LIBS <libs...>] [ENV <VAR=value...>]
#                   [LAUNCHER <command...>])
# A Qt Test executable registered with CTest. Every run gets a fresh temporary working directory
# and its own HOME and XDG folders, so no test touches the user's settings store or a kurvomat.db
# outside its folder; the platform is offscreen.
function(kurvomat_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV;LAUNCHER" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src
                               ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE
        KURVOMAT_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    kurvomat_warnings(${name})
    add_test(NAME ${name}
             COMMAND ${PROJECT_SOURCE_DIR}/cmake/run-test.sh ${ARG_LAUNCHER} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES
        TIMEOUT 300
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENV}")
endfunction()
