<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BackupDialogBase</name>
    <message>
        <source>Start(&amp;S)</source>
        <translation>Starten(&amp;S)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Backup Files (*.zip)</source>
        <translation>Sicherungsdateien (*.zip)</translation>
    </message>
    <message>
        <source>Backup.zip</source>
        <translation>Sicherung.zip</translation>
    </message>
</context>
<context>
    <name>BackupSchedulePanel</name>
    <message>
        <source>Scheduled backups</source>
        <translation>Geplante Sicherungen</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Daily backup</source>
        <translation>&amp;Tägliche Sicherung</translation>
    </message>
    <message>
        <source>Make a backup into the folder once a day: when the program closes, or at its first start of a day.</source>
        <translation>Einmal täglich eine Sicherung im Ordner erstellen: beim Beenden des Programms oder beim ersten Start eines Tages.</translation>
    </message>
    <message>
        <source>Backup &amp;folder:</source>
        <translation>Sicherungs&amp;ordner:</translation>
    </message>
    <message>
        <source>Backups &amp;kept:</source>
        <translation>&amp;Aufbewahrte Sicherungen:</translation>
    </message>
    <message>
        <source>Backup folder</source>
        <translation>Sicherungsordner</translation>
    </message>
    <message>
        <source>The backup settings could not be saved: %1.</source>
        <translation>Die Sicherungseinstellungen konnten nicht gespeichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>CBtnsBar</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Page Set</source>
        <translation>Seiteneinrichtung</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CChildHistory</name>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Values by item</source>
        <translation>Werte nach Messgröße</translation>
    </message>
    <message>
        <source>History %1.csv</source>
        <translation>Verlauf %1.csv</translation>
    </message>
    <message>
        <source>History %1.pdf</source>
        <translation>Verlauf %1.pdf</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CChildList</name>
    <message>
        <source>Groups and persons</source>
        <translation>Gruppen und Personen</translation>
    </message>
    <message>
        <source>Client Records</source>
        <translation>Testpersonen</translation>
    </message>
    <message>
        <source>Group Records</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Add a tested person</source>
        <translation>Eine Testperson hinzufügen</translation>
    </message>
    <message>
        <source>Add a group</source>
        <translation>Eine Gruppe hinzufügen</translation>
    </message>
    <message>
        <source> persons.csv</source>
        <translation> Personen.csv</translation>
    </message>
    <message>
        <source> results.csv</source>
        <translation> Ergebnisse.csv</translation>
    </message>
    <message>
        <source> record</source>
        <translation> Personenakte</translation>
    </message>
</context>
<context>
    <name>CChildPara</name>
    <message>
        <source>Test datetime:</source>
        <translation>Testzeitpunkt:</translation>
    </message>
    <message>
        <source>Print(&amp;P)</source>
        <translation>Drucken(&amp;D)</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>Speichern(&amp;S)</translation>
    </message>
    <message>
        <source>Return(&amp;E)</source>
        <translation>Zurück(&amp;Z)</translation>
    </message>
</context>
<context>
    <name>CChildReport</name>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Compositive Report</source>
        <translation>Gesamtbericht</translation>
    </message>
    <message>
        <source>Full Page(&amp;F)</source>
        <translation>Ganze Seite(&amp;G)</translation>
    </message>
    <message>
        <source>Print(&amp;P)</source>
        <translation>Drucken(&amp;D)</translation>
    </message>
    <message>
        <source>Save Report(&amp;S)</source>
        <translation>Bericht speichern(&amp;S)</translation>
    </message>
    <message>
        <source>Return(&amp;R)</source>
        <translation>Zurück(&amp;Z)</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Alle drucken</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Reports.zip</source>
        <translation>Berichte.zip</translation>
    </message>
    <message>
        <source>Save report to</source>
        <translation>Bericht speichern unter</translation>
    </message>
    <message>
        <source>Report archive (*.zip)</source>
        <translation>Berichtsarchiv (*.zip)</translation>
    </message>
    <message>
        <source>Results %1.csv</source>
        <translation>Ergebnisse %1.csv</translation>
    </message>
    <message>
        <source>Reports of test %1.pdf</source>
        <translation>Berichte von Test %1.pdf</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CDlgAbout</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>CDlgBackup</name>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Ready to backup...</source>
        <translation>Bereit zur Sicherung...</translation>
    </message>
</context>
<context>
    <name>CDlgPageSet</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Set headers and footers</source>
        <translation>Kopf- und Fußzeilen festlegen</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <source>Print page backgrounds (colours and pictures)</source>
        <translation>Seitenhintergründe drucken (Farben und Bilder)</translation>
    </message>
    <message>
        <source>OK(&amp;O)</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>Beenden(&amp;B)</translation>
    </message>
</context>
<context>
    <name>CDlgRestore</name>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Ready to restore...</source>
        <translation>Bereit zur Wiederherstellung...</translation>
    </message>
</context>
<context>
    <name>CDlgScheduledBackup</name>
    <message>
        <source>Daily backup</source>
        <translation>Tägliche Sicherung</translation>
    </message>
    <message>
        <source>Making the daily backup into %1...</source>
        <translation>Die tägliche Sicherung wird in %1 erstellt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling the backup...</source>
        <translation>Die Sicherung wird abgebrochen...</translation>
    </message>
</context>
<context>
    <name>CDlgSealedKey</name>
    <message>
        <source>Sealed backup</source>
        <translation>Versiegelte Sicherung</translation>
    </message>
    <message>
        <source>This backup is sealed. Choose its key file and type the key file's passphrase.</source>
        <translation>Diese Sicherung ist versiegelt. Wählen Sie ihre Schlüsseldatei aus und geben Sie die Passphrase der Schlüsseldatei ein.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Key file:</source>
        <translation>Schlüsseldatei:</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Passphrase:</translation>
    </message>
    <message>
        <source>Open key file</source>
        <translation>Schlüsseldatei öffnen</translation>
    </message>
    <message>
        <source>Key Files (*.key);;All Files (*)</source>
        <translation>Schlüsseldateien (*.key);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>CDlgSetPref</name>
    <message>
        <source>Whether to display the
report reference:</source>
        <translation>Referenzwerte im Bericht
anzeigen:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Whether to display report
parameter description:</source>
        <translation>Beschreibung der
Berichtsparameter anzeigen:</translation>
    </message>
    <message>
        <source>Report abnormal results
Display Mode:</source>
        <translation>Anzeige abweichender
Ergebnisse im Bericht:</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>OK(&amp;O)</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>Beenden(&amp;B)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>Die Sprache wird beim nächsten Start umgestellt.</translation>
    </message>
    <message>
        <source>The language could not be saved: %1</source>
        <translation>Die Sprache konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>CDlgSetRept</name>
    <message>
        <source>Display report setting</source>
        <translation>Angezeigte Berichte einstellen</translation>
    </message>
    <message>
        <source>The report of male</source>
        <translation>Berichte für Männer</translation>
    </message>
    <message>
        <source>The report of female</source>
        <translation>Berichte für Frauen</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>Speichern(&amp;S)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>Beenden(&amp;B)</translation>
    </message>
</context>
<context>
    <name>CDlgSetSens</name>
    <message>
        <source>Sensitivity adjustment</source>
        <translation>Empfindlichkeit einstellen</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>Speichern(&amp;S)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>Beenden(&amp;B)</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
</context>
<context>
    <name>CDlgSetting</name>
    <message>
        <source>Personalization</source>
        <translation>Personalisierung</translation>
    </message>
    <message>
        <source>Display Report Setting(&amp;R)</source>
        <translation>Angezeigte Berichte(&amp;R)</translation>
    </message>
    <message>
        <source>Preferences(&amp;S)</source>
        <translation>Einstellungen(&amp;E)</translation>
    </message>
    <message>
        <source>Sensitivity Adjustment(&amp;L)</source>
        <translation>Empfindlichkeit(&amp;F)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>Beenden(&amp;B)</translation>
    </message>
</context>
<context>
    <name>CDlgSuggest</name>
    <message>
        <source>About the probably hidden problems</source>
        <translation>Zu möglicherweise verborgenen Problemen</translation>
    </message>
    <message>
        <source>About the problems of sub-health trends</source>
        <translation>Zu Problemen mit Tendenz zu eingeschränkter Gesundheit</translation>
    </message>
    <message>
        <source>Edit Expert Advice</source>
        <translation>Expertenhinweise bearbeiten</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>Speichern(&amp;S)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>Beenden(&amp;B)</translation>
    </message>
</context>
<context>
    <name>CEditClient</name>
    <message>
        <source>the tested person information</source>
        <translation>Angaben zur Testperson</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>Gr&amp;uppe:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>&amp;Birthday:</source>
        <translation>&amp;Geburtsdatum:</translation>
    </message>
    <message>
        <source>&amp;Height: (CM)</source>
        <translation>&amp;Körpergröße: (CM)</translation>
    </message>
    <message>
        <source>&amp;Weight: (Kg)</source>
        <translation>Ge&amp;wicht: (Kg)</translation>
    </message>
    <message>
        <source>&amp;Telephone:</source>
        <translation>&amp;Telefon:</translation>
    </message>
    <message>
        <source>&amp;Mobile:</source>
        <translation>&amp;Mobiltelefon:</translation>
    </message>
    <message>
        <source>Emai&amp;l:</source>
        <translation>E-Mai&amp;l:</translation>
    </message>
    <message>
        <source>&amp;Company:</source>
        <translation>&amp;Firma:</translation>
    </message>
    <message>
        <source>&amp;Occupation:</source>
        <translation>Be&amp;ruf:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>&amp;Remark:</source>
        <translation>B&amp;emerkung:</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>Speichern(&amp;S)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>Beenden(&amp;B)</translation>
    </message>
</context>
<context>
    <name>CEditGroup</name>
    <message>
        <source>Group Info</source>
        <translation>Gruppenangaben</translation>
    </message>
    <message>
        <source>Group &amp;Name:</source>
        <translation>Gruppen&amp;name:</translation>
    </message>
    <message>
        <source>&amp;Remark:</source>
        <translation>B&amp;emerkung:</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>Speichern(&amp;S)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>Beenden(&amp;B)</translation>
    </message>
</context>
<context>
    <name>CEditSearch</name>
    <message>
        <source>Search tested person</source>
        <translation>Testperson suchen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>&amp;Height: (cm)</source>
        <translation>&amp;Körpergröße: (cm)</translation>
    </message>
    <message>
        <source>&amp;Weight: (kg)</source>
        <translation>Ge&amp;wicht: (kg)</translation>
    </message>
    <message>
        <source>&amp;Mobile:</source>
        <translation>&amp;Mobiltelefon:</translation>
    </message>
    <message>
        <source>&amp;Telephone:</source>
        <translation>&amp;Telefon:</translation>
    </message>
    <message>
        <source>C&amp;ompany:</source>
        <translation>&amp;Firma:</translation>
    </message>
    <message>
        <source>Occu&amp;pation:</source>
        <translation>Be&amp;ruf:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>Persons found</source>
        <translation>Gefundene Personen</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Search(&amp;S)</source>
        <translation>Suchen(&amp;S)</translation>
    </message>
    <message>
        <source>Select(&amp;C)</source>
        <translation>Auswählen(&amp;A)</translation>
    </message>
    <message>
        <source>Clear(&amp;U)</source>
        <translation>Leeren(&amp;L)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>Beenden(&amp;B)</translation>
    </message>
</context>
<context>
    <name>CExplorer</name>
    <message>
        <source>Report page</source>
        <translation>Berichtsseite</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Web page, complete (*.htm *.html);;Web archive, single file (*.mhtml)</source>
        <translation>Webseite, vollständig (*.htm *.html);;Webarchiv, einzelne Datei (*.mhtml)</translation>
    </message>
</context>
<context>
    <name>CFullPage</name>
    <message>
        <source>Full Page View</source>
        <translation>Ganzseitenansicht</translation>
    </message>
    <message>
        <source>Print(&amp;P)</source>
        <translation>Drucken(&amp;D)</translation>
    </message>
    <message>
        <source>Preview(&amp;V)</source>
        <translation>Vorschau(&amp;V)</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>Speichern(&amp;S)</translation>
    </message>
    <message>
        <source>Page Set</source>
        <translation>Seiteneinrichtung</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>Beenden(&amp;B)</translation>
    </message>
</context>
<context>
    <name>CHelpView</name>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
</context>
<context>
    <name>CImportPersons</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Rows of the file</source>
        <translation>Zeilen der Datei</translation>
    </message>
</context>
<context>
    <name>CMainWave</name>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Newest points at %1</source>
        <translation>Neueste Punkte bei %1</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Processing information, please wait...</source>
        <translation>Daten werden verarbeitet, bitte warten...</translation>
    </message>
</context>
<context>
    <name>CTabPage0</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Körpergröße:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Gewicht:</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation>Mobiltelefon:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Occupation:</source>
        <translation>Beruf:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Remark:</source>
        <translation>Bemerkung:</translation>
    </message>
</context>
<context>
    <name>CTabPage1</name>
    <message>
        <source>Tests of the person</source>
        <translation>Tests der Person</translation>
    </message>
    <message>
        <source>Get Report(&amp;E)</source>
        <translation>Bericht abrufen(&amp;A)</translation>
    </message>
    <message>
        <source>Del Report(&amp;D)</source>
        <translation>Bericht löschen(&amp;L)</translation>
    </message>
    <message>
        <source>Comparative(&amp;F)</source>
        <translation>Vergleich(&amp;V)</translation>
    </message>
