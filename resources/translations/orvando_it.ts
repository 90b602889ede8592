<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="it_IT">
<context>
    <name>ProjectFileRules</name>
    <message>
        <source>Il file %1 è un link simbolico: un progetto non viene scritto attraverso un link.
Scegliere un altro nome.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QArchiveTreeModel</name>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data modifica</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QChildTitleClass</name>
    <message>
        <source>QChildTitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano Cilindro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VellKnit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VellMap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VellShape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano Maglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano Guidafili</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCodedExport</name>
    <message>
        <source>Il codificato è stato salvato in 
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica su USB salvata in 
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile leggere il file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore scrittura file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sfoglia</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCommandPanel</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCommandView</name>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserisci</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgChangeDocSize</name>
    <message>
        <source>Modifica dimensioni disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioni del disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larghezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il N. di ranghi deve essere
divisibile con il N. delle cadute
e non inferiore alla metà dei ranghi disegno </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I comandi che hai inserito sul Piano Automatico saranno eliminati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci    </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgColorAttribute</name>
    <message>
        <source>Blinking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colori disegno: attiva blinking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore %1 - Blink  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proteggi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colori disegno: attiva protezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseleziona
Tutti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona
Tutti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore %1 - Proteggi  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasparenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colori disegno: attiva trasparenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleseziona
Tutti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore %1 - Trasparente  </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgGrhOptChangeDim</name>
    <message>
        <source>Inserisci/Elimina Ranghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>su</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>liberi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserisci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mantieni i colori del rango selezionato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il N. di ranghi deve essere
divisibile con il N. delle cadute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prima di modificare i ranghi attiva la &quot;Modalità Protetta&quot; per non perdere i comandi che hai inserito sul Piano Comandi Automatico</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgGrhOptCoordinate</name>
    <message>
        <source>Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caduta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rango</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nascondi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgGrhOptRuota</name>
    <message>
        <source>Ruota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruotare con il mouse l&apos;area selezionata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota di 90°  in senso antiorario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota di 90° in senso orario       </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota di 180°                           </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gradi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgImport</name>
    <message>
        <source>Importa Disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Da progetto
Orvando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Da file
Bmp/Jpg
Dis/Tpx/Pat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgImportColorsRemap</name>
    <message>
        <source>Importa Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riduzione Colori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorgente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aghi     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destinazione</source>
        <translation type="unfinished"></translation>
    </message>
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
        <source>Riduci a colori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stessi colori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore %1 → colore macchina %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importazione Disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero Colori di riduzione non valido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riduzione colori fallita</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgImportFile</name>
    <message>
        <source>Apri disegno da file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerca in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerca: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrompi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File non trovato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa Disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezionare un progetto dalla lista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezionare un file dalla lista</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgImportOption</name>
    <message>
        <source>Opzioni per l&apos;importazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disegno sorgente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioni utente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mantieni proporzioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioni adattate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adatta aghi/ranghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adatta aghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adatta ranghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioni non valide: %1 aghi x %2 ranghi.
