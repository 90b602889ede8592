<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>QDlgAssociaMgl</name>
    <message>
        <source>Associazione Moduli Maglia</source>
        <translation>Stitch Module Association</translation>
    </message>
    <message>
        <source>(nessuno)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Associazione %1</source>
        <translation>Association %1</translation>
    </message>
    <message>
        <source>Nessuna associazione sugli step</source>
        <translation>No association on the steps</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QDlgCmdAli</name>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Caduta</source>
        <translation>Feed</translation>
    </message>
    <message>
        <source>Alimentatore</source>
        <translation>Feeder</translation>
    </message>
    <message>
        <source>Lavoro</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Valore iniziale</source>
        <translation>Start value</translation>
    </message>
    <message>
        <source>Valore finale</source>
        <translation>End value</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Elaborazione - in lavoro alle cadute: %1; uscita alle cadute: %2</source>
        <translation>Elaboration - working at feeds: %1; out at feeds: %2</translation>
    </message>
    <message>
        <source>Riga %1: valore non valido in &quot;%2&quot; (ammessi %3 .. %4)</source>
        <translation>Row %1: invalid value in &quot;%2&quot; (allowed %3 .. %4)</translation>
    </message>
</context>
<context>
    <name>QDlgCmdAliFree</name>
    <message>
        <source>Alimentatori (comandi liberi) - Tipo %1</source>
        <translation>Feeders (free commands) - Type %1</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDevice</name>
    <message>
        <source>%1 - Ago %2 Rango %3</source>
        <translation>%1 - Needle %2 Rank %3</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Lato</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Spostamento (aghi)</source>
        <translation>Shift (needles)</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceCamFree</name>
    <message>
        <source>Camma - Ago %1 Rango %2</source>
        <translation>Cam - Needle %1 Rank %2</translation>
    </message>
    <message>
        <source>Funzione</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceFeeder</name>
    <message>
        <source>Numero</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Relax</source>
        <translation>Relax</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceGui</name>
    <message>
        <source>Guidafili</source>
        <translation>Yarn guides</translation>
    </message>
    <message>
        <source>Caduta</source>
        <translation>Feed</translation>
    </message>
    <message>
        <source>Posizione</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Lato</source>
        <translation>Side</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceGuiFree</name>
    <message>
        <source>Guidafilo - Ago %1 Rango %2</source>
        <translation>Yarn guide - Needle %1 Rank %2</translation>
    </message>
    <message>
        <source>Guidafilo</source>
        <translation>Yarn guide</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Lato</source>
        <translation>Side</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceMpp</name>
    <message>
        <source>Entrata</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Tipo quota</source>
        <translation>Position type</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceMppFree</name>
    <message>
        <source>Motore Maglia - Ago %1 Rango %2</source>
        <translation>Stitch Motor - Needle %1 Rank %2</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Lato (1 entrata, 0 uscita)</source>
        <translation>Side (1 entry, 0 exit)</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceOil</name>
    <message>
        <source>Olio</source>
        <translation>Oil</translation>
    </message>
    <message>
        <source>Quantità</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Intervallo (step)</source>
        <translation>Interval (steps)</translation>
    </message>
    <message>
        <source>Attivo</source>
        <translation>Active</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceStep</name>
    <message>
        <source>%1 - Step %2</source>
        <translation>%1 - Step %2</translation>
    </message>
    <message>
        <source>Valore in uso</source>
        <translation>Value in use</translation>
    </message>
    <message>
        <source>Primo valore</source>
        <translation>First value</translation>
    </message>
    <message>
        <source>Secondo valore</source>
        <translation>Second value</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceVel</name>
    <message>
        <source>Velocità - Step %1</source>
        <translation>Speed - Step %1</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Speed</translation>
    </message>
</context>
<context>
    <name>QDlgCmdFreeGuiInsert</name>
    <message>
        <source>Inserisci Guidafilo - Ago %1 Rango %2</source>
        <translation>Insert Yarn Guide - Needle %1 Rank %2</translation>
    </message>
    <message>
        <source>Guidafilo</source>
        <translation>Yarn guide</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Lato</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Pinza</source>
        <translation>Clamp</translation>
    </message>
    <message>
        <source>Tipo alimentatore</source>
        <translation>Feeder type</translation>
    </message>
    <message>
        <source>Alimentatore</source>
        <translation>Feeder</translation>
    </message>
    <message>
        <source>Porta qui</source>
        <translation>Bring here</translation>
    </message>
    <message>
        <source>Precedente</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Seguente</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Inserisci</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Guidafilo %1 (valore %2) - Ago %3 Rango %4</source>
        <translation>Yarn guide %1 (value %2) - Needle %3 Rank %4</translation>
    </message>
</context>
<context>
    <name>QDlgCmdLinkedGui</name>
    <message>
        <source>Collegato al guidafili %1</source>
        <translation>Linked to yarn guide %1</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Secondo valore</source>
        <translation>Second value</translation>
    </message>
</context>
<context>
    <name>QDlgCmdLinkedPinze</name>
    <message>
        <source>Pinza del guidafili %1</source>
        <translation>Clamp of yarn guide %1</translation>
    </message>
    <message>
        <source>Apertura</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>QDlgCmdMotMgl</name>
    <message>
        <source>Motore Maglia - Step %1</source>
        <translation>Stitch Motor - Step %1</translation>
    </message>
    <message>
        <source>Progetto protetto: quote in sola lettura</source>
        <translation>Protected project: positions are read-only</translation>
    </message>
    <message>
        <source>Quota iniziale</source>
        <translation>Start position</translation>
    </message>
    <message>
        <source>Quota finale</source>
        <translation>End position</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>Feed %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QDlgCmdMotMglFree</name>
    <message>
        <source>Motore Maglia (comandi liberi) - Step %1</source>
        <translation>Stitch Motor (free commands) - Step %1</translation>
    </message>
