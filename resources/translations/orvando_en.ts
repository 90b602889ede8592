<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>ProjectFileRules</name>
    <message>
        <source>Il file %1 è un link simbolico: un progetto non viene scritto attraverso un link.
Scegliere un altro nome.</source>
        <translation>The file %1 is a symbolic link: a project is not written through a link.
Choose another name.</translation>
    </message>
</context>
<context>
    <name>QArchiveTreeModel</name>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Data modifica</source>
        <translation>Date Modified</translation>
    </message>
</context>
<context>
    <name>QBuildArtColourRow</name>
    <message>
        <source>Colore %1</source>
        <translation type="vanished">Colour %1</translation>
    </message>
    <message>
        <source>- nessun modulo -</source>
        <translation type="vanished">- no module -</translation>
    </message>
    <message>
        <source>%1 (nuovo modulo)</source>
        <translation type="vanished">%1 (new module)</translation>
    </message>
    <message>
        <source>Il modulo %1 non può essere scritto: %2</source>
        <translation type="vanished">The module %1 cannot be written: %2</translation>
    </message>
</context>
<context>
    <name>QChildTitleClass</name>
    <message>
        <source>QChildTitle</source>
        <translation>QChildTitle</translation>
    </message>
    <message>
        <source>Piano Cilindro</source>
        <translation>Cylinder Plane</translation>
    </message>
    <message>
        <source>VellKnit</source>
        <translation>VellKnit</translation>
    </message>
    <message>
        <source>VellMap</source>
        <translation>VellMap</translation>
    </message>
    <message>
        <source>VellShape</source>
        <translation>VellShape</translation>
    </message>
    <message>
        <source>Piano Maglia</source>
        <translation>Stitch Plane</translation>
    </message>
    <message>
        <source>Piano Guidafili</source>
        <translation>Yarn Guide Plane</translation>
    </message>
</context>
<context>
    <name>QCodedExport</name>
    <message>
        <source>Il codificato è stato salvato in 
%1</source>
        <translation>The coded program was saved in 
%1</translation>
    </message>
    <message>
        <source>Codifica su USB salvata in 
%1</source>
        <translation>USB codification saved in 
%1</translation>
    </message>
    <message>
        <source>Impossibile leggere il file %1</source>
        <translation>Cannot read the file %1</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="vanished">Browse</translation>
    </message>
    <message>
        <source>Errore</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Errore scrittura file</source>
        <translation>File write error</translation>
    </message>
    <message>
        <source>Sfoglia</source>
        <translation>Browse</translation>
    </message>
</context>
<context>
    <name>QCommandPanel</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>QCommandView</name>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Modifica Range</source>
        <translation>Edit Range</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Inserisci</source>
        <translation>Insert</translation>
    </message>
</context>
<context>
    <name>QDlgChangeDocSize</name>
    <message>
        <source>Modifica dimensioni disegno</source>
        <translation>Change drawing size</translation>
    </message>
    <message>
        <source>Dimensioni del disegno</source>
        <translation>Drawing size</translation>
    </message>
    <message>
        <source>Larghezza</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Il N. di ranghi deve essere
divisibile con il N. delle cadute
e non inferiore alla metà dei ranghi disegno </source>
        <translation>The number of ranks must be
divisible by the number of feeds
and not less than half the drawing ranks </translation>
    </message>
    <message>
        <source>I comandi che hai inserito sul Piano Automatico saranno eliminati</source>
        <translation>The commands you inserted on the Automatic Plane will be deleted</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Help  </translation>
    </message>
    <message>
        <source>Esci    </source>
        <translation>Exit    </translation>
    </message>
</context>
<context>
    <name>QDlgColorAttribute</name>
    <message>
        <source>Blinking</source>
        <translation>Blinking</translation>
    </message>
    <message>
        <source>Colori disegno: attiva blinking</source>
        <translation>Drawing colours: turn on blinking</translation>
    </message>
    <message>
        <source>Colore %1 - Blink  </source>
        <translation>Colour %1 - Blink  </translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Help  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>Exit   </translation>
    </message>
    <message>
        <source>Proteggi</source>
        <translation>Protect</translation>
    </message>
    <message>
        <source>Colori disegno: attiva protezione</source>
        <translation>Drawing colours: turn on protection</translation>
    </message>
    <message>
        <source>Deseleziona
Tutti</source>
        <translation>Deselect
All</translation>
    </message>
    <message>
        <source>Seleziona
Tutti</source>
        <translation>Select
All</translation>
    </message>
    <message>
        <source>Colore %1 - Proteggi  </source>
        <translation>Colour %1 - Protect  </translation>
    </message>
    <message>
        <source>Trasparenza</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Colori disegno: attiva trasparenza</source>
        <translation>Drawing colours: turn on transparency</translation>
    </message>
    <message>
        <source>Deleseziona
Tutti</source>
        <translation>Deselect
All</translation>
    </message>
    <message>
        <source>Colore %1 - Trasparente  </source>
        <translation>Colour %1 - Transparent  </translation>
    </message>
</context>
<context>
    <name>QDlgGrhOptChangeDim</name>
    <message>
        <source>Inserisci/Elimina Ranghi</source>
        <translation>Insert/Delete Ranks</translation>
    </message>
    <message>
        <source>su</source>
        <translation>of</translation>
    </message>
    <message>
        <source>liberi</source>
        <translation>free</translation>
    </message>
    <message>
        <source>Inserisci</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Mantieni i colori del rango selezionato</source>
        <translation>Keep the colours of the selected rank</translation>
    </message>
    <message>
        <source>Il N. di ranghi deve essere
divisibile con il N. delle cadute</source>
        <translation>The number of ranks must be
divisible by the number of feeds</translation>
    </message>
    <message>
        <source>Esci    </source>
        <translation>Exit    </translation>
    </message>
    <message>
        <source>Prima di modificare i ranghi attiva la &quot;Modalità Protetta&quot; per non perdere i comandi che hai inserito sul Piano Comandi Automatico</source>
        <translation>Before changing the ranks turn on &quot;Protected Mode&quot; so as not to lose the commands you inserted on the Automatic Command Plane</translation>
    </message>
</context>
<context>
    <name>QDlgGrhOptCoordinate</name>
    <message>
        <source>Coordinate</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>Caduta</source>
        <translation>Feed</translation>
    </message>
    <message>
        <source>Passo</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Rango</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Ago</source>
        <translation>Needle</translation>
    </message>
    <message>
        <source>Grado</source>
        <translation>Degree</translation>
    </message>
    <message>
        <source>Nascondi</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Help  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>Exit   </translation>
    </message>
</context>
<context>
    <name>QDlgGrhOptRuota</name>
    <message>
        <source>Ruota</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Ruotare con il mouse l&apos;area selezionata</source>
        <translation>Turn the selected area with the mouse</translation>
    </message>
    <message>
        <source>Ruota di 90°  in senso antiorario</source>
        <translation>Rotate by 90° counter-clockwise</translation>
    </message>
    <message>
        <source>Ruota di 90° in senso orario       </source>
        <translation>Rotate by 90° clockwise       </translation>
    </message>
    <message>
        <source>Ruota di 180°                           </source>
        <translation>Rotate by 180°                           </translation>
    </message>
    <message>
        <source>Angolo</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>gradi</source>
        <translation>deg.</translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Help  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>Exit   </translation>
    </message>
</context>
<context>
    <name>QDlgImport</name>
    <message>
        <source>Importa Disegno</source>
        <translation>Import Drawing</translation>
    </message>
    <message>
        <source>Da progetto
Orvando</source>
        <translation>From Orvando
project</translation>
    </message>
    <message>
        <source>Da file
Bmp/Jpg
Dis/Tpx/Pat</source>
        <translation>From file
Bmp/Jpg
Dis/Tpx/Pat</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Help  </translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>QDlgImportColorsRemap</name>
    <message>
        <source>Importa Piano</source>
        <translation>Import Plane</translation>
    </message>
    <message>
        <source>Riduzione Colori</source>
        <translation>Colour Reduction</translation>
    </message>
    <message>
        <source>Sorgente</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Aghi     </source>
        <translation>Needles  </translation>
    </message>
    <message>
        <source>Ranghi</source>
        <translation>Ranks</translation>
    </message>
    <message>
        <source>Destinazione</source>
        <translation>Destination</translation>
    </message>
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
        <source>Riduci a colori</source>
        <translation>Reduce colours</translation>
    </message>
    <message>
        <source>Stessi colori</source>
        <translation>Same colours</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Help  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>Exit   </translation>
    </message>
    <message>
        <source>Colore %1 → colore macchina %2</source>
        <translation>Colour %1 → machine colour %2</translation>
    </message>
    <message>
        <source>Importazione Disegno</source>
        <translation>Drawing Import</translation>
    </message>
    <message>
        <source>Numero Colori di riduzione non valido</source>
        <translation>Invalid number of reduction colours</translation>
    </message>
    <message>
        <source>Riduzione colori fallita</source>
        <translation>Colour reduction failed</translation>
    </message>
</context>
<context>
    <name>QDlgImportFile</name>
    <message>
        <source>Apri disegno da file</source>
        <translation>Open drawing from file</translation>
    </message>
    <message>
        <source>Cerca in:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Cerca: </source>
        <translation>Find: </translation>
    </message>
    <message>
        <source>Interrompi</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Help  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>Exit   </translation>
    </message>
    <message>
        <source>Orvando</source>
        <translation>Orvando</translation>
    </message>
    <message>
        <source>File non trovato</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Importa Disegno</source>
        <translation>Import Drawing</translation>
    </message>
    <message>
        <source>Selezionare un progetto dalla lista</source>
        <translation>Select a project from the list</translation>
    </message>
    <message>
        <source>Selezionare un file dalla lista</source>
        <translation>Select a file from the list</translation>
    </message>
</context>
<context>
    <name>QDlgImportOption</name>
    <message>
        <source>Opzioni per l&apos;importazione</source>
        <translation>Import options</translation>
    </message>
    <message>
        <source>Disegno sorgente</source>
        <translation>Source drawing</translation>
    </message>
    <message>
        <source>Aghi</source>
        <translation>Needles</translation>
    </message>
    <message>
        <source>Ranghi</source>
        <translation>Ranks</translation>
    </message>
    <message>
        <source>Dimensioni utente</source>
        <translation>User size</translation>
    </message>
    <message>
        <source>Mantieni proporzioni</source>
        <translation>Keep proportions</translation>
    </message>
    <message>
        <source>Dimensioni adattate</source>
        <translation>Fitted size</translation>
    </message>
    <message>
        <source>Adatta aghi/ranghi</source>
        <translation>Fit needles/ranks</translation>
    </message>
    <message>
        <source>Adatta aghi</source>
        <translation>Fit needles</translation>
    </message>
    <message>
        <source>Adatta ranghi</source>
        <translation>Fit ranks</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Help  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>Exit   </translation>
    </message>
    <message>
        <source>Dimensioni non valide: %1 aghi x %2 ranghi.
Aghi da 1 a %3, ranghi da 1 a %4, al massimo %5 punti.</source>
        <translation>Invalid size: %1 needles x %2 ranks.
Needles from 1 to %3, ranks from 1 to %4, at most %5 stitches.</translation>
    </message>
</context>
<context>
    <name>QDlgImportPreview</name>
    <message>
        <source>Impossibile aprire il progetto %1:
%2</source>
        <translation>Cannot open the project %1:
%2</translation>
    </message>
    <message>
        <source>Anteprima importa disegno </source>
        <translation>Import drawing preview </translation>
    </message>
    <message>
        <source>Finezza</source>
        <translation>Gauge</translation>
    </message>
    <message>
        <source>Cadute</source>
        <translation>Feeds</translation>
    </message>
    <message>
        <source>Aghi</source>
        <translation>Needles</translation>
    </message>
    <message>
        <source>Ranghi</source>
        <translation>Ranks</translation>
    </message>
    <message>
        <source>Disegno </source>
        <translation>Drawing </translation>
    </message>
    <message>
        <source>Area   </source>
        <translation>Area   </translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Help  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>Exit   </translation>
    </message>
    <message>
        <source>Il motore di disegno non accetta l&apos;immagine %1 (%2 x %3)</source>
        <translation>The drawing engine does not accept the picture %1 (%2 x %3)</translation>
    </message>
    <message>
        <source>Il disegno del progetto %1 non si può leggere</source>
        <translation>The drawing of project %1 cannot be read</translation>
    </message>
    <message>
        <source>Nessun disegno da importare.</source>
        <translation>No drawing to import.</translation>
    </message>
    <message>
        <source>Importa Disegno</source>
        <translation>Import Drawing</translation>
    </message>
