<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
</TS>
