<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>velkaro::HelpWindow</name>
    <message>
        <location filename="../help_window.cpp" line="41"/>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="41"/>
        <source>spell the number</source>
        <translation>die Zahl in Worten schreiben</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="42"/>
        <source>copy the words</source>
        <translation>die Wörter kopieren</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="43"/>
        <source>switch the output base between 10 and 12</source>
        <translation>die Ausgabebasis zwischen 10 und 12 wechseln</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="44"/>
        <source>read the typed words back into a number</source>
        <translation>die eingegebenen Wörter wieder als Zahl lesen</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="46"/>
        <source>in the number field: bring back what was typed before it was rewritten</source>
        <translation>im Zahlenfeld: das vor dem Umschreiben Getippte zurückholen</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="47"/>
        <source>Menu, Shift+F10</source>
        <translation>Menü, Umschalt+F10</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="47"/>
        <source>on the numerals: copy or save them</source>
        <translation>auf den Ziffern: sie kopieren oder speichern</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="48"/>
        <source>this help</source>
        <translation>diese Hilfe</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="50"/>
        <source>quit, saving the settings as closing the window does</source>
        <translation>beenden und die Einstellungen speichern, wie beim Schließen des Fensters</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="54"/>
        <source>The switches</source>
        <translation>Die Schalter</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="54"/>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="55"/>
        <source>Reading the numerals</source>
        <translation>Die Ziffern lesen</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="56"/>
        <source>The numerals read units first, from the left: the lowest digit comes first. A dot above every digit marks base 10, a dot below marks base 12. In base 12, when the twelves digit is 1, the number is shown a second time with the sign for twelve in second place.</source>
        <translation>Die Ziffern lesen sich mit den Einern zuerst, von links: Die niedrigste Stelle kommt zuerst. Ein Punkt über jeder Ziffer kennzeichnet die Basis 10, ein Punkt darunter die Basis 12. Ist zur Basis 12 die Zwölferstelle 1, wird die Zahl ein zweites Mal gezeigt, mit dem Zeichen für zwölf an zweiter Stelle.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="60"/>
        <source>About</source>
        <translation>Über Velkaro</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="61"/>
        <source>Free software under the GNU General Public License, version 3 or later (%1).</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder später (%1).</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="68"/>
        <source>Velkaro help</source>
        <translation>Velkaro-Hilfe</translation>
    </message>
</context>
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
        <location filename="../switch_controls.hpp" line="24"/>
        <source>&amp;short 3, 4</source>
        <translation>&amp;kurz 3, 4</translation>
    </message>
    <message>
        <location filename="../switch_controls.hpp" line="25"/>
        <source>Short stems for three and four: 36 is nellasta, not nelderasta</source>
        <translation>Kurze Stämme für drei und vier: 36 ist nellasta statt nelderasta</translation>
    </message>
    <message>
        <location filename="../switch_controls.hpp" line="26"/>
        <source>toldo for eight, not tolto</source>
        <translation>toldo für acht statt tolto</translation>
    </message>
    <message>
        <location filename="../switch_controls.hpp" line="27"/>
        <source>quainë for ten, not cainen</source>
        <translation>quainë für zehn statt cainen</translation>
    </message>
    <message>
        <location filename="../switch_controls.hpp" line="28"/>
        <source>yunquë for twelve, not rasta</source>
        <translation>yunquë für zwölf statt rasta</translation>
    </message>
    <message>
        <location filename="../switch_controls.hpp" line="29"/>
        <source>ar (and) after the units word: minë ar rasta</source>
        <translation>ar (und) nach dem Einerwort: minë ar rasta</translation>
    </message>
    <message>
        <location filename="../switch_controls.hpp" line="30"/>
        <source>high numbers &amp;first</source>
        <translation>hohe Zahlen &amp;zuerst</translation>
    </message>
    <message>
        <location filename="../switch_controls.hpp" line="31"/>
        <source>The highest place first: rasta minë, not minë rasta</source>
        <translation>Die höchste Stelle zuerst: rasta minë statt minë rasta</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="11"/>
        <source>&amp;Quenya</source>
        <translation>&amp;Quenya</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="12"/>
        <source>&amp;Copy</source>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="13"/>
        <source>&amp;Number</source>
        <translation>Za&amp;hl</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="14"/>
        <source>output &amp;base</source>
        <translation>&amp;Basis</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="15"/>
        <source>d&amp;iacritics</source>
        <translation>&amp;Punkte</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="17"/>
        <source>A dot on every numeral: above in base 10, below in base 12</source>
        <translation>Ein Punkt an jeder Ziffer: darüber zur Basis 10, darunter zur Basis 12</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="85"/>
        <source>send me an email</source>
        <translation>Schicken Sie mir eine E-Mail</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="86"/>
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
        <location filename="../main_window.cpp" line="134"/>
        <source> input whole numbers base 10 </source>
        <translation> Eingabe: ganze Zahlen zur Basis 10 </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="175"/>
        <source>Right-click, or press the Menu key, for more</source>
        <translation>Rechtsklick oder Menütaste für mehr</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="332"/>
        <source>&amp;Copy picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="333"/>
        <source>&amp;Save picture as…</source>
        <translation>Bild &amp;speichern unter…</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="334"/>
        <source>Copy &amp;numerals as text</source>
        <translation>Ziffern als &amp;Text kopieren</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="178"/>
        <source> input number as words in quenya  </source>
        <translation> Eingabe: Zahl in Quenya-Wörtern  </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="445"/>
        <source>Quenya numbers in twelves</source>
        <translation>Quenya-Zahlen in Zwölfern</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="201"/>
        <source>Tengwar numerals</source>
        <translation>Tengwar-Ziffern</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="281"/>
        <source>not a whole number from −2147483648 to 2147483647</source>
        <translation>keine ganze Zahl von −2147483648 bis 2147483647</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="287"/>
        <source>%1 in base %2 = %3</source>
        <translation>%1 zur Basis %2 = %3</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="303"/>
        <source>%1 in base %2, least significant digit first</source>
        <translation>%1 zur Basis %2, niedrigste Stelle zuerst</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="317"/>
        <source>Unable to write to %1: %2</source>
        <translation>Kann nicht nach %1 schreiben: %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="320"/>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="335"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="357"/>
        <source>not recognised: %1</source>
        <translation>nicht erkannt: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="361"/>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="362"/>
        <source>%1 - %2 error(s)</source>
        <translation>%1 - %2 Fehler</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="435"/>
        <source>Copied: %1</source>
        <translation>Kopiert: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="445"/>
        <source>Quenya numbers in tens</source>
        <translation>Quenya-Zahlen in Zehnern</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="496"/>
        <source>The link was not opened: %1.</source>
        <translation>Der Link wurde nicht geöffnet: %1.</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="503"/>
        <source>%1 (not opened: %2)</source>
        <translation>%1 (nicht geöffnet: %2)</translation>
    </message>
</context>
</TS>
