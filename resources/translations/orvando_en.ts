<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>QDlgLanguageChooserClass</name>
    <message>
        <source>Selezionare la lingua</source>
        <translation>Select the language</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>American</source>
        <translation>American</translation>
    </message>
</context>
<context>
    <name>QOrvandoMainWindow</name>
    <message>
        <source>Applicazione Orvando già attiva</source>
        <translation>Orvando application already running</translation>
    </message>
</context>
</TS>
