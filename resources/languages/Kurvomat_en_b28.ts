<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CRaceLogic</name>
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
        <translation>The Control Unit's port cannot be opened</translation>
    </message>
    <message>
        <source>Das AT2560 meldet sich nicht</source>
        <translation>The AT2560 does not identify itself</translation>
    </message>
    <message>
        <source>Schnittstelle des AT2560 lässt sich nicht öffnen</source>
        <translation>The AT2560's port cannot be opened</translation>
    </message>
    <message>
        <source>RaceControl-Bibliothek nicht gefunden</source>
        <translation>RaceControl library not found</translation>
    </message>
    <message>
        <source>Schnittstelle der RaceControl-Boxen lässt sich nicht öffnen</source>
        <translation>The RaceControl boxes' port cannot be opened</translation>
    </message>
    <message>
        <source>Schnittstelle nicht verfügbar</source>
        <translation>Interface not available</translation>
    </message>
</context>
</TS>