</context>
<context>
    <name>CTestTip</name>
    <message>
        <source>Place your pulse on the silver buttons to start the test</source>
        <translation>Legen Sie Ihre Pulsstelle auf die silbernen Knöpfe, um den Test zu starten</translation>
    </message>
    <message>
        <source>Start Test(&amp;Y)</source>
        <translation>Test starten(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel Test(&amp;N)</source>
        <translation>Test abbrechen(&amp;A)</translation>
    </message>
</context>
<context>
    <name>CTesting</name>
    <message>
        <source>Start(&amp;R)</source>
        <translation>Starten(&amp;T)</translation>
    </message>
    <message>
        <source>Cancel(&amp;C)</source>
        <translation>Abbrechen(&amp;A)</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>Speichern(&amp;S)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>Beenden(&amp;B)</translation>
    </message>
    <message>
        <source>Test animation</source>
        <translation>Testanimation</translation>
    </message>
    <message>
        <source>Test stage</source>
        <translation>Testphase</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Newest stroke %1 pixels</source>
        <translation>Neuester Strich: %1 Pixel</translation>
    </message>
</context>
<context>
    <name>PersonFormParts</name>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
</context>
<context>
    <name>hv</name>
    <message>
        <source>usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>wrote %1</source>
        <translation>%1 geschrieben</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>AT</source>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>STATION</translation>
    </message>
    <message>
        <source>OPERATOR</source>
        <translation>BEDIENER</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>AKTION</translation>
    </message>
    <message>
        <source>PERSON</source>
        <translation>PERSON</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>GROUP</source>
        <translation>GRUPPE</translation>
    </message>
    <message>
        <source>DETAIL</source>
        <translation>DETAIL</translation>
    </message>
    <message>
        <source>the trail could not be read: %1</source>
        <translation>das Protokoll konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 entries were written to %2.</source>
        <translation>%1 Einträge wurden in %2 geschrieben.</translation>
    </message>
    <message>
        <source>No entry of the trail fits.</source>
        <translation>Kein Eintrag des Protokolls passt.</translation>
    </message>
    <message>
        <source>%1 refused to let this role read the register: %2</source>
        <translation>%1 hat dieser Rolle das Lesen des Registers verweigert: %2</translation>
    </message>
    <message>
        <source>%1 does not hold the register: %2. Create it with halvoret-admin init-db URL or migrate FILE URL.</source>
        <translation>%1 enthält das Register nicht: %2. Legen Sie es mit halvoret-admin init-db URL oder migrate FILE URL an.</translation>
    </message>
    <message>
        <source>note: %1 is set in this environment and names the register ahead of %2.</source>
        <translation>Hinweis: %1 ist in dieser Umgebung gesetzt und bestimmt das Register vor %2.</translation>
    </message>
    <message>
        <source>cannot connect to %1: %2</source>
        <translation>keine Verbindung zu %1 möglich: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a database URL</source>
        <translation>%1 ist keine Datenbank-URL</translation>
    </message>
    <message>
        <source>%1 names no server: this station uses %2 again.</source>
        <translation>%1 nennt keinen Server: Diese Station verwendet wieder %2.</translation>
    </message>
    <message>
        <source>the URL holds a password, and passwords are never stored. Leave it out: the program asks for it, or libpq finds it in ~/.pgpass.</source>
        <translation>die URL enthält ein Passwort, und Passwörter werden nie gespeichert. Lassen Sie es weg: Das Programm fragt danach, oder libpq findet es in ~/.pgpass.</translation>
    </message>
    <message>
        <source>write it as postgresql://ROLE@HOST/DATABASE, for example postgresql://station@server/halvoret?sslmode=verify-full</source>
        <translation>schreiben Sie sie als postgresql://ROLE@HOST/DATABASE, zum Beispiel postgresql://station@server/halvoret?sslmode=verify-full</translation>
    </message>
    <message>
        <source>%1 now names %2: this station uses it from the program's next start.</source>
        <translation>%1 nennt jetzt %2: Diese Station verwendet es ab dem nächsten Programmstart.</translation>
    </message>
    <message>
        <source>would erase person %1: %2 tests, %3 value rows</source>
        <translation>würde Person %1 löschen: %2 Tests, %3 Wertezeilen</translation>
    </message>
    <message>
        <source>erased person %1: %2 tests, %3 value rows</source>
        <translation>Person %1 gelöscht: %2 Tests, %3 Wertezeilen</translation>
    </message>
    <message>
        <source>would erase person %1: %2 tests (%3), %4 value rows</source>
        <translation>würde Person %1 löschen: %2 Tests (%3), %4 Wertezeilen</translation>
    </message>
    <message>
        <source>erased person %1: %2 tests (%3), %4 value rows</source>
        <translation>Person %1 gelöscht: %2 Tests (%3), %4 Wertezeilen</translation>
    </message>
    <message>
        <source>would erase %1 persons, %2 tests, %3 value rows</source>
        <translation>würde %1 Personen, %2 Tests, %3 Wertezeilen löschen</translation>
    </message>
    <message>
        <source>erased %1 persons, %2 tests, %3 value rows, %4 pages</source>
        <translation>%1 Personen, %2 Tests, %3 Wertezeilen, %4 Seiten gelöscht</translation>
    </message>
    <message>
        <source>the persons cannot be read (%1)</source>
        <translation>die Personen können nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>kept person %1: no test and no date of registration in the register</source>
        <translation>Person %1 behalten: kein Test und kein Registrierungsdatum im Register</translation>
    </message>
    <message>
        <source>erase deletes persons with their tests, values and pages for good; nothing was changed. Run it again with --yes to confirm, or with --dry-run to list them.</source>
        <translation>erase löscht Personen mit ihren Tests, Werten und Seiten endgültig; es wurde nichts geändert. Führen Sie den Befehl zur Bestätigung erneut mit --yes aus, oder mit --dry-run, um sie aufzulisten.</translation>
    </message>
    <message>
        <source>Nothing was erased.</source>
        <translation>Es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>the rights of %1 were not granted: %2</source>
        <translation>der Rolle %1 wurden die Rechte nicht erteilt: %2</translation>
    </message>
    <message>
        <source>granted %1 the rights of a station on %2</source>
        <translation>der Rolle %1 wurden die Rechte einer Station für %2 erteilt</translation>
    </message>
    <message>
        <source>created the register in %1</source>
        <translation>Register in %1 angelegt</translation>
    </message>
    <message>
        <source>create the delivered database: a new file (never overwrites one), or the tables and rows in an empty server database; --station-role grants a server role the rights a station needs (also on a register made earlier)</source>
        <translation>legt die ausgelieferte Datenbank an: eine neue Datei (überschreibt nie eine vorhandene) oder die Tabellen und Zeilen in einer leeren Serverdatenbank; --station-role erteilt einer Serverrolle die Rechte, die eine Station braucht (auch für ein früher angelegtes Register)</translation>
    </message>
    <message>
        <source>check that a server holds the register and this role can read it, then write its URL to halvoret.ini; --local goes back to DataBase/DataBase.mdb</source>
        <translation>prüft, ob ein Server das Register enthält und diese Rolle es lesen kann, und schreibt dann seine URL in halvoret.ini; --local kehrt zu DataBase/DataBase.mdb zurück</translation>
    </message>
    <message>
        <source>copy the register of a database file into an empty server database in one transaction, every key kept, every table's row count checked</source>
        <translation>kopiert das Register einer Datenbankdatei in einer Transaktion in eine leere Serverdatenbank; alle Schlüssel bleiben erhalten, die Zeilenzahl jeder Tabelle wird geprüft</translation>
    </message>
    <message>
        <source>analyse a test: write its report pages to Reports/ and its summary rows</source>
        <translation>analysiert einen Test: schreibt seine Berichtsseiten nach Reports/ und seine Zusammenfassungszeilen</translation>
    </message>
    <message>
        <source>analyse a test and write the composite report and all its reports into one PDF file, with header, footer and page numbers (an existing FILE is replaced only once the new one is complete)</source>
        <translation>analysiert einen Test und schreibt den Gesamtbericht und alle seine Berichte in eine PDF-Datei, mit Kopfzeile, Fußzeile und Seitenzahlen (eine vorhandene Datei FILE wird erst ersetzt, wenn die neue vollständig ist)</translation>
    </message>
    <message>
        <source>write a person's values across all analysed tests into one PDF file: a page per report (or only report N) with a chart and a table per item, with header, footer and page numbers; tests never analysed are left out</source>
        <translation>schreibt die Werte einer Person über alle analysierten Tests in eine PDF-Datei: eine Seite je Bericht (oder nur Bericht N) mit einem Diagramm und einer Tabelle je Messgröße, mit Kopfzeile, Fußzeile und Seitenzahlen; nie analysierte Tests werden ausgelassen</translation>
    </message>
    <message>
        <source>analyse a test and print the same document as pdf on a print server queue (NAME, else the default one); waits until the server reports the job printed, and ends with exit status 1 and the reason when it fails or the printer is stopped</source>
        <translation>analysiert einen Test und druckt dasselbe Dokument wie pdf über eine Warteschlange des Druckservers (NAME, sonst die Standardwarteschlange); wartet, bis der Server den Auftrag als gedruckt meldet, und endet mit Exit-Status 1 und dem Grund, wenn er fehlschlägt oder der Drucker angehalten ist</translation>
    </message>
    <message>
        <source>write everything stored about a person into a new FOLDER (never over an existing one): the person, the tests, every value, the summaries and the trail entries as CSV files, and one PDF per analysed test</source>
        <translation>schreibt alles, was über eine Person gespeichert ist, in einen neuen Ordner FOLDER (nie über einen vorhandenen): die Person, die Tests, jeden Wert, die Zusammenfassungen und die Protokolleinträge als CSV-Dateien sowie ein PDF je analysiertem Test</translation>
    </message>
    <message>
        <source>write a backup archive of the register (an existing ZIP is replaced only once the new one is complete); a damaged database is packed all the same, with a warning and exit status 3</source>
        <translation>schreibt ein Sicherungsarchiv des Registers (eine vorhandene Datei ZIP wird erst ersetzt, wenn die neue vollständig ist); eine beschädigte Datenbank wird trotzdem gepackt, mit einer Warnung und Exit-Status 3</translation>
    </message>
    <message>
        <source>make today's backup into the folder set in halvoret.ini ([Backup] Folder=, Keep=), for a timer or a cron job: nothing is done when today's has been made; the backup is read back and checked and the oldest beyond Keep are removed; a failure is printed and said by the program at its next start</source>
        <translation>erstellt die heutige Sicherung in dem in halvoret.ini festgelegten Ordner ([Backup] Folder=, Keep=), für einen Timer oder einen Cron-Job: es geschieht nichts, wenn die heutige bereits erstellt wurde; die Sicherung wird zurückgelesen und geprüft, und die ältesten über Keep hinaus werden entfernt; ein Fehler wird ausgegeben und vom Programm bei seinem nächsten Start gemeldet</translation>
    </message>
    <message>
        <source>replace the register by the database in a backup archive; --yes confirms the replacement (run it while the program is closed); a sealed archive needs --key and the key file's passphrase, asked on the terminal or read from standard input</source>
        <translation>ersetzt das Register durch die Datenbank in einem Sicherungsarchiv; --yes bestätigt das Ersetzen (führen Sie es aus, während das Programm geschlossen ist); ein versiegeltes Archiv benötigt --key und die Passphrase der Schlüsseldatei, die im Terminal abgefragt oder von der Standardeingabe gelesen wird</translation>
    </message>
    <message>
        <source>make a key pair: every backup from now on is sealed to its public key, kept in the register; the secret key goes to KEYFILE (a new file), sealed with a passphrase asked twice on the terminal or read from standard input</source>
        <translation>erstellt ein Schlüsselpaar: jede Sicherung wird ab jetzt mit dessen öffentlichem Schlüssel versiegelt, der im Register aufbewahrt wird; der geheime Schlüssel kommt in KEYFILE (eine neue Datei), versiegelt mit einer Passphrase, die zweimal im Terminal abgefragt oder von der Standardeingabe gelesen wird</translation>
    </message>
    <message>
        <source>forget the backup key: backups are plain zip archives again</source>
        <translation>verwirft den Sicherungsschlüssel: Sicherungen sind wieder einfache ZIP-Archive</translation>
    </message>
    <message>
        <source>import the persons of a CSV file into a group (its name, or # and its GroupID): every row, or none when any row is not valid</source>
        <translation>importiert die Personen einer CSV-Datei in eine Gruppe (ihr Name oder # und ihre GroupID): jede Zeile, oder keine, wenn irgendeine Zeile ungültig ist</translation>
    </message>
    <message>
        <source>write a CSV file: a group's persons, a test's results, the latest results of a group's persons, or every stored value of a person's tests</source>
        <translation>schreibt eine CSV-Datei: die Personen einer Gruppe, die Ergebnisse eines Tests, die neuesten Ergebnisse der Personen einer Gruppe oder jeden gespeicherten Wert der Tests einer Person</translation>
    </message>
    <message>
        <source>bring a server register made by an earlier version up to this one, in one transaction: the tables of accounts and trail, the group roles halvoret_operator and halvoret_admin with their rights, and the trail's function (run it as the register's owner)</source>
        <translation>bringt ein von einer früheren Version erstelltes Serverregister in einer Transaktion auf diese Version: die Tabellen für Konten und Protokoll, die Gruppenrollen halvoret_operator und halvoret_admin mit ihren Rechten und die Funktion des Protokolls (als Eigentümer des Registers auszuführen)</translation>
    </message>
    <message>
        <source>erase a person for good: the person, every test, the values stored under them and their report and comparison pages, in one transaction; prints the keys and counts erased (--dry-run only lists them)</source>
        <translation>löscht eine Person endgültig: die Person, jeden Test, die darunter gespeicherten Werte und ihre Berichts- und Vergleichsseiten, in einer Transaktion; gibt die gelöschten Schlüssel und Anzahlen aus (--dry-run listet sie nur auf)</translation>
    </message>
    <message>
        <source>the same for every person whose newest test is older than the day, or, without tests, whose first trail entry is; persons with neither are kept and listed</source>
        <translation>dasselbe für jede Person, deren neuester Test älter als der Tag ist, oder, ohne Tests, deren erster Protokolleintrag älter ist; Personen ohne beides werden behalten und aufgelistet</translation>
    </message>
    <message>
        <source>add an operator account (the first must be an admin); its password, of at least 10 characters, is asked twice on the terminal, or read once from standard input with --password-stdin</source>
        <translation>fügt ein Bedienerkonto hinzu (das erste muss ein admin sein); sein Passwort mit mindestens 10 Zeichen wird zweimal im Terminal abgefragt oder einmal mit --password-stdin von der Standardeingabe gelesen</translation>
    </message>
    <message>
        <source>list the operator accounts with role and state</source>
        <translation>listet die Bedienerkonten mit Rolle und Status auf</translation>
    </message>
    <message>
        <source>stop an account from signing in, or let it again (accounts are never deleted; the last active admin stays)</source>
        <translation>sperrt die Anmeldung eines Kontos oder erlaubt sie wieder (Konten werden nie gelöscht; der letzte aktive admin bleibt)</translation>
    </message>
    <message>
        <source>set a new password for an account, asked as for add</source>
        <translation>setzt ein neues Passwort für ein Konto, abgefragt wie bei add</translation>
    </message>
    <message>
        <source>list the trail of who did what and when, for one person or from a day on (UTC), or write it to a CSV file</source>
        <translation>listet das Protokoll auf, wer wann was getan hat, für eine Person oder ab einem Tag (UTC), oder schreibt es in eine CSV-Datei</translation>
    </message>
    <message>
        <source>check the chain of every entry of the trail: prints "intact: N entries", or names the first entry that does not fit and ends with exit status 3</source>
        <translation>prüft die Kette jedes Protokolleintrags: gibt "intakt: N Einträge" aus oder nennt den ersten Eintrag, der nicht passt, und endet mit Exit-Status 3</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>The command-line companion of Halvoret, for operators and scripts. It works in
the current folder like the program itself (DataBase/DataBase.mdb, Reports/).
Once the register has operator accounts, every command but init-db signs in
first and runs only what the operator's role permits.</source>
        <translation>Das Befehlszeilen-Begleitprogramm von Halvoret, für Bediener und Skripte. Es arbeitet
im aktuellen Ordner wie das Programm selbst (DataBase/DataBase.mdb, Reports/).
Sobald das Register Bedienerkonten hat, meldet sich jeder Befehl außer init-db
zuerst an und führt nur aus, was die Rolle des Bedieners erlaubt.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>sign in as the operator account NAME (given before the command); the password is asked on the terminal</source>
        <translation>meldet sich als Bedienerkonto NAME an (vor dem Befehl anzugeben); das Passwort wird im Terminal abgefragt</translation>
    </message>
    <message>
        <source>read the sign-in password from the first line of standard input instead; a command that reads a password of its own from standard input takes the next line</source>
        <translation>liest das Anmeldepasswort stattdessen aus der ersten Zeile der Standardeingabe; ein Befehl, der selbst ein Passwort von der Standardeingabe liest, nimmt die nächste Zeile</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version anzeigen und beenden</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Exit-Status:</translation>
    </message>
    <message>
        <source>  0 on success, 1 when the command failed or was refused (the reason is
  printed), 2 for a command line that is not understood; a backup of a damaged
  database that was written all the same, and a trail whose chain is broken
  (audit --verify), end with 3.</source>
        <translation>  0 bei Erfolg, 1 wenn der Befehl fehlschlug oder abgelehnt wurde (der Grund wird
  ausgegeben), 2 bei einer nicht verstandenen Befehlszeile; eine Sicherung einer beschädigten
  Datenbank, die trotzdem geschrieben wurde, und ein Protokoll mit unterbrochener Kette
  (audit --verify) enden mit 3.</translation>
    </message>
    <message>
        <source>[answered No]</source>
        <translation>[Antwort: Nein]</translation>
    </message>
    <message>
        <source>unknown command '%1'</source>
        <translation>unbekannter Befehl '%1'</translation>
    </message>
    <message>
        <source>there is no database file %1</source>
        <translation>es gibt keine Datenbankdatei %1</translation>
    </message>
    <message>
        <source>%1 is not a register: %2</source>
        <translation>%1 ist kein Register: %2</translation>
    </message>
    <message>
        <source>Nothing was migrated: restore the latest backup into the file first.</source>
        <translation>Es wurde nichts migriert: Stellen Sie zuerst die neueste Sicherung in die Datei wieder her.</translation>
    </message>
    <message>
        <source>refusing to migrate into %1: it already holds tables of the register (%2 ...); migrate needs an empty database</source>
        <translation>Migration nach %1 verweigert: Sie enthält bereits Tabellen des Registers (%2 ...); migrate braucht eine leere Datenbank</translation>
    </message>
    <message>
        <source>the migration failed, nothing was written: %1</source>
        <translation>die Migration ist fehlgeschlagen, es wurde nichts geschrieben: %1</translation>
    </message>
    <message>
        <source>%1: %2 rows</source>
        <translation>%1: %2 Zeilen</translation>
    </message>
    <message>
        <source>migrated %1 to %2: %3 tables, %4 rows, every key kept</source>
        <translation>%1 nach %2 migriert: %3 Tabellen, %4 Zeilen, alle Schlüssel beibehalten</translation>
    </message>
    <message>
        <source>the role is admin or operator, not '%1'</source>
        <translation>die Rolle ist admin oder operator, nicht '%1'</translation>
    </message>
    <message>
        <source>added the %1 %2</source>
        <translation>%1 %2 hinzugefügt</translation>
    </message>
    <message>
        <source>the password of %1 was changed</source>
        <translation>das Passwort von %1 wurde geändert</translation>
    </message>
    <message>
        <source>enabled %1</source>
        <translation>%1 aktiviert</translation>
    </message>
    <message>
        <source>disabled %1</source>
        <translation>%1 deaktiviert</translation>
    </message>
    <message>
        <source>the accounts could not be read: %1</source>
        <translation>die Konten konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The register has no operator accounts: nobody needs to sign in.</source>
        <translation>Das Register hat keine Bedienerkonten: Niemand muss sich anmelden.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>ROLE</source>
        <translation>ROLLE</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>AKTIV</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>%1 was not given: type it on the terminal, or give it on standard input with --password-stdin.</source>
        <translation>%1 wurde nicht angegeben: Geben Sie es am Terminal ein oder übergeben Sie es über die Standardeingabe mit --password-stdin.</translation>
    </message>
    <message>
        <source>standard input ended before %1.</source>
        <translation>die Standardeingabe endete, bevor %1 gelesen wurde.</translation>
    </message>
    <message>
        <source>the password of %1</source>
        <translation>das Passwort von %1</translation>
    </message>
    <message>
        <source>Password of %1: </source>
        <translation>Passwort von %1: </translation>
    </message>
    <message>
        <source>the two %1 differ; nothing was changed.</source>
        <translation>die beiden %1 stimmen nicht überein; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>the new password of %1</source>
        <translation>das neue Passwort von %1</translation>
    </message>
    <message>
        <source>passwords</source>
        <translation>Passwörter</translation>
    </message>
    <message>
        <source>New password of %1: </source>
        <translation>Neues Passwort von %1: </translation>
    </message>
    <message>
        <source>The same password again: </source>
        <translation>Dasselbe Passwort noch einmal: </translation>
    </message>
    <message>
        <source>the passphrase of the key file</source>
        <translation>die Passphrase der Schlüsseldatei</translation>
    </message>
    <message>
        <source>passphrases</source>
        <translation>Passphrasen</translation>
    </message>
    <message>
        <source>Passphrase of the new key file: </source>
        <translation>Passphrase der neuen Schlüsseldatei: </translation>
    </message>
    <message>
        <source>The same passphrase again: </source>
        <translation>Dieselbe Passphrase noch einmal: </translation>
    </message>
    <message>
        <source>the passphrase of %1</source>
        <translation>die Passphrase von %1</translation>
    </message>
    <message>
        <source>Passphrase of %1: </source>
        <translation>Passphrase von %1: </translation>
    </message>
    <message>
        <source>wrote %1 (%2 pages)</source>
        <translation>%1 geschrieben (%2 Seiten)</translation>
    </message>
    <message>
        <source>printed %1 pages on %2 (job %3)</source>
        <translation>%1 Seiten auf %2 gedruckt (Auftrag %3)</translation>
    </message>
    <message>
        <source>this halvoret-admin was built without the Qt layer (HALVORET_BUILD_UI=OFF), which renders the pages; nothing was written.</source>
        <translation>dieses halvoret-admin wurde ohne die Qt-Schicht erstellt (HALVORET_BUILD_UI=OFF), die die Seiten darstellt; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>[Yes: --yes given]</source>
        <translation>[Ja: --yes angegeben]</translation>
    </message>
    <message>
        <source>restore replaces %1 with the database in %2; nothing was changed. Run it again with --yes to confirm.</source>
        <translation>restore ersetzt %1 durch die Datenbank in %2; es wurde nichts geändert. Führen Sie den Befehl zur Bestätigung erneut mit --yes aus.</translation>
    </message>
    <message>
        <source>Restore finished: %1 now holds the database of %2.</source>
        <translation>Wiederherstellung abgeschlossen: %1 enthält jetzt die Datenbank von %2.</translation>
    </message>
    <message>
        <source>cannot tell who may use the register, its operator accounts cannot be read: %1</source>
        <translation>es lässt sich nicht feststellen, wer das Register verwenden darf, seine Bedienerkonten können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Nothing was done.</source>
        <translation>Es wurde nichts ausgeführt.</translation>
    </message>
    <message>
        <source>note: the register has no operator accounts; nobody needs to sign in.</source>
        <translation>Hinweis: Das Register hat keine Bedienerkonten; niemand muss sich anmelden.</translation>
    </message>
    <message>
        <source>the register has operator accounts: sign in with --operator NAME before the command (the password is asked on the terminal, or read from standard input with --password-stdin). Nothing was done.</source>
        <translation>das Register hat Bedienerkonten: Melden Sie sich vor dem Befehl mit --operator NAME an (das Passwort wird am Terminal abgefragt oder mit --password-stdin von der Standardeingabe gelesen). Es wurde nichts ausgeführt.</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <translation>Passwort für %1: </translation>
    </message>
    <message>
        <source>(a register in a file is upgraded by the program when it starts)</source>
        <translation>(ein Register in einer Datei wird vom Programm beim Start aktualisiert)</translation>
    </message>
    <message>
        <source>%1 does not hold the register: %2</source>
        <translation>%1 enthält das Register nicht: %2</translation>
    </message>
    <message>
        <source>the version of the register on %1 could not be read: %2</source>
        <translation>die Version des Registers auf %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the register on %1 was not upgraded, nothing was changed: %2</source>
        <translation>das Register auf %1 wurde nicht aktualisiert, es wurde nichts geändert: %2</translation>
    </message>
    <message>
        <source>The register on %1 is at version %2 already; the group roles halvoret_operator, halvoret_admin and halvoret_sign_in were granted their rights anew.</source>
        <translation>Das Register auf %1 hat bereits Version %2; den Gruppenrollen halvoret_operator, halvoret_admin und halvoret_sign_in wurden ihre Rechte neu erteilt.</translation>
    </message>
    <message>
        <source>The register on %1 was upgraded from version %2 to %3.</source>
        <translation>Das Register auf %1 wurde von Version %2 auf %3 aktualisiert.</translation>
    </message>
    <message>
        <source>The name or the password is not right.</source>
        <translation>Der Name oder das Passwort ist nicht richtig.</translation>
    </message>
    <message>
        <source>Sign in first.</source>
        <translation>Bitte melden Sie sich zuerst an.</translation>
    </message>
    <message>
        <source>The first account must be an administrator.</source>
        <translation>Das erste Konto muss ein Administrator sein.</translation>
    </message>
    <message>
        <source>The last active administrator cannot be disabled.</source>
        <translation>Der letzte aktive Administrator kann nicht deaktiviert werden.</translation>
    </message>
    <message>
        <source>An operator's name cannot be empty.</source>
        <translation>Der Name eines Bedieners darf nicht leer sein.</translation>
    </message>
    <message>
        <source>An operator's name must be valid UTF-8 text.</source>
        <translation>Der Name eines Bedieners muss gültiger UTF-8-Text sein.</translation>
    </message>
    <message>
        <source>An operator's name cannot hold control characters (tabs, line breaks).</source>
        <translation>Der Name eines Bedieners darf keine Steuerzeichen (Tabulatoren, Zeilenumbrüche) enthalten.</translation>
    </message>
    <message>
        <source>The operator accounts cannot be read: </source>
        <translation>Die Bedienerkonten können nicht gelesen werden: </translation>
    </message>
    <message>
        <source>An operator's name may be at most 63 bytes long; this one has %1.</source>
        <translation>Der Name eines Bedieners darf höchstens 63 Byte lang sein; dieser hat %1.</translation>
    </message>
    <message>
        <source>A password must have at least %1 characters.</source>
        <translation>Ein Passwort muss mindestens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>An operator named "%1" already exists.</source>
        <translation>Ein Bediener namens "%1" existiert bereits.</translation>
    </message>
    <message>
        <source>There is no operator named "%1".</source>
        <translation>Es gibt keinen Bediener namens "%1".</translation>
    </message>
    <message>
        <source>Operator "%1" added as %2.</source>
        <translation>Bediener "%1" als %2 hinzugefügt.</translation>
    </message>
    <message>
        <source>Operator "%1" enabled.</source>
        <translation>Bediener "%1" aktiviert.</translation>
    </message>
    <message>
        <source>Operator "%1" disabled.</source>
        <translation>Bediener "%1" deaktiviert.</translation>
    </message>
    <message>
        <source>The password of operator "%1" has been changed.</source>
        <translation>Das Passwort von Bediener "%1" wurde geändert.</translation>
    </message>
    <message>
        <source>The server already has a role named "%1".</source>
        <translation>Der Server hat bereits eine Rolle namens "%1".</translation>
    </message>
    <message>
        <source>The password could not be hashed.</source>
        <translation>Für das Passwort konnte kein Hash berechnet werden.</translation>
    </message>
    <message>
        <source>%1 is a register of version %2, made by a newer program; this program reads registers up to version %3. Install the newer program to use it.</source>
        <translation>%1 ist ein Register der Version %2, erstellt von einem neueren Programm; dieses Programm liest Register bis Version %3. Installieren Sie das neuere Programm, um es zu verwenden.</translation>
    </message>
    <message>
        <source>%1 is a register of version %2; this program needs version %3. The register's owner must upgrade it first with: halvoret-admin upgrade-db URL</source>
        <translation>%1 ist ein Register der Version %2; dieses Programm benötigt Version %3. Der Eigentümer des Registers muss es zuerst aktualisieren mit: halvoret-admin upgrade-db URL</translation>
    </message>
    <message>
        <source>%1 is a register of version %2; this program needs version %3 and upgrades it when it starts.</source>
        <translation>%1 ist ein Register der Version %2; dieses Programm benötigt Version %3 und aktualisiert es beim Start.</translation>
    </message>
    <message>
        <source>The version of the register %1 cannot be read: %2</source>
        <translation>Die Version des Registers %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The register %1 was upgraded to version %3 for this program. The register as it was before is kept in %2.</source>
        <translation>Das Register %1 wurde für dieses Programm auf Version %3 aktualisiert. Der vorherige Stand des Registers ist in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The register %1 could not be upgraded and is left as it was: %2</source>
        <translation>Das Register %1 konnte nicht aktualisiert werden und bleibt unverändert: %2</translation>
    </message>
    <message>
        <source>register and change persons</source>
        <translation>Personen registrieren und ändern</translation>
    </message>
    <message>
        <source>run a test</source>
        <translation>einen Test durchführen</translation>
    </message>
    <message>
        <source>analyse a test</source>
        <translation>einen Test analysieren</translation>
    </message>
    <message>
        <source>view reports</source>
        <translation>Berichte ansehen</translation>
    </message>
    <message>
        <source>print reports</source>
        <translation>Berichte drucken</translation>
    </message>
    <message>
        <source>export the results of a test</source>
        <translation>die Ergebnisse eines Tests exportieren</translation>
    </message>
    <message>
        <source>change settings</source>
        <translation>Einstellungen ändern</translation>
    </message>
    <message>
        <source>delete persons</source>
        <translation>Personen löschen</translation>
    </message>
    <message>
        <source>delete tests</source>
        <translation>Tests löschen</translation>
    </message>
    <message>
        <source>import persons</source>
        <translation>Personen importieren</translation>
    </message>
    <message>
        <source>export the register</source>
        <translation>das Register exportieren</translation>
    </message>
    <message>
        <source>write a person's record</source>
        <translation>eine Personenakte schreiben</translation>
    </message>
    <message>
        <source>back up the register</source>
        <translation>das Register sichern</translation>
    </message>
    <message>
        <source>restore the register</source>
        <translation>das Register wiederherstellen</translation>
    </message>
    <message>
        <source>connect or move the register</source>
        <translation>das Register verbinden oder verschieben</translation>
    </message>
    <message>
        <source>manage operator accounts</source>
        <translation>Bedienerkonten verwalten</translation>
    </message>
    <message>
        <source>erase persons</source>
        <translation>Personen vollständig löschen</translation>
    </message>
    <message>
        <source>manage the backup key</source>
        <translation>den Sicherungsschlüssel verwalten</translation>
    </message>
    <message>
        <source>do this</source>
        <translation>dies tun</translation>
    </message>
    <message>
        <source>administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>operator</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>Sign in to %1.</source>
        <translation>Melden Sie sich an, um %1 zu können.</translation>
    </message>
    <message>
        <source>Only an administrator may %1.</source>
        <translation>Nur ein Administrator darf %1.</translation>
    </message>
    <message>
        <source>the trail entry could not be written (%1)</source>
        <translation>der Protokolleintrag konnte nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>The action was not carried out: %1.</source>
        <translation>Die Aktion wurde nicht ausgeführt: %1.</translation>
    </message>
    <message>
        <source>The trail cannot be read (%1).</source>
        <translation>Das Protokoll kann nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>intact: %1 entries</source>
        <translation>intakt: %1 Einträge</translation>
    </message>
    <message>
        <source>entry %1: altered (its hash does not match its content)</source>
        <translation>Eintrag %1: verändert (sein Hash passt nicht zu seinem Inhalt)</translation>
    </message>
    <message>
        <source>entry %1: inserted (the entry after it follows the one before it)</source>
        <translation>Eintrag %1: eingefügt (der Eintrag danach schließt an den Eintrag davor an)</translation>
    </message>
    <message>
        <source>entry %1: an entry before it was removed or altered (its previous hash does not fit)</source>
        <translation>Eintrag %1: ein Eintrag davor wurde entfernt oder verändert (sein vorheriger Hash passt nicht)</translation>
    </message>
    <message>
        <source>tests: %1</source>
        <translation>Tests: %1</translation>
    </message>
    <message>
        <source>persons: %1</source>
        <translation>Personen: %1</translation>
    </message>
    <message>
        <source>%1, rows: %2</source>
        <translation>%1, Zeilen: %2</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Substandard</source>
        <translation>Unter der Norm</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>Over stander</source>
        <translation>Über der Norm</translation>
    </message>
    <message>
        <source>1.The componential analysis of body</source>
        <translation>1.Analyse der Körperzusammensetzung</translation>
    </message>
    <message>
        <source>Componential classification</source>
        <translation>Bestandteil</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Body moisture</source>
        <translation>Körperwasser</translation>
    </message>
    <message>
        <source>Muscle volume</source>
        <translation>Muskelmasse</translation>
    </message>
    <message>
        <source>Lean body weight</source>
        <translation>Fettfreie Masse</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>(1)Intracellular Fluid (L)</source>
        <translation>(1)Intrazelluläre Flüssigkeit (L)</translation>
    </message>
    <message>
        <source>(2)Extracellular Fluid(L)</source>
        <translation>(2)Extrazelluläre Flüssigkeit(L)</translation>
    </message>
    <message>
        <source>(6)Body moisture=(1)+(2)=</source>
        <translation>(6)Körperwasser=(1)+(2)=</translation>
    </message>
    <message>
        <source>(3)Protein(Kg)</source>
        <translation>(3)Eiweiß(Kg)</translation>
    </message>
    <message>
        <source>(7)Muscle volume=(6)+(3)=</source>
        <translation>(7)Muskelmasse=(6)+(3)=</translation>
    </message>
    <message>
        <source>(4)Inorganic substance(Kg)</source>
        <translation>(4)Mineralstoffe(Kg)</translation>
    </message>
    <message>
        <source>(8)Lean body weight=(7)+(4)=</source>
        <translation>(8)Fettfreie Masse=(7)+(4)=</translation>
    </message>
    <message>
        <source>(5)Body fat(Kg)</source>
        <translation>(5)Körperfett(Kg)</translation>
    </message>
    <message>
        <source>&amp;nbsp;(9)Weight=(8)+(5)=</source>
        <translation>&amp;nbsp;(9)Gewicht=(8)+(5)=</translation>
    </message>
    <message>
        <source>2.Fat analysis</source>
        <translation>2.Fettanalyse</translation>
    </message>
    <message>
        <source>1.Height(Cm)</source>
        <translation>1.Größe(Cm)</translation>
    </message>
    <message>
        <source>The average of height of male adult is 169cm, and of female is 158cm.</source>
        <translation>Die durchschnittliche Größe erwachsener Männer beträgt 169cm, die erwachsener Frauen 158cm.</translation>
    </message>
    <message>
        <source>A common estimate of a son's adult height: (father's height + mother's height) x 1.08 / 2 (cm).</source>
        <translation>Eine übliche Schätzung der Erwachsenengröße eines Sohnes: (Größe des Vaters + Größe der Mutter) x 1.08 / 2 (cm).</translation>
    </message>
    <message>
        <source>A common estimate of a daughter's adult height: (father's height x 0.923 + mother's height) / 2 (cm).</source>
        <translation>Eine übliche Schätzung der Erwachsenengröße einer Tochter: (Größe des Vaters x 0.923 + Größe der Mutter) / 2 (cm).</translation>
    </message>
    <message>
        <source>2.Weight(Kg)</source>
        <translation>2.Gewicht(Kg)</translation>
    </message>
    <message>
        <source>The way to calculate the standard body weight in World Health Organization</source>
        <translation>Berechnung des Normalgewichts nach der Weltgesundheitsorganisation</translation>
    </message>
    <message>
        <source>Male:(height(cm)-80)*70% </source>
        <translation>Männer:(Größe(cm)-80)*70% </translation>
    </message>
    <message>
        <source>Female:(height(cm)-70)*60%.</source>
        <translation>Frauen:(Größe(cm)-70)*60%.</translation>
    </message>
    <message>
        <source>3.Muscle mass</source>
        <translation>3.Muskelmasse</translation>
    </message>
    <message>
        <source>The muscle is 35%-48% of weight.</source>
        <translation>Die Muskulatur macht 35%-48% des Gewichts aus.</translation>
    </message>
    <message>
        <source>Muscle uses energy even at rest, so more muscle raises the basal metabolism, the energy the body needs to keep its functions going while resting.</source>
        <translation>Muskeln verbrauchen auch in Ruhe Energie; mehr Muskelmasse erhöht daher den Grundumsatz, also die Energie, die der Körper in Ruhe zur Aufrechterhaltung seiner Funktionen braucht.</translation>
    </message>
    <message>
        <source>4.Body fat content</source>
        <translation>4.Körperfettmasse</translation>
    </message>
    <message>
        <source>Body fat content in healthy human: male 14%~20% , female 17%~24%.</source>
        <translation>Körperfettanteil bei gesunden Menschen: Männer 14%~20% , Frauen 17%~24%.</translation>
    </message>
    <message>
        <source>5.Body fat percentage</source>
        <translation>5.Körperfettanteil</translation>
    </message>
    <message>
        <source>The body fat percentage is the share of fat in the body weight; it is usually 14~20% for men and 17%~24% for women.</source>
        <translation>Der Körperfettanteil ist der Anteil des Fetts am Körpergewicht; er liegt bei Männern meist bei 14~20% und bei Frauen bei 17%~24%.</translation>
    </message>
    <message>
        <source>Above 25% for men or 30% for women is commonly counted as overweight, and above 30% for men or 35% for women as obesity.</source>
        <translation>Über 25% bei Männern oder 30% bei Frauen gilt allgemein als Übergewicht, über 30% bei Männern oder 35% bei Frauen als Adipositas.</translation>
    </message>
    <message>
        <source>6.Ratio of abdominal fat</source>
        <translation>6.Anteil des Bauchfetts</translation>
    </message>
    <message>
        <source>The waist-hip ratio is the waist girth divided by the hip girth; a ratio above 1.0 for men or above 0.85 for women means that fat is stored mainly around the abdomen.</source>
        <translation>Das Taille-Hüft-Verhältnis ist der Taillenumfang geteilt durch den Hüftumfang; ein Verhältnis über 1.0 bei Männern oder über 0.85 bei Frauen bedeutet, dass Fett vor allem am Bauch gespeichert wird.</translation>
    </message>
    <message>
        <source>3.Nourishment</source>
        <translation>3.Ernährungszustand</translation>
    </message>
    <message>
        <source>Obesity degree of body(ODB)</source>
        <translation>Adipositasgrad(ODB)</translation>
    </message>
    <message>
        <source>Body mass index (BMI)</source>
        <translation>Body-Mass-Index (BMI)</translation>
    </message>
    <message>
        <source>Basal metabolism rate(BMR)</source>
        <translation>Grundumsatz(BMR)</translation>
    </message>
    <message>
        <source>Body cell mass (BCM)</source>
        <translation>Körperzellmasse (BCM)</translation>
    </message>
    <message>
        <source>BMI-- body mass index:</source>
        <translation>BMI-- Body-Mass-Index:</translation>
    </message>
    <message>
        <source>Low weight</source>
        <translation>Untergewicht</translation>
    </message>
    <message>
        <source>Overweight</source>
        <translation>Übergewicht</translation>
    </message>
    <message>
        <source>Early obesity</source>
        <translation>Beginnende Adipositas</translation>
    </message>
    <message>
        <source>One-level obesity</source>
        <translation>Adipositas Grad 1</translation>
    </message>
    <message>
        <source>Two-level obesity</source>
        <translation>Adipositas Grad 2</translation>
    </message>
    <message>
        <source>Three-level obesity</source>
        <translation>Adipositas Grad 3</translation>
    </message>
    <message>
        <source>BMR (unit:Calorie)</source>
        <translation>BMR (Einheit:Kalorie)</translation>
    </message>
    <message>
        <source>The basal metabolism rate is the energy the body uses in a day at complete rest to keep breathing, circulation and body temperature going. It grows with weight and height and falls slowly with age.</source>
        <translation>Der Grundumsatz ist die Energie, die der Körper an einem Tag in völliger Ruhe verbraucht, um Atmung, Kreislauf und Körpertemperatur aufrechtzuerhalten. Er steigt mit Gewicht und Größe und sinkt langsam mit dem Alter.</translation>
    </message>
    <message>
        <source>4.Integrated Assessment</source>
        <translation>4.Gesamtbewertung</translation>
    </message>
    <message>
        <source>High weight</source>
        <translation>Hohes Gewicht</translation>
    </message>
    <message>
        <source>Low muscles type</source>
        <translation>Muskelarmer Typ</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>Durchschnittlich</translation>
    </message>
    <message>
        <source>Muscles type</source>
        <translation>Muskulöser Typ</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Mangel</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Excess</source>
        <translation>Überschuss</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Eiweiß</translation>
    </message>
    <message>
        <source>Fattiness</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Inorganic salt</source>
        <translation>Mineralsalze</translation>
    </message>
    <message>
        <source>Upper and lower balance</source>
        <translation>Gleichgewicht oben und unten</translation>
    </message>
    <message>
        <source>Symmetery</source>
        <translation>Symmetrie</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ausgeglichen</translation>
    </message>
    <message>
        <source>5.Weight control</source>
        <translation>5.Gewichtskontrolle</translation>
    </message>
    <message>
        <source>Target weight</source>
        <translation>Zielgewicht</translation>
    </message>
    <message>
        <source>Weight control</source>
        <translation>Gewichtskontrolle</translation>
    </message>
    <message>
        <source>Fat control</source>
        <translation>Fettkontrolle</translation>
    </message>
    <message>
        <source>Muscle control</source>
        <translation>Muskelkontrolle</translation>
    </message>
    <message>
        <source>1. The target weight is the standard weight for the height.</source>
        <translation>1. Das Zielgewicht ist das Normalgewicht für die Körpergröße.</translation>
    </message>
    <message>
        <source>2. The weight control is the difference between the target weight and the present weight: a negative figure is weight to lose, a positive one weight to gain.</source>
        <translation>2. Die Gewichtskontrolle ist die Differenz zwischen Zielgewicht und aktuellem Gewicht: Eine negative Zahl ist abzunehmendes Gewicht, eine positive zuzunehmendes Gewicht.</translation>
    </message>
    <message>
        <source>3. The fat control is the part of that difference that concerns body fat.</source>
        <translation>3. Die Fettkontrolle ist der Teil dieser Differenz, der das Körperfett betrifft.</translation>
    </message>
    <message>
        <source>4. The muscle control is the part of that difference that concerns muscle.</source>
        <translation>4. Die Muskelkontrolle ist der Teil dieser Differenz, der die Muskulatur betrifft.</translation>
    </message>
    <message>
        <source>6.Body form Assessment</source>
        <translation>6.Bewertung der Körperform</translation>
    </message>
    <message>
        <source>Body form Assessment</source>
        <translation>Bewertung der Körperform</translation>
    </message>
    <message>
        <source>Standard declaration: &gt;=70 means pass,&gt;=80 means fine ,&gt;=90 means excellent.</source>
        <translation>Bewertungsmaßstab: &gt;=70 bedeutet ausreichend, &gt;=80 bedeutet gut, &gt;=90 bedeutet sehr gut.</translation>
    </message>
    <message>
        <source>Blood Viscosity</source>
        <translation>Blutviskosität</translation>
    </message>
    <message>
        <source>Cholesterol Crystal</source>
        <translation>Cholesterinkristalle</translation>
    </message>
    <message>
        <source>Blood Fat</source>
        <translation>Blutfett</translation>
    </message>
    <message>
        <source>Vascular Resistance</source>
        <translation>Gefäßwiderstand</translation>
    </message>
    <message>
        <source>Vascular Elasticity</source>
        <translation>Gefäßelastizität</translation>
    </message>
    <message>
        <source>Myocardial Blood Demand</source>
        <translation>Blutbedarf des Herzmuskels</translation>
    </message>
    <message>
        <source>Myocardial Blood Perfusion Volume</source>
        <translation>Durchblutungsvolumen des Herzmuskels</translation>
    </message>
    <message>
        <source>Myocardial Oxygen Consumption</source>
        <translation>Sauerstoffverbrauch des Herzmuskels</translation>
    </message>
    <message>
        <source>Stroke Volume</source>
        <translation>Schlagvolumen</translation>
    </message>
    <message>
        <source>Left Ventricular Ejection Impedance</source>
        <translation>Auswurfimpedanz des linken Ventrikels</translation>
    </message>
    <message>
        <source>Left Ventricular Effective Pump Power</source>
        <translation>Effektive Pumpleistung des linken Ventrikels</translation>
    </message>
    <message>
        <source>Coronary Artery Elasticity</source>
        <translation>Elastizität der Koronararterien</translation>
    </message>
    <message>
        <source>Coronary Perfusion Pressure</source>
        <translation>Koronarer Perfusionsdruck</translation>
    </message>
    <message>
        <source>Cerebral Blood Vessel Elasticity</source>
        <translation>Elastizität der Hirngefäße</translation>
    </message>
    <message>
        <source>Brain Tissue Blood Supply Status</source>
        <translation>Blutversorgung des Hirngewebes</translation>
    </message>
    <message>
        <source>Pepsin Secretion Coefficient</source>
        <translation>Koeffizient der Pepsinsekretion</translation>
    </message>
    <message>
        <source>Gastric Peristalsis Function Coefficient</source>
        <translation>Koeffizient der Magenperistaltik</translation>
    </message>
    <message>
        <source>Gastric Absorption Function Coefficient</source>
        <translation>Koeffizient der Magenresorption</translation>
    </message>
    <message>
        <source>Small Intestine Peristalsis Function Coefficient</source>
        <translation>Koeffizient der Dünndarmperistaltik</translation>
    </message>
    <message>
        <source>Small Intestine Absorption Function Coefficient</source>
        <translation>Koeffizient der Dünndarmresorption</translation>
    </message>
    <message>
        <source>Protein Metabolism</source>
        <translation>Eiweißstoffwechsel</translation>
    </message>
    <message>
        <source>Energy Production Function</source>
        <translation>Energiebereitstellung</translation>
    </message>
    <message>
        <source>Detoxification Function</source>
        <translation>Entgiftungsfunktion</translation>
    </message>
    <message>
        <source>Bile Secretion Function</source>
        <translation>Gallensekretion</translation>
    </message>
    <message>
        <source>Liver Fat Content</source>
        <translation>Leberfettgehalt</translation>
    </message>
    <message>
        <source>Serum Globulin (A/G)</source>
        <translation>Serumglobulin (A/G)</translation>
    </message>
    <message>
        <source>Total Bilirubin (TBIL)</source>
        <translation>Gesamtbilirubin (TBIL)</translation>
    </message>
    <message>
        <source>Alkaline Phosphatase (ALP)</source>
        <translation>Alkalische Phosphatase (ALP)</translation>
    </message>
    <message>
        <source>Serum Total Bile Acid (TBA)</source>
        <translation>Gesamtgallensäuren im Serum (TBA)</translation>
    </message>
    <message>
        <source>Bilirubin (DBIL)</source>
        <translation>Bilirubin (DBIL)</translation>
    </message>
    <message>
        <source>Insulin</source>
        <translation>Insulin</translation>
    </message>
    <message>
        <source>Pancreatic Polypeptide (PP)</source>
        <translation>Pankreatisches Polypeptid (PP)</translation>
    </message>
    <message>
        <source>Glucagon</source>
        <translation>Glukagon</translation>
    </message>
    <message>
        <source>Urobilinogen Index</source>
        <translation>Urobilinogen-Index</translation>
    </message>
    <message>
        <source>Uric acid Index</source>
        <translation>Harnsäure-Index</translation>
    </message>
    <message>
        <source>Blood urea nitrogen(BUN) Index</source>
        <translation>Harnstoff-Stickstoff(BUN)-Index</translation>
    </message>
    <message>
        <source>Proteinuria Index</source>
        <translation>Proteinurie-Index</translation>
    </message>
    <message>
        <source>Vital Capacity VC</source>
        <translation>Vitalkapazität VC</translation>
    </message>
    <message>
        <source>Total Lung Capacity TLC</source>
        <translation>Totale Lungenkapazität TLC</translation>
    </message>
    <message>
        <source>Airway Resistance RAM</source>
        <translation>Atemwegswiderstand RAM</translation>
    </message>
    <message>
        <source>Arterial Oxygen Content PaCO2</source>
        <translation>Arterieller Sauerstoffgehalt PaCO2</translation>
    </message>
    <message>
        <source>Status of Brain Tissue Blood Supply</source>
        <translation>Zustand der Blutversorgung des Hirngewebes</translation>
    </message>
    <message>
        <source>Cerebral Arteriosclerosis</source>
        <translation>Zerebrale Arteriosklerose</translation>
    </message>
    <message>
        <source>Functional Status of Cranial Nerve</source>
        <translation>Funktionszustand der Hirnnerven</translation>
    </message>
    <message>
        <source>Sentiment Index</source>
        <translation>Stimmungsindex</translation>
    </message>
    <message>
        <source>Memory Index(ZS)</source>
        <translation>Gedächtnisindex(ZS)</translation>
    </message>
    <message>
        <source>Osteoclast Coefficient</source>
        <translation>Osteoklasten-Koeffizient</translation>
    </message>
    <message>
        <source>Amount of Calcium Loss</source>
        <translation>Kalziumverlust</translation>
    </message>
    <message>
        <source>Degree of Bone Hyperplasia</source>
        <translation>Grad der Knochenwucherung</translation>
    </message>
    <message>
        <source>Degree of Osteoporosis</source>
        <translation>Grad der Osteoporose</translation>
    </message>
    <message>
        <source>Bone Mineral Density</source>
        <translation>Knochenmineraldichte</translation>
    </message>
    <message>
        <source>Degree of Cervical Calcification</source>
        <translation>Grad der Verkalkung der Halswirbelsäule</translation>
    </message>
    <message>
        <source>Degree of Lumbar Calcification</source>
        <translation>Grad der Verkalkung der Lendenwirbelsäule</translation>
    </message>
    <message>
        <source>Bone Hyperplasia Coefficient</source>
        <translation>Koeffizient der Knochenwucherung</translation>
    </message>
    <message>
        <source>Osteoporosis Coefficient</source>
        <translation>Osteoporose-Koeffizient</translation>
    </message>
    <message>
        <source>Rheumatism Coefficient</source>
        <translation>Rheuma-Koeffizient</translation>
    </message>
    <message>
        <source>Coefficient of Insulin Secretion</source>
        <translation>Koeffizient der Insulinsekretion</translation>
    </message>
    <message>
        <source>Blood Sugar Coefficient</source>
        <translation>Blutzucker-Koeffizient</translation>
    </message>
    <message>
        <source>Urine Sugar Coefficient</source>
        <translation>Harnzucker-Koeffizient</translation>
    </message>
    <message>
        <source>Response Ability</source>
        <translation>Reaktionsfähigkeit</translation>
    </message>
    <message>
        <source>Mental Power</source>
        <translation>Geistige Leistungsfähigkeit</translation>
    </message>
    <message>
        <source>Water Shortage</source>
        <translation>Wassermangel</translation>
    </message>
    <message>
        <source>Hypoxia</source>
        <translation>Sauerstoffmangel</translation>
    </message>
    <message>
        <source>PH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>Heavy Metal</source>
        <translation>Schwermetalle</translation>
    </message>
    <message>
        <source>Stimulating Beverage</source>
        <translation>Anregende Getränke</translation>
    </message>
    <message>
        <source>Electromagnetic Radiation</source>
        <translation>Elektromagnetische Strahlung</translation>
    </message>
    <message>
        <source>Tobacco / Nicotine</source>
        <translation>Tabak / Nikotin</translation>
    </message>
    <message>
        <source>Toxic Pesticide Residue</source>
        <translation>Giftige Pestizidrückstände</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Kalzium</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zink</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>Selen</translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation>Phosphor</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Kalium</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnesium</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Kobalt</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Mangan</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>Jod</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Nickel</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>Fluor</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>Molybdän</translation>
    </message>
    <message>
        <source>Vanadium</source>
        <translation>Vanadium</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>Zinn</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Silizium</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>Strontium</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>Bor</translation>
    </message>
    <message>
        <source>Degree of Prostatic Hyperplasia</source>
        <translation>Grad der Prostatavergrößerung</translation>
    </message>
    <message>
        <source>Degree of Prostatic Calcification</source>
        <translation>Grad der Prostataverkalkung</translation>
    </message>
    <message>
        <source>Prostatitis Syndrome</source>
        <translation>Prostatitis-Syndrom</translation>
    </message>
    <message>
        <source>Testosterone</source>
        <translation>Testosteron</translation>
    </message>
    <message>
        <source>Gonadotropin</source>
        <translation>Gonadotropin</translation>
    </message>
    <message>
        <source>Erection Transmitter</source>
        <translation>Erektionsbotenstoffe</translation>
    </message>
    <message>
        <source>Female Hormone</source>
        <translation>Weibliche Hormone</translation>
    </message>
    <message>
        <source>Prolactin</source>
        <translation>Prolaktin</translation>
    </message>
    <message>
        <source>Progesterone</source>
        <translation>Progesteron</translation>
    </message>
    <message>
        <source>Vaginitis coefficient</source>
        <translation>Vaginitis-Koeffizient</translation>
    </message>
    <message>
        <source>PID coefficient</source>
        <translation>PID-Koeffizient</translation>
    </message>
    <message>
        <source>Appendicitis coefficient</source>
        <translation>Adnexitis-Koeffizient</translation>
    </message>
    <message>
        <source>Cervicitis coefficient</source>
        <translation>Zervizitis-Koeffizient</translation>
    </message>
    <message>
        <source>Ovarian cyst coefficient</source>
        <translation>Ovarialzysten-Koeffizient</translation>
    </message>
    <message>
        <source>Skin Free Radical Index</source>
        <translation>Index der freien Radikale der Haut</translation>
    </message>
    <message>
        <source>Skin Collagen Index</source>
        <translation>Kollagenindex der Haut</translation>
    </message>
    <message>
        <source>Skin Grease Index</source>
        <translation>Talgindex der Haut</translation>
    </message>
    <message>
        <source>Skin Immunity Index</source>
        <translation>Immunindex der Haut</translation>
    </message>
    <message>
        <source>Skin Moisture Index</source>
        <translation>Feuchtigkeitsindex der Haut</translation>
    </message>
    <message>
        <source>Skin Moisture Loss</source>
        <translation>Feuchtigkeitsverlust der Haut</translation>
    </message>
    <message>
        <source>Skin Red Blood Trace Index</source>
        <translation>Rötungsindex der Haut</translation>
    </message>
    <message>
        <source>Skin Elasticity Index</source>
        <translation>Elastizitätsindex der Haut</translation>
    </message>
    <message>
        <source>Skin Melanin Index</source>
        <translation>Melaninindex der Haut</translation>
    </message>
    <message>
        <source>Skin Horniness Index</source>
        <translation>Hornschichtindex der Haut</translation>
    </message>
    <message>
        <source>Thyroid secretion index</source>
        <translation>Sekretionsindex der Schilddrüse</translation>
    </message>
    <message>
        <source>Parathyroid hormone secretion index</source>
        <translation>Sekretionsindex des Parathormons</translation>
    </message>
    <message>
        <source>Adrenal glands Index</source>
        <translation>Nebennierenindex</translation>
    </message>
    <message>
        <source>Pituitary secretion index</source>
        <translation>Sekretionsindex der Hypophyse</translation>
    </message>
    <message>
        <source>Pineal secretion index</source>
        <translation>Sekretionsindex der Zirbeldrüse</translation>
    </message>
    <message>
        <source>Thymus gland secretion index</source>
        <translation>Sekretionsindex der Thymusdrüse</translation>
    </message>
    <message>
        <source>Gland secretion index</source>
        <translation>Drüsensekretionsindex</translation>
    </message>
    <message>
        <source>Lymph node Index</source>
        <translation>Lymphknotenindex</translation>
    </message>
    <message>
        <source>Tonsil immune Index</source>
        <translation>Immunindex der Mandeln</translation>
    </message>
    <message>
        <source>Bone marrow Index</source>
        <translation>Knochenmarkindex</translation>
    </message>
    <message>
        <source>Spleen index</source>
        <translation>Milzindex</translation>
    </message>
    <message>
        <source>Thymus index</source>
        <translation>Thymusindex</translation>
    </message>
    <message>
        <source>Immunoglobulin index</source>
        <translation>Immunglobulinindex</translation>
    </message>
    <message>
        <source>Respiratory immune Index</source>
        <translation>Immunindex der Atemwege</translation>
    </message>
    <message>
        <source>Gastrointestinal immune Index</source>
        <translation>Immunindex des Magen-Darm-Trakts</translation>
    </message>
    <message>
        <source>Mucosa immune Index</source>
        <translation>Immunindex der Schleimhäute</translation>
    </message>
    <message>
        <source>Hyperplasia of mammary glands coefficient</source>
        <translation>Koeffizient der Brustdrüsenhyperplasie</translation>
    </message>
    <message>
        <source>Acute mastitis coefficient</source>
        <translation>Koeffizient der akuten Mastitis</translation>
    </message>
    <message>
        <source>Chronic mastitis coefficient</source>
        <translation>Koeffizient der chronischen Mastitis</translation>
    </message>
    <message>
        <source>Endocrine dyscrasia coefficient</source>
        <translation>Koeffizient des hormonellen Ungleichgewichts</translation>
    </message>
    <message>
        <source>Fibroadenoma of breast coefficient</source>
        <translation>Koeffizient des Fibroadenoms der Brust</translation>
    </message>
    <message>
        <source>Vitamin A</source>
        <translation>Vitamin A</translation>
    </message>
    <message>
        <source>Vitamin B1</source>
        <translation>Vitamin B1</translation>
    </message>
    <message>
        <source>Vitamin B2</source>
        <translation>Vitamin B2</translation>
    </message>
    <message>
        <source>Vitamin B3</source>
        <translation>Vitamin B3</translation>
    </message>
    <message>
        <source>Vitamin B6</source>
        <translation>Vitamin B6</translation>
    </message>
    <message>
        <source>Vitamin B12</source>
        <translation>Vitamin B12</translation>
    </message>
    <message>
        <source>Vitamin C</source>
        <translation>Vitamin C</translation>
    </message>
    <message>
        <source>Vitamin D3</source>
        <translation>Vitamin D3</translation>
    </message>
    <message>
        <source>Vitamin E</source>
        <translation>Vitamin E</translation>
    </message>
    <message>
        <source>Vitamin K</source>
        <translation>Vitamin K</translation>
    </message>
    <message>
        <source>Lysine</source>
        <translation>Lysin</translation>
    </message>
    <message>
        <source>Tryptophan</source>
        <translation>Tryptophan</translation>
    </message>
    <message>
        <source>Phenylalanine</source>
        <translation>Phenylalanin</translation>
    </message>
    <message>
        <source>Methionine</source>
        <translation>Methionin</translation>
    </message>
    <message>
        <source>Threonine</source>
        <translation>Threonin</translation>
    </message>
    <message>
        <source>Isoleucine</source>
        <translation>Isoleucin</translation>
    </message>
    <message>
        <source>Leucine</source>
        <translation>Leucin</translation>
    </message>
    <message>
        <source>Valine</source>
        <translation>Valin</translation>
    </message>
    <message>
        <source>Histidine</source>
        <translation>Histidin</translation>
    </message>
    <message>
        <source>Arginine</source>
        <translation>Arginin</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Blei</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Quecksilber</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Cadmium</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>Chrom</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>Arsen</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>Antimon</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>Thallium</translation>
    </message>
    <message>
        <source>Bacterial allergy</source>
        <translation>Bakterienallergie</translation>
    </message>
    <message>
        <source>Antibiotics</source>
        <translation>Antibiotika</translation>
    </message>
    <message>
        <source>Heterologous serum</source>
        <translation>Heterologes Serum</translation>
    </message>
    <message>
        <source>Cain mixture</source>
        <translation>Caine-Mix</translation>
    </message>
    <message>
        <source>Epoxy</source>
        <translation>Epoxidharz</translation>
    </message>
    <message>
        <source>Quinoline mix</source>
        <translation>Chinolin-Mix</translation>
    </message>
    <message>
        <source>Microbial infection</source>
        <translation>Mikrobielle Infektion</translation>
    </message>
    <message>
        <source>Ionizing radiation</source>
        <translation>Ionisierende Strahlung</translation>
    </message>
    <message>
        <source>Potassium dichromate</source>
        <translation>Kaliumdichromat</translation>
    </message>
    <message>
        <source>Kaba mixture</source>
        <translation>Carba-Mix</translation>
    </message>
    <message>
        <source>Animal hair</source>
        <translation>Tierhaare</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Farben und Lacke</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Formaldehyde</source>
        <translation>Formaldehyd</translation>
    </message>
    <message>
        <source>Lanolin alcohol</source>
        <translation>Wollwachsalkohole</translation>
    </message>
    <message>
        <source>Chloride</source>
        <translation>Chlorid</translation>
    </message>
    <message>
        <source>Orbicularis muscle hypertrophy (eye index)</source>
        <translation>Verdickung des Augenringmuskels (Augenindex)</translation>
    </message>
    <message>
        <source>Collagen wrinkle eye</source>
        <translation>Kollagenfältchen am Auge</translation>
    </message>
    <message>
        <source>Skin pigmentation (dark circles index)</source>
        <translation>Hautpigmentierung (Augenringindex)</translation>
    </message>
    <message>
        <source>Lymphatic obstruction</source>
        <translation>Lymphstau</translation>
    </message>
    <message>
        <source>Relaxation under the vertical</source>
        <translation>Erschlaffung unter dem Auge</translation>
    </message>
    <message>
        <source>Edema</source>
        <translation>Ödem</translation>
    </message>
    <message>
        <source>Eye cell activity</source>
        <translation>Zellaktivität am Auge</translation>
    </message>
    <message>
        <source>Visual fatigue</source>
        <translation>Ermüdung der Augen</translation>
    </message>
    <message>
        <source>Tolerance function</source>
        <translation>Glukosetoleranz</translation>
    </message>
    <message>
        <source>Lipid metabolism</source>
        <translation>Fettstoffwechsel</translation>
    </message>
    <message>
        <source>Brown adipose tissue function</source>
        <translation>Funktion des braunen Fettgewebes</translation>
    </message>
    <message>
        <source>Sleep Apnea</source>
        <translation>Schlafapnoe</translation>
    </message>
    <message>
        <source>High insulin</source>
        <translation>Erhöhtes Insulin</translation>
    </message>
    <message>
        <source>Bone alkaline phosphatase</source>
        <translation>Knochen-alkalische Phosphatase</translation>
    </message>
    <message>
        <source>Osteocalcin</source>
        <translation>Osteocalcin</translation>
    </message>
    <message>
        <source>Status of long bone healing</source>
        <translation>Wachstum und Heilung der langen Knochen</translation>
    </message>
    <message>
        <source>Short bone cartilage healing situation</source>
        <translation>Wachstum und Heilung des Knorpels der kurzen Knochen</translation>
    </message>
    <message>
        <source>Epiphyseal line</source>
        <translation>Epiphysenfuge</translation>
    </message>
    <message>
        <source>Nicotinamide</source>
        <translation>Nicotinamid</translation>
    </message>
    <message>
        <source>Biotin</source>
        <translation>Biotin</translation>
    </message>
    <message>
        <source>Pantothenic acid</source>
        <translation>Pantothensäure</translation>
    </message>
    <message>
        <source>Folic acid</source>
        <translation>Folsäure</translation>
    </message>
    <message>
        <source>Coenzyme Q10</source>
        <translation>Coenzym Q10</translation>
    </message>
    <message>
        <source>Glutathione</source>
        <translation>Glutathion</translation>
    </message>
    <message>
        <source>Semen volume</source>
        <translation>Ejakulatvolumen</translation>
    </message>
    <message>
        <source>Liquefying time</source>
        <translation>Verflüssigungszeit</translation>
    </message>
    <message>
        <source>Number of sperms</source>
        <translation>Spermienzahl</translation>
    </message>
    <message>
        <source>Sperm motility rate</source>
        <translation>Spermienbeweglichkeit</translation>
    </message>
    <message>
        <source>Beta hormone</source>
        <translation>Beta-Hormon</translation>
    </message>
    <message>
        <source>Reflect protein</source>
        <translation>C-reaktives Protein</translation>
    </message>
    <message>
        <source>Fibrinogen</source>
        <translation>Fibrinogen</translation>
    </message>
    <message>
        <source>Sedimentation rate</source>
        <translation>Blutsenkungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Blood viscosity</source>
        <translation>Blutviskosität</translation>
    </message>
    <message>
        <source>Total cholesterol(TC)</source>
        <translation>Gesamtcholesterin(TC)</translation>
    </message>
    <message>
        <source>Triglyceride(TG)</source>
        <translation>Triglyceride(TG)</translation>
    </message>
    <message>
        <source>High-density lipoprotein(HDL-C)</source>
        <translation>High-Density-Lipoprotein(HDL-C)</translation>
    </message>
    <message>
        <source>Low-density lipoprotein(LDL-C)</source>
        <translation>Low-Density-Lipoprotein(LDL-C)</translation>
    </message>
    <message>
        <source>Meutral fat(MB)</source>
        <translation>Neutralfett(MB)</translation>
    </message>
    <message>
        <source>Circulating immune complex(CIC)</source>
        <translation>Zirkulierende Immunkomplexe(CIC)</translation>
    </message>
    <message>
        <source>Hand Tai Yin Lung Meridian</source>
        <translation>Lungen-Meridian Hand-Taiyin</translation>
    </message>
    <message>
        <source>Hand Yangming Large Intestine Meridian</source>
        <translation>Dickdarm-Meridian Hand-Yangming</translation>
    </message>
    <message>
        <source>Foot Yangming Stomach Meridian</source>
        <translation>Magen-Meridian Fuß-Yangming</translation>
    </message>
    <message>
        <source>Foot Tai Yin Lung Meridian</source>
        <translation>Milz-Meridian Fuß-Taiyin</translation>
    </message>
    <message>
        <source>Hand Shao Yin Heart Sutra</source>
        <translation>Herz-Meridian Hand-Shaoyin</translation>
    </message>
    <message>
        <source>Hand the small intestine by the sun</source>
        <translation>Dünndarm-Meridian Hand-Taiyang</translation>
    </message>
    <message>
        <source>Bladder full sun</source>
        <translation>Blasen-Meridian Fuß-Taiyang</translation>
    </message>
    <message>
        <source>Foot Shao Yin Kidney</source>
        <translation>Nieren-Meridian Fuß-Shaoyin</translation>
    </message>
    <message>
        <source>Pericardium by</source>
        <translation>Perikard-Meridian Hand-Jueyin</translation>
    </message>
    <message>
        <source>Hand-Shaoyang triple burner</source>
        <translation>Dreifacher-Erwärmer-Meridian Hand-Shaoyang</translation>
    </message>
    <message>
        <source>Foot Gallbladder</source>
        <translation>Gallenblasen-Meridian Fuß-Shaoyang</translation>
    </message>
    <message>
        <source>Foot Jue Yin Liver</source>
        <translation>Leber-Meridian Fuß-Jueyin</translation>
    </message>
    <message>
        <source>Jen mai</source>
        <translation>Ren Mai (Konzeptionsgefäß)</translation>
    </message>
    <message>
        <source>Governor meridian</source>
        <translation>Du Mai (Lenkergefäß)</translation>
    </message>
    <message>
        <source>Vital meridian</source>
        <translation>Chong Mai (Durchdringungsgefäß)</translation>
    </message>
    <message>
        <source>Tai mai</source>
        <translation>Dai Mai (Gürtelgefäß)</translation>
    </message>
    <message>
        <source>Stroke index</source>
        <translation>Schlagindex</translation>
    </message>
    <message>
        <source>Stroke volume(SV)</source>
        <translation>Schlagvolumen(SV)</translation>
    </message>
    <message>
        <source>Heart peripheral resistance(TRR)</source>
        <translation>Peripherer Gefäßwiderstand(TRR)</translation>
    </message>
    <message>
        <source>Vascular resistance</source>
        <translation>Gefäßwiderstand</translation>
    </message>
    <message>
        <source>Blood vessel elasticity(AC)</source>
        <translation>Gefäßelastizität(AC)</translation>
    </message>
    <message>
        <source>Pulse wave coefficient K</source>
        <translation>Pulswellenkoeffizient K</translation>
    </message>
    <message>
        <source>Cerebrovascular blood oxygen saturation(Sa)</source>
        <translation>Sauerstoffsättigung des Hirngefäßbluts(Sa)</translation>
    </message>
    <message>
        <source>Cerebrovascular blood oxygen volume(CaCO2)</source>
        <translation>Sauerstoffgehalt des Hirngefäßbluts(CaCO2)</translation>
    </message>
    <message>
        <source>Cerebrovascular blood oxygen presure(PaO2)</source>
        <translation>Sauerstoffpartialdruck des Hirngefäßbluts(PaO2)</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Auge</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zähne</translation>
    </message>
    <message>
        <source>Hair and skin</source>
        <translation>Haare und Haut</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Hormonsystem</translation>
    </message>
    <message>
        <source>Circulatory system</source>
        <translation>Kreislaufsystem</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Verdauungssystem</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immunsystem</translation>
    </message>
    <message>
        <source>Motion systems</source>
        <translation>Bewegungsapparat</translation>
    </message>
    <message>
        <source>Muscle Tissue</source>
        <translation>Muskelgewebe</translation>
    </message>
    <message>
        <source>Fat Metabolism</source>
        <translation>Fettstoffwechsel</translation>
    </message>
    <message>
        <source>Detoxification and metabolism</source>
        <translation>Entgiftung und Stoffwechsel</translation>
    </message>
    <message>
        <source>Reproductive system</source>
        <translation>Fortpflanzungssystem</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervensystem</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Skelett</translation>
    </message>
    <message>
        <source>Large intestine peristalsis function coefficient</source>
        <translation>Koeffizient der Dickdarmperistaltik</translation>
    </message>
    <message>
        <source>Colonic absorption coefficient</source>
        <translation>Koeffizient der Dickdarmresorption</translation>
    </message>
    <message>
        <source>Intestinal bacteria coefficient</source>
        <translation>Koeffizient der Darmbakterien</translation>
    </message>
    <message>
        <source>Intraluminal pressure coefficient</source>
        <translation>Koeffizient des Darminnendrucks</translation>
    </message>
    <message>
        <source>Free thyroxine (FT4)</source>
        <translation>Freies Thyroxin (FT4)</translation>
    </message>
    <message>
        <source>Thyroglobulin</source>
        <translation>Thyreoglobulin</translation>
    </message>
    <message>
        <source>Anti-thyroglobulin antibodies</source>
        <translation>Thyreoglobulin-Antikörper</translation>
    </message>
    <message>
        <source>Three triiodothyronine (T3)</source>
        <translation>Trijodthyronin (T3)</translation>
    </message>
    <message>
        <source>An oxygen-hydroxy phenyl ethanol</source>
        <translation>Methoxy-Hydroxyphenylethanol</translation>
    </message>
    <message>
        <source>GE neurotransmitters</source>
        <translation>GE-Neurotransmitter</translation>
    </message>
    <message>
        <source>Vanilloid</source>
        <translation>Vanilloid</translation>
    </message>
    <message>
        <source>Creatine hormone</source>
        <translation>Kreatin-Hormon</translation>
    </message>
    <message>
        <source>Lumbar Fiber Protruding Dimension</source>
        <translation>Vorwölbung der Bandscheibenfasern der Lendenwirbelsäule</translation>
    </message>
    <message>
        <source>No Direction</source>
        <translation>Keine Richtung</translation>
    </message>
    <message>
        <source>Adhesion Degree of Shoulder Muscle</source>
        <translation>Verklebungsgrad der Schultermuskulatur</translation>
    </message>
    <message>
        <source>Limbs Circulation Limit</source>
        <translation>Durchblutung der Gliedmaßen</translation>
    </message>
    <message>
        <source>Age of Ligament</source>
        <translation>Alter der Bänder</translation>
    </message>
    <message>
        <source>Normal(-)</source>
        <translation>Normal(-)</translation>
    </message>
    <message>
        <source>Mildly Abnormal(+)</source>
        <translation>Leicht auffällig(+)</translation>
    </message>
    <message>
        <source>Moderately Abnormal(++)</source>
        <translation>Mäßig auffällig(++)</translation>
    </message>
    <message>
        <source>Severely Abnormal(+++)</source>
        <translation>Stark auffällig(+++)</translation>
    </message>
    <message>
        <source>Health Scope</source>
        <translation>Gesundheitsbereich</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Verringert</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Erhöht</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Sauer</translation>
    </message>
    <message>
        <source>Alkaline</source>
        <translation>Basisch</translation>
    </message>
    <message>
        <source>Comprehensive Report Card</source>
        <translation>Umfassender Berichtsbogen</translation>
    </message>
    <message>
        <source>Blood viscosity describes how thick and sticky the blood is, that is how strongly it resists flowing through the vessels.</source>
        <translation>Die Blutviskosität beschreibt, wie dick und zähflüssig das Blut ist, also wie stark es dem Fließen durch die Gefäße widersteht.</translation>
    </message>
    <message>
        <source>Cholesterol crystals are solid particles that can form when cholesterol comes out of solution; the term is used for fatty deposits in and along the vessel walls.</source>
        <translation>Cholesterinkristalle sind feste Teilchen, die entstehen können, wenn Cholesterin aus der Lösung ausfällt; der Begriff wird für Fettablagerungen in und an den Gefäßwänden verwendet.</translation>
    </message>
    <message>
        <source>Blood fat is a general name for the fatty substances carried in the blood, mainly cholesterol and triglycerides, which the body uses for energy and to build cells.</source>
        <translation>Blutfett ist eine allgemeine Bezeichnung für die im Blut transportierten Fettstoffe, vor allem Cholesterin und Triglyceride, die der Körper zur Energiegewinnung und zum Aufbau von Zellen nutzt.</translation>
    </message>
    <message>
        <source>Vascular resistance is the opposition that the blood vessels offer to the flow of blood; it depends mainly on the width of the small arteries.</source>
        <translation>Der Gefäßwiderstand ist der Widerstand, den die Blutgefäße dem Blutfluss entgegensetzen; er hängt vor allem von der Weite der kleinen Arterien ab.</translation>
    </message>
    <message>
        <source>Vascular elasticity is the ability of the vessel walls to stretch with each heartbeat and return to their shape, which smooths the flow of blood.</source>
        <translation>Die Gefäßelastizität ist die Fähigkeit der Gefäßwände, sich mit jedem Herzschlag zu dehnen und in ihre Form zurückzukehren, was den Blutfluss gleichmäßiger macht.</translation>
    </message>
    <message>
        <source>Myocardial blood demand is the amount of blood that the heart muscle itself needs for its work; it rises with heart rate and effort.</source>
        <translation>Der Blutbedarf des Herzmuskels ist die Blutmenge, die der Herzmuskel selbst für seine Arbeit braucht; er steigt mit Herzfrequenz und Anstrengung.</translation>
    </message>
    <message>
        <source>Myocardial blood perfusion volume is the amount of blood that reaches the heart muscle through the coronary arteries in a given time.</source>
        <translation>Das Durchblutungsvolumen des Herzmuskels ist die Blutmenge, die den Herzmuskel in einer bestimmten Zeit über die Herzkranzgefäße erreicht.</translation>
    </message>
    <message>
        <source>Myocardial oxygen consumption is the amount of oxygen that the heart muscle uses; it follows the workload of the heart.</source>
        <translation>Der Sauerstoffverbrauch des Herzmuskels ist die Sauerstoffmenge, die der Herzmuskel verbraucht; er folgt der Arbeitsbelastung des Herzens.</translation>
    </message>
    <message>
        <source>Stroke volume is the amount of blood that the left ventricle pumps out with each beat.</source>
        <translation>Das Schlagvolumen ist die Blutmenge, die die linke Herzkammer mit jedem Schlag auswirft.</translation>
    </message>
    <message>
        <source>Left ventricular ejection impedance is the total opposition that the left ventricle has to overcome when it pushes blood into the aorta.</source>
        <translation>Die Auswurfimpedanz des linken Ventrikels ist der gesamte Widerstand, den die linke Herzkammer überwinden muss, wenn sie Blut in die Aorta pumpt.</translation>
    </message>
    <message>
        <source>Left ventricular effective pump power is the useful work that the left ventricle does in moving blood into the circulation.</source>
        <translation>Die effektive Pumpleistung des linken Ventrikels ist die nutzbare Arbeit, die die linke Herzkammer leistet, um Blut in den Kreislauf zu befördern.</translation>
    </message>
    <message>
        <source>Coronary artery elasticity is the ability of the arteries that supply the heart muscle to widen and recoil with the flow of blood.</source>
        <translation>Die Elastizität der Koronararterien ist die Fähigkeit der Arterien, die den Herzmuskel versorgen, sich mit dem Blutfluss zu weiten und zurückzufedern.</translation>
    </message>
    <message>
        <source>Coronary perfusion pressure is the pressure difference that drives blood through the coronary arteries into the heart muscle, mainly while the heart relaxes between beats.</source>
        <translation>Der koronare Perfusionsdruck ist der Druckunterschied, der Blut durch die Herzkranzgefäße in den Herzmuskel treibt, vor allem während sich das Herz zwischen den Schlägen entspannt.</translation>
    </message>
    <message>
        <source>Cerebral blood vessel elasticity is the ability of the vessels of the brain to stretch and recoil, which helps to keep the blood flow of the brain steady.</source>
        <translation>Die Elastizität der Hirngefäße ist die Fähigkeit der Gefäße des Gehirns, sich zu dehnen und zurückzufedern, was hilft, die Hirndurchblutung gleichmäßig zu halten.</translation>
    </message>
    <message>
        <source>Brain tissue blood supply status describes how well blood, and with it oxygen and nutrients, reaches the tissue of the brain.</source>
        <translation>Die Blutversorgung des Hirngewebes beschreibt, wie gut Blut und mit ihm Sauerstoff und Nährstoffe das Gewebe des Gehirns erreichen.</translation>
    </message>
    <message>
        <source>Pepsin is a digestive enzyme made in the stomach that starts the breakdown of protein; this coefficient refers to the level of its secretion.</source>
        <translation>Pepsin ist ein im Magen gebildetes Verdauungsenzym, das den Abbau von Eiweiß einleitet; dieser Koeffizient bezieht sich auf die Höhe seiner Ausschüttung.</translation>
    </message>
    <message>
        <source>Gastric peristalsis is the wave-like movement of the stomach wall that mixes food with the digestive juices and moves it onward.</source>
        <translation>Die Magenperistaltik ist die wellenförmige Bewegung der Magenwand, die die Nahrung mit den Verdauungssäften vermischt und weiterbefördert.</translation>
    </message>
    <message>
        <source>Gastric absorption refers to the small share of substances, such as water and some salts, that pass into the body through the lining of the stomach.</source>
        <translation>Die Magenresorption bezeichnet den kleinen Anteil von Stoffen, etwa Wasser und einige Salze, der über die Magenschleimhaut in den Körper gelangt.</translation>
    </message>
    <message>
        <source>Small intestine peristalsis is the rhythmic muscle movement that pushes digested food along the small intestine.</source>
        <translation>Die Dünndarmperistaltik ist die rhythmische Muskelbewegung, die den verdauten Speisebrei durch den Dünndarm schiebt.</translation>
    </message>
    <message>
        <source>Small intestine absorption is the uptake of nutrients from digested food through the lining of the small intestine, where most absorption takes place.</source>
        <translation>Die Dünndarmresorption ist die Aufnahme von Nährstoffen aus der verdauten Nahrung über die Dünndarmschleimhaut, wo der größte Teil der Aufnahme stattfindet.</translation>
    </message>
    <message>
        <source>Protein metabolism covers how the body breaks down the proteins of food and builds its own proteins; the liver makes many of the proteins found in the blood.</source>
        <translation>Der Eiweißstoffwechsel umfasst, wie der Körper die Eiweiße der Nahrung abbaut und eigene Eiweiße aufbaut; die Leber bildet viele der Eiweiße im Blut.</translation>
    </message>
    <message>
        <source>Energy production refers to the part the liver plays in storing sugar as glycogen and releasing it again to keep the body supplied with energy.</source>
        <translation>Die Energiebereitstellung bezeichnet die Rolle der Leber beim Speichern von Zucker als Glykogen und bei dessen Freisetzung, um den Körper mit Energie zu versorgen.</translation>
    </message>
    <message>
        <source>Detoxification is the work of the liver in changing unwanted substances, from medicines to waste products, into forms that the body can remove.</source>
        <translation>Die Entgiftung ist die Arbeit der Leber, unerwünschte Stoffe, von Medikamenten bis zu Abfallprodukten, in Formen umzuwandeln, die der Körper ausscheiden kann.</translation>
    </message>
    <message>
        <source>Bile is a fluid made by the liver and stored in the gallbladder; it helps to digest and absorb fats.</source>
        <translation>Galle ist eine von der Leber gebildete und in der Gallenblase gespeicherte Flüssigkeit; sie hilft bei der Verdauung und Aufnahme von Fetten.</translation>
    </message>
    <message>
        <source>Liver fat content describes how much fat is stored in the liver cells; a small amount is usual.</source>
        <translation>Der Leberfettgehalt beschreibt, wie viel Fett in den Leberzellen gespeichert ist; eine kleine Menge ist üblich.</translation>
    </message>
    <message>
        <source>Insulin is a hormone made by the pancreas that helps the cells take up sugar from the blood, which lowers the blood sugar level.</source>
        <translation>Insulin ist ein Hormon der Bauchspeicheldrüse, das den Zellen hilft, Zucker aus dem Blut aufzunehmen, wodurch der Blutzuckerspiegel sinkt.</translation>
    </message>
    <message>
        <source>Pancreatic polypeptide is a hormone that the pancreas releases after meals; it takes part in regulating digestive secretions and appetite.</source>
        <translation>Das pankreatische Polypeptid ist ein Hormon, das die Bauchspeicheldrüse nach Mahlzeiten ausschüttet; es wirkt an der Regulierung der Verdauungssekrete und des Appetits mit.</translation>
    </message>
    <message>
        <source>Glucagon is a hormone made by the pancreas that raises the blood sugar level, mainly by prompting the liver to release stored sugar.</source>
        <translation>Glukagon ist ein Hormon der Bauchspeicheldrüse, das den Blutzuckerspiegel erhöht, vor allem indem es die Leber zur Freisetzung gespeicherten Zuckers anregt.</translation>
    </message>
    <message>
        <source>Urobilinogen is formed from bilirubin in the intestine; part of it returns to the blood and is passed in the urine.</source>
        <translation>Urobilinogen entsteht im Darm aus Bilirubin; ein Teil davon gelangt zurück ins Blut und wird mit dem Urin ausgeschieden.</translation>
    </message>
    <message>
        <source>Uric acid is a waste product formed when the body breaks down purines, substances found in cells and in many foods; the kidneys remove most of it.</source>
        <translation>Harnsäure ist ein Abfallprodukt, das beim Abbau von Purinen entsteht, Stoffen, die in Zellen und vielen Lebensmitteln vorkommen; die Nieren scheiden den größten Teil davon aus.</translation>
    </message>
    <message>
        <source>Blood urea nitrogen is the nitrogen in the blood that comes from urea, a waste product of protein breakdown that the kidneys filter out.</source>
        <translation>Der Harnstoff-Stickstoff ist der Stickstoff im Blut, der aus Harnstoff stammt, einem Abfallprodukt des Eiweißabbaus, das die Nieren herausfiltern.</translation>
    </message>
    <message>
        <source>Proteinuria means protein in the urine; the kidneys normally keep almost all protein in the blood.</source>
        <translation>Proteinurie bedeutet Eiweiß im Urin; normalerweise halten die Nieren fast das gesamte Eiweiß im Blut zurück.</translation>
    </message>
    <message>
        <source>This term describes how well blood reaches the tissue of the brain and supplies it with oxygen and nutrients.</source>
        <translation>Dieser Begriff beschreibt, wie gut Blut das Gewebe des Gehirns erreicht und es mit Sauerstoff und Nährstoffen versorgt.</translation>
    </message>
    <message>
        <source>Cerebral arteriosclerosis is a thickening and stiffening of the walls of the arteries that supply the brain.</source>
        <translation>Die zerebrale Arteriosklerose ist eine Verdickung und Versteifung der Wände der Arterien, die das Gehirn versorgen.</translation>
    </message>
    <message>
        <source>The cranial nerves are the twelve pairs of nerves that leave the brain directly and serve the senses and the muscles of the head and neck.</source>
        <translation>Die Hirnnerven sind die zwölf Nervenpaare, die direkt aus dem Gehirn austreten und die Sinne sowie die Muskeln von Kopf und Hals versorgen.</translation>
    </message>
    <message>
        <source>The sentiment index is a general term for emotional state and mood.</source>
        <translation>Der Stimmungsindex ist ein allgemeiner Begriff für Gefühlslage und Stimmung.</translation>
    </message>
    <message>
        <source>The memory index is a general term for the ability to take in, keep and recall information.</source>
        <translation>Der Gedächtnisindex ist ein allgemeiner Begriff für die Fähigkeit, Informationen aufzunehmen, zu behalten und abzurufen.</translation>
    </message>
    <message>
        <source>Osteoclasts are the cells that break down old bone tissue so that it can be replaced; this coefficient refers to their activity.</source>
        <translation>Osteoklasten sind die Zellen, die altes Knochengewebe abbauen, damit es ersetzt werden kann; dieser Koeffizient bezieht sich auf ihre Aktivität.</translation>
    </message>
    <message>
        <source>Calcium loss refers to calcium leaving the bones faster than it is laid down.</source>
        <translation>Kalziumverlust bedeutet, dass Kalzium die Knochen schneller verlässt, als es eingelagert wird.</translation>
    </message>
    <message>
        <source>Bone hyperplasia is the growth of extra bone, often as bony spurs at the edges of joints.</source>
        <translation>Knochenwucherung ist die Bildung zusätzlicher Knochensubstanz, oft als knöcherne Sporne an den Gelenkrändern.</translation>
    </message>
    <message>
        <source>Osteoporosis is a loss of bone mass and strength that makes the bones thinner and more fragile.</source>
        <translation>Osteoporose ist ein Verlust an Knochenmasse und -festigkeit, der die Knochen dünner und brüchiger macht.</translation>
    </message>
    <message>
        <source>Bone mineral density is the amount of mineral, mainly calcium, in a given volume of bone; it is a general sign of bone strength.</source>
        <translation>Die Knochenmineraldichte ist die Menge an Mineralstoffen, vor allem Kalzium, in einem bestimmten Knochenvolumen; sie ist ein allgemeines Zeichen für die Knochenfestigkeit.</translation>
    </message>
    <message>
        <source>Cervical calcification is the deposit of calcium in the soft tissues of the neck part of the spine, such as its ligaments and discs.</source>
        <translation>Die Verkalkung der Halswirbelsäule ist die Ablagerung von Kalzium in den Weichteilen des Halsabschnitts der Wirbelsäule, etwa in Bändern und Bandscheiben.</translation>
    </message>
    <message>
        <source>Lumbar calcification is the deposit of calcium in the soft tissues of the lower part of the spine.</source>
        <translation>Die Verkalkung der Lendenwirbelsäule ist die Ablagerung von Kalzium in den Weichteilen des unteren Abschnitts der Wirbelsäule.</translation>
    </message>
    <message>
        <source>This coefficient refers to the growth of extra bone at the edges of joints and vertebrae.</source>
        <translation>Dieser Koeffizient bezieht sich auf die Bildung zusätzlicher Knochensubstanz an den Rändern von Gelenken und Wirbeln.</translation>
    </message>
    <message>
        <source>This coefficient refers to the loss of bone mass and strength that makes the bones more fragile.</source>
        <translation>Dieser Koeffizient bezieht sich auf den Verlust an Knochenmasse und -festigkeit, der die Knochen brüchiger macht.</translation>
    </message>
    <message>
        <source>Rheumatism is a general term for aches, stiffness and swelling of the joints, the muscles and the connective tissue.</source>
        <translation>Rheuma ist ein allgemeiner Begriff für Schmerzen, Steifigkeit und Schwellungen der Gelenke, der Muskeln und des Bindegewebes.</translation>
    </message>
    <message>
        <source>Insulin secretion is the release of insulin by the pancreas, mainly in answer to a rise of the blood sugar after a meal.</source>
        <translation>Die Insulinsekretion ist die Ausschüttung von Insulin durch die Bauchspeicheldrüse, vor allem als Antwort auf einen Anstieg des Blutzuckers nach einer Mahlzeit.</translation>
    </message>
    <message>
        <source>Blood sugar is the glucose carried in the blood, the main source of energy of the body; hormones keep it within a narrow range.</source>
        <translation>Der Blutzucker ist die im Blut transportierte Glukose, die wichtigste Energiequelle des Körpers; Hormone halten ihn in einem engen Bereich.</translation>
    </message>
    <message>
        <source>Urine sugar is glucose passed in the urine; the kidneys normally return nearly all glucose to the blood.</source>
        <translation>Harnzucker ist mit dem Urin ausgeschiedene Glukose; normalerweise führen die Nieren fast die gesamte Glukose ins Blut zurück.</translation>
    </message>
    <message>
        <source>Response ability is a general term for how quickly and accurately a person reacts to what they see, hear or feel.</source>
        <translation>Die Reaktionsfähigkeit ist ein allgemeiner Begriff dafür, wie schnell und genau eine Person auf das reagiert, was sie sieht, hört oder fühlt.</translation>
    </message>
    <message>
        <source>Mental power is a general term for mental energy, concentration and the capacity for sustained mental work.</source>
        <translation>Die geistige Leistungsfähigkeit ist ein allgemeiner Begriff für geistige Energie, Konzentration und die Fähigkeit zu anhaltender geistiger Arbeit.</translation>
    </message>
    <message>
        <source>Water shortage refers to the body holding less water than it needs; water makes up more than half of the body weight.</source>
        <translation>Wassermangel bedeutet, dass der Körper weniger Wasser enthält, als er braucht; Wasser macht mehr als die Hälfte des Körpergewichts aus.</translation>
    </message>
    <message>
        <source>Hypoxia means that the tissues of the body receive less oxygen than they need.</source>
        <translation>Sauerstoffmangel bedeutet, dass die Gewebe des Körpers weniger Sauerstoff erhalten, als sie brauchen.</translation>
    </message>
    <message>
        <source>PH describes how acid or alkaline a fluid is; the blood is kept slightly alkaline within a narrow range.</source>
        <translation>Der PH-Wert beschreibt, wie sauer oder basisch eine Flüssigkeit ist; das Blut wird in einem engen Bereich leicht basisch gehalten.</translation>
    </message>
    <message>
        <source>Heavy metals are dense metals such as lead, mercury and cadmium that can build up in the body from the environment, food or water.</source>
        <translation>Schwermetalle sind Metalle hoher Dichte wie Blei, Quecksilber und Cadmium, die sich aus Umwelt, Nahrung oder Wasser im Körper anreichern können.</translation>
    </message>
    <message>
        <source>Stimulating beverages are drinks such as coffee, strong tea, energy drinks and alcohol whose contents act on the nervous system.</source>
        <translation>Anregende Getränke sind Getränke wie Kaffee, starker Tee, Energydrinks und Alkohol, deren Inhaltsstoffe auf das Nervensystem wirken.</translation>
    </message>
    <message>
        <source>Electromagnetic radiation is energy that travels as waves, from radio waves and microwaves to light; everyday devices give off low levels of it.</source>
        <translation>Elektromagnetische Strahlung ist Energie, die sich als Wellen ausbreitet, von Radiowellen und Mikrowellen bis zum Licht; Alltagsgeräte geben geringe Mengen davon ab.</translation>
    </message>
    <message>
        <source>Nicotine is the addictive substance of tobacco; tobacco smoke also carries many other chemicals.</source>
        <translation>Nikotin ist der abhängig machende Stoff des Tabaks; Tabakrauch enthält außerdem viele weitere Chemikalien.</translation>
    </message>
    <message>
        <source>Pesticide residues are traces of the chemicals used against pests that may remain on or in food.</source>
        <translation>Pestizidrückstände sind Spuren der gegen Schädlinge eingesetzten Chemikalien, die auf oder in Lebensmitteln verbleiben können.</translation>
    </message>
    <message>
        <source>Calcium is the most plentiful mineral in the body; it builds bones and teeth and takes part in muscle contraction, nerve signals and blood clotting.</source>
        <translation>Kalzium ist der häufigste Mineralstoff im Körper; es baut Knochen und Zähne auf und wirkt bei Muskelkontraktion, Nervensignalen und Blutgerinnung mit.</translation>
    </message>
    <message>
        <source>Iron is part of haemoglobin, the protein of the red blood cells that carries oxygen around the body.</source>
        <translation>Eisen ist Bestandteil des Hämoglobins, des Eiweißes der roten Blutkörperchen, das Sauerstoff durch den Körper transportiert.</translation>
    </message>
    <message>
        <source>Zinc is a trace element needed by many enzymes; it plays a part in growth, wound healing, taste and the immune system.</source>
        <translation>Zink ist ein Spurenelement, das viele Enzyme benötigen; es spielt eine Rolle bei Wachstum, Wundheilung, Geschmack und Immunsystem.</translation>
    </message>
    <message>
        <source>Selenium is a trace element that works in antioxidant enzymes and in the making of thyroid hormones.</source>
        <translation>Selen ist ein Spurenelement, das in antioxidativen Enzymen und bei der Bildung von Schilddrüsenhormonen wirkt.</translation>
    </message>
    <message>
        <source>Phosphorus works with calcium to build bones and teeth and is part of the molecules that store and carry energy in the cells.</source>
        <translation>Phosphor baut zusammen mit Kalzium Knochen und Zähne auf und ist Bestandteil der Moleküle, die in den Zellen Energie speichern und transportieren.</translation>
    </message>
    <message>
        <source>Potassium is a mineral that helps to control the fluid balance and the working of nerves and muscles, the heart included.</source>
        <translation>Kalium ist ein Mineralstoff, der den Flüssigkeitshaushalt und die Arbeit von Nerven und Muskeln, einschließlich des Herzens, steuern hilft.</translation>
    </message>
    <message>
        <source>Magnesium is a mineral involved in hundreds of enzyme reactions, in muscle and nerve function and in the structure of bone.</source>
        <translation>Magnesium ist ein Mineralstoff, der an Hunderten von Enzymreaktionen, an der Muskel- und Nervenfunktion und am Aufbau der Knochen beteiligt ist.</translation>
    </message>
    <message>
        <source>Copper is a trace element needed to form red blood cells, connective tissue and some enzymes that handle iron.</source>
        <translation>Kupfer ist ein Spurenelement, das zur Bildung roter Blutkörperchen, von Bindegewebe und einigen eisenverarbeitenden Enzymen benötigt wird.</translation>
    </message>
    <message>
        <source>Cobalt is a trace element that forms the centre of vitamin B12.</source>
        <translation>Kobalt ist ein Spurenelement, das das Zentrum von Vitamin B12 bildet.</translation>
    </message>
    <message>
        <source>Manganese is a trace element used by enzymes that take part in bone formation and in the handling of carbohydrates and fats.</source>
        <translation>Mangan ist ein Spurenelement, das von Enzymen genutzt wird, die an der Knochenbildung und an der Verarbeitung von Kohlenhydraten und Fetten beteiligt sind.</translation>
    </message>
    <message>
        <source>Iodine is a trace element that the thyroid gland uses to make its hormones.</source>
        <translation>Jod ist ein Spurenelement, das die Schilddrüse zur Bildung ihrer Hormone nutzt.</translation>
    </message>
    <message>
        <source>Nickel is a trace element present in small amounts in food; the body needs very little of it.</source>
        <translation>Nickel ist ein Spurenelement, das in kleinen Mengen in Lebensmitteln vorkommt; der Körper braucht sehr wenig davon.</translation>
    </message>
    <message>
        <source>Fluorine, taken in as fluoride, is a trace element that is built into teeth and bones and makes tooth enamel harder.</source>
        <translation>Fluor, aufgenommen als Fluorid, ist ein Spurenelement, das in Zähne und Knochen eingebaut wird und den Zahnschmelz härtet.</translation>
    </message>
    <message>
        <source>Molybdenum is a trace element that several enzymes need to break down certain amino acids and other substances.</source>
        <translation>Molybdän ist ein Spurenelement, das mehrere Enzyme zum Abbau bestimmter Aminosäuren und anderer Stoffe benötigen.</translation>
    </message>
    <message>
        <source>Vanadium is a trace element found in small amounts in food; its role in the human body is still being studied.</source>
        <translation>Vanadium ist ein Spurenelement, das in kleinen Mengen in Lebensmitteln vorkommt; seine Rolle im menschlichen Körper wird noch erforscht.</translation>
    </message>
    <message>
        <source>Tin is a trace element that the body takes in from food and packaging in very small amounts.</source>
        <translation>Zinn ist ein Spurenelement, das der Körper in sehr kleinen Mengen aus Lebensmitteln und Verpackungen aufnimmt.</translation>
    </message>
    <message>
        <source>Silicon is a trace element found in connective tissue, bones, hair and skin.</source>
        <translation>Silizium ist ein Spurenelement, das in Bindegewebe, Knochen, Haaren und Haut vorkommt.</translation>
    </message>
    <message>
        <source>Strontium is a trace element, chemically similar to calcium, that is stored mainly in bone.</source>
        <translation>Strontium ist ein Spurenelement, das dem Kalzium chemisch ähnelt und vor allem im Knochen gespeichert wird.</translation>
    </message>
    <message>
        <source>Boron is a trace element found in fruit, vegetables and nuts that takes part in the handling of calcium and magnesium.</source>
        <translation>Bor ist ein Spurenelement in Obst, Gemüse und Nüssen, das an der Verarbeitung von Kalzium und Magnesium beteiligt ist.</translation>
    </message>
    <message>
        <source>Prostatic hyperplasia is an enlargement of the prostate gland caused by the growth of its cells; it becomes more common with age.</source>
        <translation>Die Prostatavergrößerung ist eine Vergrößerung der Prostata durch das Wachstum ihrer Zellen; sie wird mit dem Alter häufiger.</translation>
    </message>
    <message>
        <source>Prostatic calcification is the forming of small calcium deposits within the prostate gland.</source>
        <translation>Die Prostataverkalkung ist die Bildung kleiner Kalkablagerungen in der Prostata.</translation>
    </message>
    <message>
        <source>Prostatitis is a general name for inflammation or irritation of the prostate gland.</source>
        <translation>Prostatitis ist eine allgemeine Bezeichnung für Entzündung oder Reizung der Prostata.</translation>
    </message>
    <message>
        <source>Testosterone is the main male sex hormone; it supports muscle and bone, sex drive and the making of sperm.</source>
        <translation>Testosteron ist das wichtigste männliche Sexualhormon; es unterstützt Muskeln und Knochen, den Sexualtrieb und die Bildung von Spermien.</translation>
    </message>
    <message>
        <source>Gonadotropins are hormones of the pituitary gland that direct the work of the testes.</source>
        <translation>Gonadotropine sind Hormone der Hypophyse, die die Arbeit der Hoden steuern.</translation>
    </message>
    <message>
        <source>Erection transmitters are the chemical messengers, such as nitric oxide, that relax the blood vessels of the penis during an erection.</source>
        <translation>Erektionsbotenstoffe sind chemische Botenstoffe wie Stickstoffmonoxid, die während einer Erektion die Blutgefäße des Penis entspannen.</translation>
    </message>
    <message>
        <source>Female hormones, chiefly the oestrogens, are made mainly by the ovaries and shape the menstrual cycle and the female characteristics.</source>
        <translation>Weibliche Hormone, vor allem die Östrogene, werden hauptsächlich in den Eierstöcken gebildet und prägen den Menstruationszyklus und die weiblichen Merkmale.</translation>
    </message>
    <message>
        <source>Gonadotropins are hormones of the pituitary gland that direct the work of the ovaries, including the ripening of the eggs.</source>
        <translation>Gonadotropine sind Hormone der Hypophyse, die die Arbeit der Eierstöcke steuern, einschließlich der Reifung der Eizellen.</translation>
    </message>
    <message>
        <source>Prolactin is a hormone of the pituitary gland best known for starting milk production after childbirth.</source>
        <translation>Prolaktin ist ein Hormon der Hypophyse, das vor allem dafür bekannt ist, nach der Geburt die Milchbildung in Gang zu setzen.</translation>
    </message>
    <message>
        <source>Progesterone is a hormone that the ovaries make after ovulation; it prepares the lining of the womb for pregnancy.</source>
        <translation>Progesteron ist ein Hormon, das die Eierstöcke nach dem Eisprung bilden; es bereitet die Gebärmutterschleimhaut auf eine Schwangerschaft vor.</translation>
    </message>
    <message>
        <source>Vaginitis is a general name for inflammation of the vagina.</source>
        <translation>Vaginitis ist eine allgemeine Bezeichnung für eine Entzündung der Scheide.</translation>
    </message>
    <message>
        <source>PID stands for pelvic inflammatory disease, a general name for inflammation of the upper female reproductive organs.</source>
        <translation>PID steht für Pelvic Inflammatory Disease, eine allgemeine Bezeichnung für Entzündungen der oberen weiblichen Fortpflanzungsorgane.</translation>
    </message>
    <message>
        <source>Appendicitis means inflammation of an appendage; the appendages of the womb are the ovaries and the fallopian tubes.</source>
        <translation>Adnexitis bedeutet Entzündung der Adnexe; die Adnexe der Gebärmutter sind die Eierstöcke und die Eileiter.</translation>
    </message>
    <message>
        <source>Cervicitis is inflammation of the cervix, the lower, narrow part of the womb.</source>
        <translation>Zervizitis ist eine Entzündung des Gebärmutterhalses, des unteren, schmalen Teils der Gebärmutter.</translation>
    </message>
    <message>
        <source>An ovarian cyst is a fluid-filled sac in or on an ovary; many form and disappear again during the usual monthly cycle.</source>
        <translation>Eine Ovarialzyste ist ein flüssigkeitsgefülltes Bläschen in oder an einem Eierstock; viele entstehen und verschwinden wieder während des üblichen Monatszyklus.</translation>
    </message>
    <message>
        <source>Free radicals are unstable molecules that can damage cells; sunlight and pollution increase their number in the skin.</source>
        <translation>Freie Radikale sind instabile Moleküle, die Zellen schädigen können; Sonnenlicht und Luftverschmutzung erhöhen ihre Zahl in der Haut.</translation>
    </message>
    <message>
        <source>Collagen is the main structural protein of the skin that keeps it firm and smooth.</source>
        <translation>Kollagen ist das wichtigste Strukturprotein der Haut, das sie fest und glatt hält.</translation>
    </message>
    <message>
        <source>Skin grease, or sebum, is the oily substance made by glands in the skin that keeps it supple.</source>
        <translation>Hauttalg ist die ölige Substanz, die von Drüsen in der Haut gebildet wird und sie geschmeidig hält.</translation>
    </message>
    <message>
        <source>Skin immunity refers to the defences of the skin, its barrier and the immune cells that protect it against germs and irritants.</source>
        <translation>Die Immunabwehr der Haut umfasst ihre Schutzbarriere und die Immunzellen, die sie vor Keimen und Reizstoffen schützen.</translation>
    </message>
    <message>
        <source>Skin moisture is the water held in the outer layers of the skin, which keeps it soft and flexible.</source>
        <translation>Die Hautfeuchtigkeit ist das in den äußeren Hautschichten gebundene Wasser, das die Haut weich und geschmeidig hält.</translation>
    </message>
    <message>
        <source>Skin moisture loss is the water that evaporates through the skin into the air.</source>
        <translation>Der Feuchtigkeitsverlust der Haut ist das Wasser, das durch die Haut in die Luft verdunstet.</translation>
    </message>
    <message>
        <source>This index refers to visible redness of the skin, such as small widened blood vessels near the surface.</source>
        <translation>Dieser Index bezieht sich auf sichtbare Rötungen der Haut, etwa kleine erweiterte Blutgefäße nahe der Oberfläche.</translation>
    </message>
    <message>
        <source>Skin elasticity is the ability of the skin to stretch and spring back.</source>
        <translation>Die Hautelastizität ist die Fähigkeit der Haut, sich zu dehnen und zurückzufedern.</translation>
    </message>
    <message>
        <source>Melanin is the pigment that gives the skin its colour and protects it from sunlight.</source>
        <translation>Melanin ist der Farbstoff, der der Haut ihre Farbe gibt und sie vor Sonnenlicht schützt.</translation>
    </message>
    <message>
        <source>The horny layer is the outermost layer of the skin, made of flattened dead cells; this index refers to its thickness.</source>
        <translation>Die Hornschicht ist die äußerste Hautschicht aus abgeflachten abgestorbenen Zellen; dieser Index bezieht sich auf ihre Dicke.</translation>
    </message>
    <message>
        <source>The thyroid gland in the neck makes hormones that set the pace of the metabolism of the body.</source>
        <translation>Die Schilddrüse am Hals bildet Hormone, die das Tempo des Stoffwechsels bestimmen.</translation>
    </message>
    <message>
        <source>Parathyroid hormone, made by four small glands beside the thyroid, controls the level of calcium in the blood.</source>
        <translation>Das Parathormon, gebildet von vier kleinen Drüsen neben der Schilddrüse, steuert den Kalziumspiegel im Blut.</translation>
    </message>
    <message>
        <source>The adrenal glands sit on top of the kidneys and make hormones such as cortisol and adrenaline that help the body respond to stress.</source>
        <translation>Die Nebennieren sitzen auf den Nieren und bilden Hormone wie Cortisol und Adrenalin, die dem Körper helfen, auf Stress zu reagieren.</translation>
    </message>
    <message>
        <source>The pituitary gland at the base of the brain makes hormones that steer many other glands.</source>
        <translation>Die Hypophyse an der Basis des Gehirns bildet Hormone, die viele andere Drüsen steuern.</translation>
    </message>
    <message>
        <source>The pineal gland in the brain makes melatonin, a hormone that helps to regulate the cycle of sleep and waking.</source>
        <translation>Die Zirbeldrüse im Gehirn bildet Melatonin, ein Hormon, das den Schlaf-Wach-Rhythmus regulieren hilft.</translation>
    </message>
    <message>
        <source>The thymus is a gland behind the breastbone where certain white blood cells mature; it is most active in childhood.</source>
        <translation>Der Thymus ist eine Drüse hinter dem Brustbein, in der bestimmte weiße Blutkörperchen reifen; er ist in der Kindheit am aktivsten.</translation>
    </message>
    <message>
        <source>This index is a general term for the combined output of the hormone-making glands.</source>
        <translation>Dieser Index ist ein allgemeiner Begriff für die gemeinsame Leistung der hormonbildenden Drüsen.</translation>
    </message>
    <message>
        <source>Lymph nodes are small bean-shaped organs along the lymph vessels that filter the lymph fluid and hold immune cells.</source>
        <translation>Lymphknoten sind kleine, bohnenförmige Organe entlang der Lymphgefäße, die die Lymphflüssigkeit filtern und Immunzellen beherbergen.</translation>
    </message>
    <message>
        <source>The tonsils are lymph tissue at the back of the throat that take part in the defence against germs entering through the mouth and nose.</source>
        <translation>Die Mandeln sind Lymphgewebe im hinteren Rachen, das an der Abwehr von Keimen beteiligt ist, die durch Mund und Nase eindringen.</translation>
    </message>
    <message>
        <source>Bone marrow is the soft tissue inside the bones that makes red blood cells, white blood cells and platelets.</source>
        <translation>Das Knochenmark ist das weiche Gewebe im Inneren der Knochen, das rote und weiße Blutkörperchen sowie Blutplättchen bildet.</translation>
    </message>
    <message>
        <source>The spleen is an organ in the upper left part of the abdomen that filters the blood and stores white blood cells.</source>
        <translation>Die Milz ist ein Organ im linken Oberbauch, das das Blut filtert und weiße Blutkörperchen speichert.</translation>
    </message>
    <message>
        <source>The thymus is the organ where T cells, a kind of white blood cell, mature.</source>
        <translation>Der Thymus ist das Organ, in dem T-Zellen, eine Art weißer Blutkörperchen, reifen.</translation>
    </message>
    <message>
        <source>Immunoglobulins, also called antibodies, are proteins that recognise germs and foreign substances and help to remove them.</source>
        <translation>Immunglobuline, auch Antikörper genannt, sind Eiweiße, die Keime und Fremdstoffe erkennen und helfen, sie zu beseitigen.</translation>
    </message>
    <message>
        <source>Respiratory immunity is the defence of the airways, from the mucus and fine hairs of their lining to the immune cells of the lungs.</source>
        <translation>Die Immunabwehr der Atemwege reicht vom Schleim und den feinen Härchen ihrer Schleimhaut bis zu den Immunzellen der Lunge.</translation>
    </message>
    <message>
        <source>Gastrointestinal immunity is the defence provided by the lining of the gut and the immune tissue along it.</source>
        <translation>Die Immunabwehr des Magen-Darm-Trakts wird von der Darmschleimhaut und dem Immungewebe entlang des Darms geleistet.</translation>
    </message>
    <message>
        <source>Mucosal immunity is the defence provided by the moist linings of the body, such as those of the mouth, nose, gut and airways.</source>
        <translation>Die Schleimhautimmunität ist die Abwehr durch die feuchten Schleimhäute des Körpers, etwa in Mund, Nase, Darm und Atemwegen.</translation>
    </message>
    <message>
        <source>Mammary gland hyperplasia is an increase in the number of cells of the breast tissue, often linked with the hormonal changes of the monthly cycle.</source>
        <translation>Die Brustdrüsenhyperplasie ist eine Zunahme der Zellzahl im Brustgewebe, oft verbunden mit den hormonellen Veränderungen des Monatszyklus.</translation>
    </message>
    <message>
        <source>Acute mastitis is a sudden inflammation of the breast tissue, most common during breastfeeding.</source>
        <translation>Die akute Mastitis ist eine plötzliche Entzündung des Brustgewebes, am häufigsten während der Stillzeit.</translation>
    </message>
    <message>
        <source>Chronic mastitis is a long-lasting inflammation of the breast tissue.</source>
        <translation>Die chronische Mastitis ist eine lang anhaltende Entzündung des Brustgewebes.</translation>
    </message>
    <message>
        <source>Endocrine dyscrasia means an imbalance of hormones, which can affect the breast tissue among other organs.</source>
        <translation>Eine endokrine Dyskrasie bedeutet ein Ungleichgewicht der Hormone, das unter anderem das Brustgewebe beeinflussen kann.</translation>
    </message>
    <message>
        <source>A fibroadenoma is a firm, smooth lump of gland and connective tissue in the breast that is not cancerous.</source>
        <translation>Ein Fibroadenom ist ein fester, glatter, gutartiger Knoten aus Drüsen- und Bindegewebe in der Brust.</translation>
    </message>
    <message>
        <source>Vitamin A is needed for vision in dim light, for healthy skin and linings and for the immune system.</source>
        <translation>Vitamin A wird für das Sehen bei schwachem Licht, für gesunde Haut und Schleimhäute und für das Immunsystem benötigt.</translation>
    </message>
    <message>
        <source>Vitamin B1, thiamine, helps the body turn carbohydrates into energy and supports the nerves.</source>
        <translation>Vitamin B1, Thiamin, hilft dem Körper, Kohlenhydrate in Energie umzuwandeln, und unterstützt die Nerven.</translation>
    </message>
    <message>
        <source>Vitamin B2, riboflavin, takes part in energy production and helps to keep the skin, eyes and nerves healthy.</source>
        <translation>Vitamin B2, Riboflavin, ist an der Energiegewinnung beteiligt und hilft, Haut, Augen und Nerven gesund zu halten.</translation>
    </message>
    <message>
        <source>Vitamin B3, niacin, is needed to release energy from food and supports the skin and the nervous system.</source>
        <translation>Vitamin B3, Niacin, wird benötigt, um Energie aus der Nahrung freizusetzen, und unterstützt Haut und Nervensystem.</translation>
    </message>
    <message>
        <source>Vitamin B6 takes part in the handling of protein and in making red blood cells and the messenger substances of the brain.</source>
        <translation>Vitamin B6 ist an der Verarbeitung von Eiweiß und an der Bildung roter Blutkörperchen und der Botenstoffe des Gehirns beteiligt.</translation>
    </message>
    <message>
        <source>Vitamin B12 is needed to form red blood cells and to keep the nerve cells healthy.</source>
        <translation>Vitamin B12 wird zur Bildung roter Blutkörperchen und zur Gesunderhaltung der Nervenzellen benötigt.</translation>
    </message>
    <message>
        <source>Vitamin C is an antioxidant needed to build collagen, to absorb iron and to support the immune system.</source>
        <translation>Vitamin C ist ein Antioxidans, das zum Aufbau von Kollagen, zur Aufnahme von Eisen und zur Unterstützung des Immunsystems benötigt wird.</translation>
    </message>
    <message>
        <source>Vitamin D3 is formed in the skin in sunlight and helps the body absorb calcium for bones and teeth.</source>
        <translation>Vitamin D3 wird im Sonnenlicht in der Haut gebildet und hilft dem Körper, Kalzium für Knochen und Zähne aufzunehmen.</translation>
    </message>
    <message>
        <source>Vitamin E is an antioxidant that helps to protect the membranes of the cells from damage.</source>
        <translation>Vitamin E ist ein Antioxidans, das hilft, die Zellmembranen vor Schäden zu schützen.</translation>
    </message>
    <message>
        <source>Vitamin K is needed for normal blood clotting and takes part in the metabolism of bone.</source>
        <translation>Vitamin K wird für eine normale Blutgerinnung benötigt und ist am Knochenstoffwechsel beteiligt.</translation>
    </message>
    <message>
        <source>Lysine is an essential amino acid, one that the body cannot make and must get from food; it is used to build proteins and collagen.</source>
        <translation>Lysin ist eine essenzielle Aminosäure, die der Körper nicht selbst bilden kann und mit der Nahrung aufnehmen muss; sie dient zum Aufbau von Eiweißen und Kollagen.</translation>
    </message>
    <message>
        <source>Tryptophan is an essential amino acid from which the body makes serotonin and melatonin.</source>
        <translation>Tryptophan ist eine essenzielle Aminosäure, aus der der Körper Serotonin und Melatonin bildet.</translation>
    </message>
    <message>
        <source>Phenylalanine is an essential amino acid from which the body makes tyrosine and several messenger substances.</source>
        <translation>Phenylalanin ist eine essenzielle Aminosäure, aus der der Körper Tyrosin und mehrere Botenstoffe bildet.</translation>
    </message>
    <message>
        <source>Methionine is an essential amino acid that contains sulphur; the building of most proteins starts with it.</source>
        <translation>Methionin ist eine schwefelhaltige essenzielle Aminosäure; mit ihr beginnt der Aufbau der meisten Eiweiße.</translation>
    </message>
    <message>
        <source>Threonine is an essential amino acid used to build proteins such as collagen and elastin.</source>
        <translation>Threonin ist eine essenzielle Aminosäure, die zum Aufbau von Eiweißen wie Kollagen und Elastin dient.</translation>
    </message>
    <message>
        <source>Isoleucine is an essential branched-chain amino acid used in muscle and in energy production.</source>
        <translation>Isoleucin ist eine essenzielle verzweigtkettige Aminosäure, die im Muskel und bei der Energiegewinnung genutzt wird.</translation>
    </message>
    <message>
        <source>Leucine is an essential branched-chain amino acid that helps to build and maintain muscle protein.</source>
        <translation>Leucin ist eine essenzielle verzweigtkettige Aminosäure, die hilft, Muskeleiweiß aufzubauen und zu erhalten.</translation>
    </message>
    <message>
        <source>Valine is an essential branched-chain amino acid involved in the growth and repair of muscle.</source>
        <translation>Valin ist eine essenzielle verzweigtkettige Aminosäure, die an Wachstum und Reparatur der Muskulatur beteiligt ist.</translation>
    </message>
    <message>
        <source>Histidine is an amino acid from which the body makes histamine; it is essential in childhood.</source>
        <translation>Histidin ist eine Aminosäure, aus der der Körper Histamin bildet; in der Kindheit ist sie essenziell.</translation>
    </message>
    <message>
        <source>Arginine is an amino acid from which the body makes nitric oxide, a substance that widens the blood vessels.</source>
        <translation>Arginin ist eine Aminosäure, aus der der Körper Stickstoffmonoxid bildet, einen Stoff, der die Blutgefäße erweitert.</translation>
    </message>
    <message>
        <source>Lead is a heavy metal with no known use in the body; it can come from old paint, old pipes and polluted dust or soil.</source>
        <translation>Blei ist ein Schwermetall ohne bekannte Funktion im Körper; es kann aus alten Farben, alten Leitungen und belastetem Staub oder Boden stammen.</translation>
    </message>
    <message>
        <source>Mercury is a heavy metal that can reach the body through some kinds of fish, old dental fillings and industrial pollution.</source>
        <translation>Quecksilber ist ein Schwermetall, das über einige Fischarten, alte Zahnfüllungen und Industrieverschmutzung in den Körper gelangen kann.</translation>
    </message>
    <message>
        <source>Cadmium is a heavy metal found in tobacco smoke and in some foods grown in polluted soil; it tends to collect in the kidneys.</source>
        <translation>Cadmium ist ein Schwermetall, das in Tabakrauch und in einigen auf belasteten Böden angebauten Lebensmitteln vorkommt; es reichert sich vor allem in den Nieren an.</translation>
    </message>
    <message>
        <source>Chromium occurs in one form that is a trace nutrient and in an industrial form that is harmful.</source>
        <translation>Chrom kommt in einer Form als Spurennährstoff und in einer schädlichen industriellen Form vor.</translation>
    </message>
    <message>
        <source>Arsenic is a toxic element that can occur in drinking water from some ground sources and in some foods.</source>
        <translation>Arsen ist ein giftiges Element, das im Trinkwasser aus manchen Grundwasserquellen und in einigen Lebensmitteln vorkommen kann.</translation>
    </message>
    <message>
        <source>Antimony is a metal-like element used in flame retardants, plastics and alloys.</source>
        <translation>Antimon ist ein metallähnliches Element, das in Flammschutzmitteln, Kunststoffen und Legierungen verwendet wird.</translation>
    </message>
    <message>
        <source>Thallium is a toxic heavy metal that has been used in pesticides and in industry.</source>
        <translation>Thallium ist ein giftiges Schwermetall, das in Pestiziden und in der Industrie verwendet wurde.</translation>
    </message>
    <message>
        <source>Bacterial allergy refers to an over-reaction of the immune system to bacteria or to substances they produce.</source>
        <translation>Eine Bakterienallergie ist eine Überreaktion des Immunsystems auf Bakterien oder auf von ihnen gebildete Stoffe.</translation>
    </message>
    <message>
        <source>Antibiotics are medicines that kill bacteria or stop their growth; some people react to certain antibiotics with an allergy.</source>
        <translation>Antibiotika sind Medikamente, die Bakterien abtöten oder ihr Wachstum hemmen; manche Menschen reagieren auf bestimmte Antibiotika allergisch.</translation>
    </message>
    <message>
        <source>Heterologous serum is serum taken from another species, such as the horse serum once used in some antitoxins, which can provoke an immune reaction.</source>
        <translation>Heterologes Serum ist Serum einer anderen Tierart, etwa das früher in einigen Antitoxinen verwendete Pferdeserum, das eine Immunreaktion auslösen kann.</translation>
    </message>
    <message>
        <source>This term refers to the caine mixture, a group of local anaesthetics, substances that numb the skin, used together in skin sensitivity testing.</source>
        <translation>Dieser Begriff bezeichnet den Caine-Mix, eine Gruppe von Lokalanästhetika, also Stoffen, die die Haut betäuben, die gemeinsam bei Hauttests auf Sensibilisierung verwendet werden.</translation>
    </message>
    <message>
        <source>Epoxy resins are strong synthetic glues and coatings; their uncured components are a known cause of skin sensitivity.</source>
        <translation>Epoxidharze sind feste synthetische Klebstoffe und Beschichtungen; ihre nicht ausgehärteten Bestandteile sind eine bekannte Ursache von Hautsensibilisierung.</translation>
    </message>
    <message>
        <source>The quinoline mix is a group of antiseptic substances found in some creams and ointments.</source>
        <translation>Der Chinolin-Mix ist eine Gruppe antiseptischer Stoffe, die in einigen Cremes und Salben enthalten sind.</translation>
    </message>
    <message>
        <source>Microbial infection is the entry and growth of germs such as bacteria, viruses or fungi in the body.</source>
        <translation>Eine mikrobielle Infektion ist das Eindringen und Wachstum von Keimen wie Bakterien, Viren oder Pilzen im Körper.</translation>
    </message>
    <message>
        <source>Ionizing radiation is high-energy radiation, such as X-rays and gamma rays, that can change the molecules of the cells.</source>
        <translation>Ionisierende Strahlung ist energiereiche Strahlung wie Röntgen- und Gammastrahlung, die die Moleküle der Zellen verändern kann.</translation>
    </message>
    <message>
        <source>Potassium dichromate is a chromium compound found in cement, in leather tanning and in some paints, and a common cause of skin sensitivity.</source>
        <translation>Kaliumdichromat ist eine Chromverbindung in Zement, in der Lederverarbeitung und in einigen Farben und eine häufige Ursache von Hautsensibilisierung.</translation>
    </message>
    <message>
        <source>This term refers to the carba mixture, a group of chemicals used in making rubber and found in gloves and other rubber goods.</source>
        <translation>Dieser Begriff bezeichnet den Carba-Mix, eine Gruppe von Chemikalien, die bei der Gummiherstellung verwendet werden und in Handschuhen und anderen Gummiwaren vorkommen.</translation>
    </message>
    <message>
        <source>Animal hair, with the skin flakes and saliva attached to it, carries proteins that can trigger allergies.</source>
        <translation>Tierhaare tragen mit den anhaftenden Hautschuppen und dem Speichel Eiweiße, die Allergien auslösen können.</translation>
    </message>
    <message>
        <source>Paints contain pigments, binders and solvents, some of which can irritate the skin and the airways.</source>
        <translation>Farben enthalten Pigmente, Bindemittel und Lösungsmittel, von denen einige Haut und Atemwege reizen können.</translation>
    </message>
    <message>
        <source>UV is ultraviolet radiation, the invisible part of sunlight that tans and burns the skin.</source>
        <translation>UV ist ultraviolette Strahlung, der unsichtbare Teil des Sonnenlichts, der die Haut bräunt und verbrennt.</translation>
    </message>
    <message>
        <source>Formaldehyde is a strong-smelling chemical used in building materials, glues and some cosmetics and preservatives.</source>
        <translation>Formaldehyd ist eine stark riechende Chemikalie, die in Baustoffen, Klebstoffen und einigen Kosmetika und Konservierungsmitteln verwendet wird.</translation>
    </message>
    <message>
        <source>Lanolin alcohols come from the wax of sheep's wool and are used in creams and ointments.</source>
        <translation>Wollwachsalkohole stammen aus dem Wachs der Schafwolle und werden in Cremes und Salben verwendet.</translation>
    </message>
    <message>
        <source>Chloride is the form of chlorine found in table salt; the term here also covers the chlorine compounds used in cleaning and water treatment.</source>
        <translation>Chlorid ist die Form des Chlors im Kochsalz; der Begriff umfasst hier auch die Chlorverbindungen, die bei der Reinigung und Wasseraufbereitung verwendet werden.</translation>
    </message>
    <message>
        <source>The orbicularis muscle is the ring of muscle around the eye that closes the eyelids; when it thickens it can form a small roll below the lower lid.</source>
        <translation>Der Augenringmuskel ist der ringförmige Muskel um das Auge, der die Lider schließt; wenn er sich verdickt, kann er unter dem Unterlid einen kleinen Wulst bilden.</translation>
    </message>
    <message>
        <source>This term refers to the fine lines around the eyes that form as the collagen of the skin becomes thinner.</source>
        <translation>Dieser Begriff bezeichnet die feinen Linien um die Augen, die entstehen, wenn das Kollagen der Haut dünner wird.</translation>
    </message>
    <message>
        <source>Dark circles are darker areas of skin under the eyes, caused by pigment, thin skin or visible blood vessels.</source>
        <translation>Augenringe sind dunklere Hautbereiche unter den Augen, verursacht durch Pigment, dünne Haut oder sichtbare Blutgefäße.</translation>
    </message>
    <message>
        <source>Lymphatic obstruction is a slowed drainage of lymph fluid, which can make the tissue puffy.</source>
        <translation>Ein Lymphstau ist ein verlangsamter Abfluss der Lymphflüssigkeit, der das Gewebe aufgedunsen wirken lassen kann.</translation>
    </message>
    <message>
        <source>This term refers to the sagging of the skin and tissue below the eyes as they lose their firmness.</source>
        <translation>Dieser Begriff bezeichnet das Absinken von Haut und Gewebe unter den Augen, wenn sie ihre Festigkeit verlieren.</translation>
    </message>
    <message>
        <source>Edema is swelling caused by fluid collecting in the tissues.</source>
        <translation>Ein Ödem ist eine Schwellung durch Flüssigkeitsansammlung im Gewebe.</translation>
    </message>
    <message>
        <source>Eye cell activity is a general term for the renewal and working condition of the cells of the eye area.</source>
        <translation>Die Zellaktivität am Auge ist ein allgemeiner Begriff für die Erneuerung und den Zustand der Zellen der Augenpartie.</translation>
    </message>
    <message>
        <source>Visual fatigue is tiredness of the eyes after long close work or screen use, with dryness, aching or blurred vision.</source>
        <translation>Die Ermüdung der Augen ist Müdigkeit der Augen nach langer Naharbeit oder Bildschirmarbeit, mit Trockenheit, Schmerzen oder verschwommenem Sehen.</translation>
    </message>
    <message>
        <source>Glucose tolerance is the ability of the body to bring the blood sugar back to its usual level after a meal.</source>
        <translation>Die Glukosetoleranz ist die Fähigkeit des Körpers, den Blutzucker nach einer Mahlzeit wieder auf den üblichen Wert zu bringen.</translation>
    </message>
    <message>
        <source>Lipid metabolism covers how the body takes in, stores, moves and burns fats.</source>
        <translation>Der Fettstoffwechsel umfasst, wie der Körper Fette aufnimmt, speichert, transportiert und verbrennt.</translation>
    </message>
    <message>
        <source>Brown adipose tissue is a kind of fat that burns energy to produce heat rather than storing it.</source>
        <translation>Braunes Fettgewebe ist eine Art Fett, das Energie verbrennt, um Wärme zu erzeugen, statt sie zu speichern.</translation>
    </message>
    <message>
        <source>Sleep apnea means repeated pauses in breathing during sleep.</source>
        <translation>Schlafapnoe bedeutet wiederholte Atemaussetzer während des Schlafs.</translation>
    </message>
    <message>
        <source>High insulin refers to more insulin in the blood than usual, for example when the cells respond less readily to it.</source>
        <translation>Erhöhtes Insulin bedeutet mehr Insulin im Blut als üblich, zum Beispiel wenn die Zellen schwächer darauf ansprechen.</translation>
    </message>
    <message>
        <source>Bone alkaline phosphatase is an enzyme made by the bone-forming cells; its level follows the building of bone, which is high during growth.</source>
        <translation>Die Knochen-alkalische Phosphatase ist ein Enzym der knochenbildenden Zellen; ihr Wert folgt dem Knochenaufbau, der während des Wachstums hoch ist.</translation>
    </message>
    <message>
        <source>Osteocalcin is a protein made by the bone-forming cells that helps to bind calcium into bone.</source>
        <translation>Osteocalcin ist ein Eiweiß der knochenbildenden Zellen, das hilft, Kalzium in den Knochen einzubinden.</translation>
    </message>
    <message>
        <source>The long bones are the bones of the arms and legs; this term refers to their growth and repair.</source>
        <translation>Die langen Knochen sind die Knochen der Arme und Beine; dieser Begriff bezieht sich auf ihr Wachstum und ihre Heilung.</translation>
    </message>
    <message>
        <source>Short bones, such as those of the wrist and ankle, grow from cartilage; this term refers to their growth and repair.</source>
        <translation>Kurze Knochen, etwa die der Hand- und Fußwurzel, wachsen aus Knorpel; dieser Begriff bezieht sich auf ihr Wachstum und ihre Heilung.</translation>
    </message>
    <message>
        <source>The epiphyseal line is the growth plate near the ends of the long bones; the bones grow in length there until the plate closes after puberty.</source>
        <translation>Die Epiphysenfuge ist die Wachstumsfuge nahe den Enden der langen Knochen; dort wachsen die Knochen in die Länge, bis sich die Fuge nach der Pubertät schließt.</translation>
    </message>
    <message>
        <source>Nicotinamide is a form of vitamin B3 that is part of the coenzymes used to produce energy in the cells.</source>
        <translation>Nicotinamid ist eine Form von Vitamin B3 und Bestandteil der Coenzyme, mit denen die Zellen Energie gewinnen.</translation>
    </message>
    <message>
        <source>Biotin, also called vitamin B7, is a coenzyme needed for breaking down fats, carbohydrates and protein.</source>
        <translation>Biotin, auch Vitamin B7 genannt, ist ein Coenzym, das zum Abbau von Fetten, Kohlenhydraten und Eiweiß benötigt wird.</translation>
    </message>
    <message>
        <source>Pantothenic acid, vitamin B5, is part of coenzyme A, which is central to energy production and to the metabolism of fat.</source>
        <translation>Pantothensäure, Vitamin B5, ist Bestandteil von Coenzym A, das für die Energiegewinnung und den Fettstoffwechsel zentral ist.</translation>
    </message>
    <message>
        <source>Folic acid, a form of vitamin B9, is needed to make DNA and to form red blood cells.</source>
        <translation>Folsäure, eine Form von Vitamin B9, wird zur Bildung von DNA und roten Blutkörperchen benötigt.</translation>
    </message>
    <message>
        <source>Coenzyme Q10 is a substance made by the body that helps the cells produce energy and acts as an antioxidant.</source>
        <translation>Coenzym Q10 ist ein körpereigener Stoff, der den Zellen bei der Energiegewinnung hilft und als Antioxidans wirkt.</translation>
    </message>
    <message>
        <source>Glutathione is a small protein made in the body that acts as an antioxidant and helps to remove unwanted substances.</source>
        <translation>Glutathion ist ein kleines, im Körper gebildetes Eiweiß, das als Antioxidans wirkt und hilft, unerwünschte Stoffe zu beseitigen.</translation>
    </message>
    <message>
        <source>Collagen is the main structural protein of the body; in the eye it forms much of the clear cornea and of the white outer coat.</source>
        <translation>Kollagen ist das wichtigste Strukturprotein des Körpers; im Auge bildet es einen großen Teil der klaren Hornhaut und der weißen äußeren Augenhaut.</translation>
    </message>
    <message>
        <source>In the teeth, collagen forms the framework of the dentine and holds the teeth in their sockets.</source>
        <translation>In den Zähnen bildet Kollagen das Gerüst des Zahnbeins und hält die Zähne in ihren Fächern.</translation>
    </message>
    <message>
        <source>In the skin, collagen gives firmness and strength, and it supports the roots of the hair.</source>
        <translation>In der Haut verleiht Kollagen Festigkeit und Stärke, und es stützt die Haarwurzeln.</translation>
    </message>
    <message>
        <source>In the endocrine system, collagen forms the supporting framework of the hormone-making glands.</source>
        <translation>Im Hormonsystem bildet Kollagen das Stützgerüst der hormonbildenden Drüsen.</translation>
    </message>
    <message>
        <source>In the circulatory system, collagen gives strength to the walls of the heart and the blood vessels.</source>
        <translation>Im Kreislaufsystem verleiht Kollagen den Wänden des Herzens und der Blutgefäße Festigkeit.</translation>
    </message>
    <message>
        <source>In the digestive system, collagen supports the walls of the stomach and the intestines.</source>
        <translation>Im Verdauungssystem stützt Kollagen die Wände von Magen und Darm.</translation>
    </message>
    <message>
        <source>In the immune system, collagen forms the framework of the lymph nodes, the spleen and the other immune organs.</source>
        <translation>Im Immunsystem bildet Kollagen das Gerüst der Lymphknoten, der Milz und der anderen Immunorgane.</translation>
    </message>
    <message>
        <source>In the organs of movement, collagen is the main protein of tendons, ligaments and cartilage.</source>
        <translation>In den Bewegungsorganen ist Kollagen das wichtigste Eiweiß von Sehnen, Bändern und Knorpel.</translation>
    </message>
    <message>
        <source>In muscle tissue, collagen forms the sheaths that bind the muscle fibres together and connect them to the tendons.</source>
        <translation>Im Muskelgewebe bildet Kollagen die Hüllen, die die Muskelfasern zusammenhalten und mit den Sehnen verbinden.</translation>
    </message>
    <message>
        <source>In fatty tissue, collagen forms the network that holds the fat cells in place.</source>
        <translation>Im Fettgewebe bildet Kollagen das Netz, das die Fettzellen an ihrem Platz hält.</translation>
    </message>
    <message>
        <source>In the liver and the kidneys, the organs of detoxification and metabolism, collagen forms the supporting framework.</source>
        <translation>In Leber und Nieren, den Organen der Entgiftung und des Stoffwechsels, bildet Kollagen das Stützgerüst.</translation>
    </message>
    <message>
        <source>In the reproductive organs, collagen gives strength and elasticity to their tissues.</source>
        <translation>In den Fortpflanzungsorganen verleiht Kollagen den Geweben Festigkeit und Elastizität.</translation>
    </message>
    <message>
        <source>In the nervous system, collagen is part of the protective sheaths around the nerves.</source>
        <translation>Im Nervensystem ist Kollagen Bestandteil der Schutzhüllen um die Nerven.</translation>
    </message>
    <message>
        <source>In the skeleton, collagen forms the flexible framework of bone into which the minerals are laid.</source>
        <translation>Im Skelett bildet Kollagen das biegsame Gerüst des Knochens, in das die Mineralstoffe eingelagert werden.</translation>
    </message>
    <message>
        <source>Peristalsis of the large intestine is the slow muscle movement that moves waste towards the rectum.</source>
        <translation>Die Peristaltik des Dickdarms ist die langsame Muskelbewegung, die die Abfallstoffe zum Mastdarm befördert.</translation>
    </message>
    <message>
        <source>The colon absorbs water and salts from the remaining contents of the gut, turning them into stool.</source>
        <translation>Der Dickdarm nimmt Wasser und Salze aus dem restlichen Darminhalt auf und formt daraus den Stuhl.</translation>
    </message>
    <message>
        <source>The intestine is home to a large community of bacteria that help to digest fibre, produce some vitamins and support the defences of the gut.</source>
        <translation>Im Darm lebt eine große Gemeinschaft von Bakterien, die helfen, Ballaststoffe zu verdauen, einige Vitamine bilden und die Abwehr des Darms unterstützen.</translation>
    </message>
    <message>
        <source>Intraluminal pressure is the pressure inside the hollow of the intestine.</source>
        <translation>Der Darminnendruck ist der Druck im Hohlraum des Darms.</translation>
    </message>
    <message>
        <source>Free thyroxine is the part of the thyroid hormone thyroxine that is not bound to proteins in the blood and can act on the cells.</source>
        <translation>Freies Thyroxin ist der Teil des Schilddrüsenhormons Thyroxin, der nicht an Eiweiße im Blut gebunden ist und auf die Zellen wirken kann.</translation>
    </message>
    <message>
        <source>Thyroglobulin is a protein made by the thyroid gland from which the thyroid hormones are formed.</source>
        <translation>Thyreoglobulin ist ein von der Schilddrüse gebildetes Eiweiß, aus dem die Schilddrüsenhormone entstehen.</translation>
    </message>
    <message>
        <source>Anti-thyroglobulin antibodies are antibodies directed against thyroglobulin, the protein from which the thyroid hormones are formed.</source>
        <translation>Thyreoglobulin-Antikörper sind Antikörper gegen Thyreoglobulin, das Eiweiß, aus dem die Schilddrüsenhormone entstehen.</translation>
    </message>
    <message>
        <source>Triiodothyronine, T3, is the more active of the two main thyroid hormones; it is made in the thyroid gland and from thyroxine in other tissues.</source>
        <translation>Trijodthyronin, T3, ist das aktivere der beiden wichtigsten Schilddrüsenhormone; es wird in der Schilddrüse und in anderen Geweben aus Thyroxin gebildet.</translation>
    </message>
    <message>
        <source>The test results are for reference only and not as a diagnostic conclusion.</source>
        <translation>Die Testergebnisse dienen nur zur Orientierung und sind kein diagnostischer Befund.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Testing Item</source>
        <translation>Messgröße</translation>
    </message>
    <message>
        <source>Normal Range</source>
        <translation>Normalbereich</translation>
    </message>
    <message>
        <source>Actual Measurement Value</source>
        <translation>Gemessener Wert</translation>
    </message>
    <message>
        <source>Testing Result</source>
        <translation>Testergebnis</translation>
    </message>
    <message>
        <source>Expert advice</source>
        <translation>Fachlicher Hinweis</translation>
    </message>
    <message>
        <source>About the problems of sub-health trends</source>
        <translation>Zu Problemen mit Tendenz zu eingeschränkter Gesundheit</translation>
    </message>
    <message>
        <source>Actual Testing Results</source>
        <translation>Tatsächliche Testergebnisse</translation>
    </message>
    <message>
        <source>Reference Standard</source>
        <translation>Referenzwerte</translation>
    </message>
    <message>
        <source>Parameter Description</source>
        <translation>Beschreibung der Parameter</translation>
    </message>
    <message>
        <source>Testing Parameter Description</source>
        <translation>Beschreibung der Testparameter</translation>
    </message>
    <message>
        <source>(%1) Analysis Report Card</source>
        <translation>(%1) Analysebericht</translation>
    </message>
    <message>
        <source>Test Report</source>
        <translation>Testbericht</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figur</translation>
    </message>
    <message>
        <source>Testing Time</source>
        <translation>Testzeit</translation>
    </message>
    <message>
        <source>the file %1 could not be removed (%2)</source>
        <translation>die Datei %1 konnte nicht entfernt werden (%2)</translation>
    </message>
    <message>
        <source>cannot keep the files of %1 (%2)</source>
        <translation>die Dateien von %1 können nicht aufbewahrt werden (%2)</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>es gibt keinen Ordner %1</translation>
    </message>
    <message>
        <source>cannot put the new pages in place (%1)</source>
        <translation>die neuen Seiten können nicht an ihren Platz gebracht werden (%1)</translation>
    </message>
    <message>
        <source>The share of the globulin proteins, among them the antibodies, is higher than usual compared with albumin.</source>
        <translation>Der Anteil der Globuline, zu denen die Antikörper gehören, ist im Vergleich zum Albumin höher als üblich.</translation>
    </message>
    <message>
        <source>The share of the globulin proteins is lower than usual compared with albumin.</source>
        <translation>Der Anteil der Globuline ist im Vergleich zum Albumin niedriger als üblich.</translation>
    </message>
    <message>
        <source>More bilirubin, the yellow pigment formed when old red blood cells are broken down, is present than usual.</source>
        <translation>Es ist mehr Bilirubin vorhanden als üblich, der gelbe Farbstoff, der beim Abbau alter roter Blutkörperchen entsteht.</translation>
    </message>
    <message>
        <source>Less bilirubin is present than usual; a low reading is in general of little weight.</source>
        <translation>Es ist weniger Bilirubin vorhanden als üblich; ein niedriger Wert hat im Allgemeinen wenig Bedeutung.</translation>
    </message>
    <message>
        <source>The activity of alkaline phosphatase, an enzyme found mainly in the liver and the bones, is higher than usual; it is also higher while the bones are growing.</source>
        <translation>Die Aktivität der alkalischen Phosphatase, eines Enzyms vor allem in Leber und Knochen, ist höher als üblich; sie ist auch erhöht, solange die Knochen wachsen.</translation>
    </message>
    <message>
        <source>The activity of alkaline phosphatase is lower than usual.</source>
        <translation>Die Aktivität der alkalischen Phosphatase ist niedriger als üblich.</translation>
    </message>
    <message>
        <source>More bile acids circulate in the blood than usual; the liver normally takes them back from the gut.</source>
        <translation>Im Blut zirkulieren mehr Gallensäuren als üblich; normalerweise nimmt die Leber sie aus dem Darm wieder auf.</translation>
    </message>
    <message>
        <source>Fewer bile acids circulate in the blood than usual.</source>
        <translation>Im Blut zirkulieren weniger Gallensäuren als üblich.</translation>
    </message>
    <message>
        <source>Direct bilirubin, the form already processed by the liver, is counted as present above its usual amount.</source>
        <translation>Direktes Bilirubin, die bereits von der Leber verarbeitete Form, gilt als über der üblichen Menge vorhanden.</translation>
    </message>
    <message>
        <source>Direct bilirubin is counted as not raised.</source>
        <translation>Direktes Bilirubin gilt als nicht erhöht.</translation>
    </message>
    <message>
        <source>More insulin circulates than usual, as happens in general after meals or when the cells respond less readily to it.</source>
        <translation>Es zirkuliert mehr Insulin als üblich, wie es im Allgemeinen nach Mahlzeiten vorkommt oder wenn die Zellen schwächer darauf ansprechen.</translation>
    </message>
    <message>
        <source>Less insulin circulates than usual, so less sugar is moved from the blood into the cells.</source>
        <translation>Es zirkuliert weniger Insulin als üblich, sodass weniger Zucker aus dem Blut in die Zellen gelangt.</translation>
    </message>
    <message>
        <source>More pancreatic polypeptide is released than usual.</source>
        <translation>Es wird mehr pankreatisches Polypeptid ausgeschüttet als üblich.</translation>
    </message>
    <message>
        <source>Less pancreatic polypeptide is released than usual.</source>
        <translation>Es wird weniger pankreatisches Polypeptid ausgeschüttet als üblich.</translation>
    </message>
    <message>
        <source>More glucagon circulates than usual, which tends to raise the blood sugar.</source>
        <translation>Es zirkuliert mehr Glukagon als üblich, was den Blutzucker eher erhöht.</translation>
    </message>
    <message>
        <source>Less glucagon circulates than usual, so less stored sugar is released.</source>
        <translation>Es zirkuliert weniger Glukagon als üblich, sodass weniger gespeicherter Zucker freigesetzt wird.</translation>
    </message>
    <message>
        <source>The largest volume of air that can be breathed out after a full breath in is greater than usual.</source>
        <translation>Die größte Luftmenge, die nach vollständiger Einatmung ausgeatmet werden kann, ist größer als üblich.</translation>
    </message>
    <message>
        <source>The largest volume of air that can be breathed out after a full breath in is smaller than usual.</source>
        <translation>Die größte Luftmenge, die nach vollständiger Einatmung ausgeatmet werden kann, ist kleiner als üblich.</translation>
    </message>
    <message>
        <source>The lungs hold more air than usual after a full breath in.</source>
        <translation>Die Lunge fasst nach vollständiger Einatmung mehr Luft als üblich.</translation>
    </message>
    <message>
        <source>The lungs hold less air than usual after a full breath in.</source>
        <translation>Die Lunge fasst nach vollständiger Einatmung weniger Luft als üblich.</translation>
    </message>
    <message>
        <source>The airways offer more resistance to the flow of air than usual, so breathing takes more effort.</source>
        <translation>Die Atemwege setzen dem Luftstrom mehr Widerstand entgegen als üblich, sodass das Atmen mehr Anstrengung erfordert.</translation>
    </message>
    <message>
        <source>The airways offer less resistance to the flow of air than usual.</source>
        <translation>Die Atemwege setzen dem Luftstrom weniger Widerstand entgegen als üblich.</translation>
    </message>
    <message>
        <source>The arterial blood carries more oxygen than usual.</source>
        <translation>Das arterielle Blut transportiert mehr Sauerstoff als üblich.</translation>
    </message>
    <message>
        <source>The arterial blood carries less oxygen than usual.</source>
        <translation>Das arterielle Blut transportiert weniger Sauerstoff als üblich.</translation>
    </message>
    <message>
        <source>The pancreas releases more insulin than usual.</source>
        <translation>Die Bauchspeicheldrüse schüttet mehr Insulin aus als üblich.</translation>
    </message>
    <message>
        <source>The pancreas releases less insulin than usual.</source>
        <translation>Die Bauchspeicheldrüse schüttet weniger Insulin aus als üblich.</translation>
    </message>
    <message>
        <source>The level of sugar in the blood is higher than usual.</source>
        <translation>Der Zuckerspiegel im Blut ist höher als üblich.</translation>
    </message>
    <message>
        <source>The level of sugar in the blood is lower than usual.</source>
        <translation>Der Zuckerspiegel im Blut ist niedriger als üblich.</translation>
    </message>
    <message>
        <source>Sugar is counted as present in the urine.</source>
        <translation>Zucker gilt als im Urin vorhanden.</translation>
    </message>
    <message>
        <source>No sugar is counted in the urine.</source>
        <translation>Im Urin gilt kein Zucker als vorhanden.</translation>
    </message>
    <message>
        <source>No Direction: the fibres of the lumbar discs keep their place without bulging towards either side.</source>
        <translation>Keine Richtung: Die Fasern der Lendenbandscheiben bleiben an ihrem Platz, ohne sich zu einer Seite vorzuwölben.</translation>
    </message>
    <message>
        <source>A named direction describes fibres bulging towards that side.</source>
        <translation>Eine angegebene Richtung beschreibt Fasern, die sich zu dieser Seite vorwölben.</translation>
    </message>
    <message>
        <source>The degree is given as a u-value; a value below u0.2 lies within the health scope.</source>
        <translation>Der Grad wird als u-Wert angegeben; ein Wert unter u0.2 liegt im Gesundheitsbereich.</translation>
    </message>
    <message>
        <source>A higher u-value describes the shoulder muscles and their sheaths sticking together more firmly, which limits movement.</source>
        <translation>Ein höherer u-Wert beschreibt, dass die Schultermuskeln und ihre Hüllen stärker miteinander verkleben, was die Beweglichkeit einschränkt.</translation>
    </message>
    <message>
        <source>+: the circulation reaches the hands and feet as usual.</source>
        <translation>+: Die Durchblutung erreicht Hände und Füße wie üblich.</translation>
    </message>
    <message>
        <source>Another mark describes the circulation reaching the hands and feet less fully than usual.</source>
        <translation>Eine andere Markierung beschreibt, dass die Durchblutung Hände und Füße weniger vollständig erreicht als üblich.</translation>
    </message>
    <message>
        <source>The age of the ligaments is given as a share; 10% to 40% lies within the health scope.</source>
        <translation>Das Alter der Bänder wird als Anteil angegeben; 10% bis 40% liegen im Gesundheitsbereich.</translation>
    </message>
    <message>
        <source>A higher share describes ligaments that have become stiffer and less elastic than usual.</source>
        <translation>Ein höherer Anteil beschreibt Bänder, die steifer und weniger elastisch geworden sind als üblich.</translation>
    </message>
    <message>
        <source>the database copy cannot be read (%1)</source>
        <translation>die Datenbankkopie kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the archive holds no entry</source>
        <translation>das Archiv enthält keinen Eintrag</translation>
    </message>
    <message>
        <source>the first entry is not %1</source>
        <translation>der erste Eintrag ist nicht %1</translation>
    </message>
    <message>
        <source>the entry is encrypted</source>
        <translation>der Eintrag ist verschlüsselt</translation>
    </message>
    <message>
        <source>the entry uses an unknown compression method</source>
        <translation>der Eintrag verwendet ein unbekanntes Komprimierungsverfahren</translation>
    </message>
    <message>
        <source>not enough free space: the database needs %1 bytes</source>
        <translation>nicht genug freier Speicherplatz: Die Datenbank braucht %1 Byte</translation>
    </message>
    <message>
        <source>the compressed data cannot be read (code %1)</source>
        <translation>die komprimierten Daten können nicht gelesen werden (Code %1)</translation>
    </message>
    <message>
        <source>the copy cannot be written (%1)</source>
        <translation>die Kopie kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>the file is not a zip archive</source>
        <translation>die Datei ist kein ZIP-Archiv</translation>
    </message>
    <message>
        <source>the entry cannot be opened</source>
        <translation>der Eintrag kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the copy cannot be created (%1)</source>
        <translation>die Kopie kann nicht angelegt werden (%1)</translation>
    </message>
    <message>
        <source>the entry's data does not match its checksum</source>
        <translation>die Daten des Eintrags passen nicht zu seiner Prüfsumme</translation>
    </message>
    <message>
        <source>the entry cannot be read to its end</source>
        <translation>der Eintrag kann nicht bis zum Ende gelesen werden</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>From now on backups of %1 are sealed; restoring one needs the key file %2 and its passphrase.</source>
        <translation>Ab jetzt werden Sicherungen von %1 versiegelt; zum Wiederherstellen braucht man die Schlüsseldatei %2 und ihre Passphrase.</translation>
    </message>
    <message>
        <source>From now on backups of %1 are plain zip archives.</source>
        <translation>Ab jetzt sind Sicherungen von %1 einfache ZIP-Archive.</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>the backup file %1 would overwrite the database itself</source>
        <translation>die Sicherungsdatei %1 würde die Datenbank selbst überschreiben</translation>
    </message>
    <message>
        <source>the database is damaged: %1</source>
        <translation>die Datenbank ist beschädigt: %1</translation>
    </message>
    <message>
        <source>the database cannot be read (%1)</source>
        <translation>die Datenbank kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>cannot write %1 (%2)</source>
        <translation>%1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>copying the database failed (%1)</source>
        <translation>das Kopieren der Datenbank ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>die Datei ist keine Datenbank</translation>
    </message>
    <message>
        <source>the database cannot be opened (%1)</source>
        <translation>die Datenbank kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>another connection is using the database</source>
        <translation>eine andere Verbindung verwendet die Datenbank</translation>
    </message>
    <message>
        <source>cannot move %1 aside: %2</source>
        <translation>%1 kann nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot copy the backup into the folder: %1</source>
        <translation>die Sicherung kann nicht in den Ordner kopiert werden: %1</translation>
    </message>
    <message>
        <source>cannot read the packed backup: %1</source>
        <translation>die gepackte Sicherung kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1 to the disk: %2</source>
        <translation>%1 kann nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot read back %1: %2</source>
        <translation>%1 kann nicht zurückgelesen werden: %2</translation>
    </message>
    <message>
        <source>The scheduled backup into %1 was not made: %2.</source>
        <translation>Die geplante Sicherung in %1 wurde nicht erstellt: %2.</translation>
    </message>
    <message>
        <source>The backup %1 has been written and checked.</source>
        <translation>Die Sicherung %1 wurde geschrieben und geprüft.</translation>
    </message>
    <message>
        <source>Today's backup has been made already.</source>
        <translation>Die heutige Sicherung wurde bereits erstellt.</translation>
    </message>
    <message>
        <source>no backup folder is set</source>
        <translation>es ist kein Sicherungsordner festgelegt</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner ist nicht vorhanden</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <source>it was cancelled before it was complete</source>
        <translation>sie wurde abgebrochen, bevor sie vollständig war</translation>
    </message>
    <message>
        <source>it was interrupted before it was complete (the program or the computer stopped)</source>
        <translation>sie wurde unterbrochen, bevor sie vollständig war (das Programm oder der Computer wurde beendet)</translation>
    </message>
    <message>
        <source>the copy in the folder reads back different from what was written</source>
        <translation>die Kopie im Ordner weicht beim Zurücklesen von dem ab, was geschrieben wurde</translation>
    </message>
    <message>
        <source>the register failed its check (%1); the backup %2 was kept and no older backup was removed</source>
        <translation>das Register hat die Prüfung nicht bestanden (%1); die Sicherung %2 wurde behalten und keine ältere Sicherung wurde entfernt</translation>
    </message>
    <message>
        <source> The older backup %1 could not be removed: %2.</source>
        <translation> Die ältere Sicherung %1 konnte nicht entfernt werden: %2.</translation>
    </message>
    <message>
        <source>the packed archive cannot be read</source>
        <translation>das gepackte Archiv kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file is not a sealed backup</source>
        <translation>die Datei ist keine versiegelte Sicherung</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read: %2.</source>
        <translation>Die Schlüsseldatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a backup key file.</source>
        <translation>%1 ist keine Schlüsseldatei für Sicherungen.</translation>
    </message>
    <message>
        <source>The key file %1 was made by a newer program and cannot be used here.</source>
        <translation>Die Schlüsseldatei %1 wurde von einem neueren Programm erstellt und kann hier nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The passphrase does not open the key file %1 (or the file has been altered).</source>
        <translation>Die Passphrase öffnet die Schlüsseldatei %1 nicht (oder die Datei wurde verändert).</translation>
    </message>
    <message>
        <source>The key file %1 exists already; choose a new name, so no key is lost.</source>
        <translation>Die Schlüsseldatei %1 ist bereits vorhanden; wählen Sie einen neuen Namen, damit kein Schlüssel verloren geht.</translation>
    </message>
    <message>
        <source>The key file %1 could not be written: %2.</source>
        <translation>Die Schlüsseldatei %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The backup key could not be stored in the register: %1.</source>
        <translation>Der Sicherungsschlüssel konnte nicht im Register gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>The backup key of the register could not be read: %1.</source>
        <translation>Der Sicherungsschlüssel des Registers konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The passphrase must not be empty.</source>
        <translation>Die Passphrase darf nicht leer sein.</translation>
    </message>
    <message>
        <source>the cryptography library could not be started</source>
        <translation>die Kryptografie-Bibliothek konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>This backup is sealed: give its key file and passphrase to restore it.</source>
        <translation>Diese Sicherung ist versiegelt: Geben Sie ihre Schlüsseldatei und Passphrase an, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>The key file does not belong to this backup: it is the key of another register, or of another key pair of this one.</source>
        <translation>Die Schlüsseldatei gehört nicht zu dieser Sicherung: Sie ist der Schlüssel eines anderen Registers oder eines anderen Schlüsselpaars dieses Registers.</translation>
    </message>
    <message>
        <source>The sealed backup was made by a newer program and cannot be opened here.</source>
        <translation>Die versiegelte Sicherung wurde von einem neueren Programm erstellt und kann hier nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The sealed backup is damaged or has been altered.</source>
        <translation>Die versiegelte Sicherung ist beschädigt oder wurde verändert.</translation>
    </message>
    <message>
        <source>The sealed backup is incomplete: it ends before its last part.</source>
        <translation>Die versiegelte Sicherung ist unvollständig: Sie endet vor ihrem letzten Teil.</translation>
    </message>
    <message>
        <source>the sealed archive could not be written</source>
        <translation>das versiegelte Archiv konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>a setting cannot hold a line break</source>
        <translation>eine Einstellung darf keinen Zeilenumbruch enthalten</translation>
    </message>
    <message>
        <source>a work file cannot be noted under the name %1</source>
        <translation>eine Arbeitsdatei kann nicht unter dem Namen %1 vermerkt werden</translation>
    </message>
    <message>
        <source>cannot note the work in %1: %2</source>
        <translation>die Arbeit kann nicht in %1 vermerkt werden: %2</translation>
    </message>
    <message>
        <source>cannot note the work in %1</source>
        <translation>die Arbeit kann nicht in %1 vermerkt werden</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>cannot move %1 to %2: %3</source>
        <translation>%1 kann nicht nach %2 verschoben werden: %3</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot create a file in %1: %2</source>
        <translation>in %1 kann keine Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot find a free file name beside %1</source>
        <translation>neben %1 ist kein freier Dateiname zu finden</translation>
    </message>
    <message>
        <source>there is no finished file to put in place</source>
        <translation>es gibt keine fertige Datei, die eingesetzt werden kann</translation>
    </message>
    <message>
        <source>the archive cannot be created (%1)</source>
        <translation>das Archiv kann nicht angelegt werden (%1)</translation>
    </message>
    <message>
        <source>the archive cannot be written (%1)</source>
        <translation>das Archiv kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>the archive cannot be written (refused)</source>
        <translation>das Archiv kann nicht geschrieben werden (abgelehnt)</translation>
    </message>
    <message>
        <source>a file broke off while it was read</source>
        <translation>eine Datei brach beim Lesen ab</translation>
    </message>
    <message>
        <source>%1: the register's version is missing</source>
        <translation>%1: Die Version des Registers fehlt</translation>
    </message>
    <message>
        <source>a server (%1)</source>
        <translation>ein Server (%1)</translation>
    </message>
    <message>
        <source>the local server</source>
        <translation>der lokale Server</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>the port "%1" is not a number</source>
        <translation>der Port "%1" ist keine Zahl</translation>
    </message>
    <message>
        <source>refusing to overwrite the existing file %1</source>
        <translation>Überschreiben der vorhandenen Datei %1 verweigert</translation>
    </message>
    <message>
        <source>refusing to write into %1: it already holds tables of the register (%2 ...)</source>
        <translation>Schreiben in %1 verweigert: Sie enthält bereits Tabellen des Registers (%2 ...)</translation>
    </message>
    <message>
        <source>only one SQL statement can run at a time</source>
        <translation>es kann jeweils nur eine SQL-Anweisung ausgeführt werden</translation>
    </message>
    <message>
        <source>empty SQL statement</source>
        <translation>leere SQL-Anweisung</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Report values are generated by a pseudo-random generator shaped by the person's data; they are not measured. This program is not a medical device.</source>
        <translation>Die Berichtswerte werden von einem Pseudozufallsgenerator erzeugt, der von den Daten der Person beeinflusst wird; sie sind nicht gemessen. Dieses Programm ist kein Medizinprodukt.</translation>
    </message>
    <message>
        <source>Report values are generated by a pseudo-random generator and are not measurements. Not a medical device.</source>
        <translation>Die Berichtswerte werden von einem Pseudozufallsgenerator erzeugt und sind keine Messwerte. Kein Medizinprodukt.</translation>
    </message>
    <message>
        <source>Halvoret Help</source>
        <translation>Halvoret-Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>DEMONSTRATION - the sensor is simulated and always reports contact. No person is being tested.</source>
        <translation>DEMONSTRATION - der Sensor wird simuliert und meldet immer Kontakt. Es wird keine Person getestet.</translation>
    </message>
    <message>
        <source>Demonstration mode: the sensor is simulated.</source>
        <translation>Demonstrationsmodus: Der Sensor wird simuliert.</translation>
    </message>
    <message>
        <source>%1, age %2</source>
        <translation>%1, Alter %2</translation>
    </message>
    <message>
        <source>Test - %1</source>
        <translation>Test - %1</translation>
    </message>
    <message>
        <source>Time left: %1 s</source>
        <translation>Verbleibende Zeit: %1 s</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Spur</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>Meter %1</source>
        <translation>Anzeige %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Pegel %1</translation>
    </message>
    <message>
        <source>The displays move while there is contact; they are not readings of the person.</source>
        <translation>Die Anzeigen bewegen sich, solange Kontakt besteht; sie sind keine Messwerte der Person.</translation>
    </message>
    <message>
        <source>Register: %1</source>
        <translation>Register: %1</translation>
    </message>
    <message>
        <source>Password for %1:</source>
        <translation>Passwort für %1:</translation>
    </message>
    <message>
        <source>The register %1 is damaged: %2.</source>
        <translation>Das Register %1 ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>Restore the latest backup before anything more is written into it.</source>
        <translation>Stellen Sie die neueste Sicherung wieder her, bevor weitere Daten hineingeschrieben werden.</translation>
    </message>
    <message>
        <source>What it holds can still be read, but it should take no new data: restore the latest backup with the Restore button. Until then imports are refused.</source>
        <translation>Sein Inhalt kann noch gelesen werden, es sollte aber keine neuen Daten aufnehmen: Stellen Sie die neueste Sicherung mit der Schaltfläche „Wiederherstellen“ wieder her. Bis dahin werden Importe abgelehnt.</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>The connection to the database server was lost, so the last change may not have been stored. Please check it and try again.</source>
        <translation>Die Verbindung zum Datenbankserver wurde unterbrochen, daher wurde die letzte Änderung möglicherweise nicht gespeichert. Bitte prüfen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Every tested person belongs to a group. Please add a group first, then choose it here.</source>
        <translation>Jede Testperson gehört zu einer Gruppe. Bitte legen Sie zuerst eine Gruppe an und wählen Sie sie dann hier aus.</translation>
    </message>
    <message>
        <source>This person is no longer in the database; it was deleted meanwhile. Nothing was saved.</source>
        <translation>Diese Person ist nicht mehr in der Datenbank; sie wurde inzwischen gelöscht. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>This person is no longer in the database; it was deleted at another station.</source>
        <translation>Diese Person ist nicht mehr in der Datenbank; sie wurde an einer anderen Station gelöscht.</translation>
    </message>
    <message>
        <source>This person is no longer in the database; it was deleted at another station. The test was not saved.</source>
        <translation>Diese Person ist nicht mehr in der Datenbank; sie wurde an einer anderen Station gelöscht. Der Test wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>This group is no longer in the database; it was deleted meanwhile. Nothing was saved.</source>
        <translation>Diese Gruppe ist nicht mehr in der Datenbank; sie wurde inzwischen gelöscht. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The height is %1 cm, outside the usual 30 to 250 cm. Is this right?</source>
        <translation>Die Größe beträgt %1 cm und liegt außerhalb der üblichen 30 bis 250 cm. Ist das richtig?</translation>
    </message>
    <message>
        <source>The weight is %1 kg, outside the usual 2 to 400 kg. Is this right?</source>
        <translation>Das Gewicht beträgt %1 kg und liegt außerhalb der üblichen 2 bis 400 kg. Ist das richtig?</translation>
    </message>
    <message>
        <source>Only whole numbers can be typed here; "%1" was not taken.</source>
        <translation>Hier können nur ganze Zahlen eingegeben werden; "%1" wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>Type the date as yyyy-mm-dd with digits and "-"; "%1" was not taken.</source>
        <translation>Geben Sie das Datum als yyyy-mm-dd mit Ziffern und "-" ein; "%1" wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>%1 is not a date: the day does not exist.</source>
        <translation>%1 ist kein Datum: Diesen Tag gibt es nicht.</translation>
    </message>
    <message>
        <source>%1 is not a whole date; type it as yyyy-mm-dd, for example 1990-07-15.</source>
        <translation>%1 ist kein vollständiges Datum; geben Sie es als yyyy-mm-dd ein, zum Beispiel 1990-07-15.</translation>
    </message>
    <message>
        <source>Select the person to edit in the tree, then choose Edit again.</source>
        <translation>Wählen Sie im Baum die Person aus, die Sie bearbeiten möchten, und wählen Sie dann erneut „Bearbeiten“.</translation>
    </message>
    <message>
        <source>Select the person to delete in the tree, then choose Delete again.</source>
        <translation>Wählen Sie im Baum die Person aus, die Sie löschen möchten, und wählen Sie dann erneut „Löschen“.</translation>
    </message>
    <message>
        <source>Select the group to edit in the tree, then choose Edit again.</source>
        <translation>Wählen Sie im Baum die Gruppe aus, die Sie bearbeiten möchten, und wählen Sie dann erneut „Bearbeiten“.</translation>
    </message>
    <message>
        <source>Select the group to delete in the tree, then choose Delete again.</source>
        <translation>Wählen Sie im Baum die Gruppe aus, die Sie löschen möchten, und wählen Sie dann erneut „Löschen“.</translation>
    </message>
    <message>
        <source>No tested person matches.</source>
        <translation>Keine Testperson passt.</translation>
    </message>
    <message>
        <source>The person was not deleted.</source>
        <translation>Die Person wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>The tests were not deleted.</source>
        <translation>Die Tests wurden nicht gelöscht.</translation>
    </message>
    <message>
        <source>There is no person %1 in the register; nothing was erased.</source>
        <translation>Im Register gibt es keine Person %1; es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>The tests were erased from the register, but not all of their pages could be removed: %1.</source>
        <translation>Die Tests wurden aus dem Register gelöscht, aber nicht alle ihre Seiten konnten entfernt werden: %1.</translation>
    </message>
    <message>
        <source>The database could not be opened, so no report was made.</source>
        <translation>Die Datenbank konnte nicht geöffnet werden, daher wurde kein Bericht erstellt.</translation>
    </message>
    <message>
        <source>There is no test %1 in the database, so no report was made.</source>
        <translation>In der Datenbank gibt es keinen Test %1, daher wurde kein Bericht erstellt.</translation>
    </message>
    <message>
        <source>The person of test %1 is no longer in the database, so no report was made.</source>
        <translation>Die Person von Test %1 ist nicht mehr in der Datenbank, daher wurde kein Bericht erstellt.</translation>
    </message>
    <message>
        <source>The list of reports could not be read, so no report was made.</source>
        <translation>Die Liste der Berichte konnte nicht gelesen werden, daher wurde kein Bericht erstellt.</translation>
    </message>
    <message>
        <source>The report settings could not be read, so no report was made.</source>
        <translation>Die Berichtseinstellungen konnten nicht gelesen werden, daher wurde kein Bericht erstellt.</translation>
    </message>
    <message>
        <source>The database holds no report settings, so no report was made.</source>
        <translation>Die Datenbank enthält keine Berichtseinstellungen, daher wurde kein Bericht erstellt.</translation>
    </message>
    <message>
        <source>The report pages of this test could not be written, so the Reports folder keeps the pages it held before: %1.</source>
        <translation>Die Berichtsseiten dieses Tests konnten nicht geschrieben werden, daher behält der Ordner Reports die bisherigen Seiten: %1.</translation>
    </message>
    <message>
        <source>The report values of this test could not be stored; the pages show only what the database holds.</source>
        <translation>Die Berichtswerte dieses Tests konnten nicht gespeichert werden; die Seiten zeigen nur, was die Datenbank enthält.</translation>
    </message>
    <message>
        <source>The summary of abnormal items of this test could not be stored.</source>
        <translation>Die Zusammenfassung der auffälligen Messgrößen dieses Tests konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The body composition report was left empty: the person's height and weight must be whole numbers, the height above 80 cm for a man and above 70 cm for a woman.</source>
        <translation>Der Bericht zur Körperzusammensetzung blieb leer: Größe und Gewicht der Person müssen ganze Zahlen sein, die Größe über 80 cm bei einem Mann und über 70 cm bei einer Frau.</translation>
    </message>
    <message>
        <source>The page could not be printed: %1.</source>
        <translation>Die Seite konnte nicht gedruckt werden: %1.</translation>
    </message>
    <message>
        <source>The reports could not be printed: %1.</source>
        <translation>Die Berichte konnten nicht gedruckt werden: %1.</translation>
    </message>
    <message>
        <source>The PDF file was not saved to %1: %2.</source>
        <translation>Die PDF-Datei wurde nicht unter %1 gespeichert: %2.</translation>
    </message>
    <message>
        <source>the page %1 does not exist</source>
        <translation>die Seite %1 existiert nicht</translation>
    </message>
    <message>
        <source>the page %1 could not be loaded</source>
        <translation>die Seite %1 konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>the page %1 could not be turned into PDF</source>
        <translation>die Seite %1 konnte nicht in PDF umgewandelt werden</translation>
    </message>
    <message>
        <source>the pages could not be put together (%1)</source>
        <translation>die Seiten konnten nicht zusammengefügt werden (%1)</translation>
    </message>
    <message>
        <source>the header and footer could not be drawn (%1)</source>
        <translation>Kopf- und Fußzeile konnten nicht gezeichnet werden (%1)</translation>
    </message>
    <message>
        <source>the printer did not accept the job</source>
        <translation>der Drucker hat den Auftrag nicht angenommen</translation>
    </message>
    <message>
        <source>the finished pages could not be read</source>
        <translation>die fertigen Seiten konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>the list of reports of this test could not be read</source>
        <translation>die Liste der Berichte dieses Tests konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Values on this page are generated by software from the person's details; nothing was measured. Not a medical device.</source>
        <translation>Die Werte auf dieser Seite werden von Software aus den Angaben der Person erzeugt; es wurde nichts gemessen. Kein Medizinprodukt.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Reports of test %1</source>
        <translation>Berichte von Test %1</translation>
    </message>
    <message>
        <source>Compositive Report</source>
        <translation>Gesamtbericht</translation>
    </message>
    <message>
        <source>Preparing report %1 of %2 ...</source>
        <translation>Bericht %1 von %2 wird vorbereitet ...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2 ...</source>
        <translation>Seite %1 von %2 wird gedruckt ...</translation>
    </message>
    <message>
        <source>Printing …</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <source>Printer %1: %2</source>
        <translation>Drucker %1: %2</translation>
    </message>
    <message>
        <source>The job on printer %1 did not print: %2.</source>
        <translation>Der Auftrag auf Drucker %1 wurde nicht gedruckt: %2.</translation>
    </message>
    <message>
        <source>the job on printer %1 did not print (%2)</source>
        <translation>der Auftrag auf Drucker %1 wurde nicht gedruckt (%2)</translation>
    </message>
    <message>
        <source>there is no printer %1</source>
        <translation>es gibt keinen Drucker %1</translation>
    </message>
    <message>
        <source>no printer is set as the default</source>
        <translation>kein Drucker ist als Standard festgelegt</translation>
    </message>
    <message>
        <source>the print server refused the job (%1)</source>
        <translation>der Druckserver hat den Auftrag abgelehnt (%1)</translation>
    </message>
    <message>
        <source>the file %1 could not be read</source>
        <translation>die Datei %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file %1 could not be written</source>
        <translation>die Datei %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>der Auftrag wurde abgebrochen</translation>
    </message>
    <message>
        <source>the printer gave up the job</source>
        <translation>der Drucker hat den Auftrag aufgegeben</translation>
    </message>
    <message>
        <source>the job is held</source>
        <translation>der Auftrag wird angehalten</translation>
    </message>
    <message>
        <source>the printer is stopped</source>
        <translation>der Drucker ist angehalten</translation>
    </message>
    <message>
        <source>its state could not be read (%1)</source>
        <translation>sein Zustand konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>The print setting was not saved: %1.</source>
        <translation>Die Druckeinstellung wurde nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>The page could not be saved to %1.</source>
        <translation>Die Seite konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The comparison page %1 could not be written (%2).</source>
        <translation>Die Vergleichsseite %1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>%1, test of %2</source>
        <translation>%1, Test vom %2</translation>
    </message>
    <message>
        <source>Test of %1</source>
        <translation>Test vom %1</translation>
    </message>
    <message>
        <source>This test has not been analysed yet: pick it on the Tested Record tab and choose Get Report first.</source>
        <translation>Dieser Test wurde noch nicht analysiert: Wählen Sie ihn auf der Registerkarte „Testaufzeichnungen“ aus und wählen Sie zuerst „Bericht erstellen“.</translation>
    </message>
    <message>
        <source>This test has no moderately abnormal items.</source>
        <translation>Dieser Test hat keine mäßig auffälligen Messgrößen.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>The reports were not saved to %1: %2.</source>
        <translation>Die Berichte wurden nicht unter %1 gespeichert: %2.</translation>
    </message>
    <message>
        <source>The reports were saved to %1, but these files could not be read and are missing from it:</source>
        <translation>Die Berichte wurden unter %1 gespeichert, aber diese Dateien konnten nicht gelesen werden und fehlen darin:</translation>
    </message>
    <message>
        <source>The settings row is missing from the database, so nothing was saved.</source>
        <translation>Die Zeile mit den Einstellungen fehlt in der Datenbank, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The advice with order number %1 is no longer in the database, so its text was not saved.</source>
        <translation>Der Hinweis mit der Ordnungsnummer %1 ist nicht mehr in der Datenbank, daher wurde sein Text nicht gespeichert.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file is empty: it has no header line.</source>
        <translation>Die Datei ist leer: Sie hat keine Kopfzeile.</translation>
    </message>
    <message>
        <source>The file is not text: these bytes are neither UTF-8 nor UTF-16 with a byte-order mark.</source>
        <translation>Die Datei ist kein Text: Diese Bytes sind weder UTF-8 noch UTF-16 mit Byte-Order-Mark.</translation>
    </message>
    <message>
        <source>The file holds a NUL byte, so it is not a text file (UTF-16 needs its byte-order mark).</source>
        <translation>Die Datei enthält ein NUL-Byte und ist daher keine Textdatei (UTF-16 benötigt seine Byte-Order-Mark).</translation>
    </message>
    <message>
        <source>A quote stands inside a field that is not quoted, or text follows a closing quote.</source>
        <translation>Ein Anführungszeichen steht in einem Feld ohne Anführungszeichen, oder auf ein schließendes Anführungszeichen folgt Text.</translation>
    </message>
    <message>
        <source>A quoted field that begins in this row is never closed.</source>
        <translation>Ein Feld in Anführungszeichen, das in dieser Zeile beginnt, wird nie geschlossen.</translation>
    </message>
    <message>
        <source>A field is longer than 1 MB.</source>
        <translation>Ein Feld ist länger als 1 MB.</translation>
    </message>
    <message>
        <source>The first line is longer than 64 KB, so it is not a header line.</source>
        <translation>Die erste Zeile ist länger als 64 KB und daher keine Kopfzeile.</translation>
    </message>
    <message>
        <source>The header has more than 256 columns.</source>
        <translation>Die Kopfzeile hat mehr als 256 Spalten.</translation>
    </message>
    <message>
        <source>The header line has no column %1; the columns Name, Sex and Birthday are required.</source>
        <translation>Die Kopfzeile hat keine Spalte %1; die Spalten Name, Sex und Birthday sind erforderlich.</translation>
    </message>
    <message>
        <source>The header names the column %1 twice.</source>
        <translation>Die Kopfzeile nennt die Spalte %1 zweimal.</translation>
    </message>
    <message>
        <source>The file has a header line but no persons.</source>
        <translation>Die Datei hat eine Kopfzeile, aber keine Personen.</translation>
    </message>
    <message>
        <source>The row has %1 fields; the header has %2.</source>
        <translation>Die Zeile hat %1 Felder; die Kopfzeile hat %2.</translation>
    </message>
    <message>
        <source>The sex must be M, F, Male or Female, not "%1".</source>
        <translation>Das Geschlecht muss M, F, Male oder Female sein, nicht "%1".</translation>
    </message>
    <message>
        <source>The birthday must be a date written yyyy-mm-dd, not "%1".</source>
        <translation>Das Geburtsdatum muss ein Datum im Format yyyy-mm-dd sein, nicht "%1".</translation>
    </message>
    <message>
        <source>The birthday "%1" is not a date: the day does not exist.</source>
        <translation>Das Geburtsdatum "%1" ist kein Datum: Diesen Tag gibt es nicht.</translation>
    </message>
    <message>
        <source>%1, born %2, is already in this group; the row is skipped.</source>
        <translation>%1, geboren am %2, ist bereits in dieser Gruppe; die Zeile wird übersprungen.</translation>
    </message>
    <message>
        <source>%1, born %2, is already on line %3; the row is skipped.</source>
        <translation>%1, geboren am %2, steht bereits in Zeile %3; die Zeile wird übersprungen.</translation>
    </message>
    <message>
        <source>There is no group %1.</source>
        <translation>Es gibt keine Gruppe %1.</translation>
    </message>
    <message>
        <source>Several groups are named %1; name the one you mean by its number, e.g. #%2.</source>
        <translation>Mehrere Gruppen heißen %1; geben Sie die gemeinte Gruppe mit ihrer Nummer an, z. B. #%2.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 rows are not valid.</source>
        <translation>Es wurde nichts importiert: %1 Zeilen sind ungültig.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>No space left on the disk: nothing was imported.</source>
        <translation>Kein Platz mehr auf dem Datenträger: Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1 persons were imported into the group %2; %3 duplicates were skipped.</source>
        <translation>%1 Personen wurden in die Gruppe %2 importiert; %3 Duplikate wurden übersprungen.</translation>
    </message>
    <message>
        <source>All rows are valid: %1 persons would be imported into the group %2; %3 duplicates would be skipped. Nothing was changed (dry run).</source>
        <translation>Alle Zeilen sind gültig: %1 Personen würden in die Gruppe %2 importiert; %3 Duplikate würden übersprungen. Es wurde nichts geändert (Probelauf).</translation>
    </message>
    <message>
        <source>Import persons</source>
        <translation>Personen importieren</translation>
    </message>
    <message>
        <source>Select the group the persons are to be imported into, then choose Import again.</source>
        <translation>Wählen Sie die Gruppe aus, in die die Personen importiert werden sollen, und wählen Sie dann erneut „Importieren“.</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>%1 wird gelesen ...</translation>
    </message>
    <message>
        <source>Rows that can be imported: %1. Not valid: %2. Duplicates: %3.</source>
        <translation>Importierbare Zeilen: %1. Ungültig: %2. Duplikate: %3.</translation>
    </message>
    <message>
        <source>Import the valid rows</source>
        <translation>Gültige Zeilen importieren</translation>
    </message>
    <message>
        <source>Import nothing</source>
        <translation>Nichts importieren</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Gültig</translation>
    </message>
    <message>
        <source>Not valid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikat</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Spreadsheet text (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>Tabellentext (*.csv *.txt *.tsv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Spreadsheet text (*.csv);;All files (*)</source>
        <translation>Tabellentext (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Results...</source>
        <translation>Ergebnisse...</translation>
    </message>
    <message>
        <source>Register Exchange</source>
        <translation>Registeraustausch</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>Export the persons of the group</source>
        <translation>Personen der Gruppe exportieren</translation>
    </message>
    <message>
        <source>Export the latest results of the group's persons</source>
        <translation>Neueste Ergebnisse der Personen der Gruppe exportieren</translation>
    </message>
    <message>
        <source>Export the results of this test</source>
        <translation>Ergebnisse dieses Tests exportieren</translation>
    </message>
    <message>
        <source>Select the group to export, then choose the command again.</source>
        <translation>Wählen Sie die Gruppe aus, die exportiert werden soll, und wählen Sie dann den Befehl erneut.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: no space left on the disk. Nothing was written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: kein Platz mehr auf dem Datenträger. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>the database could not be read</source>
        <translation>die Datenbank konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>There is no test %1 in the database.</source>
        <translation>In der Datenbank gibt es keinen Test %1.</translation>
    </message>
    <message>
        <source>Test %1 has not been analysed yet, so it has no results to export. Get its report first.</source>
        <translation>Test %1 wurde noch nicht analysiert und hat daher keine Ergebnisse zum Exportieren. Erstellen Sie zuerst seinen Bericht.</translation>
    </message>
    <message>
        <source>%1 rows were written to %2.</source>
        <translation>%1 Zeilen wurden in %2 geschrieben.</translation>
    </message>
    <message>
        <source>no test</source>
        <translation>kein Test</translation>
    </message>
    <message>
        <source>not analysed</source>
        <translation>nicht analysiert</translation>
    </message>
    <message>
        <source>Test date</source>
        <translation>Testdatum</translation>
    </message>
    <message>
        <source>Test number</source>
        <translation>Testnummer</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Messgröße</translation>
    </message>
    <message>
        <source>Normal range</source>
        <translation>Normalbereich</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Latest test</source>
        <translation>Neuester Test</translation>
    </message>
    <message>
        <source>Mildly abnormal</source>
        <translation>Leicht auffällig</translation>
    </message>
    <message>
        <source>Moderately abnormal</source>
        <translation>Mäßig auffällig</translation>
    </message>
    <message>
        <source>Severely abnormal</source>
        <translation>Stark auffällig</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>The backup was not made: </source>
        <translation>Die Sicherung wurde nicht erstellt: </translation>
    </message>
    <message>
        <source>The backup file is damaged: </source>
        <translation>Die Sicherungsdatei ist beschädigt: </translation>
    </message>
    <message>
        <source>The backup does not hold a usable database: </source>
        <translation>Die Sicherung enthält keine verwendbare Datenbank: </translation>
    </message>
    <message>
        <source>The backup could not be unpacked: </source>
        <translation>Die Sicherung konnte nicht entpackt werden: </translation>
    </message>
    <message>
        <source>The database could not be replaced: </source>
        <translation>Die Datenbank konnte nicht ersetzt werden: </translation>
    </message>
    <message>
        <source>The database folder is missing: </source>
        <translation>Der Datenbankordner fehlt: </translation>
    </message>
    <message>
        <source>The disk is full: there is no space left in %1 for the restored database.</source>
        <translation>Der Datenträger ist voll: In %1 ist kein Platz für die wiederhergestellte Datenbank.</translation>
    </message>
    <message>
        <source>The database is in use by another program. Close that program and restore again.</source>
        <translation>Die Datenbank wird von einem anderen Programm verwendet. Schließen Sie dieses Programm und stellen Sie erneut wieder her.</translation>
    </message>
    <message>
        <source>The backup was saved to %1, but the database in it is damaged (%2). A restore will refuse this backup. Keep the file: it may still help to repair the data.</source>
        <translation>Die Sicherung wurde unter %1 gespeichert, aber die darin enthaltene Datenbank ist beschädigt (%2). Eine Wiederherstellung wird diese Sicherung ablehnen. Bewahren Sie die Datei auf: Sie kann noch helfen, die Daten zu reparieren.</translation>
    </message>
    <message>
        <source> The database has not been changed.</source>
        <translation> Die Datenbank wurde nicht geändert.</translation>
    </message>
    <message>
        <source>the file system refused the operation</source>
        <translation>das Dateisystem hat den Vorgang abgelehnt</translation>
    </message>
    <message>
        <source>%1 holds %2 rows after the copy, not %3</source>
        <translation>%1 enthält nach dem Kopieren %2 Zeilen, nicht %3</translation>
    </message>
    <message>
        <source>the tables cannot be read (%1)</source>
        <translation>die Tabellen können nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the table %1 is missing</source>
        <translation>die Tabelle %1 fehlt</translation>
    </message>
    <message>
        <source>the table %1 is there without the table %2</source>
        <translation>die Tabelle %1 ist vorhanden, aber die Tabelle %2 fehlt</translation>
    </message>
    <message>
        <source>the table %1 does not have the expected columns</source>
        <translation>die Tabelle %1 hat nicht die erwarteten Spalten</translation>
    </message>
    <message>
        <source>Cardiovascular and Cerebrovascular</source>
        <translation>Herz-Kreislauf und Hirngefäße</translation>
    </message>
    <message>
        <source>Gastrointestinal Function</source>
        <translation>Magen-Darm-Funktion</translation>
    </message>
    <message>
        <source>Liver Function</source>
        <translation>Leberfunktion</translation>
    </message>
    <message>
        <source>Gallbladder Function</source>
        <translation>Gallenblasenfunktion</translation>
    </message>
    <message>
        <source>Pancreatic Function</source>
        <translation>Bauchspeicheldrüsenfunktion</translation>
    </message>
    <message>
        <source>Kidney Function</source>
        <translation>Nierenfunktion</translation>
    </message>
    <message>
        <source>Lung Function</source>
        <translation>Lungenfunktion</translation>
    </message>
    <message>
        <source>Brain and Nerves</source>
        <translation>Gehirn und Nerven</translation>
    </message>
    <message>
        <source>Spine and Joints</source>
        <translation>Wirbelsäule und Gelenke</translation>
    </message>
    <message>
        <source>Bone and Rheumatism</source>
        <translation>Knochen und Rheuma</translation>
    </message>
    <message>
        <source>Blood Sugar</source>
        <translation>Blutzucker</translation>
    </message>
    <message>
        <source>Basic Physical Condition</source>
        <translation>Körperliche Grundverfassung</translation>
    </message>
    <message>
        <source>Environmental Exposure</source>
        <translation>Umweltbelastung</translation>
    </message>
    <message>
        <source>Trace Elements</source>
        <translation>Spurenelemente</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Prostata</translation>
    </message>
    <message>
        <source>Male Hormones</source>
        <translation>Männliche Hormone</translation>
    </message>
    <message>
        <source>Gynaecology</source>
        <translation>Gynäkologie</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Endocrine System</source>
        <translation>Hormonsystem</translation>
    </message>
    <message>
        <source>Immune System</source>
        <translation>Immunsystem</translation>
    </message>
    <message>
        <source>Breast</source>
        <translation>Brust</translation>
    </message>
    <message>
        <source>Vitamins</source>
        <translation>Vitamine</translation>
    </message>
    <message>
        <source>Amino Acids</source>
        <translation>Aminosäuren</translation>
    </message>
    <message>
        <source>Heavy Metals</source>
        <translation>Schwermetalle</translation>
    </message>
    <message>
        <source>Allergy</source>
        <translation>Allergie</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Augen</translation>
    </message>
    <message>
        <source>Body Weight and Metabolism</source>
        <translation>Körpergewicht und Stoffwechsel</translation>
    </message>
    <message>
        <source>Bone Growth</source>
        <translation>Knochenwachstum</translation>
    </message>
    <message>
        <source>Coenzymes</source>
        <translation>Coenzyme</translation>
    </message>
    <message>
        <source>Semen</source>
        <translation>Sperma</translation>
    </message>
    <message>
        <source>Inflammation Markers</source>
        <translation>Entzündungsmarker</translation>
    </message>
    <message>
        <source>Blood Lipids</source>
        <translation>Blutfette</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridiane</translation>
    </message>
    <message>
        <source>Heart and Brain Circulation</source>
        <translation>Herz- und Hirndurchblutung</translation>
    </message>
    <message>
        <source>Body Systems Overview</source>
        <translation>Übersicht der Körpersysteme</translation>
    </message>
    <message>
        <source>Large Intestine</source>
        <translation>Dickdarm</translation>
    </message>
    <message>
        <source>Thyroid</source>
        <translation>Schilddrüse</translation>
    </message>
    <message>
        <source>Neurotransmitters</source>
        <translation>Neurotransmitter</translation>
    </message>
    <message>
        <source>Body Composition</source>
        <translation>Körperzusammensetzung</translation>
    </message>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <translation>Die OLE-Initialisierung ist fehlgeschlagen.  Stellen Sie sicher, dass die OLE-Bibliotheken die richtige Version haben.</translation>
    </message>
    <message>
        <source>Database connection error!</source>
        <translation>Fehler bei der Datenbankverbindung!</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the system?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Please select the tested person, And then point 'testing' button!</source>
        <translation>Bitte wählen Sie die Testperson aus und klicken Sie dann auf die Schaltfläche „Testen“!</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Grunddaten</translation>
    </message>
    <message>
        <source>Tested Record</source>
        <translation>Testaufzeichnungen</translation>
    </message>
    <message>
        <source>Whether to delete the name:&lt;&lt;%s&gt;&gt;?<byte value="xd" />
(Note:Test data will also be deleted!)</source>
        <translation>Den Namen &lt;&lt;%s&gt;&gt; löschen?<byte value="xd" />
(Hinweis: Die Testdaten werden ebenfalls gelöscht!)</translation>
    </message>
    <message>
        <source>Has tested person under the current group, Please delete all of<byte value="xd" />
tested person, And then delete the group!</source>
        <translation>Die aktuelle Gruppe enthält noch Testpersonen. Bitte löschen Sie zuerst alle<byte value="xd" />
Testpersonen und dann die Gruppe!</translation>
    </message>
    <message>
        <source>Whether to delete the group of:&lt;&lt;%s&gt;&gt;?</source>
        <translation>Die Gruppe &lt;&lt;%s&gt;&gt; löschen?</translation>
    </message>
    <message>
        <source>The name can not be null!</source>
        <translation>Der Name darf nicht leer sein!</translation>
    </message>
    <message>
        <source>The birthday is error(less than 1 years old can not be tested)!</source>
        <translation>Das Geburtsdatum ist ungültig (Personen unter 1 Jahr können nicht getestet werden)!</translation>
    </message>
    <message>
        <source>The height can not be null!</source>
        <translation>Die Größe darf nicht leer sein!</translation>
    </message>
    <message>
        <source>The weight can not be null!</source>
        <translation>Das Gewicht darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Severe underweight</source>
        <translation>Starkes Untergewicht</translation>
    </message>
    <message>
        <source>Mild underweight</source>
        <translation>Leichtes Untergewicht</translation>
    </message>
    <message>
        <source>Standard body weight</source>
        <translation>Normalgewicht</translation>
    </message>
    <message>
        <source>Slightly heavier than the standard</source>
        <translation>Etwas über dem Normalgewicht</translation>
    </message>
    <message>
        <source>Severe partial fat</source>
        <translation>Stark übergewichtig</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Test time</source>
        <translation>Testzeit</translation>
    </message>
    <message>
        <source>Please select the appropriate detection of the tested person's<byte value="xd" />
record, And then point 'Get Report' button!</source>
        <translation>Bitte wählen Sie die passende Testaufzeichnung der Testperson aus<byte value="xd" />
und klicken Sie dann auf die Schaltfläche „Bericht erstellen“!</translation>
    </message>
    <message>
        <source>Please select the records you want to delete!</source>
        <translation>Bitte wählen Sie die Aufzeichnungen aus, die Sie löschen möchten!</translation>
    </message>
    <message>
        <source>Whether to delete the selected records?</source>
        <translation>Die ausgewählten Aufzeichnungen löschen?</translation>
    </message>
    <message>
        <source>Testing complete.Please save the record.</source>
        <translation>Test abgeschlossen. Bitte speichern Sie die Aufzeichnung.</translation>
    </message>
    <message>
        <source>Sorry, Did not find your hardware<byte value="xd" />
Verify that you have inserted the USB port detector!</source>
        <translation>Die Hardware wurde leider nicht gefunden.<byte value="xd" />
Prüfen Sie, ob der Sensor am USB-Anschluss eingesteckt ist!</translation>
    </message>
    <message>
        <source>Expert Advice</source>
        <translation>Fachlicher Hinweis</translation>
    </message>
    <message>
        <source>Backup finished!</source>
        <translation>Sicherung abgeschlossen!</translation>
    </message>
    <message>
        <source>Backup file to</source>
        <translation>Sicherungsdatei speichern unter</translation>
    </message>
    <message>
        <source>Open backup file</source>
        <translation>Sicherungsdatei öffnen</translation>
    </message>
    <message>
        <source>Can not find the backup database</source>
        <translation>Die Sicherungsdatenbank wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The database will be replaced, do you want to go on?</source>
        <translation>Die Datenbank wird ersetzt. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Restore finished! The application will exit after you click the 'OK' button and restart the application please</source>
        <translation>Wiederherstellung abgeschlossen! Das Programm wird beendet, nachdem Sie auf „OK“ geklickt haben. Bitte starten Sie das Programm danach neu.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation>Berichtsname</translation>
    </message>
    <message>
        <source>Indicate</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Save Successfully!</source>
        <translation>Erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>Sensitivity adjustment refers to the adjustment device detection rod sensitivity. For example: the special sensitive instrument will automatically take the value that can be properly lowered sensitivity; be detected for some people more difficult to detect when the apparatus may be appropriately increased sensitivity.</source>
        <translation>Die Empfindlichkeitseinstellung regelt die Empfindlichkeit des Sensorstabs des Geräts. Beispiel: Reagiert das Gerät besonders empfindlich, kann die Empfindlichkeit entsprechend gesenkt werden; ist bei manchen Personen die Erfassung schwierig, kann die Empfindlichkeit entsprechend erhöht werden.</translation>
    </message>
    <message>
        <source>Comparative analysis of two test records to be selected, please re-select!</source>
        <translation>Für die Vergleichsanalyse müssen zwei Testaufzeichnungen ausgewählt werden. Bitte wählen Sie erneut aus!</translation>
    </message>
    <message>
        <source>Person's record...</source>
        <translation>Personenakte...</translation>
    </message>
    <message>
        <source>Write the person's record to a new folder</source>
        <translation>Die Personenakte in einen neuen Ordner schreiben</translation>
    </message>
    <message>
        <source>Please select a person to write the record of.</source>
        <translation>Bitte wählen Sie die Person aus, deren Akte geschrieben werden soll.</translation>
    </message>
    <message>
        <source>Person's record</source>
        <translation>Personenakte</translation>
    </message>
    <message>
        <source>Writing the person's record...</source>
        <translation>Die Personenakte wird geschrieben...</translation>
    </message>
    <message>
        <source>The person's record was written to %1.</source>
        <translation>Die Personenakte wurde in %1 geschrieben.</translation>
    </message>
    <message>
        <source>The person's record was not written to %1: %2.</source>
        <translation>Die Personenakte wurde nicht in %1 geschrieben: %2.</translation>
    </message>
    <message>
        <source>The person's record was not written to %1. %2</source>
        <translation>Die Personenakte wurde nicht in %1 geschrieben. %2</translation>
    </message>
    <message>
        <source>a file or folder of that name exists already, and a record is never written over one</source>
        <translation>eine Datei oder ein Ordner dieses Namens ist bereits vorhanden, und eine Akte wird nie darüber geschrieben</translation>
    </message>
    <message>
        <source>there is no such person in the database</source>
        <translation>diese Person ist nicht in der Datenbank vorhanden</translation>
    </message>
    <message>
        <source>it was cancelled</source>
        <translation>der Vorgang wurde abgebrochen</translation>
    </message>
    <message>
        <source>person record written</source>
        <translation>Personenakte geschrieben</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>History of %1</source>
        <translation>Verlauf von %1</translation>
    </message>
    <message>
        <source>History(&amp;H)</source>
        <translation>Verlauf(&amp;V)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>The history could not be printed: %1.</source>
        <translation>Der Verlauf konnte nicht gedruckt werden: %1.</translation>
    </message>
    <message>
        <source>Export the history of this person</source>
        <translation>Den Verlauf dieser Person exportieren</translation>
    </message>
    <message>
        <source>Please select a tested person whose history you want to see.</source>
        <translation>Bitte wählen Sie die Testperson aus, deren Verlauf Sie sehen möchten.</translation>
    </message>
    <message>
        <source>This person is no longer in the register; another station may have deleted them.</source>
        <translation>Diese Person ist nicht mehr im Register; möglicherweise wurde sie an einer anderen Station gelöscht.</translation>
    </message>
    <message>
        <source>The register could not be read.</source>
        <translation>Das Register konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The person has no report numbered %1.</source>
        <translation>Die Person hat keinen Bericht mit der Nummer %1.</translation>
    </message>
    <message>
        <source>This person has no analysed tests.</source>
        <translation>Diese Person hat keine analysierten Tests.</translation>
    </message>
    <message>
        <source>This person has one analysed test; a history needs two.</source>
        <translation>Diese Person hat einen analysierten Test; für einen Verlauf sind zwei nötig.</translation>
    </message>
    <message>
        <source>The test of %1 (number %2) was never analysed; it is not shown.</source>
        <translation>Der Test vom %1 (Nummer %2) wurde nie analysiert; er wird nicht angezeigt.</translation>
    </message>
    <message>
        <source>no values stored</source>
        <translation>keine Werte gespeichert</translation>
    </message>
    <message>
        <source>The values shown are generated by the program's pseudo-random generator from the person's details; they were never measured. Not a medical device.</source>
        <translation>Die angezeigten Werte werden vom Pseudozufallsgenerator des Programms aus den Angaben der Person erzeugt; sie wurden nie gemessen. Kein Medizinprodukt.</translation>
    </message>
    <message>
        <source>Moderately or severely abnormal items at each test (click a report to open it)</source>
        <translation>Mäßig oder stark abweichende Messgrößen bei jedem Test (klicken Sie auf einen Bericht, um ihn zu öffnen)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>MeasID</source>
        <translation>Testnummer</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>%1 is not a readable PDF file: %2</source>
        <translation>%1 ist keine lesbare PDF-Datei: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read (%2)</source>
        <translation>der Ordner %1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>the archive cannot be put in place (%1)</source>
        <translation>das Archiv kann nicht an seinen Platz gebracht werden (%1)</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Sign in to work with the register.</source>
        <translation>Melden Sie sich an, um mit dem Register zu arbeiten.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Too many wrong answers. The next attempt is possible in %1 s.</source>
        <translation>Zu viele falsche Eingaben. Der nächste Versuch ist in %1 s möglich.</translation>
    </message>
    <message>
        <source>Station locked</source>
        <translation>Station gesperrt</translation>
    </message>
    <message>
        <source>This station is locked.</source>
        <translation>Diese Station ist gesperrt.</translation>
    </message>
    <message>
        <source>%1 may sign in again to go on. An administrator may take over, which ends %1's session.</source>
        <translation>%1 kann sich erneut anmelden, um fortzufahren. Ein Administrator kann übernehmen; damit endet die Sitzung von %1.</translation>
    </message>
    <message>
        <source>Only the operator who locked the station or an administrator may go on here.</source>
        <translation>Nur der Bediener, der die Station gesperrt hat, oder ein Administrator kann hier fortfahren.</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Lock the station (Ctrl+L)</source>
        <translation>Station sperren (Strg+L)</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Sign out and return to the sign-in window</source>
        <translation>Abmelden und zum Anmeldefenster zurückkehren</translation>
    </message>
    <message>
        <source>Signed in: %1 (%2)</source>
        <translation>Angemeldet: %1 (%2)</translation>
    </message>
    <message>
        <source>Operator Accounts(&amp;O)</source>
        <translation>Bedienerkonten(&amp;B)</translation>
    </message>
    <message>
        <source>Operator accounts</source>
        <translation>Bedienerkonten</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Set Password...</source>
        <translation>Passwort festlegen...</translation>
    </message>
    <message>
        <source>Add an operator account</source>
        <translation>Ein Bedienerkonto hinzufügen</translation>
    </message>
    <message>
        <source>New password for %1</source>
        <translation>Neues Passwort für %1</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>Rolle:</translation>
    </message>
    <message>
        <source>Password again:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Die beiden Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Choose an account in the list first.</source>
        <translation>Wählen Sie zuerst ein Konto in der Liste aus.</translation>
    </message>
    <message>
        <source>The operator accounts could not be read.</source>
        <translation>Die Bedienerkonten konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Circulation readings outside the usual range are worth discussing with a physician, especially together with chest discomfort, breathlessness or dizziness.</source>
        <translation>Kreislaufwerte außerhalb des üblichen Bereichs sollten Sie mit einem Arzt besprechen, besonders zusammen mit Brustbeschwerden, Atemnot oder Schwindel.</translation>
    </message>
    <message>
        <source>Regular moderate exercise, little salt, no smoking and enough sleep support the heart and blood vessels.</source>
        <translation>Regelmäßige mäßige Bewegung, wenig Salz, Nichtrauchen und ausreichend Schlaf unterstützen Herz und Blutgefäße.</translation>
    </message>
    <message>
        <source>Lasting stomach pain, changes in bowel habits or weight loss without a reason should be examined by a physician.</source>
        <translation>Anhaltende Magenschmerzen, veränderte Stuhlgewohnheiten oder Gewichtsverlust ohne Grund sollten von einem Arzt untersucht werden.</translation>
    </message>
    <message>
        <source>Regular meals eaten slowly, enough fibre and water, and little alcohol are kind to digestion.</source>
        <translation>Regelmäßige, langsam gegessene Mahlzeiten, ausreichend Ballaststoffe und Wasser sowie wenig Alkohol schonen die Verdauung.</translation>
    </message>
    <message>
        <source>Tiredness, yellowish skin or dark urine are reasons to have the liver checked by a physician.</source>
        <translation>Müdigkeit, gelbliche Haut oder dunkler Urin sind Gründe, die Leber von einem Arzt untersuchen zu lassen.</translation>
    </message>
    <message>
        <source>Limiting alcohol, fatty food and unnecessary medicines eases the work of the liver.</source>
        <translation>Wenig Alkohol, fettes Essen und unnötige Medikamente erleichtern der Leber die Arbeit.</translation>
    </message>
    <message>
        <source>Pain in the upper right abdomen after meals should be looked at by a physician.</source>
        <translation>Schmerzen im rechten Oberbauch nach dem Essen sollten von einem Arzt abgeklärt werden.</translation>
    </message>
    <message>
        <source>Regular, not too fatty meals and a healthy body weight support bile flow.</source>
        <translation>Regelmäßige, nicht zu fette Mahlzeiten und ein gesundes Körpergewicht unterstützen den Gallenfluss.</translation>
    </message>
    <message>
        <source>Strong thirst, frequent urination or upper abdominal pain deserve a medical check.</source>
        <translation>Starker Durst, häufiges Wasserlassen oder Oberbauchschmerzen sollten ärztlich abgeklärt werden.</translation>
    </message>
    <message>
        <source>Limiting sugar and alcohol and keeping regular meal times support the pancreas.</source>
        <translation>Wenig Zucker und Alkohol sowie regelmäßige Essenszeiten unterstützen die Bauchspeicheldrüse.</translation>
    </message>
    <message>
        <source>Swelling, changes in urine or raised blood pressure are reasons to have the kidneys examined.</source>
        <translation>Schwellungen, Veränderungen des Urins oder erhöhter Blutdruck sind Gründe, die Nieren untersuchen zu lassen.</translation>
    </message>
    <message>
        <source>Drinking enough water and keeping salt and protein intake moderate support the kidneys.</source>
        <translation>Ausreichend Wasser trinken und mäßig Salz und Eiweiß zu sich nehmen unterstützt die Nieren.</translation>
    </message>
    <message>
        <source>A lasting cough or shortness of breath should be examined by a physician.</source>
        <translation>Anhaltender Husten oder Kurzatmigkeit sollten von einem Arzt untersucht werden.</translation>
    </message>
    <message>
        <source>Fresh air, regular endurance exercise and not smoking keep the lungs working well.</source>
        <translation>Frische Luft, regelmäßiges Ausdauertraining und Nichtrauchen halten die Lunge leistungsfähig.</translation>
    </message>
    <message>
        <source>Frequent headaches, dizziness or memory complaints are worth discussing with a physician.</source>
        <translation>Häufige Kopfschmerzen, Schwindel oder Gedächtnisprobleme sollten Sie mit einem Arzt besprechen.</translation>
    </message>
    <message>
        <source>Enough sleep, mental activity and breaks from screens help concentration and mood.</source>
        <translation>Ausreichend Schlaf, geistige Aktivität und Pausen vom Bildschirm fördern Konzentration und Stimmung.</translation>
    </message>
    <message>
        <source>Back or shoulder pain that radiates or lasts for weeks should be examined by a physician.</source>
        <translation>Rücken- oder Schulterschmerzen, die ausstrahlen oder wochenlang anhalten, sollten von einem Arzt untersucht werden.</translation>
    </message>
    <message>
        <source>Good posture, regular movement breaks and stretching relieve the spine and joints.</source>
        <translation>Eine gute Haltung, regelmäßige Bewegungspausen und Dehnen entlasten Wirbelsäule und Gelenke.</translation>
    </message>
    <message>
        <source>A bone density examination can clarify the state of the bones, especially after a fracture.</source>
        <translation>Eine Knochendichtemessung kann den Zustand der Knochen klären, besonders nach einem Knochenbruch.</translation>
    </message>
    <message>
        <source>Calcium-rich food, vitamin D from daylight and weight-bearing exercise support the bones.</source>
        <translation>Kalziumreiche Ernährung, Vitamin D durch Tageslicht und belastende Bewegung unterstützen die Knochen.</translation>
    </message>
    <message>
        <source>Joint swelling or morning stiffness that lasts should be assessed by a physician.</source>
        <translation>Anhaltende Gelenkschwellungen oder Morgensteifigkeit sollten von einem Arzt beurteilt werden.</translation>
    </message>
    <message>
        <source>Keeping warm, moving regularly and keeping a healthy weight are good for the joints.</source>
        <translation>Wärme, regelmäßige Bewegung und ein gesundes Gewicht tun den Gelenken gut.</translation>
    </message>
    <message>
        <source>A blood glucose test by a physician or pharmacy gives a reliable measurement.</source>
        <translation>Ein Blutzuckertest beim Arzt oder in der Apotheke liefert eine zuverlässige Messung.</translation>
    </message>
    <message>
        <source>Fewer sweets and sugary drinks, whole-grain food and daily activity keep blood sugar steady.</source>
        <translation>Weniger Süßigkeiten und zuckerhaltige Getränke, Vollkornkost und tägliche Bewegung halten den Blutzucker stabil.</translation>
    </message>
    <message>
        <source>Lasting fatigue or reduced performance can have many causes; a general check-up helps to find them.</source>
        <translation>Anhaltende Erschöpfung oder verminderte Leistungsfähigkeit können viele Ursachen haben; eine allgemeine Vorsorgeuntersuchung hilft, sie zu finden.</translation>
    </message>
    <message>
        <source>Drinking enough, sleeping regularly and moving daily support general well-being.</source>
        <translation>Ausreichend trinken, regelmäßig schlafen und sich täglich bewegen fördern das allgemeine Wohlbefinden.</translation>
    </message>
    <message>
        <source>If you work with chemicals or radiation, follow the occupational health checks of your workplace.</source>
        <translation>Wenn Sie mit Chemikalien oder Strahlung arbeiten, nehmen Sie die arbeitsmedizinischen Untersuchungen Ihres Arbeitsplatzes wahr.</translation>
    </message>
    <message>
        <source>Reducing tobacco, strong coffee and unnecessary exposure to chemicals lowers the load on the body.</source>
        <translation>Weniger Tabak, starker Kaffee und unnötiger Kontakt mit Chemikalien verringern die Belastung des Körpers.</translation>
    </message>
    <message>
        <source>A laboratory test ordered by a physician can determine actual mineral levels.</source>
        <translation>Ein vom Arzt veranlasster Labortest kann die tatsächlichen Mineralstoffwerte bestimmen.</translation>
    </message>
    <message>
        <source>A varied diet with vegetables, fruit, whole grains, nuts and fish provides most minerals.</source>
        <translation>Eine abwechslungsreiche Ernährung mit Gemüse, Obst, Vollkorn, Nüssen und Fisch liefert die meisten Mineralstoffe.</translation>
    </message>
    <message>
        <source>Changes in urination should be examined by a urologist.</source>
        <translation>Veränderungen beim Wasserlassen sollten von einem Urologen untersucht werden.</translation>
    </message>
    <message>
        <source>Drinking enough, moving regularly and avoiding long sitting are good for the prostate.</source>
        <translation>Ausreichend trinken, regelmäßige Bewegung und das Vermeiden langen Sitzens tun der Prostata gut.</translation>
    </message>
    <message>
        <source>Lasting lack of energy or libido can be discussed with a physician.</source>
        <translation>Anhaltender Mangel an Energie oder Libido kann mit einem Arzt besprochen werden.</translation>
    </message>
    <message>
        <source>Enough sleep, exercise and stress reduction support the hormone balance.</source>
        <translation>Ausreichend Schlaf, Bewegung und Stressabbau unterstützen das hormonelle Gleichgewicht.</translation>
    </message>
    <message>
        <source>Unusual bleeding, pain or discharge should be examined by a gynaecologist.</source>
        <translation>Ungewöhnliche Blutungen, Schmerzen oder Ausfluss sollten von einem Frauenarzt untersucht werden.</translation>
    </message>
    <message>
        <source>Regular gynaecological check-ups are recommended at every age.</source>
        <translation>Regelmäßige gynäkologische Vorsorgeuntersuchungen werden in jedem Alter empfohlen.</translation>
    </message>
    <message>
        <source>Skin changes that grow, itch or bleed should be shown to a dermatologist.</source>
        <translation>Hautveränderungen, die wachsen, jucken oder bluten, sollten einem Hautarzt gezeigt werden.</translation>
    </message>
    <message>
        <source>Sun protection, enough water and gentle skin care keep the skin healthy.</source>
        <translation>Sonnenschutz, ausreichend Wasser und schonende Hautpflege halten die Haut gesund.</translation>
    </message>
    <message>
        <source>Unexplained weight change, tiredness or feeling cold or hot can be discussed with a physician.</source>
        <translation>Unerklärliche Gewichtsveränderungen, Müdigkeit oder ein Kälte- oder Hitzegefühl können mit einem Arzt besprochen werden.</translation>
    </message>
    <message>
        <source>A regular daily rhythm with enough sleep supports the hormone glands.</source>
        <translation>Ein regelmäßiger Tagesrhythmus mit ausreichend Schlaf unterstützt die Hormondrüsen.</translation>
    </message>
    <message>
        <source>Frequent infections or slow healing are worth discussing with a physician.</source>
        <translation>Häufige Infekte oder langsame Heilung sollten Sie mit einem Arzt besprechen.</translation>
    </message>
    <message>
        <source>Balanced food, sleep, exercise in fresh air and little stress support the immune system.</source>
        <translation>Ausgewogene Ernährung, Schlaf, Bewegung an der frischen Luft und wenig Stress unterstützen das Immunsystem.</translation>
    </message>
    <message>
        <source>New lumps or changes of the breast should be examined by a physician without delay.</source>
        <translation>Neue Knoten oder Veränderungen der Brust sollten unverzüglich von einem Arzt untersucht werden.</translation>
    </message>
    <message>
        <source>Monthly self-examination and the recommended screening examinations help to notice changes early.</source>
        <translation>Monatliche Selbstuntersuchung und die empfohlenen Früherkennungsuntersuchungen helfen, Veränderungen früh zu bemerken.</translation>
    </message>
    <message>
        <source>A blood test ordered by a physician can determine actual vitamin levels.</source>
        <translation>Ein vom Arzt veranlasster Bluttest kann die tatsächlichen Vitaminwerte bestimmen.</translation>
    </message>
    <message>
        <source>Fresh vegetables, fruit and whole-grain products supply most vitamins.</source>
        <translation>Frisches Gemüse, Obst und Vollkornprodukte liefern die meisten Vitamine.</translation>
    </message>
    <message>
        <source>Marked weight loss or muscle weakness should be clarified by a physician.</source>
        <translation>Deutlicher Gewichtsverlust oder Muskelschwäche sollten von einem Arzt abgeklärt werden.</translation>
    </message>
    <message>
        <source>Protein from varied sources such as legumes, dairy, fish and eggs covers the need for amino acids.</source>
        <translation>Eiweiß aus verschiedenen Quellen wie Hülsenfrüchten, Milchprodukten, Fisch und Eiern deckt den Bedarf an Aminosäuren.</translation>
    </message>
    <message>
        <source>If you are exposed to metals at work or at home, ask for a laboratory examination.</source>
        <translation>Wenn Sie bei der Arbeit oder zu Hause Metallen ausgesetzt sind, fragen Sie nach einer Laboruntersuchung.</translation>
    </message>
    <message>
        <source>Washing fruit and vegetables and avoiding old water pipes and unknown remedies reduce exposure.</source>
        <translation>Obst und Gemüse waschen sowie alte Wasserleitungen und unbekannte Heilmittel meiden verringert die Belastung.</translation>
    </message>
    <message>
        <source>Allergic reactions with breathing trouble or swelling need medical attention.</source>
        <translation>Allergische Reaktionen mit Atembeschwerden oder Schwellungen erfordern ärztliche Hilfe.</translation>
    </message>
    <message>
        <source>Avoiding known triggers and keeping living spaces aired and dust-free can ease allergies.</source>
        <translation>Bekannte Auslöser meiden und Wohnräume gelüftet und staubfrei halten kann Allergien lindern.</translation>
    </message>
    <message>
        <source>Changes in vision or eye pain should be examined by an eye specialist.</source>
        <translation>Sehveränderungen oder Augenschmerzen sollten von einem Augenarzt untersucht werden.</translation>
    </message>
    <message>
        <source>Regular breaks from screens, good lighting and enough sleep relieve the eyes.</source>
        <translation>Regelmäßige Bildschirmpausen, gute Beleuchtung und ausreichend Schlaf entlasten die Augen.</translation>
    </message>
    <message>
        <source>Snoring with breathing pauses or strong daytime sleepiness is worth discussing with a physician.</source>
        <translation>Schnarchen mit Atemaussetzern oder starke Tagesmüdigkeit sollten Sie mit einem Arzt besprechen.</translation>
    </message>
    <message>
        <source>Regular activity and a balanced diet with fewer calories from fat and sugar support the metabolism.</source>
        <translation>Regelmäßige Bewegung und eine ausgewogene Ernährung mit weniger Kalorien aus Fett und Zucker unterstützen den Stoffwechsel.</translation>
    </message>
    <message>
        <source>Questions about a child's growth are best discussed with a paediatrician.</source>
        <translation>Fragen zum Wachstum eines Kindes besprechen Sie am besten mit einem Kinderarzt.</translation>
    </message>
    <message>
        <source>Exercise, enough sleep and food rich in calcium and protein support growth.</source>
        <translation>Bewegung, ausreichend Schlaf und kalzium- und eiweißreiche Ernährung unterstützen das Wachstum.</translation>
    </message>
    <message>
        <source>Lasting tiredness should be clarified by a physician.</source>
        <translation>Anhaltende Müdigkeit sollte von einem Arzt abgeklärt werden.</translation>
    </message>
    <message>
        <source>A varied diet with whole grains, vegetables and legumes supplies these substances.</source>
        <translation>Eine abwechslungsreiche Ernährung mit Vollkorn, Gemüse und Hülsenfrüchten liefert diese Stoffe.</translation>
    </message>
    <message>
        <source>Questions about fertility are best discussed with a urologist.</source>
        <translation>Fragen zur Fruchtbarkeit besprechen Sie am besten mit einem Urologen.</translation>
    </message>
    <message>
        <source>Not smoking, little alcohol and avoiding heat at the groin support sperm quality.</source>
        <translation>Nichtrauchen, wenig Alkohol und das Vermeiden von Wärme im Leistenbereich unterstützen die Spermienqualität.</translation>
    </message>
    <message>
        <source>Fever, pain or swelling that does not go away should be examined by a physician.</source>
        <translation>Fieber, Schmerzen oder Schwellungen, die nicht abklingen, sollten von einem Arzt untersucht werden.</translation>
    </message>
    <message>
        <source>Rest during illness, enough sleep and a balanced diet help the body recover.</source>
        <translation>Ruhe während einer Erkrankung, ausreichend Schlaf und eine ausgewogene Ernährung helfen dem Körper bei der Erholung.</translation>
    </message>
    <message>
        <source>A blood lipid test by a physician gives reliable values.</source>
        <translation>Ein Blutfetttest beim Arzt liefert zuverlässige Werte.</translation>
    </message>
    <message>
        <source>Less saturated fat, more fibre and regular exercise improve blood lipids.</source>
        <translation>Weniger gesättigte Fette, mehr Ballaststoffe und regelmäßige Bewegung verbessern die Blutfette.</translation>
    </message>
    <message>
        <source>These indices describe a traditional model and are not a medical finding.</source>
        <translation>Diese Indizes beschreiben ein traditionelles Modell und sind kein medizinischer Befund.</translation>
    </message>
    <message>
        <source>Regular exercise, breathing exercises and relaxation support general well-being.</source>
        <translation>Regelmäßige Bewegung, Atemübungen und Entspannung fördern das allgemeine Wohlbefinden.</translation>
    </message>
    <message>
        <source>Dizziness, palpitations or visual disturbances should be examined by a physician.</source>
        <translation>Schwindel, Herzklopfen oder Sehstörungen sollten von einem Arzt untersucht werden.</translation>
    </message>
    <message>
        <source>Moderate endurance exercise and enough fluid support circulation.</source>
        <translation>Mäßiges Ausdauertraining und ausreichend Flüssigkeit unterstützen den Kreislauf.</translation>
    </message>
    <message>
        <source>This overview cannot replace an examination; discuss lasting complaints with a physician.</source>
        <translation>Diese Übersicht kann keine Untersuchung ersetzen; besprechen Sie anhaltende Beschwerden mit einem Arzt.</translation>
    </message>
    <message>
        <source>Healthy routines in food, movement and sleep benefit every body system.</source>
        <translation>Gesunde Gewohnheiten bei Ernährung, Bewegung und Schlaf kommen jedem Körpersystem zugute.</translation>
    </message>
    <message>
        <source>Blood in the stool or lasting changes in bowel habits need medical examination.</source>
        <translation>Blut im Stuhl oder anhaltende Veränderungen der Stuhlgewohnheiten erfordern eine ärztliche Untersuchung.</translation>
    </message>
    <message>
        <source>Fibre, enough water and daily movement keep the bowels regular.</source>
        <translation>Ballaststoffe, ausreichend Wasser und tägliche Bewegung halten die Verdauung regelmäßig.</translation>
    </message>
    <message>
        <source>A thyroid blood test by a physician gives reliable values.</source>
        <translation>Ein Schilddrüsen-Bluttest beim Arzt liefert zuverlässige Werte.</translation>
    </message>
    <message>
        <source>Iodised salt and a balanced diet provide the iodine the thyroid needs.</source>
        <translation>Jodsalz und eine ausgewogene Ernährung liefern das Jod, das die Schilddrüse braucht.</translation>
    </message>
    <message>
        <source>Questions about attention or mood are best discussed with a physician.</source>
        <translation>Fragen zu Aufmerksamkeit oder Stimmung besprechen Sie am besten mit einem Arzt.</translation>
    </message>
    <message>
        <source>Regular sleep, exercise and daylight support attention and mood.</source>
        <translation>Regelmäßiger Schlaf, Bewegung und Tageslicht fördern Aufmerksamkeit und Stimmung.</translation>
    </message>
    <message>
        <source>Marked underweight or overweight is worth discussing with a physician.</source>
        <translation>Deutliches Unter- oder Übergewicht sollten Sie mit einem Arzt besprechen.</translation>
    </message>
    <message>
        <source>A balanced diet and regular exercise help to reach a healthy body composition.</source>
        <translation>Eine ausgewogene Ernährung und regelmäßige Bewegung helfen, eine gesunde Körperzusammensetzung zu erreichen.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Page Set</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Screening station</source>
        <translation>Untersuchungsstation</translation>
    </message>
    <message>
        <source>Report values are generated by a pseudo-random generator. Not a medical device.</source>
        <translation>Die Berichtswerte werden von einem Pseudozufallsgenerator erzeugt. Kein Medizinprodukt.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Contact count</source>
        <translation>Kontaktzahl</translation>
    </message>
    <message>
        <source>Hold both</source>
        <translation>Beide silbernen</translation>
    </message>
    <message>
        <source>silver buttons</source>
        <translation>Tasten halten</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Stage %1 of 10</source>
        <translation>Stufe %1 von 10</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Personal data</source>
        <translation>Persönliche Daten</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
</context>
</TS>