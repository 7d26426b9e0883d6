# Sets `out` to the sources in `folder` and below, without any program's main.cpp.
function(merivalo_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A static library merivalo_<name> of everything in `folder`, standing on the targets that follow.
function(merivalo_library name folder)
  merivalo_sources(sources ${folder})
  add_library(merivalo_${name} STATIC ${sources})
  target_link_libraries(merivalo_${name} PUBLIC ${ARGN})
endfunction()

# Sets `out` to the names of the folders directly inside `folder`.
function(merivalo_subfolders out folder)
  file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
  list(FILTER entries EXCLUDE REGEX "\\.")
  set(${out} ${entries} PARENT_SCOPE)
endfunction()
