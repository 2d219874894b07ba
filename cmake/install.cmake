# The installed layout, as a Linux distribution places a game (cmake --install build --prefix P):
#   P/games/zarukmoa                          the program
#   P/share/games/zarukmoa/Scenario/Master    its pictures, music and sounds
#   P/share/applications, P/share/metainfo    the desktop entry and the software centre's record
#   P/share/icons/hicolor/NxN/apps            the icons artgen draws
#   P/share/man/man6/zarukmoa.6               the manual page, made from --help
# The program finds the share folder from its own place, so any prefix works.
set(ZK_APP_ID org.zarukmoa.Senki)
set(ZK_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)

set(ZK_MANPAGE ${CMAKE_BINARY_DIR}/zarukmoa.6)
add_custom_command(
  OUTPUT ${ZK_MANPAGE}
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:zarukmoa> -DVERSION=${PROJECT_VERSION} -DOUTPUT=${ZK_MANPAGE}
          -P ${PROJECT_SOURCE_DIR}/cmake/make_manpage.cmake
  DEPENDS zarukmoa ${PROJECT_SOURCE_DIR}/cmake/make_manpage.cmake
  COMMENT "Writing the manual page from the usage text")
add_custom_target(manpage ALL DEPENDS ${ZK_MANPAGE})

configure_file(${ZK_PACKAGING}/${ZK_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/${ZK_APP_ID}.metainfo.xml @ONLY)

install(TARGETS zarukmoa RUNTIME DESTINATION games)
install(DIRECTORY ${CMAKE_BINARY_DIR}/Scenario/Master DESTINATION share/games/zarukmoa/Scenario)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION share/icons)
install(FILES ${CMAKE_BINARY_DIR}/${ZK_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${ZK_MANPAGE} DESTINATION share/man/man6)
# The desktop entry names the program by its installed path, known only once the prefix is.
install(CODE "
  set(ZK_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/games/zarukmoa\")
  configure_file(${ZK_PACKAGING}/${ZK_APP_ID}.desktop.in ${CMAKE_BINARY_DIR}/${ZK_APP_ID}.desktop @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/${ZK_APP_ID}.desktop DESTINATION share/applications)
