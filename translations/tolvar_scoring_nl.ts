<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Bobs27Phrases</name>
    <message>
        <source>Double Bull</source>
        <translation>Dubbele bull</translation>
    </message>
    <message>
        <source>Double %1</source>
        <translation>Dubbel %1</translation>
    </message>
    <message>
        <source>hit, %1 points</source>
        <translation>raak, %1 punten</translation>
    </message>
    <message>
        <source>no hit</source>
        <translation>niet raak</translation>
    </message>
    <message>
        <source>%1 off, out on %2 points</source>
        <translation>%1 eraf, uit met %2 punten</translation>
    </message>
    <message>
        <source>%1 off, %2 points</source>
        <translation>%1 eraf, %2 punten</translation>
    </message>
    <message>
        <source>done</source>
        <translation>klaar</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>%1 wint</translation>
    </message>
    <message>
        <source>%1, out</source>
        <extracomment>A turn&apos;s hits called, then that the player is out: &quot;no hits, out&quot;.</extracomment>
        <translation>%1, uit</translation>
    </message>
    <message>
        <source>%1 to throw at %2.</source>
        <translation>%1 gooit op %2.</translation>
    </message>
    <message>
        <source>%1: out at %2.</source>
        <translation>%1: uit bij %2.</translation>
    </message>
    <message>
        <source>%1: done on %2 points.</source>
        <translation>%1: klaar met %2 punten.</translation>
    </message>
    <message>
        <source>%1: %2 points, at %3.</source>
        <translation>%1: %2 punten, bij %3.</translation>
    </message>
    <message>
        <source>out at %1</source>
        <extracomment>Where a player who went out stands: &quot;out at Double 6&quot;.</extracomment>
        <translation>uit bij %1</translation>
    </message>
    <message>
        <source>%1, at %2</source>
        <extracomment>Where a player stands: their score and the double they throw at next.</extracomment>
        <translation>%1, bij %2</translation>
    </message>
    <message>
        <source>done on %1 points</source>
        <translation>klaar met %1 punten</translation>
    </message>
