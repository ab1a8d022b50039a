<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>velkaro::DatesDialog</name>
    <message>
        <location filename="../dates_dialog.cpp" line="56"/>
        <source>Velkaro dates</source>
        <translation>Velkaro : dates</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="86"/>
        <source>&amp;Date</source>
        <translation>&amp;Date</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="87"/>
        <source>&amp;Reckoning</source>
        <translation>&amp;Comput</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="135"/>
        <source>Copy as &amp;text</source>
        <translation>Copier en &amp;texte</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="137"/>
        <source>Copy &amp;picture</source>
        <translation>Copier l’&amp;image</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="139"/>
        <source>&amp;Save picture…</source>
        <translation>&amp;Enregistrer l’image…</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="193"/>
        <source>Day of the season</source>
        <translation>Jour de la saison</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="193"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="195"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="205"/>
        <source>Day of its own</source>
        <translation>Jour hors des mois</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="206"/>
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="206"/>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="216"/>
        <source>This day is outside the years 1 to 9999 of the reckoning.</source>
        <translation>Ce jour est hors des années 1 à 9999 du comput.</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="228"/>
        <source>%1 in base %2</source>
        <translation>%1 en base %2</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="233"/>
        <source>%1 in Tengwar numerals</source>
        <translation>%1 en chiffres tengwar</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="239"/>
        <source>Day of the enquië</source>
        <translation>Jour de l’enquië</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="239"/>
        <source>Weekday</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="275"/>
        <source>Copied the date as text</source>
        <translation>Date copiée en texte</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="280"/>
        <source>Copied the picture</source>
        <translation>Image copiée</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="287"/>
        <source>Saved %1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="31"/>
        <source>Gregorian calendar</source>
        <translation>Calendrier grégorien</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="32"/>
        <source>Kings&apos; Reckoning</source>
        <translation>Comput des Rois</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="33"/>
        <source>Stewards&apos; Reckoning</source>
        <translation>Comput des Intendants</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="34"/>
        <source>New Reckoning</source>
        <translation>Nouveau Comput</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="35"/>
        <source>Calendar of Imladris</source>
        <translation>Calendrier d’Imladris</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="60"/>
        <source>The &amp;Kings&apos; year begins on</source>
        <translation>L’année des &amp;Rois commence le</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="61"/>
        <source>%1 December</source>
        <translation>%1 décembre</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="64"/>
        <source>&amp;Loa 1 of Imladris began on</source>
        <translation>Le &amp;loa 1 d’Imladris a commencé le</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="65"/>
        <source>%1 March of the year 1</source>
        <translation>%1 mars de l’an 1</translation>
    </message>
