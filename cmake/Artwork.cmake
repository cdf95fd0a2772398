# Renders the SVG sources in art/ into the atlases, the splash pictures and the desktop icons.

add_subdirectory(${PROJECT_SOURCE_DIR}/tools/atlas)

set(art_dir ${PROJECT_SOURCE_DIR}/art)
set(artwork_files)

# add_atlas(<output without extension> <folder of art/> <asset scale factor>)
function(add_atlas output folder scale)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${art_dir}/${folder}/*.svg)
    cmake_path(GET output FILENAME name)
    add_custom_command(
        OUTPUT ${output}.xml ${output}.png
        COMMAND haulcraft_atlas pack ${output} ${scale} ${sources}
        DEPENDS haulcraft_atlas ${sources}
        COMMENT "Packing ${name}"
        VERBATIM)
    set(artwork_files ${artwork_files} ${output}.xml ${output}.png PARENT_SCOPE)
endfunction()

# add_picture(<output> <file of art/> [<the files that it includes>...])
function(add_picture output source)
    cmake_path(GET output FILENAME name)
    add_custom_command(
        OUTPUT ${output}
        COMMAND haulcraft_atlas render ${output} ${art_dir}/${source} ${art_dir}
        DEPENDS haulcraft_atlas ${art_dir}/${source} ${ARGN}
        COMMENT "Rendering ${name}"
        VERBATIM)
    set(artwork_files ${artwork_files} ${output} PARENT_SCOPE)
endfunction()

add_atlas(${HAULCRAFT_APP_DIR}/Scale9Atlas scale9 1)
add_atlas(${HAULCRAFT_APP_DIR}/AtlasFull atlas 1)
add_atlas(${HAULCRAFT_APP_DIR}/AtlasHalf atlas 0.5)
add_atlas(${HAULCRAFT_GENERATED_DIR}/SkinAtlas skin 1)

file(GLOB shared_drawings CONFIGURE_DEPENDS ${art_dir}/splash/parts/*.svg ${art_dir}/atlas/scaling/*.svg)
foreach(name Splash Splash_iPad Splash_Ultra_Widescreen)
    add_picture(${HAULCRAFT_APP_DIR}/${name}.jpg splash/${name}.svg ${shared_drawings})
endforeach()
foreach(name haulcraft haulcraft-scaling)
    add_picture(${HAULCRAFT_GENERATED_DIR}/${name}.png icons/${name}.svg ${shared_drawings})
endforeach()

add_custom_target(artwork ALL DEPENDS ${artwork_files})
