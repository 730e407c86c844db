# Run by cpack between installing into its staging directory and packing: Debian keeps the programs of the section
# games in /usr/games, while `cmake --install` puts them into bin/ of any prefix (~/.local/bin is on the PATH).
set(staging "${CPACK_TEMPORARY_DIRECTORY}/usr")
file(GLOB programme "${staging}/bin/*")
file(MAKE_DIRECTORY "${staging}/games")
foreach(programm IN LISTS programme)
  get_filename_component(name "${programm}" NAME)
  file(RENAME "${programm}" "${staging}/games/${name}")
endforeach()
file(REMOVE_RECURSE "${staging}/bin")
