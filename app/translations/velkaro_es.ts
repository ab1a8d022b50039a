<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>velkaro::DatesDialog</name>
    <message>
        <location filename="../dates_dialog.cpp" line="56"/>
        <source>Velkaro dates</source>
        <translation>Velkaro: fechas</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="86"/>
        <source>&amp;Date</source>
        <translation>&amp;Fecha</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="87"/>
        <source>&amp;Reckoning</source>
        <translation>&amp;Cómputo</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="135"/>
        <source>Copy as &amp;text</source>
        <translation>Copiar como &amp;texto</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="137"/>
        <source>Copy &amp;picture</source>
        <translation>Copiar &amp;imagen</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="139"/>
        <source>&amp;Save picture…</source>
        <translation>&amp;Guardar imagen…</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="193"/>
        <source>Day of the season</source>
        <translation>Día de la estación</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="193"/>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="195"/>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="205"/>
        <source>Day of its own</source>
        <translation>Día fuera de los meses</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="206"/>
        <source>Season</source>
        <translation>Estación</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="206"/>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="216"/>
        <source>This day is outside the years 1 to 9999 of the reckoning.</source>
        <translation>Este día está fuera de los años 1 a 9999 del cómputo.</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="228"/>
        <source>%1 in base %2</source>
        <translation>%1 en base %2</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="233"/>
        <source>%1 in Tengwar numerals</source>
        <translation>%1 en numerales tengwar</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="239"/>
        <source>Day of the enquië</source>
        <translation>Día de la enquië</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="239"/>
        <source>Weekday</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="275"/>
        <source>Copied the date as text</source>
        <translation>Fecha copiada como texto</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="280"/>
        <source>Copied the picture</source>
        <translation>Imagen copiada</translation>
    </message>
    <message>
        <location filename="../dates_dialog.cpp" line="287"/>
        <source>Saved %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="31"/>
        <source>Gregorian calendar</source>
        <translation>Calendario gregoriano</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="32"/>
        <source>Kings&apos; Reckoning</source>
        <translation>Cómputo de los Reyes</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="33"/>
        <source>Stewards&apos; Reckoning</source>
        <translation>Cómputo de los Senescales</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="34"/>
        <source>New Reckoning</source>
        <translation>Nuevo Cómputo</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="35"/>
        <source>Calendar of Imladris</source>
        <translation>Calendario de Imladris</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="60"/>
        <source>The &amp;Kings&apos; year begins on</source>
        <translation>El año de los &amp;Reyes empieza el</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="61"/>
        <source>%1 December</source>
        <translation>%1 de diciembre</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="64"/>
        <source>&amp;Loa 1 of Imladris began on</source>
        <translation>El &amp;loa 1 de Imladris empezó el</translation>
    </message>
    <message>
        <location filename="../date_choices.hpp" line="65"/>
        <source>%1 March of the year 1</source>
        <translation>%1 de marzo del año 1</translation>
    </message>
