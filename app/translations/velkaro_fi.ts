<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>velkaro::DatesDialog</name>
    <message>
        <location filename="../dates_dialog.cpp" line="56"/>
        <source>Velkaro dates</source>
        <translation>Velkaro: päivämäärät</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="86"/>
        <source>&amp;Date</source>
        <translation>&amp;Päivämäärä</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="87"/>
        <source>&amp;Reckoning</source>
        <translation>&amp;Ajanlasku</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="135"/>
        <source>Copy as &amp;text</source>
        <translation>Kopioi tek&amp;stinä</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="137"/>
        <source>Copy &amp;picture</source>
        <translation>Kopioi k&amp;uva</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="139"/>
        <source>&amp;Save picture…</source>
        <translation>&amp;Tallenna kuva…</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="193"/>
        <source>Day of the season</source>
        <translation>Vuodenajan päivä</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="193"/>
        <source>Day</source>
        <translation>Päivä</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="195"/>
        <source>Year</source>
        <translation>Vuosi</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="205"/>
        <source>Day of its own</source>
        <translation>Kuukausien ulkopuolinen päivä</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="206"/>
        <source>Season</source>
        <translation>Vuodenaika</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="206"/>
        <source>Month</source>
        <translation>Kuukausi</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="216"/>
        <source>This day is outside the years 1 to 9999 of the reckoning.</source>
        <translation>Tämä päivä on ajanlaskun vuosien 1–9999 ulkopuolella.</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="228"/>
        <source>%1 in base %2</source>
        <translation>%1 kantaluvussa %2</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="233"/>
        <source>%1 in Tengwar numerals</source>
        <translation>%1 tengwar-numeroin</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="239"/>
        <source>Day of the enquië</source>
        <translation>Enquiën päivä</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="239"/>
        <source>Weekday</source>
        <translation>Viikonpäivä</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="275"/>
        <source>Copied the date as text</source>
        <translation>Päivämäärä kopioitu tekstinä</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="280"/>
        <source>Copied the picture</source>
        <translation>Kuva kopioitu</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="287"/>
        <source>Saved %1</source>
        <translation>Tallennettu: %1</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="31"/>
        <source>Gregorian calendar</source>
        <translation>Gregoriaaninen kalenteri</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="32"/>
        <source>Kings&apos; Reckoning</source>
        <translation>Kuninkaiden ajanlasku</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="33"/>
        <source>Stewards&apos; Reckoning</source>
        <translation>Käskynhaltijoiden ajanlasku</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="34"/>
        <source>New Reckoning</source>
        <translation>Uusi ajanlasku</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="35"/>
        <source>Calendar of Imladris</source>
        <translation>Imladrisin kalenteri</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="60"/>
        <source>The &amp;Kings&apos; year begins on</source>
        <translation>&amp;Kuninkaiden vuosi alkaa</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="61"/>
        <source>%1 December</source>
        <translation>%1. joulukuuta</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="64"/>
        <source>&amp;Loa 1 of Imladris began on</source>
        <translation>Imladrisin &amp;loa 1 alkoi</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="65"/>
        <source>%1 March of the year 1</source>
        <translation>%1. maaliskuuta vuonna 1</translation>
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
        <translation>kirjoita luku sanoin</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="50"/>
        <source>copy the words</source>
        <translation>kopioi sanat</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="51"/>
        <source>switch the output base between 10 and 12</source>
        <translation>vaihda tulosteen kantaluku 10:n ja 12:n välillä</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="52"/>
        <source>read the typed words back into a number</source>
        <translation>lue kirjoitetut sanat takaisin luvuksi</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="54"/>
        <source>in the number field: bring back what was typed before it was rewritten</source>
        <translation>lukukentässä: palauta se, mitä kirjoitettiin ennen uudelleenkirjoitusta</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="55"/>
        <source>Menu, Shift+F10</source>
        <translation>Valikko, Vaihto+F10</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="55"/>
        <source>on the numerals: copy or save them</source>
        <translation>numeroissa: kopioi tai tallenna ne</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="57"/>
        <source>the Dates window</source>
        <translation>päivämääräikkuna</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="58"/>
        <source>this help</source>
        <translation>tämä ohje</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="60"/>
        <source>quit, saving the settings as closing the window does</source>
        <translation>lopeta ja tallenna asetukset, kuten ikkunan sulkeminen tekee</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="65"/>
        <source>The numerals menu changes how they are drawn and copied: %1, %2 and %3. Numerals pasted into the words field are read back into a number: dots or lines above mean base 10, below base 12, and the ring marks the units.</source>
        <translation>Numerovalikko muuttaa, miten numerot piirretään ja kopioidaan: %1, %2 ja %3. Sanakenttään liitetyt numerot luetaan takaisin luvuksi: pisteet tai viivat ylhäällä tarkoittavat kantalukua 10, alhaalla kantalukua 12, ja rengas merkitsee ykköset.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="76"/>
        <source>The switches</source>
        <translation>Valitsimet</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="76"/>
        <source>Keys</source>
        <translation>Näppäimet</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="77"/>
        <source>Reading the numerals</source>
        <translation>Numeroiden lukeminen</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="78"/>
        <source>The numerals read units first, from the left: the lowest digit comes first. A dot above every digit marks base 10, a dot below marks base 12. In base 12, when the twelves digit is 1, the number is shown a second time with the sign for twelve in second place.</source>
        <translation>Numerot luetaan ykkösistä alkaen vasemmalta: alin numero tulee ensin. Piste jokaisen numeron yläpuolella merkitsee kantalukua 10, piste alapuolella kantalukua 12. Kun kantaluvussa 12 tusinoiden numero on 1, luku näytetään toisen kerran niin, että kahdentoista merkki on toisella paikalla.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="82"/>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="83"/>
        <source>Free software under the GNU General Public License, version 3 or later (%1).</source>
        <translation>Vapaa ohjelmisto GNU General Public License -lisenssin version 3 tai myöhemmän ehdoilla (%1).</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="86"/>
        <source>The number words&apos; periods, marks and sources: Eldamo (An Elvish Lexicon) by Paul Strack, %1, under CC BY 4.0 (%2).</source>
        <translation>Lukusanojen kaudet, merkinnät ja lähteet: Eldamo (An Elvish Lexicon), tekijä Paul Strack, %1, lisenssillä CC BY 4.0 (%2).</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="89"/>
        <source>Where the words come from</source>
        <translation>Mistä sanat tulevat</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="90"/>
        <source>The hint of the words names where each stands in the lexicon: attested in Tolkien&apos;s late writings; in earlier writings only, with their decades; reconstructed; a modern coinage; or advised against, with the form the lexicon prefers. A compound the lexicon does not hold is a coinage of Velkaro&apos;s tables, named with its parts. The ordinal and the fraction of the number follow where the lexicon has them. With %1 the words are those of Tolkien&apos;s last notes, counted in tens, and the switches whose forms they fix are greyed out.</source>
        <translation>Sanojen vihje kertoo, mihin kukin sana sanakirjassa sijoittuu: todistettu Tolkienin myöhäisissä kirjoituksissa; vain aiemmissa kirjoituksissa, vuosikymmenineen; rekonstruoitu; nykyaikainen uudissana; tai ei suositeltu, sanakirjan suosittaman muodon kera. Yhdyssana, jota sanakirjassa ei ole, on Velkaron taulukoiden uudissana, ja sen osat nimetään. Luvun järjestysluku ja murtoluku seuraavat, kun sanakirjassa on ne. Kun %1 on valittu, sanat ovat Tolkienin viimeisten muistiinpanojen sanoja kymmenittäin, ja kytkimet, joiden muodot ne kiinnittävät, ovat harmaina.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="98"/>
        <source>The Dates window</source>
        <translation>Päivämääräikkuna</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="99"/>
        <source>%1 or %2 in the numerals menu opens it: a day in our calendar, in the Kings&apos;, the Stewards&apos; or the New Reckoning, or in the Calendar of Imladris, with its weekday, day, month and year, each number in the words and numerals of this window, as its switches and base choose. The day the Kings&apos; year begins (21 or 23 December) and the day loa 1 of Imladris began (27 or 22 March of the year 1) are chosen there and kept with the settings. Its buttons copy the date as text, copy the numerals&apos; picture or save it.</source>
        <translation>%1 tai numeroiden valikon %2 avaa sen: päivä meidän kalenterissamme, kuninkaiden, käskynhaltijoiden tai uudessa ajanlaskussa tai Imladrisin kalenterissa, viikonpäivineen, päivineen, kuukausineen ja vuosineen, jokainen luku tämän ikkunan sanoin ja numeroin, sen valitsimien ja kantaluvun mukaan. Päivä, jona kuninkaiden vuosi alkaa (21. tai 23. joulukuuta), ja päivä, jona Imladrisin loa 1 alkoi (27. tai 22. maaliskuuta vuonna 1), valitaan siellä ja tallennetaan asetusten mukana. Sen painikkeet kopioivat päivämäärän tekstinä, kopioivat numeroiden kuvan tai tallentavat sen.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="111"/>
        <source>Velkaro help</source>
        <translation>Velkaron ohje</translation>
    </message>
