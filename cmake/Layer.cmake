# add_layer(<target> <folder> [FLAT] [PUBLIC <libraries>...] [PRIVATE <libraries>...])
#
# One static library from the sources of a folder and, unless FLAT is given, of its sub-folders.
function(add_layer target folder)
    cmake_parse_arguments(LAYER "FLAT" "" "PUBLIC;PRIVATE" ${ARGN})
    if(LAYER_FLAT)
        file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    endif()
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC haulcraft_options fmt::fmt ${LAYER_PUBLIC} PRIVATE ${LAYER_PRIVATE})
endfunction()
