# Builds the game's sounds and installs its font into PEACE_RESOURCE_DIR:
#   sound/bgm/NAME.score -> Sounds/bgm/NAME.mp3 (looping music)
#   sound/se/NAME.score  -> Sounds/se/NAME.mp3  (effects)
#   Debian's IPAex Gothic -> fonts/FGRetroGothic.ttf, its licence beside it.
# Each score is rendered by tools/sound and encoded by lame in a command of its own, so
# the tracks build in parallel and only a changed score (or a changed synthesizer) is redone.

set(SOUND_TOOL_DIR ${CMAKE_SOURCE_DIR}/tools/sound)
file(GLOB SOUND_TOOL_SOURCES CONFIGURE_DEPENDS ${SOUND_TOOL_DIR}/*.py)

# The synthesizer needs numpy; Debian's own interpreter has it through python3-numpy,
# which a Python first on the PATH (pyenv, a venv) may lack, so that one is tried first.
find_package(Python3 COMPONENTS Interpreter)
set(PEACE_SOUND_PYTHON "")
foreach(candidate /usr/bin/python3 ${Python3_EXECUTABLE})
  if(EXISTS ${candidate})
    execute_process(COMMAND ${candidate} -c "import numpy" RESULT_VARIABLE numpy_missing OUTPUT_QUIET ERROR_QUIET)
    if(numpy_missing EQUAL 0)
      set(PEACE_SOUND_PYTHON ${candidate})
      break()
    endif()
  endif()
endforeach()
if(NOT PEACE_SOUND_PYTHON)
  message(FATAL_ERROR "The sound build needs Python 3 with numpy (Debian package python3-numpy; run scripts/install-deps)")
endif()
find_program(LAME_EXECUTABLE lame)
if(NOT LAME_EXECUTABLE)
  message(FATAL_ERROR "The sound build needs the MP3 encoder lame (Debian package lame; run scripts/install-deps)")
endif()

# Music keeps its stereo room; effects are mono, which is all a phone speaker gives them.
set(LAME_OPTIONS_bgm -V 4 -q 2)
set(LAME_OPTIONS_se -V 4 -q 2 -m m)

set(SOUND_OUTPUTS)
foreach(kind bgm se)
  file(GLOB scores CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/sound/${kind}/*.score)
  set(wav_dir ${CMAKE_CURRENT_BINARY_DIR}/sound/${kind})
  foreach(score ${scores})
    get_filename_component(name ${score} NAME_WE)
    set(mp3 ${OUT}/Sounds/${kind}/${name}.mp3)
    add_custom_command(OUTPUT ${mp3}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${wav_dir} ${OUT}/Sounds/${kind}
      COMMAND ${PEACE_SOUND_PYTHON} ${SOUND_TOOL_DIR}/render_sound.py ${score} ${wav_dir}/${name}.wav
      COMMAND ${LAME_EXECUTABLE} --quiet --noreplaygain ${LAME_OPTIONS_${kind}} ${wav_dir}/${name}.wav ${mp3}
      DEPENDS ${score} ${SOUND_TOOL_SOURCES}
      COMMENT "Sound ${kind}/${name}.mp3"
      VERBATIM)
    list(APPEND SOUND_OUTPUTS ${mp3})
  endforeach()
endforeach()

find_file(PEACE_IPAEX_GOTHIC ipaexg.ttf
  PATHS /usr/share/fonts/opentype/ipaexfont-gothic /usr/share/fonts/truetype/ipaexfont-gothic
  NO_DEFAULT_PATH)
if(NOT PEACE_IPAEX_GOTHIC)
  message(FATAL_ERROR "The game font comes from IPAex Gothic (Debian package fonts-ipaexfont-gothic; run scripts/install-deps)")
endif()
set(FONT_LICENCE ${CMAKE_CURRENT_SOURCE_DIR}/fonts/LICENSE-IPAexGothic.txt)
add_custom_command(OUTPUT ${OUT}/fonts/FGRetroGothic.ttf ${OUT}/fonts/LICENSE-IPAexGothic.txt
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PEACE_IPAEX_GOTHIC} ${OUT}/fonts/FGRetroGothic.ttf
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${FONT_LICENCE} ${OUT}/fonts/LICENSE-IPAexGothic.txt
  DEPENDS ${PEACE_IPAEX_GOTHIC} ${FONT_LICENCE}
  VERBATIM)

add_custom_target(resources_sounds ALL DEPENDS ${SOUND_OUTPUTS}
  ${OUT}/fonts/FGRetroGothic.ttf ${OUT}/fonts/LICENSE-IPAexGothic.txt)
