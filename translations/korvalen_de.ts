<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DiagramAnnotation</name>
    <message>
        <source> TT %1</source>
        <comment>true thickness</comment>
        <translation> WM %1</translation>
    </message>
    <message>
        <source>OW %1</source>
        <comment>outcrop width</comment>
        <translation>AB %1</translation>
    </message>
    <message>
        <source>AD %1</source>
        <comment>apparent dip</comment>
        <translation>SE %1</translation>
    </message>
</context>
<context>
    <name>DiagramTexts</name>
    <message>
        <source>Slope : %1</source>
        <translation>Neigung: %1</translation>
    </message>
    <message>
        <source>Dip : %1</source>
        <translation>Einfallen: %1</translation>
    </message>
    <message>
        <source>Ground Slope - %1</source>
        <translation>Geländeneigung – %1</translation>
    </message>
    <message>
        <source>Dip of bed - %1</source>
        <translation>Einfallen der Schicht – %1</translation>
    </message>
    <message>
        <source>True Thickness   : %1</source>
        <translation>Wahre Mächtigkeit: %1</translation>
    </message>
    <message>
        <source>Width of Outcrop : %1</source>
        <translation>Ausstrichbreite: %1</translation>
    </message>
    <message>
        <source>Set Dip Direction</source>
        <translation>Fallrichtung wählen</translation>
    </message>
    <message>
        <source>Set Slope Direction</source>
        <translation>Neigungsrichtung wählen</translation>
    </message>
    <message>
        <source>to the west</source>
        <translation>nach Westen</translation>
    </message>
    <message>
        <source>to the east</source>
        <translation>nach Osten</translation>
    </message>
    <message>
        <source>Ground slope %1 %2, dip %3 %4, true thickness %5, outcrop width %6</source>
        <translation>Geländeneigung %1 %2, Einfallen %3 %4, wahre Mächtigkeit %5, Ausstrichbreite %6</translation>
    </message>
    <message>
        <source>(horizontal bed)</source>
        <translation>(horizontale Schicht)</translation>
    </message>
    <message>
        <source>%1, block seen from the west</source>
        <translation>%1, Block von Westen gesehen</translation>
    </message>
    <message>
        <source>varies</source>
        <comment>the outcrop width along a front edge across a valley</comment>
        <translation>wechselt</translation>
    </message>
</context>
<context>
    <name>DrawingPrint</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a file or printer name in quotes</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>den Drucker</translation>
    </message>
    <message>
        <source>Cannot print: there is no drawing yet</source>
        <translation>Drucken nicht möglich: Es gibt noch keine Zeichnung</translation>
    </message>
    <message>
        <source>Cannot print to %1</source>
        <translation>Drucken auf %1 nicht möglich</translation>
    </message>
    <message>
        <source>Cannot finish printing to %1</source>
        <translation>Drucken auf %1 konnte nicht abgeschlossen werden</translation>
    </message>
</context>
<context>
    <name>EntryTexts</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist kein gültiger Ganzzahlwert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist kein gültiger Gleitkommawert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid outcrop width: the true thickness derived from it does not fit a 32-bit integer</source>
        <translation>„%1“ ist keine gültige Ausstrichbreite: Die daraus berechnete wahre Mächtigkeit passt nicht in eine 32-Bit-Ganzzahl</translation>
    </message>
</context>
<context>
    <name>FigureDescriptions</name>
    <message>
        <source>Block diagram: %1</source>
        <comment>a worksheet figure&apos;s text for screen readers, %1 its givens</comment>
        <translation>Blockbild: %1</translation>
    </message>
    <message>
        <source>%1: the valley&apos;s contours, the strike-and-dip symbol, an arrow down the floor and the bed&apos;s outcrop</source>
        <comment>%1 the map&apos;s name</comment>
        <translation>%1: die Höhenlinien des Tals, das Streich- und Fallzeichen, ein Pfeil talabwärts längs der Talsohle und der Ausstrich der Schicht</translation>
    </message>
    <message>
        <source>%1: the valley&apos;s contours, the strike-and-dip symbol and an arrow down the floor</source>
        <comment>%1 the map&apos;s name</comment>
        <translation>%1: die Höhenlinien des Tals, das Streich- und Fallzeichen und ein Pfeil talabwärts längs der Talsohle</translation>
    </message>
    <message>
        <source>Block diagram of the valley with the bed&apos;s outcrop drawn</source>
        <translation>Blockbild des Tals mit dem Ausstrich der Schicht</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. The picture is too large for a BMP file</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. Das Bild ist zu groß für eine BMP-Datei</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>The system gave no reason</source>
        <translation>Das System hat keinen Grund genannt</translation>
    </message>
    <message>
        <source>The device takes no more bytes</source>
        <translation>Das Gerät nimmt keine weiteren Bytes an</translation>
    </message>
    <message>
        <source>No program opened the pipe for reading within %1 seconds</source>
        <translation>Kein Programm hat die Pipe innerhalb von %1 Sekunden zum Lesen geöffnet</translation>
    </message>
    <message>
        <source>A PNG needs a drawing of at least 1x1</source>
        <translation>Ein PNG-Bild braucht eine Zeichnung von mindestens 1×1 Pixel</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>It is neither a regular file nor a character device or pipe</source>
        <translation>Sie ist weder eine gewöhnliche Datei noch ein zeichenorientiertes Gerät oder eine Pipe</translation>
    </message>
    <message>
        <source>: the folder does not allow the new file to be written beside the old one, which is kept unchanged</source>
        <translation>: Der Ordner erlaubt nicht, die neue Datei neben der alten anzulegen; die alte Datei bleibt unverändert</translation>
    </message>
    <message>
        <source>The file&apos;s name is empty</source>
        <translation>Der Name der Datei ist leer</translation>
    </message>
    <message>
        <source>It lies in /proc, the system&apos;s view of its processes, where no file can be made or replaced</source>
        <translation>Sie liegt in /proc, der Sicht des Systems auf seine Prozesse, wo keine Datei angelegt oder ersetzt werden kann</translation>
    </message>
    <message>
        <source>It lies in /sys or another of the system&apos;s own file systems, where no file can be made or replaced</source>
        <translation>Sie liegt in /sys oder einem anderen der eigenen Dateisysteme des Systems, wo keine Datei angelegt oder ersetzt werden kann</translation>
    </message>
    <message>
        <source>It is the same file as &quot;%1&quot;, which cannot hold both</source>
        <translation>Sie ist dieselbe Datei wie „%1“, die nicht beides aufnehmen kann</translation>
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
        <translation>&amp;Karte</translation>
    </message>
    <message>
        <source>Map of the ground surface</source>
        <comment>the map&apos;s name, read out in place of the picture</comment>
        <translation>Karte der Geländeoberfläche</translation>
    </message>
    <message>
        <source>The bed does not cross the front edge.</source>
        <comment>the map&apos;s values as text, the bed missing the front edge</comment>
        <translation>Die Schicht schneidet die Vorderkante nicht.</translation>
    </message>
    <message>
        <source>h varies</source>
        <comment>the front edge&apos;s map length across a valley where the outcrop meets the edge in more than one stretch</comment>
        <translation>h wechselt</translation>
    </message>
    <message>
        <source>Δz varies</source>
        <comment>the contacts&apos; difference in elevation on a valley&apos;s front edge where the outcrop meets the edge in more than one stretch</comment>
        <translation>Δz wechselt</translation>
    </message>