Aghi da 1 a %3, ranghi da 1 a %4, al massimo %5 punti.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgImportPreview</name>
    <message>
        <source>Impossibile aprire il progetto %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteprima importa disegno </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disegno </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il motore di disegno non accetta l&apos;immagine %1 (%2 x %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il disegno del progetto %1 non si può leggere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun disegno da importare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa Disegno</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgImportSelArea</name>
    <message>
        <source>Selezione area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione Area Ellittica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione Area Circolare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione mano libera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione area da colore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione aree da colore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgImportSelColor</name>
    <message>
        <source>Colori</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgLanguageChooserClass</name>
    <message>
        <source>Selezionare la lingua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>American</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgNewProject</name>
    <message>
        <source>Dati Configurazione Macchina </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dettagli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome Progetto: max 8 caratteri per vedere
il nome completo sul display macchina !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diametro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adatta i ranghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup accessori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per attivare il pulsante &apos;Setup accessori&apos;
è necessario compilare tutti i campi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proprietà progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Progetto nuova taglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incompatibilità aghi !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgOrvandoAboutClass</name>
    <message>
        <source>Modulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno dettagli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Più dettagli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prodotto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informazioni...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applicazione ORVANDO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgProjectBrowserConc</name>
    <message>
        <source>Concatenamento progetti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il nome del concatenato &quot;%1&quot; non può essere il nome di un file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica del concatenato non riuscita:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collegamento con la macchina non disponibile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile trasmettere il concatenato alla macchina:
il programma di trasmissione non si avvia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il concatenato %1 è stato trasmesso alla macchina.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La macchina non ha risposto: trasmissione del concatenato non confermata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasmissione del concatenato alla macchina non riuscita:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione!
La Cartella è protetta dal Orvando e non è possibile aggiungere cartelle a questo livello!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cartella %1 non esiste più.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuova Cartella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione!
Il nome &quot;%1&quot; non è valido per una cartella:
non può contenere / \ : né essere . o ..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione!
Esiste già una cartella con questo nome!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione!
La Cartella è protetta dal Orvando e non è possibile rinominare cartelle a questo livello!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rinomina Cartella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operazione di Rinomina directory fallita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione!
Il Progetto sarà eliminato dall&apos;archivio!
Sei sicuro di volerlo eliminare ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file %1 non è nell&apos;archivio dei concatenati.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile eliminare %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione!
La Cartella è protetta dal Orvando e non è possibile cancellarla!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione!
La Cartella sarà eliminata con tutto il suo contenuto!
Sei sicuro di volerla eliminare ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cartella %1 non è stata eliminata del tutto: rimane quanto non si è potuto eliminare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivio corrente dei concatenati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiungi percorso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rimuovi percorso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivio corrente dei progetti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informazioni sui file concatenati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finezza:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diametro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informazioni sui file dei progetti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadute:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aghi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranghi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Concatenamento dei codificati </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabilita modifica contapezzi in macchina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contapezzi generale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usa valori macchina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contapezzi cesta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambio articolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cesta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progetti da concatenare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mgl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuova 
Cartella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rinomina
Cartella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica per Hdd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica per M/c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica per Usb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva il concatenato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Svuota il concatenato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto %1 non si può leggere:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione!
Il concatenato contiene già %1 progetti.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione!
Il Progetto NON è compatibile con i precedenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuovo concatenato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva con nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File comandi concatenati (*.ocn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il concatenato non è stato salvato in %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il concatenato %1 non si può aprire:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il concatenato %1 contiene %2 progetti: se ne possono concatenare al massimo %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il concatenato %1 non si può aprire:
la riga %2 nomina &quot;%3&quot;, che non è il nome di un progetto dell&apos;archivio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri cartella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuovo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il nome %1 contiene un punto prima di %2: il programma del concatenato prende solo il nome che precede il primo punto (%3), lo stesso del concatenato %3%2.
Scegliere un nome senza punti.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cartella %1 non è nell&apos;archivio dei concatenati.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cartella %1 è stata sostituita da un collegamento, che non viene seguito: l&apos;operazione non è stata eseguita.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile aprire la cartella %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgToolSwitchColor</name>
    <message>
        <source>Tool cambio colore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista Operativa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applica cambio colore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>informazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezionare un colore dalla lista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione:
 Associazione colore fallita !!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambio colore non applicabile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDockBuildArt</name>
    <message>
        <source>GENERAZIONE ARTICOLO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano
Maglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mappa
Guidafili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associa
Guidafili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano
Comandi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      Elabora
Associazione Pat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elabora
Articolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elabora Default
      Articolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scarico maglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colori del Piano Cilindro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costruzione articolo : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione: Associazione colori-PAT incompleta!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elaborazione Progetto : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rielaborazione Progetto : %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDockColor</name>
    <message>
        <source>Barra colori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom colori a 24x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom colori a 32x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom colori a 48x</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDockColorLabel</name>
    <message>
        <source>Colore tasto Sinistro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore tasto Destro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDockCommand</name>
    <message>
        <source>Attenzione:
Il piano comandi o le modifiche fatte non sono state applicate al progetto e confermate con OK, continuando verranno perse.
Sei sicuro di voler uscire ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comandi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comandi da disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comandi da step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comandi articolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtro
Comandi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comandi Macchina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun guidafilo associato all&apos;alimentatore selezionato !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Caduta %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinza %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guidafilo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camma Trattenuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camma Scaricato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motore Maglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtro Comandi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C
o
m
a
n
d
i
 
M
a
c
c
h
i
n
a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A
p
p
l
i
c
a</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDockGrhTools</name>
    <message>
        <source>Selezione Area Disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione Area Rettangolare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione Area Ellittica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione Area Circolare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione mano libera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione area da colore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione aree da colore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Penna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linea Retta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linea Curva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rettangolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellisse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerchio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rombo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riempie colore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riempie area selezionata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambio colori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riempie con pattern utente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica Ranghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica Dimensioni Disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sopra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sotto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinistra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione Aree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forme Geometriche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contagocce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tondo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polilinea</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDockInfoGui</name>
    <message>
        <source>GF %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDockInfoSim</name>
    <message>
        <source>Simulazione VellKnit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulazione Rudesco VellMap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulazione Rudesco VellShape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inizio: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDockOverViewClass</name>
    <message>
        <source>Navigazione immagine</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QIMuvoShell</name>
    <message>
        <source>Il processo server sta già eseguendo una richiesta: attendere che finisca.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QImportChain</name>
    <message>
        <source>Importa Disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il disegno non si può portare a %1 aghi x %2 ranghi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memoria insufficiente per un disegno di %1 aghi x %2 ranghi.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QImportSource</name>
    <message>
        <source>Impossibile creare una cartella temporanea per convertire il disegno %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile convertire il disegno %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file %1 non è un&apos;immagine Bmp/Jpg né un disegno Dis/Tpx/Pat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;immagine %1 è troppo grande: %2 x %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile leggere l&apos;immagine %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memoria insufficiente per l&apos;immagine %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non è un file ordinario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file è incompleto: mancano righe dell&apos;immagine</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLumbra</name>
    <message>
        <source>non è un file ordinario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file è più grande di qualsiasi disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file non si può aprire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file non si può leggere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file non si può scrivere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;intestazione è incompleta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larghezza o altezza non valida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>codifica sconosciuta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;elenco dei piani è vuoto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le dimensioni superano quanto i dati del file possono contenere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>memoria insufficiente per il disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;intestazione del piano seguente non viene dopo i dati di questo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i dati finiscono prima del file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la tabella delle righe non corrisponde ai dati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>una sequenza supera la larghezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la riga è più corta della larghezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la riga finisce a metà di una coppia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la dimensione non compressa supera il piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la dimensione compressa supera i dati del file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>una sequenza supera la dimensione non compressa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la posizione dell&apos;elenco dei valori non è valida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;elenco dei valori è troppo lungo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nessun piano da scrivere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tipo di file o codifica sconosciuti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>numero di piani non valido per il tipo di file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le dimensioni superano quanto questo tipo di file contiene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i piani hanno dimensioni diverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il piano non ha tavolozza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file risultante sarebbe troppo grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la larghezza supera quella di una riga BMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>errore sconosciuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>piano %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>riga %1 dall&apos;alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Versione oggetto sconosciuta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dati dell&apos;area trascinata danneggiati</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QOrvandoMainWindow</name>
    <message>
        <source>La cartella indicata con -m non contiene una macchina:
%1
Si prosegue con la cartella macchina memorizzata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile preparare la macchina dimostrativa in
%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ridimensionamento matrice pixel fallito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuovo Progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creazione nuovo Progetto Orvando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri Progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri Progetto esistente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri Ultimo Progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri ultimo Progetto utilizzato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva il progetto su disco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva con nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva il progetto con un nuovo nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi il progetto corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crea nuova taglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concatena progetti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connessione con M/c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connetti alla macchina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help lavorazioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteprima di Stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci dall&apos;applicazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla ultima operazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripristina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripristina ultima operazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sposta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella la selezione corrente e aggiungila agli Appunti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella la selezione corrente negli Appunti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incolla gli Appunti nella selezione corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella la selezione corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perdi area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perdi area selezionata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azzera area selezionata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proprietà progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra Memo progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra Report progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinate disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Griglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore griglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Livello di zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore testo comandi a fascia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona la tua lingua preferita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutti i ranghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona tutti i ranghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutti gli aghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona tutti gli aghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun riempimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riempie con colore tasto sinistro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riempie con colore di foreground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riempie con colore tasto destro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riempie con colore di background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capovolgi Verticale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capovolgi verticale area o disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capovolgi Orizzontale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capovolgi orizzontale area o disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rende larghezza = altezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rende uguali larghezza e altezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota area o disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasla Verticale Orizzontale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasla Verticale Orizzontale area o disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasla Verticale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasla Verticale area o disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasla Orizzontale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasla Orizzontale area o disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propaga in direzione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propaga area selezionata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propaga in tutte le direzioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propaga area selezionata in tutte le direzioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisisce pattern utente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisisce pattern da rettangolo selezionato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestione moduli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasparenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasparenza area o disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proteggi Colori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proteggi Colori disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proteggi Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proteggi Area disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverti Selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverti Selezione disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Togli Selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Togli Selezione disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi la finestra attiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi &amp;Tutto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi tutte le finestre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Affianca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affianca le finestre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sovrapponi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sovrapponi le finestre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prossima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sposta il fuoco sulla prossima finestra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precedente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sposta il fuoco sulla finestra precedente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versione &amp;Orvando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizza la versione del Orvando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Generale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generazione Articolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avvia la Generazione Articolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestione pat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gestione pat del progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modalità Protetta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entra/esce Modalità Protetta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modalità Comandi Liberi bloccati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comandi Liberi locked/unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passa in Modalità &amp;Automatica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modalità comandi automatici</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passa in Modalità Comandi &amp;Liberi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modalità comandi liberi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestione PAT maglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestione pat Mgl del progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associazione PAT maglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associazione pat Mgl del progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report comandi liberi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report comandi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo comandi liberi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa passi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta passi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Importa comandi liberi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa piano cilindro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assegna colori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  X:%1  Y:%2  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è aperto da un altro programma.
Viene aperto in sola lettura: per salvarlo occorre un nuovo nome.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione :
SCS è in Controllo Taglia !!!
Alcune modifiche al progetto non sono possibili !
Per sbloccarle è necessario selezionare:
&quot;Abilita Acquisizione&quot;
ed eliminare l&apos;Acquisizione SCS
Il Controllo Taglia verrà perso !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione :
Il progetto è stato ultimamente codificato in
modalità Piano Comandi Libero !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nel Report del Piano Manuale sono presenti comandi utente.
E&apos; necessario accedere al Piano Manuale per allinearlo al Piano Automatico:
1-Seleziona i comandi presenti nel Report che vuoi recuperare
2-Seleziona &quot;Ok&quot; della finestra Report
3-Seleziona &quot;Applica&quot; poi &quot;Ok&quot; ed infine &quot;Salva&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona Progetto Sorgente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progetti (*.orv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importazione progetto fallita.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importazione progetto fallita.
La macchina del progetto sorgente differisce da quella selezionata nel Orvando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezionare la cartella destinazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è aperto e non può essere sovrascritto.
Scegliere un altro nome.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione:
Esiste già un Progetto con lo stesso nome. Si vuole sovrascriverlo ?
Si=Sovrascrivi  No=Annulla l&apos;operazione di salvataggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importazione progetto terminata con successo.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disegno importato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esportazione completata !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esportazione fallita !
Impossibile scrivere l&apos;immagine nella cartella
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Livello di Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo lavorazione punto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caduta punto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinate disegno del mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinate lavorazione del mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioni relative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensione totale Progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strumenti grafici</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colori Cilindro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colori VellKnit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colori VellMap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colori VellShape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista globale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista Globale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista Sfasata a 4 cadute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista Sfasata a 8 cadute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legenda piano maglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legenda piano guidafili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legenda piano simulazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applicazione Orvando già attiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bianco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rosso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rosso scuro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verde scuro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue scuro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giallo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta scuro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marrone chiaro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyano scuro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grigio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grigio chiaro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visualizza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;pzioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Strumenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Operazioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finestra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associazione pat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestione Comandi Liberi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestione Vell Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un&apos;elaborazione è ancora in corso: attendere che finisca prima di chiudere il programma.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica non riuscita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile attivare il processo server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SendCo Attiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cartella macchina memorizzata non contiene una macchina:
%1
Per questa sessione si usa la macchina dimostrativa; la cartella memorizzata resta impostata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiornamento barra colori fallito !!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica per &amp;Hdd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica programma su Hard Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica per &amp;M/c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica programma e trasmetti alla macchina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica per &amp;Usb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica programma su dispositivo Usb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ridimensionamento del disegno fallito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;immagine non si può codificare come %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moduli (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nessun rettangolo selezionato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il modulo %1 non è stato salvato: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annullata sostituzione modulo %1 sul colore %2 per raggiunto il limite massimo di %3 zone
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prima di entrare nel piano comandi è necessario salvare il progetto !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prima di associare i pat è necessario salvare il progetto !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grassetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corsivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sottolineato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testo orizzontale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testo verticale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri file recente ....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apertura file fallita !!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File salvato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File stampato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla operazione di disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripristina operazione di disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il nome indicato con -n non è quello della macchina nella cartella macchina:
%1
Si prosegue con il nome di macchina memorizzato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvando non può partire: il file %1 nella cartella
%2
non è un file ordinario (è una cartella, una FIFO o un dispositivo).
Toglierlo e avviare di nuovo Orvando.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvando non può partire: il file %1 nella cartella
%2
è un link simbolico, non un file ordinario.
Toglierlo e avviare di nuovo Orvando.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è in una cartella che non può essere scritta:
%2
Viene aperto in sola lettura: per salvarlo occorre un nuovo nome.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il modulo %1 non si può aprire: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il modulo %1 non è stato salvato: il progetto non porta con sé le sottocartelle della cartella archivio %2. Salvalo direttamente nella cartella archivio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un&apos;area è in sospeso sul piano mostrato: i moduli non vengono sostituiti.
Posare l&apos;area (Invio) o perderla (Esc), poi ripetere la sostituzione.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvando non può partire: il file %1 nella cartella
%2
misura %3 byte, più di quanti Orvando ne scriva in un file di impostazioni (al massimo %4).
Toglierlo e avviare di nuovo Orvando.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvando non può partire: il file di blocco %1 nella cartella
%2
non è tenuto da nessun programma, ma non può essere tolto.
Toglierlo e avviare di nuovo Orvando.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le impostazioni di Orvando non possono essere conservate: il file %1 nella cartella
%2
non può essere scritto.
Orvando prosegue, ma quanto scelto (la lingua, le cartelle, la macchina) non sarà ricordato al prossimo avvio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; viene aperto in sola lettura:
%2.
Per salvarlo occorre un nuovo nome, oppure togliere quel file e aprire di nuovo il progetto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è già aperto in un&apos;altra finestra di Orvando, con un altro nome.
Viene aperto in sola lettura: per salvarlo occorre un nuovo nome.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; non può essere sovrascritto:
%2.
Scegliere un altro nome.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I file della cartella d&apos;archivio %1 non sono tornati come erano prima della Modalità Comandi Liberi:
%2
Il progetto sarà salvato con i file come sono ora.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QOrvandoMainWindowClass</name>
    <message>
        <source>QOrvandoMainWindow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QOrvandoMdiAreaClass</name>
    <message>
        <source>QOrvandoMdiArea</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QOrvandoPrompt</name>
    <message>
        <source>Il file %1 esiste già: sostituirlo ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sì</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QOrvandoSplitter</name>
    <message>
        <source>QOrvandoSplitter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QProjectChildWindow</name>
    <message>
        <source>Attenzione!
La Cartella è protetta dal Orvando e non è possibile aggiungere cartelle a questo livello!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comandi Macchina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file non esiste più.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file è danneggiato o non è un progetto di questo programma.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile aprire il progetto
%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile caricare le bitmap !!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva con nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvando Progetti (*.orv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è aperto in un&apos;altra finestra o da un altro programma:
non può essere sovrascritto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrittura progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile scrivere il progetto
%1
%2
Il file precedente non è stato modificato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è stato modificato!.
Vuoi salvare le modifiche fatte ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica Progetto : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile attivare il processo server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generazione codificato terminata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generazione codificato in corso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inizio codifica macchina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo Articolo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programma trasmesso alla macchina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasmissione del programma alla macchina non riuscita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile trovare il file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>programma codificato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasmissione del programma alla macchina avviata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile trasmettere il programma alla macchina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cartella archivio del progetto non è stata preparata.
%1
I file dell&apos;archivio restano nel progetto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;immagine del piano non può essere creata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa Disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il disegno importato non è stato posato: il piano mostrato non è un piano da disegno (Cilindro, VellKnit, VellMap, VellShape).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disegni (*.bmp *.jpg *.dis *.tpx *.pat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file di blocco non può essere creato nella cartella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile salvare il progetto
%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; mostra la vista sfasata e non può essere salvato così:
togliere la vista sfasata e salvare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa Progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteprima di stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa non riuscita: &quot;%1&quot; non accetta la pagina.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cilindro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software ORVANDO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macchina: %1  -  Cadute: %2  -  Finezza: %3  -  Diametro: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progetto: %1  -  Aghi: %2  -  Ranghi: %3  -  Piano: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva nuova taglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile caricare i parametri macchina !!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva nuove dimensioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sfoglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto %1 è protetto: per modificarlo salvarne una copia con un altro nome.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alcune modifiche della modalità comandi liberi non si possono riportare sull&apos;articolo salvato e sono state tolte: sono elencate nel Report comandi liberi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; non può essere salvato con il suo nome:
%2.
Salvarlo con un nuovo nome.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cartella archivio del progetto
%1
non esiste più: il progetto non è stato salvato.
Il progetto non ha ancora un file da cui ripristinarla: i file che conteneva sono persi.
Ricreare la cartella vuota e salvare il progetto senza quei file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cartella archivio del progetto
%1
non esiste più: il progetto non è stato salvato, perché sarebbe stato scritto senza i file dell&apos;archivio (moduli, pattern).
Ripristinare la cartella dal file del progetto
%2
e salvare?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricrea e salva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripristina e salva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cartella archivio del progetto
%1
non può essere ripristinata: %2
Il progetto non è stato salvato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cartella non è nella cartella degli archivi %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impossibile creare la cartella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cartella archivio del progetto non è stata preparata all&apos;apertura: i moduli e i pattern del progetto restano nel file, ma non si possono gestire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cartella archivio del progetto
%1
non esiste più: i moduli e i pattern del progetto non si possono gestire. Al salvataggio si può ripristinarla dal file del progetto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; non è stato salvato dopo la codifica: la modalità della sua ultima codifica (Comandi Liberi o normale) è cambiata e resta da salvare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 è un collegamento, che non viene seguito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>al suo posto è comparso nel frattempo qualcos&apos;altro, che resta com&apos;è</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impossibile creare la cartella: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa non riuscita: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QProjectChildWindowClass</name>
    <message>
        <source>QProjectChildWindow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QProjectCreateSize</name>
    <message>
        <source>Elaborazione Progetto : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le righe da eliminare portano comandi a striscia o l&apos;inizio di una zona SCS: eliminazione rifiutata, il progetto resta com&apos;era.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alcune modifiche della modalità comandi liberi non si possono riportare sul progetto derivato e sono state tolte: sono elencate nel Report comandi liberi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) non nomina più come %4 l&apos;ago %5, rango %6: il progetto derivato non ha quel comando entro cinque aghi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) non è riportato: il progetto derivato ha %4 ranghi.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QProjectFreeModeCommands</name>
    <message>
        <source>Attenzione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il comando non può essere spostato fuori dal disegno: il rango %1 non è tra 1 e %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ago %1, rango %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La modifica non è stata fatta: il guidafilo %1 ha pinze o un&apos;uscita alimentatore del suo numero. Per cambiarne il numero, eliminarlo e inserirlo di nuovo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La modifica non è stata fatta: il guidafilo %1 (%2) usa questa pinza come %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La modifica non è stata fatta: il guidafilo %1 (%2) usa questo punto motore come %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La modifica non è stata fatta: il guidafilo %1 (%2) usa questa pinza, e la sua caduta gli dà la pinza %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La modifica non è stata fatta: il guidafilo %1 (%2) usa questa pinza, e la sua caduta non gli dà una pinza.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>altri %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la pinza %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nessuna pinza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;alimentatore %1 numero %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nessun alimentatore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il guidafilo non è stato inserito: sulla caduta %1 i guidafili %2 (%3) usano %4 e %5; con un&apos;altra scelta cambierebbero anche loro. Lasciare a 0 la pinza e l&apos;alimentatore per usare i loro, o scegliere un altro numero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il guidafilo non è stato inserito: la sua pinza cadrebbe fuori dal disegno, al rango %1 (i ranghi vanno da 1 a %2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QProjectFreeModeManager</name>
    <message>
        <source>il file è danneggiato (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file è della macchina &quot;%1&quot;, il progetto della macchina &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file è della configurazione &quot;%1&quot; (finezza %2, diametro %3), il progetto della configurazione &quot;%4&quot; (finezza %5, diametro %6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file ha %1 aghi, il progetto %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file ha %1 cadute, il progetto %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ranghi non formano passi di %2 cadute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le celle maglia non corrispondono a %1 ranghi di %2 aghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le informazioni maglia non corrispondono a %1 ranghi di %2 aghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un comando punto è fuori dai ranghi del file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un comando alimentatore è fuori dai ranghi del file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un comando di passo è fuori dai passi del file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>una striscia è fuori dai passi del file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le associazioni dei passi sono più dei passi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>indice di associazione %1 non valido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva con nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File comandi manuali (*.ofm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file non è leggibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i passi %1-%2 non sono nel progetto (%3 passi) o nel file (%4 passi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caduta %1 non valida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caduta %1 - Gdf %2 - Pinza %3 %4 - Ago %5 - Rango %6
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caduta %1 - Gdf %2 - %3 %4 - Ago %5 - Rango %6
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cartella non può essere letta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cartella archivio del progetto non è disponibile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: esiste già</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I moduli importati non sono stati scritti nella cartella d&apos;archivio %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importazione passi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il comando alimentatore %1 (ago %2, rango %3) non nomina più come %4 l&apos;ago %5, rango %6: %7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) non nomina più come %4 l&apos;ago %5, rango %6: %7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lì non c&apos;è più il comando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il comando lì non lo nomina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il comando importato lì non lo nomina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla importazione:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QProjectScsManager</name>
    <message>
        <source>Un&apos;acquisizione SCS è già in corso.
Attendere che sia conclusa prima di importarne un&apos;altra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona Archivio Usb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun collegamento con il processo server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programma %1 non trovato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore ricezione dati acquisizione dalla macchina.
Impossibile eseguire l&apos;importazione !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Out ricezione dati acquisizione dalla macchina.
Impossibile eseguire l&apos;importazione !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCS Importa Acquisizione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 non trovato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisizione importata: le zone SCS sono in controllo taglia</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QProjectView</name>
    <message>
        <source>  X:%1  Y:%2  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo bitmap nulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo bitmap nulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Taglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taglia il comando Taglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inserisci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserisci il comando Inserisci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia il comando Copia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;ncolla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incolla il comando Incolla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Elimina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elimina il comando Elimina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sposta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sposta il comando Sposta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guidafili Caduta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserimento camme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In una zona a 4 cadute non è possibile inserire camme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione:
 Nessun VellMap abbinato ai GF della caduta!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Rango:%1 - Ago:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 - Gdf %2 - %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> VellMap: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> + Offset Colore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> + Offset movimento GDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: Quota Uncini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 - Gf:%2 - Relax: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VellKnit- Quota: %1%2 - Cad:%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VellMap n:%1 - Grammatura:%2 - Cad:%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VellShape n:%1 - Grammatura:%2 - Cad: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;area trascinata appartiene a un&apos;altra macchina o configurazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;area trascinata appartiene a un altro piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;area trascinata contiene colori non usati nel disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;area trascinata non è più disponibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione:
Le zone contrassegnate sono protette !
Selezionare una zona non protetta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un Bordo deve essere almeno di %1 passi !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSchemeView</name>
    <message>
        <source>Linee: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocchi: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passi: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QScsView</name>
    <message>
        <source>Zona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dettagli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserisci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione:
 Nell&apos;ultimo passo del disegno:
 -NON è possibile inserire una zona SCS!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione:
 Tra due zone SCS ci deve essere:
 -Almeno 1 passo di distanza!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSideColumnFrame</name>
    <message>
        <source>Il progetto è protetto:
schema, scheletro e zone SCS non si possono modificare.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSkelView</name>
    <message>
        <source>Passi: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guidafilo uncini: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rientro par. uncini </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ritardo : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doppio carico uncini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carico uncini semplice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passo fine ^ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passo inizio v </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passo fine v </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passo inizio ^ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
