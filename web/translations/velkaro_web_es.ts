<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>velkaro::WebPage</name>
    <message>
        <location filename="../captions.js" line="43"/>
        <source>Velkaro: Quenya number words</source>
        <translation>Velkaro: números en palabras quenya</translation>
    </message>
    <message>
        <location filename="../captions.js" line="44"/>
        <source>Velkaro spells whole numbers as Quenya number words, counting in twelves or in tens, draws them as Tengwar numerals, and reads typed Quenya number words back into a number. It all happens in this page, with no network.</source>
        <translation>Velkaro escribe números enteros como palabras numéricas quenya, contando de doce en doce o de diez en diez, los dibuja con numerales tengwar y lee palabras numéricas quenya escritas para convertirlas en un número. Todo ocurre en esta página, sin red.</translation>
    </message>
    <message>
        <location filename="../captions.js" line="48"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location filename="../captions.js" line="49"/>
        <source>decimal, or hexadecimal after $ or 0x</source>
        <translation>decimal, o hexadecimal tras $ o 0x</translation>
    </message>
    <message>
        <location filename="../captions.js" line="50"/>
        <source>digits in the output base</source>
        <translation>dígitos en la base de salida</translation>
    </message>
    <message>
        <location filename="../captions.js" line="51"/>
        <source>words</source>
        <translation>palabras</translation>
    </message>
    <message>
        <location filename="../captions.js" line="52"/>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <location filename="../captions.js" line="53"/>
        <source>numerals as text</source>
        <translation>numerales como texto</translation>
    </message>
    <message>
        <location filename="../captions.js" line="54"/>
        <source>Spelling</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <location filename="../captions.js" line="55"/>
        <source>The same numerals as text, in the Velkaro Numerals font: select them to copy</source>
        <translation>Los mismos numerales como texto, en la fuente Velkaro Numerals: selecciónelos para copiarlos</translation>
    </message>
    <message>
        <location filename="../captions.js" line="58"/>
        <source>“%1” is not a whole number from −2147483648 to 2147483647, so it counts as 0</source>
        <translation>«%1» no es un número entero de −2147483648 a 2147483647, así que cuenta como 0</translation>
    </message>
    <message>
        <location filename="../captions.js" line="60"/>
        <source>No number typed, so it counts as 0</source>
        <translation>No se ha escrito ningún número, así que cuenta como 0</translation>
    </message>
    <message>
        <location filename="../captions.js" line="62"/>
        <source>late forms (1960s)</source>
        <translation>formas tardías (años 1960)</translation>
    </message>
    <message>
        <location filename="../captions.js" line="63"/>
        <source>Base 10 as Tolkien counted in his last notes, with the lexicon’s Neo-Quenya where he left no word</source>
        <translation>Base 10 como contaba Tolkien en sus últimas notas, con el neo-quenya del léxico donde él no dejó palabra</translation>
    </message>
    <message>
        <location filename="../captions.js" line="65"/>
        <source>The late forms fix this word: the switch does not apply to them</source>
        <translation>Las formas tardías fijan esta palabra: el interruptor no se aplica a ellas</translation>
    </message>
    <message>
        <location filename="../captions.js" line="66"/>
        <source>where each word stands</source>
        <translation>dónde está cada palabra</translation>
    </message>
    <message>
        <location filename="../captions.js" line="69"/>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <location filename="../captions.js" line="70"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../captions.js" line="71"/>
        <source>Reckoning</source>
        <translation>Cómputo</translation>
    </message>
    <message>
        <location filename="../captions.js" line="72"/>
        <source>Gregorian calendar</source>
        <translation>Calendario gregoriano</translation>
    </message>
    <message>
        <location filename="../captions.js" line="73"/>
        <source>Kings&apos; Reckoning</source>
        <translation>Cómputo de los Reyes</translation>
    </message>
    <message>
        <location filename="../captions.js" line="74"/>
        <source>Stewards&apos; Reckoning</source>
        <translation>Cómputo de los Senescales</translation>
    </message>
    <message>
        <location filename="../captions.js" line="75"/>
        <source>New Reckoning</source>
        <translation>Cómputo Nuevo</translation>
    </message>
    <message>
        <location filename="../captions.js" line="76"/>
        <source>Calendar of Imladris</source>
        <translation>Calendario de Imladris</translation>
    </message>
    <message>
        <location filename="../captions.js" line="77"/>
        <source>The Kings&apos; and Stewards&apos; year begins on</source>
        <translation>El año de los Reyes y los Senescales empieza el</translation>
    </message>
    <message>
        <location filename="../captions.js" line="78"/>
        <source>Loa 1 of Imladris began on</source>
        <translation>La loa 1 de Imladris empezó el</translation>
    </message>
    <message>
        <location filename="../captions.js" line="79"/>
        <source>the date in the reckoning</source>
        <translation>la fecha en el cómputo</translation>
    </message>
    <message>
        <location filename="../captions.js" line="80"/>
        <source>Weekday</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <location filename="../captions.js" line="81"/>
        <source>Day of the enquië</source>
        <translation>Día de la enquië</translation>
    </message>
    <message>
        <location filename="../captions.js" line="82"/>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <location filename="../captions.js" line="83"/>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <location filename="../captions.js" line="84"/>
        <source>Season</source>
        <translation>Estación</translation>
    </message>
    <message>
        <location filename="../captions.js" line="85"/>
        <source>Day of its own</source>
        <translation>Día propio</translation>
    </message>
    <message>
        <location filename="../captions.js" line="86"/>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <location filename="../captions.js" line="87"/>
        <source>No day to show: choose one from the year 1 to 9999</source>
        <translation>Ningún día que mostrar: elige uno del año 1 al 9999</translation>
    </message>
    <message>
        <location filename="../captions.js" line="83"/>
        <source>Day of the season</source>
        <translation>Día de la estación</translation>
    </message>
    <message>
        <location filename="../captions.js" line="89"/>
        <source>This day is outside the years 1 to 9999 of the reckoning.</source>
        <translation>Este día está fuera de los años 1 a 9999 del cómputo.</translation>
    </message>
</context>
</TS>
