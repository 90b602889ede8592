# cmake -DHOME_DIR=<folder> -P FreshTestHome.cmake
# Empties a test's own folder before its run: the program makes its home in
# the temporary folder below it, and a run that crashed leaves that home
# behind.
file(REMOVE_RECURSE "${HOME_DIR}")
file(MAKE_DIRECTORY "${HOME_DIR}/tmp")
