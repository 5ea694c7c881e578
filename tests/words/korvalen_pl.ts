<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The tests' own language: a few of the drawing's words in Polish, whose letters lie
     outside Latin-1 (ą, ł, ż), so that the tests can show them drawn. -->
<TS version="2.1" language="pl_PL">
<context>
    <name>DiagramAnnotation</name>
    <message>
        <source> TT %1</source>
        <comment>true thickness</comment>
        <translation> Miąż %1</translation>
    </message>
    <message>
        <source>OW %1</source>
        <comment>outcrop width</comment>
        <translation>Szer %1</translation>
    </message>
</context>
<context>
    <name>TeachingTexts</name>
    <message>
        <source>Dip %1</source>
        <translation>Upad %1</translation>
    </message>
    <message>
        <source>Ground slope %1</source>
        <translation>Spadek zbocza %1</translation>
    </message>
    <message>
        <source>towards the left (west)</source>
        <translation>w lewo (na zachód)</translation>
    </message>
    <message>
        <source>towards the right (east)</source>
        <translation>w prawo (na wschód)</translation>
    </message>
    <message>
        <source>0° (level ground)</source>
        <translation>0° (teren płaski)</translation>
    </message>
</context>
</TS>