</context>
<context>
    <name>QDlgDettagli</name>
    <message>
        <source>Dettagli configurazione</source>
        <translation>Configuration details</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nessuna configurazione selezionata.</source>
        <translation>No configuration selected.</translation>
    </message>
    <message>
        <source>Cadute: %1</source>
        <translation>Feeds: %1</translation>
    </message>
    <message>
        <source>Cadute variabili</source>
        <translation>Variable feeds</translation>
    </message>
    <message>
        <source>Finezza %1</source>
        <translation>Gauge %1</translation>
    </message>
    <message>
        <source>    Diametro %1: aghi %2</source>
        <translation>    Diameter %1: %2 needles</translation>
    </message>
</context>
<context>
    <name>QDlgExport</name>
    <message>
        <source>Esporta immagine</source>
        <translation>Export image</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>Cartella di destinazione:</source>
        <translation>Destination folder:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cartella di destinazione</source>
        <translation>Destination folder</translation>
    </message>
</context>
<context>
    <name>QDlgFreeCmdListGui</name>
    <message>
        <source>Comandi guidafili</source>
        <translation>Yarn-guide commands</translation>
    </message>
</context>
<context>
    <name>QDlgFreeCmdReport</name>
    <message>
        <source>Report comandi manuali</source>
        <translation>Manual command report</translation>
    </message>
    <message>
        <source>Inserito</source>
        <translation>Inserted</translation>
    </message>
    <message>
        <source>Spostato</source>
        <translation>Moved</translation>
    </message>
    <message>
        <source>Modificato</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Tipo %1</source>
        <translation>Type %1</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Dispositivo</source>
        <translation>Device</translation>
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
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nessun progetto.</source>
        <translation>No project.</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Alimentatore</source>
        <translation>Feeder</translation>
    </message>
    <message>
        <source>Striscia</source>
        <translation>Strip</translation>
    </message>
    <message>
        <source>Cancellato</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Nessun comando modificato in Modalità Comandi Liberi.</source>
        <translation>No command changed in Free Command Mode.</translation>
    </message>
    <message>
        <source>Comandi modificati in Modalità Comandi Liberi: %1</source>
        <translation>Commands changed in Free Command Mode: %1</translation>
    </message>
    <message>
        <source>Ripristina</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Riporta il comando automatico dei comandi spostati, modificati o cancellati selezionati</source>
        <translation>Puts back the automatic command of the selected moved, modified or deleted commands</translation>
    </message>
    <message>
        <source>manca il comando automatico sostituito</source>
        <translation>the automatic command it replaced is missing</translation>
    </message>
    <message>
        <source>nessun comando automatico corrispondente nella nuova posizione</source>
        <translation>no matching automatic command at the new place</translation>
    </message>
    <message>
        <source>dispositivo non usato con il nuovo diametro</source>
        <translation>device not used with the new diameter</translation>
    </message>
    <message>
        <source>su ranghi cancellati</source>
        <translation>on deleted ranks</translation>
    </message>
    <message>
        <source>modifica sconosciuta</source>
        <translation>unknown change</translation>
    </message>
    <message>
        <source>Calza</source>
        <translation>Sock</translation>
    </message>
    <message>
        <source>Non riportato: %1</source>
        <translation>Not carried over: %1</translation>
    </message>
    <message>
        <source>collegato a un comando su ranghi cancellati</source>
        <translation>linked to a command on deleted ranks</translation>
    </message>
    <message>
        <source>oltre la fine del disegno</source>
        <translation>past the end of the drawing</translation>
    </message>
    <message>
        <source>il suo passo nel nuovo disegno ha già un&apos;altra modifica</source>
        <translation>its step in the new drawing already holds another change</translation>
    </message>
    <message>
        <source>su passi che il nuovo disegno non ha più</source>
        <translation>on steps the new drawing no longer has</translation>
    </message>
    <message>
        <source>Associazione moduli</source>
        <translation>Module association</translation>
    </message>
    <message>
        <source>passo %1</source>
        <translation>step %1</translation>
    </message>
    <message>
        <source>passo %1, rango %2, ago %3</source>
        <translation>step %1, rank %2, needle %3</translation>
    </message>
    <message>
        <source>Non ripristinato: %1 %2 (%3, %4): %5.</source>
        <translation>Not restored: %1 %2 (%3, %4): %5.</translation>
    </message>
</context>
<context>
    <name>QDlgFreeCmdVerify</name>
    <message>
        <source>Verifica comandi manuali</source>
        <translation>Manual command check</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nessun progetto da verificare.</source>
        <translation>No project to check.</translation>
    </message>
    <message>
        <source>Il progetto non contiene comandi manuali.</source>
        <translation>The project holds no manual commands.</translation>
    </message>
    <message>
        <source>Il piano comandi manuale non e&apos; stato creato.</source>
        <translation>The manual command plane has not been created.</translation>
    </message>
    <message>
        <source>I comandi manuali non sono allineati all&apos;ultima elaborazione del progetto.</source>
        <translation>The manual commands are not aligned with the project&apos;s last elaboration.</translation>
    </message>
    <message>
        <source>Il progetto non e&apos; elaborato.</source>
        <translation>The project has not been elaborated.</translation>
    </message>
    <message>
        <source>Comandi manuali corretti.</source>
        <translation>Manual commands are correct.</translation>
    </message>
