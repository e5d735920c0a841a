# Voices, music and sound effects made at build time from files in the
# repository, into ${GENERATED_ASSET_DIR} (the same layout as assets/):
#   sounds/letters/*.wav, sounds/voice/*.wav   spoken from assets/voices/phrases.tsv
#   sounds/music/*.wav, sounds/effects/*.wav   made by the synthesiser (tools/synth)
#   data/alphabet_song.json                    when each letter is sung in the song
#   sounds/manifest.json                       every generated sound and its group
# Each step runs again only when its inputs change.

set(SYNTH_DIR ${PROJECT_SOURCE_DIR}/tools/synth)
add_library(synth STATIC
  ${SYNTH_DIR}/AlphabetSong.cpp
  ${SYNTH_DIR}/Biquad.cpp
  ${SYNTH_DIR}/Catalogue.cpp
  ${SYNTH_DIR}/Effects.cpp
  ${SYNTH_DIR}/Instrument.cpp
  ${SYNTH_DIR}/Instruments.cpp
  ${SYNTH_DIR}/Loudness.cpp
  ${SYNTH_DIR}/Manifest.cpp
  ${SYNTH_DIR}/Percussion.cpp
  ${SYNTH_DIR}/PhraseTable.cpp
  ${SYNTH_DIR}/PitchEstimate.cpp
  ${SYNTH_DIR}/Scale.cpp
  ${SYNTH_DIR}/Score.cpp
  ${SYNTH_DIR}/Sox.cpp
  ${SYNTH_DIR}/Track.cpp
  ${SYNTH_DIR}/Tunes.cpp
  ${SYNTH_DIR}/WavFile.cpp)
target_include_directories(synth PUBLIC ${PROJECT_SOURCE_DIR}/tools)
# The sound groups' names come from the game's own table.
target_include_directories(synth PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(synth PUBLIC nlohmann_json::nlohmann_json)
# Optimised in every build type: debug builds run it too, to make the sounds.
target_compile_options(synth PRIVATE -O2)

add_executable(asset_synth ${SYNTH_DIR}/main.cpp)
target_link_libraries(asset_synth PRIVATE synth)

set(GENERATED_SOUNDS ${GENERATED_ASSET_DIR}/sounds)

# Voices: one clip per line of the phrase table. The outputs are read from
# the table, so editing it configures again.
set(PHRASES ${PROJECT_SOURCE_DIR}/assets/voices/phrases.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PHRASES})
file(READ ${PHRASES} phraseTable)
string(REGEX MATCHALL "(^|\n)[^#\n\t][^\t\n]*" phraseFiles "${phraseTable}")
set(VOICE_OUTPUTS)
foreach(file IN LISTS phraseFiles)
  string(STRIP "${file}" file)
  list(APPEND VOICE_OUTPUTS ${GENERATED_SOUNDS}/${file}.wav)
endforeach()
add_custom_command(
  OUTPUT ${VOICE_OUTPUTS}
  COMMAND bash ${PROJECT_SOURCE_DIR}/tools/voices/make_voices.sh ${PHRASES} ${GENERATED_SOUNDS}
  DEPENDS ${PHRASES}
          ${PROJECT_SOURCE_DIR}/tools/voices/make_voices.sh
          ${PROJECT_SOURCE_DIR}/tools/voices/speak_clip.sh
  COMMENT "Speaking the voices of assets/voices/phrases.tsv"
  VERBATIM)

# Music and effects: one command per file, so they are made in parallel.
set(SYNTH_SOUNDS
  music/background_1 music/background_2 music/mainmenu
  effects/clap effects/button effects/card_turn effects/ding
  effects/wrong_cue effects/right_cue
  effects/chime_1 effects/chime_2 effects/chime_3 effects/chime_4
  effects/chime_5 effects/chime_6 effects/chime_7 effects/chime_8
  effects/win_1 effects/win_2)
set(SYNTH_OUTPUTS)
foreach(sound IN LISTS SYNTH_SOUNDS)
  set(output ${GENERATED_SOUNDS}/${sound}.wav)
  add_custom_command(
    OUTPUT ${output}
    COMMAND asset_synth render ${GENERATED_ASSET_DIR} sounds/${sound}.wav
    DEPENDS asset_synth
    COMMENT "Synthesising sounds/${sound}.wav"
    VERBATIM)
  list(APPEND SYNTH_OUTPUTS ${output})
endforeach()

# The alphabet song sings the letter clips.
set(SONG_OUTPUTS ${GENERATED_SOUNDS}/music/alphabet_song.wav ${GENERATED_ASSET_DIR}/data/alphabet_song.json)
add_custom_command(
  OUTPUT ${SONG_OUTPUTS}
  COMMAND asset_synth song ${GENERATED_ASSET_DIR}
  DEPENDS asset_synth ${VOICE_OUTPUTS}
  COMMENT "Singing the alphabet song"
  VERBATIM)

set(MANIFEST ${GENERATED_SOUNDS}/manifest.json)
add_custom_command(
  OUTPUT ${MANIFEST}
  COMMAND asset_synth manifest ${GENERATED_ASSET_DIR} ${PHRASES}
  DEPENDS asset_synth ${PHRASES} ${VOICE_OUTPUTS} ${SYNTH_OUTPUTS} ${SONG_OUTPUTS}
  COMMENT "Listing the generated sounds in sounds/manifest.json"
  VERBATIM)

add_custom_target(generated_assets ALL
  DEPENDS ${MANIFEST} ${VOICE_OUTPUTS} ${SYNTH_OUTPUTS} ${SONG_OUTPUTS})
add_dependencies(lettertrain generated_assets)
