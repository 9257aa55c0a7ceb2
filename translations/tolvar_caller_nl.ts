<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>SpeechVoice</name>
    <message>
        <source>No speech engine is installed for Qt to speak with.</source>
        <translation>Er is geen spraakengine geïnstalleerd waarmee Qt kan spreken.</translation>
    </message>
    <message>
        <source>The speech engine %1 did not start: %2</source>
        <translation>De spraakengine %1 is niet gestart: %2</translation>
    </message>
    <message>
        <source>The speech engine %1 failed: %2</source>
        <translation>De spraakengine %1 is uitgevallen: %2</translation>
    </message>
</context>
</TS>