</context>
<context>
    <name>QDlgFreeColor</name>
    <message>
        <source>Associazione step</source>
        <translation>Step association</translation>
    </message>
    <message>
        <source>Associazione degli step selezionati</source>
        <translation>Association of the selected steps</translation>
    </message>
    <message>
        <source>Nessuna associazione</source>
        <translation>No association</translation>
    </message>
    <message>
        <source>Associazione %1</source>
        <translation>Association %1</translation>
    </message>
    <message>
        <source>Nuova associazione (%1)</source>
        <translation>New association (%1)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QDlgFreeModeDocExport</name>
    <message>
        <source>Esporta passi</source>
        <translation>Export steps</translation>
    </message>
    <message>
        <source>Passi del progetto: %1</source>
        <translation>Project steps: %1</translation>
    </message>
    <message>
        <source>Dal passo</source>
        <translation>From step</translation>
    </message>
    <message>
        <source>Numero di passi</source>
        <translation>Number of steps</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QDlgFreeModeDocImport</name>
    <message>
        <source>Importa passi</source>
        <translation>Import steps</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Passi nel file: %1 - Passi del progetto: %2</source>
        <translation>Steps in the file: %1 - Project steps: %2</translation>
    </message>
    <message>
        <source>Al passo del progetto</source>
        <translation>To the project step</translation>
    </message>
    <message>
        <source>Numero di passi</source>
        <translation>Number of steps</translation>
    </message>
    <message>
        <source>Solo le cadute (nessuna: tutto, passi e strisce compresi)</source>
        <translation>Only the feeds (none: everything, steps and strips included)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QDlgGuiAssoc</name>
    <message>
        <source>Associazione guidafili</source>
        <translation>Yarn-guide association</translation>
    </message>
    <message>
        <source>Guidafili e pinze di ogni caduta (progetto bloccato, sola lettura):</source>
        <translation>Yarn guides and clamps of each feed (project locked, read only):</translation>
    </message>
    <message>
        <source>Guidafili e pinze di ogni caduta:</source>
        <translation>Yarn guides and clamps of each feed:</translation>
    </message>
    <message>
        <source>Guidafilo %1</source>
        <translation>Yarn guide %1</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>Feed %1</translation>
    </message>
    <message>
        <source>Sì</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Pinza 1</source>
        <translation>Clamp 1</translation>
    </message>
    <message>
        <source>Pinza 2</source>
        <translation>Clamp 2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QDlgGuiMap</name>
    <message>
        <source>Mappa guidafili</source>
        <translation>Yarn-guide map</translation>
    </message>
    <message>
        <source>Guidafili sui pannelli di ogni caduta durante carico e scarico:</source>
        <translation>Yarn guides on the panels of each feed during loading and take-down:</translation>
    </message>
    <message>
        <source>Carico pannello 1</source>
        <translation>Loading panel 1</translation>
    </message>
    <message>
        <source>Carico pannello 2</source>
        <translation>Loading panel 2</translation>
    </message>
    <message>
        <source>Scarico pannello 1</source>
        <translation>Take-down panel 1</translation>
    </message>
    <message>
        <source>Scarico pannello 2</source>
        <translation>Take-down panel 2</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>Feed %1</translation>
    </message>
    <message>
        <source>Guidafilo %1</source>
        <translation>Yarn guide %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QDlgMaglia</name>
    <message>
        <source>Piano maglia</source>
        <translation>Stitch plane</translation>
    </message>
    <message>
        <source>Il piano maglia non è ancora elaborato.</source>
        <translation>The stitch plane is not elaborated yet.</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>QDlgMglScarico</name>
    <message>
        <source>Scarico maglia</source>
        <translation>Stitch take-down</translation>
    </message>
    <message>
        <source>Passi di scarico:</source>
        <translation>Take-down steps:</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>Feed %1</translation>
    </message>
    <message>
        <source>Caduta di scarico:</source>
        <translation>Take-down feed:</translation>
    </message>
    <message>
        <source>Ranghi di scarico:</source>
        <translation>Take-down ranks:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QDlgModRangeGui</name>
    <message>
        <source>Modifica Range Guidafili</source>
        <translation>Edit Yarn-Guide Range</translation>
    </message>
    <message>
        <source>Guidafilo</source>
        <translation>Yarn guide</translation>
    </message>
    <message>
        <source>Dallo step</source>
        <translation>From step</translation>
    </message>
    <message>
        <source>Allo step</source>
        <translation>To step</translation>
    </message>
    <message>
        <source>Nuovo valore</source>
        <translation>New value</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Lo step iniziale segue quello finale</source>
        <translation>The start step comes after the end step</translation>
    </message>
