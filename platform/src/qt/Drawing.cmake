# The painting presentation space and WinDrawText on Qt.
target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QtPresentationSpace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShapedLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextPlacement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MeasuredText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DecodedText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Utf8.cpp
)
