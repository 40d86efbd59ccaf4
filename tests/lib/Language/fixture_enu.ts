<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="enu">
<context>
    <name>global</name>
    <message>
        <source>tq_common_common_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>tq_common_common_cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tq_common_common_loading</source>
        <translation>Loading</translation>
    </message>
</context>
</TS>
