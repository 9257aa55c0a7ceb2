<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Bobs27Phrases</name>
    <message>
        <source>Double Bull</source>
        <translation>Doppel-Bull</translation>
    </message>
    <message>
        <source>Double %1</source>
        <translation>Doppel %1</translation>
    </message>
    <message>
        <source>hit, %1 points</source>
        <translation>Treffer, %1 Punkte</translation>
    </message>
    <message>
        <source>no hit</source>
        <translation>kein Treffer</translation>
    </message>
    <message>
        <source>%1 off, out on %2 points</source>
        <translation>%1 ab, raus mit %2 Punkten</translation>
    </message>
    <message>
        <source>%1 off, %2 points</source>
        <translation>%1 ab, %2 Punkte</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>%1 gewinnt</translation>
    </message>
    <message>
        <source>%1, out</source>
        <extracomment>A turn&apos;s hits called, then that the player is out: &quot;no hits, out&quot;.</extracomment>
        <translation>%1, raus</translation>
    </message>
    <message>
        <source>%1 to throw at %2.</source>
        <translation>%1 wirft auf %2.</translation>
    </message>
    <message>
        <source>%1: out at %2.</source>
        <translation>%1: raus bei %2.</translation>
    </message>
    <message>
        <source>%1: done on %2 points.</source>
        <translation>%1: fertig mit %2 Punkten.</translation>
    </message>
    <message>
        <source>%1: %2 points, at %3.</source>
        <translation>%1: %2 Punkte, bei %3.</translation>
    </message>
    <message>
        <source>out at %1</source>
        <extracomment>Where a player who went out stands: &quot;out at Double 6&quot;.</extracomment>
        <translation>raus bei %1</translation>
    </message>
    <message>
        <source>%1, at %2</source>
        <extracomment>Where a player stands: their score and the double they throw at next.</extracomment>
        <translation>%1, bei %2</translation>
    </message>
    <message>
        <source>done on %1 points</source>
        <translation>fertig mit %1 Punkten</translation>
    </message>
