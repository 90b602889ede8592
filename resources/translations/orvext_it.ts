<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="it_IT">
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
    <name>QWgtModuleInfo</name>
    <message>
        <source>Colore %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
