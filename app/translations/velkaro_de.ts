<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>velkaro::DatesDialog</name>
    <message>
        <location filename="../dates_dialog.cpp" line="56"/>
        <source>Velkaro dates</source>
        <translation>Velkaro: Datum</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="86"/>
        <source>&amp;Date</source>
        <translation>&amp;Datum</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="87"/>
        <source>&amp;Reckoning</source>
        <translation>&amp;Zeitrechnung</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="135"/>
        <source>Copy as &amp;text</source>
        <translation>Als &amp;Text kopieren</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="137"/>
        <source>Copy &amp;picture</source>
        <translation>&amp;Bild kopieren</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="139"/>
        <source>&amp;Save picture…</source>
        <translation>Bild &amp;speichern…</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="193"/>
        <source>Day of the season</source>
        <translation>Tag der Jahreszeit</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="193"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="195"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="205"/>
        <source>Day of its own</source>
        <translation>Tag außerhalb der Monate</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="206"/>
        <source>Season</source>
        <translation>Jahreszeit</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="206"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="216"/>
        <source>This day is outside the years 1 to 9999 of the reckoning.</source>
        <translation>Dieser Tag liegt außerhalb der Jahre 1 bis 9999 der Zeitrechnung.</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="228"/>
        <source>%1 in base %2</source>
        <translation>%1 zur Basis %2</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="233"/>
        <source>%1 in Tengwar numerals</source>
        <translation>%1 in Tengwar-Ziffern</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="239"/>
        <source>Day of the enquië</source>
        <translation>Tag der enquië</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="239"/>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="275"/>
        <source>Copied the date as text</source>
        <translation>Datum als Text kopiert</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="280"/>
        <source>Copied the picture</source>
        <translation>Bild kopiert</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="287"/>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="31"/>
        <source>Gregorian calendar</source>
        <translation>Gregorianischer Kalender</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="32"/>
        <source>Kings&apos; Reckoning</source>
        <translation>Königszählung</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="33"/>
        <source>Stewards&apos; Reckoning</source>
        <translation>Truchsessenzählung</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="34"/>
        <source>New Reckoning</source>
        <translation>Neue Zählung</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="35"/>
        <source>Calendar of Imladris</source>
        <translation>Kalender von Imladris</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="60"/>
        <source>The &amp;Kings&apos; year begins on</source>
        <translation>Das Jahr der &amp;Könige beginnt am</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="61"/>
        <source>%1 December</source>
        <translation>%1. Dezember</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="64"/>
        <source>&amp;Loa 1 of Imladris began on</source>
        <translation>&amp;Loa 1 von Imladris begann am</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="65"/>
        <source>%1 March of the year 1</source>
        <translation>%1. März des Jahres 1</translation>
    </message>