</context>
<context>
    <name>QDlgImportSelArea</name>
    <message>
        <source>Selezione area</source>
        <translation>Area selection</translation>
    </message>
    <message>
        <source>Finezza</source>
        <translation>Gauge</translation>
    </message>
    <message>
        <source>Aghi</source>
        <translation>Needles</translation>
    </message>
    <message>
        <source>Ranghi</source>
        <translation>Ranks</translation>
    </message>
    <message>
        <source>Cadute</source>
        <translation>Feeds</translation>
    </message>
    <message>
        <source>Selezione Area Ellittica</source>
        <translation>Elliptical Area Selection</translation>
    </message>
    <message>
        <source>Selezione Area Circolare</source>
        <translation>Circular Area Selection</translation>
    </message>
    <message>
        <source>Selezione mano libera</source>
        <translation>Freehand selection</translation>
    </message>
    <message>
        <source>Selezione area da colore</source>
        <translation>Area selection by colour</translation>
    </message>
    <message>
        <source>Selezione aree da colore</source>
        <translation>Areas selection by colour</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Help  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>Exit   </translation>
    </message>
</context>
<context>
    <name>QDlgImportSelColor</name>
    <message>
        <source>Colori</source>
        <translation>Colours</translation>
    </message>
</context>
<context>
    <name>QDlgLanguageChooserClass</name>
    <message>
        <source>Selezionare la lingua</source>
        <translation>Select the language</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>American</source>
        <translation>American</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
</context>
<context>
    <name>QDlgNewProject</name>
    <message>
        <source>Dati Configurazione Macchina </source>
        <translation>Machine Configuration Data </translation>
    </message>
    <message>
        <source>Dettagli</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Nome Progetto: max 8 caratteri per vedere
il nome completo sul display macchina !</source>
        <translation>Project name: at most 8 characters to see
the full name on the machine display!</translation>
    </message>
    <message>
        <source>Nome progetto</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Cadute</source>
        <translation>Feeds</translation>
    </message>
    <message>
        <source>Finezza</source>
        <translation>Gauge</translation>
    </message>
    <message>
        <source>Diametro</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Aghi</source>
        <translation>Needles</translation>
    </message>
    <message>
        <source>Adatta i ranghi</source>
        <translation>Fit the ranks</translation>
    </message>
    <message>
        <source>Setup accessori</source>
        <translation>Accessory setup</translation>
    </message>
    <message>
        <source>Help </source>
        <translation>Help </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>Exit   </translation>
    </message>
    <message>
        <source>Setup Progetto</source>
        <translation>Project Setup</translation>
    </message>
    <message>
        <source>%1%2%3</source>
        <translation>%1%2%3</translation>
    </message>
    <message>
        <source>Per attivare il pulsante &apos;Setup accessori&apos;
è necessario compilare tutti i campi</source>
        <translation>To enable the &apos;Accessory setup&apos; button
all fields must be filled in</translation>
    </message>
    <message>
        <source>Proprietà progetto</source>
        <translation>Project properties</translation>
    </message>
    <message>
        <source>Setup Progetto nuova taglia</source>
        <translation>New Size Project Setup</translation>
    </message>
    <message>
        <source>Incompatibilità aghi !</source>
        <translation>Needle mismatch!</translation>
    </message>
</context>
<context>
    <name>QDlgOrvandoAboutClass</name>
    <message>
        <source>Modulo</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Versione</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="vanished">Product</translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="vanished">About...</translation>
    </message>
    <message>
        <source>ORVANDO Application</source>
        <translation type="vanished">ORVANDO Application</translation>
    </message>
    <message>
        <source>Meno dettagli</source>
        <translation>Fewer details</translation>
    </message>
    <message>
        <source>Più dettagli</source>
        <translation>More details</translation>
    </message>
    <message>
        <source>Prodotto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Informazioni...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Applicazione ORVANDO</source>
        <translation>ORVANDO Application</translation>
    </message>
</context>
<context>
    <name>QDlgProjectBrowserConc</name>
    <message>
        <source>Concatenamento progetti</source>
        <translation>Project chaining</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="vanished">Open Directory</translation>
    </message>
    <message>
        <source>Errore</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Il nome del concatenato &quot;%1&quot; non può essere il nome di un file.</source>
        <translation>The chain&apos;s name &quot;%1&quot; cannot be a file name.</translation>
    </message>
    <message>
        <source>Codifica del concatenato non riuscita:
%1</source>
        <translation>Coding the chain failed:
%1</translation>
    </message>
    <message>
        <source>Collegamento con la macchina non disponibile.</source>
        <translation>The link to the machine is not available.</translation>
    </message>
    <message>
        <source>Impossibile trasmettere il concatenato alla macchina:
il programma di trasmissione non si avvia.</source>
        <translation>Cannot send the chain to the machine:
the transfer program does not start.</translation>
    </message>
    <message>
        <source>Il concatenato %1 è stato trasmesso alla macchina.</source>
        <translation>The chain %1 was sent to the machine.</translation>
    </message>
    <message>
        <source>La macchina non ha risposto: trasmissione del concatenato non confermata.</source>
        <translation>The machine did not answer: the sending of the chain is not confirmed.</translation>
    </message>
    <message>
        <source>Trasmissione del concatenato alla macchina non riuscita:
%1</source>
        <translation>Sending the chain to the machine failed:
%1</translation>
    </message>
    <message>
        <source>Attenzione!
La Cartella è protetta dal Orvando e non è possibile aggiungere cartelle a questo livello!</source>
        <translation>Warning!
The folder is protected by Orvando: no folder can be added at this level!</translation>
    </message>
    <message>
        <source>La cartella %1 non esiste più.</source>
        <translation>The folder %1 no longer exists.</translation>
    </message>
    <message>
        <source>Nuova Cartella</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>Attenzione!
Il nome &quot;%1&quot; non è valido per una cartella:
non può contenere / \ : né essere . o ..</source>
        <translation>Warning!
The name &quot;%1&quot; is not valid for a folder:
it cannot hold / \ : nor be . or ..</translation>
    </message>
    <message>
        <source>Attenzione!
Esiste già una cartella con questo nome!</source>
        <translation>Warning!
A folder of this name already exists!</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1.</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>Attenzione!
La Cartella è protetta dal Orvando e non è possibile rinominare cartelle a questo livello!</source>
        <translation>Warning!
The folder is protected by Orvando: no folder can be renamed at this level!</translation>
    </message>
    <message>
        <source>Rinomina Cartella</source>
        <translation>Rename Folder</translation>
    </message>
    <message>
        <source>Operazione di Rinomina directory fallita</source>
        <translation>Renaming the folder failed</translation>
    </message>
    <message>
        <source>Attenzione!
Il Progetto sarà eliminato dall&apos;archivio!
Sei sicuro di volerlo eliminare ?</source>
        <translation>Warning!
The project will be deleted from the archive!
Are you sure you want to delete it?</translation>
    </message>
    <message>
        <source>Il file %1 non è nell&apos;archivio dei concatenati.</source>
        <translation>The file %1 is not in the chain archive.</translation>
    </message>
    <message>
        <source>Impossibile eliminare %1:
%2</source>
        <translation>Cannot delete %1:
%2</translation>
    </message>
    <message>
        <source>Attenzione!
La Cartella è protetta dal Orvando e non è possibile cancellarla!</source>
        <translation>Warning!
The folder is protected by Orvando and cannot be deleted!</translation>
    </message>
    <message>
        <source>Attenzione!
La Cartella sarà eliminata con tutto il suo contenuto!
Sei sicuro di volerla eliminare ?</source>
        <translation>Warning!
The folder will be deleted with all it holds!
Are you sure you want to delete it?</translation>
    </message>
    <message>
        <source>La cartella %1 non è stata eliminata del tutto: rimane quanto non si è potuto eliminare.</source>
        <translation>The folder %1 was not wholly deleted: what could not be deleted remains.</translation>
    </message>
    <message>
        <source>Archivio corrente dei concatenati</source>
        <translation>Current chain archive</translation>
    </message>
    <message>
        <source>Aggiungi percorso</source>
        <translation>Add path</translation>
    </message>
    <message>
        <source>Rimuovi percorso</source>
        <translation>Remove path</translation>
    </message>
    <message>
        <source>Archivio corrente dei progetti</source>
        <translation>Current project archive</translation>
    </message>
    <message>
        <source>Informazioni sui file concatenati</source>
        <translation>Chain file information</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Finezza:</source>
        <translation>Gauge:</translation>
    </message>
    <message>
        <source>Diametro:</source>
        <translation>Diameter:</translation>
    </message>
    <message>
        <source>Informazioni sui file dei progetti</source>
        <translation>Project file information</translation>
    </message>
    <message>
        <source>Cadute:</source>
        <translation>Feeds:</translation>
    </message>
    <message>
        <source>Aghi:</source>
        <translation>Needles:</translation>
    </message>
    <message>
        <source>Ranghi:</source>
        <translation>Ranks:</translation>
    </message>
    <message>
        <source> Concatenamento dei codificati </source>
        <translation> Chaining of coded programs </translation>
    </message>
    <message>
        <source>Disabilita modifica contapezzi in macchina</source>
        <translation>Lock the piece counters on the machine</translation>
    </message>
    <message>
        <source>Contapezzi generale</source>
        <translation>General piece counter</translation>
    </message>
    <message>
        <source>Usa valori macchina</source>
        <translation>Use machine values</translation>
    </message>
    <message>
        <source>Programmati</source>
        <translation>Programmed</translation>
    </message>
    <message>
        <source>Operazione</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Contapezzi cesta</source>
        <translation>Bag piece counter</translation>
    </message>
    <message>
        <source>Cambio articolo</source>
        <translation>Article change</translation>
    </message>
    <message>
        <source>Cesta</source>
        <translation>Bag</translation>
    </message>
    <message>
        <source>Progetti da concatenare</source>
        <translation>Projects to chain</translation>
    </message>
    <message>
        <source>Mgl</source>
        <translation>Stitch</translation>
    </message>
    <message>
        <source>Ali</source>
        <translation>Feed</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Help  </translation>
    </message>
    <message>
        <source>Nuova 
Cartella</source>
        <translation>New 
Folder</translation>
    </message>
    <message>
        <source>Rinomina
Cartella</source>
        <translation>Rename
Folder</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>New</source>
        <translation type="vanished">New</translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>Exit   </translation>
    </message>
    <message>
        <source>Codifica per Hdd</source>
        <translation>Code for the hard disk</translation>
    </message>
    <message>
        <source>Codifica per M/c</source>
        <translation>Code for the machine</translation>
    </message>
    <message>
        <source>Codifica per Usb</source>
        <translation>Code for USB</translation>
    </message>
    <message>
        <source>Salva il concatenato</source>
        <translation>Save the chain</translation>
    </message>
    <message>
        <source>Svuota il concatenato</source>
        <translation>Empty the chain</translation>
    </message>
    <message>
        <source>Il progetto %1 non si può leggere:
%2</source>
        <translation>The project %1 cannot be read:
%2</translation>
    </message>
    <message>
        <source>Attenzione!
Il concatenato contiene già %1 progetti.</source>
        <translation>Warning!
The chain already holds %1 projects.</translation>
    </message>
    <message>
        <source>Attenzione!
Il Progetto NON è compatibile con i precedenti</source>
        <translation>Warning!
The project is NOT compatible with the previous ones</translation>
    </message>
    <message>
        <source>Nuovo concatenato</source>
        <translation>New chain</translation>
    </message>
    <message>
        <source>Salva con nome</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>File comandi concatenati (*.ocn)</source>
        <translation>Chained command files (*.ocn)</translation>
    </message>
    <message>
        <source>Il concatenato non è stato salvato in %1:
%2</source>
        <translation>The chain was not saved in %1:
%2</translation>
    </message>
    <message>
        <source>Il concatenato %1 non si può aprire:
%2</source>
        <translation>The chain %1 cannot be opened:
%2</translation>
    </message>
    <message>
        <source>Il concatenato %1 contiene %2 progetti: se ne possono concatenare al massimo %3.</source>
        <translation>The chain %1 holds %2 projects: at most %3 can be chained.</translation>
    </message>
    <message>
        <source>Il concatenato %1 non si può aprire:
la riga %2 nomina &quot;%3&quot;, che non è il nome di un progetto dell&apos;archivio.</source>
        <translation>The chain %1 cannot be opened:
row %2 names &quot;%3&quot;, which is not the name of a project of the archive.</translation>
    </message>
    <message>
        <source>Apri cartella</source>
        <translation>Open Directory</translation>
    </message>
    <message>
        <source>Nuovo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Il nome %1 contiene un punto prima di %2: il programma del concatenato prende solo il nome che precede il primo punto (%3), lo stesso del concatenato %3%2.
Scegliere un nome senza punti.</source>
        <translation>The name %1 holds a dot before %2: the concatenation&apos;s program takes only the name before the first dot (%3), the same as the concatenation %3%2.
