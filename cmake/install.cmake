# The program looks for its resources in ../share/merivalo, so the prefix may be moved as a whole.
install(TARGETS merivalo DESTINATION bin)
# The installed program goes without the debugging information that the build folder's keeps.
install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-all
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/merivalo\"
                              COMMAND_ERROR_IS_FATAL ANY)")
# The sound recipes are rendered in the build; only what it made is installed.
install(DIRECTORY assets DESTINATION share/merivalo PATTERN "*.sounds" EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/generated DESTINATION share/merivalo
        FILES_MATCHING PATTERN "*.ogg")
install(FILES packaging/merivalo.desktop DESTINATION share/applications)
install(FILES assets/art/app/icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME merivalo.svg)
