# embed_file(<target> <name> <file>)
#
# Compiles a file into a target. The code reaches its bytes by declaring
#     namespace embedded { std::span<const std::uint8_t> <name>(); }
function(embed_file target name file)
    set(source ${HAULCRAFT_GENERATED_DIR}/embedded/${name}.cpp)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/Embedded.cpp.in ${source} @ONLY)
    target_sources(${target} PRIVATE ${source})
    set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS ${file})
    add_dependencies(${target} artwork)
endfunction()
