# The Debian package's install layout and its CPack settings, used when
# GATEWRIGHT_PACKAGE_LAYOUT is on (tools/package-deb). Both programs go to
# /usr/bin and the shipped languages to /usr/share/gatewright/LANGUAGE; the
# programs then keep the user's data in the per-user folder (shell/DataLayout.h).

set(pkg_src ${CMAKE_CURRENT_SOURCE_DIR}/dist/linux)
set(pkg_bin ${CMAKE_CURRENT_BINARY_DIR}/dist/linux)
set(app_id example.gatewright.Gatewright)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/gatewright)

# The package's changelog and the AppStream release name the version the program
# reports; a new version needs a new entry in both.
set(deb_version ${PROJECT_VERSION}-1)
file(STRINGS ${pkg_src}/changelog changelog_head LIMIT_COUNT 1)
file(READ ${pkg_src}/${app_id}.metainfo.xml.in metainfo)
if(NOT changelog_head MATCHES "^gatewright \\(${deb_version}\\) "
   OR NOT metainfo MATCHES "<release version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "the latest entry of dist/linux/changelog must be ${deb_version} and the metainfo must list release ${PROJECT_VERSION}")
endif()

install(TARGETS Gatewright gatewright-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${pkg_bin}/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pkg_src}/${app_id}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${pkg_bin}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${pkg_src}/copyright DESTINATION ${doc_dir})

# The manual pages, the desktop entry and the metainfo name the product code (the
# pages also the version) of the top CMakeLists.txt.
foreach(file gatewright-cli.1 Gatewright.1 ${app_id}.desktop ${app_id}.metainfo.xml)
  configure_file(${pkg_src}/${file}.in ${pkg_bin}/${file} @ONLY)
endforeach()
configure_file(${pkg_src}/changelog ${pkg_bin}/changelog COPYONLY)

# Manual pages and the changelog are installed compressed, without a time stamp in
# the gzip header, so the same sources give the same package.
set(gzipped)
foreach(pair "gatewright-cli.1|${CMAKE_INSTALL_MANDIR}/man1" "Gatewright.1|${CMAKE_INSTALL_MANDIR}/man1"
             "changelog|${doc_dir}|changelog.Debian")
  string(REPLACE "|" ";" parts "${pair}")
  list(GET parts 0 source)
  list(GET parts 1 destination)
  list(LENGTH parts n)
  set(name ${source})
  if(n GREATER 2)
    list(GET parts 2 name)
  endif()
  set(out ${pkg_bin}/${name}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${pkg_bin}/${source} ${out}
    DEPENDS ${pkg_bin}/${source} VERBATIM)
  list(APPEND gzipped ${out})
  install(FILES ${out} DESTINATION ${destination})
endforeach()
add_custom_target(package_docs ALL DEPENDS ${gzipped})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gatewright)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Gatewright developers")
set(CPACK_PACKAGE_CONTACT "The Gatewright developers <maintainers@gatewright.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configurator of a KNX / Modbus TCP protocol gateway")
# The extended description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Gatewright creates and edits configurations of the ${GATEWRIGHT_PRODUCT_CODE} gateway, which
connects a KNX installation with Modbus TCP slave devices: its KNX and
Ethernet parameters, the KNX object table and the Modbus read and write
requests. It compiles a configuration into the device image and starts the
updater that writes it into the gateway.

The package holds the desktop program and gatewright-cli, which checks,
compiles and inspects configurations without a window.")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1) # deb_version above
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
