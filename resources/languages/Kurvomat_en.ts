<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CCarEditorConfigDlg</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Konfiguration des Fahrzeug Editor</source>
        <translation>Car editor configuration</translation>
    </message>
    <message>
        <source>Freifeld %1</source>
        <translation>free field %1</translation>
    </message>
</context>
<context>
    <name>CCarEditorDlg</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Editor &amp;konfigurieren</source>
        <translation>Configure &amp;editor</translation>
    </message>
    <message>
        <source>Fahrzeug Editor</source>
        <translation>Car editor</translation>
    </message>
    <message>
        <source>Fahrzeug Name</source>
        <translation>Slotcar name</translation>
    </message>
    <message>
        <source>Hersteller Original</source>
        <translation>Manufacturer original</translation>
    </message>
    <message>
        <source>Typenbezeichnung Original</source>
        <translation>Type original</translation>
    </message>
    <message>
        <source>Startnummer</source>
        <translation>Startnumber</translation>
    </message>
    <message>
        <source>Fahrzeug Maßstab 1/</source>
        <translation>Scale 1/</translation>
    </message>
    <message>
        <source>Fahrzeug Klasse</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Hersteller des Modell</source>
        <translation>Manufacturer slotcar</translation>
    </message>
    <message>
        <source>Fahrzeug Chassis</source>
        <translation>Chassis</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Tankgröße</source>
        <translation>fuel tank size</translation>
    </message>
    <message>
        <source>Reservelevel</source>
        <translation>Reservetank level</translation>
    </message>
    <message>
        <source>Min. Verbrauch</source>
        <translation>Min. fuel consumption</translation>
    </message>
    <message>
        <source>Max. Verbrauch</source>
        <translation>Max. fuel consumption</translation>
    </message>
    <message>
        <source>gefahrene Strecke (cm)</source>
        <translation>Distance driven (cm)</translation>
    </message>
    <message>
        <source>z.B. Porsche</source>
        <translation>e.g. Porsche</translation>
    </message>
    <message>
        <source>z.B. 917k</source>
        <translation>e.g. 917k</translation>
    </message>
    <message>
        <source>z.B. Carrera</source>
        <translation>e.g. Carrera</translation>
    </message>
    <message>
        <source>z.B. Carrera D124</source>
        <translation>e.g. Carrera D124</translation>
    </message>
    <message>
        <source>sehr schnell</source>
        <translation>very fast</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>langsam</source>
        <translation>slow</translation>
    </message>
    <message>
        <source>sehr langsam</source>
        <translation>very slow</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Gastauto</source>
        <translation>Guest car</translation>
    </message>
</context>
<context>
    <name>CCarList</name>
    <message>
        <source>Hersteller Original</source>
        <translation>Manufacturer original</translation>
    </message>
    <message>
        <source>Typ Original</source>
        <translation>Type original</translation>
    </message>
    <message>
        <source>Startnummer</source>
        <translation>Start number</translation>
    </message>
    <message>
        <source>Hersteller Model</source>
        <translation>Manufacturer model</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Chassis</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Max. Verbrauch</source>
        <translation>Max. fuel consumption</translation>
    </message>
    <message>
        <source>Min. Verbrauch</source>
        <translation>Min. fuel consumption</translation>
    </message>
    <message>
        <source>gefahrene Strecke (cm)</source>
        <translation>Distance driven (cm)</translation>
    </message>
    <message>
        <source>Freifeld 0</source>
        <translation>Free field 0</translation>
    </message>
    <message>
        <source>Freifeld 1</source>
        <translation>Free field 1</translation>
    </message>
    <message>
        <source>Freifeld 2</source>
        <translation>Free field 2</translation>
    </message>
    <message>
        <source>Freifeld 3</source>
        <translation>Free field 3</translation>
    </message>
    <message>
        <source>Freifeld 4</source>
        <translation>Free field 4</translation>
    </message>
    <message>
        <source>Freifeld 5</source>
        <translation>Free field 5</translation>
    </message>
    <message>
        <source>Freifeld 6</source>
        <translation>Free field 6</translation>
    </message>
    <message>
        <source>Freifeld 7</source>
        <translation>Free field 7</translation>
    </message>
    <message>
        <source>Freifeld 8</source>
        <translation>Free field 8</translation>
    </message>
    <message>
        <source>Freifeld 9</source>
        <translation>Free field 9</translation>
    </message>
    <message>
        <source>Gastfahrzeug</source>
        <translation>Guest car</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Maßstab (1/X)</source>
        <translation>Scale (1/X)</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Tankgröße</source>
        <translation>Tank size</translation>
    </message>
    <message>
        <source>Reserveanzeige</source>
        <translation>Reserve level</translation>
    </message>
</context>
<context>
    <name>CClientShutdown</name>
    <message>
        <source>System herunterfahren</source>
        <translation>Shutdown</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Sofort herunterfahren</source>
        <translation>Shutdown immediately</translation>
    </message>
    <message>
        <source>Vorgang fortsetzen?</source>
        <translation>Continue shutdown?</translation>
    </message>
    <message>
        <source>Das System wird in %1 Sekunden heruntergefahren</source>
        <translation>The system will be shut down in %1 seconds</translation>
    </message>
    <message>
        <source>Das System konnte nicht heruntergefahren werden: %1</source>
        <translation>The system could not be shut down: %1</translation>
    </message>
</context>
<context>
    <name>CCsvWriter</name>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>CDatabase</name>
    <message>
        <source>Die Datenbank %1 kann nicht geöffnet werden: %2</source>
        <translation>The database %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Von der Datenbank %1 konnte keine vollständige Sicherungskopie angelegt werden; sie wurde nicht auf den aktuellen Stand gebracht.</source>
        <translation>No complete backup copy of the database %1 could be made; it has not been brought up to date.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 konnte nicht auf den aktuellen Stand gebracht werden und ist unverändert.</source>
        <translation>The database %1 could not be brought up to date and is unchanged.</translation>
    </message>
    <message>
        <source>Die Tabellen der Datenbank %1 konnten nicht angelegt werden.</source>
        <translation>The tables of the database %1 could not be created.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 kann nicht gelesen werden, vielleicht hat ein anderes Programm sie gesperrt: %2</source>
        <translation>The database %1 cannot be read; another program may have locked it: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine lesbare Datenbank: %2</source>
        <translation>The file %1 is not a readable database: %2</translation>
    </message>
</context>
<context>
    <name>CDriverEditorDlg</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Fahrer Editor</source>
        <translation>Driver editor</translation>
    </message>
    <message>
        <source>Fahrer Name: </source>
        <translation>Driver name: </translation>
    </message>
</context>
<context>
    <name>CDriverList</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Fahrer Name</source>
        <translation>Driver name</translation>
    </message>
</context>
<context>
    <name>CEndConditionLapLimit</name>
    <message>
        <source>Ende nach %1 Runden</source>
        <translation>End after %1 laps</translation>
    </message>
    <message>
        <source> auf allen Spuren</source>
        <translation> on all slots</translation>
    </message>
</context>
<context>
    <name>CEndConditionNone</name>
    <message>
        <source>Keine Endebedingung</source>
        <translation>No end condition</translation>
    </message>
</context>
<context>
    <name>CEndConditionTimeLimit</name>
    <message>
        <source>Ende nach %1 Sekunden</source>
        <translation>End after %1 seconds</translation>
    </message>
</context>
<context>
    <name>CFastestLapList</name>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Fahrer</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Fahrzeug</source>
        <translation>Car</translation>
    </message>
    <message>
        <source>Spur</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Rennstrecke</source>
        <translation>Raceway</translation>
    </message>
    <message>
        <source>Bestzeit</source>
        <translation>Fastest laptime</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>carId</source>
        <translation>carId</translation>
    </message>
    <message>
        <source>driverId</source>
        <translation>driverId</translation>
    </message>
    <message>
        <source>racewayId</source>
        <translation>racewayId</translation>
    </message>
    <message>
        <source>trackId</source>
        <translation>trackId</translation>
    </message>
    <message>
        <source>time</source>
        <translation>time</translation>
    </message>
    <message>
        <source>(gelöscht)</source>
        <translation>(deleted)</translation>
    </message>
</context>
<context>
    <name>CInfoFrame</name>
    <message>
        <source> Renninformationen </source>
        <translation>Race information</translation>
    </message>
    <message>
        <source>Rennstrecke: </source>
        <translation>Raceway: </translation>
    </message>
    <message>
        <source>Startbedingung: </source>
        <translation>Start condition: </translation>
    </message>
    <message>
        <source>Endebedingung: </source>
        <translation>End condition: </translation>
    </message>
    <message>
        <source>Siegbedingung: </source>
        <translation>Winning condition: </translation>
    </message>
    <message>
        <source>Renndauer: </source>
        <translation>Duration: </translation>
    </message>
    <message>
        <source>fliegender Start</source>
        <translation>running start</translation>
    </message>
    <message>
        <source>Start in </source>
        <translation>start in </translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>keine Endebedingung</source>
        <translation>no end condition</translation>
    </message>
    <message>
        <source>Zeitlimit </source>
        <translation>Timelimit </translation>
    </message>
    <message>
        <source>Ende nach </source>
        <translation>End after </translation>
    </message>
    <message>
        <source> Runden</source>
        <translation> laps</translation>
    </message>
    <message>
        <source>Keine Siegbedingung</source>
        <translation>No winning condition</translation>
    </message>
    <message>
        <source>die meisten Runden</source>
        <translation>most laps driven</translation>
    </message>
    <message>
        <source>die schnellste Runde</source>
        <translation>fastest laptime</translation>
    </message>
    <message>
        <source>die beste Durchschnittszeit</source>
        <translation>fastest average laptime</translation>
    </message>
    <message>
        <source>die Zielzeit möglichst genau erreicht</source>
        <translation>closest to the target time</translation>
    </message>
    <message>
        <source>die Durchschnittszeit möglichst nahe an Zielzeit</source>
        <translation>average laptime closest to the target time</translation>
    </message>
    <message>
        <source>die konsistentesten Rundenzeiten</source>
        <translation>most consistent laptimes</translation>
    </message>
</context>
<context>
    <name>CKovexMain</name>
    <message>
        <source>Die Datenbank %1 ist nicht benutzbar: %2
Fahrzeuge, Fahrer, Rennstrecken und Rennen können weder gelesen noch gespeichert werden.</source>
        <translation>The database %1 cannot be used: %2
Cars, drivers, raceways and races can be neither read nor stored.</translation>
    </message>
    <message>
        <source>Datenbank nicht benutzbar: %1</source>
        <translation>Database not usable: %1</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
