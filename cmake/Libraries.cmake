# Everything comes from the system; scripts/packages names the Debian packages.

find_package(PkgConfig REQUIRED)
pkg_check_modules(DEVICES REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf x11 glesv2 fontconfig bullet openal imgui)
find_package(glm REQUIRED)
add_compile_definitions(GLM_FORCE_CTOR_INIT)  # vectors start as zero, rotations as the identity
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
