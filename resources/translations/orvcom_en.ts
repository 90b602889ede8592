<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>QAutEngine</name>
    <message>
        <source>Il progetto non ha un disegno da elaborare</source>
        <translation>The project has no drawing to elaborate</translation>
    </message>
    <message>
        <source>Il disegno è largo %1 aghi, la macchina ne ha %2</source>
        <translation>The drawing is %1 needles wide, the machine has %2</translation>
    </message>
    <message>
        <source>Le %1 cadute non dividono i %2 ranghi del disegno</source>
        <translation>The %1 feeds do not divide the drawing&apos;s %2 ranks</translation>
    </message>
    <message>
        <source>Manca il piano maglia del progetto</source>
        <translation>The project&apos;s stitch plane is missing</translation>
    </message>
    <message>
        <source>Il colore %1 non ha un guidafilo sulla caduta %2 (rango %3)</source>
        <translation>Colour %1 has no yarn guide on feed %2 (rank %3)</translation>
    </message>
    <message>
        <source>Il catalogo dei comandi della macchina è vuoto</source>
        <translation>The machine&apos;s command catalogue is empty</translation>
    </message>
    <message>
        <source>Mancano il piano maglia o il piano guidafili del progetto</source>
        <translation>The project&apos;s stitch plane or yarn-guide plane is missing</translation>
    </message>
    <message>
        <source>Nessuna macchina per l&apos;elaborazione</source>
        <translation>No machine for the elaboration</translation>
    </message>
    <message>
        <source>Il colore %1 non ha un modulo maglia associato</source>
        <translation>Colour %1 has no stitch module associated</translation>
    </message>
    <message>
        <source>Il modulo &quot;%1&quot; del colore %2 ha un nome non valido</source>
        <translation>The module &quot;%1&quot; of colour %2 has an invalid name</translation>
    </message>
    <message>
        <source>L&apos;associazione %1 dei passi non ha moduli</source>
        <translation>Step association %1 has no modules</translation>
    </message>
    <message>
        <source>L&apos;associazione %1 ha l&apos;intervallo %2-%3 fuori dal cilindro</source>
        <translation>Association %1 has the range %2-%3 outside the cylinder</translation>
    </message>
    <message>
        <source>Il progetto non è in modo comandi liberi</source>
        <translation>The project is not in free command mode</translation>
    </message>
    <message>
        <source>Comando punto %1 fuori dal disegno (ago %2, rango %3)</source>
        <translation>Point command %1 outside the drawing (needle %2, rank %3)</translation>
    </message>
    <message>
        <source>Manca la pinza in apertura del guidafilo %1 (ago %2, rango %3)</source>
        <translation>The opening clamp of yarn guide %1 is missing (needle %2, rank %3)</translation>
    </message>
    <message>
        <source>Manca la pinza in chiusura del guidafilo %1 (ago %2, rango %3)</source>
        <translation>The closing clamp of yarn guide %1 is missing (needle %2, rank %3)</translation>
    </message>
    <message>
        <source>Comando alimentatore %1 fuori dal disegno (ago %2, rango %3)</source>
        <translation>Feeder command %1 outside the drawing (needle %2, rank %3)</translation>
    </message>
    <message>
        <source>Comando di passo %1 oltre l&apos;ultimo passo (%2)</source>
        <translation>Step command %1 past the last step (%2)</translation>
    </message>
    <message>
        <source>Comando di striscia %1 oltre l&apos;ultimo passo (%2)</source>
        <translation>Strip command %1 past the last step (%2)</translation>
    </message>
    <message>
        <source>Il piano %1 ha colori ma nessun alimentatore %2 è montato</source>
        <translation>Plane %1 has colours but no %2 feeder is fitted</translation>
    </message>
    <message>
        <source>guidafilo master</source>
        <translation type="vanished">master yarn guide</translation>
    </message>
    <message>
        <source>guidafilo slave master</source>
        <translation type="vanished">slave master yarn guide</translation>
    </message>
    <message>
        <source>collegamento</source>
        <translation type="vanished">link</translation>
    </message>
    <message>
        <source>successivo</source>
        <translation type="vanished">next</translation>
    </message>
    <message>
        <source>pinza in apertura</source>
        <translation type="vanished">opening clamp</translation>
    </message>
    <message>
        <source>pinza in chiusura</source>
        <translation type="vanished">closing clamp</translation>
    </message>
    <message>
        <source>uscita alimentatore</source>
        <translation type="vanished">feeder exit</translation>
    </message>
    <message>
        <source>pinza slave in apertura</source>
        <translation type="vanished">slave opening clamp</translation>
    </message>
    <message>
        <source>pinza slave in chiusura</source>
        <translation type="vanished">slave closing clamp</translation>
    </message>
    <message>
        <source>uscita alimentatore slave</source>
        <translation type="vanished">slave feeder exit</translation>
    </message>
    <message>
        <source>entrata motore</source>
        <translation type="vanished">motor entry</translation>
    </message>
    <message>
        <source>uscita motore</source>
        <translation type="vanished">motor exit</translation>
    </message>
    <message>
        <source>un alimentatore</source>
        <translation>a feeder</translation>
    </message>
    <message>
        <source>un alimentatore %1</source>
        <translation>a feeder %1</translation>
    </message>
    <message>
        <source>un punto motore</source>
        <translation>a motor point</translation>
    </message>
    <message>
        <source>un guidafilo</source>
        <translation>a yarn guide</translation>
    </message>
    <message>
        <source>una pinza</source>
        <translation>a clamp</translation>
    </message>
    <message>
        <source>un comando punto %1</source>
        <translation>a point command %1</translation>
    </message>
    <message>
        <source>Il comando alimentatore %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove non c&apos;è %7</source>
        <translation>Feeder command %1 (needle %2, rank %3) names as its %4 needle %5, rank %6, where there is no %7</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove non c&apos;è %7</source>
        <translation>Point command %1 (needle %2, rank %3) names as its %4 needle %5, rank %6, where there is no %7</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina se stesso come %4</source>
        <translation>Point command %1 (needle %2, rank %3) names itself as its %4</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove c&apos;è %7 di un altro guidafilo</source>
        <translation>Point command %1 (needle %2, rank %3) names as its %4 needle %5, rank %6, where there is %7 of another yarn guide</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove c&apos;è una pinza in chiusura</source>
        <translation>Point command %1 (needle %2, rank %3) names as its %4 needle %5, rank %6, where there is a closing clamp</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove c&apos;è una pinza in apertura</source>
        <translation>Point command %1 (needle %2, rank %3) names as its %4 needle %5, rank %6, where there is an opening clamp</translation>
    </message>
    <message>
        <source>Il comando alimentatore %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove il guidafilo non lo nomina</source>
        <translation>Feeder command %1 (needle %2, rank %3) names as its %4 needle %5, rank %6, where the yarn guide does not name it</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove il guidafilo non lo nomina</source>
        <translation>Point command %1 (needle %2, rank %3) names as its %4 needle %5, rank %6, where the yarn guide does not name it</translation>
    </message>
</context>
<context>
    <name>QCodedConcatenation</name>
    <message>
        <source>Concatenato codificato non valido: %1 (byte %2)</source>
        <translation>Invalid coded chain: %1 (byte %2)</translation>
    </message>
    <message>
        <source>non è un concatenato codificato</source>
        <translation>not a coded chain</translation>
    </message>
    <message>
        <source>versione %1 più recente della versione %2 di questo programma</source>
        <translation>version %1 newer than this program&apos;s version %2</translation>
    </message>
    <message>
        <source>versione 0</source>
        <translation>version 0</translation>
    </message>
    <message>
        <source>fine del file mancante</source>
        <translation>end of file missing</translation>
    </message>
    <message>
        <source>somma di controllo errata</source>
        <translation>wrong checksum</translation>
    </message>
    <message>
        <source>intestazione troncata</source>
        <translation>truncated header</translation>
    </message>
    <message>
        <source>opzioni sconosciute (%1)</source>
        <translation>unknown options (%1)</translation>
    </message>
    <message>
        <source>finezza o diametro fuori dai limiti</source>
        <translation>gauge or diameter out of range</translation>
    </message>
    <message>
        <source>nome del file non valido</source>
        <translation>invalid file name</translation>
    </message>
    <message>
        <source>nomi non validi</source>
        <translation>invalid names</translation>
    </message>
    <message>
        <source>opzioni dei contapezzi non valide</source>
        <translation>invalid piece counter options</translation>
    </message>
    <message>
        <source>contapezzi troncati</source>
        <translation>piece counters cut short</translation>
    </message>
    <message>
        <source>numero di programmi non valido</source>
        <translation>invalid number of programs</translation>
    </message>
    <message>
        <source>programma %1: nome dell&apos;articolo non valido</source>
        <translation>program %1: invalid article name</translation>
    </message>
    <message>
        <source>programma %1: dati troncati</source>
        <translation>program %1: data cut short</translation>
    </message>
    <message>
        <source>programma %1: numero di pezzi %2 fuori dai limiti</source>
        <translation>program %1: piece count %2 out of range</translation>
    </message>
    <message>
        <source>programma %1: opzioni sconosciute</source>
        <translation>program %1: unknown options</translation>
    </message>
    <message>
        <source>programma %1: lunghezza non valida</source>
        <translation>program %1: invalid length</translation>
    </message>
    <message>
        <source>programma %1 a partire dal byte %2: %3</source>
        <translation>program %1 from byte %2: %3</translation>
    </message>
    <message>
        <source>byte in più dopo l&apos;ultimo programma</source>
        <translation>extra bytes after the last program</translation>
    </message>
    <message>
        <source>Concatenato codificato %1 non trovato</source>
        <translation>Coded chain %1 not found</translation>
    </message>
    <message>
        <source>Impossibile leggere %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
