# Checks the tools of the browser tests and installs playwright-core and axe-core into
# NODE_DIR (in the build folder) when one is missing or the lock file changed. CMake runs
# it as the build is configured, the only step that needs the network; with -DCHECK_ONLY=1
# (the test run) it installs nothing and fails when the packages are not there.
# Run as: cmake -DBROWSER_DIR=... -DNODE_DIR=... -DNODE=... -DNPM=... -DCHROMIUM=... -P setup.cmake
foreach(tool NODE NPM CHROMIUM)
    if(NOT ${tool} OR ${tool} MATCHES "-NOTFOUND$")
        string(TOLOWER ${tool} name)
        message(FATAL_ERROR "${name} was not found on PATH when CMake ran; the browser tests need "
            "node, npm and chromium: install them with \"scripts/install-deps test\" and re-run cmake")
    endif()
endforeach()

file(MAKE_DIRECTORY ${NODE_DIR})
file(SHA256 ${BROWSER_DIR}/package-lock.json wanted_lock)
set(installed_lock "")
if(EXISTS ${NODE_DIR}/package-lock.json)
    file(SHA256 ${NODE_DIR}/package-lock.json installed_lock)
endif()
if(installed_lock STREQUAL wanted_lock AND
   EXISTS ${NODE_DIR}/node_modules/playwright-core/package.json AND
   EXISTS ${NODE_DIR}/node_modules/axe-core/package.json)
    message(STATUS "playwright-core and axe-core are installed in ${NODE_DIR}")
    return()
endif()
if(CHECK_ONLY)
    message(FATAL_ERROR "playwright-core and axe-core are not installed in ${NODE_DIR} for this lock file: "
        "they are installed as the build is configured (npm ci needs the network once); run cmake again")
endif()
file(COPY ${BROWSER_DIR}/package.json ${BROWSER_DIR}/package-lock.json DESTINATION ${NODE_DIR})

# Playwright must never fetch a browser of its own: the tests drive the system's Chromium.
set(ENV{PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD} 1)
execute_process(COMMAND ${NPM} ci --no-audit --no-fund
    WORKING_DIRECTORY ${NODE_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "npm ci in ${NODE_DIR} failed (${status})")
endif()