</context>
<context>
    <name>QDlgModuleBrowser</name>
    <message>
        <source>Gestione pat</source>
        <translation>PAT management</translation>
    </message>
    <message>
        <source>Gestione PAT maglia</source>
        <translation>Stitch PAT management</translation>
    </message>
    <message>
        <source>Gestione moduli</source>
        <translation>Module management</translation>
    </message>
    <message>
        <source>Colori del disegno e moduli associati</source>
        <translation>Drawing colours and their modules</translation>
    </message>
    <message>
        <source>Associa modulo al colore</source>
        <translation>Associate the module with the colour</translation>
    </message>
    <message>
        <source>Togli modulo</source>
        <translation>Remove the module</translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Importa come immagine</source>
        <translation>Import as a picture</translation>
    </message>
    <message>
        <source>Sostituisci zone</source>
        <translation>Replace zones</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Eliminare il file %1 ?</source>
        <translation>Delete the file %1?</translation>
    </message>
    <message>
        <source>Il file %1 non si può eliminare</source>
        <translation>The file %1 cannot be deleted</translation>
    </message>
    <message>
        <source>%1 aghi x %2 ranghi</source>
        <translation>%1 needles x %2 ranks</translation>
    </message>
    <message>
        <source>non è un&apos;immagine</source>
        <translation>not a picture</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
</context>
<context>
    <name>QDlgModuleManage</name>
    <message>
        <source>Modulo: %1</source>
        <translation>Module: %1</translation>
    </message>
    <message>
        <source>Specchia orizzontale</source>
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <source>Specchia verticale</source>
        <translation>Mirror vertically</translation>
    </message>
    <message>
        <source>Ruota 90°</source>
        <translation>Rotate 90°</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dimensioni: %1 x %2</source>
        <translation>Size: %1 x %2</translation>
    </message>
    <message>
        <source>Il modulo %1 non è stato salvato: %2</source>
        <translation>The module %1 was not saved: %2</translation>
    </message>
</context>
<context>
    <name>QDlgModuleMglManage</name>
    <message>
        <source>PAT maglia: %1</source>
        <translation>Stitch PAT: %1</translation>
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
        <source>Punto:</source>
        <translation>Stitch:</translation>
    </message>
    <message>
        <source>Descrizione:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Maglia</source>
        <translation>Knit</translation>
    </message>
    <message>
        <source>Ritenuta</source>
        <translation>Tuck</translation>
    </message>
    <message>
        <source>Flottante</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>Il modulo %1 non è stato salvato: %2</source>
        <translation>The module %1 was not saved: %2</translation>
    </message>
    <message>
        <source>Il modulo %1 non si può aprire: %2</source>
        <translation>The module %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Il modulo %1 misura %2 x %3: l&apos;editor apre moduli fino a %4 x %4</source>
        <translation>The module %1 measures %2 x %3: the editor opens modules up to %4 x %4</translation>
    </message>
</context>
<context>
    <name>QDlgNewName</name>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Undo</translation>
    </message>
</context>
<context>
    <name>QDlgOpzioniFile</name>
    <message>
        <source>Orvando - Avvio</source>
        <translation>Orvando - Start</translation>
    </message>
    <message>
        <source>Nuovo Progetto</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>Ultimo Progetto</source>
        <translation>Last Project</translation>
    </message>
    <message>
        <source>Apri Progetto</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>Importa Progetto</source>
        <translation>Import Project</translation>
    </message>
    <message>
        <source>Concatena Progetti</source>
        <translation>Chain Projects</translation>
    </message>
    <message>
        <source>File Recenti</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Aiuto</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Crea un nuovo progetto</source>
        <translation>Create a new project</translation>
    </message>
    <message>
        <source>Apre l&apos;ultimo progetto usato</source>
        <translation>Open the last project used</translation>
    </message>
    <message>
        <source>Apre un progetto dall&apos;archivio</source>
        <translation>Open a project from the archive</translation>
    </message>
    <message>
        <source>Importa un progetto da un&apos;altra cartella</source>
        <translation>Import a project from another folder</translation>
    </message>
    <message>
        <source>Concatena progetti dell&apos;archivio</source>
        <translation>Chain projects of the archive</translation>
    </message>
    <message>
        <source>Elenco dei progetti usati di recente</source>
        <translation>List of recently used projects</translation>
    </message>
    <message>
        <source>Chiude Orvando</source>
        <translation>Close Orvando</translation>
    </message>
