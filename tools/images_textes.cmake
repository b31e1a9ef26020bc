# The pictures of the whiteboard recommendations, rendered from the real
# toolbar and written into their RTF document:
#   images_textes <racine du dépôt>
qt_add_executable(images_textes ${CMAKE_CURRENT_LIST_DIR}/images_textes.cpp)
target_link_libraries(images_textes PRIVATE lecon_reading)
set_target_properties(images_textes PROPERTIES WIN32_EXECUTABLE FALSE MACOSX_BUNDLE FALSE)
