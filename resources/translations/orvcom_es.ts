<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="it_IT">
<context>
    <name>QAutEngine</name>
    <message>
        <source>Il progetto non ha un disegno da elaborare</source>
        <translation>El proyecto no tiene ningún dibujo que elaborar</translation>
    </message>
    <message>
        <source>Il disegno è largo %1 aghi, la macchina ne ha %2</source>
        <translation>El dibujo tiene %1 agujas de ancho, la máquina tiene %2</translation>
    </message>
    <message>
        <source>Le %1 cadute non dividono i %2 ranghi del disegno</source>
        <translation>Las %1 caídas no dividen las %2 filas del dibujo</translation>
    </message>
    <message>
        <source>Manca il piano maglia del progetto</source>
        <translation>Falta el plano de malla del proyecto</translation>
    </message>
    <message>
        <source>Il colore %1 non ha un guidafilo sulla caduta %2 (rango %3)</source>
        <translation>El color %1 no tiene guiahilos en la caída %2 (fila %3)</translation>
    </message>
    <message>
        <source>Il catalogo dei comandi della macchina è vuoto</source>
        <translation>El catálogo de comandos de la máquina está vacío</translation>
    </message>
    <message>
        <source>Mancano il piano maglia o il piano guidafili del progetto</source>
        <translation>Falta el plano de malla o el plano de guiahilos del proyecto</translation>
    </message>
    <message>
        <source>Nessuna macchina per l&apos;elaborazione</source>
        <translation>Ninguna máquina para la elaboración</translation>
    </message>
    <message>
        <source>Il colore %1 non ha un modulo maglia associato</source>
        <translation>El color %1 no tiene ningún módulo de malla asociado</translation>
    </message>
    <message>
        <source>Il modulo &quot;%1&quot; del colore %2 ha un nome non valido</source>
        <translation>El módulo &quot;%1&quot; del color %2 tiene un nombre no válido</translation>
    </message>
    <message>
        <source>L&apos;associazione %1 dei passi non ha moduli</source>
        <translation>La asociación de pasos %1 no tiene módulos</translation>
    </message>
    <message>
        <source>L&apos;associazione %1 ha l&apos;intervallo %2-%3 fuori dal cilindro</source>
        <translation>La asociación %1 tiene el intervalo %2-%3 fuera del cilindro</translation>
    </message>
    <message>
        <source>Il progetto non è in modo comandi liberi</source>
        <translation>El proyecto no está en modo de comandos libres</translation>
    </message>
    <message>
        <source>Comando punto %1 fuori dal disegno (ago %2, rango %3)</source>
        <translation>Comando de punto %1 fuera del dibujo (aguja %2, fila %3)</translation>
    </message>
    <message>
        <source>Manca la pinza in apertura del guidafilo %1 (ago %2, rango %3)</source>
        <translation>Falta la pinza de apertura del guiahilos %1 (aguja %2, fila %3)</translation>
    </message>
    <message>
        <source>Manca la pinza in chiusura del guidafilo %1 (ago %2, rango %3)</source>
        <translation>Falta la pinza de cierre del guiahilos %1 (aguja %2, fila %3)</translation>
    </message>
    <message>
        <source>Comando alimentatore %1 fuori dal disegno (ago %2, rango %3)</source>
        <translation>Comando de alimentador %1 fuera del dibujo (aguja %2, fila %3)</translation>
    </message>
    <message>
        <source>Comando di passo %1 oltre l&apos;ultimo passo (%2)</source>
        <translation>Comando de paso %1 más allá del último paso (%2)</translation>
    </message>
    <message>
        <source>Comando di striscia %1 oltre l&apos;ultimo passo (%2)</source>
        <translation>Comando de franja %1 más allá del último paso (%2)</translation>
    </message>
    <message>
        <source>Il piano %1 ha colori ma nessun alimentatore %2 è montato</source>
        <translation>El plano %1 tiene colores pero no hay ningún alimentador %2 montado</translation>
    </message>
    <message>
        <source>guidafilo master</source>
        <translation type="vanished">guiahilos maestro</translation>
    </message>
    <message>
        <source>guidafilo slave master</source>
        <translation type="vanished">guiahilos maestro esclavo</translation>
    </message>
    <message>
        <source>collegamento</source>
        <translation type="vanished">enlace</translation>
    </message>
    <message>
        <source>successivo</source>
        <translation type="vanished">siguiente</translation>
    </message>
    <message>
        <source>pinza in apertura</source>
        <translation type="vanished">pinza de apertura</translation>
    </message>
    <message>
        <source>pinza in chiusura</source>
        <translation type="vanished">pinza de cierre</translation>
    </message>
    <message>
        <source>uscita alimentatore</source>
        <translation type="vanished">salida del alimentador</translation>
    </message>
    <message>
        <source>pinza slave in apertura</source>
        <translation type="vanished">pinza esclava de apertura</translation>
    </message>
    <message>
        <source>pinza slave in chiusura</source>
        <translation type="vanished">pinza esclava de cierre</translation>
    </message>
    <message>
        <source>uscita alimentatore slave</source>
        <translation type="vanished">salida del alimentador esclavo</translation>
    </message>
    <message>
        <source>entrata motore</source>
        <translation type="vanished">entrada del motor</translation>
    </message>
    <message>
        <source>uscita motore</source>
        <translation type="vanished">salida del motor</translation>
    </message>
    <message>
        <source>un alimentatore</source>
        <translation>un alimentador</translation>
    </message>
    <message>
        <source>un alimentatore %1</source>
        <translation>un alimentador %1</translation>
    </message>
    <message>
        <source>un punto motore</source>
        <translation>un punto de motor</translation>
    </message>
    <message>
        <source>un guidafilo</source>
        <translation>un guiahilos</translation>
    </message>
    <message>
        <source>una pinza</source>
        <translation>una pinza</translation>
    </message>
    <message>
        <source>un comando punto %1</source>
        <translation>un comando de punto %1</translation>
    </message>
    <message>
        <source>Il comando alimentatore %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove non c&apos;è %7</source>
        <translation>El comando de alimentador %1 (aguja %2, fila %3) nombra como %4 la aguja %5, fila %6, donde no hay %7</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove non c&apos;è %7</source>
        <translation>El comando de punto %1 (aguja %2, fila %3) nombra como %4 la aguja %5, fila %6, donde no hay %7</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina se stesso come %4</source>
        <translation>El comando de punto %1 (aguja %2, fila %3) se nombra a sí mismo como %4</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove c&apos;è %7 di un altro guidafilo</source>
        <translation>El comando de punto %1 (aguja %2, fila %3) nombra como %4 la aguja %5, fila %6, donde hay %7 de otro guiahilos</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove c&apos;è una pinza in chiusura</source>
        <translation>El comando de punto %1 (aguja %2, fila %3) nombra como %4 la aguja %5, fila %6, donde hay una pinza de cierre</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove c&apos;è una pinza in apertura</source>
        <translation>El comando de punto %1 (aguja %2, fila %3) nombra como %4 la aguja %5, fila %6, donde hay una pinza de apertura</translation>
    </message>
    <message>
        <source>Il comando alimentatore %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove il guidafilo non lo nomina</source>
        <translation>El comando de alimentador %1 (aguja %2, fila %3) nombra como %4 la aguja %5, fila %6, donde el guiahilos no lo nombra</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove il guidafilo non lo nomina</source>
        <translation>El comando de punto %1 (aguja %2, fila %3) nombra como %4 la aguja %5, fila %6, donde el guiahilos no lo nombra</translation>
    </message>
