<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>DiagramAnnotation</name>
    <message>
        <source> TT %1</source>
        <comment>true thickness</comment>
        <translation> EV %1</translation>
    </message>
    <message>
        <source>OW %1</source>
        <comment>outcrop width</comment>
        <translation>LA %1</translation>
    </message>
    <message>
        <source>AD %1</source>
        <comment>apparent dip</comment>
        <translation>MA %1</translation>
    </message>
</context>
<context>
    <name>DiagramTexts</name>
    <message>
        <source>Slope : %1</source>
        <translation>Declividade: %1</translation>
    </message>
    <message>
        <source>Dip : %1</source>
        <translation>Mergulho: %1</translation>
    </message>
    <message>
        <source>Ground Slope - %1</source>
        <translation>Declividade do terreno – %1</translation>
    </message>
    <message>
        <source>Dip of bed - %1</source>
        <translation>Mergulho da camada – %1</translation>
    </message>
    <message>
        <source>True Thickness   : %1</source>
        <translation>Espessura verdadeira: %1</translation>
    </message>
    <message>
        <source>Width of Outcrop : %1</source>
        <translation>Largura de aflor.: %1</translation>
    </message>
    <message>
        <source>Set Dip Direction</source>
        <translation>Escolher o sentido do mergulho</translation>
    </message>
    <message>
        <source>Set Slope Direction</source>
        <translation>Escolher o sentido da declividade</translation>
    </message>
    <message>
        <source>to the west</source>
        <translation>para oeste</translation>
    </message>
    <message>
        <source>to the east</source>
        <translation>para leste</translation>
    </message>
    <message>
        <source>Ground slope %1 %2, dip %3 %4, true thickness %5, outcrop width %6</source>
        <translation>Declividade do terreno %1 %2, mergulho %3 %4, espessura verdadeira %5, largura de afloramento %6</translation>
    </message>
    <message>
        <source>(horizontal bed)</source>
        <translation>(camada horizontal)</translation>
    </message>
    <message>
        <source>%1, block seen from the west</source>
        <translation>%1, bloco visto do oeste</translation>
    </message>
    <message>
        <source>varies</source>
        <comment>the outcrop width along a front edge across a valley</comment>
        <translation>variável</translation>
    </message>
</context>
<context>
    <name>DrawingPrint</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a file or printer name in quotes</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>a impressora</translation>
    </message>
    <message>
        <source>Cannot print: there is no drawing yet</source>
        <translation>Não é possível imprimir: ainda não há desenho</translation>
    </message>
    <message>
        <source>Cannot print to %1</source>
        <translation>Não é possível imprimir em %1</translation>
    </message>
    <message>
        <source>Cannot finish printing to %1</source>
        <translation>Não foi possível concluir a impressão em %1</translation>
    </message>
</context>
<context>
    <name>EntryTexts</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” não é um valor inteiro válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>“%1” não é um valor decimal válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid outcrop width: the true thickness derived from it does not fit a 32-bit integer</source>
        <translation>“%1” não é uma largura de afloramento válida: a espessura verdadeira obtida dela não cabe em um inteiro de 32 bits</translation>
    </message>
</context>
<context>
    <name>FigureDescriptions</name>
    <message>
        <source>Block diagram: %1</source>
        <comment>a worksheet figure&apos;s text for screen readers, %1 its givens</comment>
        <translation>Bloco-diagrama: %1</translation>
    </message>
    <message>
        <source>%1: the valley&apos;s contours, the strike-and-dip symbol, an arrow down the floor and the bed&apos;s outcrop</source>
        <comment>%1 the map&apos;s name</comment>
        <translation>%1: as curvas de nível do vale, o símbolo de direção e mergulho, uma seta descendo pelo fundo e o afloramento da camada</translation>
    </message>
    <message>
        <source>%1: the valley&apos;s contours, the strike-and-dip symbol and an arrow down the floor</source>
        <comment>%1 the map&apos;s name</comment>
        <translation>%1: as curvas de nível do vale, o símbolo de direção e mergulho e uma seta descendo pelo fundo</translation>
    </message>
    <message>
        <source>Block diagram of the valley with the bed&apos;s outcrop drawn</source>
        <translation>Bloco-diagrama do vale com o afloramento da camada desenhado</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. The picture is too large for a BMP file</source>
        <translation>Não é possível gravar o arquivo “%1”. A imagem é grande demais para um arquivo BMP</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Não é possível gravar o arquivo “%1”. %2</translation>
    </message>
    <message>
        <source>The system gave no reason</source>
        <translation>O sistema não informou o motivo</translation>
    </message>
    <message>
        <source>The device takes no more bytes</source>
        <translation>O dispositivo não aceita mais bytes</translation>
    </message>
    <message>
        <source>No program opened the pipe for reading within %1 seconds</source>
        <translation>Nenhum programa abriu o pipe para leitura em %1 segundos</translation>
    </message>
    <message>
        <source>A PNG needs a drawing of at least 1x1</source>
        <translation>Um PNG precisa de um desenho de pelo menos 1×1 pixel</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não é possível criar o arquivo “%1”. %2</translation>
    </message>
    <message>
        <source>It is neither a regular file nor a character device or pipe</source>
        <translation>Não é um arquivo comum, nem um dispositivo de caracteres, nem um pipe</translation>
    </message>
    <message>
        <source>: the folder does not allow the new file to be written beside the old one, which is kept unchanged</source>
        <translation>: a pasta não permite gravar o arquivo novo ao lado do antigo, que fica inalterado</translation>
    </message>
    <message>
        <source>The file&apos;s name is empty</source>
        <translation>O nome do arquivo está vazio</translation>
    </message>
    <message>
        <source>It lies in /proc, the system&apos;s view of its processes, where no file can be made or replaced</source>
        <translation>Está em /proc, a visão do sistema sobre seus processos, onde nenhum arquivo pode ser criado ou substituído</translation>
    </message>
    <message>
        <source>It lies in /sys or another of the system&apos;s own file systems, where no file can be made or replaced</source>
        <translation>Está em /sys ou em outro dos sistemas de arquivos próprios do sistema, onde nenhum arquivo pode ser criado ou substituído</translation>
    </message>
    <message>
        <source>It is the same file as &quot;%1&quot;, which cannot hold both</source>
        <translation>É o mesmo arquivo que “%1”, que não pode conter os dois</translation>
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
        <translation>Mapa da superfície do terreno</translation>
    </message>
    <message>
        <source>The bed does not cross the front edge.</source>
        <comment>the map&apos;s values as text, the bed missing the front edge</comment>
        <translation>A camada não corta a aresta frontal.</translation>
    </message>
    <message>
        <source>h varies</source>
        <comment>the front edge&apos;s map length across a valley where the outcrop meets the edge in more than one stretch</comment>
        <translation>h variável</translation>
    </message>
    <message>
        <source>Δz varies</source>
        <comment>the contacts&apos; difference in elevation on a valley&apos;s front edge where the outcrop meets the edge in more than one stretch</comment>
        <translation>Δz variável</translation>
    </message>
