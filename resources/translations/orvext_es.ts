<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="it_IT">
<context>
    <name>QDlgDettagli</name>
    <message>
        <source>Dettagli configurazione</source>
        <translation>Detalles de la configuración</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Nessuna configurazione selezionata.</source>
        <translation>Ninguna configuración seleccionada.</translation>
    </message>
    <message>
        <source>Cadute: %1</source>
        <translation>Caídas: %1</translation>
    </message>
    <message>
        <source>Cadute variabili</source>
        <translation>Caídas variables</translation>
    </message>
    <message>
        <source>Finezza %1</source>
        <translation>Galga %1</translation>
    </message>
    <message>
        <source>    Diametro %1: aghi %2</source>
        <translation>    Diámetro %1: %2 agujas</translation>
    </message>
</context>
<context>
    <name>QDlgExport</name>
    <message>
        <source>Esporta immagine</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato</translation>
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
        <translation>Carpeta de destino:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Cartella di destinazione</source>
        <translation>Carpeta de destino</translation>
    </message>
</context>
<context>
    <name>QDlgFreeCmdListGui</name>
    <message>
        <source>Comandi guidafili</source>
        <translation>Comandos de guiahilos</translation>
    </message>
</context>
<context>
    <name>QDlgFreeCmdReport</name>
    <message>
        <source>Report comandi manuali</source>
        <translation>Informe de comandos manuales</translation>
    </message>
</context>
<context>
    <name>QDlgFreeCmdVerify</name>
    <message>
        <source>Verifica comandi manuali</source>
        <translation>Verificación de comandos manuales</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Nessun progetto da verificare.</source>
        <translation>Ningún proyecto que verificar.</translation>
    </message>
    <message>
        <source>Il progetto non contiene comandi manuali.</source>
        <translation>El proyecto no contiene comandos manuales.</translation>
    </message>
    <message>
        <source>Il piano comandi manuale non e&apos; stato creato.</source>
        <translation>El plano de comandos manual no se ha creado.</translation>
    </message>
    <message>
        <source>I comandi manuali non sono allineati all&apos;ultima elaborazione del progetto.</source>
        <translation>Los comandos manuales no están alineados con la última elaboración del proyecto.</translation>
    </message>
    <message>
        <source>Il progetto non e&apos; elaborato.</source>
        <translation>El proyecto no está elaborado.</translation>
    </message>
    <message>
        <source>Comandi manuali corretti.</source>
        <translation>Comandos manuales correctos.</translation>
    </message>
</context>
<context>
    <name>QDlgOpzioniFile</name>
    <message>
        <source>Orvando - Avvio</source>
        <translation>Orvando - Inicio</translation>
    </message>
    <message>
        <source>Nuovo Progetto</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Ultimo Progetto</source>
        <translation>Último proyecto</translation>
    </message>
    <message>
        <source>Apri Progetto</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Importa Progetto</source>
        <translation>Importar proyecto</translation>
    </message>
    <message>
        <source>Concatena Progetti</source>
        <translation>Concatenar proyectos</translation>
    </message>
    <message>
        <source>File Recenti</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Aiuto</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Crea un nuovo progetto</source>
        <translation>Crear un proyecto nuevo</translation>
    </message>
    <message>
        <source>Apre l&apos;ultimo progetto usato</source>
        <translation>Abre el último proyecto usado</translation>
    </message>
    <message>
        <source>Apre un progetto dall&apos;archivio</source>
        <translation>Abre un proyecto del archivo</translation>
    </message>
    <message>
        <source>Importa un progetto da un&apos;altra cartella</source>
        <translation>Importa un proyecto de otra carpeta</translation>
    </message>
    <message>
        <source>Concatena progetti dell&apos;archivio</source>
        <translation>Concatena proyectos del archivo</translation>
    </message>
    <message>
        <source>Elenco dei progetti usati di recente</source>
        <translation>Lista de proyectos usados recientemente</translation>
    </message>
    <message>
        <source>Chiude Orvando</source>
        <translation>Cierra Orvando</translation>
    </message>
</context>
<context>
    <name>QDlgProgressBarInfo</name>
    <message>
        <source>Chiudi</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Programma codificato</source>
        <translation>Programa codificado</translation>
    </message>
    <message>
        <source>Codifica fallita</source>
        <translation>Codificación fallida</translation>
    </message>
    <message>
        <source>Nessuna risposta dal processo di codifica: tempo scaduto</source>
        <translation>Sin respuesta del proceso de codificación: tiempo agotado</translation>
    </message>
    <message>
        <source>Codifica fallita: dati del progetto non validi</source>
        <translation>Codificación fallida: datos del proyecto no válidos</translation>
    </message>
    <message>
        <source>Codifica fallita: ambiente macchina non valido</source>
        <translation>Codificación fallida: entorno de máquina no válido</translation>
    </message>
    <message>
        <source>Codifica interrotta per errore</source>
        <translation>Codificación interrumpida por un error</translation>
    </message>
    <message>
        <source>Messaggio %1</source>
        <translation>Mensaje %1</translation>
    </message>