</context>
<context>
    <name>QCodedConcatenation</name>
    <message>
        <source>Concatenato codificato non valido: %1 (byte %2)</source>
        <translation>Concatenado codificado no válido: %1 (byte %2)</translation>
    </message>
    <message>
        <source>non è un concatenato codificato</source>
        <translation>no es un concatenado codificado</translation>
    </message>
    <message>
        <source>versione %1 più recente della versione %2 di questo programma</source>
        <translation>versión %1 más reciente que la versión %2 de este programa</translation>
    </message>
    <message>
        <source>versione 0</source>
        <translation>versión 0</translation>
    </message>
    <message>
        <source>fine del file mancante</source>
        <translation>falta el final del archivo</translation>
    </message>
    <message>
        <source>somma di controllo errata</source>
        <translation>suma de control errónea</translation>
    </message>
    <message>
        <source>intestazione troncata</source>
        <translation>cabecera truncada</translation>
    </message>
    <message>
        <source>opzioni sconosciute (%1)</source>
        <translation>opciones desconocidas (%1)</translation>
    </message>
    <message>
        <source>finezza o diametro fuori dai limiti</source>
        <translation>galga o diámetro fuera de los límites</translation>
    </message>
    <message>
        <source>nome del file non valido</source>
        <translation>nombre de archivo no válido</translation>
    </message>
    <message>
        <source>nomi non validi</source>
        <translation>nombres no válidos</translation>
    </message>
    <message>
        <source>opzioni dei contapezzi non valide</source>
        <translation>opciones de cuentapiezas no válidas</translation>
    </message>
    <message>
        <source>contapezzi troncati</source>
        <translation>cuentapiezas truncados</translation>
    </message>
    <message>
        <source>numero di programmi non valido</source>
        <translation>número de programas no válido</translation>
    </message>
    <message>
        <source>programma %1: nome dell&apos;articolo non valido</source>
        <translation>programa %1: nombre de artículo no válido</translation>
    </message>
    <message>
        <source>programma %1: dati troncati</source>
        <translation>programa %1: datos truncados</translation>
    </message>
    <message>
        <source>programma %1: numero di pezzi %2 fuori dai limiti</source>
        <translation>programa %1: número de piezas %2 fuera de los límites</translation>
    </message>
    <message>
        <source>programma %1: opzioni sconosciute</source>
        <translation>programa %1: opciones desconocidas</translation>
    </message>
    <message>
        <source>programma %1: lunghezza non valida</source>
        <translation>programa %1: longitud no válida</translation>
    </message>
    <message>
        <source>programma %1 a partire dal byte %2: %3</source>
        <translation>programa %1 desde el byte %2: %3</translation>
    </message>
    <message>
        <source>byte in più dopo l&apos;ultimo programma</source>
        <translation>bytes de más tras el último programa</translation>
    </message>
    <message>
        <source>Concatenato codificato %1 non trovato</source>
        <translation>Concatenado codificado %1 no encontrado</translation>
    </message>
    <message>
        <source>Impossibile leggere %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>QCodedProgram</name>
    <message>
        <source>Programma codificato non valido: %1 (byte %2)</source>
        <translation>Programa codificado no válido: %1 (byte %2)</translation>
    </message>
    <message>
        <source>non è un programma codificato</source>
        <translation>no es un programa codificado</translation>
    </message>
    <message>
        <source>versione %1 più recente della versione %2 di questo programma</source>
        <translation>versión %1 más reciente que la versión %2 de este programa</translation>
    </message>
    <message>
        <source>versione 0</source>
        <translation>versión 0</translation>
    </message>
    <message>
        <source>fine del file mancante</source>
        <translation>falta el final del archivo</translation>
    </message>
    <message>
        <source>somma di controllo errata</source>
        <translation>suma de control errónea</translation>
    </message>
    <message>
        <source>intestazione troncata</source>
        <translation>cabecera truncada</translation>
    </message>
    <message>
        <source>numero di aghi %1 fuori dai limiti</source>
        <translation>número de agujas %1 fuera de los límites</translation>
    </message>
    <message>
        <source>numero di linee %1 fuori dai limiti</source>
        <translation>número de líneas %1 fuera de los límites</translation>
    </message>
    <message>
        <source>numero di cadute %1 fuori dai limiti</source>
        <translation>número de caídas %1 fuera de los límites</translation>
    </message>
    <message>
        <source>nome del programma non valido</source>
        <translation>nombre del programa no válido</translation>
    </message>
    <message>
        <source>titolo non valido</source>
        <translation>título no válido</translation>
    </message>
    <message>
        <source>numero di piani non valido</source>
        <translation>número de planos no válido</translation>
    </message>
    <message>
        <source>piano non valido</source>
        <translation>plano no válido</translation>
    </message>
    <message>
        <source>%1 linee annunciate, troppo poche per i byte presenti</source>
        <translation>%1 líneas anunciadas, demasiado pocas para los bytes presentes</translation>
    </message>
    <message>
        <source>linea %1 fuori sequenza</source>
        <translation>línea %1 fuera de secuencia</translation>
    </message>
    <message>
        <source>linea %1: numero di tratti non valido</source>
        <translation>línea %1: número de tramos no válido</translation>
    </message>
    <message>
        <source>linea %1: tratti oltre il numero di aghi</source>
        <translation>línea %1: tramos más allá del número de agujas</translation>
    </message>
    <message>
        <source>linea %1: i tratti non coprono tutti gli aghi</source>
        <translation>línea %1: los tramos no cubren todas las agujas</translation>
    </message>
    <message>
        <source>linea %1: numero di comandi non valido</source>
        <translation>línea %1: número de comandos no válido</translation>
    </message>
    <message>
        <source>linea %1: comando non valido</source>
        <translation>línea %1: comando no válido</translation>
    </message>
    <message>
        <source>byte in più dopo l&apos;ultima linea</source>
        <translation>bytes de más después de la última línea</translation>
    </message>
    <message>
        <source>Impossibile scrivere %1: %2</source>
        <translation type="vanished">No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Programma codificato %1 non trovato</source>
        <translation>Programa codificado %1 no encontrado</translation>
    </message>
    <message>
        <source>Impossibile leggere %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>QFileSharing</name>
    <message>
        <source>il file di blocco %1 è un link simbolico, non un file ordinario</source>
        <translation>el archivo de bloqueo %1 es un enlace simbólico, no un archivo normal</translation>
    </message>
    <message>
        <source>il file di blocco %1 è una cartella, non un file ordinario</source>
        <translation>el archivo de bloqueo %1 es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>il file di blocco %1 è una FIFO, non un file ordinario</source>
        <translation>el archivo de bloqueo %1 es una FIFO, no un archivo normal</translation>
    </message>
    <message>
        <source>il file di blocco %1 è un dispositivo o un socket, non un file ordinario</source>
        <translation>el archivo de bloqueo %1 es un dispositivo o un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>il file di blocco %1 misura %2 byte: nessun file di blocco supera i %3 byte</source>
        <translation>el archivo de bloqueo %1 mide %2 bytes: ningún archivo de bloqueo supera los %3 bytes</translation>
    </message>
</context>
<context>
    <name>QMacYarns</name>
    <message>
        <source>Alto</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Basso</source>
        <translation>Abajo</translation>
    </message>
</context>
<context>
    <name>QMachineDescription</name>
    <message>
        <source>manca &quot;%1&quot;</source>
        <translation>falta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>il colore &quot;%1&quot; non è nella forma #rrggbb</source>
        <translation>el color &quot;%1&quot; no tiene la forma #rrggbb</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2 compare due volte</source>
        <translation>&quot;%1&quot; %2 aparece dos veces</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un numero</source>
        <translation>&quot;%1&quot; no es un número</translation>
    </message>
    <message>
        <source>&quot;%1&quot; è fuori dall&apos;intervallo %2..%3</source>
        <translation>&quot;%1&quot; está fuera del intervalo %2..%3</translation>
    </message>
    <message>
        <source>non è un numero</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>valore fuori dall&apos;intervallo %1..%2</source>
        <translation>valor fuera del intervalo %1..%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un testo</source>
        <translation>&quot;%1&quot; no es un texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; è troppo lungo</source>
        <translation>&quot;%1&quot; es demasiado largo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; esce dalla sua cartella</source>
        <translation>&quot;%1&quot; sale de su carpeta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è né true né false</source>
        <translation>&quot;%1&quot; no es ni true ni false</translation>
    </message>
    <message>
        <source>il colore non è un testo</source>
        <translation>el color no es un texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un elenco</source>
        <translation>&quot;%1&quot; no es una lista</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ha più di %2 voci</source>
        <translation>&quot;%1&quot; tiene más de %2 elementos</translation>
    </message>
    <message>
        <source>non è un oggetto</source>
        <translation>no es un objeto</translation>
    </message>
    <message>
        <source>non è un elenco</source>
        <translation>no es una lista</translation>
    </message>
    <message>
        <source>più di %1 voci</source>
        <translation>más de %1 elementos</translation>
    </message>
    <message>
        <source>file mancante</source>
        <translation>falta el archivo</translation>
    </message>
    <message>
        <source>il file non può essere letto</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>file troppo grande</source>
        <translation>archivo demasiado grande</translation>
    </message>
    <message>
        <source>JSON non valido alla posizione %1: %2</source>
        <translation>JSON no válido en la posición %1: %2</translation>
    </message>
    <message>
        <source>non è un oggetto JSON</source>
        <translation>no es un objeto JSON</translation>
    </message>
    <message>
        <source>non è un file %1</source>
        <translation>no es un archivo %1</translation>
    </message>
    <message>
        <source>la versione di formato %1 non è letta da questo programma</source>
        <translation>este programa no lee la versión de formato %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; deve essere [riga, colonna]</source>
        <translation>&quot;%1&quot; debe ser [fila, columna]</translation>
    </message>
    <message>
        <source>una voce di &quot;%1&quot; non è un testo</source>
        <translation>un elemento de &quot;%1&quot; no es un texto</translation>
    </message>
    <message>
        <source>indicatore sconosciuto &quot;%1&quot;</source>
        <translation>indicador desconocido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>una voce di &quot;%1&quot; non è un testo valido</source>
        <translation>un elemento de &quot;%1&quot; no es un texto válido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; e &quot;%2&quot; hanno un numero diverso di voci</source>
        <translation>&quot;%1&quot; y &quot;%2&quot; tienen un número distinto de elementos</translation>
    </message>
    <message>
        <source>deve essere [minimo, massimo, valore, passo]</source>
        <translation>debe ser [mínimo, máximo, valor, paso]</translation>
    </message>
    <message>
        <source>i valori &quot;%1&quot; devono essere unici e crescenti</source>
        <translation>los valores &quot;%1&quot; deben ser únicos y crecientes</translation>
    </message>
    <message>
        <source>i dispositivi striscia devono venire per primi</source>
        <translation>los dispositivos de franja deben ir primero</translation>
    </message>
    <message>
        <source>la coppia &quot;%1&quot; %2, &quot;%3&quot; %4 compare due volte</source>
        <translation>el par &quot;%1&quot; %2, &quot;%3&quot; %4 aparece dos veces</translation>
    </message>
    <message>
        <source>%1 colonne di dispositivi, ne sono attese %2</source>
        <translation>%1 columnas de dispositivos, se esperan %2</translation>
    </message>
    <message>
        <source>il nome della macchina non è un nome semplice</source>
        <translation>el nombre de la máquina no es un nombre simple</translation>
    </message>
    <message>
        <source>&quot;%1&quot; supera &quot;%2&quot;</source>
        <translation>&quot;%1&quot; es mayor que &quot;%2&quot;</translation>
    </message>
    <message>
        <source>troppe voci in &quot;%1&quot;</source>
        <translation>demasiados elementos en &quot;%1&quot;</translation>
    </message>
    <message>
        <source>posizione &quot;%1&quot; non valida</source>
        <translation>posición &quot;%1&quot; no válida</translation>
    </message>
    <message>
        <source>servono almeno due colori</source>
        <translation>se necesitan al menos dos colores</translation>
    </message>
    <message>
        <source>il nome non è un semplice nome di cartella</source>
        <translation>el nombre no es un nombre de carpeta simple</translation>
    </message>
    <message>
        <source>voce &quot;%1&quot; di &quot;%2&quot; non valida</source>
        <translation>elemento &quot;%1&quot; de &quot;%2&quot; no válido</translation>
    </message>
    <message>
        <source>nessuna finezza</source>
        <translation>ninguna galga</translation>
    </message>
    <message>
        <source>nessun diametro</source>
        <translation>ningún diámetro</translation>
    </message>
    <message>
        <source>nessun numero di aghi</source>
        <translation>ningún número de agujas</translation>
    </message>
    <message>
        <source>nessun percorso</source>
        <translation>ninguna ruta</translation>
    </message>
    <message>
        <source>nessuna configurazione</source>
        <translation>ninguna configuración</translation>
    </message>
    <message>
        <source>la configurazione &quot;%1&quot; compare due volte</source>
        <translation>la configuración &quot;%1&quot; aparece dos veces</translation>
    </message>
