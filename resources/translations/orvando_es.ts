<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="it_IT">
<context>
    <name>ProjectFileRules</name>
    <message>
        <source>Il file %1 è un link simbolico: un progetto non viene scritto attraverso un link.
Scegliere un altro nome.</source>
        <translation>El archivo %1 es un enlace simbólico: un proyecto no se escribe a través de un enlace.
Elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>QArchiveTreeModel</name>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Data modifica</source>
        <translation>Fecha de modificación</translation>
    </message>
</context>
<context>
    <name>QBuildArtColourRow</name>
    <message>
        <source>Colore %1</source>
        <translation type="vanished">Color %1</translation>
    </message>
    <message>
        <source>- nessun modulo -</source>
        <translation type="vanished">- ningún módulo -</translation>
    </message>
    <message>
        <source>%1 (nuovo modulo)</source>
        <translation type="vanished">%1 (nuevo módulo)</translation>
    </message>
    <message>
        <source>Il modulo %1 non può essere scritto: %2</source>
        <translation type="vanished">El módulo %1 no se puede escribir: %2</translation>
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
        <translation>Plano cilindro</translation>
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
        <translation>Plano de malla</translation>
    </message>
    <message>
        <source>Piano Guidafili</source>
        <translation>Plano de guiahilos</translation>
    </message>
</context>
<context>
    <name>QCodedExport</name>
    <message>
        <source>Il codificato è stato salvato in 
%1</source>
        <translation>El programa codificado se ha guardado en 
%1</translation>
    </message>
    <message>
        <source>Codifica su USB salvata in 
%1</source>
        <translation>Codificación en USB guardada en 
%1</translation>
    </message>
    <message>
        <source>Impossibile leggere il file %1</source>
        <translation>No se puede leer el archivo %1</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="vanished">Examinar</translation>
    </message>
    <message>
        <source>Errore</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Errore scrittura file</source>
        <translation>Error al escribir el archivo</translation>
    </message>
    <message>
        <source>Sfoglia</source>
        <translation>Examinar</translation>
    </message>
</context>
<context>
    <name>QCommandPanel</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>QCommandView</name>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Modifica Range</source>
        <translation>Modificar rango</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Inserisci</source>
        <translation>Insertar</translation>
    </message>
</context>
<context>
    <name>QDlgChangeDocSize</name>
    <message>
        <source>Modifica dimensioni disegno</source>
        <translation>Modificar dimensiones del dibujo</translation>
    </message>
    <message>
        <source>Dimensioni del disegno</source>
        <translation>Dimensiones del dibujo</translation>
    </message>
    <message>
        <source>Larghezza</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Il N. di ranghi deve essere
divisibile con il N. delle cadute
e non inferiore alla metà dei ranghi disegno </source>
        <translation>El n.º de filas debe ser
divisible por el n.º de caídas
y no inferior a la mitad de las filas del dibujo </translation>
    </message>
    <message>
        <source>I comandi che hai inserito sul Piano Automatico saranno eliminati</source>
        <translation>Los comandos que ha insertado en el plano automático se eliminarán</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Ayuda  </translation>
    </message>
    <message>
        <source>Esci    </source>
        <translation>Salir    </translation>
    </message>
</context>
<context>
    <name>QDlgColorAttribute</name>
    <message>
        <source>Blinking</source>
        <translation>Parpadeo</translation>
    </message>
    <message>
        <source>Colori disegno: attiva blinking</source>
        <translation>Colores del dibujo: activar parpadeo</translation>
    </message>
    <message>
        <source>Colore %1 - Blink  </source>
        <translation>Color %1 - Parpadeo  </translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Ayuda  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>Salir   </translation>
    </message>
    <message>
        <source>Proteggi</source>
        <translation>Proteger</translation>
    </message>
    <message>
        <source>Colori disegno: attiva protezione</source>
        <translation>Colores del dibujo: activar protección</translation>
    </message>
    <message>
        <source>Deseleziona
Tutti</source>
        <translation>Deseleccionar
todos</translation>
    </message>
    <message>
        <source>Seleziona
Tutti</source>
        <translation>Seleccionar
todos</translation>
    </message>
    <message>
        <source>Colore %1 - Proteggi  </source>
        <translation>Color %1 - Proteger  </translation>
    </message>
    <message>
        <source>Trasparenza</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Colori disegno: attiva trasparenza</source>
        <translation>Colores del dibujo: activar transparencia</translation>
    </message>
    <message>
        <source>Deleseziona
Tutti</source>
        <translation>Deseleccionar
todos</translation>
    </message>
    <message>
        <source>Colore %1 - Trasparente  </source>
        <translation>Color %1 - Transparente  </translation>
    </message>
</context>
<context>
    <name>QDlgGrhOptChangeDim</name>
    <message>
        <source>Inserisci/Elimina Ranghi</source>
        <translation>Insertar/Eliminar filas</translation>
    </message>
    <message>
        <source>su</source>
        <translation>de</translation>
    </message>
    <message>
        <source>liberi</source>
        <translation>libres</translation>
    </message>
    <message>
        <source>Inserisci</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Mantieni i colori del rango selezionato</source>
        <translation>Mantener los colores de la fila seleccionada</translation>
    </message>
    <message>
        <source>Il N. di ranghi deve essere
divisibile con il N. delle cadute</source>
        <translation>El n.º de filas debe ser
divisible por el n.º de caídas</translation>
    </message>
    <message>
        <source>Esci    </source>
        <translation>Salir    </translation>
    </message>
    <message>
        <source>Prima di modificare i ranghi attiva la &quot;Modalità Protetta&quot; per non perdere i comandi che hai inserito sul Piano Comandi Automatico</source>
        <translation>Antes de modificar las filas active el &quot;Modo protegido&quot; para no perder los comandos que ha insertado en el plano de comandos automático</translation>
    </message>
</context>
<context>
    <name>QDlgGrhOptCoordinate</name>
    <message>
        <source>Coordinate</source>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>Caduta</source>
        <translation>Caída</translation>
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
        <source>Grado</source>
        <translation>Grado</translation>
    </message>
    <message>
        <source>Nascondi</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Ayuda  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>Salir   </translation>
    </message>
</context>
<context>
    <name>QDlgGrhOptRuota</name>
    <message>
        <source>Ruota</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Ruotare con il mouse l&apos;area selezionata</source>
        <translation>Girar con el ratón el área seleccionada</translation>
    </message>
    <message>
        <source>Ruota di 90°  in senso antiorario</source>
        <translation>Girar 90° en sentido antihorario</translation>
    </message>
    <message>
        <source>Ruota di 90° in senso orario       </source>
        <translation>Girar 90° en sentido horario       </translation>
    </message>
    <message>
        <source>Ruota di 180°                           </source>
        <translation>Girar 180°                           </translation>
    </message>
    <message>
        <source>Angolo</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>gradi</source>
        <translation>grados</translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Ayuda  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>Salir   </translation>
    </message>
</context>
<context>
    <name>QDlgImport</name>
    <message>
        <source>Importa Disegno</source>
        <translation>Importar dibujo</translation>
    </message>
    <message>
        <source>Da progetto
Orvando</source>
        <translation>Desde proyecto
Orvando</translation>
    </message>
    <message>
        <source>Da file
Bmp/Jpg
Dis/Tpx/Pat</source>
        <translation>Desde archivo
Bmp/Jpg
Dis/Tpx/Pat</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Ayuda  </translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>QDlgImportColorsRemap</name>
    <message>
        <source>Importa Piano</source>
        <translation>Importar plano</translation>
    </message>
    <message>
        <source>Riduzione Colori</source>
        <translation>Reducción de colores</translation>
    </message>
    <message>
        <source>Sorgente</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Aghi     </source>
        <translation>Agujas   </translation>
    </message>
    <message>
        <source>Ranghi</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Destinazione</source>
        <translation>Destino</translation>
    </message>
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
        <source>Riduci a colori</source>
        <translation>Reducir colores</translation>
    </message>
    <message>
        <source>Stessi colori</source>
        <translation>Mismos colores</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Ayuda  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>Salir   </translation>
    </message>
    <message>
        <source>Colore %1 → colore macchina %2</source>
        <translation>Color %1 → color de máquina %2</translation>
    </message>
    <message>
        <source>Importazione Disegno</source>
        <translation>Importación del dibujo</translation>
    </message>
    <message>
        <source>Numero Colori di riduzione non valido</source>
        <translation>Número de colores de reducción no válido</translation>
    </message>
    <message>
        <source>Riduzione colori fallita</source>
        <translation>Error en la reducción de colores</translation>
    </message>
</context>
<context>
    <name>QDlgImportFile</name>
    <message>
        <source>Apri disegno da file</source>
        <translation>Abrir dibujo desde archivo</translation>
    </message>
    <message>
        <source>Cerca in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <source>Cerca: </source>
        <translation>Buscar: </translation>
    </message>
    <message>
        <source>Interrompi</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Ayuda  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>Salir   </translation>
    </message>
    <message>
        <source>Orvando</source>
        <translation>Orvando</translation>
    </message>
    <message>
        <source>File non trovato</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Importa Disegno</source>
        <translation>Importar dibujo</translation>
    </message>
    <message>
        <source>Selezionare un progetto dalla lista</source>
        <translation>Seleccione un proyecto de la lista</translation>
    </message>
    <message>
        <source>Selezionare un file dalla lista</source>
        <translation>Seleccione un archivo de la lista</translation>
    </message>
</context>
<context>
    <name>QDlgImportOption</name>
    <message>
        <source>Opzioni per l&apos;importazione</source>
        <translation>Opciones de importación</translation>
    </message>
    <message>
        <source>Disegno sorgente</source>
        <translation>Dibujo de origen</translation>
    </message>
    <message>
        <source>Aghi</source>
        <translation>Agujas</translation>
    </message>
    <message>
        <source>Ranghi</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Dimensioni utente</source>
        <translation>Tamaño de usuario</translation>
    </message>
    <message>
        <source>Mantieni proporzioni</source>
        <translation>Mantener proporciones</translation>
    </message>
    <message>
        <source>Dimensioni adattate</source>
        <translation>Tamaño ajustado</translation>
    </message>
    <message>
        <source>Adatta aghi/ranghi</source>
        <translation>Ajustar agujas/filas</translation>
    </message>
    <message>
        <source>Adatta aghi</source>
        <translation>Ajustar agujas</translation>
    </message>
    <message>
        <source>Adatta ranghi</source>
        <translation>Ajustar filas</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Ayuda  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>Salir   </translation>
    </message>
    <message>
        <source>Dimensioni non valide: %1 aghi x %2 ranghi.
Aghi da 1 a %3, ranghi da 1 a %4, al massimo %5 punti.</source>
        <translation>Tamaño no válido: %1 agujas x %2 filas.
Agujas de 1 a %3, filas de 1 a %4, como máximo %5 puntos.</translation>
    </message>
</context>
<context>
    <name>QDlgImportPreview</name>
    <message>
        <source>Impossibile aprire il progetto %1:
%2</source>
        <translation>No se puede abrir el proyecto %1:
%2</translation>
    </message>
    <message>
        <source>Anteprima importa disegno </source>
        <translation>Vista previa de importación del dibujo </translation>
    </message>
    <message>
        <source>Finezza</source>
        <translation>Galga</translation>
    </message>
    <message>
        <source>Cadute</source>
        <translation>Caídas</translation>
    </message>
    <message>
        <source>Aghi</source>
        <translation>Agujas</translation>
    </message>
    <message>
        <source>Ranghi</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Disegno </source>
        <translation>Dibujo </translation>
    </message>
    <message>
        <source>Area   </source>
        <translation>Área   </translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Ayuda  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>Salir   </translation>
    </message>
    <message>
        <source>Il motore di disegno non accetta l&apos;immagine %1 (%2 x %3)</source>
        <translation>El motor de dibujo no acepta la imagen %1 (%2 x %3)</translation>
    </message>
    <message>
        <source>Il disegno del progetto %1 non si può leggere</source>
        <translation>No se puede leer el dibujo del proyecto %1</translation>
    </message>
    <message>
        <source>Nessun disegno da importare.</source>
        <translation>Ningún dibujo que importar.</translation>
    </message>
    <message>
        <source>Importa Disegno</source>
        <translation>Importar dibujo</translation>
    </message>
</context>
<context>
    <name>QDlgImportSelArea</name>
    <message>
        <source>Selezione area</source>
        <translation>Selección de área</translation>
    </message>
    <message>
        <source>Finezza</source>
        <translation>Galga</translation>
    </message>
    <message>
        <source>Aghi</source>
        <translation>Agujas</translation>
    </message>
    <message>
        <source>Ranghi</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Cadute</source>
        <translation>Caídas</translation>
    </message>
    <message>
        <source>Selezione Area Ellittica</source>
        <translation>Selección de Área Elíptica</translation>
    </message>
    <message>
        <source>Selezione Area Circolare</source>
        <translation>Selección de Área Circular</translation>
    </message>
    <message>
        <source>Selezione mano libera</source>
        <translation>Selección a mano alzada</translation>
    </message>
    <message>
        <source>Selezione area da colore</source>
        <translation>Selección de área por color</translation>
    </message>
    <message>
        <source>Selezione aree da colore</source>
        <translation>Selección de áreas por color</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Ayuda  </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>Salir   </translation>
    </message>
</context>
<context>
    <name>QDlgImportSelColor</name>
    <message>
        <source>Colori</source>
        <translation>Colores</translation>
    </message>
