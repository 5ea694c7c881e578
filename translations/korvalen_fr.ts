<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DiagramAnnotation</name>
    <message>
        <source> TT %1</source>
        <comment>true thickness</comment>
        <translation> ÉR %1</translation>
    </message>
    <message>
        <source>OW %1</source>
        <comment>outcrop width</comment>
        <translation>LA %1</translation>
    </message>
    <message>
        <source>AD %1</source>
        <comment>apparent dip</comment>
        <translation>PA %1</translation>
    </message>
</context>
<context>
    <name>DiagramTexts</name>
    <message>
        <source>Slope : %1</source>
        <translation>Pente&#xa0;: %1</translation>
    </message>
    <message>
        <source>Dip : %1</source>
        <translation>Pendage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ground Slope - %1</source>
        <translation>Pente du terrain – %1</translation>
    </message>
    <message>
        <source>Dip of bed - %1</source>
        <translation>Pendage de la couche – %1</translation>
    </message>
    <message>
        <source>True Thickness   : %1</source>
        <translation>Épaisseur réelle&#xa0;: %1</translation>
    </message>
    <message>
        <source>Width of Outcrop : %1</source>
        <translation>Largeur d&apos;affl.&#xa0;: %1</translation>
    </message>
    <message>
        <source>Set Dip Direction</source>
        <translation>Choisir le sens du pendage</translation>
    </message>
    <message>
        <source>Set Slope Direction</source>
        <translation>Choisir le sens de la pente</translation>
    </message>
    <message>
        <source>to the west</source>
        <translation>vers l&apos;ouest</translation>
    </message>
    <message>
        <source>to the east</source>
        <translation>vers l&apos;est</translation>
    </message>
    <message>
        <source>Ground slope %1 %2, dip %3 %4, true thickness %5, outcrop width %6</source>
        <translation>Pente du terrain %1 %2, pendage %3 %4, épaisseur réelle %5, largeur d&apos;affleurement %6</translation>
    </message>
    <message>
        <source>(horizontal bed)</source>
        <translation>(couche horizontale)</translation>
    </message>
    <message>
        <source>%1, block seen from the west</source>
        <translation>%1, bloc vu depuis l&apos;ouest</translation>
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
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>l&apos;imprimante</translation>
    </message>
    <message>
        <source>Cannot print: there is no drawing yet</source>
        <translation>Impression impossible&#xa0;: il n&apos;y a pas encore de dessin</translation>
    </message>
    <message>
        <source>Cannot print to %1</source>
        <translation>Impossible d&apos;imprimer sur %1</translation>
    </message>
    <message>
        <source>Cannot finish printing to %1</source>
        <translation>Impossible de terminer l&apos;impression sur %1</translation>
    </message>
</context>
<context>
    <name>EntryTexts</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre décimal valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid outcrop width: the true thickness derived from it does not fit a 32-bit integer</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une largeur d&apos;affleurement valide&#xa0;: l&apos;épaisseur réelle qui en découle ne tient pas dans un entier de 32 bits</translation>
    </message>
</context>
<context>
    <name>FigureDescriptions</name>
    <message>
        <source>Block diagram: %1</source>
        <comment>a worksheet figure&apos;s text for screen readers, %1 its givens</comment>
        <translation>Bloc-diagramme&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: the valley&apos;s contours, the strike-and-dip symbol, an arrow down the floor and the bed&apos;s outcrop</source>
        <comment>%1 the map&apos;s name</comment>
        <translation>%1&#xa0;: les courbes de niveau de la vallée, le symbole de direction et pendage, une flèche qui descend le long du fond et l&apos;affleurement de la couche</translation>
    </message>
    <message>
        <source>%1: the valley&apos;s contours, the strike-and-dip symbol and an arrow down the floor</source>
        <comment>%1 the map&apos;s name</comment>
        <translation>%1&#xa0;: les courbes de niveau de la vallée, le symbole de direction et pendage et une flèche qui descend le long du fond</translation>
    </message>
    <message>
        <source>Block diagram of the valley with the bed&apos;s outcrop drawn</source>
        <translation>Bloc-diagramme de la vallée avec l&apos;affleurement de la couche tracé</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. The picture is too large for a BMP file</source>
        <translation>Impossible d&apos;écrire le fichier «&#xa0;%1&#xa0;». L&apos;image est trop grande pour un fichier BMP</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;écrire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>The system gave no reason</source>
        <translation>Le système n&apos;a donné aucune raison</translation>
    </message>
    <message>
        <source>The device takes no more bytes</source>
        <translation>Le périphérique n&apos;accepte plus d&apos;octets</translation>
    </message>
    <message>
        <source>No program opened the pipe for reading within %1 seconds</source>
        <translation>Aucun programme n&apos;a ouvert le tube en lecture en %1 secondes</translation>
    </message>
    <message>
        <source>A PNG needs a drawing of at least 1x1</source>
        <translation>Une image PNG demande un dessin d&apos;au moins 1×1 pixel</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>It is neither a regular file nor a character device or pipe</source>
        <translation>Ce n&apos;est ni un fichier ordinaire, ni un périphérique caractère, ni un tube</translation>
    </message>
    <message>
        <source>: the folder does not allow the new file to be written beside the old one, which is kept unchanged</source>
        <translation>&#xa0;: le dossier ne permet pas d&apos;écrire le nouveau fichier à côté de l&apos;ancien, qui reste inchangé</translation>
    </message>
    <message>
        <source>The file&apos;s name is empty</source>
        <translation>Le nom du fichier est vide</translation>
    </message>
    <message>
        <source>It lies in /proc, the system&apos;s view of its processes, where no file can be made or replaced</source>
        <translation>Il se trouve dans /proc, la vue du système sur ses processus, où aucun fichier ne peut être créé ni remplacé</translation>
    </message>
    <message>
        <source>It lies in /sys or another of the system&apos;s own file systems, where no file can be made or replaced</source>
        <translation>Il se trouve dans /sys ou un autre des systèmes de fichiers propres au système, où aucun fichier ne peut être créé ni remplacé</translation>
    </message>
    <message>
        <source>It is the same file as &quot;%1&quot;, which cannot hold both</source>
        <translation>C&apos;est le même fichier que «&#xa0;%1&#xa0;», qui ne peut pas contenir les deux</translation>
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
        <translation>&amp;Carte</translation>
    </message>
    <message>
        <source>Map of the ground surface</source>
        <comment>the map&apos;s name, read out in place of the picture</comment>
        <translation>Carte de la surface du terrain</translation>
    </message>
    <message>
        <source>The bed does not cross the front edge.</source>
        <comment>the map&apos;s values as text, the bed missing the front edge</comment>
        <translation>La couche ne coupe pas l&apos;arête avant.</translation>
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
        <translation>Maintenez la touche L, Entrée ou Espace enfoncée pour étiqueter la couche en son milieu avec sa largeur d&apos;affleurement et son épaisseur réelle&#xa0;; dès qu&apos;elle est relâchée, les étiquettes disparaissent.</translation>
    </message>
    <message>
        <source>The bed is labelled with its outcrop width and true thickness.</source>
        <translation>La couche est étiquetée avec sa largeur d&apos;affleurement et son épaisseur réelle.</translation>
    </message>
    <message>
        <source>The labels are taken away.</source>
        <translation>Les étiquettes sont retirées.</translation>
    </message>
    <message>
        <source>The drawing shows no bed to label.</source>
        <translation>Le dessin ne montre aucune couche à étiqueter.</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>Seed %1, problem %2 of %3</source>
        <translation>Graine %1, problème %2 sur %3</translation>
    </message>
    <message>
        <source>Seed %1, problem %2</source>
        <translation>Graine %1, problème %2</translation>
    </message>
    <message>
        <source>Score: %1 right of %2</source>
        <translation>Score&#xa0;: %1 justes sur %2</translation>
    </message>
    <message>
        <source>The score keeps your first answer to this problem, which was right.</source>
        <translation>Le score retient votre première réponse à ce problème, qui était juste.</translation>
    </message>
    <message>
        <source>The score keeps your first answer to this problem, which was wrong.</source>
        <translation>Le score retient votre première réponse à ce problème, qui était fausse.</translation>
    </message>
    <message>
        <source>The score counts this problem as not right: its solution was shown before an answer.</source>
        <translation>Le score compte ce problème comme non réussi&#xa0;: sa solution a été montrée avant une réponse.</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fausse</translation>
    </message>
    <message>
        <source>solution shown</source>
        <translation>solution montrée</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>sans réponse</translation>
    </message>
    <message>
        <source>Drag the two markers along the front edge to where the bed&apos;s contacts cross it, then check. The arrow keys move the chosen marker (with Shift by 10 pixels), Space chooses the other.</source>
        <translation>Faites glisser les deux repères le long de l&apos;arête avant jusqu&apos;aux points où les contacts de la couche la coupent, puis vérifiez. Les flèches déplacent le repère choisi (de 10 pixels avec Maj), Espace choisit l&apos;autre.</translation>
    </message>
    <message>
        <source>near crossing off by %1 px (%2 %), far crossing off by %3 px (%4 %)</source>
        <translation>intersection proche décalée de %1 px (%2 %), intersection éloignée décalée de %3 px (%4 %)</translation>
    </message>
    <message>
        <source>Right: %1; each counts within %2 px.</source>
        <translation>Juste&#xa0;: %1&#xa0;; chacune compte jusqu&apos;à %2 px.</translation>
    </message>
    <message>
        <source>Wrong: %1; each counts within %2 px.</source>
        <translation>Fausse&#xa0;: %1&#xa0;; chacune compte jusqu&apos;à %2 px.</translation>
    </message>
    <message>
        <source>%1 px (%2 %)</source>
        <translation>%1 px (%2 %)</translation>
    </message>
    <message>
        <source>Carried up from the section at the dip, the bed&apos;s contacts meet the ground&apos;s front edge where the outcrop begins and ends; they lie the outcrop width apart:</source>
        <translation>Prolongés vers le haut depuis la coupe selon le pendage, les contacts de la couche atteignent l&apos;arête avant du terrain là où l&apos;affleurement commence et finit&#xa0;; ils sont écartés de la largeur d&apos;affleurement&#xa0;:</translation>
    </message>
    <message>
        <source>On the block the contacts cross the edge %1 px apart, your markers were %2 px apart.</source>
        <translation>Sur le bloc, les contacts coupent l&apos;arête à %1 px l&apos;un de l&apos;autre, vos repères étaient à %2 px l&apos;un de l&apos;autre.</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>outcrop width</source>
        <translation>largeur d&apos;affleurement</translation>
    </message>
    <message>
        <source>true thickness</source>
        <translation>épaisseur réelle</translation>
    </message>
    <message>
        <source>true thickness from a map</source>
        <translation>épaisseur réelle sur carte</translation>
    </message>
    <message>
        <source>width on a map</source>
        <translation>largeur sur une carte</translation>
    </message>
    <message>
        <source>apparent dip</source>
        <translation>pendage apparent</translation>
    </message>
    <message>
        <source>true dip</source>
        <translation>pendage réel</translation>
    </message>
    <message>
        <source>predicted outcrop</source>
        <translation>affleurement prédit</translation>
    </message>
    <message>
        <source>thickness, strike oblique</source>
        <translation>épaisseur, direction oblique</translation>
    </message>
    <message>
        <source>Korvalen %1/%2 – %3 (seed %4)</source>
        <translation>Korvalen %1/%2 – %3 (graine %4)</translation>
    </message>
    <message>
        <source>Block diagram of the problem: %1</source>
        <translation>Bloc-diagramme du problème&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ServeWords</name>
    <message>
        <source>Korvalen must be opened from a web server</source>
        <comment>the page&apos;s heading where it was opened as a file</comment>
        <translation>Korvalen doit être ouvert depuis un serveur web</translation>
    </message>
    <message>
        <source>This page was opened as a file. A browser loads the program behind it and the terms document only from a web server, so its controls are hidden here.</source>
        <comment>why the page opened as a file shows no controls</comment>
        <translation>Cette page a été ouverte comme fichier. Un navigateur ne charge le programme qui la fait fonctionner et l&apos;explication des termes que depuis un serveur web, ses commandes sont donc masquées ici.</translation>
    </message>
    <message>
        <source>Serve the page&apos;s folder and open its address: run %1 in the folder and open %2, or, in the program&apos;s sources, run %3 and open %4.</source>
        <comment>%1 and %3 are commands, %2 and %4 addresses</comment>
        <translation>Servez le dossier de la page et ouvrez son adresse&#xa0;: exécutez %1 dans le dossier et ouvrez %2, ou, dans les sources du programme, exécutez %3 et ouvrez %4.</translation>
    </message>
