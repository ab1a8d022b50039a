<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>velkaro::WebPage</name>
    <message>
        <location filename="../captions.js" line="43"/>
        <source>Velkaro: Quenya number words</source>
        <translation>Velkaro: quenyan lukusanat</translation>
    </message>
    <message>
        <location filename="../captions.js" line="44"/>
        <source>Velkaro spells whole numbers as Quenya number words, counting in twelves or in tens, draws them as Tengwar numerals, and reads typed Quenya number words back into a number. It all happens in this page, with no network.</source>
        <translation>Velkaro kirjoittaa kokonaisluvut quenyan lukusanoina, kahdestoista tai kymmenittäin, piirtää ne tengwar-numeroina ja lukee kirjoitetut quenyan lukusanat takaisin luvuksi. Kaikki tapahtuu tällä sivulla, ilman verkkoa.</translation>
    </message>
    <message>
        <location filename="../captions.js" line="48"/>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <location filename="../captions.js" line="49"/>
        <source>decimal, or hexadecimal after $ or 0x</source>
        <translation>desimaaliluku, tai heksadesimaaliluku $:n tai 0x:n jälkeen</translation>
    </message>
    <message>
        <location filename="../captions.js" line="50"/>
        <source>digits in the output base</source>
        <translation>numerot tulosteen kantaluvussa</translation>
    </message>
    <message>
        <location filename="../captions.js" line="51"/>
        <source>words</source>
        <translation>sanat</translation>
    </message>
    <message>
        <location filename="../captions.js" line="52"/>
        <source>number</source>
        <translation>luku</translation>
    </message>
    <message>
        <location filename="../captions.js" line="53"/>
        <source>numerals as text</source>
        <translation>numerot tekstinä</translation>
    </message>
    <message>
        <location filename="../captions.js" line="54"/>
        <source>Spelling</source>
        <translation>Kirjoitusasu</translation>
    </message>
    <message>
        <location filename="../captions.js" line="55"/>
        <source>The same numerals as text, in the Velkaro Numerals font: select them to copy</source>
        <translation>Samat numerot tekstinä Velkaro Numerals -fontilla: valitse ne kopioidaksesi</translation>
    </message>
    <message>
        <location filename="../captions.js" line="58"/>
        <source>“%1” is not a whole number from −2147483648 to 2147483647, so it counts as 0</source>
        <translation>”%1” ei ole kokonaisluku väliltä −2147483648…2147483647, joten se lasketaan nollaksi</translation>
    </message>
    <message>
        <location filename="../captions.js" line="60"/>
        <source>No number typed, so it counts as 0</source>
        <translation>Lukua ei ole kirjoitettu, joten se lasketaan nollaksi</translation>
    </message>
    <message>
        <location filename="../captions.js" line="62"/>
        <source>late forms (1960s)</source>
        <translation>myöhäiset muodot (1960-luku)</translation>
    </message>
    <message>
        <location filename="../captions.js" line="63"/>
        <source>Base 10 as Tolkien counted in his last notes, with the lexicon’s Neo-Quenya where he left no word</source>
        <translation>Kymmenjärjestelmä, jolla Tolkien laski viimeisissä muistiinpanoissaan, ja sanaston uusquenya, missä hän ei jättänyt sanaa</translation>
    </message>
    <message>
        <location filename="../captions.js" line="65"/>
        <source>The late forms fix this word: the switch does not apply to them</source>
        <translation>Myöhäiset muodot määräävät tämän sanan: valinta ei koske niitä</translation>
    </message>
    <message>
        <location filename="../captions.js" line="66"/>
        <source>where each word stands</source>
        <translation>missä kukin sana on</translation>
    </message>
    <message>
        <location filename="../captions.js" line="69"/>
        <source>Dates</source>
        <translation>Päivämäärät</translation>
    </message>
    <message>
        <location filename="../captions.js" line="70"/>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <location filename="../captions.js" line="71"/>
        <source>Reckoning</source>
        <translation>Ajanlasku</translation>
    </message>
    <message>
        <location filename="../captions.js" line="72"/>
        <source>Gregorian calendar</source>
        <translation>Gregoriaaninen kalenteri</translation>
    </message>
    <message>
        <location filename="../captions.js" line="73"/>
        <source>Kings&apos; Reckoning</source>
        <translation>Kuninkaiden ajanlasku</translation>
    </message>
    <message>
        <location filename="../captions.js" line="74"/>
        <source>Stewards&apos; Reckoning</source>
        <translation>Käskynhaltijoiden ajanlasku</translation>
    </message>
    <message>
        <location filename="../captions.js" line="75"/>
        <source>New Reckoning</source>
        <translation>Uusi ajanlasku</translation>
    </message>
    <message>
        <location filename="../captions.js" line="76"/>
        <source>Calendar of Imladris</source>
        <translation>Imladrisin kalenteri</translation>
    </message>
    <message>
        <location filename="../captions.js" line="77"/>
        <source>The Kings&apos; and Stewards&apos; year begins on</source>
        <translation>Kuninkaiden ja käskynhaltijoiden vuosi alkaa</translation>
    </message>
    <message>
        <location filename="../captions.js" line="78"/>
        <source>Loa 1 of Imladris began on</source>
        <translation>Imladrisin loa 1 alkoi</translation>
    </message>
    <message>
        <location filename="../captions.js" line="79"/>
        <source>the date in the reckoning</source>
        <translation>päivämäärä ajanlaskussa</translation>
    </message>
    <message>
        <location filename="../captions.js" line="80"/>
        <source>Weekday</source>
        <translation>Viikonpäivä</translation>
    </message>
    <message>
        <location filename="../captions.js" line="81"/>
        <source>Day of the enquië</source>
        <translation>enquiën päivä</translation>
    </message>
    <message>
        <location filename="../captions.js" line="82"/>
        <source>Day</source>
        <translation>Päivä</translation>
    </message>
    <message>
        <location filename="../captions.js" line="83"/>
        <source>Month</source>
        <translation>Kuukausi</translation>
    </message>
    <message>
        <location filename="../captions.js" line="84"/>
        <source>Season</source>
        <translation>Vuodenaika</translation>
    </message>
    <message>
        <location filename="../captions.js" line="85"/>
        <source>Day of its own</source>
        <translation>Oma päivänsä</translation>
    </message>
    <message>
        <location filename="../captions.js" line="86"/>
        <source>Year</source>
        <translation>Vuosi</translation>
    </message>
    <message>
        <location filename="../captions.js" line="87"/>
        <source>No day to show: choose one from the year 1 to 9999</source>
        <translation>Ei näytettävää päivää: valitse päivä vuosilta 1–9999</translation>
    </message>
    <message>
        <location filename="../captions.js" line="83"/>
        <source>Day of the season</source>
        <translation>Vuodenajan päivä</translation>
    </message>
    <message>
        <location filename="../captions.js" line="89"/>
        <source>This day is outside the years 1 to 9999 of the reckoning.</source>
        <translation>Tämä päivä on ajanlaskun vuosien 1–9999 ulkopuolella.</translation>
    </message>
</context>
</TS>
