<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="it_IT">
<context>
    <name>QDlgAssociaMgl</name>
    <message>
        <source>Associazione Moduli Maglia</source>
        <translation>Asociación de módulos de malla</translation>
    </message>
    <message>
        <source>(nessuno)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Associazione %1</source>
        <translation>Asociación %1</translation>
    </message>
    <message>
        <source>Nessuna associazione sugli step</source>
        <translation>Ninguna asociación en los pasos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QDlgCmdAli</name>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Caduta</source>
        <translation>Caída</translation>
    </message>
    <message>
        <source>Alimentatore</source>
        <translation>Alimentador</translation>
    </message>
    <message>
        <source>Lavoro</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Valore iniziale</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>Valore finale</source>
        <translation>Valor final</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Elaborazione - in lavoro alle cadute: %1; uscita alle cadute: %2</source>
        <translation>Elaboración - en trabajo en las caídas: %1; fuera en las caídas: %2</translation>
    </message>
    <message>
        <source>Riga %1: valore non valido in &quot;%2&quot; (ammessi %3 .. %4)</source>
        <translation>Fila %1: valor no válido en &quot;%2&quot; (admitidos %3 .. %4)</translation>
    </message>
</context>
<context>
    <name>QDlgCmdAliFree</name>
    <message>
        <source>Alimentatori (comandi liberi) - Tipo %1</source>
        <translation>Alimentadores (comandos libres) - Tipo %1</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDevice</name>
    <message>
        <source>%1 - Ago %2 Rango %3</source>
        <translation>%1 - Aguja %2 Fila %3</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Lato</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Spostamento (aghi)</source>
        <translation>Desplazamiento (agujas)</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceCamFree</name>
    <message>
        <source>Camma - Ago %1 Rango %2</source>
        <translation>Leva - Aguja %1 Fila %2</translation>
    </message>
    <message>
        <source>Funzione</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceFeeder</name>
    <message>
        <source>Numero</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Valor</translation>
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
        <translation>Guiahilos</translation>
    </message>
    <message>
        <source>Caduta</source>
        <translation>Caída</translation>
    </message>
    <message>
        <source>Posizione</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Lato</source>
        <translation>Lado</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceGuiFree</name>
    <message>
        <source>Guidafilo - Ago %1 Rango %2</source>
        <translation>Guiahilos - Aguja %1 Fila %2</translation>
    </message>
    <message>
        <source>Guidafilo</source>
        <translation>Guiahilos</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Lato</source>
        <translation>Lado</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceMpp</name>
    <message>
        <source>Entrata</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Tipo quota</source>
        <translation>Tipo de cota</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Cota</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceMppFree</name>
    <message>
        <source>Motore Maglia - Ago %1 Rango %2</source>
        <translation>Motor de malla - Aguja %1 Fila %2</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Lato (1 entrata, 0 uscita)</source>
        <translation>Lado (1 entrada, 0 salida)</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceOil</name>
    <message>
        <source>Olio</source>
        <translation>Aceite</translation>
    </message>
    <message>
        <source>Quantità</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Intervallo (step)</source>
        <translation>Intervalo (pasos)</translation>
    </message>
    <message>
        <source>Attivo</source>
        <translation>Activo</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceStep</name>
    <message>
        <source>%1 - Step %2</source>
        <translation>%1 - Paso %2</translation>
    </message>
    <message>
        <source>Valore in uso</source>
        <translation>Valor en uso</translation>
    </message>
    <message>
        <source>Primo valore</source>
        <translation>Primer valor</translation>
    </message>
    <message>
        <source>Secondo valore</source>
        <translation>Segundo valor</translation>
    </message>
</context>
<context>
    <name>QDlgCmdDeviceVel</name>
    <message>
        <source>Velocità - Step %1</source>
        <translation>Velocidad - Paso %1</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Velocidad</translation>
    </message>
</context>
<context>
    <name>QDlgCmdFreeGuiInsert</name>
    <message>
        <source>Inserisci Guidafilo - Ago %1 Rango %2</source>
        <translation>Insertar guiahilos - Aguja %1 Fila %2</translation>
    </message>
    <message>
        <source>Guidafilo</source>
        <translation>Guiahilos</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Lato</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Pinza</source>
        <translation>Pinza</translation>
    </message>
    <message>
        <source>Tipo alimentatore</source>
        <translation>Tipo de alimentador</translation>
    </message>
    <message>
        <source>Alimentatore</source>
        <translation>Alimentador</translation>
    </message>
    <message>
        <source>Porta qui</source>
        <translation>Traer aquí</translation>
    </message>
    <message>
        <source>Precedente</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Seguente</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Inserisci</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Guidafilo %1 (valore %2) - Ago %3 Rango %4</source>
        <translation>Guiahilos %1 (valor %2) - Aguja %3 Fila %4</translation>
    </message>
