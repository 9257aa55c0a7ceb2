<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>DesktopSession</name>
    <message>
        <source>Tolvar needs a graphical session (X11 or Wayland) and found none.</source>
        <translation>Tolvar heeft een grafische sessie nodig (X11 of Wayland) en vond er geen.</translation>
    </message>
</context>
</TS>