</context>
<context>
    <name>CKovexMainDialog</name>
    <message>
        <source>Die Spuren passen auch in der kleinsten Anzeigegröße nicht auf den Bildschirm: die Anzeige lässt sich verschieben.</source>
        <translation>The lanes do not fit the screen even at the smallest display size: scroll to see them all.</translation>
    </message>
    <message>
        <source>Die gewählte Anzeigegröße passt nicht auf den Bildschirm: die Spuren werden kleiner gezeigt.</source>
        <translation>The chosen display size does not fit the screen: the lanes are shown smaller.</translation>
    </message>
    <message>
        <source>Vel&apos;s Kurvomat</source>
        <translation>Vel&apos;s lap counter</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Ein Rennen starten oder anhalten</source>
        <translation>Start or stop a race</translation>
    </message>
    <message>
        <source>Rennen &amp;pausieren</source>
        <translation>&amp;Pause race</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Ein laufendes Rennen pausieren</source>
        <translation>Pause the ongoing race</translation>
    </message>
    <message>
        <source>&amp;Wettkampf erstellen</source>
        <translation>&amp;create tournament</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Ein Wettkampf Rennen anlegen und konfigurieren</source>
        <translation>create and configure a tournament</translation>
    </message>
    <message>
        <source>Ctrl+ALT+S</source>
        <translation>Ctrl+ALT+T</translation>
    </message>
    <message>
        <source>Den Wettkampf starten oder anhalten</source>
        <translation>start or stop the tournament</translation>
    </message>
    <message>
        <source>Wettkampf speichern</source>
        <translation>save tournament</translation>
    </message>
    <message>
        <source>Ctrl+ALT+E</source>
        <translation>Ctrl+ALT+E</translation>
    </message>
    <message>
        <source>Den aktuellen Wettkampf abspeichern</source>
        <translation>save the current tournament status</translation>
    </message>
    <message>
        <source>Rennen sp&amp;eichern</source>
        <translation>Stor&amp;e race</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Das abgeschlossene Rennen abspeichern</source>
        <translation>Store the finished race</translation>
    </message>
    <message>
        <source>&amp;Zusammenfassung anzeigen</source>
        <translation>Show summar&amp;y</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Daten des abgeschlossenen Rennens anzeigen</source>
        <translation>Show the data of the last race</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>Race sett&amp;ings</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Einstellungen für ein Rennen vornehmen</source>
        <translation>Configure settings for a race</translation>
    </message>
    <message>
        <source>&amp;Grundeinstellungen</source>
        <translation>Settin&amp;gs</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Grundeinstellungen vornehmen</source>
        <translation>Configure program settings</translation>
    </message>
    <message>
        <source>&amp;Anzeige schnellste Runden</source>
        <translation>Show &amp;fastest laps</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Anschauen von schnellsten Runden</source>
        <translation>Show a dialog with the fastest lap times stored</translation>
    </message>
    <message>
        <source>Simulator Modus</source>
        <translation>Simulator mo&amp;de</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Schaltet den Simulator Modus an/aus</source>
        <translation>Switch the emulator mode on and off</translation>
    </message>
    <message>
        <source>Client &amp;herunterfahren</source>
        <translation>S&amp;hutdown client</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Über Netzwerk verbundenen Anzeige Client herunterfahren</source>
        <translation>Shut down the display clients connected to this host via network</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Kurvomat beenden</source>
        <translation>Exit this lap counter program</translation>
    </message>
    <message>
        <source>&amp;Über</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Infos über diesen Kurvomat</source>
        <translation>Show about dialog for this program</translation>
    </message>
    <message>
        <source>Spur &amp;%1</source>
        <translation>Slot &amp;%1</translation>
    </message>
    <message>
        <source>Spannungsversorgung Spur %1 schalten</source>
        <translation>Switch power supply for slot %1</translation>
    </message>
    <message>
        <source>Alle Spuren an</source>
        <translation>All slots on</translation>
    </message>
    <message>
        <source>Spannungsversorgung alle Spuren an</source>
        <translation>Power supply for all slots on</translation>
    </message>
    <message>
        <source>Alle Spuren aus</source>
        <translation>All slots off</translation>
    </message>
    <message>
        <source>Spannungsversorgung alle Spuren aus</source>
        <translation>Power supply for all slots off</translation>
    </message>
    <message>
        <source>&amp;Rennen</source>
        <translation>&amp;Race</translation>
    </message>
    <message>
        <source>&amp;Wettkampf</source>
        <translation>&amp;Tournament</translation>
    </message>
    <message>
        <source>Spurstr&amp;om</source>
        <translation>Slo&amp;t power</translation>
    </message>
    <message>
        <source>&amp;Programm</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Rennen beenden</source>
        <translation>stop race</translation>
    </message>
    <message>
        <source>Wettkampf anhalten</source>
        <translation>stop tournament</translation>
    </message>
    <message>
        <source>Rennen &amp;starten</source>
        <translation>&amp;start race</translation>
    </message>
    <message>
        <source>Wettkampf starten</source>
        <translation>start tournament</translation>
    </message>
    <message>
        <source>&amp;Pausiertes Rennen fortsetzen</source>
        <translation>Continue &amp;paused race</translation>
    </message>
    <message>
        <source>Programm beenden?</source>
        <translation>Exit program?</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie das Programm beenden möchten?</source>
        <translation>Are you sure that you want to exit the program?</translation>
    </message>
    <message>
        <source>Spur &amp;%1 %2</source>
        <translation>Switch slot &amp;%1 %2</translation>
    </message>
    <message>
        <source>ausschalten</source>
        <translation>off</translation>
    </message>
    <message>
        <source>einschalten</source>
        <translation>on</translation>
    </message>
    <message>
        <source>Training beendet</source>
        <translation>Training finished</translation>
    </message>
    <message>
        <source>Rennen abbrechen</source>
        <translation>abort race</translation>
    </message>
    <message>
        <source>Der Trainingslauf ist beendet. Möchtest Du ihn wiederholen oder mit dem Rennen fortfahren?</source>
        <translation>The training is finished. Do you want to repeat the training or do you want to continue with the race?</translation>
    </message>
    <message>
        <source>Qualifying beendet</source>
        <translation>Qualifying finished</translation>
    </message>
    <message>
        <source>Das Qualifying ist beendet. Möchtest Du es wiederholen oder mit dem Rennen fortfahren?</source>
        <translation>The qualifying is finished. Do you want to repeat the qualifying or do you want to continue with the race?</translation>
    </message>
    <message>
        <source>Rennen beendet</source>
        <translation>Race finished</translation>
    </message>
    <message>
        <source>Das Rennen ist beendet. Möchtest Du es wiederholen?</source>
        <translation>The race is finished. Do you want to repeat it?</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Rennen speichern als ...</source>
        <translation>Save race as ...</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV-File (*.csv)</translation>
    </message>
    <message>
        <source>Bedienungsanleitung.pdf</source>
        <translation>UserManual.pdf</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Über den Kurvomat&lt;/h1&gt;&lt;hr&gt;</source>
        <translation>&lt;h1&gt;About this lap counter&lt;/h1&gt;&lt;hr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Version:&lt;/b&gt; %1&lt;br&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Version:&lt;/b&gt; %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Autor:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Author:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Weitere Informationen:&lt;/b&gt; %1&lt;/p&gt;</source>
        <translation>&lt;b&gt;More information:&lt;/b&gt; %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Eine ausführliche Bedienungsanleitung finden Sie in der Datei &lt;a href=&quot;%1&quot; style=&quot;color: #FF9933&quot;&gt;Bedienungsanleitung.pdf&lt;/a&gt;, welche diesem Programm beiliegt&lt;/p&gt;</source>
        <translation>&lt;p&gt;A comprehensive manual can be found in the file &lt;a href=&quot;%1&quot; style=&quot;color: #FF9933&quot;&gt;UserManual.pdf&lt;/a&gt; which should come with this program.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Die Bedienungsanleitung (%1) liegt diesem Programm nicht bei.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The user manual (%1) does not come with this program.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Diese Software basiert auf dem Qt Framework in der Version %1. Nähere Informationen dazu finden Sie unter %2. Die Qt Bibliotheken werden auf Basis der %3 verwendet.&lt;/p&gt;</source>
        <translation>&lt;p&gt;This software is based on the Qt framework version %1. Please find further information at %2. The Qt libraries are used based on the %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LGPL Lizenz</source>
        <translation>LGPL licence</translation>
    </message>
    <message>
        <source>&lt;p&gt;Zur QR Code Erstellung und Erkennung wird die Bibliothek zxing-cpp verwendet. Diese steht unter der %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;For generating and reading QR codes the library zxing-cpp is used. It is available under the %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Apache Lizenz</source>
        <translation>Apache licence</translation>
    </message>
    <message>
        <source>&lt;p&gt;Die Anbindung der Rennbahn-Hardware (Parallelport, IO-Warrior, Carrera Control Unit, RaceControl, Light &amp;amp; Time) ist eine eigene Umsetzung dieses Programms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The raceway hardware (parallel port, IO-Warrior, Carrera Control Unit, RaceControl, Light &amp;amp; Time) is driven by this program&apos;s own code.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Über den Kurvomat</source>
        <translation>About this lap counter</translation>
    </message>
    <message>
        <source>Bedienungsanleitung</source>
        <translation>User manual</translation>
    </message>
    <message>
        <source>Die Datei %1 wurde nicht gefunden.</source>
        <translation>The file %1 was not found.</translation>
    </message>
</context>
<context>
    <name>CKovexNetworkClient</name>
    <message>
        <source>Keine Serveradresse angegeben: &quot;%1&quot;</source>
        <translation>No server address given: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Ungültiger Port in der Serveradresse &quot;%1&quot;: erlaubt sind 1 bis 65535.</source>
        <translation>Invalid port in the server address &quot;%1&quot;: 1 to 65535 are allowed.</translation>
    </message>
    <message>
        <source>Verbindungsanfrage wurde von der Gegenstelle abgelehnt. Stellen Sie sicher, dass der Server läuft und die Verbindungseinstellungen korrekt sind.</source>
        <translation>Connection request denied by the host. Please ensure that the host is running and that the connection settings are correct.</translation>
    </message>
    <message>
        <source>Verbindung wurde unterbrochen.</source>
        <translation>Connection interrupted.</translation>
    </message>
    <message>
        <source>Server nicht gefunden. Bitte überprüfen Sie die angegebene Adresse und den Port.</source>
        <translation>Host not found. Please check the host address and the port setting.</translation>
    </message>
    <message>
        <source>Nicht Verbunden!</source>
        <translation>Not connected!</translation>
    </message>
    <message>
        <source>suche Host Namen ...</source>
        <translation>looking up the host name ...</translation>
    </message>
    <message>
        <source>suche Verbindung zum Server ...</source>
        <translation>connecting to the server ...</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Verbindung wird beendet ...</source>
        <translation>closing the connection ...</translation>
    </message>
</context>
<context>
    <name>CKovexNetworkServer</name>
    <message>
        <source>Anzeigeserver kann nicht auf Port %1 lauschen: %2</source>
        <translation>The display server cannot listen on port %1: %2</translation>
    </message>
    <message>
        <source>Ein Datensatz für die Anzeige ist zu groß und wurde nicht gesendet.</source>
        <translation>A record for the display is too large and was not sent.</translation>
    </message>
</context>
<context>
    <name>CKovexPortSimulator</name>
    <message>
        <source>Slot &amp;</source>
        <translation>Slot &amp;</translation>
    </message>
    <message>
        <source>Alle Slots</source>
        <translation>All slots</translation>
    </message>
    <message>
        <source>Sektor2 Slot &amp;</source>
        <translation>Sector 2 slot &amp;</translation>
    </message>
    <message>
        <source>Alle Sektor 2</source>
        <translation>All sector 2</translation>
    </message>
    <message>
        <source>Sektor3 Slot &amp;</source>
        <translation>Sector 3 slot &amp;</translation>
    </message>
    <message>
        <source>Alle Sektor 3</source>
        <translation>All sector 3</translation>
    </message>
    <message>
        <source>Ende Slot &amp;</source>
        <translation>End slot &amp;</translation>
    </message>
    <message>
        <source>Alle Slots Ende</source>
        <translation>All slot end sensors</translation>
    </message>
    <message>
        <source>Tanken &amp;</source>
        <translation>Refuel &amp;</translation>
    </message>
    <message>
        <source>Alle auftanken</source>
        <translation>Refuel all</translation>
    </message>
    <message>
        <source>Tanken Ende &amp;</source>
        <translation>Refuel end &amp;</translation>
    </message>
    <message>
        <source>Alle auftanken beenden</source>
        <translation>End refuel all</translation>
    </message>
    <message>
        <source>Chaostaste</source>
        <translation>Chaosbutton</translation>
    </message>
</context>
<context>
    <name>CKovexRaceAnalyzer</name>
    <message>
        <source>&amp;Schliessen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>E&amp;xportieren</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Schnellsten Runden</source>
        <translation>Fastest laps</translation>
    </message>
    <message>
        <source>&lt;b&gt;Filter: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Filter: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rennstrecke&amp;nbsp;&lt;/b&gt;</source>
        <translation>&lt;b&gt;Raceway&amp;nbsp;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fahrer&amp;nbsp;&lt;/b&gt;</source>
        <translation>&lt;b&gt;Driver&amp;nbsp;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fahrzeug&amp;nbsp;&lt;/b&gt;</source>
        <translation>&lt;b&gt;Car&amp;nbsp;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fahrspur&amp;nbsp;&lt;/b&gt;</source>
        <translation>&lt;b&gt;Slot&amp;nbsp;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;beliebig&gt;</source>
        <translation>&lt;any&gt;</translation>
    </message>
    <message>
        <source>Spur %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Runde löschen</source>
        <translation>Delete entry</translation>
    </message>
    <message>
        <source>Das löschen einer schnellsten Runde kann nicht rückgängig gemacht werden. Bist Du sicher?</source>
        <translation>Deletion of a fastest lap from the database can not be undone. Do you want to continue?</translation>
    </message>
    <message>
        <source>Runde nicht gelöscht</source>
        <translation>Entry not deleted</translation>
    </message>
    <message>
        <source>Die Runde konnte nicht aus der Datenbank gelöscht werden.</source>
        <translation>The lap could not be deleted from the database.</translation>
    </message>
    <message>
        <source>Liste der schnellsten Runden exportieren nach ...</source>
        <translation>Export list of fastest laps to ...</translation>
    </message>
    <message>
        <source>fastestLapList.csv</source>
        <translation>fastestLapList.csv</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV-File (*.csv)</translation>
    </message>
    <message>
        <source>Export erfolgreich</source>
        <translation>export successful</translation>
    </message>
    <message>
        <source>Die Liste der schnellsten Runden wurde in %1 gespeichert.</source>
        <translation>The list of fastest laps was saved to %1.</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen</source>
        <translation>export failed</translation>
    </message>
    <message>
        <source>Die Liste der schnellsten Runden konnte nicht in %1 gespeichert werden.</source>
        <translation>The list of fastest laps could not be saved to %1.</translation>
    </message>
</context>
<context>
    <name>CKovexRaceSettings</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Standard laden</source>
        <translation>&amp;Load defaults</translation>
    </message>
    <message>
        <source>&amp;Exportiern</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>Diese Einstellungen als Standardeinstellungen speichern</source>
        <translation>Store these settings as default</translation>
    </message>
    <message>
        <source>Renneinstellungen</source>
        <translation>Race settings</translation>
    </message>
    <message>
        <source>Start/Ende</source>
        <translation>Start/End</translation>
    </message>
    <message>
        <source>Training/Qualifying</source>
        <translation>Training/Qualifying</translation>
    </message>
    <message>
        <source>Tankfunktion</source>
        <translation>Fuel settings</translation>
    </message>
    <message>
        <source>Signalsteuerung</source>
        <translation>Signals</translation>
    </message>
    <message>
        <source>Datenerfassung</source>
        <translation>Data collection</translation>
    </message>
    <message>
        <source>Die Standardeinstellungen konnten nicht gespeichert werden. Die Einstellungen gelten nur für dieses Rennen.</source>
        <translation>The default settings could not be stored. The settings apply to this race only.</translation>
    </message>
    <message>
        <source>Renneinstellungen exportieren ...</source>
        <translation>Export race settings ...</translation>
    </message>
    <message>
        <source>Renneinstellungen (*.rsf)</source>
        <translation>Race settings (*.rsf)</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>Renneinstellungen importieren ...</source>
        <translation>Import race settings ...</translation>
    </message>
    <message>
        <source>Einige Werte der Datei %1 sind nicht lesbar, für sie gelten die Standardwerte: %2</source>
        <translation>Some values of the file %1 cannot be read; their defaults apply: %2</translation>
    </message>