</context>
<context>
    <name>PageAccessTexts</name>
    <message>
        <source>Press and hold L, Enter or Space to label the bed at its middle with its outcrop width and true thickness; letting go takes the labels away.</source>
        <translation>Mantenha pressionada a tecla L, Enter ou Espaço para rotular a camada no meio com a largura de afloramento e a espessura verdadeira; ao soltá-la, os rótulos somem.</translation>
    </message>
    <message>
        <source>The bed is labelled with its outcrop width and true thickness.</source>
        <translation>A camada está rotulada com a largura de afloramento e a espessura verdadeira.</translation>
    </message>
    <message>
        <source>The labels are taken away.</source>
        <translation>Os rótulos foram removidos.</translation>
    </message>
    <message>
        <source>The drawing shows no bed to label.</source>
        <translation>O desenho não mostra nenhuma camada para rotular.</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>Seed %1, problem %2 of %3</source>
        <translation>Semente %1, problema %2 de %3</translation>
    </message>
    <message>
        <source>Seed %1, problem %2</source>
        <translation>Semente %1, problema %2</translation>
    </message>
    <message>
        <source>Score: %1 right of %2</source>
        <translation>Pontuação: %1 certas de %2</translation>
    </message>
    <message>
        <source>The score keeps your first answer to this problem, which was right.</source>
        <translation>A pontuação guarda sua primeira resposta a este problema, que estava certa.</translation>
    </message>
    <message>
        <source>The score keeps your first answer to this problem, which was wrong.</source>
        <translation>A pontuação guarda sua primeira resposta a este problema, que estava errada.</translation>
    </message>
    <message>
        <source>The score counts this problem as not right: its solution was shown before an answer.</source>
        <translation>A pontuação conta este problema como não acertado: a solução foi mostrada antes de uma resposta.</translation>
    </message>
    <message>
        <source>right</source>
        <translation>certa</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>errada</translation>
    </message>
    <message>
        <source>solution shown</source>
        <translation>solução mostrada</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>não respondido</translation>
    </message>
    <message>
        <source>Drag the two markers along the front edge to where the bed&apos;s contacts cross it, then check. The arrow keys move the chosen marker (with Shift by 10 pixels), Space chooses the other.</source>
        <translation>Arraste os dois marcadores ao longo da aresta frontal até onde os contatos da camada a cortam e depois verifique. As setas movem o marcador escolhido (com Shift, 10 pixels), Espaço escolhe o outro.</translation>
    </message>
    <message>
        <source>near crossing off by %1 px (%2 %), far crossing off by %3 px (%4 %)</source>
        <translation>interseção próxima desviada em %1 px (%2 %), interseção distante desviada em %3 px (%4 %)</translation>
    </message>
    <message>
        <source>Right: %1; each counts within %2 px.</source>
        <translation>Certa: %1; cada uma conta até %2 px.</translation>
    </message>
    <message>
        <source>Wrong: %1; each counts within %2 px.</source>
        <translation>Errada: %1; cada uma conta até %2 px.</translation>
    </message>
    <message>
        <source>%1 px (%2 %)</source>
        <translation>%1 px (%2 %)</translation>
    </message>
    <message>
        <source>Carried up from the section at the dip, the bed&apos;s contacts meet the ground&apos;s front edge where the outcrop begins and ends; they lie the outcrop width apart:</source>
        <translation>Prolongados para cima a partir da seção segundo o mergulho, os contatos da camada encontram a aresta frontal do terreno onde o afloramento começa e termina; eles estão afastados pela largura de afloramento:</translation>
    </message>
    <message>
        <source>On the block the contacts cross the edge %1 px apart, your markers were %2 px apart.</source>
        <translation>No bloco os contatos cortam a aresta a %1 px um do outro; seus marcadores estavam a %2 px.</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>outcrop width</source>
        <translation>largura de afloramento</translation>
    </message>
    <message>
        <source>true thickness</source>
        <translation>espessura verdadeira</translation>
    </message>
    <message>
        <source>true thickness from a map</source>
        <translation>espessura verdadeira pelo mapa</translation>
    </message>
    <message>
        <source>width on a map</source>
        <translation>largura no mapa</translation>
    </message>
    <message>
        <source>apparent dip</source>
        <translation>mergulho aparente</translation>
    </message>
    <message>
        <source>true dip</source>
        <translation>mergulho verdadeiro</translation>
    </message>
    <message>
        <source>predicted outcrop</source>
        <translation>afloramento previsto</translation>
    </message>
    <message>
        <source>thickness, strike oblique</source>
        <translation>espessura, direção oblíqua</translation>
    </message>
    <message>
        <source>Korvalen %1/%2 – %3 (seed %4)</source>
        <translation>Korvalen %1/%2 – %3 (semente %4)</translation>
    </message>
    <message>
        <source>Block diagram of the problem: %1</source>
        <translation>Bloco-diagrama do problema: %1</translation>
    </message>
</context>
<context>
    <name>ServeWords</name>
    <message>
        <source>Korvalen must be opened from a web server</source>
        <comment>the page&apos;s heading where it was opened as a file</comment>
        <translation>O Korvalen deve ser aberto a partir de um servidor web</translation>
    </message>
    <message>
        <source>This page was opened as a file. A browser loads the program behind it and the terms document only from a web server, so its controls are hidden here.</source>
        <comment>why the page opened as a file shows no controls</comment>
        <translation>Esta página foi aberta como arquivo. Um navegador só carrega o programa por trás dela e a explicação dos termos a partir de um servidor web, por isso seus controles estão ocultos aqui.</translation>
    </message>
    <message>
        <source>Serve the page&apos;s folder and open its address: run %1 in the folder and open %2, or, in the program&apos;s sources, run %3 and open %4.</source>
        <comment>%1 and %3 are commands, %2 and %4 addresses</comment>
        <translation>Sirva a pasta da página e abra o endereço: execute %1 na pasta e abra %2 ou, no código-fonte do programa, execute %3 e abra %4.</translation>
    </message>
