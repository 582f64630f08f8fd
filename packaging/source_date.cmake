# Read by cpack: the package's files carry the time of the commit they were
# built from (or of the changelog's last entry, outside a git checkout), not
# the time of the build. A SOURCE_DATE_EPOCH already set is kept.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C ${CPACK_MORVANETIC_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed
                    ERROR_QUIET)
    if(failed OR epoch STREQUAL "")
        execute_process(COMMAND dpkg-parsechangelog -l ${CPACK_MORVANETIC_SOURCE_DIR}/packaging/changelog
                                -S Timestamp
                        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
