# The UI tests once more for each of two common monospace fonts, each made the
# preferred monospace family by a fontconfig file that includes the system's
# own: the texts laid out in columns must come out alike whichever it is.
# Each test case runs on its own, as in the plain run (the test programs pick
# the offscreen platform themselves), its name ending in _noto_sans_mono or
# _liberation_mono: ctest -R _noto_sans_mono runs one setup.
function(vemlo_font_setup_tests suffix conf)
  foreach(target funcvals_tests ui_tests dialog_tests)
    gtest_discover_tests(${target}
      TEST_SUFFIX _${suffix}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT FONTCONFIG_FILE=${CMAKE_SOURCE_DIR}/tests/fonts/${conf})
  endforeach()
endfunction()
vemlo_font_setup_tests(noto_sans_mono noto-sans-mono.conf)
vemlo_font_setup_tests(liberation_mono liberation-mono.conf)
