# Checks the tools of the browser tests and installs playwright-core and axe-core when
# one is missing.
# Run as: cmake -DBROWSER_DIR=... -DNODE=... -DNPM=... -DCHROMIUM=... -P setup.cmake
foreach(tool NODE NPM CHROMIUM)
    if(NOT ${tool} OR ${tool} MATCHES "-NOTFOUND$")
        string(TOLOWER ${tool} name)
        message(FATAL_ERROR "${name} was not found on PATH when CMake ran; the browser tests need "
            "node, npm and chromium: install them with \"scripts/install-deps test\" and re-run cmake")
    endif()
endforeach()

if(EXISTS ${BROWSER_DIR}/node_modules/playwright-core/package.json AND
   EXISTS ${BROWSER_DIR}/node_modules/axe-core/package.json)
    message(STATUS "playwright-core and axe-core are installed")
    return()
endif()

# Playwright must never fetch a browser of its own: the tests drive the system's Chromium.
set(ENV{PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD} 1)
execute_process(COMMAND ${NPM} ci --no-audit --no-fund
    WORKING_DIRECTORY ${BROWSER_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "npm ci in ${BROWSER_DIR} failed (${status})")
endif()
