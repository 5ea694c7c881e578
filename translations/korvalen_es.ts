<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DiagramAnnotation</name>
    <message>
        <source> TT %1</source>
        <comment>true thickness</comment>
        <translation> ER %1</translation>
    </message>
    <message>
        <source>OW %1</source>
        <comment>outcrop width</comment>
        <translation>AA %1</translation>
    </message>
    <message>
        <source>AD %1</source>
        <comment>apparent dip</comment>
        <translation>BA %1</translation>
    </message>
</context>
<context>
    <name>DiagramTexts</name>
    <message>
        <source>Slope : %1</source>
        <translation>Pendiente: %1</translation>
    </message>
    <message>
        <source>Dip : %1</source>
        <translation>Buz.: %1</translation>
    </message>
    <message>
        <source>Ground Slope - %1</source>
        <translation>Pendiente del terreno – %1</translation>
    </message>
    <message>
        <source>Dip of bed - %1</source>
        <translation>Buzamiento de la capa – %1</translation>
    </message>
    <message>
        <source>True Thickness   : %1</source>
        <translation>Espesor real: %1</translation>
    </message>
    <message>
        <source>Width of Outcrop : %1</source>
        <translation>Anchura de aflor.: %1</translation>
    </message>
    <message>
        <source>Set Dip Direction</source>
        <translation>Elegir la dirección de buzamiento</translation>
    </message>
    <message>
        <source>Set Slope Direction</source>
        <translation>Elegir el sentido de la pendiente</translation>
    </message>
    <message>
        <source>to the west</source>
        <translation>hacia el oeste</translation>
    </message>
    <message>
        <source>to the east</source>
        <translation>hacia el este</translation>
    </message>
    <message>
        <source>Ground slope %1 %2, dip %3 %4, true thickness %5, outcrop width %6</source>
        <translation>Pendiente del terreno %1 %2, buzamiento %3 %4, espesor real %5, anchura de afloramiento %6</translation>
    </message>
    <message>
        <source>(horizontal bed)</source>
        <translation>(capa horizontal)</translation>
    </message>
    <message>
        <source>%1, block seen from the west</source>
        <translation>%1, bloque visto desde el oeste</translation>
    </message>
    <message>
        <source>varies</source>
        <comment>the outcrop width along a front edge across a valley</comment>
        <translation>variable</translation>
    </message>
</context>
<context>
    <name>DrawingPrint</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a file or printer name in quotes</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>la impresora</translation>
    </message>
    <message>
        <source>Cannot print: there is no drawing yet</source>
        <translation>No se puede imprimir: todavía no hay dibujo</translation>
    </message>
    <message>
        <source>Cannot print to %1</source>
        <translation>No se puede imprimir en %1</translation>
    </message>
    <message>
        <source>Cannot finish printing to %1</source>
        <translation>No se pudo terminar de imprimir en %1</translation>
    </message>
</context>
<context>
    <name>EntryTexts</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» no es un valor decimal válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid outcrop width: the true thickness derived from it does not fit a 32-bit integer</source>
        <translation>«%1» no es una anchura de afloramiento válida: el espesor real que resulta no cabe en un entero de 32 bits</translation>
    </message>
</context>
<context>
    <name>FigureDescriptions</name>
    <message>
        <source>Block diagram: %1</source>
        <comment>a worksheet figure&apos;s text for screen readers, %1 its givens</comment>
        <translation>Bloque diagrama: %1</translation>
    </message>
    <message>
        <source>%1: the valley&apos;s contours, the strike-and-dip symbol, an arrow down the floor and the bed&apos;s outcrop</source>
        <comment>%1 the map&apos;s name</comment>
        <translation>%1: las curvas de nivel del valle, el símbolo de rumbo y buzamiento, una flecha que baja por el fondo y el afloramiento de la capa</translation>
    </message>
    <message>
        <source>%1: the valley&apos;s contours, the strike-and-dip symbol and an arrow down the floor</source>
        <comment>%1 the map&apos;s name</comment>
        <translation>%1: las curvas de nivel del valle, el símbolo de rumbo y buzamiento y una flecha que baja por el fondo</translation>
    </message>
    <message>
        <source>Block diagram of the valley with the bed&apos;s outcrop drawn</source>
        <translation>Bloque diagrama del valle con el afloramiento de la capa dibujado</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. The picture is too large for a BMP file</source>
        <translation>No se puede escribir el archivo «%1». La imagen es demasiado grande para un archivo BMP</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>No se puede escribir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>The system gave no reason</source>
        <translation>El sistema no dio ningún motivo</translation>
    </message>
    <message>
        <source>The device takes no more bytes</source>
        <translation>El dispositivo no admite más bytes</translation>
    </message>
    <message>
        <source>No program opened the pipe for reading within %1 seconds</source>
        <translation>Ningún programa abrió la tubería para leer en %1 segundos</translation>
    </message>
    <message>
        <source>A PNG needs a drawing of at least 1x1</source>
        <translation>Un PNG necesita un dibujo de al menos 1×1 píxel</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>It is neither a regular file nor a character device or pipe</source>
        <translation>No es un archivo normal, ni un dispositivo de caracteres ni una tubería</translation>
    </message>
    <message>
        <source>: the folder does not allow the new file to be written beside the old one, which is kept unchanged</source>
        <translation>: la carpeta no permite escribir el archivo nuevo junto al antiguo, que se conserva sin cambios</translation>
    </message>
    <message>
        <source>The file&apos;s name is empty</source>
        <translation>El nombre del archivo está vacío</translation>
    </message>
    <message>
        <source>It lies in /proc, the system&apos;s view of its processes, where no file can be made or replaced</source>
        <translation>Está en /proc, la vista del sistema sobre sus procesos, donde no se puede crear ni reemplazar ningún archivo</translation>
    </message>
    <message>
        <source>It lies in /sys or another of the system&apos;s own file systems, where no file can be made or replaced</source>
        <translation>Está en /sys o en otro de los sistemas de archivos propios del sistema, donde no se puede crear ni reemplazar ningún archivo</translation>
    </message>
    <message>
        <source>It is the same file as &quot;%1&quot;, which cannot hold both</source>
        <translation>Es el mismo archivo que «%1», que no puede contener ambos</translation>
    </message>
</context>
<context>
    <name>GroundMap</name>
    <message>
        <source>N</source>
        <comment>north, beside the map&apos;s north arrow</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>h = %1</source>
        <comment>the front edge&apos;s map length between the contacts</comment>
        <translation>h = %1</translation>
    </message>
    <message>
        <source>Δz = %1</source>
        <comment>the contacts&apos; difference in elevation on the front edge</comment>
        <translation>Δz = %1</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <comment>the menu entry that shows or hides the map</comment>
        <translation>&amp;Mapa</translation>
    </message>
    <message>
        <source>Map of the ground surface</source>
        <comment>the map&apos;s name, read out in place of the picture</comment>
        <translation>Mapa de la superficie del terreno</translation>
    </message>
    <message>
        <source>The bed does not cross the front edge.</source>
        <comment>the map&apos;s values as text, the bed missing the front edge</comment>
        <translation>La capa no corta la arista frontal.</translation>
    </message>
    <message>
        <source>h varies</source>
        <comment>the front edge&apos;s map length across a valley where the outcrop meets the edge in more than one stretch</comment>
        <translation>h variable</translation>
    </message>
    <message>
        <source>Δz varies</source>
        <comment>the contacts&apos; difference in elevation on a valley&apos;s front edge where the outcrop meets the edge in more than one stretch</comment>
        <translation>Δz variable</translation>
    </message>
