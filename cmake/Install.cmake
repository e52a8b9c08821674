# An installed program finds its content in ../share/hollowmere, so these folders are fixed and the tree can be moved.

install(TARGETS hollowmere hollowmere-server DESTINATION bin)
install(DIRECTORY resources ${PROJECT_BINARY_DIR}/staged DESTINATION share/hollowmere)
install(FILES packaging/hollowmere.svg DESTINATION share/icons/hicolor/scalable/apps)

# The prefix may be given as late as `cmake --install`, and need not be on the desktop's search path.
install(CODE "
    get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/bin/hollowmere\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/hollowmere.desktop.in\"
                   \"${PROJECT_BINARY_DIR}/hollowmere.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/hollowmere.desktop DESTINATION share/applications)
