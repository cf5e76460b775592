# Builds the Debian package with CPack and checks it: it holds the program,
# vemlo_render, the menu entry naming /usr/bin/vemlo, the icons and the
# metainfo under /usr; its control data names the package and its libraries;
# installed with dpkg into a scratch root it puts exactly those files in place,
# and removed it takes them away again. Run with -DBUILD=<build dir>
# -DDIR=<scratch dir> -DSIZES=<icon sizes> -DVERSION=<version>.

file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGV}: status ${rc}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(cpack -G DEB --config ${BUILD}/CPackConfig.cmake -B ${DIR})
file(GLOB debs ${DIR}/vemlo_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${DIR}, found: ${debs}")
endif()

run(dpkg-deb -f ${debs} Package Version Section Depends)
foreach(field "Package: vemlo" "Version: ${VERSION}" "Section: math" "Depends: .*libqt6widgets6"
              "Depends: .*qt6-qpa-plugins")
  if(NOT out MATCHES "${field}")
    message(FATAL_ERROR "control data lacks ${field}:\n${out}")
  endif()
endforeach()

set(expected usr/bin/vemlo usr/bin/vemlo_render usr/share/applications/vemlo.desktop
             usr/share/metainfo/org.vemlo.Vemlo.metainfo.xml usr/share/mime/packages/vemlo.xml
             usr/share/vemlo/translations/vemlo_de.qm usr/share/vemlo/translations/vemlo_es.qm)
foreach(n IN LISTS SIZES)
  list(APPEND expected usr/share/icons/hicolor/${n}x${n}/apps/vemlo.png)
endforeach()
list(SORT expected)

# dpkg with a database of its own in a scratch root: the install must put
# exactly the files above in place, the removal leave none of them.
set(root ${DIR}/root)
set(admin ${root}/var/lib/dpkg)
file(MAKE_DIRECTORY ${admin}/info ${admin}/updates)
file(TOUCH ${admin}/status ${admin}/available)
set(dpkg dpkg --root=${root} --admindir=${admin} --log=/dev/null --force-depends --force-not-root
         --force-script-chrootless)
run(${dpkg} --install ${debs})
file(GLOB_RECURSE present LIST_DIRECTORIES false RELATIVE ${root} ${root}/usr/*)
list(SORT present)
if(NOT "${present}" STREQUAL "${expected}")
  message(FATAL_ERROR "installed: ${present}\nexpected: ${expected}")
endif()
file(READ ${root}/usr/share/applications/vemlo.desktop entry)
if(NOT entry MATCHES "\nExec=/usr/bin/vemlo %f\n" OR NOT entry MATCHES "\nMimeType=application/x-vemlo;\n")
  message(FATAL_ERROR "the packaged menu entry:\n${entry}")
endif()

run(${dpkg} --remove vemlo)
file(GLOB_RECURSE left LIST_DIRECTORIES false RELATIVE ${root} ${root}/usr/*)
if(left)
  message(FATAL_ERROR "left after removal: ${left}")
endif()
