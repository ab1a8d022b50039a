<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>velkaro::Links</name>
    <message>
        <location filename="../links.cpp" line="25"/>
        <source>%1 is not an http or https address</source>
        <translation>%1 ei ole http- tai https-osoite</translation>
    </message>
    <message>
        <location filename="../links.cpp" line="40"/>
        <source>%1 is not a plain mail address</source>
        <translation>%1 ei ole pelkkä sähköpostiosoite</translation>
    </message>
</context>
<context>
    <name>velkaro::MainWindow</name>
    <message>
        <location filename="../main_window.cpp" line="99"/>
        <source>send me an email</source>
        <translation>lähetä minulle sähköpostia</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="100"/>
        <source>visit my web page</source>
        <translation>käy verkkosivullani</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="113"/>
        <source>Save picture as</source>
        <translation>Tallenna kuva nimellä</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="113"/>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-kuvat (*.png)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="137"/>
        <source> input whole numbers base 10 </source>
        <translation> syötä kokonaislukuja kantaluvussa 10 </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="143"/>
        <source>&amp;short 3, 4</source>
        <translation>&amp;lyhyet 3, 4</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="148"/>
        <source>high numbers &amp;first</source>
        <translation>&amp;suuret ensin</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="152"/>
        <source>output &amp;base</source>
        <translation>&amp;kanta</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="165"/>
        <source>&amp;Quenya</source>
        <translation>&amp;Quenya</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="166"/>
        <source>&amp;Copy</source>
        <translation>K&amp;opioi</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="175"/>
        <source>d&amp;iacritics</source>
        <translation>&amp;pisteet</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="180"/>
        <source>Right-click, or press the Menu key, for more</source>
        <translation>Lisää oikealla napsautuksella tai valikkonäppäimellä</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="182"/>
        <source>&amp;Copy picture</source>
        <translation>&amp;Kopioi kuva</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="183"/>
        <source>&amp;Save picture as…</source>
        <translation>&amp;Tallenna kuva nimellä…</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="184"/>
        <source>Copy &amp;numerals as text</source>
        <translation>Kopioi &amp;numerot tekstinä</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="187"/>
        <source> input number as words in quenya  </source>
        <translation> syötä luku quenyan sanoina  </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="193"/>
        <source>&amp;Number</source>
        <translation>&amp;Numero</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="195"/>
        <source>Quenya numbers in twelves</source>
        <translation>quenyan luvut tusinoittain</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="205"/>
        <source>Tengwar numerals</source>
        <translation>tengwar-numerot</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="279"/>
        <source>not a whole number from −2147483648 to 2147483647</source>
        <translation>ei kokonaisluku väliltä −2147483648…2147483647</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="284"/>
        <source>%1 in base %2 = %3</source>
        <translation>%1 kantaluvussa %2 = %3</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="302"/>
        <source>%1 in base %2, least significant digit first</source>
        <translation>%1 kantaluvussa %2, vähiten merkitsevä numero ensin</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="318"/>
        <source>Unable to write to %1: %2</source>
        <translation>Kohteeseen %1 ei voi kirjoittaa: %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="335"/>
        <source>not recognised: %1</source>
        <translation>ei tunnistettu: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="340"/>
        <source>not a number</source>
        <translation>ei luku</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="341"/>
        <source>%1 - %2 error(s)</source>
        <translation>%1 - %2 virhe(ttä)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="448"/>
        <source>The link was not opened: %1.</source>
        <translation>Linkkiä ei avattu: %1.</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="455"/>
        <source>%1 (not opened: %2)</source>
        <translation>%1 (ei avattu: %2)</translation>
    </message>
</context>
</TS>
