<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>velkaro::Links</name>
    <message>
        <location filename="../links.cpp" line="25"/>
        <source>%1 is not an http or https address</source>
        <translation>%1 n’est pas une adresse http ou https</translation>
    </message>
    <message>
        <location filename="../links.cpp" line="40"/>
        <source>%1 is not a plain mail address</source>
        <translation>%1 n’est pas une simple adresse électronique</translation>
    </message>
</context>
<context>
    <name>velkaro::MainWindow</name>
    <message>
        <location filename="../main_window.cpp" line="99"/>
        <source>send me an email</source>
        <translation>m’envoyer un courriel</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="100"/>
        <source>visit my web page</source>
        <translation>visiter ma page web</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="113"/>
        <source>Save picture as</source>
        <translation>Enregistrer l’image sous</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="113"/>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="137"/>
        <source> input whole numbers base 10 </source>
        <translation> saisir des nombres entiers en base 10 </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="143"/>
        <source>&amp;short 3, 4</source>
        <translation>&amp;court 3, 4</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="148"/>
        <source>high numbers &amp;first</source>
        <translation>grands nombres en &amp;tête</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="152"/>
        <source>output &amp;base</source>
        <translation>&amp;base</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="165"/>
        <source>&amp;Quenya</source>
        <translation>&amp;Quenya</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="166"/>
        <source>&amp;Copy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="175"/>
        <source>d&amp;iacritics</source>
        <translation>&amp;points</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="180"/>
        <source>Right-click, or press the Menu key, for more</source>
        <translation>Clic droit ou touche Menu pour plus d’options</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="182"/>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copier l’image</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="183"/>
        <source>&amp;Save picture as…</source>
        <translation>&amp;Enregistrer l’image sous…</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="184"/>
        <source>Copy &amp;numerals as text</source>
        <translation>Copier les chiffres en &amp;texte</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="187"/>
        <source> input number as words in quenya  </source>
        <translation> saisir un nombre en mots quenya  </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="193"/>
        <source>&amp;Number</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="195"/>
        <source>Quenya numbers in twelves</source>
        <translation>nombres quenya par douze</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="205"/>
        <source>Tengwar numerals</source>
        <translation>chiffres tengwar</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="279"/>
        <source>not a whole number from −2147483648 to 2147483647</source>
        <translation>pas un nombre entier de −2147483648 à 2147483647</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="284"/>
        <source>%1 in base %2 = %3</source>
        <translation>%1 en base %2 = %3</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="302"/>
        <source>%1 in base %2, least significant digit first</source>
        <translation>%1 en base %2, chiffre de poids faible en premier</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="318"/>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d’écrire dans %1 : %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="335"/>
        <source>not recognised: %1</source>
        <translation>non reconnus : %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="340"/>
        <source>not a number</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="341"/>
        <source>%1 - %2 error(s)</source>
        <translation>%1 - %2 erreur(s)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="448"/>
        <source>The link was not opened: %1.</source>
        <translation>Le lien n’a pas été ouvert : %1.</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="455"/>
        <source>%1 (not opened: %2)</source>
        <translation>%1 (non ouvert : %2)</translation>
    </message>
</context>
</TS>
