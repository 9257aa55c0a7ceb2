<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KeypadMessage</name>
    <message>
        <source>The message is longer than %1 bytes.</source>
        <translation>Die Nachricht ist länger als %1 Bytes.</translation>
    </message>
    <message>
        <source>The message is not a JSON object.</source>
        <translation>Die Nachricht ist kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>The message has no number &quot;n&quot; of 1 or more.</source>
        <translation>Die Nachricht hat keine Nummer &quot;n&quot; von 1 oder mehr.</translation>
    </message>
    <message>
        <source>The message&apos;s type is not one of hello, pin, dart and undo.</source>
        <translation>Der Typ der Nachricht ist keiner von hello, pin, dart und undo.</translation>
    </message>
    <message>
        <source>The message has an unknown field &quot;%1&quot;.</source>
        <translation>Die Nachricht hat ein unbekanntes Feld &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The message has no text field &quot;%1&quot;.</source>
        <translation>Die Nachricht hat kein Textfeld &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no dart.</source>
        <translation>&quot;%1&quot; bezeichnet keinen Dart.</translation>
    </message>
</context>
<context>
    <name>KeypadServer</name>
    <message>
        <source>Cannot listen on %1: %2</source>
        <translation>Auf %1 kann nicht gelauscht werden: %2</translation>
    </message>
    <message>
        <source>Only text messages are taken.</source>
        <translation>Nur Textnachrichten werden angenommen.</translation>
    </message>
    <message>
        <source>Too many messages: at most %1 a second are taken.</source>
        <translation>Zu viele Nachrichten: höchstens %1 pro Sekunde werden angenommen.</translation>
    </message>
    <message>
        <source>This page is not paired: scan the QR code again, or enter the PIN.</source>
        <translation>Diese Seite ist nicht gekoppelt: Scannen Sie den QR-Code erneut oder geben Sie die PIN ein.</translation>
    </message>
    <message>
        <source>Wrong PIN.</source>
        <translation>Falsche PIN.</translation>
    </message>
    <message>
        <source>After %1 wrong PINs, PIN entry is locked for %2 more seconds.</source>
        <translation>Nach %1 falschen PINs ist die PIN-Eingabe noch %2 Sekunden gesperrt.</translation>
    </message>
    <message>
        <source>Message %1 is too old to be taken.</source>
        <translation>Nachricht %1 ist zu alt, um angenommen zu werden.</translation>
    </message>
    <message>
        <source>The dart was not taken: the match is over, or a message is open on the computer.</source>
        <translation>Der Dart wurde nicht angenommen: Das Match ist vorbei, oder am Computer ist eine Meldung offen.</translation>
    </message>
    <message>
        <source>There is nothing to undo, or a message is open on the computer.</source>
        <translation>Es gibt nichts rückgängig zu machen, oder am Computer ist eine Meldung offen.</translation>
    </message>
    <message>
        <source>This is the board for the room: it shows the game and changes nothing.</source>
        <translation>Dies ist die Anzeigetafel für den Raum: Sie zeigt das Spiel und ändert nichts.</translation>
    </message>
</context>
<context>
    <name>KeypadTexts</name>
    <message>
        <source>Keypad - Tolvar</source>
        <translation>Tastenfeld - Tolvar</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppel</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Triple</translation>
    </message>
    <message>
        <source>Bullseye</source>
        <translation>Bull</translation>
    </message>
    <message>
        <source>Double Bullseye</source>
        <translation>Doppel-Bull</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Daneben</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>to throw</source>
        <translation>ist dran</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>Legs</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sätze</translation>
    </message>
    <message>
        <source>Connecting to Tolvar...</source>
        <translation>Verbindung mit Tolvar wird aufgebaut...</translation>
    </message>
    <message>
        <source>Connected to Tolvar.</source>
        <translation>Mit Tolvar verbunden.</translation>
    </message>
    <message>
        <source>No connection to Tolvar; trying again...</source>
        <translation>Keine Verbindung zu Tolvar; neuer Versuch...</translation>
    </message>
    <message>
        <source>Enter the PIN shown in Tolvar&apos;s Phone Keypad window.</source>
        <translation>Geben Sie die PIN ein, die Tolvars Fenster Handy-Tastenfeld zeigt.</translation>
    </message>
    <message>
        <source>Bust</source>
        <translation>Überworfen</translation>
    </message>
    <message>
        <source>Score of %1: %2</source>
        <translation>Punkte von %1: %2</translation>
    </message>
    <message>
        <source>This turn:</source>
        <translation>Diese Aufnahme:</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>Anzeigetafel</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Koppeln</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Marks table</source>
        <translation>Treffertabelle</translation>
    </message>
    <message>
        <source>Bull</source>
        <translation>Bull</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>no marks</source>
        <translation>keine Treffer</translation>
    </message>
    <message>
        <source>one mark</source>
        <translation>ein Treffer</translation>
    </message>
    <message>
        <source>two marks</source>
        <translation>zwei Treffer</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <source>dead</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>%1 marks</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>Board - Tolvar</source>
        <translation>Anzeigetafel - Tolvar</translation>
    </message>
    <message>
        <source>This board&apos;s address is no longer taken: open the room&apos;s address shown in Tolvar&apos;s Phone Keypad window.</source>
        <translation>Die Adresse dieser Anzeigetafel gilt nicht mehr: Öffnen Sie die Adresse für den Raum, die Tolvars Fenster Handy-Tastenfeld zeigt.</translation>
    </message>