</context>
<context>
    <name>Calls</name>
    <message>
        <source>zero</source>
        <translation>nul</translation>
    </message>
    <message>
        <source>one</source>
        <translation>één</translation>
    </message>
    <message>
        <source>two</source>
        <translation>twee</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drie</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>vijf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>zes</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>zeven</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>negen</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>tien</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>elf</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>twaalf</translation>
    </message>
    <message>
        <source>thirteen</source>
        <translation>dertien</translation>
    </message>
    <message>
        <source>fourteen</source>
        <translation>veertien</translation>
    </message>
    <message>
        <source>fifteen</source>
        <translation>vijftien</translation>
    </message>
    <message>
        <source>sixteen</source>
        <translation>zestien</translation>
    </message>
    <message>
        <source>seventeen</source>
        <translation>zeventien</translation>
    </message>
    <message>
        <source>eighteen</source>
        <translation>achttien</translation>
    </message>
    <message>
        <source>nineteen</source>
        <translation>negentien</translation>
    </message>
    <message>
        <source>one</source>
        <comment>joined to a ten</comment>
        <translation>eenen</translation>
    </message>
    <message>
        <source>two</source>
        <comment>joined to a ten</comment>
        <translation>tweeën</translation>
    </message>
    <message>
        <source>three</source>
        <comment>joined to a ten</comment>
        <translation>drieën</translation>
    </message>
    <message>
        <source>four</source>
        <comment>joined to a ten</comment>
        <translation>vieren</translation>
    </message>
    <message>
        <source>five</source>
        <comment>joined to a ten</comment>
        <translation>vijfen</translation>
    </message>
    <message>
        <source>six</source>
        <comment>joined to a ten</comment>
        <translation>zesen</translation>
    </message>
    <message>
        <source>seven</source>
        <comment>joined to a ten</comment>
        <translation>zevenen</translation>
    </message>
    <message>
        <source>eight</source>
        <comment>joined to a ten</comment>
        <translation>achten</translation>
    </message>
    <message>
        <source>nine</source>
        <comment>joined to a ten</comment>
        <translation>negenen</translation>
    </message>
    <message>
        <source>twenty</source>
        <translation>twintig</translation>
    </message>
    <message>
        <source>thirty</source>
        <translation>dertig</translation>
    </message>
    <message>
        <source>forty</source>
        <translation>veertig</translation>
    </message>
    <message>
        <source>fifty</source>
        <translation>vijftig</translation>
    </message>
    <message>
        <source>sixty</source>
        <translation>zestig</translation>
    </message>
    <message>
        <source>seventy</source>
        <translation>zeventig</translation>
    </message>
    <message>
        <source>eighty</source>
        <translation>tachtig</translation>
    </message>
    <message>
        <source>ninety</source>
        <translation>negentig</translation>
    </message>
    <message>
        <source>one hundred</source>
        <translation>honderd</translation>
    </message>
    <message>
        <source>two hundred</source>
        <translation>tweehonderd</translation>
    </message>
    <message>
        <source>three hundred</source>
        <translation>driehonderd</translation>
    </message>
    <message>
        <source>four hundred</source>
        <translation>vierhonderd</translation>
    </message>
    <message>
        <source>five hundred</source>
        <translation>vijfhonderd</translation>
    </message>
    <message>
        <source>six hundred</source>
        <translation>zeshonderd</translation>
    </message>
    <message>
        <source>seven hundred</source>
        <translation>zevenhonderd</translation>
    </message>
    <message>
        <source>eight hundred</source>
        <translation>achthonderd</translation>
    </message>
    <message>
        <source>nine hundred</source>
        <translation>negenhonderd</translation>
    </message>
    <message>
        <source>first</source>
        <translation>eerste</translation>
    </message>
    <message>
        <source>second</source>
        <translation>tweede</translation>
    </message>
    <message>
        <source>third</source>
        <translation>derde</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>vierde</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>vijfde</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>zesde</translation>
    </message>
    <message>
        <source>seventh</source>
        <translation>zevende</translation>
    </message>
    <message>
        <source>eighth</source>
        <translation>achtste</translation>
    </message>
    <message>
        <source>ninth</source>
        <translation>negende</translation>
    </message>
    <message>
        <source>tenth</source>
        <translation>tiende</translation>
    </message>
    <message>
        <source>eleventh</source>
        <translation>elfde</translation>
    </message>
    <message>
        <source>twelfth</source>
        <translation>twaalfde</translation>
    </message>
    <message>
        <source>thirteenth</source>
        <translation>dertiende</translation>
    </message>
    <message>
        <source>fourteenth</source>
        <translation>veertiende</translation>
    </message>
    <message>
        <source>fifteenth</source>
        <translation>vijftiende</translation>
    </message>
    <message>
        <source>sixteenth</source>
        <translation>zestiende</translation>
    </message>
    <message>
        <source>seventeenth</source>
        <translation>zeventiende</translation>
    </message>
    <message>
        <source>eighteenth</source>
        <translation>achttiende</translation>
    </message>
    <message>
        <source>nineteenth</source>
        <translation>negentiende</translation>
    </message>
    <message>
        <source>twentieth</source>
        <translation>twintigste</translation>
    </message>
    <message>
        <source>thirtieth</source>
        <translation>dertigste</translation>
    </message>
    <message>
        <source>fortieth</source>
        <translation>veertigste</translation>
    </message>
    <message>
        <source>fiftieth</source>
        <translation>vijftigste</translation>
    </message>
    <message>
        <source>sixtieth</source>
        <translation>zestigste</translation>
    </message>
    <message>
        <source>seventieth</source>
        <translation>zeventigste</translation>
    </message>
    <message>
        <source>eightieth</source>
        <translation>tachtigste</translation>
    </message>
    <message>
        <source>ninetieth</source>
        <translation>negentigste</translation>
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
        <translation>geen score</translation>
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
        <translation>%1, je hebt %2 nodig</translation>
    </message>
    <message>
        <source>%1 to throw first</source>
        <translation>%1 gooit eerst</translation>
    </message>
    <message>
        <source>Game shot, and the match</source>
        <translation>Game shot, en de wedstrijd</translation>
    </message>
    <message>
        <source>Game shot, and the set</source>
        <translation>Game shot, en de set</translation>
    </message>
    <message>
        <source>Game shot, and leg %1</source>
        <translation>Game shot, en leg %1</translation>
    </message>
    <message>
        <source>Game shot, and the %1 leg</source>
        <extracomment>%1 is the leg&apos;s place in its set: &quot;first&quot;, &quot;second&quot;.</extracomment>
        <translation>Game shot, en de %1 leg</translation>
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
        <translation>volgend doel %1</translation>
    </message>
    <message>
        <source>%1 finished in %2 darts</source>
        <extracomment>%1 the target, %2 the darts it took.</extracomment>
        <translation>%1 uitgegooid in %2 darts</translation>
    </message>
    <message>
        <source>bust</source>
        <translation>bust</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>nog %1</translation>
    </message>
    <message>
        <source>%1 not finished</source>
        <translation>%1 niet uitgegooid</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A dart and what it did: &quot;Triple 20: 61 left&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 checked out</source>
        <extracomment>%1 the target finished.</extracomment>
        <translation>%1 uitgegooid</translation>
    </message>
    <message>
        <source>%1 wins the game</source>
        <translation>%1 wint het spel</translation>
    </message>
    <message>
        <source>%1 to throw at %2, %3 left, %4 darts to go.</source>
        <extracomment>%1 the player, %2 their target, %3 what is left of it, %4 darts left for it.</extracomment>
        <translation>%1 gooit op %2, nog %3, nog %4 darts.</translation>
    </message>
    <message>
        <source>%1 of %2 finished, %3 to play</source>
        <extracomment>%1 targets finished of %2 played; %3 of the game&apos;s.</extracomment>
        <translation>%1 van %2 uitgegooid, nog %3 te spelen</translation>
    </message>
    <message>
        <source>, highest %1</source>
        <translation>, hoogste %1</translation>
    </message>
    <message>
        <source>%1: target %2, %3%4.</source>
        <extracomment>%1 the player, %2 their target, %3 their finishes, %4 the highest or nothing.</extracomment>
        <translation>%1: doel %2, %3%4.</translation>
    </message>
    <message>
        <source>done, %1 finished</source>
        <extracomment>A player who has played every target, and how many they finished.</extracomment>
        <translation>klaar, %1 uitgegooid</translation>
    </message>
    <message>
        <source>target %1, %2 left, %3 finished</source>
        <extracomment>%1 the target, %2 what is left of it, %3 the targets finished.</extracomment>
        <translation>doel %1, nog %2, %3 uitgegooid</translation>
    </message>
    <message>
        <source>target %1, %2 finished</source>
        <extracomment>%1 the target, %2 the targets finished.</extracomment>
        <translation>doel %1, %2 uitgegooid</translation>
    </message>