</context>
<context>
    <name>CKovexSettings</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Rennstrecken</source>
        <translation>Raceways</translation>
    </message>
    <message>
        <source>Fahrzeuge</source>
        <translation>Cars</translation>
    </message>
    <message>
        <source>Fahrer</source>
        <translation>Drivers</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Töne</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>Einstellungen unvollständig</source>
        <translation>Settings incomplete</translation>
    </message>
    <message>
        <source>Einstellungen nicht gespeichert</source>
        <translation>Settings not saved</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden. Sie gelten nur bis zum Programmende.</source>
        <translation>The settings could not be saved. They apply until the program ends.</translation>
    </message>
</context>
<context>
    <name>CKovexTournament</name>
    <message>
        <source>Wettkampfkonfiguration</source>
        <translation>Tournament configuration</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Teilnehmer</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Wähle hier die generellen Wettkampfparameter.</source>
        <translation>Choose the general tournament parameters here.</translation>
    </message>
    <message>
        <source>Wettkampfmodus</source>
        <translation>Tournament mode</translation>
    </message>
    <message>
        <source>Jeder Fahrer fährt jede Spur einmal</source>
        <translation>Every driver drives every lane once</translation>
    </message>
    <message>
        <source>Jeder Fahrer fährt einmal ein Rennen</source>
        <translation>Every driver drives one race</translation>
    </message>
    <message>
        <source>Renneinstellungen</source>
        <translation>Race settings</translation>
    </message>
    <message>
        <source>Die hier gewählten Renneinstellungen sind für alle Läufe dieses Wettkampfes gültig.</source>
        <translation>The race settings chosen here apply to every heat of this tournament.</translation>
    </message>
    <message>
        <source>Konfiguriere hier die Rennteilnehmer.</source>
        <translation>Configure the race participants here.</translation>
    </message>
    <message>
        <source>neuen Fahrer anlegen</source>
        <translation>new driver</translation>
    </message>
    <message>
        <source>neues Fahrzeug anlegen</source>
        <translation>new car</translation>
    </message>
    <message>
        <source>Teilnehmer hinzufügen</source>
        <translation>add participant</translation>
    </message>
    <message>
        <source>Gastautos anzeigen</source>
        <translation>Show guest cars</translation>
    </message>
    <message>
        <source>Teilnehmer unvollständig</source>
        <translation>Incomplete participant</translation>
    </message>
    <message>
        <source>Für Teilnehmer %1 ist kein Fahrer oder kein Fahrzeug gewählt. Wähle für jeden Teilnehmer einen Fahrer und ein Fahrzeug.</source>
        <translation>Participant %1 has no driver or no car chosen. Choose a driver and a car for every participant.</translation>
    </message>
    <message>
        <source>Laufenden Wettkampf abbrechen?</source>
        <translation>Abort the running tournament?</translation>
    </message>
    <message>
        <source>Ein Wettkampf wurde gestartet, aber noch nicht beendet. Wenn die Konfiguration während eines noch nicht beendeten Wettkampfes geändert wird, wird der Wettkampf abgebrochen. &lt;b&gt;Dabei gehen alle bisherigen Rennen verloren.&lt;/b&gt; Dieser Vorgang kann nicht rückgängig gemacht werden. &lt;p&gt;Willst Du wirklich den laufenden Wettkampf abbrechen und mit den aktuellen Einstellungen einen neuen starten?&lt;/p&gt;</source>
        <translation>A tournament has been started but not finished yet. Changing the configuration of an unfinished tournament aborts the tournament. &lt;b&gt;All races run so far are lost.&lt;/b&gt; This cannot be undone. &lt;p&gt;Do you really want to abort the running tournament and start a new one with the current settings?&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CPortOutputWidget</name>
    <message>
        <source>invers</source>
        <translation>invert</translation>
    </message>
</context>
<context>
    <name>CPortStatusWidget</name>
    <message>
        <source>Ermitteln</source>
        <translation>Detect</translation>
    </message>
</context>
<context>
    <name>CQrCodeGenerator</name>
    <message>
        <source>Die PDF-Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>The PDF file &quot;%1&quot; could not be written.</translation>
    </message>
</context>
<context>
    <name>CQrCodeReaderDialog</name>
    <message>
        <source>QR-Code lesen</source>
        <translation>Read QR code</translation>
    </message>
    <message>
        <source>Halten Sie den QR-Code vor die Kamera. Esc bricht ab.</source>
        <translation>Hold the QR code in front of the camera. Esc cancels.</translation>
    </message>
    <message>
        <source>Die konfigurierte Kamera konnte nicht gefunden werden.</source>
        <translation>The camera you configured could not be found.</translation>
    </message>
    <message>
        <source>Auf die Kamera konnte nicht zugegriffen werden.</source>
        <translation>No access to the camera.</translation>
    </message>
    <message>
        <source>Kamera Problem</source>
        <translation>Camera issue</translation>
    </message>
</context>
<context>
    <name>CQrFramePreview</name>
    <message>
        <source>Die Kamera wird gestartet …</source>
        <translation>Starting the camera …</translation>
    </message>
</context>
<context>
    <name>CQualifyingEndConditionLapLimit</name>
    <message>
        <source>Qualifying endet nach %1 Runden</source>
        <translation>Qualifying ends after %1 laps</translation>
    </message>
    <message>
        <source> auf allen Spuren</source>
        <translation> on all slots</translation>
    </message>
</context>
<context>
    <name>CQualifyingEndConditionNone</name>
    <message>
        <source>Kein Qualifying</source>
        <translation>No qualifying</translation>
    </message>
</context>
<context>
    <name>CQualifyingEndConditionTimeLimit</name>
    <message>
        <source>Qualifying endet nach %1 Sekunden</source>
        <translation>Qualifying ends after %1 seconds</translation>
    </message>
</context>
<context>
    <name>CQualifyingStartNoCondition</name>
    <message>
        <source>fliegender Start</source>
        <translation>running start</translation>
    </message>
</context>
<context>
    <name>CQualifyingWinningConditionFastestLap</name>
    <message>
        <source>Die schnellste Runde war die %1. Runde von %2 mit einer Zeit von %3.</source>
        <translation>The fastest lap was %1 of %2 with a time of %3.</translation>
    </message>
    <message>
        <source>Kein Sieger</source>
        <translation>No winner</translation>
    </message>
    <message>
        <source>schnellste Runde</source>
        <translation>fastest lap</translation>
    </message>
</context>
<context>
    <name>CQualifyingWinningConditionNone</name>
    <message>
        <source>Qualifying beendet</source>
        <translation>Qualifying finished</translation>
    </message>
    <message>
        <source>Keine Siegbedingung</source>
        <translation>No winning condition</translation>
    </message>
</context>
<context>
    <name>CRaceDataCaptureTab</name>
    <message>
        <source>Fahrzeugbezogene Datenerfassung</source>
        <translation>Car related data collection</translation>
    </message>
    <message>
        <source>gefahrene Strecke je Fahrzeug erfassen</source>
        <translation>register the distance driven per car</translation>
    </message>
    <message>
        <source>schnellste Rundenzeit erfassen</source>
        <translation>register the fastest lap times</translation>
    </message>
</context>
<context>
    <name>CRaceFuelTab</name>
    <message>
        <source>Beim Nachtanken wird jeweils im oben angegebenen Zeitinterval die ebenfalls oben angegebene Menge nachgefüllt. Z.B. bei einem Zeitinterval von 100ms und einer Füllmenge von 10 würde es 1s dauern bis ein komplett leerer Tank der Größe 100 wieder voll wäre.</source>
        <translation>During the refueling the above mentioned amount is filled per above mentioned time interval. E.g. with a time interval of 100ms and an amount of fuel filled per interval of 10 it would take 1s until an completely empty fueltank of the size 100 would have been filled up.</translation>
    </message>
    <message>
        <source>Der Verbrauch pro Runde wird zwischen dem minimalen Verbrauch bei Rundenzeiten größer oder gleich der oben angegebenen min. Verbrauchszeit und dem maximalen Verbrauch bei oben angegebener max. Verbrauchszeit anhand der tatsächlich gefahrenen Rundenzeit linear interpoliert. Z.B. würde bei den Einstellungen eines Verbrauchs von 1,0 bei 8s Rundenzeit (min. Verbrauch) und 2,0 bei 6s Rundenzeit (max. Verbrauch) bei einer tatsächlich gefahrenene Rundenzeit von 7s ein Verbrauch von 1,5 vom Tankinhalt abgezogen werden.</source>
        <translation>The fuel consumption gets linear interpolated based on the real lap time between the minimum fuel usage at a lap time greater or equal to the lap time for minimal fuel usage and the maximum fuel usage at the lap time for maximum fuel usage. For example a fuel usage of 1.0 at 8s lap time (minimum fuel usage) and 2.0 at 6s lap time (maximum fuel usage) would lead to a consumption of 1.5 for a lap time of 7s.</translation>
    </message>
    <message>
        <source>Tankfunktion</source>
        <translation>Fuel settings</translation>
    </message>
    <message>
        <source>Keine Tankfunktion oder Tankfunktion durch Control Unit gesteuert</source>
        <translation>No fuel simulation or fuel simulation managed by Control Unit</translation>
    </message>
    <message>
        <source>Fahrzeugspezifische Tankeinstellungen verwenden</source>
        <translation>use car specific fuel settings</translation>
    </message>
    <message>
        <source>Tankeinstellungen für alle gleich</source>
        <translation>use same fuel settings for all</translation>
    </message>
    <message>
        <source>Tankeinstellungen</source>
        <translation>Fuel tank settings</translation>
    </message>
    <message>
        <source>Zeitintervall beim Tanken (im Format s:zzz): </source>
        <translation>Time interval for refueling (format s:zzz): </translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Füllmenge pro Zeitintervall beim Tanken: </source>
        <translation>Amout of fuel filled per time interval: </translation>
    </message>
    <message>
        <source>Rundenzeit für minimalen Verbrauch (im Format mm:ss:zzz): </source>
        <translation>Lap time for minimum fuel usage (format mm:ss:zzz): </translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Rundenzeit für maximalen Verbrauch (im Format mm:ss:zzz): </source>
        <translation>Lap time for maximum fuel usage (format mm:ss:zzz): </translation>
    </message>
    <message>
        <source>Minimaler Verbrauch pro Runde: </source>
        <translation>Minimum fuel usage per round: </translation>
    </message>
    <message>
        <source>Maximaler Verbrauch pro Runde: </source>
        <translation>Maximum fuel usage per round: </translation>
    </message>
    <message>
        <source>Größe des Tanks: </source>
        <translation>Fueltank size: </translation>
    </message>
    <message>
        <source>Warnschwelle Tankreserve: </source>
        <translation>Reserve fuel warning level: </translation>
    </message>
    <message>
        <source>Reaktion bei leerem Tank</source>
        <translation>Reaction on empty fueltank</translation>
    </message>
    <message>
        <source>Runden nicht zählen</source>
        <translation>don&apos;t count laps</translation>
    </message>
    <message>
        <source>Spurabschaltung</source>
        <translation>Switch off slot power</translation>
    </message>
    <message>
        <source>Zeitstrafe pro Runde: </source>
        <translation>time penalty per round: </translation>
    </message>
    <message>
        <source>Stottern mit Frequenz: </source>
        <translation>stuttering with frequency: </translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>%1Hz</source>
        <translation>%1Hz</translation>
    </message>
</context>
<context>
    <name>CRaceList</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>settings</translation>
    </message>
    <message>
        <source>Spur</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Fahrer</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Fahrzeug</source>
        <translation>Car</translation>
    </message>
    <message>
        <source>Runde</source>
        <translation>Lap</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Sektor 1</source>
        <translation>Sector 1</translation>
    </message>
    <message>
        <source>Sektor 2</source>
        <translation>Sector 2</translation>
    </message>
    <message>
        <source>Sektor 3</source>
        <translation>Sector 3</translation>
    </message>