Choose a name without dots.</translation>
    </message>
    <message>
        <source>La cartella %1 non è nell&apos;archivio dei concatenati.</source>
        <translation>The folder %1 is not in the concatenation archive.</translation>
    </message>
    <message>
        <source>La cartella %1 è stata sostituita da un collegamento, che non viene seguito: l&apos;operazione non è stata eseguita.</source>
        <translation>The folder %1 has been replaced by a link, which is not followed: the operation was not carried out.</translation>
    </message>
    <message>
        <source>Impossibile aprire la cartella %1:
%2</source>
        <translation>Cannot open the folder %1:
%2</translation>
    </message>
</context>
<context>
    <name>QDlgToolSwitchColor</name>
    <message>
        <source>Tool cambio colore</source>
        <translation>Colour change tool</translation>
    </message>
    <message>
        <source>Vista Operativa</source>
        <translation>Working View</translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Applica cambio colore</source>
        <translation>Apply colour change</translation>
    </message>
    <message>
        <source>Help </source>
        <translation>Help </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>Exit   </translation>
    </message>
    <message>
        <source>informazione</source>
        <translation>information</translation>
    </message>
    <message>
        <source>Selezionare un colore dalla lista</source>
        <translation>Select a colour from the list</translation>
    </message>
    <message>
        <source>Attenzione:
 Associazione colore fallita !!</source>
        <translation>Warning:
 Colour association failed!!</translation>
    </message>
    <message>
        <source>Cambio colore non applicabile</source>
        <translation>Colour change not applicable</translation>
    </message>
</context>
<context>
    <name>QDockBuildArt</name>
    <message>
        <source>GENERAZIONE ARTICOLO</source>
        <translation>ARTICLE BUILD</translation>
    </message>
    <message>
        <source>Piano
Maglia</source>
        <translation>Stitch
plane</translation>
    </message>
    <message>
        <source>Mappa
Guidafili</source>
        <translation>Yarn-guide
map</translation>
    </message>
    <message>
        <source>Associa
Guidafili</source>
        <translation>Associate
yarn guides</translation>
    </message>
    <message>
        <source>Piano
Comandi</source>
        <translation>Command
plane</translation>
    </message>
    <message>
        <source>      Elabora
Associazione Pat</source>
        <translation>   Elaborate
PAT association</translation>
    </message>
    <message>
        <source>Elabora
Articolo</source>
        <translation>Elaborate
article</translation>
    </message>
    <message>
        <source>Elabora Default
      Articolo</source>
        <translation>Default elaboration
      of article</translation>
    </message>
    <message>
        <source>Scarico maglia</source>
        <translation>Stitch take-down</translation>
    </message>
    <message>
        <source>Colori del Piano Cilindro</source>
        <translation>Colours of the cylinder plane</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Salva  </source>
        <translation>Save  </translation>
    </message>
    <message>
        <source>Esci    </source>
        <translation>Exit    </translation>
    </message>
    <message>
        <source>Costruzione articolo : </source>
        <translation>Article build : </translation>
    </message>
    <message>
        <source>Attenzione: Associazione colori-PAT incompleta!</source>
        <translation>Warning: colour-PAT association incomplete!</translation>
    </message>
    <message>
        <source>Elaborazione Progetto : %1</source>
        <translation>Elaborating project : %1</translation>
    </message>
    <message>
        <source>Rielaborazione Progetto : %1</source>
        <translation>Re-elaborating project : %1</translation>
    </message>
</context>
<context>
    <name>QDockColor</name>
    <message>
        <source>Barra colori</source>
        <translation>Colour bar</translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Zoom colori a 24x</source>
        <translation>Colour zoom at 24x</translation>
    </message>
    <message>
        <source>X2</source>
        <translation>X2</translation>
    </message>
    <message>
        <source>Zoom colori a 32x</source>
        <translation>Colour zoom at 32x</translation>
    </message>
    <message>
        <source>X4</source>
        <translation>X4</translation>
    </message>
    <message>
        <source>Zoom colori a 48x</source>
        <translation>Colour zoom at 48x</translation>
    </message>
</context>
<context>
    <name>QDockColorLabel</name>
    <message>
        <source>Colore tasto Sinistro</source>
        <translation>Left-button colour</translation>
    </message>
    <message>
        <source>Colore tasto Destro</source>
        <translation>Right-button colour</translation>
    </message>
</context>
<context>
    <name>QDockCommand</name>
    <message>
        <source>Attenzione:
Il piano comandi o le modifiche fatte non sono state applicate al progetto e confermate con OK, continuando verranno perse.
Sei sicuro di voler uscire ?</source>
        <translation>Warning:
The command plane or the changes made have not been applied to the project and confirmed with OK; if you continue they will be lost.
Are you sure you want to leave?</translation>
    </message>
    <message>
        <source>Applica</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation type="vanished">Exit</translation>
    </message>
    <message>
        <source>Comandi</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Comandi da disegno</source>
        <translation>Drawing commands</translation>
    </message>
    <message>
        <source>Comandi da step</source>
        <translation>Step commands</translation>
    </message>
    <message>
        <source>Comandi articolo</source>
        <translation>Article commands</translation>
    </message>
    <message>
        <source>Filtro
Comandi</source>
        <translation>Command
Filter</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Help  </translation>
    </message>
    <message>
        <source>Comandi Macchina</source>
        <translation>Machine Commands</translation>
    </message>
    <message>
        <source>Nessun guidafilo associato all&apos;alimentatore selezionato !</source>
        <translation>No yarn guide associated with the selected feeder!</translation>
    </message>
    <message>
        <source> - Caduta %1</source>
        <translation> - Feed %1</translation>
    </message>
    <message>
        <source>Pinza %1</source>
        <translation>Clamp %1</translation>
    </message>
    <message>
        <source>Guidafilo %1</source>
        <translation>Yarn guide %1</translation>
    </message>
    <message>
        <source>Camma Trattenuto</source>
        <translation>Tuck Cam</translation>
    </message>
    <message>
        <source>Camma Scaricato</source>
        <translation>Knock-over Cam</translation>
    </message>
    <message>
        <source>Motore Maglia</source>
        <translation>Stitch Motor</translation>
    </message>
    <message>
        <source>Filtro Comandi</source>
        <translation>Command Filter</translation>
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
        <translation>M
a
c
h
i
n
e
 
C
o
m
m
a
n
d
s</translation>
    </message>
    <message>
        <source>A
p
p
l
i
c
a</source>
        <translation>A
p
p
l
y</translation>
    </message>
</context>
<context>
    <name>QDockGrhTools</name>
    <message>
        <source>Selezione Area Disegno</source>
        <translation>Whole Drawing Selection</translation>
    </message>
    <message>
        <source>Selezione Area Rettangolare</source>
        <translation>Rectangular Area Selection</translation>
    </message>
    <message>
        <source>Selezione Area Ellittica</source>
        <translation>Elliptical Area Selection</translation>
    </message>
    <message>
        <source>Selezione Area Circolare</source>
        <translation>Circular Area Selection</translation>
    </message>
    <message>
        <source>Selezione mano libera</source>
        <translation>Freehand selection</translation>
    </message>
    <message>
        <source>Selezione area da colore</source>
        <translation>Area selection by colour</translation>
    </message>
    <message>
        <source>Selezione aree da colore</source>
        <translation>Areas selection by colour</translation>
    </message>
    <message>
        <source>Penna</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Linea Retta</source>
        <translation>Straight Line</translation>
    </message>
    <message>
        <source>Linea Curva</source>
        <translation>Curved Line</translation>
    </message>
    <message>
        <source>Rettangolo</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellisse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Cerchio</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Rombo</source>
        <translation>Rhombus</translation>
    </message>
    <message>
        <source>Riempie colore</source>
        <translation>Fills a colour</translation>
    </message>
    <message>
        <source>Riempie area selezionata</source>
        <translation>Fills the selected area</translation>
    </message>
    <message>
        <source>Cambio colori</source>
        <translation>Colour switch</translation>
    </message>
    <message>
        <source>Riempie con pattern utente</source>
        <translation>Fills with a user pattern</translation>
    </message>
    <message>
        <source>Testo</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Modifica Ranghi</source>
        <translation>Edit Ranks</translation>
    </message>
    <message>
        <source>Modifica Dimensioni Disegno</source>
        <translation>Change Drawing Size</translation>
    </message>
    <message>
        <source>Tutto</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Sopra</source>
        <translation>Above</translation>
    </message>
    <message>
        <source>Sotto</source>
        <translation>Below</translation>
    </message>
    <message>
        <source>Sinistra</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Destra</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Selezione Aree</source>
        <translation>Area Selection</translation>
    </message>
    <message>
        <source>Forme Geometriche</source>
        <translation>Geometric Shapes</translation>
    </message>
    <message>
        <source>Colori</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Profili</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>Contagocce</source>
        <translation>Eyedropper</translation>
    </message>
    <message>
        <source>Tondo</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Quadrato</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation type="vanished">Polyline</translation>
    </message>
    <message>
        <source>Polilinea</source>
        <translation>Polyline</translation>
    </message>
</context>
<context>
    <name>QDockInfoGui</name>
    <message>
        <source>GF %1</source>
        <translation>YG %1</translation>
    </message>
</context>
<context>
    <name>QDockInfoSim</name>
    <message>
        <source>Simulazione VellKnit</source>
        <translation>VellKnit Simulation</translation>
    </message>
    <message>
        <source>Simulazione Rudesco VellMap</source>
        <translation>Rudesco VellMap Simulation</translation>
    </message>
    <message>
        <source>Simulazione Rudesco VellShape</source>
        <translation>Rudesco VellShape Simulation</translation>
    </message>
    <message>
        <source>Colore: %1</source>
        <translation>Colour: %1</translation>
    </message>
    <message>
        <source>Inizio: %1</source>
        <translation>Start: %1</translation>
    </message>
    <message>
        <source>Fine: %1</source>
        <translation>End: %1</translation>
    </message>
</context>
<context>
    <name>QDockOverViewClass</name>
    <message>
        <source>Navigazione immagine</source>
        <translation>Image navigator</translation>
    </message>
</context>
<context>
    <name>QIMuvoShell</name>
    <message>
        <source>Il processo server sta già eseguendo una richiesta: attendere che finisca.</source>
        <translation>The server process is already running a request: wait until it ends.</translation>
    </message>
</context>
<context>
    <name>QImportChain</name>
    <message>
        <source>Importa Disegno</source>
        <translation>Import Drawing</translation>
    </message>
    <message>
        <source>Il disegno non si può portare a %1 aghi x %2 ranghi.</source>
        <translation>The drawing cannot be brought to %1 needles x %2 ranks.</translation>
    </message>
    <message>
        <source>Memoria insufficiente per un disegno di %1 aghi x %2 ranghi.</source>
        <translation>Not enough memory for a drawing of %1 needles x %2 ranks.</translation>
    </message>
</context>
<context>
    <name>QImportSource</name>
    <message>
        <source>Impossibile creare una cartella temporanea per convertire il disegno %1</source>
        <translation>Cannot create a temporary folder to convert the drawing %1</translation>
    </message>
    <message>
        <source>Impossibile convertire il disegno %1:
%2</source>
        <translation>Cannot convert the drawing %1:
%2</translation>
    </message>
    <message>
        <source>Il file %1 non è un&apos;immagine Bmp/Jpg né un disegno Dis/Tpx/Pat</source>
        <translation>The file %1 is neither a Bmp/Jpg picture nor a Dis/Tpx/Pat drawing</translation>
    </message>
    <message>
        <source>L&apos;immagine %1 è troppo grande: %2 x %3</source>
        <translation>The picture %1 is too large: %2 x %3</translation>
    </message>
    <message>
        <source>Impossibile leggere l&apos;immagine %1:
%2</source>
        <translation>Cannot read the picture %1:
%2</translation>
    </message>
    <message>
        <source>Memoria insufficiente per l&apos;immagine %1</source>
        <translation>Not enough memory for the picture %1</translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>non è un file ordinario</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>il file è incompleto: mancano righe dell&apos;immagine</source>
        <translation>the file is incomplete: rows of the picture are missing</translation>
    </message>