</context>
<context>
    <name>Checkout121Settings</name>
    <message>
        <source>Targets</source>
        <translation>Doelen</translation>
    </message>
    <message>
        <source>T&amp;argets:</source>
        <translation>&amp;Doelen:</translation>
    </message>
    <message>
        <source>After a miss</source>
        <translation>Na een misser</translation>
    </message>
    <message>
        <source>After a &amp;miss:</source>
        <translation>Na een &amp;misser:</translation>
    </message>
    <message>
        <source>Back to 121</source>
        <translation>Terug naar 121</translation>
    </message>
    <message>
        <source>One less</source>
        <translation>Eén minder</translation>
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
        <translation>klaar, %1 wint</translation>
    </message>
    <message>
        <source>on to %1</source>
        <translation>door naar %1</translation>
    </message>
    <message>
        <source>still on %1</source>
        <translation>nog steeds op %1</translation>
    </message>
    <message>
        <source>%1 to throw, round %2.</source>
        <translation>%1 gooit, ronde %2.</translation>
    </message>
    <message>
        <source>%1: done.</source>
        <translation>%1: klaar.</translation>
    </message>
    <message>
        <source>%1: on %2.</source>
        <translation>%1: op %2.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>done</source>
        <translation>klaar</translation>
    </message>
    <message>
        <source>on %1</source>
        <extracomment>Where a player stands: the target they throw at, &quot;on 7&quot;, &quot;on Bull&quot;.</extracomment>
        <translation>op %1</translation>
    </message>