</context>
<context>
    <name>QDlgCmdLinkedGui</name>
    <message>
        <source>Collegato al guidafili %1</source>
        <translation>Vinculado al guiahilos %1</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Secondo valore</source>
        <translation>Segundo valor</translation>
    </message>
</context>
<context>
    <name>QDlgCmdLinkedPinze</name>
    <message>
        <source>Pinza del guidafili %1</source>
        <translation>Pinza del guiahilos %1</translation>
    </message>
    <message>
        <source>Apertura</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>QDlgCmdMotMgl</name>
    <message>
        <source>Motore Maglia - Step %1</source>
        <translation>Motor de malla - Paso %1</translation>
    </message>
    <message>
        <source>Progetto protetto: quote in sola lettura</source>
        <translation>Proyecto protegido: cotas de solo lectura</translation>
    </message>
    <message>
        <source>Quota iniziale</source>
        <translation>Cota inicial</translation>
    </message>
    <message>
        <source>Quota finale</source>
        <translation>Cota final</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QDlgCmdMotMglFree</name>
    <message>
        <source>Motore Maglia (comandi liberi) - Step %1</source>
        <translation>Motor de malla (comandos libres) - Paso %1</translation>
    </message>
</context>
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
        <translation>Cancelar</translation>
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
    <message>
        <source>Inserito</source>
        <translation>Insertado</translation>
    </message>
    <message>
        <source>Spostato</source>
        <translation>Movido</translation>
    </message>
    <message>
        <source>Modificato</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Tipo %1</source>
        <translation>Tipo %1</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Dispositivo</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Passo</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Rango</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Ago</source>
        <translation>Aguja</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Nessun progetto.</source>
        <translation>Ningún proyecto.</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Alimentatore</source>
        <translation>Alimentador</translation>
    </message>
    <message>
        <source>Striscia</source>
        <translation>Franja</translation>
    </message>
    <message>
        <source>Cancellato</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>Nessun comando modificato in Modalità Comandi Liberi.</source>
        <translation>Ningún comando modificado en modo de comandos libres.</translation>
    </message>
    <message>
        <source>Comandi modificati in Modalità Comandi Liberi: %1</source>
        <translation>Comandos modificados en modo de comandos libres: %1</translation>
    </message>
    <message>
        <source>Ripristina</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Riporta il comando automatico dei comandi spostati, modificati o cancellati selezionati</source>
        <translation>Restablece el comando automático de los comandos movidos, modificados o borrados seleccionados</translation>
    </message>
    <message>
        <source>manca il comando automatico sostituito</source>
        <translation>falta el comando automático sustituido</translation>
    </message>
    <message>
        <source>nessun comando automatico corrispondente nella nuova posizione</source>
        <translation>ningún comando automático correspondiente en la nueva posición</translation>
    </message>
    <message>
        <source>dispositivo non usato con il nuovo diametro</source>
        <translation>dispositivo no usado con el nuevo diámetro</translation>
    </message>
    <message>
        <source>su ranghi cancellati</source>
        <translation>en filas eliminadas</translation>
    </message>
    <message>
        <source>modifica sconosciuta</source>
        <translation>modificación desconocida</translation>
    </message>
    <message>
        <source>Calza</source>
        <translation>Calcetín</translation>
    </message>
    <message>
        <source>Non riportato: %1</source>
        <translation>No trasladado: %1</translation>
    </message>
    <message>
        <source>collegato a un comando su ranghi cancellati</source>
        <translation>vinculado a un comando en filas eliminadas</translation>
    </message>
    <message>
        <source>oltre la fine del disegno</source>
        <translation>más allá del final del dibujo</translation>
    </message>
    <message>
        <source>il suo passo nel nuovo disegno ha già un&apos;altra modifica</source>
        <translation>su paso en el nuevo dibujo ya tiene otra modificación</translation>
    </message>
    <message>
        <source>su passi che il nuovo disegno non ha più</source>
        <translation>en pasos que el nuevo dibujo ya no tiene</translation>
    </message>
    <message>
        <source>Associazione moduli</source>
        <translation>Asociación de módulos</translation>
    </message>
    <message>
        <source>passo %1</source>
        <translation>paso %1</translation>
    </message>
    <message>
        <source>passo %1, rango %2, ago %3</source>
        <translation>paso %1, fila %2, aguja %3</translation>
    </message>
    <message>
        <source>Non ripristinato: %1 %2 (%3, %4): %5.</source>
        <translation>No restaurado: %1 %2 (%3, %4): %5.</translation>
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
    <name>QDlgFreeColor</name>
    <message>
        <source>Associazione step</source>
        <translation>Asociación de pasos</translation>
    </message>
    <message>
        <source>Associazione degli step selezionati</source>
        <translation>Asociación de los pasos seleccionados</translation>
    </message>
    <message>
        <source>Nessuna associazione</source>
        <translation>Ninguna asociación</translation>
    </message>
    <message>
        <source>Associazione %1</source>
        <translation>Asociación %1</translation>
    </message>
    <message>
        <source>Nuova associazione (%1)</source>
        <translation>Nueva asociación (%1)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QDlgFreeModeDocExport</name>
    <message>
        <source>Esporta passi</source>
        <translation>Exportar pasos</translation>
    </message>
    <message>
        <source>Passi del progetto: %1</source>
        <translation>Pasos del proyecto: %1</translation>
    </message>
    <message>
        <source>Dal passo</source>
        <translation>Desde el paso</translation>
    </message>
    <message>
        <source>Numero di passi</source>
        <translation>Número de pasos</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QDlgFreeModeDocImport</name>
    <message>
        <source>Importa passi</source>
        <translation>Importar pasos</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Passi nel file: %1 - Passi del progetto: %2</source>
        <translation>Pasos en el archivo: %1 - Pasos del proyecto: %2</translation>
    </message>
    <message>
        <source>Al passo del progetto</source>
        <translation>Al paso del proyecto</translation>
    </message>
    <message>
        <source>Numero di passi</source>
        <translation>Número de pasos</translation>
    </message>
    <message>
        <source>Solo le cadute (nessuna: tutto, passi e strisce compresi)</source>
        <translation>Solo las caídas (ninguna: todo, pasos y franjas incluidos)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QDlgGuiAssoc</name>
    <message>
        <source>Associazione guidafili</source>
        <translation>Asociación de guíahilos</translation>
    </message>
    <message>
        <source>Guidafili e pinze di ogni caduta (progetto bloccato, sola lettura):</source>
        <translation>Guíahilos y pinzas de cada caída (proyecto bloqueado, solo lectura):</translation>
    </message>
    <message>
        <source>Guidafili e pinze di ogni caduta:</source>
        <translation>Guíahilos y pinzas de cada caída:</translation>
    </message>
    <message>
        <source>Guidafilo %1</source>
        <translation>Guiahilos %1</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>Caída %1</translation>
    </message>
    <message>
        <source>Sì</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Pinza 1</source>
        <translation>Pinza 1</translation>
    </message>
    <message>
        <source>Pinza 2</source>
        <translation>Pinza 2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QDlgGuiMap</name>
    <message>
        <source>Mappa guidafili</source>
        <translation>Mapa de guíahilos</translation>
    </message>
    <message>
        <source>Guidafili sui pannelli di ogni caduta durante carico e scarico:</source>
        <translation>Guíahilos en los paneles de cada caída durante carga y descarga:</translation>
    </message>
    <message>
        <source>Carico pannello 1</source>
        <translation>Carga panel 1</translation>
    </message>
    <message>
        <source>Carico pannello 2</source>
        <translation>Carga panel 2</translation>
    </message>
    <message>
        <source>Scarico pannello 1</source>
        <translation>Descarga panel 1</translation>
    </message>
    <message>
        <source>Scarico pannello 2</source>
        <translation>Descarga panel 2</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>Caída %1</translation>
    </message>
    <message>
        <source>Guidafilo %1</source>
        <translation>Guiahilos %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QDlgMaglia</name>
    <message>
        <source>Piano maglia</source>
        <translation>Plano de malla</translation>
    </message>
    <message>
        <source>Il piano maglia non è ancora elaborato.</source>
        <translation>El plano de malla aún no está elaborado.</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>QDlgMglScarico</name>
    <message>
        <source>Scarico maglia</source>
        <translation>Descarga de malla</translation>
    </message>
    <message>
        <source>Passi di scarico:</source>
        <translation>Pasos de descarga:</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>Caída %1</translation>
    </message>
    <message>
        <source>Caduta di scarico:</source>
        <translation>Caída de descarga:</translation>
    </message>
    <message>
        <source>Ranghi di scarico:</source>
        <translation>Filas de descarga:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QDlgModRangeGui</name>
    <message>
        <source>Modifica Range Guidafili</source>
        <translation>Modificar rango de guiahilos</translation>
    </message>
    <message>
        <source>Guidafilo</source>
        <translation>Guiahilos</translation>
    </message>
    <message>
        <source>Dallo step</source>
        <translation>Desde el paso</translation>
    </message>
    <message>
        <source>Allo step</source>
        <translation>Hasta el paso</translation>
    </message>
    <message>
        <source>Nuovo valore</source>
        <translation>Nuevo valor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Lo step iniziale segue quello finale</source>
        <translation>El paso inicial va después del final</translation>
    </message>
