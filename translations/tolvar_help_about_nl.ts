<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>MakerLines</name>
    <message>
        <source>Copyright © the Tolvar project</source>
        <translation>Copyright © het Tolvar-project</translation>
    </message>
    <message>
        <source>Write to the Tolvar project at tolvar@example.org</source>
        <translation>Schrijf het Tolvar-project op tolvar@example.org</translation>
    </message>
    <message>
        <source>The Tolvar project</source>
        <translation>Het Tolvar-project</translation>
    </message>
    <message>
        <source>A score-keeper for darts</source>
        <translation>Een scoreteller voor darts</translation>
    </message>
    <message>
        <source>played at a real board</source>
        <translation>op een echt bord</translation>
    </message>
</context>
<context>
    <name>SystemAboutBox</name>
    <message>
        <source>Kernel %1 %2</source>
        <translation>Kernel %1 %2</translation>
    </message>
    <message>
        <source>Qt %1</source>
        <translation>Qt %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmapictogram</translation>
    </message>
</context>
<context>
    <name>frmAboutTolvar</name>
    <message>
        <source>About Tolvar</source>
        <translation>Over Tolvar</translation>
    </message>
    <message>
        <source>Tolvar icon</source>
        <translation>Tolvar-pictogram</translation>
    </message>
    <message>
        <source>Tolvar for Windows 95</source>
        <translation>Tolvar voor Windows 95</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versie 1.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>modHelpAbout</name>
    <message>
        <source>No Help File Available</source>
        <translation>Geen Help-bestand beschikbaar</translation>
    </message>
    <message>
        <source>Invalid Help Command Value</source>
        <translation>Ongeldige waarde voor de Help-opdracht</translation>
    </message>
</context>
</TS>
