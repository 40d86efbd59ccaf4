# Debian's libudt-dev ships no pkg-config file: headers in /usr/include/udt (included
# as <udt/udt.h>) and the library in /usr/lib. Defines the imported target Udt::Udt, and
# Udt::Headers for code that opens the library at run time (platform/UdtLibrary.h).
if(NOT TARGET Udt::Udt)
  find_path(UDT_INCLUDE_DIR udt/udt.h REQUIRED)
  find_library(UDT_LIBRARY NAMES udt REQUIRED)
  find_package(Threads REQUIRED)
  add_library(Udt::Udt UNKNOWN IMPORTED GLOBAL)
  set_target_properties(Udt::Udt PROPERTIES
    IMPORTED_LOCATION ${UDT_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${UDT_INCLUDE_DIR}
    INTERFACE_LINK_LIBRARIES Threads::Threads)
  add_library(Udt::Headers INTERFACE IMPORTED GLOBAL)
  set_target_properties(Udt::Headers PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${UDT_INCLUDE_DIR}
    INTERFACE_LINK_LIBRARIES "Threads::Threads;${CMAKE_DL_LIBS}")
endif()
