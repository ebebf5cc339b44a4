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

    # The desktop entry names the game and its icon by full path, so that it works from a prefix off PATH. The prefix
    # is known only at install time, as `cmake --install --prefix` may change it.
    set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    set(entry ${PROJECT_BINARY_DIR}/landlux.desktop)
    install(CODE "
        set(LANDLUX_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/landlux\")
        set(LANDLUX_ICON \"\${CMAKE_INSTALL_PREFIX}/${icons}/landlux.svg\")
        configure_file(\"${PROJECT_SOURCE_DIR}/cmake/landlux.desktop\" \"${entry}\" @ONLY)
    ")
    install(FILES ${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES assets/Textures/UI/AppIcon.svg DESTINATION ${icons} RENAME landlux.svg)
endblock()