</context>
<context>
    <name>velkaro::HelpWindow</name>
    <message>
        <location filename="../help_window.cpp" line="49"/>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="49"/>
        <source>spell the number</source>
        <translation>écrire le nombre en toutes lettres</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="50"/>
        <source>copy the words</source>
        <translation>copier les mots</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="51"/>
        <source>switch the output base between 10 and 12</source>
        <translation>basculer la base de sortie entre 10 et 12</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="52"/>
        <source>read the typed words back into a number</source>
        <translation>reconvertir les mots saisis en nombre</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="54"/>
        <source>in the number field: bring back what was typed before it was rewritten</source>
        <translation>dans le champ du nombre : retrouver ce qui était saisi avant la réécriture</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="55"/>
        <source>Menu, Shift+F10</source>
        <translation>Menu, Maj+F10</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="55"/>
        <source>on the numerals: copy or save them</source>
        <translation>sur les chiffres : les copier ou les enregistrer</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="57"/>
        <source>the Dates window</source>
        <translation>la fenêtre des dates</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="58"/>
        <source>this help</source>
        <translation>cette aide</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="60"/>
        <source>quit, saving the settings as closing the window does</source>
        <translation>quitter en enregistrant les réglages, comme à la fermeture de la fenêtre</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="65"/>
        <source>The numerals menu changes how they are drawn and copied: %1, %2 and %3. Numerals pasted into the words field are read back into a number: dots or lines above mean base 10, below base 12, and the ring marks the units.</source>
        <translation>Le menu des chiffres change leur dessin et leur copie : %1, %2 et %3. Les chiffres collés dans le champ des mots sont relus en un nombre : des points ou des lignes au-dessus signifient la base 10, au-dessous la base 12, et l’anneau marque les unités.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="76"/>
        <source>The switches</source>
        <translation>Les options</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="76"/>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="77"/>
        <source>Reading the numerals</source>
        <translation>Lire les chiffres</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="78"/>
        <source>The numerals read units first, from the left: the lowest digit comes first. A dot above every digit marks base 10, a dot below marks base 12. In base 12, when the twelves digit is 1, the number is shown a second time with the sign for twelve in second place.</source>
        <translation>Les chiffres se lisent unités d’abord, depuis la gauche : le chiffre le plus bas vient en premier. Un point au-dessus de chaque chiffre indique la base 10, un point en dessous la base 12. En base 12, quand le chiffre des douzaines vaut 1, le nombre est montré une seconde fois, avec le signe de douze en deuxième position.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="82"/>
        <source>About</source>
        <translation>À propos de Velkaro</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="83"/>
        <source>Free software under the GNU General Public License, version 3 or later (%1).</source>
        <translation>Logiciel libre sous la licence publique générale GNU, version 3 ou ultérieure (%1).</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="86"/>
        <source>The number words&apos; periods, marks and sources: Eldamo (An Elvish Lexicon) by Paul Strack, %1, under CC BY 4.0 (%2).</source>
        <translation>Périodes, marques et sources des noms de nombre : Eldamo (An Elvish Lexicon) de Paul Strack, %1, sous CC BY 4.0 (%2).</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="89"/>
        <source>Where the words come from</source>
        <translation>D’où viennent les mots</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="90"/>
        <source>The hint of the words names where each stands in the lexicon: attested in Tolkien&apos;s late writings; in earlier writings only, with their decades; reconstructed; a modern coinage; or advised against, with the form the lexicon prefers. A compound the lexicon does not hold is a coinage of Velkaro&apos;s tables, named with its parts. The ordinal and the fraction of the number follow where the lexicon has them. With %1 the words are those of Tolkien&apos;s last notes, counted in tens, and the switches whose forms they fix are greyed out.</source>
        <translation>L’infobulle des mots dit où chacun se situe dans le lexique : attesté dans les derniers écrits de Tolkien ; dans des écrits antérieurs seulement, avec leurs décennies ; reconstruit ; une création moderne ; ou déconseillé, avec la forme que le lexique préfère. Un composé que le lexique ne contient pas est une création des tables de Velkaro, nommée avec ses parties. L’ordinal et la fraction du nombre suivent quand le lexique les connaît. Avec %1, les mots sont ceux des dernières notes de Tolkien, par dizaines, et les options dont ils fixent les formes sont grisées.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="98"/>
        <source>The Dates window</source>
        <translation>La fenêtre des dates</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="99"/>
        <source>%1 or %2 in the numerals menu opens it: a day in our calendar, in the Kings&apos;, the Stewards&apos; or the New Reckoning, or in the Calendar of Imladris, with its weekday, day, month and year, each number in the words and numerals of this window, as its switches and base choose. The day the Kings&apos; year begins (21 or 23 December) and the day loa 1 of Imladris began (27 or 22 March of the year 1) are chosen there and kept with the settings. Its buttons copy the date as text, copy the numerals&apos; picture or save it.</source>
        <translation>%1 ou %2 dans le menu des chiffres l’ouvre : un jour de notre calendrier, du Comput des Rois, des Intendants ou du Nouveau Comput, ou du Calendrier d’Imladris, avec son jour de la semaine, son jour, son mois et son année, chaque nombre dans les mots et les chiffres de cette fenêtre, tels que ses interrupteurs et sa base les choisissent. Le jour où commence l’année des Rois (21 ou 23 décembre) et le jour où a commencé le loa 1 d’Imladris (27 ou 22 mars de l’an 1) s’y choisissent et sont gardés avec les réglages. Ses boutons copient la date en texte, copient l’image des chiffres ou l’enregistrent.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="111"/>
        <source>Velkaro help</source>
        <translation>Aide de Velkaro</translation>
    </message>