</context>
<context>
    <name>ClockSettings</name>
    <message>
        <source>Hits</source>
        <translation>Treffers</translation>
    </message>
    <message>
        <source>&amp;Hits:</source>
        <translation>&amp;Treffers:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Doubles only</source>
        <translation>Alleen dubbels</translation>
    </message>
    <message>
        <source>Trebles only</source>
        <translation>Alleen triples</translation>
    </message>
    <message>
        <source>Skip on double/treble</source>
        <translation>Overslaan bij dubbel/triple</translation>
    </message>
    <message>
        <source>S&amp;kip on double/treble:</source>
        <translation>&amp;Overslaan bij dubbel/triple:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
</context>
<context>
    <name>CountUpPhrases</name>
    <message>
        <source>%1 scored, %2 points</source>
        <translation>%1 gescoord, %2 punten</translation>
    </message>
    <message>
        <source>no score, %1 points</source>
        <translation>geen score, %1 punten</translation>
    </message>
    <message>
        <source>%1 to throw, round %2 of %3.</source>
        <translation>%1 gooit, ronde %2 van %3.</translation>
    </message>
    <message>
        <source>%1: %2 points.</source>
        <translation>%1: %2 punten.</translation>
    </message>
</context>
<context>
    <name>CountUpSettings</name>
    <message>
        <source>Rounds</source>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>&amp;Rounds:</source>
        <translation>R&amp;ondes:</translation>
    </message>
</context>
<context>
    <name>CricketPhrases</name>
    <message>
        <source>Double Bullseye</source>
        <translation>Dubbele bull</translation>
    </message>
    <message>
        <source>Bullseye</source>
        <translation>Single bull</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of players&apos; names.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 punten</translation>
    </message>
    <message>
        <source>%1 points to %2</source>
        <extracomment>Cut-throat: %1 points go to each of the players named in %2.</extracomment>
        <translation>%1 punten voor %2</translation>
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
        <translation>geen marks</translation>
    </message>
    <message>
        <source>%1 closed and dead</source>
        <translation>%1 gesloten en dood</translation>
    </message>
    <message>
        <source>%1 closed</source>
        <translation>%1 gesloten</translation>
    </message>
    <message>
        <source>1 mark on %1</source>
        <translation>1 mark op %1</translation>
    </message>
    <message>
        <source>%1 marks on %2</source>
        <translation>%1 marks op %2</translation>
    </message>
    <message>
        <source>%1 is dead</source>
        <translation>%1 is dood</translation>
    </message>
    <message>
        <source>%1 already closed</source>
        <translation>%1 al gesloten</translation>
    </message>
    <message>
        <source>one mark</source>
        <translation>één mark</translation>
    </message>
    <message>
        <source>%1 marks</source>
        <extracomment>A turn&apos;s marks called out: %1 is the number in words (&quot;five&quot;).</extracomment>
        <translation>%1 marks</translation>
    </message>
    <message>
        <source>%1 to throw, round %2.</source>
        <translation>%1 gooit, ronde %2.</translation>
    </message>
    <message>
        <source>all closed</source>
        <translation>alles gesloten</translation>
    </message>
    <message>
        <source>open %1</source>
        <translation>open: %1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: %2 points, %3.</source>
        <translation>%1: %2 punten, %3.</translation>
    </message>
