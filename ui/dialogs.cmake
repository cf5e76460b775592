# The settings and decoration dialogs (function entry, curves/step/title, axes,
# view, domain, parameters, plane, line, contours, movie) and the kit every
# form, the main window's too, is built with.
add_library(vemlo_dialogs STATIC
  ${CMAKE_CURRENT_LIST_DIR}/forms/Axes1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/forms/Changer1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/forms/Contour1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/forms/Domain1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/forms/Eqn1Dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/forms/HeightDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kit/Kit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/forms/LineDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/forms/Moviefm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/forms/MovieFileDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/forms/MeshFileDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/forms/Param1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/forms/PlaneDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/forms/Preferences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kit/StatusNotes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kit/Translate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kit/Screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/forms/ViewDlg.cpp
)
target_link_libraries(vemlo_dialogs PUBLIC vemlo_engine vemlo_output Qt6::Widgets)