</context>
<context>
    <name>velkaro::Links</name>
    <message>
        <location filename="../links.cpp" line="30"/>
        <source>%1 is not an http or https address</source>
        <translation>%1 n’est pas une adresse http ou https</translation>
    </message>
    <message>
        <location filename="../links.cpp" line="44"/>
        <source>%1 is not a plain mail address</source>
        <translation>%1 n’est pas une simple adresse électronique</translation>
    </message>
</context>
<context>
    <name>velkaro::MainWindow</name>
    <message>
        <location filename="../../words/switches.hpp" line="33"/>
        <source>&amp;short 3, 4</source>
        <translation>&amp;court 3, 4</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="34"/>
        <source>Short stems for three and four: 36 is nellasta, not nelderasta</source>
        <translation>Radicaux courts pour trois et quatre : 36 se dit nellasta, pas nelderasta</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="36"/>
        <source>toldo for eight, not tolto</source>
        <translation>toldo pour huit, pas tolto</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="38"/>
        <source>quainë for ten, not cainen</source>
        <translation>quainë pour dix, pas cainen</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="40"/>
        <source>yunquë for twelve, not rasta</source>
        <translation>yunquë pour douze, pas rasta</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="42"/>
        <source>ar (and) after the units word: minë ar rasta</source>
        <translation>ar (et) après le mot des unités : minë ar rasta</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="44"/>
        <source>high numbers &amp;first</source>
        <translation>grands nombres en &amp;tête</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="45"/>
        <source>The highest place first: rasta minë, not minë rasta</source>
        <translation>La position la plus haute en tête : rasta minë, pas minë rasta</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="15"/>
        <source>&amp;Quenya</source>
        <translation>&amp;Quenya</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="16"/>
        <source>&amp;Copy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="17"/>
        <source>&amp;Number</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="18"/>
        <source>output &amp;base</source>
        <translation>&amp;base</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="19"/>
        <source>d&amp;iacritics</source>
        <translation>&amp;points</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="21"/>
        <source>A dot on every numeral: above in base 10, below in base 12</source>
        <translation>Un point sur chaque chiffre : au-dessus en base 10, en dessous en base 12</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="22"/>
        <source>&amp;late forms (1960s)</source>
        <translation>&amp;formes tardives (années 60)</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="23"/>
        <source>Tolkien&apos;s last words, counted in tens: 300 is tuxe neldë, the smaller part first</source>
        <translation>Les derniers mots de Tolkien, par dizaines : 300 se dit tuxe neldë, la plus petite partie d’abord</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="25"/>
        <source>D&amp;ates…</source>
        <translation>&amp;Dates…</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="93"/>
        <source>send me an email</source>
        <translation>m’envoyer un courriel</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="94"/>
        <source>visit my web page</source>
        <translation>visiter ma page web</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="130"/>
        <source>Save picture as</source>
        <translation>Enregistrer l’image sous</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="130"/>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="152"/>
        <source> input whole numbers base 10 </source>
        <translation> saisir des nombres entiers en base 10 </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="196"/>
        <source>Right-click, or press the Menu key, for more</source>
        <translation>Clic droit ou touche Menu pour plus d’options</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="314"/>
        <source>Close without saving?</source>
        <translation>Fermer sans enregistrer ?</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="317"/>
        <source>Close &amp;without saving</source>
        <translation>Fermer &amp;sans enregistrer</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="336"/>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="342"/>
        <source>Closing by a signal will not save the settings: %1</source>
        <translation>Une fermeture par un signal n’enregistrera pas les réglages : %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="378"/>
        <source>%1 is not a whole number from −2147483648 to 2147483647</source>
        <translation>%1 n’est pas un nombre entier de −2147483648 à 2147483647</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="401"/>
        <source>%1 in base %2, highest digit first</source>
        <translation>%1 en base %2, chiffre de poids fort en premier</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="413"/>
        <source>Copied the picture</source>
        <translation>Image copiée</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="431"/>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copier l’image</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="432"/>
        <source>&amp;Save picture as…</source>
        <translation>&amp;Enregistrer l’image sous…</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="433"/>
        <source>Copy &amp;numerals as text</source>
        <translation>Copier les chiffres en &amp;texte</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="199"/>
        <source> input number as words in quenya  </source>
        <translation> saisir un nombre en mots quenya  </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="639"/>
        <source>Quenya numbers in twelves</source>
        <translation>nombres quenya par douze</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="222"/>
        <source>Tengwar numerals</source>
        <translation>chiffres tengwar</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="374"/>
        <source>not a whole number from −2147483648 to 2147483647</source>
        <translation>pas un nombre entier de −2147483648 à 2147483647</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="385"/>
        <source>%1 in base %2 = %3</source>
        <translation>%1 en base %2 = %3</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="402"/>
        <source>%1 in base %2, least significant digit first</source>
        <translation>%1 en base %2, chiffre de poids faible en premier</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="361"/>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d’écrire dans %1 : %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="338"/>
        <source>Unable to create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="419"/>
        <source>Saved %1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="437"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="521"/>
        <source>not recognised: %1</source>
        <translation>non reconnus : %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="503"/>
        <location filename="../main_window.cpp" line="546"/>
        <source>not a number</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="481"/>
        <source>Copied the numerals as text</source>
        <translation>Chiffres copiés en texte</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="534"/>
        <source>ordinal: %1, %2</source>
        <translation>ordinal : %1, %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="535"/>
        <source>fraction 1/%1: %2, %3</source>
        <translation>fraction 1/%1 : %2, %3</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="547"/>
        <source>%1 - %2 error(s)</source>
        <translation>%1 - %2 erreur(s)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="626"/>
        <source>Copied: %1</source>
        <translation>Copié : %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="639"/>
        <source>Quenya numbers in tens</source>
        <translation>nombres quenya par dix</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="340"/>
        <source>The link was not opened: %1.</source>
        <translation>Le lien n’a pas été ouvert : %1.</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="705"/>
        <source>%1 (not opened: %2)</source>
        <translation>%1 (non ouvert : %2)</translation>
    </message>
    <message>
        <location filename="../numerals_option_items.hpp" line="24"/>
        <source>&amp;Ring on the units</source>
        <translation>Anneau sur les &amp;unités</translation>
    </message>
    <message>
        <location filename="../numerals_option_items.hpp" line="25"/>
        <source>&amp;Lines instead of dots</source>
        <translation>&amp;Lignes au lieu des points</translation>
    </message>
    <message>
        <location filename="../numerals_option_items.hpp" line="27"/>
        <source>Highest &amp;digit first</source>
        <translation>Chiffre le plus élevé en &amp;premier</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="69"/>
        <source>no numerals</source>
        <translation>aucun chiffre</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="70"/>
        <source>not a numeral: &apos;%1&apos;</source>
        <translation>pas un chiffre : « %1 »</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="71"/>
        <source>a sign &apos;-&apos; after the start</source>
        <translation>un signe « - » après le début</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="72"/>
        <source>a mark with no digit</source>
        <translation>une marque sans chiffre</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="73"/>
        <source>marks of both bases, above (10) and below (12)</source>
        <translation>des marques des deux bases, au-dessus (10) et au-dessous (12)</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="74"/>
        <source>two rings in one rendering</source>
        <translation>deux anneaux dans une écriture</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="75"/>
        <source>a ring on neither end of its rendering</source>
        <translation>un anneau à aucune extrémité de son écriture</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="76"/>
        <source>ten, eleven or the sign for twelve in base 10</source>
        <translation>dix, onze ou le signe de douze en base 10</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="77"/>
        <source>two signs for twelve in one rendering</source>
        <translation>deux signes de douze dans une écriture</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="78"/>
        <source>the sign for twelve neither first nor second from the units</source>
        <translation>le signe de douze ni premier ni deuxième depuis les unités</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="79"/>
        <source>too large for 64 bits</source>
        <translation>trop grand pour 64 bits</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="80"/>
        <source>renderings that disagree: %1</source>
        <translation>des écritures en désaccord : %1</translation>
    </message>
</context>
</TS>