</context>
<context>
    <name>KeypadWindow</name>
    <message>
        <source>Phone Keypad - Tolvar</source>
        <translation>Handy-Tastenfeld - Tolvar</translation>
    </message>
    <message>
        <source>Scan the code with a phone on this network, or open the address and enter the PIN.</source>
        <translation>Scannen Sie den Code mit einem Handy in diesem Netz, oder öffnen Sie die Adresse und geben Sie die PIN ein.</translation>
    </message>
    <message>
        <source>Connected phones</source>
        <translation>Verbundene Handys</translation>
    </message>
    <message>
        <source>No phone is connected.</source>
        <translation>Kein Handy ist verbunden.</translation>
    </message>
    <message>
        <source>Start with &amp;Tolvar</source>
        <translation>Mit &amp;Tolvar starten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>QR code of the keypad&apos;s address</source>
        <translation>QR-Code der Adresse des Tastenfelds</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Adresse: %1</translation>
    </message>
    <message>
        <source>PIN: %1</source>
        <translation>PIN: %1</translation>
    </message>
    <message>
        <source>Listening on %1, port %2, and on no other address.</source>
        <translation>Lauscht auf %1, Port %2, und auf keiner anderen Adresse.</translation>
    </message>
    <message>
        <source>Stopped: nothing listens, and no phone has access.</source>
        <translation>Beendet: Nichts lauscht, und kein Handy hat Zugang.</translation>
    </message>
    <message>
        <source>Phone %1 (%2)</source>
        <translation>Handy %1 (%2)</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Disconnect %1</source>
        <translation>%1 trennen</translation>
    </message>
    <message>
        <source>Board for the room, to watch only: %1</source>
        <translation>Anzeigetafel für den Raum, nur zum Zuschauen: %1</translation>
    </message>
    <message>
        <source>Boards for the room open now: %1</source>
        <translation>Jetzt offene Anzeigetafeln für den Raum: %1</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>A program that detects darts, such as a camera system or an electronic board&apos;s bridge, sends them by a token of its own, with no PIN.</source>
        <translation>Ein Programm, das Darts erkennt, etwa ein Kamerasystem oder die Brücke zu einem elektronischen Board, sendet sie mit einem eigenen Token, ohne PIN.</translation>
    </message>
    <message>
        <source>No device is added.</source>
        <translation>Kein Gerät ist hinzugefügt.</translation>
    </message>
    <message>
        <source>&amp;Add a device...</source>
        <translation>Gerät &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>%1 (connected from %2)</source>
        <translation>%1 (verbunden von %2)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Add a Device - Tolvar</source>
        <translation>Gerät hinzufügen - Tolvar</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Gerät %1</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>The device&apos;s token, shown only this once: copy it into the device&apos;s program now. Remove the device to end its access.</source>
        <translation>Das Token des Geräts, nur dieses eine Mal gezeigt: Kopieren Sie es jetzt in das Programm des Geräts. Entfernen Sie das Gerät, um seinen Zugang zu beenden.</translation>
    </message>
    <message>
        <source>Device token</source>
        <translation>Token des Geräts</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
</TS>