</context>
<context>
    <name>velkaro::HelpWindow</name>
    <message>
        <location filename="../help_window.cpp" line="49"/>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="49"/>
        <source>spell the number</source>
        <translation>die Zahl in Worten schreiben</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="50"/>
        <source>copy the words</source>
        <translation>die Wörter kopieren</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="51"/>
        <source>switch the output base between 10 and 12</source>
        <translation>die Ausgabebasis zwischen 10 und 12 wechseln</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="52"/>
        <source>read the typed words back into a number</source>
        <translation>die eingegebenen Wörter wieder als Zahl lesen</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="54"/>
        <source>in the number field: bring back what was typed before it was rewritten</source>
        <translation>im Zahlenfeld: das vor dem Umschreiben Getippte zurückholen</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="55"/>
        <source>Menu, Shift+F10</source>
        <translation>Menü, Umschalt+F10</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="55"/>
        <source>on the numerals: copy or save them</source>
        <translation>auf den Ziffern: sie kopieren oder speichern</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="57"/>
        <source>the Dates window</source>
        <translation>das Datumsfenster</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="58"/>
        <source>this help</source>
        <translation>diese Hilfe</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="60"/>
        <source>quit, saving the settings as closing the window does</source>
        <translation>beenden und die Einstellungen speichern, wie beim Schließen des Fensters</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="65"/>
        <source>The numerals menu changes how they are drawn and copied: %1, %2 and %3. Numerals pasted into the words field are read back into a number: dots or lines above mean base 10, below base 12, and the ring marks the units.</source>
        <translation>Das Ziffernmenü ändert, wie sie gezeichnet und kopiert werden: %1, %2 und %3. Ziffern, die in das Wortfeld eingefügt werden, werden als Zahl zurückgelesen: Punkte oder Linien oben bedeuten Basis 10, unten Basis 12, und der Ring kennzeichnet die Einer.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="76"/>
        <source>The switches</source>
        <translation>Die Schalter</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="76"/>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="77"/>
        <source>Reading the numerals</source>
        <translation>Die Ziffern lesen</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="78"/>
        <source>The numerals read units first, from the left: the lowest digit comes first. A dot above every digit marks base 10, a dot below marks base 12. In base 12, when the twelves digit is 1, the number is shown a second time with the sign for twelve in second place.</source>
        <translation>Die Ziffern lesen sich mit den Einern zuerst, von links: Die niedrigste Stelle kommt zuerst. Ein Punkt über jeder Ziffer kennzeichnet die Basis 10, ein Punkt darunter die Basis 12. Ist zur Basis 12 die Zwölferstelle 1, wird die Zahl ein zweites Mal gezeigt, mit dem Zeichen für zwölf an zweiter Stelle.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="82"/>
        <source>About</source>
        <translation>Über Velkaro</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="83"/>
        <source>Free software under the GNU General Public License, version 3 or later (%1).</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder später (%1).</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="86"/>
        <source>The number words&apos; periods, marks and sources: Eldamo (An Elvish Lexicon) by Paul Strack, %1, under CC BY 4.0 (%2).</source>
        <translation>Perioden, Kennzeichen und Quellen der Zahlwörter: Eldamo (An Elvish Lexicon) von Paul Strack, %1, unter CC BY 4.0 (%2).</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="89"/>
        <source>Where the words come from</source>
        <translation>Woher die Wörter kommen</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="90"/>
        <source>The hint of the words names where each stands in the lexicon: attested in Tolkien&apos;s late writings; in earlier writings only, with their decades; reconstructed; a modern coinage; or advised against, with the form the lexicon prefers. A compound the lexicon does not hold is a coinage of Velkaro&apos;s tables, named with its parts. The ordinal and the fraction of the number follow where the lexicon has them. With %1 the words are those of Tolkien&apos;s last notes, counted in tens, and the switches whose forms they fix are greyed out.</source>
        <translation>Der Hinweis zu den Wörtern nennt, wo jedes im Lexikon steht: belegt in Tolkiens späten Schriften; nur in früheren Schriften, mit den Jahrzehnten; rekonstruiert; eine moderne Prägung; oder nicht empfohlen, mit der Form, die das Lexikon vorzieht. Eine Zusammensetzung, die das Lexikon nicht führt, ist eine Prägung von Velkaros Tabellen und wird mit ihren Teilen genannt. Ordinalzahl und Bruch der Zahl folgen, wo das Lexikon sie hat. Mit %1 sind die Wörter die aus Tolkiens letzten Notizen, in Zehnern gezählt, und die Schalter, deren Formen sie festlegen, sind ausgegraut.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="98"/>
        <source>The Dates window</source>
        <translation>Das Datumsfenster</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="99"/>
        <source>%1 or %2 in the numerals menu opens it: a day in our calendar, in the Kings&apos;, the Stewards&apos; or the New Reckoning, or in the Calendar of Imladris, with its weekday, day, month and year, each number in the words and numerals of this window, as its switches and base choose. The day the Kings&apos; year begins (21 or 23 December) and the day loa 1 of Imladris began (27 or 22 March of the year 1) are chosen there and kept with the settings. Its buttons copy the date as text, copy the numerals&apos; picture or save it.</source>
        <translation>%1 oder %2 im Ziffernmenü öffnet es: einen Tag in unserem Kalender, in der Königszählung, der Truchsessenzählung oder der Neuen Zählung oder im Kalender von Imladris, mit Wochentag, Tag, Monat und Jahr, jede Zahl in den Wörtern und Ziffern dieses Fensters, wie seine Schalter und seine Basis sie wählen. Der Tag, an dem das Jahr der Könige beginnt (21. oder 23. Dezember), und der Tag, an dem Loa 1 von Imladris begann (27. oder 22. März des Jahres 1), werden dort gewählt und mit den Einstellungen gespeichert. Seine Knöpfe kopieren das Datum als Text, kopieren das Bild der Ziffern oder speichern es.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="111"/>
        <source>Velkaro help</source>
        <translation>Velkaro-Hilfe</translation>
    </message>
