<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>velkaro::WebPage</name>
    <message>
        <location filename="../captions.js" line="43"/>
        <source>Velkaro: Quenya number words</source>
        <translation>Velkaro&#xa0;: les nombres en mots quenya</translation>
    </message>
    <message>
        <location filename="../captions.js" line="44"/>
        <source>Velkaro spells whole numbers as Quenya number words, counting in twelves or in tens, draws them as Tengwar numerals, and reads typed Quenya number words back into a number. It all happens in this page, with no network.</source>
        <translation>Velkaro écrit les nombres entiers en mots quenya, en comptant par douze ou par dix, les dessine en chiffres tengwar et relit les mots quenya saisis pour en faire un nombre. Tout se passe dans cette page, sans réseau.</translation>
    </message>
    <message>
        <location filename="../captions.js" line="48"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location filename="../captions.js" line="49"/>
        <source>decimal, or hexadecimal after $ or 0x</source>
        <translation>décimal, ou hexadécimal après $ ou 0x</translation>
    </message>
    <message>
        <location filename="../captions.js" line="50"/>
        <source>digits in the output base</source>
        <translation>chiffres dans la base de sortie</translation>
    </message>
    <message>
        <location filename="../captions.js" line="51"/>
        <source>words</source>
        <translation>mots</translation>
    </message>
    <message>
        <location filename="../captions.js" line="52"/>
        <source>number</source>
        <translation>nombre</translation>
    </message>
    <message>
        <location filename="../captions.js" line="53"/>
        <source>numerals as text</source>
        <translation>chiffres en texte</translation>
    </message>
    <message>
        <location filename="../captions.js" line="54"/>
        <source>Spelling</source>
        <translation>Graphie</translation>
    </message>
    <message>
        <location filename="../captions.js" line="55"/>
        <source>The same numerals as text, in the Velkaro Numerals font: select them to copy</source>
        <translation>Les mêmes chiffres en texte, dans la police Velkaro Numerals : sélectionnez-les pour les copier</translation>
    </message>
    <message>
        <location filename="../captions.js" line="58"/>
        <source>“%1” is not a whole number from −2147483648 to 2147483647, so it counts as 0</source>
        <translation>« %1 » n’est pas un nombre entier de −2147483648 à 2147483647 : il compte pour 0</translation>
    </message>
    <message>
        <location filename="../captions.js" line="60"/>
        <source>No number typed, so it counts as 0</source>
        <translation>Aucun nombre saisi : cela compte pour 0</translation>
    </message>
    <message>
        <location filename="../captions.js" line="62"/>
        <source>late forms (1960s)</source>
        <translation>formes tardives (années 1960)</translation>
    </message>
    <message>
        <location filename="../captions.js" line="63"/>
        <source>Base 10 as Tolkien counted in his last notes, with the lexicon’s Neo-Quenya where he left no word</source>
        <translation>Base 10 comme Tolkien comptait dans ses dernières notes, avec le néo-quenya du lexique là où il n’a laissé aucun mot</translation>
    </message>
    <message>
        <location filename="../captions.js" line="65"/>
        <source>The late forms fix this word: the switch does not apply to them</source>
        <translation>Les formes tardives fixent ce mot : l’option ne s’y applique pas</translation>
    </message>
    <message>
        <location filename="../captions.js" line="66"/>
        <source>where each word stands</source>
        <translation>où en est chaque mot</translation>
    </message>
    <message>
        <location filename="../captions.js" line="69"/>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <location filename="../captions.js" line="70"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../captions.js" line="71"/>
        <source>Reckoning</source>
        <translation>Comput</translation>
    </message>
    <message>
        <location filename="../captions.js" line="72"/>
        <source>Gregorian calendar</source>
        <translation>Calendrier grégorien</translation>
    </message>
    <message>
        <location filename="../captions.js" line="73"/>
        <source>Kings&apos; Reckoning</source>
        <translation>Comput des Rois</translation>
    </message>
    <message>
        <location filename="../captions.js" line="74"/>
        <source>Stewards&apos; Reckoning</source>
        <translation>Comput des Intendants</translation>
    </message>
    <message>
        <location filename="../captions.js" line="75"/>
        <source>New Reckoning</source>
        <translation>Nouveau Comput</translation>
    </message>
    <message>
        <location filename="../captions.js" line="76"/>
        <source>Calendar of Imladris</source>
        <translation>Calendrier d’Imladris</translation>
    </message>
    <message>
        <location filename="../captions.js" line="77"/>
        <source>The Kings&apos; and Stewards&apos; year begins on</source>
        <translation>L’année des Rois et des Intendants commence le</translation>
    </message>
    <message>
        <location filename="../captions.js" line="78"/>
        <source>Loa 1 of Imladris began on</source>
        <translation>La loa 1 d’Imladris a commencé le</translation>
    </message>
    <message>
        <location filename="../captions.js" line="79"/>
        <source>the date in the reckoning</source>
        <translation>la date dans le comput</translation>
    </message>
    <message>
        <location filename="../captions.js" line="80"/>
        <source>Weekday</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <location filename="../captions.js" line="81"/>
        <source>Day of the enquië</source>
        <translation>Jour de l’enquië</translation>
    </message>
    <message>
        <location filename="../captions.js" line="82"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location filename="../captions.js" line="83"/>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <location filename="../captions.js" line="84"/>
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message>
        <location filename="../captions.js" line="85"/>
        <source>Day of its own</source>
        <translation>Jour à part</translation>
    </message>
    <message>
        <location filename="../captions.js" line="86"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location filename="../captions.js" line="87"/>
        <source>No day to show: choose one from the year 1 to 9999</source>
        <translation>Aucun jour à montrer : choisissez-en un de l’an 1 à 9999</translation>
    </message>
    <message>
        <location filename="../captions.js" line="83"/>
        <source>Day of the season</source>
        <translation>Jour de la saison</translation>
    </message>
    <message>
        <location filename="../captions.js" line="89"/>
        <source>This day is outside the years 1 to 9999 of the reckoning.</source>
        <translation>Ce jour est hors des années 1 à 9999 du comput.</translation>
    </message>
</context>
</TS>
