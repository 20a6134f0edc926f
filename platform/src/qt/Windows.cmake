# Windows, list box, frame, application, handlers and fonts on Qt.
target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../MappedMemory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../ItemStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../IHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../IListBoxDrawItemHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NativeWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IApplication.cpp
  ${CMAKE_CURRENT_LIST_DIR}/YUpGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IFont.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListBoxModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListBoxDelegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListBoxView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IListBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowPlacement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IFrameWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtAccess.cpp
)
# What assistive tools see of frames and list boxes.
target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../ItemReading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccessibleFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameAccessible.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListBoxAccessible.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListBoxCellAccessible.cpp
)