</context>
<context>
    <name>velkaro::Links</name>
    <message>
        <location filename="../links.cpp" line="30"/>
        <source>%1 is not an http or https address</source>
        <translation>%1 ei ole http- tai https-osoite</translation>
    </message>
    <message>
        <location filename="../links.cpp" line="44"/>
        <source>%1 is not a plain mail address</source>
        <translation>%1 ei ole pelkkä sähköpostiosoite</translation>
    </message>
</context>
<context>
    <name>velkaro::MainWindow</name>
    <message>
        <location filename="../../words/switches.hpp" line="33"/>
        <source>&amp;short 3, 4</source>
        <translation>&amp;lyhyet 3, 4</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="34"/>
        <source>Short stems for three and four: 36 is nellasta, not nelderasta</source>
        <translation>Lyhyet vartalot kolmelle ja neljälle: 36 on nellasta, ei nelderasta</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="36"/>
        <source>toldo for eight, not tolto</source>
        <translation>toldo kahdeksalle, ei tolto</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="38"/>
        <source>quainë for ten, not cainen</source>
        <translation>quainë kymmenelle, ei cainen</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="40"/>
        <source>yunquë for twelve, not rasta</source>
        <translation>yunquë kahdelletoista, ei rasta</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="42"/>
        <source>ar (and) after the units word: minë ar rasta</source>
        <translation>ar (ja) ykkösten sanan jälkeen: minë ar rasta</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="44"/>
        <source>high numbers &amp;first</source>
        <translation>&amp;suuret ensin</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="45"/>
        <source>The highest place first: rasta minë, not minë rasta</source>
        <translation>Suurin numeropaikka ensin: rasta minë, ei minë rasta</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="15"/>
        <source>&amp;Quenya</source>
        <translation>&amp;Quenya</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="16"/>
        <source>&amp;Copy</source>
        <translation>K&amp;opioi</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="17"/>
        <source>&amp;Number</source>
        <translation>&amp;Numero</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="18"/>
        <source>output &amp;base</source>
        <translation>&amp;kanta</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="19"/>
        <source>d&amp;iacritics</source>
        <translation>&amp;pisteet</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="21"/>
        <source>A dot on every numeral: above in base 10, below in base 12</source>
        <translation>Piste joka numerossa: yllä kantaluvussa 10, alla kantaluvussa 12</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="22"/>
        <source>&amp;late forms (1960s)</source>
        <translation>&amp;myöhäismuodot (1960-luku)</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="23"/>
        <source>Tolkien&apos;s last words, counted in tens: 300 is tuxe neldë, the smaller part first</source>
        <translation>Tolkienin viimeiset sanat kymmenittäin: 300 on tuxe neldë, pienempi osa ensin</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="25"/>
        <source>D&amp;ates…</source>
        <translation>&amp;Päivämäärät…</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="93"/>
        <source>send me an email</source>
        <translation>lähetä minulle sähköpostia</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="94"/>
        <source>visit my web page</source>
        <translation>käy verkkosivullani</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="130"/>
        <source>Save picture as</source>
        <translation>Tallenna kuva nimellä</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="130"/>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-kuvat (*.png)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="152"/>
        <source> input whole numbers base 10 </source>
        <translation> syötä kokonaislukuja kantaluvussa 10 </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="196"/>
        <source>Right-click, or press the Menu key, for more</source>
        <translation>Lisää oikealla napsautuksella tai valikkonäppäimellä</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="314"/>
        <source>Close without saving?</source>
        <translation>Suljetaanko tallentamatta?</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="317"/>
        <source>Close &amp;without saving</source>
        <translation>Sulje &amp;tallentamatta</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="336"/>
        <source>Unable to write to %1</source>
        <translation>Kohteeseen %1 ei voi kirjoittaa</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="342"/>
        <source>Closing by a signal will not save the settings: %1</source>
        <translation>Signaalilla sulkeminen ei tallenna asetuksia: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="378"/>
        <source>%1 is not a whole number from −2147483648 to 2147483647</source>
        <translation>%1 ei ole kokonaisluku väliltä −2147483648…2147483647</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="401"/>
        <source>%1 in base %2, highest digit first</source>
        <translation>%1 kantaluvussa %2, merkitsevin numero ensin</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="413"/>
        <source>Copied the picture</source>
        <translation>Kuva kopioitu</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="431"/>
        <source>&amp;Copy picture</source>
        <translation>&amp;Kopioi kuva</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="432"/>
        <source>&amp;Save picture as…</source>
        <translation>&amp;Tallenna kuva nimellä…</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="433"/>
        <source>Copy &amp;numerals as text</source>
        <translation>Kopioi &amp;numerot tekstinä</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="199"/>
        <source> input number as words in quenya  </source>
        <translation> syötä luku quenyan sanoina  </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="639"/>
        <source>Quenya numbers in twelves</source>
        <translation>quenyan luvut tusinoittain</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="222"/>
        <source>Tengwar numerals</source>
        <translation>tengwar-numerot</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="374"/>
        <source>not a whole number from −2147483648 to 2147483647</source>
        <translation>ei kokonaisluku väliltä −2147483648…2147483647</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="385"/>
        <source>%1 in base %2 = %3</source>
        <translation>%1 kantaluvussa %2 = %3</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="402"/>
        <source>%1 in base %2, least significant digit first</source>
        <translation>%1 kantaluvussa %2, vähiten merkitsevä numero ensin</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="361"/>
        <source>Unable to write to %1: %2</source>
        <translation>Kohteeseen %1 ei voi kirjoittaa: %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="338"/>
        <source>Unable to create the folder %1</source>
        <translation>Kansiota %1 ei voi luoda</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="419"/>
        <source>Saved %1</source>
        <translation>Tallennettu: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="437"/>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="521"/>
        <source>not recognised: %1</source>
        <translation>ei tunnistettu: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="503"/>
        <location filename="../main_window.cpp" line="546"/>
        <source>not a number</source>
        <translation>ei luku</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="481"/>
        <source>Copied the numerals as text</source>
        <translation>Numerot kopioitu tekstinä</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="534"/>
        <source>ordinal: %1, %2</source>
        <translation>järjestysluku: %1, %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="535"/>
        <source>fraction 1/%1: %2, %3</source>
        <translation>murtoluku 1/%1: %2, %3</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="547"/>
        <source>%1 - %2 error(s)</source>
        <translation>%1 - %2 virhe(ttä)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="626"/>
        <source>Copied: %1</source>
        <translation>Kopioitu: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="639"/>
        <source>Quenya numbers in tens</source>
        <translation>quenyan luvut kymmenittäin</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="340"/>
        <source>The link was not opened: %1.</source>
        <translation>Linkkiä ei avattu: %1.</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="705"/>
        <source>%1 (not opened: %2)</source>
        <translation>%1 (ei avattu: %2)</translation>
    </message>
    <message>
        <location filename="../numerals_option_items.hpp" line="24"/>
        <source>&amp;Ring on the units</source>
        <translation>&amp;Rengas ykkösissä</translation>
    </message>
    <message>
        <location filename="../numerals_option_items.hpp" line="25"/>
        <source>&amp;Lines instead of dots</source>
        <translation>&amp;Viivat pisteiden sijaan</translation>
    </message>
    <message>
        <location filename="../numerals_option_items.hpp" line="27"/>
        <source>Highest &amp;digit first</source>
        <translation>&amp;Suurin numero ensin</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="69"/>
        <source>no numerals</source>
        <translation>ei numeroita</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="70"/>
        <source>not a numeral: &apos;%1&apos;</source>
        <translation>ei numero: ”%1”</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="71"/>
        <source>a sign &apos;-&apos; after the start</source>
        <translation>merkki ”-” alun jälkeen</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="72"/>
        <source>a mark with no digit</source>
        <translation>merkki ilman numeroa</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="73"/>
        <source>marks of both bases, above (10) and below (12)</source>
        <translation>molempien kantalukujen merkkejä, ylhäällä (10) ja alhaalla (12)</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="74"/>
        <source>two rings in one rendering</source>
        <translation>kaksi rengasta yhdessä kirjoitusasussa</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="75"/>
        <source>a ring on neither end of its rendering</source>
        <translation>rengas ei kummassakaan kirjoitusasunsa päässä</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="76"/>
        <source>ten, eleven or the sign for twelve in base 10</source>
        <translation>kymmenen, yksitoista tai kahdentoista merkki kantaluvussa 10</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="77"/>
        <source>two signs for twelve in one rendering</source>
        <translation>kaksi kahdentoista merkkiä yhdessä kirjoitusasussa</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="78"/>
        <source>the sign for twelve neither first nor second from the units</source>
        <translation>kahdentoista merkki ei ensimmäisenä eikä toisena ykkösistä lukien</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="79"/>
        <source>too large for 64 bits</source>
        <translation>liian suuri 64 bitille</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="80"/>
        <source>renderings that disagree: %1</source>
        <translation>kirjoitusasut eivät täsmää: %1</translation>
    </message>
</context>
</TS>