</context>
<context>
    <name>CRaceLogic</name>
    <message>
        <source>Training wurde beendet</source>
        <translation>Training ended</translation>
    </message>
    <message>
        <source>Qualifying wurde beendet</source>
        <translation>Qualifying ended</translation>
    </message>
    <message>
        <source>Rennen wurde abgeschlossen</source>
        <translation>Race is completed</translation>
    </message>
    <message>
        <source>Rennen wurde abgebrochen</source>
        <translation>Race was aborted</translation>
    </message>
    <message>
        <source>Rennen wurde beendet</source>
        <translation>Race is finished</translation>
    </message>
    <message>
        <source>Die gefahrene Strecke des Autos %1 konnte nicht gespeichert werden</source>
        <translation>The distance driven by the car %1 could not be stored</translation>
    </message>
    <message>
        <source>Die schnellste Runde auf Spur %1 konnte nicht gespeichert werden</source>
        <translation>The fastest lap on lane %1 could not be stored</translation>
    </message>
    <message>
        <source>Es gibt kein Rennen zum Speichern</source>
        <translation>There is no race to store</translation>
    </message>
    <message>
        <source>Das Rennen wurde in der Datenbank gespeichert</source>
        <translation>The race was stored in the database</translation>
    </message>
    <message>
        <source>Das Rennen konnte nicht in der Datenbank gespeichert werden</source>
        <translation>The race could not be stored in the database</translation>
    </message>
    <message>
        <source>Das Rennen wurde in %1 gespeichert</source>
        <translation>The race was stored in %1</translation>
    </message>
    <message>
        <source>Das Rennen konnte nicht in %1 gespeichert werden</source>
        <translation>The race could not be stored in %1</translation>
    </message>
    <message>
        <source>Verbindung zur Control Unit wiederhergestellt</source>
        <translation>Connection to the Control Unit restored</translation>
    </message>
    <message>
        <source>Verbindung zur Control Unit verloren</source>
        <translation>Connection to the Control Unit lost</translation>
    </message>
    <message>
        <source>Verbindung zum AT2560 wiederhergestellt</source>
        <translation>Connection to the AT2560 restored</translation>
    </message>
    <message>
        <source>Verbindung zum AT2560 verloren</source>
        <translation>Connection to the AT2560 lost</translation>
    </message>
    <message>
        <source>Verbindung zu den RaceControl-Boxen wiederhergestellt</source>
        <translation>Connection to the RaceControl boxes restored</translation>
    </message>
    <message>
        <source>Verbindung zu den RaceControl-Boxen verloren</source>
        <translation>Connection to the RaceControl boxes lost</translation>
    </message>
    <message>
        <source>Verbindung zur Schnittstelle wiederhergestellt</source>
        <translation>Connection to the interface restored</translation>
    </message>
    <message>
        <source>Verbindung zur Schnittstelle verloren</source>
        <translation>Connection to the interface lost</translation>
    </message>
    <message>
        <source>Treiber der Parallelschnittstelle nicht gefunden</source>
        <translation>Parallel port driver not found</translation>
    </message>
    <message>
        <source>Keine Berechtigung für die Parallelschnittstelle</source>
        <translation>No permission to use the parallel port</translation>
    </message>
    <message>
        <source>Keine Parallelschnittstelle an der eingestellten Adresse</source>
        <translation>No parallel port at the configured address</translation>
    </message>
    <message>
        <source>IO-Warrior-Bibliothek nicht gefunden</source>
        <translation>IO-Warrior library not found</translation>
    </message>
    <message>
        <source>Kein IO-Warrior gefunden</source>
        <translation>No IO-Warrior found</translation>
    </message>
    <message>
        <source>Die Control Unit antwortet nicht</source>
        <translation>The Control Unit does not answer</translation>
    </message>
    <message>
        <source>Schnittstelle der Control Unit lässt sich nicht öffnen</source>
        <translation>The Control Unit&apos;s port cannot be opened</translation>
    </message>
    <message>
        <source>Das AT2560 meldet sich nicht</source>
        <translation>The AT2560 does not identify itself</translation>
    </message>
    <message>
        <source>Schnittstelle des AT2560 lässt sich nicht öffnen</source>
        <translation>The AT2560&apos;s port cannot be opened</translation>
    </message>
    <message>
        <source>RaceControl-Bibliothek nicht gefunden</source>
        <translation>RaceControl library not found</translation>
    </message>
    <message>
        <source>Schnittstelle der RaceControl-Boxen lässt sich nicht öffnen</source>
        <translation>The RaceControl boxes&apos; port cannot be opened</translation>
    </message>
    <message>
        <source>Schnittstelle nicht verfügbar</source>
        <translation>Interface not available</translation>
    </message>
</context>
<context>
    <name>CRaceSettings</name>
    <message>
        <source>Die Datei %1 ist zu groß für Renneinstellungen.</source>
        <translation>The file %1 is too large for race settings.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 enthält Werte, die in keiner Renneinstellungsdatei stehen (%2), und wird nicht geladen.</source>
        <translation>The file %1 holds values that no race-settings file holds (%2) and is not loaded.</translation>
    </message>
</context>
<context>
    <name>CRaceSignalsTab</name>
    <message>
        <source>Signalsteuerung</source>
        <translation>Signals</translation>
    </message>
    <message>
        <source>Ampel auf rot schalten bei Rennende</source>
        <translation>switch start lights to red when the race is ended</translation>
    </message>
    <message>
        <source>Rennende Signal auch während Chaosphase schalten</source>
        <translation>Trigger the race finished signal also during chaos phase</translation>
    </message>
    <message>
        <source>Nach Chaos mit Startbedingung starten</source>
        <translation>Use start condition to restart after chaos</translation>
    </message>
    <message>
        <source>Bahnstromabschaltung</source>
        <translation>Track power</translation>
    </message>
    <message>
        <source>Bahnstrom angeschaltet lassen bei Rennende</source>
        <translation>Leave track power on after race has ended</translation>
    </message>
</context>
<context>
    <name>CRaceStartDlg</name>
    <message>
        <source>Wettkampf Rennen</source>
        <translation>Tournament race</translation>
    </message>
    <message>
        <source>Rennen &amp;Starten</source>
        <translation>&amp;Start race</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Name des Rennens: </source>
        <translation>Race name: </translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Namen für das Rennen ein. Das
Rennen wird unter diesem Namen abgespeichert.</source>
        <translation>Please select a name for the race. The race will be stored with that name.</translation>
    </message>
</context>
<context>
    <name>CRaceStartEndTab</name>
    <message>
        <source>Startbedingung</source>
        <translation>Start condition</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Start in </source>
        <translation>Start in </translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>ms warten bevor die Ampel von Rot auf Grün umschaltet</source>
        <translation>ms wait time before the start lights switch from red to green</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Endebedingung</source>
        <translation>End condition</translation>
    </message>
    <message>
        <source>Ende nach </source>
        <translation>End after </translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>Runden</source>
        <translation>laps</translation>
    </message>
    <message>
        <source>auf allen Spuren</source>
        <translation>on all slots</translation>
    </message>
    <message>
        <source>bei erreichen der max. Runden Spurzähler anhalten</source>
        <translation>stop counting when max. number of laps is reached</translation>
    </message>
    <message>
        <source>Runden abwärts zählen</source>
        <translation>Count down</translation>
    </message>
    <message>
        <source>Siegbedingung</source>
        <translation>Winning condition</translation>
    </message>
    <message>
        <source>die meisten gefahrenen Runden</source>
        <translation>the most laps</translation>
    </message>
    <message>
        <source>die schnellste Runde</source>
        <translation>the fastest lap</translation>
    </message>
    <message>
        <source>die beste Durchschnittszeit</source>
        <translation>the best average lap time</translation>
    </message>
    <message>
        <source>eine Rundenzeit möglichst nahe der Zielzeit</source>
        <translation>a lap time closest to the target time</translation>
    </message>
    <message>
        <source>die Durchschnittszeit möglichst nahe der Zielzeit</source>
        <translation>average lap time closest to the target time</translation>
    </message>
    <message>
        <source>die konsistentesten Rundenzeiten, ignoriere die schlechtesten </source>
        <translation>most consistent lap times, ignoring the worst </translation>
    </message>
    <message>
        <source>Zielzeit verwenden</source>
        <translation>use target time</translation>
    </message>
    <message>
        <source>verwendete Zielzeit (im Format mm:ss:zzz): </source>
        <translation>target time (format mm:ss:zzz): </translation>
    </message>
</context>
<context>
    <name>CRaceStartNoCondition</name>
    <message>
        <source>fliegender Start</source>
        <translation>running start</translation>
    </message>
</context>
<context>
    <name>CRaceStartTimer</name>
    <message>
        <source>Start nach %1 Minuten</source>
        <translation>Start after %1 minutes</translation>
    </message>
</context>
<context>
    <name>CRaceStoreDlg</name>
    <message>
        <source>Rennen speichern</source>
        <translation>Save race</translation>
    </message>
    <message>
        <source>Rennen &amp;speichern</source>
        <translation>&amp;Save race</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Als CSV Datei Speichern</source>
        <translation>Save as CSV-file</translation>
    </message>
    <message>
        <source>In Datenbank Speichern</source>
        <translation>Save into database</translation>
    </message>
    <message>
        <source>Name des Rennens: </source>
        <translation>Race name: </translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Namen für das Rennen ein. Das
Rennen wird unter diesem Namen abgespeichert.</source>
        <translation>Please select a name for the race. The race will be stored with that name.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>CRaceSummaryDialog</name>
    <message>
        <source>Ergebnisübersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Als &amp;CSV-Datei speichern</source>
        <translation>Save as &amp;CSV-file</translation>
    </message>
    <message>
        <source>&amp;Schliessen</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>CRaceToCsvWriter</name>
    <message>
        <source>Rennstrecke:</source>
        <translation>Rennstrecke:</translation>
    </message>
    <message>
        <source>Startbedingung:</source>
        <translation>Startbedingung:</translation>
    </message>
    <message>
        <source>Endebedingung:</source>
        <translation>Endebedingung:</translation>
    </message>
    <message>
        <source>Siegbedingung:</source>
        <translation>Siegbedingung:</translation>
    </message>
    <message>
        <source>Startzeit:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>Renndauer:</source>
        <translation>Renndauer:</translation>
    </message>
    <message>
        <source>Fahrername:</source>
        <translation>Fahrername:</translation>
    </message>
    <message>
        <source>Fahrzeug:</source>
        <translation>Fahrzeug:</translation>
    </message>
    <message>
        <source>Durchschnittszeit:</source>
        <translation>Durchschnittszeit:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Rundenzeiten:</source>
        <translation>Rundenzeiten:</translation>
    </message>
    <message>
        <source>Sieger</source>
        <translation>Sieger</translation>
    </message>
    <message>
        <source>Rundenzeit</source>
        <translation>Rundenzeit</translation>
    </message>
    <message>
        <source>Sektor 1</source>
        <translation>Sektor 1</translation>
    </message>
    <message>
        <source>Sektor 2</source>
        <translation>Sektor 2</translation>
    </message>
    <message>
        <source>Sektor 3</source>
        <translation>Sektor 3</translation>
    </message>
</context>
<context>
    <name>CRaceTrainingTab</name>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Kein Training</source>
        <translation>No training</translation>
    </message>
    <message>
        <source>Training Dauer </source>
        <translation>Training duration </translation>
    </message>
    <message>
        <source>Training endet nach </source>
        <translation>Training ends after </translation>
    </message>
    <message>
        <source>Qualifying</source>
        <translation>Qualifying</translation>
    </message>
    <message>
        <source>Kein Qualifying</source>
        <translation>No qualifying</translation>
    </message>
    <message>
        <source>Qualifying Dauer </source>
        <translation>Qualifying duration </translation>
    </message>
    <message>
        <source>Qualifying endet nach </source>
        <translation>Qualifying ends after </translation>
    </message>
    <message>
        <source>Beim Qualifying darf jeder Fahrer die vorgegebene Anzahl Runden oder die vorgegebene Zeit nutzen um eine möglichst schnelle Rundenzeit zu erreichen. Die Startaufstellung für das Rennen wird dann gemäß der im Qualifying erreichten schnellsten Rundenzeiten festgelegt.</source>
        <translation>During the qualifying each driver can drive the given number of rounds or the given duration trying to achieve a particularly fast lap time. The start position is then determined by how fast the lap times were.</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Runden</source>
        <translation>laps</translation>
    </message>
</context>
<context>
    <name>CRacewayList</name>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Slots</translation>
    </message>
</context>
<context>
    <name>CRacewayTab</name>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Benutzen</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Ben&amp;utzen</source>
        <translation>&amp;Use</translation>
    </message>
    <message>
        <source>Die aktuell ausgewählte Strecke ist mit &quot;x&quot; markiert.</source>
        <translation>The currently selected raceway is marked with &quot;x&quot;.</translation>
    </message>
    <message>
        <source>Vorhandene Strecken:</source>
        <translation>Available raceways:</translation>
    </message>
    <message>
        <source>Rennstrecken</source>
        <translation>Raceways</translation>
    </message>
    <message>
        <source>Die Rennstrecke %1 konnte nicht gespeichert werden.</source>
        <translation>The raceway %1 could not be stored.</translation>
    </message>
    <message>
        <source>Die Änderungen an der Rennstrecke %1 konnten nicht gespeichert werden.</source>
        <translation>The changes to the raceway %1 could not be stored.</translation>
    </message>
    <message>
        <source>Rennstrecke löschen</source>
        <translation>Delete raceway</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie die Rennstrecke %1 löschen möchten?</source>
        <translation>Are you sure that you want to delete the raceway %1?</translation>
    </message>
    <message>
        <source>Die Rennstrecke %1 konnte nicht gelöscht werden.</source>
        <translation>The raceway %1 could not be deleted.</translation>
    </message>
</context>
<context>
    <name>CRacewayWizard</name>
    <message>
        <source>Rennstrecken Wizard</source>
        <translation>Raceway wizard</translation>
    </message>
    <message>
        <source>Für diesen Sensor ist kein Pin gewählt.</source>
        <translation>No pin is chosen for this sensor.</translation>
    </message>
    <message>
        <source>Der Zustand wurde nicht mit &quot;Ermitteln&quot; bestimmt.</source>
        <translation>The state was not determined with &quot;Detect&quot;.</translation>
    </message>
    <message>
        <source>Der Zustand gleicht dem Zustand &quot;offen&quot;: der Sensor wäre nie aktiv.</source>
        <translation>The state equals the &quot;open&quot; state: the sensor would never be active.</translation>
    </message>
    <message>
        <source>Derselbe Pin ist schon einem anderen Sensor zugeordnet.</source>
        <translation>The same pin is already assigned to another sensor.</translation>
    </message>
    <message>
        <source>Derselbe Zustand ist schon für einen anderen Sensor ermittelt.</source>
        <translation>The same state was already detected for another sensor.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Ein falsch zugeordneter Sensor zählt Runden auf der falschen Spur. Trotzdem fortfahren?</source>
        <translation>&lt;br&gt;&lt;br&gt;A wrongly assigned sensor counts laps on the wrong lane. Continue anyway?</translation>
    </message>
    <message>
        <source>Es wurde kein Zustand gelesen: %1&lt;br&gt;&lt;br&gt;Der bisherige Wert bleibt erhalten.</source>
        <translation>No state was read: %1&lt;br&gt;&lt;br&gt;The previous value is kept.</translation>
    </message>
    <message>
        <source>Der Treiber der Hardware Schnittstelle wurde nicht gefunden.</source>
        <translation>The driver of the hardware interface was not found.</translation>
    </message>
    <message>
        <source>An der eingestellten Port Adresse gibt es keinen Parallel Port.</source>
        <translation>There is no parallel port at the port address set.</translation>
    </message>
    <message>
        <source>Die Hardware Schnittstelle wurde nicht gefunden.</source>
        <translation>The hardware interface was not found.</translation>
    </message>
    <message>
        <source>Der Parallel Port an der eingestellten Port Adresse darf nicht benutzt werden.</source>
        <translation>The parallel port at the port address set may not be used.</translation>
    </message>
    <message>
        <source>Die Hardware Schnittstelle ist nicht verbunden: keine serielle Schnittstelle konnte geöffnet werden.</source>
        <translation>The hardware interface is not connected: no serial port could be opened.</translation>
    </message>
    <message>
        <source>Die Hardware hat noch keinen Sensor gemeldet. Lösen Sie den Sensor aus und drücken Sie dann &quot;Ermitteln&quot;.</source>
        <translation>The hardware has not reported any sensor yet. Trigger the sensor, then press &quot;Detect&quot;.</translation>
    </message>