</context>
<context>
    <name>TeachingTexts</name>
    <message>
        <source>Ask for</source>
        <translation>Type de problème</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>towards the left (west)</source>
        <translation>vers la gauche (ouest)</translation>
    </message>
    <message>
        <source>towards the right (east)</source>
        <translation>vers la droite (est)</translation>
    </message>
    <message>
        <source>0° (level ground)</source>
        <translation>0° (terrain plat)</translation>
    </message>
    <message>
        <source>0° (horizontal bed)</source>
        <translation>0° (couche horizontale)</translation>
    </message>
    <message>
        <source>The bed is parallel to the ground surface: its outcrop has no finite width, and the block shows only what lies inside it.</source>
        <translation>La couche est parallèle à la surface du terrain&#xa0;: son affleurement n&apos;a pas de largeur finie, et le bloc ne montre que ce qui se trouve à l&apos;intérieur.</translation>
    </message>
    <message>
        <source>The outcrop reaches past the block: the width shown (%1) is only the part on the block; the full width is %2.</source>
        <translation>L&apos;affleurement dépasse le bloc&#xa0;: la largeur montrée (%1) n&apos;est que la partie sur le bloc&#xa0;; la largeur complète est %2.</translation>
    </message>
    <message>
        <source>not finite</source>
        <translation>non finie</translation>
    </message>
    <message>
        <source>A vertical bed: w = t / cos α (both forms of the relation agree), and it has no vertical thickness.</source>
        <translation>Une couche verticale&#xa0;: w = t / cos α (les deux formes de la relation concordent), et elle n&apos;a pas d&apos;épaisseur verticale.</translation>
    </message>
    <message>
        <source>A ground slope of 90°: the ground is a vertical cliff, w = t / cos δ and the map width is 0.</source>
        <translation>Une pente du terrain de 90°&#xa0;: le terrain est une falaise verticale, w = t / cos δ et la largeur sur la carte est 0.</translation>
    </message>
    <message>
        <source>A thickness of 0: the two contacts coincide, the bed is drawn as a single line and its outcrop has no width.</source>
        <translation>Une épaisseur de 0&#xa0;: les deux contacts se confondent, la couche est dessinée comme une seule ligne et son affleurement n&apos;a pas de largeur.</translation>
    </message>
    <message>
        <source>A negative thickness: the upper contact is drawn on the other side of the lower one, as a bed %1 thick; the numbers use that size.</source>
        <translation>Une épaisseur négative&#xa0;: le contact supérieur est dessiné de l&apos;autre côté du contact inférieur, comme une couche de %1 d&apos;épaisseur&#xa0;; les nombres utilisent cette valeur.</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explication</translation>
    </message>
    <message>
        <source>Ground slope α = %1</source>
        <translation>Pente du terrain α = %1</translation>
    </message>
    <message>
        <source>Dip δ = %1</source>
        <translation>Pendage δ = %1</translation>
    </message>
    <message>
        <source>True thickness t = %1</source>
        <translation>Épaisseur réelle t = %1</translation>
    </message>
    <message>
        <source>Slope and dip point the same way</source>
        <translation>La pente et le pendage vont dans le même sens</translation>
    </message>
    <message>
        <source>Slope and dip point opposite ways</source>
        <translation>La pente et le pendage vont en sens opposés</translation>
    </message>
    <message>
        <source>The ground is level</source>
        <translation>Le terrain est plat</translation>
    </message>
    <message>
        <source>Same direction: t = w · %1</source>
        <translation>Même sens&#xa0;: t = w · %1</translation>
    </message>
    <message>
        <source>Opposite directions: t = w · %1</source>
        <translation>Sens opposés&#xa0;: t = w · %1</translation>
    </message>
    <message>
        <source>Level ground: t = w · %1</source>
        <translation>Terrain plat&#xa0;: t = w · %1</translation>
    </message>
    <message>
        <source>: sin %1 = 0, no finite width</source>
        <translation>&#xa0;: sin %1 = 0, pas de largeur finie</translation>
    </message>
    <message>
        <source>Measured on the diagram: %1</source>
        <translation>Mesurée sur le bloc-diagramme&#xa0;: %1</translation>
    </message>
    <message>
        <source> (the part on the block; full width %1)</source>
        <translation> (la partie sur le bloc&#xa0;; largeur complète %1)</translation>
    </message>
    <message>
        <source> (whole-pixel construction: %1%2)</source>
        <translation> (construction en pixels entiers&#xa0;: %1%2)</translation>
    </message>
    <message>
        <source>Vertical thickness: none (the bed is vertical)</source>
        <translation>Épaisseur verticale&#xa0;: aucune (la couche est verticale)</translation>
    </message>
    <message>
        <source>Vertical thickness v = %1 / cos δ = %2 / cos %3 = %4</source>
        <translation>Épaisseur verticale v = %1 / cos δ = %2 / cos %3 = %4</translation>
    </message>
    <message>
        <source>Map width h = w · cos α = %1 · cos %2 = %3</source>
        <translation>Largeur sur la carte h = w · cos α = %1 · cos %2 = %3</translation>
    </message>
    <message>
        <source>Dip δ (degrees)</source>
        <translation>Pendage δ (degrés)</translation>
    </message>
    <message>
        <source>Outcrop width w (pixels)</source>
        <translation>Largeur d&apos;affleurement w (pixels)</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>Relation</translation>
    </message>
    <message>
        <source>Measured on the diagram</source>
        <translation>Mesurée sur le bloc-diagramme</translation>
    </message>
    <message>
        <source>Measured, only part of the outcrop on the block</source>
        <translation>Mesurée, seule une partie de l&apos;affleurement sur le bloc</translation>
    </message>
    <message>
        <source>Current dip</source>
        <translation>Pendage actuel</translation>
    </message>
    <message>
        <source>An answer counts as right when it lies within 1 pixel or 2 % of the expected value, whichever is larger.</source>
        <translation>Une réponse est juste si elle s&apos;écarte de la valeur attendue d&apos;au plus 1 pixel ou 2 %, la plus grande des deux.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2, true thickness t = %3. Find the outcrop width w.</source>
        <translation>Pente du terrain α = %1, pendage δ = %2, épaisseur réelle t = %3. Trouvez la largeur d&apos;affleurement w.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2, outcrop width w = %3. Find the true thickness t.</source>
        <translation>Pente du terrain α = %1, pendage δ = %2, largeur d&apos;affleurement w = %3. Trouvez l&apos;épaisseur réelle t.</translation>
    </message>
    <message>
        <source>Right: %1 lies within %2 of %3.</source>
        <translation>Juste&#xa0;: %1 s&apos;écarte d&apos;au plus %2 de %3.</translation>
    </message>
    <message>
        <source>Wrong: %1 is %2 away from %3; an answer counts within %4.</source>
        <translation>Fausse&#xa0;: %1 s&apos;écarte de %2 de %3&#xa0;; une réponse compte jusqu&apos;à %4.</translation>
    </message>
    <message>
        <source>Type a number as your answer.</source>
        <translation>Saisissez un nombre comme réponse.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>Widths and thicknesses are not negative.</source>
        <translation>Les largeurs et les épaisseurs ne sont pas négatives.</translation>
    </message>
    <message>
        <source>Wrong: the bed is parallel to the ground, so its outcrop has no finite width.</source>
        <translation>Fausse&#xa0;: la couche est parallèle au terrain, son affleurement n&apos;a donc pas de largeur finie.</translation>
    </message>
    <message>
        <source>Right: the bed is parallel to the ground, so its outcrop has no finite width.</source>
        <translation>Juste&#xa0;: la couche est parallèle au terrain, son affleurement n&apos;a donc pas de largeur finie.</translation>
    </message>
    <message>
        <source>Wrong: the answer has a finite value, %1.</source>
        <translation>Fausse&#xa0;: la réponse a une valeur finie, %1.</translation>
    </message>
    <message>
        <source>Ground slope %1</source>
        <translation>Pente du terrain %1</translation>
    </message>
    <message>
        <source>Dip %1</source>
        <translation>Pendage %1</translation>
    </message>
    <message>
        <source>t = w · %1 = %2 · %3 = %4</source>
        <translation>t = w · %1 = %2 · %3 = %4</translation>
    </message>
    <message>
        <source>no finite width</source>
        <translation>pas de largeur finie</translation>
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
        <translation>Réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Level ground only</source>
        <translation>Terrain plat seulement</translation>
    </message>
    <message>
        <source>Slope and dip the same way</source>
        <translation>Pente et pendage dans le même sens</translation>
    </message>
    <message>
        <source>Slope and dip opposite ways</source>
        <translation>Pente et pendage en sens opposés</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Mélangé</translation>
    </message>
    <message>
        <source>Find the outcrop width</source>
        <translation>Trouver la largeur d&apos;affleurement</translation>
    </message>
    <message>
        <source>Find the true thickness</source>
        <translation>Trouver l&apos;épaisseur réelle</translation>
    </message>
    <message>
        <source>Map form, same direction: t = %1</source>
        <translation>Forme de la carte, même sens&#xa0;: t = %1</translation>
    </message>
    <message>
        <source>Map form, opposite directions: t = %1</source>
        <translation>Forme de la carte, sens opposés&#xa0;: t = %1</translation>
    </message>
    <message>
        <source>Map form, level ground (Δz = 0): t = %1</source>
        <translation>Forme de la carte, terrain plat (Δz = 0)&#xa0;: t = %1</translation>
    </message>
    <message>
        <source>From the map, with the relation&apos;s width w = %4: h = w · cos α = %1 and Δz = w · sin α = %2, so %3, as the slope form gives.</source>
        <translation>D&apos;après la carte, avec la largeur de la relation w = %4&#xa0;: h = w · cos α = %1 et Δz = w · sin α = %2, donc %3, comme le donne la forme de la pente.</translation>
    </message>
    <message>
        <source>Slope form: w = √(h² + Δz²) = %1, t = w · %2 = %3, the same.</source>
        <translation>Forme de la pente&#xa0;: w = √(h² + Δz²) = %1, t = w · %2 = %3, la même chose.</translation>
    </message>
    <message>
        <source>Check by the map form: Δz = w · sin α = %1, %2.</source>
        <translation>Vérification par la forme de la carte&#xa0;: Δz = w · sin α = %1, %2.</translation>
    </message>
    <message>
        <source>Find the true thickness from a map</source>
        <translation>Trouver l&apos;épaisseur réelle sur carte</translation>
    </message>
    <message>
        <source>Find the width on a map</source>
        <translation>Trouver la largeur sur une carte</translation>
    </message>
    <message>
        <source>A horizontal bed: its vertical thickness equals its true thickness. On sloping ground the diagram draws its outcrop as a band across the slope, w = t / sin α wide.</source>
        <translation>Une couche horizontale&#xa0;: son épaisseur verticale est égale à son épaisseur réelle. Sur un terrain en pente, le bloc-diagramme dessine son affleurement comme une bande en travers de la pente, large de w = t / sin α.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2. On the map the outcrop is h = %3 wide, and its contacts lie Δz = %4 apart in height. Find the true thickness t.</source>
        <translation>Pente du terrain α = %1, pendage δ = %2. Sur la carte, l&apos;affleurement est large de h = %3, et ses contacts sont à Δz = %4 l&apos;un de l&apos;autre en altitude. Trouvez l&apos;épaisseur réelle t.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2, true thickness t = %3. Find the width h of the outcrop on the map.</source>
        <translation>Pente du terrain α = %1, pendage δ = %2, épaisseur réelle t = %3. Trouvez la largeur h de l&apos;affleurement sur la carte.</translation>
    </message>
    <message>
        <source>%1; map width h = w · cos α</source>
        <translation>%1&#xa0;; largeur sur la carte h = w · cos α</translation>
    </message>
    <message>
        <source>Map form, horizontal bed: t = %1</source>
        <translation>Forme de la carte, couche horizontale&#xa0;: t = %1</translation>
    </message>
    <message>
        <source>Block seen from the east</source>
        <translation>Bloc vu depuis l&apos;est</translation>
    </message>
    <message>
        <source>Horizontal bed: t = w · %1</source>
        <translation>Couche horizontale&#xa0;: t = w · %1</translation>
    </message>
    <message>
        <source>The block is seen from the west.</source>
        <translation>Le bloc est vu depuis l&apos;ouest.</translation>
    </message>
    <message>
        <source>Block seen from the west (the ground slopes west by %1° or more)</source>
        <translation>Bloc vu depuis l&apos;ouest (le terrain descend vers l&apos;ouest de %1° ou plus)</translation>
    </message>
    <message>
        <source>A horizontal bed: no dip direction</source>
        <translation>Couche horizontale&#xa0;: pas de sens du pendage</translation>
    </message>
    <message>
        <source>The front edge runs along the bed&apos;s trace on the ground: a traverse along the strike never leaves the bed, so the width along the front edge is not finite.</source>
        <translation>L&apos;arête avant suit la trace de la couche sur le terrain&#xa0;: un profil selon la direction ne quitte jamais la couche, la largeur le long de l&apos;arête avant n&apos;est donc pas finie.</translation>
    </message>
    <message>
        <source>Dip δ = %1 %2 (dip/dip direction %3)</source>
        <translation>Pendage δ = %1 %2 (pendage/sens du pendage %3)</translation>
    </message>
    <message>
        <source>Strike %1 by the right-hand rule (strike/dip %2)</source>
        <translation>Direction %1 selon la règle de la main droite (direction/pendage %2)</translation>
    </message>
    <message>
        <source>The front edge makes β = %1 with the strike</source>
        <translation>L&apos;arête avant fait β = %1 avec la direction</translation>
    </message>
    <message>
        <source>Along the front edge: t = w · |sin δ · cos α · sin β%1cos δ · sin α|</source>
        <translation>Le long de l&apos;arête avant&#xa0;: t = w · |sin δ · cos α · sin β%1cos δ · sin α|</translation>
    </message>
    <message>
        <source> = ∞: the front edge runs along the strike</source>
        <translation> = ∞&#xa0;: l&apos;arête avant suit la direction</translation>
    </message>
    <message>
        <source>Apparent dip on the front face</source>
        <translation>Pendage apparent sur la face avant</translation>
    </message>
    <message>
        <source>Apparent dip on the side face</source>
        <translation>Pendage apparent sur la face latérale</translation>
    </message>
    <message>
        <source>%1: none, the face lies in the vertical bed</source>
        <translation>%1&#xa0;: aucun, la face est dans le plan de la couche verticale</translation>
    </message>
    <message>
        <source>%1: 90°, the bed is vertical</source>
        <translation>%1&#xa0;: 90°, la couche est verticale</translation>
    </message>
    <message>
        <source>At right angles to the contacts: w⊥ = %1 / sin θ = %2 / sin %3 = %4, θ the angle between bed and ground; no traverse is shorter</source>
        <translation>Perpendiculairement aux contacts&#xa0;: w⊥ = %1 / sin θ = %2 / sin %3 = %4, θ l&apos;angle entre la couche et le terrain&#xa0;; aucun profil n&apos;est plus court</translation>
    </message>
    <message>
        <source>A vertical bed: it shows its whole dip on every face that does not run along its strike, and it has no vertical thickness.</source>
        <translation>Une couche verticale&#xa0;: elle montre son pendage entier sur toute face qui ne suit pas sa direction, et elle n&apos;a pas d&apos;épaisseur verticale.</translation>
    </message>
    <message>
        <source>A ground slope of 90°: the ground is a vertical cliff and the map width is 0.</source>
        <translation>Une pente du terrain de 90°&#xa0;: le terrain est une falaise verticale et la largeur sur la carte est 0.</translation>
    </message>
    <message>
        <source>towards %1</source>
        <translation>vers %1</translation>
    </message>
    <message>
        <source>%1: tan δa = tan δ · %2 = tan %3 · %4, δa = %5</source>
        <translation>%1&#xa0;: tan δa = tan δ · %2 = tan %3 · %4, δa = %5</translation>
    </message>
    <message>
        <source>Dip azimuth (degrees)</source>
        <translation>Azimut du pendage (degrés)</translation>
    </message>
    <message>
        <source>An angle counts as right when it lies within 1° of the expected value.</source>
        <translation>Un angle est juste s&apos;il s&apos;écarte de la valeur attendue d&apos;au plus 1°.</translation>
    </message>
    <message>
        <source>Dips are not negative.</source>
        <translation>Les pendages ne sont pas négatifs.</translation>
    </message>
    <message>
        <source>Find the apparent dip</source>
        <translation>Trouver le pendage apparent</translation>
    </message>
    <message>
        <source>Find the true dip</source>
        <translation>Trouver le pendage réel</translation>
    </message>
    <message>
        <source>Find the thickness, strike oblique</source>
        <translation>Trouver l&apos;épaisseur, direction oblique</translation>
    </message>
    <message>
        <source>On the front face the trace dips %1.</source>
        <translation>Sur la face avant, la trace plonge %1.</translation>
    </message>
    <message>
        <source>The bed dips %1, between the ends of the faces that the traces go down to.</source>
        <translation>La couche plonge %1, entre les extrémités des faces vers lesquelles descendent les traces.</translation>
    </message>
    <message>
        <source>%1 down to the north</source>
        <translation>%1 vers le nord</translation>
    </message>
    <message>
        <source>%1 down to the east</source>
        <translation>%1 vers l&apos;est</translation>
    </message>
    <message>
        <source>%1 down to the south</source>
        <translation>%1 vers le sud</translation>
    </message>
    <message>
        <source>%1 down to the west</source>
        <translation>%1 vers l&apos;ouest</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2. Along the front edge the outcrop is w = %3 wide. Find the true thickness t.</source>
        <translation>Pente du terrain α = %1, pendage δ = %2. Le long de l&apos;arête avant, l&apos;affleurement est large de w = %3. Trouvez l&apos;épaisseur réelle t.</translation>
    </message>
    <message>
        <source>Strike/dip %1 (right-hand rule)</source>
        <translation>Direction/pendage %1 (règle de la main droite)</translation>
    </message>
    <message>
        <source>Front face: AD %1</source>
        <translation>Face avant&#xa0;: PA %1</translation>
    </message>
    <message>
        <source>Side face: AD %1</source>
        <translation>Face latérale&#xa0;: PA %1</translation>
    </message>
    <message>
        <source>tan δa = tan δ · sin β, β the angle between the strike and the face</source>
        <translation>tan δa = tan δ · sin β, β l&apos;angle entre la direction et la face</translation>
    </message>
    <message>
        <source>tan δ = √(tan² δa front + tan² δa side): the two faces are vertical sections at right angles</source>
        <translation>tan δ = √(tan² δa avant + tan² δa latérale)&#xa0;: les deux faces sont des coupes verticales perpendiculaires entre elles</translation>
    </message>
    <message>
        <source>Ground slope α = %1, strike %2 by the right-hand rule, true dip δ = %3 (strike/dip %4). Find the apparent dip δa of the bed&apos;s trace on the front face, which runs west–east.</source>
        <translation>Pente du terrain α = %1, direction %2 selon la règle de la main droite, pendage réel δ = %3 (direction/pendage %4). Trouvez le pendage apparent δa de la trace de la couche sur la face avant, orientée ouest–est.</translation>
    </message>
    <message>
        <source>Ground slope α = %1. On the front face, which runs west–east, the bed&apos;s trace dips %2; on the side face, which runs south–north, it dips %3. Find the true dip δ.</source>
        <translation>Pente du terrain α = %1. Sur la face avant, orientée ouest–est, la trace de la couche plonge %2&#xa0;; sur la face latérale, orientée sud–nord, elle plonge %3. Trouvez le pendage réel δ.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2. Find the apparent dip δa of the bed&apos;s trace on the front face, which runs west–east.</source>
        <translation>Pente du terrain α = %1, pendage δ = %2. Trouvez le pendage apparent δa de la trace de la couche sur la face avant, orientée ouest–est.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2. Where do the bed&apos;s contacts cross the front edge of the ground? Mark both crossings.</source>
        <translation>Pente du terrain α = %1, pendage δ = %2. Où les contacts de la couche coupent-ils l&apos;arête avant du terrain&#xa0;? Marquez les deux intersections.</translation>
    </message>
    <message>
        <source>Predict the outcrop, then see</source>
        <translation>Prédire l&apos;affleurement, puis le voir</translation>
    </message>
    <message>
        <source>towards the north</source>
        <comment>the valley&apos;s floor falls</comment>
        <translation>vers le nord</translation>
    </message>
    <message>
        <source>towards the south</source>
        <comment>the valley&apos;s floor falls</comment>
        <translation>vers le sud</translation>
    </message>
    <message>
        <source>In which direction does the outcrop V?</source>
        <translation>Dans quel sens pointe le V de l&apos;affleurement&#xa0;?</translation>
    </message>
    <message>
        <source>The map shows a valley running south–north: its floor falls %1 %2, its sides rise at %3.</source>
        <translation>La carte montre une vallée orientée sud–nord&#xa0;: son fond descend de %1 %2, ses versants montent de %3.</translation>
    </message>
    <message>
        <source>A horizontal bed crosses it.</source>
        <translation>Une couche horizontale la traverse.</translation>
    </message>
    <message>
        <source>A bed of dip/dip direction %1 crosses it (the strike-and-dip symbol).</source>
        <translation>Une couche de pendage/sens du pendage %1 la traverse (le symbole de direction et pendage).</translation>
    </message>
    <message>
        <source>upstream</source>
        <comment>the outcrop&apos;s V points</comment>
        <translation>vers l&apos;amont</translation>
    </message>
    <message>
        <source>downstream</source>
        <comment>the outcrop&apos;s V points</comment>
        <translation>vers l&apos;aval</translation>
    </message>
    <message>
        <source>along the valley</source>
        <comment>the outcrop runs</comment>
        <translation>le long de la vallée</translation>
    </message>
    <message>
        <source>straight</source>
        <comment>the outcrop runs</comment>
        <translation>droit</translation>
    </message>
    <message>
        <source>no V: crosses obliquely</source>
        <translation>pas de V&#xa0;: traverse en biais</translation>
    </message>
    <message>
        <source>The outcrop Vs upstream.</source>
        <translation>L&apos;affleurement forme un V vers l&apos;amont.</translation>
    </message>
    <message>
        <source>The outcrop Vs downstream.</source>
        <translation>L&apos;affleurement forme un V vers l&apos;aval.</translation>
    </message>
    <message>
        <source>The outcrop runs along the valley.</source>
        <translation>L&apos;affleurement suit la vallée.</translation>
    </message>
    <message>
        <source>The outcrop runs straight.</source>
        <translation>L&apos;affleurement est droit.</translation>
    </message>
    <message>
        <source>The outcrop makes no V: it crosses the valley obliquely.</source>
        <translation>L&apos;affleurement ne forme pas de V&#xa0;: il traverse la vallée en biais.</translation>
    </message>
    <message>
        <source>The bed is horizontal: its outcrop follows the contours, which V upstream.</source>
        <translation>La couche est horizontale&#xa0;: son affleurement suit les courbes de niveau, qui forment un V vers l&apos;amont.</translation>
    </message>
    <message>
        <source>The bed is vertical: its outcrop is its strike line, straight on the map whatever the floor&apos;s fall.</source>
        <translation>La couche est verticale&#xa0;: son affleurement est sa ligne de direction, droite sur la carte quelle que soit la pente du fond.</translation>
    </message>
    <message>
        <source>Along the floor the bed dips %1° downstream, as steeply as the floor falls (%2°): it runs parallel to the floor.</source>
        <translation>Le long du fond, la couche plonge de %1° vers l&apos;aval, aussi fort que descend le fond (%2°)&#xa0;: elle est parallèle au fond.</translation>
    </message>
    <message>
        <source>Across the valley the bed dips %1°, more steeply than the sides rise (%2°): the outcrop crosses the valley obliquely, one arm up it and one down.</source>
        <translation>En travers de la vallée, la couche plonge de %1°, plus fort que ne montent les versants (%2°)&#xa0;: l&apos;affleurement traverse la vallée en biais, une branche vers l&apos;amont et l&apos;autre vers l&apos;aval.</translation>
    </message>
    <message>
        <source>Along the floor the bed dips %1° downstream, more steeply than the floor falls (%2°): the floor meets it farther downstream than the sides do.</source>
        <translation>Le long du fond, la couche plonge de %1° vers l&apos;aval, plus fort que ne descend le fond (%2°)&#xa0;: le fond la rencontre plus loin vers l&apos;aval que les versants.</translation>
    </message>
    <message>
        <source>Along the floor the bed dips %1° upstream, against the floor&apos;s fall of %2°: the floor meets it farther upstream than the sides do.</source>
        <translation>Le long du fond, la couche plonge de %1° vers l&apos;amont, à l&apos;inverse de la pente du fond de %2°&#xa0;: le fond la rencontre plus loin vers l&apos;amont que les versants.</translation>
    </message>
    <message>
        <source>Along the floor the bed dips %1° downstream, more gently than the floor falls (%2°): the floor meets it farther upstream than the sides do.</source>
        <translation>Le long du fond, la couche plonge de %1° vers l&apos;aval, moins fort que ne descend le fond (%2°)&#xa0;: le fond la rencontre plus loin vers l&apos;amont que les versants.</translation>
    </message>
    <message>
        <source>north</source>
        <comment>a compass point</comment>
        <translation>nord</translation>
    </message>
    <message>
        <source>south</source>
        <comment>a compass point</comment>
        <translation>sud</translation>
    </message>
    <message>
        <source>Rule of Vs: a horizontal bed follows the contours, which run along a level floor.</source>
        <translation>Règle des V&#xa0;: une couche horizontale suit les courbes de niveau, qui longent un fond plat.</translation>
    </message>
    <message>
        <source>Rule of Vs: a horizontal bed follows the contours, so its outcrop Vs upstream (%1).</source>
        <translation>Règle des V&#xa0;: une couche horizontale suit les courbes de niveau, son affleurement forme donc un V vers l&apos;amont (vers le %1).</translation>
    </message>
    <message>
        <source>Rule of Vs: the bed dips upstream, so its outcrop Vs upstream (%1).</source>
        <translation>Règle des V&#xa0;: la couche plonge vers l&apos;amont, son affleurement forme donc un V vers l&apos;amont (vers le %1).</translation>
    </message>
    <message>
        <source>Rule of Vs: the bed dips downstream more gently than the floor falls, so its outcrop Vs upstream (%1).</source>
        <translation>Règle des V&#xa0;: la couche plonge vers l&apos;aval moins fort que ne descend le fond, son affleurement forme donc un V vers l&apos;amont (vers le %1).</translation>
    </message>
    <message>
        <source>Rule of Vs: the bed dips downstream more steeply than the floor falls, so its outcrop Vs downstream (%1).</source>
        <translation>Règle des V&#xa0;: la couche plonge vers l&apos;aval plus fort que ne descend le fond, son affleurement forme donc un V vers l&apos;aval (vers le %1).</translation>
    </message>
    <message>
        <source>Rule of Vs: the bed dips downstream as steeply as the floor falls, so its outcrop runs along the valley.</source>
        <translation>Règle des V&#xa0;: la couche plonge vers l&apos;aval aussi fort que descend le fond, son affleurement suit donc la vallée.</translation>
    </message>
    <message>
        <source>Rule of Vs: a vertical bed&apos;s outcrop runs straight across the valley.</source>
        <translation>Règle des V&#xa0;: l&apos;affleurement d&apos;une couche verticale traverse la vallée en ligne droite.</translation>
    </message>
    <message>
        <source>Rule of Vs: the outcrop makes no V.</source>
        <translation>Règle des V&#xa0;: l&apos;affleurement ne forme pas de V.</translation>
    </message>
    <message>
        <source>Its contacts are vertical planes, which any ground cuts along their strike.</source>
        <translation>Ses contacts sont des plans verticaux, que tout terrain coupe selon leur direction.</translation>
    </message>
    <message>
        <source>Across the valley its apparent dip is %1, no gentler than the sides&apos; slope of %2: the outcrop crosses the valley obliquely, one arm up the valley and one down.</source>
        <translation>En travers de la vallée, son pendage apparent est de %1, pas plus faible que la pente des versants de %2&#xa0;: l&apos;affleurement traverse la vallée en biais, une branche vers l&apos;amont et l&apos;autre vers l&apos;aval.</translation>
    </message>
    <message>
        <source>Along the floor its apparent dip, %1, equals the floor&apos;s gradient: the bed is parallel to the floor.</source>
        <translation>Le long du fond, son pendage apparent, %1, est égal à la pente du fond&#xa0;: la couche est parallèle au fond.</translation>
    </message>
    <message>
        <source>Along the floor its apparent dip is %1 downstream, steeper than the floor&apos;s gradient of %2.</source>
        <translation>Le long du fond, son pendage apparent est de %1 vers l&apos;aval, plus fort que la pente du fond de %2.</translation>
    </message>
    <message>
        <source>Along the floor its apparent dip is %1 upstream, against the floor&apos;s fall of %2.</source>
        <translation>Le long du fond, son pendage apparent est de %1 vers l&apos;amont, à l&apos;inverse de la pente du fond de %2.</translation>
    </message>
    <message>
        <source>Along the floor its apparent dip is %1, gentler than the floor&apos;s gradient of %2.</source>
        <translation>Le long du fond, son pendage apparent est de %1, plus faible que la pente du fond de %2.</translation>
    </message>
    <message>
        <source>Ground: a valley, its sides sloping %1, its floor level</source>
        <translation>Terrain&#xa0;: une vallée, versants en pente de %1, fond plat</translation>
    </message>
    <message>
        <source>Ground: a valley, its sides sloping %1, its floor falling %2 towards the north (into the block)</source>
        <translation>Terrain&#xa0;: une vallée, versants en pente de %1, fond descendant de %2 vers le nord (dans le bloc)</translation>
    </message>
    <message>
        <source>Ground: a valley, its sides sloping %1, its floor falling %2 towards the south (towards the viewer)</source>
        <translation>Terrain&#xa0;: une vallée, versants en pente de %1, fond descendant de %2 vers le sud (vers l&apos;observateur)</translation>
    </message>
    <message>
        <source>The front edge bends at the valley&apos;s floor: the outcrop width along it has no single value, and no relation of a plane ground gives one.</source>
        <translation>L&apos;arête avant se brise au fond de la vallée&#xa0;: la largeur d&apos;affleurement le long de celle-ci n&apos;a pas de valeur unique, et aucune relation d&apos;un terrain plan n&apos;en donne une.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Problème %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Calculs</translation>
    </message>
    <message>
        <source>Answer: ____________</source>
        <translation>Réponse&#xa0;: ____________</translation>
    </message>
    <message>
        <source>Outcrop width and true thickness</source>
        <translation>Largeur d&apos;affleurement et épaisseur réelle</translation>
    </message>
    <message>
        <source>Name: ____________________</source>
        <translation>Nom&#xa0;: ____________________</translation>
    </message>
    <message>
        <source>Seed %1 · %2 problems · kind: %3 · difficulty: %4</source>
        <translation>Graine %1 · %2 problèmes · type&#xa0;: %3 · difficulté&#xa0;: %4</translation>
    </message>
    <message>
        <source>Korvalen worksheet, seed %1</source>
        <translation>Fiche d&apos;exercices Korvalen, graine %1</translation>
    </message>
    <message>
        <source>Student %1, problem %2</source>
        <translation>Élève %1, problème %2</translation>
    </message>
    <message>
        <source>With a ruler on the printed diagram: %1 mm along the front edge, %2 on the scale bar.</source>
        <translation>À la règle sur le bloc-diagramme imprimé&#xa0;: %1 mm le long de l&apos;arête avant, %2 sur la barre d&apos;échelle.</translation>
    </message>
    <message>
        <source>diagram units</source>
        <translation>unités du bloc-diagramme</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>Élève %1</translation>
    </message>
    <message>
        <source> · special cases</source>
        <translation> · cas particuliers</translation>
    </message>
    <message>
        <source> · class of %1</source>
        <translation> · classe de %1</translation>
    </message>
    <message>
        <source>Korvalen answer key, seed %1</source>
        <translation>Corrigé Korvalen, graine %1</translation>
    </message>
    <message>
        <source>Strike, dip and thickness</source>
        <translation>Direction, pendage et épaisseur</translation>
    </message>
    <message>
        <source>The rule of Vs</source>
        <translation>La règle des V</translation>
    </message>
</context>
<context>
    <name>korvalen::DrawingSaveDialog</name>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>Image BMP (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Type a name for the file; a name of blanks alone or with control characters cannot be saved</source>
        <translation>Saisissez un nom pour le fichier&#xa0;; un nom fait seulement d&apos;espaces ou contenant des caractères de contrôle ne peut pas être enregistré</translation>
    </message>
</context>
<context>
    <name>korvalen::ExplanationWindow</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Relation in use</source>
        <translation>Relation utilisée</translation>
    </message>
    <message>
        <source>Outcrop width from the relation</source>
        <translation>Largeur d&apos;affleurement d&apos;après la relation</translation>
    </message>
    <message>
        <source>Outcrop width measured on the diagram</source>
        <translation>Largeur d&apos;affleurement mesurée sur le bloc-diagramme</translation>
    </message>
    <message>
        <source>Vertical thickness</source>
        <translation>Épaisseur verticale</translation>
    </message>
    <message>
        <source>Map width</source>
        <translation>Largeur sur la carte</translation>
    </message>
    <message>
        <source>Special cases</source>
        <translation>Cas particuliers</translation>
    </message>
    <message>
        <source>Copy all texts</source>
        <translation>Copier tous les textes</translation>
    </message>
    <message>
        <source>Show the p&amp;lot</source>
        <translation>&amp;Afficher le graphique</translation>
    </message>
    <message>
        <source>Show the plot of outcrop width against dip</source>
        <translation>Afficher le graphique de la largeur d&apos;affleurement en fonction du pendage</translation>
    </message>
    <message>
        <source>Legend of the plot</source>
        <translation>Légende du graphique</translation>
    </message>
    <message>
        <source>Outcrop width against dip</source>
        <translation>Largeur d&apos;affleurement en fonction du pendage</translation>
    </message>
    <message>
        <source>C&amp;opy all</source>
        <translation>&amp;Copier tout</translation>
    </message>
    <message>
        <source>Apparent dips and the width at right angles to the contacts</source>
        <translation>Pendages apparents et largeur perpendiculaire aux contacts</translation>
    </message>
    <message>
        <source>Plot against the a&amp;zimuth</source>
        <translation>En &amp;fonction de l&apos;azimut</translation>
    </message>
    <message>
        <source>Plot the width along the front edge against the dip azimuth instead of the dip</source>
        <translation>Tracer la largeur le long de l&apos;arête avant en fonction de l&apos;azimut du pendage au lieu du pendage</translation>
    </message>
    <message>
        <source>Rule of Vs</source>
        <translation>Règle des V</translation>
    </message>
</context>
<context>
    <name>korvalen::GroundDialog</name>
    <message>
        <source>Ground</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>A &amp;valley instead of the plane</source>
        <translation>&amp;Une vallée au lieu du plan</translation>
    </message>
    <message>
        <source>The ground is a valley instead of the plane of the slope</source>
        <translation>Le terrain est une vallée au lieu du plan de la pente</translation>
    </message>
    <message>
        <source>Slope of the valley&apos;s sides in degrees</source>
        <translation>Pente des versants de la vallée en degrés</translation>
    </message>
    <message>
        <source>Gradient of the valley&apos;s floor in degrees</source>
        <translation>Pente du fond de la vallée en degrés</translation>
    </message>
    <message>
        <source>towards the north, into the block</source>
        <translation>vers le nord, dans le bloc</translation>
    </message>
    <message>
        <source>towards the south, towards the viewer</source>
        <translation>vers le sud, vers l&apos;observateur</translation>
    </message>
    <message>
        <source>The way the valley&apos;s floor falls</source>
        <translation>Sens dans lequel descend le fond de la vallée</translation>
    </message>
    <message>
        <source>&amp;Side slope:</source>
        <translation>Pente des &amp;versants&#xa0;:</translation>
    </message>
    <message>
        <source>Floor &amp;gradient:</source>
        <translation>&amp;Pente du fond&#xa0;:</translation>
    </message>
    <message>
        <source>The floor &amp;falls:</source>
        <translation>&amp;Le fond descend&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The block cannot show this valley from its view: a side or the floor would be seen from beneath, or the floor would fall below the block&apos;s base.</source>
        <translation>Le bloc ne peut pas montrer cette vallée depuis son point de vue&#xa0;: un versant ou le fond serait vu par en dessous, ou le fond descendrait sous la base du bloc.</translation>
    </message>
</context>
<context>
    <name>korvalen::PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>The same seed gives the same problems, so a whole class can work on them</source>
        <translation>La même graine donne les mêmes problèmes, toute une classe peut donc y travailler</translation>
    </message>
    <message>
        <source>Include special cases</source>
        <translation>Inclure les cas particuliers</translation>
    </message>
    <message>
        <source>Also settings that need a word of their own, such as a bed parallel to the ground, whose outcrop has no finite width</source>
        <translation>Aussi des réglages qui demandent une explication à part, comme une couche parallèle au terrain, dont l&apos;affleurement n&apos;a pas de largeur finie</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>No &amp;finite width</source>
        <translation>Pas de largeur &amp;finie</translation>
    </message>
    <message>
        <source>Answers that the outcrop has no finite width</source>
        <translation>Répond que l&apos;affleurement n&apos;a pas de largeur finie</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Show so&amp;lution</source>
        <translation>Voir la &amp;solution</translation>
    </message>
    <message>
        <source>&amp;New problem</source>
        <translation>&amp;Nouveau problème</translation>
    </message>
    <message>
        <source>Worked solution</source>
        <translation>Solution détaillée</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>As&amp;k for:</source>
        <translation>T&amp;ype de problème&#xa0;:</translation>
    </message>
    <message>
        <source>No end</source>
        <translation>Sans fin</translation>
    </message>
    <message>
        <source>Problems in the round</source>
        <translation>Problèmes de la série</translation>
    </message>
    <message>
        <source>After this many problems the round ends with a summary; 0 for no end</source>
        <translation>Après ce nombre de problèmes, la série se termine par un bilan&#xa0;; 0 pour ne pas finir</translation>
    </message>
    <message>
        <source>Restart r&amp;ound</source>
        <translation>Re&amp;commencer la série</translation>
    </message>
    <message>
        <source>Incl&amp;ude special cases</source>
        <translation>Inclure les c&amp;as particuliers</translation>
    </message>
    <message>
        <source>See&amp;d:</source>
        <translation>&amp;Graine&#xa0;:</translation>
    </message>
    <message>
        <source>D&amp;ifficulty:</source>
        <translation>&amp;Difficulté&#xa0;:</translation>
    </message>
    <message>
        <source>Pro&amp;blems in the round:</source>
        <translation>Problè&amp;mes de la série&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Your answer:</source>
        <translation>V&amp;otre réponse&#xa0;:</translation>
    </message>
    <message>
        <source>A practice round is open (score: %1 right of %2).</source>
        <translation>Une série d&apos;entraînement est en cours (score&#xa0;: %1 justes sur %2).</translation>
    </message>
    <message>
        <source>The summary of the last round has not been saved.</source>
        <translation>Le bilan de la dernière série n&apos;a pas été enregistré.</translation>
    </message>
</context>
<context>
    <name>korvalen::QuizDialog</name>
    <message>
        <source>Quiz for a learning platform</source>
        <translation>Test pour une plateforme d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Nombre de questions</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>The same seed and choices give the same quiz</source>
        <translation>La même graine et les mêmes choix donnent le même test</translation>
    </message>
    <message>
        <source>Include spe&amp;cial cases</source>
        <translation>&amp;Inclure les cas particuliers</translation>
    </message>
    <message>
        <source>Include special cases</source>
        <translation>Inclure les cas particuliers</translation>
    </message>
    <message>
        <source>quiz.xml</source>
        <translation>test.xml</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Browse for the file name</source>
        <translation>Rechercher le nom du fichier</translation>
    </message>
    <message>
        <source>&amp;Questions:</source>
        <translation>&amp;Questions&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Graine&#xa0;:</translation>
    </message>
    <message>
        <source>As&amp;k for:</source>
        <translation>&amp;Type de problème&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Difficulté&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Save quiz</source>
        <translation>Enregistrer le test</translation>
    </message>
    <message>
        <source>Moodle XML question bank (*.xml)</source>
        <translation>Banque de questions Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>Type or choose the name of the quiz&apos;s file</source>
        <translation>Saisissez ou choisissez le nom du fichier du test</translation>
    </message>
    <message>
        <source>Drawing the problems...</source>
        <translation>Dessin des problèmes...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Drawing problem %1 of %2...</source>
        <translation>Dessin du problème %1 sur %2...</translation>
    </message>
    <message>
        <source>The quiz could not be made; nothing was written.</source>
        <translation>Le test n&apos;a pas pu être fait&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Quiz saved as %1</source>
        <translation>Test enregistré sous %1</translation>
    </message>
</context>
<context>
    <name>korvalen::RoundSummary</name>
    <message>
        <source>End of the round</source>
        <translation>Fin de la série</translation>
    </message>
    <message>
        <source>Round settings and score</source>
        <translation>Réglages et score de la série</translation>
    </message>
    <message>
        <source>Problems of the round</source>
        <translation>Problèmes de la série</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>Enregistrer en &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answer given</source>
        <translation>Réponse donnée</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Save the round</source>
        <translation>Enregistrer la série</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tableau CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>korvalen::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version 1.1 September 2011</source>
        <translation>Version 1.1, septembre 2011</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Développement</translation>
    </message>
    <message>
        <source>The Korvalen team</source>
        <translation>L&apos;équipe Korvalen</translation>
    </message>
    <message>
        <source>Software developers</source>
        <translation>Développeurs du logiciel</translation>
    </message>
    <message>
        <source>Earth Sciences, Example University</source>
        <translation>Sciences de la Terre, Example University</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Courriel</translation>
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
        <translation>Longueur du trait d&apos;épaisseur&#xa0;: la distance entre les contacts de la couche, mesurée perpendiculairement à eux</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Ground Slope</source>
        <translation>Pente du terrain</translation>
    </message>
    <message>
        <source>Dip of bed</source>
        <translation>Pendage de la couche</translation>
    </message>
    <message>
        <source>Slope Direction</source>
        <translation>Sens de la pente</translation>
    </message>
    <message>
        <source>Left (West)</source>
        <translation>Gauche (ouest)</translation>
    </message>
    <message>
        <source>Right(East)</source>
        <translation>Droite (est)</translation>
    </message>
    <message>
        <source> Width of outcrop</source>
        <translation> Largeur d&apos;affleurement</translation>
    </message>
    <message>
        <source>Click to change outcrop width</source>
        <translation>Cliquez pour modifier la largeur d&apos;affleurement</translation>
    </message>
    <message>
        <source> True Thickness</source>
        <translation> Épaisseur réelle</translation>
    </message>
    <message>
        <source>Click to change TT</source>
        <translation>Cliquez pour modifier l&apos;épaisseur réelle</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pente</translation>
    </message>
    <message>
        <source>Dip</source>
        <translation>Pendage</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>What the slider sets: the ground slope or the dip of the bed</source>
        <translation>Ce que règle le curseur&#xa0;: la pente du terrain ou le pendage de la couche</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>The direction of what the slider sets: to the left (west) or to the right (east)</source>
        <translation>Le sens de ce que règle le curseur&#xa0;: vers la gauche (ouest) ou vers la droite (est)</translation>
    </message>
    <message>
        <source>Press Enter or Space to type the true thickness</source>
        <translation>Appuyez sur Entrée ou Espace pour saisir l&apos;épaisseur réelle</translation>
    </message>
    <message>
        <source>Press Enter or Space to type the width of the outcrop, from which the true thickness is worked out</source>
        <translation>Appuyez sur Entrée ou Espace pour saisir la largeur d&apos;affleurement, d&apos;où l&apos;épaisseur réelle est calculée</translation>
    </message>
    <message>
        <source>Block diagram</source>
        <translation>Bloc-diagramme</translation>
    </message>
    <message>
        <source>Length of the thickness line</source>
        <translation>Longueur du trait d&apos;épaisseur</translation>
    </message>
    <message>
        <source>Sets the dip of the bed, 0 to 90 degrees</source>
        <translation>Règle le pendage de la couche, de 0 à 90 degrés</translation>
    </message>
    <message>
        <source>Sets the ground slope, 0 to 90 degrees</source>
        <translation>Règle la pente du terrain, de 0 à 90 degrés</translation>
    </message>
    <message>
        <source>&amp;Save as BMP</source>
        <translation>Exporter en &amp;BMP</translation>
    </message>
    <message>
        <source>&amp;Terms Explained</source>
        <translation>Glossai&amp;re</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>Copier &amp;l&apos;image</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Explain</source>
        <translation>E&amp;xpliquer</translation>
    </message>
    <message>
        <source>Drawing saved as %1</source>
        <translation>Dessin enregistré sous «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>P&amp;ractice</source>
        <translation>S&apos;&amp;entraîner</translation>
    </message>
    <message>
        <source>&amp;Worksheet...</source>
        <translation>Fic&amp;he d&apos;exercices...</translation>
    </message>
    <message>
        <source>Quit Korvalen all the same?</source>
        <translation>Quitter Korvalen quand même&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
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
        <translation>Azimut du pendage</translation>
    </message>
    <message>
        <source>Dip azi&amp;muth: %1°</source>
        <translation>A&amp;zimut du pendage&#xa0;: %1°</translation>
    </message>
    <message>
        <source>%1 degrees clockwise from north, 90 east and 270 west. The arrow keys turn it by 1 degree, Page Up and Page Down by 15.</source>
        <translation>%1 degrés dans le sens des aiguilles d&apos;une montre depuis le nord, 90 à l&apos;est et 270 à l&apos;ouest. Les flèches le tournent de 1 degré, Page précédente et Page suivante de 15.</translation>
    </message>
    <message>
        <source>Map &amp;view</source>
        <translation>V&amp;ue en carte</translation>
    </message>
    <message>
        <source>&amp;Ground...</source>
        <translation>&amp;Terrain...</translation>
    </message>
    <message>
        <source>&amp;Quiz for a learning platform...</source>
        <translation>Test &amp;web...</translation>
    </message>
</context>
<context>
    <name>korvalen::TForm2</name>
    <message>
        <source>Explanation of Terms</source>
        <translation>Explication des termes</translation>
    </message>
</context>
<context>
    <name>korvalen::TOKBottomDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>korvalen::Tinputdlg</name>
    <message>
        <source>True Thickness</source>
        <translation>Épaisseur réelle</translation>
    </message>
    <message>
        <source>Width of Outcrop</source>
        <translation>Largeur d&apos;affleurement</translation>
    </message>
</context>
<context>
    <name>korvalen::WorksheetDialog</name>
    <message>
        <source>Worksheet</source>
        <translation>Fiche d&apos;exercices</translation>
    </message>
    <message>
        <source>Number of problems</source>
        <translation>Nombre de problèmes</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>The same seed and choices give the same sheet</source>
        <translation>La même graine et les mêmes choix donnent la même fiche</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Browse for the file name</source>
        <translation>Rechercher le nom du fichier</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>P&amp;roblèmes&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Graine&#xa0;:</translation>
    </message>
    <message>
        <source>As&amp;k for:</source>
        <translation>&amp;Type de problème&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Difficulté&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Save worksheet</source>
        <translation>Enregistrer la fiche d&apos;exercices</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Type or choose the name of the worksheet&apos;s file</source>
        <translation>Saisissez ou choisissez le nom du fichier de la fiche d&apos;exercices</translation>
    </message>
    <message>
        <source>Drawing the problems...</source>
        <translation>Dessin des problèmes...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Drawing problem %1 of %2...</source>
        <translation>Dessin du problème %1 sur %2...</translation>
    </message>
    <message>
        <source>Worksheet saved as %1</source>
        <translation>Fiche d&apos;exercices enregistrée sous %1</translation>
    </message>
    <message>
        <source>worksheet.pdf</source>
        <translation>fiche_exercices.pdf</translation>
    </message>
    <message>
        <source>Include special cases</source>
        <translation>Inclure les cas particuliers</translation>
    </message>
    <message>
        <source>One sheet</source>
        <translation>Une fiche</translation>
    </message>
    <message>
        <source>Students in the class</source>
        <translation>Élèves de la classe</translation>
    </message>
    <message>
        <source>A sheet with problems of its own for each student; 0 for one sheet</source>
        <translation>Une fiche avec ses propres problèmes pour chaque élève&#xa0;; 0 pour une seule fiche</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>After the problems</source>
        <translation>Après les problèmes</translation>
    </message>
    <message>
        <source>In a file of its own</source>
        <translation>Dans un fichier à part</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Omis</translation>
    </message>
    <message>
        <source>S&amp;tudents:</source>
        <translation>É&amp;lèves&#xa0;:</translation>
    </message>
    <message>
        <source>Answer ke&amp;y:</source>
        <translation>&amp;Corrigé&#xa0;:</translation>
    </message>
    <message>
        <source>Worksheet saved as %1, its answer key as %2</source>
        <translation>Fiche d&apos;exercices enregistrée sous %1, son corrigé sous %2</translation>
    </message>
    <message>
        <source>The worksheet could not be made; nothing was written.</source>
        <translation>La fiche d&apos;exercices n&apos;a pas pu être faite&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Include spe&amp;cial cases</source>
        <translation>&amp;Inclure les cas particuliers</translation>
    </message>
    <message>
        <source>A &amp;map beside each diagram</source>
        <translation>Une carte à côté de chaque &amp;bloc-diagramme</translation>
    </message>
    <message>
        <source>Put the map of the ground surface beside each diagram</source>
        <translation>Mettre la carte de la surface du terrain à côté de chaque bloc-diagramme</translation>
    </message>
    <message>
        <source>Form of the worksheet</source>
        <translation>Format de la fiche d&apos;exercices</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Accessible web page (HTML)</source>
        <translation>Page web accessible (HTML)</translation>
    </message>
    <message>
        <source>For screen readers: each figure described in words; prints like the PDF</source>
        <translation>Pour les lecteurs d&apos;écran&#xa0;: chaque figure décrite en mots&#xa0;; s&apos;imprime comme le PDF</translation>
    </message>
    <message>
        <source>Fo&amp;rm:</source>
        <translation>F&amp;ormat&#xa0;:</translation>
    </message>
    <message>
        <source>Web page (*.html *.htm)</source>
        <translation>Page web (*.html *.htm)</translation>
    </message>
</context>
<context>
    <name>web</name>
    <message>
        <source>Save as PNG</source>
        <translation>Enregistrer en PNG</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>the menu&apos;s choice of the page&apos;s language</comment>
        <translation>Langue</translation>
    </message>
</context>
</TS>
