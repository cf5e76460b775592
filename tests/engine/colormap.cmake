add_executable(colormap_tests
  color_map_test.cpp
  color_bar_test.cpp
  true_proportions_test.cpp
)
target_link_libraries(colormap_tests PRIVATE vemlo_engine GTest::gtest_main)
gtest_discover_tests(colormap_tests)
