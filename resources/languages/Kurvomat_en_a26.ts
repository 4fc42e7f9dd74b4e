<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CSettingsCarTab</name>
    <message>
        <source>%1 Zeilen enthielten einen unlesbaren Zahlenwert und wurden nicht importiert.</source>
        <translation>%1 lines held a value that is not a number and were not imported.</translation>
    </message>
</context>
</TS>