</context>
<context>
    <name>QCodedProgram</name>
    <message>
        <source>Programma codificato non valido: %1 (byte %2)</source>
        <translation>Invalid coded program: %1 (byte %2)</translation>
    </message>
    <message>
        <source>non è un programma codificato</source>
        <translation>not a coded program</translation>
    </message>
    <message>
        <source>versione %1 più recente della versione %2 di questo programma</source>
        <translation>version %1 newer than this program&apos;s version %2</translation>
    </message>
    <message>
        <source>versione 0</source>
        <translation>version 0</translation>
    </message>
    <message>
        <source>fine del file mancante</source>
        <translation>end of file missing</translation>
    </message>
    <message>
        <source>somma di controllo errata</source>
        <translation>wrong checksum</translation>
    </message>
    <message>
        <source>intestazione troncata</source>
        <translation>truncated header</translation>
    </message>
    <message>
        <source>numero di aghi %1 fuori dai limiti</source>
        <translation>needle count %1 out of bounds</translation>
    </message>
    <message>
        <source>numero di linee %1 fuori dai limiti</source>
        <translation>line count %1 out of bounds</translation>
    </message>
    <message>
        <source>numero di cadute %1 fuori dai limiti</source>
        <translation>feed count %1 out of bounds</translation>
    </message>
    <message>
        <source>nome del programma non valido</source>
        <translation>invalid program name</translation>
    </message>
    <message>
        <source>titolo non valido</source>
        <translation>invalid title</translation>
    </message>
    <message>
        <source>numero di piani non valido</source>
        <translation>invalid plane count</translation>
    </message>
    <message>
        <source>piano non valido</source>
        <translation>invalid plane</translation>
    </message>
    <message>
        <source>%1 linee annunciate, troppo poche per i byte presenti</source>
        <translation>%1 lines announced, too few for the bytes present</translation>
    </message>
    <message>
        <source>linea %1 fuori sequenza</source>
        <translation>line %1 out of sequence</translation>
    </message>
    <message>
        <source>linea %1: numero di tratti non valido</source>
        <translation>line %1: invalid number of stretches</translation>
    </message>
    <message>
        <source>linea %1: tratti oltre il numero di aghi</source>
        <translation>line %1: stretches past the number of needles</translation>
    </message>
    <message>
        <source>linea %1: i tratti non coprono tutti gli aghi</source>
        <translation>line %1: the stretches do not cover every needle</translation>
    </message>
    <message>
        <source>linea %1: numero di comandi non valido</source>
        <translation>line %1: invalid number of commands</translation>
    </message>
    <message>
        <source>linea %1: comando non valido</source>
        <translation>line %1: invalid command</translation>
    </message>
    <message>
        <source>byte in più dopo l&apos;ultima linea</source>
        <translation>extra bytes after the last line</translation>
    </message>
    <message>
        <source>Impossibile scrivere %1: %2</source>
        <translation type="vanished">Cannot write %1: %2</translation>
    </message>
    <message>
        <source>Programma codificato %1 non trovato</source>
        <translation>Coded program %1 not found</translation>
    </message>
    <message>
        <source>Impossibile leggere %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
</context>
<context>
    <name>QFileSharing</name>
    <message>
        <source>il file di blocco %1 è un link simbolico, non un file ordinario</source>
        <translation>the lock file %1 is a symbolic link, not a regular file</translation>
    </message>
    <message>
        <source>il file di blocco %1 è una cartella, non un file ordinario</source>
        <translation>the lock file %1 is a folder, not a regular file</translation>
    </message>
    <message>
        <source>il file di blocco %1 è una FIFO, non un file ordinario</source>
        <translation>the lock file %1 is a FIFO, not a regular file</translation>
    </message>
    <message>
        <source>il file di blocco %1 è un dispositivo o un socket, non un file ordinario</source>
        <translation>the lock file %1 is a device or a socket, not a regular file</translation>
    </message>
    <message>
        <source>il file di blocco %1 misura %2 byte: nessun file di blocco supera i %3 byte</source>
        <translation>the lock file %1 measures %2 bytes: no lock file exceeds %3 bytes</translation>
    </message>
</context>
<context>
    <name>QMacYarns</name>
    <message>
        <source>Alto</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Basso</source>
        <translation>Bottom</translation>
    </message>
</context>
<context>
    <name>QMachineDescription</name>
    <message>
        <source>manca &quot;%1&quot;</source>
        <translation>&quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>il colore &quot;%1&quot; non è nella forma #rrggbb</source>
        <translation>colour &quot;%1&quot; is not #rrggbb</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2 compare due volte</source>
        <translation>&quot;%1&quot; %2 appears twice</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un numero</source>
        <translation>&quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>&quot;%1&quot; è fuori dall&apos;intervallo %2..%3</source>
        <translation>&quot;%1&quot; is out of range %2..%3</translation>
    </message>
    <message>
        <source>non è un numero</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>valore fuori dall&apos;intervallo %1..%2</source>
        <translation>value out of range %1..%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un testo</source>
        <translation>&quot;%1&quot; is not a text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; è troppo lungo</source>
        <translation>&quot;%1&quot; is too long</translation>
    </message>
    <message>
        <source>&quot;%1&quot; esce dalla sua cartella</source>
        <translation>&quot;%1&quot; leaves its folder</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è né true né false</source>
        <translation>&quot;%1&quot; is neither true nor false</translation>
    </message>
    <message>
        <source>il colore non è un testo</source>
        <translation>the colour is not a text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un elenco</source>
        <translation>&quot;%1&quot; is not a list</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ha più di %2 voci</source>
        <translation>&quot;%1&quot; has more than %2 entries</translation>
    </message>
    <message>
        <source>non è un oggetto</source>
        <translation>not an object</translation>
    </message>
    <message>
        <source>non è un elenco</source>
        <translation>not a list</translation>
    </message>
    <message>
        <source>più di %1 voci</source>
        <translation>more than %1 entries</translation>
    </message>
    <message>
        <source>file mancante</source>
        <translation>file missing</translation>
    </message>
    <message>
        <source>il file non può essere letto</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>file troppo grande</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>JSON non valido alla posizione %1: %2</source>
        <translation>not valid JSON at %1: %2</translation>
    </message>
    <message>
        <source>non è un oggetto JSON</source>
        <translation>not a JSON object</translation>
    </message>
    <message>
        <source>non è un file %1</source>
        <translation>not a %1 file</translation>
    </message>
    <message>
        <source>la versione di formato %1 non è letta da questo programma</source>
        <translation>format version %1 is not read by this program</translation>
    </message>
    <message>
        <source>&quot;%1&quot; deve essere [riga, colonna]</source>
        <translation>&quot;%1&quot; must be [row, column]</translation>
    </message>
    <message>
        <source>una voce di &quot;%1&quot; non è un testo</source>
        <translation>an entry of &quot;%1&quot; is not a text</translation>
    </message>
    <message>
        <source>indicatore sconosciuto &quot;%1&quot;</source>
        <translation>unknown flag &quot;%1&quot;</translation>
    </message>
    <message>
        <source>una voce di &quot;%1&quot; non è un testo valido</source>
        <translation>an entry of &quot;%1&quot; is not a valid text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; e &quot;%2&quot; hanno un numero diverso di voci</source>
        <translation>&quot;%1&quot; and &quot;%2&quot; differ in count</translation>
    </message>
    <message>
        <source>deve essere [minimo, massimo, valore, passo]</source>
        <translation>must be [min, max, value, step]</translation>
    </message>
    <message>
        <source>i valori &quot;%1&quot; devono essere unici e crescenti</source>
        <translation>the &quot;%1&quot; values must be unique and ascending</translation>
    </message>
    <message>
        <source>i dispositivi striscia devono venire per primi</source>
        <translation>strip devices must come first</translation>
    </message>
    <message>
        <source>la coppia &quot;%1&quot; %2, &quot;%3&quot; %4 compare due volte</source>
        <translation>the pair &quot;%1&quot; %2, &quot;%3&quot; %4 appears twice</translation>
    </message>
    <message>
        <source>%1 colonne di dispositivi, ne sono attese %2</source>
        <translation>%1 device columns, %2 expected</translation>
    </message>
    <message>
        <source>il nome della macchina non è un nome semplice</source>
        <translation>the machine name is not a plain name</translation>
    </message>
    <message>
        <source>&quot;%1&quot; supera &quot;%2&quot;</source>
        <translation>&quot;%1&quot; is above &quot;%2&quot;</translation>
    </message>
    <message>
        <source>troppe voci in &quot;%1&quot;</source>
        <translation>too many entries in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>posizione &quot;%1&quot; non valida</source>
        <translation>invalid position &quot;%1&quot;</translation>
    </message>
    <message>
        <source>servono almeno due colori</source>
        <translation>at least two colours are needed</translation>
    </message>
    <message>
        <source>il nome non è un semplice nome di cartella</source>
        <translation>the name is not a plain folder name</translation>
    </message>
    <message>
        <source>voce &quot;%1&quot; di &quot;%2&quot; non valida</source>
        <translation>invalid entry &quot;%1&quot; of &quot;%2&quot;</translation>
    </message>
    <message>
        <source>nessuna finezza</source>
        <translation>no gauge</translation>
    </message>
    <message>
        <source>nessun diametro</source>
        <translation>no diameter</translation>
    </message>
    <message>
        <source>nessun numero di aghi</source>
        <translation>no needle count</translation>
    </message>
    <message>
        <source>nessun percorso</source>
        <translation>no path</translation>
    </message>
    <message>
        <source>nessuna configurazione</source>
        <translation>no configuration</translation>
    </message>
    <message>
        <source>la configurazione &quot;%1&quot; compare due volte</source>
        <translation>the configuration &quot;%1&quot; appears twice</translation>
    </message>