</context>
<context>
    <name>QDlgLanguageChooserClass</name>
    <message>
        <source>Selezionare la lingua</source>
        <translation>Seleccione el idioma</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>American</source>
        <translation>Inglés</translation>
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
        <translation>Datos de configuración de la máquina </translation>
    </message>
    <message>
        <source>Dettagli</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Nome Progetto: max 8 caratteri per vedere
il nome completo sul display macchina !</source>
        <translation>Nombre del proyecto: máx. 8 caracteres para ver
el nombre completo en la pantalla de la máquina.</translation>
    </message>
    <message>
        <source>Nome progetto</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>Cadute</source>
        <translation>Caídas</translation>
    </message>
    <message>
        <source>Finezza</source>
        <translation>Galga</translation>
    </message>
    <message>
        <source>Diametro</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Aghi</source>
        <translation>Agujas</translation>
    </message>
    <message>
        <source>Adatta i ranghi</source>
        <translation>Ajustar las filas</translation>
    </message>
    <message>
        <source>Setup accessori</source>
        <translation>Configuración
de accesorios</translation>
    </message>
    <message>
        <source>Help </source>
        <translation>Ayuda </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>Salir   </translation>
    </message>
    <message>
        <source>Setup Progetto</source>
        <translation>Configuración del proyecto</translation>
    </message>
    <message>
        <source>%1%2%3</source>
        <translation>%1%2%3</translation>
    </message>
    <message>
        <source>Per attivare il pulsante &apos;Setup accessori&apos;
è necessario compilare tutti i campi</source>
        <translation>Para activar el botón &apos;Configuración de accesorios&apos;
es necesario completar todos los campos</translation>
    </message>
    <message>
        <source>Proprietà progetto</source>
        <translation>Propiedades del proyecto</translation>
    </message>
    <message>
        <source>Setup Progetto nuova taglia</source>
        <translation>Configuración del proyecto de nueva talla</translation>
    </message>
    <message>
        <source>Incompatibilità aghi !</source>
        <translation>¡Incompatibilidad de agujas!</translation>
    </message>
</context>
<context>
    <name>QDlgOrvandoAboutClass</name>
    <message>
        <source>Modulo</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Versione</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="vanished">Producto</translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="vanished">Acerca de...</translation>
    </message>
    <message>
        <source>ORVANDO Application</source>
        <translation type="vanished">Aplicación ORVANDO</translation>
    </message>
    <message>
        <source>Meno dettagli</source>
        <translation>Menos detalles</translation>
    </message>
    <message>
        <source>Più dettagli</source>
        <translation>Más detalles</translation>
    </message>
    <message>
        <source>Prodotto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Informazioni...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Applicazione ORVANDO</source>
        <translation>Aplicación ORVANDO</translation>
    </message>
</context>
<context>
    <name>QDlgProjectBrowserConc</name>
    <message>
        <source>Concatenamento progetti</source>
        <translation>Concatenación de proyectos</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="vanished">Abrir carpeta</translation>
    </message>
    <message>
        <source>Errore</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Il nome del concatenato &quot;%1&quot; non può essere il nome di un file.</source>
        <translation>El nombre del concatenado &quot;%1&quot; no puede ser un nombre de archivo.</translation>
    </message>
    <message>
        <source>Codifica del concatenato non riuscita:
%1</source>
        <translation>Error al codificar el concatenado:
%1</translation>
    </message>
    <message>
        <source>Collegamento con la macchina non disponibile.</source>
        <translation>La conexión con la máquina no está disponible.</translation>
    </message>
    <message>
        <source>Impossibile trasmettere il concatenato alla macchina:
il programma di trasmissione non si avvia.</source>
        <translation>No se puede enviar el concatenado a la máquina:
el programa de transmisión no se inicia.</translation>
    </message>
    <message>
        <source>Il concatenato %1 è stato trasmesso alla macchina.</source>
        <translation>El concatenado %1 se envió a la máquina.</translation>
    </message>
    <message>
        <source>La macchina non ha risposto: trasmissione del concatenato non confermata.</source>
        <translation>La máquina no respondió: envío del concatenado no confirmado.</translation>
    </message>
    <message>
        <source>Trasmissione del concatenato alla macchina non riuscita:
%1</source>
        <translation>Error al enviar el concatenado a la máquina:
%1</translation>
    </message>
    <message>
        <source>Attenzione!
La Cartella è protetta dal Orvando e non è possibile aggiungere cartelle a questo livello!</source>
        <translation>¡Atención!
La carpeta está protegida por Orvando: no se pueden añadir carpetas en este nivel.</translation>
    </message>
    <message>
        <source>La cartella %1 non esiste più.</source>
        <translation>La carpeta %1 ya no existe.</translation>
    </message>
    <message>
        <source>Nuova Cartella</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Attenzione!
Il nome &quot;%1&quot; non è valido per una cartella:
non può contenere / \ : né essere . o ..</source>
        <translation>¡Atención!
El nombre &quot;%1&quot; no es válido para una carpeta:
no puede contener / \ : ni ser . o ..</translation>
    </message>
    <message>
        <source>Attenzione!
Esiste già una cartella con questo nome!</source>
        <translation>¡Atención!
Ya existe una carpeta con este nombre.</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Attenzione!
La Cartella è protetta dal Orvando e non è possibile rinominare cartelle a questo livello!</source>
        <translation>¡Atención!
La carpeta está protegida por Orvando: no se pueden renombrar carpetas en este nivel.</translation>
    </message>
    <message>
        <source>Rinomina Cartella</source>
        <translation>Renombrar carpeta</translation>
    </message>
    <message>
        <source>Operazione di Rinomina directory fallita</source>
        <translation>Error al renombrar la carpeta</translation>
    </message>
    <message>
        <source>Attenzione!
Il Progetto sarà eliminato dall&apos;archivio!
Sei sicuro di volerlo eliminare ?</source>
        <translation>¡Atención!
¡El proyecto se eliminará del archivo!
¿Seguro que desea eliminarlo?</translation>
    </message>
    <message>
        <source>Il file %1 non è nell&apos;archivio dei concatenati.</source>
        <translation>El archivo %1 no está en el archivo de concatenados.</translation>
    </message>
    <message>
        <source>Impossibile eliminare %1:
%2</source>
        <translation>No se puede eliminar %1:
%2</translation>
    </message>
    <message>
        <source>Attenzione!
La Cartella è protetta dal Orvando e non è possibile cancellarla!</source>
        <translation>¡Atención!
La carpeta está protegida por Orvando y no se puede eliminar.</translation>
    </message>
    <message>
        <source>Attenzione!
La Cartella sarà eliminata con tutto il suo contenuto!
Sei sicuro di volerla eliminare ?</source>
        <translation>¡Atención!
¡La carpeta se eliminará con todo su contenido!
¿Seguro que desea eliminarla?</translation>
    </message>
    <message>
        <source>La cartella %1 non è stata eliminata del tutto: rimane quanto non si è potuto eliminare.</source>
        <translation>La carpeta %1 no se eliminó del todo: queda lo que no se pudo eliminar.</translation>
    </message>
    <message>
        <source>Archivio corrente dei concatenati</source>
        <translation>Archivo actual de concatenados</translation>
    </message>
    <message>
        <source>Aggiungi percorso</source>
        <translation>Añadir ruta</translation>
    </message>
    <message>
        <source>Rimuovi percorso</source>
        <translation>Quitar ruta</translation>
    </message>
    <message>
        <source>Archivio corrente dei progetti</source>
        <translation>Archivo actual de proyectos</translation>
    </message>
    <message>
        <source>Informazioni sui file concatenati</source>
        <translation>Información de los archivos concatenados</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Finezza:</source>
        <translation>Galga:</translation>
    </message>
    <message>
        <source>Diametro:</source>
        <translation>Diámetro:</translation>
    </message>
    <message>
        <source>Informazioni sui file dei progetti</source>
        <translation>Información de los archivos de proyecto</translation>
    </message>
    <message>
        <source>Cadute:</source>
        <translation>Caídas:</translation>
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
        <source> Concatenamento dei codificati </source>
        <translation> Concatenación de los codificados </translation>
    </message>
    <message>
        <source>Disabilita modifica contapezzi in macchina</source>
        <translation>Bloquear los cuentapiezas en la máquina</translation>
    </message>
    <message>
        <source>Contapezzi generale</source>
        <translation>Cuentapiezas general</translation>
    </message>
    <message>
        <source>Usa valori macchina</source>
        <translation>Usar valores máquina</translation>
    </message>
    <message>
        <source>Programmati</source>
        <translation>Programados</translation>
    </message>
    <message>
        <source>Operazione</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Contapezzi cesta</source>
        <translation>Cuentapiezas de cesta</translation>
    </message>
    <message>
        <source>Cambio articolo</source>
        <translation>Cambio artículo</translation>
    </message>
    <message>
        <source>Cesta</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Progetti da concatenare</source>
        <translation>Proyectos a concatenar</translation>
    </message>
    <message>
        <source>Mgl</source>
        <translation>Mgl</translation>
    </message>
    <message>
        <source>Ali</source>
        <translation>Ali</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Ayuda  </translation>
    </message>
    <message>
        <source>Nuova 
Cartella</source>
        <translation>Nueva 
Carpeta</translation>
    </message>
    <message>
        <source>Rinomina
Cartella</source>
        <translation>Renombrar
Carpeta</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>New</source>
        <translation type="vanished">Nuevo</translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>Salir   </translation>
    </message>
    <message>
        <source>Codifica per Hdd</source>
        <translation>Codificar para el disco duro</translation>
    </message>
    <message>
        <source>Codifica per M/c</source>
        <translation>Codificar para la máquina</translation>
    </message>
    <message>
        <source>Codifica per Usb</source>
        <translation>Codificar para USB</translation>
    </message>
    <message>
        <source>Salva il concatenato</source>
        <translation>Guardar el concatenado</translation>
    </message>
    <message>
        <source>Svuota il concatenato</source>
        <translation>Vaciar el concatenado</translation>
    </message>
    <message>
        <source>Il progetto %1 non si può leggere:
%2</source>
        <translation>No se puede leer el proyecto %1:
%2</translation>
    </message>
    <message>
        <source>Attenzione!
Il concatenato contiene già %1 progetti.</source>
        <translation>¡Atención!
El concatenado ya contiene %1 proyectos.</translation>
    </message>
    <message>
        <source>Attenzione!
Il Progetto NON è compatibile con i precedenti</source>
        <translation>¡Atención!
El proyecto NO es compatible con los anteriores</translation>
    </message>
    <message>
        <source>Nuovo concatenato</source>
        <translation>Nuevo concatenado</translation>
    </message>
    <message>
        <source>Salva con nome</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>File comandi concatenati (*.ocn)</source>
        <translation>Archivos de comandos concatenados (*.ocn)</translation>
    </message>
    <message>
        <source>Il concatenato non è stato salvato in %1:
%2</source>
        <translation>El concatenado no se guardó en %1:
%2</translation>
    </message>
    <message>
        <source>Il concatenato %1 non si può aprire:
%2</source>
        <translation>No se puede abrir el concatenado %1:
%2</translation>
    </message>
    <message>
        <source>Il concatenato %1 contiene %2 progetti: se ne possono concatenare al massimo %3.</source>
        <translation>El concatenado %1 contiene %2 proyectos: se pueden concatenar como máximo %3.</translation>
    </message>
    <message>
        <source>Il concatenato %1 non si può aprire:
la riga %2 nomina &quot;%3&quot;, che non è il nome di un progetto dell&apos;archivio.</source>
        <translation>El concatenado %1 no se puede abrir:
la fila %2 nombra &quot;%3&quot;, que no es el nombre de un proyecto del archivo.</translation>
    </message>
    <message>
        <source>Apri cartella</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Nuovo</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Il nome %1 contiene un punto prima di %2: il programma del concatenato prende solo il nome che precede il primo punto (%3), lo stesso del concatenato %3%2.
Scegliere un nome senza punti.</source>
        <translation>El nombre %1 contiene un punto antes de %2: el programa del concatenado toma solo el nombre que precede al primer punto (%3), el mismo que el del concatenado %3%2.
Elija un nombre sin puntos.</translation>
    </message>
    <message>
        <source>La cartella %1 non è nell&apos;archivio dei concatenati.</source>
        <translation>La carpeta %1 no está en el archivo de concatenados.</translation>
    </message>
    <message>
        <source>La cartella %1 è stata sostituita da un collegamento, che non viene seguito: l&apos;operazione non è stata eseguita.</source>
        <translation>La carpeta %1 ha sido sustituida por un enlace, que no se sigue: la operación no se ha realizado.</translation>
    </message>
    <message>
        <source>Impossibile aprire la cartella %1:
%2</source>
        <translation>No se puede abrir la carpeta %1:
%2</translation>
    </message>
</context>
<context>
    <name>QDlgToolSwitchColor</name>
    <message>
        <source>Tool cambio colore</source>
        <translation>Herramienta de cambio de color</translation>
    </message>
    <message>
        <source>Vista Operativa</source>
        <translation>Vista operativa</translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Applica cambio colore</source>
        <translation>Aplicar cambio de color</translation>
    </message>
    <message>
        <source>Help </source>
        <translation>Ayuda </translation>
    </message>
    <message>
        <source>Esci   </source>
        <translation>Salir   </translation>
    </message>
    <message>
        <source>informazione</source>
        <translation>información</translation>
    </message>
    <message>
        <source>Selezionare un colore dalla lista</source>
        <translation>Seleccione un color de la lista</translation>
    </message>
    <message>
        <source>Attenzione:
 Associazione colore fallita !!</source>
        <translation>Atención:
 ¡¡Asociación de color fallida!!</translation>
    </message>
    <message>
        <source>Cambio colore non applicabile</source>
        <translation>Cambio de color no aplicable</translation>
    </message>