</context>
<context>
    <name>CricketSettings</name>
    <message>
        <source>Cricket rule</source>
        <translation>Cricketregel</translation>
    </message>
    <message>
        <source>Cricket &amp;rule:</source>
        <translation>&amp;Cricketregel:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Cut-throat</source>
        <translation>Cut-throat</translation>
    </message>
    <message>
        <source>No score</source>
        <translation>Zonder punten</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nummers</translation>
    </message>
    <message>
        <source>&amp;Numbers:</source>
        <translation>&amp;Nummers:</translation>
    </message>
    <message>
        <source>15 to 20 and Bull</source>
        <translation>15 tot 20 en bull</translation>
    </message>
    <message>
        <source>10 to 20 and Bull</source>
        <translation>10 tot 20 en bull</translation>
    </message>
    <message>
        <source>Round limit</source>
        <translation>Rondelimiet</translation>
    </message>
    <message>
        <source>Round li&amp;mit:</source>
        <translation>Rondeli&amp;miet:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>Dart</name>
    <message>
        <source>Miss</source>
        <translation>Mis</translation>
    </message>
    <message>
        <source>Double Bullseye!</source>
        <translation>Dubbele bull!</translation>
    </message>
    <message>
        <source>Bullseye!</source>
        <translation>Single bull!</translation>
    </message>
    <message>
        <source>Double %1</source>
        <translation>Dubbel %1</translation>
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
        <translation>Beurt van %1</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Player </source>
        <translation>Speler </translation>
    </message>
    <message>
        <source> has won the game!</source>
        <translation> heeft het spel gewonnen!</translation>
    </message>
    <message>
        <source>Would you like to play again?</source>
        <translation>Wil je nog een keer spelen?</translation>
    </message>
    <message>
        <source>Would You Like To Play A Game?</source>
        <translation>Zin in een spelletje?</translation>
    </message>
    <message>
        <source>%1 wins the set. Sets: %2.</source>
        <translation>%1 wint de set. Sets: %2.</translation>
    </message>
    <message>
        <source>%1 wins the leg. Legs: %2.</source>
        <translation>%1 wint de leg. Legs: %2.</translation>
    </message>
    <message>
        <source>Sets: %1.</source>
        <translation>Sets: %1.</translation>
    </message>
    <message>
        <source>%1 has won the match! Sets: %2. Legs in the last set: %3.</source>
        <translation>%1 heeft de wedstrijd gewonnen! Sets: %2. Legs in de laatste set: %3.</translation>
    </message>
    <message>
        <source>%1 has won the match! Legs: %2.</source>
        <translation>%1 heeft de wedstrijd gewonnen! Legs: %2.</translation>
    </message>
    <message>
        <source>You must get to 0 exactly, You are BUSTED!</source>
        <translation>Je moet precies op 0 uitkomen. Bust!</translation>
    </message>
    <message>
        <source>Single </source>
        <translation>Single </translation>
    </message>
    <message>
        <source>Double </source>
        <translation>Dubbel </translation>
    </message>
    <message>
        <source>Triple </source>
        <translation>Triple </translation>
    </message>
    <message>
        <source>Bullseye!</source>
        <translation>Single bull!</translation>
    </message>
    <message>
        <source>Double Bullseye!</source>
        <translation>Dubbele bull!</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the current game?</source>
        <translation>Weet je zeker dat je het huidige spel wilt stoppen?</translation>
    </message>
    <message>
        <source>Quitting?</source>
        <translation>Stoppen?</translation>
    </message>
    <message>
        <source>Enter the new name of Player </source>
        <translation>Nieuwe naam voor speler </translation>
    </message>
    <message>
        <source>Leaving?</source>
        <translation>Al weg?</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>%1: %2 left, legs %3, sets %4</source>
        <translation>%1: %2 over, legs %3, sets %4</translation>
    </message>
    <message>
        <source>%1: %2 left, legs %3</source>
        <translation>%1: %2 over, legs %3</translation>
    </message>
    <message>
        <source>%1: %2 left</source>
        <translation>%1: %2 over</translation>
    </message>
    <message>
        <source>Resume the unfinished match?</source>
        <translation>De onafgemaakte wedstrijd hervatten?</translation>
    </message>
    <message>
        <source>%1 to throw.</source>
        <translation>%1 is aan de beurt.</translation>
    </message>
    <message>
        <source>%1 to throw, %2 scored this turn.</source>
        <translation>%1 is aan de beurt, %2 gegooid in deze beurt.</translation>
    </message>
    <message>
        <source>the last dart must be a double</source>
        <translation>de laatste pijl moet een dubbel zijn</translation>
    </message>
    <message>
        <source>the last dart must be a double or a treble</source>
        <translation>de laatste pijl moet een dubbel of een triple zijn</translation>
    </message>
    <message>
        <source>1 cannot be finished</source>
        <translation>1 kan niet uitgegooid worden</translation>
    </message>
    <message>
        <source>too many</source>
        <translation>te veel</translation>
    </message>
    <message>
        <source>%1 busts: %2.</source>
        <extracomment>%1 is the player, %2 why: &quot;the last dart must be a double&quot;.</extracomment>
        <translation>%1 is bust: %2.</translation>
    </message>
    <message>
        <source>A nine-dart leg!</source>
        <translation>Een negendarter!</translation>
    </message>
    <message>
        <source>%1 has won the game!</source>
        <translation>%1 heeft het spel gewonnen!</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the game (&quot;Cricket&quot;), %2 each player&apos;s standing.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: %2, legs %3, sets %4</source>
        <extracomment>%1 is the player, %2 their standing in the game: &quot;60 points&quot;.</extracomment>
        <translation>%1: %2, legs %3, sets %4</translation>
    </message>
    <message>
        <source>%1: %2, legs %3</source>
        <translation>%1: %2, legs %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A visit&apos;s total is entered in a game of X01 only.</source>
        <translation>Het totaal van een beurt wordt alleen in een spel X01 ingevoerd.</translation>
    </message>
    <message>
        <source>A visit cannot be entered now.</source>
        <translation>Een beurt kan nu niet worden ingevoerd.</translation>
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
        <translation>Rond de klok</translation>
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
        <translation>%1 punten</translation>
    </message>
    <message>
        <source>nothing on %1</source>
        <extracomment>A dart that scored nothing on the round&apos;s target, %1: &quot;20&quot;, &quot;any treble&quot;.</extracomment>
        <translation>niets op %1</translation>
    </message>
    <message>
        <source>score halved to %1</source>
        <translation>score gehalveerd tot %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A dart and what it did: &quot;Triple 20: 60 points&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>halved</source>
        <translation>gehalveerd</translation>
    </message>
    <message>
        <source>%1 wins the game</source>
        <translation>%1 wint het spel</translation>
    </message>
    <message>
        <source>%1 to throw, round %2 of %3, %4.</source>
        <extracomment>%1 the player, %2 the round, %3 the rounds, %4 its target (&quot;20&quot;, &quot;any treble&quot;).</extracomment>
        <translation>%1 aan de beurt, ronde %2 van %3, %4.</translation>
    </message>
    <message>
        <source>%1: %2 points.</source>
        <translation>%1: %2 punten.</translation>
    </message>