</context>
<context>
    <name>QModuleDocC</name>
    <message>
        <source>non è un file che si possa leggere</source>
        <translation>not a file that can be read</translation>
    </message>
    <message>
        <source>l&apos;immagine è troppo grande: %1 x %2</source>
        <translation>the picture is too large: %1 x %2</translation>
    </message>
    <message>
        <source>non è un&apos;immagine</source>
        <translation>not a picture</translation>
    </message>
</context>
<context>
    <name>QModuleDocM</name>
    <message>
        <source>non è un modulo di maglia</source>
        <translation>not a stitch module</translation>
    </message>
    <message>
        <source>versione del modulo non supportata (%1)</source>
        <translation>module version not supported (%1)</translation>
    </message>
    <message>
        <source>modulo danneggiato: %1</source>
        <translation>damaged module: %1</translation>
    </message>
    <message>
        <source>modulo danneggiato: le celle non corrispondono alle dimensioni</source>
        <translation>damaged module: the cells do not match the size</translation>
    </message>
    <message>
        <source>non è un file che si possa leggere</source>
        <translation>not a file that can be read</translation>
    </message>
    <message>
        <source>il file è troppo grande</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>lettura incompleta del file</source>
        <translation>incomplete file read</translation>
    </message>
</context>
<context>
    <name>QNamedPlaces</name>
    <message>
        <source>guidafilo master</source>
        <translation>master yarn guide</translation>
    </message>
    <message>
        <source>guidafilo slave master</source>
        <translation>slave master yarn guide</translation>
    </message>
    <message>
        <source>collegamento</source>
        <translation>link</translation>
    </message>
    <message>
        <source>successivo</source>
        <translation>next</translation>
    </message>
    <message>
        <source>pinza in apertura</source>
        <translation>opening clamp</translation>
    </message>
    <message>
        <source>pinza in chiusura</source>
        <translation>closing clamp</translation>
    </message>
    <message>
        <source>uscita alimentatore</source>
        <translation>feeder exit</translation>
    </message>
    <message>
        <source>pinza slave in apertura</source>
        <translation>slave opening clamp</translation>
    </message>
    <message>
        <source>pinza slave in chiusura</source>
        <translation>slave closing clamp</translation>
    </message>
    <message>
        <source>uscita alimentatore slave</source>
        <translation>slave feeder exit</translation>
    </message>
    <message>
        <source>entrata motore</source>
        <translation>motor entry</translation>
    </message>
    <message>
        <source>uscita motore</source>
        <translation>motor exit</translation>
    </message>
</context>
<context>
    <name>QOrvDocFile</name>
    <message>
        <source>il file è troppo corto</source>
        <translation>the file is too short</translation>
    </message>
    <message>
        <source>non è un file di questo tipo</source>
        <translation>not a file of this type</translation>
    </message>
    <message>
        <source>il file ha la versione di formato %1.%2, più recente di quella che questo programma legge (%3.%4): aggiornare il programma</source>
        <translation>the file has format version %1.%2, newer than the one this program reads (%3.%4): update the program</translation>
    </message>
    <message>
        <source>versione di formato %1.%2 non valida</source>
        <translation>invalid format version %1.%2</translation>
    </message>
    <message>
        <source>opzioni di formato sconosciute (%1)</source>
        <translation>unknown format options (%1)</translation>
    </message>
    <message>
        <source>lunghezza dell&apos;intestazione non valida</source>
        <translation>invalid header length</translation>
    </message>
    <message>
        <source>la somma di controllo dell&apos;intestazione non corrisponde</source>
        <translation>the header checksum does not match</translation>
    </message>
    <message>
        <source>intestazione danneggiata: %1</source>
        <translation>damaged header: %1</translation>
    </message>
    <message>
        <source>il codice della macchina non corrisponde all&apos;intestazione</source>
        <translation>the machine code does not match the header</translation>
    </message>
    <message>
        <source>la lunghezza del contenuto non corrisponde alla lunghezza del file</source>
        <translation>the content length does not match the file length</translation>
    </message>
    <message>
        <source>la somma di controllo del file non corrisponde</source>
        <translation>the file checksum does not match</translation>
    </message>
    <message>
        <source>la lunghezza del contenuto compresso non è valida</source>
        <translation>the compressed content length is invalid</translation>
    </message>
    <message>
        <source>il contenuto compresso è danneggiato</source>
        <translation>the compressed content is damaged</translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>non è un file che si possa leggere</source>
        <translation>not a file that can be read</translation>
    </message>
    <message>
        <source>il file è troppo grande</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>lettura incompleta del file</source>
        <translation>incomplete file read</translation>
    </message>
    <message>
        <source>il file è stato creato per un&apos;altra macchina (%1)</source>
        <translation>the file was made for another machine (%1)</translation>
    </message>
    <message>
        <source>contenuto danneggiato: %1</source>
        <translation>damaged content: %1</translation>
    </message>
    <message>
        <source>la macchina dell&apos;intestazione e quella del contenuto differiscono</source>
        <translation>the header&apos;s machine and the content&apos;s machine differ</translation>
    </message>
    <message>
        <source>il contenuto supera la dimensione massima di un file</source>
        <translation>the content exceeds the maximum size of a file</translation>
    </message>
    <message>
        <source>il concatenato nomina %1 progetti, più dei %2 che se ne possono salvare</source>
        <translation>the chain names %1 projects, more than the %2 that can be saved</translation>
    </message>
    <message>
        <source>il contenuto dichiara %1 byte, più di quanti ne possa contenere il documento dell&apos;intestazione (al massimo %2)</source>
        <translation>the content declares %1 bytes, more than the document of the header can hold (at most %2)</translation>
    </message>
    <message>
        <source>il disegno è di %1 aghi x %2 ranghi, l&apos;intestazione ne dichiara %3 x %4</source>
        <translation>the drawing is %1 needles x %2 ranks, the header states %3 x %4</translation>
    </message>
    <message>
        <source>il file è di %1 aghi x %2 righe, l&apos;intestazione ne dichiara %3 x %4</source>
        <translation>the file is %1 needles x %2 lines, the header states %3 x %4</translation>
    </message>
    <message>
        <source>il file porta %1 celle, l&apos;intestazione ne dichiara %2 aghi x %3 righe</source>
        <translation>the file carries %1 cells, the header states %2 needles x %3 lines</translation>
    </message>