</context>
<context>
    <name>QDlgModuleBrowser</name>
    <message>
        <source>Gestione pat</source>
        <translation>Gestión de PAT</translation>
    </message>
    <message>
        <source>Gestione PAT maglia</source>
        <translation>Gestión de PAT de malla</translation>
    </message>
    <message>
        <source>Gestione moduli</source>
        <translation>Gestión de módulos</translation>
    </message>
    <message>
        <source>Colori del disegno e moduli associati</source>
        <translation>Colores del dibujo y módulos asociados</translation>
    </message>
    <message>
        <source>Associa modulo al colore</source>
        <translation>Asociar el módulo al color</translation>
    </message>
    <message>
        <source>Togli modulo</source>
        <translation>Quitar el módulo</translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Importa come immagine</source>
        <translation>Importar como imagen</translation>
    </message>
    <message>
        <source>Sostituisci zone</source>
        <translation>Sustituir zonas</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Eliminare il file %1 ?</source>
        <translation>¿Eliminar el archivo %1?</translation>
    </message>
    <message>
        <source>Il file %1 non si può eliminare</source>
        <translation>El archivo %1 no se puede eliminar</translation>
    </message>
    <message>
        <source>%1 aghi x %2 ranghi</source>
        <translation>%1 agujas x %2 filas</translation>
    </message>
    <message>
        <source>non è un&apos;immagine</source>
        <translation>no es una imagen</translation>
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
        <translation>Módulo: %1</translation>
    </message>
    <message>
        <source>Specchia orizzontale</source>
        <translation>Reflejar horizontalmente</translation>
    </message>
    <message>
        <source>Specchia verticale</source>
        <translation>Reflejar verticalmente</translation>
    </message>
    <message>
        <source>Ruota 90°</source>
        <translation>Girar 90°</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Dimensioni: %1 x %2</source>
        <translation>Dimensiones: %1 x %2</translation>
    </message>
    <message>
        <source>Il modulo %1 non è stato salvato: %2</source>
        <translation>El módulo %1 no se ha guardado: %2</translation>
    </message>