</context>
<context>
    <name>PageAccessTexts</name>
    <message>
        <source>Press and hold L, Enter or Space to label the bed at its middle with its outcrop width and true thickness; letting go takes the labels away.</source>
        <translation>Mantén pulsada la tecla L, Intro o Espacio para rotular la capa en su centro con su anchura de afloramiento y su espesor real; al soltarla, los rótulos desaparecen.</translation>
    </message>
    <message>
        <source>The bed is labelled with its outcrop width and true thickness.</source>
        <translation>La capa está rotulada con su anchura de afloramiento y su espesor real.</translation>
    </message>
    <message>
        <source>The labels are taken away.</source>
        <translation>Los rótulos se han quitado.</translation>
    </message>
    <message>
        <source>The drawing shows no bed to label.</source>
        <translation>El dibujo no muestra ninguna capa que rotular.</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>Seed %1, problem %2 of %3</source>
        <translation>Semilla %1, problema %2 de %3</translation>
    </message>
    <message>
        <source>Seed %1, problem %2</source>
        <translation>Semilla %1, problema %2</translation>
    </message>
    <message>
        <source>Score: %1 right of %2</source>
        <translation>Puntuación: %1 correctas de %2</translation>
    </message>
    <message>
        <source>The score keeps your first answer to this problem, which was right.</source>
        <translation>La puntuación guarda tu primera respuesta a este problema, que fue correcta.</translation>
    </message>
    <message>
        <source>The score keeps your first answer to this problem, which was wrong.</source>
        <translation>La puntuación guarda tu primera respuesta a este problema, que fue incorrecta.</translation>
    </message>
    <message>
        <source>The score counts this problem as not right: its solution was shown before an answer.</source>
        <translation>La puntuación cuenta este problema como no acertado: se mostró su solución antes de una respuesta.</translation>
    </message>
    <message>
        <source>right</source>
        <translation>correcta</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>incorrecta</translation>
    </message>
    <message>
        <source>solution shown</source>
        <translation>solución mostrada</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>sin responder</translation>
    </message>
    <message>
        <source>Drag the two markers along the front edge to where the bed&apos;s contacts cross it, then check. The arrow keys move the chosen marker (with Shift by 10 pixels), Space chooses the other.</source>
        <translation>Arrastra los dos marcadores a lo largo de la arista frontal hasta donde la cortan los contactos de la capa y luego comprueba. Las flechas mueven el marcador elegido (con Mayús, 10 píxeles) y Espacio elige el otro.</translation>
    </message>
    <message>
        <source>near crossing off by %1 px (%2 %), far crossing off by %3 px (%4 %)</source>
        <translation>intersección cercana desviada %1 px (%2 %), intersección lejana desviada %3 px (%4 %)</translation>
    </message>
    <message>
        <source>Right: %1; each counts within %2 px.</source>
        <translation>Correcta: %1; cada una cuenta hasta %2 px.</translation>
    </message>
    <message>
        <source>Wrong: %1; each counts within %2 px.</source>
        <translation>Incorrecta: %1; cada una cuenta hasta %2 px.</translation>
    </message>
    <message>
        <source>%1 px (%2 %)</source>
        <translation>%1 px (%2 %)</translation>
    </message>
    <message>
        <source>Carried up from the section at the dip, the bed&apos;s contacts meet the ground&apos;s front edge where the outcrop begins and ends; they lie the outcrop width apart:</source>
        <translation>Prolongados hacia arriba desde la sección según el buzamiento, los contactos de la capa llegan a la arista frontal del terreno donde el afloramiento empieza y termina; están separados por la anchura de afloramiento:</translation>
    </message>
    <message>
        <source>On the block the contacts cross the edge %1 px apart, your markers were %2 px apart.</source>
        <translation>En el bloque los contactos cortan la arista a %1 px uno del otro; tus marcadores estaban a %2 px.</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>outcrop width</source>
        <translation>anchura de afloramiento</translation>
    </message>
    <message>
        <source>true thickness</source>
        <translation>espesor real</translation>
    </message>
    <message>
        <source>true thickness from a map</source>
        <translation>espesor real en un mapa</translation>
    </message>
    <message>
        <source>width on a map</source>
        <translation>anchura en un mapa</translation>
    </message>
    <message>
        <source>apparent dip</source>
        <translation>buzamiento aparente</translation>
    </message>
    <message>
        <source>true dip</source>
        <translation>buzamiento real</translation>
    </message>
    <message>
        <source>predicted outcrop</source>
        <translation>afloramiento predicho</translation>
    </message>
    <message>
        <source>thickness, strike oblique</source>
        <translation>espesor, rumbo oblicuo</translation>
    </message>
    <message>
        <source>Korvalen %1/%2 – %3 (seed %4)</source>
        <translation>Korvalen %1/%2 – %3 (semilla %4)</translation>
    </message>
    <message>
        <source>Block diagram of the problem: %1</source>
        <translation>Bloque diagrama del problema: %1</translation>
    </message>
</context>
<context>
    <name>ServeWords</name>
    <message>
        <source>Korvalen must be opened from a web server</source>
        <comment>the page&apos;s heading where it was opened as a file</comment>
        <translation>Korvalen debe abrirse desde un servidor web</translation>
    </message>
    <message>
        <source>This page was opened as a file. A browser loads the program behind it and the terms document only from a web server, so its controls are hidden here.</source>
        <comment>why the page opened as a file shows no controls</comment>
        <translation>Esta página se abrió como archivo. Un navegador solo carga el programa que hay detrás y la explicación de términos desde un servidor web, por eso aquí sus controles están ocultos.</translation>
    </message>
    <message>
        <source>Serve the page&apos;s folder and open its address: run %1 in the folder and open %2, or, in the program&apos;s sources, run %3 and open %4.</source>
        <comment>%1 and %3 are commands, %2 and %4 addresses</comment>
        <translation>Sirve la carpeta de la página y abre su dirección: ejecuta %1 en la carpeta y abre %2 o, en las fuentes del programa, ejecuta %3 y abre %4.</translation>
    </message>