</context>
<context>
    <name>QDlgOpzioniMod</name>
    <message>
        <source>Gestione moduli</source>
        <translation>Module management</translation>
    </message>
    <message>
        <source>Apri gestione moduli</source>
        <translation>Open module management</translation>
    </message>
    <message>
        <source>Importa modulo</source>
        <translation>Import a module</translation>
    </message>
    <message>
        <source>Salva selezione come modulo</source>
        <translation>Save the selection as a module</translation>
    </message>
    <message>
        <source>Selezionare prima un rettangolo del disegno</source>
        <translation>Select a rectangle of the drawing first</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QDlgOpzioniPat</name>
    <message>
        <source>Gestione PAT maglia</source>
        <translation>Stitch PAT management</translation>
    </message>
    <message>
        <source>Gestione pat</source>
        <translation>PAT management</translation>
    </message>
    <message>
        <source>Pattern di maglia del progetto</source>
        <translation>The project&apos;s stitch patterns</translation>
    </message>
    <message>
        <source>Pattern cilindro del progetto</source>
        <translation>The project&apos;s cylinder patterns</translation>
    </message>
    <message>
        <source>Nuovo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QDlgProgressBarInfo</name>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Programma codificato</source>
        <translation>Program coded</translation>
    </message>
    <message>
        <source>Codifica fallita</source>
        <translation>Coding failed</translation>
    </message>
    <message>
        <source>Nessuna risposta dal processo di codifica: tempo scaduto</source>
        <translation>No answer from the coding process: timed out</translation>
    </message>
    <message>
        <source>Codifica fallita: dati del progetto non validi</source>
        <translation>Coding failed: invalid project data</translation>
    </message>
    <message>
        <source>Codifica fallita: ambiente macchina non valido</source>
        <translation>Coding failed: invalid machine environment</translation>
    </message>
    <message>
        <source>Codifica interrotta per errore</source>
        <translation>Coding stopped by an error</translation>
    </message>
    <message>
        <source>Messaggio %1</source>
        <translation>Message %1</translation>
    </message>
    <message>
        <source>Elaborazione del progetto</source>
        <translation>Project elaboration</translation>
    </message>
    <message>
        <source>Piano maglia costruito</source>
        <translation>Stitch plane built</translation>
    </message>
    <message>
        <source>Piano guidafili costruito</source>
        <translation>Yarn-guide plane built</translation>
    </message>
    <message>
        <source>Comandi macchina elaborati</source>
        <translation>Machine commands elaborated</translation>
    </message>
    <message>
        <source>Elaborazione completata</source>
        <translation>Elaboration complete</translation>
    </message>
    <message>
        <source>Regole dei moduli verificate</source>
        <translation>Module rules checked</translation>
    </message>
    <message>
        <source>Comandi VellKnit elaborati</source>
        <translation>VellKnit commands elaborated</translation>
    </message>
    <message>
        <source>Comandi VellMap e VellShape elaborati</source>
        <translation>VellMap and VellShape commands elaborated</translation>
    </message>
    <message>
        <source>Preparazione della codifica</source>
        <translation>Preparing the codification</translation>
    </message>
    <message>
        <source>Progetto pronto per la codifica</source>
        <translation>Project ready for codification</translation>
    </message>
    <message>
        <source>Piano maglia del modo comandi liberi costruito</source>
        <translation>Stitch plane of the free command mode built</translation>
    </message>
    <message>
        <source>Piano comandi del modo comandi liberi confermato</source>
        <translation>Command plane of the free command mode confirmed</translation>
    </message>
    <message>
        <source>Elaborazione fallita: nessun progetto</source>
        <translation>Elaboration failed: no project</translation>
    </message>
    <message>
        <source>Elaborazione fallita: il catalogo dei comandi della macchina è vuoto</source>
        <translation>Elaboration failed: the machine&apos;s command catalogue is empty</translation>
    </message>
    <message>
        <source>Elaborazione fallita: un colore non ha guidafilo</source>
        <translation>Elaboration failed: a colour has no yarn guide</translation>
    </message>
    <message>
        <source>Elaborazione fallita: le cadute non dividono il disegno</source>
        <translation>Elaboration failed: the feeds do not divide the drawing</translation>
    </message>
    <message>
        <source>Funzione non disponibile in questa versione</source>
        <translation>Function not available in this version</translation>
    </message>
    <message>
        <source>Elaborazione fallita: disegno vuoto o di larghezza diversa dagli aghi</source>
        <translation>Elaboration failed: the drawing is empty or its width differs from the needles</translation>
    </message>
    <message>
        <source>Elaborazione fallita: nessuna macchina</source>
        <translation>Elaboration failed: no machine</translation>
    </message>
    <message>
        <source>Elaborazione fallita: un colore non ha modulo maglia</source>
        <translation>Elaboration failed: a colour has no stitch module</translation>
    </message>
    <message>
        <source>Elaborazione fallita: alimentatore Vell non montato</source>
        <translation>Elaboration failed: Vell feeder not fitted</translation>
    </message>
    <message>
        <source>Il progetto non è elaborato</source>
        <translation>The project is not elaborated</translation>
    </message>
    <message>
        <source>Dati elaborati non coerenti con il disegno</source>
        <translation>Elaborated data do not match the drawing</translation>
    </message>
    <message>
        <source>Il progetto non è in modo comandi liberi</source>
        <translation>The project is not in free command mode</translation>
    </message>
    <message>
        <source>Codifica del progetto</source>
        <translation>Project codification</translation>
    </message>
    <message>
        <source>Piani codificati</source>
        <translation>Planes codified</translation>
    </message>
    <message>
        <source>Comandi codificati</source>
        <translation>Commands codified</translation>
    </message>
    <message>
        <source>Programma pronto per il processo server</source>
        <translation>Program ready for the server process</translation>
    </message>
    <message>
        <source>Codifica: progetto non elaborato</source>
        <translation>Codification: project not elaborated</translation>
    </message>
    <message>
        <source>Codifica: comando fuori dal programma</source>
        <translation>Codification: command outside the program</translation>
    </message>
    <message>
        <source>Codifica: impossibile scrivere il programma</source>
        <translation>Codification: cannot write the program</translation>
    </message>
    <message>
        <source>Codifica: cartella macchina mancante</source>
        <translation>Codification: machine folder missing</translation>
    </message>
    <message>
        <source>Codifica: dimensioni o nome del progetto non validi</source>
        <translation>Codification: invalid project size or name</translation>
    </message>
    <message>
        <source>Lettura dell&apos;acquisizione SCS</source>
        <translation>Reading the SCS acquisition</translation>
    </message>
    <message>
        <source>I dati dell&apos;acquisizione non corrispondono alle zone SCS del progetto</source>
        <translation>The acquisition data do not match the project&apos;s SCS zones</translation>
    </message>
    <message>
        <source>Conversione dell&apos;acquisizione SCS non riuscita</source>
        <translation>Conversion of the SCS acquisition failed</translation>
    </message>
    <message>
        <source>Importazione annullata: le zone SCS del progetto non sono cambiate</source>
        <translation>Import cancelled: the project&apos;s SCS zones have not changed</translation>
    </message>
