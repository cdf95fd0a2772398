# Compiler settings: `haulcraft_warnings` for all of our code, `haulcraft_options` for all that links the layers.

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_library(haulcraft_warnings INTERFACE)
target_compile_options(haulcraft_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers
    $<$<BOOL:${HAULCRAFT_WARNINGS_AS_ERRORS}>:-Werror>)

add_library(haulcraft_options INTERFACE)
target_link_libraries(haulcraft_options INTERFACE haulcraft_warnings)
target_include_directories(haulcraft_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
# A fused multiply-add rounds differently, and a drive has to repeat bit for bit on every machine.
target_compile_options(haulcraft_options INTERFACE -ffp-contract=off)

if(HAULCRAFT_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(haulcraft_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(haulcraft_options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(haulcraft_options INTERFACE ${sanitizers})
endif()

# The fuzz targets want coverage of everything that they link; only they bring libFuzzer's own main.
if(HAULCRAFT_FUZZ)
    target_compile_options(haulcraft_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
