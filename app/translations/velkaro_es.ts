<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>velkaro::HelpWindow</name>
    <message>
        <location filename="../help_window.cpp" line="49"/>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="49"/>
        <source>spell the number</source>
        <translation>escribir el número en palabras</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="50"/>
        <source>copy the words</source>
        <translation>copiar las palabras</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="51"/>
        <source>switch the output base between 10 and 12</source>
        <translation>cambiar la base de salida entre 10 y 12</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="52"/>
        <source>read the typed words back into a number</source>
        <translation>volver a leer como número las palabras escritas</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="54"/>
        <source>in the number field: bring back what was typed before it was rewritten</source>
        <translation>en el campo del número: recuperar lo escrito antes de que se reescribiera</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="55"/>
        <source>Menu, Shift+F10</source>
        <translation>Menú, Mayús+F10</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="55"/>
        <source>on the numerals: copy or save them</source>
        <translation>sobre los numerales: copiarlos o guardarlos</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="56"/>
        <source>this help</source>
        <translation>esta ayuda</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="58"/>
        <source>quit, saving the settings as closing the window does</source>
        <translation>salir guardando los ajustes, como al cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="63"/>
        <source>The numerals menu changes how they are drawn and copied: %1, %2 and %3. Numerals pasted into the words field are read back into a number: dots or lines above mean base 10, below base 12, and the ring marks the units.</source>
        <translation>El menú de los numerales cambia cómo se dibujan y se copian: %1, %2 y %3. Los numerales pegados en el campo de palabras se leen como un número: puntos o líneas arriba significan base 10, abajo base 12, y el anillo marca las unidades.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="73"/>
        <source>The switches</source>
        <translation>Las opciones</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="73"/>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="74"/>
        <source>Reading the numerals</source>
        <translation>Cómo leer los numerales</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="75"/>
        <source>The numerals read units first, from the left: the lowest digit comes first. A dot above every digit marks base 10, a dot below marks base 12. In base 12, when the twelves digit is 1, the number is shown a second time with the sign for twelve in second place.</source>
        <translation>Los numerales se leen empezando por las unidades, desde la izquierda: la cifra más baja va primero. Un punto encima de cada cifra indica base 10; un punto debajo, base 12. En base 12, cuando la cifra de las docenas es 1, el número se muestra una segunda vez con el signo del doce en segundo lugar.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="79"/>
        <source>About</source>
        <translation>Acerca de Velkaro</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="80"/>
        <source>Free software under the GNU General Public License, version 3 or later (%1).</source>
        <translation>Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior (%1).</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="83"/>
        <source>The number words&apos; periods, marks and sources: Eldamo (An Elvish Lexicon) by Paul Strack, %1, under CC BY 4.0 (%2).</source>
        <translation>Periodos, marcas y fuentes de los numerales: Eldamo (An Elvish Lexicon), de Paul Strack, %1, bajo CC BY 4.0 (%2).</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="86"/>
        <source>Where the words come from</source>
        <translation>De dónde vienen las palabras</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="87"/>
        <source>The hint of the words names where each stands in the lexicon: attested in Tolkien&apos;s late writings; in earlier writings only, with their decades; reconstructed; a modern coinage; or advised against, with the form the lexicon prefers. A compound the lexicon does not hold is a coinage of Velkaro&apos;s tables, named with its parts. The ordinal and the fraction of the number follow where the lexicon has them. With %1 the words are those of Tolkien&apos;s last notes, counted in tens, and the switches whose forms they fix are greyed out.</source>
        <translation>La pista de las palabras dice dónde está cada una en el léxico: atestiguada en los últimos escritos de Tolkien; solo en escritos anteriores, con sus décadas; reconstruida; una creación moderna; o desaconsejada, con la forma que prefiere el léxico. Un compuesto que el léxico no recoge es una creación de las tablas de Velkaro, nombrada con sus partes. El ordinal y la fracción del número siguen cuando el léxico los tiene. Con %1 las palabras son las de las últimas notas de Tolkien, de diez en diez, y los interruptores cuyas formas fijan quedan en gris.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="99"/>
        <source>Velkaro help</source>
        <translation>Ayuda de Velkaro</translation>
    </message>
