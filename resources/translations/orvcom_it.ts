<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="it_IT">
<context>
    <name>QAutEngine</name>
    <message>
        <source>Il progetto non ha un disegno da elaborare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il disegno è largo %1 aghi, la macchina ne ha %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le %1 cadute non dividono i %2 ranghi del disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manca il piano maglia del progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il colore %1 non ha un guidafilo sulla caduta %2 (rango %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il catalogo dei comandi della macchina è vuoto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mancano il piano maglia o il piano guidafili del progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuna macchina per l&apos;elaborazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il colore %1 non ha un modulo maglia associato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il modulo &quot;%1&quot; del colore %2 ha un nome non valido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;associazione %1 dei passi non ha moduli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;associazione %1 ha l&apos;intervallo %2-%3 fuori dal cilindro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto non è in modo comandi liberi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando punto %1 fuori dal disegno (ago %2, rango %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manca la pinza in apertura del guidafilo %1 (ago %2, rango %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manca la pinza in chiusura del guidafilo %1 (ago %2, rango %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando alimentatore %1 fuori dal disegno (ago %2, rango %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando di passo %1 oltre l&apos;ultimo passo (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando di striscia %1 oltre l&apos;ultimo passo (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il piano %1 ha colori ma nessun alimentatore %2 è montato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un alimentatore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un alimentatore %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un punto motore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un guidafilo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>una pinza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un comando punto %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il comando alimentatore %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove non c&apos;è %7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove non c&apos;è %7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina se stesso come %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove c&apos;è %7 di un altro guidafilo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove c&apos;è una pinza in chiusura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove c&apos;è una pinza in apertura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il comando alimentatore %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove il guidafilo non lo nomina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) nomina come %4 l&apos;ago %5, rango %6, dove il guidafilo non lo nomina</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCodedConcatenation</name>
    <message>
        <source>Concatenato codificato non valido: %1 (byte %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non è un concatenato codificato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>versione %1 più recente della versione %2 di questo programma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>versione 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fine del file mancante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>somma di controllo errata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intestazione troncata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opzioni sconosciute (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>finezza o diametro fuori dai limiti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nome del file non valido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nomi non validi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opzioni dei contapezzi non valide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contapezzi troncati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>numero di programmi non valido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>programma %1: nome dell&apos;articolo non valido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>programma %1: dati troncati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>programma %1: numero di pezzi %2 fuori dai limiti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>programma %1: opzioni sconosciute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>programma %1: lunghezza non valida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>programma %1 a partire dal byte %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>byte in più dopo l&apos;ultimo programma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concatenato codificato %1 non trovato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile leggere %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCodedProgram</name>
    <message>
        <source>Programma codificato non valido: %1 (byte %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non è un programma codificato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>versione %1 più recente della versione %2 di questo programma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>versione 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fine del file mancante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>somma di controllo errata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intestazione troncata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>numero di aghi %1 fuori dai limiti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>numero di linee %1 fuori dai limiti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>numero di cadute %1 fuori dai limiti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nome del programma non valido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>titolo non valido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>numero di piani non valido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>piano non valido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 linee annunciate, troppo poche per i byte presenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linea %1 fuori sequenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linea %1: numero di tratti non valido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linea %1: tratti oltre il numero di aghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linea %1: i tratti non coprono tutti gli aghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linea %1: numero di comandi non valido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linea %1: comando non valido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>byte in più dopo l&apos;ultima linea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programma codificato %1 non trovato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile leggere %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFileSharing</name>
    <message>
        <source>il file di blocco %1 è un link simbolico, non un file ordinario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file di blocco %1 è una cartella, non un file ordinario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file di blocco %1 è una FIFO, non un file ordinario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file di blocco %1 è un dispositivo o un socket, non un file ordinario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file di blocco %1 misura %2 byte: nessun file di blocco supera i %3 byte</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMacYarns</name>
    <message>
        <source>Alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basso</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMachineDescription</name>
    <message>
        <source>manca &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il colore &quot;%1&quot; non è nella forma #rrggbb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2 compare due volte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un numero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; è fuori dall&apos;intervallo %2..%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non è un numero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>valore fuori dall&apos;intervallo %1..%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un testo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; è troppo lungo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; esce dalla sua cartella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è né true né false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il colore non è un testo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un elenco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; ha più di %2 voci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non è un oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non è un elenco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>più di %1 voci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file mancante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file non può essere letto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file troppo grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON non valido alla posizione %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non è un oggetto JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non è un file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la versione di formato %1 non è letta da questo programma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; deve essere [riga, colonna]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>una voce di &quot;%1&quot; non è un testo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>indicatore sconosciuto &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>una voce di &quot;%1&quot; non è un testo valido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; e &quot;%2&quot; hanno un numero diverso di voci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deve essere [minimo, massimo, valore, passo]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i valori &quot;%1&quot; devono essere unici e crescenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i dispositivi striscia devono venire per primi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la coppia &quot;%1&quot; %2, &quot;%3&quot; %4 compare due volte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 colonne di dispositivi, ne sono attese %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il nome della macchina non è un nome semplice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; supera &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>troppe voci in &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>posizione &quot;%1&quot; non valida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>servono almeno due colori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il nome non è un semplice nome di cartella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voce &quot;%1&quot; di &quot;%2&quot; non valida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nessuna finezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nessun diametro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nessun numero di aghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nessun percorso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nessuna configurazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la configurazione &quot;%1&quot; compare due volte</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QModuleDocC</name>
    <message>
        <source>non è un file che si possa leggere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;immagine è troppo grande: %1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non è un&apos;immagine</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QModuleDocM</name>
    <message>
        <source>non è un modulo di maglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>versione del modulo non supportata (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modulo danneggiato: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modulo danneggiato: le celle non corrispondono alle dimensioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non è un file che si possa leggere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file è troppo grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lettura incompleta del file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QNamedPlaces</name>
    <message>
        <source>guidafilo master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>guidafilo slave master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>collegamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>successivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pinza in apertura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pinza in chiusura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uscita alimentatore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pinza slave in apertura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pinza slave in chiusura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uscita alimentatore slave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entrata motore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uscita motore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QOrvDocFile</name>
    <message>
        <source>il file è troppo corto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non è un file di questo tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file ha la versione di formato %1.%2, più recente di quella che questo programma legge (%3.%4): aggiornare il programma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>versione di formato %1.%2 non valida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opzioni di formato sconosciute (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lunghezza dell&apos;intestazione non valida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la somma di controllo dell&apos;intestazione non corrisponde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intestazione danneggiata: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il codice della macchina non corrisponde all&apos;intestazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la lunghezza del contenuto non corrisponde alla lunghezza del file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la somma di controllo del file non corrisponde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la lunghezza del contenuto compresso non è valida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il contenuto compresso è danneggiato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non è un file che si possa leggere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file è troppo grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lettura incompleta del file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file è stato creato per un&apos;altra macchina (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contenuto danneggiato: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la macchina dell&apos;intestazione e quella del contenuto differiscono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il contenuto supera la dimensione massima di un file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il concatenato nomina %1 progetti, più dei %2 che se ne possono salvare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il contenuto dichiara %1 byte, più di quanti ne possa contenere il documento dell&apos;intestazione (al massimo %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il disegno è di %1 aghi x %2 ranghi, l&apos;intestazione ne dichiara %3 x %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file è di %1 aghi x %2 righe, l&apos;intestazione ne dichiara %3 x %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file porta %1 celle, l&apos;intestazione ne dichiara %2 aghi x %3 righe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QOrvDocReader</name>
    <message>
        <source>il dato prosegue oltre la fine del blocco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un conteggio supera i byte disponibili o il suo limite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un valore è fuori dall&apos;intervallo ammesso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blocco diverso da quello atteso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la lunghezza del blocco supera i byte rimasti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>byte in eccesso alla fine del blocco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blocco ripetuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nome di file non ammesso o ripetuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>byte %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blocco %1, byte %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blocco con etichetta 0, che nessuna versione del programma scrive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>più blocchi sconosciuti di quanti un file ne possa avere (al massimo %1 blocchi, %2 in più per ogni modulo che porta, e %3 byte)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i dati compressi sono danneggiati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il blocco è più grande di quanto possa contenere il documento dichiarato nell&apos;intestazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;archivio e i blocchi di una versione più recente superano insieme i %1 byte che un file può portare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il blocco dichiara una dimensione del documento diversa da quella dell&apos;intestazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;intestazione dichiara un disegno di più celle (aghi x ranghi) di quante un disegno ne possa avere (al massimo %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QOrvandoAut</name>
    <message>
        <source>Nessun progetto da elaborare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manca il piano maglia del progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posizione fuori dal disegno (ago %1, rango %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto non è elaborato o il disegno è cambiato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto non ha dati di modo comandi liberi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QOrvandoCod</name>
    <message>
        <source>comando %1 fuori dal programma (linea %2, ago %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dimensioni del progetto non valide (%1 aghi, %2 linee)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nome del progetto non utilizzabile come nome di file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nessun progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nessuna cartella macchina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nome di progetto non valido: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;archivio dei progetti %1 non esiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>progetto %1 non trovato nell&apos;archivio %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>progetto %1 presente più volte nell&apos;archivio: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nome del concatenato non utilizzabile come nome di file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il concatenato non contiene progetti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il concatenato contiene %1 progetti, al massimo %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>finezza %1 o diametro %2 del concatenato non validi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nome troppo lungo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>operazione del contapezzi troppo lunga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>riga %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 pezzi programmati, ammessi da 0 a %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 non si legge: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: il progetto ha finezza %2 e diametro %3, il concatenato %4 e %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: il progetto non è elaborato; aprirlo e codificarlo prima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nessun concatenato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: nome di progetto non valido</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QOrvandoCom</name>
    <message>
        <source>Piano Cilindro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano VellKnit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano VellMap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano VellShape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano Maglia</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QOrvandoFileWriter</name>
    <message>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile scrivere il file: nome mancante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non può essere creato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i permessi non possono essere impostati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scrittura non riuscita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file non può essere completato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scrittura incompleta</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QOrvandoHelp</name>
    <message>
        <source>Orvando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvando prepara i programmi della macchina circolare RX4-LIN7: si crea un progetto per una configurazione, si disegnano i piani, si elaborano i comandi e si codifica il programma per la macchina.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lavorazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La costruzione dell&apos;articolo guida passo per passo: associazione dei PAT, scarico, mappatura e associazione dei guidafili, elaborazione e conferma del piano comandi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guida di Orvando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indice della guida: progetti, piani di disegno, strumenti grafici, colori, piano comandi, Comandi Liberi, codifica.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comandi Liberi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Modalità Comandi Liberi i comandi della macchina si modificano direttamente sul piano comandi; Applica e OK li riportano nel progetto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piani Vell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I piani VellKnit, VellMap e VellShape descrivono i colori degli accessori; VellSim ne mostra la simulazione.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strumenti grafici</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione, matita, linee, figure, riempimento, testo e scambio dei colori lavorano sul piano mostrato; il tasto destro usa il colore di sfondo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costruzione articolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I pulsanti lampeggianti indicano il passo successivo della costruzione dell&apos;articolo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scambio colori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sostituisce un colore con un altro nel piano o nella selezione.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota la selezione dell&apos;angolo indicato, in senso antiorario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra ago, rango, caduta, passo e gradi delle croci rossa e blu e la loro distanza.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lampeggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fa lampeggiare i colori scelti per ritrovarli nel disegno.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protezione colori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I colori protetti non vengono modificati dagli strumenti grafici.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasparenza colori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I colori trasparenti non vengono copiati quando si incolla un&apos;area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensione disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambia il numero di aghi e di ranghi del disegno; i ranghi sono multipli delle cadute per passo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserisci o cancella ranghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserisce o cancella ranghi a partire dal rango scelto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comandi macchina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra o nasconde le colonne dei dispositivi del piano comandi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtro comandi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra solo i comandi scelti sul piano di disegno.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuovo progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scegliere configurazione, finezza, diametro e aghi della macchina, poi impostare gli accessori.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuova taglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deriva il progetto per un altro diametro o numero di aghi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivio e concatenazioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sfoglia l&apos;archivio dei progetti e unisce più progetti in una concatenazione da codificare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta in un piano un disegno da un file o da un altro progetto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa da file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sono ammessi i file BMP, JPG, DIS, TPX e PAT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteprima importazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra il disegno da importare con le dimensioni scelte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opzioni importazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adatta il disegno agli aghi e ai ranghi del progetto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area da importare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sceglie la parte del disegno da importare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riassegna colori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associa i colori del disegno ai colori della macchina.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Da Cilindro a Vell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta il disegno del cilindro in un piano Vell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motore maglia (punti)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guidafili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alza collettore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Premistoffa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspirazione bocche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando utente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soffio uncini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filo rotto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soffio coltelli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soffio bocchette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camma spugna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motore maglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentatore Vector Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentatore Spin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentatore Ultrafeeder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentatore VellShape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentatore Elan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plateau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frenafilo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copri platine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vpe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plateau motorizzato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bordo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arresto espulsione articolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Comandi Liberi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guida: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserimento, modifica e cancellazione dei comandi del dispositivo &quot;%1&quot; sul piano comandi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Modalità Comandi Liberi le modifiche restano nella copia di lavoro fino a OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per questo argomento non è disponibile una guida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guida:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QOrvandoMachine</name>
    <message>
        <source>nessuna cartella di destinazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: la cartella radice non può essere una cartella macchina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: si trova dentro i sorgenti del programma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: è una copia dei sorgenti del programma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: impossibile creare la cartella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: impossibile sostituire il file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: impossibile scrivere il file (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la macchina dimostrativa manca dalla libreria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nessuna cartella macchina impostata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cartella macchina mancante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>configurazione &quot;%1&quot; sconosciuta alla macchina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: fuori dalla cartella macchina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: file mancante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: macchina &quot;%2&quot;, le configurazioni sono per &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>finezza, diametro e aghi devono essere impostati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>finezza %1, diametro %2, aghi %3: non è una disposizione di &quot;%4&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QOrvandoMessageBox</name>
    <message>
        <source>Orvando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

(%2::%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

(%2::%3, versione attesa %4, letta %5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;ambiente macchina installato è troppo vecchio per questo programma.
Versione richiesta: %1
Aggiornare l&apos;ambiente macchina e riavviare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore dell&apos;applicazione.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File macchina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile caricare la macchina: la descrizione della macchina è mancante o danneggiata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I file della macchina non sono validi o mancano.
Controllare la cartella della macchina nelle impostazioni.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore nei file della macchina.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comandi Liberi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I Comandi Liberi sono bloccati.
Vuoi sbloccarli?
(Ignora li lascia bloccati)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il piano comandi del progetto non corrisponde a quello dei Comandi Liberi.
Continuare comunque?
(Ignora annulla l&apos;operazione)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto in Modalità Comandi Liberi è stato modificato.
Sì: continua e salva
No: abbandona le modifiche
Ignora: annulla l&apos;operazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le modifiche ai comandi non sono ancora state confermate con OK.
Uscendo verranno perse. Continuare?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le modifiche ai comandi non sono state applicate (Applica).
Uscendo verranno perse. Continuare?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le modifiche ai comandi non sono state confermate (OK).
Uscendo verranno perse. Continuare?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudere prima il rapporto dei Comandi Liberi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il piano comandi è cambiato: i Comandi Liberi devono essere riallineati.
Procedere con il riallineamento?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operazione non disponibile mentre il rapporto dei Comandi Liberi è aperto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il comando è stato spostato in Modalità Comandi Liberi e non può essere cancellato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCS è in Controllo Taglia: il riallineamento modificherà i comandi controllati.
Continuare?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importazione dei Comandi Liberi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuare con l&apos;importazione?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;indice di associazione %1 è già in uso nel progetto.
Scegliere un nuovo indice per l&apos;indice importato %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il modulo &quot;%1&quot; esiste già ed è stato rinominato in &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modalità Comandi Liberi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è definita nessuna zona SCS.
Abilitare comunque SCS?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabilitando SCS le zone definite verranno eliminate.
Continuare?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto è in Controllo Taglia SCS:
alcune modifiche al progetto non sono possibili.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La dimensione del disegno è cambiata e il Controllo Taglia SCS verrà perso.
Continuare?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto è in Controllo Taglia SCS.
Mantenere il Controllo Taglia nel nuovo progetto?
(No: il nuovo progetto torna in Acquisizione)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto è in Controllo Taglia SCS.
La modifica può alterare le zone controllate. Continuare?
(Sì: non chiedere più per questo progetto)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto è in Controllo Taglia SCS.
Applica: modifica con il controllo
Annulla: rinuncia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nelle zone SCS %1 manca un alimentatore che controlli le cadute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome non valido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il nome è troppo lungo: al massimo %1 caratteri.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il nome contiene caratteri non ammessi.
Caratteri non ammessi: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il nome contiene caratteri non ammessi dalla macchina (solo alfabeto latino).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il nome del file deve avere l&apos;estensione del progetto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome non valido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuova Taglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuova taglia creata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuove dimensioni create.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile ridimensionare la matrice pixel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile ridimensionare il disegno.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutti i passi risultano marcati: impossibile derivare la taglia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto è in Controllo Taglia SCS:
il nuovo progetto sarà in Acquisizione.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile costruire i piani o i comandi della nuova taglia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile costruire i piani delle nuove dimensioni.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le zone SCS non corrispondono alla nuova taglia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile riportare le strisce del motore maglia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile riportare le strisce del dispositivo %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile riportare i comandi di passo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore nella derivazione della taglia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le modifiche fatte non sono state salvate e verranno perse.
Continuare?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regole dei moduli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regole dei moduli non rispettate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elaborazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto verrà rielaborato con i valori predefiniti.
Continuare?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lo scarico non è compatibile con le pinze dei guidafili del pannello.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elaborazione del progetto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I comandi seguenti sono andati persi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alcuni comandi di passo o di striscia sono andati persi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alcuni comandi di passo o di striscia sono stati riportati ai valori predefiniti.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto è stato modificato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano comandi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il passo non ammette il motore maglia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;alimentatore %1 non è in lavoro su questo passo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando Plateau non ammesso al passo %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando Plateau non ammesso su questa macchina.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le camme 7 e 9 si sovrappongono al passo %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando PlatoMot non ammesso al passo %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando PlatoMot non ammesso su questa macchina.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il comando di arresto deve seguire il primo arresto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando non ammesso.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elemento troppo corto: almeno %1 passi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementi troppo vicini: distanza minima %1 passi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gli elementi dello schema non possono sovrapporsi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schema non valido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheletro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spazio insufficiente tra gli elementi: almeno %1 passi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;elemento non può essere allungato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;elemento non può essere accorciato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servono almeno %1 passi liberi sopra l&apos;elemento.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;elemento non può iniziare prima del passo %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheletro non valido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivio progetti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cartella di archivio memorizzata non è tra le cartelle disponibili:
viene usata la prima cartella dell&apos;elenco.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivio progetti.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file comandi manuali &quot;%1&quot; non può essere importato:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file comandi manuali &quot;%1&quot; non è stato salvato:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Al posto di arrivo (ago %1, rango %2) c&apos;è già un comando, che non viene sostituito:
lo spostamento non è stato fatto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il nome contiene caratteri di controllo, di direzione del testo o di fine riga, che non sono ammessi.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QProjectArchive</name>
    <message>
        <source>Impossibile estrarre l&apos;archivio del progetto: cartella mancante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome di file non valido nell&apos;archivio del progetto: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file %1 è un collegamento: non viene sostituito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archivio del progetto contiene %1 file e %2 byte, più di quanti se ne possano estrarre (al massimo %3 file e %4 byte)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cartella archivio %1 contiene %2 file e %3 byte, più di quanti il progetto ne possa portare (al massimo %4 file e %5 byte)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile leggere il file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>è un collegamento, che non viene seguito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>è una cartella: il progetto porta solo i file posti direttamente nella cartella archivio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non è un file ordinario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il nome contiene un carattere non ammesso (\ : * ? &quot; &lt; &gt; | o un carattere di controllo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e altri %1 elementi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cartella archivio %1 contiene elementi che il progetto non può portare con sé; spostali fuori dalla cartella o rinominali, poi salva di nuovo:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il nome è vuoto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il nome indica una cartella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il nome supera i 255 byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il nome contiene il carattere «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il nome contiene un carattere di controllo (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il nome è un percorso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archivio del progetto contiene file il cui nome non può essere dato a un file qui:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e altri %1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file %1 è ripetuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il modulo %1 è ripetuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il modulo %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cartella archivio %1 è un collegamento, che non viene seguito: il progetto porta solo i file della sua cartella. Togli il collegamento, poi salva di nuovo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cartella archivio %1 non è una cartella: il progetto porta solo i file della sua cartella. Togli quanto ne ha preso il posto, poi salva di nuovo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile leggere la cartella archivio %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile leggere la cartella archivio %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file %1 esiste già nella cartella appena creata: non viene sostituito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QProjectDoc</name>
    <message>
        <source>Nessuna cartella macchina: la cartella archivio del progetto non può essere creata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile creare la cartella archivio del progetto in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile aprire la cartella %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cartella archivio %1 è stata sostituita da un collegamento appena creata: il collegamento non viene seguito e l&apos;archivio del progetto resta nel file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QProjectElaborateVellAli</name>
    <message>
        <source>Tipo VellAli sconosciuto: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun progetto da elaborare</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QProjectElaborateVellKnit</name>
    <message>
        <source>Nessun progetto da elaborare</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
