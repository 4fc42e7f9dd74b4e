<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CClientShutdown</name>
    <message>
        <location filename="../../src/app/CClientShutdown.cpp" line="15"/>
        <source>System herunterfahren</source>
        <translation>Shutdown</translation>
    </message>
    <message>
        <location filename="../../src/app/CClientShutdown.cpp" line="16"/>
        <source>Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../../src/app/CClientShutdown.cpp" line="17"/>
        <source>Sofort herunterfahren</source>
        <translation>Shutdown immediately</translation>
    </message>
    <message>
        <location filename="../../src/app/CClientShutdown.cpp" line="18"/>
        <source>Vorgang fortsetzen?</source>
        <translation>Continue shutdown?</translation>
    </message>
    <message>
        <location filename="../../src/app/CClientShutdown.cpp" line="66"/>
        <source>Das System wird in %1 Sekunden heruntergefahren</source>
        <translation>The system will be shut down in %1 seconds</translation>
    </message>
    <message>
        <location filename="../../src/app/CClientShutdown.cpp" line="77"/>
        <source>Das System konnte nicht heruntergefahren werden: %1</source>
        <translation>The system could not be shut down: %1</translation>
    </message>
</context>
<context>
    <name>CKovexMain</name>
    <message>
        <location filename="../../src/app/CKovexMain.cpp" line="101"/>
        <source>Die Datenbank %1 ist nicht benutzbar: %2
Fahrzeuge, Fahrer, Rennstrecken und Rennen können weder gelesen noch gespeichert werden.</source>
        <translation>The database %1 cannot be used: %2
Cars, drivers, raceways and races can be neither read nor stored.</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMain.cpp" line="105"/>
        <source>Datenbank nicht benutzbar: %1</source>
        <translation>Database not usable: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMain.cpp" line="106"/>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../src/app/CCommandLineOptions.cpp" line="13"/>
        <source>startet direkt ein schnelles Rennen mit Default Einstellungen</source>
        <translation>immediately starts a quick race with default settings</translation>
    </message>
    <message>
        <location filename="../../src/app/CCommandLineOptions.cpp" line="17"/>
        <source>startet das Programm als Fenster anstelle von Vollbild Modus.</source>
        <translation>opens the program in windowed mode rather than full screen mode.</translation>
    </message>
    <message>
        <location filename="../../src/app/CCommandLineOptions.cpp" line="21"/>
        <source>Startet als Anzeige für Daten von &lt;server_adresse&gt;. &lt;server_adresse&gt; muß die ip-Adresse oder der Hostname sein auf dem der Kurvomat ausgeführt wird. Alternativ kann auch &lt;server_adresse&gt;:&lt;server_port&gt; verwendet werden um auch den Port gezielt auswählen zu können.</source>
        <translation>Starts the program as a remote display of  &lt;server_address&gt;.  &lt;server_address&gt; has to be the ip-address or the host name of the computer running the lap counter. The format &lt;server_address&gt;:&lt;server_port&gt; can be used if a specific port needs to be used.</translation>
    </message>
    <message>
        <location filename="../../src/app/CCommandLineOptions.cpp" line="27"/>
        <source>server_adresse</source>
        <translation>server_address</translation>
    </message>
    <message>
        <location filename="../../src/app/CCommandLineOptions.cpp" line="30"/>
        <source>Wartet auf &lt;server_port&gt; auf Verbindungen von zusätzlichen Anzeige Clients.</source>
        <translation>Listens at &lt;server_port&gt; for connecting remote display clients.</translation>
    </message>
    <message>
        <location filename="../../src/app/CCommandLineOptions.cpp" line="35"/>
        <source>Setzt die Sprache der Anwendung auf &lt;locale&gt; (zur Zeit werden nur &quot;de&quot; für deutsch und &quot;en&quot; für englisch unterstützt)</source>
        <translation>Force the program language to &lt;locale&gt; (currently only &quot;de&quot; for german and &quot;en&quot; for english are supported)</translation>
    </message>
    <message>
        <location filename="../../src/app/CCommandLineOptions.cpp" line="58"/>
        <source>Ungültiger Port &quot;%1&quot;: erlaubt sind 1 bis 65535.</source>
        <translation>Invalid port &quot;%1&quot;: allowed are 1 to 65535.</translation>
    </message>
</context>
</TS>
