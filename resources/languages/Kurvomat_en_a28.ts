<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CRacewayWizard</name>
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
</TS>
