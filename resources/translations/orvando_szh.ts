<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="it_IT">
<context>
    <name>QDlgLanguageChooserClass</name>
    <message>
        <source>Selezionare la lingua</source>
        <translation>选择语言</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>American</source>
        <translation>英语</translation>
    </message>
</context>
<context>
    <name>QOrvandoMainWindow</name>
    <message>
        <source>Applicazione Orvando già attiva</source>
        <translation>Orvando 应用程序已在运行</translation>
    </message>
</context>
</TS>
