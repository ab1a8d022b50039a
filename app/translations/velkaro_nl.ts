<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>velkaro::Links</name>
    <message>
        <location filename="../links.cpp" line="25"/>
        <source>%1 is not an http or https address</source>
        <translation>%1 is geen http- of https-adres</translation>
    </message>
    <message>
        <location filename="../links.cpp" line="40"/>
        <source>%1 is not a plain mail address</source>
        <translation>%1 is geen eenvoudig e-mailadres</translation>
    </message>
</context>
<context>
    <name>velkaro::MainWindow</name>
    <message>
        <location filename="../main_window.cpp" line="99"/>
        <source>send me an email</source>
        <translation>stuur me een e-mail</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="100"/>
        <source>visit my web page</source>
        <translation>bezoek mijn webpagina</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="113"/>
        <source>Save picture as</source>
        <translation>Afbeelding opslaan als</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="113"/>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="137"/>
        <source> input whole numbers base 10 </source>
        <translation> voer hele getallen in, grondtal 10 </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="143"/>
        <source>&amp;short 3, 4</source>
        <translation>&amp;kort 3, 4</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="148"/>
        <source>high numbers &amp;first</source>
        <translation>grote getallen &amp;eerst</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="152"/>
        <source>output &amp;base</source>
        <translation>&amp;basis</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="165"/>
        <source>&amp;Quenya</source>
        <translation>&amp;Quenya</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="166"/>
        <source>&amp;Copy</source>
        <translation>K&amp;opiëren</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="175"/>
        <source>d&amp;iacritics</source>
        <translation>&amp;punten</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="180"/>
        <source>Right-click, or press the Menu key, for more</source>
        <translation>Rechtsklik of menutoets voor meer</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="182"/>
        <source>&amp;Copy picture</source>
        <translation>Afbeelding &amp;kopiëren</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="183"/>
        <source>&amp;Save picture as…</source>
        <translation>Afbeelding op&amp;slaan als…</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="184"/>
        <source>Copy &amp;numerals as text</source>
        <translation>Cijfers als &amp;tekst kopiëren</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="187"/>
        <source> input number as words in quenya  </source>
        <translation> voer een getal in Quenya-woorden in  </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="193"/>
        <source>&amp;Number</source>
        <translation>&amp;Getal</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="195"/>
        <source>Quenya numbers in twelves</source>
        <translation>Quenya-getallen in twaalven</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="205"/>
        <source>Tengwar numerals</source>
        <translation>Tengwar-cijfers</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="279"/>
        <source>not a whole number from −2147483648 to 2147483647</source>
        <translation>geen geheel getal van −2147483648 tot 2147483647</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="284"/>
        <source>%1 in base %2 = %3</source>
        <translation>%1 in grondtal %2 = %3</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="302"/>
        <source>%1 in base %2, least significant digit first</source>
        <translation>%1 in grondtal %2, minst significante cijfer eerst</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="318"/>
        <source>Unable to write to %1: %2</source>
        <translation>Kan niet schrijven naar %1: %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="335"/>
        <source>not recognised: %1</source>
        <translation>niet herkend: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="340"/>
        <source>not a number</source>
        <translation>geen getal</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="341"/>
        <source>%1 - %2 error(s)</source>
        <translation>%1 - %2 fout(en)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="448"/>
        <source>The link was not opened: %1.</source>
        <translation>De link is niet geopend: %1.</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="455"/>
        <source>%1 (not opened: %2)</source>
        <translation>%1 (niet geopend: %2)</translation>
    </message>
</context>
</TS>