</context>
<context>
    <name>QDlgProjectBrowser</name>
    <message>
        <source>Seleziona Progetto Sorgente</source>
        <translation>Seleccione el proyecto de origen</translation>
    </message>
    <message>
        <source>Apri Progetto</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Cartella:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Configurazione</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Cartella</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Modificato</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>File non leggibile o danneggiato</source>
        <translation>Archivo ilegible o dañado</translation>
    </message>
    <message>
        <source>Progetto di un&apos;altra macchina (%1)</source>
        <translation>Proyecto de otra máquina (%1)</translation>
    </message>
    <message>
        <source>%1
Finezza %2, diametro %3, aghi %4
Ranghi %5</source>
        <translation>%1
Galga %2, diámetro %3, agujas %4
Filas %5</translation>
    </message>
</context>
<context>
    <name>QDlgProjectMemo</name>
    <message>
        <source>Memo progetto %1</source>
        <translation>Notas del proyecto %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Deshacer</translation>
    </message>
</context>
<context>
    <name>QDlgReport</name>
    <message>
        <source>Report progetto</source>
        <translation>Informe del proyecto</translation>
    </message>
    <message>
        <source>Titolo</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Progetto: %1</source>
        <translation>Proyecto: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Macchina: %1</source>
        <translation>Máquina: %1</translation>
    </message>
    <message>
        <source>Configurazione: %1</source>
        <translation>Configuración: %1</translation>
    </message>
    <message>
        <source>Finezza: %1   Diametro: %2   Aghi: %3</source>
        <translation>Galga: %1   Diámetro: %2   Agujas: %3</translation>
    </message>
    <message>
        <source>Disegno: %1 x %2</source>
        <translation>Dibujo: %1 x %2</translation>
    </message>
    <message>
        <source>Revisione: %1</source>
        <translation>Revisión: %1</translation>
    </message>
    <message>
        <source>Elaborato: %1</source>
        <translation>Elaborado: %1</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Piano comandi confermato: %1</source>
        <translation>Plano de comandos confirmado: %1</translation>
    </message>
    <message>
        <source>Modalità protetta: %1</source>
        <translation>Modo protegido: %1</translation>
    </message>
    <message>
        <source>Piano comandi libero: %1</source>
        <translation>Plano de comandos libre: %1</translation>
    </message>
    <message>
        <source>SCS: %1</source>
        <translation>SCS: %1</translation>
    </message>
    <message>
        <source>controllo taglia</source>
        <translation>control de talla</translation>
    </message>
    <message>
        <source>attivo</source>
        <translation>activo</translation>
    </message>
    <message>
        <source>non attivo</source>
        <translation>no activo</translation>
    </message>
</context>
<context>
    <name>QDlgSaveAs</name>
    <message>
        <source>Salva con nome</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Cartella: %1</source>
        <translation>Carpeta: %1</translation>
    </message>
    <message>
        <source>Nuovo nome:</source>
        <translation>Nombre nuevo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Deshacer</translation>
    </message>
</context>
<context>
    <name>QDlgSetupAcc</name>
    <message>
        <source>Setup accessori</source>
        <translation>Configuración de accesorios</translation>
    </message>
    <message>
        <source>Accessori montati su ogni caduta:</source>
        <translation>Accesorios montados en cada caída:</translation>
    </message>
    <message>
        <source>Accessori montati su ogni caduta (sola lettura):</source>
        <translation>Accesorios montados en cada caída (solo lectura):</translation>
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
        <translation>Ultrasonidos</translation>
    </message>
    <message>
        <source>Vell Shape</source>
        <translation>Vell Shape</translation>
    </message>
    <message>
        <source>Elastico</source>
        <translation>Elástico</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>Caída %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Deshacer</translation>
    </message>
</context>
<context>
    <name>QWgtDebugInfo</name>
    <message>
        <source>Debug Info</source>
        <translation>Información de depuración</translation>
    </message>
    <message>
        <source>Nessun progetto</source>
        <translation>Ningún proyecto</translation>
    </message>
    <message>
        <source>Progetto: %1</source>
        <translation>Proyecto: %1</translation>
    </message>
    <message>
        <source>Dimensioni: %1 x %2</source>
        <translation>Dimensiones: %1 x %2</translation>
    </message>
    <message>
        <source>Linee elaborate: %1</source>
        <translation>Líneas elaboradas: %1</translation>
    </message>
    <message>
        <source>Stato: 0x%1  Modo: 0x%2</source>
        <translation>Estado: 0x%1  Modo: 0x%2</translation>
    </message>
    <message>
        <source>Timbro comandi: %1</source>
        <translation>Sello de comandos: %1</translation>
    </message>
    <message>
        <source>SCS: flag 0x%1, linee per cluster %2</source>
        <translation>SCS: indicadores 0x%1, líneas por grupo %2</translation>
    </message>
    <message>
        <source>Zona %1: cluster %2 - %3</source>
        <translation>Zona %1: grupos %2 - %3</translation>
    </message>
</context>
<context>
    <name>QWgtModuleInfo</name>
    <message>
        <source>Colore %1: %2</source>
        <translation>Color %1: %2</translation>
    </message>
</context>
</TS>