</context>
<context>
    <name>PageAccessTexts</name>
    <message>
        <source>Press and hold L, Enter or Space to label the bed at its middle with its outcrop width and true thickness; letting go takes the labels away.</source>
        <translation>L, die Eingabetaste oder die Leertaste gedrückt halten, um die Schicht in ihrer Mitte mit Ausstrichbreite und wahrer Mächtigkeit zu beschriften; beim Loslassen verschwinden die Beschriftungen.</translation>
    </message>
    <message>
        <source>The bed is labelled with its outcrop width and true thickness.</source>
        <translation>Die Schicht ist mit Ausstrichbreite und wahrer Mächtigkeit beschriftet.</translation>
    </message>
    <message>
        <source>The labels are taken away.</source>
        <translation>Die Beschriftungen sind entfernt.</translation>
    </message>
    <message>
        <source>The drawing shows no bed to label.</source>
        <translation>Die Zeichnung zeigt keine Schicht zum Beschriften.</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>Seed %1, problem %2 of %3</source>
        <translation>Startwert %1, Aufgabe %2 von %3</translation>
    </message>
    <message>
        <source>Seed %1, problem %2</source>
        <translation>Startwert %1, Aufgabe %2</translation>
    </message>
    <message>
        <source>Score: %1 right of %2</source>
        <translation>Punkte: %1 richtig von %2</translation>
    </message>
    <message>
        <source>The score keeps your first answer to this problem, which was right.</source>
        <translation>Die Punkte zählen Ihre erste Antwort auf diese Aufgabe, und die war richtig.</translation>
    </message>
    <message>
        <source>The score keeps your first answer to this problem, which was wrong.</source>
        <translation>Die Punkte zählen Ihre erste Antwort auf diese Aufgabe, und die war falsch.</translation>
    </message>
    <message>
        <source>The score counts this problem as not right: its solution was shown before an answer.</source>
        <translation>Die Aufgabe zählt in den Punkten als nicht richtig: Die Lösung wurde vor einer Antwort gezeigt.</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>solution shown</source>
        <translation>Lösung gezeigt</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>nicht beantwortet</translation>
    </message>
    <message>
        <source>Drag the two markers along the front edge to where the bed&apos;s contacts cross it, then check. The arrow keys move the chosen marker (with Shift by 10 pixels), Space chooses the other.</source>
        <translation>Ziehen Sie die beiden Marken entlang der Vorderkante dorthin, wo die Schichtgrenzen sie schneiden, und prüfen Sie dann. Die Pfeiltasten verschieben die gewählte Marke (mit Umschalt um 10 Pixel), die Leertaste wählt die andere.</translation>
    </message>
    <message>
        <source>near crossing off by %1 px (%2 %), far crossing off by %3 px (%4 %)</source>
        <translation>nahe Schnittstelle um %1 px (%2 %) daneben, ferne Schnittstelle um %3 px (%4 %) daneben</translation>
    </message>
    <message>
        <source>Right: %1; each counts within %2 px.</source>
        <translation>Richtig: %1; jede zählt innerhalb von %2 px.</translation>
    </message>
    <message>
        <source>Wrong: %1; each counts within %2 px.</source>
        <translation>Falsch: %1; jede zählt innerhalb von %2 px.</translation>
    </message>
    <message>
        <source>%1 px (%2 %)</source>
        <translation>%1 px (%2 %)</translation>
    </message>
    <message>
        <source>Carried up from the section at the dip, the bed&apos;s contacts meet the ground&apos;s front edge where the outcrop begins and ends; they lie the outcrop width apart:</source>
        <translation>Vom Schnitt aus im Einfallen nach oben verlängert, treffen die Schichtgrenzen die Vorderkante des Geländes dort, wo der Ausstrich beginnt und endet; sie liegen um die Ausstrichbreite auseinander:</translation>
    </message>
    <message>
        <source>On the block the contacts cross the edge %1 px apart, your markers were %2 px apart.</source>
        <translation>Am Block schneiden die Schichtgrenzen die Kante %1 px voneinander entfernt, Ihre Marken lagen %2 px auseinander.</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>outcrop width</source>
        <translation>Ausstrichbreite</translation>
    </message>
    <message>
        <source>true thickness</source>
        <translation>wahre Mächtigkeit</translation>
    </message>
    <message>
        <source>true thickness from a map</source>
        <translation>wahre Mächtigkeit aus der Karte</translation>
    </message>
    <message>
        <source>width on a map</source>
        <translation>Kartenbreite</translation>
    </message>
    <message>
        <source>apparent dip</source>
        <translation>scheinbares Einfallen</translation>
    </message>
    <message>
        <source>true dip</source>
        <translation>wahres Einfallen</translation>
    </message>
    <message>
        <source>thickness, strike oblique</source>
        <translation>Mächtigkeit bei schrägem Streichen</translation>
    </message>
    <message>
        <source>Korvalen %1/%2 – %3 (seed %4)</source>
        <translation>Korvalen %1/%2 – %3 (Startwert %4)</translation>
    </message>
    <message>
        <source>Block diagram of the problem: %1</source>
        <translation>Blockbild der Aufgabe: %1</translation>
    </message>
    <message>
        <source>predicted outcrop</source>
        <translation>vorhergesagter Ausstrich</translation>
    </message>
</context>
<context>
    <name>ServeWords</name>
    <message>
        <source>Korvalen must be opened from a web server</source>
        <comment>the page&apos;s heading where it was opened as a file</comment>
        <translation>Korvalen muss über einen Webserver geöffnet werden</translation>
    </message>
    <message>
        <source>This page was opened as a file. A browser loads the program behind it and the terms document only from a web server, so its controls are hidden here.</source>
        <comment>why the page opened as a file shows no controls</comment>
        <translation>Diese Seite wurde als Datei geöffnet. Ein Browser lädt das Programm dahinter und die Erläuterung der Begriffe nur von einem Webserver, deshalb sind ihre Bedienelemente hier ausgeblendet.</translation>
    </message>
    <message>
        <source>Serve the page&apos;s folder and open its address: run %1 in the folder and open %2, or, in the program&apos;s sources, run %3 and open %4.</source>
        <comment>%1 and %3 are commands, %2 and %4 addresses</comment>
        <translation>Stellen Sie den Ordner der Seite bereit und öffnen Sie seine Adresse: Führen Sie %1 im Ordner aus und öffnen Sie %2, oder führen Sie in den Quellen des Programms %3 aus und öffnen Sie %4.</translation>
    </message>
