<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BackupDialogBase</name>
    <message>
        <source>Start(&amp;S)</source>
        <translation>Iniciar(&amp;I)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Backup Files (*.zip)</source>
        <translation>Archivos de copia de seguridad (*.zip)</translation>
    </message>
    <message>
        <source>Backup.zip</source>
        <translation>CopiaDeSeguridad.zip</translation>
    </message>
</context>
<context>
    <name>BackupSchedulePanel</name>
    <message>
        <source>Scheduled backups</source>
        <translation>Copias de seguridad programadas</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>&amp;Daily backup</source>
        <translation>Copia de seguridad &amp;diaria</translation>
    </message>
    <message>
        <source>Make a backup into the folder once a day: when the program closes, or at its first start of a day.</source>
        <translation>Hacer una copia de seguridad en la carpeta una vez al día: al cerrar el programa o en su primer inicio del día.</translation>
    </message>
    <message>
        <source>Backup &amp;folder:</source>
        <translation>&amp;Carpeta de copias de seguridad:</translation>
    </message>
    <message>
        <source>Backups &amp;kept:</source>
        <translation>Copias con&amp;servadas:</translation>
    </message>
    <message>
        <source>Backup folder</source>
        <translation>Carpeta de copias de seguridad</translation>
    </message>
    <message>
        <source>The backup settings could not be saved: %1.</source>
        <translation>No se pudo guardar la configuración de las copias de seguridad: %1.</translation>
    </message>
</context>
<context>
    <name>CBtnsBar</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Recomendaciones</translation>
    </message>
    <message>
        <source>Page Set</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CChildHistory</name>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Values by item</source>
        <translation>Valores por elemento</translation>
    </message>
    <message>
        <source>History %1.csv</source>
        <translation>Historial %1.csv</translation>
    </message>
    <message>
        <source>History %1.pdf</source>
        <translation>Historial %1.pdf</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CChildList</name>
    <message>
        <source>Groups and persons</source>
        <translation>Grupos y personas</translation>
    </message>
    <message>
        <source>Client Records</source>
        <translation>Fichas de personas</translation>
    </message>
    <message>
        <source>Group Records</source>
        <translation>Fichas de grupos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Add a tested person</source>
        <translation>Añadir una persona evaluada</translation>
    </message>
    <message>
        <source>Add a group</source>
        <translation>Añadir un grupo</translation>
    </message>
    <message>
        <source> persons.csv</source>
        <translation> personas.csv</translation>
    </message>
    <message>
        <source> results.csv</source>
        <translation> resultados.csv</translation>
    </message>
    <message>
        <source> record</source>
        <translation> expediente</translation>
    </message>
</context>
<context>
    <name>CChildPara</name>
    <message>
        <source>Test datetime:</source>
        <translation>Fecha y hora:</translation>
    </message>
    <message>
        <source>Print(&amp;P)</source>
        <translation>Imprimir(&amp;I)</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>Guardar(&amp;G)</translation>
    </message>
    <message>
        <source>Return(&amp;E)</source>
        <translation>Volver(&amp;V)</translation>
    </message>
</context>
<context>
    <name>CChildReport</name>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Compositive Report</source>
        <translation>Informe compuesto</translation>
    </message>
    <message>
        <source>Full Page(&amp;F)</source>
        <translation>Página completa(&amp;P)</translation>
    </message>
    <message>
        <source>Print(&amp;P)</source>
        <translation>Imprimir(&amp;I)</translation>
    </message>
    <message>
        <source>Save Report(&amp;S)</source>
        <translation>Guardar informe(&amp;G)</translation>
    </message>
    <message>
        <source>Return(&amp;R)</source>
        <translation>Volver(&amp;V)</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Imprimir todo</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Reports.zip</source>
        <translation>Informes.zip</translation>
    </message>
    <message>
        <source>Save report to</source>
        <translation>Guardar informe en</translation>
    </message>
    <message>
        <source>Report archive (*.zip)</source>
        <translation>Archivo de informes (*.zip)</translation>
    </message>
    <message>
        <source>Results %1.csv</source>
        <translation>Resultados %1.csv</translation>
    </message>
    <message>
        <source>Reports of test %1.pdf</source>
        <translation>Informes de la prueba %1.pdf</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CDlgAbout</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>CDlgBackup</name>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Ready to backup...</source>
        <translation>Listo para hacer la copia de seguridad...</translation>
    </message>
</context>
<context>
    <name>CDlgPageSet</name>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Set headers and footers</source>
        <translation>Configurar encabezados y pies de página</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>Print page backgrounds (colours and pictures)</source>
        <translation>Imprimir los fondos de página (colores e imágenes)</translation>
    </message>
    <message>
        <source>OK(&amp;O)</source>
        <translation>Aceptar(&amp;A)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>Salir(&amp;S)</translation>
    </message>
</context>
<context>
    <name>CDlgRestore</name>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Ready to restore...</source>
        <translation>Listo para restaurar...</translation>
    </message>
</context>
<context>
    <name>CDlgScheduledBackup</name>
    <message>
        <source>Daily backup</source>
        <translation>Copia de seguridad diaria</translation>
    </message>
    <message>
        <source>Making the daily backup into %1...</source>
        <translation>Haciendo la copia de seguridad diaria en %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling the backup...</source>
        <translation>Cancelando la copia de seguridad...</translation>
    </message>
</context>
<context>
    <name>CDlgSealedKey</name>
    <message>
        <source>Sealed backup</source>
        <translation>Copia sellada</translation>
    </message>
    <message>
        <source>This backup is sealed. Choose its key file and type the key file's passphrase.</source>
        <translation>Esta copia de seguridad está sellada. Elija su archivo de clave y escriba la frase de contraseña del archivo de clave.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Key file:</source>
        <translation>Archivo de clave:</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Frase de contraseña:</translation>
    </message>
    <message>
        <source>Open key file</source>
        <translation>Abrir archivo de clave</translation>
    </message>
    <message>
        <source>Key Files (*.key);;All Files (*)</source>
        <translation>Archivos de clave (*.key);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>CDlgSetPref</name>
    <message>
        <source>Whether to display the
report reference:</source>
        <translation>Mostrar la referencia
del informe:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Whether to display report
parameter description:</source>
        <translation>Mostrar la descripción de
los parámetros del informe:</translation>
    </message>
    <message>
        <source>Report abnormal results
Display Mode:</source>
        <translation>Modo de presentación de
los resultados anormales:</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>OK(&amp;O)</source>
        <translation>Aceptar(&amp;A)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>Salir(&amp;S)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>El idioma cambia en el próximo inicio.</translation>
    </message>
    <message>
        <source>The language could not be saved: %1</source>
        <translation>No se pudo guardar el idioma: %1</translation>
    </message>
</context>
<context>
    <name>CDlgSetRept</name>
    <message>
        <source>Display report setting</source>
        <translation>Configuración de los informes mostrados</translation>
    </message>
    <message>
        <source>The report of male</source>
        <translation>Informes para hombres</translation>
    </message>
    <message>
        <source>The report of female</source>
        <translation>Informes para mujeres</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>Guardar(&amp;G)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>Salir(&amp;S)</translation>
    </message>
</context>
<context>
    <name>CDlgSetSens</name>
    <message>
        <source>Sensitivity adjustment</source>
        <translation>Ajuste de sensibilidad</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>Guardar(&amp;G)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>Salir(&amp;S)</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
</context>
<context>
    <name>CDlgSetting</name>
    <message>
        <source>Personalization</source>
        <translation>Personalización</translation>
    </message>
    <message>
        <source>Display Report Setting(&amp;R)</source>
        <translation>Configuración de los informes mostrados(&amp;I)</translation>
    </message>
    <message>
        <source>Preferences(&amp;S)</source>
        <translation>Preferencias(&amp;P)</translation>
    </message>
    <message>
        <source>Sensitivity Adjustment(&amp;L)</source>
        <translation>Ajuste de sensibilidad(&amp;A)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>Salir(&amp;S)</translation>
    </message>
</context>
<context>
    <name>CDlgSuggest</name>
    <message>
        <source>About the probably hidden problems</source>
        <translation>Sobre los posibles problemas ocultos</translation>
    </message>
    <message>
        <source>About the problems of sub-health trends</source>
        <translation>Sobre los problemas de tendencias a la subsalud</translation>
    </message>
    <message>
        <source>Edit Expert Advice</source>
        <translation>Editar recomendaciones de expertos</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>Guardar(&amp;G)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>Salir(&amp;S)</translation>
    </message>
</context>
<context>
    <name>CEditClient</name>
    <message>
        <source>the tested person information</source>
        <translation>Datos de la persona evaluada</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>G&amp;rupo:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>&amp;Birthday:</source>
        <translation>&amp;Fecha de nacimiento:</translation>
    </message>
    <message>
        <source>&amp;Height: (CM)</source>
        <translation>&amp;Altura: (CM)</translation>
    </message>
    <message>
        <source>&amp;Weight: (Kg)</source>
        <translation>&amp;Peso: (Kg)</translation>
    </message>
    <message>
        <source>&amp;Telephone:</source>
        <translation>&amp;Teléfono:</translation>
    </message>
    <message>
        <source>&amp;Mobile:</source>
        <translation>&amp;Móvil:</translation>
    </message>
    <message>
        <source>Emai&amp;l:</source>
        <translation>Correo e&amp;lectrónico:</translation>
    </message>
    <message>
        <source>&amp;Company:</source>
        <translation>&amp;Empresa:</translation>
    </message>
    <message>
        <source>&amp;Occupation:</source>
        <translation>Pr&amp;ofesión:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>&amp;Remark:</source>
        <translation>O&amp;bservaciones:</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>Guardar(&amp;G)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>Salir(&amp;S)</translation>
    </message>
</context>
<context>
    <name>CEditGroup</name>
    <message>
        <source>Group Info</source>
        <translation>Datos del grupo</translation>
    </message>
    <message>
        <source>Group &amp;Name:</source>
        <translation>&amp;Nombre del grupo:</translation>
    </message>
    <message>
        <source>&amp;Remark:</source>
        <translation>O&amp;bservaciones:</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>Guardar(&amp;G)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>Salir(&amp;S)</translation>
    </message>
</context>
<context>
    <name>CEditSearch</name>
    <message>
        <source>Search tested person</source>
        <translation>Buscar persona evaluada</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>&amp;Height: (cm)</source>
        <translation>&amp;Altura: (cm)</translation>
    </message>
    <message>
        <source>&amp;Weight: (kg)</source>
        <translation>&amp;Peso: (kg)</translation>
    </message>
    <message>
        <source>&amp;Mobile:</source>
        <translation>&amp;Móvil:</translation>
    </message>
    <message>
        <source>&amp;Telephone:</source>
        <translation>&amp;Teléfono:</translation>
    </message>
    <message>
        <source>C&amp;ompany:</source>
        <translation>&amp;Empresa:</translation>
    </message>
    <message>
        <source>Occu&amp;pation:</source>
        <translation>Pr&amp;ofesión:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>Persons found</source>
        <translation>Personas encontradas</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Search(&amp;S)</source>
        <translation>Buscar(&amp;B)</translation>
    </message>
    <message>
        <source>Select(&amp;C)</source>
        <translation>Seleccionar(&amp;C)</translation>
    </message>
    <message>
        <source>Clear(&amp;U)</source>
        <translation>Limpiar(&amp;L)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>Salir(&amp;S)</translation>
    </message>
</context>
<context>
    <name>CExplorer</name>
    <message>
        <source>Report page</source>
        <translation>Página del informe</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Web page, complete (*.htm *.html);;Web archive, single file (*.mhtml)</source>
        <translation>Página web completa (*.htm *.html);;Archivo web, un solo archivo (*.mhtml)</translation>
    </message>
</context>
<context>
    <name>CFullPage</name>
    <message>
        <source>Full Page View</source>
        <translation>Vista de página completa</translation>
    </message>
    <message>
        <source>Print(&amp;P)</source>
        <translation>Imprimir(&amp;I)</translation>
    </message>
    <message>
        <source>Preview(&amp;V)</source>
        <translation>Vista previa(&amp;V)</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>Guardar(&amp;G)</translation>
    </message>
    <message>
        <source>Page Set</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>Salir(&amp;S)</translation>
    </message>
</context>
<context>
    <name>CHelpView</name>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
</context>
<context>
    <name>CImportPersons</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Rows of the file</source>
        <translation>Filas del archivo</translation>
    </message>
</context>
<context>
    <name>CMainWave</name>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Newest points at %1</source>
        <translation>Puntos más recientes en %1</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Processing information, please wait...</source>
        <translation>Procesando la información; espere, por favor...</translation>
    </message>
</context>
<context>
    <name>CTabPage0</name>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation>Móvil:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Occupation:</source>
        <translation>Profesión:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Remark:</source>
        <translation>Observaciones:</translation>
    </message>
</context>
<context>
    <name>CTabPage1</name>
    <message>
        <source>Tests of the person</source>
        <translation>Pruebas de la persona</translation>
    </message>
    <message>
        <source>Get Report(&amp;E)</source>
        <translation>Obtener informe(&amp;O)</translation>
    </message>
    <message>
        <source>Del Report(&amp;D)</source>
        <translation>Borrar informe(&amp;B)</translation>
    </message>
    <message>
        <source>Comparative(&amp;F)</source>
        <translation>Comparación(&amp;C)</translation>
    </message>
</context>
<context>
    <name>CTestTip</name>
    <message>
        <source>Place your pulse on the silver buttons to start the test</source>
        <translation>Coloque el pulso sobre los botones plateados para iniciar la prueba</translation>
    </message>
    <message>
        <source>Start Test(&amp;Y)</source>
        <translation>Iniciar prueba(&amp;I)</translation>
    </message>
    <message>
        <source>Cancel Test(&amp;N)</source>
        <translation>Cancelar prueba(&amp;C)</translation>
    </message>
</context>
<context>
    <name>CTesting</name>
    <message>
        <source>Start(&amp;R)</source>
        <translation>Iniciar(&amp;I)</translation>
    </message>
    <message>
        <source>Cancel(&amp;C)</source>
        <translation>Cancelar(&amp;C)</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>Guardar(&amp;G)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>Salir(&amp;S)</translation>
    </message>
    <message>
        <source>Test animation</source>
        <translation>Animación de la prueba</translation>
    </message>
    <message>
        <source>Test stage</source>
        <translation>Fase de la prueba</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Newest stroke %1 pixels</source>
        <translation>Trazo más reciente: %1 píxeles</translation>
    </message>
</context>
<context>
    <name>PersonFormParts</name>
    <message>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