</context>
<context>
    <name>QOrvDocReader</name>
    <message>
        <source>il dato prosegue oltre la fine del blocco</source>
        <translation>the data runs past the end of the block</translation>
    </message>
    <message>
        <source>un conteggio supera i byte disponibili o il suo limite</source>
        <translation>a count exceeds the available bytes or its limit</translation>
    </message>
    <message>
        <source>un valore è fuori dall&apos;intervallo ammesso</source>
        <translation>a value is outside the allowed range</translation>
    </message>
    <message>
        <source>blocco diverso da quello atteso</source>
        <translation>block other than the expected one</translation>
    </message>
    <message>
        <source>la lunghezza del blocco supera i byte rimasti</source>
        <translation>the block length exceeds the remaining bytes</translation>
    </message>
    <message>
        <source>byte in eccesso alla fine del blocco</source>
        <translation>extra bytes at the end of the block</translation>
    </message>
    <message>
        <source>blocco ripetuto</source>
        <translation>repeated block</translation>
    </message>
    <message>
        <source>nome di file non ammesso o ripetuto</source>
        <translation>file name not allowed or repeated</translation>
    </message>
    <message>
        <source>byte %1: %2</source>
        <translation>byte %1: %2</translation>
    </message>
    <message>
        <source>blocco %1, byte %2: %3</source>
        <translation>block %1, byte %2: %3</translation>
    </message>
    <message>
        <source>blocco con etichetta 0, che nessuna versione del programma scrive</source>
        <translation>block with tag 0, which no version of the program writes</translation>
    </message>
    <message>
        <source>più blocchi sconosciuti di quanti un file ne possa avere (al massimo %1 blocchi e %2 byte)</source>
        <translation type="vanished">more unknown blocks than a file may have (at most %1 blocks and %2 bytes)</translation>
    </message>
    <message>
        <source>più blocchi sconosciuti di quanti un file ne possa avere (al massimo %1 blocchi, %2 in più per ogni modulo che porta, e %3 byte)</source>
        <translation>more unknown blocks than a file may have (at most %1 blocks, %2 more for each module it carries, and %3 bytes)</translation>
    </message>
    <message>
        <source>i dati compressi sono danneggiati</source>
        <translation>the compressed data are damaged</translation>
    </message>
    <message>
        <source>il blocco è più grande di quanto possa contenere il documento dichiarato nell&apos;intestazione</source>
        <translation>the block is larger than the document declared in the header can hold</translation>
    </message>
    <message>
        <source>l&apos;archivio e i blocchi di una versione più recente superano insieme i %1 byte che un file può portare</source>
        <translation>the archive and the blocks of a newer version together exceed the %1 bytes a file may carry</translation>
    </message>
    <message>
        <source>il blocco dichiara una dimensione del documento diversa da quella dell&apos;intestazione</source>
        <translation>the block states a size of the document other than the header&apos;s</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>l&apos;intestazione dichiara un disegno di più celle (aghi x ranghi) di quante un disegno ne possa avere (al massimo %1)</source>
        <translation>the header declares a drawing of more cells (needles x ranks) than a drawing may have (at most %1)</translation>
    </message>
</context>
<context>
    <name>QOrvandoAut</name>
    <message>
        <source>Funzione non disponibile in questa versione: %1</source>
        <translation type="vanished">Function not available in this version: %1</translation>
    </message>
    <message>
        <source>Nessun progetto da elaborare</source>
        <translation>No project to elaborate</translation>
    </message>
    <message>
        <source>Manca il piano maglia del progetto</source>
        <translation>The project&apos;s stitch plane is missing</translation>
    </message>
    <message>
        <source>Posizione fuori dal disegno (ago %1, rango %2)</source>
        <translation>Position outside the drawing (needle %1, rank %2)</translation>
    </message>
    <message>
        <source>Il progetto non è elaborato o il disegno è cambiato</source>
        <translation>The project is not elaborated or the drawing has changed</translation>
    </message>
    <message>
        <source>Il progetto non ha dati di modo comandi liberi</source>
        <translation>The project has no free command mode data</translation>
    </message>
</context>
<context>
    <name>QOrvandoCod</name>
    <message>
        <source>comando %1 fuori dal programma (linea %2, ago %3)</source>
        <translation>command %1 outside the program (line %2, needle %3)</translation>
    </message>
    <message>
        <source>dimensioni del progetto non valide (%1 aghi, %2 linee)</source>
        <translation>invalid project size (%1 needles, %2 lines)</translation>
    </message>
    <message>
        <source>nome del progetto non utilizzabile come nome di file: %1</source>
        <translation>project name not usable as a file name: %1</translation>
    </message>
    <message>
        <source>nessun progetto</source>
        <translation>no project</translation>
    </message>
    <message>
        <source>nessuna cartella macchina</source>
        <translation>no machine folder</translation>
    </message>
    <message>
        <source>nome di progetto non valido: %1</source>
        <translation>invalid project name: %1</translation>
    </message>
    <message>
        <source>l&apos;archivio dei progetti %1 non esiste</source>
        <translation>the project archive %1 does not exist</translation>
    </message>
    <message>
        <source>progetto %1 non trovato nell&apos;archivio %2</source>
        <translation>project %1 not found in the archive %2</translation>
    </message>
    <message>
        <source>progetto %1 presente più volte nell&apos;archivio: %2</source>
        <translation>project %1 is in the archive more than once: %2</translation>
    </message>
    <message>
        <source>nome del concatenato non utilizzabile come nome di file: %1</source>
        <translation>the chain&apos;s name cannot be a file name: %1</translation>
    </message>
    <message>
        <source>il concatenato non contiene progetti</source>
        <translation>the chain holds no project</translation>
    </message>
    <message>
        <source>il concatenato contiene %1 progetti, al massimo %2</source>
        <translation>the chain holds %1 projects, at most %2</translation>
    </message>
    <message>
        <source>finezza %1 o diametro %2 del concatenato non validi</source>
        <translation>invalid gauge %1 or diameter %2 of the chain</translation>
    </message>
    <message>
        <source>nome troppo lungo: %1</source>
        <translation>name too long: %1</translation>
    </message>
    <message>
        <source>operazione del contapezzi troppo lunga</source>
        <translation>piece counter operation too long</translation>
    </message>
    <message>
        <source>riga %1 (%2)</source>
        <translation>row %1 (%2)</translation>
    </message>
    <message>
        <source>riga %1: nome di progetto non valido</source>
        <translation type="vanished">row %1: invalid project name</translation>
    </message>
    <message>
        <source>%1: %2 pezzi programmati, ammessi da 0 a %3</source>
        <translation>%1: %2 pieces programmed, 0 to %3 allowed</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 non si legge: %3</source>
        <translation>%1: %2 cannot be read: %3</translation>
    </message>
    <message>
        <source>%1: il progetto ha finezza %2 e diametro %3, il concatenato %4 e %5</source>
        <translation>%1: the project has gauge %2 and diameter %3, the chain %4 and %5</translation>
    </message>
    <message>
        <source>%1: il progetto non è elaborato; aprirlo e codificarlo prima</source>
        <translation>%1: the project is not processed; open and code it first</translation>
    </message>
    <message>
        <source>nessun concatenato</source>
        <translation>no chain</translation>
    </message>
    <message>
        <source>%1: nome di progetto non valido</source>
        <translation>%1: invalid project name</translation>
    </message>
</context>
<context>
    <name>QOrvandoCom</name>
    <message>
        <source>Piano Cilindro</source>
        <translation>Cylinder Plane</translation>
    </message>
    <message>
        <source>Piano VellKnit</source>
        <translation>VellKnit Plane</translation>
    </message>
    <message>
        <source>Piano VellMap</source>
        <translation>VellMap Plane</translation>
    </message>
    <message>
        <source>Piano VellShape</source>
        <translation>VellShape Plane</translation>
    </message>
    <message>
        <source>Piano Maglia</source>
        <translation>Stitch Plane</translation>
    </message>