</context>
<context>
    <name>QDockBuildArt</name>
    <message>
        <source>GENERAZIONE ARTICOLO</source>
        <translation>GENERACIÓN DEL ARTÍCULO</translation>
    </message>
    <message>
        <source>Piano
Maglia</source>
        <translation>Plano
malla</translation>
    </message>
    <message>
        <source>Mappa
Guidafili</source>
        <translation>Mapa
guíahilos</translation>
    </message>
    <message>
        <source>Associa
Guidafili</source>
        <translation>Asociar
guíahilos</translation>
    </message>
    <message>
        <source>Piano
Comandi</source>
        <translation>Plano
comandos</translation>
    </message>
    <message>
        <source>      Elabora
Associazione Pat</source>
        <translation>     Elaborar
asociación PAT</translation>
    </message>
    <message>
        <source>Elabora
Articolo</source>
        <translation>Elaborar
artículo</translation>
    </message>
    <message>
        <source>Elabora Default
      Articolo</source>
        <translation>Elaborar por defecto
      artículo</translation>
    </message>
    <message>
        <source>Scarico maglia</source>
        <translation>Descarga de malla</translation>
    </message>
    <message>
        <source>Colori del Piano Cilindro</source>
        <translation>Colores del plano cilindro</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Salva  </source>
        <translation>Guardar  </translation>
    </message>
    <message>
        <source>Esci    </source>
        <translation>Salir    </translation>
    </message>
    <message>
        <source>Costruzione articolo : </source>
        <translation>Construcción del artículo : </translation>
    </message>
    <message>
        <source>Attenzione: Associazione colori-PAT incompleta!</source>
        <translation>Atención: ¡asociación colores-PAT incompleta!</translation>
    </message>
    <message>
        <source>Elaborazione Progetto : %1</source>
        <translation>Elaboración del proyecto : %1</translation>
    </message>
    <message>
        <source>Rielaborazione Progetto : %1</source>
        <translation>Reelaboración del proyecto : %1</translation>
    </message>
</context>
<context>
    <name>QDockColor</name>
    <message>
        <source>Barra colori</source>
        <translation>Barra de colores</translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Zoom colori a 24x</source>
        <translation>Zoom de colores a 24x</translation>
    </message>
    <message>
        <source>X2</source>
        <translation>X2</translation>
    </message>
    <message>
        <source>Zoom colori a 32x</source>
        <translation>Zoom de colores a 32x</translation>
    </message>
    <message>
        <source>X4</source>
        <translation>X4</translation>
    </message>
    <message>
        <source>Zoom colori a 48x</source>
        <translation>Zoom de colores a 48x</translation>
    </message>
</context>
<context>
    <name>QDockColorLabel</name>
    <message>
        <source>Colore tasto Sinistro</source>
        <translation>Color del botón izquierdo</translation>
    </message>
    <message>
        <source>Colore tasto Destro</source>
        <translation>Color del botón derecho</translation>
    </message>
</context>
<context>
    <name>QDockCommand</name>
    <message>
        <source>Attenzione:
Il piano comandi o le modifiche fatte non sono state applicate al progetto e confermate con OK, continuando verranno perse.
Sei sicuro di voler uscire ?</source>
        <translation>Atención:
El plano de comandos o los cambios realizados no se han aplicado al proyecto ni confirmado con OK; si continúa se perderán.
¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Applica</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="vanished">Aceptar</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation type="vanished">Salir</translation>
    </message>
    <message>
        <source>Comandi</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Comandi da disegno</source>
        <translation>Comandos de dibujo</translation>
    </message>
    <message>
        <source>Comandi da step</source>
        <translation>Comandos de paso</translation>
    </message>
    <message>
        <source>Comandi articolo</source>
        <translation>Comandos del artículo</translation>
    </message>
    <message>
        <source>Filtro
Comandi</source>
        <translation>Filtro de
comandos</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Ayuda  </translation>
    </message>
    <message>
        <source>Comandi Macchina</source>
        <translation>Comandos de máquina</translation>
    </message>
    <message>
        <source>Nessun guidafilo associato all&apos;alimentatore selezionato !</source>
        <translation>¡Ningún guiahilos asociado al alimentador seleccionado!</translation>
    </message>
    <message>
        <source> - Caduta %1</source>
        <translation> - Caída %1</translation>
    </message>
    <message>
        <source>Pinza %1</source>
        <translation>Pinza %1</translation>
    </message>
    <message>
        <source>Guidafilo %1</source>
        <translation>Guiahilos %1</translation>
    </message>
    <message>
        <source>Camma Trattenuto</source>
        <translation>Leva de carga</translation>
    </message>
    <message>
        <source>Camma Scaricato</source>
        <translation>Leva de desprendimiento</translation>
    </message>
    <message>
        <source>Motore Maglia</source>
        <translation>Motor de malla</translation>
    </message>
    <message>
        <source>Filtro Comandi</source>
        <translation>Filtro de comandos</translation>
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
        <translation>C
o
m
a
n
d
o
s
 
m
á
q
u
i
n
a</translation>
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
l
i
c
a
r</translation>
    </message>
</context>
<context>
    <name>QDockGrhTools</name>
    <message>
        <source>Selezione Area Disegno</source>
        <translation>Selección del Área del Dibujo</translation>
    </message>
    <message>
        <source>Selezione Area Rettangolare</source>
        <translation>Selección de Área Rectangular</translation>
    </message>
    <message>
        <source>Selezione Area Ellittica</source>
        <translation>Selección de Área Elíptica</translation>
    </message>
    <message>
        <source>Selezione Area Circolare</source>
        <translation>Selección de Área Circular</translation>
    </message>
    <message>
        <source>Selezione mano libera</source>
        <translation>Selección a mano alzada</translation>
    </message>
    <message>
        <source>Selezione area da colore</source>
        <translation>Selección de área por color</translation>
    </message>
    <message>
        <source>Selezione aree da colore</source>
        <translation>Selección de áreas por color</translation>
    </message>
    <message>
        <source>Penna</source>
        <translation>Pluma</translation>
    </message>
    <message>
        <source>Linea Retta</source>
        <translation>Línea Recta</translation>
    </message>
    <message>
        <source>Linea Curva</source>
        <translation>Línea Curva</translation>
    </message>
    <message>
        <source>Rettangolo</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Ellisse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Cerchio</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Rombo</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Riempie colore</source>
        <translation>Rellena un color</translation>
    </message>
    <message>
        <source>Riempie area selezionata</source>
        <translation>Rellena el área seleccionada</translation>
    </message>
    <message>
        <source>Cambio colori</source>
        <translation>Cambio de colores</translation>
    </message>
    <message>
        <source>Riempie con pattern utente</source>
        <translation>Rellena con un patrón de usuario</translation>
    </message>
    <message>
        <source>Testo</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Modifica Ranghi</source>
        <translation>Modificar Filas</translation>
    </message>
    <message>
        <source>Modifica Dimensioni Disegno</source>
        <translation>Modificar Dimensiones del Dibujo</translation>
    </message>
    <message>
        <source>Tutto</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Sopra</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Sotto</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Sinistra</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Destra</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Selezione Aree</source>
        <translation>Selección de Áreas</translation>
    </message>
    <message>
        <source>Forme Geometriche</source>
        <translation>Formas Geométricas</translation>
    </message>
    <message>
        <source>Colori</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Profili</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Contagocce</source>
        <translation>Cuentagotas</translation>
    </message>
    <message>
        <source>Tondo</source>
        <translation>Redondo</translation>
    </message>
    <message>
        <source>Quadrato</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation type="vanished">Polilínea</translation>
    </message>
    <message>
        <source>Polilinea</source>
        <translation>Polilínea</translation>
    </message>
</context>
<context>
    <name>QDockInfoGui</name>
    <message>
        <source>GF %1</source>
        <translation>GH %1</translation>
    </message>
</context>
<context>
    <name>QDockInfoSim</name>
    <message>
        <source>Simulazione VellKnit</source>
        <translation>Simulación VellKnit</translation>
    </message>
    <message>
        <source>Simulazione Rudesco VellMap</source>
        <translation>Simulación Rudesco VellMap</translation>
    </message>
    <message>
        <source>Simulazione Rudesco VellShape</source>
        <translation>Simulación Rudesco VellShape</translation>
    </message>
    <message>
        <source>Colore: %1</source>
        <translation>Color: %1</translation>
    </message>
    <message>
        <source>Inizio: %1</source>
        <translation>Inicio: %1</translation>
    </message>
    <message>
        <source>Fine: %1</source>
        <translation>Fin: %1</translation>
    </message>
</context>
<context>
    <name>QDockOverViewClass</name>
    <message>
        <source>Navigazione immagine</source>
        <translation>Navegación de imagen</translation>
    </message>
</context>
<context>
    <name>QIMuvoShell</name>
    <message>
        <source>Il processo server sta già eseguendo una richiesta: attendere che finisca.</source>
        <translation>El proceso servidor ya está ejecutando una petición: espere a que termine.</translation>
    </message>
</context>
<context>
    <name>QImportChain</name>
    <message>
        <source>Importa Disegno</source>
        <translation>Importar dibujo</translation>
    </message>
    <message>
        <source>Il disegno non si può portare a %1 aghi x %2 ranghi.</source>
        <translation>El dibujo no se puede llevar a %1 agujas x %2 filas.</translation>
    </message>
    <message>
        <source>Memoria insufficiente per un disegno di %1 aghi x %2 ranghi.</source>
        <translation>Memoria insuficiente para un dibujo de %1 agujas x %2 filas.</translation>
    </message>
</context>
<context>
    <name>QImportSource</name>
    <message>
        <source>Impossibile creare una cartella temporanea per convertire il disegno %1</source>
        <translation>No se puede crear una carpeta temporal para convertir el dibujo %1</translation>
    </message>
    <message>
        <source>Impossibile convertire il disegno %1:
%2</source>
        <translation>No se puede convertir el dibujo %1:
%2</translation>
    </message>
    <message>
        <source>Il file %1 non è un&apos;immagine Bmp/Jpg né un disegno Dis/Tpx/Pat</source>
        <translation>El archivo %1 no es una imagen Bmp/Jpg ni un dibujo Dis/Tpx/Pat</translation>
    </message>
    <message>
        <source>L&apos;immagine %1 è troppo grande: %2 x %3</source>
        <translation>La imagen %1 es demasiado grande: %2 x %3</translation>
    </message>
    <message>
        <source>Impossibile leggere l&apos;immagine %1:
%2</source>
        <translation>No se puede leer la imagen %1:
%2</translation>
    </message>
    <message>
        <source>Memoria insufficiente per l&apos;immagine %1</source>
        <translation>Memoria insuficiente para la imagen %1</translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>non è un file ordinario</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>il file è incompleto: mancano righe dell&apos;immagine</source>
        <translation>el archivo está incompleto: faltan filas de la imagen</translation>
    </message>
