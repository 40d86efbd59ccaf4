<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="deu">
<context>
    <name>global</name>
    <message>
        <source>tq_common_common_ok</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>tq_common_common_cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>tq_common_common_loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
</TS>
