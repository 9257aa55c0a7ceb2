<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>MakerLines</name>
    <message>
        <source>Copyright © the Tolvar project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to the Tolvar project at tolvar@example.org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Tolvar project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A score-keeper for darts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>played at a real board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemAboutBox</name>
    <message>
        <source>Kernel %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAboutTolvar</name>
    <message>
        <source>About Tolvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvar icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvar for Windows 95</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>modHelpAbout</name>
    <message>
        <source>No Help File Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Help Command Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
