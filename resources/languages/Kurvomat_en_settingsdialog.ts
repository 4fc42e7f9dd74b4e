<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CKovexRaceAnalyzer</name>
    <message>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="34"/>
        <source>&amp;Schliessen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="35"/>
        <source>E&amp;xportieren</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="41"/>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="43"/>
        <source>Schnellsten Runden</source>
        <translation>Fastest laps</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="44"/>
        <source>&lt;b&gt;Filter: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Filter: &lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="44"/>
        <source>&lt;b&gt;Rennstrecke&amp;nbsp;&lt;/b&gt;</source>
        <translation>&lt;b&gt;Raceway&amp;nbsp;&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="45"/>
        <source>&lt;b&gt;Fahrer&amp;nbsp;&lt;/b&gt;</source>
        <translation>&lt;b&gt;Driver&amp;nbsp;&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="45"/>
        <source>&lt;b&gt;Fahrzeug&amp;nbsp;&lt;/b&gt;</source>
        <translation>&lt;b&gt;Car&amp;nbsp;&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="46"/>
        <source>&lt;b&gt;Fahrspur&amp;nbsp;&lt;/b&gt;</source>
        <translation>&lt;b&gt;Slot&amp;nbsp;&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="137"/>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="150"/>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="160"/>
        <source>&lt;beliebig&gt;</source>
        <translation>&lt;any&gt;</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="141"/>
        <source>Spur %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="253"/>
        <source>Runde löschen</source>
        <translation>Delete entry</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="254"/>
        <source>Das löschen einer schnellsten Runde kann nicht rückgängig gemacht werden. Bist Du sicher?</source>
        <translation>Deletion of a fastest lap from the database can not be undone. Do you want to continue?</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="259"/>
        <source>Runde nicht gelöscht</source>
        <translation>Entry not deleted</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="260"/>
        <source>Die Runde konnte nicht aus der Datenbank gelöscht werden.</source>
        <translation>The lap could not be deleted from the database.</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="268"/>
        <source>Liste der schnellsten Runden exportieren nach ...</source>
        <translation>Export list of fastest laps to ...</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="268"/>
        <source>fastestLapList.csv</source>
        <translation>fastestLapList.csv</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="269"/>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV-File (*.csv)</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="276"/>
        <source>Export erfolgreich</source>
        <translation>export successful</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="277"/>
        <source>Die Liste der schnellsten Runden wurde in %1 gespeichert.</source>
        <translation>The list of fastest laps was saved to %1.</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="280"/>
        <source>Export fehlgeschlagen</source>
        <translation>export failed</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexRaceAnalyzer.cpp" line="281"/>
        <source>Die Liste der schnellsten Runden konnte nicht in %1 gespeichert werden.</source>
        <translation>The list of fastest laps could not be saved to %1.</translation>
    </message>
</context>
<context>
    <name>CKovexSettings</name>
    <message>
        <location filename="../../src/settings/CKovexSettings.cpp" line="21"/>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexSettings.cpp" line="22"/>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexSettings.cpp" line="30"/>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexSettings.cpp" line="31"/>
        <source>Rennstrecken</source>
        <translation>Raceways</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexSettings.cpp" line="32"/>
        <source>Fahrzeuge</source>
        <translation>Cars</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexSettings.cpp" line="33"/>
        <source>Fahrer</source>
        <translation>Drivers</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexSettings.cpp" line="34"/>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexSettings.cpp" line="35"/>
        <source>Töne</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexSettings.cpp" line="36"/>
        <source>Speichern</source>
        <translation>Storage</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexSettings.cpp" line="37"/>
        <source>Netzwerk</source>
        <translation>Network</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexSettings.cpp" line="38"/>
        <source>QR Code</source>
        <translation>QR code</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexSettings.cpp" line="73"/>
        <source>Einstellungen unvollständig</source>
        <translation>Settings incomplete</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexSettings.cpp" line="84"/>
        <source>Einstellungen nicht gespeichert</source>
        <translation>Settings not saved</translation>
    </message>
    <message>
        <location filename="../../src/settings/CKovexSettings.cpp" line="85"/>
        <source>Die Einstellungen konnten nicht gespeichert werden. Sie gelten nur bis zum Programmende.</source>
        <translation>The settings could not be saved. They apply until the program ends.</translation>
    </message>