</context>
<context>
    <name>QLumbra</name>
    <message>
        <source>non è un file ordinario</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>il file è più grande di qualsiasi disegno</source>
        <translation>the file is larger than any drawing</translation>
    </message>
    <message>
        <source>il file non si può aprire</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message>
        <source>il file non si può leggere</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>il file non si può scrivere</source>
        <translation>the file cannot be written</translation>
    </message>
    <message>
        <source>l&apos;intestazione è incompleta</source>
        <translation>the header is incomplete</translation>
    </message>
    <message>
        <source>larghezza o altezza non valida</source>
        <translation>invalid width or height</translation>
    </message>
    <message>
        <source>codifica sconosciuta</source>
        <translation>unknown encoding</translation>
    </message>
    <message>
        <source>l&apos;elenco dei piani è vuoto</source>
        <translation>the plane list is empty</translation>
    </message>
    <message>
        <source>le dimensioni superano quanto i dati del file possono contenere</source>
        <translation>the size exceeds what the file&apos;s data can hold</translation>
    </message>
    <message>
        <source>memoria insufficiente per il disegno</source>
        <translation>not enough memory for the drawing</translation>
    </message>
    <message>
        <source>l&apos;intestazione del piano seguente non viene dopo i dati di questo</source>
        <translation>the next plane&apos;s header does not come after this plane&apos;s data</translation>
    </message>
    <message>
        <source>i dati finiscono prima del file</source>
        <translation>the data end before the file</translation>
    </message>
    <message>
        <source>la tabella delle righe non corrisponde ai dati</source>
        <translation>the row table does not match the data</translation>
    </message>
    <message>
        <source>una sequenza supera la larghezza</source>
        <translation>a run exceeds the width</translation>
    </message>
    <message>
        <source>la riga è più corta della larghezza</source>
        <translation>the row is shorter than the width</translation>
    </message>
    <message>
        <source>la riga finisce a metà di una coppia</source>
        <translation>the row ends in the middle of a pair</translation>
    </message>
    <message>
        <source>la dimensione non compressa supera il piano</source>
        <translation>the uncompressed size exceeds the plane</translation>
    </message>
    <message>
        <source>la dimensione compressa supera i dati del file</source>
        <translation>the compressed size exceeds the file&apos;s data</translation>
    </message>
    <message>
        <source>una sequenza supera la dimensione non compressa</source>
        <translation>a run exceeds the uncompressed size</translation>
    </message>
    <message>
        <source>la posizione dell&apos;elenco dei valori non è valida</source>
        <translation>the position of the value list is invalid</translation>
    </message>
    <message>
        <source>l&apos;elenco dei valori è troppo lungo</source>
        <translation>the value list is too long</translation>
    </message>
    <message>
        <source>nessun piano da scrivere</source>
        <translation>no plane to write</translation>
    </message>
    <message>
        <source>tipo di file o codifica sconosciuti</source>
        <translation>unknown file type or encoding</translation>
    </message>
    <message>
        <source>numero di piani non valido per il tipo di file</source>
        <translation>plane count not valid for the file type</translation>
    </message>
    <message>
        <source>le dimensioni superano quanto questo tipo di file contiene</source>
        <translation>the size exceeds what this file type holds</translation>
    </message>
    <message>
        <source>i piani hanno dimensioni diverse</source>
        <translation>the planes differ in size</translation>
    </message>
    <message>
        <source>il piano non ha tavolozza</source>
        <translation>the plane has no palette</translation>
    </message>
    <message>
        <source>il file risultante sarebbe troppo grande</source>
        <translation>the resulting file would be too large</translation>
    </message>
    <message>
        <source>la larghezza supera quella di una riga BMP</source>
        <translation>the width exceeds that of a BMP row</translation>
    </message>
    <message>
        <source>errore sconosciuto</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>piano %1</source>
        <translation>plane %1</translation>
    </message>
    <message>
        <source>riga %1 dall&apos;alto</source>
        <translation>row %1 from the top</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>byte %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation>the file does not exist</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Versione oggetto sconosciuta</source>
        <translation>Unknown object version</translation>
    </message>
    <message>
        <source>Dati dell&apos;area trascinata danneggiati</source>
        <translation>The dragged area&apos;s data are damaged</translation>
    </message>
</context>
<context>
    <name>QOrvandoMainWindow</name>
    <message>
        <source>Applicazione Orvando già attiva</source>
        <translation>Orvando application already running</translation>
    </message>
    <message>
        <source>La cartella indicata con -m non contiene una macchina:
%1
Si prosegue con la cartella macchina memorizzata.</source>
        <translation>The folder given with -m holds no machine:
%1
The stored machine folder is used instead.</translation>
    </message>
    <message>
        <source>Impossibile preparare la macchina dimostrativa in
%1
%2</source>
        <translation>Cannot prepare the demo machine in
%1
%2</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Ridimensionamento matrice pixel fallito</source>
        <translation>Resizing the pixel matrix failed</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Nuovo Progetto</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>Creazione nuovo Progetto Orvando</source>
        <translation>Create a new Orvando project</translation>
    </message>
    <message>
        <source>Apri Progetto</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>Apri Progetto esistente</source>
        <translation>Open an existing project</translation>
    </message>
    <message>
        <source>Apri Ultimo Progetto</source>
        <translation>Open Last Project</translation>
    </message>
    <message>
        <source>Apri ultimo Progetto utilizzato</source>
        <translation>Open the last project used</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Salva il progetto su disco</source>
        <translation>Save the project to disk</translation>
    </message>
    <message>
        <source>Salva con nome</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Salva il progetto con un nuovo nome</source>
        <translation>Save the project under a new name</translation>
    </message>
    <message>
        <source>Chiudi progetto</source>
        <translation>Close project</translation>
    </message>
    <message>
        <source>Chiudi il progetto corrente</source>
        <translation>Close the current project</translation>
    </message>
    <message>
        <source>Crea nuova taglia</source>
        <translation>Create new size</translation>
    </message>
    <message>
        <source>Concatena progetti</source>
        <translation>Chain projects</translation>
    </message>
    <message>
        <source>Connessione con M/c</source>
        <translation>Connect to M/c</translation>
    </message>
    <message>
        <source>Connetti alla macchina</source>
        <translation>Connect to the machine</translation>
    </message>
    <message>
        <source>Help lavorazioni</source>
        <translation>Processing help</translation>
    </message>
    <message>
        <source>Importa disegno</source>
        <translation>Import drawing</translation>
    </message>
    <message>
        <source>Esporta disegno</source>
        <translation>Export drawing</translation>
    </message>
    <message>
        <source>Anteprima di Stampa</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Open recent file ....</source>
        <translation type="vanished">Open recent file ....</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Esci dall&apos;applicazione</source>
        <translation>Exit the application</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Annulla ultima operazione</source>
        <translation>Undo the last operation</translation>
    </message>
    <message>
        <source>Ripristina</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Ripristina ultima operazione</source>
        <translation>Redo the last operation</translation>
    </message>
    <message>
        <source>Sposta</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Taglia</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Cancella la selezione corrente e aggiungila agli Appunti</source>
        <translation>Delete the current selection and put it on the Clipboard</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cancella la selezione corrente negli Appunti</source>
        <translation>Copy the current selection to the Clipboard</translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Incolla gli Appunti nella selezione corrente</source>
        <translation>Paste the Clipboard into the current selection</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Cancella la selezione corrente</source>
        <translation>Delete the current selection</translation>
    </message>
    <message>
        <source>Perdi area</source>
        <translation>Drop area</translation>
    </message>
    <message>
        <source>Perdi area selezionata</source>
        <translation>Drop the selected area</translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Azzera area selezionata</source>
        <translation>Reset the selected area</translation>
    </message>
    <message>
        <source>Proprietà progetto</source>
        <translation>Project properties</translation>
    </message>
    <message>
        <source>Memo progetto</source>
        <translation>Project memo</translation>
    </message>
    <message>
        <source>Mostra Memo progetto</source>
        <translation>Show the project memo</translation>
    </message>
    <message>
        <source>Report progetto</source>
        <translation>Project report</translation>
    </message>
    <message>
        <source>Mostra Report progetto</source>
        <translation>Show the project report</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>Coordinate disegno</source>
        <translation>Drawing coordinates</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Blink</translation>
    </message>
    <message>
        <source>Griglia</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Colore griglia</source>
        <translation>Grid colour</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Zoom +</translation>
    </message>
    <message>
        <source>Zoom+</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Zoom -</translation>
    </message>
    <message>
        <source>Zoom-</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Livello di zoom</source>
        <translation>Zoom level</translation>
    </message>
    <message>
        <source>Colore testo comandi a fascia</source>
        <translation>Colour of the strip command texts</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Seleziona la tua lingua preferita</source>
        <translation>Select your preferred language</translation>
    </message>
    <message>
        <source>Tutti i ranghi</source>
        <translation>All ranks</translation>
    </message>
    <message>
        <source>Seleziona tutti i ranghi</source>
        <translation>Select all ranks</translation>
    </message>
    <message>
        <source>Tutti gli aghi</source>
        <translation>All needles</translation>
    </message>
    <message>
        <source>Seleziona tutti gli aghi</source>
        <translation>Select all needles</translation>
    </message>
    <message>
        <source>Nessun riempimento</source>
        <translation>No fill</translation>
    </message>
    <message>
        <source>Riempie con colore tasto sinistro</source>
        <translation>Fill with the left-button colour</translation>
    </message>
    <message>
        <source>Riempie con colore di foreground</source>
        <translation>Fill with the foreground colour</translation>
    </message>
    <message>
        <source>Riempie con colore tasto destro</source>
        <translation>Fill with the right-button colour</translation>
    </message>
    <message>
        <source>Riempie con colore di background</source>
        <translation>Fill with the background colour</translation>
    </message>
    <message>
        <source>Capovolgi Verticale</source>
        <translation>Flip Vertical</translation>
    </message>
    <message>
        <source>Capovolgi verticale area o disegno</source>
        <translation>Flip the area or drawing vertically</translation>
    </message>
    <message>
        <source>Capovolgi Orizzontale</source>
        <translation>Flip Horizontal</translation>
    </message>
    <message>
        <source>Capovolgi orizzontale area o disegno</source>
        <translation>Flip the area or drawing horizontally</translation>
    </message>
    <message>
        <source>Rende larghezza = altezza</source>
        <translation>Make width = height</translation>
    </message>
    <message>
        <source>Rende uguali larghezza e altezza</source>
        <translation>Make width and height equal</translation>
    </message>
    <message>
        <source>Ruota</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Ruota area o disegno</source>
        <translation>Rotate the area or drawing</translation>
    </message>
    <message>
        <source>Trasla Verticale Orizzontale</source>
        <translation>Shift Vertical Horizontal</translation>
    </message>
    <message>
        <source>Trasla Verticale Orizzontale area o disegno</source>
        <translation>Shift the area or drawing vertically and horizontally</translation>
    </message>
    <message>
        <source>Trasla Verticale</source>
        <translation>Shift Vertical</translation>
    </message>
    <message>
        <source>Trasla Verticale area o disegno</source>
        <translation>Shift the area or drawing vertically</translation>
    </message>
    <message>
        <source>Trasla Orizzontale</source>
        <translation>Shift Horizontal</translation>
    </message>
    <message>
        <source>Trasla Orizzontale area o disegno</source>
        <translation>Shift the area or drawing horizontally</translation>
    </message>
    <message>
        <source>Scala</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Scala disegno</source>
        <translation>Scale the drawing</translation>
    </message>
    <message>
        <source>Propaga in direzione</source>
        <translation>Spread in one direction</translation>
    </message>
    <message>
        <source>Propaga area selezionata</source>
        <translation>Spread the selected area</translation>
    </message>
    <message>
        <source>Propaga in tutte le direzioni</source>
        <translation>Spread in all directions</translation>
    </message>
    <message>
        <source>Propaga area selezionata in tutte le direzioni</source>
        <translation>Spread the selected area in all directions</translation>
    </message>
    <message>
        <source>Acquisisce pattern utente</source>
        <translation>Acquire user pattern</translation>
    </message>
    <message>
        <source>Acquisisce pattern da rettangolo selezionato</source>
        <translation>Acquire a pattern from the selected rectangle</translation>
    </message>
    <message>
        <source>Gestione moduli</source>
        <translation>Module management</translation>
    </message>
    <message>
        <source>Trasparenza</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Trasparenza area o disegno</source>
        <translation>Transparency of the area or drawing</translation>
    </message>
    <message>
        <source>Proteggi Colori</source>
        <translation>Protect Colours</translation>
    </message>
    <message>
        <source>Proteggi Colori disegno</source>
        <translation>Protect the drawing colours</translation>
    </message>
    <message>
        <source>Proteggi Area</source>
        <translation>Protect Area</translation>
    </message>
    <message>
        <source>Proteggi Area disegno</source>
        <translation>Protect a drawing area</translation>
    </message>
    <message>
        <source>Inverti Selezione</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Inverti Selezione disegno</source>
        <translation>Invert the drawing selection</translation>
    </message>
    <message>
        <source>Togli Selezione</source>
        <translation>Remove Selection</translation>
    </message>
    <message>
        <source>Togli Selezione disegno</source>
        <translation>Remove the drawing selection</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Chiudi la finestra attiva</source>
        <translation>Close the active window</translation>
    </message>
    <message>
        <source>Chiudi &amp;Tutto</source>
        <translation>Close &amp;All</translation>
    </message>
    <message>
        <source>Chiudi tutte le finestre</source>
        <translation>Close all windows</translation>
    </message>
    <message>
        <source>&amp;Affianca</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>Affianca le finestre</source>
        <translation>Tile the windows</translation>
    </message>
    <message>
        <source>&amp;Sovrapponi</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Sovrapponi le finestre</source>
        <translation>Cascade the windows</translation>
    </message>
    <message>
        <source>Prossima</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Sposta il fuoco sulla prossima finestra</source>
        <translation>Move the focus to the next window</translation>
    </message>
    <message>
        <source>Precedente</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Sposta il fuoco sulla finestra precedente</source>
        <translation>Move the focus to the previous window</translation>
    </message>
    <message>
        <source>Versione &amp;Orvando</source>
        <translation>&amp;Orvando Version</translation>
    </message>
    <message>
        <source>Visualizza la versione del Orvando</source>
        <translation>Show the Orvando version</translation>
    </message>
    <message>
        <source>Help Generale</source>
        <translation>General Help</translation>
    </message>
    <message>
        <source>Generazione Articolo</source>
        <translation>Article Build</translation>
    </message>
    <message>
        <source>Avvia la Generazione Articolo</source>
        <translation>Start the article build</translation>
    </message>
    <message>
        <source>Gestione pat</source>
        <translation>PAT management</translation>
    </message>
    <message>
        <source>gestione pat del progetto</source>
        <translation>the project&apos;s PAT management</translation>
    </message>
    <message>
        <source>Modalità Protetta</source>
        <translation>Protected Mode</translation>
    </message>
    <message>
        <source>entra/esce Modalità Protetta</source>
        <translation>enter/leave Protected Mode</translation>
    </message>
    <message>
        <source>Modalità Comandi Liberi bloccati</source>
        <translation>Free Commands locked</translation>
    </message>
    <message>
        <source>Comandi Liberi locked/unlocked</source>
        <translation>Free Commands locked/unlocked</translation>
    </message>
    <message>
        <source>Passa in Modalità &amp;Automatica</source>
        <translation>Switch to &amp;Automatic Mode</translation>
    </message>
    <message>
        <source>Modalità comandi automatici</source>
        <translation>Automatic command mode</translation>
    </message>
    <message>
        <source>Passa in Modalità Comandi &amp;Liberi</source>
        <translation>Switch to &amp;Free Command Mode</translation>
    </message>
    <message>
        <source>Modalità comandi liberi</source>
        <translation>Free command mode</translation>
    </message>
    <message>
        <source>Gestione PAT maglia</source>
        <translation>Stitch PAT management</translation>
    </message>
    <message>
        <source>Gestione pat Mgl del progetto</source>
        <translation>the project&apos;s stitch PAT management</translation>
    </message>
    <message>
        <source>Associazione PAT maglia</source>
        <translation>Stitch PAT association</translation>
    </message>
    <message>
        <source>Associazione pat Mgl del progetto</source>
        <translation>the project&apos;s stitch PAT association</translation>
    </message>
    <message>
        <source>Report comandi liberi</source>
        <translation>Free command report</translation>
    </message>
    <message>
        <source>Report comandi</source>
        <translation>Command report</translation>
    </message>
    <message>
        <source>Memo comandi liberi</source>
        <translation>Free command memo</translation>
    </message>
    <message>
        <source>Importa passi</source>
        <translation>Import steps</translation>
    </message>
    <message>
        <source>Esporta passi</source>
        <translation>Export steps</translation>
    </message>
    <message>
        <source>Undo Importa comandi liberi</source>
        <translation>Undo free command import</translation>
    </message>
    <message>
        <source>Importa piano cilindro</source>
        <translation>Import cylinder plane</translation>
    </message>
    <message>
        <source>Assegna colori</source>
        <translation>Assign colours</translation>
    </message>
    <message>
        <source>  X:%1  Y:%2  </source>
        <translation>  X:%1  Y:%2  </translation>
    </message>
    <message>
        <source>Attenzione</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è aperto da un altro programma.