</context>
<context>
    <name>HalveItSettings</name>
    <message>
        <source>any treble</source>
        <translation>willekeurige triple</translation>
    </message>
    <message>
        <source>any double</source>
        <translation>willekeurige dubbel</translation>
    </message>
    <message>
        <source>Bull</source>
        <translation>bull</translation>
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
        <translation>uit</translation>
    </message>
    <message>
        <source>1 life</source>
        <translation>1 leven</translation>
    </message>
    <message>
        <source>%1 lives</source>
        <translation>%1 levens</translation>
    </message>
    <message>
        <source>%1, killer</source>
        <extracomment>A player&apos;s lives, and that they are a killer.</extracomment>
        <translation>%1, killer</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 neemt %2</translation>
    </message>
    <message>
        <source>%1 is %2&apos;s, throw again</source>
        <extracomment>%1 a number another player %2 took before.</extracomment>
        <translation>%1 is van %2, gooi opnieuw</translation>
    </message>
    <message>
        <source>no number, throw again</source>
        <translation>geen nummer, gooi opnieuw</translation>
    </message>
    <message>
        <source>%1 is a killer</source>
        <translation>%1 is killer</translation>
    </message>
    <message>
        <source>%1 loses the last life and is out</source>
        <translation>%1 verliest het laatste leven en ligt eruit</translation>
    </message>
    <message>
        <source>%1 loses a life, %2 left</source>
        <extracomment>%1 the player who lost a life, %2 their lives left (&quot;2 lives&quot;).</extracomment>
        <translation>%1 verliest een leven, nog %2</translation>
    </message>
    <message>
        <source>%1 is out already</source>
        <translation>%1 ligt er al uit</translation>
    </message>
    <message>
        <source>%1&apos;s double, no killer yet</source>
        <extracomment>A double of another player&apos;s number %1, by one who is no killer yet.</extracomment>
        <translation>dubbel van %1, nog geen killer</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niets</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>geen nummer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A dart and what it did: &quot;Double 5: Bob loses a life, 2 lives left&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 has %2</source>
        <translation>%1 heeft %2</translation>
    </message>
    <message>
        <source>throw again</source>
        <translation>opnieuw gooien</translation>
    </message>
    <message>
        <source>no lives taken</source>
        <translation>geen levens genomen</translation>
    </message>
    <message>
        <source>one life taken</source>
        <translation>één leven genomen</translation>
    </message>
    <message>
        <source>%1 lives taken</source>
        <extracomment>%1 the number in words (&quot;two&quot;).</extracomment>
        <translation>%1 levens genomen</translation>
    </message>
    <message>
        <source>%1 wins the game</source>
        <translation>%1 wint het spel</translation>
    </message>
    <message>
        <source>%1 to throw for a number.</source>
        <translation>%1 gooit voor een nummer.</translation>
    </message>
    <message>
        <source>%1 to throw.</source>
        <translation>%1 aan de beurt.</translation>
    </message>
    <message>
        <source>%1: no number.</source>
        <translation>%1: geen nummer.</translation>
    </message>
    <message>
        <source>%1 on %2: %3.</source>
        <extracomment>%1 the player, %2 their number, %3 their lives (&quot;3 lives, killer&quot;).</extracomment>
        <translation>%1 op %2: %3.</translation>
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
        <translation>Levens</translation>
    </message>
    <message>
        <source>Li&amp;ves:</source>
        <translation>&amp;Levens:</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Speler %1</translation>
    </message>