</context>
<context>
    <name>CSettingsCarTab</name>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="19"/>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV-File (*.csv)</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="20"/>
        <source>PDF-Datei (*.pdf)</source>
        <translation>PDF-File (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="25"/>
        <source>Vorhandene Fahrzeuge:</source>
        <translation>Available cars:</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="26"/>
        <source>Gastautos anzeigen</source>
        <translation>Show guest cars</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="96"/>
        <source>Sind Sie sicher, dass Sie das Fahrzeug %1 löschen möchten?</source>
        <translation>Are you sure that you want to delete the car %1?</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="97"/>
        <source>Sind Sie sicher, dass Sie die Fahrzeuge %1 löschen möchten?</source>
        <translation>Are you sure that you want to delete the cars %1?</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="99"/>
        <source>Fahrzeug löschen</source>
        <translation>Delete car</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="114"/>
        <source>Datei mit Fahrzeugliste für Import wählen</source>
        <translation>Select file containing the car list for import</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="120"/>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="127"/>
        <source>Import fehlgeschlagen</source>
        <translation>import failed</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="120"/>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="123"/>
        <source>inkompatibles Dateiformat</source>
        <translation>incompatible file format</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="124"/>
        <source>Die ausgewählte *.csv Datei entspricht keinem bekannten Format. </source>
        <translation>The format of the *.csv file you have selected is unknown.</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="128"/>
        <source>Die Fahrzeuge konnten nicht in der Datenbank gespeichert werden. Es wurde kein Fahrzeug importiert.</source>
        <translation>The cars could not be stored in the database. No car was imported.</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="132"/>
        <source>Es wurden %1 Fahrzeuge importiert.</source>
        <translation>%1 vehicles imported.</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="135"/>
        <source>%1 Zeilen enthielten kein Fahrzeug und wurden übersprungen.</source>
        <translation>%1 lines held no car and were skipped.</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="137"/>
        <source>import erfolgreich</source>
        <translation>import successful</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="147"/>
        <source>Fahrzeugliste exportieren nach ...</source>
        <translation>export car list to ...</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="152"/>
        <source>Export erfolgreich</source>
        <translation>export successful</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="153"/>
        <source>Die Fahrzeugliste wurde in %1 gespeichert.</source>
        <translation>The car list was saved to %1.</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="155"/>
        <source>Export fehlgeschlagen</source>
        <translation>export failed</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="156"/>
        <source>Die Fahrzeugliste konnte nicht in %1 gespeichert werden.</source>
        <translation>The car list could not be saved to %1.</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="162"/>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="195"/>
        <source>QR Code Liste für Fahrzeuge erstellen ...</source>
        <translation>Generate QR code list for cars ...</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="182"/>
        <source>QR Code für Fahrzeug erstellen ...</source>
        <translation>Generate QR code for a car ...</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="206"/>
        <source>Fahrzeug nicht gespeichert</source>
        <translation>Car not stored</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsCarTab.cpp" line="207"/>
        <source>Die Änderung konnte nicht in der Datenbank gespeichert werden.</source>
        <translation>The change could not be stored in the database.</translation>
    </message>
</context>
<context>
    <name>CSettingsDisplayTab</name>
    <message>
        <location filename="../../src/settings/CSettingsDisplayTab.cpp" line="14"/>
        <source>aktuelle Position anzeigen</source>
        <translation>show current position</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDisplayTab.cpp" line="15"/>
        <source>Rundenanzahl anzeigen</source>
        <translation>Show lap number</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDisplayTab.cpp" line="16"/>
        <source>Rundenzeit anzeigen</source>
        <translation>Show lap time</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDisplayTab.cpp" line="17"/>
        <source>Beste Rundenzeit anzeigen</source>
        <translation>Show fastest lap time</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDisplayTab.cpp" line="18"/>
        <source>Rennstatus</source>
        <translation>Show status text</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDisplayTab.cpp" line="19"/>
        <source>Durchschnittliche Rundenzeit anzeigen</source>
        <translation>Show average lap time</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDisplayTab.cpp" line="20"/>
        <source>Sektorenzeiten anzeigen</source>
        <translation>Show sector times</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDisplayTab.cpp" line="22"/>
        <source>Zwischenzeiten anstelle von Sektorenzeiten anzeigen</source>
        <translation>Show intermediate lap times instead of sector times</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDisplayTab.cpp" line="23"/>
        <source>Geschwindigkeit anzeigen</source>
        <translation>Show speed</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDisplayTab.cpp" line="27"/>
        <source>Tankanzeige anzeigen</source>
        <translation>Show fuel indicator</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDisplayTab.cpp" line="29"/>
        <source>Farbe Bestzeit, Status, Tankreserve</source>
        <translation>Colour fastest lap, status, fuel reserve</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDisplayTab.cpp" line="47"/>
        <source>Standard (Spuren nebeneinander)</source>
        <translation>Side by side</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDisplayTab.cpp" line="47"/>
        <source>Tabellarisch (Spuren untereinander)</source>
        <translation>Table</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDisplayTab.cpp" line="48"/>
        <source>Spuranzeige: </source>
        <translation>Display type: </translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDisplayTab.cpp" line="50"/>
        <source>sehr groß</source>
        <translation>very big</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDisplayTab.cpp" line="50"/>
        <source>groß</source>
        <translation>big</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDisplayTab.cpp" line="50"/>
        <source>medium</source>
        <translation>medium</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDisplayTab.cpp" line="50"/>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDisplayTab.cpp" line="51"/>
        <source>Anzeigegröße: </source>
        <translation>Display size: </translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDisplayTab.cpp" line="56"/>
        <source>Farbe Slot </source>
        <translation>Colour slot </translation>
    </message>
</context>
<context>
    <name>CSettingsDriverTab</name>
    <message>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="17"/>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV-File (*.csv)</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="18"/>
        <source>PDF-Datei (*.pdf)</source>
        <translation>PDF-File (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="23"/>
        <source>Vorhandene Fahrer:</source>
        <translation>Available drivers:</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="80"/>
        <source>Sind Sie sicher, dass Sie den Fahrer %1 löschen möchten?</source>
        <translation>Are you sure that you want to delete the driver %1?</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="81"/>
        <source>Sind Sie sicher, dass Sie die Fahrer %1 löschen möchten?</source>
        <translation>Are you sure that you want to delete the drivers %1?</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="83"/>
        <source>Fahrer löschen</source>
        <translation>Delete driver</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="98"/>
        <source>Datei mit Fahrerliste für Import wählen</source>
        <translation>Select file containing the driver list for import</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="105"/>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="108"/>
        <source>Import fehlgeschlagen</source>
        <translation>import failed</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="105"/>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="109"/>
        <source>Die Fahrer konnten nicht in der Datenbank gespeichert werden. Es wurde kein Fahrer importiert.</source>
        <translation>The drivers could not be stored in the database. No driver was imported.</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="113"/>
        <source>Es wurden %1 Fahrer importiert.</source>
        <translation>%1 drivers imported.</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="116"/>
        <source>%1 Zeilen enthielten keinen Fahrer und wurden übersprungen.</source>
        <translation>%1 lines held no driver and were skipped.</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="118"/>
        <source>import erfolgreich</source>
        <translation>import successful</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="128"/>
        <source>Fahrerliste exportieren nach ...</source>
        <translation>Export driver list to ...</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="133"/>
        <source>Export erfolgreich</source>
        <translation>export successful</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="133"/>
        <source>Die Fahrerliste wurde in %1 gespeichert.</source>
        <translation>The driver list was saved to %1.</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="135"/>
        <source>Export fehlgeschlagen</source>
        <translation>export failed</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="136"/>
        <source>Die Fahrerliste konnte nicht in %1 gespeichert werden.</source>
        <translation>The driver list could not be saved to %1.</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="142"/>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="175"/>
        <source>QR Code Liste für alle Fahrer erstellen ...</source>
        <translation>Generate QR code list for all drivers ...</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="161"/>
        <source>QR Code für Fahrer erstellen ...</source>
        <translation>Generate QR code for a driver ...</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="186"/>
        <source>Fahrer nicht gespeichert</source>
        <translation>Driver not stored</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsDriverTab.cpp" line="187"/>
        <source>Die Änderung konnte nicht in der Datenbank gespeichert werden.</source>
        <translation>The change could not be stored in the database.</translation>
    </message>
</context>
<context>
    <name>CSettingsListTab</name>
    <message>
        <location filename="../../src/settings/CSettingsListTab.cpp" line="16"/>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsListTab.cpp" line="17"/>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsListTab.cpp" line="18"/>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsListTab.cpp" line="19"/>
        <location filename="../../src/settings/CSettingsListTab.cpp" line="44"/>
        <source>QR &amp;Code</source>
        <translation>QR &amp;code</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsListTab.cpp" line="20"/>
        <source>&amp;Importieren</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsListTab.cpp" line="21"/>
        <source>&amp;Exportieren</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsListTab.cpp" line="22"/>
        <source>&amp;QR Code Liste</source>
        <translation>&amp;QR code list</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsListTab.cpp" line="42"/>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsListTab.cpp" line="43"/>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsListTab.cpp" line="96"/>
        <source>QR Codes erstellt</source>
        <translation>QR codes generated</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsListTab.cpp" line="96"/>
        <source>Die QR Codes wurden in %1 gespeichert.</source>
        <translation>The QR codes were saved to %1.</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsListTab.cpp" line="98"/>
        <source>QR Codes nicht erstellt</source>
        <translation>QR codes not generated</translation>
    </message>
</context>
<context>
    <name>CSettingsNetworkTab</name>
    <message>
        <location filename="../../src/settings/CSettingsNetworkTab.cpp" line="15"/>
        <source>Netzwerkanzeigen stumm schalten</source>
        <translation>Mute network displays</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsNetworkTab.cpp" line="17"/>
        <source>Netzwerkanzeigerechner bei Programmende auf Host automatisch herunterfahren</source>
        <translation>Shutdown remote display computer when exiting this program on the host</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsNetworkTab.cpp" line="18"/>
        <source>Wartezeit vor herunterfahren des Remote Rechners:</source>
        <translation>Waiting time before shutdown of remote computer:</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsNetworkTab.cpp" line="24"/>
        <source>Diese Einstellungen sind relevant wenn der Kurvomat seine Anzeige auf einen &lt;br&gt;zweiten Rechner im Netzwerk übertragen soll.&lt;br&gt;</source>
        <translation>These settings apply when Kurvomat shows its display on a &lt;br&gt;second computer in the network.&lt;br&gt;</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsNetworkTab.cpp" line="29"/>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
</context>
<context>
    <name>CSettingsQrCodeTab</name>
    <message>
        <location filename="../../src/settings/CSettingsQrCodeTab.cpp" line="21"/>
        <source>QR Code Erkennung aktivieren</source>
        <translation>Activate QR code detection</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsQrCodeTab.cpp" line="22"/>
        <source>Kamera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsQrCodeTab.cpp" line="30"/>
        <source>Der Kurvomat unterstütz das generieren und lesen von QR Codes. Es können für alle Fahrzeuge und Fahrer&lt;br&gt;                                                      QR Codes erzeugt werden und diese dann mittels Webcam gelesen werden. Somit können alle Fahrer und Fahrzeuge&lt;br&gt;                                                      komfortable über den Code identifiziert werden und müssen nicht manuell in der Liste ausgewählt werden.&lt;br&gt;                                                      Falls diese Option aktiviert wird, erscheint neben den Auswahlboxen für Fahrer und Fahrzeug eine kleine&lt;br&gt; Schaltfläche                                                      mit einem Kamerasymbol. Hiermit kann die Codeerkennung gestartet werden.&lt;br&gt;</source>
        <translation>Kurvomat supports generating and reading QR codes. QR codes can be generated for all cars and drivers&lt;br&gt;and then read with a webcam. So every driver and car can be identified&lt;br&gt;conveniently by their code instead of being chosen from the list by hand.&lt;br&gt;When this option is on, a small button with a camera symbol appears beside the choices&lt;br&gt;for driver and car. It starts the code detection.&lt;br&gt;</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsQrCodeTab.cpp" line="66"/>
        <source>%1 (nicht angeschlossen)</source>
        <translation>%1 (not connected)</translation>
    </message>
</context>
<context>
    <name>CSettingsSoundTab</name>
    <message>
        <location filename="../../src/settings/CSettingsSoundTab.cpp" line="25"/>
        <source>Neue Bestzeit:</source>
        <translation>New fastest lap:</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsSoundTab.cpp" line="26"/>
        <source>Sound für neue Beste Runde wählen</source>
        <translation>Select sound for new fastest lap</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsSoundTab.cpp" line="27"/>
        <source>Drive Through:</source>
        <translation>Drive Through:</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsSoundTab.cpp" line="28"/>
        <source>Sound für Drive Through wählen</source>
        <translation>Select sound for drive through event</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsSoundTab.cpp" line="29"/>
        <source>Tank auf reserve:</source>
        <translation>Fuel on reserve:</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsSoundTab.cpp" line="30"/>
        <source>Sound für Tank auf reserve wählen</source>
        <translation>Select sound file for fuel level on reserve</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsSoundTab.cpp" line="31"/>
        <source>Tank leer:</source>
        <translation>Fuel empty:</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsSoundTab.cpp" line="32"/>
        <source>Sound für Tank leer wählen</source>
        <translation>Select sound file for empty fuel tank</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsSoundTab.cpp" line="33"/>
        <source>Rotes Ampellicht:</source>
        <translation>Red light:</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsSoundTab.cpp" line="34"/>
        <source>Sound für rotes Ampellicht wählen</source>
        <translation>Select sound for red light</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsSoundTab.cpp" line="35"/>
        <source>Grünes Ampellicht:</source>
        <translation>Green light:</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsSoundTab.cpp" line="36"/>
        <source>Sound für grünes Ampellicht wählen</source>
        <translation>Select sound for green light</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsSoundTab.cpp" line="37"/>
        <source>Rennende:</source>
        <translation>Race end:</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsSoundTab.cpp" line="38"/>
        <source>Sound für Rennende wählen</source>
        <translation>Select sound file for end of race</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsSoundTab.cpp" line="44"/>
        <source>Sprachausgabe nutzen</source>
        <translation>Use voice output</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsSoundTab.cpp" line="45"/>
        <source>Rundenanzahl ansagen</source>
        <translation>announce lap number</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsSoundTab.cpp" line="46"/>
        <source>Rundenzeit ansagen</source>
        <translation>announce lap time</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsSoundTab.cpp" line="47"/>
        <source>Nur neue Bestzeiten ansagen</source>
        <translation>announce only new fastest laps</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsSoundTab.cpp" line="48"/>
        <source>Sektorenzeit ansagen</source>
        <translation>announce sector time</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsSoundTab.cpp" line="65"/>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
</context>
<context>
    <name>CSettingsStorageTab</name>
    <message>
        <location filename="../../src/settings/CSettingsStorageTab.cpp" line="21"/>
        <source>beim speichern immer nach Dateiname und Zielordner fragen</source>
        <translation>always ask for filename and folder</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsStorageTab.cpp" line="22"/>
        <source>immer in folgenden Ordner speichern:</source>
        <translation>always save to this folder:</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsStorageTab.cpp" line="23"/>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsStorageTab.cpp" line="30"/>
        <source>Wählen Sie die standard Aktion beim speichern eines Rennens:</source>
        <translation>Please select the default action when saving a race:</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsStorageTab.cpp" line="40"/>
        <source>Zeitformat beim speichern</source>
        <translation>Format of time values when saving</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsStorageTab.cpp" line="44"/>
        <source>Zeiten im Format mm:ss:zzz speichern (z.B. 0:08:531)</source>
        <translation>Use mm:ss:zzz format (e.g. 00:08:531)</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsStorageTab.cpp" line="45"/>
        <source>Zeiten im Format s,zzz speichern (z.B. 8,531)</source>
        <translation>Use s,zzz format (e.g. 8,531)</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsStorageTab.cpp" line="46"/>
        <source>Zeiten im Format mm:ss,zzz speichern (z.B. 0:08,531)</source>
        <translation>Use mm:ss,zzz format (e.g. 0:08,531)</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsStorageTab.cpp" line="86"/>
        <source>Bitte wählen Sie den Ordner, in dem die Rennen gespeichert werden sollen, oder lassen Sie beim Speichern nach Dateiname und Zielordner fragen.</source>
        <translation>Please choose the folder for stored races, or have the program ask for file name and folder when saving.</translation>
    </message>
    <message>
        <location filename="../../src/settings/CSettingsStorageTab.cpp" line="94"/>
        <source>Verzeichnis wählen</source>
        <translation>Select directory</translation>
    </message>
</context>
</TS>