</context>
<context>
    <name>CRwWizardAvailableFeaturesPage</name>
    <message>
        <source>&lt;b&gt;Zusatzfunktionen&lt;/b&gt;</source>
        <translation>&lt;b&gt;Additional features&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Bitte auswählen welche Zusatzfunktionen an der Bahn vorhanden sind und angesteuert werden sollen.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Please select the additional features that your raceway has and that shall be controlled.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Chaostaste vorhanden</source>
        <translation>Chaos button available</translation>
    </message>
    <message>
        <source>Externes Signal für Chaosphase vorhanden</source>
        <translation>External signal for chaos phase available</translation>
    </message>
    <message>
        <source>Externes Signal für Rennende vorhanden</source>
        <translation>External signal for race end available</translation>
    </message>
    <message>
        <source>Bahnstromabschaltung vorhanden</source>
        <translation>Track power switching available</translation>
    </message>
    <message>
        <source>Externe Startampel vorhanden</source>
        <translation>External start lights available</translation>
    </message>
    <message>
        <source>Separate Start- und Zielsensoren (z.B. Dragstrip oder Bergrennstrecke)</source>
        <translation>Separate start and finish sensors (e.g. drag strip or hill climb)</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Die ganze Bahn wird als ein Sektor betrachtet der zwischen Start und Ziel liegt.</source>
        <translation>The whole track is one sector between start and finish.</translation>
    </message>
    <message>
        <source>Ein Sektorsensor (zwei Sektoren)</source>
        <translation>One sector sensor (two sectors)</translation>
    </message>
    <message>
        <source>Die Bahn ist in zwei Sektoren unterteilt.&lt;br&gt;Sektor 1: Start -&gt; Sektorsensor&lt;br&gt;Sektor 2: Sektorsensor -&gt; Ziel</source>
        <translation>The track is divided into two sectors.&lt;br&gt;Sector 1: start -&gt; sector sensor&lt;br&gt;Sector 2: sector sensor -&gt; finish</translation>
    </message>
    <message>
        <source>Zwei Sektorsensoren (drei Sektoren)</source>
        <translation>Two sector sensors (three sectors)</translation>
    </message>
    <message>
        <source>Die Bahn ist in drei Sektoren unterteilt.&lt;br&gt;Sektor 1: Start -&gt; Sektorsensor 1&lt;br&gt;Sektor 2: Sektorsensor 1 -&gt; Sektorsensor 2&lt;br&gt;Sektor 3: Sektorsensor 2 -&gt; Ziel</source>
        <translation>The track is divided into three sectors.&lt;br&gt;Sector 1: start -&gt; sector sensor 1&lt;br&gt;Sector 2: sector sensor 1 -&gt; sector sensor 2&lt;br&gt;Sector 3: sector sensor 2 -&gt; finish</translation>
    </message>
    <message>
        <source>ein Tanksensor</source>
        <translation>one fuel sensor</translation>
    </message>
    <message>
        <source>Zone mit Start/Ziel als Beginsensor und Endesensor</source>
        <translation>Zone with start/finish as begin sensor and an end sensor</translation>
    </message>
    <message>
        <source>Zone mit Beginsensor und Start/Ziel als Endesensor</source>
        <translation>Zone with a begin sensor and start/finish as end sensor</translation>
    </message>
    <message>
        <source>Zone mit Begin- und Endesensor</source>
        <translation>Zone with begin and end sensor</translation>
    </message>
    <message>
        <source>Die Bahn hat keine separaten Sensoren für die Tankfunktion.&lt;BR&gt; In diesem Fall kann die Tankfunktion nur mit dem Start/Ziel Sensor genutzt werden.</source>
        <translation>The raceway has no separate sensors for refuelling.&lt;BR&gt; Refuelling can then only use the start/finish sensor.</translation>
    </message>
    <message>
        <source>Die Bahn besitzt einen separaten Tanksensor je Spur.&lt;BR&gt; Solange der Sensor aktiv ist wird getankt. Wird der Sensor inaktiv endet der Tankvorgang.</source>
        <translation>The raceway has a separate fuel sensor per lane.&lt;BR&gt; The car refuels while the sensor is active and stops when it becomes inactive.</translation>
    </message>
    <message>
        <source>Jede Spur hat eine Tankzone nach dem Start/Ziel Sensor.&lt;BR&gt; Der Tankvorgang startet wenn der Start/Ziel Sensor detektiert wurde und endet, wenn der Endesensor detektiert wurde.</source>
        <translation>Each lane has a fuel zone after the start/finish sensor.&lt;BR&gt; Refuelling starts when the start/finish sensor is detected and ends when the end sensor is detected.</translation>
    </message>
    <message>
        <source>Jede Spur hat eine Tankzone vor dem Start/Ziel Sensor.&lt;BR&gt; Der Tankvorgang startet wenn der Beginsensor detektiert wurde und endet, wenn der Start/Ziel Sensor detektiert wurde.</source>
        <translation>Each lane has a fuel zone before the start/finish sensor.&lt;BR&gt; Refuelling starts when the begin sensor is detected and ends when the start/finish sensor is detected.</translation>
    </message>
    <message>
        <source>Jede Spur hat eine Tankzone mit separaten Sensoren für den Begin und das Ende der Zone.&lt;BR&gt; Der Tankvorgang startet wenn der Beginsensor detektiert wurde und endet, wenn der Endesensor detektiert wurde.</source>
        <translation>Each lane has a fuel zone with separate sensors for its begin and its end.&lt;BR&gt; Refuelling starts when the begin sensor is detected and ends when the end sensor is detected.</translation>
    </message>
    <message>
        <source>Sektorensensoren je Spur:</source>
        <translation>Sector sensors per lane:</translation>
    </message>
    <message>
        <source>Tanksensoren je Spur:</source>
        <translation>Fuel sensors per lane:</translation>
    </message>
</context>
<context>
    <name>CRwWizardChaosButtonPage</name>
    <message>
        <source>&lt;b&gt;Zustand &quot;Chaostaste gedrückt&quot; eingeben&lt;/b&gt;</source>
        <translation>&lt;b&gt;Configure &quot;chaos button pressed&quot; state&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte halten Sie jetzt die Chaostaste gedrückt und drücken Sie die Schaltfläche &quot;Ermitteln&quot;.</source>
        <translation>Please hold the chaos button pressed now and press the button &quot;Detect&quot;.</translation>
    </message>
    <message>
        <source>Zustand &quot;Chaostaste gedrückt&quot;:</source>
        <translation>State &quot;chaos button pressed&quot;:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem Light &amp; Time AT2560 an dem die Chaostaste angeschlossen ist.</source>
        <translation>Please select the input of your Light &amp; Time AT2560 that the chaos button is connected to.</translation>
    </message>
    <message>
        <source>Pin für Chaostaste:</source>
        <translation>Pin of the chaos button:</translation>
    </message>
</context>
<context>
    <name>CRwWizardChaosPhaseOutputPage</name>
    <message>
        <source>&lt;b&gt;Portpin für &quot;Signal während Chaosphase&quot; angeben&lt;/b&gt;</source>
        <translation>&lt;b&gt;Enter the port pin for signal &quot;chaos phase active&quot;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Anschluß über den eine aktive Chaosphase signalisiert werden soll. </source>
        <translation>Please select the pin that signals an active chaos phase. </translation>
    </message>
    <message>
        <source>Signal(e) während Chaosphase:</source>
        <translation>Signal(s) during chaos phase:</translation>
    </message>
</context>
<context>
    <name>CRwWizardDebounceTimePage</name>
    <message>
        <source>&lt;b&gt;Minimale Rundenzeit angeben&lt;/b&gt;</source>
        <translation>&lt;b&gt;Configure minimum lap time&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Bitte geben Sie die minimal mögliche Rundenzeit in ms an. Rundenzeiten die kleiner sind werden als Fehlmessung interpretiert und verworfen.&lt;/p&gt;&lt;p&gt;Der Wert sollte deutlich unter der bisherigen schnellsten Runde mit dem schnellsten Fahrzeug gewählt werden. Sind z.B. bisher bestenfalls Zeiten knapp über 6s gefahren worden, wären 5000ms ein guter Wert.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Please enter the shortest possible lap time in ms. Shorter lap times are taken as false readings and dropped.&lt;/p&gt;&lt;p&gt;Choose a value well below the fastest lap so far with the fastest car. If, for example, the best times so far were just over 6 s, 5000 ms would be a good value.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Minimale gültige Rundenzeit:</source>
        <translation>Minimum valid lap time:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>CRwWizardEndSensorPage</name>
    <message>
        <source>&lt;b&gt;Rundenende Sensor Spur %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Lap end sensor lane %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte aktivieren Sie jetzt den Sensor der das Rundenende für die Spur %1 erkennen soll und drücken Sie die Schaltfläche &quot;Ermitteln&quot;.</source>
        <translation>Please activate the sensor that detects the end of a lap on lane %1 now and press the button &quot;Detect&quot;.</translation>
    </message>
    <message>
        <source>Zustand &quot;Rundenende Spur %1 aktiviert&quot;:</source>
        <translation>State &quot;lap end lane %1 activated&quot;:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem Light &amp; Time AT2560 der das Rundenende für die Spur %1 erkennen soll.</source>
        <translation>Please select the input of your Light &amp; Time AT2560 that detects the end of a lap on lane %1.</translation>
    </message>
    <message>
        <source>Pin für Rundenende Spur %1:</source>
        <translation>Pin of lap end lane %1:</translation>
    </message>
</context>
<context>
    <name>CRwWizardFinishPage</name>
    <message>
        <source>&lt;b&gt;Fertigstellen&lt;/b&gt;</source>
        <translation>&lt;b&gt;Finish&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Sie haben nun alle erforderlichen Daten zum erstellen einer neuen Rennstrecke eingegeben. Drücken Sie jetzt &quot;Fertigstellen&quot; um die Rennstrecke mit den von Ihnen gemachten Einstellungen zu speichern.</source>
        <translation>You have now entered all the data the raceway needs. Press &quot;Finish&quot; to store the raceway with your settings.</translation>
    </message>
</context>
<context>
    <name>CRwWizardFuelFinishedSensorPage</name>
    <message>
        <source>&lt;b&gt;Endesensor Tankzone Spur %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Fuel zone end sensor lane %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte aktivieren Sie jetzt den Sensor der das Ende der Tankzone für die Spur %1 darstellt und drücken Sie die Schaltfläche &quot;Ermitteln&quot;.</source>
        <translation>Please activate the sensor at the end of the fuel zone of lane %1 now and press the button &quot;Detect&quot;.</translation>
    </message>
    <message>
        <source>Zustand &quot;Ende Tankzone Spur %1 aktiviert&quot;:</source>
        <translation>State &quot;end of fuel zone lane %1 activated&quot;:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem Light &amp; Time AT2560 der das Ende der Tankzone für die Spur %1 detektiert.</source>
        <translation>Please select the input of your Light &amp; Time AT2560 that detects the end of the fuel zone of lane %1.</translation>
    </message>
    <message>
        <source>Pin für Ende Tankzone Spur %1:</source>
        <translation>Pin of fuel zone end lane %1:</translation>
    </message>
</context>
<context>
    <name>CRwWizardFuelSensorPage</name>
    <message>
        <source>&lt;b&gt;Tanksensor Spur %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Fuel sensor lane %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte aktivieren Sie jetzt den Tanksensor für die Spur %1 und drücken Sie die Schaltfläche &quot;Ermitteln&quot;.</source>
        <translation>Please activate the fuel sensor of lane %1 now and press the button &quot;Detect&quot;.</translation>
    </message>
    <message>
        <source>Zustand &quot;Tanksensor Spur %1 aktiviert&quot;:</source>
        <translation>State &quot;fuel sensor lane %1 activated&quot;:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem Light &amp; Time AT2560 an dem der Tanksensor für Spur %1 angeschlossen ist.</source>
        <translation>Please select the input of your Light &amp; Time AT2560 that the fuel sensor of lane %1 is connected to.</translation>
    </message>
    <message>
        <source>Pin für Tanksensor Spur %1:</source>
        <translation>Pin of fuel sensor lane %1:</translation>
    </message>