</context>
<context>
    <name>QOrvandoFileWriter</name>
    <message>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file: nome mancante</source>
        <translation>Cannot write the file: name missing</translation>
    </message>
    <message>
        <source>non può essere creato</source>
        <translation>cannot be created</translation>
    </message>
    <message>
        <source>i permessi non possono essere impostati</source>
        <translation>the permissions cannot be set</translation>
    </message>
    <message>
        <source>scrittura non riuscita</source>
        <translation>write failed</translation>
    </message>
    <message>
        <source>il file non può essere completato</source>
        <translation>the file cannot be completed</translation>
    </message>
    <message>
        <source>scrittura incompleta</source>
        <translation>incomplete write</translation>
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
        <translation>Orvando prepares the programs of the RX4-LIN7 circular machine: you create a project for a configuration, draw its planes, elaborate the commands and code the program for the machine.</translation>
    </message>
    <message>
        <source>Lavorazione</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>La costruzione dell&apos;articolo guida passo per passo: associazione dei PAT, scarico, mappatura e associazione dei guidafili, elaborazione e conferma del piano comandi.</source>
        <translation>The article build guides you step by step: PAT association, take-down, yarn-guide mapping and association, elaboration and confirmation of the command plane.</translation>
    </message>
    <message>
        <source>Guida di Orvando</source>
        <translation>Orvando Help</translation>
    </message>
    <message>
        <source>Indice della guida: progetti, piani di disegno, strumenti grafici, colori, piano comandi, Comandi Liberi, codifica.</source>
        <translation>Help contents: projects, drawing planes, graphic tools, colours, command plane, Free Commands, coding.</translation>
    </message>
    <message>
        <source>Comandi Liberi</source>
        <translation>Free Commands</translation>
    </message>
    <message>
        <source>In Modalità Comandi Liberi i comandi della macchina si modificano direttamente sul piano comandi; Applica e OK li riportano nel progetto.</source>
        <translation>In Free Command Mode the machine commands are edited directly on the command plane; Apply and OK bring them into the project.</translation>
    </message>
    <message>
        <source>Piani Vell</source>
        <translation>Vell Planes</translation>
    </message>
    <message>
        <source>I piani VellKnit, VellMap e VellShape descrivono i colori degli accessori; VellSim ne mostra la simulazione.</source>
        <translation>The VellKnit, VellMap and VellShape planes describe the accessory colours; VellSim shows their simulation.</translation>
    </message>
    <message>
        <source>Strumenti grafici</source>
        <translation>Graphic tools</translation>
    </message>
    <message>
        <source>Selezione, matita, linee, figure, riempimento, testo e scambio dei colori lavorano sul piano mostrato; il tasto destro usa il colore di sfondo.</source>
        <translation>Selection, pencil, lines, shapes, fill, text and colour switch work on the plane shown; the right button uses the background colour.</translation>
    </message>
    <message>
        <source>Costruzione articolo</source>
        <translation>Article build</translation>
    </message>
    <message>
        <source>I pulsanti lampeggianti indicano il passo successivo della costruzione dell&apos;articolo.</source>
        <translation>The blinking buttons show the next step of the article build.</translation>
    </message>
    <message>
        <source>Scambio colori</source>
        <translation>Colour switch</translation>
    </message>
    <message>
        <source>Sostituisce un colore con un altro nel piano o nella selezione.</source>
        <translation>Replaces one colour with another in the plane or the selection.</translation>
    </message>
    <message>
        <source>Rotazione</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Ruota la selezione dell&apos;angolo indicato, in senso antiorario.</source>
        <translation>Rotates the selection by the given angle, counter-clockwise.</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>Mostra ago, rango, caduta, passo e gradi delle croci rossa e blu e la loro distanza.</source>
        <translation>Shows needle, rank, feed, step and degrees of the red and blue crosses and their distance.</translation>
    </message>
    <message>
        <source>Lampeggio</source>
        <translation>Blinking</translation>
    </message>
    <message>
        <source>Fa lampeggiare i colori scelti per ritrovarli nel disegno.</source>
        <translation>Makes the chosen colours blink to find them in the drawing.</translation>
    </message>
    <message>
        <source>Protezione colori</source>
        <translation>Colour protection</translation>
    </message>
    <message>
        <source>I colori protetti non vengono modificati dagli strumenti grafici.</source>
        <translation>Protected colours are not changed by the graphic tools.</translation>
    </message>
    <message>
        <source>Trasparenza colori</source>
        <translation>Colour transparency</translation>
    </message>
    <message>
        <source>I colori trasparenti non vengono copiati quando si incolla un&apos;area.</source>
        <translation>Transparent colours are not copied when an area is pasted.</translation>
    </message>
    <message>
        <source>Dimensione disegno</source>
        <translation>Drawing size</translation>
    </message>
    <message>
        <source>Cambia il numero di aghi e di ranghi del disegno; i ranghi sono multipli delle cadute per passo.</source>
        <translation>Changes the number of needles and ranks of the drawing; the ranks are multiples of the feeds per step.</translation>
    </message>
    <message>
        <source>Inserisci o cancella ranghi</source>
        <translation>Insert or delete ranks</translation>
    </message>
    <message>
        <source>Inserisce o cancella ranghi a partire dal rango scelto.</source>
        <translation>Inserts or deletes ranks from the chosen rank on.</translation>
    </message>
    <message>
        <source>Comandi macchina</source>
        <translation>Machine commands</translation>
    </message>
    <message>
        <source>Mostra o nasconde le colonne dei dispositivi del piano comandi.</source>
        <translation>Shows or hides the device columns of the command plane.</translation>
    </message>
    <message>
        <source>Filtro comandi</source>
        <translation>Command filter</translation>
    </message>
    <message>
        <source>Mostra solo i comandi scelti sul piano di disegno.</source>
        <translation>Shows only the chosen commands on the drawing plane.</translation>
    </message>
    <message>
        <source>Nuovo progetto</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Scegliere configurazione, finezza, diametro e aghi della macchina, poi impostare gli accessori.</source>
        <translation>Choose the machine&apos;s configuration, gauge, diameter and needles, then set up the accessories.</translation>
    </message>
    <message>
        <source>Nuova taglia</source>
        <translation>New size</translation>
    </message>
    <message>
        <source>Deriva il progetto per un altro diametro o numero di aghi.</source>
        <translation>Derives the project for another diameter or needle count.</translation>
    </message>
    <message>
        <source>Archivio e concatenazioni</source>
        <translation>Archive and chains</translation>
    </message>
    <message>
        <source>Sfoglia l&apos;archivio dei progetti e unisce più progetti in una concatenazione da codificare.</source>
        <translation>Browses the project archive and joins several projects into a chain to be coded.</translation>
    </message>
    <message>
        <source>Importa disegno</source>
        <translation>Import drawing</translation>
    </message>
    <message>
        <source>Porta in un piano un disegno da un file o da un altro progetto.</source>
        <translation>Brings a drawing from a file or another project into a plane.</translation>
    </message>
    <message>
        <source>Importa da file</source>
        <translation>Import from file</translation>
    </message>
    <message>
        <source>Sono ammessi i file BMP, JPG, DIS, TPX e PAT.</source>
        <translation>BMP, JPG, DIS, TPX and PAT files are accepted.</translation>
    </message>
    <message>
        <source>Anteprima importazione</source>
        <translation>Import preview</translation>
    </message>
    <message>
        <source>Mostra il disegno da importare con le dimensioni scelte.</source>
        <translation>Shows the drawing to import at the chosen size.</translation>
    </message>
    <message>
        <source>Opzioni importazione</source>
        <translation>Import options</translation>
    </message>
    <message>
        <source>Adatta il disegno agli aghi e ai ranghi del progetto.</source>
        <translation>Fits the drawing to the project&apos;s needles and ranks.</translation>
    </message>
    <message>
        <source>Area da importare</source>
        <translation>Area to import</translation>
    </message>
    <message>
        <source>Sceglie la parte del disegno da importare.</source>
        <translation>Chooses the part of the drawing to import.</translation>
    </message>
    <message>
        <source>Riassegna colori</source>
        <translation>Reassign colours</translation>
    </message>
    <message>
        <source>Associa i colori del disegno ai colori della macchina.</source>
        <translation>Matches the drawing&apos;s colours to the machine&apos;s colours.</translation>
    </message>
    <message>
        <source>Da Cilindro a Vell</source>
        <translation>From Cylinder to Vell</translation>
    </message>
    <message>
        <source>Porta il disegno del cilindro in un piano Vell.</source>
        <translation>Brings the cylinder drawing into a Vell plane.</translation>
    </message>
    <message>
        <source>Motore maglia (punti)</source>
        <translation>Stitch motor (points)</translation>
    </message>
    <message>
        <source>Camme</source>
        <translation>Cams</translation>
    </message>
    <message>
        <source>Guidafili</source>
        <translation>Yarn guides</translation>
    </message>
    <message>
        <source>Pinze</source>
        <translation>Clamps</translation>
    </message>
    <message>
        <source>Ago</source>
        <translation>Needle</translation>
    </message>
    <message>
        <source>Lin</source>
        <translation>Lin</translation>
    </message>
    <message>
        <source>Apri ago</source>
        <translation>Needle opener</translation>
    </message>
    <message>
        <source>Alza collettore</source>
        <translation>Collector lift</translation>
    </message>
    <message>
        <source>Premistoffa</source>
        <translation>Fabric presser</translation>
    </message>
    <message>
        <source>Aspirazione bocche</source>
        <translation>Mouth suction</translation>
    </message>
    <message>
        <source>Comando utente</source>
        <translation>User command</translation>
    </message>
    <message>
        <source>Soffio uncini</source>
        <translation>Hook blow</translation>
    </message>
    <message>
        <source>Filo rotto</source>
        <translation>Broken yarn</translation>
    </message>
    <message>
        <source>Soffio coltelli</source>
        <translation>Knife blow</translation>
    </message>
    <message>
        <source>Soffio bocchette</source>
        <translation>Nozzle blow</translation>
    </message>
    <message>
        <source>Camma spugna</source>
        <translation>Terry cam</translation>
    </message>
    <message>
        <source>Motore maglia</source>
        <translation>Stitch motor</translation>
    </message>
    <message>
        <source>Alimentatore Vector Active</source>
        <translation>Vector Active feeder</translation>
    </message>
    <message>
        <source>Alimentatore Spin</source>
        <translation>Spin feeder</translation>
    </message>
    <message>
        <source>Alimentatore Ultrafeeder</source>
        <translation>Ultrafeeder feeder</translation>
    </message>
    <message>
        <source>Alimentatore VellShape</source>
        <translation>VellShape feeder</translation>
    </message>
    <message>
        <source>Alimentatore Elan</source>
        <translation>Elan feeder</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Plateau</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Frenafilo</source>
        <translation>Yarn brake</translation>
    </message>
    <message>
        <source>Copri platine</source>
        <translation>Sinker cover</translation>
    </message>
    <message>
        <source>Vpe</source>
        <translation>Vpe</translation>
    </message>
    <message>
        <source>Plateau motorizzato</source>
        <translation>Motorised plateau</translation>
    </message>
    <message>
        <source>Bordo</source>
        <translation>Welt</translation>
    </message>
    <message>
        <source>Arresto espulsione articolo</source>
        <translation>Article ejection stop</translation>
    </message>
    <message>
        <source>%1 (Comandi Liberi)</source>
        <translation>%1 (Free Commands)</translation>
    </message>
    <message>
        <source>Guida: %1</source>
        <translation>Help: %1</translation>
    </message>
    <message>
        <source>Inserimento, modifica e cancellazione dei comandi del dispositivo &quot;%1&quot; sul piano comandi.</source>
        <translation>Inserting, changing and deleting the commands of the device &quot;%1&quot; on the command plane.</translation>
    </message>
    <message>
        <source>In Modalità Comandi Liberi le modifiche restano nella copia di lavoro fino a OK.</source>
        <translation>In Free Command Mode the changes stay in the working copy until OK.</translation>
    </message>
    <message>
        <source>Guida</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Per questo argomento non è disponibile una guida.</source>
        <translation>No help is available for this topic.</translation>
    </message>
    <message>
        <source>Guida:
%1</source>
        <translation>Help:
%1</translation>
    </message>
</context>
<context>
    <name>QOrvandoMachine</name>
    <message>
        <source>nessuna cartella di destinazione</source>
        <translation>no target folder</translation>
    </message>
    <message>
        <source>%1: la cartella radice non può essere una cartella macchina</source>
        <translation>%1: the root folder cannot be a machine folder</translation>
    </message>
    <message>
        <source>%1: si trova dentro i sorgenti del programma</source>
        <translation>%1: lies inside the program&apos;s sources</translation>
    </message>
    <message>
        <source>%1: è una copia dei sorgenti del programma</source>
        <translation>%1: is a copy of the program&apos;s sources</translation>
    </message>
    <message>
        <source>%1: impossibile creare la cartella</source>
        <translation>%1: the folder cannot be created</translation>
    </message>
    <message>
        <source>%1: impossibile sostituire il file</source>
        <translation>%1: the file cannot be replaced</translation>
    </message>
    <message>
        <source>%1: impossibile scrivere il file (%2)</source>
        <translation>%1: the file cannot be written (%2)</translation>
    </message>
    <message>
        <source>la macchina dimostrativa manca dalla libreria</source>
        <translation>the demo machine is missing from the library</translation>
    </message>
    <message>
        <source>nessuna cartella macchina impostata</source>
        <translation>no machine folder is set</translation>
    </message>
    <message>
        <source>%1: cartella macchina mancante</source>
        <translation>%1: machine folder missing</translation>
    </message>
    <message>
        <source>configurazione &quot;%1&quot; sconosciuta alla macchina</source>
        <translation>configuration &quot;%1&quot; unknown to the machine</translation>
    </message>
    <message>
        <source>%1: fuori dalla cartella macchina</source>
        <translation>%1: outside the machine folder</translation>
    </message>
    <message>
        <source>%1: file mancante</source>
        <translation>%1: file missing</translation>
    </message>
    <message>
        <source>%1: macchina &quot;%2&quot;, le configurazioni sono per &quot;%3&quot;</source>
        <translation>%1: machine &quot;%2&quot;, the configurations are for &quot;%3&quot;</translation>
    </message>
    <message>
        <source>finezza, diametro e aghi devono essere impostati</source>
        <translation>gauge, diameter and needles must be set</translation>
    </message>
    <message>
        <source>finezza %1, diametro %2, aghi %3: non è una disposizione di &quot;%4&quot;</source>
        <translation>gauge %1, diameter %2, needles %3: not a layout of &quot;%4&quot;</translation>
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
        <translation>Warning</translation>
    </message>
    <message>
        <source>Informazione</source>
        <translation>Information</translation>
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

(%2::%3, expected version %4, read %5)</translation>
    </message>
    <message>
        <source>L&apos;ambiente macchina installato è troppo vecchio per questo programma.
Versione richiesta: %1
Aggiornare l&apos;ambiente macchina e riavviare.</source>
        <translation>The installed machine environment is too old for this program.
Version needed: %1
Update the machine environment and start again.</translation>
    </message>
    <message>
        <source>Errore dell&apos;applicazione.</source>
        <translation>Application error.</translation>
    </message>
    <message>
        <source>File macchina</source>
        <translation>Machine files</translation>
    </message>
    <message>
        <source>Impossibile caricare la macchina: la descrizione della macchina è mancante o danneggiata.</source>
        <translation>Cannot load the machine: the machine description is missing or damaged.</translation>
    </message>
    <message>
        <source>I file della macchina non sono validi o mancano.
Controllare la cartella della macchina nelle impostazioni.</source>
        <translation>The machine files are invalid or missing.
Check the machine folder in the settings.</translation>
    </message>
    <message>
        <source>Errore nei file della macchina.</source>
        <translation>Error in the machine files.</translation>
    </message>
    <message>
        <source>Comandi Liberi</source>
        <translation>Free Commands</translation>
    </message>
    <message>
        <source>I Comandi Liberi sono bloccati.
Vuoi sbloccarli?
(Ignora li lascia bloccati)</source>
        <translation>The Free Commands are locked.
Unlock them?
(Ignore keeps them locked)</translation>
    </message>
    <message>
        <source>Il piano comandi del progetto non corrisponde a quello dei Comandi Liberi.
Continuare comunque?
(Ignora annulla l&apos;operazione)</source>
        <translation>The project&apos;s command plane does not match the Free Commands one.
Continue anyway?
(Ignore cancels the operation)</translation>
    </message>
    <message>
        <source>Il progetto in Modalità Comandi Liberi è stato modificato.
Sì: continua e salva
No: abbandona le modifiche
Ignora: annulla l&apos;operazione</source>
        <translation>The project in Free Command Mode has been changed.
Yes: continue and save
No: drop the changes
Ignore: cancel the operation</translation>
    </message>
    <message>
        <source>Le modifiche ai comandi non sono ancora state confermate con OK.
Uscendo verranno perse. Continuare?</source>
        <translation>The command changes have not been confirmed with OK yet.
They will be lost on leaving. Continue?</translation>
    </message>
    <message>
        <source>Le modifiche ai comandi non sono state applicate (Applica).
Uscendo verranno perse. Continuare?</source>
        <translation>The command changes have not been applied (Apply).
They will be lost on leaving. Continue?</translation>
    </message>
    <message>
        <source>Le modifiche ai comandi non sono state confermate (OK).
Uscendo verranno perse. Continuare?</source>
        <translation>The command changes have not been confirmed (OK).
They will be lost on leaving. Continue?</translation>
    </message>
    <message>
        <source>Chiudere prima il rapporto dei Comandi Liberi.</source>
        <translation>Close the Free Commands report first.</translation>
    </message>
    <message>
        <source>Il piano comandi è cambiato: i Comandi Liberi devono essere riallineati.
Procedere con il riallineamento?</source>
        <translation>The command plane has changed: the Free Commands must be realigned.
Realign now?</translation>
    </message>
    <message>
        <source>Operazione non disponibile mentre il rapporto dei Comandi Liberi è aperto.</source>
        <translation>Not available while the Free Commands report is open.</translation>
    </message>
    <message>
        <source>Il comando è stato spostato in Modalità Comandi Liberi e non può essere cancellato.</source>
        <translation>The command was moved in Free Command Mode and cannot be deleted.</translation>
    </message>
    <message>
        <source>SCS è in Controllo Taglia: il riallineamento modificherà i comandi controllati.
Continuare?</source>
        <translation>SCS is in Size Control: realigning will change the controlled commands.
Continue?</translation>
    </message>
    <message>
        <source>Importazione dei Comandi Liberi:</source>
        <translation>Free Commands import:</translation>
    </message>
    <message>
        <source>Continuare con l&apos;importazione?</source>
        <translation>Continue the import?</translation>
    </message>
    <message>
        <source>L&apos;indice di associazione %1 è già in uso nel progetto.
Scegliere un nuovo indice per l&apos;indice importato %2.</source>
        <translation>The association index %1 is already used in the project.