Viene aperto in sola lettura: per salvarlo occorre un nuovo nome.</source>
        <translation>The project &apos;%1&apos; is open in another program.
It is opened read-only: saving it needs a new name.</translation>
    </message>
    <message>
        <source>Attenzione :
SCS è in Controllo Taglia !!!
Alcune modifiche al progetto non sono possibili !
Per sbloccarle è necessario selezionare:
&quot;Abilita Acquisizione&quot;
ed eliminare l&apos;Acquisizione SCS
Il Controllo Taglia verrà perso !</source>
        <translation>Warning:
SCS is in Size Control!!!
Some changes to the project are not possible!
To unlock them select:
&quot;Enable Acquisition&quot;
and delete the SCS Acquisition
The Size Control will be lost!</translation>
    </message>
    <message>
        <source>Attenzione :
Il progetto è stato ultimamente codificato in
modalità Piano Comandi Libero !!!</source>
        <translation>Warning:
The project was last coded in
Free Command Plane mode!!!</translation>
    </message>
    <message>
        <source>Open File failed !!</source>
        <translation type="vanished">Open File failed!!</translation>
    </message>
    <message>
        <source>Nel Report del Piano Manuale sono presenti comandi utente.
E&apos; necessario accedere al Piano Manuale per allinearlo al Piano Automatico:
1-Seleziona i comandi presenti nel Report che vuoi recuperare
2-Seleziona &quot;Ok&quot; della finestra Report
3-Seleziona &quot;Applica&quot; poi &quot;Ok&quot; ed infine &quot;Salva&quot;</source>
        <translation>The Manual Plane report holds user commands.
Open the Manual Plane to align it with the Automatic Plane:
1-Select the commands of the report you want to keep
2-Select &quot;Ok&quot; in the Report window
3-Select &quot;Apply&quot;, then &quot;Ok&quot; and finally &quot;Save&quot;</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation type="vanished">File saved</translation>
    </message>
    <message>
        <source>Seleziona Progetto Sorgente</source>
        <translation>Select Source Project</translation>
    </message>
    <message>
        <source>Progetti (*.orv)</source>
        <translation>Projects (*.orv)</translation>
    </message>
    <message>
        <source>Importazione progetto fallita.
</source>
        <translation>Project import failed.
</translation>
    </message>
    <message>
        <source>Orvando</source>
        <translation>Orvando</translation>
    </message>
    <message>
        <source>Importazione progetto fallita.
La macchina del progetto sorgente differisce da quella selezionata nel Orvando</source>
        <translation>Project import failed.
The source project&apos;s machine differs from the one selected in Orvando</translation>
    </message>
    <message>
        <source>Selezionare la cartella destinazione</source>
        <translation>Select the destination folder</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è aperto e non può essere sovrascritto.
Scegliere un altro nome.</source>
        <translation>The project &apos;%1&apos; is open and cannot be overwritten.
Choose another name.</translation>
    </message>
    <message>
        <source>Attenzione:
Esiste già un Progetto con lo stesso nome. Si vuole sovrascriverlo ?
Si=Sovrascrivi  No=Annulla l&apos;operazione di salvataggio</source>
        <translation>Warning:
A project with the same name already exists. Overwrite it?
Yes=Overwrite  No=Cancel the save</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Importazione progetto terminata con successo.
</source>
        <translation>Project import completed.
</translation>
    </message>
    <message>
        <source>Disegno importato</source>
        <translation>Drawing imported</translation>
    </message>
    <message>
        <source>File printed</source>
        <translation type="vanished">File printed</translation>
    </message>
    <message>
        <source>Informazione</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Esportazione completata !</source>
        <translation>Export completed!</translation>
    </message>
    <message>
        <source>Errore</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Esportazione fallita !
Impossibile scrivere l&apos;immagine nella cartella
%1</source>
        <translation>Export failed!
Cannot write the image into the folder
%1</translation>
    </message>
    <message>
        <source>Impossibile caricare le bitmap !!</source>
        <translation type="vanished">Cannot load the bitmaps!!</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="vanished">Ready</translation>
    </message>
    <message>
        <source>Livello di Zoom</source>
        <translation>Zoom Level</translation>
    </message>
    <message>
        <source>Tipo lavorazione punto</source>
        <translation>Point working type</translation>
    </message>
    <message>
        <source>Caduta punto</source>
        <translation>Point feed</translation>
    </message>
    <message>
        <source>Coordinate disegno del mouse</source>
        <translation>Mouse drawing coordinates</translation>
    </message>
    <message>
        <source>Coordinate lavorazione del mouse</source>
        <translation>Mouse working coordinates</translation>
    </message>
    <message>
        <source>Dimensioni relative</source>
        <translation>Relative dimensions</translation>
    </message>
    <message>
        <source>Dimensione totale Progetto</source>
        <translation>Total project size</translation>
    </message>
    <message>
        <source>Strumenti grafici</source>
        <translation>Graphic tools</translation>
    </message>
    <message>
        <source>Colori Cilindro</source>
        <translation>Cylinder Colours</translation>
    </message>
    <message>
        <source>Colori VellKnit</source>
        <translation>VellKnit Colours</translation>
    </message>
    <message>
        <source>Colori VellMap</source>
        <translation>VellMap Colours</translation>
    </message>
    <message>
        <source>Colori VellShape</source>
        <translation>VellShape Colours</translation>
    </message>
    <message>
        <source>Vista globale</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Vista Globale</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Vista Sfasata a 4 cadute</source>
        <translation>Shifted View by 4 feeds</translation>
    </message>
    <message>
        <source>Vista Sfasata a 8 cadute</source>
        <translation>Shifted View by 8 feeds</translation>
    </message>
    <message>
        <source>Legenda piano maglia</source>
        <translation>Stitch plane legend</translation>
    </message>
    <message>
        <source>Legenda piano guidafili</source>
        <translation>Yarn-guide plane legend</translation>
    </message>
    <message>
        <source>Legenda piano simulazione</source>
        <translation>Simulation plane legend</translation>
    </message>
    <message>
        <source>Nero</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Bianco</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Rosso</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Rosso scuro</source>
        <translation>Dark red</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Verde scuro</source>
        <translation>Dark green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Blue scuro</source>
        <translation>Dark blue</translation>
    </message>
    <message>
        <source>Giallo</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Magenta scuro</source>
        <translation>Dark magenta</translation>
    </message>
    <message>
        <source>Marrone chiaro</source>
        <translation>Light brown</translation>
    </message>
    <message>
        <source>Cyano</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Cyano scuro</source>
        <translation>Dark cyan</translation>
    </message>
    <message>
        <source>Grigio</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Grigio chiaro</source>
        <translation>Light grey</translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation>None</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Visualizza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>O&amp;pzioni</source>
        <translation>O&amp;ptions</translation>
    </message>
    <message>
        <source>&amp;Strumenti</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Operazioni</source>
        <translation>&amp;Operations</translation>
    </message>
    <message>
        <source>&amp;Finestra</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source> ? </source>
        <translation> ? </translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>color grid</source>
        <translation type="vanished">grid colour</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Associazione pat</source>
        <translation>PAT association</translation>
    </message>
    <message>
        <source>Gestione Comandi Liberi</source>
        <translation>Free Command management</translation>
    </message>
    <message>
        <source>Gestione Vell Options</source>
        <translation>Vell Options management</translation>
    </message>
    <message>
        <source>Un&apos;elaborazione è ancora in corso: attendere che finisca prima di chiudere il programma.</source>
        <translation>An elaboration is still running: wait until it ends before closing the program.</translation>
    </message>
    <message>
        <source>Codifica non riuscita</source>
        <translation>Codification failed</translation>
    </message>
    <message>
        <source>Impossibile attivare il processo server</source>
        <translation>Cannot start the server process</translation>
    </message>
    <message>
        <source>SendCo Attiva</source>
        <translation>SendCo Active</translation>
    </message>
    <message>
        <source>La cartella macchina memorizzata non contiene una macchina:
%1
Per questa sessione si usa la macchina dimostrativa; la cartella memorizzata resta impostata.</source>
        <translation>The stored machine folder does not hold a machine:
%1
This session uses the demo machine; the stored folder stays set.</translation>
    </message>
    <message>
        <source>Aggiornamento barra colori fallito !!</source>
        <translation>Colour bar update failed !!</translation>
    </message>
    <message>
        <source>Il progetto è protetto: le dimensioni del disegno non si possono modificare senza spostare i comandi e le zone, cosa non ancora possibile.</source>
        <translation type="vanished">The project is protected: the drawing size cannot be changed without moving the commands and the zones, which is not possible yet.</translation>
    </message>
    <message>
        <source>Il progetto è sotto controllo SCS: le dimensioni del disegno non si possono modificare senza spostare i comandi e le zone, cosa non ancora possibile.</source>
        <translation type="vanished">The project is under SCS control: the drawing size cannot be changed without moving the commands and the zones, which is not possible yet.</translation>
    </message>
    <message>
        <source>Codifica per &amp;Hdd</source>
        <translation>Code to &amp;Hdd</translation>
    </message>
    <message>
        <source>Codifica programma su Hard Disk</source>
        <translation>Code the program to the hard disk</translation>
    </message>
    <message>
        <source>Codifica per &amp;M/c</source>
        <translation>Code for the &amp;M/c</translation>
    </message>
    <message>
        <source>Codifica programma e trasmetti alla macchina</source>
        <translation>Code the program and send it to the machine</translation>
    </message>
    <message>
        <source>Codifica per &amp;Usb</source>
        <translation>Code to &amp;Usb</translation>
    </message>
    <message>
        <source>Codifica programma su dispositivo Usb</source>
        <translation>Code the program to a USB device</translation>
    </message>
    <message>
        <source>Ridimensionamento del disegno fallito</source>
        <translation>Resizing the drawing failed</translation>
    </message>
    <message>
        <source>l&apos;immagine non si può codificare come %1</source>
        <translation>the picture cannot be encoded as %1</translation>
    </message>
    <message>
        <source>Moduli (*.bmp)</source>
        <translation>Modules (*.bmp)</translation>
    </message>
    <message>
        <source>nessun rettangolo selezionato</source>
        <translation>no rectangle selected</translation>
    </message>
    <message>
        <source>Il modulo %1 non è stato salvato: %2</source>
        <translation>The module %1 was not saved: %2</translation>
    </message>
    <message>
        <source>Annullata sostituzione modulo %1 sul colore %2 per raggiunto il limite massimo di %3 zone
</source>
        <translation>Replacement by module %1 on colour %2 cancelled: the limit of %3 zones was reached
</translation>
    </message>
    <message>
        <source>Prima di entrare nel piano comandi è necessario salvare il progetto !</source>
        <translation>Save the project before entering the command plane!</translation>
    </message>
    <message>
        <source>Prima di associare i pat è necessario salvare il progetto !</source>
        <translation>Save the project before associating the PATs!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="vanished">Undo</translation>
    </message>
    <message>
        <source>Undo painting operation</source>
        <translation type="vanished">Undo painting operation</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="vanished">Redo</translation>
    </message>
    <message>
        <source>Redo painting operation</source>
        <translation type="vanished">Redo painting operation</translation>
    </message>
    <message>
        <source>Graphic Options</source>
        <translation>Graphic Options</translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation>Text Options</translation>
    </message>
    <message>
        <source>Grassetto</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Corsivo</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Sottolineato</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Testo orizzontale</source>
        <translation>Horizontal text</translation>
    </message>
    <message>
        <source>Testo verticale</source>
        <translation>Vertical text</translation>
    </message>
    <message>
        <source>Apri file recente ....</source>
        <translation>Open recent file ....</translation>
    </message>
    <message>
        <source>Apertura file fallita !!</source>
        <translation>Open File failed!!</translation>
    </message>
    <message>
        <source>File salvato</source>
        <translation>File saved</translation>
    </message>
    <message>
        <source>File stampato</source>
        <translation>File printed</translation>
    </message>
    <message>
        <source>Annulla operazione di disegno</source>
        <translation>Undo painting operation</translation>
    </message>
    <message>
        <source>Ripristina operazione di disegno</source>
        <translation>Redo painting operation</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Il nome indicato con -n non è quello della macchina nella cartella macchina:
%1
Si prosegue con il nome di macchina memorizzato.</source>
        <translation>The name given with -n is not that of the machine in the machine folder:
%1
The stored machine name is kept.</translation>
    </message>
    <message>
        <source>Orvando non può partire: il file %1 nella cartella
%2
non è un file ordinario (è una cartella, una FIFO o un dispositivo).
Toglierlo e avviare di nuovo Orvando.</source>
        <translation>Orvando cannot start: the file %1 in the folder
%2
is not a regular file (it is a folder, a FIFO or a device).
Remove it and start Orvando again.</translation>
    </message>
    <message>
        <source>Orvando non può partire: il file %1 nella cartella
%2
è un link simbolico, non un file ordinario.
Toglierlo e avviare di nuovo Orvando.</source>
        <translation>Orvando cannot start: the file %1 in the folder
%2
is a symbolic link, not a regular file.
Remove it and start Orvando again.</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è in una cartella che non può essere scritta:
%2
Viene aperto in sola lettura: per salvarlo occorre un nuovo nome.</source>
        <translation>The project &apos;%1&apos; is in a folder that cannot be written:
%2
It is opened read-only: saving it needs a new name.</translation>
    </message>
    <message>
        <source>Il modulo %1 non si può aprire: %2</source>
        <translation>The module %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Il modulo %1 non è stato salvato: il progetto non porta con sé le sottocartelle della cartella archivio %2. Salvalo direttamente nella cartella archivio.</source>
        <translation>The module %1 was not saved: the project does not carry the subfolders of the archive folder %2. Save it directly in the archive folder.</translation>
    </message>
    <message>
        <source>Un&apos;area è in sospeso sul piano mostrato: i moduli non vengono sostituiti.
Posare l&apos;area (Invio) o perderla (Esc), poi ripetere la sostituzione.</source>
        <translation>An area is pending on the plane shown: the modules are not replaced.
Lay the area down (Enter) or drop it (Esc), then repeat the replacement.</translation>
    </message>
    <message>
        <source>Orvando non può partire: il file %1 nella cartella
%2
misura %3 byte, più di quanti Orvando ne scriva in un file di impostazioni (al massimo %4).
Toglierlo e avviare di nuovo Orvando.</source>
        <translation>Orvando cannot start: the file %1 in the folder
%2
measures %3 bytes, more than Orvando writes in a settings file (at most %4).
Remove it and start Orvando again.</translation>
    </message>
    <message>
        <source>Orvando non può partire: il file di blocco %1 nella cartella
%2
non è tenuto da nessun programma, ma non può essere tolto.
Toglierlo e avviare di nuovo Orvando.</source>
        <translation>Orvando cannot start: the lock file %1 in the folder
%2
is held by no program, but it cannot be removed.
Remove it and start Orvando again.</translation>
    </message>
    <message>
        <source>Le impostazioni di Orvando non possono essere conservate: il file %1 nella cartella
%2
non può essere scritto.
Orvando prosegue, ma quanto scelto (la lingua, le cartelle, la macchina) non sarà ricordato al prossimo avvio.</source>
        <translation>Orvando&apos;s settings cannot be kept: the file %1 in the folder
%2
cannot be written.
Orvando goes on, but what is chosen (the language, the folders, the machine) will not be remembered at the next start.</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; viene aperto in sola lettura:
%2.
Per salvarlo occorre un nuovo nome, oppure togliere quel file e aprire di nuovo il progetto.</source>
        <translation>The project &apos;%1&apos; is opened read-only:
%2.
Saving it needs a new name, or remove that file and open the project again.</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è già aperto in un&apos;altra finestra di Orvando, con un altro nome.
Viene aperto in sola lettura: per salvarlo occorre un nuovo nome.</source>
        <translation>The project &apos;%1&apos; is already open in another Orvando window, under another name.
It is opened read-only: saving it needs a new name.</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; non può essere sovrascritto:
%2.
Scegliere un altro nome.</source>
        <translation>The project &apos;%1&apos; cannot be overwritten:
%2.
Choose another name.</translation>
    </message>
    <message>
        <source>I file della cartella d&apos;archivio %1 non sono tornati come erano prima della Modalità Comandi Liberi:
%2
Il progetto sarà salvato con i file come sono ora.</source>
        <translation>The files of the archive folder %1 did not return to what they were before Free Command Mode:
%2
The project will be saved with the files as they are now.</translation>
    </message>
</context>
<context>
    <name>QOrvandoMainWindowClass</name>
    <message>
        <source>QOrvandoMainWindow</source>
        <translation>QOrvandoMainWindow</translation>
    </message>
</context>
<context>
    <name>QOrvandoMdiAreaClass</name>
    <message>
        <source>QOrvandoMdiArea</source>
        <translation>QOrvandoMdiArea</translation>
    </message>
</context>
<context>
    <name>QOrvandoPrompt</name>
    <message>
        <source>Il file %1 esiste già: sostituirlo ?</source>
        <translation>The file %1 already exists: replace it?</translation>
    </message>
    <message>
        <source>Sì</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>QOrvandoSplitter</name>
    <message>
        <source>QOrvandoSplitter</source>
        <translation>QOrvandoSplitter</translation>
    </message>
</context>
<context>
    <name>QProjectChildWindow</name>
    <message>
        <source>Attenzione!
La Cartella è protetta dal Orvando e non è possibile aggiungere cartelle a questo livello!</source>
        <translation>Warning!
The folder is protected by Orvando and no folders can be added at this level!</translation>
    </message>
    <message>
        <source>Comandi Macchina</source>
        <translation>Machine Commands</translation>
    </message>
    <message>
        <source>Il file non esiste più.</source>
        <translation>The file no longer exists.</translation>
    </message>
    <message>
        <source>Il file non può essere letto.</source>
        <translation type="vanished">The file cannot be read.</translation>
    </message>
    <message>
        <source>Il progetto è stato creato per un&apos;altra macchina (%1).</source>
        <translation type="vanished">The project was made for another machine (%1).</translation>
    </message>
    <message>
        <source>Il file è danneggiato o non è un progetto di questo programma.</source>
        <translation>The file is damaged or is not a project of this program.</translation>
    </message>
    <message>
        <source>Errore</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Impossibile aprire il progetto
%1
%2</source>
        <translation>Cannot open the project
%1
%2</translation>
    </message>
    <message>
        <source>Impossibile caricare le bitmap !!</source>
        <translation>Cannot load the bitmaps!!</translation>
    </message>
    <message>
        <source>Salva con nome</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Orvando Progetti (*.orv)</source>
        <translation>Orvando Projects (*.orv)</translation>
    </message>
    <message>
        <source>Attenzione</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è aperto in un&apos;altra finestra o da un altro programma:
non può essere sovrascritto.</source>
        <translation>The project &apos;%1&apos; is open in another window or another program:
it cannot be overwritten.</translation>
    </message>
    <message>
        <source>Scrittura progetto</source>
        <translation>Writing the project</translation>
    </message>
    <message>
        <source>Impossibile scrivere il progetto
%1
%2
Il file precedente non è stato modificato.</source>
        <translation>Cannot write the project
%1
%2
The previous file was not changed.</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è stato modificato!.
Vuoi salvare le modifiche fatte ?</source>
        <translation>The project &apos;%1&apos; has been changed!
Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Codifica Progetto : %1</source>
        <translation>Project Codification : %1</translation>
    </message>
    <message>
        <source>Impossibile attivare il processo server</source>
        <translation>Cannot start the server process</translation>
    </message>
    <message>
        <source>Generazione codificato terminata</source>
        <translation>Coded program generated</translation>
    </message>
    <message>
        <source>Generazione codificato in corso</source>
        <translation>Generating the coded program</translation>
    </message>
    <message>
        <source>Inizio codifica macchina</source>
        <translation>Machine codification started</translation>
    </message>
    <message>
        <source>Tempo Articolo </source>
        <translation>Article Time </translation>
    </message>
    <message>
        <source>Programma trasmesso alla macchina</source>
        <translation>Program sent to the machine</translation>
    </message>
    <message>
        <source>Trasmissione del programma alla macchina non riuscita</source>
        <translation>Sending the program to the machine failed</translation>
    </message>
    <message>
        <source>Impossibile trovare il file</source>
        <translation>Cannot find the file</translation>
    </message>
    <message>
        <source>programma codificato</source>
        <translation>program coded</translation>
    </message>
    <message>
        <source>Trasmissione del programma alla macchina avviata</source>
        <translation>Sending the program to the machine started</translation>
    </message>
    <message>
        <source>Impossibile trasmettere il programma alla macchina</source>
        <translation>Cannot send the program to the machine</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="vanished">Browse</translation>
    </message>
    <message>
        <source>Il codificato è stato salvato in 
%1</source>
        <translation type="vanished">The coded program was saved in 
%1</translation>
    </message>
    <message>
        <source>Errore scrittura file</source>
        <translation type="vanished">File write error</translation>
    </message>
    <message>
        <source>Codifica su USB salvata in 
%1</source>
        <translation type="vanished">USB codification saved in 
%1</translation>
    </message>
    <message>
        <source>Impossibile leggere il file %1</source>
        <translation type="vanished">Cannot read the file %1</translation>
    </message>
    <message>
        <source>La cartella archivio del progetto non è stata preparata.
%1
I file dell&apos;archivio restano nel progetto.</source>
        <translation>The project&apos;s archive folder was not prepared.
