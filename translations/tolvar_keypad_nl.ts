<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>KeypadMessage</name>
    <message>
        <source>The message is longer than %1 bytes.</source>
        <translation>Het bericht is langer dan %1 bytes.</translation>
    </message>
    <message>
        <source>The message is not a JSON object.</source>
        <translation>Het bericht is geen JSON-object.</translation>
    </message>
    <message>
        <source>The message has no number &quot;n&quot; of 1 or more.</source>
        <translation>Het bericht heeft geen nummer &quot;n&quot; van 1 of meer.</translation>
    </message>
    <message>
        <source>The message&apos;s type is not one of hello, pin, dart and undo.</source>
        <translation>Het type van het bericht is geen van hello, pin, dart en undo.</translation>
    </message>
    <message>
        <source>The message has an unknown field &quot;%1&quot;.</source>
        <translation>Het bericht heeft een onbekend veld &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The message has no text field &quot;%1&quot;.</source>
        <translation>Het bericht heeft geen tekstveld &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no dart.</source>
        <translation>&quot;%1&quot; is geen dart.</translation>
    </message>
</context>
<context>
    <name>KeypadServer</name>
    <message>
        <source>Cannot listen on %1: %2</source>
        <translation>Kan niet luisteren op %1: %2</translation>
    </message>
    <message>
        <source>Only text messages are taken.</source>
        <translation>Alleen tekstberichten worden aangenomen.</translation>
    </message>
    <message>
        <source>Too many messages: at most %1 a second are taken.</source>
        <translation>Te veel berichten: hoogstens %1 per seconde worden aangenomen.</translation>
    </message>
    <message>
        <source>This page is not paired: scan the QR code again, or enter the PIN.</source>
        <translation>Deze pagina is niet gekoppeld: scan de QR-code opnieuw of voer de pincode in.</translation>
    </message>
    <message>
        <source>Wrong PIN.</source>
        <translation>Verkeerde pincode.</translation>
    </message>
    <message>
        <source>After %1 wrong PINs, PIN entry is locked for %2 more seconds.</source>
        <translation>Na %1 verkeerde pincodes is het invoeren van de pincode nog %2 seconden geblokkeerd.</translation>
    </message>
    <message>
        <source>Message %1 is too old to be taken.</source>
        <translation>Bericht %1 is te oud om aangenomen te worden.</translation>
    </message>
    <message>
        <source>The dart was not taken: the match is over, or a message is open on the computer.</source>
        <translation>De dart is niet aangenomen: de wedstrijd is voorbij, of op de computer staat een melding open.</translation>
    </message>
    <message>
        <source>There is nothing to undo, or a message is open on the computer.</source>
        <translation>Er is niets ongedaan te maken, of op de computer staat een melding open.</translation>
    </message>
    <message>
        <source>This is the board for the room: it shows the game and changes nothing.</source>
        <translation>Dit is het scorebord voor de zaal: het toont het spel en verandert niets.</translation>
    </message>
</context>
<context>
    <name>KeypadTexts</name>
    <message>
        <source>Keypad - Tolvar</source>
        <translation>Toetsenblok - Tolvar</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Dubbel</translation>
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
        <translation>Dubbel bull</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Mis</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>to throw</source>
        <translation>is aan de beurt</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>Legs</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>Connecting to Tolvar...</source>
        <translation>Verbinden met Tolvar...</translation>
    </message>
    <message>
        <source>Connected to Tolvar.</source>
        <translation>Verbonden met Tolvar.</translation>
    </message>
    <message>
        <source>No connection to Tolvar; trying again...</source>
        <translation>Geen verbinding met Tolvar; opnieuw proberen...</translation>
    </message>
    <message>
        <source>Enter the PIN shown in Tolvar&apos;s Phone Keypad window.</source>
        <translation>Voer de pincode in die het venster Telefoontoetsenblok van Tolvar toont.</translation>
    </message>
    <message>
        <source>Bust</source>
        <translation>Bust</translation>
    </message>
    <message>
        <source>Score of %1: %2</source>
        <translation>Score van %1: %2</translation>
    </message>
    <message>
        <source>This turn:</source>
        <translation>Deze beurt:</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>Scorebord</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Pincode</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Koppelen</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Getallen</translation>
    </message>
    <message>
        <source>Marks table</source>
        <translation>Markeringstabel</translation>
    </message>
    <message>
        <source>Bull</source>
        <translation>Bull</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronde %1</translation>
    </message>
    <message>
        <source>no marks</source>
        <translation>geen markeringen</translation>
    </message>
    <message>
        <source>one mark</source>
        <translation>één markering</translation>
    </message>
    <message>
        <source>two marks</source>
        <translation>twee markeringen</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>gesloten</translation>
    </message>
    <message>
        <source>dead</source>
        <translation>dood</translation>
    </message>
    <message>
        <source>%1 marks</source>
        <translation>%1 markeringen</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 punten</translation>
    </message>
    <message>
        <source>Board - Tolvar</source>
        <translation>Scorebord - Tolvar</translation>
    </message>
    <message>
        <source>This board&apos;s address is no longer taken: open the room&apos;s address shown in Tolvar&apos;s Phone Keypad window.</source>
        <translation>Het adres van dit scorebord geldt niet meer: open het adres voor de zaal dat het venster Telefoontoetsenblok van Tolvar toont.</translation>
    </message>