</context>
<context>
    <name>TeachingTexts</name>
    <message>
        <source>Ask for</source>
        <translation>Gesucht</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>towards the left (west)</source>
        <translation>nach links (Westen)</translation>
    </message>
    <message>
        <source>towards the right (east)</source>
        <translation>nach rechts (Osten)</translation>
    </message>
    <message>
        <source>0° (level ground)</source>
        <translation>0° (ebenes Gelände)</translation>
    </message>
    <message>
        <source>0° (horizontal bed)</source>
        <translation>0° (horizontale Schicht)</translation>
    </message>
    <message>
        <source>The bed is parallel to the ground surface: its outcrop has no finite width, and the block shows only what lies inside it.</source>
        <translation>Die Schicht liegt parallel zur Geländeoberfläche: Ihr Ausstrich hat keine endliche Breite, und der Block zeigt nur, was in ihm liegt.</translation>
    </message>
    <message>
        <source>The outcrop reaches past the block: the width shown (%1) is only the part on the block; the full width is %2.</source>
        <translation>Der Ausstrich reicht über den Block hinaus: Die gezeigte Breite (%1) ist nur der Teil auf dem Block; die volle Breite ist %2.</translation>
    </message>
    <message>
        <source>not finite</source>
        <translation>nicht endlich</translation>
    </message>
    <message>
        <source>A vertical bed: w = t / cos α (both forms of the relation agree), and it has no vertical thickness.</source>
        <translation>Eine senkrechte Schicht: w = t / cos α (beide Formen der Beziehung stimmen überein), und sie hat keine vertikale Mächtigkeit.</translation>
    </message>
    <message>
        <source>A ground slope of 90°: the ground is a vertical cliff, w = t / cos δ and the map width is 0.</source>
        <translation>Eine Geländeneigung von 90°: Das Gelände ist eine senkrechte Wand, w = t / cos δ, und die Kartenbreite ist 0.</translation>
    </message>
    <message>
        <source>A thickness of 0: the two contacts coincide, the bed is drawn as a single line and its outcrop has no width.</source>
        <translation>Eine Mächtigkeit von 0: Die beiden Schichtgrenzen fallen zusammen, die Schicht wird als einzelne Linie gezeichnet, und ihr Ausstrich hat keine Breite.</translation>
    </message>
    <message>
        <source>A negative thickness: the upper contact is drawn on the other side of the lower one, as a bed %1 thick; the numbers use that size.</source>
        <translation>Eine negative Mächtigkeit: Die obere Schichtgrenze wird auf der anderen Seite der unteren gezeichnet, wie bei einer Schicht der Mächtigkeit %1; die Zahlen verwenden diesen Wert.</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>Ground slope α = %1</source>
        <translation>Geländeneigung α = %1</translation>
    </message>
    <message>
        <source>Dip δ = %1</source>
        <translation>Einfallen δ = %1</translation>
    </message>
    <message>
        <source>True thickness t = %1</source>
        <translation>Wahre Mächtigkeit t = %1</translation>
    </message>
    <message>
        <source>Slope and dip point the same way</source>
        <translation>Neigung und Einfallen weisen in dieselbe Richtung</translation>
    </message>
    <message>
        <source>Slope and dip point opposite ways</source>
        <translation>Neigung und Einfallen weisen in entgegengesetzte Richtungen</translation>
    </message>
    <message>
        <source>The ground is level</source>
        <translation>Das Gelände ist eben</translation>
    </message>
    <message>
        <source>Same direction: t = w · %1</source>
        <translation>Gleiche Richtung: t = w · %1</translation>
    </message>
    <message>
        <source>Opposite directions: t = w · %1</source>
        <translation>Entgegengesetzte Richtungen: t = w · %1</translation>
    </message>
    <message>
        <source>Level ground: t = w · %1</source>
        <translation>Ebenes Gelände: t = w · %1</translation>
    </message>
    <message>
        <source>: sin %1 = 0, no finite width</source>
        <translation>: sin %1 = 0, keine endliche Breite</translation>
    </message>
    <message>
        <source>Measured on the diagram: %1</source>
        <translation>Im Blockbild gemessen: %1</translation>
    </message>
    <message>
        <source> (the part on the block; full width %1)</source>
        <translation> (der Teil auf dem Block; volle Breite %1)</translation>
    </message>
    <message>
        <source> (whole-pixel construction: %1%2)</source>
        <translation> (Konstruktion in ganzen Pixeln: %1%2)</translation>
    </message>
    <message>
        <source>Vertical thickness: none (the bed is vertical)</source>
        <translation>Vertikale Mächtigkeit: keine (die Schicht steht senkrecht)</translation>
    </message>
    <message>
        <source>Vertical thickness v = %1 / cos δ = %2 / cos %3 = %4</source>
        <translation>Vertikale Mächtigkeit v = %1 / cos δ = %2 / cos %3 = %4</translation>
    </message>
    <message>
        <source>Map width h = w · cos α = %1 · cos %2 = %3</source>
        <translation>Kartenbreite h = w · cos α = %1 · cos %2 = %3</translation>
    </message>
    <message>
        <source>Dip δ (degrees)</source>
        <translation>Einfallen δ (Grad)</translation>
    </message>
    <message>
        <source>Outcrop width w (pixels)</source>
        <translation>Ausstrichbreite w (Pixel)</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>Beziehung</translation>
    </message>
    <message>
        <source>Measured on the diagram</source>
        <translation>Im Blockbild gemessen</translation>
    </message>
    <message>
        <source>Measured, only part of the outcrop on the block</source>
        <translation>Gemessen, nur ein Teil des Ausstrichs im Block</translation>
    </message>
    <message>
        <source>Current dip</source>
        <translation>Aktuelles Einfallen</translation>
    </message>
    <message>
        <source>An answer counts as right when it lies within 1 pixel or 2 % of the expected value, whichever is larger.</source>
        <translation>Eine Antwort gilt als richtig, wenn sie um höchstens 1 Pixel oder 2 % vom erwarteten Wert abweicht, je nachdem, was größer ist.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2, true thickness t = %3. Find the outcrop width w.</source>
        <translation>Geländeneigung α = %1, Einfallen δ = %2, wahre Mächtigkeit t = %3. Gesucht ist die Ausstrichbreite w.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2, outcrop width w = %3. Find the true thickness t.</source>
        <translation>Geländeneigung α = %1, Einfallen δ = %2, Ausstrichbreite w = %3. Gesucht ist die wahre Mächtigkeit t.</translation>
    </message>
    <message>
        <source>Right: %1 lies within %2 of %3.</source>
        <translation>Richtig: %1 weicht um höchstens %2 von %3 ab.</translation>
    </message>
    <message>
        <source>Wrong: %1 is %2 away from %3; an answer counts within %4.</source>
        <translation>Falsch: %1 weicht um %2 von %3 ab; eine Antwort gilt bis zu einer Abweichung von %4.</translation>
    </message>
    <message>
        <source>Type a number as your answer.</source>
        <translation>Geben Sie eine Zahl als Antwort ein.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>Widths and thicknesses are not negative.</source>
        <translation>Breiten und Mächtigkeiten sind nicht negativ.</translation>
    </message>
    <message>
        <source>Wrong: the bed is parallel to the ground, so its outcrop has no finite width.</source>
        <translation>Falsch: Die Schicht liegt parallel zum Gelände, daher hat ihr Ausstrich keine endliche Breite.</translation>
    </message>
    <message>
        <source>Right: the bed is parallel to the ground, so its outcrop has no finite width.</source>
        <translation>Richtig: Die Schicht liegt parallel zum Gelände, daher hat ihr Ausstrich keine endliche Breite.</translation>
    </message>
    <message>
        <source>Wrong: the answer has a finite value, %1.</source>
        <translation>Falsch: Die Antwort hat einen endlichen Wert, %1.</translation>
    </message>
    <message>
        <source>Ground slope %1</source>
        <translation>Geländeneigung %1</translation>
    </message>
    <message>
        <source>Dip %1</source>
        <translation>Einfallen %1</translation>
    </message>
    <message>
        <source>t = w · %1 = %2 · %3 = %4</source>
        <translation>t = w · %1 = %2 · %3 = %4</translation>
    </message>
    <message>
        <source>no finite width</source>
        <translation>keine endliche Breite</translation>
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
        <translation>Antwort: %1</translation>
    </message>
    <message>
        <source>Level ground only</source>
        <translation>Nur ebenes Gelände</translation>
    </message>
    <message>
        <source>Slope and dip the same way</source>
        <translation>Neigung und Einfallen in dieselbe Richtung</translation>
    </message>
    <message>
        <source>Slope and dip opposite ways</source>
        <translation>Neigung und Einfallen entgegengesetzt</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Gemischt</translation>
    </message>
    <message>
        <source>Find the outcrop width</source>
        <translation>Ausstrichbreite gesucht</translation>
    </message>
    <message>
        <source>Find the true thickness</source>
        <translation>Wahre Mächtigkeit gesucht</translation>
    </message>
    <message>
        <source>Map form, same direction: t = %1</source>
        <translation>Kartenform, gleiche Richtung: t = %1</translation>
    </message>
    <message>
        <source>Map form, opposite directions: t = %1</source>
        <translation>Kartenform, entgegengesetzte Richtungen: t = %1</translation>
    </message>
    <message>
        <source>Map form, level ground (Δz = 0): t = %1</source>
        <translation>Kartenform, ebenes Gelände (Δz = 0): t = %1</translation>
    </message>
    <message>
        <source>From the map, with the relation&apos;s width w = %4: h = w · cos α = %1 and Δz = w · sin α = %2, so %3, as the slope form gives.</source>
        <translation>Aus der Karte, mit der Breite nach der Beziehung w = %4: h = w · cos α = %1 und Δz = w · sin α = %2, also %3, wie nach der Hangform.</translation>
    </message>
    <message>
        <source>Slope form: w = √(h² + Δz²) = %1, t = w · %2 = %3, the same.</source>
        <translation>Hangform: w = √(h² + Δz²) = %1, t = w · %2 = %3, dasselbe.</translation>
    </message>
    <message>
        <source>Check by the map form: Δz = w · sin α = %1, %2.</source>
        <translation>Probe mit der Kartenform: Δz = w · sin α = %1, %2.</translation>
    </message>
    <message>
        <source>Find the true thickness from a map</source>
        <translation>Wahre Mächtigkeit aus der Karte gesucht</translation>
    </message>
    <message>
        <source>Find the width on a map</source>
        <translation>Kartenbreite gesucht</translation>
    </message>
    <message>
        <source>A horizontal bed: its vertical thickness equals its true thickness. On sloping ground the diagram draws its outcrop as a band across the slope, w = t / sin α wide.</source>
        <translation>Eine horizontale Schicht: Ihre vertikale Mächtigkeit ist gleich ihrer wahren Mächtigkeit. Bei geneigtem Gelände zeigt das Blockbild ihren Ausstrich als Band quer zum Hang, w = t / sin α breit.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2. On the map the outcrop is h = %3 wide, and its contacts lie Δz = %4 apart in height. Find the true thickness t.</source>
        <translation>Geländeneigung α = %1, Einfallen δ = %2. Auf der Karte ist der Ausstrich h = %3 breit, und seine Schichtgrenzen liegen Δz = %4 übereinander. Gesucht ist die wahre Mächtigkeit t.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2, true thickness t = %3. Find the width h of the outcrop on the map.</source>
        <translation>Geländeneigung α = %1, Einfallen δ = %2, wahre Mächtigkeit t = %3. Gesucht ist die Breite h des Ausstrichs auf der Karte.</translation>
    </message>
    <message>
        <source>%1; map width h = w · cos α</source>
        <translation>%1; Kartenbreite h = w · cos α</translation>
    </message>
    <message>
        <source>Map form, horizontal bed: t = %1</source>
        <translation>Kartenform, horizontale Schicht: t = %1</translation>
    </message>
    <message>
        <source>Block seen from the east</source>
        <translation>Block von Osten gesehen</translation>
    </message>
    <message>
        <source>Horizontal bed: t = w · %1</source>
        <translation>Horizontale Schicht: t = w · %1</translation>
    </message>
    <message>
        <source>The block is seen from the west.</source>
        <translation>Der Block ist von Westen gesehen.</translation>
    </message>
    <message>
        <source>Block seen from the west (the ground slopes west by %1° or more)</source>
        <translation>Block von Westen gesehen (das Gelände fällt um %1° oder mehr nach Westen)</translation>
    </message>
    <message>
        <source>A horizontal bed: no dip direction</source>
        <translation>Horizontale Schicht: keine Fallrichtung</translation>
    </message>
    <message>
        <source>The front edge runs along the bed&apos;s trace on the ground: a traverse along the strike never leaves the bed, so the width along the front edge is not finite.</source>
        <translation>Die Vorderkante verläuft entlang der Spur der Schicht auf dem Gelände: Ein Profil im Streichen verlässt die Schicht nie, die Breite entlang der Vorderkante ist daher nicht endlich.</translation>
    </message>
    <message>
        <source>Dip δ = %1 %2 (dip/dip direction %3)</source>
        <translation>Einfallen δ = %1 %2 (Einfallen/Einfallsrichtung %3)</translation>
    </message>
    <message>
        <source>Strike %1 by the right-hand rule (strike/dip %2)</source>
        <translation>Streichen %1 nach der Rechte-Hand-Regel (Streichen/Einfallen %2)</translation>
    </message>
    <message>
        <source>The front edge makes β = %1 with the strike</source>
        <translation>Die Vorderkante bildet mit dem Streichen den Winkel β = %1</translation>
    </message>
    <message>
        <source>Along the front edge: t = w · |sin δ · cos α · sin β%1cos δ · sin α|</source>
        <translation>Entlang der Vorderkante: t = w · |sin δ · cos α · sin β%1cos δ · sin α|</translation>
    </message>
    <message>
        <source> = ∞: the front edge runs along the strike</source>
        <translation> = ∞: Die Vorderkante verläuft im Streichen</translation>
    </message>
    <message>
        <source>Apparent dip on the front face</source>
        <translation>Scheinbares Einfallen auf der Vorderseite</translation>
    </message>
    <message>
        <source>Apparent dip on the side face</source>
        <translation>Scheinbares Einfallen auf der Seitenfläche</translation>
    </message>
    <message>
        <source>%1: none, the face lies in the vertical bed</source>
        <translation>%1: keines, die Fläche liegt in der senkrechten Schicht</translation>
    </message>
    <message>
        <source>%1: 90°, the bed is vertical</source>
        <translation>%1: 90°, die Schicht steht senkrecht</translation>
    </message>
    <message>
        <source>At right angles to the contacts: w⊥ = %1 / sin θ = %2 / sin %3 = %4, θ the angle between bed and ground; no traverse is shorter</source>
        <translation>Senkrecht zu den Schichtgrenzen: w⊥ = %1 / sin θ = %2 / sin %3 = %4, θ der Winkel zwischen Schicht und Gelände; kein Profil ist kürzer</translation>
    </message>
    <message>
        <source>A vertical bed: it shows its whole dip on every face that does not run along its strike, and it has no vertical thickness.</source>
        <translation>Eine senkrechte Schicht: Sie zeigt ihr volles Einfallen auf jeder Fläche, die nicht in ihrem Streichen verläuft, und hat keine vertikale Mächtigkeit.</translation>
    </message>
    <message>
        <source>A ground slope of 90°: the ground is a vertical cliff and the map width is 0.</source>
        <translation>Eine Geländeneigung von 90°: Das Gelände ist eine senkrechte Wand, und die Kartenbreite ist 0.</translation>
    </message>
    <message>
        <source>towards %1</source>
        <translation>nach %1</translation>
    </message>
    <message>
        <source>%1: tan δa = tan δ · %2 = tan %3 · %4, δa = %5</source>
        <translation>%1: tan δa = tan δ · %2 = tan %3 · %4, δa = %5</translation>
    </message>
    <message>
        <source>Dip azimuth (degrees)</source>
        <translation>Einfallsazimut (Grad)</translation>
    </message>
    <message>
        <source>An angle counts as right when it lies within 1° of the expected value.</source>
        <translation>Ein Winkel gilt als richtig, wenn er um höchstens 1° vom erwarteten Wert abweicht.</translation>
    </message>
    <message>
        <source>Dips are not negative.</source>
        <translation>Einfallwinkel sind nicht negativ.</translation>
    </message>
    <message>
        <source>Find the apparent dip</source>
        <translation>Scheinbares Einfallen gesucht</translation>
    </message>
    <message>
        <source>Find the true dip</source>
        <translation>Wahres Einfallen gesucht</translation>
    </message>
    <message>
        <source>Find the thickness, strike oblique</source>
        <translation>Mächtigkeit bei schrägem Streichen</translation>
    </message>
    <message>
        <source>On the front face the trace dips %1.</source>
        <translation>Auf der Vorderseite fällt die Spur %1 ein.</translation>
    </message>
    <message>
        <source>The bed dips %1, between the ends of the faces that the traces go down to.</source>
        <translation>Die Schicht fällt %1 ein, zwischen den Enden der Seiten, zu denen die Spuren abfallen.</translation>
    </message>
    <message>
        <source>%1 down to the north</source>
        <translation>%1 nach Norden</translation>
    </message>
    <message>
        <source>%1 down to the east</source>
        <translation>%1 nach Osten</translation>
    </message>
    <message>
        <source>%1 down to the south</source>
        <translation>%1 nach Süden</translation>
    </message>
    <message>
        <source>%1 down to the west</source>
        <translation>%1 nach Westen</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2. Along the front edge the outcrop is w = %3 wide. Find the true thickness t.</source>
        <translation>Geländeneigung α = %1, Einfallen δ = %2. Entlang der Vorderkante ist der Ausstrich w = %3 breit. Gesucht ist die wahre Mächtigkeit t.</translation>
    </message>
    <message>
        <source>Strike/dip %1 (right-hand rule)</source>
        <translation>Streichen/Einfallen %1 (Rechte-Hand-Regel)</translation>
    </message>
    <message>
        <source>Front face: AD %1</source>
        <translation>Vorderseite: SE %1</translation>
    </message>
    <message>
        <source>Side face: AD %1</source>
        <translation>Seitenfläche: SE %1</translation>
    </message>
    <message>
        <source>tan δa = tan δ · sin β, β the angle between the strike and the face</source>
        <translation>tan δa = tan δ · sin β, β der Winkel zwischen dem Streichen und der Seite</translation>
    </message>
    <message>
        <source>tan δ = √(tan² δa front + tan² δa side): the two faces are vertical sections at right angles</source>
        <translation>tan δ = √(tan² δa vorn + tan² δa seitlich): die beiden Seiten sind senkrechte Schnitte im rechten Winkel zueinander</translation>
    </message>
    <message>
        <source>Ground slope α = %1, strike %2 by the right-hand rule, true dip δ = %3 (strike/dip %4). Find the apparent dip δa of the bed&apos;s trace on the front face, which runs west–east.</source>
        <translation>Geländeneigung α = %1, Streichen %2 nach der Rechte-Hand-Regel, wahres Einfallen δ = %3 (Streichen/Einfallen %4). Gesucht ist das scheinbare Einfallen δa der Spur der Schicht auf der Vorderseite, die von Westen nach Osten verläuft.</translation>
    </message>
    <message>
        <source>Ground slope α = %1. On the front face, which runs west–east, the bed&apos;s trace dips %2; on the side face, which runs south–north, it dips %3. Find the true dip δ.</source>
        <translation>Geländeneigung α = %1. Auf der Vorderseite, die von Westen nach Osten verläuft, fällt die Spur der Schicht %2 ein; auf der Seitenfläche, die von Süden nach Norden verläuft, %3. Gesucht ist das wahre Einfallen δ.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2. Find the apparent dip δa of the bed&apos;s trace on the front face, which runs west–east.</source>
        <translation>Geländeneigung α = %1, Einfallen δ = %2. Gesucht ist das scheinbare Einfallen δa der Spur der Schicht auf der Vorderseite, die von Westen nach Osten verläuft.</translation>
    </message>
    <message>
        <source>north</source>
        <comment>a compass point</comment>
        <translation>Norden</translation>
    </message>
    <message>
        <source>south</source>
        <comment>a compass point</comment>
        <translation>Süden</translation>
    </message>
    <message>
        <source>Rule of Vs: a horizontal bed follows the contours, which run along a level floor.</source>
        <translation>V-Regel: Eine horizontale Schicht folgt den Höhenlinien, die bei ebener Talsohle längs des Tals verlaufen.</translation>
    </message>
    <message>
        <source>Rule of Vs: a horizontal bed follows the contours, so its outcrop Vs upstream (%1).</source>
        <translation>V-Regel: Eine horizontale Schicht folgt den Höhenlinien, ihr Ausstrich bildet daher ein V talaufwärts (nach %1).</translation>
    </message>
    <message>
        <source>Rule of Vs: the bed dips upstream, so its outcrop Vs upstream (%1).</source>
        <translation>V-Regel: Die Schicht fällt talaufwärts ein, ihr Ausstrich bildet daher ein V talaufwärts (nach %1).</translation>
    </message>
    <message>
        <source>Rule of Vs: the bed dips downstream more gently than the floor falls, so its outcrop Vs upstream (%1).</source>
        <translation>V-Regel: Die Schicht fällt talabwärts flacher ein, als die Talsohle fällt, ihr Ausstrich bildet daher ein V talaufwärts (nach %1).</translation>
    </message>
    <message>
        <source>Rule of Vs: the bed dips downstream more steeply than the floor falls, so its outcrop Vs downstream (%1).</source>
        <translation>V-Regel: Die Schicht fällt talabwärts steiler ein, als die Talsohle fällt, ihr Ausstrich bildet daher ein V talabwärts (nach %1).</translation>
    </message>
    <message>
        <source>Rule of Vs: the bed dips downstream as steeply as the floor falls, so its outcrop runs along the valley.</source>
        <translation>V-Regel: Die Schicht fällt talabwärts so steil ein, wie die Talsohle fällt, ihr Ausstrich verläuft daher längs des Tals.</translation>
    </message>
    <message>
        <source>Rule of Vs: a vertical bed&apos;s outcrop runs straight across the valley.</source>
        <translation>V-Regel: Der Ausstrich einer senkrechten Schicht verläuft gerade über das Tal.</translation>
    </message>
    <message>
        <source>Rule of Vs: the outcrop makes no V.</source>
        <translation>V-Regel: Der Ausstrich bildet kein V.</translation>
    </message>
    <message>
        <source>Its contacts are vertical planes, which any ground cuts along their strike.</source>
        <translation>Ihre Grenzflächen sind senkrechte Ebenen, die jedes Gelände entlang ihres Streichens schneidet.</translation>
    </message>
    <message>
        <source>Across the valley its apparent dip is %1, no gentler than the sides&apos; slope of %2: the outcrop crosses the valley obliquely, one arm up the valley and one down.</source>
        <translation>Quer zum Tal beträgt ihr scheinbares Einfallen %1 und ist nicht flacher als die Neigung der Talhänge von %2: Der Ausstrich quert das Tal schräg, ein Arm talaufwärts und einer talabwärts.</translation>
    </message>
    <message>
        <source>Along the floor its apparent dip, %1, equals the floor&apos;s gradient: the bed is parallel to the floor.</source>
        <translation>Längs der Talsohle ist ihr scheinbares Einfallen, %1, gleich dem Gefälle der Talsohle: Die Schicht liegt parallel zur Talsohle.</translation>
    </message>
    <message>
        <source>Along the floor its apparent dip is %1 downstream, steeper than the floor&apos;s gradient of %2.</source>
        <translation>Längs der Talsohle beträgt ihr scheinbares Einfallen %1 talabwärts, steiler als das Gefälle der Talsohle von %2.</translation>
    </message>
    <message>
        <source>Along the floor its apparent dip is %1 upstream, against the floor&apos;s fall of %2.</source>
        <translation>Längs der Talsohle beträgt ihr scheinbares Einfallen %1 talaufwärts, gegen das Gefälle der Talsohle von %2.</translation>
    </message>
    <message>
        <source>Along the floor its apparent dip is %1, gentler than the floor&apos;s gradient of %2.</source>
        <translation>Längs der Talsohle beträgt ihr scheinbares Einfallen %1, flacher als das Gefälle der Talsohle von %2.</translation>
    </message>
    <message>
        <source>Ground: a valley, its sides sloping %1, its floor level</source>
        <translation>Gelände: ein Tal, Hangneigung %1, Talsohle eben</translation>
    </message>
    <message>
        <source>Ground: a valley, its sides sloping %1, its floor falling %2 towards the north (into the block)</source>
        <translation>Gelände: ein Tal, Hangneigung %1, Talsohle mit %2 nach Norden fallend (in den Block hinein)</translation>
    </message>
    <message>
        <source>Ground: a valley, its sides sloping %1, its floor falling %2 towards the south (towards the viewer)</source>
        <translation>Gelände: ein Tal, Hangneigung %1, Talsohle mit %2 nach Süden fallend (zum Betrachter hin)</translation>
    </message>
    <message>
        <source>The front edge bends at the valley&apos;s floor: the outcrop width along it has no single value, and no relation of a plane ground gives one.</source>
        <translation>Die Vorderkante knickt an der Talsohle ab: Die Ausstrichbreite entlang ihr hat keinen einheitlichen Wert, und keine Beziehung für ebenes Gelände liefert einen.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2. Where do the bed&apos;s contacts cross the front edge of the ground? Mark both crossings.</source>
        <translation>Geländeneigung α = %1, Einfallen δ = %2. Wo schneiden die Schichtgrenzen die Vorderkante des Geländes? Markieren Sie beide Schnittstellen.</translation>
    </message>
    <message>
        <source>Predict the outcrop, then see</source>
        <translation>Ausstrich vorhersagen, dann sehen</translation>
    </message>
    <message>
        <source>In which direction does the outcrop V?</source>
        <translation>In welche Richtung zeigt das V des Ausstrichs?</translation>
    </message>
    <message>
        <source>A horizontal bed crosses it.</source>
        <translation>Eine horizontale Schicht quert es.</translation>
    </message>
    <message>
        <source>A bed of dip/dip direction %1 crosses it (the strike-and-dip symbol).</source>
        <translation>Eine Schicht mit Einfallen/Einfallsrichtung %1 quert es (das Streich- und Fallzeichen).</translation>
    </message>
    <message>
        <source>upstream</source>
        <comment>the outcrop&apos;s V points</comment>
        <translation>talaufwärts</translation>
    </message>
    <message>
        <source>downstream</source>
        <comment>the outcrop&apos;s V points</comment>
        <translation>talabwärts</translation>
    </message>
    <message>
        <source>along the valley</source>
        <comment>the outcrop runs</comment>
        <translation>entlang des Tals</translation>
    </message>
    <message>
        <source>straight</source>
        <comment>the outcrop runs</comment>
        <translation>gerade</translation>
    </message>
    <message>
        <source>no V: crosses obliquely</source>
        <translation>kein V: quert schräg</translation>
    </message>
    <message>
        <source>The outcrop Vs upstream.</source>
        <translation>Das V des Ausstrichs zeigt talaufwärts.</translation>
    </message>
    <message>
        <source>The outcrop Vs downstream.</source>
        <translation>Das V des Ausstrichs zeigt talabwärts.</translation>
    </message>
    <message>
        <source>The outcrop runs along the valley.</source>
        <translation>Der Ausstrich verläuft entlang des Tals.</translation>
    </message>
    <message>
        <source>The outcrop runs straight.</source>
        <translation>Der Ausstrich verläuft gerade.</translation>
    </message>
    <message>
        <source>The outcrop makes no V: it crosses the valley obliquely.</source>
        <translation>Der Ausstrich bildet kein V: Er quert das Tal schräg.</translation>
    </message>
    <message>
        <source>The bed is horizontal: its outcrop follows the contours, which V upstream.</source>
        <translation>Die Schicht ist horizontal: Ihr Ausstrich folgt den Höhenlinien, deren V talaufwärts zeigt.</translation>
    </message>
    <message>
        <source>The bed is vertical: its outcrop is its strike line, straight on the map whatever the floor&apos;s fall.</source>
        <translation>Die Schicht steht senkrecht: Ihr Ausstrich ist ihre Streichlinie, auf der Karte gerade, wie auch immer die Sohle fällt.</translation>
    </message>
    <message>
        <source>Along the floor the bed dips %1° downstream, as steeply as the floor falls (%2°): it runs parallel to the floor.</source>
        <translation>Entlang der Sohle fällt die Schicht mit %1° talabwärts ein, so steil, wie die Sohle fällt (%2°): Sie verläuft parallel zur Sohle.</translation>
    </message>
    <message>
        <source>Across the valley the bed dips %1°, more steeply than the sides rise (%2°): the outcrop crosses the valley obliquely, one arm up it and one down.</source>
        <translation>Quer zum Tal fällt die Schicht mit %1° ein, steiler, als die Hänge ansteigen (%2°): Der Ausstrich quert das Tal schräg, ein Arm talaufwärts und einer talabwärts.</translation>
    </message>
    <message>
        <source>Along the floor the bed dips %1° downstream, more steeply than the floor falls (%2°): the floor meets it farther downstream than the sides do.</source>
        <translation>Entlang der Sohle fällt die Schicht mit %1° talabwärts ein, steiler, als die Sohle fällt (%2°): Die Sohle trifft sie weiter talabwärts als die Hänge.</translation>
    </message>
    <message>
        <source>Along the floor the bed dips %1° upstream, against the floor&apos;s fall of %2°: the floor meets it farther upstream than the sides do.</source>
        <translation>Entlang der Sohle fällt die Schicht mit %1° talaufwärts ein, gegen das Gefälle der Sohle von %2°: Die Sohle trifft sie weiter talaufwärts als die Hänge.</translation>
    </message>
    <message>
        <source>Along the floor the bed dips %1° downstream, more gently than the floor falls (%2°): the floor meets it farther upstream than the sides do.</source>
        <translation>Entlang der Sohle fällt die Schicht mit %1° talabwärts ein, flacher, als die Sohle fällt (%2°): Die Sohle trifft sie weiter talaufwärts als die Hänge.</translation>
    </message>
    <message>
        <source>towards the north</source>
        <comment>the valley&apos;s floor falls</comment>
        <translation>nach Norden</translation>
    </message>
    <message>
        <source>towards the south</source>
        <comment>the valley&apos;s floor falls</comment>
        <translation>nach Süden</translation>
    </message>
    <message>
        <source>The map shows a valley running south–north: its floor falls %1 %2, its sides rise at %3.</source>
        <translation>Die Karte zeigt ein Tal, das von Süden nach Norden verläuft: Seine Sohle fällt mit %1 %2, seine Hänge steigen mit %3 an.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Answer key</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Rechenweg</translation>
    </message>
    <message>
        <source>Answer: ____________</source>
        <translation>Antwort: ____________</translation>
    </message>
    <message>
        <source>Outcrop width and true thickness</source>
        <translation>Ausstrichbreite und wahre Mächtigkeit</translation>
    </message>
    <message>
        <source>Name: ____________________</source>
        <translation>Name: ____________________</translation>
    </message>
    <message>
        <source>Seed %1 · %2 problems · kind: %3 · difficulty: %4</source>
        <translation>Startwert %1 · %2 Aufgaben · Art: %3 · Schwierigkeit: %4</translation>
    </message>
    <message>
        <source>Korvalen worksheet, seed %1</source>
        <translation>Korvalen-Arbeitsblatt, Startwert %1</translation>
    </message>
    <message>
        <source>Student %1, problem %2</source>
        <translation>Schüler %1, Aufgabe %2</translation>
    </message>
    <message>
        <source>With a ruler on the printed diagram: %1 mm along the front edge, %2 on the scale bar.</source>
        <translation>Mit dem Lineal auf dem gedruckten Blockbild: %1 mm entlang der Vorderkante, %2 auf der Maßstabsleiste.</translation>
    </message>
    <message>
        <source>diagram units</source>
        <translation>Einheiten des Blockbilds</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>Schüler %1</translation>
    </message>
    <message>
        <source> · special cases</source>
        <translation> · Sonderfälle</translation>
    </message>
    <message>
        <source> · class of %1</source>
        <translation> · Klasse mit %1</translation>
    </message>
    <message>
        <source>Korvalen answer key, seed %1</source>
        <translation>Korvalen-Lösungen, Startwert %1</translation>
    </message>
    <message>
        <source>Strike, dip and thickness</source>
        <translation>Streichen, Einfallen und Mächtigkeit</translation>
    </message>
    <message>
        <source>The rule of Vs</source>
        <translation>Die V-Regel</translation>
    </message>