</context>
<context>
    <name>TeachingTexts</name>
    <message>
        <source>Ask for</source>
        <translation>Qué calcular</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>towards the left (west)</source>
        <translation>hacia la izquierda (oeste)</translation>
    </message>
    <message>
        <source>towards the right (east)</source>
        <translation>hacia la derecha (este)</translation>
    </message>
    <message>
        <source>0° (level ground)</source>
        <translation>0° (terreno llano)</translation>
    </message>
    <message>
        <source>0° (horizontal bed)</source>
        <translation>0° (capa horizontal)</translation>
    </message>
    <message>
        <source>The bed is parallel to the ground surface: its outcrop has no finite width, and the block shows only what lies inside it.</source>
        <translation>La capa es paralela a la superficie del terreno: su afloramiento no tiene anchura finita, y el bloque solo muestra lo que queda dentro de ella.</translation>
    </message>
    <message>
        <source>The outcrop reaches past the block: the width shown (%1) is only the part on the block; the full width is %2.</source>
        <translation>El afloramiento sobrepasa el bloque: la anchura mostrada (%1) es solo la parte sobre el bloque; la anchura completa es %2.</translation>
    </message>
    <message>
        <source>not finite</source>
        <translation>no finita</translation>
    </message>
    <message>
        <source>A vertical bed: w = t / cos α (both forms of the relation agree), and it has no vertical thickness.</source>
        <translation>Una capa vertical: w = t / cos α (las dos formas de la relación coinciden), y no tiene espesor vertical.</translation>
    </message>
    <message>
        <source>A ground slope of 90°: the ground is a vertical cliff, w = t / cos δ and the map width is 0.</source>
        <translation>Una pendiente del terreno de 90°: el terreno es un acantilado vertical, w = t / cos δ y la anchura en el mapa es 0.</translation>
    </message>
    <message>
        <source>A thickness of 0: the two contacts coincide, the bed is drawn as a single line and its outcrop has no width.</source>
        <translation>Un espesor de 0: los dos contactos coinciden, la capa se dibuja como una sola línea y su afloramiento no tiene anchura.</translation>
    </message>
    <message>
        <source>A negative thickness: the upper contact is drawn on the other side of the lower one, as a bed %1 thick; the numbers use that size.</source>
        <translation>Un espesor negativo: el contacto superior se dibuja al otro lado del inferior, como una capa de %1 de espesor; los números usan ese valor.</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>Ground slope α = %1</source>
        <translation>Pendiente del terreno α = %1</translation>
    </message>
    <message>
        <source>Dip δ = %1</source>
        <translation>Buzamiento δ = %1</translation>
    </message>
    <message>
        <source>True thickness t = %1</source>
        <translation>Espesor real t = %1</translation>
    </message>
    <message>
        <source>Slope and dip point the same way</source>
        <translation>La pendiente y el buzamiento van en el mismo sentido</translation>
    </message>
    <message>
        <source>Slope and dip point opposite ways</source>
        <translation>La pendiente y el buzamiento van en sentidos opuestos</translation>
    </message>
    <message>
        <source>The ground is level</source>
        <translation>El terreno es llano</translation>
    </message>
    <message>
        <source>Same direction: t = w · %1</source>
        <translation>Mismo sentido: t = w · %1</translation>
    </message>
    <message>
        <source>Opposite directions: t = w · %1</source>
        <translation>Sentidos opuestos: t = w · %1</translation>
    </message>
    <message>
        <source>Level ground: t = w · %1</source>
        <translation>Terreno llano: t = w · %1</translation>
    </message>
    <message>
        <source>: sin %1 = 0, no finite width</source>
        <translation>: sin %1 = 0, sin anchura finita</translation>
    </message>
    <message>
        <source>Measured on the diagram: %1</source>
        <translation>Medida en el bloque diagrama: %1</translation>
    </message>
    <message>
        <source> (the part on the block; full width %1)</source>
        <translation> (la parte sobre el bloque; anchura completa %1)</translation>
    </message>
    <message>
        <source> (whole-pixel construction: %1%2)</source>
        <translation> (construcción en píxeles enteros: %1%2)</translation>
    </message>
    <message>
        <source>Vertical thickness: none (the bed is vertical)</source>
        <translation>Espesor vertical: ninguno (la capa es vertical)</translation>
    </message>
    <message>
        <source>Vertical thickness v = %1 / cos δ = %2 / cos %3 = %4</source>
        <translation>Espesor vertical v = %1 / cos δ = %2 / cos %3 = %4</translation>
    </message>
    <message>
        <source>Map width h = w · cos α = %1 · cos %2 = %3</source>
        <translation>Anchura en el mapa h = w · cos α = %1 · cos %2 = %3</translation>
    </message>
    <message>
        <source>Dip δ (degrees)</source>
        <translation>Buzamiento δ (grados)</translation>
    </message>
    <message>
        <source>Outcrop width w (pixels)</source>
        <translation>Anchura de afloramiento w (píxeles)</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>Relación</translation>
    </message>
    <message>
        <source>Measured on the diagram</source>
        <translation>Medida en el bloque diagrama</translation>
    </message>
    <message>
        <source>Measured, only part of the outcrop on the block</source>
        <translation>Medida, solo parte del afloramiento en el bloque</translation>
    </message>
    <message>
        <source>Current dip</source>
        <translation>Buzamiento actual</translation>
    </message>
    <message>
        <source>An answer counts as right when it lies within 1 pixel or 2 % of the expected value, whichever is larger.</source>
        <translation>Una respuesta cuenta como correcta si se aparta del valor esperado como mucho 1 píxel o un 2 %, lo que sea mayor.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2, true thickness t = %3. Find the outcrop width w.</source>
        <translation>Pendiente del terreno α = %1, buzamiento δ = %2, espesor real t = %3. Halla la anchura de afloramiento w.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2, outcrop width w = %3. Find the true thickness t.</source>
        <translation>Pendiente del terreno α = %1, buzamiento δ = %2, anchura de afloramiento w = %3. Halla el espesor real t.</translation>
    </message>
    <message>
        <source>Right: %1 lies within %2 of %3.</source>
        <translation>Correcta: %1 está a menos de %2 de %3.</translation>
    </message>
    <message>
        <source>Wrong: %1 is %2 away from %3; an answer counts within %4.</source>
        <translation>Incorrecta: %1 está a %2 de %3; una respuesta cuenta hasta %4.</translation>
    </message>
    <message>
        <source>Type a number as your answer.</source>
        <translation>Escribe un número como respuesta.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number.</source>
        <translation>«%1» no es un número.</translation>
    </message>
    <message>
        <source>Widths and thicknesses are not negative.</source>
        <translation>Las anchuras y los espesores no son negativos.</translation>
    </message>
    <message>
        <source>Wrong: the bed is parallel to the ground, so its outcrop has no finite width.</source>
        <translation>Incorrecta: la capa es paralela al terreno, así que su afloramiento no tiene anchura finita.</translation>
    </message>
    <message>
        <source>Right: the bed is parallel to the ground, so its outcrop has no finite width.</source>
        <translation>Correcta: la capa es paralela al terreno, así que su afloramiento no tiene anchura finita.</translation>
    </message>
    <message>
        <source>Wrong: the answer has a finite value, %1.</source>
        <translation>Incorrecta: la respuesta tiene un valor finito, %1.</translation>
    </message>
    <message>
        <source>Ground slope %1</source>
        <translation>Pendiente del terreno %1</translation>
    </message>
    <message>
        <source>Dip %1</source>
        <translation>Buzamiento %1</translation>
    </message>
    <message>
        <source>t = w · %1 = %2 · %3 = %4</source>
        <translation>t = w · %1 = %2 · %3 = %4</translation>
    </message>
    <message>
        <source>no finite width</source>
        <translation>sin anchura finita</translation>
    </message>
    <message>
        <source>w = %1</source>
        <translation>w = %1</translation>
    </message>
    <message>
        <source>t = %1</source>
        <translation>t = %1</translation>
    </message>
    <message>
        <source>Answer: %1</source>
        <translation>Respuesta: %1</translation>
    </message>
    <message>
        <source>Level ground only</source>
        <translation>Solo terreno llano</translation>
    </message>
    <message>
        <source>Slope and dip the same way</source>
        <translation>Buzamiento a favor de la pendiente</translation>
    </message>
    <message>
        <source>Slope and dip opposite ways</source>
        <translation>Buzamiento en contra de la pendiente</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Mezclado</translation>
    </message>
    <message>
        <source>Find the outcrop width</source>
        <translation>Hallar la anchura de afloramiento</translation>
    </message>
    <message>
        <source>Find the true thickness</source>
        <translation>Hallar el espesor real</translation>
    </message>
    <message>
        <source>Map form, same direction: t = %1</source>
        <translation>Forma del mapa, mismo sentido: t = %1</translation>
    </message>
    <message>
        <source>Map form, opposite directions: t = %1</source>
        <translation>Forma del mapa, sentidos opuestos: t = %1</translation>
    </message>
    <message>
        <source>Map form, level ground (Δz = 0): t = %1</source>
        <translation>Forma del mapa, terreno llano (Δz = 0): t = %1</translation>
    </message>
    <message>
        <source>From the map, with the relation&apos;s width w = %4: h = w · cos α = %1 and Δz = w · sin α = %2, so %3, as the slope form gives.</source>
        <translation>Desde el mapa, con la anchura de la relación w = %4: h = w · cos α = %1 y Δz = w · sin α = %2, así que %3, como da la forma de la pendiente.</translation>
    </message>
    <message>
        <source>Slope form: w = √(h² + Δz²) = %1, t = w · %2 = %3, the same.</source>
        <translation>Forma de la pendiente: w = √(h² + Δz²) = %1, t = w · %2 = %3, lo mismo.</translation>
    </message>
    <message>
        <source>Check by the map form: Δz = w · sin α = %1, %2.</source>
        <translation>Comprobación por la forma del mapa: Δz = w · sin α = %1, %2.</translation>
    </message>
    <message>
        <source>Find the true thickness from a map</source>
        <translation>Hallar el espesor real en un mapa</translation>
    </message>
    <message>
        <source>Find the width on a map</source>
        <translation>Hallar la anchura en un mapa</translation>
    </message>
    <message>
        <source>A horizontal bed: its vertical thickness equals its true thickness. On sloping ground the diagram draws its outcrop as a band across the slope, w = t / sin α wide.</source>
        <translation>Una capa horizontal: su espesor vertical es igual a su espesor real. En terreno inclinado el bloque diagrama dibuja su afloramiento como una franja a lo ancho de la pendiente, de anchura w = t / sin α.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2. On the map the outcrop is h = %3 wide, and its contacts lie Δz = %4 apart in height. Find the true thickness t.</source>
        <translation>Pendiente del terreno α = %1, buzamiento δ = %2. En el mapa el afloramiento mide h = %3 de ancho, y sus contactos están a Δz = %4 de diferencia de altura. Halla el espesor real t.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2, true thickness t = %3. Find the width h of the outcrop on the map.</source>
        <translation>Pendiente del terreno α = %1, buzamiento δ = %2, espesor real t = %3. Halla la anchura h del afloramiento en el mapa.</translation>
    </message>
    <message>
        <source>%1; map width h = w · cos α</source>
        <translation>%1; anchura en el mapa h = w · cos α</translation>
    </message>
    <message>
        <source>Map form, horizontal bed: t = %1</source>
        <translation>Forma del mapa, capa horizontal: t = %1</translation>
    </message>
    <message>
        <source>Block seen from the east</source>
        <translation>Bloque visto desde el este</translation>
    </message>
    <message>
        <source>Horizontal bed: t = w · %1</source>
        <translation>Capa horizontal: t = w · %1</translation>
    </message>
    <message>
        <source>The block is seen from the west.</source>
        <translation>El bloque se ve desde el oeste.</translation>
    </message>
    <message>
        <source>Block seen from the west (the ground slopes west by %1° or more)</source>
        <translation>Bloque visto desde el oeste (el terreno baja hacia el oeste %1° o más)</translation>
    </message>
    <message>
        <source>A horizontal bed: no dip direction</source>
        <translation>Capa horizontal: sin dirección de buzamiento</translation>
    </message>
    <message>
        <source>The front edge runs along the bed&apos;s trace on the ground: a traverse along the strike never leaves the bed, so the width along the front edge is not finite.</source>
        <translation>La arista frontal sigue la traza de la capa sobre el terreno: un perfil según el rumbo nunca sale de la capa, así que la anchura a lo largo de la arista frontal no es finita.</translation>
    </message>
    <message>
        <source>Dip δ = %1 %2 (dip/dip direction %3)</source>
        <translation>Buzamiento δ = %1 %2 (buzamiento/dirección de buzamiento %3)</translation>
    </message>
    <message>
        <source>Strike %1 by the right-hand rule (strike/dip %2)</source>
        <translation>Rumbo %1 por la regla de la mano derecha (rumbo/buzamiento %2)</translation>
    </message>
    <message>
        <source>The front edge makes β = %1 with the strike</source>
        <translation>La arista frontal forma β = %1 con el rumbo</translation>
    </message>
    <message>
        <source>Along the front edge: t = w · |sin δ · cos α · sin β%1cos δ · sin α|</source>
        <translation>A lo largo de la arista frontal: t = w · |sin δ · cos α · sin β%1cos δ · sin α|</translation>
    </message>
    <message>
        <source> = ∞: the front edge runs along the strike</source>
        <translation> = ∞: la arista frontal sigue el rumbo</translation>
    </message>
    <message>
        <source>Apparent dip on the front face</source>
        <translation>Buzamiento aparente en la cara frontal</translation>
    </message>
    <message>
        <source>Apparent dip on the side face</source>
        <translation>Buzamiento aparente en la cara lateral</translation>
    </message>
    <message>
        <source>%1: none, the face lies in the vertical bed</source>
        <translation>%1: ninguno, la cara está en el plano de la capa vertical</translation>
    </message>
    <message>
        <source>%1: 90°, the bed is vertical</source>
        <translation>%1: 90°, la capa es vertical</translation>
    </message>
    <message>
        <source>At right angles to the contacts: w⊥ = %1 / sin θ = %2 / sin %3 = %4, θ the angle between bed and ground; no traverse is shorter</source>
        <translation>Perpendicular a los contactos: w⊥ = %1 / sin θ = %2 / sin %3 = %4, θ el ángulo entre la capa y el terreno; ningún perfil es más corto</translation>
    </message>
    <message>
        <source>A vertical bed: it shows its whole dip on every face that does not run along its strike, and it has no vertical thickness.</source>
        <translation>Una capa vertical: muestra su buzamiento completo en toda cara que no siga su rumbo, y no tiene espesor vertical.</translation>
    </message>
    <message>
        <source>A ground slope of 90°: the ground is a vertical cliff and the map width is 0.</source>
        <translation>Una pendiente del terreno de 90°: el terreno es un acantilado vertical y la anchura en el mapa es 0.</translation>
    </message>
    <message>
        <source>towards %1</source>
        <translation>hacia %1</translation>
    </message>
    <message>
        <source>%1: tan δa = tan δ · %2 = tan %3 · %4, δa = %5</source>
        <translation>%1: tan δa = tan δ · %2 = tan %3 · %4, δa = %5</translation>
    </message>
    <message>
        <source>Dip azimuth (degrees)</source>
        <translation>Azimut de buzamiento (grados)</translation>
    </message>
    <message>
        <source>An angle counts as right when it lies within 1° of the expected value.</source>
        <translation>Un ángulo cuenta como correcto si se aparta del valor esperado como mucho 1°.</translation>
    </message>
    <message>
        <source>Dips are not negative.</source>
        <translation>Los buzamientos no son negativos.</translation>
    </message>
    <message>
        <source>Find the apparent dip</source>
        <translation>Hallar el buzamiento aparente</translation>
    </message>
    <message>
        <source>Find the true dip</source>
        <translation>Hallar el buzamiento real</translation>
    </message>
    <message>
        <source>Find the thickness, strike oblique</source>
        <translation>Hallar el espesor, rumbo oblicuo</translation>
    </message>
    <message>
        <source>On the front face the trace dips %1.</source>
        <translation>En la cara frontal la traza buza %1.</translation>
    </message>
    <message>
        <source>The bed dips %1, between the ends of the faces that the traces go down to.</source>
        <translation>La capa buza %1, entre los extremos de las caras hacia los que bajan las trazas.</translation>
    </message>
    <message>
        <source>%1 down to the north</source>
        <translation>%1 hacia el norte</translation>
    </message>
    <message>
        <source>%1 down to the east</source>
        <translation>%1 hacia el este</translation>
    </message>
    <message>
        <source>%1 down to the south</source>
        <translation>%1 hacia el sur</translation>
    </message>
    <message>
        <source>%1 down to the west</source>
        <translation>%1 hacia el oeste</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2. Along the front edge the outcrop is w = %3 wide. Find the true thickness t.</source>
        <translation>Pendiente del terreno α = %1, buzamiento δ = %2. A lo largo de la arista frontal el afloramiento mide w = %3 de ancho. Halla el espesor real t.</translation>
    </message>
    <message>
        <source>Strike/dip %1 (right-hand rule)</source>
        <translation>Rumbo/buzamiento %1 (regla de la mano derecha)</translation>
    </message>
    <message>
        <source>Front face: AD %1</source>
        <translation>Cara frontal: BA %1</translation>
    </message>
    <message>
        <source>Side face: AD %1</source>
        <translation>Cara lateral: BA %1</translation>
    </message>
    <message>
        <source>tan δa = tan δ · sin β, β the angle between the strike and the face</source>
        <translation>tan δa = tan δ · sin β, β el ángulo entre el rumbo y la cara</translation>
    </message>
    <message>
        <source>tan δ = √(tan² δa front + tan² δa side): the two faces are vertical sections at right angles</source>
        <translation>tan δ = √(tan² δa frontal + tan² δa lateral): las dos caras son secciones verticales perpendiculares entre sí</translation>
    </message>
    <message>
        <source>Ground slope α = %1, strike %2 by the right-hand rule, true dip δ = %3 (strike/dip %4). Find the apparent dip δa of the bed&apos;s trace on the front face, which runs west–east.</source>
        <translation>Pendiente del terreno α = %1, rumbo %2 por la regla de la mano derecha, buzamiento real δ = %3 (rumbo/buzamiento %4). Halla el buzamiento aparente δa de la traza de la capa en la cara frontal, que va de oeste a este.</translation>
    </message>
    <message>
        <source>Ground slope α = %1. On the front face, which runs west–east, the bed&apos;s trace dips %2; on the side face, which runs south–north, it dips %3. Find the true dip δ.</source>
        <translation>Pendiente del terreno α = %1. En la cara frontal, que va de oeste a este, la traza de la capa buza %2; en la cara lateral, que va de sur a norte, buza %3. Halla el buzamiento real δ.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2. Find the apparent dip δa of the bed&apos;s trace on the front face, which runs west–east.</source>
        <translation>Pendiente del terreno α = %1, buzamiento δ = %2. Halla el buzamiento aparente δa de la traza de la capa en la cara frontal, que va de oeste a este.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2. Where do the bed&apos;s contacts cross the front edge of the ground? Mark both crossings.</source>
        <translation>Pendiente del terreno α = %1, buzamiento δ = %2. ¿Dónde cortan los contactos de la capa la arista frontal del terreno? Marca las dos intersecciones.</translation>
    </message>
    <message>
        <source>Predict the outcrop, then see</source>
        <translation>Predecir el afloramiento y luego verlo</translation>
    </message>
    <message>
        <source>towards the north</source>
        <comment>the valley&apos;s floor falls</comment>
        <translation>hacia el norte</translation>
    </message>
    <message>
        <source>towards the south</source>
        <comment>the valley&apos;s floor falls</comment>
        <translation>hacia el sur</translation>
    </message>
    <message>
        <source>In which direction does the outcrop V?</source>
        <translation>¿Hacia dónde apunta la V del afloramiento?</translation>
    </message>
    <message>
        <source>The map shows a valley running south–north: its floor falls %1 %2, its sides rise at %3.</source>
        <translation>El mapa muestra un valle que va de sur a norte: su fondo baja %1 %2 y sus laderas suben con %3.</translation>
    </message>
    <message>
        <source>A horizontal bed crosses it.</source>
        <translation>Lo cruza una capa horizontal.</translation>
    </message>
    <message>
        <source>A bed of dip/dip direction %1 crosses it (the strike-and-dip symbol).</source>
        <translation>Lo cruza una capa de buzamiento/dirección de buzamiento %1 (el símbolo de rumbo y buzamiento).</translation>
    </message>
    <message>
        <source>upstream</source>
        <comment>the outcrop&apos;s V points</comment>
        <translation>aguas arriba</translation>
    </message>
    <message>
        <source>downstream</source>
        <comment>the outcrop&apos;s V points</comment>
        <translation>aguas abajo</translation>
    </message>
    <message>
        <source>along the valley</source>
        <comment>the outcrop runs</comment>
        <translation>a lo largo del valle</translation>
    </message>
    <message>
        <source>straight</source>
        <comment>the outcrop runs</comment>
        <translation>recto</translation>
    </message>
    <message>
        <source>no V: crosses obliquely</source>
        <translation>sin V: cruza en oblicuo</translation>
    </message>
    <message>
        <source>The outcrop Vs upstream.</source>
        <translation>El afloramiento forma una V aguas arriba.</translation>
    </message>
    <message>
        <source>The outcrop Vs downstream.</source>
        <translation>El afloramiento forma una V aguas abajo.</translation>
    </message>
    <message>
        <source>The outcrop runs along the valley.</source>
        <translation>El afloramiento va a lo largo del valle.</translation>
    </message>
    <message>
        <source>The outcrop runs straight.</source>
        <translation>El afloramiento va recto.</translation>
    </message>
    <message>
        <source>The outcrop makes no V: it crosses the valley obliquely.</source>
        <translation>El afloramiento no forma ninguna V: cruza el valle en oblicuo.</translation>
    </message>
    <message>
        <source>The bed is horizontal: its outcrop follows the contours, which V upstream.</source>
        <translation>La capa es horizontal: su afloramiento sigue las curvas de nivel, que forman una V aguas arriba.</translation>
    </message>
    <message>
        <source>The bed is vertical: its outcrop is its strike line, straight on the map whatever the floor&apos;s fall.</source>
        <translation>La capa es vertical: su afloramiento es su línea de rumbo, recta en el mapa sea cual sea la bajada del fondo.</translation>
    </message>
    <message>
        <source>Along the floor the bed dips %1° downstream, as steeply as the floor falls (%2°): it runs parallel to the floor.</source>
        <translation>A lo largo del fondo la capa buza %1° aguas abajo, tanto como baja el fondo (%2°): es paralela al fondo.</translation>
    </message>
    <message>
        <source>Across the valley the bed dips %1°, more steeply than the sides rise (%2°): the outcrop crosses the valley obliquely, one arm up it and one down.</source>
        <translation>A través del valle la capa buza %1°, más de lo que suben las laderas (%2°): el afloramiento cruza el valle en oblicuo, con un brazo aguas arriba y otro aguas abajo.</translation>
    </message>
    <message>
        <source>Along the floor the bed dips %1° downstream, more steeply than the floor falls (%2°): the floor meets it farther downstream than the sides do.</source>
        <translation>A lo largo del fondo la capa buza %1° aguas abajo, más de lo que baja el fondo (%2°): el fondo la encuentra más aguas abajo que las laderas.</translation>
    </message>
    <message>
        <source>Along the floor the bed dips %1° upstream, against the floor&apos;s fall of %2°: the floor meets it farther upstream than the sides do.</source>
        <translation>A lo largo del fondo la capa buza %1° aguas arriba, en contra de la bajada del fondo de %2°: el fondo la encuentra más aguas arriba que las laderas.</translation>
    </message>
    <message>
        <source>Along the floor the bed dips %1° downstream, more gently than the floor falls (%2°): the floor meets it farther upstream than the sides do.</source>
        <translation>A lo largo del fondo la capa buza %1° aguas abajo, menos de lo que baja el fondo (%2°): el fondo la encuentra más aguas arriba que las laderas.</translation>
    </message>
    <message>
        <source>north</source>
        <comment>a compass point</comment>
        <translation>norte</translation>
    </message>
    <message>
        <source>south</source>
        <comment>a compass point</comment>
        <translation>sur</translation>
    </message>
    <message>
        <source>Rule of Vs: a horizontal bed follows the contours, which run along a level floor.</source>
        <translation>Regla de las V: una capa horizontal sigue las curvas de nivel, que van a lo largo de un fondo llano.</translation>
    </message>
    <message>
        <source>Rule of Vs: a horizontal bed follows the contours, so its outcrop Vs upstream (%1).</source>
        <translation>Regla de las V: una capa horizontal sigue las curvas de nivel, así que su afloramiento forma una V aguas arriba (hacia el %1).</translation>
    </message>
    <message>
        <source>Rule of Vs: the bed dips upstream, so its outcrop Vs upstream (%1).</source>
        <translation>Regla de las V: la capa buza aguas arriba, así que su afloramiento forma una V aguas arriba (hacia el %1).</translation>
    </message>
    <message>
        <source>Rule of Vs: the bed dips downstream more gently than the floor falls, so its outcrop Vs upstream (%1).</source>
        <translation>Regla de las V: la capa buza aguas abajo menos de lo que baja el fondo, así que su afloramiento forma una V aguas arriba (hacia el %1).</translation>
    </message>
    <message>
        <source>Rule of Vs: the bed dips downstream more steeply than the floor falls, so its outcrop Vs downstream (%1).</source>
        <translation>Regla de las V: la capa buza aguas abajo más de lo que baja el fondo, así que su afloramiento forma una V aguas abajo (hacia el %1).</translation>
    </message>
    <message>
        <source>Rule of Vs: the bed dips downstream as steeply as the floor falls, so its outcrop runs along the valley.</source>
        <translation>Regla de las V: la capa buza aguas abajo tanto como baja el fondo, así que su afloramiento va a lo largo del valle.</translation>
    </message>
    <message>
        <source>Rule of Vs: a vertical bed&apos;s outcrop runs straight across the valley.</source>
        <translation>Regla de las V: el afloramiento de una capa vertical cruza el valle en línea recta.</translation>
    </message>
    <message>
        <source>Rule of Vs: the outcrop makes no V.</source>
        <translation>Regla de las V: el afloramiento no forma ninguna V.</translation>
    </message>
    <message>
        <source>Its contacts are vertical planes, which any ground cuts along their strike.</source>
        <translation>Sus contactos son planos verticales, que cualquier terreno corta según su rumbo.</translation>
    </message>
    <message>
        <source>Across the valley its apparent dip is %1, no gentler than the sides&apos; slope of %2: the outcrop crosses the valley obliquely, one arm up the valley and one down.</source>
        <translation>A través del valle su buzamiento aparente es %1, no menor que la pendiente de las laderas de %2: el afloramiento cruza el valle en oblicuo, con un brazo aguas arriba y otro aguas abajo.</translation>
    </message>
    <message>
        <source>Along the floor its apparent dip, %1, equals the floor&apos;s gradient: the bed is parallel to the floor.</source>
        <translation>A lo largo del fondo su buzamiento aparente, %1, es igual a la pendiente del fondo: la capa es paralela al fondo.</translation>
    </message>
    <message>
        <source>Along the floor its apparent dip is %1 downstream, steeper than the floor&apos;s gradient of %2.</source>
        <translation>A lo largo del fondo su buzamiento aparente es %1 aguas abajo, mayor que la pendiente del fondo de %2.</translation>
    </message>
    <message>
        <source>Along the floor its apparent dip is %1 upstream, against the floor&apos;s fall of %2.</source>
        <translation>A lo largo del fondo su buzamiento aparente es %1 aguas arriba, en contra de la bajada del fondo de %2.</translation>
    </message>
    <message>
        <source>Along the floor its apparent dip is %1, gentler than the floor&apos;s gradient of %2.</source>
        <translation>A lo largo del fondo su buzamiento aparente es %1, menor que la pendiente del fondo de %2.</translation>
    </message>
    <message>
        <source>Ground: a valley, its sides sloping %1, its floor level</source>
        <translation>Terreno: un valle, laderas con pendiente %1, fondo llano</translation>
    </message>
    <message>
        <source>Ground: a valley, its sides sloping %1, its floor falling %2 towards the north (into the block)</source>
        <translation>Terreno: un valle, laderas con pendiente %1, fondo que baja %2 hacia el norte (hacia dentro del bloque)</translation>
    </message>
    <message>
        <source>Ground: a valley, its sides sloping %1, its floor falling %2 towards the south (towards the viewer)</source>
        <translation>Terreno: un valle, laderas con pendiente %1, fondo que baja %2 hacia el sur (hacia el observador)</translation>
    </message>
    <message>
        <source>The front edge bends at the valley&apos;s floor: the outcrop width along it has no single value, and no relation of a plane ground gives one.</source>
        <translation>La arista frontal se quiebra en el fondo del valle: la anchura de afloramiento a lo largo de ella no tiene un valor único, y ninguna relación de un terreno plano lo da.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Answer key</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Problema %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Desarrollo</translation>
    </message>
    <message>
        <source>Answer: ____________</source>
        <translation>Respuesta: ____________</translation>
    </message>
    <message>
        <source>Outcrop width and true thickness</source>
        <translation>Anchura de afloramiento y espesor real</translation>
    </message>
    <message>
        <source>Name: ____________________</source>
        <translation>Nombre: ____________________</translation>
    </message>
    <message>
        <source>Seed %1 · %2 problems · kind: %3 · difficulty: %4</source>
        <translation>Semilla %1 · %2 problemas · tipo: %3 · dificultad: %4</translation>
    </message>
    <message>
        <source>Korvalen worksheet, seed %1</source>
        <translation>Hoja de ejercicios de Korvalen, semilla %1</translation>
    </message>
    <message>
        <source>Student %1, problem %2</source>
        <translation>Estudiante %1, problema %2</translation>
    </message>
    <message>
        <source>With a ruler on the printed diagram: %1 mm along the front edge, %2 on the scale bar.</source>
        <translation>Con una regla sobre el bloque diagrama impreso: %1 mm a lo largo de la arista frontal, %2 en la barra de escala.</translation>
    </message>
    <message>
        <source>diagram units</source>
        <translation>unidades del bloque diagrama</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>Estudiante %1</translation>
    </message>
    <message>
        <source> · special cases</source>
        <translation> · casos especiales</translation>
    </message>
    <message>
        <source> · class of %1</source>
        <translation> · grupo de %1</translation>
    </message>
    <message>
        <source>Korvalen answer key, seed %1</source>
        <translation>Soluciones de Korvalen, semilla %1</translation>
    </message>
    <message>
        <source>Strike, dip and thickness</source>
        <translation>Rumbo, buzamiento y espesor</translation>
    </message>
    <message>
        <source>The rule of Vs</source>
        <translation>La regla de las V</translation>
    </message>