</context>
<context>
    <name>velkaro::Links</name>
    <message>
        <location filename="../links.cpp" line="30"/>
        <source>%1 is not an http or https address</source>
        <translation>%1 no es una dirección http o https</translation>
    </message>
    <message>
        <location filename="../links.cpp" line="44"/>
        <source>%1 is not a plain mail address</source>
        <translation>%1 no es una dirección de correo simple</translation>
    </message>
</context>
<context>
    <name>velkaro::MainWindow</name>
    <message>
        <location filename="../../words/switches.hpp" line="33"/>
        <source>&amp;short 3, 4</source>
        <translation>&amp;corto 3, 4</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="34"/>
        <source>Short stems for three and four: 36 is nellasta, not nelderasta</source>
        <translation>Raíces cortas para tres y cuatro: 36 es nellasta, no nelderasta</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="36"/>
        <source>toldo for eight, not tolto</source>
        <translation>toldo para ocho, no tolto</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="38"/>
        <source>quainë for ten, not cainen</source>
        <translation>quainë para diez, no cainen</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="40"/>
        <source>yunquë for twelve, not rasta</source>
        <translation>yunquë para doce, no rasta</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="42"/>
        <source>ar (and) after the units word: minë ar rasta</source>
        <translation>ar (y) tras la palabra de las unidades: minë ar rasta</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="44"/>
        <source>high numbers &amp;first</source>
        <translation>&amp;mayores primero</translation>
    </message>
    <message>
        <location filename="../../words/switches.hpp" line="45"/>
        <source>The highest place first: rasta minë, not minë rasta</source>
        <translation>La posición más alta primero: rasta minë, no minë rasta</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="15"/>
        <source>&amp;Quenya</source>
        <translation>&amp;Quenya</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="16"/>
        <source>&amp;Copy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="17"/>
        <source>&amp;Number</source>
        <translation>&amp;Número</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="18"/>
        <source>output &amp;base</source>
        <translation>&amp;base</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="19"/>
        <source>d&amp;iacritics</source>
        <translation>&amp;puntos</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="21"/>
        <source>A dot on every numeral: above in base 10, below in base 12</source>
        <translation>Un punto en cada numeral: encima en base 10, debajo en base 12</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="22"/>
        <source>&amp;late forms (1960s)</source>
        <translation>formas &amp;tardías (años 60)</translation>
    </message>
    <message>
        <location filename="../window_captions.hpp" line="23"/>
        <source>Tolkien&apos;s last words, counted in tens: 300 is tuxe neldë, the smaller part first</source>
        <translation>Las últimas palabras de Tolkien, de diez en diez: 300 es tuxe neldë, la parte menor primero</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="96"/>
        <source>send me an email</source>
        <translation>envíame un correo</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="97"/>
        <source>visit my web page</source>
        <translation>visita mi página web</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="131"/>
        <source>Save picture as</source>
        <translation>Guardar imagen como</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="131"/>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="152"/>
        <source> input whole numbers base 10 </source>
        <translation> introducir números enteros en base 10 </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="196"/>
        <source>Right-click, or press the Menu key, for more</source>
        <translation>Clic derecho o tecla Menú para más opciones</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="313"/>
        <source>Close without saving?</source>
        <translation>¿Cerrar sin guardar?</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="316"/>
        <source>Close &amp;without saving</source>
        <translation>Cerrar &amp;sin guardar</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="335"/>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="341"/>
        <source>Closing by a signal will not save the settings: %1</source>
        <translation>Cerrar mediante una señal no guardará la configuración: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="377"/>
        <source>%1 is not a whole number from −2147483648 to 2147483647</source>
        <translation>%1 no es un número entero de −2147483648 a 2147483647</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="404"/>
        <source>%1 in base %2, highest digit first</source>
        <translation>%1 en base %2, la cifra más significativa primero</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="416"/>
        <source>Copied the picture</source>
        <translation>Imagen copiada</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="441"/>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copiar imagen</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="442"/>
        <source>&amp;Save picture as…</source>
        <translation>&amp;Guardar imagen como…</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="443"/>
        <source>Copy &amp;numerals as text</source>
        <translation>Copiar &amp;numerales como texto</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="199"/>
        <source> input number as words in quenya  </source>
        <translation> introducir un número en palabras quenya  </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="645"/>
        <source>Quenya numbers in twelves</source>
        <translation>quenya en docenas</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="222"/>
        <source>Tengwar numerals</source>
        <translation>numerales tengwar</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="373"/>
        <source>not a whole number from −2147483648 to 2147483647</source>
        <translation>no es un número entero de −2147483648 a 2147483647</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="386"/>
        <source>%1 in base %2 = %3</source>
        <translation>%1 en base %2 = %3</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="405"/>
        <source>%1 in base %2, least significant digit first</source>
        <translation>%1 en base %2, la cifra menos significativa primero</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="360"/>
        <source>Unable to write to %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="337"/>
        <source>Unable to create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="429"/>
        <source>Saved %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="444"/>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="527"/>
        <source>not recognised: %1</source>
        <translation>no reconocidas: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="510"/>
        <location filename="../main_window.cpp" line="554"/>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="488"/>
        <source>Copied the numerals as text</source>
        <translation>Numerales copiados como texto</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="540"/>
        <source>ordinal: %1, %2</source>
        <translation>número ordinal: %1, %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="541"/>
        <source>fraction 1/%1: %2, %3</source>
        <translation>fracción 1/%1: %2, %3</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="555"/>
        <source>%1 - %2 error(s)</source>
        <translation>%1 - %2 error(es)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="634"/>
        <source>Copied: %1</source>
        <translation>Copiado: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="645"/>
        <source>Quenya numbers in tens</source>
        <translation>quenya en decenas</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="339"/>
        <source>The link was not opened: %1.</source>
        <translation>El enlace no se abrió: %1.</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="706"/>
        <source>%1 (not opened: %2)</source>
        <translation>%1 (no abierto: %2)</translation>
    </message>
    <message>
        <location filename="../numerals_option_items.hpp" line="24"/>
        <source>&amp;Ring on the units</source>
        <translation>Anillo en las &amp;unidades</translation>
    </message>
    <message>
        <location filename="../numerals_option_items.hpp" line="25"/>
        <source>&amp;Lines instead of dots</source>
        <translation>&amp;Líneas en vez de puntos</translation>
    </message>
    <message>
        <location filename="../numerals_option_items.hpp" line="27"/>
        <source>Highest &amp;digit first</source>
        <translation>Cifra más alta &amp;primero</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="69"/>
        <source>no numerals</source>
        <translation>ningún numeral</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="70"/>
        <source>not a numeral: &apos;%1&apos;</source>
        <translation>no es un numeral: «%1»</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="71"/>
        <source>a sign &apos;-&apos; after the start</source>
        <translation>un signo «-» después del comienzo</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="72"/>
        <source>a mark with no digit</source>
        <translation>una marca sin cifra</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="73"/>
        <source>marks of both bases, above (10) and below (12)</source>
        <translation>marcas de ambas bases, arriba (10) y abajo (12)</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="74"/>
        <source>two rings in one rendering</source>
        <translation>dos anillos en una escritura</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="75"/>
        <source>a ring on neither end of its rendering</source>
        <translation>un anillo en ninguno de los extremos de su escritura</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="76"/>
        <source>ten, eleven or the sign for twelve in base 10</source>
        <translation>diez, once o el signo de doce en base 10</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="77"/>
        <source>two signs for twelve in one rendering</source>
        <translation>dos signos de doce en una escritura</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="78"/>
        <source>the sign for twelve neither first nor second from the units</source>
        <translation>el signo de doce ni primero ni segundo desde las unidades</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="79"/>
        <source>too large for 64 bits</source>
        <translation>demasiado grande para 64 bits</translation>
    </message>
    <message>
        <location filename="../../glyphs/numerals_reader.hpp" line="80"/>
        <source>renderings that disagree: %1</source>
        <translation>escrituras que no coinciden: %1</translation>
    </message>
</context>
</TS>
