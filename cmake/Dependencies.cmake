# Everything here is a Debian 12 package from scripts/packages.txt.
find_package(Qt6 6.4 REQUIRED COMPONENTS
    Concurrent Core DBus Gui Multimedia Network Qml Quick QuickControls2 ShaderTools Svg Test)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
find_package(simdjson REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(libzip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(gstreamer REQUIRED IMPORTED_TARGET gstreamer-1.0 gstreamer-app-1.0 gstreamer-video-1.0)
# Its -pthread would make the shared precompiled header unusable; Qt links the threads anyway.
get_target_property(gstreamer_options PkgConfig::gstreamer INTERFACE_COMPILE_OPTIONS)
list(REMOVE_ITEM gstreamer_options -pthread)
set_target_properties(PkgConfig::gstreamer PROPERTIES INTERFACE_COMPILE_OPTIONS "${gstreamer_options}")
