# Writes OUTPUT: the page around the chapters in name order, with a table of contents made of their headings.
file(GLOB files "${CMAKE_CURRENT_LIST_DIR}/Manual/*.html")

foreach(file IN LISTS files)
    file(READ "${file}" chapter)
    string(APPEND CHAPTERS "${chapter}\n")
endforeach()

string(REGEX MATCHALL "<h2 id=\"[^\"]+\">[^<;]+</h2>" headings "${CHAPTERS}")
list(TRANSFORM headings REPLACE "<h2 id=\"([^\"]+)\">([^<]+)</h2>" "<a href=\"#\\1\">\\2</a>")
list(JOIN headings "\n" CONTENTS)

configure_file("${CMAKE_CURRENT_LIST_DIR}/Page.html.in" "${OUTPUT}" @ONLY)
file(TOUCH "${OUTPUT}")