</context>
<context>
    <name>korvalen::DrawingSaveDialog</name>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>BMP-Bild (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Type a name for the file; a name of blanks alone or with control characters cannot be saved</source>
        <translation>Bitte einen Namen für die Datei eingeben; ein Name nur aus Leerzeichen oder mit Steuerzeichen kann nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>korvalen::ExplanationWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Relation in use</source>
        <translation>Verwendete Beziehung</translation>
    </message>
    <message>
        <source>Outcrop width from the relation</source>
        <translation>Ausstrichbreite aus der Beziehung</translation>
    </message>
    <message>
        <source>Outcrop width measured on the diagram</source>
        <translation>Im Blockbild gemessene Ausstrichbreite</translation>
    </message>
    <message>
        <source>Vertical thickness</source>
        <translation>Vertikale Mächtigkeit</translation>
    </message>
    <message>
        <source>Map width</source>
        <translation>Kartenbreite</translation>
    </message>
    <message>
        <source>Special cases</source>
        <translation>Sonderfälle</translation>
    </message>
    <message>
        <source>Copy all texts</source>
        <translation>Alle Texte kopieren</translation>
    </message>
    <message>
        <source>Show the p&amp;lot</source>
        <translation>Dia&amp;gramm zeigen</translation>
    </message>
    <message>
        <source>Show the plot of outcrop width against dip</source>
        <translation>Diagramm der Ausstrichbreite über dem Fallwinkel zeigen</translation>
    </message>
    <message>
        <source>Legend of the plot</source>
        <translation>Legende des Diagramms</translation>
    </message>
    <message>
        <source>Outcrop width against dip</source>
        <translation>Ausstrichbreite gegen Einfallen</translation>
    </message>
    <message>
        <source>C&amp;opy all</source>
        <translation>Alles k&amp;opieren</translation>
    </message>
    <message>
        <source>Apparent dips and the width at right angles to the contacts</source>
        <translation>Scheinbares Einfallen und die Breite senkrecht zu den Schichtgrenzen</translation>
    </message>
    <message>
        <source>Plot against the a&amp;zimuth</source>
        <translation>Gegen den A&amp;zimut auftragen</translation>
    </message>
    <message>
        <source>Plot the width along the front edge against the dip azimuth instead of the dip</source>
        <translation>Die Breite entlang der Vorderkante gegen den Einfallsazimut statt gegen das Einfallen auftragen</translation>
    </message>
    <message>
        <source>Rule of Vs</source>
        <translation>V-Regel</translation>
    </message>
</context>
<context>
    <name>korvalen::GroundDialog</name>
    <message>
        <source>Ground</source>
        <translation>Gelände</translation>
    </message>
    <message>
        <source>A &amp;valley instead of the plane</source>
        <translation>Ein &amp;Tal statt der Ebene</translation>
    </message>
    <message>
        <source>The ground is a valley instead of the plane of the slope</source>
        <translation>Das Gelände ist ein Tal statt der geneigten Ebene</translation>
    </message>
    <message>
        <source>Slope of the valley&apos;s sides in degrees</source>
        <translation>Neigung der Talhänge in Grad</translation>
    </message>
    <message>
        <source>Gradient of the valley&apos;s floor in degrees</source>
        <translation>Gefälle der Talsohle in Grad</translation>
    </message>
    <message>
        <source>towards the north, into the block</source>
        <translation>nach Norden, in den Block hinein</translation>
    </message>
    <message>
        <source>towards the south, towards the viewer</source>
        <translation>nach Süden, zum Betrachter hin</translation>
    </message>
    <message>
        <source>The way the valley&apos;s floor falls</source>
        <translation>Richtung, in die die Talsohle fällt</translation>
    </message>
    <message>
        <source>&amp;Side slope:</source>
        <translation>&amp;Hangneigung:</translation>
    </message>
    <message>
        <source>Floor &amp;gradient:</source>
        <translation>&amp;Gefälle der Sohle:</translation>
    </message>
    <message>
        <source>The floor &amp;falls:</source>
        <translation>Die Sohle &amp;fällt:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The block cannot show this valley from its view: a side or the floor would be seen from beneath, or the floor would fall below the block&apos;s base.</source>
        <translation>Der Block kann dieses Tal aus seiner Ansicht nicht zeigen: Ein Hang oder die Sohle wäre von unten zu sehen, oder die Sohle fiele unter die Grundfläche des Blocks.</translation>
    </message>
</context>
<context>
    <name>korvalen::PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>The same seed gives the same problems, so a whole class can work on them</source>
        <translation>Derselbe Startwert ergibt dieselben Aufgaben, so kann eine ganze Klasse an ihnen arbeiten</translation>
    </message>
    <message>
        <source>Include special cases</source>
        <translation>Sonderfälle einbeziehen</translation>
    </message>
    <message>
        <source>Also settings that need a word of their own, such as a bed parallel to the ground, whose outcrop has no finite width</source>
        <translation>Auch Einstellungen, die eine eigene Erklärung brauchen, etwa eine Schicht parallel zum Gelände, deren Ausstrich keine endliche Breite hat</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>No &amp;finite width</source>
        <translation>Keine end&amp;liche Breite</translation>
    </message>
    <message>
        <source>Answers that the outcrop has no finite width</source>
        <translation>Antwortet, dass der Ausstrich keine endliche Breite hat</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Show so&amp;lution</source>
        <translation>Lösung &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;New problem</source>
        <translation>Neue A&amp;ufgabe</translation>
    </message>
    <message>
        <source>Worked solution</source>
        <translation>Lösungsweg</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>As&amp;k for:</source>
        <translation>Gesu&amp;cht:</translation>
    </message>
    <message>
        <source>No end</source>
        <translation>Ohne Ende</translation>
    </message>
    <message>
        <source>Problems in the round</source>
        <translation>Aufgaben der Runde</translation>
    </message>
    <message>
        <source>After this many problems the round ends with a summary; 0 for no end</source>
        <translation>Nach so vielen Aufgaben endet die Runde mit einer Übersicht; 0 für ohne Ende</translation>
    </message>
    <message>
        <source>Restart r&amp;ound</source>
        <translation>&amp;Runde neu starten</translation>
    </message>
    <message>
        <source>Incl&amp;ude special cases</source>
        <translation>Sonder&amp;fälle einbeziehen</translation>
    </message>
    <message>
        <source>See&amp;d:</source>
        <translation>Start&amp;wert:</translation>
    </message>
    <message>
        <source>D&amp;ifficulty:</source>
        <translation>Sc&amp;hwierigkeit:</translation>
    </message>
    <message>
        <source>Pro&amp;blems in the round:</source>
        <translation>Auf&amp;gaben der Runde:</translation>
    </message>
    <message>
        <source>&amp;Your answer:</source>
        <translation>An&amp;twort:</translation>
    </message>
    <message>
        <source>A practice round is open (score: %1 right of %2).</source>
        <translation>Eine Übungsrunde ist offen (Punkte: %1 richtig von %2).</translation>
    </message>
    <message>
        <source>The summary of the last round has not been saved.</source>
        <translation>Die Auswertung der letzten Runde ist nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>korvalen::QuizDialog</name>
    <message>
        <source>Quiz for a learning platform</source>
        <translation>Quiz für eine Lernplattform</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Anzahl der Fragen</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>The same seed and choices give the same quiz</source>
        <translation>Derselbe Startwert und dieselbe Auswahl ergeben dasselbe Quiz</translation>
    </message>
    <message>
        <source>Include spe&amp;cial cases</source>
        <translation>Sonder&amp;fälle einbeziehen</translation>
    </message>
    <message>
        <source>Include special cases</source>
        <translation>Sonderfälle einbeziehen</translation>
    </message>
    <message>
        <source>quiz.xml</source>
        <translation>fragensammlung.xml</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Browse for the file name</source>
        <translation>Dateinamen suchen</translation>
    </message>
    <message>
        <source>&amp;Questions:</source>
        <translation>F&amp;ragen:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Start&amp;wert:</translation>
    </message>
    <message>
        <source>As&amp;k for:</source>
        <translation>&amp;Gesucht:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Schwierigkeit:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>Da&amp;tei:</translation>
    </message>
    <message>
        <source>Save quiz</source>
        <translation>Quiz speichern</translation>
    </message>
    <message>
        <source>Moodle XML question bank (*.xml)</source>
        <translation>Moodle-XML-Fragensammlung (*.xml)</translation>
    </message>
    <message>
        <source>Type or choose the name of the quiz&apos;s file</source>
        <translation>Geben Sie den Namen der Datei des Quiz ein oder wählen Sie ihn</translation>
    </message>
    <message>
        <source>Drawing the problems...</source>
        <translation>Die Aufgaben werden gezeichnet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Drawing problem %1 of %2...</source>
        <translation>Aufgabe %1 von %2 wird gezeichnet...</translation>
    </message>
    <message>
        <source>The quiz could not be made; nothing was written.</source>
        <translation>Das Quiz konnte nicht erstellt werden; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Quiz saved as %1</source>
        <translation>Quiz gespeichert als %1</translation>
    </message>
</context>
<context>
    <name>korvalen::RoundSummary</name>
    <message>
        <source>End of the round</source>
        <translation>Ende der Runde</translation>
    </message>
    <message>
        <source>Round settings and score</source>
        <translation>Einstellungen und Punkte der Runde</translation>
    </message>
    <message>
        <source>Problems of the round</source>
        <translation>Aufgaben der Runde</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>Als CSV &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Answer given</source>
        <translation>Gegebene Antwort</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Save the round</source>
        <translation>Runde speichern</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
</context>
<context>
    <name>korvalen::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Version 1.1 September 2011</source>
        <translation>Version 1.1 vom September 2011</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Entwicklung</translation>
    </message>
    <message>
        <source>The Korvalen team</source>
        <translation>Das Korvalen-Team</translation>
    </message>
    <message>
        <source>Software developers</source>
        <translation>Softwareentwickler</translation>
    </message>
    <message>
        <source>Earth Sciences, Example University</source>
        <translation>Geowissenschaften, Example University</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>korvalen::TForm1</name>
    <message>
        <source>Length of the thickness line: the distance between the bed&apos;s contacts, measured at right angles to them</source>
        <translation>Länge der Mächtigkeitslinie: der Abstand zwischen den Schichtgrenzen, rechtwinklig zu ihnen gemessen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Ground Slope</source>
        <translation>Geländeneigung</translation>
    </message>
    <message>
        <source>Dip of bed</source>
        <translation>Einfallen der Schicht</translation>
    </message>
    <message>
        <source>Slope Direction</source>
        <translation>Neigungsrichtung</translation>
    </message>
    <message>
        <source>Left (West)</source>
        <translation>Links (Westen)</translation>
    </message>
    <message>
        <source>Right(East)</source>
        <translation>Rechts (Osten)</translation>
    </message>
    <message>
        <source> Width of outcrop</source>
        <translation> Ausstrichbreite</translation>
    </message>
    <message>
        <source>Click to change outcrop width</source>
        <translation>Klicken, um die Ausstrichbreite zu ändern</translation>
    </message>
    <message>
        <source> True Thickness</source>
        <translation> Wahre Mächtigkeit</translation>
    </message>
    <message>
        <source>Click to change TT</source>
        <translation>Klicken, um die wahre Mächtigkeit zu ändern</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Dip</source>
        <translation>Einfallen</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>What the slider sets: the ground slope or the dip of the bed</source>
        <translation>Was der Schieberegler einstellt: die Geländeneigung oder das Einfallen der Schicht</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>The direction of what the slider sets: to the left (west) or to the right (east)</source>
        <translation>Die Richtung dessen, was der Schieberegler einstellt: nach links (Westen) oder nach rechts (Osten)</translation>
    </message>
    <message>
        <source>Press Enter or Space to type the true thickness</source>
        <translation>Eingabe- oder Leertaste drücken, um die wahre Mächtigkeit einzugeben</translation>
    </message>
    <message>
        <source>Press Enter or Space to type the width of the outcrop, from which the true thickness is worked out</source>
        <translation>Eingabe- oder Leertaste drücken, um die Ausstrichbreite einzugeben, aus der die wahre Mächtigkeit berechnet wird</translation>
    </message>
    <message>
        <source>Block diagram</source>
        <translation>Blockbild</translation>
    </message>
    <message>
        <source>Length of the thickness line</source>
        <translation>Länge der Mächtigkeitslinie</translation>
    </message>
    <message>
        <source>Sets the dip of the bed, 0 to 90 degrees</source>
        <translation>Stellt das Einfallen der Schicht ein, 0 bis 90 Grad</translation>
    </message>
    <message>
        <source>Sets the ground slope, 0 to 90 degrees</source>
        <translation>Stellt die Geländeneigung ein, 0 bis 90 Grad</translation>
    </message>
    <message>
        <source>&amp;Save as BMP</source>
        <translation>Als BMP &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Terms Explained</source>
        <translation>&amp;Begriffe erklärt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Beende&amp;n</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Explain</source>
        <translation>&amp;Erklären</translation>
    </message>
    <message>
        <source>Drawing saved as %1</source>
        <translation>Zeichnung gespeichert unter „%1“</translation>
    </message>
    <message>
        <source>P&amp;ractice</source>
        <translation>&amp;Üben</translation>
    </message>
    <message>
        <source>&amp;Worksheet...</source>
        <translation>&amp;Arbeitsblatt...</translation>
    </message>
    <message>
        <source>Quit Korvalen all the same?</source>
        <translation>Korvalen trotzdem beenden?</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>N</source>
        <comment>compass point: north</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <comment>compass point: east</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>S</source>
        <comment>compass point: south</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <comment>compass point: west</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>Dip azimuth</source>
        <translation>Einfallsazimut</translation>
    </message>
    <message>
        <source>Dip azi&amp;muth: %1°</source>
        <translation>Einfallsazi&amp;mut: %1°</translation>
    </message>
    <message>
        <source>%1 degrees clockwise from north, 90 east and 270 west. The arrow keys turn it by 1 degree, Page Up and Page Down by 15.</source>
        <translation>%1 Grad im Uhrzeigersinn von Norden, 90 Osten und 270 Westen. Die Pfeiltasten drehen um 1 Grad, Bild auf und Bild ab um 15.</translation>
    </message>
    <message>
        <source>Map &amp;view</source>
        <translation>Kar&amp;te</translation>
    </message>
    <message>
        <source>&amp;Ground...</source>
        <translation>Gel&amp;ände...</translation>
    </message>
    <message>
        <source>&amp;Quiz for a learning platform...</source>
        <translation>&amp;Quiz für Lernplattform...</translation>
    </message>
</context>
<context>
    <name>korvalen::TForm2</name>
    <message>
        <source>Explanation of Terms</source>
        <translation>Erläuterung der Begriffe</translation>
    </message>
</context>
<context>
    <name>korvalen::TOKBottomDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>korvalen::Tinputdlg</name>
    <message>
        <source>True Thickness</source>
        <translation>Wahre Mächtigkeit</translation>
    </message>
    <message>
        <source>Width of Outcrop</source>
        <translation>Ausstrichbreite</translation>
    </message>
</context>
<context>
    <name>korvalen::WorksheetDialog</name>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Number of problems</source>
        <translation>Anzahl der Aufgaben</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>The same seed and choices give the same sheet</source>
        <translation>Derselbe Startwert und dieselbe Auswahl ergeben dasselbe Arbeitsblatt</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Browse for the file name</source>
        <translation>Dateinamen suchen</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Aufgaben:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Start&amp;wert:</translation>
    </message>
    <message>
        <source>As&amp;k for:</source>
        <translation>&amp;Gesucht:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Schwierigkeit:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>Da&amp;tei:</translation>
    </message>
    <message>
        <source>Save worksheet</source>
        <translation>Arbeitsblatt speichern</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Type or choose the name of the worksheet&apos;s file</source>
        <translation>Geben Sie den Namen der Datei des Arbeitsblatts ein oder wählen Sie ihn</translation>
    </message>
    <message>
        <source>Drawing the problems...</source>
        <translation>Die Aufgaben werden gezeichnet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Drawing problem %1 of %2...</source>
        <translation>Aufgabe %1 von %2 wird gezeichnet...</translation>
    </message>
    <message>
        <source>Worksheet saved as %1</source>
        <translation>Arbeitsblatt gespeichert als %1</translation>
    </message>
    <message>
        <source>worksheet.pdf</source>
        <translation>arbeitsblatt.pdf</translation>
    </message>
    <message>
        <source>Include special cases</source>
        <translation>Sonderfälle einbeziehen</translation>
    </message>
    <message>
        <source>One sheet</source>
        <translation>Ein Blatt</translation>
    </message>
    <message>
        <source>Students in the class</source>
        <translation>Schüler der Klasse</translation>
    </message>
    <message>
        <source>A sheet with problems of its own for each student; 0 for one sheet</source>
        <translation>Für jeden Schüler ein Blatt mit eigenen Aufgaben; 0 für ein Blatt</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>After the problems</source>
        <translation>Nach den Aufgaben</translation>
    </message>
    <message>
        <source>In a file of its own</source>
        <translation>In einer eigenen Datei</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Weggelassen</translation>
    </message>
    <message>
        <source>S&amp;tudents:</source>
        <translation>Sch&amp;üler:</translation>
    </message>
    <message>
        <source>Answer ke&amp;y:</source>
        <translation>&amp;Lösungen:</translation>
    </message>
    <message>
        <source>Worksheet saved as %1, its answer key as %2</source>
        <translation>Arbeitsblatt gespeichert als %1, seine Lösungen als %2</translation>
    </message>
    <message>
        <source>The worksheet could not be made; nothing was written.</source>
        <translation>Das Arbeitsblatt konnte nicht erstellt werden; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Include spe&amp;cial cases</source>
        <translation>Sonder&amp;fälle einbeziehen</translation>
    </message>
    <message>
        <source>A &amp;map beside each diagram</source>
        <translation>Eine Karte &amp;neben jedem Blockbild</translation>
    </message>
    <message>
        <source>Put the map of the ground surface beside each diagram</source>
        <translation>Die Karte der Geländeoberfläche neben jedes Blockbild setzen</translation>
    </message>
    <message>
        <source>Form of the worksheet</source>
        <translation>Form des Arbeitsblatts</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Accessible web page (HTML)</source>
        <translation>Barrierefreie Webseite (HTML)</translation>
    </message>
    <message>
        <source>For screen readers: each figure described in words; prints like the PDF</source>
        <translation>Für Screenreader: jede Abbildung in Worten beschrieben; druckt wie das PDF</translation>
    </message>
    <message>
        <source>Fo&amp;rm:</source>
        <translation>Fo&amp;rmat:</translation>
    </message>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation>Webseite (*.html *.htm)</translation>
    </message>
</context>
<context>
    <name>web</name>
    <message>
        <source>Save as PNG</source>
        <translation>Als PNG speichern</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>the menu&apos;s choice of the page&apos;s language</comment>
        <translation>Sprache</translation>
    </message>
</context>
</TS>