</context>
<context>
    <name>QDlgModuleMglManage</name>
    <message>
        <source>PAT maglia: %1</source>
        <translation>PAT de malla: %1</translation>
    </message>
    <message>
        <source>Aghi:</source>
        <translation>Agujas:</translation>
    </message>
    <message>
        <source>Ranghi:</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>Punto:</source>
        <translation>Punto:</translation>
    </message>
    <message>
        <source>Descrizione:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Maglia</source>
        <translation>Malla</translation>
    </message>
    <message>
        <source>Ritenuta</source>
        <translation>Retenida</translation>
    </message>
    <message>
        <source>Flottante</source>
        <translation>Flotante</translation>
    </message>
    <message>
        <source>Il modulo %1 non è stato salvato: %2</source>
        <translation>El módulo %1 no se ha guardado: %2</translation>
    </message>
    <message>
        <source>Il modulo %1 non si può aprire: %2</source>
        <translation>El módulo %1 no se puede abrir: %2</translation>
    </message>
    <message>
        <source>Il modulo %1 misura %2 x %3: l&apos;editor apre moduli fino a %4 x %4</source>
        <translation>El módulo %1 mide %2 x %3: el editor abre módulos de hasta %4 x %4</translation>
    </message>
</context>
<context>
    <name>QDlgNewName</name>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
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
    <name>QDlgOpzioniMod</name>
    <message>
        <source>Gestione moduli</source>
        <translation>Gestión de módulos</translation>
    </message>
    <message>
        <source>Apri gestione moduli</source>
        <translation>Abrir la gestión de módulos</translation>
    </message>
    <message>
        <source>Importa modulo</source>
        <translation>Importar un módulo</translation>
    </message>
    <message>
        <source>Salva selezione come modulo</source>
        <translation>Guardar la selección como módulo</translation>
    </message>
    <message>
        <source>Selezionare prima un rettangolo del disegno</source>
        <translation>Seleccione primero un rectángulo del dibujo</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QDlgOpzioniPat</name>
    <message>
        <source>Gestione PAT maglia</source>
        <translation>Gestión de PAT de malla</translation>
    </message>
    <message>
        <source>Gestione pat</source>
        <translation>Gestión de PAT</translation>
    </message>
    <message>
        <source>Pattern di maglia del progetto</source>
        <translation>Patrones de malla del proyecto</translation>
    </message>
    <message>
        <source>Pattern cilindro del progetto</source>
        <translation>Patrones de cilindro del proyecto</translation>
    </message>
    <message>
        <source>Nuovo</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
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
    <message>
        <source>Elaborazione del progetto</source>
        <translation>Elaboración del proyecto</translation>
    </message>
    <message>
        <source>Piano maglia costruito</source>
        <translation>Plano de malla construido</translation>
    </message>
    <message>
        <source>Piano guidafili costruito</source>
        <translation>Plano de guiahilos construido</translation>
    </message>
    <message>
        <source>Comandi macchina elaborati</source>
        <translation>Comandos de máquina elaborados</translation>
    </message>
    <message>
        <source>Elaborazione completata</source>
        <translation>Elaboración completada</translation>
    </message>
    <message>
        <source>Regole dei moduli verificate</source>
        <translation>Reglas de los módulos verificadas</translation>
    </message>
    <message>
        <source>Comandi VellKnit elaborati</source>
        <translation>Comandos VellKnit elaborados</translation>
    </message>
    <message>
        <source>Comandi VellMap e VellShape elaborati</source>
        <translation>Comandos VellMap y VellShape elaborados</translation>
    </message>
    <message>
        <source>Preparazione della codifica</source>
        <translation>Preparación de la codificación</translation>
    </message>
    <message>
        <source>Progetto pronto per la codifica</source>
        <translation>Proyecto listo para la codificación</translation>
    </message>
    <message>
        <source>Piano maglia del modo comandi liberi costruito</source>
        <translation>Plano de malla del modo de comandos libres construido</translation>
    </message>
    <message>
        <source>Piano comandi del modo comandi liberi confermato</source>
        <translation>Plano de comandos del modo de comandos libres confirmado</translation>
    </message>
    <message>
        <source>Elaborazione fallita: nessun progetto</source>
        <translation>Elaboración fallida: ningún proyecto</translation>
    </message>
    <message>
        <source>Elaborazione fallita: il catalogo dei comandi della macchina è vuoto</source>
        <translation>Elaboración fallida: el catálogo de comandos de la máquina está vacío</translation>
    </message>
    <message>
        <source>Elaborazione fallita: un colore non ha guidafilo</source>
        <translation>Elaboración fallida: un color no tiene guiahilos</translation>
    </message>
    <message>
        <source>Elaborazione fallita: le cadute non dividono il disegno</source>
        <translation>Elaboración fallida: las caídas no dividen el dibujo</translation>
    </message>
    <message>
        <source>Funzione non disponibile in questa versione</source>
        <translation>Función no disponible en esta versión</translation>
    </message>
    <message>
        <source>Elaborazione fallita: disegno vuoto o di larghezza diversa dagli aghi</source>
        <translation>Elaboración fallida: dibujo vacío o de anchura distinta de las agujas</translation>
    </message>
    <message>
        <source>Elaborazione fallita: nessuna macchina</source>
        <translation>Elaboración fallida: ninguna máquina</translation>
    </message>
    <message>
        <source>Elaborazione fallita: un colore non ha modulo maglia</source>
        <translation>Elaboración fallida: un color no tiene módulo de malla</translation>
    </message>
    <message>
        <source>Elaborazione fallita: alimentatore Vell non montato</source>
        <translation>Elaboración fallida: alimentador Vell no montado</translation>
    </message>
    <message>
        <source>Il progetto non è elaborato</source>
        <translation>El proyecto no está elaborado</translation>
    </message>
    <message>
        <source>Dati elaborati non coerenti con il disegno</source>
        <translation>Datos elaborados no coherentes con el dibujo</translation>
    </message>
    <message>
        <source>Il progetto non è in modo comandi liberi</source>
        <translation>El proyecto no está en modo de comandos libres</translation>
    </message>
    <message>
        <source>Codifica del progetto</source>
        <translation>Codificación del proyecto</translation>
    </message>
    <message>
        <source>Piani codificati</source>
        <translation>Planos codificados</translation>
    </message>
    <message>
        <source>Comandi codificati</source>
        <translation>Comandos codificados</translation>
    </message>
    <message>
        <source>Programma pronto per il processo server</source>
        <translation>Programa listo para el proceso servidor</translation>
    </message>
    <message>
        <source>Codifica: progetto non elaborato</source>
        <translation>Codificación: proyecto no elaborado</translation>
    </message>
    <message>
        <source>Codifica: comando fuori dal programma</source>
        <translation>Codificación: comando fuera del programa</translation>
    </message>
    <message>
        <source>Codifica: impossibile scrivere il programma</source>
        <translation>Codificación: no se puede escribir el programa</translation>
    </message>
    <message>
        <source>Codifica: cartella macchina mancante</source>
        <translation>Codificación: falta la carpeta de la máquina</translation>
    </message>
    <message>
        <source>Codifica: dimensioni o nome del progetto non validi</source>
        <translation>Codificación: dimensiones o nombre del proyecto no válidos</translation>
    </message>
    <message>
        <source>Lettura dell&apos;acquisizione SCS</source>
        <translation>Lectura de la adquisición SCS</translation>
    </message>
    <message>
        <source>I dati dell&apos;acquisizione non corrispondono alle zone SCS del progetto</source>
        <translation>Los datos de la adquisición no corresponden a las zonas SCS del proyecto</translation>
    </message>
    <message>
        <source>Conversione dell&apos;acquisizione SCS non riuscita</source>
        <translation>La conversión de la adquisición SCS ha fallado</translation>
    </message>
    <message>
        <source>Importazione annullata: le zone SCS del progetto non sono cambiate</source>
        <translation>Importación cancelada: las zonas SCS del proyecto no han cambiado</translation>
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
        <translation>Cancelar</translation>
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
        <translation>Cancelar</translation>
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
        <translation>Cancelar</translation>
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
    <name>QDlgRepositoryBrowser</name>
    <message>
        <source>Importa comandi manuali</source>
        <translation>Importar comandos manuales</translation>
    </message>
    <message>
        <source>Archivio</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cartella: %1</source>
        <translation>Carpeta: %1</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QDlgSchemeSelection</name>
    <message>
        <source>Nuovo elemento schema</source>
        <translation>Nuevo elemento del esquema</translation>
    </message>
    <message>
        <source>Modifica elemento schema</source>
        <translation>Modificar elemento del esquema</translation>
    </message>
    <message>
        <source>Organizzazione delle cadute:</source>
        <translation>Organización de las caídas:</translation>
    </message>
    <message>
        <source> (toglie l&apos;elemento)</source>
        <translation> (quita el elemento)</translation>
    </message>
    <message>
        <source>Opzione elemento</source>
        <translation>Opción del elemento</translation>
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
    <name>QDlgScsImport</name>
    <message>
        <source>SCS Importa Acquisizione</source>
        <translation>SCS Importar adquisición</translation>
    </message>
    <message>
        <source>Da dove importare l&apos;acquisizione SCS del progetto?</source>
        <translation>¿Desde dónde importar la adquisición SCS del proyecto?</translation>
    </message>
    <message>
        <source>Da chiavetta USB</source>
        <translation>Desde memoria USB</translation>
    </message>
    <message>
        <source>Dalla macchina</source>
        <translation>Desde la máquina</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QDlgScsZone</name>
    <message>
        <source>Zona SCS</source>
        <translation>Zona SCS</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Cadute abilitate</source>
        <translation>Caídas habilitadas</translation>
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
        <source>alimentatore %1</source>
        <translation>alimentador %1</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>Caída %1</translation>
    </message>
    <message>
        <source> (non disponibile per SCS)</source>
        <translation> (no disponible para SCS)</translation>
    </message>
    <message>
        <source>: nessun alimentatore la controlla</source>
        <translation>: ningún alimentador la controla</translation>
    </message>
