# Draws the application icon as SVG from the app's own mark, as the top bar
# shows it: the trend line's strokes in white on the brand's rounded blue
# square (the Windows icon is drawn the same way).
#   cmake -DMARK=assets/icons/trending_up.svg -DOUTPUT=icon.svg -P app-icon.cmake

# The scheme's light primary colour, the brand blue.
set(brand_blue "#0681AE")

file(READ "${MARK}" mark)
string(REGEX MATCHALL "<path[^>]*/>" paths "${mark}")
if(NOT paths)
  message(FATAL_ERROR "No <path> in ${MARK}")
endif()
list(JOIN paths "\n    " strokes)
string(REPLACE "stroke=\"#000\"" "stroke=\"#fff\"" strokes "${strokes}")

# The mark spans about 18 of its 24 units; shrunk a little about the centre so
# it keeps a margin inside the square at every size.
file(WRITE "${OUTPUT}" "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\" width=\"24\" height=\"24\">
  <rect x=\"0\" y=\"0\" width=\"24\" height=\"24\" rx=\"5\" ry=\"5\" fill=\"${brand_blue}\"/>
  <g transform=\"translate(12 12.5) scale(0.8) translate(-12 -12.5)\">
    ${strokes}
  </g>
</svg>
")
