<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>velkaro::DatesDialog</name>
    <message>
        <location filename="../dates_dialog.cpp" line="56"/>
        <source>Velkaro dates</source>
        <translation>Velkaro: datums</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="86"/>
        <source>&amp;Date</source>
        <translation>&amp;Datum</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="87"/>
        <source>&amp;Reckoning</source>
        <translation>&amp;Jaartelling</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="135"/>
        <source>Copy as &amp;text</source>
        <translation>Als &amp;tekst kopiëren</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="137"/>
        <source>Copy &amp;picture</source>
        <translation>Afbeelding k&amp;opiëren</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="139"/>
        <source>&amp;Save picture…</source>
        <translation>Afbeelding op&amp;slaan…</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="193"/>
        <source>Day of the season</source>
        <translation>Dag van het seizoen</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="193"/>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="195"/>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="205"/>
        <source>Day of its own</source>
        <translation>Dag buiten de maanden</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="206"/>
        <source>Season</source>
        <translation>Seizoen</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="206"/>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="216"/>
        <source>This day is outside the years 1 to 9999 of the reckoning.</source>
        <translation>Deze dag valt buiten de jaren 1 tot 9999 van de jaartelling.</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="228"/>
        <source>%1 in base %2</source>
        <translation>%1 in grondtal %2</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="233"/>
        <source>%1 in Tengwar numerals</source>
        <translation>%1 in Tengwar-cijfers</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="239"/>
        <source>Day of the enquië</source>
        <translation>Dag van de enquië</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="239"/>
        <source>Weekday</source>
        <translation>Weekdag</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="275"/>
        <source>Copied the date as text</source>
        <translation>Datum als tekst gekopieerd</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="280"/>
        <source>Copied the picture</source>
        <translation>Afbeelding gekopieerd</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="287"/>
        <source>Saved %1</source>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="31"/>
        <source>Gregorian calendar</source>
        <translation>Gregoriaanse kalender</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="32"/>
        <source>Kings&apos; Reckoning</source>
        <translation>Telling der Koningen</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="33"/>
        <source>Stewards&apos; Reckoning</source>
        <translation>Telling der Stadhouders</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="34"/>
        <source>New Reckoning</source>
        <translation>Nieuwe Telling</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="35"/>
        <source>Calendar of Imladris</source>
        <translation>Kalender van Imladris</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="60"/>
        <source>The &amp;Kings&apos; year begins on</source>
        <translation>Het jaar der &amp;Koningen begint op</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="61"/>
        <source>%1 December</source>
        <translation>%1 december</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="64"/>
        <source>&amp;Loa 1 of Imladris began on</source>
        <translation>&amp;Loa 1 van Imladris begon op</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="65"/>
        <source>%1 March of the year 1</source>
        <translation>%1 maart van het jaar 1</translation>
    </message>
