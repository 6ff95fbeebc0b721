# Updates a copy of every catalogue from the sources, as lupdate would, and
# fails if a text is new (unfinished) or gone (vanished) in any of them.
file(STRINGS "${SOURCES}" sources)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(GLOB catalogues "${CATALOGUES}/numora_*.ts")
foreach(catalogue ${catalogues})
    get_filename_component(name "${catalogue}" NAME)
    file(COPY "${catalogue}" DESTINATION "${WORK}")
    execute_process(
        COMMAND "${LUPDATE}" -silent -locations none -tr-function-alias translate+=Translate,translate+=TranslateCount
                ${sources} -ts "${WORK}/${name}"
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "lupdate failed on ${name}")
    endif()
    file(READ "${WORK}/${name}" text)
    foreach(state unfinished vanished obsolete)
        string(FIND "${text}" "type=\"${state}\"" found)
        if(NOT found EQUAL -1)
            message(FATAL_ERROR "${name} has ${state} entries")
        endif()
    endforeach()
endforeach()