</context>
<context>
    <name>TeachingTexts</name>
    <message>
        <source>Ask for</source>
        <translation>O que calcular</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>towards the left (west)</source>
        <translation>para a esquerda (oeste)</translation>
    </message>
    <message>
        <source>towards the right (east)</source>
        <translation>para a direita (leste)</translation>
    </message>
    <message>
        <source>0° (level ground)</source>
        <translation>0° (terreno plano)</translation>
    </message>
    <message>
        <source>0° (horizontal bed)</source>
        <translation>0° (camada horizontal)</translation>
    </message>
    <message>
        <source>The bed is parallel to the ground surface: its outcrop has no finite width, and the block shows only what lies inside it.</source>
        <translation>A camada é paralela à superfície do terreno: seu afloramento não tem largura finita, e o bloco mostra apenas o que fica dentro dela.</translation>
    </message>
    <message>
        <source>The outcrop reaches past the block: the width shown (%1) is only the part on the block; the full width is %2.</source>
        <translation>O afloramento ultrapassa o bloco: a largura mostrada (%1) é só a parte sobre o bloco; a largura completa é %2.</translation>
    </message>
    <message>
        <source>not finite</source>
        <translation>não finita</translation>
    </message>
    <message>
        <source>A vertical bed: w = t / cos α (both forms of the relation agree), and it has no vertical thickness.</source>
        <translation>Uma camada vertical: w = t / cos α (as duas formas da relação coincidem), e ela não tem espessura vertical.</translation>
    </message>
    <message>
        <source>A ground slope of 90°: the ground is a vertical cliff, w = t / cos δ and the map width is 0.</source>
        <translation>Uma declividade do terreno de 90°: o terreno é um paredão vertical, w = t / cos δ e a largura no mapa é 0.</translation>
    </message>
    <message>
        <source>A thickness of 0: the two contacts coincide, the bed is drawn as a single line and its outcrop has no width.</source>
        <translation>Uma espessura de 0: os dois contatos coincidem, a camada é desenhada como uma única linha e seu afloramento não tem largura.</translation>
    </message>
    <message>
        <source>A negative thickness: the upper contact is drawn on the other side of the lower one, as a bed %1 thick; the numbers use that size.</source>
        <translation>Uma espessura negativa: o contato superior é desenhado do outro lado do inferior, como uma camada de %1 de espessura; os números usam esse valor.</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explicação</translation>
    </message>
    <message>
        <source>Ground slope α = %1</source>
        <translation>Declividade do terreno α = %1</translation>
    </message>
    <message>
        <source>Dip δ = %1</source>
        <translation>Mergulho δ = %1</translation>
    </message>
    <message>
        <source>True thickness t = %1</source>
        <translation>Espessura verdadeira t = %1</translation>
    </message>
    <message>
        <source>Slope and dip point the same way</source>
        <translation>A declividade e o mergulho apontam para o mesmo lado</translation>
    </message>
    <message>
        <source>Slope and dip point opposite ways</source>
        <translation>A declividade e o mergulho apontam para lados opostos</translation>
    </message>
    <message>
        <source>The ground is level</source>
        <translation>O terreno é plano</translation>
    </message>
    <message>
        <source>Same direction: t = w · %1</source>
        <translation>Mesmo sentido: t = w · %1</translation>
    </message>
    <message>
        <source>Opposite directions: t = w · %1</source>
        <translation>Sentidos opostos: t = w · %1</translation>
    </message>
    <message>
        <source>Level ground: t = w · %1</source>
        <translation>Terreno plano: t = w · %1</translation>
    </message>
    <message>
        <source>: sin %1 = 0, no finite width</source>
        <translation>: sin %1 = 0, sem largura finita</translation>
    </message>
    <message>
        <source>Measured on the diagram: %1</source>
        <translation>Medida no bloco-diagrama: %1</translation>
    </message>
    <message>
        <source> (the part on the block; full width %1)</source>
        <translation> (a parte sobre o bloco; largura completa %1)</translation>
    </message>
    <message>
        <source> (whole-pixel construction: %1%2)</source>
        <translation> (construção em pixels inteiros: %1%2)</translation>
    </message>
    <message>
        <source>Vertical thickness: none (the bed is vertical)</source>
        <translation>Espessura vertical: nenhuma (a camada é vertical)</translation>
    </message>
    <message>
        <source>Vertical thickness v = %1 / cos δ = %2 / cos %3 = %4</source>
        <translation>Espessura vertical v = %1 / cos δ = %2 / cos %3 = %4</translation>
    </message>
    <message>
        <source>Map width h = w · cos α = %1 · cos %2 = %3</source>
        <translation>Largura no mapa h = w · cos α = %1 · cos %2 = %3</translation>
    </message>
    <message>
        <source>Dip δ (degrees)</source>
        <translation>Mergulho δ (graus)</translation>
    </message>
    <message>
        <source>Outcrop width w (pixels)</source>
        <translation>Largura de afloramento w (pixels)</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>Relação</translation>
    </message>
    <message>
        <source>Measured on the diagram</source>
        <translation>Medida no bloco-diagrama</translation>
    </message>
    <message>
        <source>Measured, only part of the outcrop on the block</source>
        <translation>Medida, só parte do afloramento no bloco</translation>
    </message>
    <message>
        <source>Current dip</source>
        <translation>Mergulho atual</translation>
    </message>
    <message>
        <source>An answer counts as right when it lies within 1 pixel or 2 % of the expected value, whichever is larger.</source>
        <translation>Uma resposta conta como certa se estiver a no máximo 1 pixel ou 2 % do valor esperado, o que for maior.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2, true thickness t = %3. Find the outcrop width w.</source>
        <translation>Declividade do terreno α = %1, mergulho δ = %2, espessura verdadeira t = %3. Encontre a largura de afloramento w.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2, outcrop width w = %3. Find the true thickness t.</source>
        <translation>Declividade do terreno α = %1, mergulho δ = %2, largura de afloramento w = %3. Encontre a espessura verdadeira t.</translation>
    </message>
    <message>
        <source>Right: %1 lies within %2 of %3.</source>
        <translation>Certa: %1 está a no máximo %2 de %3.</translation>
    </message>
    <message>
        <source>Wrong: %1 is %2 away from %3; an answer counts within %4.</source>
        <translation>Errada: %1 está a %2 de %3; uma resposta conta até %4.</translation>
    </message>
    <message>
        <source>Type a number as your answer.</source>
        <translation>Digite um número como resposta.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number.</source>
        <translation>“%1” não é um número.</translation>
    </message>
    <message>
        <source>Widths and thicknesses are not negative.</source>
        <translation>Larguras e espessuras não são negativas.</translation>
    </message>
    <message>
        <source>Wrong: the bed is parallel to the ground, so its outcrop has no finite width.</source>
        <translation>Errada: a camada é paralela ao terreno, por isso seu afloramento não tem largura finita.</translation>
    </message>
    <message>
        <source>Right: the bed is parallel to the ground, so its outcrop has no finite width.</source>
        <translation>Certa: a camada é paralela ao terreno, por isso seu afloramento não tem largura finita.</translation>
    </message>
    <message>
        <source>Wrong: the answer has a finite value, %1.</source>
        <translation>Errada: a resposta tem um valor finito, %1.</translation>
    </message>
    <message>
        <source>Ground slope %1</source>
        <translation>Declividade do terreno %1</translation>
    </message>
    <message>
        <source>Dip %1</source>
        <translation>Mergulho %1</translation>
    </message>
    <message>
        <source>t = w · %1 = %2 · %3 = %4</source>
        <translation>t = w · %1 = %2 · %3 = %4</translation>
    </message>
    <message>
        <source>no finite width</source>
        <translation>sem largura finita</translation>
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
        <translation>Resposta: %1</translation>
    </message>
    <message>
        <source>Level ground only</source>
        <translation>Só terreno plano</translation>
    </message>
    <message>
        <source>Slope and dip the same way</source>
        <translation>Mergulho a favor da declividade</translation>
    </message>
    <message>
        <source>Slope and dip opposite ways</source>
        <translation>Mergulho contra a declividade</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Misto</translation>
    </message>
    <message>
        <source>Find the outcrop width</source>
        <translation>Calcular a largura de afloramento</translation>
    </message>
    <message>
        <source>Find the true thickness</source>
        <translation>Calcular a espessura verdadeira</translation>
    </message>
    <message>
        <source>Map form, same direction: t = %1</source>
        <translation>Forma do mapa, mesmo sentido: t = %1</translation>
    </message>
    <message>
        <source>Map form, opposite directions: t = %1</source>
        <translation>Forma do mapa, sentidos opostos: t = %1</translation>
    </message>
    <message>
        <source>Map form, level ground (Δz = 0): t = %1</source>
        <translation>Forma do mapa, terreno plano (Δz = 0): t = %1</translation>
    </message>
    <message>
        <source>From the map, with the relation&apos;s width w = %4: h = w · cos α = %1 and Δz = w · sin α = %2, so %3, as the slope form gives.</source>
        <translation>Pelo mapa, com a largura da relação w = %4: h = w · cos α = %1 e Δz = w · sin α = %2, portanto %3, como dá a forma da declividade.</translation>
    </message>
    <message>
        <source>Slope form: w = √(h² + Δz²) = %1, t = w · %2 = %3, the same.</source>
        <translation>Forma da declividade: w = √(h² + Δz²) = %1, t = w · %2 = %3, o mesmo.</translation>
    </message>
    <message>
        <source>Check by the map form: Δz = w · sin α = %1, %2.</source>
        <translation>Verificação pela forma do mapa: Δz = w · sin α = %1, %2.</translation>
    </message>
    <message>
        <source>Find the true thickness from a map</source>
        <translation>Calcular a espessura pelo mapa</translation>
    </message>
    <message>
        <source>Find the width on a map</source>
        <translation>Calcular a largura no mapa</translation>
    </message>
    <message>
        <source>A horizontal bed: its vertical thickness equals its true thickness. On sloping ground the diagram draws its outcrop as a band across the slope, w = t / sin α wide.</source>
        <translation>Uma camada horizontal: sua espessura vertical é igual à espessura verdadeira. Em terreno inclinado o bloco-diagrama desenha seu afloramento como uma faixa através da encosta, de largura w = t / sin α.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2. On the map the outcrop is h = %3 wide, and its contacts lie Δz = %4 apart in height. Find the true thickness t.</source>
        <translation>Declividade do terreno α = %1, mergulho δ = %2. No mapa o afloramento tem h = %3 de largura, e seus contatos estão a Δz = %4 de diferença de altura. Encontre a espessura verdadeira t.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2, true thickness t = %3. Find the width h of the outcrop on the map.</source>
        <translation>Declividade do terreno α = %1, mergulho δ = %2, espessura verdadeira t = %3. Encontre a largura h do afloramento no mapa.</translation>
    </message>
    <message>
        <source>%1; map width h = w · cos α</source>
        <translation>%1; largura no mapa h = w · cos α</translation>
    </message>
    <message>
        <source>Map form, horizontal bed: t = %1</source>
        <translation>Forma do mapa, camada horizontal: t = %1</translation>
    </message>
    <message>
        <source>Block seen from the east</source>
        <translation>Bloco visto do leste</translation>
    </message>
    <message>
        <source>Horizontal bed: t = w · %1</source>
        <translation>Camada horizontal: t = w · %1</translation>
    </message>
    <message>
        <source>The block is seen from the west.</source>
        <translation>O bloco é visto do oeste.</translation>
    </message>
    <message>
        <source>Block seen from the west (the ground slopes west by %1° or more)</source>
        <translation>Bloco visto do oeste (o terreno desce para oeste %1° ou mais)</translation>
    </message>
    <message>
        <source>A horizontal bed: no dip direction</source>
        <translation>Camada horizontal: sem sentido do mergulho</translation>
    </message>
    <message>
        <source>The front edge runs along the bed&apos;s trace on the ground: a traverse along the strike never leaves the bed, so the width along the front edge is not finite.</source>
        <translation>A aresta frontal segue o traço da camada no terreno: um perfil ao longo da direção nunca sai da camada, por isso a largura ao longo da aresta frontal não é finita.</translation>
    </message>
    <message>
        <source>Dip δ = %1 %2 (dip/dip direction %3)</source>
        <translation>Mergulho δ = %1 %2 (mergulho/sentido do mergulho %3)</translation>
    </message>
    <message>
        <source>Strike %1 by the right-hand rule (strike/dip %2)</source>
        <translation>Direção %1 pela regra da mão direita (direção/mergulho %2)</translation>
    </message>
    <message>
        <source>The front edge makes β = %1 with the strike</source>
        <translation>A aresta frontal forma β = %1 com a direção</translation>
    </message>
    <message>
        <source>Along the front edge: t = w · |sin δ · cos α · sin β%1cos δ · sin α|</source>
        <translation>Ao longo da aresta frontal: t = w · |sin δ · cos α · sin β%1cos δ · sin α|</translation>
    </message>
    <message>
        <source> = ∞: the front edge runs along the strike</source>
        <translation> = ∞: a aresta frontal segue a direção</translation>
    </message>
    <message>
        <source>Apparent dip on the front face</source>
        <translation>Mergulho aparente na face frontal</translation>
    </message>
    <message>
        <source>Apparent dip on the side face</source>
        <translation>Mergulho aparente na face lateral</translation>
    </message>
    <message>
        <source>%1: none, the face lies in the vertical bed</source>
        <translation>%1: nenhum, a face está no plano da camada vertical</translation>
    </message>
    <message>
        <source>%1: 90°, the bed is vertical</source>
        <translation>%1: 90°, a camada é vertical</translation>
    </message>
    <message>
        <source>At right angles to the contacts: w⊥ = %1 / sin θ = %2 / sin %3 = %4, θ the angle between bed and ground; no traverse is shorter</source>
        <translation>Perpendicular aos contatos: w⊥ = %1 / sin θ = %2 / sin %3 = %4, θ o ângulo entre a camada e o terreno; nenhum perfil é mais curto</translation>
    </message>
    <message>
        <source>A vertical bed: it shows its whole dip on every face that does not run along its strike, and it has no vertical thickness.</source>
        <translation>Uma camada vertical: mostra o mergulho inteiro em toda face que não segue sua direção, e não tem espessura vertical.</translation>
    </message>
    <message>
        <source>A ground slope of 90°: the ground is a vertical cliff and the map width is 0.</source>
        <translation>Uma declividade do terreno de 90°: o terreno é um paredão vertical e a largura no mapa é 0.</translation>
    </message>
    <message>
        <source>towards %1</source>
        <translation>para %1</translation>
    </message>
    <message>
        <source>%1: tan δa = tan δ · %2 = tan %3 · %4, δa = %5</source>
        <translation>%1: tan δa = tan δ · %2 = tan %3 · %4, δa = %5</translation>
    </message>
    <message>
        <source>Dip azimuth (degrees)</source>
        <translation>Azimute do mergulho (graus)</translation>
    </message>
    <message>
        <source>An angle counts as right when it lies within 1° of the expected value.</source>
        <translation>Um ângulo conta como certo se estiver a no máximo 1° do valor esperado.</translation>
    </message>
    <message>
        <source>Dips are not negative.</source>
        <translation>Os mergulhos não são negativos.</translation>
    </message>
    <message>
        <source>Find the apparent dip</source>
        <translation>Calcular o mergulho aparente</translation>
    </message>
    <message>
        <source>Find the true dip</source>
        <translation>Calcular o mergulho verdadeiro</translation>
    </message>
    <message>
        <source>Find the thickness, strike oblique</source>
        <translation>Calcular a espessura, direção oblíqua</translation>
    </message>
    <message>
        <source>On the front face the trace dips %1.</source>
        <translation>Na face frontal o traço mergulha %1.</translation>
    </message>
    <message>
        <source>The bed dips %1, between the ends of the faces that the traces go down to.</source>
        <translation>A camada mergulha %1, entre as extremidades das faces para as quais descem os traços.</translation>
    </message>
    <message>
        <source>%1 down to the north</source>
        <translation>%1 para o norte</translation>
    </message>
    <message>
        <source>%1 down to the east</source>
        <translation>%1 para o leste</translation>
    </message>
    <message>
        <source>%1 down to the south</source>
        <translation>%1 para o sul</translation>
    </message>
    <message>
        <source>%1 down to the west</source>
        <translation>%1 para o oeste</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2. Along the front edge the outcrop is w = %3 wide. Find the true thickness t.</source>
        <translation>Declividade do terreno α = %1, mergulho δ = %2. Ao longo da aresta frontal o afloramento tem w = %3 de largura. Encontre a espessura verdadeira t.</translation>
    </message>
    <message>
        <source>Strike/dip %1 (right-hand rule)</source>
        <translation>Direção/mergulho %1 (regra da mão direita)</translation>
    </message>
    <message>
        <source>Front face: AD %1</source>
        <translation>Face frontal: MA %1</translation>
    </message>
    <message>
        <source>Side face: AD %1</source>
        <translation>Face lateral: MA %1</translation>
    </message>
    <message>
        <source>tan δa = tan δ · sin β, β the angle between the strike and the face</source>
        <translation>tan δa = tan δ · sin β, β o ângulo entre a direção e a face</translation>
    </message>
    <message>
        <source>tan δ = √(tan² δa front + tan² δa side): the two faces are vertical sections at right angles</source>
        <translation>tan δ = √(tg² δa frontal + tg² δa lateral): as duas faces são seções verticais perpendiculares entre si</translation>
    </message>
    <message>
        <source>Ground slope α = %1, strike %2 by the right-hand rule, true dip δ = %3 (strike/dip %4). Find the apparent dip δa of the bed&apos;s trace on the front face, which runs west–east.</source>
        <translation>Declividade do terreno α = %1, direção %2 pela regra da mão direita, mergulho verdadeiro δ = %3 (direção/mergulho %4). Encontre o mergulho aparente δa do traço da camada na face frontal, que vai de oeste a leste.</translation>
    </message>
    <message>
        <source>Ground slope α = %1. On the front face, which runs west–east, the bed&apos;s trace dips %2; on the side face, which runs south–north, it dips %3. Find the true dip δ.</source>
        <translation>Declividade do terreno α = %1. Na face frontal, que vai de oeste a leste, o traço da camada mergulha %2; na face lateral, que vai de sul a norte, mergulha %3. Encontre o mergulho verdadeiro δ.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2. Find the apparent dip δa of the bed&apos;s trace on the front face, which runs west–east.</source>
        <translation>Declividade do terreno α = %1, mergulho δ = %2. Encontre o mergulho aparente δa do traço da camada na face frontal, que vai de oeste a leste.</translation>
    </message>
    <message>
        <source>Ground slope α = %1, dip δ = %2. Where do the bed&apos;s contacts cross the front edge of the ground? Mark both crossings.</source>
        <translation>Declividade do terreno α = %1, mergulho δ = %2. Onde os contatos da camada cortam a aresta frontal do terreno? Marque as duas interseções.</translation>
    </message>
    <message>
        <source>Predict the outcrop, then see</source>
        <translation>Prever o afloramento e depois vê-lo</translation>
    </message>
    <message>
        <source>towards the north</source>
        <comment>the valley&apos;s floor falls</comment>
        <translation>para o norte</translation>
    </message>
    <message>
        <source>towards the south</source>
        <comment>the valley&apos;s floor falls</comment>
        <translation>para o sul</translation>
    </message>
    <message>
        <source>In which direction does the outcrop V?</source>
        <translation>Para que lado aponta o V do afloramento?</translation>
    </message>
    <message>
        <source>The map shows a valley running south–north: its floor falls %1 %2, its sides rise at %3.</source>
        <translation>O mapa mostra um vale que vai de sul a norte: seu fundo desce %1 %2 e suas encostas sobem %3.</translation>
    </message>
    <message>
        <source>A horizontal bed crosses it.</source>
        <translation>Uma camada horizontal o atravessa.</translation>
    </message>
    <message>
        <source>A bed of dip/dip direction %1 crosses it (the strike-and-dip symbol).</source>
        <translation>Uma camada de mergulho/sentido do mergulho %1 o atravessa (o símbolo de direção e mergulho).</translation>
    </message>
    <message>
        <source>upstream</source>
        <comment>the outcrop&apos;s V points</comment>
        <translation>a montante</translation>
    </message>
    <message>
        <source>downstream</source>
        <comment>the outcrop&apos;s V points</comment>
        <translation>a jusante</translation>
    </message>
    <message>
        <source>along the valley</source>
        <comment>the outcrop runs</comment>
        <translation>ao longo do vale</translation>
    </message>
    <message>
        <source>straight</source>
        <comment>the outcrop runs</comment>
        <translation>reto</translation>
    </message>
    <message>
        <source>no V: crosses obliquely</source>
        <translation>sem V: atravessa obliquamente</translation>
    </message>
    <message>
        <source>The outcrop Vs upstream.</source>
        <translation>O afloramento forma um V a montante.</translation>
    </message>
    <message>
        <source>The outcrop Vs downstream.</source>
        <translation>O afloramento forma um V a jusante.</translation>
    </message>
    <message>
        <source>The outcrop runs along the valley.</source>
        <translation>O afloramento segue ao longo do vale.</translation>
    </message>
    <message>
        <source>The outcrop runs straight.</source>
        <translation>O afloramento segue reto.</translation>
    </message>
    <message>
        <source>The outcrop makes no V: it crosses the valley obliquely.</source>
        <translation>O afloramento não forma V: atravessa o vale obliquamente.</translation>
    </message>
    <message>
        <source>The bed is horizontal: its outcrop follows the contours, which V upstream.</source>
        <translation>A camada é horizontal: seu afloramento segue as curvas de nível, que formam um V a montante.</translation>
    </message>
    <message>
        <source>The bed is vertical: its outcrop is its strike line, straight on the map whatever the floor&apos;s fall.</source>
        <translation>A camada é vertical: seu afloramento é sua linha de direção, reta no mapa qualquer que seja a descida do fundo.</translation>
    </message>
    <message>
        <source>Along the floor the bed dips %1° downstream, as steeply as the floor falls (%2°): it runs parallel to the floor.</source>
        <translation>Ao longo do fundo a camada mergulha %1° a jusante, tanto quanto o fundo desce (%2°): ela é paralela ao fundo.</translation>
    </message>
    <message>
        <source>Across the valley the bed dips %1°, more steeply than the sides rise (%2°): the outcrop crosses the valley obliquely, one arm up it and one down.</source>
        <translation>Transversalmente ao vale a camada mergulha %1°, mais do que as encostas sobem (%2°): o afloramento atravessa o vale obliquamente, um braço a montante e outro a jusante.</translation>
    </message>
    <message>
        <source>Along the floor the bed dips %1° downstream, more steeply than the floor falls (%2°): the floor meets it farther downstream than the sides do.</source>
        <translation>Ao longo do fundo a camada mergulha %1° a jusante, mais do que o fundo desce (%2°): o fundo a encontra mais a jusante do que as encostas.</translation>
    </message>
    <message>
        <source>Along the floor the bed dips %1° upstream, against the floor&apos;s fall of %2°: the floor meets it farther upstream than the sides do.</source>
        <translation>Ao longo do fundo a camada mergulha %1° a montante, contra a descida do fundo de %2°: o fundo a encontra mais a montante do que as encostas.</translation>
    </message>
    <message>
        <source>Along the floor the bed dips %1° downstream, more gently than the floor falls (%2°): the floor meets it farther upstream than the sides do.</source>
        <translation>Ao longo do fundo a camada mergulha %1° a jusante, menos do que o fundo desce (%2°): o fundo a encontra mais a montante do que as encostas.</translation>
    </message>
    <message>
        <source>north</source>
        <comment>a compass point</comment>
        <translation>norte</translation>
    </message>
    <message>
        <source>south</source>
        <comment>a compass point</comment>
        <translation>sul</translation>
    </message>
    <message>
        <source>Rule of Vs: a horizontal bed follows the contours, which run along a level floor.</source>
        <translation>Regra dos Vs: uma camada horizontal segue as curvas de nível, que acompanham um fundo plano.</translation>
    </message>
    <message>
        <source>Rule of Vs: a horizontal bed follows the contours, so its outcrop Vs upstream (%1).</source>
        <translation>Regra dos Vs: uma camada horizontal segue as curvas de nível, por isso seu afloramento forma um V a montante (para o %1).</translation>
    </message>
    <message>
        <source>Rule of Vs: the bed dips upstream, so its outcrop Vs upstream (%1).</source>
        <translation>Regra dos Vs: a camada mergulha a montante, por isso seu afloramento forma um V a montante (para o %1).</translation>
    </message>
    <message>
        <source>Rule of Vs: the bed dips downstream more gently than the floor falls, so its outcrop Vs upstream (%1).</source>
        <translation>Regra dos Vs: a camada mergulha a jusante menos do que o fundo desce, por isso seu afloramento forma um V a montante (para o %1).</translation>
    </message>
    <message>
        <source>Rule of Vs: the bed dips downstream more steeply than the floor falls, so its outcrop Vs downstream (%1).</source>
        <translation>Regra dos Vs: a camada mergulha a jusante mais do que o fundo desce, por isso seu afloramento forma um V a jusante (para o %1).</translation>
    </message>
    <message>
        <source>Rule of Vs: the bed dips downstream as steeply as the floor falls, so its outcrop runs along the valley.</source>
        <translation>Regra dos Vs: a camada mergulha a jusante tanto quanto o fundo desce, por isso seu afloramento segue ao longo do vale.</translation>
    </message>
    <message>
        <source>Rule of Vs: a vertical bed&apos;s outcrop runs straight across the valley.</source>
        <translation>Regra dos Vs: o afloramento de uma camada vertical atravessa o vale em linha reta.</translation>
    </message>
    <message>
        <source>Rule of Vs: the outcrop makes no V.</source>
        <translation>Regra dos Vs: o afloramento não forma V.</translation>
    </message>
    <message>
        <source>Its contacts are vertical planes, which any ground cuts along their strike.</source>
        <translation>Seus contatos são planos verticais, que qualquer terreno corta ao longo da direção deles.</translation>
    </message>
    <message>
        <source>Across the valley its apparent dip is %1, no gentler than the sides&apos; slope of %2: the outcrop crosses the valley obliquely, one arm up the valley and one down.</source>
        <translation>Transversalmente ao vale seu mergulho aparente é %1, não menor que a declividade das encostas de %2: o afloramento atravessa o vale obliquamente, um braço a montante e outro a jusante.</translation>
    </message>
    <message>
        <source>Along the floor its apparent dip, %1, equals the floor&apos;s gradient: the bed is parallel to the floor.</source>
        <translation>Ao longo do fundo seu mergulho aparente, %1, é igual à declividade do fundo: a camada é paralela ao fundo.</translation>
    </message>
    <message>
        <source>Along the floor its apparent dip is %1 downstream, steeper than the floor&apos;s gradient of %2.</source>
        <translation>Ao longo do fundo seu mergulho aparente é %1 a jusante, maior que a declividade do fundo de %2.</translation>
    </message>
    <message>
        <source>Along the floor its apparent dip is %1 upstream, against the floor&apos;s fall of %2.</source>
        <translation>Ao longo do fundo seu mergulho aparente é %1 a montante, contra a descida do fundo de %2.</translation>
    </message>
    <message>
        <source>Along the floor its apparent dip is %1, gentler than the floor&apos;s gradient of %2.</source>
        <translation>Ao longo do fundo seu mergulho aparente é %1, menor que a declividade do fundo de %2.</translation>
    </message>
    <message>
        <source>Ground: a valley, its sides sloping %1, its floor level</source>
        <translation>Terreno: um vale, encostas com declividade %1, fundo plano</translation>
    </message>
    <message>
        <source>Ground: a valley, its sides sloping %1, its floor falling %2 towards the north (into the block)</source>
        <translation>Terreno: um vale, encostas com declividade %1, fundo descendo %2 para o norte (para dentro do bloco)</translation>
    </message>
    <message>
        <source>Ground: a valley, its sides sloping %1, its floor falling %2 towards the south (towards the viewer)</source>
        <translation>Terreno: um vale, encostas com declividade %1, fundo descendo %2 para o sul (para o observador)</translation>
    </message>
    <message>
        <source>The front edge bends at the valley&apos;s floor: the outcrop width along it has no single value, and no relation of a plane ground gives one.</source>
        <translation>A aresta frontal se dobra no fundo do vale: a largura de afloramento ao longo dela não tem um valor único, e nenhuma relação do terreno sem vale o fornece.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Answer key</source>
        <translation>Gabarito</translation>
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
        <translation>Desenvolvimento</translation>
    </message>
    <message>
        <source>Answer: ____________</source>
        <translation>Resposta: ____________</translation>
    </message>
    <message>
        <source>Outcrop width and true thickness</source>
        <translation>Largura de afloramento e espessura verdadeira</translation>
    </message>
    <message>
        <source>Name: ____________________</source>
        <translation>Nome: ____________________</translation>
    </message>
    <message>
        <source>Seed %1 · %2 problems · kind: %3 · difficulty: %4</source>
        <translation>Semente %1 · %2 problemas · tipo: %3 · dificuldade: %4</translation>
    </message>
    <message>
        <source>Korvalen worksheet, seed %1</source>
        <translation>Folha de exercícios do Korvalen, semente %1</translation>
    </message>
    <message>
        <source>Student %1, problem %2</source>
        <translation>Aluno %1, problema %2</translation>
    </message>
    <message>
        <source>With a ruler on the printed diagram: %1 mm along the front edge, %2 on the scale bar.</source>
        <translation>Com uma régua sobre o bloco-diagrama impresso: %1 mm ao longo da aresta frontal, %2 na barra de escala.</translation>
    </message>
    <message>
        <source>diagram units</source>
        <translation>unidades do bloco-diagrama</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>Aluno %1</translation>
    </message>
    <message>
        <source> · special cases</source>
        <translation> · casos especiais</translation>
    </message>
    <message>
        <source> · class of %1</source>
        <translation> · turma de %1</translation>
    </message>
    <message>
        <source>Korvalen answer key, seed %1</source>
        <translation>Gabarito do Korvalen, semente %1</translation>
    </message>
    <message>
        <source>Strike, dip and thickness</source>
        <translation>Direção, mergulho e espessura</translation>
    </message>
    <message>
        <source>The rule of Vs</source>
        <translation>A regra dos Vs</translation>
    </message>