</context>
<context>
    <name>QModuleDocC</name>
    <message>
        <source>non è un file che si possa leggere</source>
        <translation>no es un archivo que se pueda leer</translation>
    </message>
    <message>
        <source>l&apos;immagine è troppo grande: %1 x %2</source>
        <translation>la imagen es demasiado grande: %1 x %2</translation>
    </message>
    <message>
        <source>non è un&apos;immagine</source>
        <translation>no es una imagen</translation>
    </message>
</context>
<context>
    <name>QModuleDocM</name>
    <message>
        <source>non è un modulo di maglia</source>
        <translation>no es un módulo de malla</translation>
    </message>
    <message>
        <source>versione del modulo non supportata (%1)</source>
        <translation>versión del módulo no admitida (%1)</translation>
    </message>
    <message>
        <source>modulo danneggiato: %1</source>
        <translation>módulo dañado: %1</translation>
    </message>
    <message>
        <source>modulo danneggiato: le celle non corrispondono alle dimensioni</source>
        <translation>módulo dañado: las celdas no corresponden a las dimensiones</translation>
    </message>
    <message>
        <source>non è un file che si possa leggere</source>
        <translation>no es un archivo que se pueda leer</translation>
    </message>
    <message>
        <source>il file è troppo grande</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>lettura incompleta del file</source>
        <translation>lectura incompleta del archivo</translation>
    </message>
</context>
<context>
    <name>QNamedPlaces</name>
    <message>
        <source>guidafilo master</source>
        <translation>guiahilos maestro</translation>
    </message>
    <message>
        <source>guidafilo slave master</source>
        <translation>guiahilos maestro esclavo</translation>
    </message>
    <message>
        <source>collegamento</source>
        <translation>enlace</translation>
    </message>
    <message>
        <source>successivo</source>
        <translation>siguiente</translation>
    </message>
    <message>
        <source>pinza in apertura</source>
        <translation>pinza de apertura</translation>
    </message>
    <message>
        <source>pinza in chiusura</source>
        <translation>pinza de cierre</translation>
    </message>
    <message>
        <source>uscita alimentatore</source>
        <translation>salida del alimentador</translation>
    </message>
    <message>
        <source>pinza slave in apertura</source>
        <translation>pinza esclava de apertura</translation>
    </message>
    <message>
        <source>pinza slave in chiusura</source>
        <translation>pinza esclava de cierre</translation>
    </message>
    <message>
        <source>uscita alimentatore slave</source>
        <translation>salida del alimentador esclavo</translation>
    </message>
    <message>
        <source>entrata motore</source>
        <translation>entrada del motor</translation>
    </message>
    <message>
        <source>uscita motore</source>
        <translation>salida del motor</translation>
    </message>
</context>
<context>
    <name>QOrvDocFile</name>
    <message>
        <source>il file è troppo corto</source>
        <translation>el archivo es demasiado corto</translation>
    </message>
    <message>
        <source>non è un file di questo tipo</source>
        <translation>no es un archivo de este tipo</translation>
    </message>
    <message>
        <source>il file ha la versione di formato %1.%2, più recente di quella che questo programma legge (%3.%4): aggiornare il programma</source>
        <translation>el archivo tiene la versión de formato %1.%2, más reciente que la que lee este programa (%3.%4): actualice el programa</translation>
    </message>
    <message>
        <source>versione di formato %1.%2 non valida</source>
        <translation>versión de formato %1.%2 no válida</translation>
    </message>
    <message>
        <source>opzioni di formato sconosciute (%1)</source>
        <translation>opciones de formato desconocidas (%1)</translation>
    </message>
    <message>
        <source>lunghezza dell&apos;intestazione non valida</source>
        <translation>longitud de cabecera no válida</translation>
    </message>
    <message>
        <source>la somma di controllo dell&apos;intestazione non corrisponde</source>
        <translation>la suma de control de la cabecera no coincide</translation>
    </message>
    <message>
        <source>intestazione danneggiata: %1</source>
        <translation>cabecera dañada: %1</translation>
    </message>
    <message>
        <source>il codice della macchina non corrisponde all&apos;intestazione</source>
        <translation>el código de la máquina no coincide con la cabecera</translation>
    </message>
    <message>
        <source>la lunghezza del contenuto non corrisponde alla lunghezza del file</source>
        <translation>la longitud del contenido no coincide con la longitud del archivo</translation>
    </message>
    <message>
        <source>la somma di controllo del file non corrisponde</source>
        <translation>la suma de control del archivo no coincide</translation>
    </message>
    <message>
        <source>la lunghezza del contenuto compresso non è valida</source>
        <translation>la longitud del contenido comprimido no es válida</translation>
    </message>
    <message>
        <source>il contenuto compresso è danneggiato</source>
        <translation>el contenido comprimido está dañado</translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>non è un file che si possa leggere</source>
        <translation>no es un archivo que se pueda leer</translation>
    </message>
    <message>
        <source>il file è troppo grande</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>lettura incompleta del file</source>
        <translation>lectura incompleta del archivo</translation>
    </message>
    <message>
        <source>il file è stato creato per un&apos;altra macchina (%1)</source>
        <translation>el archivo se creó para otra máquina (%1)</translation>
    </message>
    <message>
        <source>contenuto danneggiato: %1</source>
        <translation>contenido dañado: %1</translation>
    </message>
    <message>
        <source>la macchina dell&apos;intestazione e quella del contenuto differiscono</source>
        <translation>la máquina de la cabecera y la del contenido son distintas</translation>
    </message>
    <message>
        <source>il contenuto supera la dimensione massima di un file</source>
        <translation>el contenido supera el tamaño máximo de un archivo</translation>
    </message>
    <message>
        <source>il concatenato nomina %1 progetti, più dei %2 che se ne possono salvare</source>
        <translation>el concatenado nombra %1 proyectos, más de los %2 que se pueden guardar</translation>
    </message>
    <message>
        <source>il contenuto dichiara %1 byte, più di quanti ne possa contenere il documento dell&apos;intestazione (al massimo %2)</source>
        <translation>el contenido declara %1 bytes, más de los que puede contener el documento del encabezado (como máximo %2)</translation>
    </message>
    <message>
        <source>il disegno è di %1 aghi x %2 ranghi, l&apos;intestazione ne dichiara %3 x %4</source>
        <translation>el dibujo es de %1 agujas x %2 rangos, el encabezado declara %3 x %4</translation>
    </message>
    <message>
        <source>il file è di %1 aghi x %2 righe, l&apos;intestazione ne dichiara %3 x %4</source>
        <translation>el archivo es de %1 agujas x %2 líneas, el encabezado declara %3 x %4</translation>
    </message>
    <message>
        <source>il file porta %1 celle, l&apos;intestazione ne dichiara %2 aghi x %3 righe</source>
        <translation>el archivo contiene %1 celdas, el encabezado declara %2 agujas x %3 líneas</translation>
    </message>