</context>
<context>
    <name>QDlgProjectBrowser</name>
    <message>
        <source>Seleziona Progetto Sorgente</source>
        <translation>Select Source Project</translation>
    </message>
    <message>
        <source>Apri Progetto</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>Cartella:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Configurazione</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Cartella</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Modificato</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>File non leggibile o danneggiato</source>
        <translation>File unreadable or damaged</translation>
    </message>
    <message>
        <source>Progetto di un&apos;altra macchina (%1)</source>
        <translation>Project of another machine (%1)</translation>
    </message>
    <message>
        <source>%1
Finezza %2, diametro %3, aghi %4
Ranghi %5</source>
        <translation>%1
Gauge %2, diameter %3, needles %4
Ranks %5</translation>
    </message>
</context>
<context>
    <name>QDlgProjectMemo</name>
    <message>
        <source>Memo progetto %1</source>
        <translation>Project memo %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QDlgReport</name>
    <message>
        <source>Report progetto</source>
        <translation>Project report</translation>
    </message>
    <message>
        <source>Titolo</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Progetto: %1</source>
        <translation>Project: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Macchina: %1</source>
        <translation>Machine: %1</translation>
    </message>
    <message>
        <source>Configurazione: %1</source>
        <translation>Configuration: %1</translation>
    </message>
    <message>
        <source>Finezza: %1   Diametro: %2   Aghi: %3</source>
        <translation>Gauge: %1   Diameter: %2   Needles: %3</translation>
    </message>
    <message>
        <source>Disegno: %1 x %2</source>
        <translation>Drawing: %1 x %2</translation>
    </message>
    <message>
        <source>Revisione: %1</source>
        <translation>Revision: %1</translation>
    </message>
    <message>
        <source>Elaborato: %1</source>
        <translation>Elaborated: %1</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Piano comandi confermato: %1</source>
        <translation>Command plane confirmed: %1</translation>
    </message>
    <message>
        <source>Modalità protetta: %1</source>
        <translation>Protected mode: %1</translation>
    </message>
    <message>
        <source>Piano comandi libero: %1</source>
        <translation>Free command plane: %1</translation>
    </message>
    <message>
        <source>SCS: %1</source>
        <translation>SCS: %1</translation>
    </message>
    <message>
        <source>controllo taglia</source>
        <translation>size control</translation>
    </message>
    <message>
        <source>attivo</source>
        <translation>on</translation>
    </message>
    <message>
        <source>non attivo</source>
        <translation>off</translation>
    </message>
</context>
<context>
    <name>QDlgRepositoryBrowser</name>
    <message>
        <source>Importa comandi manuali</source>
        <translation>Import manual commands</translation>
    </message>
    <message>
        <source>Archivio</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cartella: %1</source>
        <translation>Folder: %1</translation>
    </message>
</context>
<context>
    <name>QDlgSaveAs</name>
    <message>
        <source>Salva con nome</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Cartella: %1</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>Nuovo nome:</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QDlgSchemeSelection</name>
    <message>
        <source>Nuovo elemento schema</source>
        <translation>New scheme item</translation>
    </message>
    <message>
        <source>Modifica elemento schema</source>
        <translation>Edit scheme item</translation>
    </message>
    <message>
        <source>Organizzazione delle cadute:</source>
        <translation>Feed organisation:</translation>
    </message>
    <message>
        <source> (toglie l&apos;elemento)</source>
        <translation> (removes the item)</translation>
    </message>
    <message>
        <source>Opzione elemento</source>
        <translation>Item option</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Undo</translation>
    </message>
</context>
<context>
    <name>QDlgScsImport</name>
    <message>
        <source>SCS Importa Acquisizione</source>
        <translation>SCS Import Acquisition</translation>
    </message>
    <message>
        <source>Da dove importare l&apos;acquisizione SCS del progetto?</source>
        <translation>Where should the project&apos;s SCS acquisition be imported from?</translation>
    </message>
    <message>
        <source>Da chiavetta USB</source>
        <translation>From a USB drive</translation>
    </message>
    <message>
        <source>Dalla macchina</source>
        <translation>From the machine</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QDlgScsZone</name>
    <message>
        <source>Zona SCS</source>
        <translation>SCS zone</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Cadute abilitate</source>
        <translation>Enabled feeds</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>alimentatore %1</source>
        <translation>feeder %1</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>Feed %1</translation>
    </message>
    <message>
        <source> (non disponibile per SCS)</source>
        <translation> (not available to SCS)</translation>
    </message>
    <message>
        <source>: nessun alimentatore la controlla</source>
        <translation>: no feeder controls it</translation>
    </message>
