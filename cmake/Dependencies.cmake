# Every library comes from the system's packages; packages.txt lists them.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(DBUS REQUIRED IMPORTED_TARGET dbus-1)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

find_path(OPEN_SANS_DIR OpenSans-Regular.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/open-sans open-sans TTF REQUIRED)