</context>
<context>
    <name>QOrvDocReader</name>
    <message>
        <source>il dato prosegue oltre la fine del blocco</source>
        <translation>el dato continúa más allá del final del bloque</translation>
    </message>
    <message>
        <source>un conteggio supera i byte disponibili o il suo limite</source>
        <translation>un recuento supera los bytes disponibles o su límite</translation>
    </message>
    <message>
        <source>un valore è fuori dall&apos;intervallo ammesso</source>
        <translation>un valor está fuera del intervalo admitido</translation>
    </message>
    <message>
        <source>blocco diverso da quello atteso</source>
        <translation>bloque distinto del esperado</translation>
    </message>
    <message>
        <source>la lunghezza del blocco supera i byte rimasti</source>
        <translation>la longitud del bloque supera los bytes restantes</translation>
    </message>
    <message>
        <source>byte in eccesso alla fine del blocco</source>
        <translation>bytes sobrantes al final del bloque</translation>
    </message>
    <message>
        <source>blocco ripetuto</source>
        <translation>bloque repetido</translation>
    </message>
    <message>
        <source>nome di file non ammesso o ripetuto</source>
        <translation>nombre de archivo no admitido o repetido</translation>
    </message>
    <message>
        <source>byte %1: %2</source>
        <translation>byte %1: %2</translation>
    </message>
    <message>
        <source>blocco %1, byte %2: %3</source>
        <translation>bloque %1, byte %2: %3</translation>
    </message>
    <message>
        <source>blocco con etichetta 0, che nessuna versione del programma scrive</source>
        <translation>bloque con etiqueta 0, que ninguna versión del programa escribe</translation>
    </message>
    <message>
        <source>più blocchi sconosciuti di quanti un file ne possa avere (al massimo %1 blocchi e %2 byte)</source>
        <translation type="vanished">más bloques desconocidos de los que puede tener un archivo (como máximo %1 bloques y %2 bytes)</translation>
    </message>
    <message>
        <source>più blocchi sconosciuti di quanti un file ne possa avere (al massimo %1 blocchi, %2 in più per ogni modulo che porta, e %3 byte)</source>
        <translation>más bloques desconocidos de los que puede tener un archivo (como máximo %1 bloques, %2 más por cada módulo que lleva, y %3 bytes)</translation>
    </message>
    <message>
        <source>i dati compressi sono danneggiati</source>
        <translation>los datos comprimidos están dañados</translation>
    </message>
    <message>
        <source>il blocco è più grande di quanto possa contenere il documento dichiarato nell&apos;intestazione</source>
        <translation>el bloque es mayor de lo que puede contener el documento declarado en el encabezado</translation>
    </message>
    <message>
        <source>l&apos;archivio e i blocchi di una versione più recente superano insieme i %1 byte che un file può portare</source>
        <translation>el archivo del documento y los bloques de una versión más reciente superan juntos los %1 bytes que puede llevar un archivo</translation>
    </message>
    <message>
        <source>il blocco dichiara una dimensione del documento diversa da quella dell&apos;intestazione</source>
        <translation>el bloque declara un tamaño del documento distinto del del encabezado</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>l&apos;intestazione dichiara un disegno di più celle (aghi x ranghi) di quante un disegno ne possa avere (al massimo %1)</source>
        <translation>el encabezado declara un dibujo de más celdas (agujas x filas) de las que puede tener un dibujo (como máximo %1)</translation>
    </message>
</context>
<context>
    <name>QOrvandoAut</name>
    <message>
        <source>Funzione non disponibile in questa versione: %1</source>
        <translation type="vanished">Función no disponible en esta versión: %1</translation>
    </message>
    <message>
        <source>Nessun progetto da elaborare</source>
        <translation>Ningún proyecto que elaborar</translation>
    </message>
    <message>
        <source>Manca il piano maglia del progetto</source>
        <translation>Falta el plano de malla del proyecto</translation>
    </message>
    <message>
        <source>Posizione fuori dal disegno (ago %1, rango %2)</source>
        <translation>Posición fuera del dibujo (aguja %1, fila %2)</translation>
    </message>
    <message>
        <source>Il progetto non è elaborato o il disegno è cambiato</source>
        <translation>El proyecto no está elaborado o el dibujo ha cambiado</translation>
    </message>
    <message>
        <source>Il progetto non ha dati di modo comandi liberi</source>
        <translation>El proyecto no tiene datos del modo de comandos libres</translation>
    </message>
</context>
<context>
    <name>QOrvandoCod</name>
    <message>
        <source>comando %1 fuori dal programma (linea %2, ago %3)</source>
        <translation>comando %1 fuera del programa (línea %2, aguja %3)</translation>
    </message>
    <message>
        <source>dimensioni del progetto non valide (%1 aghi, %2 linee)</source>
        <translation>dimensiones del proyecto no válidas (%1 agujas, %2 líneas)</translation>
    </message>
    <message>
        <source>nome del progetto non utilizzabile come nome di file: %1</source>
        <translation>nombre del proyecto no utilizable como nombre de archivo: %1</translation>
    </message>
    <message>
        <source>nessun progetto</source>
        <translation>ningún proyecto</translation>
    </message>
    <message>
        <source>nessuna cartella macchina</source>
        <translation>ninguna carpeta de máquina</translation>
    </message>
    <message>
        <source>nome di progetto non valido: %1</source>
        <translation>nombre de proyecto no válido: %1</translation>
    </message>
    <message>
        <source>l&apos;archivio dei progetti %1 non esiste</source>
        <translation>el archivo de proyectos %1 no existe</translation>
    </message>
    <message>
        <source>progetto %1 non trovato nell&apos;archivio %2</source>
        <translation>proyecto %1 no encontrado en el archivo %2</translation>
    </message>
    <message>
        <source>progetto %1 presente più volte nell&apos;archivio: %2</source>
        <translation>el proyecto %1 está varias veces en el archivo: %2</translation>
    </message>
    <message>
        <source>nome del concatenato non utilizzabile come nome di file: %1</source>
        <translation>el nombre del concatenado no puede ser un nombre de archivo: %1</translation>
    </message>
    <message>
        <source>il concatenato non contiene progetti</source>
        <translation>el concatenado no contiene proyectos</translation>
    </message>
    <message>
        <source>il concatenato contiene %1 progetti, al massimo %2</source>
        <translation>el concatenado contiene %1 proyectos, como máximo %2</translation>
    </message>
    <message>
        <source>finezza %1 o diametro %2 del concatenato non validi</source>
        <translation>galga %1 o diámetro %2 del concatenado no válidos</translation>
    </message>
    <message>
        <source>nome troppo lungo: %1</source>
        <translation>nombre demasiado largo: %1</translation>
    </message>
    <message>
        <source>operazione del contapezzi troppo lunga</source>
        <translation>operación del cuentapiezas demasiado larga</translation>
    </message>
    <message>
        <source>riga %1 (%2)</source>
        <translation>fila %1 (%2)</translation>
    </message>
    <message>
        <source>riga %1: nome di progetto non valido</source>
        <translation type="vanished">fila %1: nombre de proyecto no válido</translation>
    </message>
    <message>
        <source>%1: %2 pezzi programmati, ammessi da 0 a %3</source>
        <translation>%1: %2 piezas programadas, se admiten de 0 a %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 non si legge: %3</source>
        <translation>%1: no se puede leer %2: %3</translation>
    </message>
    <message>
        <source>%1: il progetto ha finezza %2 e diametro %3, il concatenato %4 e %5</source>
        <translation>%1: el proyecto tiene galga %2 y diámetro %3, el concatenado %4 y %5</translation>
    </message>
    <message>
        <source>%1: il progetto non è elaborato; aprirlo e codificarlo prima</source>
        <translation>%1: el proyecto no está elaborado; ábralo y codifíquelo antes</translation>
    </message>
    <message>
        <source>nessun concatenato</source>
        <translation>ningún concatenado</translation>
    </message>
    <message>
        <source>%1: nome di progetto non valido</source>
        <translation>%1: nombre de proyecto no válido</translation>
    </message>
</context>
<context>
    <name>QOrvandoCom</name>
    <message>
        <source>Piano Cilindro</source>
        <translation>Plano cilindro</translation>
    </message>
    <message>
        <source>Piano VellKnit</source>
        <translation>Plano VellKnit</translation>
    </message>
    <message>
        <source>Piano VellMap</source>
        <translation>Plano VellMap</translation>
    </message>
    <message>
        <source>Piano VellShape</source>
        <translation>Plano VellShape</translation>
    </message>
    <message>
        <source>Piano Maglia</source>
        <translation>Plano de malla</translation>
    </message>
</context>
<context>
    <name>QOrvandoFileWriter</name>
    <message>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file: nome mancante</source>
        <translation>No se puede escribir el archivo: falta el nombre</translation>
    </message>
    <message>
        <source>non può essere creato</source>
        <translation>no se puede crear</translation>
    </message>
    <message>
        <source>i permessi non possono essere impostati</source>
        <translation>no se pueden establecer los permisos</translation>
    </message>
    <message>
        <source>scrittura non riuscita</source>
        <translation>escritura fallida</translation>
    </message>
    <message>
        <source>il file non può essere completato</source>
        <translation>el archivo no se puede completar</translation>
    </message>
    <message>
        <source>scrittura incompleta</source>
        <translation>escritura incompleta</translation>
    </message>
