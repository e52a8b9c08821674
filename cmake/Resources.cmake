# The programs look for their content beside themselves: "resources" is the source tree's, and "staged" holds the
# fonts, which come from the system's packages.

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/resources ${PROJECT_BINARY_DIR}/resources SYMBOLIC)

set(FONTS
    LeagueSpartan-Bold.otf
    LeagueSpartan-Medium.otf
    Inter-Regular.otf
    Inter-Medium.otf
    Inter-SemiBold.otf
    Inter-Italic.otf
    "Courier Prime.otf"
    YuseiMagic-Regular.ttf
    Glass_TTY_VT220.ttf
    DSEG7Classic-Bold.ttf)

file(GLOB_RECURSE system_fonts /usr/share/fonts/*.otf /usr/share/fonts/*.ttf)
foreach(font IN LISTS FONTS)
    set(found ${system_fonts})
    list(FILTER found INCLUDE REGEX "/${font}$")
    if(NOT found)
        message(FATAL_ERROR "The font ${font} is not installed; scripts/setup installs it.")
    endif()
    list(GET found 0 source)
    file(COPY ${source} DESTINATION ${PROJECT_BINARY_DIR}/staged/game/content/fonts)
endforeach()
