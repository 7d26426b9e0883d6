# In the build folder, programs find their resources in `assets` and `generated` beside themselves.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
add_custom_target(merivalo_assets)

# One rule for each recipe file, so that only what changed is rendered again.
file(GLOB recipe_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/*.sounds)
foreach(recipes ${recipe_files})
  cmake_path(GET recipes STEM area)
  set(stamp ${PROJECT_BINARY_DIR}/CMakeFiles/${area}.sounds.stamp)
  add_custom_command(OUTPUT ${stamp}
                     COMMAND merivalo-soundgen ${recipes} generated/sounds/${area}
                     COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                     DEPENDS merivalo-soundgen ${recipes}
                     COMMENT "Rendering ${area}.sounds"
                     VERBATIM)
  target_sources(merivalo_assets PRIVATE ${stamp})
endforeach()