%1
The archive&apos;s files stay in the project.</translation>
    </message>
    <message>
        <source>l&apos;immagine del piano non può essere creata</source>
        <translation>the plane&apos;s image cannot be made</translation>
    </message>
    <message>
        <source>Importa Disegno</source>
        <translation>Import Drawing</translation>
    </message>
    <message>
        <source>Il disegno importato non è stato posato: il piano mostrato non è un piano da disegno (Cilindro, VellKnit, VellMap, VellShape).</source>
        <translation>The imported drawing was not placed: the plane shown is not a drawing plane (Cylinder, VellKnit, VellMap, VellShape).</translation>
    </message>
    <message>
        <source>Disegni (*.bmp *.jpg *.dis *.tpx *.pat)</source>
        <translation>Drawings (*.bmp *.jpg *.dis *.tpx *.pat)</translation>
    </message>
    <message>
        <source>il file di blocco non può essere creato nella cartella</source>
        <translation>the lock file cannot be created in the folder</translation>
    </message>
    <message>
        <source>Impossibile salvare il progetto
%1
%2</source>
        <translation>Cannot save the project
%1
%2</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; mostra la vista sfasata e non può essere salvato così:
togliere la vista sfasata e salvare.</source>
        <translation>The project &apos;%1&apos; shows the shifted view and cannot be saved like this:
turn the shifted view off and save.</translation>
    </message>
    <message>
        <source>Stampa Progetto</source>
        <translation>Print Project</translation>
    </message>
    <message>
        <source>Anteprima di stampa</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Stampa non riuscita: &quot;%1&quot; non accetta la pagina.</source>
        <translation>Printing failed: &quot;%1&quot; does not take the page.</translation>
    </message>
    <message>
        <source>Cilindro</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Software ORVANDO</source>
        <translation>ORVANDO Software</translation>
    </message>
    <message>
        <source>Macchina: %1  -  Cadute: %2  -  Finezza: %3  -  Diametro: %4</source>
        <translation>Machine: %1  -  Feeds: %2  -  Gauge: %3  -  Diameter: %4</translation>
    </message>
    <message>
        <source>Progetto: %1  -  Aghi: %2  -  Ranghi: %3  -  Piano: %4</source>
        <translation>Project: %1  -  Needles: %2  -  Ranks: %3  -  Plane: %4</translation>
    </message>
    <message>
        <source>Salva nuova taglia</source>
        <translation>Save new size</translation>
    </message>
    <message>
        <source>Impossibile caricare i parametri macchina !!</source>
        <translation>Cannot load the machine parameters !!</translation>
    </message>
    <message>
        <source>Salva nuove dimensioni</source>
        <translation>Save new dimensions</translation>
    </message>
    <message>
        <source>Sfoglia</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Il progetto %1 è protetto: per modificarlo salvarne una copia con un altro nome.</source>
        <translation>The project %1 is protected: to change it, save a copy under another name.</translation>
    </message>
    <message>
        <source>Alcune modifiche della modalità comandi liberi non si possono riportare sull&apos;articolo salvato e sono state tolte: sono elencate nel Report comandi liberi.</source>
        <translation>Some free-command mode changes cannot be carried over to the saved article and were removed: they are listed in the Free command report.</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; non può essere salvato con il suo nome:
%2.
Salvarlo con un nuovo nome.</source>
        <translation>The project &apos;%1&apos; cannot be saved under its name:
%2.
Save it under a new name.</translation>
    </message>
    <message>
        <source>La cartella archivio del progetto
%1
non esiste più: il progetto non è stato salvato.
Il progetto non ha ancora un file da cui ripristinarla: i file che conteneva sono persi.
Ricreare la cartella vuota e salvare il progetto senza quei file?</source>
        <translation>The project&apos;s archive folder
%1
no longer exists: the project was not saved.
The project has no file yet to restore it from: the files it held are lost.
Create the folder again, empty, and save the project without those files?</translation>
    </message>
    <message>
        <source>La cartella archivio del progetto
%1
non esiste più: il progetto non è stato salvato, perché sarebbe stato scritto senza i file dell&apos;archivio (moduli, pattern).
Ripristinare la cartella dal file del progetto
%2
e salvare?</source>
        <translation>The project&apos;s archive folder
%1
no longer exists: the project was not saved, because it would have been written without the archive&apos;s files (modules, patterns).
Restore the folder from the project file
%2
and save?</translation>
    </message>
    <message>
        <source>Ricrea e salva</source>
        <translation>Create again and save</translation>
    </message>
    <message>
        <source>Ripristina e salva</source>
        <translation>Restore and save</translation>
    </message>
    <message>
        <source>La cartella archivio del progetto
%1
non può essere ripristinata: %2
Il progetto non è stato salvato.</source>
        <translation>The project&apos;s archive folder
%1
cannot be restored: %2
The project was not saved.</translation>
    </message>
    <message>
        <source>la cartella non è nella cartella degli archivi %1</source>
        <translation>the folder is not in the archives folder %1</translation>
    </message>
    <message>
        <source>impossibile creare la cartella</source>
        <translation>the folder cannot be created</translation>
    </message>
    <message>
        <source>La cartella archivio del progetto non è stata preparata all&apos;apertura: i moduli e i pattern del progetto restano nel file, ma non si possono gestire.</source>
        <translation>The project&apos;s archive folder was not prepared when the project was opened: the project&apos;s modules and patterns stay in the file, but they cannot be managed.</translation>
    </message>
    <message>
        <source>La cartella archivio del progetto
%1
non esiste più: i moduli e i pattern del progetto non si possono gestire. Al salvataggio si può ripristinarla dal file del progetto.</source>
        <translation>The project&apos;s archive folder
%1
no longer exists: the project&apos;s modules and patterns cannot be managed. When saving, it can be restored from the project file.</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; non è stato salvato dopo la codifica: la modalità della sua ultima codifica (Comandi Liberi o normale) è cambiata e resta da salvare.</source>
        <translation>The project &apos;%1&apos; was not saved after the coding: the mode of its last coding (Free Commands or normal) has changed and is still to be saved.</translation>
    </message>
    <message>
        <source>%1 è un collegamento, che non viene seguito</source>
        <translation>%1 is a link, which is not followed</translation>
    </message>
    <message>
        <source>al suo posto è comparso nel frattempo qualcos&apos;altro, che resta com&apos;è</source>
        <translation>something else has appeared in its place meanwhile, and is left as it is</translation>
    </message>
    <message>
        <source>impossibile creare la cartella: %1</source>
        <translation>cannot create the folder: %1</translation>
    </message>
    <message>
        <source>Stampa non riuscita: %1</source>
        <translation>Printing failed: %1</translation>
    </message>
</context>
<context>
    <name>QProjectChildWindowClass</name>
    <message>
        <source>QProjectChildWindow</source>
        <translation>QProjectChildWindow</translation>
    </message>
</context>
<context>
    <name>QProjectCreateSize</name>
    <message>
        <source>Elaborazione Progetto : %1</source>
        <translation>Project Elaboration : %1</translation>
    </message>
    <message>
        <source>Le righe da eliminare portano comandi a striscia o l&apos;inizio di una zona SCS: eliminazione rifiutata, il progetto resta com&apos;era.</source>
        <translation>The ranks to delete carry strip commands or the start of an SCS zone: deletion refused, the project stays as it was.</translation>
    </message>
    <message>
        <source>Alcune modifiche della modalità comandi liberi non si possono riportare sul progetto derivato e sono state tolte: sono elencate nel Report comandi liberi.</source>
        <translation>Some free-command mode changes cannot be carried over to the derived project and were removed: they are listed in the Free command report.</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) non nomina più come %4 l&apos;ago %5, rango %6: il progetto derivato non ha quel comando entro cinque aghi.</source>
        <translation>Point command %1 (needle %2, rank %3) no longer names needle %5, rank %6 as its %4: the derived project has no such command within five needles.</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) non è riportato: il progetto derivato ha %4 ranghi.</source>
        <translation>Point command %1 (needle %2, rank %3) is not carried over: the derived project has %4 ranks.</translation>
    </message>
</context>
<context>
    <name>QProjectFreeModeCommands</name>
    <message>
        <source>Attenzione</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Il comando non può essere spostato fuori dal disegno: il rango %1 non è tra 1 e %2.</source>
        <translation>The command cannot be moved off the drawing: rank %1 is not between 1 and %2.</translation>
    </message>
    <message>
        <source>ago %1, rango %2</source>
        <translation>needle %1, rank %2</translation>
    </message>
    <message>
        <source>La modifica non è stata fatta: il guidafilo %1 ha pinze o un&apos;uscita alimentatore del suo numero. Per cambiarne il numero, eliminarlo e inserirlo di nuovo.</source>
        <translation>The change was not made: yarn guide %1 has clamps or a feeder exit of its number. To change its number, delete it and insert it again.</translation>
    </message>
    <message>
        <source>La modifica non è stata fatta: il guidafilo %1 (%2) usa questa pinza come %3.</source>
        <translation>The change was not made: yarn guide %1 (%2) uses this clamp as its %3.</translation>
    </message>
    <message>
        <source>La modifica non è stata fatta: il guidafilo %1 (%2) usa questo punto motore come %3.</source>
        <translation>The change was not made: yarn guide %1 (%2) uses this motor point as its %3.</translation>
    </message>
    <message>
        <source>La modifica non è stata fatta: il guidafilo %1 (%2) usa questa pinza, e la sua caduta gli dà la pinza %3.</source>
        <translation>The change was not made: yarn guide %1 (%2) uses this clamp, and its feed gives it clamp %3.</translation>
    </message>
    <message>
        <source>La modifica non è stata fatta: il guidafilo %1 (%2) usa questa pinza, e la sua caduta non gli dà una pinza.</source>
        <translation>The change was not made: yarn guide %1 (%2) uses this clamp, and its feed gives it no clamp.</translation>
    </message>
    <message>
        <source>altri %1</source>
        <translation>%1 more</translation>
    </message>
    <message>
        <source>la pinza %1</source>
        <translation>clamp %1</translation>
    </message>
    <message>
        <source>nessuna pinza</source>
        <translation>no clamp</translation>
    </message>
    <message>
        <source>l&apos;alimentatore %1 numero %2</source>
        <translation>feeder %1 number %2</translation>
    </message>
    <message>
        <source>nessun alimentatore</source>
        <translation>no feeder</translation>
    </message>
    <message>
        <source>Il guidafilo non è stato inserito: sulla caduta %1 i guidafili %2 (%3) usano %4 e %5; con un&apos;altra scelta cambierebbero anche loro. Lasciare a 0 la pinza e l&apos;alimentatore per usare i loro, o scegliere un altro numero.</source>
        <translation>The yarn guide was not inserted: on feed %1 the yarn guides %2 (%3) use %4 and %5; another choice would change them too. Leave the clamp and the feeder at 0 to use theirs, or choose another number.</translation>
    </message>
    <message>
        <source>Il guidafilo non è stato inserito: la sua pinza cadrebbe fuori dal disegno, al rango %1 (i ranghi vanno da 1 a %2).</source>
        <translation>The yarn guide was not inserted: its clamp would fall off the drawing, at rank %1 (the ranks go from 1 to %2).</translation>
    </message>
</context>
<context>
    <name>QProjectFreeModeManager</name>
    <message>
        <source>il file è danneggiato (%1)</source>
        <translation>the file is damaged (%1)</translation>
    </message>
    <message>
        <source>il file è della macchina &quot;%1&quot;, il progetto della macchina &quot;%2&quot;</source>
        <translation>the file is for the machine &quot;%1&quot;, the project for the machine &quot;%2&quot;</translation>
    </message>
    <message>
        <source>il file è della configurazione &quot;%1&quot; (finezza %2, diametro %3), il progetto della configurazione &quot;%4&quot; (finezza %5, diametro %6)</source>
        <translation>the file is for the configuration &quot;%1&quot; (gauge %2, diameter %3), the project for the configuration &quot;%4&quot; (gauge %5, diameter %6)</translation>
    </message>
    <message>
        <source>il file ha %1 aghi, il progetto %2</source>
        <translation>the file has %1 needles, the project %2</translation>
    </message>
    <message>
        <source>il file ha %1 cadute, il progetto %2</source>
        <translation>the file has %1 feeds, the project %2</translation>
    </message>
    <message>
        <source>%1 ranghi non formano passi di %2 cadute</source>
        <translation>%1 ranks do not make steps of %2 feeds</translation>
    </message>
    <message>
        <source>le celle maglia non corrispondono a %1 ranghi di %2 aghi</source>
        <translation>the stitch cells do not match %1 ranks of %2 needles</translation>
    </message>
    <message>
        <source>le informazioni maglia non corrispondono a %1 ranghi di %2 aghi</source>
        <translation>the stitch information does not match %1 ranks of %2 needles</translation>
    </message>
    <message>
        <source>un comando punto è fuori dai ranghi del file</source>
        <translation>a point command is outside the file&apos;s ranks</translation>
    </message>
    <message>
        <source>un comando alimentatore è fuori dai ranghi del file</source>
        <translation>a feeder command is outside the file&apos;s ranks</translation>
    </message>
    <message>
        <source>un comando di passo è fuori dai passi del file</source>
        <translation>a step command is outside the file&apos;s steps</translation>
    </message>
    <message>
        <source>una striscia è fuori dai passi del file</source>
        <translation>a strip is outside the file&apos;s steps</translation>
    </message>
    <message>
        <source>le associazioni dei passi sono più dei passi</source>
        <translation>there are more step associations than steps</translation>
    </message>
    <message>
        <source>indice di associazione %1 non valido</source>
        <translation>invalid association index %1</translation>
    </message>
    <message>
        <source>nome di modulo non valido</source>
        <translation type="vanished">invalid module name</translation>
    </message>
    <message>
        <source>Salva con nome</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>File comandi manuali (*.ofm)</source>
        <translation>Manual command files (*.ofm)</translation>
    </message>
    <message>
        <source>il file non è leggibile</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>i passi %1-%2 non sono nel progetto (%3 passi) o nel file (%4 passi)</source>
        <translation>steps %1-%2 are not in the project (%3 steps) or in the file (%4 steps)</translation>
    </message>
    <message>
        <source>caduta %1 non valida</source>
        <translation>invalid feed %1</translation>
    </message>
    <message>
        <source>Caduta %1 - Gdf %2 - Pinza %3 %4 - Ago %5 - Rango %6