</context>
<context>
    <name>CRwWizardIoInterfacePage</name>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hardware Interface konfigurieren&lt;/b&gt;</source>
        <translation>&lt;b&gt;Configure hardware interface&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte wählen Sie die Hardware Schnittstelle über welche Ihre Bahn mit dem Computer verbunden ist und geben Sie ggf. die notwendigen Konfigurationsdaten an.</source>
        <translation>Please select the hardware interface that you use to connect your raceway to your computer and configure it.</translation>
    </message>
    <message>
        <source>Parallel Port</source>
        <translation>Parallel Port</translation>
    </message>
    <message>
        <source>IO-Warrior24</source>
        <translation>IO-Warrior24</translation>
    </message>
    <message>
        <source>IO-Warrior40</source>
        <translation>IO-Warrior40</translation>
    </message>
    <message>
        <source>Carrera CU</source>
        <translation>Carrera CU</translation>
    </message>
    <message>
        <source>IO-Warrior56</source>
        <translation>IO-Warrior56</translation>
    </message>
    <message>
        <source>IO-Warrior28</source>
        <translation>IO-Warrior28</translation>
    </message>
    <message>
        <source>IO-Warrior100</source>
        <translation>IO-Warrior100</translation>
    </message>
    <message>
        <source>L&amp;T AT2560</source>
        <translation>L&amp;T AT2560</translation>
    </message>
    <message>
        <source>RaceControl</source>
        <translation>RaceControl</translation>
    </message>
    <message>
        <source>Es werden bis zu vier RaceControl Geräte unterstützt. &lt;br&gt;Bitte wählen Sie die seriellen Schnittstellen für Ihre RaceControl &lt;br&gt;Hardware. Starten Sie mit dem ersten Gerät. Für die nicht &lt;br&gt;vorhandenen Geräte wählen Sie bitte &quot;---&quot; aus.</source>
        <translation>Up to four RaceControl devices are supported. &lt;br&gt;Please select the serial ports of your RaceControl &lt;br&gt;hardware, starting with the first device. For devices &lt;br&gt;you do not have, select &quot;---&quot;.</translation>
    </message>
    <message>
        <source>Zur Verbindung mit einer Carrera Control Unit wird ein&lt;br&gt;Datenkabel benötigt, welches die Verbindung mittels&lt;br&gt;serieller Schnittstelle herstellt.</source>
        <translation>A Carrera Control Unit is connected with a&lt;br&gt;data cable that makes the connection through&lt;br&gt;a serial port.</translation>
    </message>
    <message>
        <source>Serielle Schnittstelle</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>Die Light &amp; Time AT2560 Hardware wird&lt;br&gt;über eine virtuelle serielle Schnittstelle&lt;br&gt;verbunden.</source>
        <translation>The Light &amp; Time AT2560 hardware is&lt;br&gt;connected through a virtual serial&lt;br&gt;port.</translation>
    </message>
    <message>
        <source>Hardware Schnittstelle:</source>
        <translation>Hardware interface:</translation>
    </message>
    <message>
        <source>Port Adresse:</source>
        <translation>Port address:</translation>
    </message>
    <message>
        <source>0x378</source>
        <translation>0x378</translation>
    </message>
    <message>
        <source>Data Register</source>
        <translation>data register</translation>
    </message>
    <message>
        <source>Status Register</source>
        <translation>status register</translation>
    </message>
    <message>
        <source>Control Register</source>
        <translation>control register</translation>
    </message>
    <message>
        <source>Register für Sensoren:</source>
        <translation>Register for sensors:</translation>
    </message>
    <message>
        <source>Register für Ausgänge:</source>
        <translation>Register for outputs:</translation>
    </message>
    <message>
        <source>Die Port Adresse finden Sie über den Gerätemanager im Reiter Ressourcen in den Eigenschaften des Parallel Ports. &lt;br&gt;Der Parallel Port wird über drei Register angesteuert. Alle relevanten Port Pins sind in diesen drei Registern repräsentiert. Die Zuordnung ist folgende:&lt;ul&gt;&lt;li&gt;Data Register - Pin 2 bis Pin 9&lt;/li&gt;&lt;li&gt;Status Register - Pin 10 bis Pin 13 und Pin 15&lt;/li&gt;&lt;li&gt;Control Register - Pins 1, 14, 16 und 17&lt;/li&gt;&lt;/ul&gt;Die Ausgabe von Signalen (z.B. Ampel Ansteuerung) erfolgt grundsätzlich über das Data Register.</source>
        <translation>The port address is shown by the device manager on the resources tab of the parallel port&apos;s properties. &lt;br&gt;The parallel port is driven through three registers, which hold all its relevant pins:&lt;ul&gt;&lt;li&gt;data register - pin 2 to pin 9&lt;/li&gt;&lt;li&gt;status register - pin 10 to pin 13 and pin 15&lt;/li&gt;&lt;li&gt;control register - pins 1, 14, 16 and 17&lt;/li&gt;&lt;/ul&gt;Signals (for example start lights) are always put out through the data register.</translation>
    </message>
    <message>
        <source>RaceControl %1</source>
        <translation>RaceControl %1</translation>
    </message>
    <message>
        <source>Anschluss: </source>
        <translation>Port: </translation>
    </message>
    <message>
        <source>Empfindlichkeit: </source>
        <translation>Sensitivity: </translation>
    </message>
    <message>
        <source>Verzögerung: </source>
        <translation>Delay: </translation>
    </message>
    <message>
        <source>Nachlauf: </source>
        <translation>Post delay: </translation>
    </message>
    <message>
        <source>Sensoren 1 und 2 vertauschen</source>
        <translation>Swap sensors 1 and 2</translation>
    </message>
    <message>
        <source>Sensoren 3 und 4 vertauschen</source>
        <translation>Swap sensors 3 and 4</translation>
    </message>
    <message>
        <source>%1 (nicht gefunden)</source>
        <translation>%1 (not found)</translation>
    </message>
</context>
<context>
    <name>CRwWizardLightsPage</name>
    <message>
        <source>&lt;b&gt;Portpins für &quot;Externe Startampel&quot; angeben&lt;/b&gt;</source>
        <translation>&lt;b&gt;Define port pins for &quot;external start lights&quot;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Bitte wählen Sie die jeweiligen Ausgänge um die Rotlichter und das Grünlicht anzusteuern. Die Rotlichter werden der Reihenfolge nach angesteuert, also Rotlicht 1 zuerst, dann Rotlicht 2 usw.&lt;/p&gt;&lt;p&gt;Bei weniger als 5 Rotlichtern an der externen Startampel müssen die vorderen Rotlichter auf &quot;---&quot; gestellt werden. Also z.B. falls die externe Startampel nur 4 Rotlichter besitzt, muß hier für Rotlicht 1 &quot;---&quot; gewählt werden.&lt;br&gt;Falls kein Grünlicht vorhanden ist, muß dieser ausgang ebenfalls auf &quot;---&quot; konfiguriert werden.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Please select the outputs that drive the red lights and the green light. The red lights are switched on in order: red light 1 first, then red light 2 and so on.&lt;/p&gt;&lt;p&gt;If the external start lights have fewer than 5 red lights, set the first red lights to &quot;---&quot;. For example, with only 4 red lights choose &quot;---&quot; for red light 1.&lt;br&gt;If there is no green light, set its output to &quot;---&quot; as well.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rotlicht </source>
        <translation>Red light </translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Grünlicht:</source>
        <translation>Green light:</translation>
    </message>
</context>
<context>
    <name>CRwWizardOpenPage</name>
    <message>
        <source>&lt;b&gt;Zustand &quot;offen&quot; eingeben&lt;/b&gt;</source>
        <translation>&lt;b&gt;Configure &quot;open&quot; state&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte versetzen Sie die Impulsfahrbahn und alle anderen Sensoren (z.B. Chaostaste falls vorhanden) in den Zustand &quot;offen&quot; und drücken Sie die Schaltfläche &quot;Ermitteln&quot;.</source>
        <translation>Please bring the lap sensors and all other sensors (for example the chaos button, if there is one) into the &quot;open&quot; state and press the button &quot;Detect&quot;.</translation>
    </message>
    <message>
        <source>Zustand &quot;offen&quot;:</source>
        <translation>State &quot;open&quot;:</translation>
    </message>
</context>
<context>
    <name>CRwWizardPowerOffFeaturePage</name>
    <message>
        <source>&lt;b&gt;Portpin für &quot;Bahnstromabschaltung&quot; angeben&lt;/b&gt;</source>
        <translation>&lt;b&gt;Configure port pin for slot power control&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte wählen Sie für jede Spur den Anschluß über den die Bahnstromabschaltung gesteuert wird.</source>
        <translation>Please select for each lane the pin that switches its track power.</translation>
    </message>
    <message>
        <source>Bahnstromabschaltung für Spur </source>
        <translation>Track power switch for lane </translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>CRwWizardRaceEndOutputPage</name>
    <message>
        <source>&lt;b&gt;Portpin für &quot;Signal bei Rennende&quot; angeben&lt;/b&gt;</source>
        <translation>&lt;b&gt;Port pin to signal &quot;race end&quot;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Anschluß über den das Ende eines Rennens signalisiert werden soll. Der Anschluss ist immer aktiv wenn kein Rennen läuft.</source>
        <translation>Please select the pin that signals the end of a race. The pin is always active while no race runs.</translation>
    </message>
    <message>
        <source>Signal(e) bei Rennende:</source>
        <translation>Signal(s) at race end:</translation>
    </message>
</context>
<context>
    <name>CRwWizardSector2SensorPage</name>
    <message>
        <source>&lt;b&gt;Sektor zwei Beginnsensor Spur %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sector two begin sensor lane %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte aktivieren Sie jetzt den Sektorsensor der den Beginn des zweiten Sektors für die Spur %1 erkennen soll und drücken Sie die Schaltfläche &quot;Ermitteln&quot;.</source>
        <translation>Please activate the sector sensor at the beginning of the second sector of lane %1 now and press the button &quot;Detect&quot;.</translation>
    </message>
    <message>
        <source>Zustand &quot;Sektor 2 Beginnsensor Spur %1 aktiviert&quot;:</source>
        <translation>State &quot;sector 2 begin sensor lane %1 activated&quot;:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem Light &amp; Time AT2560 für den Sektorsensor der den Beginn des zweiten Sektors für die Spur %1 detektiert.</source>
        <translation>Please select the input of your Light &amp; Time AT2560 for the sector sensor at the beginning of the second sector of lane %1.</translation>
    </message>
    <message>
        <source>Pin für Sektor 2 Beginnsensor Spur %1:</source>
        <translation>Pin of sector 2 begin sensor lane %1:</translation>
    </message>
</context>
<context>
    <name>CRwWizardSector3SensorPage</name>
    <message>
        <source>&lt;b&gt;Sektor drei Beginnsensor Spur %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sector three begin sensor lane %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte aktivieren Sie jetzt den Sektorsensor der den Beginn des dritten Sektors für die Spur %1 erkennen soll und drücken Sie die Schaltfläche &quot;Ermitteln&quot;.</source>
        <translation>Please activate the sector sensor at the beginning of the third sector of lane %1 now and press the button &quot;Detect&quot;.</translation>
    </message>
    <message>
        <source>Zustand &quot;Sektor 3 Beginnsensor Spur %1 aktiviert&quot;:</source>
        <translation>State &quot;sector 3 begin sensor lane %1 activated&quot;:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem Light &amp; Time AT2560 für den Sektorsensor der den Beginn des dritten Sektors für die Spur %1 detektiert.</source>
        <translation>Please select the input of your Light &amp; Time AT2560 for the sector sensor at the beginning of the third sector of lane %1.</translation>
    </message>
    <message>
        <source>Pin für Sektor 3 Beginnsensor Spur %1:</source>
        <translation>Pin of sector 3 begin sensor lane %1:</translation>
    </message>
</context>
<context>
    <name>CRwWizardSlotPage</name>
    <message>
        <source>&lt;b&gt;Einstellungen Spur %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Settings of lane %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Spurlänge in cm:</source>
        <translation>Lane length in cm:</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Bitte aktivieren Sie jetzt die Impulsfahrbahn für die Spur %1 und drücken Sie die Schaltfläche &quot;Ermitteln&quot;. Geben Sie bitte auch die Spurlänge in cm an (0 = keine Längenangabe).</source>
        <translation>Please activate the lap sensor of lane %1 now and press the button &quot;Detect&quot;. Please also enter the lane length in cm (0 = no length).</translation>
    </message>
    <message>
        <source>Zustand &quot;Spur %1 aktiviert&quot;:</source>
        <translation>State &quot;lane %1 activated&quot;:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem Light &amp; Time AT2560 an dem der Sensor für Spur %1 angeschlossen ist. Geben Sie bitte auch die Spurlänge in cm an (0 = keine Längenangabe).</source>
        <translation>Please select the input of your Light &amp; Time AT2560 that the sensor of lane %1 is connected to. Please also enter the lane length in cm (0 = no length).</translation>
    </message>
    <message>
        <source>Pin für Spur %1:</source>
        <translation>Pin of lane %1:</translation>
    </message>