</context>
<context>
    <name>QLumbra</name>
    <message>
        <source>non è un file ordinario</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>il file è più grande di qualsiasi disegno</source>
        <translation>el archivo es más grande que cualquier dibujo</translation>
    </message>
    <message>
        <source>il file non si può aprire</source>
        <translation>el archivo no se puede abrir</translation>
    </message>
    <message>
        <source>il file non si può leggere</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <source>il file non si può scrivere</source>
        <translation>el archivo no se puede escribir</translation>
    </message>
    <message>
        <source>l&apos;intestazione è incompleta</source>
        <translation>la cabecera está incompleta</translation>
    </message>
    <message>
        <source>larghezza o altezza non valida</source>
        <translation>anchura o altura no válida</translation>
    </message>
    <message>
        <source>codifica sconosciuta</source>
        <translation>codificación desconocida</translation>
    </message>
    <message>
        <source>l&apos;elenco dei piani è vuoto</source>
        <translation>la lista de planos está vacía</translation>
    </message>
    <message>
        <source>le dimensioni superano quanto i dati del file possono contenere</source>
        <translation>las dimensiones superan lo que pueden contener los datos del archivo</translation>
    </message>
    <message>
        <source>memoria insufficiente per il disegno</source>
        <translation>memoria insuficiente para el dibujo</translation>
    </message>
    <message>
        <source>l&apos;intestazione del piano seguente non viene dopo i dati di questo</source>
        <translation>la cabecera del plano siguiente no va después de los datos de este</translation>
    </message>
    <message>
        <source>i dati finiscono prima del file</source>
        <translation>los datos terminan antes que el archivo</translation>
    </message>
    <message>
        <source>la tabella delle righe non corrisponde ai dati</source>
        <translation>la tabla de filas no coincide con los datos</translation>
    </message>
    <message>
        <source>una sequenza supera la larghezza</source>
        <translation>una secuencia supera la anchura</translation>
    </message>
    <message>
        <source>la riga è più corta della larghezza</source>
        <translation>la fila es más corta que la anchura</translation>
    </message>
    <message>
        <source>la riga finisce a metà di una coppia</source>
        <translation>la fila termina a mitad de un par</translation>
    </message>
    <message>
        <source>la dimensione non compressa supera il piano</source>
        <translation>el tamaño sin comprimir supera el plano</translation>
    </message>
    <message>
        <source>la dimensione compressa supera i dati del file</source>
        <translation>el tamaño comprimido supera los datos del archivo</translation>
    </message>
    <message>
        <source>una sequenza supera la dimensione non compressa</source>
        <translation>una secuencia supera el tamaño sin comprimir</translation>
    </message>
    <message>
        <source>la posizione dell&apos;elenco dei valori non è valida</source>
        <translation>la posición de la lista de valores no es válida</translation>
    </message>
    <message>
        <source>l&apos;elenco dei valori è troppo lungo</source>
        <translation>la lista de valores es demasiado larga</translation>
    </message>
    <message>
        <source>nessun piano da scrivere</source>
        <translation>ningún plano que escribir</translation>
    </message>
    <message>
        <source>tipo di file o codifica sconosciuti</source>
        <translation>tipo de archivo o codificación desconocidos</translation>
    </message>
    <message>
        <source>numero di piani non valido per il tipo di file</source>
        <translation>número de planos no válido para el tipo de archivo</translation>
    </message>
    <message>
        <source>le dimensioni superano quanto questo tipo di file contiene</source>
        <translation>las dimensiones superan lo que contiene este tipo de archivo</translation>
    </message>
    <message>
        <source>i piani hanno dimensioni diverse</source>
        <translation>los planos tienen dimensiones distintas</translation>
    </message>
    <message>
        <source>il piano non ha tavolozza</source>
        <translation>el plano no tiene paleta</translation>
    </message>
    <message>
        <source>il file risultante sarebbe troppo grande</source>
        <translation>el archivo resultante sería demasiado grande</translation>
    </message>
    <message>
        <source>la larghezza supera quella di una riga BMP</source>
        <translation>la anchura supera la de una fila BMP</translation>
    </message>
    <message>
        <source>errore sconosciuto</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>piano %1</source>
        <translation>plano %1</translation>
    </message>
    <message>
        <source>riga %1 dall&apos;alto</source>
        <translation>fila %1 desde arriba</translation>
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
        <translation>el archivo no existe</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Versione oggetto sconosciuta</source>
        <translation>Versión de objeto desconocida</translation>
    </message>
    <message>
        <source>Dati dell&apos;area trascinata danneggiati</source>
        <translation>Datos del área arrastrada dañados</translation>
    </message>
</context>
<context>
    <name>QOrvandoMainWindow</name>
    <message>
        <source>Applicazione Orvando già attiva</source>
        <translation>La aplicación Orvando ya está activa</translation>
    </message>
    <message>
        <source>La cartella indicata con -m non contiene una macchina:
%1
Si prosegue con la cartella macchina memorizzata.</source>
        <translation>La carpeta indicada con -m no contiene ninguna máquina:
%1
Se continúa con la carpeta de máquina guardada.</translation>
    </message>
    <message>
        <source>Impossibile preparare la macchina dimostrativa in
%1
%2</source>
        <translation>No se puede preparar la máquina de demostración en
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
        <translation>Error al redimensionar la matriz de píxeles</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Nuovo Progetto</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Creazione nuovo Progetto Orvando</source>
        <translation>Crear un nuevo proyecto Orvando</translation>
    </message>
    <message>
        <source>Apri Progetto</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Apri Progetto esistente</source>
        <translation>Abrir un proyecto existente</translation>
    </message>
    <message>
        <source>Apri Ultimo Progetto</source>
        <translation>Abrir último proyecto</translation>
    </message>
    <message>
        <source>Apri ultimo Progetto utilizzato</source>
        <translation>Abrir el último proyecto utilizado</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Salva il progetto su disco</source>
        <translation>Guardar el proyecto en el disco</translation>
    </message>
    <message>
        <source>Salva con nome</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Salva il progetto con un nuovo nome</source>
        <translation>Guardar el proyecto con un nuevo nombre</translation>
    </message>
    <message>
        <source>Chiudi progetto</source>
        <translation>Cerrar proyecto</translation>
    </message>
    <message>
        <source>Chiudi il progetto corrente</source>
        <translation>Cerrar el proyecto actual</translation>
    </message>
    <message>
        <source>Crea nuova taglia</source>
        <translation>Crear nueva talla</translation>
    </message>
    <message>
        <source>Concatena progetti</source>
        <translation>Concatenar proyectos</translation>
    </message>
    <message>
        <source>Connessione con M/c</source>
        <translation>Conexión con la máquina</translation>
    </message>
    <message>
        <source>Connetti alla macchina</source>
        <translation>Conectar con la máquina</translation>
    </message>
    <message>
        <source>Help lavorazioni</source>
        <translation>Ayuda de elaboraciones</translation>
    </message>
    <message>
        <source>Importa disegno</source>
        <translation>Importar dibujo</translation>
    </message>
    <message>
        <source>Esporta disegno</source>
        <translation>Exportar dibujo</translation>
    </message>
    <message>
        <source>Anteprima di Stampa</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Open recent file ....</source>
        <translation type="vanished">Abrir archivo reciente ....</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Esci dall&apos;applicazione</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Annulla ultima operazione</source>
        <translation>Deshacer la última operación</translation>
    </message>
    <message>
        <source>Ripristina</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Ripristina ultima operazione</source>
        <translation>Rehacer la última operación</translation>
    </message>
    <message>
        <source>Sposta</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Taglia</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Cancella la selezione corrente e aggiungila agli Appunti</source>
        <translation>Borrar la selección actual y añadirla al portapapeles</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cancella la selezione corrente negli Appunti</source>
        <translation>Copiar la selección actual al portapapeles</translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Incolla gli Appunti nella selezione corrente</source>
        <translation>Pegar el portapapeles en la selección actual</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancella la selezione corrente</source>
        <translation>Borrar la selección actual</translation>
    </message>
    <message>
        <source>Perdi area</source>
        <translation>Descartar área</translation>
    </message>
    <message>
        <source>Perdi area selezionata</source>
        <translation>Descartar el área seleccionada</translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Azzera area selezionata</source>
        <translation>Restablecer el área seleccionada</translation>
    </message>
    <message>
        <source>Proprietà progetto</source>
        <translation>Propiedades del proyecto</translation>
    </message>
    <message>
        <source>Memo progetto</source>
        <translation>Notas del proyecto</translation>
    </message>
    <message>
        <source>Mostra Memo progetto</source>
        <translation>Mostrar las notas del proyecto</translation>
    </message>
    <message>
        <source>Report progetto</source>
        <translation>Informe del proyecto</translation>
    </message>
    <message>
        <source>Mostra Report progetto</source>
        <translation>Mostrar el informe del proyecto</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>Coordinate disegno</source>
        <translation>Coordenadas del dibujo</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Parpadeo</translation>
    </message>
    <message>
        <source>Griglia</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Colore griglia</source>
        <translation>Color de la cuadrícula</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Zoom +</translation>
    </message>
    <message>
        <source>Zoom+</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Zoom -</translation>
    </message>
    <message>
        <source>Zoom-</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Livello di zoom</source>
        <translation>Nivel de zoom</translation>
    </message>
    <message>
        <source>Colore testo comandi a fascia</source>
        <translation>Color del texto de los comandos de franja</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Seleziona la tua lingua preferita</source>
        <translation>Seleccione su idioma preferido</translation>
    </message>
    <message>
        <source>Tutti i ranghi</source>
        <translation>Todas las filas</translation>
    </message>
    <message>
        <source>Seleziona tutti i ranghi</source>
        <translation>Seleccionar todas las filas</translation>
    </message>
    <message>
        <source>Tutti gli aghi</source>
        <translation>Todas las agujas</translation>
    </message>
    <message>
        <source>Seleziona tutti gli aghi</source>
        <translation>Seleccionar todas las agujas</translation>
    </message>
    <message>
        <source>Nessun riempimento</source>
        <translation>Sin relleno</translation>
    </message>
    <message>
        <source>Riempie con colore tasto sinistro</source>
        <translation>Rellenar con el color del botón izquierdo</translation>
    </message>
    <message>
        <source>Riempie con colore di foreground</source>
        <translation>Rellenar con el color de primer plano</translation>
    </message>
    <message>
        <source>Riempie con colore tasto destro</source>
        <translation>Rellenar con el color del botón derecho</translation>
    </message>
    <message>
        <source>Riempie con colore di background</source>
        <translation>Rellenar con el color de fondo</translation>
    </message>
    <message>
        <source>Capovolgi Verticale</source>
        <translation>Voltear vertical</translation>
    </message>
    <message>
        <source>Capovolgi verticale area o disegno</source>
        <translation>Voltear verticalmente el área o el dibujo</translation>
    </message>
    <message>
        <source>Capovolgi Orizzontale</source>
        <translation>Voltear horizontal</translation>
    </message>
    <message>
        <source>Capovolgi orizzontale area o disegno</source>
        <translation>Voltear horizontalmente el área o el dibujo</translation>
    </message>
    <message>
        <source>Rende larghezza = altezza</source>
        <translation>Anchura = altura</translation>
    </message>
    <message>
        <source>Rende uguali larghezza e altezza</source>
        <translation>Igualar anchura y altura</translation>
    </message>
    <message>
        <source>Ruota</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Ruota area o disegno</source>
        <translation>Girar el área o el dibujo</translation>
    </message>
    <message>
        <source>Trasla Verticale Orizzontale</source>
        <translation>Desplazar vertical y horizontal</translation>
    </message>
    <message>
        <source>Trasla Verticale Orizzontale area o disegno</source>
        <translation>Desplazar el área o el dibujo vertical y horizontalmente</translation>
    </message>
    <message>
        <source>Trasla Verticale</source>
        <translation>Desplazar vertical</translation>
    </message>
    <message>
        <source>Trasla Verticale area o disegno</source>
        <translation>Desplazar verticalmente el área o el dibujo</translation>
    </message>
    <message>
        <source>Trasla Orizzontale</source>
        <translation>Desplazar horizontal</translation>
    </message>
    <message>
        <source>Trasla Orizzontale area o disegno</source>
        <translation>Desplazar horizontalmente el área o el dibujo</translation>
    </message>
    <message>
        <source>Scala</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <source>Scala disegno</source>
        <translation>Escalar el dibujo</translation>
    </message>
    <message>
        <source>Propaga in direzione</source>
        <translation>Propagar en una dirección</translation>
    </message>
    <message>
        <source>Propaga area selezionata</source>
        <translation>Propagar el área seleccionada</translation>
    </message>
    <message>
        <source>Propaga in tutte le direzioni</source>
        <translation>Propagar en todas las direcciones</translation>
    </message>
    <message>
        <source>Propaga area selezionata in tutte le direzioni</source>
        <translation>Propagar el área seleccionada en todas las direcciones</translation>
    </message>
    <message>
        <source>Acquisisce pattern utente</source>
        <translation>Adquirir patrón de usuario</translation>
    </message>
    <message>
        <source>Acquisisce pattern da rettangolo selezionato</source>
        <translation>Adquirir un patrón del rectángulo seleccionado</translation>
    </message>
    <message>
        <source>Gestione moduli</source>
        <translation>Gestión de módulos</translation>
    </message>
    <message>
        <source>Trasparenza</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Trasparenza area o disegno</source>
        <translation>Transparencia del área o del dibujo</translation>
    </message>
    <message>
        <source>Proteggi Colori</source>
        <translation>Proteger colores</translation>
    </message>
    <message>
        <source>Proteggi Colori disegno</source>
        <translation>Proteger los colores del dibujo</translation>
    </message>
    <message>
        <source>Proteggi Area</source>
        <translation>Proteger área</translation>
    </message>
    <message>
        <source>Proteggi Area disegno</source>
        <translation>Proteger un área del dibujo</translation>
    </message>
    <message>
        <source>Inverti Selezione</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Inverti Selezione disegno</source>
        <translation>Invertir la selección del dibujo</translation>
    </message>
    <message>
        <source>Togli Selezione</source>
        <translation>Quitar selección</translation>
    </message>
    <message>
        <source>Togli Selezione disegno</source>
        <translation>Quitar la selección del dibujo</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Chiudi la finestra attiva</source>
        <translation>Cerrar la ventana activa</translation>
    </message>
    <message>
        <source>Chiudi &amp;Tutto</source>
        <translation>Cerrar &amp;todo</translation>
    </message>
    <message>
        <source>Chiudi tutte le finestre</source>
        <translation>Cerrar todas las ventanas</translation>
    </message>
    <message>
        <source>&amp;Affianca</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>Affianca le finestre</source>
        <translation>Colocar las ventanas en mosaico</translation>
    </message>
    <message>
        <source>&amp;Sovrapponi</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>Sovrapponi le finestre</source>
        <translation>Colocar las ventanas en cascada</translation>
    </message>
    <message>
        <source>Prossima</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Sposta il fuoco sulla prossima finestra</source>
        <translation>Pasar a la ventana siguiente</translation>
    </message>
    <message>
        <source>Precedente</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Sposta il fuoco sulla finestra precedente</source>
        <translation>Pasar a la ventana anterior</translation>
    </message>
    <message>
        <source>Versione &amp;Orvando</source>
        <translation>Versión de &amp;Orvando</translation>
    </message>
    <message>
        <source>Visualizza la versione del Orvando</source>
        <translation>Mostrar la versión de Orvando</translation>
    </message>
    <message>
        <source>Help Generale</source>
        <translation>Ayuda general</translation>
    </message>
    <message>
        <source>Generazione Articolo</source>
        <translation>Generación del artículo</translation>
    </message>
    <message>
        <source>Avvia la Generazione Articolo</source>
        <translation>Iniciar la generación del artículo</translation>
    </message>
    <message>
        <source>Gestione pat</source>
        <translation>Gestión de PAT</translation>
    </message>
    <message>
        <source>gestione pat del progetto</source>
        <translation>gestión de los PAT del proyecto</translation>
    </message>
    <message>
        <source>Modalità Protetta</source>
        <translation>Modo protegido</translation>
    </message>
    <message>
        <source>entra/esce Modalità Protetta</source>
        <translation>entrar/salir del modo protegido</translation>
    </message>
    <message>
        <source>Modalità Comandi Liberi bloccati</source>
        <translation>Comandos libres bloqueados</translation>
    </message>
    <message>
        <source>Comandi Liberi locked/unlocked</source>
        <translation>Comandos libres bloqueados/desbloqueados</translation>
    </message>
    <message>
        <source>Passa in Modalità &amp;Automatica</source>
        <translation>Pasar a modo &amp;automático</translation>
    </message>
    <message>
        <source>Modalità comandi automatici</source>
        <translation>Modo de comandos automáticos</translation>
    </message>
    <message>
        <source>Passa in Modalità Comandi &amp;Liberi</source>
        <translation>Pasar a modo de comandos &amp;libres</translation>
    </message>
    <message>
        <source>Modalità comandi liberi</source>
        <translation>Modo de comandos libres</translation>
    </message>
    <message>
        <source>Gestione PAT maglia</source>
        <translation>Gestión de PAT de malla</translation>
    </message>
    <message>
        <source>Gestione pat Mgl del progetto</source>
        <translation>gestión de los PAT de malla del proyecto</translation>
    </message>
    <message>
        <source>Associazione PAT maglia</source>
        <translation>Asociación de PAT de malla</translation>
    </message>
    <message>
        <source>Associazione pat Mgl del progetto</source>
        <translation>asociación de los PAT de malla del proyecto</translation>
    </message>
    <message>
        <source>Report comandi liberi</source>
        <translation>Informe de comandos libres</translation>
    </message>
    <message>
        <source>Report comandi</source>
        <translation>Informe de comandos</translation>
    </message>
    <message>
        <source>Memo comandi liberi</source>
        <translation>Notas de comandos libres</translation>
    </message>
    <message>
        <source>Importa passi</source>
        <translation>Importar pasos</translation>
    </message>
    <message>
        <source>Esporta passi</source>
        <translation>Exportar pasos</translation>
    </message>
    <message>
        <source>Undo Importa comandi liberi</source>
        <translation>Deshacer la importación de comandos libres</translation>
    </message>
    <message>
        <source>Importa piano cilindro</source>
        <translation>Importar plano cilindro</translation>
    </message>
    <message>
        <source>Assegna colori</source>
        <translation>Asignar colores</translation>
    </message>
    <message>
        <source>  X:%1  Y:%2  </source>
        <translation>  X:%1  Y:%2  </translation>
    </message>
    <message>
        <source>Attenzione</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è aperto da un altro programma.