</source>
        <translation>Feed %1 - YG %2 - Clamp %3 %4 - Needle %5 - Rank %6
</translation>
    </message>
    <message>
        <source>Apre</source>
        <translation>Opens</translation>
    </message>
    <message>
        <source>Chiude</source>
        <translation>Closes</translation>
    </message>
    <message>
        <source>Caduta %1 - Gdf %2 - %3 %4 - Ago %5 - Rango %6
</source>
        <translation>Feed %1 - YG %2 - %3 %4 - Needle %5 - Rank %6
</translation>
    </message>
    <message>
        <source>la cartella non può essere letta</source>
        <translation>the folder cannot be read</translation>
    </message>
    <message>
        <source>La cartella archivio del progetto non è disponibile.</source>
        <translation>The project&apos;s archive folder is not available.</translation>
    </message>
    <message>
        <source>%1: esiste già</source>
        <translation>%1: already exists</translation>
    </message>
    <message>
        <source>I moduli importati non sono stati scritti nella cartella d&apos;archivio %1:
%2</source>
        <translation>The imported modules were not written into the archive folder %1:
%2</translation>
    </message>
    <message>
        <source>Importazione passi:</source>
        <translation>Step import:</translation>
    </message>
    <message>
        <source>Il comando alimentatore %1 (ago %2, rango %3) non nomina più come %4 l&apos;ago %5, rango %6: %7.</source>
        <translation>Feeder command %1 (needle %2, rank %3) no longer names needle %5, rank %6 as its %4: %7.</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) non nomina più come %4 l&apos;ago %5, rango %6: %7.</source>
        <translation>Point command %1 (needle %2, rank %3) no longer names needle %5, rank %6 as its %4: %7.</translation>
    </message>
    <message>
        <source>lì non c&apos;è più il comando</source>
        <translation>the command there is gone</translation>
    </message>
    <message>
        <source>il comando lì non lo nomina</source>
        <translation>the command there does not name it</translation>
    </message>
    <message>
        <source>il comando importato lì non lo nomina</source>
        <translation>the command imported there does not name it</translation>
    </message>
    <message>
        <source>Annulla importazione:</source>
        <translation>Import undone:</translation>
    </message>
</context>
<context>
    <name>QProjectScsManager</name>
    <message>
        <source>Un&apos;acquisizione SCS è già in corso.
Attendere che sia conclusa prima di importarne un&apos;altra.</source>
        <translation>An SCS acquisition is already in progress.
Wait for it to finish before importing another.</translation>
    </message>
    <message>
        <source>Seleziona Archivio Usb</source>
        <translation>Select USB archive</translation>
    </message>
    <message>
        <source>Nessun collegamento con il processo server.</source>
        <translation>No link to the server process.</translation>
    </message>
    <message>
        <source>Programma %1 non trovato.</source>
        <translation>Program %1 not found.</translation>
    </message>
    <message>
        <source>Errore ricezione dati acquisizione dalla macchina.
Impossibile eseguire l&apos;importazione !</source>
        <translation>Error receiving the acquisition data from the machine.
The import cannot be carried out!</translation>
    </message>
    <message>
        <source>Time Out ricezione dati acquisizione dalla macchina.
Impossibile eseguire l&apos;importazione !</source>
        <translation>Time-out receiving the acquisition data from the machine.
The import cannot be carried out!</translation>
    </message>
    <message>
        <source>SCS Importa Acquisizione</source>
        <translation>SCS Import Acquisition</translation>
    </message>
    <message>
        <source>File %1 non trovato</source>
        <translation>File %1 not found</translation>
    </message>
    <message>
        <source>Acquisizione importata: le zone SCS sono in controllo taglia</source>
        <translation>Acquisition imported: the SCS zones are in size control</translation>
    </message>
</context>
<context>
    <name>QProjectView</name>
    <message>
        <source>  X:%1  Y:%2  </source>
        <translation>  X:%1  Y:%2  </translation>
    </message>
    <message>
        <source>Colore %1</source>
        <translation>Colour %1</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>Feed %1</translation>
    </message>
    <message>
        <source>Errore</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Undo bitmap nulla</source>
        <translation>Undo: empty bitmap</translation>
    </message>
    <message>
        <source>Redo bitmap nulla</source>
        <translation>Redo: empty bitmap</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Taglia</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Taglia il comando Taglia</source>
        <translation>Cut the command</translation>
    </message>
    <message>
        <source>&amp;Inserisci</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Inserisci il comando Inserisci</source>
        <translation>Insert the command</translation>
    </message>
    <message>
        <source>&amp;Copia</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copia il comando Copia</source>
        <translation>Copy the command</translation>
    </message>
    <message>
        <source>I&amp;ncolla</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Incolla il comando Incolla</source>
        <translation>Paste the command</translation>
    </message>
    <message>
        <source>&amp;Elimina</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Elimina il comando Elimina</source>
        <translation>Delete the command</translation>
    </message>
    <message>
        <source>&amp;Sposta</source>
        <translation>&amp;Move</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Sposta il comando Sposta</source>
        <translation>Move the command</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>Ca&amp;ncel</translation>
    </message>
    <message>
        <source>Guidafili Caduta</source>
        <translation>Feed Yarn Guides</translation>
    </message>
    <message>
        <source>Inserimento camme</source>
        <translation>Cam insertion</translation>
    </message>
    <message>
        <source>In una zona a 4 cadute non è possibile inserire camme</source>
        <translation>Cams cannot be inserted in a 4-feed zone</translation>
    </message>
    <message>
        <source>Attenzione:
 Nessun VellMap abbinato ai GF della caduta!</source>
        <translation>Warning:
 No VellMap matched to the feed&apos;s yarn guides!</translation>
    </message>
    <message>
        <source>Impossibile spostare il comando in quella posizione</source>
        <translation type="vanished">Cannot move the command to that position</translation>
    </message>
    <message>
        <source>
Rango:%1 - Ago:%2</source>
        <translation>
Rank:%1 - Needle:%2</translation>
    </message>
    <message>
        <source> %1 - Gdf %2 - %3</source>
        <translation> %1 - YG %2 - %3</translation>
    </message>
    <message>
        <source> VellMap: %1</source>
        <translation> VellMap: %1</translation>
    </message>
    <message>
        <source> + Offset Colore</source>
        <translation> + Colour Offset</translation>
    </message>
    <message>
        <source> + Offset movimento GDF</source>
        <translation> + Yarn-guide movement offset</translation>
    </message>
    <message>
        <source>: Quota Uncini</source>
        <translation>: Hook position</translation>
    </message>
    <message>
        <source> %1 - Gf:%2 - Relax: %3</source>
        <translation> %1 - YG:%2 - Relax: %3</translation>
    </message>
    <message>
        <source>VellKnit- Quota: %1%2 - Cad:%3</source>
        <translation>VellKnit- Position: %1%2 - Feed:%3</translation>
    </message>
    <message>
        <source>VellMap n:%1 - Grammatura:%2 - Cad:%3</source>
        <translation>VellMap n:%1 - Weight:%2 - Feed:%3</translation>
    </message>
    <message>
        <source>VellShape n:%1 - Grammatura:%2 - Cad: %3</source>
        <translation>VellShape n:%1 - Weight:%2 - Feed: %3</translation>
    </message>
    <message>
        <source>L&apos;area trascinata appartiene a un&apos;altra macchina o configurazione</source>
        <translation>The dragged area belongs to another machine or configuration</translation>
    </message>
    <message>
        <source>L&apos;area trascinata appartiene a un altro piano</source>
        <translation>The dragged area belongs to another plane</translation>
    </message>
    <message>
        <source>L&apos;area trascinata contiene colori non usati nel disegno</source>
        <translation>The dragged area holds colours not used in the drawing</translation>
    </message>
    <message>
        <source>L&apos;area trascinata non è più disponibile</source>
        <translation>The dragged area is no longer available</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fine  </source>
        <translation>End  </translation>
    </message>
    <message>
        <source>Attenzione:
Le zone contrassegnate sono protette !
Selezionare una zona non protetta.</source>
        <translation>Warning:
The marked zones are protected!
Select an unprotected zone.</translation>
    </message>
    <message>
        <source>Attenzione:
Il progetto è protetto o sotto controllo SCS.
I ranghi non si possono inserire o eliminare: i comandi macchina non seguirebbero i ranghi spostati.
Nessuna modifica è stata fatta.</source>
        <translation type="vanished">Warning:
The project is protected or under SCS control.
Ranks cannot be inserted or deleted: the machine commands would not follow the moved ranks.
No change has been made.</translation>
    </message>
    <message>
        <source>Numero dei ranghi da eliminare non valido. </source>
        <translation type="vanished">Invalid number of ranks to delete. </translation>
    </message>
    <message>
        <source>Sopra %1 di troppo. </source>
        <translation type="vanished">%1 too many above. </translation>
    </message>
    <message>
        <source>Sotto %1 di troppo. </source>
        <translation type="vanished">%1 too many below. </translation>
    </message>
    <message>
        <source>Un Bordo deve essere almeno di %1 passi !</source>
        <translation>A Welt must be at least %1 steps!</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>QSchemeView</name>
    <message>
        <source>Linee: </source>
        <translation>Lines: </translation>
    </message>
    <message>
        <source>Blocchi: </source>
        <translation>Blocks: </translation>
    </message>
    <message>
        <source>Passi: </source>
        <translation>Steps: </translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>QScsView</name>
    <message>
        <source>Zona</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Dettagli</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Inserisci</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Attenzione:
 Nell&apos;ultimo passo del disegno:
 -NON è possibile inserire una zona SCS!</source>
        <translation>Warning:
 In the last step of the drawing:
 -an SCS zone can NOT be inserted!</translation>
    </message>
    <message>
        <source>Attenzione:
 Tra due zone SCS ci deve essere:
 -Almeno 1 passo di distanza!</source>
        <translation>Warning:
 Between two SCS zones there must be:
 -at least 1 step!</translation>
    </message>
</context>
<context>
    <name>QSideColumnFrame</name>
    <message>
        <source>Il progetto è protetto:
schema, scheletro e zone SCS non si possono modificare.</source>
        <translation>The project is protected:
the scheme, the skeleton and the SCS zones cannot be changed.</translation>
    </message>
</context>
<context>
    <name>QSkelView</name>
    <message>
        <source>Passi: </source>
        <translation>Steps: </translation>
    </message>
    <message>
        <source>Guidafilo uncini: </source>
        <translation>Hook yarn guide: </translation>
    </message>
    <message>
        <source>Rientro par. uncini </source>
        <translation>Partial hook return </translation>
    </message>
    <message>
        <source>ritardo : </source>
        <translation>delay : </translation>
    </message>
    <message>
        <source>Doppio carico uncini</source>
        <translation>Double hook load</translation>
    </message>
    <message>
        <source>Carico uncini semplice</source>
        <translation>Simple hook load</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Passo fine ^ </source>
        <translation>End step ^ </translation>
    </message>
    <message>
        <source>Passo inizio v </source>
        <translation>Start step v </translation>
    </message>
    <message>
        <source>Passo fine v </source>
        <translation>End step v </translation>
    </message>
    <message>
        <source>Passo inizio ^ </source>
        <translation>Start step ^ </translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Delete</translation>
    </message>
</context>
</TS>
