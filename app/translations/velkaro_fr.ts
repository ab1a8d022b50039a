<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <location filename="../help_window.cpp" line="56"/>
        <source>this help</source>
        <translation>cette aide</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="58"/>
        <source>quit, saving the settings as closing the window does</source>
        <translation>quitter en enregistrant les réglages, comme à la fermeture de la fenêtre</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="63"/>
        <source>The numerals menu changes how they are drawn and copied: %1, %2 and %3. Numerals pasted into the words field are read back into a number: dots or lines above mean base 10, below base 12, and the ring marks the units.</source>
        <translation>Le menu des chiffres change leur dessin et leur copie : %1, %2 et %3. Les chiffres collés dans le champ des mots sont relus en un nombre : des points ou des lignes au-dessus signifient la base 10, au-dessous la base 12, et l’anneau marque les unités.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="73"/>
        <source>The switches</source>
        <translation>Les options</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="73"/>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="74"/>
        <source>Reading the numerals</source>
        <translation>Lire les chiffres</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="75"/>
        <source>The numerals read units first, from the left: the lowest digit comes first. A dot above every digit marks base 10, a dot below marks base 12. In base 12, when the twelves digit is 1, the number is shown a second time with the sign for twelve in second place.</source>
        <translation>Les chiffres se lisent unités d’abord, depuis la gauche : le chiffre le plus bas vient en premier. Un point au-dessus de chaque chiffre indique la base 10, un point en dessous la base 12. En base 12, quand le chiffre des douzaines vaut 1, le nombre est montré une seconde fois, avec le signe de douze en deuxième position.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="79"/>
        <source>About</source>
        <translation>À propos de Velkaro</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="80"/>
        <source>Free software under the GNU General Public License, version 3 or later (%1).</source>
        <translation>Logiciel libre sous la licence publique générale GNU, version 3 ou ultérieure (%1).</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="83"/>
        <source>The number words&apos; periods, marks and sources: Eldamo (An Elvish Lexicon) by Paul Strack, %1, under CC BY 4.0 (%2).</source>
        <translation>Périodes, marques et sources des noms de nombre : Eldamo (An Elvish Lexicon) de Paul Strack, %1, sous CC BY 4.0 (%2).</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="86"/>
        <source>Where the words come from</source>
        <translation>D’où viennent les mots</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="87"/>
        <source>The hint of the words names where each stands in the lexicon: attested in Tolkien&apos;s late writings; in earlier writings only, with their decades; reconstructed; a modern coinage; or advised against, with the form the lexicon prefers. A compound the lexicon does not hold is a coinage of Velkaro&apos;s tables, named with its parts. The ordinal and the fraction of the number follow where the lexicon has them. With %1 the words are those of Tolkien&apos;s last notes, counted in tens, and the switches whose forms they fix are greyed out.</source>
        <translation>L’infobulle des mots dit où chacun se situe dans le lexique : attesté dans les derniers écrits de Tolkien ; dans des écrits antérieurs seulement, avec leurs décennies ; reconstruit ; une création moderne ; ou déconseillé, avec la forme que le lexique préfère. Un composé que le lexique ne contient pas est une création des tables de Velkaro, nommée avec ses parties. L’ordinal et la fraction du nombre suivent quand le lexique les connaît. Avec %1, les mots sont ceux des dernières notes de Tolkien, par dizaines, et les options dont ils fixent les formes sont grisées.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="99"/>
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
        <location filename="../main_window.cpp" line="96"/>
        <source>send me an email</source>
        <translation>m’envoyer un courriel</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="97"/>
        <source>visit my web page</source>
        <translation>visiter ma page web</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="131"/>
        <source>Save picture as</source>
        <translation>Enregistrer l’image sous</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="131"/>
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
        <location filename="../main_window.cpp" line="313"/>
        <source>Close without saving?</source>
        <translation>Fermer sans enregistrer ?</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="316"/>
        <source>Close &amp;without saving</source>
        <translation>Fermer &amp;sans enregistrer</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="335"/>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="341"/>
        <source>Closing by a signal will not save the settings: %1</source>
        <translation>Une fermeture par un signal n’enregistrera pas les réglages : %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="377"/>
        <source>%1 is not a whole number from −2147483648 to 2147483647</source>
        <translation>%1 n’est pas un nombre entier de −2147483648 à 2147483647</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="404"/>
        <source>%1 in base %2, highest digit first</source>
        <translation>%1 en base %2, chiffre de poids fort en premier</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="416"/>
        <source>Copied the picture</source>
        <translation>Image copiée</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="441"/>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copier l’image</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="442"/>
        <source>&amp;Save picture as…</source>
        <translation>&amp;Enregistrer l’image sous…</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="443"/>
        <source>Copy &amp;numerals as text</source>
        <translation>Copier les chiffres en &amp;texte</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="199"/>
        <source> input number as words in quenya  </source>
        <translation> saisir un nombre en mots quenya  </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="645"/>
        <source>Quenya numbers in twelves</source>
        <translation>nombres quenya par douze</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="222"/>
        <source>Tengwar numerals</source>
        <translation>chiffres tengwar</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="373"/>
        <source>not a whole number from −2147483648 to 2147483647</source>
        <translation>pas un nombre entier de −2147483648 à 2147483647</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="386"/>
        <source>%1 in base %2 = %3</source>
        <translation>%1 en base %2 = %3</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="405"/>
        <source>%1 in base %2, least significant digit first</source>
        <translation>%1 en base %2, chiffre de poids faible en premier</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="360"/>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d’écrire dans %1 : %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="337"/>
        <source>Unable to create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="429"/>
        <source>Saved %1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="444"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="527"/>
        <source>not recognised: %1</source>
        <translation>non reconnus : %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="510"/>
        <location filename="../main_window.cpp" line="554"/>
        <source>not a number</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="488"/>
        <source>Copied the numerals as text</source>
        <translation>Chiffres copiés en texte</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="540"/>
        <source>ordinal: %1, %2</source>
        <translation>ordinal : %1, %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="541"/>
        <source>fraction 1/%1: %2, %3</source>
        <translation>fraction 1/%1 : %2, %3</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="555"/>
        <source>%1 - %2 error(s)</source>
        <translation>%1 - %2 erreur(s)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="634"/>
        <source>Copied: %1</source>
        <translation>Copié : %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="645"/>
        <source>Quenya numbers in tens</source>
        <translation>nombres quenya par dix</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="339"/>
        <source>The link was not opened: %1.</source>
        <translation>Le lien n’a pas été ouvert : %1.</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="706"/>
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
