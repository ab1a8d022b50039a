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
    <message>
        <location filename="../captions.js" line="69"/>
        <source>Dates</source>
        <translation>Datums</translation>
    </message>
    <message>
        <location filename="../captions.js" line="70"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location filename="../captions.js" line="71"/>
        <source>Reckoning</source>
        <translation>Tijdrekening</translation>
    </message>
    <message>
        <location filename="../captions.js" line="72"/>
        <source>Gregorian calendar</source>
        <translation>Gregoriaanse kalender</translation>
    </message>
    <message>
        <location filename="../captions.js" line="73"/>
        <source>Kings&apos; Reckoning</source>
        <translation>Koningstelling</translation>
    </message>
    <message>
        <location filename="../captions.js" line="74"/>
        <source>Stewards&apos; Reckoning</source>
        <translation>Stadhouderstelling</translation>
    </message>
    <message>
        <location filename="../captions.js" line="75"/>
        <source>New Reckoning</source>
        <translation>Nieuwe Telling</translation>
    </message>
    <message>
        <location filename="../captions.js" line="76"/>
        <source>Calendar of Imladris</source>
        <translation>Kalender van Imladris</translation>
    </message>
    <message>
        <location filename="../captions.js" line="77"/>
        <source>The Kings&apos; and Stewards&apos; year begins on</source>
        <translation>Het jaar van de Koningen en Stadhouders begint op</translation>
    </message>
    <message>
        <location filename="../captions.js" line="78"/>
        <source>Loa 1 of Imladris began on</source>
        <translation>Loa 1 van Imladris begon op</translation>
    </message>
    <message>
        <location filename="../captions.js" line="79"/>
        <source>the date in the reckoning</source>
        <translation>de datum in de tijdrekening</translation>
    </message>
    <message>
        <location filename="../captions.js" line="80"/>
        <source>Weekday</source>
        <translation>Weekdag</translation>
    </message>
    <message>
        <location filename="../captions.js" line="81"/>
        <source>Day of the enquië</source>
        <translation>Dag van de enquië</translation>
    </message>
    <message>
        <location filename="../captions.js" line="82"/>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <location filename="../captions.js" line="83"/>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <location filename="../captions.js" line="84"/>
        <source>Season</source>
        <translation>Seizoen</translation>
    </message>
    <message>
        <location filename="../captions.js" line="85"/>
        <source>Day of its own</source>
        <translation>Dag op zichzelf</translation>
    </message>
    <message>
        <location filename="../captions.js" line="86"/>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <location filename="../captions.js" line="87"/>
        <source>No day to show: choose one from the year 1 to 9999</source>
        <translation>Geen dag om te tonen: kies er een uit het jaar 1 tot 9999</translation>
    </message>
    <message>
        <location filename="../captions.js" line="83"/>
        <source>Day of the season</source>
        <translation>Dag van het seizoen</translation>
    </message>
    <message>
        <location filename="../captions.js" line="89"/>
        <source>This day is outside the years 1 to 9999 of the reckoning.</source>
        <translation>Deze dag valt buiten de jaren 1 tot 9999 van de jaartelling.</translation>
    </message>
</context>
</TS>
