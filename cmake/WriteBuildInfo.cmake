# Writes the header that names the build: Numora's version and the commit it
# was built from, "unknown" outside a git checkout (a release's tarball), with
# "-modified" when tracked files differ from it. Run at every build; the
# header is rewritten only when that changes, so nothing is rebuilt for it.
#   cmake -DSOURCE=<tree> -DOUTPUT=<header> -DVERSION=<version> -P WriteBuildInfo.cmake
set(commit "unknown")
find_package(Git QUIET)
if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE} rev-parse HEAD
                    OUTPUT_VARIABLE head RESULT_VARIABLE failed
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT failed AND head MATCHES "^[0-9a-f]+$")
        set(commit ${head})
        execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE} status --porcelain
                                --untracked-files=no
                        OUTPUT_VARIABLE changes OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(NOT changes STREQUAL "")
            string(APPEND commit "-modified")
        endif()
    endif()
endif()
set(text "// Made by cmake/WriteBuildInfo.cmake at build time.\n"
         "#define NUMORA_BUILD_VERSION \"${VERSION}\"\n"
         "#define NUMORA_BUILD_COMMIT \"${commit}\"\n")
string(JOIN "" text ${text})
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
    file(WRITE ${OUTPUT} "${text}")
endif()
