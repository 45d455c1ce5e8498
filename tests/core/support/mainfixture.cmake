# The shared main-window fixture of the core tests. Included by every test
# folder that needs it; the library is defined once.
if(NOT TARGET qb_test_mainfixture)
  add_library(qb_test_mainfixture STATIC
    ${CMAKE_CURRENT_LIST_DIR}/mainfixture.cpp ${CMAKE_CURRENT_LIST_DIR}/mainfixture.h)
  target_include_directories(qb_test_mainfixture PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(qb_test_mainfixture PUBLIC qb_test_qtmain qb_app qb_windows qb_coredata qb_dbase qb_logs
                        qb_ui Qt6::Widgets Qt6::Test)
endif()