</context>
<context>
    <name>QDlgSelUsb</name>
    <message>
        <source>Dispositivo Usb</source>
        <translation>Dispositivo USB</translation>
    </message>
    <message>
        <source>Scegliere il dispositivo Usb:</source>
        <translation>Elija el dispositivo USB:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QDlgSkelSelection</name>
    <message>
        <source>Elemento scheletro</source>
        <translation>Elemento del esqueleto</translation>
    </message>
    <message>
        <source>Elemento:</source>
        <translation>Elemento:</translation>
    </message>
    <message>
        <source>Uncini</source>
        <translation>Ganchos</translation>
    </message>
    <message>
        <source>Doppio carico uncini</source>
        <translation>Carga doble de ganchos</translation>
    </message>
    <message>
        <source>Guidafilo uncini</source>
        <translation>Guiahilo de ganchos</translation>
    </message>
    <message>
        <source>Rientro parziale uncini, ritardo in giri:</source>
        <translation>Retorno parcial de ganchos, retardo en vueltas:</translation>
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
    <name>QDlgVellAlimData</name>
    <message>
        <source>Assegna colori VellShape</source>
        <translation>Asignar colores VellShape</translation>
    </message>
    <message>
        <source>Assegna colori VellMap</source>
        <translation>Asignar colores VellMap</translation>
    </message>
