<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>velkaro::WebPage</name>
    <message>
        <location filename="../captions.js" line="43"/>
        <source>Velkaro: Quenya number words</source>
        <translation>Velkaro: Zahlwörter auf Quenya</translation>
    </message>
    <message>
        <location filename="../captions.js" line="44"/>
        <source>Velkaro spells whole numbers as Quenya number words, counting in twelves or in tens, draws them as Tengwar numerals, and reads typed Quenya number words back into a number. It all happens in this page, with no network.</source>
        <translation>Velkaro schreibt ganze Zahlen als Zahlwörter auf Quenya, in Zwölfern oder in Zehnern, zeichnet sie als Tengwar-Ziffern und liest eingegebene Quenya-Zahlwörter wieder als Zahl. Alles geschieht in dieser Seite, ohne Netz.</translation>
    </message>
    <message>
        <location filename="../captions.js" line="48"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../captions.js" line="49"/>
        <source>decimal, or hexadecimal after $ or 0x</source>
        <translation>dezimal, oder hexadezimal nach $ oder 0x</translation>
    </message>
    <message>
        <location filename="../captions.js" line="50"/>
        <source>digits in the output base</source>
        <translation>Ziffern in der Ausgabebasis</translation>
    </message>
    <message>
        <location filename="../captions.js" line="51"/>
        <source>words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <location filename="../captions.js" line="52"/>
        <source>number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <location filename="../captions.js" line="53"/>
        <source>numerals as text</source>
        <translation>Ziffern als Text</translation>
    </message>
    <message>
        <location filename="../captions.js" line="54"/>
        <source>Spelling</source>
        <translation>Schreibweise</translation>
    </message>
    <message>
        <location filename="../captions.js" line="55"/>
        <source>The same numerals as text, in the Velkaro Numerals font: select them to copy</source>
        <translation>Dieselben Ziffern als Text, in der Schrift Velkaro Numerals: zum Kopieren auswählen</translation>
    </message>
    <message>
        <location filename="../captions.js" line="58"/>
        <source>“%1” is not a whole number from −2147483648 to 2147483647, so it counts as 0</source>
        <translation>„%1“ ist keine ganze Zahl von −2147483648 bis 2147483647 und zählt daher als 0</translation>
    </message>
    <message>
        <location filename="../captions.js" line="60"/>
        <source>No number typed, so it counts as 0</source>
        <translation>Keine Zahl eingegeben: das zählt als 0</translation>
    </message>
    <message>
        <location filename="../captions.js" line="62"/>
        <source>late forms (1960s)</source>
        <translation>späte Formen (1960er)</translation>
    </message>
    <message>
        <location filename="../captions.js" line="63"/>
        <source>Base 10 as Tolkien counted in his last notes, with the lexicon’s Neo-Quenya where he left no word</source>
        <translation>Basis 10, wie Tolkien in seinen letzten Notizen zählte, mit dem Neo-Quenya des Lexikons, wo er kein Wort hinterließ</translation>
    </message>
    <message>
        <location filename="../captions.js" line="65"/>
        <source>The late forms fix this word: the switch does not apply to them</source>
        <translation>Die späten Formen legen dieses Wort fest: der Schalter gilt für sie nicht</translation>
    </message>
    <message>
        <location filename="../captions.js" line="66"/>
        <source>where each word stands</source>
        <translation>wo jedes Wort steht</translation>
    </message>
    <message>
        <location filename="../captions.js" line="69"/>
        <source>Dates</source>
        <translation>Daten</translation>
    </message>
    <message>
        <location filename="../captions.js" line="70"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location filename="../captions.js" line="71"/>
        <source>Reckoning</source>
        <translation>Zeitrechnung</translation>
    </message>
    <message>
        <location filename="../captions.js" line="72"/>
        <source>Gregorian calendar</source>
        <translation>Gregorianischer Kalender</translation>
    </message>
    <message>
        <location filename="../captions.js" line="73"/>
        <source>Kings&apos; Reckoning</source>
        <translation>Königszählung</translation>
    </message>
    <message>
        <location filename="../captions.js" line="74"/>
        <source>Stewards&apos; Reckoning</source>
        <translation>Truchsessenzählung</translation>
    </message>
    <message>
        <location filename="../captions.js" line="75"/>
        <source>New Reckoning</source>
        <translation>Neue Zählung</translation>
    </message>
    <message>
        <location filename="../captions.js" line="76"/>
        <source>Calendar of Imladris</source>
        <translation>Kalender von Imladris</translation>
    </message>
    <message>
        <location filename="../captions.js" line="77"/>
        <source>The Kings&apos; and Stewards&apos; year begins on</source>
        <translation>Das Jahr der Könige und Truchsessen beginnt am</translation>
    </message>
    <message>
        <location filename="../captions.js" line="78"/>
        <source>Loa 1 of Imladris began on</source>
        <translation>Loa 1 von Imladris begann am</translation>
    </message>
    <message>
        <location filename="../captions.js" line="79"/>
        <source>the date in the reckoning</source>
        <translation>das Datum in der Zeitrechnung</translation>
    </message>
    <message>
        <location filename="../captions.js" line="80"/>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <location filename="../captions.js" line="81"/>
        <source>Day of the enquië</source>
        <translation>Tag der enquië</translation>
    </message>
    <message>
        <location filename="../captions.js" line="82"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location filename="../captions.js" line="83"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location filename="../captions.js" line="84"/>
        <source>Season</source>
        <translation>Jahreszeit</translation>
    </message>
    <message>
        <location filename="../captions.js" line="85"/>
        <source>Day of its own</source>
        <translation>Tag für sich</translation>
    </message>
    <message>
        <location filename="../captions.js" line="86"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location filename="../captions.js" line="87"/>
        <source>No day to show: choose one from the year 1 to 9999</source>
        <translation>Kein Tag zu zeigen: wähle einen aus den Jahren 1 bis 9999</translation>
    </message>
    <message>
        <location filename="../captions.js" line="83"/>
        <source>Day of the season</source>
        <translation>Tag der Jahreszeit</translation>
    </message>
    <message>
        <location filename="../captions.js" line="89"/>
        <source>This day is outside the years 1 to 9999 of the reckoning.</source>
        <translation>Dieser Tag liegt außerhalb der Jahre 1 bis 9999 der Zeitrechnung.</translation>
    </message>
</context>
</TS>