</context>
<context>
    <name>korvalen::DrawingSaveDialog</name>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>Imagen BMP (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Type a name for the file; a name of blanks alone or with control characters cannot be saved</source>
        <translation>Escribe un nombre para el archivo; un nombre solo de espacios o con caracteres de control no se puede guardar</translation>
    </message>
</context>
<context>
    <name>korvalen::ExplanationWindow</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Relation in use</source>
        <translation>Relación usada</translation>
    </message>
    <message>
        <source>Outcrop width from the relation</source>
        <translation>Anchura de afloramiento según la relación</translation>
    </message>
    <message>
        <source>Outcrop width measured on the diagram</source>
        <translation>Anchura de afloramiento medida en el bloque diagrama</translation>
    </message>
    <message>
        <source>Vertical thickness</source>
        <translation>Espesor vertical</translation>
    </message>
    <message>
        <source>Map width</source>
        <translation>Anchura en el mapa</translation>
    </message>
    <message>
        <source>Special cases</source>
        <translation>Casos especiales</translation>
    </message>
    <message>
        <source>Copy all texts</source>
        <translation>Copiar todos los textos</translation>
    </message>
    <message>
        <source>Show the p&amp;lot</source>
        <translation>Mostrar &amp;el gráfico</translation>
    </message>
    <message>
        <source>Show the plot of outcrop width against dip</source>
        <translation>Mostrar el gráfico de la anchura de afloramiento frente al buzamiento</translation>
    </message>
    <message>
        <source>Legend of the plot</source>
        <translation>Leyenda del gráfico</translation>
    </message>
    <message>
        <source>Outcrop width against dip</source>
        <translation>Anchura de afloramiento frente al buzamiento</translation>
    </message>
    <message>
        <source>C&amp;opy all</source>
        <translation>&amp;Copiar todo</translation>
    </message>
    <message>
        <source>Apparent dips and the width at right angles to the contacts</source>
        <translation>Buzamientos aparentes y la anchura perpendicular a los contactos</translation>
    </message>
    <message>
        <source>Plot against the a&amp;zimuth</source>
        <translation>Representar &amp;frente al azimut</translation>
    </message>
    <message>
        <source>Plot the width along the front edge against the dip azimuth instead of the dip</source>
        <translation>Representar la anchura a lo largo de la arista frontal frente al azimut de buzamiento en lugar del buzamiento</translation>
    </message>
    <message>
        <source>Rule of Vs</source>
        <translation>Regla de las V</translation>
    </message>
</context>
<context>
    <name>korvalen::GroundDialog</name>
    <message>
        <source>Ground</source>
        <translation>Terreno</translation>
    </message>
    <message>
        <source>A &amp;valley instead of the plane</source>
        <translation>Un &amp;valle en lugar del plano</translation>
    </message>
    <message>
        <source>The ground is a valley instead of the plane of the slope</source>
        <translation>El terreno es un valle en lugar del plano de la pendiente</translation>
    </message>
    <message>
        <source>Slope of the valley&apos;s sides in degrees</source>
        <translation>Pendiente de las laderas del valle en grados</translation>
    </message>
    <message>
        <source>Gradient of the valley&apos;s floor in degrees</source>
        <translation>Pendiente del fondo del valle en grados</translation>
    </message>
    <message>
        <source>towards the north, into the block</source>
        <translation>hacia el norte, hacia dentro del bloque</translation>
    </message>
    <message>
        <source>towards the south, towards the viewer</source>
        <translation>hacia el sur, hacia el observador</translation>
    </message>
    <message>
        <source>The way the valley&apos;s floor falls</source>
        <translation>Sentido en que baja el fondo del valle</translation>
    </message>
    <message>
        <source>&amp;Side slope:</source>
        <translation>&amp;Pendiente de las laderas:</translation>
    </message>
    <message>
        <source>Floor &amp;gradient:</source>
        <translation>Pendiente del &amp;fondo:</translation>
    </message>
    <message>
        <source>The floor &amp;falls:</source>
        <translation>El fondo &amp;baja:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The block cannot show this valley from its view: a side or the floor would be seen from beneath, or the floor would fall below the block&apos;s base.</source>
        <translation>El bloque no puede mostrar este valle desde su vista: una ladera o el fondo se verían desde abajo, o el fondo bajaría por debajo de la base del bloque.</translation>
    </message>
</context>
<context>
    <name>korvalen::PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>The same seed gives the same problems, so a whole class can work on them</source>
        <translation>La misma semilla da los mismos problemas, así que todo un grupo puede trabajar en ellos</translation>
    </message>
    <message>
        <source>Include special cases</source>
        <translation>Incluir casos especiales</translation>
    </message>
    <message>
        <source>Also settings that need a word of their own, such as a bed parallel to the ground, whose outcrop has no finite width</source>
        <translation>También ajustes que necesitan una explicación propia, como una capa paralela al terreno, cuyo afloramiento no tiene anchura finita</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>No &amp;finite width</source>
        <translation>Sin anc&amp;hura finita</translation>
    </message>
    <message>
        <source>Answers that the outcrop has no finite width</source>
        <translation>Responde que el afloramiento no tiene anchura finita</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Show so&amp;lution</source>
        <translation>&amp;Ver solución</translation>
    </message>
    <message>
        <source>&amp;New problem</source>
        <translation>N&amp;uevo problema</translation>
    </message>
    <message>
        <source>Worked solution</source>
        <translation>Solución desarrollada</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>As&amp;k for:</source>
        <translation>&amp;Qué calcular:</translation>
    </message>
    <message>
        <source>No end</source>
        <translation>Sin fin</translation>
    </message>
    <message>
        <source>Problems in the round</source>
        <translation>Problemas de la ronda</translation>
    </message>
    <message>
        <source>After this many problems the round ends with a summary; 0 for no end</source>
        <translation>Tras este número de problemas la ronda termina con un resumen; 0 para no terminar</translation>
    </message>
    <message>
        <source>Restart r&amp;ound</source>
        <translation>Rei&amp;niciar ronda</translation>
    </message>
    <message>
        <source>Incl&amp;ude special cases</source>
        <translation>Inc&amp;luir casos especiales</translation>
    </message>
    <message>
        <source>See&amp;d:</source>
        <translation>S&amp;emilla:</translation>
    </message>
    <message>
        <source>D&amp;ifficulty:</source>
        <translation>Di&amp;ficultad:</translation>
    </message>
    <message>
        <source>Pro&amp;blems in the round:</source>
        <translation>Pro&amp;blemas de la ronda:</translation>
    </message>
    <message>
        <source>&amp;Your answer:</source>
        <translation>Tu &amp;respuesta:</translation>
    </message>
    <message>
        <source>A practice round is open (score: %1 right of %2).</source>
        <translation>Hay una ronda de práctica abierta (puntuación: %1 correctas de %2).</translation>
    </message>
    <message>
        <source>The summary of the last round has not been saved.</source>
        <translation>El resumen de la última ronda no se ha guardado.</translation>
    </message>
</context>
<context>
    <name>korvalen::QuizDialog</name>
    <message>
        <source>Quiz for a learning platform</source>
        <translation>Cuestionario para una plataforma de aprendizaje</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Número de preguntas</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>The same seed and choices give the same quiz</source>
        <translation>La misma semilla y las mismas opciones dan el mismo cuestionario</translation>
    </message>
    <message>
        <source>Include spe&amp;cial cases</source>
        <translation>&amp;Incluir casos especiales</translation>
    </message>
    <message>
        <source>Include special cases</source>
        <translation>Incluir casos especiales</translation>
    </message>
    <message>
        <source>quiz.xml</source>
        <translation>cuestionario.xml</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>Browse for the file name</source>
        <translation>Buscar el nombre de archivo</translation>
    </message>
    <message>
        <source>&amp;Questions:</source>
        <translation>&amp;Preguntas:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Semilla:</translation>
    </message>
    <message>
        <source>As&amp;k for:</source>
        <translation>Qué &amp;calcular:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Dificultad:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <source>Save quiz</source>
        <translation>Guardar cuestionario</translation>
    </message>
    <message>
        <source>Moodle XML question bank (*.xml)</source>
        <translation>Banco de preguntas Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>Type or choose the name of the quiz&apos;s file</source>
        <translation>Escribe o elige el nombre del archivo del cuestionario</translation>
    </message>
    <message>
        <source>Drawing the problems...</source>
        <translation>Dibujando los problemas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Drawing problem %1 of %2...</source>
        <translation>Dibujando el problema %1 de %2...</translation>
    </message>
    <message>
        <source>The quiz could not be made; nothing was written.</source>
        <translation>No se pudo hacer el cuestionario; no se escribió nada.</translation>
    </message>
    <message>
        <source>Quiz saved as %1</source>
        <translation>Cuestionario guardado como %1</translation>
    </message>
</context>
<context>
    <name>korvalen::RoundSummary</name>
    <message>
        <source>End of the round</source>
        <translation>Fin de la ronda</translation>
    </message>
    <message>
        <source>Round settings and score</source>
        <translation>Ajustes y puntuación de la ronda</translation>
    </message>
    <message>
        <source>Problems of the round</source>
        <translation>Problemas de la ronda</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Guardar como CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Answer given</source>
        <translation>Respuesta dada</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Save the round</source>
        <translation>Guardar la ronda</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabla CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>korvalen::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version 1.1 September 2011</source>
        <translation>Versión 1.1, septiembre de 2011</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Desarrollo</translation>
    </message>
    <message>
        <source>The Korvalen team</source>
        <translation>El equipo de Korvalen</translation>
    </message>
    <message>
        <source>Software developers</source>
        <translation>Desarrolladores de software</translation>
    </message>
    <message>
        <source>Earth Sciences, Example University</source>
        <translation>Ciencias de la Tierra, Example University</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>korvalen::TForm1</name>
    <message>
        <source>Length of the thickness line: the distance between the bed&apos;s contacts, measured at right angles to them</source>
        <translation>Longitud de la línea de espesor: la distancia entre los contactos de la capa, medida perpendicularmente a ellos</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Ground Slope</source>
        <translation>Pendiente del terreno</translation>
    </message>
    <message>
        <source>Dip of bed</source>
        <translation>Buzamiento de la capa</translation>
    </message>
    <message>
        <source>Slope Direction</source>
        <translation>Sentido de la pendiente</translation>
    </message>
    <message>
        <source>Left (West)</source>
        <translation>Izquierda (oeste)</translation>
    </message>
    <message>
        <source>Right(East)</source>
        <translation>Derecha (este)</translation>
    </message>
    <message>
        <source> Width of outcrop</source>
        <translation> Anchura de afloramiento</translation>
    </message>
    <message>
        <source>Click to change outcrop width</source>
        <translation>Haz clic para cambiar la anchura de afloramiento</translation>
    </message>
    <message>
        <source> True Thickness</source>
        <translation> Espesor real</translation>
    </message>
    <message>
        <source>Click to change TT</source>
        <translation>Haz clic para cambiar el espesor real</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Dip</source>
        <translation>Buzamiento</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>What the slider sets: the ground slope or the dip of the bed</source>
        <translation>Lo que ajusta el control deslizante: la pendiente del terreno o el buzamiento de la capa</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>The direction of what the slider sets: to the left (west) or to the right (east)</source>
        <translation>El sentido de lo que ajusta el control deslizante: hacia la izquierda (oeste) o hacia la derecha (este)</translation>
    </message>
    <message>
        <source>Press Enter or Space to type the true thickness</source>
        <translation>Pulsa Intro o Espacio para escribir el espesor real</translation>
    </message>
    <message>
        <source>Press Enter or Space to type the width of the outcrop, from which the true thickness is worked out</source>
        <translation>Pulsa Intro o Espacio para escribir la anchura de afloramiento, a partir de la cual se calcula el espesor real</translation>
    </message>
    <message>
        <source>Block diagram</source>
        <translation>Bloque diagrama</translation>
    </message>
    <message>
        <source>Length of the thickness line</source>
        <translation>Longitud de la línea de espesor</translation>
    </message>
    <message>
        <source>Sets the dip of the bed, 0 to 90 degrees</source>
        <translation>Ajusta el buzamiento de la capa, de 0 a 90 grados</translation>
    </message>
    <message>
        <source>Sets the ground slope, 0 to 90 degrees</source>
        <translation>Ajusta la pendiente del terreno, de 0 a 90 grados</translation>
    </message>
    <message>
        <source>&amp;Save as BMP</source>
        <translation>&amp;Guardar BMP</translation>
    </message>
    <message>
        <source>&amp;Terms Explained</source>
        <translation>Términos explica&amp;dos</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Explain</source>
        <translation>E&amp;xplicar</translation>
    </message>
    <message>
        <source>Drawing saved as %1</source>
        <translation>Dibujo guardado como «%1»</translation>
    </message>
    <message>
        <source>P&amp;ractice</source>
        <translation>&amp;Práctica</translation>
    </message>
    <message>
        <source>&amp;Worksheet...</source>
        <translation>Ho&amp;ja de ejercicios...</translation>
    </message>
    <message>
        <source>Quit Korvalen all the same?</source>
        <translation>¿Salir de Korvalen de todos modos?</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>N</source>
        <comment>compass point: north</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <comment>compass point: east</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>S</source>
        <comment>compass point: south</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <comment>compass point: west</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>Dip azimuth</source>
        <translation>Azimut de buzamiento</translation>
    </message>
    <message>
        <source>Dip azi&amp;muth: %1°</source>
        <translation>A&amp;zimut de buzamiento: %1°</translation>
    </message>
    <message>
        <source>%1 degrees clockwise from north, 90 east and 270 west. The arrow keys turn it by 1 degree, Page Up and Page Down by 15.</source>
        <translation>%1 grados en el sentido de las agujas del reloj desde el norte, 90 el este y 270 el oeste. Las flechas lo giran 1 grado, Re Pág y Av Pág 15.</translation>
    </message>
    <message>
        <source>Map &amp;view</source>
        <translation>&amp;Mapa</translation>
    </message>
    <message>
        <source>&amp;Ground...</source>
        <translation>&amp;Terreno...</translation>
    </message>
    <message>
        <source>&amp;Quiz for a learning platform...</source>
        <translation>Cuestionario &amp;web...</translation>
    </message>
</context>
<context>
    <name>korvalen::TForm2</name>
    <message>
        <source>Explanation of Terms</source>
        <translation>Explicación de los términos</translation>
    </message>
</context>
<context>
    <name>korvalen::TOKBottomDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>korvalen::Tinputdlg</name>
    <message>
        <source>True Thickness</source>
        <translation>Espesor real</translation>
    </message>
    <message>
        <source>Width of Outcrop</source>
        <translation>Anchura de afloramiento</translation>
    </message>
</context>
<context>
    <name>korvalen::WorksheetDialog</name>
    <message>
        <source>Worksheet</source>
        <translation>Hoja de ejercicios</translation>
    </message>
    <message>
        <source>Number of problems</source>
        <translation>Número de problemas</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>The same seed and choices give the same sheet</source>
        <translation>La misma semilla y las mismas opciones dan la misma hoja</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>Browse for the file name</source>
        <translation>Buscar el nombre de archivo</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Problemas:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Semilla:</translation>
    </message>
    <message>
        <source>As&amp;k for:</source>
        <translation>Qué &amp;calcular:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Dificultad:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <source>Save worksheet</source>
        <translation>Guardar hoja de ejercicios</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Type or choose the name of the worksheet&apos;s file</source>
        <translation>Escribe o elige el nombre del archivo de la hoja de ejercicios</translation>
    </message>
    <message>
        <source>Drawing the problems...</source>
        <translation>Dibujando los problemas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Drawing problem %1 of %2...</source>
        <translation>Dibujando el problema %1 de %2...</translation>
    </message>
    <message>
        <source>Worksheet saved as %1</source>
        <translation>Hoja de ejercicios guardada como %1</translation>
    </message>
    <message>
        <source>worksheet.pdf</source>
        <translation>hoja_de_ejercicios.pdf</translation>
    </message>
    <message>
        <source>Include special cases</source>
        <translation>Incluir casos especiales</translation>
    </message>
    <message>
        <source>One sheet</source>
        <translation>Una hoja</translation>
    </message>
    <message>
        <source>Students in the class</source>
        <translation>Estudiantes del grupo</translation>
    </message>
    <message>
        <source>A sheet with problems of its own for each student; 0 for one sheet</source>
        <translation>Una hoja con problemas propios para cada estudiante; 0 para una sola hoja</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>After the problems</source>
        <translation>Tras los problemas</translation>
    </message>
    <message>
        <source>In a file of its own</source>
        <translation>En un archivo aparte</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Omitidas</translation>
    </message>
    <message>
        <source>S&amp;tudents:</source>
        <translation>Es&amp;tudiantes:</translation>
    </message>
    <message>
        <source>Answer ke&amp;y:</source>
        <translation>S&amp;oluciones:</translation>
    </message>
    <message>
        <source>Worksheet saved as %1, its answer key as %2</source>
        <translation>Hoja de ejercicios guardada como %1, sus soluciones como %2</translation>
    </message>
    <message>
        <source>The worksheet could not be made; nothing was written.</source>
        <translation>No se pudo hacer la hoja de ejercicios; no se escribió nada.</translation>
    </message>
    <message>
        <source>Include spe&amp;cial cases</source>
        <translation>&amp;Incluir casos especiales</translation>
    </message>
    <message>
        <source>A &amp;map beside each diagram</source>
        <translation>Un mapa junto a cada &amp;bloque diagrama</translation>
    </message>
    <message>
        <source>Put the map of the ground surface beside each diagram</source>
        <translation>Poner el mapa de la superficie del terreno junto a cada bloque diagrama</translation>
    </message>
    <message>
        <source>Form of the worksheet</source>
        <translation>Formato de la hoja de ejercicios</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Accessible web page (HTML)</source>
        <translation>Página web accesible (HTML)</translation>
    </message>
    <message>
        <source>For screen readers: each figure described in words; prints like the PDF</source>
        <translation>Para lectores de pantalla: cada figura descrita con palabras; se imprime como el PDF</translation>
    </message>
    <message>
        <source>Fo&amp;rm:</source>
        <translation>Fo&amp;rmato:</translation>
    </message>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation>Página web (*.html *.htm)</translation>
    </message>
</context>
<context>
    <name>web</name>
    <message>
        <source>Save as PNG</source>
        <translation>Guardar como PNG</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>the menu&apos;s choice of the page&apos;s language</comment>
        <translation>Idioma</translation>
    </message>
</context>
</TS>
