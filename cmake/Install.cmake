# What `cmake --install` puts under the prefix. The executables look for their files in ../share/haulcraft, so these
# folders are fixed.

install(DIRECTORY ${HAULCRAFT_APP_DIR}/ DESTINATION share/haulcraft)

# install_edition(<target> <identifier> <name> <comment>): an executable with its desktop entry and icon.
function(install_edition target identifier name comment)
    set(entry ${HAULCRAFT_GENERATED_DIR}/${identifier}.desktop)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/Edition.desktop.in ${entry} @ONLY)
    install(TARGETS ${target} RUNTIME DESTINATION bin)
    install(FILES ${entry} DESTINATION share/applications)
    # The SVG sources include other drawings, so it is the rendered icon that is installed.
    install(FILES ${HAULCRAFT_GENERATED_DIR}/${target}.png
        DESTINATION share/icons/hicolor/256x256/apps RENAME ${identifier}.png)
endfunction()

install_edition(haulcraft com.roadmere.haulcraft "Haulcraft"
    "Practice backing a truck, scaling a load and keeping hours of service")
install_edition(haulcraft-scaling com.roadmere.scaling "Haulcraft Scaling"
    "Practice getting a truck's axle weights legal")