</context>
<context>
    <name>korvalen::DrawingSaveDialog</name>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>Imagem BMP (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>Type a name for the file; a name of blanks alone or with control characters cannot be saved</source>
        <translation>Digite um nome para o arquivo; um nome só de espaços ou com caracteres de controle não pode ser salvo</translation>
    </message>
</context>
<context>
    <name>korvalen::ExplanationWindow</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Relation in use</source>
        <translation>Relação usada</translation>
    </message>
    <message>
        <source>Outcrop width from the relation</source>
        <translation>Largura de afloramento pela relação</translation>
    </message>
    <message>
        <source>Outcrop width measured on the diagram</source>
        <translation>Largura de afloramento medida no bloco-diagrama</translation>
    </message>
    <message>
        <source>Vertical thickness</source>
        <translation>Espessura vertical</translation>
    </message>
    <message>
        <source>Map width</source>
        <translation>Largura no mapa</translation>
    </message>
    <message>
        <source>Special cases</source>
        <translation>Casos especiais</translation>
    </message>
    <message>
        <source>Copy all texts</source>
        <translation>Copiar todos os textos</translation>
    </message>
    <message>
        <source>Show the p&amp;lot</source>
        <translation>Mostrar o &amp;gráfico</translation>
    </message>
    <message>
        <source>Show the plot of outcrop width against dip</source>
        <translation>Mostrar o gráfico da largura de afloramento em função do mergulho</translation>
    </message>
    <message>
        <source>Legend of the plot</source>
        <translation>Legenda do gráfico</translation>
    </message>
    <message>
        <source>Outcrop width against dip</source>
        <translation>Largura de afloramento em função do mergulho</translation>
    </message>
    <message>
        <source>C&amp;opy all</source>
        <translation>C&amp;opiar tudo</translation>
    </message>
    <message>
        <source>Apparent dips and the width at right angles to the contacts</source>
        <translation>Mergulhos aparentes e a largura perpendicular aos contatos</translation>
    </message>
    <message>
        <source>Plot against the a&amp;zimuth</source>
        <translation>Em &amp;função do azimute</translation>
    </message>
    <message>
        <source>Plot the width along the front edge against the dip azimuth instead of the dip</source>
        <translation>Traçar a largura ao longo da aresta frontal em função do azimute do mergulho em vez do mergulho</translation>
    </message>
    <message>
        <source>Rule of Vs</source>
        <translation>Regra dos Vs</translation>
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
        <translation>Um vale em vez do &amp;plano</translation>
    </message>
    <message>
        <source>The ground is a valley instead of the plane of the slope</source>
        <translation>O terreno é um vale em vez do plano da declividade</translation>
    </message>
    <message>
        <source>Slope of the valley&apos;s sides in degrees</source>
        <translation>Declividade das encostas do vale em graus</translation>
    </message>
    <message>
        <source>Gradient of the valley&apos;s floor in degrees</source>
        <translation>Declividade do fundo do vale em graus</translation>
    </message>
    <message>
        <source>towards the north, into the block</source>
        <translation>para o norte, para dentro do bloco</translation>
    </message>
    <message>
        <source>towards the south, towards the viewer</source>
        <translation>para o sul, para o observador</translation>
    </message>
    <message>
        <source>The way the valley&apos;s floor falls</source>
        <translation>Sentido em que desce o fundo do vale</translation>
    </message>
    <message>
        <source>&amp;Side slope:</source>
        <translation>D&amp;eclividade das encostas:</translation>
    </message>
    <message>
        <source>Floor &amp;gradient:</source>
        <translation>&amp;Declividade do fundo:</translation>
    </message>
    <message>
        <source>The floor &amp;falls:</source>
        <translation>&amp;O fundo desce:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>The block cannot show this valley from its view: a side or the floor would be seen from beneath, or the floor would fall below the block&apos;s base.</source>
        <translation>O bloco não pode mostrar este vale da sua vista: uma encosta ou o fundo seria visto por baixo, ou o fundo desceria abaixo da base do bloco.</translation>
    </message>
</context>
<context>
    <name>korvalen::PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Prática</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semente</translation>
    </message>
    <message>
        <source>The same seed gives the same problems, so a whole class can work on them</source>
        <translation>A mesma semente dá os mesmos problemas, assim uma turma inteira pode trabalhar neles</translation>
    </message>
    <message>
        <source>Include special cases</source>
        <translation>Incluir casos especiais</translation>
    </message>
    <message>
        <source>Also settings that need a word of their own, such as a bed parallel to the ground, whose outcrop has no finite width</source>
        <translation>Também configurações que pedem uma explicação própria, como uma camada paralela ao terreno, cujo afloramento não tem largura finita</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Rodada</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerância</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>No &amp;finite width</source>
        <translation>Sem lar&amp;gura finita</translation>
    </message>
    <message>
        <source>Answers that the outcrop has no finite width</source>
        <translation>Responde que o afloramento não tem largura finita</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Avaliação</translation>
    </message>
    <message>
        <source>Show so&amp;lution</source>
        <translation>Ver s&amp;olução</translation>
    </message>
    <message>
        <source>&amp;New problem</source>
        <translation>Novo prob&amp;lema</translation>
    </message>
    <message>
        <source>Worked solution</source>
        <translation>Solução detalhada</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>As&amp;k for:</source>
        <translation>O &amp;que calcular:</translation>
    </message>
    <message>
        <source>No end</source>
        <translation>Sem fim</translation>
    </message>
    <message>
        <source>Problems in the round</source>
        <translation>Problemas da rodada</translation>
    </message>
    <message>
        <source>After this many problems the round ends with a summary; 0 for no end</source>
        <translation>Depois desse número de problemas a rodada termina com um resumo; 0 para não terminar</translation>
    </message>
    <message>
        <source>Restart r&amp;ound</source>
        <translation>Rei&amp;niciar rodada</translation>
    </message>
    <message>
        <source>Incl&amp;ude special cases</source>
        <translation>Incl&amp;uir casos especiais</translation>
    </message>
    <message>
        <source>See&amp;d:</source>
        <translation>S&amp;emente:</translation>
    </message>
    <message>
        <source>D&amp;ifficulty:</source>
        <translation>Di&amp;ficuldade:</translation>
    </message>
    <message>
        <source>Pro&amp;blems in the round:</source>
        <translation>Problemas &amp;da rodada:</translation>
    </message>
    <message>
        <source>&amp;Your answer:</source>
        <translation>Sua &amp;resposta:</translation>
    </message>
    <message>
        <source>A practice round is open (score: %1 right of %2).</source>
        <translation>Há uma rodada de prática aberta (pontuação: %1 certas de %2).</translation>
    </message>
    <message>
        <source>The summary of the last round has not been saved.</source>
        <translation>O resumo da última rodada não foi salvo.</translation>
    </message>
</context>
<context>
    <name>korvalen::QuizDialog</name>
    <message>
        <source>Quiz for a learning platform</source>
        <translation>Questionário para uma plataforma de aprendizagem</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Número de questões</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semente</translation>
    </message>
    <message>
        <source>The same seed and choices give the same quiz</source>
        <translation>A mesma semente e as mesmas opções dão o mesmo questionário</translation>
    </message>
    <message>
        <source>Include spe&amp;cial cases</source>
        <translation>Incluir casos &amp;especiais</translation>
    </message>
    <message>
        <source>Include special cases</source>
        <translation>Incluir casos especiais</translation>
    </message>
    <message>
        <source>quiz.xml</source>
        <translation>questionario.xml</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>Browse for the file name</source>
        <translation>Procurar o nome do arquivo</translation>
    </message>
    <message>
        <source>&amp;Questions:</source>
        <translation>&amp;Questões:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Semente:</translation>
    </message>
    <message>
        <source>As&amp;k for:</source>
        <translation>O que &amp;calcular:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Dificuldade:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>A&amp;rquivo:</translation>
    </message>
    <message>
        <source>Save quiz</source>
        <translation>Salvar questionário</translation>
    </message>
    <message>
        <source>Moodle XML question bank (*.xml)</source>
        <translation>Banco de questões Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>Type or choose the name of the quiz&apos;s file</source>
        <translation>Digite ou escolha o nome do arquivo do questionário</translation>
    </message>
    <message>
        <source>Drawing the problems...</source>
        <translation>Desenhando os problemas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Drawing problem %1 of %2...</source>
        <translation>Desenhando o problema %1 de %2...</translation>
    </message>
    <message>
        <source>The quiz could not be made; nothing was written.</source>
        <translation>Não foi possível fazer o questionário; nada foi gravado.</translation>
    </message>
    <message>
        <source>Quiz saved as %1</source>
        <translation>Questionário salvo como %1</translation>
    </message>
</context>
<context>
    <name>korvalen::RoundSummary</name>
    <message>
        <source>End of the round</source>
        <translation>Fim da rodada</translation>
    </message>
    <message>
        <source>Round settings and score</source>
        <translation>Configurações e pontuação da rodada</translation>
    </message>
    <message>
        <source>Problems of the round</source>
        <translation>Problemas da rodada</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Salvar como CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Answer given</source>
        <translation>Resposta dada</translation>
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
        <translation>Salvar a rodada</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabela CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>korvalen::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version 1.1 September 2011</source>
        <translation>Versão 1.1, setembro de 2011</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Desenvolvimento</translation>
    </message>
    <message>
        <source>The Korvalen team</source>
        <translation>A equipe do Korvalen</translation>
    </message>
    <message>
        <source>Software developers</source>
        <translation>Desenvolvedores de software</translation>
    </message>
    <message>
        <source>Earth Sciences, Example University</source>
        <translation>Ciências da Terra, Example University</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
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
        <translation>Comprimento da linha de espessura: a distância entre os contatos da camada, medida perpendicularmente a eles</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Ground Slope</source>
        <translation>Declividade do terreno</translation>
    </message>
    <message>
        <source>Dip of bed</source>
        <translation>Mergulho da camada</translation>
    </message>
    <message>
        <source>Slope Direction</source>
        <translation>Sentido da declividade</translation>
    </message>
    <message>
        <source>Left (West)</source>
        <translation>Esquerda (oeste)</translation>
    </message>
    <message>
        <source>Right(East)</source>
        <translation>Direita (leste)</translation>
    </message>
    <message>
        <source> Width of outcrop</source>
        <translation> Largura de afloramento</translation>
    </message>
    <message>
        <source>Click to change outcrop width</source>
        <translation>Clique para mudar a largura de afloramento</translation>
    </message>
    <message>
        <source> True Thickness</source>
        <translation> Espessura verdadeira</translation>
    </message>
    <message>
        <source>Click to change TT</source>
        <translation>Clique para mudar a espessura verdadeira</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Declividade</translation>
    </message>
    <message>
        <source>Dip</source>
        <translation>Mergulho</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>What the slider sets: the ground slope or the dip of the bed</source>
        <translation>O que o controle deslizante ajusta: a declividade do terreno ou o mergulho da camada</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>The direction of what the slider sets: to the left (west) or to the right (east)</source>
        <translation>O sentido do que o controle deslizante ajusta: para a esquerda (oeste) ou para a direita (leste)</translation>
    </message>
    <message>
        <source>Press Enter or Space to type the true thickness</source>
        <translation>Pressione Enter ou Espaço para digitar a espessura verdadeira</translation>
    </message>
    <message>
        <source>Press Enter or Space to type the width of the outcrop, from which the true thickness is worked out</source>
        <translation>Pressione Enter ou Espaço para digitar a largura de afloramento, a partir da qual a espessura verdadeira é calculada</translation>
    </message>
    <message>
        <source>Block diagram</source>
        <translation>Bloco-diagrama</translation>
    </message>
    <message>
        <source>Length of the thickness line</source>
        <translation>Comprimento da linha de espessura</translation>
    </message>
    <message>
        <source>Sets the dip of the bed, 0 to 90 degrees</source>
        <translation>Ajusta o mergulho da camada, de 0 a 90 graus</translation>
    </message>
    <message>
        <source>Sets the ground slope, 0 to 90 degrees</source>
        <translation>Ajusta a declividade do terreno, de 0 a 90 graus</translation>
    </message>
    <message>
        <source>&amp;Save as BMP</source>
        <translation>Salvar &amp;BMP</translation>
    </message>
    <message>
        <source>&amp;Terms Explained</source>
        <translation>Termos explic&amp;ados</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Sobre o &amp;Korvalen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copiar</translation>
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
        <translation>Desenho salvo como “%1”</translation>
    </message>
    <message>
        <source>P&amp;ractice</source>
        <translation>&amp;Prática</translation>
    </message>
    <message>
        <source>&amp;Worksheet...</source>
        <translation>Fol&amp;ha de exercícios...</translation>
    </message>
    <message>
        <source>Quit Korvalen all the same?</source>
        <translation>Sair do Korvalen mesmo assim?</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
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
        <translation>L</translation>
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
        <translation>Azimute do mergulho</translation>
    </message>
    <message>
        <source>Dip azi&amp;muth: %1°</source>
        <translation>A&amp;zimute do mergulho: %1°</translation>
    </message>
    <message>
        <source>%1 degrees clockwise from north, 90 east and 270 west. The arrow keys turn it by 1 degree, Page Up and Page Down by 15.</source>
        <translation>%1 graus no sentido horário a partir do norte, 90 a leste e 270 a oeste. As setas giram 1 grau, Page Up e Page Down 15.</translation>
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
        <translation>Questionário &amp;web...</translation>
    </message>
</context>
<context>
    <name>korvalen::TForm2</name>
    <message>
        <source>Explanation of Terms</source>
        <translation>Explicação dos termos</translation>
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
        <translation>OK</translation>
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
        <translation>Espessura verdadeira</translation>
    </message>
    <message>
        <source>Width of Outcrop</source>
        <translation>Largura de afloramento</translation>
    </message>
</context>
<context>
    <name>korvalen::WorksheetDialog</name>
    <message>
        <source>Worksheet</source>
        <translation>Folha de exercícios</translation>
    </message>
    <message>
        <source>Number of problems</source>
        <translation>Número de problemas</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semente</translation>
    </message>
    <message>
        <source>The same seed and choices give the same sheet</source>
        <translation>A mesma semente e as mesmas opções dão a mesma folha</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>Browse for the file name</source>
        <translation>Procurar o nome do arquivo</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>Pr&amp;oblemas:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Semente:</translation>
    </message>
    <message>
        <source>As&amp;k for:</source>
        <translation>O que &amp;calcular:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Dificuldade:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>A&amp;rquivo:</translation>
    </message>
    <message>
        <source>Save worksheet</source>
        <translation>Salvar folha de exercícios</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Type or choose the name of the worksheet&apos;s file</source>
        <translation>Digite ou escolha o nome do arquivo da folha de exercícios</translation>
    </message>
    <message>
        <source>Drawing the problems...</source>
        <translation>Desenhando os problemas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Drawing problem %1 of %2...</source>
        <translation>Desenhando o problema %1 de %2...</translation>
    </message>
    <message>
        <source>Worksheet saved as %1</source>
        <translation>Folha de exercícios salva como %1</translation>
    </message>
    <message>
        <source>worksheet.pdf</source>
        <translation>folha_de_exercicios.pdf</translation>
    </message>
    <message>
        <source>Include special cases</source>
        <translation>Incluir casos especiais</translation>
    </message>
    <message>
        <source>One sheet</source>
        <translation>Uma folha</translation>
    </message>
    <message>
        <source>Students in the class</source>
        <translation>Alunos da turma</translation>
    </message>
    <message>
        <source>A sheet with problems of its own for each student; 0 for one sheet</source>
        <translation>Uma folha com problemas próprios para cada aluno; 0 para uma folha só</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Gabarito</translation>
    </message>
    <message>
        <source>After the problems</source>
        <translation>Depois dos problemas</translation>
    </message>
    <message>
        <source>In a file of its own</source>
        <translation>Em um arquivo separado</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>S&amp;tudents:</source>
        <translation>&amp;Alunos:</translation>
    </message>
    <message>
        <source>Answer ke&amp;y:</source>
        <translation>&amp;Gabarito:</translation>
    </message>
    <message>
        <source>Worksheet saved as %1, its answer key as %2</source>
        <translation>Folha de exercícios salva como %1, seu gabarito como %2</translation>
    </message>
    <message>
        <source>The worksheet could not be made; nothing was written.</source>
        <translation>Não foi possível fazer a folha de exercícios; nada foi gravado.</translation>
    </message>
    <message>
        <source>Include spe&amp;cial cases</source>
        <translation>Incluir casos &amp;especiais</translation>
    </message>
    <message>
        <source>A &amp;map beside each diagram</source>
        <translation>Um mapa ao lado de cada &amp;bloco-diagrama</translation>
    </message>
    <message>
        <source>Put the map of the ground surface beside each diagram</source>
        <translation>Colocar o mapa da superfície do terreno ao lado de cada bloco-diagrama</translation>
    </message>
    <message>
        <source>Form of the worksheet</source>
        <translation>Formato da folha de exercícios</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Accessible web page (HTML)</source>
        <translation>Página web acessível (HTML)</translation>
    </message>
    <message>
        <source>For screen readers: each figure described in words; prints like the PDF</source>
        <translation>Para leitores de tela: cada figura descrita em palavras; imprime como o PDF</translation>
    </message>
    <message>
        <source>Fo&amp;rm:</source>
        <translation>&amp;Formato:</translation>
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
        <translation>Salvar como PNG</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>the menu&apos;s choice of the page&apos;s language</comment>
        <translation>Idioma</translation>
    </message>
</context>
</TS>
