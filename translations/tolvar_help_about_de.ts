<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MakerLines</name>
    <message>
        <source>Copyright © the Tolvar project</source>
        <translation>Copyright © das Tolvar-Projekt</translation>
    </message>
    <message>
        <source>Write to the Tolvar project at tolvar@example.org</source>
        <translation>Schreiben Sie dem Tolvar-Projekt an tolvar@example.org</translation>
    </message>
    <message>
        <source>The Tolvar project</source>
        <translation>Das Tolvar-Projekt</translation>
    </message>
    <message>
        <source>A score-keeper for darts</source>
        <translation>Ein Punktezähler für Darts</translation>
    </message>
    <message>
        <source>played at a real board</source>
        <translation>an einer echten Scheibe</translation>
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
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
</context>
<context>
    <name>frmAboutTolvar</name>
    <message>
        <source>About Tolvar</source>
        <translation>Über Tolvar</translation>
    </message>
    <message>
        <source>Tolvar icon</source>
        <translation>Tolvar-Symbol</translation>
    </message>
    <message>
        <source>Tolvar for Windows 95</source>
        <translation>Tolvar für Windows 95</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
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
        <translation>Keine Hilfedatei vorhanden</translation>
    </message>
    <message>
        <source>Invalid Help Command Value</source>
        <translation>Ungültiger Wert für den Hilfebefehl</translation>
    </message>
</context>
</TS>
