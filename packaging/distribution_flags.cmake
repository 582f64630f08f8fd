# The flags Debian builds its packages with: hardened code, and the build's
# folders kept out of what it makes, so that two builds of one commit are the
# same bytes. Taken from dpkg-buildflags where it is installed, so that a
# distribution's own settings come through; Debian 12's otherwise. Every
# target of the tree gets them, the benchmarks' bare dialog too, so that it
# compares like with like. The sanitizer and fuzz trees ship nothing and go
# without: fortification at -O0 warns, and their warnings are errors.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

if(MORVANETIC_SANITIZE OR MORVANETIC_FUZZ)
    set(distribution_default OFF)
else()
    set(distribution_default ON)
endif()
option(MORVANETIC_DISTRIBUTION_FLAGS "Build with the hardening and folder mapping of Debian's packages"
       ${distribution_default})
if(NOT MORVANETIC_DISTRIBUTION_FLAGS)
    return()
endif()

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(deb_${kind} UNIX_COMMAND "${flags}")
    endforeach()
else()
    set(deb_CPPFLAGS -Wdate-time -D_FORTIFY_SOURCE=2)
    set(deb_CXXFLAGS -g -O2 -fstack-protector-strong -Wformat -Werror=format-security)
    set(deb_LDFLAGS -Wl,-z,relro -Wl,-z,now)
endif()
# dpkg-buildflags maps only the folder it runs in; the tree's own two are
# mapped below, the build folder last so that it wins when it lies inside the
# source folder.
list(FILTER deb_CXXFLAGS EXCLUDE REGEX "^-ffile-prefix-map=")
add_compile_options(${deb_CPPFLAGS} ${deb_CXXFLAGS} -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
add_link_options(${deb_LDFLAGS})

# What hardening-check asks for beyond Debian 12's defaults, where the
# compiler knows it for this machine.
foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "have${flag}" have)
    check_cxx_compiler_flag(${flag} ${have})
    if(${have})
        add_compile_options(${flag})
    endif()
endforeach()

# Position-independent executables, asked for rather than left to the
# compiler's default.
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