</context>
<context>
    <name>velkaro::Links</name>
    <message>
        <location filename="../links.cpp" line="30"/>
        <source>%1 is not an http or https address</source>
        <translation>%1 ist keine http- oder https-Adresse</translation>
    </message>
    <message>
        <location filename="../links.cpp" line="44"/>
        <source>%1 is not a plain mail address</source>
        <translation>%1 ist keine einfache E-Mail-Adresse</translation>
    </message>
</context>
<context>
    <name>velkaro::MainWindow</name>
    <message>
        <location filename="../../words/switches.hpp" line="33"/>
        <source>&amp;short 3, 4</source>
        <translation>&amp;kurz 3, 4</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="34"/>
        <source>Short stems for three and four: 36 is nellasta, not nelderasta</source>
        <translation>Kurze Stämme für drei und vier: 36 ist nellasta statt nelderasta</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="36"/>
        <source>toldo for eight, not tolto</source>
        <translation>toldo für acht statt tolto</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="38"/>
        <source>quainë for ten, not cainen</source>
        <translation>quainë für zehn statt cainen</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="40"/>
        <source>yunquë for twelve, not rasta</source>
        <translation>yunquë für zwölf statt rasta</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="42"/>
        <source>ar (and) after the units word: minë ar rasta</source>
        <translation>ar (und) nach dem Einerwort: minë ar rasta</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="44"/>
        <source>high numbers &amp;first</source>
        <translation>hohe Zahlen &amp;zuerst</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="45"/>
        <source>The highest place first: rasta minë, not minë rasta</source>
        <translation>Die höchste Stelle zuerst: rasta minë statt minë rasta</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="15"/>
        <source>&amp;Quenya</source>
        <translation>&amp;Quenya</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="16"/>
        <source>&amp;Copy</source>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="17"/>
        <source>&amp;Number</source>
        <translation>Za&amp;hl</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="18"/>
        <source>output &amp;base</source>
        <translation>&amp;Basis</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="19"/>
        <source>d&amp;iacritics</source>
        <translation>&amp;Punkte</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="21"/>
        <source>A dot on every numeral: above in base 10, below in base 12</source>
        <translation>Ein Punkt an jeder Ziffer: darüber zur Basis 10, darunter zur Basis 12</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="22"/>
        <source>&amp;late forms (1960s)</source>
        <translation>&amp;späte Formen (1960er)</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="23"/>
        <source>Tolkien&apos;s last words, counted in tens: 300 is tuxe neldë, the smaller part first</source>
        <translation>Tolkiens letzte Wörter, in Zehnern gezählt: 300 ist tuxe neldë, der kleinere Teil zuerst</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="25"/>
        <source>D&amp;ates…</source>
        <translation>&amp;Datum…</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="93"/>
        <source>send me an email</source>
        <translation>Schicken Sie mir eine E-Mail</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="94"/>
        <source>visit my web page</source>
        <translation>Besuchen Sie meine Webseite</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="130"/>
        <source>Save picture as</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="130"/>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="152"/>
        <source> input whole numbers base 10 </source>
        <translation> Eingabe: ganze Zahlen zur Basis 10 </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="196"/>
        <source>Right-click, or press the Menu key, for more</source>
        <translation>Rechtsklick oder Menütaste für mehr</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="314"/>
        <source>Close without saving?</source>
        <translation>Ohne Speichern schließen?</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="317"/>
        <source>Close &amp;without saving</source>
        <translation>&amp;Ohne Speichern schließen</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="336"/>
        <source>Unable to write to %1</source>
        <translation>Kann nicht nach %1 schreiben</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="342"/>
        <source>Closing by a signal will not save the settings: %1</source>
        <translation>Ein Beenden durch ein Signal speichert die Einstellungen nicht: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="378"/>
        <source>%1 is not a whole number from −2147483648 to 2147483647</source>
        <translation>%1 ist keine ganze Zahl von −2147483648 bis 2147483647</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="401"/>
        <source>%1 in base %2, highest digit first</source>
        <translation>%1 zur Basis %2, höchste Stelle zuerst</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="413"/>
        <source>Copied the picture</source>
        <translation>Bild kopiert</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="431"/>
        <source>&amp;Copy picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="432"/>
        <source>&amp;Save picture as…</source>
        <translation>Bild &amp;speichern unter…</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="433"/>
        <source>Copy &amp;numerals as text</source>
        <translation>Ziffern als &amp;Text kopieren</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="199"/>
        <source> input number as words in quenya  </source>
        <translation> Eingabe: Zahl in Quenya-Wörtern  </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="639"/>
        <source>Quenya numbers in twelves</source>
        <translation>Quenya-Zahlen in Zwölfern</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="222"/>
        <source>Tengwar numerals</source>
        <translation>Tengwar-Ziffern</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="374"/>
        <source>not a whole number from −2147483648 to 2147483647</source>
        <translation>keine ganze Zahl von −2147483648 bis 2147483647</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="385"/>
        <source>%1 in base %2 = %3</source>
        <translation>%1 zur Basis %2 = %3</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="402"/>
        <source>%1 in base %2, least significant digit first</source>
        <translation>%1 zur Basis %2, niedrigste Stelle zuerst</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="361"/>
        <source>Unable to write to %1: %2</source>
        <translation>Kann nicht nach %1 schreiben: %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="338"/>
        <source>Unable to create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="419"/>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="437"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="521"/>
        <source>not recognised: %1</source>
        <translation>nicht erkannt: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="503"/>
        <location filename="../main_window.cpp" line="546"/>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="481"/>
        <source>Copied the numerals as text</source>
        <translation>Ziffern als Text kopiert</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="534"/>
        <source>ordinal: %1, %2</source>
        <translation>Ordinalzahl: %1, %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="535"/>
        <source>fraction 1/%1: %2, %3</source>
        <translation>Bruch 1/%1: %2, %3</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="547"/>
        <source>%1 - %2 error(s)</source>
        <translation>%1 - %2 Fehler</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="626"/>
        <source>Copied: %1</source>
        <translation>Kopiert: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="639"/>
        <source>Quenya numbers in tens</source>
        <translation>Quenya-Zahlen in Zehnern</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="340"/>
        <source>The link was not opened: %1.</source>
        <translation>Der Link wurde nicht geöffnet: %1.</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="705"/>
        <source>%1 (not opened: %2)</source>
        <translation>%1 (nicht geöffnet: %2)</translation>
    </message>
    <message>
        <location filename="../numerals_option_items.hpp" line="24"/>
        <source>&amp;Ring on the units</source>
        <translation>&amp;Ring an den Einern</translation>
    </message>
    <message>
        <location filename="../numerals_option_items.hpp" line="25"/>
        <source>&amp;Lines instead of dots</source>
        <translation>&amp;Linien statt Punkten</translation>
    </message>
    <message>
        <location filename="../numerals_option_items.hpp" line="27"/>
        <source>Highest &amp;digit first</source>
        <translation>Höchste &amp;Ziffer zuerst</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="69"/>
        <source>no numerals</source>
        <translation>keine Ziffern</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="70"/>
        <source>not a numeral: &apos;%1&apos;</source>
        <translation>keine Ziffer: „%1“</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="71"/>
        <source>a sign &apos;-&apos; after the start</source>
        <translation>ein Vorzeichen „-“ nach dem Anfang</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="72"/>
        <source>a mark with no digit</source>
        <translation>ein Zeichen ohne Ziffer</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="73"/>
        <source>marks of both bases, above (10) and below (12)</source>
        <translation>Zeichen beider Basen, oben (10) und unten (12)</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="74"/>
        <source>two rings in one rendering</source>
        <translation>zwei Ringe in einer Schreibung</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="75"/>
        <source>a ring on neither end of its rendering</source>
        <translation>ein Ring an keinem Ende seiner Schreibung</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="76"/>
        <source>ten, eleven or the sign for twelve in base 10</source>
        <translation>Zehn, Elf oder das Zeichen für Zwölf in Basis 10</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="77"/>
        <source>two signs for twelve in one rendering</source>
        <translation>zwei Zeichen für Zwölf in einer Schreibung</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="78"/>
        <source>the sign for twelve neither first nor second from the units</source>
        <translation>das Zeichen für Zwölf weder an erster noch an zweiter Stelle von den Einern</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="79"/>
        <source>too large for 64 bits</source>
        <translation>zu groß für 64 Bit</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="80"/>
        <source>renderings that disagree: %1</source>
        <translation>Schreibungen, die sich widersprechen: %1</translation>
    </message>
</context>
</TS>
