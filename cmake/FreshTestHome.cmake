# cmake -DHOME_DIR=<folder> -P FreshTestHome.cmake
# Gives a test an empty home with a private runtime folder, so nothing one run
# leaves behind (settings, locks, projects, temporary files) reaches the next.
file(REMOVE_RECURSE "${HOME_DIR}")
file(MAKE_DIRECTORY "${HOME_DIR}/run" "${HOME_DIR}/tmp")
file(CHMOD "${HOME_DIR}/run" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
