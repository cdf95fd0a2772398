# Copies data/ into the application directory, beside the generated pictures.

file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/data ${PROJECT_SOURCE_DIR}/data/*)
foreach(name IN LISTS data_files)
    add_custom_command(
        OUTPUT ${HAULCRAFT_APP_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/${name} ${HAULCRAFT_APP_DIR}/${name}
        DEPENDS ${PROJECT_SOURCE_DIR}/data/${name}
        COMMENT "Copying ${name}")
    list(APPEND data_copies ${HAULCRAFT_APP_DIR}/${name})
endforeach()

add_custom_target(application_directory ALL DEPENDS ${data_copies})
add_dependencies(application_directory artwork)
