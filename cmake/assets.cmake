# In the build folder, programs find their resources in `assets` and `generated` beside themselves.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
add_custom_target(merivalo_assets)
