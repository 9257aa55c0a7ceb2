<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>HelpBrowser</name>
    <message>
        <source>Topic</source>
        <translation>Onderwerp</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>The file %1 is not a help file, or it is damaged.</source>
        <translation>Het bestand %1 is geen Help-bestand, of het is beschadigd.</translation>
    </message>
    <message>
        <source>Cannot find the help file %1.</source>
        <translation>Kan het Help-bestand %1 niet vinden.</translation>
    </message>
    <message>
        <source>Cannot read the help file %1.</source>
        <translation>Kan het Help-bestand %1 niet lezen.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Look for</source>
        <translation>Zoeken naar</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>&amp;Zoeken naar:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>I&amp;nhoud</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vooruit</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigatie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