</context>
<context>
    <name>CRwWizardStartPage</name>
    <message>
        <source>&lt;b&gt;Name und Anzahl der Slots&lt;/b&gt;</source>
        <translation>&lt;b&gt;Name and number of slots&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Bitte den Namen der Rennstrecke (maximal 32 Zeichen), die Anzahl der Slots (1-8) und den Maßstab (optional, 0 = kein Maßstab) eingeben.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Please enter the raceway&apos;s name (at most 32 characters), the number of slots (1-8) and the scale (optional, 0 = no scale).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Name der Rennstrecke: </source>
        <translation>Name of the raceway: </translation>
    </message>
    <message>
        <source>Anzahl der Slots: </source>
        <translation>Number of slots: </translation>
    </message>
    <message>
        <source>Maßstab (optional): &lt;b&gt;1/&lt;/b&gt;</source>
        <translation>Scale (optional): &lt;b&gt;1/&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>CSettingsCarTab</name>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV-File (*.csv)</translation>
    </message>
    <message>
        <source>PDF-Datei (*.pdf)</source>
        <translation>PDF-File (*.pdf)</translation>
    </message>
    <message>
        <source>Vorhandene Fahrzeuge:</source>
        <translation>Available cars:</translation>
    </message>
    <message>
        <source>Gastautos anzeigen</source>
        <translation>Show guest cars</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie das Fahrzeug %1 löschen möchten?</source>
        <translation>Are you sure that you want to delete the car %1?</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie die Fahrzeuge %1 löschen möchten?</source>
        <translation>Are you sure that you want to delete the cars %1?</translation>
    </message>
    <message>
        <source>Fahrzeug löschen</source>
        <translation>Delete car</translation>
    </message>
    <message>
        <source>Datei mit Fahrzeugliste für Import wählen</source>
        <translation>Select file containing the car list for import</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen</source>
        <translation>import failed</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <source>inkompatibles Dateiformat</source>
        <translation>incompatible file format</translation>
    </message>
    <message>
        <source>Die ausgewählte *.csv Datei entspricht keinem bekannten Format. </source>
        <translation>The format of the *.csv file you have selected is unknown.</translation>
    </message>
    <message>
        <source>Die Fahrzeuge konnten nicht in der Datenbank gespeichert werden. Es wurde kein Fahrzeug importiert.</source>
        <translation>The cars could not be stored in the database. No car was imported.</translation>
    </message>
    <message>
        <source>Es wurden %1 Fahrzeuge importiert.</source>
        <translation>%1 vehicles imported.</translation>
    </message>
    <message>
        <source>%1 Zeilen enthielten kein Fahrzeug und wurden übersprungen.</source>
        <translation>%1 lines held no car and were skipped.</translation>
    </message>
    <message>
        <source>import erfolgreich</source>
        <translation>import successful</translation>
    </message>
    <message>
        <source>Fahrzeugliste exportieren nach ...</source>
        <translation>export car list to ...</translation>
    </message>
    <message>
        <source>Export erfolgreich</source>
        <translation>export successful</translation>
    </message>
    <message>
        <source>Die Fahrzeugliste wurde in %1 gespeichert.</source>
        <translation>The car list was saved to %1.</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen</source>
        <translation>export failed</translation>
    </message>
    <message>
        <source>Die Fahrzeugliste konnte nicht in %1 gespeichert werden.</source>
        <translation>The car list could not be saved to %1.</translation>
    </message>
    <message>
        <source>QR Code Liste für Fahrzeuge erstellen ...</source>
        <translation>Generate QR code list for cars ...</translation>
    </message>
    <message>
        <source>QR Code für Fahrzeug erstellen ...</source>
        <translation>Generate QR code for a car ...</translation>
    </message>
    <message>
        <source>Fahrzeug nicht gespeichert</source>
        <translation>Car not stored</translation>
    </message>
    <message>
        <source>Die Änderung konnte nicht in der Datenbank gespeichert werden.</source>
        <translation>The change could not be stored in the database.</translation>
    </message>
    <message>
        <source>%1 Zeilen enthielten einen unlesbaren Zahlenwert und wurden nicht importiert.</source>
        <translation>%1 lines held a value that is not a number and were not imported.</translation>
    </message>
    <message>
        <source>Gespeicherte Bestzeiten mit diesem Fahrzeug: %1. Sie bleiben erhalten und werden danach als „%2“ angezeigt.</source>
        <translation>Stored fastest laps with this car: %1. They are kept and will then be shown as “%2”.</translation>
    </message>
    <message>
        <source>Gespeicherte Bestzeiten mit diesen Fahrzeugen: %1. Sie bleiben erhalten und werden danach als „%2“ angezeigt.</source>
        <translation>Stored fastest laps with these cars: %1. They are kept and will then be shown as “%2”.</translation>
    </message>
</context>
<context>
    <name>CSettingsDisplayTab</name>
    <message>
        <source>aktuelle Position anzeigen</source>
        <translation>show current position</translation>
    </message>
    <message>
        <source>Rundenanzahl anzeigen</source>
        <translation>Show lap number</translation>
    </message>
    <message>
        <source>Rundenzeit anzeigen</source>
        <translation>Show lap time</translation>
    </message>
    <message>
        <source>Beste Rundenzeit anzeigen</source>
        <translation>Show fastest lap time</translation>
    </message>
    <message>
        <source>Rennstatus</source>
        <translation>Show status text</translation>
    </message>
    <message>
        <source>Durchschnittliche Rundenzeit anzeigen</source>
        <translation>Show average lap time</translation>
    </message>
    <message>
        <source>Sektorenzeiten anzeigen</source>
        <translation>Show sector times</translation>
    </message>
    <message>
        <source>Zwischenzeiten anstelle von Sektorenzeiten anzeigen</source>
        <translation>Show intermediate lap times instead of sector times</translation>
    </message>
    <message>
        <source>Geschwindigkeit anzeigen</source>
        <translation>Show speed</translation>
    </message>
    <message>
        <source>Tankanzeige anzeigen</source>
        <translation>Show fuel indicator</translation>
    </message>
    <message>
        <source>Farbe Bestzeit, Status, Tankreserve</source>
        <translation>Colour fastest lap, status, fuel reserve</translation>
    </message>
    <message>
        <source>Standard (Spuren nebeneinander)</source>
        <translation>Side by side</translation>
    </message>
    <message>
        <source>Tabellarisch (Spuren untereinander)</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Spuranzeige: </source>
        <translation>Display type: </translation>
    </message>
    <message>
        <source>sehr groß</source>
        <translation>very big</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>big</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>Anzeigegröße: </source>
        <translation>Display size: </translation>
    </message>
    <message>
        <source>Farbe Slot </source>
        <translation>Colour slot </translation>
    </message>
</context>
<context>
    <name>CSettingsDriverTab</name>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV-File (*.csv)</translation>
    </message>
    <message>
        <source>PDF-Datei (*.pdf)</source>
        <translation>PDF-File (*.pdf)</translation>
    </message>
    <message>
        <source>Vorhandene Fahrer:</source>
        <translation>Available drivers:</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie den Fahrer %1 löschen möchten?</source>
        <translation>Are you sure that you want to delete the driver %1?</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie die Fahrer %1 löschen möchten?</source>
        <translation>Are you sure that you want to delete the drivers %1?</translation>
    </message>
    <message>
        <source>Fahrer löschen</source>
        <translation>Delete driver</translation>
    </message>
    <message>
        <source>Datei mit Fahrerliste für Import wählen</source>
        <translation>Select file containing the driver list for import</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen</source>
        <translation>import failed</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Die Fahrer konnten nicht in der Datenbank gespeichert werden. Es wurde kein Fahrer importiert.</source>
        <translation>The drivers could not be stored in the database. No driver was imported.</translation>
    </message>
    <message>
        <source>Es wurden %1 Fahrer importiert.</source>
        <translation>%1 drivers imported.</translation>
    </message>
    <message>
        <source>%1 Zeilen enthielten keinen Fahrer und wurden übersprungen.</source>
        <translation>%1 lines held no driver and were skipped.</translation>
    </message>
    <message>
        <source>import erfolgreich</source>
        <translation>import successful</translation>
    </message>
    <message>
        <source>Fahrerliste exportieren nach ...</source>
        <translation>Export driver list to ...</translation>
    </message>
    <message>
        <source>Export erfolgreich</source>
        <translation>export successful</translation>
    </message>
    <message>
        <source>Die Fahrerliste wurde in %1 gespeichert.</source>
        <translation>The driver list was saved to %1.</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen</source>
        <translation>export failed</translation>
    </message>
    <message>
        <source>Die Fahrerliste konnte nicht in %1 gespeichert werden.</source>
        <translation>The driver list could not be saved to %1.</translation>
    </message>
    <message>
        <source>QR Code Liste für alle Fahrer erstellen ...</source>
        <translation>Generate QR code list for all drivers ...</translation>
    </message>
    <message>
        <source>QR Code für Fahrer erstellen ...</source>
        <translation>Generate QR code for a driver ...</translation>
    </message>
    <message>
        <source>Fahrer nicht gespeichert</source>
        <translation>Driver not stored</translation>
    </message>
    <message>
        <source>Die Änderung konnte nicht in der Datenbank gespeichert werden.</source>
        <translation>The change could not be stored in the database.</translation>
    </message>
    <message>
        <source>Gespeicherte Bestzeiten dieses Fahrers: %1. Sie bleiben erhalten und werden danach als „%2“ angezeigt.</source>
        <translation>Stored fastest laps of this driver: %1. They are kept and will then be shown as “%2”.</translation>
    </message>
    <message>
        <source>Gespeicherte Bestzeiten dieser Fahrer: %1. Sie bleiben erhalten und werden danach als „%2“ angezeigt.</source>
        <translation>Stored fastest laps of these drivers: %1. They are kept and will then be shown as “%2”.</translation>
    </message>
</context>
<context>
    <name>CSettingsListTab</name>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>QR &amp;Code</source>
        <translation>QR &amp;code</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>&amp;Exportieren</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>&amp;QR Code Liste</source>
        <translation>&amp;QR code list</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>QR Codes erstellt</source>
        <translation>QR codes generated</translation>
    </message>
    <message>
        <source>Die QR Codes wurden in %1 gespeichert.</source>
        <translation>The QR codes were saved to %1.</translation>
    </message>
    <message>
        <source>QR Codes nicht erstellt</source>
        <translation>QR codes not generated</translation>
    </message>
</context>
<context>
    <name>CSettingsNetworkTab</name>
    <message>
        <source>Netzwerkanzeigen stumm schalten</source>
        <translation>Mute network displays</translation>
    </message>
    <message>
        <source>Netzwerkanzeigerechner bei Programmende auf Host automatisch herunterfahren</source>
        <translation>Shutdown remote display computer when exiting this program on the host</translation>
    </message>
    <message>
        <source>Wartezeit vor herunterfahren des Remote Rechners:</source>
        <translation>Waiting time before shutdown of remote computer:</translation>
    </message>
    <message>
        <source>Diese Einstellungen sind relevant wenn der Kurvomat seine Anzeige auf einen &lt;br&gt;zweiten Rechner im Netzwerk übertragen soll.&lt;br&gt;</source>
        <translation>These settings apply when Kurvomat shows its display on a &lt;br&gt;second computer in the network.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
</context>
<context>
    <name>CSettingsQrCodeTab</name>
    <message>
        <source>QR Code Erkennung aktivieren</source>
        <translation>Activate QR code detection</translation>
    </message>
    <message>
        <source>Kamera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Der Kurvomat unterstütz das generieren und lesen von QR Codes. Es können für alle Fahrzeuge und Fahrer&lt;br&gt;                                                      QR Codes erzeugt werden und diese dann mittels Webcam gelesen werden. Somit können alle Fahrer und Fahrzeuge&lt;br&gt;                                                      komfortable über den Code identifiziert werden und müssen nicht manuell in der Liste ausgewählt werden.&lt;br&gt;                                                      Falls diese Option aktiviert wird, erscheint neben den Auswahlboxen für Fahrer und Fahrzeug eine kleine&lt;br&gt; Schaltfläche                                                      mit einem Kamerasymbol. Hiermit kann die Codeerkennung gestartet werden.&lt;br&gt;</source>
        <translation>Kurvomat supports generating and reading QR codes. QR codes can be generated for all cars and drivers&lt;br&gt;and then read with a webcam. So every driver and car can be identified&lt;br&gt;conveniently by their code instead of being chosen from the list by hand.&lt;br&gt;When this option is on, a small button with a camera symbol appears beside the choices&lt;br&gt;for driver and car. It starts the code detection.&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1 (nicht angeschlossen)</source>
        <translation>%1 (not connected)</translation>
    </message>
</context>
<context>
    <name>CSettingsSoundTab</name>
    <message>
        <source>Neue Bestzeit:</source>
        <translation>New fastest lap:</translation>
    </message>
    <message>
        <source>Sound für neue Beste Runde wählen</source>
        <translation>Select sound for new fastest lap</translation>
    </message>
    <message>
        <source>Drive Through:</source>
        <translation>Drive Through:</translation>
    </message>
    <message>
        <source>Sound für Drive Through wählen</source>
        <translation>Select sound for drive through event</translation>
    </message>
    <message>
        <source>Tank auf reserve:</source>
        <translation>Fuel on reserve:</translation>
    </message>
    <message>
        <source>Sound für Tank auf reserve wählen</source>
        <translation>Select sound file for fuel level on reserve</translation>
    </message>
    <message>
        <source>Tank leer:</source>
        <translation>Fuel empty:</translation>
    </message>
    <message>
        <source>Sound für Tank leer wählen</source>
        <translation>Select sound file for empty fuel tank</translation>
    </message>
    <message>
        <source>Rotes Ampellicht:</source>
        <translation>Red light:</translation>
    </message>
    <message>
        <source>Sound für rotes Ampellicht wählen</source>
        <translation>Select sound for red light</translation>
    </message>
    <message>
        <source>Grünes Ampellicht:</source>
        <translation>Green light:</translation>
    </message>
    <message>
        <source>Sound für grünes Ampellicht wählen</source>
        <translation>Select sound for green light</translation>
    </message>
    <message>
        <source>Rennende:</source>
        <translation>Race end:</translation>
    </message>
    <message>
        <source>Sound für Rennende wählen</source>
        <translation>Select sound file for end of race</translation>
    </message>
    <message>
        <source>Sprachausgabe nutzen</source>
        <translation>Use voice output</translation>
    </message>
    <message>
        <source>Rundenanzahl ansagen</source>
        <translation>announce lap number</translation>
    </message>
    <message>
        <source>Rundenzeit ansagen</source>
        <translation>announce lap time</translation>
    </message>
    <message>
        <source>Nur neue Bestzeiten ansagen</source>
        <translation>announce only new fastest laps</translation>
    </message>
    <message>
        <source>Sektorenzeit ansagen</source>
        <translation>announce sector time</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
