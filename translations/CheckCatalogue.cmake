# Fails when a catalogue has an entry still to translate, or one whose text
# is gone from the program: run lupdate (cmake --build build --target
# update_translations), translate, and build again.
file(READ "${CATALOGUE}" text)
foreach(state unfinished vanished obsolete)
    string(FIND "${text}" "type=\"${state}\"" found)
    if(NOT found EQUAL -1)
        message(FATAL_ERROR "${CATALOGUE} has ${state} entries; see README, Languages.")
    endif()
endforeach()
file(TOUCH "${STAMP}")
