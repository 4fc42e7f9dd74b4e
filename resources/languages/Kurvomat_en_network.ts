<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CKovexNetworkClient</name>
    <message>
        <location filename="../../src/network/CKovexNetworkClient.cpp" line="77"/>
        <source>Keine Serveradresse angegeben: &quot;%1&quot;</source>
        <translation>No server address given: &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../../src/network/CKovexNetworkClient.cpp" line="84"/>
        <source>Ungültiger Port in der Serveradresse &quot;%1&quot;: erlaubt sind 1 bis 65535.</source>
        <translation>Invalid port in the server address &quot;%1&quot;: 1 to 65535 are allowed.</translation>
    </message>
    <message>
        <location filename="../../src/network/CKovexNetworkClient.cpp" line="114"/>
        <source>Verbindungsanfrage wurde von der Gegenstelle abgelehnt. Stellen Sie sicher, dass der Server läuft und die Verbindungseinstellungen korrekt sind.</source>
        <translation>Connection request denied by the host. Please ensure that the host is running and that the connection settings are correct.</translation>
    </message>
    <message>
        <location filename="../../src/network/CKovexNetworkClient.cpp" line="118"/>
        <source>Verbindung wurde unterbrochen.</source>
        <translation>Connection interrupted.</translation>
    </message>
    <message>
        <location filename="../../src/network/CKovexNetworkClient.cpp" line="121"/>
        <source>Server nicht gefunden. Bitte überprüfen Sie die angegebene Adresse und den Port.</source>
        <translation>Host not found. Please check the host address and the port setting.</translation>
    </message>
    <message>
        <location filename="../../src/network/CKovexNetworkClient.cpp" line="144"/>
        <source>Nicht Verbunden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/network/CKovexNetworkClient.cpp" line="147"/>
        <source>suche Host Namen ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/network/CKovexNetworkClient.cpp" line="150"/>
        <source>suche Verbindung zum Server ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/network/CKovexNetworkClient.cpp" line="154"/>
        <source>Verbunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/network/CKovexNetworkClient.cpp" line="157"/>
        <source>Verbindung wird beendet ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKovexNetworkServer</name>
    <message>
        <location filename="../../src/network/CKovexNetworkServer.cpp" line="72"/>
        <source>Anzeigeserver kann nicht auf Port %1 lauschen: %2</source>
        <translation>The display server cannot listen on port %1: %2</translation>
    </message>
    <message>
        <location filename="../../src/network/CKovexNetworkServer.cpp" line="154"/>
        <location filename="../../src/network/CKovexNetworkServer.cpp" line="182"/>
        <source>Ein Datensatz für die Anzeige ist zu groß und wurde nicht gesendet.</source>
        <translation>A record for the display is too large and was not sent.</translation>
    </message>
</context>
</TS>