</context>
<context>
    <name>hv</name>
    <message>
        <source>usage:</source>
        <translation>uso:</translation>
    </message>
    <message>
        <source>wrote %1</source>
        <translation>se escribió %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>AT</source>
        <translation>FECHA</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>ESTACIÓN</translation>
    </message>
    <message>
        <source>OPERATOR</source>
        <translation>OPERADOR</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>ACCIÓN</translation>
    </message>
    <message>
        <source>PERSON</source>
        <translation>PERSONA</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>PRUEBA</translation>
    </message>
    <message>
        <source>GROUP</source>
        <translation>GRUPO</translation>
    </message>
    <message>
        <source>DETAIL</source>
        <translation>DETALLE</translation>
    </message>
    <message>
        <source>the trail could not be read: %1</source>
        <translation>no se pudo leer el registro de actividad: %1</translation>
    </message>
    <message>
        <source>%1 entries were written to %2.</source>
        <translation>Se escribieron %1 entradas en %2.</translation>
    </message>
    <message>
        <source>No entry of the trail fits.</source>
        <translation>Ninguna entrada del registro de actividad cumple los criterios.</translation>
    </message>
    <message>
        <source>%1 refused to let this role read the register: %2</source>
        <translation>%1 no permitió a este rol leer el registro: %2</translation>
    </message>
    <message>
        <source>%1 does not hold the register: %2. Create it with halvoret-admin init-db URL or migrate FILE URL.</source>
        <translation>%1 no contiene el registro: %2. Créelo con halvoret-admin init-db URL o migrate FILE URL.</translation>
    </message>
    <message>
        <source>note: %1 is set in this environment and names the register ahead of %2.</source>
        <translation>nota: %1 está definida en este entorno e indica el registro con prioridad sobre %2.</translation>
    </message>
    <message>
        <source>cannot connect to %1: %2</source>
        <translation>no se puede conectar con %1: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a database URL</source>
        <translation>%1 no es una URL de base de datos</translation>
    </message>
    <message>
        <source>%1 names no server: this station uses %2 again.</source>
        <translation>%1 no indica ningún servidor: esta estación vuelve a usar %2.</translation>
    </message>
    <message>
        <source>the URL holds a password, and passwords are never stored. Leave it out: the program asks for it, or libpq finds it in ~/.pgpass.</source>
        <translation>la URL contiene una contraseña, y las contraseñas nunca se guardan. Omítala: el programa la pide, o libpq la encuentra en ~/.pgpass.</translation>
    </message>
    <message>
        <source>write it as postgresql://ROLE@HOST/DATABASE, for example postgresql://station@server/halvoret?sslmode=verify-full</source>
        <translation>escríbala como postgresql://ROLE@HOST/DATABASE, por ejemplo postgresql://station@server/halvoret?sslmode=verify-full</translation>
    </message>
    <message>
        <source>%1 now names %2: this station uses it from the program's next start.</source>
        <translation>%1 indica ahora %2: esta estación lo usará a partir del próximo inicio del programa.</translation>
    </message>
    <message>
        <source>would erase person %1: %2 tests, %3 value rows</source>
        <translation>se borraría la persona %1: %2 pruebas, %3 filas de valores</translation>
    </message>
    <message>
        <source>erased person %1: %2 tests, %3 value rows</source>
        <translation>se borró la persona %1: %2 pruebas, %3 filas de valores</translation>
    </message>
    <message>
        <source>would erase person %1: %2 tests (%3), %4 value rows</source>
        <translation>se borraría la persona %1: %2 pruebas (%3), %4 filas de valores</translation>
    </message>
    <message>
        <source>erased person %1: %2 tests (%3), %4 value rows</source>
        <translation>se borró la persona %1: %2 pruebas (%3), %4 filas de valores</translation>
    </message>
    <message>
        <source>would erase %1 persons, %2 tests, %3 value rows</source>
        <translation>se borrarían %1 personas, %2 pruebas, %3 filas de valores</translation>
    </message>
    <message>
        <source>erased %1 persons, %2 tests, %3 value rows, %4 pages</source>
        <translation>se borraron %1 personas, %2 pruebas, %3 filas de valores, %4 páginas</translation>
    </message>
    <message>
        <source>the persons cannot be read (%1)</source>
        <translation>no se pueden leer las personas (%1)</translation>
    </message>
    <message>
        <source>kept person %1: no test and no date of registration in the register</source>
        <translation>se conservó la persona %1: sin ninguna prueba ni fecha de alta en el registro</translation>
    </message>
    <message>
        <source>erase deletes persons with their tests, values and pages for good; nothing was changed. Run it again with --yes to confirm, or with --dry-run to list them.</source>
        <translation>erase elimina definitivamente las personas con sus pruebas, valores y páginas; no se ha cambiado nada. Vuelva a ejecutarlo con --yes para confirmar, o con --dry-run para listarlas.</translation>
    </message>
    <message>
        <source>Nothing was erased.</source>
        <translation>No se ha borrado nada.</translation>
    </message>
    <message>
        <source>the rights of %1 were not granted: %2</source>
        <translation>no se concedieron los permisos de %1: %2</translation>
    </message>
    <message>
        <source>granted %1 the rights of a station on %2</source>
        <translation>se concedieron a %1 los permisos de una estación en %2</translation>
    </message>
    <message>
        <source>created the register in %1</source>
        <translation>se creó el registro en %1</translation>
    </message>
    <message>
        <source>create the delivered database: a new file (never overwrites one), or the tables and rows in an empty server database; --station-role grants a server role the rights a station needs (also on a register made earlier)</source>
        <translation>crea la base de datos de entrega: un archivo nuevo (nunca sobrescribe uno existente), o las tablas y filas en una base de datos de servidor vacía; --station-role concede a un rol del servidor los permisos que necesita una estación (también en un registro creado antes)</translation>
    </message>
    <message>
        <source>check that a server holds the register and this role can read it, then write its URL to halvoret.ini; --local goes back to DataBase/DataBase.mdb</source>
        <translation>comprueba que un servidor contiene el registro y que este rol puede leerlo, y luego escribe su URL en halvoret.ini; --local vuelve a DataBase/DataBase.mdb</translation>
    </message>
    <message>
        <source>copy the register of a database file into an empty server database in one transaction, every key kept, every table's row count checked</source>
        <translation>copia el registro de un archivo de base de datos en una base de datos vacía de un servidor en una sola transacción, conservando todas las claves y comprobando el número de filas de cada tabla</translation>
    </message>
    <message>
        <source>analyse a test: write its report pages to Reports/ and its summary rows</source>
        <translation>analiza una prueba: escribe sus páginas de informe en Reports/ y sus filas de resumen</translation>
    </message>
    <message>
        <source>analyse a test and write the composite report and all its reports into one PDF file, with header, footer and page numbers (an existing FILE is replaced only once the new one is complete)</source>
        <translation>analiza una prueba y escribe el informe compuesto y todos sus informes en un solo archivo PDF, con encabezado, pie de página y números de página (un FILE existente solo se reemplaza cuando el nuevo está completo)</translation>
    </message>
    <message>
        <source>write a person's values across all analysed tests into one PDF file: a page per report (or only report N) with a chart and a table per item, with header, footer and page numbers; tests never analysed are left out</source>
        <translation>escribe los valores de una persona en todas sus pruebas analizadas en un solo archivo PDF: una página por informe (o solo el informe N) con un gráfico y una tabla por elemento, con encabezado, pie de página y números de página; las pruebas nunca analizadas se omiten</translation>
    </message>
    <message>
        <source>analyse a test and print the same document as pdf on a print server queue (NAME, else the default one); waits until the server reports the job printed, and ends with exit status 1 and the reason when it fails or the printer is stopped</source>
        <translation>analiza una prueba e imprime el mismo documento que pdf en una cola del servidor de impresión (NAME o, si no, la predeterminada); espera hasta que el servidor informa de que el trabajo se ha impreso, y termina con el estado de salida 1 y el motivo si falla o si la impresora está detenida</translation>
    </message>
    <message>
        <source>write everything stored about a person into a new FOLDER (never over an existing one): the person, the tests, every value, the summaries and the trail entries as CSV files, and one PDF per analysed test</source>
        <translation>escribe todo lo guardado sobre una persona en una carpeta nueva FOLDER (nunca encima de una existente): la persona, las pruebas, todos los valores, los resúmenes y las entradas del registro de actividad como archivos CSV, y un PDF por cada prueba analizada</translation>
    </message>
    <message>
        <source>write a backup archive of the register (an existing ZIP is replaced only once the new one is complete); a damaged database is packed all the same, with a warning and exit status 3</source>
        <translation>escribe un archivo de copia de seguridad del registro (un ZIP existente solo se reemplaza cuando el nuevo está completo); una base de datos dañada se empaqueta igualmente, con un aviso y el estado de salida 3</translation>
    </message>
    <message>
        <source>make today's backup into the folder set in halvoret.ini ([Backup] Folder=, Keep=), for a timer or a cron job: nothing is done when today's has been made; the backup is read back and checked and the oldest beyond Keep are removed; a failure is printed and said by the program at its next start</source>
        <translation>hace la copia de seguridad de hoy en la carpeta configurada en halvoret.ini ([Backup] Folder=, Keep=), para un temporizador o una tarea cron: no se hace nada si la de hoy ya está hecha; la copia se vuelve a leer y se comprueba, y se eliminan las más antiguas que excedan Keep; un fallo se imprime y el programa lo comunica en su próximo inicio</translation>
    </message>
    <message>
        <source>replace the register by the database in a backup archive; --yes confirms the replacement (run it while the program is closed); a sealed archive needs --key and the key file's passphrase, asked on the terminal or read from standard input</source>
        <translation>reemplaza el registro por la base de datos de un archivo de copia de seguridad; --yes confirma el reemplazo (ejecútelo con el programa cerrado); un archivo sellado necesita --key y la frase de contraseña del archivo de clave, que se pide en el terminal o se lee de la entrada estándar</translation>
    </message>
    <message>
        <source>make a key pair: every backup from now on is sealed to its public key, kept in the register; the secret key goes to KEYFILE (a new file), sealed with a passphrase asked twice on the terminal or read from standard input</source>
        <translation>crea un par de claves: a partir de ahora, cada copia de seguridad se sella con su clave pública, guardada en el registro; la clave secreta va a KEYFILE (un archivo nuevo), sellada con una frase de contraseña que se pide dos veces en el terminal o se lee de la entrada estándar</translation>
    </message>
    <message>
        <source>forget the backup key: backups are plain zip archives again</source>
        <translation>olvida la clave de copia de seguridad: las copias vuelven a ser archivos zip sin sellar</translation>
    </message>
    <message>
        <source>import the persons of a CSV file into a group (its name, or # and its GroupID): every row, or none when any row is not valid</source>
        <translation>importa las personas de un archivo CSV a un grupo (su nombre, o # y su GroupID): todas las filas, o ninguna si alguna fila no es válida</translation>
    </message>
    <message>
        <source>write a CSV file: a group's persons, a test's results, the latest results of a group's persons, or every stored value of a person's tests</source>
        <translation>escribe un archivo CSV: las personas de un grupo, los resultados de una prueba, los últimos resultados de las personas de un grupo, o todos los valores guardados de las pruebas de una persona</translation>
    </message>
    <message>
        <source>bring a server register made by an earlier version up to this one, in one transaction: the tables of accounts and trail, the group roles halvoret_operator and halvoret_admin with their rights, and the trail's function (run it as the register's owner)</source>
        <translation>actualiza a esta versión un registro de servidor creado por una versión anterior, en una sola transacción: las tablas de cuentas y del registro de actividad, los roles de grupo halvoret_operator y halvoret_admin con sus permisos, y la función del registro de actividad (ejecútelo como propietario del registro)</translation>
    </message>
    <message>
        <source>erase a person for good: the person, every test, the values stored under them and their report and comparison pages, in one transaction; prints the keys and counts erased (--dry-run only lists them)</source>
        <translation>borra definitivamente una persona: la persona, todas sus pruebas, los valores guardados en ellas y sus páginas de informe y de comparación, en una sola transacción; imprime las claves y los recuentos borrados (--dry-run solo los lista)</translation>
    </message>
    <message>
        <source>the same for every person whose newest test is older than the day, or, without tests, whose first trail entry is; persons with neither are kept and listed</source>
        <translation>lo mismo para cada persona cuya prueba más reciente es anterior a ese día o, si no tiene pruebas, cuya primera entrada del registro de actividad lo es; las personas sin ninguna de las dos se conservan y se listan</translation>
    </message>
    <message>
        <source>add an operator account (the first must be an admin); its password, of at least 10 characters, is asked twice on the terminal, or read once from standard input with --password-stdin</source>
        <translation>añade una cuenta de operador (la primera debe ser admin); su contraseña, de al menos 10 caracteres, se pide dos veces en el terminal o se lee una vez de la entrada estándar con --password-stdin</translation>
    </message>
    <message>
        <source>list the operator accounts with role and state</source>
        <translation>lista las cuentas de operador con su rol y su estado</translation>
    </message>
    <message>
        <source>stop an account from signing in, or let it again (accounts are never deleted; the last active admin stays)</source>
        <translation>impide que una cuenta inicie sesión, o se lo vuelve a permitir (las cuentas nunca se eliminan; el último admin activo se mantiene)</translation>
    </message>
    <message>
        <source>set a new password for an account, asked as for add</source>
        <translation>establece una nueva contraseña para una cuenta, que se pide como en add</translation>
    </message>
    <message>
        <source>list the trail of who did what and when, for one person or from a day on (UTC), or write it to a CSV file</source>
        <translation>lista el registro de actividad (quién hizo qué y cuándo), para una persona o a partir de un día (UTC), o lo escribe en un archivo CSV</translation>
    </message>
    <message>
        <source>check the chain of every entry of the trail: prints "intact: N entries", or names the first entry that does not fit and ends with exit status 3</source>
        <translation>comprueba la cadena de todas las entradas del registro de actividad: imprime "intacto: N entradas", o indica la primera entrada que no encaja y termina con el estado de salida 3</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>The command-line companion of Halvoret, for operators and scripts. It works in
the current folder like the program itself (DataBase/DataBase.mdb, Reports/).
Once the register has operator accounts, every command but init-db signs in
first and runs only what the operator's role permits.</source>
        <translation>El complemento de línea de comandos de Halvoret, para operadores y scripts.
Trabaja en la carpeta actual como el propio programa (DataBase/DataBase.mdb,
Reports/). Cuando el registro tiene cuentas de operador, todos los comandos
excepto init-db inician sesión primero y solo ejecutan lo que permite el rol
del operador.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>sign in as the operator account NAME (given before the command); the password is asked on the terminal</source>
        <translation>inicia sesión con la cuenta de operador NAME (indicada antes del comando); la contraseña se pide en el terminal</translation>
    </message>
    <message>
        <source>read the sign-in password from the first line of standard input instead; a command that reads a password of its own from standard input takes the next line</source>
        <translation>lee en su lugar la contraseña de inicio de sesión de la primera línea de la entrada estándar; un comando que lee su propia contraseña de la entrada estándar toma la línea siguiente</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>muestra esta ayuda y termina</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>muestra la versión y termina</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Estado de salida:</translation>
    </message>
    <message>
        <source>  0 on success, 1 when the command failed or was refused (the reason is
  printed), 2 for a command line that is not understood; a backup of a damaged
  database that was written all the same, and a trail whose chain is broken
  (audit --verify), end with 3.</source>
        <translation>  0 si todo va bien, 1 si el comando falló o fue rechazado (se imprime el
  motivo), 2 si no se entiende la línea de comandos; una copia de seguridad de
  una base de datos dañada que se escribió igualmente y un registro de actividad
  con la cadena rota (audit --verify) terminan con 3.</translation>
    </message>
    <message>
        <source>[answered No]</source>
        <translation>[respuesta: No]</translation>
    </message>
    <message>
        <source>unknown command '%1'</source>
        <translation>comando desconocido '%1'</translation>
    </message>
    <message>
        <source>there is no database file %1</source>
        <translation>no existe el archivo de base de datos %1</translation>
    </message>
    <message>
        <source>%1 is not a register: %2</source>
        <translation>%1 no es un registro: %2</translation>
    </message>
    <message>
        <source>Nothing was migrated: restore the latest backup into the file first.</source>
        <translation>No se ha migrado nada: restaure primero en el archivo la copia de seguridad más reciente.</translation>
    </message>
    <message>
        <source>refusing to migrate into %1: it already holds tables of the register (%2 ...); migrate needs an empty database</source>
        <translation>no se migra a %1: ya contiene tablas del registro (%2 ...); migrate necesita una base de datos vacía</translation>
    </message>
    <message>
        <source>the migration failed, nothing was written: %1</source>
        <translation>la migración falló; no se escribió nada: %1</translation>
    </message>
    <message>
        <source>%1: %2 rows</source>
        <translation>%1: %2 filas</translation>
    </message>
    <message>
        <source>migrated %1 to %2: %3 tables, %4 rows, every key kept</source>
        <translation>se migró %1 a %2: %3 tablas, %4 filas, se conservaron todas las claves</translation>
    </message>
    <message>
        <source>the role is admin or operator, not '%1'</source>
        <translation>el rol es admin u operator, no '%1'</translation>
    </message>
    <message>
        <source>added the %1 %2</source>
        <translation>se añadió el %1 %2</translation>
    </message>
    <message>
        <source>the password of %1 was changed</source>
        <translation>se cambió la contraseña de %1</translation>
    </message>
    <message>
        <source>enabled %1</source>
        <translation>se activó %1</translation>
    </message>
    <message>
        <source>disabled %1</source>
        <translation>se desactivó %1</translation>
    </message>
    <message>
        <source>the accounts could not be read: %1</source>
        <translation>no se pudieron leer las cuentas: %1</translation>
    </message>
    <message>
        <source>The register has no operator accounts: nobody needs to sign in.</source>
        <translation>El registro no tiene cuentas de operador: nadie necesita iniciar sesión.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>ROLE</source>
        <translation>ROL</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>ACTIVA</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1 was not given: type it on the terminal, or give it on standard input with --password-stdin.</source>
        <translation>no se indicó %1: escríbala en el terminal, o indíquela en la entrada estándar con --password-stdin.</translation>
    </message>
    <message>
        <source>standard input ended before %1.</source>
        <translation>la entrada estándar terminó antes de %1.</translation>
    </message>
    <message>
        <source>the password of %1</source>
        <translation>la contraseña de %1</translation>
    </message>
    <message>
        <source>Password of %1: </source>
        <translation>Contraseña de %1: </translation>
    </message>
    <message>
        <source>the two %1 differ; nothing was changed.</source>
        <translation>las dos %1 no coinciden; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>the new password of %1</source>
        <translation>la nueva contraseña de %1</translation>
    </message>
    <message>
        <source>passwords</source>
        <translation>contraseñas</translation>
    </message>
    <message>
        <source>New password of %1: </source>
        <translation>Nueva contraseña de %1: </translation>
    </message>
    <message>
        <source>The same password again: </source>
        <translation>La misma contraseña otra vez: </translation>
    </message>
    <message>
        <source>the passphrase of the key file</source>
        <translation>la frase de contraseña del archivo de clave</translation>
    </message>
    <message>
        <source>passphrases</source>
        <translation>frases de contraseña</translation>
    </message>
    <message>
        <source>Passphrase of the new key file: </source>
        <translation>Frase de contraseña del nuevo archivo de clave: </translation>
    </message>
    <message>
        <source>The same passphrase again: </source>
        <translation>La misma frase de contraseña otra vez: </translation>
    </message>
    <message>
        <source>the passphrase of %1</source>
        <translation>la frase de contraseña de %1</translation>
    </message>
    <message>
        <source>Passphrase of %1: </source>
        <translation>Frase de contraseña de %1: </translation>
    </message>
    <message>
        <source>wrote %1 (%2 pages)</source>
        <translation>se escribió %1 (%2 páginas)</translation>
    </message>
    <message>
        <source>printed %1 pages on %2 (job %3)</source>
        <translation>se imprimieron %1 páginas en %2 (trabajo %3)</translation>
    </message>
    <message>
        <source>this halvoret-admin was built without the Qt layer (HALVORET_BUILD_UI=OFF), which renders the pages; nothing was written.</source>
        <translation>este halvoret-admin se compiló sin la capa Qt (HALVORET_BUILD_UI=OFF), que genera las páginas; no se escribió nada.</translation>
    </message>
    <message>
        <source>[Yes: --yes given]</source>
        <translation>[Sí: se indicó --yes]</translation>
    </message>
    <message>
        <source>restore replaces %1 with the database in %2; nothing was changed. Run it again with --yes to confirm.</source>
        <translation>restore sustituye %1 por la base de datos de %2; no se ha cambiado nada. Vuelva a ejecutarlo con --yes para confirmar.</translation>
    </message>
    <message>
        <source>Restore finished: %1 now holds the database of %2.</source>
        <translation>Restauración terminada: %1 contiene ahora la base de datos de %2.</translation>
    </message>
    <message>
        <source>cannot tell who may use the register, its operator accounts cannot be read: %1</source>
        <translation>no se puede saber quién puede usar el registro, no se pueden leer sus cuentas de operador: %1</translation>
    </message>
    <message>
        <source>Nothing was done.</source>
        <translation>No se ha hecho nada.</translation>
    </message>
    <message>
        <source>note: the register has no operator accounts; nobody needs to sign in.</source>
        <translation>nota: el registro no tiene cuentas de operador; nadie necesita iniciar sesión.</translation>
    </message>
    <message>
        <source>the register has operator accounts: sign in with --operator NAME before the command (the password is asked on the terminal, or read from standard input with --password-stdin). Nothing was done.</source>
        <translation>el registro tiene cuentas de operador: inicie sesión con --operator NAME antes del comando (la contraseña se pide en el terminal, o se lee de la entrada estándar con --password-stdin). No se ha hecho nada.</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <translation>Contraseña para %1: </translation>
    </message>
    <message>
        <source>(a register in a file is upgraded by the program when it starts)</source>
        <translation>(un registro en un archivo lo actualiza el programa al iniciarse)</translation>
    </message>
    <message>
        <source>%1 does not hold the register: %2</source>
        <translation>%1 no contiene el registro: %2</translation>
    </message>
    <message>
        <source>the version of the register on %1 could not be read: %2</source>
        <translation>no se pudo leer la versión del registro en %1: %2</translation>
    </message>
    <message>
        <source>the register on %1 was not upgraded, nothing was changed: %2</source>
        <translation>el registro en %1 no se actualizó; no se ha cambiado nada: %2</translation>
    </message>
    <message>
        <source>The register on %1 is at version %2 already; the group roles halvoret_operator, halvoret_admin and halvoret_sign_in were granted their rights anew.</source>
        <translation>El registro en %1 ya está en la versión %2; se volvieron a conceder sus permisos a los roles de grupo halvoret_operator, halvoret_admin y halvoret_sign_in.</translation>
    </message>
    <message>
        <source>The register on %1 was upgraded from version %2 to %3.</source>
        <translation>El registro en %1 se actualizó de la versión %2 a la %3.</translation>
    </message>
    <message>
        <source>The name or the password is not right.</source>
        <translation>El nombre o la contraseña no son correctos.</translation>
    </message>
    <message>
        <source>Sign in first.</source>
        <translation>Inicie sesión primero.</translation>
    </message>
    <message>
        <source>The first account must be an administrator.</source>
        <translation>La primera cuenta debe ser de administrador.</translation>
    </message>
    <message>
        <source>The last active administrator cannot be disabled.</source>
        <translation>No se puede desactivar al último administrador activo.</translation>
    </message>
    <message>
        <source>An operator's name cannot be empty.</source>
        <translation>El nombre de un operador no puede estar vacío.</translation>
    </message>
    <message>
        <source>An operator's name must be valid UTF-8 text.</source>
        <translation>El nombre de un operador debe ser texto UTF-8 válido.</translation>
    </message>
    <message>
        <source>An operator's name cannot hold control characters (tabs, line breaks).</source>
        <translation>El nombre de un operador no puede contener caracteres de control (tabulaciones, saltos de línea).</translation>
    </message>
    <message>
        <source>The operator accounts cannot be read: </source>
        <translation>No se pueden leer las cuentas de operador: </translation>
    </message>
    <message>
        <source>An operator's name may be at most 63 bytes long; this one has %1.</source>
        <translation>El nombre de un operador puede tener como máximo 63 bytes; este tiene %1.</translation>
    </message>
    <message>
        <source>A password must have at least %1 characters.</source>
        <translation>Una contraseña debe tener al menos %1 caracteres.</translation>
    </message>
    <message>
        <source>An operator named "%1" already exists.</source>
        <translation>Ya existe un operador llamado "%1".</translation>
    </message>
    <message>
        <source>There is no operator named "%1".</source>
        <translation>No existe ningún operador llamado "%1".</translation>
    </message>
    <message>
        <source>Operator "%1" added as %2.</source>
        <translation>Operador "%1" añadido como %2.</translation>
    </message>
    <message>
        <source>Operator "%1" enabled.</source>
        <translation>Operador "%1" activado.</translation>
    </message>
    <message>
        <source>Operator "%1" disabled.</source>
        <translation>Operador "%1" desactivado.</translation>
    </message>
    <message>
        <source>The password of operator "%1" has been changed.</source>
        <translation>Se ha cambiado la contraseña del operador "%1".</translation>
    </message>
    <message>
        <source>The server already has a role named "%1".</source>
        <translation>El servidor ya tiene un rol llamado "%1".</translation>
    </message>
    <message>
        <source>The password could not be hashed.</source>
        <translation>No se pudo calcular el hash de la contraseña.</translation>
    </message>
    <message>
        <source>%1 is a register of version %2, made by a newer program; this program reads registers up to version %3. Install the newer program to use it.</source>
        <translation>%1 es un registro de la versión %2, creado por un programa más reciente; este programa lee registros hasta la versión %3. Instale el programa más reciente para usarlo.</translation>
    </message>
    <message>
        <source>%1 is a register of version %2; this program needs version %3. The register's owner must upgrade it first with: halvoret-admin upgrade-db URL</source>
        <translation>%1 es un registro de la versión %2; este programa necesita la versión %3. El propietario del registro debe actualizarlo primero con: halvoret-admin upgrade-db URL</translation>
    </message>
    <message>
        <source>%1 is a register of version %2; this program needs version %3 and upgrades it when it starts.</source>
        <translation>%1 es un registro de la versión %2; este programa necesita la versión %3 y lo actualiza al iniciarse.</translation>
    </message>
    <message>
        <source>The version of the register %1 cannot be read: %2</source>
        <translation>No se puede leer la versión del registro %1: %2</translation>
    </message>
    <message>
        <source>The register %1 was upgraded to version %3 for this program. The register as it was before is kept in %2.</source>
        <translation>El registro %1 se actualizó a la versión %3 para este programa. El registro tal como estaba antes se conserva en %2.</translation>
    </message>
    <message>
        <source>The register %1 could not be upgraded and is left as it was: %2</source>
        <translation>No se pudo actualizar el registro %1 y se deja como estaba: %2</translation>
    </message>
    <message>
        <source>register and change persons</source>
        <translation>registrar y modificar personas</translation>
    </message>
    <message>
        <source>run a test</source>
        <translation>realizar una prueba</translation>
    </message>
    <message>
        <source>analyse a test</source>
        <translation>analizar una prueba</translation>
    </message>
    <message>
        <source>view reports</source>
        <translation>ver informes</translation>
    </message>
    <message>
        <source>print reports</source>
        <translation>imprimir informes</translation>
    </message>
    <message>
        <source>export the results of a test</source>
        <translation>exportar los resultados de una prueba</translation>
    </message>
    <message>
        <source>change settings</source>
        <translation>cambiar la configuración</translation>
    </message>
    <message>
        <source>delete persons</source>
        <translation>eliminar personas</translation>
    </message>
    <message>
        <source>delete tests</source>
        <translation>eliminar pruebas</translation>
    </message>
    <message>
        <source>import persons</source>
        <translation>importar personas</translation>
    </message>
    <message>
        <source>export the register</source>
        <translation>exportar el registro</translation>
    </message>
    <message>
        <source>write a person's record</source>
        <translation>escribir el expediente de una persona</translation>
    </message>
    <message>
        <source>back up the register</source>
        <translation>hacer una copia de seguridad del registro</translation>
    </message>
    <message>
        <source>restore the register</source>
        <translation>restaurar el registro</translation>
    </message>
    <message>
        <source>connect or move the register</source>
        <translation>conectar o trasladar el registro</translation>
    </message>
    <message>
        <source>manage operator accounts</source>
        <translation>administrar las cuentas de operador</translation>
    </message>
    <message>
        <source>erase persons</source>
        <translation>borrar personas</translation>
    </message>
    <message>
        <source>manage the backup key</source>
        <translation>administrar la clave de copia de seguridad</translation>
    </message>
    <message>
        <source>do this</source>
        <translation>hacer esto</translation>
    </message>
    <message>
        <source>administrator</source>
        <translation>administrador</translation>
    </message>
    <message>
        <source>operator</source>
        <translation>operador</translation>
    </message>
    <message>
        <source>Sign in to %1.</source>
        <translation>Inicie sesión para %1.</translation>
    </message>
    <message>
        <source>Only an administrator may %1.</source>
        <translation>Solo un administrador puede %1.</translation>
    </message>
    <message>
        <source>the trail entry could not be written (%1)</source>
        <translation>no se pudo escribir la entrada del registro de actividad (%1)</translation>
    </message>
    <message>
        <source>The action was not carried out: %1.</source>
        <translation>La acción no se llevó a cabo: %1.</translation>
    </message>
    <message>
        <source>The trail cannot be read (%1).</source>
        <translation>No se puede leer el registro de actividad (%1).</translation>
    </message>
    <message>
        <source>intact: %1 entries</source>
        <translation>intacto: %1 entradas</translation>
    </message>
    <message>
        <source>entry %1: altered (its hash does not match its content)</source>
        <translation>entrada %1: alterada (su hash no coincide con su contenido)</translation>
    </message>
    <message>
        <source>entry %1: inserted (the entry after it follows the one before it)</source>
        <translation>entrada %1: insertada (la entrada siguiente enlaza con la anterior a ella)</translation>
    </message>
    <message>
        <source>entry %1: an entry before it was removed or altered (its previous hash does not fit)</source>
        <translation>entrada %1: se eliminó o alteró una entrada anterior (su hash previo no encaja)</translation>
    </message>
    <message>
        <source>tests: %1</source>
        <translation>pruebas: %1</translation>
    </message>
    <message>
        <source>persons: %1</source>
        <translation>personas: %1</translation>
    </message>
    <message>
        <source>%1, rows: %2</source>
        <translation>%1, filas: %2</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Característica</translation>
    </message>
    <message>
        <source>Substandard</source>
        <translation>Por debajo del estándar</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Over stander</source>
        <translation>Por encima del estándar</translation>
    </message>
    <message>
        <source>1.The componential analysis of body</source>
        <translation>1. Análisis de la composición corporal</translation>
    </message>
    <message>
        <source>Componential classification</source>
        <translation>Clasificación de los componentes</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Body moisture</source>
        <translation>Agua corporal</translation>
    </message>
    <message>
        <source>Muscle volume</source>
        <translation>Volumen muscular</translation>
    </message>
    <message>
        <source>Lean body weight</source>
        <translation>Masa magra</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>(1)Intracellular Fluid (L)</source>
        <translation>(1) Líquido intracelular (L)</translation>
    </message>
    <message>
        <source>(2)Extracellular Fluid(L)</source>
        <translation>(2) Líquido extracelular (L)</translation>
    </message>
    <message>
        <source>(6)Body moisture=(1)+(2)=</source>
        <translation>(6) Agua corporal = (1) + (2) =</translation>
    </message>
    <message>
        <source>(3)Protein(Kg)</source>
        <translation>(3) Proteínas (Kg)</translation>
    </message>
    <message>
        <source>(7)Muscle volume=(6)+(3)=</source>
        <translation>(7) Volumen muscular = (6) + (3) =</translation>
    </message>
    <message>
        <source>(4)Inorganic substance(Kg)</source>
        <translation>(4) Sustancias inorgánicas (Kg)</translation>
    </message>
    <message>
        <source>(8)Lean body weight=(7)+(4)=</source>
        <translation>(8) Masa magra = (7) + (4) =</translation>
    </message>
    <message>
        <source>(5)Body fat(Kg)</source>
        <translation>(5) Grasa corporal (Kg)</translation>
    </message>
    <message>
        <source>&amp;nbsp;(9)Weight=(8)+(5)=</source>
        <translation>&amp;nbsp;(9) Peso = (8) + (5) =</translation>
    </message>
    <message>
        <source>2.Fat analysis</source>
        <translation>2. Análisis de la grasa</translation>
    </message>
    <message>
        <source>1.Height(Cm)</source>
        <translation>1. Altura (Cm)</translation>
    </message>
    <message>
        <source>The average of height of male adult is 169cm, and of female is 158cm.</source>
        <translation>La altura media de un hombre adulto es de 169 cm, y la de una mujer, de 158 cm.</translation>
    </message>
    <message>
        <source>A common estimate of a son's adult height: (father's height + mother's height) x 1.08 / 2 (cm).</source>
        <translation>Estimación habitual de la altura adulta de un hijo: (altura del padre + altura de la madre) x 1.08 / 2 (cm).</translation>
    </message>
    <message>
        <source>A common estimate of a daughter's adult height: (father's height x 0.923 + mother's height) / 2 (cm).</source>
        <translation>Estimación habitual de la altura adulta de una hija: (altura del padre x 0.923 + altura de la madre) / 2 (cm).</translation>
    </message>
    <message>
        <source>2.Weight(Kg)</source>
        <translation>2. Peso (Kg)</translation>
    </message>
    <message>
        <source>The way to calculate the standard body weight in World Health Organization</source>
        <translation>Cálculo del peso estándar según la Organización Mundial de la Salud</translation>
    </message>
    <message>
        <source>Male:(height(cm)-80)*70% </source>
        <translation>Hombre: (altura (cm) - 80) * 70% </translation>
    </message>
    <message>
        <source>Female:(height(cm)-70)*60%.</source>
        <translation>Mujer: (altura (cm) - 70) * 60%.</translation>
    </message>
    <message>
        <source>3.Muscle mass</source>
        <translation>3. Masa muscular</translation>
    </message>
    <message>
        <source>The muscle is 35%-48% of weight.</source>
        <translation>El músculo representa entre el 35% y el 48% del peso.</translation>
    </message>
    <message>
        <source>Muscle uses energy even at rest, so more muscle raises the basal metabolism, the energy the body needs to keep its functions going while resting.</source>
        <translation>El músculo consume energía incluso en reposo, por lo que más músculo eleva el metabolismo basal, la energía que el cuerpo necesita para mantener sus funciones en reposo.</translation>
    </message>
    <message>
        <source>4.Body fat content</source>
        <translation>4. Contenido de grasa corporal</translation>
    </message>
    <message>
        <source>Body fat content in healthy human: male 14%~20% , female 17%~24%.</source>
        <translation>Contenido de grasa corporal en una persona sana: hombres 14%~20%, mujeres 17%~24%.</translation>
    </message>
    <message>
        <source>5.Body fat percentage</source>
        <translation>5. Porcentaje de grasa corporal</translation>
    </message>
    <message>
        <source>The body fat percentage is the share of fat in the body weight; it is usually 14~20% for men and 17%~24% for women.</source>
        <translation>El porcentaje de grasa corporal es la parte de grasa en el peso corporal; suele ser del 14~20% en los hombres y del 17%~24% en las mujeres.</translation>
    </message>
    <message>
        <source>Above 25% for men or 30% for women is commonly counted as overweight, and above 30% for men or 35% for women as obesity.</source>
        <translation>Más del 25% en los hombres o del 30% en las mujeres se considera habitualmente sobrepeso, y más del 30% en los hombres o del 35% en las mujeres, obesidad.</translation>
    </message>
    <message>
        <source>6.Ratio of abdominal fat</source>
        <translation>6. Proporción de grasa abdominal</translation>
    </message>
    <message>
        <source>The waist-hip ratio is the waist girth divided by the hip girth; a ratio above 1.0 for men or above 0.85 for women means that fat is stored mainly around the abdomen.</source>
        <translation>El índice cintura-cadera es el perímetro de la cintura dividido por el de la cadera; un índice superior a 1.0 en los hombres o a 0.85 en las mujeres indica que la grasa se acumula sobre todo en el abdomen.</translation>
    </message>
    <message>
        <source>3.Nourishment</source>
        <translation>3. Nutrición</translation>
    </message>
    <message>
        <source>Obesity degree of body(ODB)</source>
        <translation>Grado de obesidad (ODB)</translation>
    </message>
    <message>
        <source>Body mass index (BMI)</source>
        <translation>Índice de masa corporal (BMI)</translation>
    </message>
    <message>
        <source>Basal metabolism rate(BMR)</source>
        <translation>Tasa metabólica basal (BMR)</translation>
    </message>
    <message>
        <source>Body cell mass (BCM)</source>
        <translation>Masa celular corporal (BCM)</translation>
    </message>
    <message>
        <source>BMI-- body mass index:</source>
        <translation>BMI: índice de masa corporal:</translation>
    </message>
    <message>
        <source>Low weight</source>
        <translation>Bajo peso</translation>
    </message>
    <message>
        <source>Overweight</source>
        <translation>Sobrepeso</translation>
    </message>
    <message>
        <source>Early obesity</source>
        <translation>Obesidad incipiente</translation>
    </message>
    <message>
        <source>One-level obesity</source>
        <translation>Obesidad de grado 1</translation>
    </message>
    <message>
        <source>Two-level obesity</source>
        <translation>Obesidad de grado 2</translation>
    </message>
    <message>
        <source>Three-level obesity</source>
        <translation>Obesidad de grado 3</translation>
    </message>
    <message>
        <source>BMR (unit:Calorie)</source>
        <translation>BMR (unidad: caloría)</translation>
    </message>
    <message>
        <source>The basal metabolism rate is the energy the body uses in a day at complete rest to keep breathing, circulation and body temperature going. It grows with weight and height and falls slowly with age.</source>
        <translation>La tasa metabólica basal es la energía que el cuerpo consume en un día en reposo completo para mantener la respiración, la circulación y la temperatura corporal. Aumenta con el peso y la altura y disminuye lentamente con la edad.</translation>
    </message>
    <message>
        <source>4.Integrated Assessment</source>
        <translation>4. Evaluación integral</translation>
    </message>
    <message>
        <source>High weight</source>
        <translation>Peso alto</translation>
    </message>
    <message>
        <source>Low muscles type</source>
        <translation>Tipo de baja musculatura</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>Común</translation>
    </message>
    <message>
        <source>Muscles type</source>
        <translation>Tipo musculoso</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Insuficiente</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>Adecuado</translation>
    </message>
    <message>
        <source>Excess</source>
        <translation>Excesivo</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Proteínas</translation>
    </message>
    <message>
        <source>Fattiness</source>
        <translation>Grasa</translation>
    </message>
    <message>
        <source>Inorganic salt</source>
        <translation>Sales inorgánicas</translation>
    </message>
    <message>
        <source>Upper and lower balance</source>
        <translation>Equilibrio superior-inferior</translation>
    </message>
    <message>
        <source>Symmetery</source>
        <translation>Simetría</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>5.Weight control</source>
        <translation>5. Control del peso</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Peso objetivo</translation>
    </message>
    <message>
        <source>Weight control</source>
        <translation>Control del peso</translation>
    </message>
    <message>
        <source>Fat control</source>
        <translation>Control de la grasa</translation>
    </message>
    <message>
        <source>Muscle control</source>
        <translation>Control muscular</translation>
    </message>
    <message>
        <source>1. The target weight is the standard weight for the height.</source>
        <translation>1. El peso objetivo es el peso estándar para la altura.</translation>
    </message>
    <message>
        <source>2. The weight control is the difference between the target weight and the present weight: a negative figure is weight to lose, a positive one weight to gain.</source>
        <translation>2. El control del peso es la diferencia entre el peso objetivo y el peso actual: una cifra negativa es peso que se debe perder; una positiva, peso que se debe ganar.</translation>
    </message>
    <message>
        <source>3. The fat control is the part of that difference that concerns body fat.</source>
        <translation>3. El control de la grasa es la parte de esa diferencia que corresponde a la grasa corporal.</translation>
    </message>
    <message>
        <source>4. The muscle control is the part of that difference that concerns muscle.</source>
        <translation>4. El control muscular es la parte de esa diferencia que corresponde al músculo.</translation>
    </message>
    <message>
        <source>6.Body form Assessment</source>
        <translation>6. Evaluación de la forma corporal</translation>
    </message>
    <message>
        <source>Body form Assessment</source>
        <translation>Evaluación de la forma corporal</translation>
    </message>
    <message>
        <source>Standard declaration: &gt;=70 means pass,&gt;=80 means fine ,&gt;=90 means excellent.</source>
        <translation>Criterio: &gt;=70 significa aprobado, &gt;=80 significa bueno, &gt;=90 significa excelente.</translation>
    </message>
    <message>
        <source>Blood Viscosity</source>
        <translation>Viscosidad sanguínea</translation>
    </message>
    <message>
        <source>Cholesterol Crystal</source>
        <translation>Cristales de colesterol</translation>
    </message>
    <message>
        <source>Blood Fat</source>
        <translation>Grasa en sangre</translation>
    </message>
    <message>
        <source>Vascular Resistance</source>
        <translation>Resistencia vascular</translation>
    </message>
    <message>
        <source>Vascular Elasticity</source>
        <translation>Elasticidad vascular</translation>
    </message>
    <message>
        <source>Myocardial Blood Demand</source>
        <translation>Demanda de sangre del miocardio</translation>
    </message>
    <message>
        <source>Myocardial Blood Perfusion Volume</source>
        <translation>Volumen de perfusión sanguínea del miocardio</translation>
    </message>
    <message>
        <source>Myocardial Oxygen Consumption</source>
        <translation>Consumo de oxígeno del miocardio</translation>
    </message>
    <message>
        <source>Stroke Volume</source>
        <translation>Volumen sistólico</translation>
    </message>
    <message>
        <source>Left Ventricular Ejection Impedance</source>
        <translation>Impedancia de eyección del ventrículo izquierdo</translation>
    </message>
    <message>
        <source>Left Ventricular Effective Pump Power</source>
        <translation>Potencia de bombeo efectiva del ventrículo izquierdo</translation>
    </message>
    <message>
        <source>Coronary Artery Elasticity</source>
        <translation>Elasticidad de las arterias coronarias</translation>
    </message>
    <message>
        <source>Coronary Perfusion Pressure</source>
        <translation>Presión de perfusión coronaria</translation>
    </message>
    <message>
        <source>Cerebral Blood Vessel Elasticity</source>
        <translation>Elasticidad de los vasos sanguíneos cerebrales</translation>
    </message>
    <message>
        <source>Brain Tissue Blood Supply Status</source>
        <translation>Estado del riego sanguíneo del tejido cerebral</translation>
    </message>
    <message>
        <source>Pepsin Secretion Coefficient</source>
        <translation>Coeficiente de secreción de pepsina</translation>
    </message>
    <message>
        <source>Gastric Peristalsis Function Coefficient</source>
        <translation>Coeficiente de la función peristáltica gástrica</translation>
    </message>
    <message>
        <source>Gastric Absorption Function Coefficient</source>
        <translation>Coeficiente de la función de absorción gástrica</translation>
    </message>
    <message>
        <source>Small Intestine Peristalsis Function Coefficient</source>
        <translation>Coeficiente de la función peristáltica del intestino delgado</translation>
    </message>
    <message>
        <source>Small Intestine Absorption Function Coefficient</source>
        <translation>Coeficiente de la función de absorción del intestino delgado</translation>
    </message>
    <message>
        <source>Protein Metabolism</source>
        <translation>Metabolismo de las proteínas</translation>
    </message>
    <message>
        <source>Energy Production Function</source>
        <translation>Función de producción de energía</translation>
    </message>
    <message>
        <source>Detoxification Function</source>
        <translation>Función de desintoxicación</translation>
    </message>
    <message>
        <source>Bile Secretion Function</source>
        <translation>Función de secreción biliar</translation>
    </message>
    <message>
        <source>Liver Fat Content</source>
        <translation>Contenido de grasa en el hígado</translation>
    </message>
    <message>
        <source>Serum Globulin (A/G)</source>
        <translation>Globulina sérica (A/G)</translation>
    </message>
    <message>
        <source>Total Bilirubin (TBIL)</source>
        <translation>Bilirrubina total (TBIL)</translation>
    </message>
    <message>
        <source>Alkaline Phosphatase (ALP)</source>
        <translation>Fosfatasa alcalina (ALP)</translation>
    </message>
    <message>
        <source>Serum Total Bile Acid (TBA)</source>
        <translation>Ácidos biliares totales en suero (TBA)</translation>
    </message>
    <message>
        <source>Bilirubin (DBIL)</source>
        <translation>Bilirrubina (DBIL)</translation>
    </message>
    <message>
        <source>Insulin</source>
        <translation>Insulina</translation>
    </message>
    <message>
        <source>Pancreatic Polypeptide (PP)</source>
        <translation>Polipéptido pancreático (PP)</translation>
    </message>
    <message>
        <source>Glucagon</source>
        <translation>Glucagón</translation>
    </message>
    <message>
        <source>Urobilinogen Index</source>
        <translation>Índice de urobilinógeno</translation>
    </message>
    <message>
        <source>Uric acid Index</source>
        <translation>Índice de ácido úrico</translation>
    </message>
    <message>
        <source>Blood urea nitrogen(BUN) Index</source>
        <translation>Índice de nitrógeno ureico en sangre (BUN)</translation>
    </message>
    <message>
        <source>Proteinuria Index</source>
        <translation>Índice de proteinuria</translation>
    </message>
    <message>
        <source>Vital Capacity VC</source>
        <translation>Capacidad vital VC</translation>
    </message>
    <message>
        <source>Total Lung Capacity TLC</source>
        <translation>Capacidad pulmonar total TLC</translation>
    </message>
    <message>
        <source>Airway Resistance RAM</source>
        <translation>Resistencia de las vías respiratorias RAM</translation>
    </message>
    <message>
        <source>Arterial Oxygen Content PaCO2</source>
        <translation>Contenido arterial de oxígeno PaCO2</translation>
    </message>
    <message>
        <source>Status of Brain Tissue Blood Supply</source>
        <translation>Estado del riego sanguíneo del tejido cerebral</translation>
    </message>
    <message>
        <source>Cerebral Arteriosclerosis</source>
        <translation>Arteriosclerosis cerebral</translation>
    </message>
    <message>
        <source>Functional Status of Cranial Nerve</source>
        <translation>Estado funcional de los nervios craneales</translation>
    </message>
    <message>
        <source>Sentiment Index</source>
        <translation>Índice emocional</translation>
    </message>
    <message>
        <source>Memory Index(ZS)</source>
        <translation>Índice de memoria (ZS)</translation>
    </message>
    <message>
        <source>Osteoclast Coefficient</source>
        <translation>Coeficiente de osteoclastos</translation>
    </message>
    <message>
        <source>Amount of Calcium Loss</source>
        <translation>Cantidad de pérdida de calcio</translation>
    </message>
    <message>
        <source>Degree of Bone Hyperplasia</source>
        <translation>Grado de hiperplasia ósea</translation>
    </message>
    <message>
        <source>Degree of Osteoporosis</source>
        <translation>Grado de osteoporosis</translation>
    </message>
    <message>
        <source>Bone Mineral Density</source>
        <translation>Densidad mineral ósea</translation>
    </message>
    <message>
        <source>Degree of Cervical Calcification</source>
        <translation>Grado de calcificación cervical</translation>
    </message>
    <message>
        <source>Degree of Lumbar Calcification</source>
        <translation>Grado de calcificación lumbar</translation>
    </message>
    <message>
        <source>Bone Hyperplasia Coefficient</source>
        <translation>Coeficiente de hiperplasia ósea</translation>
    </message>
    <message>
        <source>Osteoporosis Coefficient</source>
        <translation>Coeficiente de osteoporosis</translation>
    </message>
    <message>
        <source>Rheumatism Coefficient</source>
        <translation>Coeficiente de reumatismo</translation>
    </message>
    <message>
        <source>Coefficient of Insulin Secretion</source>
        <translation>Coeficiente de secreción de insulina</translation>
    </message>
    <message>
        <source>Blood Sugar Coefficient</source>
        <translation>Coeficiente de azúcar en sangre</translation>
    </message>
    <message>
        <source>Urine Sugar Coefficient</source>
        <translation>Coeficiente de azúcar en orina</translation>
    </message>
    <message>
        <source>Response Ability</source>
        <translation>Capacidad de reacción</translation>
    </message>
    <message>
        <source>Mental Power</source>
        <translation>Energía mental</translation>
    </message>
    <message>
        <source>Water Shortage</source>
        <translation>Falta de agua</translation>
    </message>
    <message>
        <source>Hypoxia</source>
        <translation>Hipoxia</translation>
    </message>
    <message>
        <source>PH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>Heavy Metal</source>
        <translation>Metales pesados</translation>
    </message>
    <message>
        <source>Stimulating Beverage</source>
        <translation>Bebidas estimulantes</translation>
    </message>
    <message>
        <source>Electromagnetic Radiation</source>
        <translation>Radiación electromagnética</translation>
    </message>
    <message>
        <source>Tobacco / Nicotine</source>
        <translation>Tabaco / nicotina</translation>
    </message>
    <message>
        <source>Toxic Pesticide Residue</source>
        <translation>Residuos de pesticidas tóxicos</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Calcio</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Hierro</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zinc</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>Selenio</translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation>Fósforo</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Potasio</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnesio</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cobre</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Cobalto</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Manganeso</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>Yodo</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Níquel</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>Flúor</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>Molibdeno</translation>
    </message>
    <message>
        <source>Vanadium</source>
        <translation>Vanadio</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>Estaño</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Silicio</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>Estroncio</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>Boro</translation>
    </message>
    <message>
        <source>Degree of Prostatic Hyperplasia</source>
        <translation>Grado de hiperplasia prostática</translation>
    </message>
    <message>
        <source>Degree of Prostatic Calcification</source>
        <translation>Grado de calcificación prostática</translation>
    </message>
    <message>
        <source>Prostatitis Syndrome</source>
        <translation>Síndrome de prostatitis</translation>
    </message>
    <message>
        <source>Testosterone</source>
        <translation>Testosterona</translation>
    </message>
    <message>
        <source>Gonadotropin</source>
        <translation>Gonadotropina</translation>
    </message>
    <message>
        <source>Erection Transmitter</source>
        <translation>Transmisor de la erección</translation>
    </message>
    <message>
        <source>Female Hormone</source>
        <translation>Hormona femenina</translation>
    </message>
    <message>
        <source>Prolactin</source>
        <translation>Prolactina</translation>
    </message>
    <message>
        <source>Progesterone</source>
        <translation>Progesterona</translation>
    </message>
    <message>
        <source>Vaginitis coefficient</source>
        <translation>Coeficiente de vaginitis</translation>
    </message>
    <message>
        <source>PID coefficient</source>
        <translation>Coeficiente de EPI</translation>
    </message>
    <message>
        <source>Appendicitis coefficient</source>
        <translation>Coeficiente de anexitis</translation>
    </message>
    <message>
        <source>Cervicitis coefficient</source>
        <translation>Coeficiente de cervicitis</translation>
    </message>
    <message>
        <source>Ovarian cyst coefficient</source>
        <translation>Coeficiente de quiste ovárico</translation>
    </message>
    <message>
        <source>Skin Free Radical Index</source>
        <translation>Índice de radicales libres de la piel</translation>
    </message>
    <message>
        <source>Skin Collagen Index</source>
        <translation>Índice de colágeno de la piel</translation>
    </message>
    <message>
        <source>Skin Grease Index</source>
        <translation>Índice de grasa de la piel</translation>
    </message>
    <message>
        <source>Skin Immunity Index</source>
        <translation>Índice de inmunidad de la piel</translation>
    </message>
    <message>
        <source>Skin Moisture Index</source>
        <translation>Índice de hidratación de la piel</translation>
    </message>
    <message>
        <source>Skin Moisture Loss</source>
        <translation>Pérdida de hidratación de la piel</translation>
    </message>
    <message>
        <source>Skin Red Blood Trace Index</source>
        <translation>Índice de rojeces de la piel</translation>
    </message>
    <message>
        <source>Skin Elasticity Index</source>
        <translation>Índice de elasticidad de la piel</translation>
    </message>
    <message>
        <source>Skin Melanin Index</source>
        <translation>Índice de melanina de la piel</translation>
    </message>
    <message>
        <source>Skin Horniness Index</source>
        <translation>Índice de capa córnea de la piel</translation>
    </message>
    <message>
        <source>Thyroid secretion index</source>
        <translation>Índice de secreción tiroidea</translation>
    </message>
    <message>
        <source>Parathyroid hormone secretion index</source>
        <translation>Índice de secreción de hormona paratiroidea</translation>
    </message>
    <message>
        <source>Adrenal glands Index</source>
        <translation>Índice de las glándulas suprarrenales</translation>
    </message>
    <message>
        <source>Pituitary secretion index</source>
        <translation>Índice de secreción hipofisaria</translation>
    </message>
    <message>
        <source>Pineal secretion index</source>
        <translation>Índice de secreción de la glándula pineal</translation>
    </message>
    <message>
        <source>Thymus gland secretion index</source>
        <translation>Índice de secreción del timo</translation>
    </message>
    <message>
        <source>Gland secretion index</source>
        <translation>Índice de secreción glandular</translation>
    </message>
    <message>
        <source>Lymph node Index</source>
        <translation>Índice de los ganglios linfáticos</translation>
    </message>
    <message>
        <source>Tonsil immune Index</source>
        <translation>Índice inmunitario de las amígdalas</translation>
    </message>
    <message>
        <source>Bone marrow Index</source>
        <translation>Índice de la médula ósea</translation>
    </message>
    <message>
        <source>Spleen index</source>
        <translation>Índice del bazo</translation>
    </message>
    <message>
        <source>Thymus index</source>
        <translation>Índice del timo</translation>
    </message>
    <message>
        <source>Immunoglobulin index</source>
        <translation>Índice de inmunoglobulinas</translation>
    </message>
    <message>
        <source>Respiratory immune Index</source>
        <translation>Índice inmunitario respiratorio</translation>
    </message>
    <message>
        <source>Gastrointestinal immune Index</source>
        <translation>Índice inmunitario gastrointestinal</translation>
    </message>
    <message>
        <source>Mucosa immune Index</source>
        <translation>Índice inmunitario de las mucosas</translation>
    </message>
    <message>
        <source>Hyperplasia of mammary glands coefficient</source>
        <translation>Coeficiente de hiperplasia de las glándulas mamarias</translation>
    </message>
    <message>
        <source>Acute mastitis coefficient</source>
        <translation>Coeficiente de mastitis aguda</translation>
    </message>
    <message>
        <source>Chronic mastitis coefficient</source>
        <translation>Coeficiente de mastitis crónica</translation>
    </message>
    <message>
        <source>Endocrine dyscrasia coefficient</source>
        <translation>Coeficiente de desequilibrio endocrino</translation>
    </message>
    <message>
        <source>Fibroadenoma of breast coefficient</source>
        <translation>Coeficiente de fibroadenoma mamario</translation>
    </message>
    <message>
        <source>Vitamin A</source>
        <translation>Vitamina A</translation>
    </message>
    <message>
        <source>Vitamin B1</source>
        <translation>Vitamina B1</translation>
    </message>
    <message>
        <source>Vitamin B2</source>
        <translation>Vitamina B2</translation>
    </message>
    <message>
        <source>Vitamin B3</source>
        <translation>Vitamina B3</translation>
    </message>
    <message>
        <source>Vitamin B6</source>
        <translation>Vitamina B6</translation>
    </message>
    <message>
        <source>Vitamin B12</source>
        <translation>Vitamina B12</translation>
    </message>
    <message>
        <source>Vitamin C</source>
        <translation>Vitamina C</translation>
    </message>
    <message>
        <source>Vitamin D3</source>
        <translation>Vitamina D3</translation>
    </message>
    <message>
        <source>Vitamin E</source>
        <translation>Vitamina E</translation>
    </message>
    <message>
        <source>Vitamin K</source>
        <translation>Vitamina K</translation>
    </message>
    <message>
        <source>Lysine</source>
        <translation>Lisina</translation>
    </message>
    <message>
        <source>Tryptophan</source>
        <translation>Triptófano</translation>
    </message>
    <message>
        <source>Phenylalanine</source>
        <translation>Fenilalanina</translation>
    </message>
    <message>
        <source>Methionine</source>
        <translation>Metionina</translation>
    </message>
    <message>
        <source>Threonine</source>
        <translation>Treonina</translation>
    </message>
    <message>
        <source>Isoleucine</source>
        <translation>Isoleucina</translation>
    </message>
    <message>
        <source>Leucine</source>
        <translation>Leucina</translation>
    </message>
    <message>
        <source>Valine</source>
        <translation>Valina</translation>
    </message>
    <message>
        <source>Histidine</source>
        <translation>Histidina</translation>
    </message>
    <message>
        <source>Arginine</source>
        <translation>Arginina</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Plomo</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Cadmio</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>Cromo</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>Arsénico</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>Antimonio</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>Talio</translation>
    </message>
    <message>
        <source>Bacterial allergy</source>
        <translation>Alergia bacteriana</translation>
    </message>
    <message>
        <source>Antibiotics</source>
        <translation>Antibióticos</translation>
    </message>
    <message>
        <source>Heterologous serum</source>
        <translation>Suero heterólogo</translation>
    </message>
    <message>
        <source>Cain mixture</source>
        <translation>Mezcla de caínas</translation>
    </message>
    <message>
        <source>Epoxy</source>
        <translation>Epoxi</translation>
    </message>
    <message>
        <source>Quinoline mix</source>
        <translation>Mezcla de quinolinas</translation>
    </message>
    <message>
        <source>Microbial infection</source>
        <translation>Infección microbiana</translation>
    </message>
    <message>
        <source>Ionizing radiation</source>
        <translation>Radiación ionizante</translation>
    </message>
    <message>
        <source>Potassium dichromate</source>
        <translation>Dicromato de potasio</translation>
    </message>
    <message>
        <source>Kaba mixture</source>
        <translation>Mezcla carba</translation>
    </message>
    <message>
        <source>Animal hair</source>
        <translation>Pelo de animales</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Pintura</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>Radiación UV</translation>
    </message>
    <message>
        <source>Formaldehyde</source>
        <translation>Formaldehído</translation>
    </message>
    <message>
        <source>Lanolin alcohol</source>
        <translation>Alcoholes de lanolina</translation>
    </message>
    <message>
        <source>Chloride</source>
        <translation>Cloruro</translation>
    </message>
    <message>
        <source>Orbicularis muscle hypertrophy (eye index)</source>
        <translation>Hipertrofia del músculo orbicular (índice ocular)</translation>
    </message>
    <message>
        <source>Collagen wrinkle eye</source>
        <translation>Arrugas oculares por colágeno</translation>
    </message>
    <message>
        <source>Skin pigmentation (dark circles index)</source>
        <translation>Pigmentación de la piel (índice de ojeras)</translation>
    </message>
    <message>
        <source>Lymphatic obstruction</source>
        <translation>Obstrucción linfática</translation>
    </message>
    <message>
        <source>Relaxation under the vertical</source>
        <translation>Flacidez bajo los ojos</translation>
    </message>
    <message>
        <source>Edema</source>
        <translation>Edema</translation>
    </message>
    <message>
        <source>Eye cell activity</source>
        <translation>Actividad celular ocular</translation>
    </message>
    <message>
        <source>Visual fatigue</source>
        <translation>Fatiga visual</translation>
    </message>
    <message>
        <source>Tolerance function</source>
        <translation>Tolerancia a la glucosa</translation>
    </message>
    <message>
        <source>Lipid metabolism</source>
        <translation>Metabolismo de los lípidos</translation>
    </message>
    <message>
        <source>Brown adipose tissue function</source>
        <translation>Función del tejido adiposo pardo</translation>
    </message>
    <message>
        <source>Sleep Apnea</source>
        <translation>Apnea del sueño</translation>
    </message>
    <message>
        <source>High insulin</source>
        <translation>Insulina elevada</translation>
    </message>
    <message>
        <source>Bone alkaline phosphatase</source>
        <translation>Fosfatasa alcalina ósea</translation>
    </message>
    <message>
        <source>Osteocalcin</source>
        <translation>Osteocalcina</translation>
    </message>
    <message>
        <source>Status of long bone healing</source>
        <translation>Estado de consolidación de los huesos largos</translation>
    </message>
    <message>
        <source>Short bone cartilage healing situation</source>
        <translation>Estado de consolidación del cartílago de los huesos cortos</translation>
    </message>
    <message>
        <source>Epiphyseal line</source>
        <translation>Línea epifisaria</translation>
    </message>
    <message>
        <source>Nicotinamide</source>
        <translation>Nicotinamida</translation>
    </message>
    <message>
        <source>Biotin</source>
        <translation>Biotina</translation>
    </message>
    <message>
        <source>Pantothenic acid</source>
        <translation>Ácido pantoténico</translation>
    </message>
    <message>
        <source>Folic acid</source>
        <translation>Ácido fólico</translation>
    </message>
    <message>
        <source>Coenzyme Q10</source>
        <translation>Coenzima Q10</translation>
    </message>
    <message>
        <source>Glutathione</source>
        <translation>Glutatión</translation>
    </message>
    <message>
        <source>Semen volume</source>
        <translation>Volumen de semen</translation>
    </message>
    <message>
        <source>Liquefying time</source>
        <translation>Tiempo de licuefacción</translation>
    </message>
    <message>
        <source>Number of sperms</source>
        <translation>Número de espermatozoides</translation>
    </message>
    <message>
        <source>Sperm motility rate</source>
        <translation>Tasa de motilidad espermática</translation>
    </message>
    <message>
        <source>Beta hormone</source>
        <translation>Hormona beta</translation>
    </message>
    <message>
        <source>Reflect protein</source>
        <translation>Proteína C reactiva</translation>
    </message>
    <message>
        <source>Fibrinogen</source>
        <translation>Fibrinógeno</translation>
    </message>
    <message>
        <source>Sedimentation rate</source>
        <translation>Velocidad de sedimentación</translation>
    </message>
    <message>
        <source>Blood viscosity</source>
        <translation>Viscosidad sanguínea</translation>
    </message>
    <message>
        <source>Total cholesterol(TC)</source>
        <translation>Colesterol total (TC)</translation>
    </message>
    <message>
        <source>Triglyceride(TG)</source>
        <translation>Triglicéridos (TG)</translation>
    </message>
    <message>
        <source>High-density lipoprotein(HDL-C)</source>
        <translation>Lipoproteínas de alta densidad (HDL-C)</translation>
    </message>
    <message>
        <source>Low-density lipoprotein(LDL-C)</source>
        <translation>Lipoproteínas de baja densidad (LDL-C)</translation>
    </message>
    <message>
        <source>Meutral fat(MB)</source>
        <translation>Grasa neutra (MB)</translation>
    </message>
    <message>
        <source>Circulating immune complex(CIC)</source>
        <translation>Complejos inmunitarios circulantes (CIC)</translation>
    </message>
    <message>
        <source>Hand Tai Yin Lung Meridian</source>
        <translation>Meridiano del Pulmón Tai Yin de la mano</translation>
    </message>
    <message>
        <source>Hand Yangming Large Intestine Meridian</source>
        <translation>Meridiano del Intestino Grueso Yang Ming de la mano</translation>
    </message>
    <message>
        <source>Foot Yangming Stomach Meridian</source>
        <translation>Meridiano del Estómago Yang Ming del pie</translation>
    </message>
    <message>
        <source>Foot Tai Yin Lung Meridian</source>
        <translation>Meridiano del Bazo Tai Yin del pie</translation>
    </message>
    <message>
        <source>Hand Shao Yin Heart Sutra</source>
        <translation>Meridiano del Corazón Shao Yin de la mano</translation>
    </message>
    <message>
        <source>Hand the small intestine by the sun</source>
        <translation>Meridiano del Intestino Delgado Tai Yang de la mano</translation>
    </message>
    <message>
        <source>Bladder full sun</source>
        <translation>Meridiano de la Vejiga Tai Yang del pie</translation>
    </message>
    <message>
        <source>Foot Shao Yin Kidney</source>
        <translation>Meridiano del Riñón Shao Yin del pie</translation>
    </message>
    <message>
        <source>Pericardium by</source>
        <translation>Meridiano del Pericardio Jue Yin de la mano</translation>
    </message>
    <message>
        <source>Hand-Shaoyang triple burner</source>
        <translation>Meridiano del Triple Calentador Shao Yang de la mano</translation>
    </message>
    <message>
        <source>Foot Gallbladder</source>
        <translation>Meridiano de la Vesícula Biliar Shao Yang del pie</translation>
    </message>
    <message>
        <source>Foot Jue Yin Liver</source>
        <translation>Meridiano del Hígado Jue Yin del pie</translation>
    </message>
    <message>
        <source>Jen mai</source>
        <translation>Vaso de la Concepción (Ren Mai)</translation>
    </message>
    <message>
        <source>Governor meridian</source>
        <translation>Vaso Gobernador (Du Mai)</translation>
    </message>
    <message>
        <source>Vital meridian</source>
        <translation>Vaso Penetrante (Chong Mai)</translation>
    </message>
    <message>
        <source>Tai mai</source>
        <translation>Vaso Cinturón (Dai Mai)</translation>
    </message>
    <message>
        <source>Stroke index</source>
        <translation>Índice sistólico</translation>
    </message>
    <message>
        <source>Stroke volume(SV)</source>
        <translation>Volumen sistólico (SV)</translation>
    </message>
    <message>
        <source>Heart peripheral resistance(TRR)</source>
        <translation>Resistencia periférica cardíaca (TRR)</translation>
    </message>
    <message>
        <source>Vascular resistance</source>
        <translation>Resistencia vascular</translation>
    </message>
    <message>
        <source>Blood vessel elasticity(AC)</source>
        <translation>Elasticidad de los vasos sanguíneos (AC)</translation>
    </message>
    <message>
        <source>Pulse wave coefficient K</source>
        <translation>Coeficiente de onda de pulso K</translation>
    </message>
    <message>
        <source>Cerebrovascular blood oxygen saturation(Sa)</source>
        <translation>Saturación de oxígeno en sangre cerebrovascular (Sa)</translation>
    </message>
    <message>
        <source>Cerebrovascular blood oxygen volume(CaCO2)</source>
        <translation>Contenido de oxígeno en sangre cerebrovascular (CaCO2)</translation>
    </message>
    <message>
        <source>Cerebrovascular blood oxygen presure(PaO2)</source>
        <translation>Presión de oxígeno en sangre cerebrovascular (PaO2)</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Ojos</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dientes</translation>
    </message>
    <message>
        <source>Hair and skin</source>
        <translation>Cabello y piel</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Sistema endocrino</translation>
    </message>
    <message>
        <source>Circulatory system</source>
        <translation>Sistema circulatorio</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Sistema digestivo</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistema inmunitario</translation>
    </message>
    <message>
        <source>Motion systems</source>
        <translation>Aparato locomotor</translation>
    </message>
    <message>
        <source>Muscle Tissue</source>
        <translation>Tejido muscular</translation>
    </message>
    <message>
        <source>Fat Metabolism</source>
        <translation>Metabolismo de las grasas</translation>
    </message>
    <message>
        <source>Detoxification and metabolism</source>
        <translation>Desintoxicación y metabolismo</translation>
    </message>
    <message>
        <source>Reproductive system</source>
        <translation>Aparato reproductor</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistema nervioso</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Esqueleto</translation>
    </message>
    <message>
        <source>Large intestine peristalsis function coefficient</source>
        <translation>Coeficiente de la función peristáltica del intestino grueso</translation>
    </message>
    <message>
        <source>Colonic absorption coefficient</source>
        <translation>Coeficiente de absorción del colon</translation>
    </message>
    <message>
        <source>Intestinal bacteria coefficient</source>
        <translation>Coeficiente de bacterias intestinales</translation>
    </message>
    <message>
        <source>Intraluminal pressure coefficient</source>
        <translation>Coeficiente de presión intraluminal</translation>
    </message>
    <message>
        <source>Free thyroxine (FT4)</source>
        <translation>Tiroxina libre (FT4)</translation>
    </message>
    <message>
        <source>Thyroglobulin</source>
        <translation>Tiroglobulina</translation>
    </message>
    <message>
        <source>Anti-thyroglobulin antibodies</source>
        <translation>Anticuerpos antitiroglobulina</translation>
    </message>
    <message>
        <source>Three triiodothyronine (T3)</source>
        <translation>Triyodotironina (T3)</translation>
    </message>
    <message>
        <source>An oxygen-hydroxy phenyl ethanol</source>
        <translation>Oxihidroxifeniletanol</translation>
    </message>
    <message>
        <source>GE neurotransmitters</source>
        <translation>Neurotransmisores GE</translation>
    </message>
    <message>
        <source>Vanilloid</source>
        <translation>Vanilloide</translation>
    </message>
    <message>
        <source>Creatine hormone</source>
        <translation>Hormona de creatina</translation>
    </message>
    <message>
        <source>Lumbar Fiber Protruding Dimension</source>
        <translation>Grado de protrusión de las fibras lumbares</translation>
    </message>
    <message>
        <source>No Direction</source>
        <translation>Sin dirección</translation>
    </message>
    <message>
        <source>Adhesion Degree of Shoulder Muscle</source>
        <translation>Grado de adherencia de los músculos del hombro</translation>
    </message>
    <message>
        <source>Limbs Circulation Limit</source>
        <translation>Límite de circulación en las extremidades</translation>
    </message>
    <message>
        <source>Age of Ligament</source>
        <translation>Edad de los ligamentos</translation>
    </message>
    <message>
        <source>Normal(-)</source>
        <translation>Normal(-)</translation>
    </message>
    <message>
        <source>Mildly Abnormal(+)</source>
        <translation>Levemente anormal(+)</translation>
    </message>
    <message>
        <source>Moderately Abnormal(++)</source>
        <translation>Moderadamente anormal(++)</translation>
    </message>
    <message>
        <source>Severely Abnormal(+++)</source>
        <translation>Gravemente anormal(+++)</translation>
    </message>
    <message>
        <source>Health Scope</source>
        <translation>Rango saludable</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Disminución</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Aumento</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Ácido</translation>
    </message>
    <message>
        <source>Alkaline</source>
        <translation>Alcalino</translation>
    </message>
    <message>
        <source>Comprehensive Report Card</source>
        <translation>Ficha del informe global</translation>
    </message>
    <message>
        <source>Blood viscosity describes how thick and sticky the blood is, that is how strongly it resists flowing through the vessels.</source>
        <translation>La viscosidad sanguínea describe lo espesa y pegajosa que es la sangre, es decir, con qué fuerza se resiste a fluir por los vasos.</translation>
    </message>
    <message>
        <source>Cholesterol crystals are solid particles that can form when cholesterol comes out of solution; the term is used for fatty deposits in and along the vessel walls.</source>
        <translation>Los cristales de colesterol son partículas sólidas que pueden formarse cuando el colesterol deja de estar disuelto; el término se usa para los depósitos grasos en las paredes de los vasos y a lo largo de ellas.</translation>
    </message>
    <message>
        <source>Blood fat is a general name for the fatty substances carried in the blood, mainly cholesterol and triglycerides, which the body uses for energy and to build cells.</source>
        <translation>Grasa en sangre es un nombre general para las sustancias grasas que transporta la sangre, sobre todo el colesterol y los triglicéridos, que el cuerpo usa como fuente de energía y para formar células.</translation>
    </message>
    <message>
        <source>Vascular resistance is the opposition that the blood vessels offer to the flow of blood; it depends mainly on the width of the small arteries.</source>
        <translation>La resistencia vascular es la oposición que ofrecen los vasos sanguíneos al flujo de la sangre; depende sobre todo del calibre de las arterias pequeñas.</translation>
    </message>
    <message>
        <source>Vascular elasticity is the ability of the vessel walls to stretch with each heartbeat and return to their shape, which smooths the flow of blood.</source>
        <translation>La elasticidad vascular es la capacidad de las paredes de los vasos para distenderse con cada latido y recuperar su forma, lo que suaviza el flujo de la sangre.</translation>
    </message>
    <message>
        <source>Myocardial blood demand is the amount of blood that the heart muscle itself needs for its work; it rises with heart rate and effort.</source>
        <translation>La demanda de sangre del miocardio es la cantidad de sangre que el propio músculo cardíaco necesita para su trabajo; aumenta con la frecuencia cardíaca y el esfuerzo.</translation>
    </message>
    <message>
        <source>Myocardial blood perfusion volume is the amount of blood that reaches the heart muscle through the coronary arteries in a given time.</source>
        <translation>El volumen de perfusión sanguínea del miocardio es la cantidad de sangre que llega al músculo cardíaco a través de las arterias coronarias en un tiempo determinado.</translation>
    </message>
    <message>
        <source>Myocardial oxygen consumption is the amount of oxygen that the heart muscle uses; it follows the workload of the heart.</source>
        <translation>El consumo de oxígeno del miocardio es la cantidad de oxígeno que utiliza el músculo cardíaco; sigue la carga de trabajo del corazón.</translation>
    </message>
    <message>
        <source>Stroke volume is the amount of blood that the left ventricle pumps out with each beat.</source>
        <translation>El volumen sistólico es la cantidad de sangre que el ventrículo izquierdo bombea en cada latido.</translation>
    </message>
    <message>
        <source>Left ventricular ejection impedance is the total opposition that the left ventricle has to overcome when it pushes blood into the aorta.</source>
        <translation>La impedancia de eyección del ventrículo izquierdo es la oposición total que el ventrículo izquierdo debe superar al impulsar la sangre hacia la aorta.</translation>
    </message>
    <message>
        <source>Left ventricular effective pump power is the useful work that the left ventricle does in moving blood into the circulation.</source>
        <translation>La potencia de bombeo efectiva del ventrículo izquierdo es el trabajo útil que realiza el ventrículo izquierdo al mover la sangre hacia la circulación.</translation>
    </message>
    <message>
        <source>Coronary artery elasticity is the ability of the arteries that supply the heart muscle to widen and recoil with the flow of blood.</source>
        <translation>La elasticidad de las arterias coronarias es la capacidad de las arterias que irrigan el músculo cardíaco para ensancharse y recuperarse con el flujo de la sangre.</translation>
    </message>
    <message>
        <source>Coronary perfusion pressure is the pressure difference that drives blood through the coronary arteries into the heart muscle, mainly while the heart relaxes between beats.</source>
        <translation>La presión de perfusión coronaria es la diferencia de presión que impulsa la sangre a través de las arterias coronarias hacia el músculo cardíaco, sobre todo mientras el corazón se relaja entre latidos.</translation>
    </message>
    <message>
        <source>Cerebral blood vessel elasticity is the ability of the vessels of the brain to stretch and recoil, which helps to keep the blood flow of the brain steady.</source>
        <translation>La elasticidad de los vasos sanguíneos cerebrales es la capacidad de los vasos del cerebro para distenderse y recuperarse, lo que ayuda a mantener estable el flujo sanguíneo cerebral.</translation>
    </message>
    <message>
        <source>Brain tissue blood supply status describes how well blood, and with it oxygen and nutrients, reaches the tissue of the brain.</source>
        <translation>El estado del riego sanguíneo del tejido cerebral describe en qué medida la sangre, y con ella el oxígeno y los nutrientes, llega al tejido del cerebro.</translation>
    </message>
    <message>
        <source>Pepsin is a digestive enzyme made in the stomach that starts the breakdown of protein; this coefficient refers to the level of its secretion.</source>
        <translation>La pepsina es una enzima digestiva producida en el estómago que inicia la descomposición de las proteínas; este coeficiente se refiere al nivel de su secreción.</translation>
    </message>
    <message>
        <source>Gastric peristalsis is the wave-like movement of the stomach wall that mixes food with the digestive juices and moves it onward.</source>
        <translation>La peristalsis gástrica es el movimiento ondulante de la pared del estómago que mezcla los alimentos con los jugos digestivos y los hace avanzar.</translation>
    </message>
    <message>
        <source>Gastric absorption refers to the small share of substances, such as water and some salts, that pass into the body through the lining of the stomach.</source>
        <translation>La absorción gástrica se refiere a la pequeña parte de sustancias, como el agua y algunas sales, que pasan al organismo a través del revestimiento del estómago.</translation>
    </message>
    <message>
        <source>Small intestine peristalsis is the rhythmic muscle movement that pushes digested food along the small intestine.</source>
        <translation>La peristalsis del intestino delgado es el movimiento muscular rítmico que empuja los alimentos digeridos a lo largo del intestino delgado.</translation>
    </message>
    <message>
        <source>Small intestine absorption is the uptake of nutrients from digested food through the lining of the small intestine, where most absorption takes place.</source>
        <translation>La absorción del intestino delgado es la captación de nutrientes de los alimentos digeridos a través del revestimiento del intestino delgado, donde tiene lugar la mayor parte de la absorción.</translation>
    </message>
    <message>
        <source>Protein metabolism covers how the body breaks down the proteins of food and builds its own proteins; the liver makes many of the proteins found in the blood.</source>
        <translation>El metabolismo de las proteínas abarca cómo el cuerpo descompone las proteínas de los alimentos y fabrica sus propias proteínas; el hígado produce muchas de las proteínas presentes en la sangre.</translation>
    </message>
    <message>
        <source>Energy production refers to the part the liver plays in storing sugar as glycogen and releasing it again to keep the body supplied with energy.</source>
        <translation>La producción de energía se refiere al papel del hígado en el almacenamiento del azúcar como glucógeno y en su liberación para mantener al cuerpo abastecido de energía.</translation>
    </message>
    <message>
        <source>Detoxification is the work of the liver in changing unwanted substances, from medicines to waste products, into forms that the body can remove.</source>
        <translation>La desintoxicación es el trabajo del hígado de transformar sustancias no deseadas, desde medicamentos hasta productos de desecho, en formas que el cuerpo puede eliminar.</translation>
    </message>
    <message>
        <source>Bile is a fluid made by the liver and stored in the gallbladder; it helps to digest and absorb fats.</source>
        <translation>La bilis es un líquido producido por el hígado y almacenado en la vesícula biliar; ayuda a digerir y absorber las grasas.</translation>
    </message>
    <message>
        <source>Liver fat content describes how much fat is stored in the liver cells; a small amount is usual.</source>
        <translation>El contenido de grasa en el hígado describe cuánta grasa se almacena en las células hepáticas; una pequeña cantidad es habitual.</translation>
    </message>
    <message>
        <source>Insulin is a hormone made by the pancreas that helps the cells take up sugar from the blood, which lowers the blood sugar level.</source>
        <translation>La insulina es una hormona producida por el páncreas que ayuda a las células a captar el azúcar de la sangre, lo que reduce el nivel de azúcar en sangre.</translation>
    </message>
    <message>
        <source>Pancreatic polypeptide is a hormone that the pancreas releases after meals; it takes part in regulating digestive secretions and appetite.</source>
        <translation>El polipéptido pancreático es una hormona que el páncreas libera después de las comidas; participa en la regulación de las secreciones digestivas y del apetito.</translation>
    </message>
    <message>
        <source>Glucagon is a hormone made by the pancreas that raises the blood sugar level, mainly by prompting the liver to release stored sugar.</source>
        <translation>El glucagón es una hormona producida por el páncreas que eleva el nivel de azúcar en sangre, sobre todo haciendo que el hígado libere el azúcar almacenado.</translation>
    </message>
    <message>
        <source>Urobilinogen is formed from bilirubin in the intestine; part of it returns to the blood and is passed in the urine.</source>
        <translation>El urobilinógeno se forma a partir de la bilirrubina en el intestino; una parte vuelve a la sangre y se elimina con la orina.</translation>
    </message>
    <message>
        <source>Uric acid is a waste product formed when the body breaks down purines, substances found in cells and in many foods; the kidneys remove most of it.</source>
        <translation>El ácido úrico es un producto de desecho que se forma cuando el cuerpo descompone las purinas, sustancias presentes en las células y en muchos alimentos; los riñones eliminan la mayor parte.</translation>
    </message>
    <message>
        <source>Blood urea nitrogen is the nitrogen in the blood that comes from urea, a waste product of protein breakdown that the kidneys filter out.</source>
        <translation>El nitrógeno ureico en sangre es el nitrógeno de la sangre que procede de la urea, un producto de desecho de la descomposición de las proteínas que filtran los riñones.</translation>
    </message>
    <message>
        <source>Proteinuria means protein in the urine; the kidneys normally keep almost all protein in the blood.</source>
        <translation>Proteinuria significa proteínas en la orina; normalmente los riñones retienen en la sangre casi todas las proteínas.</translation>
    </message>
    <message>
        <source>This term describes how well blood reaches the tissue of the brain and supplies it with oxygen and nutrients.</source>
        <translation>Este término describe en qué medida la sangre llega al tejido del cerebro y le aporta oxígeno y nutrientes.</translation>
    </message>
    <message>
        <source>Cerebral arteriosclerosis is a thickening and stiffening of the walls of the arteries that supply the brain.</source>
        <translation>La arteriosclerosis cerebral es un engrosamiento y endurecimiento de las paredes de las arterias que irrigan el cerebro.</translation>
    </message>
    <message>
        <source>The cranial nerves are the twelve pairs of nerves that leave the brain directly and serve the senses and the muscles of the head and neck.</source>
        <translation>Los nervios craneales son los doce pares de nervios que salen directamente del cerebro y sirven a los sentidos y a los músculos de la cabeza y el cuello.</translation>
    </message>
    <message>
        <source>The sentiment index is a general term for emotional state and mood.</source>
        <translation>El índice emocional es un término general para el estado emocional y el estado de ánimo.</translation>
    </message>
    <message>
        <source>The memory index is a general term for the ability to take in, keep and recall information.</source>
        <translation>El índice de memoria es un término general para la capacidad de captar, retener y recordar información.</translation>
    </message>
    <message>
        <source>Osteoclasts are the cells that break down old bone tissue so that it can be replaced; this coefficient refers to their activity.</source>
        <translation>Los osteoclastos son las células que descomponen el tejido óseo viejo para que pueda sustituirse; este coeficiente se refiere a su actividad.</translation>
    </message>
    <message>
        <source>Calcium loss refers to calcium leaving the bones faster than it is laid down.</source>
        <translation>La pérdida de calcio se refiere a que el calcio sale de los huesos más deprisa de lo que se deposita.</translation>
    </message>
    <message>
        <source>Bone hyperplasia is the growth of extra bone, often as bony spurs at the edges of joints.</source>
        <translation>La hiperplasia ósea es el crecimiento de hueso adicional, a menudo en forma de espolones óseos en los bordes de las articulaciones.</translation>
    </message>
    <message>
        <source>Osteoporosis is a loss of bone mass and strength that makes the bones thinner and more fragile.</source>
        <translation>La osteoporosis es una pérdida de masa y resistencia ósea que hace los huesos más delgados y frágiles.</translation>
    </message>
    <message>
        <source>Bone mineral density is the amount of mineral, mainly calcium, in a given volume of bone; it is a general sign of bone strength.</source>
        <translation>La densidad mineral ósea es la cantidad de minerales, sobre todo calcio, en un volumen determinado de hueso; es un indicador general de la resistencia ósea.</translation>
    </message>
    <message>
        <source>Cervical calcification is the deposit of calcium in the soft tissues of the neck part of the spine, such as its ligaments and discs.</source>
        <translation>La calcificación cervical es el depósito de calcio en los tejidos blandos de la parte cervical de la columna, como sus ligamentos y discos.</translation>
    </message>
    <message>
        <source>Lumbar calcification is the deposit of calcium in the soft tissues of the lower part of the spine.</source>
        <translation>La calcificación lumbar es el depósito de calcio en los tejidos blandos de la parte inferior de la columna.</translation>
    </message>
    <message>
        <source>This coefficient refers to the growth of extra bone at the edges of joints and vertebrae.</source>
        <translation>Este coeficiente se refiere al crecimiento de hueso adicional en los bordes de las articulaciones y las vértebras.</translation>
    </message>
    <message>
        <source>This coefficient refers to the loss of bone mass and strength that makes the bones more fragile.</source>
        <translation>Este coeficiente se refiere a la pérdida de masa y resistencia ósea que hace los huesos más frágiles.</translation>
    </message>
    <message>
        <source>Rheumatism is a general term for aches, stiffness and swelling of the joints, the muscles and the connective tissue.</source>
        <translation>Reumatismo es un término general para los dolores, la rigidez y la hinchazón de las articulaciones, los músculos y el tejido conjuntivo.</translation>
    </message>
    <message>
        <source>Insulin secretion is the release of insulin by the pancreas, mainly in answer to a rise of the blood sugar after a meal.</source>
        <translation>La secreción de insulina es la liberación de insulina por el páncreas, sobre todo en respuesta al aumento del azúcar en sangre después de una comida.</translation>
    </message>
    <message>
        <source>Blood sugar is the glucose carried in the blood, the main source of energy of the body; hormones keep it within a narrow range.</source>
        <translation>El azúcar en sangre es la glucosa que transporta la sangre, la principal fuente de energía del cuerpo; las hormonas la mantienen dentro de un rango estrecho.</translation>
    </message>
    <message>
        <source>Urine sugar is glucose passed in the urine; the kidneys normally return nearly all glucose to the blood.</source>
        <translation>El azúcar en orina es la glucosa que se elimina con la orina; normalmente los riñones devuelven a la sangre casi toda la glucosa.</translation>
    </message>
    <message>
        <source>Response ability is a general term for how quickly and accurately a person reacts to what they see, hear or feel.</source>
        <translation>La capacidad de reacción es un término general para la rapidez y precisión con que una persona reacciona a lo que ve, oye o siente.</translation>
    </message>
    <message>
        <source>Mental power is a general term for mental energy, concentration and the capacity for sustained mental work.</source>
        <translation>La energía mental es un término general para el vigor mental, la concentración y la capacidad de realizar un trabajo mental sostenido.</translation>
    </message>
    <message>
        <source>Water shortage refers to the body holding less water than it needs; water makes up more than half of the body weight.</source>
        <translation>La falta de agua se refiere a que el cuerpo contiene menos agua de la que necesita; el agua constituye más de la mitad del peso corporal.</translation>
    </message>
    <message>
        <source>Hypoxia means that the tissues of the body receive less oxygen than they need.</source>
        <translation>Hipoxia significa que los tejidos del cuerpo reciben menos oxígeno del que necesitan.</translation>
    </message>
    <message>
        <source>PH describes how acid or alkaline a fluid is; the blood is kept slightly alkaline within a narrow range.</source>
        <translation>El PH describe lo ácido o alcalino que es un líquido; la sangre se mantiene ligeramente alcalina dentro de un rango estrecho.</translation>
    </message>
    <message>
        <source>Heavy metals are dense metals such as lead, mercury and cadmium that can build up in the body from the environment, food or water.</source>
        <translation>Los metales pesados son metales densos, como el plomo, el mercurio y el cadmio, que pueden acumularse en el cuerpo a partir del entorno, los alimentos o el agua.</translation>
    </message>
    <message>
        <source>Stimulating beverages are drinks such as coffee, strong tea, energy drinks and alcohol whose contents act on the nervous system.</source>
        <translation>Las bebidas estimulantes son bebidas como el café, el té fuerte, las bebidas energéticas y el alcohol, cuyos componentes actúan sobre el sistema nervioso.</translation>
    </message>
    <message>
        <source>Electromagnetic radiation is energy that travels as waves, from radio waves and microwaves to light; everyday devices give off low levels of it.</source>
        <translation>La radiación electromagnética es energía que se propaga en forma de ondas, desde las ondas de radio y las microondas hasta la luz; los aparatos cotidianos emiten niveles bajos de ella.</translation>
    </message>
    <message>
        <source>Nicotine is the addictive substance of tobacco; tobacco smoke also carries many other chemicals.</source>
        <translation>La nicotina es la sustancia adictiva del tabaco; el humo del tabaco contiene además muchas otras sustancias químicas.</translation>
    </message>
    <message>
        <source>Pesticide residues are traces of the chemicals used against pests that may remain on or in food.</source>
        <translation>Los residuos de pesticidas son restos de los productos químicos utilizados contra las plagas que pueden quedar en los alimentos o dentro de ellos.</translation>
    </message>
    <message>
        <source>Calcium is the most plentiful mineral in the body; it builds bones and teeth and takes part in muscle contraction, nerve signals and blood clotting.</source>
        <translation>El calcio es el mineral más abundante del cuerpo; forma los huesos y los dientes y participa en la contracción muscular, las señales nerviosas y la coagulación de la sangre.</translation>
    </message>
    <message>
        <source>Iron is part of haemoglobin, the protein of the red blood cells that carries oxygen around the body.</source>
        <translation>El hierro forma parte de la hemoglobina, la proteína de los glóbulos rojos que transporta el oxígeno por el cuerpo.</translation>
    </message>
    <message>
        <source>Zinc is a trace element needed by many enzymes; it plays a part in growth, wound healing, taste and the immune system.</source>
        <translation>El zinc es un oligoelemento que necesitan muchas enzimas; interviene en el crecimiento, la cicatrización de heridas, el gusto y el sistema inmunitario.</translation>
    </message>
    <message>
        <source>Selenium is a trace element that works in antioxidant enzymes and in the making of thyroid hormones.</source>
        <translation>El selenio es un oligoelemento que actúa en enzimas antioxidantes y en la producción de las hormonas tiroideas.</translation>
    </message>
    <message>
        <source>Phosphorus works with calcium to build bones and teeth and is part of the molecules that store and carry energy in the cells.</source>
        <translation>El fósforo actúa junto con el calcio en la formación de huesos y dientes y forma parte de las moléculas que almacenan y transportan energía en las células.</translation>
    </message>
    <message>
        <source>Potassium is a mineral that helps to control the fluid balance and the working of nerves and muscles, the heart included.</source>
        <translation>El potasio es un mineral que ayuda a controlar el equilibrio de líquidos y el funcionamiento de los nervios y los músculos, incluido el corazón.</translation>
    </message>
    <message>
        <source>Magnesium is a mineral involved in hundreds of enzyme reactions, in muscle and nerve function and in the structure of bone.</source>
        <translation>El magnesio es un mineral que interviene en cientos de reacciones enzimáticas, en la función muscular y nerviosa y en la estructura del hueso.</translation>
    </message>
    <message>
        <source>Copper is a trace element needed to form red blood cells, connective tissue and some enzymes that handle iron.</source>
        <translation>El cobre es un oligoelemento necesario para formar glóbulos rojos, tejido conjuntivo y algunas enzimas que procesan el hierro.</translation>
    </message>
    <message>
        <source>Cobalt is a trace element that forms the centre of vitamin B12.</source>
        <translation>El cobalto es un oligoelemento que forma el centro de la vitamina B12.</translation>
    </message>
    <message>
        <source>Manganese is a trace element used by enzymes that take part in bone formation and in the handling of carbohydrates and fats.</source>
        <translation>El manganeso es un oligoelemento utilizado por enzimas que participan en la formación del hueso y en el procesamiento de los hidratos de carbono y las grasas.</translation>
    </message>
    <message>
        <source>Iodine is a trace element that the thyroid gland uses to make its hormones.</source>
        <translation>El yodo es un oligoelemento que la glándula tiroides utiliza para producir sus hormonas.</translation>
    </message>
    <message>
        <source>Nickel is a trace element present in small amounts in food; the body needs very little of it.</source>
        <translation>El níquel es un oligoelemento presente en pequeñas cantidades en los alimentos; el cuerpo necesita muy poco.</translation>
    </message>
    <message>
        <source>Fluorine, taken in as fluoride, is a trace element that is built into teeth and bones and makes tooth enamel harder.</source>
        <translation>El flúor, que se ingiere en forma de fluoruro, es un oligoelemento que se incorpora a los dientes y los huesos y endurece el esmalte dental.</translation>
    </message>
    <message>
        <source>Molybdenum is a trace element that several enzymes need to break down certain amino acids and other substances.</source>
        <translation>El molibdeno es un oligoelemento que varias enzimas necesitan para descomponer ciertos aminoácidos y otras sustancias.</translation>
    </message>
    <message>
        <source>Vanadium is a trace element found in small amounts in food; its role in the human body is still being studied.</source>
        <translation>El vanadio es un oligoelemento presente en pequeñas cantidades en los alimentos; su función en el cuerpo humano aún se está estudiando.</translation>
    </message>
    <message>
        <source>Tin is a trace element that the body takes in from food and packaging in very small amounts.</source>
        <translation>El estaño es un oligoelemento que el cuerpo absorbe en cantidades muy pequeñas a partir de los alimentos y los envases.</translation>
    </message>
    <message>
        <source>Silicon is a trace element found in connective tissue, bones, hair and skin.</source>
        <translation>El silicio es un oligoelemento presente en el tejido conjuntivo, los huesos, el cabello y la piel.</translation>
    </message>
    <message>
        <source>Strontium is a trace element, chemically similar to calcium, that is stored mainly in bone.</source>
        <translation>El estroncio es un oligoelemento, químicamente parecido al calcio, que se almacena sobre todo en el hueso.</translation>
    </message>
    <message>
        <source>Boron is a trace element found in fruit, vegetables and nuts that takes part in the handling of calcium and magnesium.</source>
        <translation>El boro es un oligoelemento presente en la fruta, las verduras y los frutos secos que participa en el procesamiento del calcio y el magnesio.</translation>
    </message>
    <message>
        <source>Prostatic hyperplasia is an enlargement of the prostate gland caused by the growth of its cells; it becomes more common with age.</source>
        <translation>La hiperplasia prostática es un agrandamiento de la próstata causado por el crecimiento de sus células; se vuelve más frecuente con la edad.</translation>
    </message>
    <message>
        <source>Prostatic calcification is the forming of small calcium deposits within the prostate gland.</source>
        <translation>La calcificación prostática es la formación de pequeños depósitos de calcio dentro de la próstata.</translation>
    </message>
    <message>
        <source>Prostatitis is a general name for inflammation or irritation of the prostate gland.</source>
        <translation>Prostatitis es un nombre general para la inflamación o irritación de la próstata.</translation>
    </message>
    <message>
        <source>Testosterone is the main male sex hormone; it supports muscle and bone, sex drive and the making of sperm.</source>
        <translation>La testosterona es la principal hormona sexual masculina; favorece los músculos y los huesos, el deseo sexual y la producción de espermatozoides.</translation>
    </message>
    <message>
        <source>Gonadotropins are hormones of the pituitary gland that direct the work of the testes.</source>
        <translation>Las gonadotropinas son hormonas de la hipófisis que dirigen el trabajo de los testículos.</translation>
    </message>
    <message>
        <source>Erection transmitters are the chemical messengers, such as nitric oxide, that relax the blood vessels of the penis during an erection.</source>
        <translation>Los transmisores de la erección son los mensajeros químicos, como el óxido nítrico, que relajan los vasos sanguíneos del pene durante una erección.</translation>
    </message>
    <message>
        <source>Female hormones, chiefly the oestrogens, are made mainly by the ovaries and shape the menstrual cycle and the female characteristics.</source>
        <translation>Las hormonas femeninas, principalmente los estrógenos, se producen sobre todo en los ovarios y determinan el ciclo menstrual y los caracteres femeninos.</translation>
    </message>
    <message>
        <source>Gonadotropins are hormones of the pituitary gland that direct the work of the ovaries, including the ripening of the eggs.</source>
        <translation>Las gonadotropinas son hormonas de la hipófisis que dirigen el trabajo de los ovarios, incluida la maduración de los óvulos.</translation>
    </message>
    <message>
        <source>Prolactin is a hormone of the pituitary gland best known for starting milk production after childbirth.</source>
        <translation>La prolactina es una hormona de la hipófisis conocida sobre todo por iniciar la producción de leche después del parto.</translation>
    </message>
    <message>
        <source>Progesterone is a hormone that the ovaries make after ovulation; it prepares the lining of the womb for pregnancy.</source>
        <translation>La progesterona es una hormona que producen los ovarios después de la ovulación; prepara el revestimiento del útero para el embarazo.</translation>
    </message>
    <message>
        <source>Vaginitis is a general name for inflammation of the vagina.</source>
        <translation>Vaginitis es un nombre general para la inflamación de la vagina.</translation>
    </message>
    <message>
        <source>PID stands for pelvic inflammatory disease, a general name for inflammation of the upper female reproductive organs.</source>
        <translation>EPI significa enfermedad pélvica inflamatoria, un nombre general para la inflamación de los órganos reproductores femeninos superiores.</translation>
    </message>
    <message>
        <source>Appendicitis means inflammation of an appendage; the appendages of the womb are the ovaries and the fallopian tubes.</source>
        <translation>Anexitis significa inflamación de los anejos; los anejos del útero son los ovarios y las trompas de Falopio.</translation>
    </message>
    <message>
        <source>Cervicitis is inflammation of the cervix, the lower, narrow part of the womb.</source>
        <translation>La cervicitis es la inflamación del cuello uterino, la parte inferior y estrecha del útero.</translation>
    </message>
    <message>
        <source>An ovarian cyst is a fluid-filled sac in or on an ovary; many form and disappear again during the usual monthly cycle.</source>
        <translation>Un quiste ovárico es un saco lleno de líquido dentro o sobre un ovario; muchos se forman y desaparecen de nuevo durante el ciclo mensual habitual.</translation>
    </message>
    <message>
        <source>Free radicals are unstable molecules that can damage cells; sunlight and pollution increase their number in the skin.</source>
        <translation>Los radicales libres son moléculas inestables que pueden dañar las células; la luz solar y la contaminación aumentan su número en la piel.</translation>
    </message>
    <message>
        <source>Collagen is the main structural protein of the skin that keeps it firm and smooth.</source>
        <translation>El colágeno es la principal proteína estructural de la piel, que la mantiene firme y lisa.</translation>
    </message>
    <message>
        <source>Skin grease, or sebum, is the oily substance made by glands in the skin that keeps it supple.</source>
        <translation>La grasa de la piel, o sebo, es la sustancia oleosa que producen las glándulas de la piel y que la mantiene flexible.</translation>
    </message>
    <message>
        <source>Skin immunity refers to the defences of the skin, its barrier and the immune cells that protect it against germs and irritants.</source>
        <translation>La inmunidad de la piel se refiere a las defensas de la piel: su barrera y las células inmunitarias que la protegen frente a gérmenes y sustancias irritantes.</translation>
    </message>
    <message>
        <source>Skin moisture is the water held in the outer layers of the skin, which keeps it soft and flexible.</source>
        <translation>La hidratación de la piel es el agua retenida en las capas externas de la piel, que la mantiene suave y flexible.</translation>
    </message>
    <message>
        <source>Skin moisture loss is the water that evaporates through the skin into the air.</source>
        <translation>La pérdida de hidratación de la piel es el agua que se evapora a través de la piel hacia el aire.</translation>
    </message>
    <message>
        <source>This index refers to visible redness of the skin, such as small widened blood vessels near the surface.</source>
        <translation>Este índice se refiere al enrojecimiento visible de la piel, como pequeños vasos sanguíneos dilatados cerca de la superficie.</translation>
    </message>
    <message>
        <source>Skin elasticity is the ability of the skin to stretch and spring back.</source>
        <translation>La elasticidad de la piel es la capacidad de la piel para estirarse y recuperar su forma.</translation>
    </message>
    <message>
        <source>Melanin is the pigment that gives the skin its colour and protects it from sunlight.</source>
        <translation>La melanina es el pigmento que da color a la piel y la protege de la luz solar.</translation>
    </message>
    <message>
        <source>The horny layer is the outermost layer of the skin, made of flattened dead cells; this index refers to its thickness.</source>
        <translation>La capa córnea es la capa más externa de la piel, formada por células muertas aplanadas; este índice se refiere a su grosor.</translation>
    </message>
    <message>
        <source>The thyroid gland in the neck makes hormones that set the pace of the metabolism of the body.</source>
        <translation>La glándula tiroides, situada en el cuello, produce hormonas que marcan el ritmo del metabolismo del cuerpo.</translation>
    </message>
    <message>
        <source>Parathyroid hormone, made by four small glands beside the thyroid, controls the level of calcium in the blood.</source>
        <translation>La hormona paratiroidea, producida por cuatro pequeñas glándulas situadas junto a la tiroides, controla el nivel de calcio en la sangre.</translation>
    </message>
    <message>
        <source>The adrenal glands sit on top of the kidneys and make hormones such as cortisol and adrenaline that help the body respond to stress.</source>
        <translation>Las glándulas suprarrenales se encuentran sobre los riñones y producen hormonas como el cortisol y la adrenalina, que ayudan al cuerpo a responder al estrés.</translation>
    </message>
    <message>
        <source>The pituitary gland at the base of the brain makes hormones that steer many other glands.</source>
        <translation>La hipófisis, situada en la base del cerebro, produce hormonas que regulan muchas otras glándulas.</translation>
    </message>
    <message>
        <source>The pineal gland in the brain makes melatonin, a hormone that helps to regulate the cycle of sleep and waking.</source>
        <translation>La glándula pineal, situada en el cerebro, produce melatonina, una hormona que ayuda a regular el ciclo de sueño y vigilia.</translation>
    </message>
    <message>
        <source>The thymus is a gland behind the breastbone where certain white blood cells mature; it is most active in childhood.</source>
        <translation>El timo es una glándula situada detrás del esternón donde maduran ciertos glóbulos blancos; es más activo en la infancia.</translation>
    </message>
    <message>
        <source>This index is a general term for the combined output of the hormone-making glands.</source>
        <translation>Este índice es un término general para la producción conjunta de las glándulas productoras de hormonas.</translation>
    </message>
    <message>
        <source>Lymph nodes are small bean-shaped organs along the lymph vessels that filter the lymph fluid and hold immune cells.</source>
        <translation>Los ganglios linfáticos son pequeños órganos en forma de judía situados a lo largo de los vasos linfáticos que filtran la linfa y contienen células inmunitarias.</translation>
    </message>
    <message>
        <source>The tonsils are lymph tissue at the back of the throat that take part in the defence against germs entering through the mouth and nose.</source>
        <translation>Las amígdalas son tejido linfático situado al fondo de la garganta que participa en la defensa frente a los gérmenes que entran por la boca y la nariz.</translation>
    </message>
    <message>
        <source>Bone marrow is the soft tissue inside the bones that makes red blood cells, white blood cells and platelets.</source>
        <translation>La médula ósea es el tejido blando del interior de los huesos que produce glóbulos rojos, glóbulos blancos y plaquetas.</translation>
    </message>
    <message>
        <source>The spleen is an organ in the upper left part of the abdomen that filters the blood and stores white blood cells.</source>
        <translation>El bazo es un órgano situado en la parte superior izquierda del abdomen que filtra la sangre y almacena glóbulos blancos.</translation>
    </message>
    <message>
        <source>The thymus is the organ where T cells, a kind of white blood cell, mature.</source>
        <translation>El timo es el órgano donde maduran los linfocitos T, un tipo de glóbulo blanco.</translation>
    </message>
    <message>
        <source>Immunoglobulins, also called antibodies, are proteins that recognise germs and foreign substances and help to remove them.</source>
        <translation>Las inmunoglobulinas, también llamadas anticuerpos, son proteínas que reconocen gérmenes y sustancias extrañas y ayudan a eliminarlos.</translation>
    </message>
    <message>
        <source>Respiratory immunity is the defence of the airways, from the mucus and fine hairs of their lining to the immune cells of the lungs.</source>
        <translation>La inmunidad respiratoria es la defensa de las vías respiratorias, desde la mucosidad y los finos cilios de su revestimiento hasta las células inmunitarias de los pulmones.</translation>
    </message>
    <message>
        <source>Gastrointestinal immunity is the defence provided by the lining of the gut and the immune tissue along it.</source>
        <translation>La inmunidad gastrointestinal es la defensa que proporcionan el revestimiento del intestino y el tejido inmunitario situado a lo largo de él.</translation>
    </message>
    <message>
        <source>Mucosal immunity is the defence provided by the moist linings of the body, such as those of the mouth, nose, gut and airways.</source>
        <translation>La inmunidad de las mucosas es la defensa que proporcionan los revestimientos húmedos del cuerpo, como los de la boca, la nariz, el intestino y las vías respiratorias.</translation>
    </message>
    <message>
        <source>Mammary gland hyperplasia is an increase in the number of cells of the breast tissue, often linked with the hormonal changes of the monthly cycle.</source>
        <translation>La hiperplasia de las glándulas mamarias es un aumento del número de células del tejido mamario, a menudo relacionado con los cambios hormonales del ciclo mensual.</translation>
    </message>
    <message>
        <source>Acute mastitis is a sudden inflammation of the breast tissue, most common during breastfeeding.</source>
        <translation>La mastitis aguda es una inflamación repentina del tejido mamario, más frecuente durante la lactancia.</translation>
    </message>
    <message>
        <source>Chronic mastitis is a long-lasting inflammation of the breast tissue.</source>
        <translation>La mastitis crónica es una inflamación de larga duración del tejido mamario.</translation>
    </message>
    <message>
        <source>Endocrine dyscrasia means an imbalance of hormones, which can affect the breast tissue among other organs.</source>
        <translation>El desequilibrio endocrino es un desequilibrio de las hormonas que puede afectar, entre otros órganos, al tejido mamario.</translation>
    </message>
    <message>
        <source>A fibroadenoma is a firm, smooth lump of gland and connective tissue in the breast that is not cancerous.</source>
        <translation>Un fibroadenoma es un bulto firme y liso de tejido glandular y conjuntivo en la mama que no es canceroso.</translation>
    </message>
    <message>
        <source>Vitamin A is needed for vision in dim light, for healthy skin and linings and for the immune system.</source>
        <translation>La vitamina A es necesaria para la visión con poca luz, para la salud de la piel y de las mucosas y para el sistema inmunitario.</translation>
    </message>
    <message>
        <source>Vitamin B1, thiamine, helps the body turn carbohydrates into energy and supports the nerves.</source>
        <translation>La vitamina B1, tiamina, ayuda al cuerpo a convertir los hidratos de carbono en energía y favorece los nervios.</translation>
    </message>
    <message>
        <source>Vitamin B2, riboflavin, takes part in energy production and helps to keep the skin, eyes and nerves healthy.</source>
        <translation>La vitamina B2, riboflavina, participa en la producción de energía y ayuda a mantener sanos la piel, los ojos y los nervios.</translation>
    </message>
    <message>
        <source>Vitamin B3, niacin, is needed to release energy from food and supports the skin and the nervous system.</source>
        <translation>La vitamina B3, niacina, es necesaria para obtener energía de los alimentos y favorece la piel y el sistema nervioso.</translation>
    </message>
    <message>
        <source>Vitamin B6 takes part in the handling of protein and in making red blood cells and the messenger substances of the brain.</source>
        <translation>La vitamina B6 participa en el procesamiento de las proteínas y en la formación de glóbulos rojos y de las sustancias mensajeras del cerebro.</translation>
    </message>
    <message>
        <source>Vitamin B12 is needed to form red blood cells and to keep the nerve cells healthy.</source>
        <translation>La vitamina B12 es necesaria para formar glóbulos rojos y mantener sanas las células nerviosas.</translation>
    </message>
    <message>
        <source>Vitamin C is an antioxidant needed to build collagen, to absorb iron and to support the immune system.</source>
        <translation>La vitamina C es un antioxidante necesario para formar colágeno, absorber el hierro y favorecer el sistema inmunitario.</translation>
    </message>
    <message>
        <source>Vitamin D3 is formed in the skin in sunlight and helps the body absorb calcium for bones and teeth.</source>
        <translation>La vitamina D3 se forma en la piel con la luz solar y ayuda al cuerpo a absorber el calcio para los huesos y los dientes.</translation>
    </message>
    <message>
        <source>Vitamin E is an antioxidant that helps to protect the membranes of the cells from damage.</source>
        <translation>La vitamina E es un antioxidante que ayuda a proteger de daños las membranas de las células.</translation>
    </message>
    <message>
        <source>Vitamin K is needed for normal blood clotting and takes part in the metabolism of bone.</source>
        <translation>La vitamina K es necesaria para la coagulación normal de la sangre y participa en el metabolismo del hueso.</translation>
    </message>
    <message>
        <source>Lysine is an essential amino acid, one that the body cannot make and must get from food; it is used to build proteins and collagen.</source>
        <translation>La lisina es un aminoácido esencial, es decir, que el cuerpo no puede fabricar y debe obtener de los alimentos; se utiliza para formar proteínas y colágeno.</translation>
    </message>
    <message>
        <source>Tryptophan is an essential amino acid from which the body makes serotonin and melatonin.</source>
        <translation>El triptófano es un aminoácido esencial a partir del cual el cuerpo fabrica serotonina y melatonina.</translation>
    </message>
    <message>
        <source>Phenylalanine is an essential amino acid from which the body makes tyrosine and several messenger substances.</source>
        <translation>La fenilalanina es un aminoácido esencial a partir del cual el cuerpo fabrica tirosina y varias sustancias mensajeras.</translation>
    </message>
    <message>
        <source>Methionine is an essential amino acid that contains sulphur; the building of most proteins starts with it.</source>
        <translation>La metionina es un aminoácido esencial que contiene azufre; la síntesis de la mayoría de las proteínas comienza con ella.</translation>
    </message>
    <message>
        <source>Threonine is an essential amino acid used to build proteins such as collagen and elastin.</source>
        <translation>La treonina es un aminoácido esencial que se utiliza para formar proteínas como el colágeno y la elastina.</translation>
    </message>
    <message>
        <source>Isoleucine is an essential branched-chain amino acid used in muscle and in energy production.</source>
        <translation>La isoleucina es un aminoácido esencial de cadena ramificada que se utiliza en el músculo y en la producción de energía.</translation>
    </message>
    <message>
        <source>Leucine is an essential branched-chain amino acid that helps to build and maintain muscle protein.</source>
        <translation>La leucina es un aminoácido esencial de cadena ramificada que ayuda a formar y mantener las proteínas musculares.</translation>
    </message>
    <message>
        <source>Valine is an essential branched-chain amino acid involved in the growth and repair of muscle.</source>
        <translation>La valina es un aminoácido esencial de cadena ramificada que interviene en el crecimiento y la reparación del músculo.</translation>
    </message>
    <message>
        <source>Histidine is an amino acid from which the body makes histamine; it is essential in childhood.</source>
        <translation>La histidina es un aminoácido a partir del cual el cuerpo fabrica histamina; es esencial en la infancia.</translation>
    </message>
    <message>
        <source>Arginine is an amino acid from which the body makes nitric oxide, a substance that widens the blood vessels.</source>
        <translation>La arginina es un aminoácido a partir del cual el cuerpo fabrica óxido nítrico, una sustancia que dilata los vasos sanguíneos.</translation>
    </message>
    <message>
        <source>Lead is a heavy metal with no known use in the body; it can come from old paint, old pipes and polluted dust or soil.</source>
        <translation>El plomo es un metal pesado sin ninguna función conocida en el cuerpo; puede proceder de pintura antigua, tuberías antiguas y polvo o tierra contaminados.</translation>
    </message>
    <message>
        <source>Mercury is a heavy metal that can reach the body through some kinds of fish, old dental fillings and industrial pollution.</source>
        <translation>El mercurio es un metal pesado que puede llegar al cuerpo a través de algunos tipos de pescado, empastes dentales antiguos y la contaminación industrial.</translation>
    </message>
    <message>
        <source>Cadmium is a heavy metal found in tobacco smoke and in some foods grown in polluted soil; it tends to collect in the kidneys.</source>
        <translation>El cadmio es un metal pesado presente en el humo del tabaco y en algunos alimentos cultivados en suelos contaminados; tiende a acumularse en los riñones.</translation>
    </message>
    <message>
        <source>Chromium occurs in one form that is a trace nutrient and in an industrial form that is harmful.</source>
        <translation>El cromo se presenta en una forma que es un nutriente en pequeñas cantidades y en una forma industrial que es perjudicial.</translation>
    </message>
    <message>
        <source>Arsenic is a toxic element that can occur in drinking water from some ground sources and in some foods.</source>
        <translation>El arsénico es un elemento tóxico que puede estar presente en el agua potable de algunas fuentes subterráneas y en algunos alimentos.</translation>
    </message>
    <message>
        <source>Antimony is a metal-like element used in flame retardants, plastics and alloys.</source>
        <translation>El antimonio es un elemento semimetálico que se utiliza en retardantes de llama, plásticos y aleaciones.</translation>
    </message>
    <message>
        <source>Thallium is a toxic heavy metal that has been used in pesticides and in industry.</source>
        <translation>El talio es un metal pesado tóxico que se ha utilizado en pesticidas y en la industria.</translation>
    </message>
    <message>
        <source>Bacterial allergy refers to an over-reaction of the immune system to bacteria or to substances they produce.</source>
        <translation>La alergia bacteriana se refiere a una reacción exagerada del sistema inmunitario frente a las bacterias o a sustancias que estas producen.</translation>
    </message>
    <message>
        <source>Antibiotics are medicines that kill bacteria or stop their growth; some people react to certain antibiotics with an allergy.</source>
        <translation>Los antibióticos son medicamentos que matan las bacterias o detienen su crecimiento; algunas personas reaccionan a ciertos antibióticos con una alergia.</translation>
    </message>
    <message>
        <source>Heterologous serum is serum taken from another species, such as the horse serum once used in some antitoxins, which can provoke an immune reaction.</source>
        <translation>El suero heterólogo es suero obtenido de otra especie, como el suero de caballo que se usaba antes en algunas antitoxinas, y puede provocar una reacción inmunitaria.</translation>
    </message>
    <message>
        <source>This term refers to the caine mixture, a group of local anaesthetics, substances that numb the skin, used together in skin sensitivity testing.</source>
        <translation>Este término se refiere a la mezcla de caínas, un grupo de anestésicos locales, sustancias que insensibilizan la piel, que se utilizan juntos en las pruebas de sensibilidad cutánea.</translation>
    </message>
    <message>
        <source>Epoxy resins are strong synthetic glues and coatings; their uncured components are a known cause of skin sensitivity.</source>
        <translation>Las resinas epoxi son colas y recubrimientos sintéticos resistentes; sus componentes sin curar son una causa conocida de sensibilidad cutánea.</translation>
    </message>
    <message>
        <source>The quinoline mix is a group of antiseptic substances found in some creams and ointments.</source>
        <translation>La mezcla de quinolinas es un grupo de sustancias antisépticas presentes en algunas cremas y pomadas.</translation>
    </message>
    <message>
        <source>Microbial infection is the entry and growth of germs such as bacteria, viruses or fungi in the body.</source>
        <translation>La infección microbiana es la entrada y proliferación en el cuerpo de gérmenes como bacterias, virus u hongos.</translation>
    </message>
    <message>
        <source>Ionizing radiation is high-energy radiation, such as X-rays and gamma rays, that can change the molecules of the cells.</source>
        <translation>La radiación ionizante es radiación de alta energía, como los rayos X y los rayos gamma, que puede alterar las moléculas de las células.</translation>
    </message>
    <message>
        <source>Potassium dichromate is a chromium compound found in cement, in leather tanning and in some paints, and a common cause of skin sensitivity.</source>
        <translation>El dicromato de potasio es un compuesto de cromo presente en el cemento, en el curtido del cuero y en algunas pinturas, y una causa frecuente de sensibilidad cutánea.</translation>
    </message>
    <message>
        <source>This term refers to the carba mixture, a group of chemicals used in making rubber and found in gloves and other rubber goods.</source>
        <translation>Este término se refiere a la mezcla carba, un grupo de sustancias químicas utilizadas en la fabricación del caucho y presentes en guantes y otros artículos de caucho.</translation>
    </message>
    <message>
        <source>Animal hair, with the skin flakes and saliva attached to it, carries proteins that can trigger allergies.</source>
        <translation>El pelo de los animales, junto con las escamas de piel y la saliva adheridas a él, contiene proteínas que pueden desencadenar alergias.</translation>
    </message>
    <message>
        <source>Paints contain pigments, binders and solvents, some of which can irritate the skin and the airways.</source>
        <translation>Las pinturas contienen pigmentos, aglutinantes y disolventes, algunos de los cuales pueden irritar la piel y las vías respiratorias.</translation>
    </message>
    <message>
        <source>UV is ultraviolet radiation, the invisible part of sunlight that tans and burns the skin.</source>
        <translation>UV es la radiación ultravioleta, la parte invisible de la luz solar que broncea y quema la piel.</translation>
    </message>
    <message>
        <source>Formaldehyde is a strong-smelling chemical used in building materials, glues and some cosmetics and preservatives.</source>
        <translation>El formaldehído es una sustancia química de olor fuerte que se utiliza en materiales de construcción, colas y algunos cosméticos y conservantes.</translation>
    </message>
    <message>
        <source>Lanolin alcohols come from the wax of sheep's wool and are used in creams and ointments.</source>
        <translation>Los alcoholes de lanolina proceden de la cera de la lana de oveja y se utilizan en cremas y pomadas.</translation>
    </message>
    <message>
        <source>Chloride is the form of chlorine found in table salt; the term here also covers the chlorine compounds used in cleaning and water treatment.</source>
        <translation>El cloruro es la forma del cloro presente en la sal de mesa; aquí el término abarca también los compuestos de cloro que se usan en la limpieza y el tratamiento del agua.</translation>
    </message>
    <message>
        <source>The orbicularis muscle is the ring of muscle around the eye that closes the eyelids; when it thickens it can form a small roll below the lower lid.</source>
        <translation>El músculo orbicular es el anillo muscular que rodea el ojo y cierra los párpados; cuando se engrosa puede formar un pequeño rodete bajo el párpado inferior.</translation>
    </message>
    <message>
        <source>This term refers to the fine lines around the eyes that form as the collagen of the skin becomes thinner.</source>
        <translation>Este término se refiere a las arrugas finas alrededor de los ojos que se forman a medida que el colágeno de la piel se adelgaza.</translation>
    </message>
    <message>
        <source>Dark circles are darker areas of skin under the eyes, caused by pigment, thin skin or visible blood vessels.</source>
        <translation>Las ojeras son zonas de piel más oscuras bajo los ojos, causadas por pigmento, piel fina o vasos sanguíneos visibles.</translation>
    </message>
    <message>
        <source>Lymphatic obstruction is a slowed drainage of lymph fluid, which can make the tissue puffy.</source>
        <translation>La obstrucción linfática es un drenaje lento de la linfa que puede hinchar el tejido.</translation>
    </message>
    <message>
        <source>This term refers to the sagging of the skin and tissue below the eyes as they lose their firmness.</source>
        <translation>Este término se refiere a la flacidez de la piel y el tejido bajo los ojos a medida que pierden firmeza.</translation>
    </message>
    <message>
        <source>Edema is swelling caused by fluid collecting in the tissues.</source>
        <translation>El edema es una hinchazón causada por la acumulación de líquido en los tejidos.</translation>
    </message>
    <message>
        <source>Eye cell activity is a general term for the renewal and working condition of the cells of the eye area.</source>
        <translation>La actividad celular ocular es un término general para la renovación y el estado de funcionamiento de las células de la zona de los ojos.</translation>
    </message>
    <message>
        <source>Visual fatigue is tiredness of the eyes after long close work or screen use, with dryness, aching or blurred vision.</source>
        <translation>La fatiga visual es el cansancio de los ojos tras un trabajo prolongado de cerca o el uso de pantallas, con sequedad, molestias o visión borrosa.</translation>
    </message>
    <message>
        <source>Glucose tolerance is the ability of the body to bring the blood sugar back to its usual level after a meal.</source>
        <translation>La tolerancia a la glucosa es la capacidad del cuerpo para devolver el azúcar en sangre a su nivel habitual después de una comida.</translation>
    </message>
    <message>
        <source>Lipid metabolism covers how the body takes in, stores, moves and burns fats.</source>
        <translation>El metabolismo de los lípidos abarca cómo el cuerpo absorbe, almacena, transporta y quema las grasas.</translation>
    </message>
    <message>
        <source>Brown adipose tissue is a kind of fat that burns energy to produce heat rather than storing it.</source>
        <translation>El tejido adiposo pardo es un tipo de grasa que quema energía para producir calor en lugar de almacenarla.</translation>
    </message>
    <message>
        <source>Sleep apnea means repeated pauses in breathing during sleep.</source>
        <translation>La apnea del sueño consiste en pausas repetidas de la respiración durante el sueño.</translation>
    </message>
    <message>
        <source>High insulin refers to more insulin in the blood than usual, for example when the cells respond less readily to it.</source>
        <translation>La insulina elevada se refiere a más insulina en la sangre de lo habitual, por ejemplo cuando las células responden peor a ella.</translation>
    </message>
    <message>
        <source>Bone alkaline phosphatase is an enzyme made by the bone-forming cells; its level follows the building of bone, which is high during growth.</source>
        <translation>La fosfatasa alcalina ósea es una enzima producida por las células formadoras de hueso; su nivel sigue la formación de hueso, que es alta durante el crecimiento.</translation>
    </message>
    <message>
        <source>Osteocalcin is a protein made by the bone-forming cells that helps to bind calcium into bone.</source>
        <translation>La osteocalcina es una proteína producida por las células formadoras de hueso que ayuda a fijar el calcio en el hueso.</translation>
    </message>
    <message>
        <source>The long bones are the bones of the arms and legs; this term refers to their growth and repair.</source>
        <translation>Los huesos largos son los huesos de los brazos y las piernas; este término se refiere a su crecimiento y reparación.</translation>
    </message>
    <message>
        <source>Short bones, such as those of the wrist and ankle, grow from cartilage; this term refers to their growth and repair.</source>
        <translation>Los huesos cortos, como los de la muñeca y el tobillo, crecen a partir de cartílago; este término se refiere a su crecimiento y reparación.</translation>
    </message>
    <message>
        <source>The epiphyseal line is the growth plate near the ends of the long bones; the bones grow in length there until the plate closes after puberty.</source>
        <translation>La línea epifisaria es la placa de crecimiento cercana a los extremos de los huesos largos; los huesos crecen en longitud allí hasta que la placa se cierra después de la pubertad.</translation>
    </message>
    <message>
        <source>Nicotinamide is a form of vitamin B3 that is part of the coenzymes used to produce energy in the cells.</source>
        <translation>La nicotinamida es una forma de la vitamina B3 que forma parte de las coenzimas utilizadas para producir energía en las células.</translation>
    </message>
    <message>
        <source>Biotin, also called vitamin B7, is a coenzyme needed for breaking down fats, carbohydrates and protein.</source>
        <translation>La biotina, también llamada vitamina B7, es una coenzima necesaria para descomponer grasas, hidratos de carbono y proteínas.</translation>
    </message>
    <message>
        <source>Pantothenic acid, vitamin B5, is part of coenzyme A, which is central to energy production and to the metabolism of fat.</source>
        <translation>El ácido pantoténico, vitamina B5, forma parte de la coenzima A, fundamental para la producción de energía y el metabolismo de las grasas.</translation>
    </message>
    <message>
        <source>Folic acid, a form of vitamin B9, is needed to make DNA and to form red blood cells.</source>
        <translation>El ácido fólico, una forma de la vitamina B9, es necesario para fabricar ADN y formar glóbulos rojos.</translation>
    </message>
    <message>
        <source>Coenzyme Q10 is a substance made by the body that helps the cells produce energy and acts as an antioxidant.</source>
        <translation>La coenzima Q10 es una sustancia producida por el cuerpo que ayuda a las células a producir energía y actúa como antioxidante.</translation>
    </message>
    <message>
        <source>Glutathione is a small protein made in the body that acts as an antioxidant and helps to remove unwanted substances.</source>
        <translation>El glutatión es una pequeña proteína producida en el cuerpo que actúa como antioxidante y ayuda a eliminar sustancias no deseadas.</translation>
    </message>
    <message>
        <source>Collagen is the main structural protein of the body; in the eye it forms much of the clear cornea and of the white outer coat.</source>
        <translation>El colágeno es la principal proteína estructural del cuerpo; en el ojo forma gran parte de la córnea transparente y de la capa externa blanca.</translation>
    </message>
    <message>
        <source>In the teeth, collagen forms the framework of the dentine and holds the teeth in their sockets.</source>
        <translation>En los dientes, el colágeno forma el armazón de la dentina y sujeta los dientes en sus alvéolos.</translation>
    </message>
    <message>
        <source>In the skin, collagen gives firmness and strength, and it supports the roots of the hair.</source>
        <translation>En la piel, el colágeno aporta firmeza y resistencia, y sostiene las raíces del cabello.</translation>
    </message>
    <message>
        <source>In the endocrine system, collagen forms the supporting framework of the hormone-making glands.</source>
        <translation>En el sistema endocrino, el colágeno forma el armazón de soporte de las glándulas productoras de hormonas.</translation>
    </message>
    <message>
        <source>In the circulatory system, collagen gives strength to the walls of the heart and the blood vessels.</source>
        <translation>En el sistema circulatorio, el colágeno da resistencia a las paredes del corazón y de los vasos sanguíneos.</translation>
    </message>
    <message>
        <source>In the digestive system, collagen supports the walls of the stomach and the intestines.</source>
        <translation>En el sistema digestivo, el colágeno sostiene las paredes del estómago y los intestinos.</translation>
    </message>
    <message>
        <source>In the immune system, collagen forms the framework of the lymph nodes, the spleen and the other immune organs.</source>
        <translation>En el sistema inmunitario, el colágeno forma el armazón de los ganglios linfáticos, el bazo y los demás órganos inmunitarios.</translation>
    </message>
    <message>
        <source>In the organs of movement, collagen is the main protein of tendons, ligaments and cartilage.</source>
        <translation>En los órganos del movimiento, el colágeno es la principal proteína de los tendones, los ligamentos y el cartílago.</translation>
    </message>
    <message>
        <source>In muscle tissue, collagen forms the sheaths that bind the muscle fibres together and connect them to the tendons.</source>
        <translation>En el tejido muscular, el colágeno forma las vainas que unen las fibras musculares entre sí y las conectan con los tendones.</translation>
    </message>
    <message>
        <source>In fatty tissue, collagen forms the network that holds the fat cells in place.</source>
        <translation>En el tejido graso, el colágeno forma la red que mantiene las células grasas en su sitio.</translation>
    </message>
    <message>
        <source>In the liver and the kidneys, the organs of detoxification and metabolism, collagen forms the supporting framework.</source>
        <translation>En el hígado y los riñones, los órganos de desintoxicación y metabolismo, el colágeno forma el armazón de soporte.</translation>
    </message>
    <message>
        <source>In the reproductive organs, collagen gives strength and elasticity to their tissues.</source>
        <translation>En los órganos reproductores, el colágeno aporta resistencia y elasticidad a sus tejidos.</translation>
    </message>
    <message>
        <source>In the nervous system, collagen is part of the protective sheaths around the nerves.</source>
        <translation>En el sistema nervioso, el colágeno forma parte de las vainas protectoras que rodean los nervios.</translation>
    </message>
    <message>
        <source>In the skeleton, collagen forms the flexible framework of bone into which the minerals are laid.</source>
        <translation>En el esqueleto, el colágeno forma el armazón flexible del hueso en el que se depositan los minerales.</translation>
    </message>
    <message>
        <source>Peristalsis of the large intestine is the slow muscle movement that moves waste towards the rectum.</source>
        <translation>La peristalsis del intestino grueso es el movimiento muscular lento que desplaza los desechos hacia el recto.</translation>
    </message>
    <message>
        <source>The colon absorbs water and salts from the remaining contents of the gut, turning them into stool.</source>
        <translation>El colon absorbe agua y sales del contenido restante del intestino y lo convierte en heces.</translation>
    </message>
    <message>
        <source>The intestine is home to a large community of bacteria that help to digest fibre, produce some vitamins and support the defences of the gut.</source>
        <translation>El intestino alberga una gran comunidad de bacterias que ayudan a digerir la fibra, producen algunas vitaminas y refuerzan las defensas del intestino.</translation>
    </message>
    <message>
        <source>Intraluminal pressure is the pressure inside the hollow of the intestine.</source>
        <translation>La presión intraluminal es la presión en el interior de la cavidad del intestino.</translation>
    </message>
    <message>
        <source>Free thyroxine is the part of the thyroid hormone thyroxine that is not bound to proteins in the blood and can act on the cells.</source>
        <translation>La tiroxina libre es la parte de la hormona tiroidea tiroxina que no está unida a proteínas en la sangre y puede actuar sobre las células.</translation>
    </message>
    <message>
        <source>Thyroglobulin is a protein made by the thyroid gland from which the thyroid hormones are formed.</source>
        <translation>La tiroglobulina es una proteína producida por la glándula tiroides a partir de la cual se forman las hormonas tiroideas.</translation>
    </message>
    <message>
        <source>Anti-thyroglobulin antibodies are antibodies directed against thyroglobulin, the protein from which the thyroid hormones are formed.</source>
        <translation>Los anticuerpos antitiroglobulina son anticuerpos dirigidos contra la tiroglobulina, la proteína a partir de la cual se forman las hormonas tiroideas.</translation>
    </message>
    <message>
        <source>Triiodothyronine, T3, is the more active of the two main thyroid hormones; it is made in the thyroid gland and from thyroxine in other tissues.</source>
        <translation>La triyodotironina, T3, es la más activa de las dos principales hormonas tiroideas; se produce en la glándula tiroides y, a partir de la tiroxina, en otros tejidos.</translation>
    </message>
    <message>
        <source>The test results are for reference only and not as a diagnostic conclusion.</source>
        <translation>Los resultados de la prueba son solo orientativos y no constituyen un diagnóstico.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Testing Item</source>
        <translation>Elemento de prueba</translation>
    </message>
    <message>
        <source>Normal Range</source>
        <translation>Rango normal</translation>
    </message>
    <message>
        <source>Actual Measurement Value</source>
        <translation>Valor obtenido</translation>
    </message>
    <message>
        <source>Testing Result</source>
        <translation>Resultado de la prueba</translation>
    </message>
    <message>
        <source>Expert advice</source>
        <translation>Recomendación de expertos</translation>
    </message>
    <message>
        <source>About the problems of sub-health trends</source>
        <translation>Sobre los problemas de tendencias a la subsalud</translation>
    </message>
    <message>
        <source>Actual Testing Results</source>
        <translation>Resultados de la prueba</translation>
    </message>
    <message>
        <source>Reference Standard</source>
        <translation>Valores de referencia</translation>
    </message>
    <message>
        <source>Parameter Description</source>
        <translation>Descripción de los parámetros</translation>
    </message>
    <message>
        <source>Testing Parameter Description</source>
        <translation>Descripción de los parámetros de la prueba</translation>
    </message>
    <message>
        <source>(%1) Analysis Report Card</source>
        <translation>(%1) Ficha del informe de análisis</translation>
    </message>
    <message>
        <source>Test Report</source>
        <translation>Informe de la prueba</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Complexión</translation>
    </message>
    <message>
        <source>Testing Time</source>
        <translation>Fecha y hora de la prueba</translation>
    </message>
    <message>
        <source>the file %1 could not be removed (%2)</source>
        <translation>no se pudo eliminar el archivo %1 (%2)</translation>
    </message>
    <message>
        <source>cannot keep the files of %1 (%2)</source>
        <translation>no se pueden conservar los archivos de %1 (%2)</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>no existe la carpeta %1</translation>
    </message>
    <message>
        <source>cannot put the new pages in place (%1)</source>
        <translation>no se pueden colocar las páginas nuevas en su sitio (%1)</translation>
    </message>
    <message>
        <source>The share of the globulin proteins, among them the antibodies, is higher than usual compared with albumin.</source>
        <translation>La proporción de globulinas, entre ellas los anticuerpos, es mayor de lo habitual en comparación con la albúmina.</translation>
    </message>
    <message>
        <source>The share of the globulin proteins is lower than usual compared with albumin.</source>
        <translation>La proporción de globulinas es menor de lo habitual en comparación con la albúmina.</translation>
    </message>
    <message>
        <source>More bilirubin, the yellow pigment formed when old red blood cells are broken down, is present than usual.</source>
        <translation>Hay más bilirrubina de lo habitual; la bilirrubina es el pigmento amarillo que se forma al descomponerse los glóbulos rojos viejos.</translation>
    </message>
    <message>
        <source>Less bilirubin is present than usual; a low reading is in general of little weight.</source>
        <translation>Hay menos bilirrubina de lo habitual; en general, un valor bajo tiene poca importancia.</translation>
    </message>
    <message>
        <source>The activity of alkaline phosphatase, an enzyme found mainly in the liver and the bones, is higher than usual; it is also higher while the bones are growing.</source>
        <translation>La actividad de la fosfatasa alcalina, una enzima presente sobre todo en el hígado y los huesos, es mayor de lo habitual; también es mayor mientras los huesos están creciendo.</translation>
    </message>
    <message>
        <source>The activity of alkaline phosphatase is lower than usual.</source>
        <translation>La actividad de la fosfatasa alcalina es menor de lo habitual.</translation>
    </message>
    <message>
        <source>More bile acids circulate in the blood than usual; the liver normally takes them back from the gut.</source>
        <translation>Circulan en la sangre más ácidos biliares de lo habitual; normalmente el hígado los recupera del intestino.</translation>
    </message>
    <message>
        <source>Fewer bile acids circulate in the blood than usual.</source>
        <translation>Circulan en la sangre menos ácidos biliares de lo habitual.</translation>
    </message>
    <message>
        <source>Direct bilirubin, the form already processed by the liver, is counted as present above its usual amount.</source>
        <translation>La bilirrubina directa, la forma ya procesada por el hígado, se considera presente por encima de su cantidad habitual.</translation>
    </message>
    <message>
        <source>Direct bilirubin is counted as not raised.</source>
        <translation>La bilirrubina directa se considera no elevada.</translation>
    </message>
    <message>
        <source>More insulin circulates than usual, as happens in general after meals or when the cells respond less readily to it.</source>
        <translation>Circula más insulina de lo habitual, como ocurre en general después de las comidas o cuando las células responden peor a ella.</translation>
    </message>
    <message>
        <source>Less insulin circulates than usual, so less sugar is moved from the blood into the cells.</source>
        <translation>Circula menos insulina de lo habitual, por lo que pasa menos azúcar de la sangre a las células.</translation>
    </message>
    <message>
        <source>More pancreatic polypeptide is released than usual.</source>
        <translation>Se libera más polipéptido pancreático de lo habitual.</translation>
    </message>
    <message>
        <source>Less pancreatic polypeptide is released than usual.</source>
        <translation>Se libera menos polipéptido pancreático de lo habitual.</translation>
    </message>
    <message>
        <source>More glucagon circulates than usual, which tends to raise the blood sugar.</source>
        <translation>Circula más glucagón de lo habitual, lo que tiende a elevar el azúcar en sangre.</translation>
    </message>
    <message>
        <source>Less glucagon circulates than usual, so less stored sugar is released.</source>
        <translation>Circula menos glucagón de lo habitual, por lo que se libera menos azúcar almacenado.</translation>
    </message>
    <message>
        <source>The largest volume of air that can be breathed out after a full breath in is greater than usual.</source>
        <translation>El mayor volumen de aire que se puede espirar tras una inspiración completa es mayor de lo habitual.</translation>
    </message>
    <message>
        <source>The largest volume of air that can be breathed out after a full breath in is smaller than usual.</source>
        <translation>El mayor volumen de aire que se puede espirar tras una inspiración completa es menor de lo habitual.</translation>
    </message>
    <message>
        <source>The lungs hold more air than usual after a full breath in.</source>
        <translation>Los pulmones contienen más aire de lo habitual tras una inspiración completa.</translation>
    </message>
    <message>
        <source>The lungs hold less air than usual after a full breath in.</source>
        <translation>Los pulmones contienen menos aire de lo habitual tras una inspiración completa.</translation>
    </message>
    <message>
        <source>The airways offer more resistance to the flow of air than usual, so breathing takes more effort.</source>
        <translation>Las vías respiratorias oponen más resistencia de lo habitual al paso del aire, por lo que respirar cuesta más esfuerzo.</translation>
    </message>
    <message>
        <source>The airways offer less resistance to the flow of air than usual.</source>
        <translation>Las vías respiratorias oponen menos resistencia de lo habitual al paso del aire.</translation>
    </message>
    <message>
        <source>The arterial blood carries more oxygen than usual.</source>
        <translation>La sangre arterial transporta más oxígeno de lo habitual.</translation>
    </message>
    <message>
        <source>The arterial blood carries less oxygen than usual.</source>
        <translation>La sangre arterial transporta menos oxígeno de lo habitual.</translation>
    </message>
    <message>
        <source>The pancreas releases more insulin than usual.</source>
        <translation>El páncreas libera más insulina de lo habitual.</translation>
    </message>
    <message>
        <source>The pancreas releases less insulin than usual.</source>
        <translation>El páncreas libera menos insulina de lo habitual.</translation>
    </message>
    <message>
        <source>The level of sugar in the blood is higher than usual.</source>
        <translation>El nivel de azúcar en sangre es mayor de lo habitual.</translation>
    </message>
    <message>
        <source>The level of sugar in the blood is lower than usual.</source>
        <translation>El nivel de azúcar en sangre es menor de lo habitual.</translation>
    </message>
    <message>
        <source>Sugar is counted as present in the urine.</source>
        <translation>Se considera que hay azúcar en la orina.</translation>
    </message>
    <message>
        <source>No sugar is counted in the urine.</source>
        <translation>No se considera que haya azúcar en la orina.</translation>
    </message>
    <message>
        <source>No Direction: the fibres of the lumbar discs keep their place without bulging towards either side.</source>
        <translation>Sin dirección: las fibras de los discos lumbares se mantienen en su sitio sin abombarse hacia ningún lado.</translation>
    </message>
    <message>
        <source>A named direction describes fibres bulging towards that side.</source>
        <translation>Una dirección indicada describe fibras que se abomban hacia ese lado.</translation>
    </message>
    <message>
        <source>The degree is given as a u-value; a value below u0.2 lies within the health scope.</source>
        <translation>El grado se expresa como valor u; un valor inferior a u0.2 está dentro del rango saludable.</translation>
    </message>
    <message>
        <source>A higher u-value describes the shoulder muscles and their sheaths sticking together more firmly, which limits movement.</source>
        <translation>Un valor u más alto describe una adherencia más firme entre los músculos del hombro y sus vainas, lo que limita el movimiento.</translation>
    </message>
    <message>
        <source>+: the circulation reaches the hands and feet as usual.</source>
        <translation>+: la circulación llega a las manos y los pies de la forma habitual.</translation>
    </message>
    <message>
        <source>Another mark describes the circulation reaching the hands and feet less fully than usual.</source>
        <translation>Otra marca describe que la circulación llega a las manos y los pies de forma menos completa de lo habitual.</translation>
    </message>
    <message>
        <source>The age of the ligaments is given as a share; 10% to 40% lies within the health scope.</source>
        <translation>La edad de los ligamentos se expresa como porcentaje; del 10% al 40% está dentro del rango saludable.</translation>
    </message>
    <message>
        <source>A higher share describes ligaments that have become stiffer and less elastic than usual.</source>
        <translation>Un porcentaje más alto describe ligamentos que se han vuelto más rígidos y menos elásticos de lo habitual.</translation>
    </message>
    <message>
        <source>the database copy cannot be read (%1)</source>
        <translation>no se puede leer la copia de la base de datos (%1)</translation>
    </message>
    <message>
        <source>the archive holds no entry</source>
        <translation>el archivo comprimido no contiene ninguna entrada</translation>
    </message>
    <message>
        <source>the first entry is not %1</source>
        <translation>la primera entrada no es %1</translation>
    </message>
    <message>
        <source>the entry is encrypted</source>
        <translation>la entrada está cifrada</translation>
    </message>
    <message>
        <source>the entry uses an unknown compression method</source>
        <translation>la entrada usa un método de compresión desconocido</translation>
    </message>
    <message>
        <source>not enough free space: the database needs %1 bytes</source>
        <translation>no hay suficiente espacio libre: la base de datos necesita %1 bytes</translation>
    </message>
    <message>
        <source>the compressed data cannot be read (code %1)</source>
        <translation>no se pueden leer los datos comprimidos (código %1)</translation>
    </message>
    <message>
        <source>the copy cannot be written (%1)</source>
        <translation>no se puede escribir la copia (%1)</translation>
    </message>
    <message>
        <source>the file is not a zip archive</source>
        <translation>el archivo no es un archivo zip</translation>
    </message>
    <message>
        <source>the entry cannot be opened</source>
        <translation>no se puede abrir la entrada</translation>
    </message>
    <message>
        <source>the copy cannot be created (%1)</source>
        <translation>no se puede crear la copia (%1)</translation>
    </message>
    <message>
        <source>the entry's data does not match its checksum</source>
        <translation>los datos de la entrada no coinciden con su suma de comprobación</translation>
    </message>
    <message>
        <source>the entry cannot be read to its end</source>
        <translation>no se puede leer la entrada hasta el final</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>From now on backups of %1 are sealed; restoring one needs the key file %2 and its passphrase.</source>
        <translation>A partir de ahora, las copias de seguridad de %1 se sellan; para restaurar una se necesitan el archivo de clave %2 y su frase de contraseña.</translation>
    </message>
    <message>
        <source>From now on backups of %1 are plain zip archives.</source>
        <translation>A partir de ahora, las copias de seguridad de %1 son archivos zip sin sellar.</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <source>the backup file %1 would overwrite the database itself</source>
        <translation>el archivo de copia de seguridad %1 sobrescribiría la propia base de datos</translation>
    </message>
    <message>
        <source>the database is damaged: %1</source>
        <translation>la base de datos está dañada: %1</translation>
    </message>
    <message>
        <source>the database cannot be read (%1)</source>
        <translation>no se puede leer la base de datos (%1)</translation>
    </message>
    <message>
        <source>cannot write %1 (%2)</source>
        <translation>no se puede escribir %1 (%2)</translation>
    </message>
    <message>
        <source>copying the database failed (%1)</source>
        <translation>falló la copia de la base de datos (%1)</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>no se puede escribir %1</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>el archivo no es una base de datos</translation>
    </message>
    <message>
        <source>the database cannot be opened (%1)</source>
        <translation>no se puede abrir la base de datos (%1)</translation>
    </message>
    <message>
        <source>another connection is using the database</source>
        <translation>otra conexión está usando la base de datos</translation>
    </message>
    <message>
        <source>cannot move %1 aside: %2</source>
        <translation>no se puede apartar %1: %2</translation>
    </message>
    <message>
        <source>cannot copy the backup into the folder: %1</source>
        <translation>no se puede copiar la copia de seguridad en la carpeta: %1</translation>
    </message>
    <message>
        <source>cannot read the packed backup: %1</source>
        <translation>no se puede leer la copia de seguridad empaquetada: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1 to the disk: %2</source>
        <translation>no se puede escribir %1 en el disco: %2</translation>
    </message>
    <message>
        <source>cannot read back %1: %2</source>
        <translation>no se puede volver a leer %1: %2</translation>
    </message>
    <message>
        <source>The scheduled backup into %1 was not made: %2.</source>
        <translation>No se hizo la copia de seguridad programada en %1: %2.</translation>
    </message>
    <message>
        <source>The backup %1 has been written and checked.</source>
        <translation>La copia de seguridad %1 se ha escrito y comprobado.</translation>
    </message>
    <message>
        <source>Today's backup has been made already.</source>
        <translation>La copia de seguridad de hoy ya se ha hecho.</translation>
    </message>
    <message>
        <source>no backup folder is set</source>
        <translation>no hay ninguna carpeta de copias de seguridad configurada</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>it was cancelled before it was complete</source>
        <translation>se canceló antes de completarse</translation>
    </message>
    <message>
        <source>it was interrupted before it was complete (the program or the computer stopped)</source>
        <translation>se interrumpió antes de completarse (el programa o el ordenador se detuvo)</translation>
    </message>
    <message>
        <source>the copy in the folder reads back different from what was written</source>
        <translation>la copia de la carpeta, al volver a leerla, no coincide con lo que se escribió</translation>
    </message>
    <message>
        <source>the register failed its check (%1); the backup %2 was kept and no older backup was removed</source>
        <translation>el registro no superó su comprobación (%1); se conservó la copia de seguridad %2 y no se eliminó ninguna copia anterior</translation>
    </message>
    <message>
        <source> The older backup %1 could not be removed: %2.</source>
        <translation> No se pudo eliminar la copia de seguridad anterior %1: %2.</translation>
    </message>
    <message>
        <source>the packed archive cannot be read</source>
        <translation>no se puede leer el archivo empaquetado</translation>
    </message>
    <message>
        <source>the file is not a sealed backup</source>
        <translation>el archivo no es una copia sellada</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read: %2.</source>
        <translation>No se puede leer el archivo de clave %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a backup key file.</source>
        <translation>%1 no es un archivo de clave de copia de seguridad.</translation>
    </message>
    <message>
        <source>The key file %1 was made by a newer program and cannot be used here.</source>
        <translation>El archivo de clave %1 fue creado por un programa más reciente y no se puede usar aquí.</translation>
    </message>
    <message>
        <source>The passphrase does not open the key file %1 (or the file has been altered).</source>
        <translation>La frase de contraseña no abre el archivo de clave %1 (o el archivo ha sido alterado).</translation>
    </message>
    <message>
        <source>The key file %1 exists already; choose a new name, so no key is lost.</source>
        <translation>El archivo de clave %1 ya existe; elija un nombre nuevo para que no se pierda ninguna clave.</translation>
    </message>
    <message>
        <source>The key file %1 could not be written: %2.</source>
        <translation>No se pudo escribir el archivo de clave %1: %2.</translation>
    </message>
    <message>
        <source>The backup key could not be stored in the register: %1.</source>
        <translation>No se pudo guardar la clave de copia de seguridad en el registro: %1.</translation>
    </message>
    <message>
        <source>The backup key of the register could not be read: %1.</source>
        <translation>No se pudo leer la clave de copia de seguridad del registro: %1.</translation>
    </message>
    <message>
        <source>The passphrase must not be empty.</source>
        <translation>La frase de contraseña no puede estar vacía.</translation>
    </message>
    <message>
        <source>the cryptography library could not be started</source>
        <translation>no se pudo iniciar la biblioteca criptográfica</translation>
    </message>
    <message>
        <source>This backup is sealed: give its key file and passphrase to restore it.</source>
        <translation>Esta copia de seguridad está sellada: indique su archivo de clave y su frase de contraseña para restaurarla.</translation>
    </message>
    <message>
        <source>The key file does not belong to this backup: it is the key of another register, or of another key pair of this one.</source>
        <translation>El archivo de clave no corresponde a esta copia de seguridad: es la clave de otro registro o de otro par de claves de este.</translation>
    </message>
    <message>
        <source>The sealed backup was made by a newer program and cannot be opened here.</source>
        <translation>La copia sellada fue creada por un programa más reciente y no se puede abrir aquí.</translation>
    </message>
    <message>
        <source>The sealed backup is damaged or has been altered.</source>
        <translation>La copia sellada está dañada o ha sido alterada.</translation>
    </message>
    <message>
        <source>The sealed backup is incomplete: it ends before its last part.</source>
        <translation>La copia sellada está incompleta: termina antes de su última parte.</translation>
    </message>
    <message>
        <source>the sealed archive could not be written</source>
        <translation>no se pudo escribir el archivo sellado</translation>
    </message>
    <message>
        <source>a setting cannot hold a line break</source>
        <translation>una opción de configuración no puede contener un salto de línea</translation>
    </message>
    <message>
        <source>a work file cannot be noted under the name %1</source>
        <translation>no se puede anotar un archivo de trabajo con el nombre %1</translation>
    </message>
    <message>
        <source>cannot note the work in %1: %2</source>
        <translation>no se puede anotar el trabajo en %1: %2</translation>
    </message>
    <message>
        <source>cannot note the work in %1</source>
        <translation>no se puede anotar el trabajo en %1</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>no se puede eliminar %1: %2</translation>
    </message>
    <message>
        <source>cannot move %1 to %2: %3</source>
        <translation>no se puede mover %1 a %2: %3</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>cannot create a file in %1: %2</source>
        <translation>no se puede crear un archivo en %1: %2</translation>
    </message>
    <message>
        <source>cannot find a free file name beside %1</source>
        <translation>no se encuentra un nombre de archivo libre junto a %1</translation>
    </message>
    <message>
        <source>there is no finished file to put in place</source>
        <translation>no hay ningún archivo terminado que colocar en su sitio</translation>
    </message>
    <message>
        <source>the archive cannot be created (%1)</source>
        <translation>no se puede crear el archivo comprimido (%1)</translation>
    </message>
    <message>
        <source>the archive cannot be written (%1)</source>
        <translation>no se puede escribir el archivo comprimido (%1)</translation>
    </message>
    <message>
        <source>the archive cannot be written (refused)</source>
        <translation>no se puede escribir el archivo comprimido (rechazado)</translation>
    </message>
    <message>
        <source>a file broke off while it was read</source>
        <translation>un archivo se interrumpió mientras se leía</translation>
    </message>
    <message>
        <source>%1: the register's version is missing</source>
        <translation>%1: falta la versión del registro</translation>
    </message>
    <message>
        <source>a server (%1)</source>
        <translation>un servidor (%1)</translation>
    </message>
    <message>
        <source>the local server</source>
        <translation>el servidor local</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>the port "%1" is not a number</source>
        <translation>el puerto "%1" no es un número</translation>
    </message>
    <message>
        <source>refusing to overwrite the existing file %1</source>
        <translation>se rechaza sobrescribir el archivo existente %1</translation>
    </message>
    <message>
        <source>refusing to write into %1: it already holds tables of the register (%2 ...)</source>
        <translation>se rechaza escribir en %1: ya contiene tablas del registro (%2 ...)</translation>
    </message>
    <message>
        <source>only one SQL statement can run at a time</source>
        <translation>solo se puede ejecutar una instrucción SQL a la vez</translation>
    </message>
    <message>
        <source>empty SQL statement</source>
        <translation>instrucción SQL vacía</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versión </translation>
    </message>
    <message>
        <source>Report values are generated by a pseudo-random generator shaped by the person's data; they are not measured. This program is not a medical device.</source>
        <translation>Los valores del informe son generados por un generador pseudoaleatorio a partir de los datos de la persona; no son mediciones. Este programa no es un producto sanitario.</translation>
    </message>
    <message>
        <source>Report values are generated by a pseudo-random generator and are not measurements. Not a medical device.</source>
        <translation>Los valores del informe son generados por un generador pseudoaleatorio y no son mediciones. No es un producto sanitario.</translation>
    </message>
    <message>
        <source>Halvoret Help</source>
        <translation>Ayuda de Halvoret</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>DEMONSTRATION - the sensor is simulated and always reports contact. No person is being tested.</source>
        <translation>DEMOSTRACIÓN: el sensor es simulado y siempre indica contacto. No se está evaluando a ninguna persona.</translation>
    </message>
    <message>
        <source>Demonstration mode: the sensor is simulated.</source>
        <translation>Modo de demostración: el sensor es simulado.</translation>
    </message>
    <message>
        <source>%1, age %2</source>
        <translation>%1, edad %2</translation>
    </message>
    <message>
        <source>Test - %1</source>
        <translation>Prueba - %1</translation>
    </message>
    <message>
        <source>Time left: %1 s</source>
        <translation>Tiempo restante: %1 s</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Trazo</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>Meter %1</source>
        <translation>Indicador %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>The displays move while there is contact; they are not readings of the person.</source>
        <translation>Las pantallas se mueven mientras hay contacto; no son lecturas de la persona.</translation>
    </message>
    <message>
        <source>Register: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>Password for %1:</source>
        <translation>Contraseña para %1:</translation>
    </message>
    <message>
        <source>The register %1 is damaged: %2.</source>
        <translation>El registro %1 está dañado: %2.</translation>
    </message>
    <message>
        <source>Restore the latest backup before anything more is written into it.</source>
        <translation>Restaure la copia de seguridad más reciente antes de escribir nada más en él.</translation>
    </message>
    <message>
        <source>What it holds can still be read, but it should take no new data: restore the latest backup with the Restore button. Until then imports are refused.</source>
        <translation>Lo que contiene aún se puede leer, pero no debe recibir datos nuevos: restaure la copia de seguridad más reciente con el botón Restaurar. Hasta entonces se rechazan las importaciones.</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>no queda espacio en el disco</translation>
    </message>
    <message>
        <source>The connection to the database server was lost, so the last change may not have been stored. Please check it and try again.</source>
        <translation>Se ha perdido la conexión con el servidor de base de datos, por lo que es posible que el último cambio no se haya guardado. Compruébelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Every tested person belongs to a group. Please add a group first, then choose it here.</source>
        <translation>Cada persona evaluada pertenece a un grupo. Añada primero un grupo y luego selecciónelo aquí.</translation>
    </message>
    <message>
        <source>This person is no longer in the database; it was deleted meanwhile. Nothing was saved.</source>
        <translation>Esta persona ya no está en la base de datos; se eliminó mientras tanto. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>This person is no longer in the database; it was deleted at another station.</source>
        <translation>Esta persona ya no está en la base de datos; se eliminó en otra estación.</translation>
    </message>
    <message>
        <source>This person is no longer in the database; it was deleted at another station. The test was not saved.</source>
        <translation>Esta persona ya no está en la base de datos; se eliminó en otra estación. La prueba no se ha guardado.</translation>
    </message>
    <message>
        <source>This group is no longer in the database; it was deleted meanwhile. Nothing was saved.</source>
        <translation>Este grupo ya no está en la base de datos; se eliminó mientras tanto. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>The height is %1 cm, outside the usual 30 to 250 cm. Is this right?</source>
        <translation>La altura es de %1 cm, fuera del intervalo habitual de 30 a 250 cm. ¿Es correcto?</translation>
    </message>
    <message>
        <source>The weight is %1 kg, outside the usual 2 to 400 kg. Is this right?</source>
        <translation>El peso es de %1 kg, fuera del intervalo habitual de 2 a 400 kg. ¿Es correcto?</translation>
    </message>
    <message>
        <source>Only whole numbers can be typed here; "%1" was not taken.</source>
        <translation>Aquí solo se pueden escribir números enteros; no se ha aceptado "%1".</translation>
    </message>
    <message>
        <source>Type the date as yyyy-mm-dd with digits and "-"; "%1" was not taken.</source>
        <translation>Escriba la fecha como aaaa-mm-dd con cifras y "-"; no se ha aceptado "%1".</translation>
    </message>
    <message>
        <source>%1 is not a date: the day does not exist.</source>
        <translation>%1 no es una fecha: ese día no existe.</translation>
    </message>
    <message>
        <source>%1 is not a whole date; type it as yyyy-mm-dd, for example 1990-07-15.</source>
        <translation>%1 no es una fecha completa; escríbala como aaaa-mm-dd, por ejemplo 1990-07-15.</translation>
    </message>
    <message>
        <source>Select the person to edit in the tree, then choose Edit again.</source>
        <translation>Seleccione en el árbol la persona que desea editar y elija de nuevo Editar.</translation>
    </message>
    <message>
        <source>Select the person to delete in the tree, then choose Delete again.</source>
        <translation>Seleccione en el árbol la persona que desea eliminar y elija de nuevo Eliminar.</translation>
    </message>
    <message>
        <source>Select the group to edit in the tree, then choose Edit again.</source>
        <translation>Seleccione en el árbol el grupo que desea editar y elija de nuevo Editar.</translation>
    </message>
    <message>
        <source>Select the group to delete in the tree, then choose Delete again.</source>
        <translation>Seleccione en el árbol el grupo que desea eliminar y elija de nuevo Eliminar.</translation>
    </message>
    <message>
        <source>No tested person matches.</source>
        <translation>Ninguna persona evaluada coincide.</translation>
    </message>
    <message>
        <source>The person was not deleted.</source>
        <translation>La persona no se ha eliminado.</translation>
    </message>
    <message>
        <source>The tests were not deleted.</source>
        <translation>Las pruebas no se han eliminado.</translation>
    </message>
    <message>
        <source>There is no person %1 in the register; nothing was erased.</source>
        <translation>No existe la persona %1 en el registro; no se ha borrado nada.</translation>
    </message>
    <message>
        <source>The tests were erased from the register, but not all of their pages could be removed: %1.</source>
        <translation>Las pruebas se han borrado del registro, pero no se han podido quitar todas sus páginas: %1.</translation>
    </message>
    <message>
        <source>The database could not be opened, so no report was made.</source>
        <translation>No se ha podido abrir la base de datos, por lo que no se ha generado ningún informe.</translation>
    </message>
    <message>
        <source>There is no test %1 in the database, so no report was made.</source>
        <translation>No existe la prueba %1 en la base de datos, por lo que no se ha generado ningún informe.</translation>
    </message>
    <message>
        <source>The person of test %1 is no longer in the database, so no report was made.</source>
        <translation>La persona de la prueba %1 ya no está en la base de datos, por lo que no se ha generado ningún informe.</translation>
    </message>
    <message>
        <source>The list of reports could not be read, so no report was made.</source>
        <translation>No se ha podido leer la lista de informes, por lo que no se ha generado ningún informe.</translation>
    </message>
    <message>
        <source>The report settings could not be read, so no report was made.</source>
        <translation>No se ha podido leer la configuración de informes, por lo que no se ha generado ningún informe.</translation>
    </message>
    <message>
        <source>The database holds no report settings, so no report was made.</source>
        <translation>La base de datos no contiene configuración de informes, por lo que no se ha generado ningún informe.</translation>
    </message>
    <message>
        <source>The report pages of this test could not be written, so the Reports folder keeps the pages it held before: %1.</source>
        <translation>No se han podido escribir las páginas de informe de esta prueba, por lo que la carpeta Reports conserva las páginas que tenía antes: %1.</translation>
    </message>
    <message>
        <source>The report values of this test could not be stored; the pages show only what the database holds.</source>
        <translation>No se han podido guardar los valores del informe de esta prueba; las páginas muestran solo lo que contiene la base de datos.</translation>
    </message>
    <message>
        <source>The summary of abnormal items of this test could not be stored.</source>
        <translation>No se ha podido guardar el resumen de elementos anormales de esta prueba.</translation>
    </message>
    <message>
        <source>The body composition report was left empty: the person's height and weight must be whole numbers, the height above 80 cm for a man and above 70 cm for a woman.</source>
        <translation>El informe de composición corporal se ha dejado vacío: la altura y el peso de la persona deben ser números enteros, con una altura superior a 80 cm en un hombre y a 70 cm en una mujer.</translation>
    </message>
    <message>
        <source>The page could not be printed: %1.</source>
        <translation>No se ha podido imprimir la página: %1.</translation>
    </message>
    <message>
        <source>The reports could not be printed: %1.</source>
        <translation>No se han podido imprimir los informes: %1.</translation>
    </message>
    <message>
        <source>The PDF file was not saved to %1: %2.</source>
        <translation>El archivo PDF no se ha guardado en %1: %2.</translation>
    </message>
    <message>
        <source>the page %1 does not exist</source>
        <translation>la página %1 no existe</translation>
    </message>
    <message>
        <source>the page %1 could not be loaded</source>
        <translation>no se ha podido cargar la página %1</translation>
    </message>
    <message>
        <source>the page %1 could not be turned into PDF</source>
        <translation>no se ha podido convertir la página %1 a PDF</translation>
    </message>
    <message>
        <source>the pages could not be put together (%1)</source>
        <translation>no se han podido unir las páginas (%1)</translation>
    </message>
    <message>
        <source>the header and footer could not be drawn (%1)</source>
        <translation>no se han podido dibujar el encabezado y el pie de página (%1)</translation>
    </message>
    <message>
        <source>the printer did not accept the job</source>
        <translation>la impresora no ha aceptado el trabajo</translation>
    </message>
    <message>
        <source>the finished pages could not be read</source>
        <translation>no se han podido leer las páginas terminadas</translation>
    </message>
    <message>
        <source>the list of reports of this test could not be read</source>
        <translation>no se ha podido leer la lista de informes de esta prueba</translation>
    </message>
    <message>
        <source>Values on this page are generated by software from the person's details; nothing was measured. Not a medical device.</source>
        <translation>Los valores de esta página los genera el software a partir de los datos de la persona; no se ha medido nada. No es un producto sanitario.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Reports of test %1</source>
        <translation>Informes de la prueba %1</translation>
    </message>
    <message>
        <source>Compositive Report</source>
        <translation>Informe compuesto</translation>
    </message>
    <message>
        <source>Preparing report %1 of %2 ...</source>
        <translation>Preparando el informe %1 de %2 ...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2 ...</source>
        <translation>Imprimiendo la página %1 de %2 ...</translation>
    </message>
    <message>
        <source>Printing …</source>
        <translation>Imprimiendo …</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Impreso</translation>
    </message>
    <message>
        <source>Printer %1: %2</source>
        <translation>Impresora %1: %2</translation>
    </message>
    <message>
        <source>The job on printer %1 did not print: %2.</source>
        <translation>El trabajo en la impresora %1 no se ha impreso: %2.</translation>
    </message>
    <message>
        <source>the job on printer %1 did not print (%2)</source>
        <translation>el trabajo en la impresora %1 no se ha impreso (%2)</translation>
    </message>
    <message>
        <source>there is no printer %1</source>
        <translation>no existe la impresora %1</translation>
    </message>
    <message>
        <source>no printer is set as the default</source>
        <translation>no hay ninguna impresora predeterminada</translation>
    </message>
    <message>
        <source>the print server refused the job (%1)</source>
        <translation>el servidor de impresión ha rechazado el trabajo (%1)</translation>
    </message>
    <message>
        <source>the file %1 could not be read</source>
        <translation>no se ha podido leer el archivo %1</translation>
    </message>
    <message>
        <source>the file %1 could not be written</source>
        <translation>no se ha podido escribir el archivo %1</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>el trabajo se ha cancelado</translation>
    </message>
    <message>
        <source>the printer gave up the job</source>
        <translation>la impresora ha abandonado el trabajo</translation>
    </message>
    <message>
        <source>the job is held</source>
        <translation>el trabajo está retenido</translation>
    </message>
    <message>
        <source>the printer is stopped</source>
        <translation>la impresora está detenida</translation>
    </message>
    <message>
        <source>its state could not be read (%1)</source>
        <translation>no se ha podido leer su estado (%1)</translation>
    </message>
    <message>
        <source>The print setting was not saved: %1.</source>
        <translation>La configuración de impresión no se ha guardado: %1.</translation>
    </message>
    <message>
        <source>The page could not be saved to %1.</source>
        <translation>No se ha podido guardar la página en %1.</translation>
    </message>
    <message>
        <source>The comparison page %1 could not be written (%2).</source>
        <translation>No se ha podido escribir la página de comparación %1 (%2).</translation>
    </message>
    <message>
        <source>%1, test of %2</source>
        <translation>%1, prueba del %2</translation>
    </message>
    <message>
        <source>Test of %1</source>
        <translation>Prueba del %1</translation>
    </message>
    <message>
        <source>This test has not been analysed yet: pick it on the Tested Record tab and choose Get Report first.</source>
        <translation>Esta prueba aún no se ha analizado: selecciónela en la pestaña Registro de pruebas y elija primero Obtener informe.</translation>
    </message>
    <message>
        <source>This test has no moderately abnormal items.</source>
        <translation>Esta prueba no tiene elementos moderadamente anormales.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>The reports were not saved to %1: %2.</source>
        <translation>Los informes no se han guardado en %1: %2.</translation>
    </message>
    <message>
        <source>The reports were saved to %1, but these files could not be read and are missing from it:</source>
        <translation>Los informes se han guardado en %1, pero los siguientes archivos no se han podido leer y faltan:</translation>
    </message>
    <message>
        <source>The settings row is missing from the database, so nothing was saved.</source>
        <translation>Falta la fila de configuración en la base de datos, por lo que no se ha guardado nada.</translation>
    </message>
    <message>
        <source>The advice with order number %1 is no longer in the database, so its text was not saved.</source>
        <translation>La recomendación con el número de orden %1 ya no está en la base de datos, por lo que su texto no se ha guardado.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.</source>
        <translation>No se ha podido abrir el archivo %1.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>No se ha podido leer el archivo.</translation>
    </message>
    <message>
        <source>The file is empty: it has no header line.</source>
        <translation>El archivo está vacío: no tiene línea de encabezado.</translation>
    </message>
    <message>
        <source>The file is not text: these bytes are neither UTF-8 nor UTF-16 with a byte-order mark.</source>
        <translation>El archivo no es de texto: estos bytes no son UTF-8 ni UTF-16 con marca de orden de bytes.</translation>
    </message>
    <message>
        <source>The file holds a NUL byte, so it is not a text file (UTF-16 needs its byte-order mark).</source>
        <translation>El archivo contiene un byte NUL, por lo que no es un archivo de texto (UTF-16 necesita su marca de orden de bytes).</translation>
    </message>
    <message>
        <source>A quote stands inside a field that is not quoted, or text follows a closing quote.</source>
        <translation>Hay una comilla dentro de un campo sin comillas, o hay texto después de una comilla de cierre.</translation>
    </message>
    <message>
        <source>A quoted field that begins in this row is never closed.</source>
        <translation>Un campo entre comillas que empieza en esta fila nunca se cierra.</translation>
    </message>
    <message>
        <source>A field is longer than 1 MB.</source>
        <translation>Un campo ocupa más de 1 MB.</translation>
    </message>
    <message>
        <source>The first line is longer than 64 KB, so it is not a header line.</source>
        <translation>La primera línea ocupa más de 64 KB, por lo que no es una línea de encabezado.</translation>
    </message>
    <message>
        <source>The header has more than 256 columns.</source>
        <translation>El encabezado tiene más de 256 columnas.</translation>
    </message>
    <message>
        <source>The header line has no column %1; the columns Name, Sex and Birthday are required.</source>
        <translation>La línea de encabezado no tiene la columna %1; las columnas Name, Sex y Birthday son obligatorias.</translation>
    </message>
    <message>
        <source>The header names the column %1 twice.</source>
        <translation>El encabezado nombra dos veces la columna %1.</translation>
    </message>
    <message>
        <source>The file has a header line but no persons.</source>
        <translation>El archivo tiene una línea de encabezado pero ninguna persona.</translation>
    </message>
    <message>
        <source>The row has %1 fields; the header has %2.</source>
        <translation>La fila tiene %1 campos; el encabezado tiene %2.</translation>
    </message>
    <message>
        <source>The sex must be M, F, Male or Female, not "%1".</source>
        <translation>El sexo debe ser M, F, Male o Female, no "%1".</translation>
    </message>
    <message>
        <source>The birthday must be a date written yyyy-mm-dd, not "%1".</source>
        <translation>La fecha de nacimiento debe escribirse como aaaa-mm-dd, no "%1".</translation>
    </message>
    <message>
        <source>The birthday "%1" is not a date: the day does not exist.</source>
        <translation>La fecha de nacimiento "%1" no es una fecha: ese día no existe.</translation>
    </message>
    <message>
        <source>%1, born %2, is already in this group; the row is skipped.</source>
        <translation>%1, nacido/a el %2, ya está en este grupo; se omite la fila.</translation>
    </message>
    <message>
        <source>%1, born %2, is already on line %3; the row is skipped.</source>
        <translation>%1, nacido/a el %2, ya figura en la línea %3; se omite la fila.</translation>
    </message>
    <message>
        <source>There is no group %1.</source>
        <translation>No existe el grupo %1.</translation>
    </message>
    <message>
        <source>Several groups are named %1; name the one you mean by its number, e.g. #%2.</source>
        <translation>Hay varios grupos con el nombre %1; indique el que desea por su número, p. ej. #%2.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 rows are not valid.</source>
        <translation>No se ha importado nada: %1 filas no son válidas.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>No se ha importado nada.</translation>
    </message>
    <message>
        <source>No space left on the disk: nothing was imported.</source>
        <translation>No queda espacio en el disco: no se ha importado nada.</translation>
    </message>
    <message>
        <source>%1 persons were imported into the group %2; %3 duplicates were skipped.</source>
        <translation>Se han importado %1 personas en el grupo %2; se han omitido %3 duplicados.</translation>
    </message>
    <message>
        <source>All rows are valid: %1 persons would be imported into the group %2; %3 duplicates would be skipped. Nothing was changed (dry run).</source>
        <translation>Todas las filas son válidas: se importarían %1 personas en el grupo %2 y se omitirían %3 duplicados. No se ha cambiado nada (simulación).</translation>
    </message>
    <message>
        <source>Import persons</source>
        <translation>Importar personas</translation>
    </message>
    <message>
        <source>Select the group the persons are to be imported into, then choose Import again.</source>
        <translation>Seleccione el grupo al que se van a importar las personas y elija de nuevo Importar.</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>Leyendo %1 ...</translation>
    </message>
    <message>
        <source>Rows that can be imported: %1. Not valid: %2. Duplicates: %3.</source>
        <translation>Filas que se pueden importar: %1. No válidas: %2. Duplicadas: %3.</translation>
    </message>
    <message>
        <source>Import the valid rows</source>
        <translation>Importar las filas válidas</translation>
    </message>
    <message>
        <source>Import nothing</source>
        <translation>No importar nada</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Válida</translation>
    </message>
    <message>
        <source>Not valid</source>
        <translation>No válida</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicada</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Spreadsheet text (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>Texto de hoja de cálculo (*.csv *.txt *.tsv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Spreadsheet text (*.csv);;All files (*)</source>
        <translation>Texto de hoja de cálculo (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Results...</source>
        <translation>Resultados...</translation>
    </message>
    <message>
        <source>Register Exchange</source>
        <translation>Intercambio de registro</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Exportar resultados</translation>
    </message>
    <message>
        <source>Export the persons of the group</source>
        <translation>Exportar las personas del grupo</translation>
    </message>
    <message>
        <source>Export the latest results of the group's persons</source>
        <translation>Exportar los resultados más recientes de las personas del grupo</translation>
    </message>
    <message>
        <source>Export the results of this test</source>
        <translation>Exportar los resultados de esta prueba</translation>
    </message>
    <message>
        <source>Select the group to export, then choose the command again.</source>
        <translation>Seleccione el grupo que desea exportar y elija de nuevo el comando.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>No se ha podido escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: no space left on the disk. Nothing was written.</source>
        <translation>No se ha podido escribir el archivo %1: no queda espacio en el disco. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>the database could not be read</source>
        <translation>no se ha podido leer la base de datos</translation>
    </message>
    <message>
        <source>There is no test %1 in the database.</source>
        <translation>No existe la prueba %1 en la base de datos.</translation>
    </message>
    <message>
        <source>Test %1 has not been analysed yet, so it has no results to export. Get its report first.</source>
        <translation>La prueba %1 aún no se ha analizado, por lo que no tiene resultados que exportar. Obtenga primero su informe.</translation>
    </message>
    <message>
        <source>%1 rows were written to %2.</source>
        <translation>Se han escrito %1 filas en %2.</translation>
    </message>
    <message>
        <source>no test</source>
        <translation>sin prueba</translation>
    </message>
    <message>
        <source>not analysed</source>
        <translation>sin analizar</translation>
    </message>
    <message>
        <source>Test date</source>
        <translation>Fecha de la prueba</translation>
    </message>
    <message>
        <source>Test number</source>
        <translation>Número de prueba</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Normal range</source>
        <translation>Rango normal</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Grado</translation>
    </message>
    <message>
        <source>Latest test</source>
        <translation>Última prueba</translation>
    </message>
    <message>
        <source>Mildly abnormal</source>
        <translation>Levemente anormal</translation>
    </message>
    <message>
        <source>Moderately abnormal</source>
        <translation>Moderadamente anormal</translation>
    </message>
    <message>
        <source>Severely abnormal</source>
        <translation>Gravemente anormal</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>The backup was not made: </source>
        <translation>No se ha hecho la copia de seguridad: </translation>
    </message>
    <message>
        <source>The backup file is damaged: </source>
        <translation>El archivo de copia de seguridad está dañado: </translation>
    </message>
    <message>
        <source>The backup does not hold a usable database: </source>
        <translation>La copia de seguridad no contiene una base de datos utilizable: </translation>
    </message>
    <message>
        <source>The backup could not be unpacked: </source>
        <translation>No se ha podido desempaquetar la copia de seguridad: </translation>
    </message>
    <message>
        <source>The database could not be replaced: </source>
        <translation>No se ha podido sustituir la base de datos: </translation>
    </message>
    <message>
        <source>The database folder is missing: </source>
        <translation>Falta la carpeta de la base de datos: </translation>
    </message>
    <message>
        <source>The disk is full: there is no space left in %1 for the restored database.</source>
        <translation>El disco está lleno: no queda espacio en %1 para la base de datos restaurada.</translation>
    </message>
    <message>
        <source>The database is in use by another program. Close that program and restore again.</source>
        <translation>Otro programa está usando la base de datos. Cierre ese programa y vuelva a restaurar.</translation>
    </message>
    <message>
        <source>The backup was saved to %1, but the database in it is damaged (%2). A restore will refuse this backup. Keep the file: it may still help to repair the data.</source>
        <translation>La copia de seguridad se ha guardado en %1, pero la base de datos que contiene está dañada (%2). Una restauración rechazará esta copia. Conserve el archivo: todavía puede ayudar a reparar los datos.</translation>
    </message>
    <message>
        <source> The database has not been changed.</source>
        <translation> La base de datos no se ha modificado.</translation>
    </message>
    <message>
        <source>the file system refused the operation</source>
        <translation>el sistema de archivos ha rechazado la operación</translation>
    </message>
    <message>
        <source>%1 holds %2 rows after the copy, not %3</source>
        <translation>%1 contiene %2 filas después de la copia, no %3</translation>
    </message>
    <message>
        <source>the tables cannot be read (%1)</source>
        <translation>no se pueden leer las tablas (%1)</translation>
    </message>
    <message>
        <source>the table %1 is missing</source>
        <translation>falta la tabla %1</translation>
    </message>
    <message>
        <source>the table %1 is there without the table %2</source>
        <translation>la tabla %1 existe sin la tabla %2</translation>
    </message>
    <message>
        <source>the table %1 does not have the expected columns</source>
        <translation>la tabla %1 no tiene las columnas esperadas</translation>
    </message>
    <message>
        <source>Cardiovascular and Cerebrovascular</source>
        <translation>Cardiovascular y cerebrovascular</translation>
    </message>
    <message>
        <source>Gastrointestinal Function</source>
        <translation>Función gastrointestinal</translation>
    </message>
    <message>
        <source>Liver Function</source>
        <translation>Función hepática</translation>
    </message>
    <message>
        <source>Gallbladder Function</source>
        <translation>Función de la vesícula biliar</translation>
    </message>
    <message>
        <source>Pancreatic Function</source>
        <translation>Función pancreática</translation>
    </message>
    <message>
        <source>Kidney Function</source>
        <translation>Función renal</translation>
    </message>
    <message>
        <source>Lung Function</source>
        <translation>Función pulmonar</translation>
    </message>
    <message>
        <source>Brain and Nerves</source>
        <translation>Cerebro y nervios</translation>
    </message>
    <message>
        <source>Spine and Joints</source>
        <translation>Columna y articulaciones</translation>
    </message>
    <message>
        <source>Bone and Rheumatism</source>
        <translation>Huesos y reumatismo</translation>
    </message>
    <message>
        <source>Blood Sugar</source>
        <translation>Azúcar en sangre</translation>
    </message>
    <message>
        <source>Basic Physical Condition</source>
        <translation>Estado físico básico</translation>
    </message>
    <message>
        <source>Environmental Exposure</source>
        <translation>Exposición ambiental</translation>
    </message>
    <message>
        <source>Trace Elements</source>
        <translation>Oligoelementos</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Próstata</translation>
    </message>
    <message>
        <source>Male Hormones</source>
        <translation>Hormonas masculinas</translation>
    </message>
    <message>
        <source>Gynaecology</source>
        <translation>Ginecología</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Piel</translation>
    </message>
    <message>
        <source>Endocrine System</source>
        <translation>Sistema endocrino</translation>
    </message>
    <message>
        <source>Immune System</source>
        <translation>Sistema inmunitario</translation>
    </message>
    <message>
        <source>Breast</source>
        <translation>Mama</translation>
    </message>
    <message>
        <source>Vitamins</source>
        <translation>Vitaminas</translation>
    </message>
    <message>
        <source>Amino Acids</source>
        <translation>Aminoácidos</translation>
    </message>
    <message>
        <source>Heavy Metals</source>
        <translation>Metales pesados</translation>
    </message>
    <message>
        <source>Allergy</source>
        <translation>Alergia</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Ojos</translation>
    </message>
    <message>
        <source>Body Weight and Metabolism</source>
        <translation>Peso corporal y metabolismo</translation>
    </message>
    <message>
        <source>Bone Growth</source>
        <translation>Crecimiento óseo</translation>
    </message>
    <message>
        <source>Coenzymes</source>
        <translation>Coenzimas</translation>
    </message>
    <message>
        <source>Semen</source>
        <translation>Semen</translation>
    </message>
    <message>
        <source>Inflammation Markers</source>
        <translation>Marcadores de inflamación</translation>
    </message>
    <message>
        <source>Blood Lipids</source>
        <translation>Lípidos en sangre</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridianos</translation>
    </message>
    <message>
        <source>Heart and Brain Circulation</source>
        <translation>Circulación cardíaca y cerebral</translation>
    </message>
    <message>
        <source>Body Systems Overview</source>
        <translation>Resumen de los sistemas corporales</translation>
    </message>
    <message>
        <source>Large Intestine</source>
        <translation>Intestino grueso</translation>
    </message>
    <message>
        <source>Thyroid</source>
        <translation>Tiroides</translation>
    </message>
    <message>
        <source>Neurotransmitters</source>
        <translation>Neurotransmisores</translation>
    </message>
    <message>
        <source>Body Composition</source>
        <translation>Composición corporal</translation>
    </message>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <translation>Error al inicializar OLE. Compruebe que las bibliotecas OLE tienen la versión correcta.</translation>
    </message>
    <message>
        <source>Database connection error!</source>
        <translation>Error de conexión con la base de datos.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the system?</source>
        <translation>¿Seguro que desea salir del sistema?</translation>
    </message>
    <message>
        <source>Please select the tested person, And then point 'testing' button!</source>
        <translation>Seleccione la persona evaluada y pulse después el botón «Prueba».</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Datos básicos</translation>
    </message>
    <message>
        <source>Tested Record</source>
        <translation>Registro de pruebas</translation>
    </message>
    <message>
        <source>Whether to delete the name:&lt;&lt;%s&gt;&gt;?<byte value="xd" />
(Note:Test data will also be deleted!)</source>
        <translation>¿Desea eliminar a &lt;&lt;%s&gt;&gt;?<byte value="xd" />
(Nota: también se eliminarán los datos de las pruebas.)</translation>
    </message>
    <message>
        <source>Has tested person under the current group, Please delete all of<byte value="xd" />
tested person, And then delete the group!</source>
        <translation>El grupo actual contiene personas evaluadas. Elimine primero todas las<byte value="xd" />
personas evaluadas y después el grupo.</translation>
    </message>
    <message>
        <source>Whether to delete the group of:&lt;&lt;%s&gt;&gt;?</source>
        <translation>¿Desea eliminar el grupo &lt;&lt;%s&gt;&gt;?</translation>
    </message>
    <message>
        <source>The name can not be null!</source>
        <translation>El nombre no puede estar vacío.</translation>
    </message>
    <message>
        <source>The birthday is error(less than 1 years old can not be tested)!</source>
        <translation>La fecha de nacimiento no es válida (no se puede evaluar a menores de 1 año).</translation>
    </message>
    <message>
        <source>The height can not be null!</source>
        <translation>La altura no puede estar vacía.</translation>
    </message>
    <message>
        <source>The weight can not be null!</source>
        <translation>El peso no puede estar vacío.</translation>
    </message>
    <message>
        <source>Severe underweight</source>
        <translation>Bajo peso grave</translation>
    </message>
    <message>
        <source>Mild underweight</source>
        <translation>Bajo peso leve</translation>
    </message>
    <message>
        <source>Standard body weight</source>
        <translation>Peso estándar</translation>
    </message>
    <message>
        <source>Slightly heavier than the standard</source>
        <translation>Ligeramente por encima del estándar</translation>
    </message>
    <message>
        <source>Severe partial fat</source>
        <translation>Exceso de grasa grave</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>M</source>
        <translation>H</translation>
    </message>
    <message>
        <source>F</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Test time</source>
        <translation>Hora de la prueba</translation>
    </message>
    <message>
        <source>Please select the appropriate detection of the tested person's<byte value="xd" />
record, And then point 'Get Report' button!</source>
        <translation>Seleccione el registro de prueba correspondiente de la persona evaluada<byte value="xd" />
y pulse después el botón «Obtener informe».</translation>
    </message>
    <message>
        <source>Please select the records you want to delete!</source>
        <translation>Seleccione los registros que desea eliminar.</translation>
    </message>
    <message>
        <source>Whether to delete the selected records?</source>
        <translation>¿Desea eliminar los registros seleccionados?</translation>
    </message>
    <message>
        <source>Testing complete.Please save the record.</source>
        <translation>Prueba terminada. Guarde el registro.</translation>
    </message>
    <message>
        <source>Sorry, Did not find your hardware<byte value="xd" />
Verify that you have inserted the USB port detector!</source>
        <translation>No se ha encontrado el hardware.<byte value="xd" />
Compruebe que el detector está conectado al puerto USB.</translation>
    </message>
    <message>
        <source>Expert Advice</source>
        <translation>Recomendación de expertos</translation>
    </message>
    <message>
        <source>Backup finished!</source>
        <translation>Copia de seguridad terminada.</translation>
    </message>
    <message>
        <source>Backup file to</source>
        <translation>Guardar copia de seguridad en</translation>
    </message>
    <message>
        <source>Open backup file</source>
        <translation>Abrir archivo de copia de seguridad</translation>
    </message>
    <message>
        <source>Can not find the backup database</source>
        <translation>No se encuentra la base de datos de la copia de seguridad</translation>
    </message>
    <message>
        <source>The database will be replaced, do you want to go on?</source>
        <translation>La base de datos se sustituirá. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Restore finished! The application will exit after you click the 'OK' button and restart the application please</source>
        <translation>Restauración terminada. La aplicación se cerrará cuando haga clic en el botón «Aceptar»; después vuelva a iniciarla.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation>Nombre del informe</translation>
    </message>
    <message>
        <source>Indicate</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Save Successfully!</source>
        <translation>Guardado correctamente.</translation>
    </message>
    <message>
        <source>Sensitivity adjustment refers to the adjustment device detection rod sensitivity. For example: the special sensitive instrument will automatically take the value that can be properly lowered sensitivity; be detected for some people more difficult to detect when the apparatus may be appropriately increased sensitivity.</source>
        <translation>El ajuste de sensibilidad regula la sensibilidad de la varilla de detección del dispositivo. Por ejemplo, con personas especialmente sensibles, en las que el aparato toma valores con facilidad, se puede bajar la sensibilidad; con personas en las que la detección resulta más difícil, se puede aumentar.</translation>
    </message>
    <message>
        <source>Comparative analysis of two test records to be selected, please re-select!</source>
        <translation>Para el análisis comparativo hay que seleccionar dos registros de prueba; vuelva a seleccionarlos.</translation>
    </message>
    <message>
        <source>Person's record...</source>
        <translation>Expediente de la persona...</translation>
    </message>
    <message>
        <source>Write the person's record to a new folder</source>
        <translation>Escribir el expediente de la persona en una carpeta nueva</translation>
    </message>
    <message>
        <source>Please select a person to write the record of.</source>
        <translation>Seleccione la persona cuyo expediente desea escribir.</translation>
    </message>
    <message>
        <source>Person's record</source>
        <translation>Expediente de la persona</translation>
    </message>
    <message>
        <source>Writing the person's record...</source>
        <translation>Escribiendo el expediente de la persona...</translation>
    </message>
    <message>
        <source>The person's record was written to %1.</source>
        <translation>El expediente de la persona se escribió en %1.</translation>
    </message>
    <message>
        <source>The person's record was not written to %1: %2.</source>
        <translation>El expediente de la persona no se escribió en %1: %2.</translation>
    </message>
    <message>
        <source>The person's record was not written to %1. %2</source>
        <translation>El expediente de la persona no se escribió en %1. %2</translation>
    </message>
    <message>
        <source>a file or folder of that name exists already, and a record is never written over one</source>
        <translation>ya existe un archivo o una carpeta con ese nombre, y un expediente nunca se escribe encima de otro</translation>
    </message>
    <message>
        <source>there is no such person in the database</source>
        <translation>esa persona no existe en la base de datos</translation>
    </message>
    <message>
        <source>it was cancelled</source>
        <translation>se canceló</translation>
    </message>
    <message>
        <source>person record written</source>
        <translation>expediente de persona escrito</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Historial de %1</translation>
    </message>
    <message>
        <source>History(&amp;H)</source>
        <translation>Historial(&amp;H)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>The history could not be printed: %1.</source>
        <translation>No se pudo imprimir el historial: %1.</translation>
    </message>
    <message>
        <source>Export the history of this person</source>
        <translation>Exportar el historial de esta persona</translation>
    </message>
    <message>
        <source>Please select a tested person whose history you want to see.</source>
        <translation>Seleccione la persona evaluada cuyo historial desea ver.</translation>
    </message>
    <message>
        <source>This person is no longer in the register; another station may have deleted them.</source>
        <translation>Esta persona ya no está en el registro; es posible que otra estación la haya eliminado.</translation>
    </message>
    <message>
        <source>The register could not be read.</source>
        <translation>No se pudo leer el registro.</translation>
    </message>
    <message>
        <source>The person has no report numbered %1.</source>
        <translation>La persona no tiene ningún informe con el número %1.</translation>
    </message>
    <message>
        <source>This person has no analysed tests.</source>
        <translation>Esta persona no tiene pruebas analizadas.</translation>
    </message>
    <message>
        <source>This person has one analysed test; a history needs two.</source>
        <translation>Esta persona tiene una sola prueba analizada; un historial necesita dos.</translation>
    </message>
    <message>
        <source>The test of %1 (number %2) was never analysed; it is not shown.</source>
        <translation>La prueba del %1 (número %2) nunca se analizó; no se muestra.</translation>
    </message>
    <message>
        <source>no values stored</source>
        <translation>no hay valores guardados</translation>
    </message>
    <message>
        <source>The values shown are generated by the program's pseudo-random generator from the person's details; they were never measured. Not a medical device.</source>
        <translation>Los valores mostrados son generados por el generador pseudoaleatorio del programa a partir de los datos de la persona; nunca se midieron. No es un producto sanitario.</translation>
    </message>
    <message>
        <source>Moderately or severely abnormal items at each test (click a report to open it)</source>
        <translation>Elementos moderada o gravemente anormales en cada prueba (haga clic en un informe para abrirlo)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>MeasID</source>
        <translation>ID de prueba</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>%1 is not a readable PDF file: %2</source>
        <translation>%1 no es un archivo PDF legible: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read (%2)</source>
        <translation>no se puede leer la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>the archive cannot be put in place (%1)</source>
        <translation>no se puede colocar el archivo comprimido en su sitio (%1)</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Sign in to work with the register.</source>
        <translation>Inicie sesión para trabajar con el registro.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Too many wrong answers. The next attempt is possible in %1 s.</source>
        <translation>Demasiados intentos fallidos. Podrá volver a intentarlo dentro de %1 s.</translation>
    </message>
    <message>
        <source>Station locked</source>
        <translation>Estación bloqueada</translation>
    </message>
    <message>
        <source>This station is locked.</source>
        <translation>Esta estación está bloqueada.</translation>
    </message>
    <message>
        <source>%1 may sign in again to go on. An administrator may take over, which ends %1's session.</source>
        <translation>%1 puede volver a iniciar sesión para continuar. Un administrador puede tomar el relevo, lo que cierra la sesión de %1.</translation>
    </message>
    <message>
        <source>Only the operator who locked the station or an administrator may go on here.</source>
        <translation>Solo el operador que bloqueó la estación o un administrador pueden continuar aquí.</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Lock the station (Ctrl+L)</source>
        <translation>Bloquear la estación (Ctrl+L)</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Sign out and return to the sign-in window</source>
        <translation>Cerrar sesión y volver a la ventana de inicio de sesión</translation>
    </message>
    <message>
        <source>Signed in: %1 (%2)</source>
        <translation>Sesión iniciada: %1 (%2)</translation>
    </message>
    <message>
        <source>Operator Accounts(&amp;O)</source>
        <translation>Cuentas de operador(&amp;O)</translation>
    </message>
    <message>
        <source>Operator accounts</source>
        <translation>Cuentas de operador</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Set Password...</source>
        <translation>Establecer contraseña...</translation>
    </message>
    <message>
        <source>Add an operator account</source>
        <translation>Añadir una cuenta de operador</translation>
    </message>
    <message>
        <source>New password for %1</source>
        <translation>Nueva contraseña para %1</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>Rol:</translation>
    </message>
    <message>
        <source>Password again:</source>
        <translation>Repita la contraseña:</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Las dos contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>Choose an account in the list first.</source>
        <translation>Elija primero una cuenta de la lista.</translation>
    </message>
    <message>
        <source>The operator accounts could not be read.</source>
        <translation>No se pudieron leer las cuentas de operador.</translation>
    </message>
    <message>
        <source>Circulation readings outside the usual range are worth discussing with a physician, especially together with chest discomfort, breathlessness or dizziness.</source>
        <translation>Conviene comentar con un médico los valores de circulación fuera del rango habitual, sobre todo si van acompañados de molestias en el pecho, falta de aire o mareos.</translation>
    </message>
    <message>
        <source>Regular moderate exercise, little salt, no smoking and enough sleep support the heart and blood vessels.</source>
        <translation>El ejercicio moderado regular, poca sal, no fumar y dormir lo suficiente favorecen el corazón y los vasos sanguíneos.</translation>
    </message>
    <message>
        <source>Lasting stomach pain, changes in bowel habits or weight loss without a reason should be examined by a physician.</source>
        <translation>El dolor de estómago persistente, los cambios en el hábito intestinal o la pérdida de peso sin motivo deben ser examinados por un médico.</translation>
    </message>
    <message>
        <source>Regular meals eaten slowly, enough fibre and water, and little alcohol are kind to digestion.</source>
        <translation>Las comidas regulares y sin prisas, suficiente fibra y agua, y poco alcohol son buenos para la digestión.</translation>
    </message>
    <message>
        <source>Tiredness, yellowish skin or dark urine are reasons to have the liver checked by a physician.</source>
        <translation>El cansancio, la piel amarillenta o la orina oscura son motivos para que un médico revise el hígado.</translation>
    </message>
    <message>
        <source>Limiting alcohol, fatty food and unnecessary medicines eases the work of the liver.</source>
        <translation>Limitar el alcohol, los alimentos grasos y los medicamentos innecesarios alivia el trabajo del hígado.</translation>
    </message>
    <message>
        <source>Pain in the upper right abdomen after meals should be looked at by a physician.</source>
        <translation>El dolor en la parte superior derecha del abdomen después de las comidas debe ser valorado por un médico.</translation>
    </message>
    <message>
        <source>Regular, not too fatty meals and a healthy body weight support bile flow.</source>
        <translation>Las comidas regulares y no demasiado grasas y un peso corporal saludable favorecen el flujo de la bilis.</translation>
    </message>
    <message>
        <source>Strong thirst, frequent urination or upper abdominal pain deserve a medical check.</source>
        <translation>La sed intensa, la necesidad frecuente de orinar o el dolor en la parte superior del abdomen merecen una revisión médica.</translation>
    </message>
    <message>
        <source>Limiting sugar and alcohol and keeping regular meal times support the pancreas.</source>
        <translation>Limitar el azúcar y el alcohol y mantener horarios regulares de comida favorecen el páncreas.</translation>
    </message>
    <message>
        <source>Swelling, changes in urine or raised blood pressure are reasons to have the kidneys examined.</source>
        <translation>La hinchazón, los cambios en la orina o la tensión arterial elevada son motivos para examinar los riñones.</translation>
    </message>
    <message>
        <source>Drinking enough water and keeping salt and protein intake moderate support the kidneys.</source>
        <translation>Beber suficiente agua y moderar el consumo de sal y proteínas favorecen los riñones.</translation>
    </message>
    <message>
        <source>A lasting cough or shortness of breath should be examined by a physician.</source>
        <translation>La tos persistente o la falta de aire deben ser examinadas por un médico.</translation>
    </message>
    <message>
        <source>Fresh air, regular endurance exercise and not smoking keep the lungs working well.</source>
        <translation>El aire fresco, el ejercicio de resistencia regular y no fumar mantienen los pulmones en buen estado.</translation>
    </message>
    <message>
        <source>Frequent headaches, dizziness or memory complaints are worth discussing with a physician.</source>
        <translation>Conviene comentar con un médico los dolores de cabeza frecuentes, los mareos o los problemas de memoria.</translation>
    </message>
    <message>
        <source>Enough sleep, mental activity and breaks from screens help concentration and mood.</source>
        <translation>Dormir lo suficiente, la actividad mental y las pausas de las pantallas ayudan a la concentración y al estado de ánimo.</translation>
    </message>
    <message>
        <source>Back or shoulder pain that radiates or lasts for weeks should be examined by a physician.</source>
        <translation>El dolor de espalda o de hombro que se irradia o dura semanas debe ser examinado por un médico.</translation>
    </message>
    <message>
        <source>Good posture, regular movement breaks and stretching relieve the spine and joints.</source>
        <translation>Una buena postura, pausas regulares para moverse y los estiramientos alivian la columna y las articulaciones.</translation>
    </message>
    <message>
        <source>A bone density examination can clarify the state of the bones, especially after a fracture.</source>
        <translation>Una densitometría ósea puede aclarar el estado de los huesos, sobre todo después de una fractura.</translation>
    </message>
    <message>
        <source>Calcium-rich food, vitamin D from daylight and weight-bearing exercise support the bones.</source>
        <translation>Los alimentos ricos en calcio, la vitamina D de la luz del día y el ejercicio con carga de peso favorecen los huesos.</translation>
    </message>
    <message>
        <source>Joint swelling or morning stiffness that lasts should be assessed by a physician.</source>
        <translation>La hinchazón de las articulaciones o la rigidez matinal persistente deben ser valoradas por un médico.</translation>
    </message>
    <message>
        <source>Keeping warm, moving regularly and keeping a healthy weight are good for the joints.</source>
        <translation>Mantenerse abrigado, moverse con regularidad y mantener un peso saludable son buenos para las articulaciones.</translation>
    </message>
    <message>
        <source>A blood glucose test by a physician or pharmacy gives a reliable measurement.</source>
        <translation>Un análisis de glucosa en sangre realizado por un médico o una farmacia proporciona una medición fiable.</translation>
    </message>
    <message>
        <source>Fewer sweets and sugary drinks, whole-grain food and daily activity keep blood sugar steady.</source>
        <translation>Menos dulces y bebidas azucaradas, alimentos integrales y actividad diaria mantienen estable el azúcar en sangre.</translation>
    </message>
    <message>
        <source>Lasting fatigue or reduced performance can have many causes; a general check-up helps to find them.</source>
        <translation>El cansancio persistente o el rendimiento reducido pueden tener muchas causas; un chequeo general ayuda a encontrarlas.</translation>
    </message>
    <message>
        <source>Drinking enough, sleeping regularly and moving daily support general well-being.</source>
        <translation>Beber lo suficiente, dormir con regularidad y moverse a diario favorecen el bienestar general.</translation>
    </message>
    <message>
        <source>If you work with chemicals or radiation, follow the occupational health checks of your workplace.</source>
        <translation>Si trabaja con productos químicos o radiación, siga los controles de salud laboral de su lugar de trabajo.</translation>
    </message>
    <message>
        <source>Reducing tobacco, strong coffee and unnecessary exposure to chemicals lowers the load on the body.</source>
        <translation>Reducir el tabaco, el café fuerte y la exposición innecesaria a productos químicos disminuye la carga para el organismo.</translation>
    </message>
    <message>
        <source>A laboratory test ordered by a physician can determine actual mineral levels.</source>
        <translation>Un análisis de laboratorio solicitado por un médico puede determinar los niveles reales de minerales.</translation>
    </message>
    <message>
        <source>A varied diet with vegetables, fruit, whole grains, nuts and fish provides most minerals.</source>
        <translation>Una dieta variada con verduras, fruta, cereales integrales, frutos secos y pescado aporta la mayoría de los minerales.</translation>
    </message>
    <message>
        <source>Changes in urination should be examined by a urologist.</source>
        <translation>Los cambios en la micción deben ser examinados por un urólogo.</translation>
    </message>
    <message>
        <source>Drinking enough, moving regularly and avoiding long sitting are good for the prostate.</source>
        <translation>Beber lo suficiente, moverse con regularidad y evitar estar mucho tiempo sentado son buenos para la próstata.</translation>
    </message>
    <message>
        <source>Lasting lack of energy or libido can be discussed with a physician.</source>
        <translation>La falta persistente de energía o de libido se puede comentar con un médico.</translation>
    </message>
    <message>
        <source>Enough sleep, exercise and stress reduction support the hormone balance.</source>
        <translation>Dormir lo suficiente, hacer ejercicio y reducir el estrés favorecen el equilibrio hormonal.</translation>
    </message>
    <message>
        <source>Unusual bleeding, pain or discharge should be examined by a gynaecologist.</source>
        <translation>Las hemorragias, el dolor o el flujo inusuales deben ser examinados por un ginecólogo.</translation>
    </message>
    <message>
        <source>Regular gynaecological check-ups are recommended at every age.</source>
        <translation>Se recomiendan revisiones ginecológicas periódicas a cualquier edad.</translation>
    </message>
    <message>
        <source>Skin changes that grow, itch or bleed should be shown to a dermatologist.</source>
        <translation>Los cambios en la piel que crecen, pican o sangran deben mostrarse a un dermatólogo.</translation>
    </message>
    <message>
        <source>Sun protection, enough water and gentle skin care keep the skin healthy.</source>
        <translation>La protección solar, beber suficiente agua y un cuidado suave de la piel la mantienen sana.</translation>
    </message>
    <message>
        <source>Unexplained weight change, tiredness or feeling cold or hot can be discussed with a physician.</source>
        <translation>Los cambios de peso sin explicación, el cansancio o la sensación de frío o calor se pueden comentar con un médico.</translation>
    </message>
    <message>
        <source>A regular daily rhythm with enough sleep supports the hormone glands.</source>
        <translation>Un ritmo diario regular con suficiente sueño favorece las glándulas hormonales.</translation>
    </message>
    <message>
        <source>Frequent infections or slow healing are worth discussing with a physician.</source>
        <translation>Conviene comentar con un médico las infecciones frecuentes o la cicatrización lenta.</translation>
    </message>
    <message>
        <source>Balanced food, sleep, exercise in fresh air and little stress support the immune system.</source>
        <translation>Una alimentación equilibrada, el sueño, el ejercicio al aire libre y poco estrés favorecen el sistema inmunitario.</translation>
    </message>
    <message>
        <source>New lumps or changes of the breast should be examined by a physician without delay.</source>
        <translation>Los bultos nuevos o los cambios en la mama deben ser examinados por un médico sin demora.</translation>
    </message>
    <message>
        <source>Monthly self-examination and the recommended screening examinations help to notice changes early.</source>
        <translation>La autoexploración mensual y los exámenes de detección recomendados ayudan a notar los cambios a tiempo.</translation>
    </message>
    <message>
        <source>A blood test ordered by a physician can determine actual vitamin levels.</source>
        <translation>Un análisis de sangre solicitado por un médico puede determinar los niveles reales de vitaminas.</translation>
    </message>
    <message>
        <source>Fresh vegetables, fruit and whole-grain products supply most vitamins.</source>
        <translation>Las verduras frescas, la fruta y los productos integrales aportan la mayoría de las vitaminas.</translation>
    </message>
    <message>
        <source>Marked weight loss or muscle weakness should be clarified by a physician.</source>
        <translation>Una pérdida de peso marcada o la debilidad muscular deben ser aclaradas por un médico.</translation>
    </message>
    <message>
        <source>Protein from varied sources such as legumes, dairy, fish and eggs covers the need for amino acids.</source>
        <translation>Las proteínas de fuentes variadas, como legumbres, lácteos, pescado y huevos, cubren las necesidades de aminoácidos.</translation>
    </message>
    <message>
        <source>If you are exposed to metals at work or at home, ask for a laboratory examination.</source>
        <translation>Si está expuesto a metales en el trabajo o en casa, solicite un análisis de laboratorio.</translation>
    </message>
    <message>
        <source>Washing fruit and vegetables and avoiding old water pipes and unknown remedies reduce exposure.</source>
        <translation>Lavar la fruta y la verdura y evitar las tuberías de agua antiguas y los remedios desconocidos reducen la exposición.</translation>
    </message>
    <message>
        <source>Allergic reactions with breathing trouble or swelling need medical attention.</source>
        <translation>Las reacciones alérgicas con dificultad para respirar o hinchazón requieren atención médica.</translation>
    </message>
    <message>
        <source>Avoiding known triggers and keeping living spaces aired and dust-free can ease allergies.</source>
        <translation>Evitar los desencadenantes conocidos y mantener las viviendas ventiladas y sin polvo puede aliviar las alergias.</translation>
    </message>
    <message>
        <source>Changes in vision or eye pain should be examined by an eye specialist.</source>
        <translation>Los cambios en la visión o el dolor ocular deben ser examinados por un oftalmólogo.</translation>
    </message>
    <message>
        <source>Regular breaks from screens, good lighting and enough sleep relieve the eyes.</source>
        <translation>Las pausas regulares de las pantallas, una buena iluminación y dormir lo suficiente alivian los ojos.</translation>
    </message>
    <message>
        <source>Snoring with breathing pauses or strong daytime sleepiness is worth discussing with a physician.</source>
        <translation>Conviene comentar con un médico los ronquidos con pausas respiratorias o la somnolencia diurna intensa.</translation>
    </message>
    <message>
        <source>Regular activity and a balanced diet with fewer calories from fat and sugar support the metabolism.</source>
        <translation>La actividad regular y una dieta equilibrada con menos calorías procedentes de grasas y azúcar favorecen el metabolismo.</translation>
    </message>
    <message>
        <source>Questions about a child's growth are best discussed with a paediatrician.</source>
        <translation>Las dudas sobre el crecimiento de un niño se comentan mejor con un pediatra.</translation>
    </message>
    <message>
        <source>Exercise, enough sleep and food rich in calcium and protein support growth.</source>
        <translation>El ejercicio, dormir lo suficiente y una alimentación rica en calcio y proteínas favorecen el crecimiento.</translation>
    </message>
    <message>
        <source>Lasting tiredness should be clarified by a physician.</source>
        <translation>El cansancio persistente debe ser aclarado por un médico.</translation>
    </message>
    <message>
        <source>A varied diet with whole grains, vegetables and legumes supplies these substances.</source>
        <translation>Una dieta variada con cereales integrales, verduras y legumbres aporta estas sustancias.</translation>
    </message>
    <message>
        <source>Questions about fertility are best discussed with a urologist.</source>
        <translation>Las dudas sobre la fertilidad se comentan mejor con un urólogo.</translation>
    </message>
    <message>
        <source>Not smoking, little alcohol and avoiding heat at the groin support sperm quality.</source>
        <translation>No fumar, beber poco alcohol y evitar el calor en la zona inguinal favorecen la calidad del esperma.</translation>
    </message>
    <message>
        <source>Fever, pain or swelling that does not go away should be examined by a physician.</source>
        <translation>La fiebre, el dolor o la hinchazón que no desaparecen deben ser examinados por un médico.</translation>
    </message>
    <message>
        <source>Rest during illness, enough sleep and a balanced diet help the body recover.</source>
        <translation>El reposo durante la enfermedad, dormir lo suficiente y una dieta equilibrada ayudan al cuerpo a recuperarse.</translation>
    </message>
    <message>
        <source>A blood lipid test by a physician gives reliable values.</source>
        <translation>Un análisis de lípidos en sangre realizado por un médico proporciona valores fiables.</translation>
    </message>
    <message>
        <source>Less saturated fat, more fibre and regular exercise improve blood lipids.</source>
        <translation>Menos grasas saturadas, más fibra y ejercicio regular mejoran los lípidos en sangre.</translation>
    </message>
    <message>
        <source>These indices describe a traditional model and are not a medical finding.</source>
        <translation>Estos índices describen un modelo tradicional y no constituyen un hallazgo médico.</translation>
    </message>
    <message>
        <source>Regular exercise, breathing exercises and relaxation support general well-being.</source>
        <translation>El ejercicio regular, los ejercicios de respiración y la relajación favorecen el bienestar general.</translation>
    </message>
    <message>
        <source>Dizziness, palpitations or visual disturbances should be examined by a physician.</source>
        <translation>Los mareos, las palpitaciones o las alteraciones visuales deben ser examinados por un médico.</translation>
    </message>
    <message>
        <source>Moderate endurance exercise and enough fluid support circulation.</source>
        <translation>El ejercicio de resistencia moderado y una ingesta suficiente de líquidos favorecen la circulación.</translation>
    </message>
    <message>
        <source>This overview cannot replace an examination; discuss lasting complaints with a physician.</source>
        <translation>Este resumen no puede sustituir a un examen; comente con un médico las molestias persistentes.</translation>
    </message>
    <message>
        <source>Healthy routines in food, movement and sleep benefit every body system.</source>
        <translation>Unos hábitos saludables de alimentación, movimiento y sueño benefician a todos los sistemas del cuerpo.</translation>
    </message>
    <message>
        <source>Blood in the stool or lasting changes in bowel habits need medical examination.</source>
        <translation>La sangre en las heces o los cambios persistentes en el hábito intestinal requieren un examen médico.</translation>
    </message>
    <message>
        <source>Fibre, enough water and daily movement keep the bowels regular.</source>
        <translation>La fibra, suficiente agua y el movimiento diario mantienen regular el intestino.</translation>
    </message>
    <message>
        <source>A thyroid blood test by a physician gives reliable values.</source>
        <translation>Un análisis de sangre de la tiroides realizado por un médico proporciona valores fiables.</translation>
    </message>
    <message>
        <source>Iodised salt and a balanced diet provide the iodine the thyroid needs.</source>
        <translation>La sal yodada y una dieta equilibrada aportan el yodo que necesita la tiroides.</translation>
    </message>
    <message>
        <source>Questions about attention or mood are best discussed with a physician.</source>
        <translation>Las dudas sobre la atención o el estado de ánimo se comentan mejor con un médico.</translation>
    </message>
    <message>
        <source>Regular sleep, exercise and daylight support attention and mood.</source>
        <translation>El sueño regular, el ejercicio y la luz del día favorecen la atención y el estado de ánimo.</translation>
    </message>
    <message>
        <source>Marked underweight or overweight is worth discussing with a physician.</source>
        <translation>Conviene comentar con un médico un bajo peso o un sobrepeso marcados.</translation>
    </message>
    <message>
        <source>A balanced diet and regular exercise help to reach a healthy body composition.</source>
        <translation>Una dieta equilibrada y el ejercicio regular ayudan a alcanzar una composición corporal saludable.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Consejos</translation>
    </message>
    <message>
        <source>Page Set</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Screening station</source>
        <translation>Estación de cribado</translation>
    </message>
    <message>
        <source>Report values are generated by a pseudo-random generator. Not a medical device.</source>
        <translation>Los valores del informe son generados por un generador pseudoaleatorio. No es un producto sanitario.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Contact count</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Hold both</source>
        <translation>Mantenga ambos</translation>
    </message>
    <message>
        <source>silver buttons</source>
        <translation>botones plateados</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Stage %1 of 10</source>
        <translation>Fase %1 de 10</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Personal data</source>
        <translation>Datos personales</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
</context>
</TS>