</context>
<context>
    <name>Calls</name>
    <message>
        <source>zero</source>
        <translation>null</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>zehn</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>elf</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>zwölf</translation>
    </message>
    <message>
        <source>thirteen</source>
        <translation>dreizehn</translation>
    </message>
    <message>
        <source>fourteen</source>
        <translation>vierzehn</translation>
    </message>
    <message>
        <source>fifteen</source>
        <translation>fünfzehn</translation>
    </message>
    <message>
        <source>sixteen</source>
        <translation>sechzehn</translation>
    </message>
    <message>
        <source>seventeen</source>
        <translation>siebzehn</translation>
    </message>
    <message>
        <source>eighteen</source>
        <translation>achtzehn</translation>
    </message>
    <message>
        <source>nineteen</source>
        <translation>neunzehn</translation>
    </message>
    <message>
        <source>one</source>
        <comment>joined to a ten</comment>
        <translation>einund</translation>
    </message>
    <message>
        <source>two</source>
        <comment>joined to a ten</comment>
        <translation>zweiund</translation>
    </message>
    <message>
        <source>three</source>
        <comment>joined to a ten</comment>
        <translation>dreiund</translation>
    </message>
    <message>
        <source>four</source>
        <comment>joined to a ten</comment>
        <translation>vierund</translation>
    </message>
    <message>
        <source>five</source>
        <comment>joined to a ten</comment>
        <translation>fünfund</translation>
    </message>
    <message>
        <source>six</source>
        <comment>joined to a ten</comment>
        <translation>sechsund</translation>
    </message>
    <message>
        <source>seven</source>
        <comment>joined to a ten</comment>
        <translation>siebenund</translation>
    </message>
    <message>
        <source>eight</source>
        <comment>joined to a ten</comment>
        <translation>achtund</translation>
    </message>
    <message>
        <source>nine</source>
        <comment>joined to a ten</comment>
        <translation>neunund</translation>
    </message>
    <message>
        <source>twenty</source>
        <translation>zwanzig</translation>
    </message>
    <message>
        <source>thirty</source>
        <translation>dreißig</translation>
    </message>
    <message>
        <source>forty</source>
        <translation>vierzig</translation>
    </message>
    <message>
        <source>fifty</source>
        <translation>fünfzig</translation>
    </message>
    <message>
        <source>sixty</source>
        <translation>sechzig</translation>
    </message>
    <message>
        <source>seventy</source>
        <translation>siebzig</translation>
    </message>
    <message>
        <source>eighty</source>
        <translation>achtzig</translation>
    </message>
    <message>
        <source>ninety</source>
        <translation>neunzig</translation>
    </message>
    <message>
        <source>one hundred</source>
        <translation>einhundert</translation>
    </message>
    <message>
        <source>two hundred</source>
        <translation>zweihundert</translation>
    </message>
    <message>
        <source>three hundred</source>
        <translation>dreihundert</translation>
    </message>
    <message>
        <source>four hundred</source>
        <translation>vierhundert</translation>
    </message>
    <message>
        <source>five hundred</source>
        <translation>fünfhundert</translation>
    </message>
    <message>
        <source>six hundred</source>
        <translation>sechshundert</translation>
    </message>
    <message>
        <source>seven hundred</source>
        <translation>siebenhundert</translation>
    </message>
    <message>
        <source>eight hundred</source>
        <translation>achthundert</translation>
    </message>
    <message>
        <source>nine hundred</source>
        <translation>neunhundert</translation>
    </message>
    <message>
        <source>first</source>
        <translation>erste</translation>
    </message>
    <message>
        <source>second</source>
        <translation>zweite</translation>
    </message>
    <message>
        <source>third</source>
        <translation>dritte</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>vierte</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>fünfte</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>sechste</translation>
    </message>
    <message>
        <source>seventh</source>
        <translation>siebte</translation>
    </message>
    <message>
        <source>eighth</source>
        <translation>achte</translation>
    </message>
    <message>
        <source>ninth</source>
        <translation>neunte</translation>
    </message>
    <message>
        <source>tenth</source>
        <translation>zehnte</translation>
    </message>
    <message>
        <source>eleventh</source>
        <translation>elfte</translation>
    </message>
    <message>
        <source>twelfth</source>
        <translation>zwölfte</translation>
    </message>
    <message>
        <source>thirteenth</source>
        <translation>dreizehnte</translation>
    </message>
    <message>
        <source>fourteenth</source>
        <translation>vierzehnte</translation>
    </message>
    <message>
        <source>fifteenth</source>
        <translation>fünfzehnte</translation>
    </message>
    <message>
        <source>sixteenth</source>
        <translation>sechzehnte</translation>
    </message>
    <message>
        <source>seventeenth</source>
        <translation>siebzehnte</translation>
    </message>
    <message>
        <source>eighteenth</source>
        <translation>achtzehnte</translation>
    </message>
    <message>
        <source>nineteenth</source>
        <translation>neunzehnte</translation>
    </message>
    <message>
        <source>twentieth</source>
        <translation>zwanzigste</translation>
    </message>
    <message>
        <source>thirtieth</source>
        <translation>dreißigste</translation>
    </message>
    <message>
        <source>fortieth</source>
        <translation>vierzigste</translation>
    </message>
    <message>
        <source>fiftieth</source>
        <translation>fünfzigste</translation>
    </message>
    <message>
        <source>sixtieth</source>
        <translation>sechzigste</translation>
    </message>
    <message>
        <source>seventieth</source>
        <translation>siebzigste</translation>
    </message>
    <message>
        <source>eightieth</source>
        <translation>achtzigste</translation>
    </message>
    <message>
        <source>ninetieth</source>
        <translation>neunzigste</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <extracomment>A ten and the units after it: &quot;twenty-six&quot;. %1 is the ten, %2 the units as joined to a ten.</extracomment>
        <translation>%2%1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The hundreds and the rest: &quot;one hundred and forty&quot;.</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <comment>ordinal</comment>
        <extracomment>A ten and the position after it: &quot;twenty-first&quot;. %1 is the ten, %2 the position of the units, %3 the units as joined to a ten.</extracomment>
        <translation>%3%1ste</translation>
    </message>
    <message>
        <source>no score</source>
        <translation>keine Punkte</translation>
    </message>
    <message>
        <source>%1!</source>
        <comment>the most a turn scores</comment>
        <extracomment>The most a turn can score, called out loud.</extracomment>
        <translation>%1!</translation>
    </message>
    <message>
        <source>%1, you require %2</source>
        <extracomment>%1 is the player to throw, %2 the score they need, in digits.</extracomment>
        <translation>%1, du brauchst %2</translation>
    </message>
    <message>
        <source>%1 to throw first</source>
        <translation>%1 wirft zuerst</translation>
    </message>
    <message>
        <source>Game shot, and the match</source>
        <translation>Game Shot, und das Match</translation>
    </message>
    <message>
        <source>Game shot, and the set</source>
        <translation>Game Shot, und der Satz</translation>
    </message>
    <message>
        <source>Game shot, and leg %1</source>
        <translation>Game Shot, und Leg %1</translation>
    </message>
    <message>
        <source>Game shot, and the %1 leg</source>
        <extracomment>%1 is the leg&apos;s place in its set: &quot;first&quot;, &quot;second&quot;.</extracomment>
        <translation>Game Shot, und das %1 Leg</translation>
    </message>
    <message>
        <source>. </source>
        <extracomment>Between two calls said one after the other.</extracomment>
        <translation>. </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A bust called with why: %1 is &quot;no score&quot;, %2 the reason (&quot;too many&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Checkout121Phrases</name>
    <message>
        <source>next target %1</source>
        <translation>nächstes Ziel %1</translation>
    </message>
    <message>
        <source>%1 finished in %2 darts</source>
        <extracomment>%1 the target, %2 the darts it took.</extracomment>
        <translation>%1 in %2 Darts gecheckt</translation>
    </message>
    <message>
        <source>bust</source>
        <translation>überworfen</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 Rest</translation>
    </message>
    <message>
        <source>%1 not finished</source>
        <translation>%1 nicht gecheckt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A dart and what it did: &quot;Triple 20: 61 left&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 checked out</source>
        <extracomment>%1 the target finished.</extracomment>
        <translation>%1 gecheckt</translation>
    </message>
    <message>
        <source>%1 wins the game</source>
        <translation>%1 gewinnt das Spiel</translation>
    </message>
    <message>
        <source>%1 to throw at %2, %3 left, %4 darts to go.</source>
        <extracomment>%1 the player, %2 their target, %3 what is left of it, %4 darts left for it.</extracomment>
        <translation>%1 wirft auf %2, %3 Rest, noch %4 Darts.</translation>
    </message>
    <message>
        <source>%1 of %2 finished, %3 to play</source>
        <extracomment>%1 targets finished of %2 played; %3 of the game&apos;s.</extracomment>
        <translation>%1 von %2 gecheckt, %3 offen</translation>
    </message>
    <message>
        <source>, highest %1</source>
        <translation>, höchstes %1</translation>
    </message>
    <message>
        <source>%1: target %2, %3%4.</source>
        <extracomment>%1 the player, %2 their target, %3 their finishes, %4 the highest or nothing.</extracomment>
        <translation>%1: Ziel %2, %3%4.</translation>
    </message>
    <message>
        <source>done, %1 finished</source>
        <extracomment>A player who has played every target, and how many they finished.</extracomment>
        <translation>fertig, %1 gecheckt</translation>
    </message>
    <message>
        <source>target %1, %2 left, %3 finished</source>
        <extracomment>%1 the target, %2 what is left of it, %3 the targets finished.</extracomment>
        <translation>Ziel %1, %2 Rest, %3 gecheckt</translation>
    </message>
    <message>
        <source>target %1, %2 finished</source>
        <extracomment>%1 the target, %2 the targets finished.</extracomment>
        <translation>Ziel %1, %2 gecheckt</translation>
    </message>
</context>
<context>
    <name>Checkout121Settings</name>
    <message>
        <source>Targets</source>
        <translation>Ziele</translation>
    </message>
    <message>
        <source>T&amp;argets:</source>
        <translation>&amp;Ziele:</translation>
    </message>
    <message>
        <source>After a miss</source>
        <translation>Nach einem Fehlversuch</translation>
    </message>
    <message>
        <source>After a &amp;miss:</source>
        <translation>Nach einem &amp;Fehlversuch:</translation>
    </message>
    <message>
        <source>Back to 121</source>
        <translation>Zurück auf 121</translation>
    </message>
    <message>
        <source>One less</source>
        <translation>Eins weniger</translation>
    </message>
</context>
<context>
    <name>ClockPhrases</name>
    <message>
        <source>Bull</source>
        <translation>Bull</translation>
    </message>
    <message>
        <source>done, %1 wins</source>
        <translation>fertig, %1 gewinnt</translation>
    </message>
    <message>
        <source>on to %1</source>
        <translation>weiter auf %1</translation>
    </message>
    <message>
        <source>still on %1</source>
        <translation>weiter bei %1</translation>
    </message>
    <message>
        <source>%1 to throw, round %2.</source>
        <translation>%1 wirft, Runde %2.</translation>
    </message>
    <message>
        <source>%1: done.</source>
        <translation>%1: fertig.</translation>
    </message>
    <message>
        <source>%1: on %2.</source>
        <translation>%1: bei %2.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>on %1</source>
        <extracomment>Where a player stands: the target they throw at, &quot;on 7&quot;, &quot;on Bull&quot;.</extracomment>
        <translation>bei %1</translation>
    </message>
</context>
<context>
    <name>ClockSettings</name>
    <message>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>&amp;Hits:</source>
        <translation>&amp;Treffer:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Doubles only</source>
        <translation>Nur Doppel</translation>
    </message>
    <message>
        <source>Trebles only</source>
        <translation>Nur Triple</translation>
    </message>
    <message>
        <source>Skip on double/treble</source>
        <translation>Springen bei Doppel/Triple</translation>
    </message>
    <message>
        <source>S&amp;kip on double/treble:</source>
        <translation>Spr&amp;ingen bei Doppel/Triple:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
</context>
<context>
    <name>CountUpPhrases</name>
    <message>
        <source>%1 scored, %2 points</source>
        <translation>%1 erzielt, %2 Punkte</translation>
    </message>
    <message>
        <source>no score, %1 points</source>
        <translation>keine Punkte, %1 Punkte</translation>
    </message>
    <message>
        <source>%1 to throw, round %2 of %3.</source>
        <translation>%1 wirft, Runde %2 von %3.</translation>
    </message>
    <message>
        <source>%1: %2 points.</source>
        <translation>%1: %2 Punkte.</translation>
    </message>
</context>
<context>
    <name>CountUpSettings</name>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>&amp;Rounds:</source>
        <translation>R&amp;unden:</translation>
    </message>
</context>
<context>
    <name>CricketPhrases</name>
    <message>
        <source>Double Bullseye</source>
        <translation>Doppel-Bull</translation>
    </message>
    <message>
        <source>Bullseye</source>
        <translation>Single-Bull</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of players&apos; names.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>%1 points to %2</source>
        <extracomment>Cut-throat: %1 points go to each of the players named in %2.</extracomment>
        <translation>%1 Punkte für %2</translation>
    </message>
    <message>
        <source>Bull</source>
        <translation>Bull</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A dart and what it did: &quot;Triple 20: 20 closed, 40 points&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no marks</source>
        <translation>keine Marks</translation>
    </message>
    <message>
        <source>%1 closed and dead</source>
        <translation>%1 geschlossen und tot</translation>
    </message>
    <message>
        <source>%1 closed</source>
        <translation>%1 geschlossen</translation>
    </message>
    <message>
        <source>1 mark on %1</source>
        <translation>1 Mark auf %1</translation>
    </message>
    <message>
        <source>%1 marks on %2</source>
        <translation>%1 Marks auf %2</translation>
    </message>
    <message>
        <source>%1 is dead</source>
        <translation>%1 ist tot</translation>
    </message>
    <message>
        <source>%1 already closed</source>
        <translation>%1 schon geschlossen</translation>
    </message>
    <message>
        <source>one mark</source>
        <translation>ein Mark</translation>
    </message>
    <message>
        <source>%1 marks</source>
        <extracomment>A turn&apos;s marks called out: %1 is the number in words (&quot;five&quot;).</extracomment>
        <translation>%1 Marks</translation>
    </message>
    <message>
        <source>%1 to throw, round %2.</source>
        <translation>%1 wirft, Runde %2.</translation>
    </message>
    <message>
        <source>all closed</source>
        <translation>alles geschlossen</translation>
    </message>
    <message>
        <source>open %1</source>
        <translation>offen: %1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: %2 points, %3.</source>
        <translation>%1: %2 Punkte, %3.</translation>
    </message>
</context>
<context>
    <name>CricketSettings</name>
    <message>
        <source>Cricket rule</source>
        <translation>Cricket-Regel</translation>
    </message>
    <message>
        <source>Cricket &amp;rule:</source>
        <translation>&amp;Cricket-Regel:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Cut-throat</source>
        <translation>Cut-Throat</translation>
    </message>
    <message>
        <source>No score</source>
        <translation>Ohne Punkte</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>&amp;Numbers:</source>
        <translation>&amp;Zahlen:</translation>
    </message>
    <message>
        <source>15 to 20 and Bull</source>
        <translation>15 bis 20 und Bull</translation>
    </message>
    <message>
        <source>10 to 20 and Bull</source>
        <translation>10 bis 20 und Bull</translation>
    </message>
    <message>
        <source>Round limit</source>
        <translation>Rundenlimit</translation>
    </message>
    <message>
        <source>Round li&amp;mit:</source>
        <translation>Rundenli&amp;mit:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
</context>
<context>
    <name>Dart</name>
    <message>
        <source>Miss</source>
        <translation>Daneben</translation>
    </message>
    <message>
        <source>Double Bullseye!</source>
        <translation>Doppel-Bull!</translation>
    </message>
    <message>
        <source>Bullseye!</source>
        <translation>Single-Bull!</translation>
    </message>
    <message>
        <source>Double %1</source>
        <translation>Doppel %1</translation>
    </message>
    <message>
        <source>Triple %1</source>
        <translation>Triple %1</translation>
    </message>
    <message>
        <source>Single %1</source>
        <translation>Single %1</translation>
    </message>
</context>
<context>
    <name>DartJournal</name>
    <message>
        <source>Visit of %1</source>
        <translation>Aufnahme von %1</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Player </source>
        <translation>Spieler </translation>
    </message>
    <message>
        <source> has won the game!</source>
        <translation> hat das Spiel gewonnen!</translation>
    </message>
    <message>
        <source>Would you like to play again?</source>
        <translation>Möchten Sie noch einmal spielen?</translation>
    </message>
    <message>
        <source>Would You Like To Play A Game?</source>
        <translation>Lust auf ein Spiel?</translation>
    </message>
    <message>
        <source>%1 wins the set. Sets: %2.</source>
        <translation>%1 gewinnt den Satz. Sätze: %2.</translation>
    </message>
    <message>
        <source>%1 wins the leg. Legs: %2.</source>
        <translation>%1 gewinnt das Leg. Legs: %2.</translation>
    </message>
    <message>
        <source>Sets: %1.</source>
        <translation>Sätze: %1.</translation>
    </message>
    <message>
        <source>%1 has won the match! Sets: %2. Legs in the last set: %3.</source>
        <translation>%1 hat das Match gewonnen! Sätze: %2. Legs im letzten Satz: %3.</translation>
    </message>
    <message>
        <source>%1 has won the match! Legs: %2.</source>
        <translation>%1 hat das Match gewonnen! Legs: %2.</translation>
    </message>
    <message>
        <source>You must get to 0 exactly, You are BUSTED!</source>
        <translation>Sie müssen genau auf 0 kommen. Überworfen!</translation>
    </message>
    <message>
        <source>Single </source>
        <translation>Single </translation>
    </message>
    <message>
        <source>Double </source>
        <translation>Doppel </translation>
    </message>
    <message>
        <source>Triple </source>
        <translation>Triple </translation>
    </message>
    <message>
        <source>Bullseye!</source>
        <translation>Single-Bull!</translation>
    </message>
    <message>
        <source>Double Bullseye!</source>
        <translation>Doppel-Bull!</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the current game?</source>
        <translation>Möchten Sie das laufende Spiel wirklich beenden?</translation>
    </message>
    <message>
        <source>Quitting?</source>
        <translation>Aufhören?</translation>
    </message>
    <message>
        <source>Enter the new name of Player </source>
        <translation>Neuer Name für Spieler </translation>
    </message>
    <message>
        <source>Leaving?</source>
        <translation>Schon gehen?</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>%1: %2 left, legs %3, sets %4</source>
        <translation>%1: %2 Rest, Legs %3, Sätze %4</translation>
    </message>
    <message>
        <source>%1: %2 left, legs %3</source>
        <translation>%1: %2 Rest, Legs %3</translation>
    </message>
    <message>
        <source>%1: %2 left</source>
        <translation>%1: %2 Rest</translation>
    </message>
    <message>
        <source>Resume the unfinished match?</source>
        <translation>Das nicht beendete Match fortsetzen?</translation>
    </message>
    <message>
        <source>%1 to throw.</source>
        <translation>%1 ist am Wurf.</translation>
    </message>
    <message>
        <source>%1 to throw, %2 scored this turn.</source>
        <translation>%1 ist am Wurf, %2 in dieser Aufnahme.</translation>
    </message>
    <message>
        <source>the last dart must be a double</source>
        <translation>der letzte Dart muss ein Doppel sein</translation>
    </message>
    <message>
        <source>the last dart must be a double or a treble</source>
        <translation>der letzte Dart muss ein Doppel oder ein Triple sein</translation>
    </message>
    <message>
        <source>1 cannot be finished</source>
        <translation>1 kann nicht ausgeworfen werden</translation>
    </message>
    <message>
        <source>too many</source>
        <translation>zu viel</translation>
    </message>
    <message>
        <source>%1 busts: %2.</source>
        <extracomment>%1 is the player, %2 why: &quot;the last dart must be a double&quot;.</extracomment>
        <translation>%1 hat sich überworfen: %2.</translation>
    </message>
    <message>
        <source>A nine-dart leg!</source>
        <translation>Ein Neun-Dart-Leg!</translation>
    </message>
    <message>
        <source>%1 has won the game!</source>
        <translation>%1 hat das Spiel gewonnen!</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the game (&quot;Cricket&quot;), %2 each player&apos;s standing.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: %2, legs %3, sets %4</source>
        <extracomment>%1 is the player, %2 their standing in the game: &quot;60 points&quot;.</extracomment>
        <translation>%1: %2, Legs %3, Sätze %4</translation>
    </message>
    <message>
        <source>%1: %2, legs %3</source>
        <translation>%1: %2, Legs %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A visit&apos;s total is entered in a game of X01 only.</source>
        <translation>Die Summe einer Aufnahme wird nur in einem X01-Spiel eingegeben.</translation>
    </message>
    <message>
        <source>A visit cannot be entered now.</source>
        <translation>Eine Aufnahme kann jetzt nicht eingegeben werden.</translation>
    </message>
</context>
<context>
    <name>GameVariant</name>
    <message>
        <source>Cricket</source>
        <translation>Cricket</translation>
    </message>
    <message>
        <source>X01</source>
        <translation>X01</translation>
    </message>
    <message>
        <source>Bob&apos;s 27</source>
        <translation>Bob&apos;s 27</translation>
    </message>
    <message>
        <source>Around the Clock</source>
        <translation>Rund um die Uhr</translation>
    </message>
    <message>
        <source>Count-Up</source>
        <translation>Count-Up</translation>
    </message>
    <message>
        <source>Shanghai</source>
        <translation>Shanghai</translation>
    </message>
    <message>
        <source>Checkout 121</source>
        <translation>Checkout 121</translation>
    </message>
    <message>
        <source>Halve-It</source>
        <translation>Halve-It</translation>
    </message>
    <message>
        <source>Killer</source>
        <translation>Killer</translation>
    </message>
</context>
<context>
    <name>HalveItPhrases</name>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>nothing on %1</source>
        <extracomment>A dart that scored nothing on the round&apos;s target, %1: &quot;20&quot;, &quot;any treble&quot;.</extracomment>
        <translation>nichts auf %1</translation>
    </message>
    <message>
        <source>score halved to %1</source>
        <translation>Punktestand halbiert auf %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A dart and what it did: &quot;Triple 20: 60 points&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>halved</source>
        <translation>halbiert</translation>
    </message>
    <message>
        <source>%1 wins the game</source>
        <translation>%1 gewinnt das Spiel</translation>
    </message>
    <message>
        <source>%1 to throw, round %2 of %3, %4.</source>
        <extracomment>%1 the player, %2 the round, %3 the rounds, %4 its target (&quot;20&quot;, &quot;any treble&quot;).</extracomment>
        <translation>%1 ist am Wurf, Runde %2 von %3, %4.</translation>
    </message>
    <message>
        <source>%1: %2 points.</source>
        <translation>%1: %2 Punkte.</translation>
    </message>
</context>
<context>
    <name>HalveItSettings</name>
    <message>
        <source>any treble</source>
        <translation>beliebiges Triple</translation>
    </message>
    <message>
        <source>any double</source>
        <translation>beliebiges Doppel</translation>
    </message>
    <message>
        <source>Bull</source>
        <translation>Bull</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two targets of the list.</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>KillerPhrases</name>
    <message>
        <source>out</source>
        <translation>ausgeschieden</translation>
    </message>
    <message>
        <source>1 life</source>
        <translation>1 Leben</translation>
    </message>
    <message>
        <source>%1 lives</source>
        <translation>%1 Leben</translation>
    </message>
    <message>
        <source>%1, killer</source>
        <extracomment>A player&apos;s lives, and that they are a killer.</extracomment>
        <translation>%1, Killer</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 nimmt die %2</translation>
    </message>
    <message>
        <source>%1 is %2&apos;s, throw again</source>
        <extracomment>%1 a number another player %2 took before.</extracomment>
        <translation>%1 gehört %2, noch einmal werfen</translation>
    </message>
    <message>
        <source>no number, throw again</source>
        <translation>keine Zahl, noch einmal werfen</translation>
    </message>
    <message>
        <source>%1 is a killer</source>
        <translation>%1 ist Killer</translation>
    </message>
    <message>
        <source>%1 loses the last life and is out</source>
        <translation>%1 verliert das letzte Leben und scheidet aus</translation>
    </message>
    <message>
        <source>%1 loses a life, %2 left</source>
        <extracomment>%1 the player who lost a life, %2 their lives left (&quot;2 lives&quot;).</extracomment>
        <translation>%1 verliert ein Leben, noch %2</translation>
    </message>
    <message>
        <source>%1 is out already</source>
        <translation>%1 ist schon ausgeschieden</translation>
    </message>
    <message>
        <source>%1&apos;s double, no killer yet</source>
        <extracomment>A double of another player&apos;s number %1, by one who is no killer yet.</extracomment>
        <translation>Doppel von %1, noch kein Killer</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A dart and what it did: &quot;Double 5: Bob loses a life, 2 lives left&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 has %2</source>
        <translation>%1 hat die %2</translation>
    </message>
    <message>
        <source>throw again</source>
        <translation>noch einmal werfen</translation>
    </message>
    <message>
        <source>no lives taken</source>
        <translation>kein Leben genommen</translation>
    </message>
    <message>
        <source>one life taken</source>
        <translation>ein Leben genommen</translation>
    </message>
    <message>
        <source>%1 lives taken</source>
        <extracomment>%1 the number in words (&quot;two&quot;).</extracomment>
        <translation>%1 Leben genommen</translation>
    </message>
    <message>
        <source>%1 wins the game</source>
        <translation>%1 gewinnt das Spiel</translation>
    </message>
    <message>
        <source>%1 to throw for a number.</source>
        <translation>%1 wirft um eine Zahl.</translation>
    </message>
    <message>
        <source>%1 to throw.</source>
        <translation>%1 ist am Wurf.</translation>
    </message>
    <message>
        <source>%1: no number.</source>
        <translation>%1: keine Zahl.</translation>
    </message>
    <message>
        <source>%1 on %2: %3.</source>
        <extracomment>%1 the player, %2 their number, %3 their lives (&quot;3 lives, killer&quot;).</extracomment>
        <translation>%1 auf %2: %3.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A player&apos;s number and lives for the question to resume: &quot;17, 3 lives&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>KillerSettings</name>
    <message>
        <source>Lives</source>
        <translation>Leben</translation>
    </message>
    <message>
        <source>Li&amp;ves:</source>
        <translation>&amp;Leben:</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
</context>
<context>
    <name>MatchOptions</name>
    <message>
        <source>Start score</source>
        <translation>Startpunktzahl</translation>
    </message>
    <message>
        <source>&amp;Start score:</source>
        <translation>&amp;Startpunktzahl:</translation>
    </message>
    <message>
        <source>Start rule</source>
        <translation>Startregel</translation>
    </message>
    <message>
        <source>Start r&amp;ule:</source>
        <translation>Start&amp;regel:</translation>
    </message>
    <message>
        <source>Straight in</source>
        <translation>Single In</translation>
    </message>
    <message>
        <source>Double in</source>
        <translation>Doppel In</translation>
    </message>
    <message>
        <source>Master in</source>
        <translation>Master In</translation>
    </message>
    <message>
        <source>Finish rule</source>
        <translation>Finish-Regel</translation>
    </message>
    <message>
        <source>&amp;Finish rule:</source>
        <translation>&amp;Finish-Regel:</translation>
    </message>
    <message>
        <source>Straight out</source>
        <translation>Single Out</translation>
    </message>
    <message>
        <source>Double out</source>
        <translation>Doppel Out</translation>
    </message>
    <message>
        <source>Master out</source>
        <translation>Master Out</translation>
    </message>
    <message>
        <source>Legs to win</source>
        <translation>Legs zum Sieg</translation>
    </message>
    <message>
        <source>&amp;Legs to win:</source>
        <translation>&amp;Legs zum Sieg:</translation>
    </message>
    <message>
        <source>Sets to win</source>
        <translation>Sätze zum Sieg</translation>
    </message>
    <message>
        <source>S&amp;ets to win:</source>
        <translation>Sä&amp;tze zum Sieg:</translation>
    </message>
    <message>
        <source>First to throw</source>
        <translation>Wer beginnt</translation>
    </message>
    <message>
        <source>First to &amp;throw:</source>
        <translation>Wer &amp;beginnt:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Anzahl Spieler:</translation>
    </message>
    <message>
        <source>Bull-off</source>
        <translation>Ausbullen</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
</context>
<context>
    <name>PracticePhrases</name>
    <message>
        <source>Double Bullseye</source>
        <translation>Doppel-Bull</translation>
    </message>
    <message>
        <source>Bullseye</source>
        <translation>Single-Bull</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A dart and what it did: &quot;Double 7: on to 9&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of players&apos; names.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 wins on %2 points</source>
        <translation>%1 gewinnt mit %2 Punkten</translation>
    </message>
    <message>
        <source>%1 share the win on %2 points</source>
        <translation>%1 teilen sich den Sieg mit %2 Punkten</translation>
    </message>
    <message>
        <source>no hits</source>
        <translation>keine Treffer</translation>
    </message>
    <message>
        <source>one hit</source>
        <translation>ein Treffer</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <extracomment>A turn&apos;s hits called out: %1 is the number in words (&quot;two&quot;).</extracomment>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 Punkt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
</context>
<context>
    <name>Scoresheet</name>
    <message>
        <source>Visit</source>
        <translation>Aufnahme</translation>
    </message>
</context>
<context>
    <name>ShanghaiPhrases</name>
    <message>
        <source>Shanghai, %1 wins</source>
        <translation>Shanghai, %1 gewinnt</translation>
    </message>
    <message>
        <source>%1 scored, %2 points</source>
        <translation>%1 erzielt, %2 Punkte</translation>
    </message>
    <message>
        <source>no score, %1 points</source>
        <translation>keine Punkte, %1 Punkte</translation>
    </message>
    <message>
        <source>Shanghai! %1</source>
        <extracomment>The caller&apos;s call of a Shanghai, then game shot.</extracomment>
        <translation>Shanghai! %1</translation>
    </message>
    <message>
        <source>%1 wins with a Shanghai.</source>
        <translation>%1 gewinnt mit einem Shanghai.</translation>
    </message>
    <message>
        <source>%1 to throw, round %2 of %3.</source>
        <translation>%1 wirft, Runde %2 von %3.</translation>
    </message>
    <message>
        <source>%1: %2 points.</source>
        <translation>%1: %2 Punkte.</translation>
    </message>
</context>
<context>
    <name>ShanghaiSettings</name>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>&amp;Rounds:</source>
        <translation>R&amp;unden:</translation>
    </message>
</context>
<context>
    <name>Visit</name>
    <message>
        <source>The match is over.</source>
        <translation>Das Match ist vorbei.</translation>
    </message>
    <message>
        <source>A visit is a whole turn: this turn has darts in it already.</source>
        <translation>Eine Aufnahme ist eine ganze Runde: In dieser Runde wurden schon Darts geworfen.</translation>
    </message>
    <message>
        <source>A visit scores 0 to 180.</source>
        <translation>Eine Aufnahme zählt 0 bis 180.</translation>
    </message>
    <message>
        <source>No three darts make %1.</source>
        <translation>Keine drei Darts ergeben %1.</translation>
    </message>
    <message>
        <source>%1 is not in yet: enter the darts one by one until a double opens the leg.</source>
        <translation>%1 ist noch nicht im Spiel: Geben Sie die Darts einzeln ein, bis ein Double das Leg eröffnet.</translation>
    </message>
    <message>
        <source>%1 is not in yet: enter the darts one by one until a double or a treble opens the leg.</source>
        <translation>%1 ist noch nicht im Spiel: Geben Sie die Darts einzeln ein, bis ein Double oder ein Triple das Leg eröffnet.</translation>
    </message>
    <message>
        <source>That many darts at a double do not fit this visit.</source>
        <translation>So viele Darts auf ein Double passen nicht zu dieser Aufnahme.</translation>
    </message>
    <message>
        <source>%1 cannot be finished in one dart.</source>
        <translation>%1 lässt sich nicht mit einem Dart auschecken.</translation>
    </message>
    <message>
        <source>%1 cannot be finished in %2 darts.</source>
        <translation>%1 lässt sich nicht mit %2 Darts auschecken.</translation>
    </message>
</context>
</TS>