Viene aperto in sola lettura: per salvarlo occorre un nuovo nome.</source>
        <translation>El proyecto &apos;%1&apos; está abierto en otro programa.
Se abre en solo lectura: para guardarlo hace falta un nombre nuevo.</translation>
    </message>
    <message>
        <source>Attenzione :
SCS è in Controllo Taglia !!!
Alcune modifiche al progetto non sono possibili !
Per sbloccarle è necessario selezionare:
&quot;Abilita Acquisizione&quot;
ed eliminare l&apos;Acquisizione SCS
Il Controllo Taglia verrà perso !</source>
        <translation>Atención:
¡¡¡SCS está en Control de talla!!!
¡Algunos cambios en el proyecto no son posibles!
Para desbloquearlos seleccione:
&quot;Habilitar adquisición&quot;
y elimine la adquisición SCS
¡Se perderá el Control de talla!</translation>
    </message>
    <message>
        <source>Attenzione :
Il progetto è stato ultimamente codificato in
modalità Piano Comandi Libero !!!</source>
        <translation>Atención:
¡¡¡El proyecto se codificó por última vez en
modo Plano de comandos libres!!!</translation>
    </message>
    <message>
        <source>Open File failed !!</source>
        <translation type="vanished">¡¡Error al abrir el archivo!!</translation>
    </message>
    <message>
        <source>Nel Report del Piano Manuale sono presenti comandi utente.
E&apos; necessario accedere al Piano Manuale per allinearlo al Piano Automatico:
1-Seleziona i comandi presenti nel Report che vuoi recuperare
2-Seleziona &quot;Ok&quot; della finestra Report
3-Seleziona &quot;Applica&quot; poi &quot;Ok&quot; ed infine &quot;Salva&quot;</source>
        <translation>El informe del plano manual contiene comandos de usuario.
Es necesario entrar en el plano manual para alinearlo con el plano automático:
1-Seleccione los comandos del informe que desea recuperar
2-Seleccione &quot;Ok&quot; en la ventana del informe
3-Seleccione &quot;Aplicar&quot;, luego &quot;Ok&quot; y por último &quot;Guardar&quot;</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation type="vanished">Archivo guardado</translation>
    </message>
    <message>
        <source>Seleziona Progetto Sorgente</source>
        <translation>Seleccione el proyecto de origen</translation>
    </message>
    <message>
        <source>Progetti (*.orv)</source>
        <translation>Proyectos (*.orv)</translation>
    </message>
    <message>
        <source>Importazione progetto fallita.
</source>
        <translation>Error en la importación del proyecto.
</translation>
    </message>
    <message>
        <source>Orvando</source>
        <translation>Orvando</translation>
    </message>
    <message>
        <source>Importazione progetto fallita.
La macchina del progetto sorgente differisce da quella selezionata nel Orvando</source>
        <translation>Error en la importación del proyecto.
La máquina del proyecto de origen es distinta de la seleccionada en Orvando</translation>
    </message>
    <message>
        <source>Selezionare la cartella destinazione</source>
        <translation>Seleccione la carpeta de destino</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è aperto e non può essere sovrascritto.
Scegliere un altro nome.</source>
        <translation>El proyecto &apos;%1&apos; está abierto y no se puede sobrescribir.
Elija otro nombre.</translation>
    </message>
    <message>
        <source>Attenzione:
Esiste già un Progetto con lo stesso nome. Si vuole sovrascriverlo ?
Si=Sovrascrivi  No=Annulla l&apos;operazione di salvataggio</source>
        <translation>Atención:
Ya existe un proyecto con el mismo nombre. ¿Desea sobrescribirlo?
Sí=Sobrescribir  No=Cancelar el guardado</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Importazione progetto terminata con successo.
</source>
        <translation>Importación del proyecto terminada correctamente.
</translation>
    </message>
    <message>
        <source>Disegno importato</source>
        <translation>Dibujo importado</translation>
    </message>
    <message>
        <source>File printed</source>
        <translation type="vanished">Archivo impreso</translation>
    </message>
    <message>
        <source>Informazione</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Esportazione completata !</source>
        <translation>¡Exportación completada!</translation>
    </message>
    <message>
        <source>Errore</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Esportazione fallita !
Impossibile scrivere l&apos;immagine nella cartella
%1</source>
        <translation>¡Exportación fallida!
No se puede escribir la imagen en la carpeta
%1</translation>
    </message>
    <message>
        <source>Impossibile caricare le bitmap !!</source>
        <translation type="vanished">¡¡No se pueden cargar los mapas de bits!!</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="vanished">Listo</translation>
    </message>
    <message>
        <source>Livello di Zoom</source>
        <translation>Nivel de zoom</translation>
    </message>
    <message>
        <source>Tipo lavorazione punto</source>
        <translation>Tipo de trabajo del punto</translation>
    </message>
    <message>
        <source>Caduta punto</source>
        <translation>Caída del punto</translation>
    </message>
    <message>
        <source>Coordinate disegno del mouse</source>
        <translation>Coordenadas del ratón en el dibujo</translation>
    </message>
    <message>
        <source>Coordinate lavorazione del mouse</source>
        <translation>Coordenadas de trabajo del ratón</translation>
    </message>
    <message>
        <source>Dimensioni relative</source>
        <translation>Dimensiones relativas</translation>
    </message>
    <message>
        <source>Dimensione totale Progetto</source>
        <translation>Tamaño total del proyecto</translation>
    </message>
    <message>
        <source>Strumenti grafici</source>
        <translation>Herramientas gráficas</translation>
    </message>
    <message>
        <source>Colori Cilindro</source>
        <translation>Colores del cilindro</translation>
    </message>
    <message>
        <source>Colori VellKnit</source>
        <translation>Colores VellKnit</translation>
    </message>
    <message>
        <source>Colori VellMap</source>
        <translation>Colores VellMap</translation>
    </message>
    <message>
        <source>Colori VellShape</source>
        <translation>Colores VellShape</translation>
    </message>
    <message>
        <source>Vista globale</source>
        <translation>Vista global</translation>
    </message>
    <message>
        <source>Vista Globale</source>
        <translation>Vista global</translation>
    </message>
    <message>
        <source>Vista Sfasata a 4 cadute</source>
        <translation>Vista desfasada de 4 caídas</translation>
    </message>
    <message>
        <source>Vista Sfasata a 8 cadute</source>
        <translation>Vista desfasada de 8 caídas</translation>
    </message>
    <message>
        <source>Legenda piano maglia</source>
        <translation>Leyenda del plano de malla</translation>
    </message>
    <message>
        <source>Legenda piano guidafili</source>
        <translation>Leyenda del plano de guiahilos</translation>
    </message>
    <message>
        <source>Legenda piano simulazione</source>
        <translation>Leyenda del plano de simulación</translation>
    </message>
    <message>
        <source>Nero</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Bianco</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Rosso</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Rosso scuro</source>
        <translation>Rojo oscuro</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Verde scuro</source>
        <translation>Verde oscuro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Blue scuro</source>
        <translation>Azul oscuro</translation>
    </message>
    <message>
        <source>Giallo</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Magenta scuro</source>
        <translation>Magenta oscuro</translation>
    </message>
    <message>
        <source>Marrone chiaro</source>
        <translation>Marrón claro</translation>
    </message>
    <message>
        <source>Cyano</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Cyano scuro</source>
        <translation>Cian oscuro</translation>
    </message>
    <message>
        <source>Grigio</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Grigio chiaro</source>
        <translation>Gris claro</translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Visualizza</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>O&amp;pzioni</source>
        <translation>O&amp;pciones</translation>
    </message>
    <message>
        <source>&amp;Strumenti</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Operazioni</source>
        <translation>&amp;Operaciones</translation>
    </message>
    <message>
        <source>&amp;Finestra</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source> ? </source>
        <translation> ? </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>color grid</source>
        <translation type="vanished">color de la cuadrícula</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Elaboración</translation>
    </message>
    <message>
        <source>Associazione pat</source>
        <translation>Asociación de PAT</translation>
    </message>
    <message>
        <source>Gestione Comandi Liberi</source>
        <translation>Gestión de comandos libres</translation>
    </message>
    <message>
        <source>Gestione Vell Options</source>
        <translation>Gestión de opciones Vell</translation>
    </message>
    <message>
        <source>Un&apos;elaborazione è ancora in corso: attendere che finisca prima di chiudere il programma.</source>
        <translation>Todavía hay una elaboración en curso: espere a que termine antes de cerrar el programa.</translation>
    </message>
    <message>
        <source>Codifica non riuscita</source>
        <translation>La codificación ha fallado</translation>
    </message>
    <message>
        <source>Impossibile attivare il processo server</source>
        <translation>No se puede activar el proceso servidor</translation>
    </message>
    <message>
        <source>SendCo Attiva</source>
        <translation>SendCo activo</translation>
    </message>
    <message>
        <source>La cartella macchina memorizzata non contiene una macchina:
%1
Per questa sessione si usa la macchina dimostrativa; la cartella memorizzata resta impostata.</source>
        <translation>La carpeta de máquina guardada no contiene una máquina:
%1
En esta sesión se usa la máquina de demostración; la carpeta guardada sigue configurada.</translation>
    </message>
    <message>
        <source>Aggiornamento barra colori fallito !!</source>
        <translation>¡¡ Error al actualizar la barra de colores !!</translation>
    </message>
    <message>
        <source>Il progetto è protetto: le dimensioni del disegno non si possono modificare senza spostare i comandi e le zone, cosa non ancora possibile.</source>
        <translation type="vanished">El proyecto está protegido: las dimensiones del dibujo no se pueden modificar sin desplazar los comandos y las zonas, algo que aún no es posible.</translation>
    </message>
    <message>
        <source>Il progetto è sotto controllo SCS: le dimensioni del disegno non si possono modificare senza spostare i comandi e le zone, cosa non ancora possibile.</source>
        <translation type="vanished">El proyecto está bajo control SCS: las dimensiones del dibujo no se pueden modificar sin desplazar los comandos y las zonas, algo que aún no es posible.</translation>
    </message>
    <message>
        <source>Codifica per &amp;Hdd</source>
        <translation>Codificar en &amp;Hdd</translation>
    </message>
    <message>
        <source>Codifica programma su Hard Disk</source>
        <translation>Codificar el programa en el disco duro</translation>
    </message>
    <message>
        <source>Codifica per &amp;M/c</source>
        <translation>Codificar para la &amp;M/c</translation>
    </message>
    <message>
        <source>Codifica programma e trasmetti alla macchina</source>
        <translation>Codificar el programa y enviarlo a la máquina</translation>
    </message>
    <message>
        <source>Codifica per &amp;Usb</source>
        <translation>Codificar en &amp;Usb</translation>
    </message>
    <message>
        <source>Codifica programma su dispositivo Usb</source>
        <translation>Codificar el programa en un dispositivo USB</translation>
    </message>
    <message>
        <source>Ridimensionamento del disegno fallito</source>
        <translation>Error al redimensionar el dibujo</translation>
    </message>
    <message>
        <source>l&apos;immagine non si può codificare come %1</source>
        <translation>la imagen no se puede codificar como %1</translation>
    </message>
    <message>
        <source>Moduli (*.bmp)</source>
        <translation>Módulos (*.bmp)</translation>
    </message>
    <message>
        <source>nessun rettangolo selezionato</source>
        <translation>ningún rectángulo seleccionado</translation>
    </message>
    <message>
        <source>Il modulo %1 non è stato salvato: %2</source>
        <translation>El módulo %1 no se ha guardado: %2</translation>
    </message>
    <message>
        <source>Annullata sostituzione modulo %1 sul colore %2 per raggiunto il limite massimo di %3 zone
</source>
        <translation>Sustitución por el módulo %1 en el color %2 anulada: se alcanzó el límite de %3 zonas
</translation>
    </message>
    <message>
        <source>Prima di entrare nel piano comandi è necessario salvare il progetto !</source>
        <translation>¡Antes de entrar en el plano de comandos es necesario guardar el proyecto!</translation>
    </message>
    <message>
        <source>Prima di associare i pat è necessario salvare il progetto !</source>
        <translation>¡Antes de asociar los PAT es necesario guardar el proyecto!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="vanished">Deshacer</translation>
    </message>
    <message>
        <source>Undo painting operation</source>
        <translation type="vanished">Deshacer la operación de dibujo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="vanished">Rehacer</translation>
    </message>
    <message>
        <source>Redo painting operation</source>
        <translation type="vanished">Rehacer la operación de dibujo</translation>
    </message>
    <message>
        <source>Graphic Options</source>
        <translation>Opciones gráficas</translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation>Opciones de texto</translation>
    </message>
    <message>
        <source>Grassetto</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Corsivo</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Sottolineato</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Testo orizzontale</source>
        <translation>Texto horizontal</translation>
    </message>
    <message>
        <source>Testo verticale</source>
        <translation>Texto vertical</translation>
    </message>
    <message>
        <source>Apri file recente ....</source>
        <translation>Abrir archivo reciente ....</translation>
    </message>
    <message>
        <source>Apertura file fallita !!</source>
        <translation>¡¡Error al abrir el archivo!!</translation>
    </message>
    <message>
        <source>File salvato</source>
        <translation>Archivo guardado</translation>
    </message>
    <message>
        <source>File stampato</source>
        <translation>Archivo impreso</translation>
    </message>
    <message>
        <source>Annulla operazione di disegno</source>
        <translation>Deshacer la operación de dibujo</translation>
    </message>
    <message>
        <source>Ripristina operazione di disegno</source>
        <translation>Rehacer la operación de dibujo</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Il nome indicato con -n non è quello della macchina nella cartella macchina:
%1
Si prosegue con il nome di macchina memorizzato.</source>
        <translation>El nombre indicado con -n no es el de la máquina de la carpeta de máquina:
%1
Se mantiene el nombre de máquina guardado.</translation>
    </message>
    <message>
        <source>Orvando non può partire: il file %1 nella cartella
%2
non è un file ordinario (è una cartella, una FIFO o un dispositivo).
Toglierlo e avviare di nuovo Orvando.</source>
        <translation>Orvando no puede iniciarse: el archivo %1 de la carpeta
%2
no es un archivo normal (es una carpeta, una FIFO o un dispositivo).
Elimínelo y vuelva a iniciar Orvando.</translation>
    </message>
    <message>
        <source>Orvando non può partire: il file %1 nella cartella
%2
è un link simbolico, non un file ordinario.
Toglierlo e avviare di nuovo Orvando.</source>
        <translation>Orvando no puede iniciarse: el archivo %1 de la carpeta
%2
es un enlace simbólico, no un archivo normal.
Elimínelo y vuelva a iniciar Orvando.</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è in una cartella che non può essere scritta:
%2
Viene aperto in sola lettura: per salvarlo occorre un nuovo nome.</source>
        <translation>El proyecto &apos;%1&apos; está en una carpeta en la que no se puede escribir:
%2
Se abre en solo lectura: para guardarlo hace falta un nombre nuevo.</translation>
    </message>
    <message>
        <source>Il modulo %1 non si può aprire: %2</source>
        <translation>El módulo %1 no se puede abrir: %2</translation>
    </message>
    <message>
        <source>Il modulo %1 non è stato salvato: il progetto non porta con sé le sottocartelle della cartella archivio %2. Salvalo direttamente nella cartella archivio.</source>
        <translation>El módulo %1 no se ha guardado: el proyecto no lleva consigo las subcarpetas de la carpeta de archivo %2. Guárdelo directamente en la carpeta de archivo.</translation>
    </message>
    <message>
        <source>Un&apos;area è in sospeso sul piano mostrato: i moduli non vengono sostituiti.
Posare l&apos;area (Invio) o perderla (Esc), poi ripetere la sostituzione.</source>
        <translation>Hay un área pendiente en el plano mostrado: los módulos no se sustituyen.
Coloque el área (Intro) o descártela (Esc) y repita la sustitución.</translation>
    </message>
    <message>
        <source>Orvando non può partire: il file %1 nella cartella
%2
misura %3 byte, più di quanti Orvando ne scriva in un file di impostazioni (al massimo %4).
Toglierlo e avviare di nuovo Orvando.</source>
        <translation>Orvando no puede iniciarse: el archivo %1 de la carpeta
%2
mide %3 bytes, más de los que Orvando escribe en un archivo de configuración (como máximo %4).
Elimínelo y vuelva a iniciar Orvando.</translation>
    </message>
    <message>
        <source>Orvando non può partire: il file di blocco %1 nella cartella
%2
non è tenuto da nessun programma, ma non può essere tolto.
Toglierlo e avviare di nuovo Orvando.</source>
        <translation>Orvando no puede iniciarse: el archivo de bloqueo %1 de la carpeta
%2
no lo retiene ningún programa, pero no se puede eliminar.
Elimínelo y vuelva a iniciar Orvando.</translation>
    </message>
    <message>
        <source>Le impostazioni di Orvando non possono essere conservate: il file %1 nella cartella
%2
non può essere scritto.
Orvando prosegue, ma quanto scelto (la lingua, le cartelle, la macchina) non sarà ricordato al prossimo avvio.</source>
        <translation>La configuración de Orvando no se puede conservar: el archivo %1 de la carpeta
%2
no se puede escribir.
Orvando continúa, pero lo elegido (el idioma, las carpetas, la máquina) no se recordará en el próximo inicio.</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; viene aperto in sola lettura:
%2.
Per salvarlo occorre un nuovo nome, oppure togliere quel file e aprire di nuovo il progetto.</source>
        <translation>El proyecto &apos;%1&apos; se abre en solo lectura:
%2.
Para guardarlo hace falta un nombre nuevo, o bien elimine ese archivo y vuelva a abrir el proyecto.</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è già aperto in un&apos;altra finestra di Orvando, con un altro nome.
Viene aperto in sola lettura: per salvarlo occorre un nuovo nome.</source>
        <translation>El proyecto &apos;%1&apos; ya está abierto en otra ventana de Orvando, con otro nombre.
Se abre en solo lectura: para guardarlo se necesita un nombre nuevo.</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; non può essere sovrascritto:
%2.
Scegliere un altro nome.</source>
        <translation>El proyecto &apos;%1&apos; no se puede sobrescribir:
%2.
Elija otro nombre.</translation>
    </message>
    <message>
        <source>I file della cartella d&apos;archivio %1 non sono tornati come erano prima della Modalità Comandi Liberi:
%2
Il progetto sarà salvato con i file come sono ora.</source>
        <translation>Los archivos de la carpeta de archivo %1 no han vuelto a como estaban antes del modo de comandos libres:
%2
El proyecto se guardará con los archivos tal como están ahora.</translation>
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
        <translation>El archivo %1 ya existe: ¿sustituirlo?</translation>
    </message>
    <message>
        <source>Sì</source>
        <translation>Sí</translation>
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
        <translation>¡Atención!
¡La carpeta está protegida por Orvando y no se pueden añadir carpetas en este nivel!</translation>
    </message>
    <message>
        <source>Comandi Macchina</source>
        <translation>Comandos de máquina</translation>
    </message>
    <message>
        <source>Il file non esiste più.</source>
        <translation>El archivo ya no existe.</translation>
    </message>
    <message>
        <source>Il file non può essere letto.</source>
        <translation type="vanished">No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>Il progetto è stato creato per un&apos;altra macchina (%1).</source>
        <translation type="vanished">El proyecto se creó para otra máquina (%1).</translation>
    </message>
    <message>
        <source>Il file è danneggiato o non è un progetto di questo programma.</source>
        <translation>El archivo está dañado o no es un proyecto de este programa.</translation>
    </message>
    <message>
        <source>Errore</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Impossibile aprire il progetto
%1
%2</source>
        <translation>No se puede abrir el proyecto
%1
%2</translation>
    </message>
    <message>
        <source>Impossibile caricare le bitmap !!</source>
        <translation>¡¡No se pueden cargar los mapas de bits!!</translation>
    </message>
    <message>
        <source>Salva con nome</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Orvando Progetti (*.orv)</source>
        <translation>Proyectos Orvando (*.orv)</translation>
    </message>
    <message>
        <source>Attenzione</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è aperto in un&apos;altra finestra o da un altro programma:
non può essere sovrascritto.</source>
        <translation>El proyecto &apos;%1&apos; está abierto en otra ventana o en otro programa:
no se puede sobrescribir.</translation>
    </message>
    <message>
        <source>Scrittura progetto</source>
        <translation>Escritura del proyecto</translation>
    </message>
    <message>
        <source>Impossibile scrivere il progetto
%1
%2
Il file precedente non è stato modificato.</source>
        <translation>No se puede escribir el proyecto
%1
%2
El archivo anterior no se ha modificado.</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; è stato modificato!.
Vuoi salvare le modifiche fatte ?</source>
        <translation>¡El proyecto &apos;%1&apos; se ha modificado!
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Codifica Progetto : %1</source>
        <translation>Codificación del proyecto : %1</translation>
    </message>
    <message>
        <source>Impossibile attivare il processo server</source>
        <translation>No se puede activar el proceso servidor</translation>
    </message>
    <message>
        <source>Generazione codificato terminata</source>
        <translation>Generación del programa codificado terminada</translation>
    </message>
    <message>
        <source>Generazione codificato in corso</source>
        <translation>Generando el programa codificado</translation>
    </message>
    <message>
        <source>Inizio codifica macchina</source>
        <translation>Inicio de la codificación de máquina</translation>
    </message>
    <message>
        <source>Tempo Articolo </source>
        <translation>Tiempo del artículo </translation>
    </message>
    <message>
        <source>Programma trasmesso alla macchina</source>
        <translation>Programa transmitido a la máquina</translation>
    </message>
    <message>
        <source>Trasmissione del programma alla macchina non riuscita</source>
        <translation>La transmisión del programa a la máquina ha fallado</translation>
    </message>
    <message>
        <source>Impossibile trovare il file</source>
        <translation>No se encuentra el archivo</translation>
    </message>
    <message>
        <source>programma codificato</source>
        <translation>programa codificado</translation>
    </message>
    <message>
        <source>Trasmissione del programma alla macchina avviata</source>
        <translation>Transmisión del programa a la máquina iniciada</translation>
    </message>
    <message>
        <source>Impossibile trasmettere il programma alla macchina</source>
        <translation>No se puede transmitir el programa a la máquina</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="vanished">Examinar</translation>
    </message>
    <message>
        <source>Il codificato è stato salvato in 
%1</source>
        <translation type="vanished">El programa codificado se ha guardado en 
%1</translation>
    </message>
    <message>
        <source>Errore scrittura file</source>
        <translation type="vanished">Error al escribir el archivo</translation>
    </message>
    <message>
        <source>Codifica su USB salvata in 
%1</source>
        <translation type="vanished">Codificación en USB guardada en 
%1</translation>
    </message>
    <message>
        <source>Impossibile leggere il file %1</source>
        <translation type="vanished">No se puede leer el archivo %1</translation>
    </message>
    <message>
        <source>La cartella archivio del progetto non è stata preparata.
%1
I file dell&apos;archivio restano nel progetto.</source>
        <translation>No se ha preparado la carpeta de archivo del proyecto.
