# `cmake --install BUILD [--prefix PREFIX]` (default prefix /usr/local): the game at
# PREFIX/bin/peace, which finds its resources at PREFIX/share/peace/resources, a
# launcher entry and the icon in every size the art build draws. What was
# installed is listed in BUILD/install_manifest.txt (see the README to remove it).
include(GNUInstallDirs)
if(TARGET peace)
  install(TARGETS peace RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${PEACE_RESOURCE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/peace/resources)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/desktop/peace.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32 48 64 128 256)
  install(FILES ${PEACE_RESOURCE_DIR}/icons/peace_${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME peace.png)
endforeach()
# What software centres list of the game (AppStream), with this build's version.
configure_file(${CMAKE_CURRENT_LIST_DIR}/desktop/peace.metainfo.xml ${CMAKE_BINARY_DIR}/peace.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/peace.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# `cmake --build BUILD --target uninstall` removes what the last install listed in
# its manifest, and the game's folders it leaves empty.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -P ${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake
  COMMENT "Removing what install_manifest.txt lists")