</context>
<context>
    <name>QDlgVellGradients</name>
    <message>
        <source>Sfumature di simulazione dei colori del piano</source>
        <translation>Degradados de simulación de los colores del plano</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Neutro</source>
        <translation>Neutro</translation>
    </message>
    <message>
        <source>Orizzontale</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QDlgVellKnitData</name>
    <message>
        <source>Assegna colori VellKnit</source>
        <translation>Asignar colores VellKnit</translation>
    </message>
</context>
<context>
    <name>QDlgWatchSelect</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QFreeCmdRestore</name>
    <message>
        <source>Alimentatore %1</source>
        <translation>Alimentador %1</translation>
    </message>
    <message>
        <source>Punto motore</source>
        <translation>Punto de motor</translation>
    </message>
    <message>
        <source>Guidafilo</source>
        <translation>Guiahilos</translation>
    </message>
    <message>
        <source>Pinza</source>
        <translation>Pinza</translation>
    </message>
    <message>
        <source>Punto %1</source>
        <translation>Punto %1</translation>
    </message>
    <message>
        <source>Ripristino: %1 (ago %2, rango %3) non nomina più come %4 l&apos;ago %5, rango %6, dove il comando non c&apos;è più.</source>
        <translation>Restauración: %1 (aguja %2, fila %3) ya no nombra como %4 la aguja %5, fila %6, donde el comando ya no está.</translation>
    </message>
    <message>
        <source>Ripristino: il guidafilo %1 (ago %2, rango %3) non torna: sulla caduta %4 i guidafili %1 usano ora un&apos;altra pinza o un altro alimentatore.</source>
        <translation>Restauración: el guiahilos %1 (aguja %2, fila %3) no vuelve: en la caída %4 los guiahilos %1 usan ahora otra pinza u otro alimentador.</translation>
    </message>
    <message>
        <source>il posto a cui torna (ago %1, rango %2) è occupato da un altro comando</source>
        <translation>el lugar al que vuelve (aguja %1, fila %2) está ocupado por otro comando</translation>
    </message>
    <message>
        <source>il comando al suo posto non è quello modificato lì</source>
        <translation>el comando en su lugar no es el que se modificó allí</translation>
    </message>
    <message>
        <source>al suo passo c&apos;è un altro comando</source>
        <translation>en su paso hay otro comando</translation>
    </message>
    <message>
        <source>il comando non è più al suo posto</source>
        <translation>el comando ya no está en su lugar</translation>
    </message>
    <message>
        <source>manca il comando automatico registrato</source>
        <translation>falta el comando automático registrado</translation>
    </message>