Choose a new index for the imported index %2.</translation>
    </message>
    <message>
        <source>Il modulo &quot;%1&quot; esiste già ed è stato rinominato in &quot;%2&quot;.</source>
        <translation>The module &quot;%1&quot; already exists and was renamed &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Modalità Comandi Liberi.</source>
        <translation>Free Command Mode.</translation>
    </message>
    <message>
        <source>SCS</source>
        <translation>SCS</translation>
    </message>
    <message>
        <source>Non è definita nessuna zona SCS.
Abilitare comunque SCS?</source>
        <translation>No SCS zone is defined.
Enable SCS anyway?</translation>
    </message>
    <message>
        <source>Disabilitando SCS le zone definite verranno eliminate.
Continuare?</source>
        <translation>Disabling SCS deletes the defined zones.
Continue?</translation>
    </message>
    <message>
        <source>Il progetto è in Controllo Taglia SCS:
alcune modifiche al progetto non sono possibili.</source>
        <translation>The project is in SCS Size Control:
some changes to the project are not possible.</translation>
    </message>
    <message>
        <source>La dimensione del disegno è cambiata e il Controllo Taglia SCS verrà perso.
Continuare?</source>
        <translation>The drawing size has changed and the SCS Size Control will be lost.
Continue?</translation>
    </message>
    <message>
        <source>Il progetto è in Controllo Taglia SCS.
Mantenere il Controllo Taglia nel nuovo progetto?
(No: il nuovo progetto torna in Acquisizione)</source>
        <translation>The project is in SCS Size Control.
Keep the Size Control in the new project?
(No: the new project goes back to Acquisition)</translation>
    </message>
    <message>
        <source>Il progetto è in Controllo Taglia SCS.
La modifica può alterare le zone controllate. Continuare?
(Sì: non chiedere più per questo progetto)</source>
        <translation>The project is in SCS Size Control.
The change may alter the controlled zones. Continue?
(Yes: do not ask again for this project)</translation>
    </message>
    <message>
        <source>Il progetto è in Controllo Taglia SCS.
Applica: modifica con il controllo
Annulla: rinuncia</source>
        <translation>The project is in SCS Size Control.
Apply: change with the control
Cancel: give up</translation>
    </message>
    <message>
        <source>Nelle zone SCS %1 manca un alimentatore che controlli le cadute.</source>
        <translation>The SCS zones %1 have no feeder controlling the feeds.</translation>
    </message>
    <message>
        <source>SCS.</source>
        <translation>SCS.</translation>
    </message>
    <message>
        <source>Nome non valido</source>
        <translation>Invalid name</translation>
    </message>
    <message>
        <source>Il nome è troppo lungo: al massimo %1 caratteri.</source>
        <translation>The name is too long: at most %1 characters.</translation>
    </message>
    <message>
        <source>Il nome contiene caratteri non ammessi.
Caratteri non ammessi: %1</source>
        <translation>The name holds characters that are not allowed.
Characters not allowed: %1</translation>
    </message>
    <message>
        <source>Il nome contiene caratteri non ammessi dalla macchina (solo alfabeto latino).</source>
        <translation>The name holds characters the machine does not allow (Latin alphabet only).</translation>
    </message>
    <message>
        <source>Il nome del file deve avere l&apos;estensione del progetto.</source>
        <translation>The file name must have the project extension.</translation>
    </message>
    <message>
        <source>Nome non valido.</source>
        <translation>Invalid name.</translation>
    </message>
    <message>
        <source>Nuova Taglia</source>
        <translation>New Size</translation>
    </message>
    <message>
        <source>Nuova taglia creata.</source>
        <translation>New size created.</translation>
    </message>
    <message>
        <source>Nuove dimensioni create.</source>
        <translation>New dimensions created.</translation>
    </message>
    <message>
        <source>Impossibile ridimensionare la matrice pixel.</source>
        <translation>Cannot resize the pixel matrix.</translation>
    </message>
    <message>
        <source>Impossibile ridimensionare il disegno.</source>
        <translation>Cannot resize the drawing.</translation>
    </message>
    <message>
        <source>Tutti i passi risultano marcati: impossibile derivare la taglia.</source>
        <translation>Every step is marked: the size cannot be derived.</translation>
    </message>
    <message>
        <source>Il progetto è in Controllo Taglia SCS:
il nuovo progetto sarà in Acquisizione.</source>
        <translation>The project is in SCS Size Control:
the new project will be in Acquisition.</translation>
    </message>
    <message>
        <source>Impossibile costruire i piani o i comandi della nuova taglia.</source>
        <translation>Cannot build the planes or commands of the new size.</translation>
    </message>
    <message>
        <source>Impossibile costruire i piani delle nuove dimensioni.</source>
        <translation>Cannot build the planes of the new dimensions.</translation>
    </message>
    <message>
        <source>Le zone SCS non corrispondono alla nuova taglia.</source>
        <translation>The SCS zones do not match the new size.</translation>
    </message>
    <message>
        <source>Impossibile riportare le strisce del motore maglia.</source>
        <translation>Cannot carry over the stitch motor strips.</translation>
    </message>
    <message>
        <source>Impossibile riportare le strisce del dispositivo %1.</source>
        <translation>Cannot carry over the strips of the device %1.</translation>
    </message>
    <message>
        <source>Impossibile riportare i comandi di passo.</source>
        <translation>Cannot carry over the step commands.</translation>
    </message>
    <message>
        <source>Errore nella derivazione della taglia.</source>
        <translation>Error while deriving the size.</translation>
    </message>
    <message>
        <source>Le modifiche fatte non sono state salvate e verranno perse.
Continuare?</source>
        <translation>The changes made have not been saved and will be lost.
Continue?</translation>
    </message>
    <message>
        <source>Regole dei moduli</source>
        <translation>Module rules</translation>
    </message>
    <message>
        <source>Regole dei moduli non rispettate:</source>
        <translation>Module rules broken:</translation>
    </message>
    <message>
        <source>Elaborazione</source>
        <translation>Elaboration</translation>
    </message>
    <message>
        <source>Il progetto verrà rielaborato con i valori predefiniti.
Continuare?</source>
        <translation>The project will be elaborated again with the default values.
Continue?</translation>
    </message>
    <message>
        <source>Lo scarico non è compatibile con le pinze dei guidafili del pannello.</source>
        <translation>The take-down does not suit the panel&apos;s yarn-guide clamps.</translation>
    </message>
    <message>
        <source>Elaborazione del progetto.</source>
        <translation>Project elaboration.</translation>
    </message>
    <message>
        <source>Modifica progetto</source>
        <translation>Project change</translation>
    </message>
    <message>
        <source>I comandi seguenti sono andati persi:</source>
        <translation>The following commands were lost:</translation>
    </message>
    <message>
        <source>Alcuni comandi di passo o di striscia sono andati persi.</source>
        <translation>Some step or strip commands were lost.</translation>
    </message>
    <message>
        <source>Alcuni comandi di passo o di striscia sono stati riportati ai valori predefiniti.</source>
        <translation>Some step or strip commands were reset to their defaults.</translation>
    </message>
    <message>
        <source>Il progetto è stato modificato.</source>
        <translation>The project has been changed.</translation>
    </message>
    <message>
        <source>Piano comandi</source>
        <translation>Command plane</translation>
    </message>
    <message>
        <source>Il passo non ammette il motore maglia.</source>
        <translation>The step does not allow the stitch motor.</translation>
    </message>
    <message>
        <source>L&apos;alimentatore %1 non è in lavoro su questo passo.</source>
        <translation>The feeder %1 is not working on this step.</translation>
    </message>
    <message>
        <source>Comando Plateau non ammesso al passo %1.</source>
        <translation>Plateau command not allowed at step %1.</translation>
    </message>
    <message>
        <source>Comando Plateau non ammesso su questa macchina.</source>
        <translation>Plateau command not allowed on this machine.</translation>
    </message>
    <message>
        <source>Le camme 7 e 9 si sovrappongono al passo %1.</source>
        <translation>Cams 7 and 9 overlap at step %1.</translation>
    </message>
    <message>
        <source>Comando PlatoMot non ammesso al passo %1.</source>
        <translation>PlatoMot command not allowed at step %1.</translation>
    </message>
    <message>
        <source>Comando PlatoMot non ammesso su questa macchina.</source>
        <translation>PlatoMot command not allowed on this machine.</translation>
    </message>
    <message>
        <source>Il comando di arresto deve seguire il primo arresto.</source>
        <translation>The stop command must follow the first stop.</translation>
    </message>
    <message>
        <source>Comando non ammesso.</source>
        <translation>Command not allowed.</translation>
    </message>
    <message>
        <source>Schema</source>
        <translation>Scheme</translation>
    </message>
    <message>
        <source>Elemento troppo corto: almeno %1 passi.</source>
        <translation>Element too short: at least %1 steps.</translation>
    </message>
    <message>
        <source>Elementi troppo vicini: distanza minima %1 passi.</source>
        <translation>Elements too close: minimum distance %1 steps.</translation>
    </message>
    <message>
        <source>Gli elementi dello schema non possono sovrapporsi.</source>
        <translation>The scheme&apos;s elements cannot overlap.</translation>
    </message>
    <message>
        <source>Schema non valido.</source>
        <translation>Invalid scheme.</translation>
    </message>
    <message>
        <source>Scheletro</source>
        <translation>Skeleton</translation>
    </message>
    <message>
        <source>Spazio insufficiente tra gli elementi: almeno %1 passi.</source>
        <translation>Not enough room between the elements: at least %1 steps.</translation>
    </message>
    <message>
        <source>L&apos;elemento non può essere allungato.</source>
        <translation>The element cannot be lengthened.</translation>
    </message>
    <message>
        <source>L&apos;elemento non può essere accorciato.</source>
        <translation>The element cannot be shortened.</translation>
    </message>
    <message>
        <source>Servono almeno %1 passi liberi sopra l&apos;elemento.</source>
        <translation>At least %1 free steps are needed above the element.</translation>
    </message>
    <message>
        <source>L&apos;elemento non può iniziare prima del passo %1.</source>
        <translation>The element cannot start before step %1.</translation>
    </message>
    <message>
        <source>Scheletro non valido.</source>
        <translation>Invalid skeleton.</translation>
    </message>
    <message>
        <source>Archivio progetti</source>
        <translation>Project archive</translation>
    </message>
    <message>
        <source>La cartella di archivio memorizzata non è tra le cartelle disponibili:
