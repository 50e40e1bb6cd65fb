# The sample campaign's creatives, made into <build>/samples: for each game a banner in two sizes and a short video.

set(samples_in ${CMAKE_CURRENT_LIST_DIR})
set(samples_work ${CMAKE_CURRENT_BINARY_DIR}/samples)
set(samples_out ${CMAKE_BINARY_DIR}/samples)
set(sample_files "")
configure_file(${samples_in}/banner.html ${samples_out}/banner.html COPYONLY)

# add_sample(name first-word second-word light-colour dark-colour): its hero is name.svg.
function(add_sample NAME FIRST SECOND LIGHT DARK)
  set(work ${samples_work}/${NAME})
  set(out ${samples_out}/${NAME})
  configure_file(${samples_in}/${NAME}.svg ${work}/hero.svg COPYONLY)
  foreach(layer banner rays title)
    configure_file(${samples_in}/${layer}.svg.in ${work}/${layer}.svg @ONLY)
  endforeach()

  # The rays turn, the hero rocks and hops before them, and the title lies on top.
  string(JOIN "$<SEMICOLON>" film
         "[0]rotate=t*0.4:ow=384:oh=384[rays]"
         "[1]format=rgba,rotate=0.16*sin(t*PI*1.5):c=none[hero]"
         "[rays][hero]overlay=x=(W-w)/2+36*sin(t*PI/2):y=84-64*abs(sin(t*PI*1.5))[scene]"
         "[scene][2]overlay,format=yuv420p")
  add_custom_command(OUTPUT ${out}_small.png ${out}_big.png ${out}.mp4
                     COMMAND rsvg-convert banner.svg -w 640 -o ${out}_small.png
                     COMMAND rsvg-convert banner.svg -w 1280 -o ${out}_big.png
                     COMMAND rsvg-convert rays.svg -o rays.png
                     COMMAND rsvg-convert hero.svg -w 230 -o hero.png
                     COMMAND rsvg-convert title.svg -o title.png
                     COMMAND ffmpeg -nostdin -v error -y -loop 1 -i rays.png -loop 1 -i hero.png -loop 1 -i title.png
                             -filter_complex ${film} -t 4 -c:v libx264 -preset veryfast ${out}.mp4
                     WORKING_DIRECTORY ${work}
                     DEPENDS ${work}/hero.svg ${work}/banner.svg ${work}/rays.svg ${work}/title.svg
                     COMMENT "Making the sample creatives for ${FIRST} ${SECOND}"
                     VERBATIM)
  set(sample_files ${sample_files} ${out}_small.png ${out}_big.png ${out}.mp4 PARENT_SCOPE)
endfunction()

add_sample(puffer PUFFER PARTY "#3fd6f0" "#1678d8")
add_sample(rocket ROCKET PICNIC "#9a6cff" "#40289c")
add_sample(cactus CACTUS HOP "#ffc04d" "#f2662e")

add_custom_target(samples DEPENDS ${sample_files})
