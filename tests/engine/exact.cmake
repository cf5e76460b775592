# Pixels that show the nearest surface and the curves where surfaces cross.
add_executable(exact_tests ${CMAKE_CURRENT_LIST_DIR}/exact_hidden_test.cpp
                           ${CMAKE_CURRENT_LIST_DIR}/intersections_test.cpp
                           ${CMAKE_CURRENT_LIST_DIR}/scene_exact_test.cpp)
target_link_libraries(exact_tests PRIVATE vemlo_engine GTest::gtest_main)
gtest_discover_tests(exact_tests)