</context>
<context>
    <name>velkaro::HelpWindow</name>
    <message>
        <location filename="../help_window.cpp" line="49"/>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="49"/>
        <source>spell the number</source>
        <translation>schrijf het getal in woorden</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="50"/>
        <source>copy the words</source>
        <translation>kopieer de woorden</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="51"/>
        <source>switch the output base between 10 and 12</source>
        <translation>wissel het grondtal van de uitvoer tussen 10 en 12</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="52"/>
        <source>read the typed words back into a number</source>
        <translation>lees de getypte woorden terug als getal</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="54"/>
        <source>in the number field: bring back what was typed before it was rewritten</source>
        <translation>in het getalveld: haal terug wat er getypt was voordat het herschreven werd</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="55"/>
        <source>Menu, Shift+F10</source>
        <translation>Menutoets, Shift+F10</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="55"/>
        <source>on the numerals: copy or save them</source>
        <translation>op de cijfers: kopieer of bewaar ze</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="57"/>
        <source>the Dates window</source>
        <translation>het datumvenster</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="58"/>
        <source>this help</source>
        <translation>deze hulp</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="60"/>
        <source>quit, saving the settings as closing the window does</source>
        <translation>afsluiten en de instellingen bewaren, zoals bij het sluiten van het venster</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="65"/>
        <source>The numerals menu changes how they are drawn and copied: %1, %2 and %3. Numerals pasted into the words field are read back into a number: dots or lines above mean base 10, below base 12, and the ring marks the units.</source>
        <translation>Het cijfermenu verandert hoe ze getekend en gekopieerd worden: %1, %2 en %3. Cijfers die in het woordveld worden geplakt, worden teruggelezen als getal: punten of lijnen boven betekenen grondtal 10, onder grondtal 12, en de ring markeert de eenheden.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="76"/>
        <source>The switches</source>
        <translation>De schakelaars</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="76"/>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="77"/>
        <source>Reading the numerals</source>
        <translation>De cijfers lezen</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="78"/>
        <source>The numerals read units first, from the left: the lowest digit comes first. A dot above every digit marks base 10, a dot below marks base 12. In base 12, when the twelves digit is 1, the number is shown a second time with the sign for twelve in second place.</source>
        <translation>De cijfers lezen met de eenheden eerst, van links: het laagste cijfer komt eerst. Een punt boven elk cijfer geeft grondtal 10 aan, een punt eronder grondtal 12. Is in grondtal 12 het cijfer van de twaalven 1, dan wordt het getal een tweede keer getoond, met het teken voor twaalf op de tweede plaats.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="82"/>
        <source>About</source>
        <translation>Over Velkaro</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="83"/>
        <source>Free software under the GNU General Public License, version 3 or later (%1).</source>
        <translation>Vrije software onder de GNU General Public License, versie 3 of later (%1).</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="86"/>
        <source>The number words&apos; periods, marks and sources: Eldamo (An Elvish Lexicon) by Paul Strack, %1, under CC BY 4.0 (%2).</source>
        <translation>Perioden, markeringen en bronnen van de telwoorden: Eldamo (An Elvish Lexicon) door Paul Strack, %1, onder CC BY 4.0 (%2).</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="89"/>
        <source>Where the words come from</source>
        <translation>Waar de woorden vandaan komen</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="90"/>
        <source>The hint of the words names where each stands in the lexicon: attested in Tolkien&apos;s late writings; in earlier writings only, with their decades; reconstructed; a modern coinage; or advised against, with the form the lexicon prefers. A compound the lexicon does not hold is a coinage of Velkaro&apos;s tables, named with its parts. The ordinal and the fraction of the number follow where the lexicon has them. With %1 the words are those of Tolkien&apos;s last notes, counted in tens, and the switches whose forms they fix are greyed out.</source>
        <translation>De hint bij de woorden zegt waar elk woord in het lexicon staat: geattesteerd in Tolkiens late geschriften; alleen in eerdere geschriften, met hun decennia; gereconstrueerd; een moderne vorming; of afgeraden, met de vorm die het lexicon verkiest. Een samenstelling die het lexicon niet kent, is een vorming van Velkaro’s tabellen, genoemd met haar delen. Het rangtelwoord en de breuk van het getal volgen waar het lexicon ze heeft. Met %1 zijn de woorden die van Tolkiens laatste aantekeningen, in tientallen geteld, en zijn de schakelaars waarvan ze de vormen vastleggen grijs.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="98"/>
        <source>The Dates window</source>
        <translation>Het datumvenster</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="99"/>
        <source>%1 or %2 in the numerals menu opens it: a day in our calendar, in the Kings&apos;, the Stewards&apos; or the New Reckoning, or in the Calendar of Imladris, with its weekday, day, month and year, each number in the words and numerals of this window, as its switches and base choose. The day the Kings&apos; year begins (21 or 23 December) and the day loa 1 of Imladris began (27 or 22 March of the year 1) are chosen there and kept with the settings. Its buttons copy the date as text, copy the numerals&apos; picture or save it.</source>
        <translation>%1 of %2 in het cijfermenu opent het: een dag in onze kalender, in de Telling der Koningen, der Stadhouders of de Nieuwe Telling, of in de Kalender van Imladris, met weekdag, dag, maand en jaar, elk getal in de woorden en cijfers van dit venster, zoals zijn schakelaars en grondtal kiezen. De dag waarop het jaar der Koningen begint (21 of 23 december) en de dag waarop loa 1 van Imladris begon (27 of 22 maart van het jaar 1) worden daar gekozen en met de instellingen bewaard. Zijn knoppen kopiëren de datum als tekst, kopiëren de afbeelding van de cijfers of slaan die op.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="111"/>
        <source>Velkaro help</source>
        <translation>Hulp bij Velkaro</translation>
    </message>
