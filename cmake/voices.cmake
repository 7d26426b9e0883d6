# Bingo's caller speaks every number. Its clips are rendered by the speech synthesiser in the build,
# one folder a voice, and played as Clip("bingo_voice_<voice>/<number>").
find_program(MERIVALO_ESPEAK espeak-ng)
if(NOT MERIVALO_ESPEAK)
  message(FATAL_ERROR "espeak-ng was not found: bingo's voices are rendered with it. "
                      "Install the Debian package espeak-ng (./run and ./test install packages.txt).")
endif()

# The caller's voice lists: the default one first, then those that a language chooses.
set(MERIVALO_BINGO_VOICES en es fr pt it)
foreach(voice ${MERIVALO_BINGO_VOICES})
  set(stamp ${PROJECT_BINARY_DIR}/CMakeFiles/bingo_voice_${voice}.stamp)
  add_custom_command(OUTPUT ${stamp}
                     COMMAND merivalo-voicegen ${MERIVALO_ESPEAK} ${voice}
                             generated/sounds/bingo_voice_${voice}
                     COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                     DEPENDS merivalo-voicegen
                     COMMENT "Speaking bingo's numbers in ${voice}"
                     VERBATIM)
  target_sources(merivalo_assets PRIVATE ${stamp})
endforeach()
