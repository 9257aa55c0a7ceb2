<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SpeechVoice</name>
    <message>
        <source>No speech engine is installed for Qt to speak with.</source>
        <translation>Es ist keine Sprachausgabe installiert, mit der Qt sprechen kann.</translation>
    </message>
    <message>
        <source>The speech engine %1 did not start: %2</source>
        <translation>Die Sprachausgabe %1 ist nicht gestartet: %2</translation>
    </message>
    <message>
        <source>The speech engine %1 failed: %2</source>
        <translation>Die Sprachausgabe %1 ist ausgefallen: %2</translation>
    </message>
</context>
</TS>