</context>
<context>
    <name>KeypadWindow</name>
    <message>
        <source>Phone Keypad - Tolvar</source>
        <translation>Telefoontoetsenblok - Tolvar</translation>
    </message>
    <message>
        <source>Scan the code with a phone on this network, or open the address and enter the PIN.</source>
        <translation>Scan de code met een telefoon op dit netwerk, of open het adres en voer de pincode in.</translation>
    </message>
    <message>
        <source>Connected phones</source>
        <translation>Verbonden telefoons</translation>
    </message>
    <message>
        <source>No phone is connected.</source>
        <translation>Er is geen telefoon verbonden.</translation>
    </message>
    <message>
        <source>Start with &amp;Tolvar</source>
        <translation>Met &amp;Tolvar starten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>St&amp;oppen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>Sta&amp;rten</translation>
    </message>
    <message>
        <source>QR code of the keypad&apos;s address</source>
        <translation>QR-code van het adres van het toetsenblok</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Adres: %1</translation>
    </message>
    <message>
        <source>PIN: %1</source>
        <translation>Pincode: %1</translation>
    </message>
    <message>
        <source>Listening on %1, port %2, and on no other address.</source>
        <translation>Luistert op %1, poort %2, en op geen ander adres.</translation>
    </message>
    <message>
        <source>Stopped: nothing listens, and no phone has access.</source>
        <translation>Gestopt: niets luistert, en geen telefoon heeft toegang.</translation>
    </message>
    <message>
        <source>Phone %1 (%2)</source>
        <translation>Telefoon %1 (%2)</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbreken</translation>
    </message>
    <message>
        <source>Disconnect %1</source>
        <translation>%1 verbreken</translation>
    </message>
    <message>
        <source>Board for the room, to watch only: %1</source>
        <translation>Scorebord voor de zaal, alleen om te kijken: %1</translation>
    </message>
    <message>
        <source>Boards for the room open now: %1</source>
        <translation>Scoreborden voor de zaal die nu open zijn: %1</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Apparaten</translation>
    </message>
    <message>
        <source>A program that detects darts, such as a camera system or an electronic board&apos;s bridge, sends them by a token of its own, with no PIN.</source>
        <translation>Een programma dat darts herkent, zoals een camerasysteem of de brug naar een elektronisch bord, stuurt ze met een eigen token, zonder pincode.</translation>
    </message>
    <message>
        <source>No device is added.</source>
        <translation>Er is geen apparaat toegevoegd.</translation>
    </message>
    <message>
        <source>&amp;Add a device...</source>
        <translation>&amp;Apparaat toevoegen...</translation>
    </message>
    <message>
        <source>%1 (connected from %2)</source>
        <translation>%1 (verbonden vanaf %2)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>Add a Device - Tolvar</source>
        <translation>Apparaat toevoegen - Tolvar</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Apparaat %1</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>The device&apos;s token, shown only this once: copy it into the device&apos;s program now. Remove the device to end its access.</source>
        <translation>Het token van het apparaat, alleen deze ene keer getoond: kopieer het nu naar het programma van het apparaat. Verwijder het apparaat om zijn toegang te beëindigen.</translation>
    </message>
    <message>
        <source>Device token</source>
        <translation>Token van het apparaat</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
</context>
</TS>
