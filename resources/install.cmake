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