</context>
<context>
    <name>QOrvandoHelp</name>
    <message>
        <source>Orvando</source>
        <translation>Orvando</translation>
    </message>
    <message>
        <source>Orvando prepara i programmi della macchina circolare RX4-LIN7: si crea un progetto per una configurazione, si disegnano i piani, si elaborano i comandi e si codifica il programma per la macchina.</source>
        <translation>Orvando prepara los programas de la máquina circular RX4-LIN7: se crea un proyecto para una configuración, se dibujan los planos, se elaboran los comandos y se codifica el programa para la máquina.</translation>
    </message>
    <message>
        <source>Lavorazione</source>
        <translation>Elaboración</translation>
    </message>
    <message>
        <source>La costruzione dell&apos;articolo guida passo per passo: associazione dei PAT, scarico, mappatura e associazione dei guidafili, elaborazione e conferma del piano comandi.</source>
        <translation>La construcción del artículo guía paso a paso: asociación de los PAT, descarga, mapeo y asociación de los guiahilos, elaboración y confirmación del plano de comandos.</translation>
    </message>
    <message>
        <source>Guida di Orvando</source>
        <translation>Ayuda de Orvando</translation>
    </message>
    <message>
        <source>Indice della guida: progetti, piani di disegno, strumenti grafici, colori, piano comandi, Comandi Liberi, codifica.</source>
        <translation>Índice de la ayuda: proyectos, planos de dibujo, herramientas gráficas, colores, plano de comandos, comandos libres, codificación.</translation>
    </message>
    <message>
        <source>Comandi Liberi</source>
        <translation>Comandos libres</translation>
    </message>
    <message>
        <source>In Modalità Comandi Liberi i comandi della macchina si modificano direttamente sul piano comandi; Applica e OK li riportano nel progetto.</source>
        <translation>En modo de comandos libres los comandos de la máquina se modifican directamente en el plano de comandos; Aplicar y OK los llevan al proyecto.</translation>
    </message>
    <message>
        <source>Piani Vell</source>
        <translation>Planos Vell</translation>
    </message>
    <message>
        <source>I piani VellKnit, VellMap e VellShape descrivono i colori degli accessori; VellSim ne mostra la simulazione.</source>
        <translation>Los planos VellKnit, VellMap y VellShape describen los colores de los accesorios; VellSim muestra su simulación.</translation>
    </message>
    <message>
        <source>Strumenti grafici</source>
        <translation>Herramientas gráficas</translation>
    </message>
    <message>
        <source>Selezione, matita, linee, figure, riempimento, testo e scambio dei colori lavorano sul piano mostrato; il tasto destro usa il colore di sfondo.</source>
        <translation>Selección, lápiz, líneas, figuras, relleno, texto e intercambio de colores trabajan en el plano mostrado; el botón derecho usa el color de fondo.</translation>
    </message>
    <message>
        <source>Costruzione articolo</source>
        <translation>Construcción del artículo</translation>
    </message>
    <message>
        <source>I pulsanti lampeggianti indicano il passo successivo della costruzione dell&apos;articolo.</source>
        <translation>Los botones que parpadean indican el paso siguiente de la construcción del artículo.</translation>
    </message>
    <message>
        <source>Scambio colori</source>
        <translation>Intercambio de colores</translation>
    </message>
    <message>
        <source>Sostituisce un colore con un altro nel piano o nella selezione.</source>
        <translation>Sustituye un color por otro en el plano o en la selección.</translation>
    </message>
    <message>
        <source>Rotazione</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Ruota la selezione dell&apos;angolo indicato, in senso antiorario.</source>
        <translation>Gira la selección el ángulo indicado, en sentido antihorario.</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>Mostra ago, rango, caduta, passo e gradi delle croci rossa e blu e la loro distanza.</source>
        <translation>Muestra aguja, fila, caída, paso y grados de las cruces roja y azul y su distancia.</translation>
    </message>
    <message>
        <source>Lampeggio</source>
        <translation>Parpadeo</translation>
    </message>
    <message>
        <source>Fa lampeggiare i colori scelti per ritrovarli nel disegno.</source>
        <translation>Hace parpadear los colores elegidos para encontrarlos en el dibujo.</translation>
    </message>
    <message>
        <source>Protezione colori</source>
        <translation>Protección de colores</translation>
    </message>
    <message>
        <source>I colori protetti non vengono modificati dagli strumenti grafici.</source>
        <translation>Los colores protegidos no se modifican con las herramientas gráficas.</translation>
    </message>
    <message>
        <source>Trasparenza colori</source>
        <translation>Transparencia de colores</translation>
    </message>
    <message>
        <source>I colori trasparenti non vengono copiati quando si incolla un&apos;area.</source>
        <translation>Los colores transparentes no se copian al pegar un área.</translation>
    </message>
    <message>
        <source>Dimensione disegno</source>
        <translation>Tamaño del dibujo</translation>
    </message>
    <message>
        <source>Cambia il numero di aghi e di ranghi del disegno; i ranghi sono multipli delle cadute per passo.</source>
        <translation>Cambia el número de agujas y de filas del dibujo; las filas son múltiplos de las caídas por paso.</translation>
    </message>
    <message>
        <source>Inserisci o cancella ranghi</source>
        <translation>Insertar o borrar filas</translation>
    </message>
    <message>
        <source>Inserisce o cancella ranghi a partire dal rango scelto.</source>
        <translation>Inserta o borra filas a partir de la fila elegida.</translation>
    </message>
    <message>
        <source>Comandi macchina</source>
        <translation>Comandos de máquina</translation>
    </message>
    <message>
        <source>Mostra o nasconde le colonne dei dispositivi del piano comandi.</source>
        <translation>Muestra u oculta las columnas de dispositivos del plano de comandos.</translation>
    </message>
    <message>
        <source>Filtro comandi</source>
        <translation>Filtro de comandos</translation>
    </message>
    <message>
        <source>Mostra solo i comandi scelti sul piano di disegno.</source>
        <translation>Muestra solo los comandos elegidos en el plano de dibujo.</translation>
    </message>
    <message>
        <source>Nuovo progetto</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Scegliere configurazione, finezza, diametro e aghi della macchina, poi impostare gli accessori.</source>
        <translation>Elija configuración, galga, diámetro y agujas de la máquina y luego configure los accesorios.</translation>
    </message>
    <message>
        <source>Nuova taglia</source>
        <translation>Nueva talla</translation>
    </message>
    <message>
        <source>Deriva il progetto per un altro diametro o numero di aghi.</source>
        <translation>Deriva el proyecto para otro diámetro o número de agujas.</translation>
    </message>
    <message>
        <source>Archivio e concatenazioni</source>
        <translation>Archivo y concatenaciones</translation>
    </message>
    <message>
        <source>Sfoglia l&apos;archivio dei progetti e unisce più progetti in una concatenazione da codificare.</source>
        <translation>Explora el archivo de proyectos y une varios proyectos en una concatenación para codificar.</translation>
    </message>
    <message>
        <source>Importa disegno</source>
        <translation>Importar dibujo</translation>
    </message>
    <message>
        <source>Porta in un piano un disegno da un file o da un altro progetto.</source>
        <translation>Lleva a un plano un dibujo de un archivo o de otro proyecto.</translation>
    </message>
    <message>
        <source>Importa da file</source>
        <translation>Importar desde archivo</translation>
    </message>
    <message>
        <source>Sono ammessi i file BMP, JPG, DIS, TPX e PAT.</source>
        <translation>Se admiten archivos BMP, JPG, DIS, TPX y PAT.</translation>
    </message>
    <message>
        <source>Anteprima importazione</source>
        <translation>Vista previa de la importación</translation>
    </message>
    <message>
        <source>Mostra il disegno da importare con le dimensioni scelte.</source>
        <translation>Muestra el dibujo que se va a importar con las dimensiones elegidas.</translation>
    </message>
    <message>
        <source>Opzioni importazione</source>
        <translation>Opciones de importación</translation>
    </message>
    <message>
        <source>Adatta il disegno agli aghi e ai ranghi del progetto.</source>
        <translation>Ajusta el dibujo a las agujas y filas del proyecto.</translation>
    </message>
    <message>
        <source>Area da importare</source>
        <translation>Área que importar</translation>
    </message>
    <message>
        <source>Sceglie la parte del disegno da importare.</source>
        <translation>Elige la parte del dibujo que se importa.</translation>
    </message>
    <message>
        <source>Riassegna colori</source>
        <translation>Reasignar colores</translation>
    </message>
    <message>
        <source>Associa i colori del disegno ai colori della macchina.</source>
        <translation>Asocia los colores del dibujo a los colores de la máquina.</translation>
    </message>
    <message>
        <source>Da Cilindro a Vell</source>
        <translation>De cilindro a Vell</translation>
    </message>
    <message>
        <source>Porta il disegno del cilindro in un piano Vell.</source>
        <translation>Lleva el dibujo del cilindro a un plano Vell.</translation>
    </message>
    <message>
        <source>Motore maglia (punti)</source>
        <translation>Motor de malla (puntos)</translation>
    </message>
    <message>
        <source>Camme</source>
        <translation>Levas</translation>
    </message>
    <message>
        <source>Guidafili</source>
        <translation>Guiahilos</translation>
    </message>
    <message>
        <source>Pinze</source>
        <translation>Pinzas</translation>
    </message>
    <message>
        <source>Ago</source>
        <translation>Aguja</translation>
    </message>
    <message>
        <source>Lin</source>
        <translation>Lin</translation>
    </message>
    <message>
        <source>Apri ago</source>
        <translation>Abrir aguja</translation>
    </message>
    <message>
        <source>Alza collettore</source>
        <translation>Elevar colector</translation>
    </message>
    <message>
        <source>Premistoffa</source>
        <translation>Prensatelas</translation>
    </message>
    <message>
        <source>Aspirazione bocche</source>
        <translation>Aspiración de bocas</translation>
    </message>
    <message>
        <source>Comando utente</source>
        <translation>Comando de usuario</translation>
    </message>
    <message>
        <source>Soffio uncini</source>
        <translation>Soplado de ganchos</translation>
    </message>
    <message>
        <source>Filo rotto</source>
        <translation>Hilo roto</translation>
    </message>
    <message>
        <source>Soffio coltelli</source>
        <translation>Soplado de cuchillas</translation>
    </message>
    <message>
        <source>Soffio bocchette</source>
        <translation>Soplado de boquillas</translation>
    </message>
    <message>
        <source>Camma spugna</source>
        <translation>Leva de rizo</translation>
    </message>
    <message>
        <source>Motore maglia</source>
        <translation>Motor de malla</translation>
    </message>
    <message>
        <source>Alimentatore Vector Active</source>
        <translation>Alimentador Vector Active</translation>
    </message>
    <message>
        <source>Alimentatore Spin</source>
        <translation>Alimentador Spin</translation>
    </message>
    <message>
        <source>Alimentatore Ultrafeeder</source>
        <translation>Alimentador Ultrafeeder</translation>
    </message>
    <message>
        <source>Alimentatore VellShape</source>
        <translation>Alimentador VellShape</translation>
    </message>
    <message>
        <source>Alimentatore Elan</source>
        <translation>Alimentador Elan</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Plateau</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Frenafilo</source>
        <translation>Frenahilos</translation>
    </message>
    <message>
        <source>Copri platine</source>
        <translation>Cubreplatinas</translation>
    </message>
    <message>
        <source>Vpe</source>
        <translation>Vpe</translation>
    </message>
    <message>
        <source>Plateau motorizzato</source>
        <translation>Plateau motorizado</translation>
    </message>
    <message>
        <source>Bordo</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Arresto espulsione articolo</source>
        <translation>Parada de expulsión del artículo</translation>
    </message>
    <message>
        <source>%1 (Comandi Liberi)</source>
        <translation>%1 (comandos libres)</translation>
    </message>
    <message>
        <source>Guida: %1</source>
        <translation>Ayuda: %1</translation>
    </message>
    <message>
        <source>Inserimento, modifica e cancellazione dei comandi del dispositivo &quot;%1&quot; sul piano comandi.</source>
        <translation>Inserción, modificación y borrado de los comandos del dispositivo &quot;%1&quot; en el plano de comandos.</translation>
    </message>
    <message>
        <source>In Modalità Comandi Liberi le modifiche restano nella copia di lavoro fino a OK.</source>
        <translation>En modo de comandos libres los cambios quedan en la copia de trabajo hasta OK.</translation>
    </message>
    <message>
        <source>Guida</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Per questo argomento non è disponibile una guida.</source>
        <translation>No hay ayuda disponible para este tema.</translation>
    </message>
    <message>
        <source>Guida:
%1</source>
        <translation>Ayuda:
%1</translation>
    </message>
</context>
<context>
    <name>QOrvandoMachine</name>
    <message>
        <source>nessuna cartella di destinazione</source>
        <translation>ninguna carpeta de destino</translation>
    </message>
    <message>
        <source>%1: la cartella radice non può essere una cartella macchina</source>
        <translation>%1: la carpeta raíz no puede ser una carpeta de máquina</translation>
    </message>
    <message>
        <source>%1: si trova dentro i sorgenti del programma</source>
        <translation>%1: está dentro de las fuentes del programa</translation>
    </message>
    <message>
        <source>%1: è una copia dei sorgenti del programma</source>
        <translation>%1: es una copia de las fuentes del programa</translation>
    </message>
    <message>
        <source>%1: impossibile creare la cartella</source>
        <translation>%1: no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>%1: impossibile sostituire il file</source>
        <translation>%1: no se puede sustituir el archivo</translation>
    </message>
    <message>
        <source>%1: impossibile scrivere il file (%2)</source>
        <translation>%1: no se puede escribir el archivo (%2)</translation>
    </message>
    <message>
        <source>la macchina dimostrativa manca dalla libreria</source>
        <translation>falta la máquina de demostración en la biblioteca</translation>
    </message>
    <message>
        <source>nessuna cartella macchina impostata</source>
        <translation>no se ha fijado ninguna carpeta de máquina</translation>
    </message>
    <message>
        <source>%1: cartella macchina mancante</source>
        <translation>%1: falta la carpeta de máquina</translation>
    </message>
    <message>
        <source>configurazione &quot;%1&quot; sconosciuta alla macchina</source>
        <translation>configuración &quot;%1&quot; desconocida para la máquina</translation>
    </message>
    <message>
        <source>%1: fuori dalla cartella macchina</source>
        <translation>%1: fuera de la carpeta de máquina</translation>
    </message>
    <message>
        <source>%1: file mancante</source>
        <translation>%1: falta el archivo</translation>
    </message>
    <message>
        <source>%1: macchina &quot;%2&quot;, le configurazioni sono per &quot;%3&quot;</source>
        <translation>%1: máquina &quot;%2&quot;, las configuraciones son para &quot;%3&quot;</translation>
    </message>
    <message>
        <source>finezza, diametro e aghi devono essere impostati</source>
        <translation>galga, diámetro y agujas deben estar fijados</translation>
    </message>
    <message>
        <source>finezza %1, diametro %2, aghi %3: non è una disposizione di &quot;%4&quot;</source>
        <translation>galga %1, diámetro %2, agujas %3: no es una disposición de &quot;%4&quot;</translation>
    </message>
</context>
<context>
    <name>QOrvandoMessageBox</name>
    <message>
        <source>Orvando</source>
        <translation>Orvando</translation>
    </message>
    <message>
        <source>Attenzione</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Informazione</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Errore</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1

(%2::%3)</source>
        <translation>%1

(%2::%3)</translation>
    </message>
    <message>
        <source>%1

(%2::%3, versione attesa %4, letta %5)</source>
        <translation>%1

(%2::%3, versión esperada %4, leída %5)</translation>
    </message>
    <message>
        <source>L&apos;ambiente macchina installato è troppo vecchio per questo programma.
Versione richiesta: %1
Aggiornare l&apos;ambiente macchina e riavviare.</source>
        <translation>El entorno de máquina instalado es demasiado antiguo para este programa.
Versión necesaria: %1
Actualice el entorno de máquina y reinicie.</translation>
    </message>
    <message>
        <source>Errore dell&apos;applicazione.</source>
        <translation>Error de la aplicación.</translation>
    </message>
    <message>
        <source>File macchina</source>
        <translation>Archivos de máquina</translation>
    </message>
    <message>
        <source>Impossibile caricare la macchina: la descrizione della macchina è mancante o danneggiata.</source>
        <translation>No se puede cargar la máquina: la descripción de la máquina falta o está dañada.</translation>
    </message>
    <message>
        <source>I file della macchina non sono validi o mancano.
Controllare la cartella della macchina nelle impostazioni.</source>
        <translation>Los archivos de la máquina no son válidos o faltan.
Compruebe la carpeta de la máquina en la configuración.</translation>
    </message>
    <message>
        <source>Errore nei file della macchina.</source>
        <translation>Error en los archivos de la máquina.</translation>
    </message>
    <message>
        <source>Comandi Liberi</source>
        <translation>Comandos libres</translation>
    </message>
    <message>
        <source>I Comandi Liberi sono bloccati.
Vuoi sbloccarli?
(Ignora li lascia bloccati)</source>
        <translation>Los comandos libres están bloqueados.
¿Desea desbloquearlos?
(Ignorar los deja bloqueados)</translation>
    </message>
    <message>
        <source>Il piano comandi del progetto non corrisponde a quello dei Comandi Liberi.
Continuare comunque?
(Ignora annulla l&apos;operazione)</source>
        <translation>El plano de comandos del proyecto no coincide con el de los comandos libres.
¿Continuar de todos modos?
(Ignorar cancela la operación)</translation>
    </message>
    <message>
        <source>Il progetto in Modalità Comandi Liberi è stato modificato.
Sì: continua e salva
No: abbandona le modifiche
Ignora: annulla l&apos;operazione</source>
        <translation>El proyecto en modo de comandos libres se ha modificado.
Sí: continuar y guardar
No: descartar los cambios
Ignorar: cancelar la operación</translation>
    </message>
    <message>
        <source>Le modifiche ai comandi non sono ancora state confermate con OK.
Uscendo verranno perse. Continuare?</source>
        <translation>Los cambios en los comandos aún no se han confirmado con OK.
Al salir se perderán. ¿Continuar?</translation>
    </message>
    <message>
        <source>Le modifiche ai comandi non sono state applicate (Applica).
Uscendo verranno perse. Continuare?</source>
        <translation>Los cambios en los comandos no se han aplicado (Aplicar).
Al salir se perderán. ¿Continuar?</translation>
    </message>
    <message>
        <source>Le modifiche ai comandi non sono state confermate (OK).
Uscendo verranno perse. Continuare?</source>
        <translation>Los cambios en los comandos no se han confirmado (OK).
Al salir se perderán. ¿Continuar?</translation>
    </message>
    <message>
        <source>Chiudere prima il rapporto dei Comandi Liberi.</source>
        <translation>Cierre antes el informe de los comandos libres.</translation>
    </message>
    <message>
        <source>Il piano comandi è cambiato: i Comandi Liberi devono essere riallineati.
Procedere con il riallineamento?</source>
        <translation>El plano de comandos ha cambiado: los comandos libres deben realinearse.
¿Realinear ahora?</translation>
    </message>
    <message>
        <source>Operazione non disponibile mentre il rapporto dei Comandi Liberi è aperto.</source>
        <translation>Operación no disponible mientras el informe de los comandos libres está abierto.</translation>
    </message>
    <message>
        <source>Il comando è stato spostato in Modalità Comandi Liberi e non può essere cancellato.</source>
        <translation>El comando se movió en modo de comandos libres y no se puede borrar.</translation>
    </message>
    <message>
        <source>SCS è in Controllo Taglia: il riallineamento modificherà i comandi controllati.
Continuare?</source>
        <translation>SCS está en Control de talla: el realineamiento modificará los comandos controlados.
¿Continuar?</translation>
    </message>
    <message>
        <source>Importazione dei Comandi Liberi:</source>
        <translation>Importación de comandos libres:</translation>
    </message>
    <message>
        <source>Continuare con l&apos;importazione?</source>
        <translation>¿Continuar con la importación?</translation>
    </message>
    <message>
        <source>L&apos;indice di associazione %1 è già in uso nel progetto.
Scegliere un nuovo indice per l&apos;indice importato %2.</source>
        <translation>El índice de asociación %1 ya se usa en el proyecto.