</context>
<context>
    <name>CSettingsStorageTab</name>
    <message>
        <source>beim speichern immer nach Dateiname und Zielordner fragen</source>
        <translation>always ask for filename and folder</translation>
    </message>
    <message>
        <source>immer in folgenden Ordner speichern:</source>
        <translation>always save to this folder:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Wählen Sie die standard Aktion beim speichern eines Rennens:</source>
        <translation>Please select the default action when saving a race:</translation>
    </message>
    <message>
        <source>Zeitformat beim speichern</source>
        <translation>Format of time values when saving</translation>
    </message>
    <message>
        <source>Zeiten im Format mm:ss:zzz speichern (z.B. 0:08:531)</source>
        <translation>Use mm:ss:zzz format (e.g. 00:08:531)</translation>
    </message>
    <message>
        <source>Zeiten im Format s,zzz speichern (z.B. 8,531)</source>
        <translation>Use s,zzz format (e.g. 8,531)</translation>
    </message>
    <message>
        <source>Zeiten im Format mm:ss,zzz speichern (z.B. 0:08,531)</source>
        <translation>Use mm:ss,zzz format (e.g. 0:08,531)</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Ordner, in dem die Rennen gespeichert werden sollen, oder lassen Sie beim Speichern nach Dateiname und Zielordner fragen.</source>
        <translation>Please choose the folder for stored races, or have the program ask for file name and folder when saving.</translation>
    </message>
    <message>
        <source>Verzeichnis wählen</source>
        <translation>Select directory</translation>
    </message>
</context>
<context>
    <name>CTournamentList</name>
    <message>
        <source>Fahrzeug nicht in Datenbank</source>
        <translation>Car not in database</translation>
    </message>
    <message>
        <source>Das in einer Wettkampfkonfiguration angegebene Fahrzeug konnte nicht in der Datenbank gefunden werden. Bitte überprüfe Deine Wettkampfeinstellungen.</source>
        <translation>A car named in a tournament configuration could not be found in the database. Please check your tournament settings.</translation>
    </message>
</context>
<context>
    <name>CTournamentManager</name>
    <message>
        <source>Wettkampf starten</source>
        <translation>start tournament</translation>
    </message>
    <message>
        <source>Die Rennstrecke hat keine Spuren: Es können keine Läufe gebildet werden.</source>
        <translation>The raceway has no lanes: no heats can be built.</translation>
    </message>
    <message>
        <source>Wettkampf auf aktuelle Rennstrecke anpassen?</source>
        <translation>Adapt the tournament to the current raceway?</translation>
    </message>
    <message>
        <source>Der Wettkampf wurde für eine andere als die aktuell ausgewählte Rennstrecke gestartet. Soll der Wettkampf auf der aktuell gewählten Strecke fortgesetzt werden?</source>
        <translation>The tournament was started for a raceway other than the one currently selected. Shall the tournament continue on the currently selected raceway?</translation>
    </message>
    <message>
        <source>Ein Wettkampf wurde gestartet</source>
        <translation>A tournament has been started</translation>
    </message>
    <message>
        <source>Nächsten Lauf starten?</source>
        <translation>Start the next heat?</translation>
    </message>
    <message>
        <source>Soll der nächste Lauf gestartet werden?</source>
        <translation>Shall the next heat be started?</translation>
    </message>
    <message>
        <source>Lauf wiederholen?</source>
        <translation>Repeat the heat?</translation>
    </message>
    <message>
        <source>Der aktuelle Lauf wurde abgebrochen. Soll der Lauf wiederholt werden?</source>
        <translation>The current heat was cancelled. Shall the heat be repeated?</translation>
    </message>
    <message>
        <source>Wettkampf beenden</source>
        <translation>end tournament</translation>
    </message>
    <message>
        <source>Ein Wettkampf wurde beendet</source>
        <translation>A tournament has been ended</translation>
    </message>
</context>
<context>
    <name>CTournamentParticipantWidget</name>
    <message>
        <source>Teilnehmer entfernen</source>
        <translation>Remove participant</translation>
    </message>
</context>
<context>
    <name>CTrackDisplay</name>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>warten</source>
        <translation>wait</translation>
    </message>
    <message>
        <source>starten</source>
        <translation>go</translation>
    </message>
    <message>
        <source>läuft</source>
        <translation>running</translation>
    </message>
    <message>
        <source>frühstart</source>
        <translation>early start</translation>
    </message>
    <message>
        <source>beendet</source>
        <translation>ended</translation>
    </message>
    <message>
        <source>sieger</source>
        <translation>winner</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>INT1</source>
        <translation>INT1</translation>
    </message>
    <message>
        <source>SEC1</source>
        <translation>SEC1</translation>
    </message>
    <message>
        <source>INT2</source>
        <translation>INT2</translation>
    </message>
    <message>
        <source>SEC2</source>
        <translation>SEC2</translation>
    </message>
    <message>
        <source>INT3</source>
        <translation>INT3</translation>
    </message>
    <message>
        <source>SEC3</source>
        <translation>SEC3</translation>
    </message>
</context>
<context>
    <name>CTrackDisplayClassic</name>
    <message>
        <source>FUEL</source>
        <translation>FUEL</translation>
    </message>
    <message>
        <source>SLOT</source>
        <translation>SLOT</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>LAST</source>
        <translation>LAST</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>FAST</translation>
    </message>
    <message>
        <source>AVER</source>
        <translation>AVER</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>SPEED</translation>
    </message>
</context>
<context>
    <name>CTrackDisplayTableRow</name>
    <message>
        <source>SLOT</source>
        <translation>SLOT</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>LAP</source>
        <translation>LAP</translation>
    </message>
    <message>
        <source>LAST</source>
        <translation>LAST</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>FAST</translation>
    </message>
    <message>
        <source>AVER</source>
        <translation>AVER</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>SPEED</translation>
    </message>
    <message>
        <source>FUEL</source>
        <translation>FUEL</translation>
    </message>
    <message>
        <source>DRIVER</source>
        <translation>DRIVER</translation>
    </message>
    <message>
        <source>CAR</source>
        <translation>CAR</translation>
    </message>
</context>
<context>
    <name>CTrackSummary</name>
    <message>
        <source> Spur </source>
        <translation> Slot </translation>
    </message>
    <message>
        <source>Fahrer: </source>
        <translation>Driver: </translation>
    </message>
    <message>
        <source>Fahrzeug: </source>
        <translation>Car: </translation>
    </message>
    <message>
        <source>Durchschnittszeit: </source>
        <translation>Average lap time: </translation>
    </message>
    <message>
        <source>Spur </source>
        <translation>Slot </translation>
    </message>
    <message>
        <source>Runde</source>
        <translation>Lap</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Zeit Sektor 1</source>
        <translation>Time sector 1</translation>
    </message>
    <message>
        <source>Zeit Sektor 2</source>
        <translation>Time sector 2</translation>
    </message>
    <message>
        <source>Zeit Sektor 3</source>
        <translation>Time sector 3</translation>
    </message>
</context>
<context>
    <name>CTrainingEndConditionLapLimit</name>
    <message>
        <source>Training endet nach %1 Runden</source>
        <translation>Training ends after %1 laps</translation>
    </message>
    <message>
        <source> auf allen Spuren</source>
        <translation> on all slots</translation>
    </message>
</context>
<context>
    <name>CTrainingEndConditionNone</name>
    <message>
        <source>Kein Training</source>
        <translation>No training</translation>
    </message>
</context>
<context>
    <name>CTrainingEndConditionTimeLimit</name>
    <message>
        <source>Training endet nach %1 Sekunden</source>
        <translation>Training ends after %1 seconds</translation>
    </message>
</context>
<context>
    <name>CTrainingStartNoCondition</name>
    <message>
        <source>fliegender Start</source>
        <translation>running start</translation>
    </message>
</context>
<context>
    <name>CTrainingWinningConditionNone</name>
    <message>
        <source>Training beendet</source>
        <translation>Training finished</translation>
    </message>
    <message>
        <source>Keine Siegbedingung</source>
        <translation>No winning condition</translation>
    </message>
</context>
<context>
    <name>CWinningConditionAverageClosestToTargetTime</name>
    <message>
        <source>Kein Sieger</source>
        <translation>No winner</translation>
    </message>
    <message>
        <source>Fahrer %1 lag mit einer Durchschnittszeit von %2 am nächsten an der Zielzeit %3.</source>
        <translation>Driver %1 was closest to the target time %3 with an average time of %2.</translation>
    </message>
    <message>
        <source>Durchschnittszeit am nächsten an Zielzeit %1</source>
        <translation>Average lap time closest to the target time %1</translation>
    </message>
</context>
<context>
    <name>CWinningConditionClosestToTargetTime</name>
    <message>
        <source>Kein Sieger</source>
        <translation>No winner</translation>
    </message>
    <message>
        <source>Die siegreiche Runde war die %1. Runde mit einer Zeit von %2.</source>
        <translation>Lap %1 is winning with a time of %2.</translation>
    </message>
    <message>
        <source>am nächsten an Zielzeit %1</source>
        <translation>closest to target time %1</translation>
    </message>
</context>
<context>
    <name>CWinningConditionFastestLap</name>
    <message>
        <source>Die schnellste Runde war die %1. Runde von %2 mit einer Zeit von %3.</source>
        <translation>The fastest lap was %1 of %2 with a time of %3.</translation>
    </message>
    <message>
        <source>Kein Sieger</source>
        <translation>No winner</translation>
    </message>
    <message>
        <source>schnellste Runde</source>
        <translation>fastest lap</translation>
    </message>
</context>
<context>
    <name>CWinningConditionLowestAvgTime</name>
    <message>
        <source>Kein Sieger</source>
        <translation>No winner</translation>
    </message>
    <message>
        <source>Die beste Durchschnittszeit hatte %1 mit einer Zeit von %2.</source>
        <translation>%1 had the lowest average lap time of %2.</translation>
    </message>
    <message>
        <source>geringste Durchschnittszeit</source>
        <translation>lowest average lap time</translation>
    </message>
</context>
<context>
    <name>CWinningConditionMostConstantTimes</name>
    <message>
        <source>Fehler: Diese Siegbedingung kann nicht auf mehr als %1 Rennteilnehmer angewendet werden.</source>
        <translation>Error: This winning condition can not be applied to more than %1 race members.</translation>
    </message>
    <message>
        <source>Kein Sieger</source>
        <translation>No winner</translation>
    </message>
    <message>
        <source>Fahrer %1 hat mit einer max. Abweichung von %2 gewonnen. Die schnellste Rundenzeit war %3, die langsamste %4.</source>
        <translation>%1 has won with a max. deviation of %2. The fastest lap time was %3, the slowest lap time was %4.</translation>
    </message>
    <message>
        <source>Konstanteste Rundenzeit</source>
        <translation>Most consistent lap time</translation>
    </message>
    <message>
        <source>, die schlechtesten %1 Runden ignorieren</source>
        <translation>, ignore the worst %1 laps</translation>
    </message>
</context>
<context>
    <name>CWinningConditionMostConstantTimesWithTarget</name>
    <message>
        <source>Rundenzeit möglichst nahe an der Zielzeit %1</source>
        <translation>Lap time as close to the target time %1 as possible</translation>
    </message>
</context>
<context>
    <name>CWinningConditionNone</name>
    <message>
        <source>Rennen beendet</source>
        <translation>Race finished</translation>
    </message>
    <message>
        <source>Keine Siegbedingung</source>
        <translation>No winning condition</translation>
    </message>
</context>
<context>
    <name>CWinningConditionNumOfLaps</name>
    <message>
        <source>Kein Sieger</source>
        <translation>No winner</translation>
    </message>
    <message>
        <source>Die meisten Runden gefahren hat %1.</source>
        <translation>%1 has driven the most laps.</translation>
    </message>
    <message>
        <source>Die meisten gefahrenen Runden bzw. Rundenlimit als erster erreicht</source>
        <translation>Most laps driven or lap limit reached first</translation>
    </message>
</context>
<context>
    <name>ComplexWizard</name>
    <message>
        <source>Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation>&lt; &amp;Back</translation>
    </message>
    <message>
        <source>Weiter &gt;</source>
        <translation>&amp;Next &gt;</translation>
    </message>
    <message>
        <source>&amp;Fertigstellen</source>
        <translation>&amp;Finish</translation>
    </message>
</context>
<context>
    <name>IniVariantCheck</name>
    <message numerus="yes">
        <source>%1 und %n weitere</source>
        <translation>
            <numerusform>%1 and %n other</numerusform>
            <numerusform>%1 and %n others</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>startet direkt ein schnelles Rennen mit Default Einstellungen</source>
        <translation>immediately starts a quick race with default settings</translation>
    </message>
    <message>
        <source>startet das Programm als Fenster anstelle von Vollbild Modus.</source>
        <translation>opens the program in windowed mode rather than full screen mode.</translation>
    </message>
    <message>
        <source>Startet als Anzeige für Daten von &lt;server_adresse&gt;. &lt;server_adresse&gt; muß die ip-Adresse oder der Hostname sein auf dem der Kurvomat ausgeführt wird. Alternativ kann auch &lt;server_adresse&gt;:&lt;server_port&gt; verwendet werden um auch den Port gezielt auswählen zu können.</source>
        <translation>Starts the program as a remote display of  &lt;server_address&gt;.  &lt;server_address&gt; has to be the ip-address or the host name of the computer running the lap counter. The format &lt;server_address&gt;:&lt;server_port&gt; can be used if a specific port needs to be used.</translation>
    </message>
    <message>
        <source>server_adresse</source>
        <translation>server_address</translation>
    </message>
    <message>
        <source>Wartet auf &lt;server_port&gt; auf Verbindungen von zusätzlichen Anzeige Clients.</source>
        <translation>Listens at &lt;server_port&gt; for connecting remote display clients.</translation>
    </message>
    <message>
        <source>Setzt die Sprache der Anwendung auf &lt;locale&gt; (zur Zeit werden nur &quot;de&quot; für deutsch und &quot;en&quot; für englisch unterstützt)</source>
        <translation>Force the program language to &lt;locale&gt; (currently only &quot;de&quot; for german and &quot;en&quot; for english are supported)</translation>
    </message>
    <message>
        <source>Ungültiger Port &quot;%1&quot;: erlaubt sind 1 bis 65535.</source>
        <translation>Invalid port &quot;%1&quot;: allowed are 1 to 65535.</translation>
    </message>
</context>
</TS>
