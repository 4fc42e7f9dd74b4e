<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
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
    <name>CRaceToCsvWriter</name>
    <message>
        <source>Rennstrecke:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startbedingung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endebedingung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siegbedingung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startzeit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renndauer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrername:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrzeug:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchschnittszeit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rundenzeiten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sieger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rundenzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sektor 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sektor 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sektor 3</source>
        <translation type="unfinished"></translation>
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
</TS>