%1
Los archivos del archivo permanecen en el proyecto.</translation>
    </message>
    <message>
        <source>l&apos;immagine del piano non può essere creata</source>
        <translation>no se puede crear la imagen del plano</translation>
    </message>
    <message>
        <source>Importa Disegno</source>
        <translation>Importar dibujo</translation>
    </message>
    <message>
        <source>Il disegno importato non è stato posato: il piano mostrato non è un piano da disegno (Cilindro, VellKnit, VellMap, VellShape).</source>
        <translation>El dibujo importado no se ha colocado: el plano mostrado no es un plano de dibujo (Cilindro, VellKnit, VellMap, VellShape).</translation>
    </message>
    <message>
        <source>Disegni (*.bmp *.jpg *.dis *.tpx *.pat)</source>
        <translation>Dibujos (*.bmp *.jpg *.dis *.tpx *.pat)</translation>
    </message>
    <message>
        <source>il file di blocco non può essere creato nella cartella</source>
        <translation>no se puede crear el archivo de bloqueo en la carpeta</translation>
    </message>
    <message>
        <source>Impossibile salvare il progetto
%1
%2</source>
        <translation>No se puede guardar el proyecto
%1
%2</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; mostra la vista sfasata e non può essere salvato così:
togliere la vista sfasata e salvare.</source>
        <translation>El proyecto &apos;%1&apos; muestra la vista desfasada y no se puede guardar así:
quite la vista desfasada y guarde.</translation>
    </message>
    <message>
        <source>Stampa Progetto</source>
        <translation>Imprimir proyecto</translation>
    </message>
    <message>
        <source>Anteprima di stampa</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Stampa non riuscita: &quot;%1&quot; non accetta la pagina.</source>
        <translation>La impresión ha fallado: &quot;%1&quot; no acepta la página.</translation>
    </message>
    <message>
        <source>Cilindro</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Software ORVANDO</source>
        <translation>Software ORVANDO</translation>
    </message>
    <message>
        <source>Macchina: %1  -  Cadute: %2  -  Finezza: %3  -  Diametro: %4</source>
        <translation>Máquina: %1  -  Caídas: %2  -  Galga: %3  -  Diámetro: %4</translation>
    </message>
    <message>
        <source>Progetto: %1  -  Aghi: %2  -  Ranghi: %3  -  Piano: %4</source>
        <translation>Proyecto: %1  -  Agujas: %2  -  Filas: %3  -  Plano: %4</translation>
    </message>
    <message>
        <source>Salva nuova taglia</source>
        <translation>Guardar nueva talla</translation>
    </message>
    <message>
        <source>Impossibile caricare i parametri macchina !!</source>
        <translation>¡¡No se pueden cargar los parámetros de la máquina!!</translation>
    </message>
    <message>
        <source>Salva nuove dimensioni</source>
        <translation>Guardar nuevas dimensiones</translation>
    </message>
    <message>
        <source>Sfoglia</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Il progetto %1 è protetto: per modificarlo salvarne una copia con un altro nome.</source>
        <translation>El proyecto %1 está protegido: para modificarlo, guarde una copia con otro nombre.</translation>
    </message>
    <message>
        <source>Alcune modifiche della modalità comandi liberi non si possono riportare sull&apos;articolo salvato e sono state tolte: sono elencate nel Report comandi liberi.</source>
        <translation>Algunos cambios del modo de comandos libres no se pueden trasladar al artículo guardado y se han quitado: aparecen en el Informe de comandos libres.</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; non può essere salvato con il suo nome:
%2.
Salvarlo con un nuovo nome.</source>
        <translation>El proyecto &apos;%1&apos; no se puede guardar con su nombre:
%2.
Guárdelo con un nombre nuevo.</translation>
    </message>
    <message>
        <source>La cartella archivio del progetto
%1
non esiste più: il progetto non è stato salvato.
Il progetto non ha ancora un file da cui ripristinarla: i file che conteneva sono persi.
Ricreare la cartella vuota e salvare il progetto senza quei file?</source>
        <translation>La carpeta de archivo del proyecto
%1
ya no existe: el proyecto no se ha guardado.
El proyecto todavía no tiene un archivo desde el que restaurarla: los archivos que contenía se han perdido.
¿Volver a crear la carpeta vacía y guardar el proyecto sin esos archivos?</translation>
    </message>
    <message>
        <source>La cartella archivio del progetto
%1
non esiste più: il progetto non è stato salvato, perché sarebbe stato scritto senza i file dell&apos;archivio (moduli, pattern).
Ripristinare la cartella dal file del progetto
%2
e salvare?</source>
        <translation>La carpeta de archivo del proyecto
%1
ya no existe: el proyecto no se ha guardado, porque se habría escrito sin los archivos del archivo (módulos, patrones).
¿Restaurar la carpeta a partir del archivo del proyecto
%2
y guardar?</translation>
    </message>
    <message>
        <source>Ricrea e salva</source>
        <translation>Volver a crear y guardar</translation>
    </message>
    <message>
        <source>Ripristina e salva</source>
        <translation>Restaurar y guardar</translation>
    </message>
    <message>
        <source>La cartella archivio del progetto
%1
non può essere ripristinata: %2
Il progetto non è stato salvato.</source>
        <translation>La carpeta de archivo del proyecto
%1
no se puede restaurar: %2
El proyecto no se ha guardado.</translation>
    </message>
    <message>
        <source>la cartella non è nella cartella degli archivi %1</source>
        <translation>la carpeta no está en la carpeta de archivos %1</translation>
    </message>
    <message>
        <source>impossibile creare la cartella</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>La cartella archivio del progetto non è stata preparata all&apos;apertura: i moduli e i pattern del progetto restano nel file, ma non si possono gestire.</source>
        <translation>La carpeta de archivo del proyecto no se preparó al abrirlo: los módulos y los patrones del proyecto permanecen en el archivo, pero no se pueden gestionar.</translation>
    </message>
    <message>
        <source>La cartella archivio del progetto
%1
non esiste più: i moduli e i pattern del progetto non si possono gestire. Al salvataggio si può ripristinarla dal file del progetto.</source>
        <translation>La carpeta de archivo del proyecto
%1
ya no existe: los módulos y los patrones del proyecto no se pueden gestionar. Al guardar se puede restaurar a partir del archivo del proyecto.</translation>
    </message>
    <message>
        <source>Il progetto &apos;%1&apos; non è stato salvato dopo la codifica: la modalità della sua ultima codifica (Comandi Liberi o normale) è cambiata e resta da salvare.</source>
        <translation>El proyecto &apos;%1&apos; no se ha guardado después de la codificación: el modo de su última codificación (comandos libres o normal) ha cambiado y queda por guardar.</translation>
    </message>
    <message>
        <source>%1 è un collegamento, che non viene seguito</source>
        <translation>%1 es un enlace, que no se sigue</translation>
    </message>
    <message>
        <source>al suo posto è comparso nel frattempo qualcos&apos;altro, che resta com&apos;è</source>
        <translation>mientras tanto ha aparecido otra cosa en su lugar, que se deja como está</translation>
    </message>
    <message>
        <source>impossibile creare la cartella: %1</source>
        <translation>no se puede crear la carpeta: %1</translation>
    </message>
    <message>
        <source>Stampa non riuscita: %1</source>
        <translation>La impresión ha fallado: %1</translation>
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
        <translation>Elaboración del proyecto : %1</translation>
    </message>
    <message>
        <source>Le righe da eliminare portano comandi a striscia o l&apos;inizio di una zona SCS: eliminazione rifiutata, il progetto resta com&apos;era.</source>
        <translation>Las filas que se van a eliminar llevan comandos de franja o el inicio de una zona SCS: eliminación rechazada, el proyecto se queda como estaba.</translation>
    </message>
    <message>
        <source>Alcune modifiche della modalità comandi liberi non si possono riportare sul progetto derivato e sono state tolte: sono elencate nel Report comandi liberi.</source>
        <translation>Algunos cambios del modo de comandos libres no se pueden trasladar al proyecto derivado y se han quitado: aparecen en el Informe de comandos libres.</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) non nomina più come %4 l&apos;ago %5, rango %6: il progetto derivato non ha quel comando entro cinque aghi.</source>
        <translation>El comando de punto %1 (aguja %2, fila %3) ya no nombra como %4 la aguja %5, fila %6: el proyecto derivado no tiene ese comando a menos de cinco agujas.</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) non è riportato: il progetto derivato ha %4 ranghi.</source>
        <translation>El comando de punto %1 (aguja %2, fila %3) no se traslada: el proyecto derivado tiene %4 filas.</translation>
    </message>
</context>
<context>
    <name>QProjectFreeModeCommands</name>
    <message>
        <source>Attenzione</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Il comando non può essere spostato fuori dal disegno: il rango %1 non è tra 1 e %2.</source>
        <translation>El comando no puede desplazarse fuera del dibujo: el rango %1 no está entre 1 y %2.</translation>
    </message>
    <message>
        <source>ago %1, rango %2</source>
        <translation>aguja %1, fila %2</translation>
    </message>
    <message>
        <source>La modifica non è stata fatta: il guidafilo %1 ha pinze o un&apos;uscita alimentatore del suo numero. Per cambiarne il numero, eliminarlo e inserirlo di nuovo.</source>
        <translation>La modificación no se ha hecho: el guiahilos %1 tiene pinzas o una salida de alimentador de su número. Para cambiar su número, elimínelo e insértelo de nuevo.</translation>
    </message>
    <message>
        <source>La modifica non è stata fatta: il guidafilo %1 (%2) usa questa pinza come %3.</source>
        <translation>La modificación no se ha hecho: el guiahilos %1 (%2) usa esta pinza como %3.</translation>
    </message>
    <message>
        <source>La modifica non è stata fatta: il guidafilo %1 (%2) usa questo punto motore come %3.</source>
        <translation>La modificación no se ha hecho: el guiahilos %1 (%2) usa este punto de motor como %3.</translation>
    </message>
    <message>
        <source>La modifica non è stata fatta: il guidafilo %1 (%2) usa questa pinza, e la sua caduta gli dà la pinza %3.</source>
        <translation>La modificación no se ha hecho: el guiahilos %1 (%2) usa esta pinza, y su caída le da la pinza %3.</translation>
    </message>
    <message>
        <source>La modifica non è stata fatta: il guidafilo %1 (%2) usa questa pinza, e la sua caduta non gli dà una pinza.</source>
        <translation>La modificación no se ha hecho: el guiahilos %1 (%2) usa esta pinza, y su caída no le da ninguna pinza.</translation>
    </message>
    <message>
        <source>altri %1</source>
        <translation>%1 más</translation>
    </message>
    <message>
        <source>la pinza %1</source>
        <translation>la pinza %1</translation>
    </message>
    <message>
        <source>nessuna pinza</source>
        <translation>ninguna pinza</translation>
    </message>
    <message>
        <source>l&apos;alimentatore %1 numero %2</source>
        <translation>el alimentador %1 número %2</translation>
    </message>
    <message>
        <source>nessun alimentatore</source>
        <translation>ningún alimentador</translation>
    </message>
    <message>
        <source>Il guidafilo non è stato inserito: sulla caduta %1 i guidafili %2 (%3) usano %4 e %5; con un&apos;altra scelta cambierebbero anche loro. Lasciare a 0 la pinza e l&apos;alimentatore per usare i loro, o scegliere un altro numero.</source>
        <translation>El guiahilos no se ha insertado: en la caída %1 los guiahilos %2 (%3) usan %4 y %5; otra elección los cambiaría también a ellos. Deje en 0 la pinza y el alimentador para usar los suyos, o elija otro número.</translation>
    </message>
    <message>
        <source>Il guidafilo non è stato inserito: la sua pinza cadrebbe fuori dal disegno, al rango %1 (i ranghi vanno da 1 a %2).</source>
        <translation>El guiahilos no se ha insertado: su pinza caería fuera del dibujo, en la fila %1 (las filas van de 1 a %2).</translation>
    </message>
</context>
<context>
    <name>QProjectFreeModeManager</name>
    <message>
        <source>il file è danneggiato (%1)</source>
        <translation>el archivo está dañado (%1)</translation>
    </message>
    <message>
        <source>il file è della macchina &quot;%1&quot;, il progetto della macchina &quot;%2&quot;</source>
        <translation>el archivo es de la máquina &quot;%1&quot;, el proyecto de la máquina &quot;%2&quot;</translation>
    </message>
    <message>
        <source>il file è della configurazione &quot;%1&quot; (finezza %2, diametro %3), il progetto della configurazione &quot;%4&quot; (finezza %5, diametro %6)</source>
        <translation>el archivo es de la configuración &quot;%1&quot; (galga %2, diámetro %3), el proyecto de la configuración &quot;%4&quot; (galga %5, diámetro %6)</translation>
    </message>
    <message>
        <source>il file ha %1 aghi, il progetto %2</source>
        <translation>el archivo tiene %1 agujas, el proyecto %2</translation>
    </message>
    <message>
        <source>il file ha %1 cadute, il progetto %2</source>
        <translation>el archivo tiene %1 caídas, el proyecto %2</translation>
    </message>
    <message>
        <source>%1 ranghi non formano passi di %2 cadute</source>
        <translation>%1 filas no forman pasos de %2 caídas</translation>
    </message>
    <message>
        <source>le celle maglia non corrispondono a %1 ranghi di %2 aghi</source>
        <translation>las celdas de malla no corresponden a %1 filas de %2 agujas</translation>
    </message>
    <message>
        <source>le informazioni maglia non corrispondono a %1 ranghi di %2 aghi</source>
        <translation>la información de malla no corresponde a %1 filas de %2 agujas</translation>
    </message>
    <message>
        <source>un comando punto è fuori dai ranghi del file</source>
        <translation>un comando de punto está fuera de las filas del archivo</translation>
    </message>
    <message>
        <source>un comando alimentatore è fuori dai ranghi del file</source>
        <translation>un comando de alimentador está fuera de las filas del archivo</translation>
    </message>
    <message>
        <source>un comando di passo è fuori dai passi del file</source>
        <translation>un comando de paso está fuera de los pasos del archivo</translation>
    </message>
    <message>
        <source>una striscia è fuori dai passi del file</source>
        <translation>una franja está fuera de los pasos del archivo</translation>
    </message>
    <message>
        <source>le associazioni dei passi sono più dei passi</source>
        <translation>hay más asociaciones de pasos que pasos</translation>
    </message>
    <message>
        <source>indice di associazione %1 non valido</source>
        <translation>índice de asociación %1 no válido</translation>
    </message>
    <message>
        <source>nome di modulo non valido</source>
        <translation type="vanished">nombre de módulo no válido</translation>
    </message>
    <message>
        <source>Salva con nome</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>File comandi manuali (*.ofm)</source>
        <translation>Archivos de comandos manuales (*.ofm)</translation>
    </message>
    <message>
        <source>il file non è leggibile</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <source>i passi %1-%2 non sono nel progetto (%3 passi) o nel file (%4 passi)</source>
        <translation>los pasos %1-%2 no están en el proyecto (%3 pasos) o en el archivo (%4 pasos)</translation>
    </message>
    <message>
        <source>caduta %1 non valida</source>
        <translation>caída %1 no válida</translation>
    </message>
    <message>
        <source>Caduta %1 - Gdf %2 - Pinza %3 %4 - Ago %5 - Rango %6
