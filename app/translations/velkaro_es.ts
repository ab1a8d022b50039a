<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>velkaro::Links</name>
    <message>
        <location filename="../links.cpp" line="25"/>
        <source>%1 is not an http or https address</source>
        <translation>%1 no es una dirección http o https</translation>
    </message>
    <message>
        <location filename="../links.cpp" line="40"/>
        <source>%1 is not a plain mail address</source>
        <translation>%1 no es una dirección de correo simple</translation>
    </message>
</context>
<context>
    <name>velkaro::MainWindow</name>
    <message>
        <location filename="../main_window.cpp" line="99"/>
        <source>send me an email</source>
        <translation>envíame un correo</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="100"/>
        <source>visit my web page</source>
        <translation>visita mi página web</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="113"/>
        <source>Save picture as</source>
        <translation>Guardar imagen como</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="113"/>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="137"/>
        <source> input whole numbers base 10 </source>
        <translation> introducir números enteros en base 10 </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="143"/>
        <source>&amp;short 3, 4</source>
        <translation>&amp;corto 3, 4</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="148"/>
        <source>high numbers &amp;first</source>
        <translation>&amp;mayores primero</translation>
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
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="175"/>
        <source>d&amp;iacritics</source>
        <translation>&amp;puntos</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="180"/>
        <source>Right-click, or press the Menu key, for more</source>
        <translation>Clic derecho o tecla Menú para más opciones</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="182"/>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copiar imagen</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="183"/>
        <source>&amp;Save picture as…</source>
        <translation>&amp;Guardar imagen como…</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="184"/>
        <source>Copy &amp;numerals as text</source>
        <translation>Copiar &amp;numerales como texto</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="187"/>
        <source> input number as words in quenya  </source>
        <translation> introducir un número en palabras quenya  </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="193"/>
        <source>&amp;Number</source>
        <translation>&amp;Número</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="195"/>
        <source>Quenya numbers in twelves</source>
        <translation>quenya en docenas</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="205"/>
        <source>Tengwar numerals</source>
        <translation>numerales tengwar</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="279"/>
        <source>not a whole number from −2147483648 to 2147483647</source>
        <translation>no es un número entero de −2147483648 a 2147483647</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="284"/>
        <source>%1 in base %2 = %3</source>
        <translation>%1 en base %2 = %3</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="302"/>
        <source>%1 in base %2, least significant digit first</source>
        <translation>%1 en base %2, la cifra menos significativa primero</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="318"/>
        <source>Unable to write to %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="335"/>
        <source>not recognised: %1</source>
        <translation>no reconocidas: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="340"/>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="341"/>
        <source>%1 - %2 error(s)</source>
        <translation>%1 - %2 error(es)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="448"/>
        <source>The link was not opened: %1.</source>
        <translation>El enlace no se abrió: %1.</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="455"/>
        <source>%1 (not opened: %2)</source>
        <translation>%1 (no abierto: %2)</translation>
    </message>
</context>
</TS>