</context>
<context>
    <name>QDlgSelUsb</name>
    <message>
        <source>Dispositivo Usb</source>
        <translation>USB device</translation>
    </message>
    <message>
        <source>Scegliere il dispositivo Usb:</source>
        <translation>Choose the USB device:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QDlgSetupAcc</name>
    <message>
        <source>Setup accessori</source>
        <translation>Accessory setup</translation>
    </message>
    <message>
        <source>Accessori montati su ogni caduta:</source>
        <translation>Accessories fitted on each feed:</translation>
    </message>
    <message>
        <source>Accessori montati su ogni caduta (sola lettura):</source>
        <translation>Accessories fitted on each feed (read-only):</translation>
    </message>
    <message>
        <source>SCS</source>
        <translation>SCS</translation>
    </message>
    <message>
        <source>Vell Map</source>
        <translation>Vell Map</translation>
    </message>
    <message>
        <source>Ultrasuoni</source>
        <translation>Ultrasound</translation>
    </message>
    <message>
        <source>Vell Shape</source>
        <translation>Vell Shape</translation>
    </message>
    <message>
        <source>Elastico</source>
        <translation>Elastic</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>Feed %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QDlgSkelSelection</name>
    <message>
        <source>Elemento scheletro</source>
        <translation>Skeleton item</translation>
    </message>
    <message>
        <source>Elemento:</source>
        <translation>Item:</translation>
    </message>
    <message>
        <source>Uncini</source>
        <translation>Hooks</translation>
    </message>
    <message>
        <source>Doppio carico uncini</source>
        <translation>Double hook load</translation>
    </message>
    <message>
        <source>Guidafilo uncini</source>
        <translation>Hook yarn guide</translation>
    </message>
    <message>
        <source>Rientro parziale uncini, ritardo in giri:</source>
        <translation>Partial hook return, delay in turns:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Undo</translation>
    </message>
</context>
<context>
    <name>QDlgVellAlimData</name>
    <message>
        <source>Assegna colori VellShape</source>
        <translation>Assign VellShape colours</translation>
    </message>
    <message>
        <source>Assegna colori VellMap</source>
        <translation>Assign VellMap colours</translation>
    </message>
</context>
<context>
    <name>QDlgVellGradients</name>
    <message>
        <source>Sfumature di simulazione dei colori del piano</source>
        <translation>Simulation shading of the plane colours</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Neutro</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Orizzontale</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>End</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QDlgVellKnitData</name>
    <message>
        <source>Assegna colori VellKnit</source>
        <translation>Assign VellKnit colours</translation>
    </message>
</context>
<context>
    <name>QDlgWatchSelect</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QFreeCmdRestore</name>
    <message>
        <source>Alimentatore %1</source>
        <translation>Feeder %1</translation>
    </message>
    <message>
        <source>Punto motore</source>
        <translation>Motor point</translation>
    </message>
    <message>
        <source>Guidafilo</source>
        <translation>Yarn guide</translation>
    </message>
    <message>
        <source>Pinza</source>
        <translation>Clamp</translation>
    </message>
    <message>
        <source>Punto %1</source>
        <translation>Point %1</translation>
    </message>
    <message>
        <source>Ripristino: %1 (ago %2, rango %3) non nomina più come %4 l&apos;ago %5, rango %6, dove il comando non c&apos;è più.</source>
        <translation>Restore: %1 (needle %2, rank %3) no longer names needle %5, rank %6 as its %4: the command there is gone.</translation>
    </message>
    <message>
        <source>Ripristino: il guidafilo %1 (ago %2, rango %3) non torna: sulla caduta %4 i guidafili %1 usano ora un&apos;altra pinza o un altro alimentatore.</source>
        <translation>Restore: yarn guide %1 (needle %2, rank %3) does not come back: on feed %4 the yarn guides %1 now use another clamp or another feeder.</translation>
    </message>
    <message>
        <source>il posto a cui torna (ago %1, rango %2) è occupato da un altro comando</source>
        <translation>the place it goes back to (needle %1, rank %2) holds another command</translation>
    </message>
    <message>
        <source>il comando al suo posto non è quello modificato lì</source>
        <translation>the command at its place is not the one changed there</translation>
    </message>
    <message>
        <source>al suo passo c&apos;è un altro comando</source>
        <translation>another command stands at its step</translation>
    </message>
    <message>
        <source>il comando non è più al suo posto</source>
        <translation>the command is no longer at its place</translation>
    </message>
    <message>
        <source>manca il comando automatico registrato</source>
        <translation>the recorded automatic command is missing</translation>
    </message>