</context>
<context>
    <name>QModuleManage</name>
    <message>
        <source>Il file %1 esiste già: sostituirlo ?</source>
        <translation>El archivo %1 ya existe: ¿sustituirlo?</translation>
    </message>
    <message>
        <source>Nuovo PAT maglia</source>
        <translation>Nuevo PAT de malla</translation>
    </message>
    <message>
        <source>Nome del nuovo pattern di maglia</source>
        <translation>Nombre del nuevo patrón de malla</translation>
    </message>
    <message>
        <source>Nome non valido: %1</source>
        <translation type="vanished">Nombre no válido: %1</translation>
    </message>
    <message>
        <source>Nuovo pat</source>
        <translation>Nuevo PAT</translation>
    </message>
    <message>
        <source>Nome del nuovo pattern cilindro</source>
        <translation>Nombre del nuevo patrón de cilindro</translation>
    </message>
    <message>
        <source>PAT maglia (*.mmg)</source>
        <translation>PAT de malla (*.mmg)</translation>
    </message>
    <message>
        <source>Immagini (*.bmp *.png *.jpg *.jpeg *.gif *.tif *.tiff)</source>
        <translation>Imágenes (*.bmp *.png *.jpg *.jpeg *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>%1 non è un PAT maglia: %2</source>
        <translation>%1 no es un PAT de malla: %2</translation>
    </message>
    <message>
        <source>Il modulo %1 non è stato salvato: %2</source>
        <translation>El módulo %1 no se ha guardado: %2</translation>
    </message>
    <message>
        <source>%1 non è un&apos;immagine</source>
        <translation>%1 no es una imagen</translation>
    </message>
    <message>
        <source>Nome non valido: %1
Il nome di un modulo non può iniziare con un punto, contenere .. né uno di / \ : * ? &quot; &lt; &gt; |, né caratteri di controllo, e non può superare i 255 byte.</source>
        <translation type="vanished">Nombre no válido: %1
El nombre de un módulo no puede empezar por un punto, contener .. ni ninguno de / \ : * ? &quot; &lt; &gt; | ni caracteres de control, y no puede superar los 255 bytes.</translation>
    </message>
    <message>
        <source>Nome non valido: %1
Il nome di un modulo non può iniziare con un punto, contenere .. né uno di / \ : * ? &quot; &lt; &gt; |, né caratteri di controllo, di direzione del testo o di fine riga, e non può superare i 255 byte.</source>
        <translation>Nombre no válido: %1
El nombre de un módulo no puede empezar por un punto, contener .. ni ninguno de / \ : * ? &quot; &lt; &gt; |, ni caracteres de control, de dirección del texto o de fin de línea, y no puede superar los 255 bytes.</translation>
    </message>
</context>
<context>
    <name>QWgtCmdPointInfo</name>
    <message>
        <source>Comando %1</source>
        <translation>Comando %1</translation>
    </message>
    <message>
        <source>Automatico</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Utente</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Modo libero</source>
        <translation>Modo libre</translation>
    </message>
    <message>
        <source>Ago %1 - Rango %2</source>
        <translation>Aguja %1 - Fila %2</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>Caída %1</translation>
    </message>
    <message>
        <source>Numero %1 - Valore %2 - Lato %3</source>
        <translation>Número %1 - Valor %2 - Lado %3</translation>
    </message>
    <message>
        <source>Secondo valore %1</source>
        <translation>Segundo valor %1</translation>
    </message>
    <message>
        <source>Collegato a: %1</source>
        <translation>Vinculado a: %1</translation>
    </message>
    <message>
        <source>Pinza apertura: %1</source>
        <translation>Apertura de pinza: %1</translation>
    </message>
    <message>
        <source>Pinza chiusura: %1</source>
        <translation>Cierre de pinza: %1</translation>
    </message>
    <message>
        <source>Uscita alimentatore: %1</source>
        <translation>Salida del alimentador: %1</translation>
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
    <name>QWgtGuiMapBase</name>
    <message>
        <source>Caduta %1  GF %2</source>
        <translation>Caída %1  GH %2</translation>
    </message>
</context>
<context>
    <name>QWgtGuiMapCar</name>
    <message>
        <source>Guidafili del carico</source>
        <translation>Guiahilos de carga</translation>
    </message>
</context>
<context>
    <name>QWgtGuiMapMod</name>
    <message>
        <source>Colore %1</source>
        <translation>Color %1</translation>
    </message>
    <message>
        <source>Colore %1 - %2</source>
        <translation>Color %1 - %2</translation>
    </message>
</context>
<context>
    <name>QWgtGuiMapSca</name>
    <message>
        <source>Guidafili dello scarico</source>
        <translation>Guiahilos de descarga</translation>
    </message>
</context>
<context>
    <name>QWgtModuleAssColor</name>
    <message>
        <source>Modifica il modulo</source>
        <translation>Modificar el módulo</translation>
    </message>
    <message>
        <source>Copia il modulo</source>
        <translation>Copiar el módulo</translation>
    </message>
    <message>
        <source>Associa il modulo copiato</source>
        <translation>Asociar el módulo copiado</translation>
    </message>
    <message>
        <source>Sostituisce questo modulo in tutti i colori che lo usano</source>
        <translation>Sustituye este módulo en todos los colores que lo usan</translation>
    </message>
    <message>
        <source>%1: %2 x %3</source>
        <translation>%1: %2 x %3</translation>
    </message>
    <message>
        <source>Nessun modulo</source>
        <translation>Ningún módulo</translation>
    </message>
    <message>
        <source>Colore %1: modulo %2</source>
        <translation>Color %1: módulo %2</translation>
    </message>
    <message>
        <source>Colore %1: nessun modulo</source>
        <translation>Color %1: ningún módulo</translation>
    </message>
    <message>
        <source>%1 (nuovo modulo)</source>
        <translation>%1 (nuevo módulo)</translation>
    </message>
    <message>
        <source>Il modulo %1 non può essere scritto: %2</source>
        <translation>El módulo %1 no se puede escribir: %2</translation>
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