</context>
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
        <location filename="../help_window.cpp" line="57"/>
        <source>the Dates window</source>
        <translation>la ventana de fechas</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="58"/>
        <source>this help</source>
        <translation>esta ayuda</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="60"/>
        <source>quit, saving the settings as closing the window does</source>
        <translation>salir guardando los ajustes, como al cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="65"/>
        <source>The numerals menu changes how they are drawn and copied: %1, %2 and %3. Numerals pasted into the words field are read back into a number: dots or lines above mean base 10, below base 12, and the ring marks the units.</source>
        <translation>El menú de los numerales cambia cómo se dibujan y se copian: %1, %2 y %3. Los numerales pegados en el campo de palabras se leen como un número: puntos o líneas arriba significan base 10, abajo base 12, y el anillo marca las unidades.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="76"/>
        <source>The switches</source>
        <translation>Las opciones</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="76"/>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="77"/>
        <source>Reading the numerals</source>
        <translation>Cómo leer los numerales</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="78"/>
        <source>The numerals read units first, from the left: the lowest digit comes first. A dot above every digit marks base 10, a dot below marks base 12. In base 12, when the twelves digit is 1, the number is shown a second time with the sign for twelve in second place.</source>
        <translation>Los numerales se leen empezando por las unidades, desde la izquierda: la cifra más baja va primero. Un punto encima de cada cifra indica base 10; un punto debajo, base 12. En base 12, cuando la cifra de las docenas es 1, el número se muestra una segunda vez con el signo del doce en segundo lugar.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="82"/>
        <source>About</source>
        <translation>Acerca de Velkaro</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="83"/>
        <source>Free software under the GNU General Public License, version 3 or later (%1).</source>
        <translation>Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior (%1).</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="86"/>
        <source>The number words&apos; periods, marks and sources: Eldamo (An Elvish Lexicon) by Paul Strack, %1, under CC BY 4.0 (%2).</source>
        <translation>Periodos, marcas y fuentes de los numerales: Eldamo (An Elvish Lexicon), de Paul Strack, %1, bajo CC BY 4.0 (%2).</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="89"/>
        <source>Where the words come from</source>
        <translation>De dónde vienen las palabras</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="90"/>
        <source>The hint of the words names where each stands in the lexicon: attested in Tolkien&apos;s late writings; in earlier writings only, with their decades; reconstructed; a modern coinage; or advised against, with the form the lexicon prefers. A compound the lexicon does not hold is a coinage of Velkaro&apos;s tables, named with its parts. The ordinal and the fraction of the number follow where the lexicon has them. With %1 the words are those of Tolkien&apos;s last notes, counted in tens, and the switches whose forms they fix are greyed out.</source>
        <translation>La pista de las palabras dice dónde está cada una en el léxico: atestiguada en los últimos escritos de Tolkien; solo en escritos anteriores, con sus décadas; reconstruida; una creación moderna; o desaconsejada, con la forma que prefiere el léxico. Un compuesto que el léxico no recoge es una creación de las tablas de Velkaro, nombrada con sus partes. El ordinal y la fracción del número siguen cuando el léxico los tiene. Con %1 las palabras son las de las últimas notas de Tolkien, de diez en diez, y los interruptores cuyas formas fijan quedan en gris.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="98"/>
        <source>The Dates window</source>
        <translation>La ventana de fechas</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="99"/>
        <source>%1 or %2 in the numerals menu opens it: a day in our calendar, in the Kings&apos;, the Stewards&apos; or the New Reckoning, or in the Calendar of Imladris, with its weekday, day, month and year, each number in the words and numerals of this window, as its switches and base choose. The day the Kings&apos; year begins (21 or 23 December) and the day loa 1 of Imladris began (27 or 22 March of the year 1) are chosen there and kept with the settings. Its buttons copy the date as text, copy the numerals&apos; picture or save it.</source>
        <translation>%1 o %2 en el menú de los numerales la abre: un día de nuestro calendario, del Cómputo de los Reyes, de los Senescales o del Nuevo Cómputo, o del Calendario de Imladris, con su día de la semana, día, mes y año, cada número en las palabras y los numerales de esta ventana, como eligen sus interruptores y su base. El día en que empieza el año de los Reyes (21 o 23 de diciembre) y el día en que empezó el loa 1 de Imladris (27 o 22 de marzo del año 1) se eligen allí y se guardan con los ajustes. Sus botones copian la fecha como texto, copian la imagen de los numerales o la guardan.</translation>
    </message>
    <message>
        <location filename="../help_window.cpp" line="111"/>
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
        <location filename="../window_captions.hpp" line="25"/>
        <source>D&amp;ates…</source>
        <translation>&amp;Fechas…</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="93"/>
        <source>send me an email</source>
        <translation>envíame un correo</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="94"/>
        <source>visit my web page</source>
        <translation>visita mi página web</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="130"/>
        <source>Save picture as</source>
        <translation>Guardar imagen como</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="130"/>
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
        <location filename="../main_window.cpp" line="314"/>
        <source>Close without saving?</source>
        <translation>¿Cerrar sin guardar?</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="317"/>
        <source>Close &amp;without saving</source>
        <translation>Cerrar &amp;sin guardar</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="336"/>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="342"/>
        <source>Closing by a signal will not save the settings: %1</source>
        <translation>Cerrar mediante una señal no guardará la configuración: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="378"/>
        <source>%1 is not a whole number from −2147483648 to 2147483647</source>
        <translation>%1 no es un número entero de −2147483648 a 2147483647</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="401"/>
        <source>%1 in base %2, highest digit first</source>
        <translation>%1 en base %2, la cifra más significativa primero</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="413"/>
        <source>Copied the picture</source>
        <translation>Imagen copiada</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="431"/>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copiar imagen</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="432"/>
        <source>&amp;Save picture as…</source>
        <translation>&amp;Guardar imagen como…</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="433"/>
        <source>Copy &amp;numerals as text</source>
        <translation>Copiar &amp;numerales como texto</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="199"/>
        <source> input number as words in quenya  </source>
        <translation> introducir un número en palabras quenya  </translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="639"/>
        <source>Quenya numbers in twelves</source>
        <translation>quenya en docenas</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="222"/>
        <source>Tengwar numerals</source>
        <translation>numerales tengwar</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="374"/>
        <source>not a whole number from −2147483648 to 2147483647</source>
        <translation>no es un número entero de −2147483648 a 2147483647</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="385"/>
        <source>%1 in base %2 = %3</source>
        <translation>%1 en base %2 = %3</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="402"/>
        <source>%1 in base %2, least significant digit first</source>
        <translation>%1 en base %2, la cifra menos significativa primero</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="361"/>
        <source>Unable to write to %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="338"/>
        <source>Unable to create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="419"/>
        <source>Saved %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="437"/>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="521"/>
        <source>not recognised: %1</source>
        <translation>no reconocidas: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="503"/>
        <location filename="../main_window.cpp" line="546"/>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="481"/>
        <source>Copied the numerals as text</source>
        <translation>Numerales copiados como texto</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="534"/>
        <source>ordinal: %1, %2</source>
        <translation>número ordinal: %1, %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="535"/>
        <source>fraction 1/%1: %2, %3</source>
        <translation>fracción 1/%1: %2, %3</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="547"/>
        <source>%1 - %2 error(s)</source>
        <translation>%1 - %2 error(es)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="626"/>
        <source>Copied: %1</source>
        <translation>Copiado: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="639"/>
        <source>Quenya numbers in tens</source>
        <translation>quenya en decenas</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="340"/>
        <source>The link was not opened: %1.</source>
        <translation>El enlace no se abrió: %1.</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="705"/>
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