</context>
<context>
    <name>QModuleManage</name>
    <message>
        <source>Il file %1 esiste già: sostituirlo ?</source>
        <translation>The file %1 already exists: replace it?</translation>
    </message>
    <message>
        <source>Nuovo PAT maglia</source>
        <translation>New stitch PAT</translation>
    </message>
    <message>
        <source>Nome del nuovo pattern di maglia</source>
        <translation>Name of the new stitch pattern</translation>
    </message>
    <message>
        <source>Nome non valido: %1</source>
        <translation type="vanished">Invalid name: %1</translation>
    </message>
    <message>
        <source>Nuovo pat</source>
        <translation>New PAT</translation>
    </message>
    <message>
        <source>Nome del nuovo pattern cilindro</source>
        <translation>Name of the new cylinder pattern</translation>
    </message>
    <message>
        <source>PAT maglia (*.mmg)</source>
        <translation>Stitch PAT (*.mmg)</translation>
    </message>
    <message>
        <source>Immagini (*.bmp *.png *.jpg *.jpeg *.gif *.tif *.tiff)</source>
        <translation>Pictures (*.bmp *.png *.jpg *.jpeg *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>%1 non è un PAT maglia: %2</source>
        <translation>%1 is not a stitch PAT: %2</translation>
    </message>
    <message>
        <source>Il modulo %1 non è stato salvato: %2</source>
        <translation>The module %1 was not saved: %2</translation>
    </message>
    <message>
        <source>%1 non è un&apos;immagine</source>
        <translation>%1 is not a picture</translation>
    </message>
    <message>
        <source>Nome non valido: %1
Il nome di un modulo non può iniziare con un punto, contenere .. né uno di / \ : * ? &quot; &lt; &gt; |, né caratteri di controllo, e non può superare i 255 byte.</source>
        <translation type="vanished">Invalid name: %1
A module&apos;s name may not start with a dot, hold .. or any of / \ : * ? &quot; &lt; &gt; | or control characters, and may not exceed 255 bytes.</translation>
    </message>
    <message>
        <source>Nome non valido: %1
Il nome di un modulo non può iniziare con un punto, contenere .. né uno di / \ : * ? &quot; &lt; &gt; |, né caratteri di controllo, di direzione del testo o di fine riga, e non può superare i 255 byte.</source>
        <translation>Invalid name: %1
A module&apos;s name may not start with a dot, contain .. or any of / \ : * ? &quot; &lt; &gt; |, nor control, text-direction or line-end characters, and may not exceed 255 bytes.</translation>
    </message>
</context>
<context>
    <name>QWgtCmdPointInfo</name>
    <message>
        <source>Comando %1</source>
        <translation>Command %1</translation>
    </message>
    <message>
        <source>Automatico</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Utente</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Modo libero</source>
        <translation>Free mode</translation>
    </message>
    <message>
        <source>Ago %1 - Rango %2</source>
        <translation>Needle %1 - Rank %2</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>Feed %1</translation>
    </message>
    <message>
        <source>Numero %1 - Valore %2 - Lato %3</source>
        <translation>Number %1 - Value %2 - Side %3</translation>
    </message>
    <message>
        <source>Secondo valore %1</source>
        <translation>Second value %1</translation>
    </message>
    <message>
        <source>Collegato a: %1</source>
        <translation>Linked to: %1</translation>
    </message>
    <message>
        <source>Pinza apertura: %1</source>
        <translation>Clamp opening: %1</translation>
    </message>
    <message>
        <source>Pinza chiusura: %1</source>
        <translation>Clamp closing: %1</translation>
    </message>
    <message>
        <source>Uscita alimentatore: %1</source>
        <translation>Feeder exit: %1</translation>
    </message>
</context>
<context>
    <name>QWgtDebugInfo</name>
    <message>
        <source>Debug Info</source>
        <translation>Debug Info</translation>
    </message>
    <message>
        <source>Nessun progetto</source>
        <translation>No project</translation>
    </message>
    <message>
        <source>Progetto: %1</source>
        <translation>Project: %1</translation>
    </message>
    <message>
        <source>Dimensioni: %1 x %2</source>
        <translation>Size: %1 x %2</translation>
    </message>
    <message>
        <source>Linee elaborate: %1</source>
        <translation>Elaborated lines: %1</translation>
    </message>
    <message>
        <source>Stato: 0x%1  Modo: 0x%2</source>
        <translation>Status: 0x%1  Mode: 0x%2</translation>
    </message>
    <message>
        <source>Timbro comandi: %1</source>
        <translation>Command stamp: %1</translation>
    </message>
    <message>
        <source>SCS: flag 0x%1, linee per cluster %2</source>
        <translation>SCS: flags 0x%1, lines per cluster %2</translation>
    </message>
    <message>
        <source>Zona %1: cluster %2 - %3</source>
        <translation>Zone %1: clusters %2 - %3</translation>
    </message>
</context>
<context>
    <name>QWgtGuiMapBase</name>
    <message>
        <source>Caduta %1  GF %2</source>
        <translation>Feed %1  YG %2</translation>
    </message>
</context>
<context>
    <name>QWgtGuiMapCar</name>
    <message>
        <source>Guidafili del carico</source>
        <translation>Loading yarn guides</translation>
    </message>
</context>
<context>
    <name>QWgtGuiMapMod</name>
    <message>
        <source>Colore %1</source>
        <translation>Colour %1</translation>
    </message>
    <message>
        <source>Colore %1 - %2</source>
        <translation>Colour %1 - %2</translation>
    </message>
</context>
<context>
    <name>QWgtGuiMapSca</name>
    <message>
        <source>Guidafili dello scarico</source>
        <translation>Take-down yarn guides</translation>
    </message>
</context>
<context>
    <name>QWgtModuleAssColor</name>
    <message>
        <source>Modifica il modulo</source>
        <translation>Edit the module</translation>
    </message>
    <message>
        <source>Copia il modulo</source>
        <translation>Copy the module</translation>
    </message>
    <message>
        <source>Associa il modulo copiato</source>
        <translation>Associate the copied module</translation>
    </message>
    <message>
        <source>Sostituisce questo modulo in tutti i colori che lo usano</source>
        <translation>Replaces this module in every colour that uses it</translation>
    </message>
    <message>
        <source>%1: %2 x %3</source>
        <translation>%1: %2 x %3</translation>
    </message>
    <message>
        <source>Nessun modulo</source>
        <translation>No module</translation>
    </message>
    <message>
        <source>Colore %1: modulo %2</source>
        <translation>Colour %1: module %2</translation>
    </message>
    <message>
        <source>Colore %1: nessun modulo</source>
        <translation>Colour %1: no module</translation>
    </message>
    <message>
        <source>%1 (nuovo modulo)</source>
        <translation>%1 (new module)</translation>
    </message>
    <message>
        <source>Il modulo %1 non può essere scritto: %2</source>
        <translation>The module %1 cannot be written: %2</translation>
    </message>
</context>
<context>
    <name>QWgtModuleInfo</name>
    <message>
        <source>Colore %1: %2</source>
        <translation>Colour %1: %2</translation>
    </message>
</context>
</TS>
