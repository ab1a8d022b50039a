<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>velkaro::WebPage</name>
    <message>
        <location filename="../captions.js" line="43"/>
        <source>Velkaro: Quenya number words</source>
        <translation>Velkaro: getallen in Quenya-woorden</translation>
    </message>
    <message>
        <location filename="../captions.js" line="44"/>
        <source>Velkaro spells whole numbers as Quenya number words, counting in twelves or in tens, draws them as Tengwar numerals, and reads typed Quenya number words back into a number. It all happens in this page, with no network.</source>
        <translation>Velkaro schrijft hele getallen als Quenya-telwoorden, tellend in twaalven of in tienen, tekent ze als Tengwar-cijfers en leest getypte Quenya-telwoorden terug als getal. Alles gebeurt in deze pagina, zonder netwerk.</translation>
    </message>
    <message>
        <location filename="../captions.js" line="48"/>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <location filename="../captions.js" line="49"/>
        <source>decimal, or hexadecimal after $ or 0x</source>
        <translation>decimaal, of hexadecimaal na $ of 0x</translation>
    </message>
    <message>
        <location filename="../captions.js" line="50"/>
        <source>digits in the output base</source>
        <translation>cijfers in het uitvoergrondtal</translation>
    </message>
    <message>
        <location filename="../captions.js" line="51"/>
        <source>words</source>
        <translation>woorden</translation>
    </message>
    <message>
        <location filename="../captions.js" line="52"/>
        <source>number</source>
        <translation>getal</translation>
    </message>
    <message>
        <location filename="../captions.js" line="53"/>
        <source>numerals as text</source>
        <translation>cijfers als tekst</translation>
    </message>
    <message>
        <location filename="../captions.js" line="54"/>
        <source>Spelling</source>
        <translation>Spelling</translation>
    </message>
    <message>
        <location filename="../captions.js" line="55"/>
        <source>The same numerals as text, in the Velkaro Numerals font: select them to copy</source>
        <translation>Dezelfde cijfers als tekst, in het lettertype Velkaro Numerals: selecteer ze om te kopiëren</translation>
    </message>
    <message>
        <location filename="../captions.js" line="58"/>
        <source>“%1” is not a whole number from −2147483648 to 2147483647, so it counts as 0</source>
        <translation>‘%1’ is geen geheel getal van −2147483648 tot 2147483647 en telt dus als 0</translation>
    </message>
    <message>
        <location filename="../captions.js" line="60"/>
        <source>No number typed, so it counts as 0</source>
        <translation>Geen getal getypt: dat telt als 0</translation>
    </message>
    <message>
        <location filename="../captions.js" line="62"/>
        <source>late forms (1960s)</source>
        <translation>late vormen (jaren 1960)</translation>
    </message>
    <message>
        <location filename="../captions.js" line="63"/>
        <source>Base 10 as Tolkien counted in his last notes, with the lexicon’s Neo-Quenya where he left no word</source>
        <translation>Grondtal 10 zoals Tolkien telde in zijn laatste aantekeningen, met het Neo-Quenya van het lexicon waar hij geen woord naliet</translation>
    </message>
    <message>
        <location filename="../captions.js" line="65"/>
        <source>The late forms fix this word: the switch does not apply to them</source>
        <translation>De late vormen leggen dit woord vast: de schakelaar geldt er niet voor</translation>
    </message>
    <message>
        <location filename="../captions.js" line="66"/>
        <source>where each word stands</source>
        <translation>waar elk woord staat</translation>
    </message>
</context>
</TS>