</context>
<context>
    <name>MatchOptions</name>
    <message>
        <source>Start score</source>
        <translation>Startscore</translation>
    </message>
    <message>
        <source>&amp;Start score:</source>
        <translation>&amp;Startscore:</translation>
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
        <translation>Single in</translation>
    </message>
    <message>
        <source>Double in</source>
        <translation>Dubbel in</translation>
    </message>
    <message>
        <source>Master in</source>
        <translation>Master in</translation>
    </message>
    <message>
        <source>Finish rule</source>
        <translation>Uitgooiregel</translation>
    </message>
    <message>
        <source>&amp;Finish rule:</source>
        <translation>&amp;Uitgooiregel:</translation>
    </message>
    <message>
        <source>Straight out</source>
        <translation>Single out</translation>
    </message>
    <message>
        <source>Double out</source>
        <translation>Dubbel out</translation>
    </message>
    <message>
        <source>Master out</source>
        <translation>Master out</translation>
    </message>
    <message>
        <source>Legs to win</source>
        <translation>Legs om te winnen</translation>
    </message>
    <message>
        <source>&amp;Legs to win:</source>
        <translation>&amp;Legs om te winnen:</translation>
    </message>
    <message>
        <source>Sets to win</source>
        <translation>Sets om te winnen</translation>
    </message>
    <message>
        <source>S&amp;ets to win:</source>
        <translation>S&amp;ets om te winnen:</translation>
    </message>
    <message>
        <source>First to throw</source>
        <translation>Eerste werper</translation>
    </message>
    <message>
        <source>First to &amp;throw:</source>
        <translation>Eerste &amp;werper:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Aantal spelers:</translation>
    </message>
    <message>
        <source>Bull-off</source>
        <translation>Uitbullen</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Willekeurig</translation>
    </message>
