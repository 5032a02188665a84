# `cmake --install build --prefix DIR` makes DIR/seven-bells: the game beside its resources, among which are
# the licences of the fonts and instruments. The folder can be moved anywhere.

# The hint pictures are photographs of the running game, so no build step has made them.
install(CODE "execute_process(COMMAND \"$<TARGET_FILE:playtest>\" --hints COMMAND_ERROR_IS_FATAL ANY)")
install(TARGETS seven-bells DESTINATION seven-bells)
# Where each text was written is for the content check alone.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/build/resources DESTINATION seven-bells PATTERN "*.places" EXCLUDE)