</source>
        <translation>Caída %1 - GH %2 - Pinza %3 %4 - Aguja %5 - Fila %6
</translation>
    </message>
    <message>
        <source>Apre</source>
        <translation>Abre</translation>
    </message>
    <message>
        <source>Chiude</source>
        <translation>Cierra</translation>
    </message>
    <message>
        <source>Caduta %1 - Gdf %2 - %3 %4 - Ago %5 - Rango %6
</source>
        <translation>Caída %1 - GH %2 - %3 %4 - Aguja %5 - Fila %6
</translation>
    </message>
    <message>
        <source>la cartella non può essere letta</source>
        <translation>la carpeta no se puede leer</translation>
    </message>
    <message>
        <source>La cartella archivio del progetto non è disponibile.</source>
        <translation>La carpeta de archivo del proyecto no está disponible.</translation>
    </message>
    <message>
        <source>%1: esiste già</source>
        <translation>%1: ya existe</translation>
    </message>
    <message>
        <source>I moduli importati non sono stati scritti nella cartella d&apos;archivio %1:
%2</source>
        <translation>Los módulos importados no se han escrito en la carpeta de archivo %1:
%2</translation>
    </message>
    <message>
        <source>Importazione passi:</source>
        <translation>Importación de pasos:</translation>
    </message>
    <message>
        <source>Il comando alimentatore %1 (ago %2, rango %3) non nomina più come %4 l&apos;ago %5, rango %6: %7.</source>
        <translation>El comando de alimentador %1 (aguja %2, fila %3) ya no nombra como %4 la aguja %5, fila %6: %7.</translation>
    </message>
    <message>
        <source>Il comando punto %1 (ago %2, rango %3) non nomina più come %4 l&apos;ago %5, rango %6: %7.</source>
        <translation>El comando de punto %1 (aguja %2, fila %3) ya no nombra como %4 la aguja %5, fila %6: %7.</translation>
    </message>
    <message>
        <source>lì non c&apos;è più il comando</source>
        <translation>allí ya no está el comando</translation>
    </message>
    <message>
        <source>il comando lì non lo nomina</source>
        <translation>el comando de allí no lo nombra</translation>
    </message>
    <message>
        <source>il comando importato lì non lo nomina</source>
        <translation>el comando importado allí no lo nombra</translation>
    </message>
    <message>
        <source>Annulla importazione:</source>
        <translation>Importación deshecha:</translation>
    </message>
</context>
<context>
    <name>QProjectScsManager</name>
    <message>
        <source>Un&apos;acquisizione SCS è già in corso.
Attendere che sia conclusa prima di importarne un&apos;altra.</source>
        <translation>Ya hay una adquisición SCS en curso.
Espere a que termine antes de importar otra.</translation>
    </message>
    <message>
        <source>Seleziona Archivio Usb</source>
        <translation>Seleccionar archivo USB</translation>
    </message>
    <message>
        <source>Nessun collegamento con il processo server.</source>
        <translation>No hay conexión con el proceso servidor.</translation>
    </message>
    <message>
        <source>Programma %1 non trovato.</source>
        <translation>Programa %1 no encontrado.</translation>
    </message>
    <message>
        <source>Errore ricezione dati acquisizione dalla macchina.
Impossibile eseguire l&apos;importazione !</source>
        <translation>Error al recibir los datos de adquisición de la máquina.
¡No se puede realizar la importación!</translation>
    </message>
    <message>
        <source>Time Out ricezione dati acquisizione dalla macchina.
Impossibile eseguire l&apos;importazione !</source>
        <translation>Tiempo agotado al recibir los datos de adquisición de la máquina.
¡No se puede realizar la importación!</translation>
    </message>
    <message>
        <source>SCS Importa Acquisizione</source>
        <translation>SCS Importar adquisición</translation>
    </message>
    <message>
        <source>File %1 non trovato</source>
        <translation>Archivo %1 no encontrado</translation>
    </message>
    <message>
        <source>Acquisizione importata: le zone SCS sono in controllo taglia</source>
        <translation>Adquisición importada: las zonas SCS están en control de talla</translation>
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
        <translation>Color %1</translation>
    </message>
    <message>
        <source>Caduta %1</source>
        <translation>Caída %1</translation>
    </message>
    <message>
        <source>Errore</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Undo bitmap nulla</source>
        <translation>Deshacer: mapa de bits vacío</translation>
    </message>
    <message>
        <source>Redo bitmap nulla</source>
        <translation>Rehacer: mapa de bits vacío</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Taglia</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Taglia il comando Taglia</source>
        <translation>Cortar el comando</translation>
    </message>
    <message>
        <source>&amp;Inserisci</source>
        <translation>&amp;Insertar</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Inserisci il comando Inserisci</source>
        <translation>Insertar el comando</translation>
    </message>
    <message>
        <source>&amp;Copia</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copia il comando Copia</source>
        <translation>Copiar el comando</translation>
    </message>
    <message>
        <source>I&amp;ncolla</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Incolla il comando Incolla</source>
        <translation>Pegar el comando</translation>
    </message>
    <message>
        <source>&amp;Elimina</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Elimina il comando Elimina</source>
        <translation>Eliminar el comando</translation>
    </message>
    <message>
        <source>&amp;Sposta</source>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Sposta il comando Sposta</source>
        <translation>Mover el comando</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>Guidafili Caduta</source>
        <translation>Guiahilos de la caída</translation>
    </message>
    <message>
        <source>Inserimento camme</source>
        <translation>Inserción de levas</translation>
    </message>
    <message>
        <source>In una zona a 4 cadute non è possibile inserire camme</source>
        <translation>En una zona de 4 caídas no se pueden insertar levas</translation>
    </message>
    <message>
        <source>Attenzione:
 Nessun VellMap abbinato ai GF della caduta!</source>
        <translation>Atención:
 ¡Ningún VellMap asociado a los guiahilos de la caída!</translation>
    </message>
    <message>
        <source>Impossibile spostare il comando in quella posizione</source>
        <translation type="vanished">No se puede mover el comando a esa posición</translation>
    </message>
    <message>
        <source>
Rango:%1 - Ago:%2</source>
        <translation>
Fila:%1 - Aguja:%2</translation>
    </message>
    <message>
        <source> %1 - Gdf %2 - %3</source>
        <translation> %1 - GH %2 - %3</translation>
    </message>
    <message>
        <source> VellMap: %1</source>
        <translation> VellMap: %1</translation>
    </message>
    <message>
        <source> + Offset Colore</source>
        <translation> + Desplazamiento de color</translation>
    </message>
    <message>
        <source> + Offset movimento GDF</source>
        <translation> + Desplazamiento del movimiento del guiahilos</translation>
    </message>
    <message>
        <source>: Quota Uncini</source>
        <translation>: Cota de ganchos</translation>
    </message>
    <message>
        <source> %1 - Gf:%2 - Relax: %3</source>
        <translation> %1 - GH:%2 - Relax: %3</translation>
    </message>
    <message>
        <source>VellKnit- Quota: %1%2 - Cad:%3</source>
        <translation>VellKnit- Cota: %1%2 - Caída:%3</translation>
    </message>
    <message>
        <source>VellMap n:%1 - Grammatura:%2 - Cad:%3</source>
        <translation>VellMap n:%1 - Gramaje:%2 - Caída:%3</translation>
    </message>
    <message>
        <source>VellShape n:%1 - Grammatura:%2 - Cad: %3</source>
        <translation>VellShape n:%1 - Gramaje:%2 - Caída: %3</translation>
    </message>
    <message>
        <source>L&apos;area trascinata appartiene a un&apos;altra macchina o configurazione</source>
        <translation>El área arrastrada pertenece a otra máquina o configuración</translation>
    </message>
    <message>
        <source>L&apos;area trascinata appartiene a un altro piano</source>
        <translation>El área arrastrada pertenece a otro plano</translation>
    </message>
    <message>
        <source>L&apos;area trascinata contiene colori non usati nel disegno</source>
        <translation>El área arrastrada contiene colores no usados en el dibujo</translation>
    </message>
    <message>
        <source>L&apos;area trascinata non è più disponibile</source>
        <translation>El área arrastrada ya no está disponible</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Fine  </source>
        <translation>Fin  </translation>
    </message>
    <message>
        <source>Attenzione:
Le zone contrassegnate sono protette !
Selezionare una zona non protetta.</source>
        <translation>Atención:
¡Las zonas marcadas están protegidas!
Seleccione una zona no protegida.</translation>
    </message>
    <message>
        <source>Attenzione:
Il progetto è protetto o sotto controllo SCS.
I ranghi non si possono inserire o eliminare: i comandi macchina non seguirebbero i ranghi spostati.
Nessuna modifica è stata fatta.</source>
        <translation type="vanished">Atención:
El proyecto está protegido o bajo control SCS.
No se pueden insertar ni eliminar filas: los comandos de la máquina no seguirían las filas desplazadas.
No se ha realizado ningún cambio.</translation>
    </message>
    <message>
        <source>Numero dei ranghi da eliminare non valido. </source>
        <translation type="vanished">Número de filas que eliminar no válido. </translation>
    </message>
    <message>
        <source>Sopra %1 di troppo. </source>
        <translation type="vanished">%1 de más arriba. </translation>
    </message>
    <message>
        <source>Sotto %1 di troppo. </source>
        <translation type="vanished">%1 de más abajo. </translation>
    </message>
    <message>
        <source>Un Bordo deve essere almeno di %1 passi !</source>
        <translation>¡Un borde debe tener al menos %1 pasos!</translation>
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
        <translation>Líneas: </translation>
    </message>
    <message>
        <source>Blocchi: </source>
        <translation>Bloques: </translation>
    </message>
    <message>
        <source>Passi: </source>
        <translation>Pasos: </translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>QScsView</name>
    <message>
        <source>Zona</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Dettagli</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Inserisci</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Attenzione:
 Nell&apos;ultimo passo del disegno:
 -NON è possibile inserire una zona SCS!</source>
        <translation>Atención:
 En el último paso del dibujo:
 -¡NO es posible insertar una zona SCS!</translation>
    </message>
    <message>
        <source>Attenzione:
 Tra due zone SCS ci deve essere:
 -Almeno 1 passo di distanza!</source>
        <translation>Atención:
 Entre dos zonas SCS debe haber:
 -¡al menos 1 paso de distancia!</translation>
    </message>
</context>
<context>
    <name>QSideColumnFrame</name>
    <message>
        <source>Il progetto è protetto:
schema, scheletro e zone SCS non si possono modificare.</source>
        <translation>El proyecto está protegido:
el esquema, el esqueleto y las zonas SCS no se pueden modificar.</translation>
    </message>
</context>
<context>
    <name>QSkelView</name>
    <message>
        <source>Passi: </source>
        <translation>Pasos: </translation>
    </message>
    <message>
        <source>Guidafilo uncini: </source>
        <translation>Guiahilo de ganchos: </translation>
    </message>
    <message>
        <source>Rientro par. uncini </source>
        <translation>Retorno parcial de ganchos </translation>
    </message>
    <message>
        <source>ritardo : </source>
        <translation>retardo : </translation>
    </message>
    <message>
        <source>Doppio carico uncini</source>
        <translation>Carga doble de ganchos</translation>
    </message>
    <message>
        <source>Carico uncini semplice</source>
        <translation>Carga simple de ganchos</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Passo fine ^ </source>
        <translation>Paso final ^ </translation>
    </message>
    <message>
        <source>Passo inizio v </source>
        <translation>Paso inicial v </translation>
    </message>
    <message>
        <source>Passo fine v </source>
        <translation>Paso final v </translation>
    </message>
    <message>
        <source>Passo inizio ^ </source>
        <translation>Paso inicial ^ </translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Eliminar</translation>
    </message>
</context>
</TS>