viene usata la prima cartella dell&apos;elenco.</source>
        <translation>The stored archive folder is not among the available folders:
the first folder of the list is used.</translation>
    </message>
    <message>
        <source>Archivio progetti.</source>
        <translation>Project archive.</translation>
    </message>
    <message>
        <source>Il file comandi manuali &quot;%1&quot; non può essere importato:
%2</source>
        <translation>The manual command file &quot;%1&quot; cannot be imported:
%2</translation>
    </message>
    <message>
        <source>Il file comandi manuali &quot;%1&quot; non è stato salvato:
%2</source>
        <translation>The manual command file &quot;%1&quot; was not saved:
%2</translation>
    </message>
    <message>
        <source>Al posto di arrivo (ago %1, rango %2) c&apos;è già un comando, che non viene sostituito:
lo spostamento non è stato fatto.</source>
        <translation>At the place it would reach (needle %1, rank %2) there is already a command, which is not replaced:
the move was not made.</translation>
    </message>
    <message>
        <source>Il nome contiene caratteri di controllo, di direzione del testo o di fine riga, che non sono ammessi.</source>
        <translation>The name holds control, text-direction or line-end characters, which are not allowed.</translation>
    </message>
</context>
<context>
    <name>QProjectArchive</name>
    <message>
        <source>Impossibile estrarre l&apos;archivio del progetto: cartella mancante</source>
        <translation>Cannot unpack the project&apos;s archive: no folder</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>Nome di file non valido nell&apos;archivio del progetto: %1</source>
        <translation>Invalid file name in the project&apos;s archive: %1</translation>
    </message>
    <message>
        <source>Il file %1 è un collegamento: non viene sostituito</source>
        <translation>The file %1 is a link: it is not replaced</translation>
    </message>
    <message>
        <source>L&apos;archivio del progetto contiene %1 file e %2 byte, più di quanti se ne possano estrarre (al massimo %3 file e %4 byte)</source>
        <translation>The project archive holds %1 files and %2 bytes, more than can be extracted (at most %3 files and %4 bytes)</translation>
    </message>
    <message>
        <source>La cartella archivio %1 contiene %2 file e %3 byte, più di quanti il progetto ne possa portare (al massimo %4 file e %5 byte)</source>
        <translation>The archive folder %1 holds %2 files and %3 bytes, more than the project can carry (at most %4 files and %5 bytes)</translation>
    </message>
    <message>
        <source>Impossibile leggere il file %1</source>
        <translation>Cannot read the file %1</translation>
    </message>
    <message>
        <source>è un collegamento, che non viene seguito</source>
        <translation>it is a link, which is not followed</translation>
    </message>
    <message>
        <source>è una cartella: il progetto porta solo i file posti direttamente nella cartella archivio</source>
        <translation>it is a folder: the project carries only the files placed directly in the archive folder</translation>
    </message>
    <message>
        <source>non è un file ordinario</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>il nome contiene un carattere non ammesso (\ : * ? &quot; &lt; &gt; | o un carattere di controllo)</source>
        <translation>the name holds a character that is not allowed (\ : * ? &quot; &lt; &gt; | or a control character)</translation>
    </message>
    <message>
        <source>e altri %1 elementi</source>
        <translation>and %1 more entries</translation>
    </message>
    <message>
        <source>La cartella archivio %1 contiene elementi che il progetto non può portare con sé; spostali fuori dalla cartella o rinominali, poi salva di nuovo:
%2</source>
        <translation>The archive folder %1 holds entries the project cannot carry; move them out of the folder or rename them, then save again:
%2</translation>
    </message>
    <message>
        <source>il nome è vuoto</source>
        <translation>the name is empty</translation>
    </message>
    <message>
        <source>il nome indica una cartella</source>
        <translation>the name stands for a folder</translation>
    </message>
    <message>
        <source>il nome supera i 255 byte</source>
        <translation>the name exceeds 255 bytes</translation>
    </message>
    <message>
        <source>il nome contiene il carattere «%1»</source>
        <translation>the name contains the character «%1»</translation>
    </message>
    <message>
        <source>il nome contiene un carattere di controllo (%1)</source>
        <translation>the name contains a control character (%1)</translation>
    </message>
    <message>
        <source>il nome è un percorso</source>
        <translation>the name is a path</translation>
    </message>
    <message>
        <source>L&apos;archivio del progetto contiene file il cui nome non può essere dato a un file qui:
%1</source>
        <translation>The project&apos;s archive holds files whose names no file can have here:
%1</translation>
    </message>
    <message>
        <source>e altri %1 file</source>
        <translation>and %1 more files</translation>
    </message>
    <message>
        <source>il file %1 è ripetuto</source>
        <translation>the file %1 is given twice</translation>
    </message>
    <message>
        <source>il modulo %1 è ripetuto</source>
        <translation>the module %1 is given twice</translation>
    </message>
    <message>
        <source>il modulo %1: %2</source>
        <translation>the module %1: %2</translation>
    </message>
    <message>
        <source>La cartella archivio %1 è un collegamento, che non viene seguito: il progetto porta solo i file della sua cartella. Togli il collegamento, poi salva di nuovo.</source>
        <translation>The archive folder %1 is a link, which is not followed: the project carries only the files of its own folder. Remove the link, then save again.</translation>
    </message>
    <message>
        <source>La cartella archivio %1 non è una cartella: il progetto porta solo i file della sua cartella. Togli quanto ne ha preso il posto, poi salva di nuovo.</source>
        <translation>The archive folder %1 is not a folder: the project carries only the files of its own folder. Remove what has taken its place, then save again.</translation>
    </message>
    <message>
        <source>Impossibile leggere la cartella archivio %1: %2</source>
        <translation>Cannot read the archive folder %1: %2</translation>
    </message>
    <message>
        <source>Impossibile leggere la cartella archivio %1</source>
        <translation>Cannot read the archive folder %1</translation>
    </message>
    <message>
        <source>Il file %1 esiste già nella cartella appena creata: non viene sostituito</source>
        <translation>The file %1 already exists in the folder just made: it is not replaced</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>QProjectDoc</name>
    <message>
        <source>Nessuna cartella macchina: la cartella archivio del progetto non può essere creata</source>
        <translation>No machine folder: the project&apos;s archive folder cannot be created</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella archivio del progetto in %1</source>
        <translation>Cannot create the project&apos;s archive folder in %1</translation>
    </message>
    <message>
        <source>Impossibile aprire la cartella %1: %2</source>
        <translation>Cannot open the folder %1: %2</translation>
    </message>
    <message>
        <source>La cartella archivio %1 è stata sostituita da un collegamento appena creata: il collegamento non viene seguito e l&apos;archivio del progetto resta nel file.</source>
        <translation>The archive folder %1 was replaced by a link as soon as it was made: the link is not followed and the project&apos;s archive stays in the file.</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1: %2</source>
        <translation>Cannot create the folder %1: %2</translation>
    </message>
</context>
<context>
    <name>QProjectElaborateVellAli</name>
    <message>
        <source>Tipo VellAli sconosciuto: %1</source>
        <translation>Unknown VellAli type: %1</translation>
    </message>
    <message>
        <source>Nessun progetto da elaborare</source>
        <translation>No project to elaborate</translation>
    </message>
</context>
<context>
    <name>QProjectElaborateVellKnit</name>
    <message>
        <source>Nessun progetto da elaborare</source>
        <translation>No project to elaborate</translation>
    </message>
</context>
</TS>
