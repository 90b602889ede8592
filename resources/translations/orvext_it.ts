<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="it_IT">
<context>
    <name>QDlgAssociaMgl</name>
    <message>
        <source>Associazione Moduli Maglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(nessuno)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associazione %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuna associazione sugli step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgCmdAli</name>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caduta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentatore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lavoro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valore iniziale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valore finale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elaborazione - in lavoro alle cadute: %1; uscita alle cadute: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riga %1: valore non valido in &quot;%2&quot; (ammessi %3 .. %4)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgCmdAliFree</name>
    <message>
        <source>Alimentatori (comandi liberi) - Tipo %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgCmdDevice</name>
    <message>
        <source>%1 - Ago %2 Rango %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spostamento (aghi)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceCamFree</name>
    <message>
        <source>Camma - Ago %1 Rango %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funzione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceFeeder</name>
    <message>
        <source>Numero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relax</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceGui</name>
    <message>
        <source>Guidafili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caduta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posizione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lato</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceGuiFree</name>
    <message>
        <source>Guidafilo - Ago %1 Rango %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guidafilo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lato</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceMpp</name>
    <message>
        <source>Entrata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo quota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceMppFree</name>
    <message>
        <source>Motore Maglia - Ago %1 Rango %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lato (1 entrata, 0 uscita)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceOil</name>
    <message>
        <source>Olio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervallo (step)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attivo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceStep</name>
    <message>
        <source>%1 - Step %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valore in uso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primo valore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondo valore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceVel</name>
    <message>
        <source>Velocità - Step %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgCmdFreeGuiInsert</name>
    <message>
        <source>Inserisci Guidafilo - Ago %1 Rango %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guidafilo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo alimentatore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentatore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta qui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precedente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seguente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserisci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guidafilo %1 (valore %2) - Ago %3 Rango %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgCmdLinkedGui</name>
    <message>
        <source>Collegato al guidafili %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondo valore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgCmdLinkedPinze</name>
    <message>
        <source>Pinza del guidafili %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apertura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgCmdMotMgl</name>
    <message>
        <source>Motore Maglia - Step %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progetto protetto: quote in sola lettura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota iniziale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota finale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgCmdMotMglFree</name>
    <message>
        <source>Motore Maglia (comandi liberi) - Step %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgDettagli</name>
    <message>
        <source>Dettagli configurazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuna configurazione selezionata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadute: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadute variabili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finezza %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Diametro %1: aghi %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgExport</name>
    <message>
        <source>Esporta immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartella di destinazione:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartella di destinazione</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgFreeCmdListGui</name>
    <message>
        <source>Comandi guidafili</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgFreeCmdReport</name>
    <message>
        <source>Report comandi manuali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spostato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dispositivo</source>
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
        <source>Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun progetto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alimentatore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Striscia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancellato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun comando modificato in Modalità Comandi Liberi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comandi modificati in Modalità Comandi Liberi: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripristina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riporta il comando automatico dei comandi spostati, modificati o cancellati selezionati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manca il comando automatico sostituito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nessun comando automatico corrispondente nella nuova posizione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dispositivo non usato con il nuovo diametro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>su ranghi cancellati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modifica sconosciuta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non riportato: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>collegato a un comando su ranghi cancellati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oltre la fine del disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il suo passo nel nuovo disegno ha già un&apos;altra modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>su passi che il nuovo disegno non ha più</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associazione moduli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passo %1, rango %2, ago %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non ripristinato: %1 %2 (%3, %4): %5.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgFreeCmdVerify</name>
    <message>
        <source>Verifica comandi manuali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun progetto da verificare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto non contiene comandi manuali.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il piano comandi manuale non e&apos; stato creato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I comandi manuali non sono allineati all&apos;ultima elaborazione del progetto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto non e&apos; elaborato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comandi manuali corretti.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgFreeColor</name>
    <message>
        <source>Associazione step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associazione degli step selezionati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuna associazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associazione %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuova associazione (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgFreeModeDocExport</name>
    <message>
        <source>Esporta passi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passi del progetto: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dal passo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero di passi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgFreeModeDocImport</name>
    <message>
        <source>Importa passi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passi nel file: %1 - Passi del progetto: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Al passo del progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero di passi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solo le cadute (nessuna: tutto, passi e strisce compresi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgGuiAssoc</name>
    <message>
        <source>Associazione guidafili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guidafili e pinze di ogni caduta (progetto bloccato, sola lettura):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guidafili e pinze di ogni caduta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guidafilo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sì</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinza 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinza 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgGuiMap</name>
    <message>
        <source>Mappa guidafili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guidafili sui pannelli di ogni caduta durante carico e scarico:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carico pannello 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carico pannello 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scarico pannello 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scarico pannello 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guidafilo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgMaglia</name>
    <message>
        <source>Piano maglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il piano maglia non è ancora elaborato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgMglScarico</name>
    <message>
        <source>Scarico maglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passi di scarico:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caduta di scarico:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranghi di scarico:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgModRangeGui</name>
    <message>
        <source>Modifica Range Guidafili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guidafilo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dallo step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allo step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuovo valore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lo step iniziale segue quello finale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgModuleBrowser</name>
    <message>
        <source>Gestione pat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestione PAT maglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestione moduli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colori del disegno e moduli associati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associa modulo al colore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Togli modulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa come immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sostituisci zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminare il file %1 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file %1 non si può eliminare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 aghi x %2 ranghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non è un&apos;immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgModuleManage</name>
    <message>
        <source>Modulo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specchia orizzontale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specchia verticale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioni: %1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il modulo %1 non è stato salvato: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgModuleMglManage</name>
    <message>
        <source>PAT maglia: %1</source>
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
        <source>Punto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrizione:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ritenuta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flottante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il modulo %1 non è stato salvato: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il modulo %1 non si può aprire: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il modulo %1 misura %2 x %3: l&apos;editor apre moduli fino a %4 x %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgNewName</name>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgOpzioniFile</name>
    <message>
        <source>Orvando - Avvio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuovo Progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultimo Progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri Progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa Progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concatena Progetti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Recenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aiuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crea un nuovo progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apre l&apos;ultimo progetto usato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apre un progetto dall&apos;archivio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa un progetto da un&apos;altra cartella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concatena progetti dell&apos;archivio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elenco dei progetti usati di recente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiude Orvando</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgOpzioniMod</name>
    <message>
        <source>Gestione moduli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri gestione moduli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa modulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva selezione come modulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezionare prima un rettangolo del disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgOpzioniPat</name>
    <message>
        <source>Gestione PAT maglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestione pat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern di maglia del progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern cilindro del progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuovo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgProgressBarInfo</name>
    <message>
        <source>Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programma codificato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica fallita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuna risposta dal processo di codifica: tempo scaduto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica fallita: dati del progetto non validi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica fallita: ambiente macchina non valido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica interrotta per errore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messaggio %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elaborazione del progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano maglia costruito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano guidafili costruito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comandi macchina elaborati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elaborazione completata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regole dei moduli verificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comandi VellKnit elaborati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comandi VellMap e VellShape elaborati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparazione della codifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progetto pronto per la codifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano maglia del modo comandi liberi costruito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano comandi del modo comandi liberi confermato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elaborazione fallita: nessun progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elaborazione fallita: il catalogo dei comandi della macchina è vuoto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elaborazione fallita: un colore non ha guidafilo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elaborazione fallita: le cadute non dividono il disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funzione non disponibile in questa versione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elaborazione fallita: disegno vuoto o di larghezza diversa dagli aghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elaborazione fallita: nessuna macchina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elaborazione fallita: un colore non ha modulo maglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elaborazione fallita: alimentatore Vell non montato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto non è elaborato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dati elaborati non coerenti con il disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il progetto non è in modo comandi liberi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica del progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piani codificati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comandi codificati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programma pronto per il processo server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica: progetto non elaborato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica: comando fuori dal programma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica: impossibile scrivere il programma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica: cartella macchina mancante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codifica: dimensioni o nome del progetto non validi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lettura dell&apos;acquisizione SCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I dati dell&apos;acquisizione non corrispondono alle zone SCS del progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversione dell&apos;acquisizione SCS non riuscita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importazione annullata: le zone SCS del progetto non sono cambiate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgProjectBrowser</name>
    <message>
        <source>Seleziona Progetto Sorgente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri Progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartella:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File non leggibile o danneggiato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progetto di un&apos;altra macchina (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Finezza %2, diametro %3, aghi %4
Ranghi %5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgProjectMemo</name>
    <message>
        <source>Memo progetto %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgReport</name>
    <message>
        <source>Report progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progetto: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macchina: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurazione: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finezza: %1   Diametro: %2   Aghi: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disegno: %1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revisione: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elaborato: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sì</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano comandi confermato: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modalità protetta: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano comandi libero: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCS: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>controllo taglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non attivo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgRepositoryBrowser</name>
    <message>
        <source>Importa comandi manuali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartella: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgSaveAs</name>
    <message>
        <source>Salva con nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartella: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuovo nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgSchemeSelection</name>
    <message>
        <source>Nuovo elemento schema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica elemento schema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organizzazione delle cadute:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (toglie l&apos;elemento)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opzione elemento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgScsImport</name>
    <message>
        <source>SCS Importa Acquisizione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Da dove importare l&apos;acquisizione SCS del progetto?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Da chiavetta USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dalla macchina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgScsZone</name>
    <message>
        <source>Zona SCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadute abilitate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alimentatore %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (non disponibile per SCS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: nessun alimentatore la controlla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgSelUsb</name>
    <message>
        <source>Dispositivo Usb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scegliere il dispositivo Usb:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgSetupAcc</name>
    <message>
        <source>Setup accessori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessori montati su ogni caduta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessori montati su ogni caduta (sola lettura):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vell Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultrasuoni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vell Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elastico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgSkelSelection</name>
    <message>
        <source>Elemento scheletro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elemento:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doppio carico uncini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guidafilo uncini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rientro parziale uncini, ritardo in giri:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgVellAlimData</name>
    <message>
        <source>Assegna colori VellShape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assegna colori VellMap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgVellGradients</name>
    <message>
        <source>Sfumature di simulazione dei colori del piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orizzontale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgVellKnitData</name>
    <message>
        <source>Assegna colori VellKnit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDlgWatchSelect</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFreeCmdRestore</name>
    <message>
        <source>Alimentatore %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punto motore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guidafilo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punto %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripristino: %1 (ago %2, rango %3) non nomina più come %4 l&apos;ago %5, rango %6, dove il comando non c&apos;è più.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripristino: il guidafilo %1 (ago %2, rango %3) non torna: sulla caduta %4 i guidafili %1 usano ora un&apos;altra pinza o un altro alimentatore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il posto a cui torna (ago %1, rango %2) è occupato da un altro comando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il comando al suo posto non è quello modificato lì</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>al suo passo c&apos;è un altro comando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il comando non è più al suo posto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manca il comando automatico registrato</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QModuleManage</name>
    <message>
        <source>Il file %1 esiste già: sostituirlo ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuovo PAT maglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome del nuovo pattern di maglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuovo pat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome del nuovo pattern cilindro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAT maglia (*.mmg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immagini (*.bmp *.png *.jpg *.jpeg *.gif *.tif *.tiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 non è un PAT maglia: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il modulo %1 non è stato salvato: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 non è un&apos;immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome non valido: %1
Il nome di un modulo non può iniziare con un punto, contenere .. né uno di / \ : * ? &quot; &lt; &gt; |, né caratteri di controllo, di direzione del testo o di fine riga, e non può superare i 255 byte.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWgtCmdPointInfo</name>
    <message>
        <source>Comando %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo libero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ago %1 - Rango %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero %1 - Valore %2 - Lato %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondo valore %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collegato a: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinza apertura: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinza chiusura: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uscita alimentatore: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWgtDebugInfo</name>
    <message>
        <source>Debug Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progetto: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioni: %1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linee elaborate: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stato: 0x%1  Modo: 0x%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timbro comandi: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCS: flag 0x%1, linee per cluster %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zona %1: cluster %2 - %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWgtGuiMapBase</name>
    <message>
        <source>Caduta %1  GF %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWgtGuiMapCar</name>
    <message>
        <source>Guidafili del carico</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWgtGuiMapMod</name>
    <message>
        <source>Colore %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWgtGuiMapSca</name>
    <message>
        <source>Guidafili dello scarico</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWgtModuleAssColor</name>
    <message>
        <source>Modifica il modulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia il modulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associa il modulo copiato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sostituisce questo modulo in tutti i colori che lo usano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 x %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun modulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore %1: modulo %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore %1: nessun modulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (nuovo modulo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il modulo %1 non può essere scritto: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWgtModuleInfo</name>
    <message>
        <source>Colore %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