Elija un nuevo índice para el índice importado %2.</translation>
    </message>
    <message>
        <source>Il modulo &quot;%1&quot; esiste già ed è stato rinominato in &quot;%2&quot;.</source>
        <translation>El módulo &quot;%1&quot; ya existe y se ha renombrado como &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Modalità Comandi Liberi.</source>
        <translation>Modo de comandos libres.</translation>
    </message>
    <message>
        <source>SCS</source>
        <translation>SCS</translation>
    </message>
    <message>
        <source>Non è definita nessuna zona SCS.
Abilitare comunque SCS?</source>
        <translation>No hay ninguna zona SCS definida.
¿Habilitar SCS de todos modos?</translation>
    </message>
    <message>
        <source>Disabilitando SCS le zone definite verranno eliminate.
Continuare?</source>
        <translation>Al deshabilitar SCS se eliminarán las zonas definidas.
¿Continuar?</translation>
    </message>
    <message>
        <source>Il progetto è in Controllo Taglia SCS:
alcune modifiche al progetto non sono possibili.</source>
        <translation>El proyecto está en Control de talla SCS:
algunos cambios en el proyecto no son posibles.</translation>
    </message>
    <message>
        <source>La dimensione del disegno è cambiata e il Controllo Taglia SCS verrà perso.
Continuare?</source>
        <translation>El tamaño del dibujo ha cambiado y se perderá el Control de talla SCS.
¿Continuar?</translation>
    </message>
    <message>
        <source>Il progetto è in Controllo Taglia SCS.
Mantenere il Controllo Taglia nel nuovo progetto?
(No: il nuovo progetto torna in Acquisizione)</source>
        <translation>El proyecto está en Control de talla SCS.
¿Mantener el Control de talla en el nuevo proyecto?
(No: el nuevo proyecto vuelve a Adquisición)</translation>
    </message>
    <message>
        <source>Il progetto è in Controllo Taglia SCS.
La modifica può alterare le zone controllate. Continuare?
(Sì: non chiedere più per questo progetto)</source>
        <translation>El proyecto está en Control de talla SCS.
El cambio puede alterar las zonas controladas. ¿Continuar?
(Sí: no volver a preguntar para este proyecto)</translation>
    </message>
    <message>
        <source>Il progetto è in Controllo Taglia SCS.
Applica: modifica con il controllo
Annulla: rinuncia</source>
        <translation>El proyecto está en Control de talla SCS.
Aplicar: modificar con el control
Cancelar: renunciar</translation>
    </message>
    <message>
        <source>Nelle zone SCS %1 manca un alimentatore che controlli le cadute.</source>
        <translation>En las zonas SCS %1 falta un alimentador que controle las caídas.</translation>
    </message>
    <message>
        <source>SCS.</source>
        <translation>SCS.</translation>
    </message>
    <message>
        <source>Nome non valido</source>
        <translation>Nombre no válido</translation>
    </message>
    <message>
        <source>Il nome è troppo lungo: al massimo %1 caratteri.</source>
        <translation>El nombre es demasiado largo: como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Il nome contiene caratteri non ammessi.
Caratteri non ammessi: %1</source>
        <translation>El nombre contiene caracteres no permitidos.
Caracteres no permitidos: %1</translation>
    </message>
    <message>
        <source>Il nome contiene caratteri non ammessi dalla macchina (solo alfabeto latino).</source>
        <translation>El nombre contiene caracteres no admitidos por la máquina (solo alfabeto latino).</translation>
    </message>
    <message>
        <source>Il nome del file deve avere l&apos;estensione del progetto.</source>
        <translation>El nombre del archivo debe tener la extensión del proyecto.</translation>
    </message>
    <message>
        <source>Nome non valido.</source>
        <translation>Nombre no válido.</translation>
    </message>
    <message>
        <source>Nuova Taglia</source>
        <translation>Nueva talla</translation>
    </message>
    <message>
        <source>Nuova taglia creata.</source>
        <translation>Nueva talla creada.</translation>
    </message>
    <message>
        <source>Nuove dimensioni create.</source>
        <translation>Nuevas dimensiones creadas.</translation>
    </message>
    <message>
        <source>Impossibile ridimensionare la matrice pixel.</source>
        <translation>No se puede redimensionar la matriz de píxeles.</translation>
    </message>
    <message>
        <source>Impossibile ridimensionare il disegno.</source>
        <translation>No se puede redimensionar el dibujo.</translation>
    </message>
    <message>
        <source>Tutti i passi risultano marcati: impossibile derivare la taglia.</source>
        <translation>Todos los pasos están marcados: no se puede derivar la talla.</translation>
    </message>
    <message>
        <source>Il progetto è in Controllo Taglia SCS:
il nuovo progetto sarà in Acquisizione.</source>
        <translation>El proyecto está en Control de talla SCS:
el nuevo proyecto estará en Adquisición.</translation>
    </message>
    <message>
        <source>Impossibile costruire i piani o i comandi della nuova taglia.</source>
        <translation>No se pueden construir los planos o los comandos de la nueva talla.</translation>
    </message>
    <message>
        <source>Impossibile costruire i piani delle nuove dimensioni.</source>
        <translation>No se pueden construir los planos de las nuevas dimensiones.</translation>
    </message>
    <message>
        <source>Le zone SCS non corrispondono alla nuova taglia.</source>
        <translation>Las zonas SCS no corresponden a la nueva talla.</translation>
    </message>
    <message>
        <source>Impossibile riportare le strisce del motore maglia.</source>
        <translation>No se pueden trasladar las franjas del motor de malla.</translation>
    </message>
    <message>
        <source>Impossibile riportare le strisce del dispositivo %1.</source>
        <translation>No se pueden trasladar las franjas del dispositivo %1.</translation>
    </message>
    <message>
        <source>Impossibile riportare i comandi di passo.</source>
        <translation>No se pueden trasladar los comandos de paso.</translation>
    </message>
    <message>
        <source>Errore nella derivazione della taglia.</source>
        <translation>Error en la derivación de la talla.</translation>
    </message>
    <message>
        <source>Le modifiche fatte non sono state salvate e verranno perse.
Continuare?</source>
        <translation>Los cambios realizados no se han guardado y se perderán.
¿Continuar?</translation>
    </message>
    <message>
        <source>Regole dei moduli</source>
        <translation>Reglas de los módulos</translation>
    </message>
    <message>
        <source>Regole dei moduli non rispettate:</source>
        <translation>Reglas de los módulos no respetadas:</translation>
    </message>
    <message>
        <source>Elaborazione</source>
        <translation>Elaboración</translation>
    </message>
    <message>
        <source>Il progetto verrà rielaborato con i valori predefiniti.
Continuare?</source>
        <translation>El proyecto se volverá a elaborar con los valores predeterminados.
¿Continuar?</translation>
    </message>
    <message>
        <source>Lo scarico non è compatibile con le pinze dei guidafili del pannello.</source>
        <translation>La descarga no es compatible con las pinzas de los guiahilos del panel.</translation>
    </message>
    <message>
        <source>Elaborazione del progetto.</source>
        <translation>Elaboración del proyecto.</translation>
    </message>
    <message>
        <source>Modifica progetto</source>
        <translation>Modificación del proyecto</translation>
    </message>
    <message>
        <source>I comandi seguenti sono andati persi:</source>
        <translation>Se han perdido los siguientes comandos:</translation>
    </message>
    <message>
        <source>Alcuni comandi di passo o di striscia sono andati persi.</source>
        <translation>Se han perdido algunos comandos de paso o de franja.</translation>
    </message>
    <message>
        <source>Alcuni comandi di passo o di striscia sono stati riportati ai valori predefiniti.</source>
        <translation>Algunos comandos de paso o de franja se han restablecido a los valores predeterminados.</translation>
    </message>
    <message>
        <source>Il progetto è stato modificato.</source>
        <translation>El proyecto se ha modificado.</translation>
    </message>
    <message>
        <source>Piano comandi</source>
        <translation>Plano de comandos</translation>
    </message>
    <message>
        <source>Il passo non ammette il motore maglia.</source>
        <translation>El paso no admite el motor de malla.</translation>
    </message>
    <message>
        <source>L&apos;alimentatore %1 non è in lavoro su questo passo.</source>
        <translation>El alimentador %1 no trabaja en este paso.</translation>
    </message>
    <message>
        <source>Comando Plateau non ammesso al passo %1.</source>
        <translation>Comando Plateau no admitido en el paso %1.</translation>
    </message>
    <message>
        <source>Comando Plateau non ammesso su questa macchina.</source>
        <translation>Comando Plateau no admitido en esta máquina.</translation>
    </message>
    <message>
        <source>Le camme 7 e 9 si sovrappongono al passo %1.</source>
        <translation>Las levas 7 y 9 se superponen en el paso %1.</translation>
    </message>
    <message>
        <source>Comando PlatoMot non ammesso al passo %1.</source>
        <translation>Comando PlatoMot no admitido en el paso %1.</translation>
    </message>
    <message>
        <source>Comando PlatoMot non ammesso su questa macchina.</source>
        <translation>Comando PlatoMot no admitido en esta máquina.</translation>
    </message>
    <message>
        <source>Il comando di arresto deve seguire il primo arresto.</source>
        <translation>El comando de parada debe seguir a la primera parada.</translation>
    </message>
    <message>
        <source>Comando non ammesso.</source>
        <translation>Comando no admitido.</translation>
    </message>
    <message>
        <source>Schema</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>Elemento troppo corto: almeno %1 passi.</source>
        <translation>Elemento demasiado corto: al menos %1 pasos.</translation>
    </message>
    <message>
        <source>Elementi troppo vicini: distanza minima %1 passi.</source>
        <translation>Elementos demasiado cercanos: distancia mínima %1 pasos.</translation>
    </message>
    <message>
        <source>Gli elementi dello schema non possono sovrapporsi.</source>
        <translation>Los elementos del esquema no pueden superponerse.</translation>
    </message>
    <message>
        <source>Schema non valido.</source>
        <translation>Esquema no válido.</translation>
    </message>
    <message>
        <source>Scheletro</source>
        <translation>Esqueleto</translation>
    </message>
    <message>
        <source>Spazio insufficiente tra gli elementi: almeno %1 passi.</source>
        <translation>Espacio insuficiente entre los elementos: al menos %1 pasos.</translation>
    </message>
    <message>
        <source>L&apos;elemento non può essere allungato.</source>
        <translation>El elemento no se puede alargar.</translation>
    </message>
    <message>
        <source>L&apos;elemento non può essere accorciato.</source>
        <translation>El elemento no se puede acortar.</translation>
    </message>
    <message>
        <source>Servono almeno %1 passi liberi sopra l&apos;elemento.</source>
        <translation>Se necesitan al menos %1 pasos libres sobre el elemento.</translation>
    </message>
    <message>
        <source>L&apos;elemento non può iniziare prima del passo %1.</source>
        <translation>El elemento no puede empezar antes del paso %1.</translation>
    </message>
    <message>
        <source>Scheletro non valido.</source>
        <translation>Esqueleto no válido.</translation>
    </message>
    <message>
        <source>Archivio progetti</source>
        <translation>Archivo de proyectos</translation>
    </message>
    <message>
        <source>La cartella di archivio memorizzata non è tra le cartelle disponibili:
viene usata la prima cartella dell&apos;elenco.</source>
        <translation>La carpeta de archivo guardada no está entre las carpetas disponibles:
se usa la primera carpeta de la lista.</translation>
    </message>
    <message>
        <source>Archivio progetti.</source>
        <translation>Archivo de proyectos.</translation>
    </message>
    <message>
        <source>Il file comandi manuali &quot;%1&quot; non può essere importato:
%2</source>
        <translation>El archivo de comandos manuales &quot;%1&quot; no se puede importar:
%2</translation>
    </message>
    <message>
        <source>Il file comandi manuali &quot;%1&quot; non è stato salvato:
%2</source>
        <translation>El archivo de comandos manuales &quot;%1&quot; no se ha guardado:
%2</translation>
    </message>
    <message>
        <source>Al posto di arrivo (ago %1, rango %2) c&apos;è già un comando, che non viene sostituito:
lo spostamento non è stato fatto.</source>
        <translation>En el lugar de llegada (aguja %1, fila %2) ya hay un comando, que no se sustituye:
el desplazamiento no se ha hecho.</translation>
    </message>
    <message>
        <source>Il nome contiene caratteri di controllo, di direzione del testo o di fine riga, che non sono ammessi.</source>
        <translation>El nombre contiene caracteres de control, de dirección del texto o de fin de línea, que no están permitidos.</translation>
    </message>
</context>
<context>
    <name>QProjectArchive</name>
    <message>
        <source>Impossibile estrarre l&apos;archivio del progetto: cartella mancante</source>
        <translation>No se puede extraer el archivo del proyecto: falta la carpeta</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Nome di file non valido nell&apos;archivio del progetto: %1</source>
        <translation>Nombre de archivo no válido en el archivo del proyecto: %1</translation>
    </message>
    <message>
        <source>Il file %1 è un collegamento: non viene sostituito</source>
        <translation>El archivo %1 es un enlace: no se sustituye</translation>
    </message>
    <message>
        <source>L&apos;archivio del progetto contiene %1 file e %2 byte, più di quanti se ne possano estrarre (al massimo %3 file e %4 byte)</source>
        <translation>El archivo del proyecto contiene %1 archivos y %2 bytes, más de los que se pueden extraer (como máximo %3 archivos y %4 bytes)</translation>
    </message>
    <message>
        <source>La cartella archivio %1 contiene %2 file e %3 byte, più di quanti il progetto ne possa portare (al massimo %4 file e %5 byte)</source>
        <translation>La carpeta de archivo %1 contiene %2 archivos y %3 bytes, más de los que puede llevar el proyecto (como máximo %4 archivos y %5 bytes)</translation>
    </message>
    <message>
        <source>Impossibile leggere il file %1</source>
        <translation>No se puede leer el archivo %1</translation>
    </message>
    <message>
        <source>è un collegamento, che non viene seguito</source>
        <translation>es un enlace, que no se sigue</translation>
    </message>
    <message>
        <source>è una cartella: il progetto porta solo i file posti direttamente nella cartella archivio</source>
        <translation>es una carpeta: el proyecto lleva solo los archivos situados directamente en la carpeta de archivo</translation>
    </message>
    <message>
        <source>non è un file ordinario</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>il nome contiene un carattere non ammesso (\ : * ? &quot; &lt; &gt; | o un carattere di controllo)</source>
        <translation>el nombre contiene un carácter no permitido (\ : * ? &quot; &lt; &gt; | o un carácter de control)</translation>
    </message>
    <message>
        <source>e altri %1 elementi</source>
        <translation>y otros %1 elementos</translation>
    </message>
    <message>
        <source>La cartella archivio %1 contiene elementi che il progetto non può portare con sé; spostali fuori dalla cartella o rinominali, poi salva di nuovo:
%2</source>
        <translation>La carpeta de archivo %1 contiene elementos que el proyecto no puede llevar consigo; muévalos fuera de la carpeta o cámbieles el nombre y vuelva a guardar:
%2</translation>
    </message>
    <message>
        <source>il nome è vuoto</source>
        <translation>el nombre está vacío</translation>
    </message>
    <message>
        <source>il nome indica una cartella</source>
        <translation>el nombre indica una carpeta</translation>
    </message>
    <message>
        <source>il nome supera i 255 byte</source>
        <translation>el nombre supera los 255 bytes</translation>
    </message>
    <message>
        <source>il nome contiene il carattere «%1»</source>
        <translation>el nombre contiene el carácter «%1»</translation>
    </message>
    <message>
        <source>il nome contiene un carattere di controllo (%1)</source>
        <translation>el nombre contiene un carácter de control (%1)</translation>
    </message>
    <message>
        <source>il nome è un percorso</source>
        <translation>el nombre es una ruta</translation>
    </message>
    <message>
        <source>L&apos;archivio del progetto contiene file il cui nome non può essere dato a un file qui:
%1</source>
        <translation>El archivo del proyecto contiene archivos cuyo nombre no puede darse a un archivo aquí:
%1</translation>
    </message>
    <message>
        <source>e altri %1 file</source>
        <translation>y otros %1 archivos</translation>
    </message>
    <message>
        <source>il file %1 è ripetuto</source>
        <translation>el archivo %1 está repetido</translation>
    </message>
    <message>
        <source>il modulo %1 è ripetuto</source>
        <translation>el módulo %1 está repetido</translation>
    </message>
    <message>
        <source>il modulo %1: %2</source>
        <translation>el módulo %1: %2</translation>
    </message>
    <message>
        <source>La cartella archivio %1 è un collegamento, che non viene seguito: il progetto porta solo i file della sua cartella. Togli il collegamento, poi salva di nuovo.</source>
        <translation>La carpeta de archivo %1 es un enlace, que no se sigue: el proyecto lleva solo los archivos de su propia carpeta. Quita el enlace y guarda de nuevo.</translation>
    </message>
    <message>
        <source>La cartella archivio %1 non è una cartella: il progetto porta solo i file della sua cartella. Togli quanto ne ha preso il posto, poi salva di nuovo.</source>
        <translation>La carpeta de archivo %1 no es una carpeta: el proyecto lleva solo los archivos de su propia carpeta. Quita lo que ha ocupado su lugar y guarda de nuevo.</translation>
    </message>
    <message>
        <source>Impossibile leggere la cartella archivio %1: %2</source>
        <translation>No se puede leer la carpeta de archivo %1: %2</translation>
    </message>
    <message>
        <source>Impossibile leggere la cartella archivio %1</source>
        <translation>No se puede leer la carpeta de archivo %1</translation>
    </message>
    <message>
        <source>Il file %1 esiste già nella cartella appena creata: non viene sostituito</source>
        <translation>El archivo %1 ya existe en la carpeta recién creada: no se sustituye</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>QProjectDoc</name>
    <message>
        <source>Nessuna cartella macchina: la cartella archivio del progetto non può essere creata</source>
        <translation>Ninguna carpeta de máquina: no se puede crear la carpeta de archivo del proyecto</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella archivio del progetto in %1</source>
        <translation>No se puede crear la carpeta de archivo del proyecto en %1</translation>
    </message>
    <message>
        <source>Impossibile aprire la cartella %1: %2</source>
        <translation>No se puede abrir la carpeta %1: %2</translation>
    </message>
    <message>
        <source>La cartella archivio %1 è stata sostituita da un collegamento appena creata: il collegamento non viene seguito e l&apos;archivio del progetto resta nel file.</source>
        <translation>La carpeta de archivo %1 fue sustituida por un enlace nada más crearse: el enlace no se sigue y el archivo del proyecto permanece en el fichero.</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1: %2</source>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
</context>
<context>
    <name>QProjectElaborateVellAli</name>
    <message>
        <source>Tipo VellAli sconosciuto: %1</source>
        <translation>Tipo VellAli desconocido: %1</translation>
    </message>
    <message>
        <source>Nessun progetto da elaborare</source>
        <translation>Ningún proyecto que elaborar</translation>
    </message>
</context>
<context>
    <name>QProjectElaborateVellKnit</name>
    <message>
        <source>Nessun progetto da elaborare</source>
        <translation>Ningún proyecto que elaborar</translation>
    </message>
</context>
</TS>
