<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>velkaro::Links</name>
    <message>
        <location filename="../links.cpp" line="25"/>
        <source>%1 is not an http or https address</source>
        <translation>%1 ist keine http- oder https-Adresse</translation>
    </message>
    <message>
        <location filename="../links.cpp" line="40"/>
        <source>%1 is not a plain mail address</source>
        <translation>%1 ist keine einfache E-Mail-Adresse</translation>
    </message>
</context>
<context>
    <name>velkaro::MainWindow</name>
    <message>
        <location filename="../main_window.cpp" line="99"/>
        <source>send me an email</source>
        <translation>Schicken Sie mir eine E-Mail</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="100"/>
        <source>visit my web page</source>
        <translation>Besuchen Sie meine Webseite</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="113"/>
        <source>Save picture as</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="113"/>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="137"/>
        <source> input whole numbers base 10 </source>
        <translation> Eingabe: ganze Zahlen zur Basis 10 </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="143"/>
        <source>&amp;short 3, 4</source>
        <translation>&amp;kurz 3, 4</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="148"/>
        <source>high numbers &amp;first</source>
        <translation>hohe Zahlen &amp;zuerst</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="152"/>
        <source>output &amp;base</source>
        <translation>&amp;Basis</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="165"/>
        <source>&amp;Quenya</source>
        <translation>&amp;Quenya</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="166"/>
        <source>&amp;Copy</source>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="175"/>
        <source>d&amp;iacritics</source>
        <translation>&amp;Punkte</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="180"/>
        <source>Right-click, or press the Menu key, for more</source>
        <translation>Rechtsklick oder Menütaste für mehr</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="182"/>
        <source>&amp;Copy picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="183"/>
        <source>&amp;Save picture as…</source>
        <translation>Bild &amp;speichern unter…</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="184"/>
        <source>Copy &amp;numerals as text</source>
        <translation>Ziffern als &amp;Text kopieren</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="187"/>
        <source> input number as words in quenya  </source>
        <translation> Eingabe: Zahl in Quenya-Wörtern  </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="193"/>
        <source>&amp;Number</source>
        <translation>Za&amp;hl</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="195"/>
        <source>Quenya numbers in twelves</source>
        <translation>Quenya-Zahlen in Zwölfern</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="205"/>
        <source>Tengwar numerals</source>
        <translation>Tengwar-Ziffern</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="279"/>
        <source>not a whole number from −2147483648 to 2147483647</source>
        <translation>keine ganze Zahl von −2147483648 bis 2147483647</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="284"/>
        <source>%1 in base %2 = %3</source>
        <translation>%1 zur Basis %2 = %3</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="302"/>
        <source>%1 in base %2, least significant digit first</source>
        <translation>%1 zur Basis %2, niedrigste Stelle zuerst</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="318"/>
        <source>Unable to write to %1: %2</source>
        <translation>Kann nicht nach %1 schreiben: %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="335"/>
        <source>not recognised: %1</source>
        <translation>nicht erkannt: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="340"/>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="341"/>
        <source>%1 - %2 error(s)</source>
        <translation>%1 - %2 Fehler</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="448"/>
        <source>The link was not opened: %1.</source>
        <translation>Der Link wurde nicht geöffnet: %1.</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="455"/>
        <source>%1 (not opened: %2)</source>
        <translation>%1 (nicht geöffnet: %2)</translation>
    </message>
</context>
</TS>
