# The program looks for its resources in ../share/merivalo, so the prefix may be moved as a whole.
install(TARGETS merivalo DESTINATION bin)
install(DIRECTORY assets ${PROJECT_BINARY_DIR}/generated DESTINATION share/merivalo)
install(FILES packaging/merivalo.desktop DESTINATION share/applications)
install(FILES assets/art/app/icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME merivalo.svg)
