# The game finds its assets beside its executable, so both go to one folder and bin/ gets a link.

include(GNUInstallDirs)
block()
    set(home ${CMAKE_INSTALL_LIBEXECDIR}/landlux)
    install(TARGETS landlux RUNTIME DESTINATION ${home})
    install(DIRECTORY ${PROJECT_BINARY_DIR}/Assets DESTINATION ${home})

    file(RELATIVE_PATH target ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/landlux/landlux)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/link)
    file(CREATE_LINK ${target} ${PROJECT_BINARY_DIR}/link/landlux SYMBOLIC)
    install(FILES ${PROJECT_BINARY_DIR}/link/landlux TYPE BIN)

    install(FILES cmake/landlux.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES assets/Textures/UI/AppIcon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME landlux.svg)
endblock()
