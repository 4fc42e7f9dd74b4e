<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CQrCodeGenerator</name>
    <message>
        <location filename="../../src/qr/CQrCodeGenerator.cpp" line="139"/>
        <source>Die PDF-Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>The PDF file &quot;%1&quot; could not be written.</translation>
    </message>
</context>
<context>
    <name>CQrCodeReaderDialog</name>
    <message>
        <location filename="../../src/qr/CQrCodeReaderDialog.cpp" line="28"/>
        <source>QR-Code lesen</source>
        <translation>Read QR code</translation>
    </message>
    <message>
        <location filename="../../src/qr/CQrCodeReaderDialog.cpp" line="62"/>
        <source>Halten Sie den QR-Code vor die Kamera. Esc bricht ab.</source>
        <translation>Hold the QR code in front of the camera. Esc cancels.</translation>
    </message>
    <message>
        <location filename="../../src/qr/CQrCodeReaderDialog.cpp" line="100"/>
        <source>Die konfigurierte Kamera konnte nicht gefunden werden.</source>
        <translation>The camera you configured could not be found.</translation>
    </message>
    <message>
        <location filename="../../src/qr/CQrCodeReaderDialog.cpp" line="104"/>
        <source>Auf die Kamera konnte nicht zugegriffen werden.</source>
        <translation>No access to the camera.</translation>
    </message>
    <message>
        <location filename="../../src/qr/CQrCodeReaderDialog.cpp" line="123"/>
        <source>Kamera Problem</source>
        <translation>Camera issue</translation>
    </message>
</context>
<context>
    <name>CQrFramePreview</name>
    <message>
        <location filename="../../src/qr/CQrFramePreview.cpp" line="29"/>
        <source>Die Kamera wird gestartet …</source>
        <translation>Starting the camera …</translation>
    </message>
</context>
</TS>
