# What every Debian package of this source carries, for the game's packages
# and any other: the maintainer, the homepage, a program installed without
# the compiler's notes, and the copyright file and changelog in its doc folder.

# The Maintainer field of the packages and the signature of the changelog.
# A packager sets a real name and address; the default names no one.
set(LETTERTRAIN_MAINTAINER "Letter Train maintainers <maintainers@example.org>"
  CACHE STRING "The packages' maintainer, as \"Name <address>\"")
# The project's web page, for the packages and the AppStream metainfo.
set(LETTERTRAIN_HOMEPAGE "https://lettertrain.example.org/"
  CACHE STRING "The project's homepage")

set(DEBIAN_DIR ${PROJECT_SOURCE_DIR}/debian)

# The changelog, signed by the maintainer and compressed reproducibly (no
# name or time inside), the same for every package.
configure_file(${DEBIAN_DIR}/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
set(DEBIAN_CHANGELOG ${CMAKE_BINARY_DIR}/debian/changelog.gz)
add_custom_command(
  OUTPUT ${DEBIAN_CHANGELOG}
  COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/debian/changelog > ${DEBIAN_CHANGELOG}
  DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog
  COMMENT "Compressing the changelog")

# lettertrain_package_docs(COMPONENT PACKAGE): the copyright file and the
# changelog in share/doc/PACKAGE, installed with COMPONENT.
function(lettertrain_package_docs component package)
  install(FILES ${DEBIAN_DIR}/copyright ${DEBIAN_CHANGELOG}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endfunction()

# lettertrain_install_program(TARGET COMPONENT DESTINATION): installs the
# program and takes the .comment section (which only names the compilers that
# made it) out of the installed copy, as Debian's packaging tools do.
function(lettertrain_install_program target component destination)
  install(TARGETS ${target} RUNTIME DESTINATION ${destination} COMPONENT ${component})
  install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/$<TARGET_FILE_NAME:${target}>\"
                  COMMAND_ERROR_IS_FATAL ANY)"
    COMPONENT ${component})
endfunction()