</context>
<context>
    <name>PracticePhrases</name>
    <message>
        <source>Double Bullseye</source>
        <translation>Dubbele bull</translation>
    </message>
    <message>
        <source>Bullseye</source>
        <translation>Single bull</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A dart and what it did: &quot;Double 7: on to 9&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of players&apos; names.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 wins on %2 points</source>
        <translation>%1 wint met %2 punten</translation>
    </message>
    <message>
        <source>%1 share the win on %2 points</source>
        <translation>%1 delen de winst met %2 punten</translation>
    </message>
    <message>
        <source>no hits</source>
        <translation>geen treffers</translation>
    </message>
    <message>
        <source>one hit</source>
        <translation>één treffer</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <extracomment>A turn&apos;s hits called out: %1 is the number in words (&quot;two&quot;).</extracomment>
        <translation>%1 treffers</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 punt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 punten</translation>
    </message>
</context>
<context>
    <name>Scoresheet</name>
    <message>
        <source>Visit</source>
        <translation>Beurt</translation>
    </message>
</context>
<context>
    <name>ShanghaiPhrases</name>
    <message>
        <source>Shanghai, %1 wins</source>
        <translation>Shanghai, %1 wint</translation>
    </message>
    <message>
        <source>%1 scored, %2 points</source>
        <translation>%1 gescoord, %2 punten</translation>
    </message>
    <message>
        <source>no score, %1 points</source>
        <translation>geen score, %1 punten</translation>
    </message>
    <message>
        <source>Shanghai! %1</source>
        <extracomment>The caller&apos;s call of a Shanghai, then game shot.</extracomment>
        <translation>Shanghai! %1</translation>
    </message>
    <message>
        <source>%1 wins with a Shanghai.</source>
        <translation>%1 wint met een Shanghai.</translation>
    </message>
    <message>
        <source>%1 to throw, round %2 of %3.</source>
        <translation>%1 gooit, ronde %2 van %3.</translation>
    </message>
    <message>
        <source>%1: %2 points.</source>
        <translation>%1: %2 punten.</translation>
    </message>
</context>
<context>
    <name>ShanghaiSettings</name>
    <message>
        <source>Rounds</source>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>&amp;Rounds:</source>
        <translation>R&amp;ondes:</translation>
    </message>
</context>
<context>
    <name>Visit</name>
    <message>
        <source>The match is over.</source>
        <translation>De wedstrijd is voorbij.</translation>
    </message>
    <message>
        <source>A visit is a whole turn: this turn has darts in it already.</source>
        <translation>Een beurt is een hele beurt: in deze beurt zijn al pijlen gegooid.</translation>
    </message>
    <message>
        <source>A visit scores 0 to 180.</source>
        <translation>Een beurt telt 0 tot 180.</translation>
    </message>
    <message>
        <source>No three darts make %1.</source>
        <translation>Geen drie pijlen maken %1.</translation>
    </message>
    <message>
        <source>%1 is not in yet: enter the darts one by one until a double opens the leg.</source>
        <translation>%1 is nog niet in: voer de pijlen een voor een in tot een dubbel de leg opent.</translation>
    </message>
    <message>
        <source>%1 is not in yet: enter the darts one by one until a double or a treble opens the leg.</source>
        <translation>%1 is nog niet in: voer de pijlen een voor een in tot een dubbel of een triple de leg opent.</translation>
    </message>
    <message>
        <source>That many darts at a double do not fit this visit.</source>
        <translation>Zoveel pijlen op een dubbel passen niet bij deze beurt.</translation>
    </message>
    <message>
        <source>%1 cannot be finished in one dart.</source>
        <translation>%1 is niet uit te gooien met één pijl.</translation>
    </message>
    <message>
        <source>%1 cannot be finished in %2 darts.</source>
        <translation>%1 is niet uit te gooien met %2 pijlen.</translation>
    </message>
</context>
</TS>
