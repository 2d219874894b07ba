# Writes the compile database of the files people edit (build/originals/compile_commands.json,
# which .clangd and clang-tidy read): CMake's own names the text step's copies and their
# include folders, and each of those becomes the original it was made from. Clang reads the
# UTF-8 literals as they stand; only their bytes differ, which no tool of ours looks at.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -P original_sources_database.cmake
file(READ ${BUILD_DIR}/compile_commands.json database)
string(REPLACE "${BUILD_DIR}/sjis/" "${SOURCE_DIR}/" database "${database}")
file(WRITE ${BUILD_DIR}/originals/compile_commands.json.new "${database}")
file(COPY_FILE ${BUILD_DIR}/originals/compile_commands.json.new ${BUILD_DIR}/originals/compile_commands.json ONLY_IF_DIFFERENT)
