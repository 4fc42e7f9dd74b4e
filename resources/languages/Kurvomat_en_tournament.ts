<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
</TS>
