# Compiler settings, the build types, and the functions that make our targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Release, Debug, Quick, Sanitize or Fuzz" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_QUICK "-O0 -g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-O0 -g1 -D_GLIBCXX_ASSERTIONS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all")
# Needs clang. Every library is instrumented for the fuzzer, which only the fuzz targets link.
set(CMAKE_CXX_FLAGS_FUZZ
    "-O1 -g1 -D_GLIBCXX_ASSERTIONS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all")

# Options are structs with designated initialisers, so fields are left out on purpose.
add_compile_options(-pthread -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
add_link_options(-pthread LINKER:--as-needed)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports both inside std::string and std::optional when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-fpch-preprocess)
    endif()
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(COMMON_HEADERS
    <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <numbers> <optional> <ranges> <set> <span>
    <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <nlohmann/json.hpp>)

# A target that exists only to precompile `ARGN` once for many others.
function(hollowmere_precompiled_headers name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    target_link_libraries(${name} PRIVATE fmt::fmt)
endfunction()

# Replaces the list `variable` of sources by one file for each of their folders that includes them. Most of a source's
# compile time goes on templates that its neighbours need too, so this builds several times faster. The price is that
# the names in a folder's unnamed namespaces must differ.
function(hollowmere_bundle variable)
    foreach(source IN LISTS ${variable})
        cmake_path(GET source PARENT_PATH folder)
        file(GLOB neighbours ${folder}/*.cpp)
        list(LENGTH neighbours count)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        if(count LESS 3)
            cmake_path(REPLACE_FILENAME folder "small")
        endif()
        string(MAKE_C_IDENTIFIER ${folder} bundle)
        list(APPEND bundles ${bundle})
        string(APPEND text_${bundle} "#include \"${source}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES bundles)
    foreach(bundle IN LISTS bundles)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/bundles/${bundle}.cpp CONTENT "${text_${bundle}}")
    endforeach()
    list(TRANSFORM bundles REPLACE ".+" "${PROJECT_BINARY_DIR}/bundles/\\0.cpp")
    set(${variable} ${bundles} PARENT_SCOPE)
endfunction()

# A static library of every source below `folder` but "main.cpp", built on the libraries in `ARGN`.
function(hollowmere_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(HOLLOWMERE_BUNDLES)
        hollowmere_bundle(sources)
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    # GCC takes an included source for a header, in which a type from an unnamed namespace would be a mistake.
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common-headers)
endfunction()

# A program of one source file, built on the libraries in `ARGN`.
function(hollowmere_program name source)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common-headers)
endfunction()