</context>
<context>
    <name>velkaro::Links</name>
    <message>
        <location filename="../links.cpp" line="30"/>
        <source>%1 is not an http or https address</source>
        <translation>%1 is geen http- of https-adres</translation>
    </message>
    <message>
        <location filename="../links.cpp" line="44"/>
        <source>%1 is not a plain mail address</source>
        <translation>%1 is geen eenvoudig e-mailadres</translation>
    </message>
</context>
<context>
    <name>velkaro::MainWindow</name>
    <message>
        <location filename="../../words/switches.hpp" line="33"/>
        <source>&amp;short 3, 4</source>
        <translation>&amp;kort 3, 4</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="34"/>
        <source>Short stems for three and four: 36 is nellasta, not nelderasta</source>
        <translation>Korte stammen voor drie en vier: 36 is nellasta, niet nelderasta</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="36"/>
        <source>toldo for eight, not tolto</source>
        <translation>toldo voor acht, niet tolto</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="38"/>
        <source>quainë for ten, not cainen</source>
        <translation>quainë voor tien, niet cainen</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="40"/>
        <source>yunquë for twelve, not rasta</source>
        <translation>yunquë voor twaalf, niet rasta</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="42"/>
        <source>ar (and) after the units word: minë ar rasta</source>
        <translation>ar (en) na het woord voor de eenheden: minë ar rasta</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="44"/>
        <source>high numbers &amp;first</source>
        <translation>grote getallen &amp;eerst</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="45"/>
        <source>The highest place first: rasta minë, not minë rasta</source>
        <translation>De hoogste positie eerst: rasta minë, niet minë rasta</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="15"/>
        <source>&amp;Quenya</source>
        <translation>&amp;Quenya</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="16"/>
        <source>&amp;Copy</source>
        <translation>K&amp;opiëren</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="17"/>
        <source>&amp;Number</source>
        <translation>&amp;Getal</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="18"/>
        <source>output &amp;base</source>
        <translation>&amp;basis</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="19"/>
        <source>d&amp;iacritics</source>
        <translation>&amp;punten</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="21"/>
        <source>A dot on every numeral: above in base 10, below in base 12</source>
        <translation>Een punt bij elk cijfer: erboven in grondtal 10, eronder in grondtal 12</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="22"/>
        <source>&amp;late forms (1960s)</source>
        <translation>&amp;late vormen (jaren 60)</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="23"/>
        <source>Tolkien&apos;s last words, counted in tens: 300 is tuxe neldë, the smaller part first</source>
        <translation>Tolkiens laatste woorden, in tientallen geteld: 300 is tuxe neldë, het kleinere deel eerst</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="25"/>
        <source>D&amp;ates…</source>
        <translation>&amp;Datums…</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="93"/>
        <source>send me an email</source>
        <translation>stuur me een e-mail</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="94"/>
        <source>visit my web page</source>
        <translation>bezoek mijn webpagina</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="130"/>
        <source>Save picture as</source>
        <translation>Afbeelding opslaan als</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="130"/>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="152"/>
        <source> input whole numbers base 10 </source>
        <translation> voer hele getallen in, grondtal 10 </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="196"/>
        <source>Right-click, or press the Menu key, for more</source>
        <translation>Rechtsklik of menutoets voor meer</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="314"/>
        <source>Close without saving?</source>
        <translation>Sluiten zonder opslaan?</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="317"/>
        <source>Close &amp;without saving</source>
        <translation>Sluiten &amp;zonder opslaan</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="336"/>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="342"/>
        <source>Closing by a signal will not save the settings: %1</source>
        <translation>Afsluiten door een signaal slaat de instellingen niet op: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="378"/>
        <source>%1 is not a whole number from −2147483648 to 2147483647</source>
        <translation>%1 is geen geheel getal van −2147483648 tot 2147483647</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="401"/>
        <source>%1 in base %2, highest digit first</source>
        <translation>%1 in grondtal %2, meest significante cijfer eerst</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="413"/>
        <source>Copied the picture</source>
        <translation>Afbeelding gekopieerd</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="431"/>
        <source>&amp;Copy picture</source>
        <translation>Afbeelding &amp;kopiëren</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="432"/>
        <source>&amp;Save picture as…</source>
        <translation>Afbeelding op&amp;slaan als…</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="433"/>
        <source>Copy &amp;numerals as text</source>
        <translation>Cijfers als &amp;tekst kopiëren</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="199"/>
        <source> input number as words in quenya  </source>
        <translation> voer een getal in Quenya-woorden in  </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="639"/>
        <source>Quenya numbers in twelves</source>
        <translation>Quenya-getallen in twaalven</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="222"/>
        <source>Tengwar numerals</source>
        <translation>Tengwar-cijfers</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="374"/>
        <source>not a whole number from −2147483648 to 2147483647</source>
        <translation>geen geheel getal van −2147483648 tot 2147483647</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="385"/>
        <source>%1 in base %2 = %3</source>
        <translation>%1 in grondtal %2 = %3</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="402"/>
        <source>%1 in base %2, least significant digit first</source>
        <translation>%1 in grondtal %2, minst significante cijfer eerst</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="361"/>
        <source>Unable to write to %1: %2</source>
        <translation>Kan niet schrijven naar %1: %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="338"/>
        <source>Unable to create the folder %1</source>
        <translation>Kan de map %1 niet aanmaken</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="419"/>
        <source>Saved %1</source>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="437"/>
        <source>&amp;Help</source>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="521"/>
        <source>not recognised: %1</source>
        <translation>niet herkend: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="503"/>
        <location filename="../main_window.cpp" line="546"/>
        <source>not a number</source>
        <translation>geen getal</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="481"/>
        <source>Copied the numerals as text</source>
        <translation>Cijfers als tekst gekopieerd</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="534"/>
        <source>ordinal: %1, %2</source>
        <translation>rangtelwoord: %1, %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="535"/>
        <source>fraction 1/%1: %2, %3</source>
        <translation>breuk 1/%1: %2, %3</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="547"/>
        <source>%1 - %2 error(s)</source>
        <translation>%1 - %2 fout(en)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="626"/>
        <source>Copied: %1</source>
        <translation>Gekopieerd: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="639"/>
        <source>Quenya numbers in tens</source>
        <translation>Quenya-getallen in tienen</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="340"/>
        <source>The link was not opened: %1.</source>
        <translation>De link is niet geopend: %1.</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="705"/>
        <source>%1 (not opened: %2)</source>
        <translation>%1 (niet geopend: %2)</translation>
    </message>
    <message>
        <location filename="../numerals_option_items.hpp" line="24"/>
        <source>&amp;Ring on the units</source>
        <translation>&amp;Ring op de eenheden</translation>
    </message>
    <message>
        <location filename="../numerals_option_items.hpp" line="25"/>
        <source>&amp;Lines instead of dots</source>
        <translation>&amp;Lijnen in plaats van punten</translation>
    </message>
    <message>
        <location filename="../numerals_option_items.hpp" line="27"/>
        <source>Highest &amp;digit first</source>
        <translation>Hoogste &amp;cijfer eerst</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="69"/>
        <source>no numerals</source>
        <translation>geen cijfers</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="70"/>
        <source>not a numeral: &apos;%1&apos;</source>
        <translation>geen cijfer: ‘%1’</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="71"/>
        <source>a sign &apos;-&apos; after the start</source>
        <translation>een teken ‘-’ na het begin</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="72"/>
        <source>a mark with no digit</source>
        <translation>een teken zonder cijfer</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="73"/>
        <source>marks of both bases, above (10) and below (12)</source>
        <translation>tekens van beide grondtallen, boven (10) en onder (12)</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="74"/>
        <source>two rings in one rendering</source>
        <translation>twee ringen in één schrijfwijze</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="75"/>
        <source>a ring on neither end of its rendering</source>
        <translation>een ring aan geen van beide einden van zijn schrijfwijze</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="76"/>
        <source>ten, eleven or the sign for twelve in base 10</source>
        <translation>tien, elf of het teken voor twaalf in grondtal 10</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="77"/>
        <source>two signs for twelve in one rendering</source>
        <translation>twee tekens voor twaalf in één schrijfwijze</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="78"/>
        <source>the sign for twelve neither first nor second from the units</source>
        <translation>het teken voor twaalf niet als eerste of tweede vanaf de eenheden</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="79"/>
        <source>too large for 64 bits</source>
        <translation>te groot voor 64 bits</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="80"/>
        <source>renderings that disagree: %1</source>
        <translation>schrijfwijzen die niet overeenkomen: %1</translation>
    </message>
</context>
</TS>
