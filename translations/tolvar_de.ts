<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DesktopSession</name>
    <message>
        <source>Tolvar needs a graphical session (X11 or Wayland) and found none.</source>
        <translation>Tolvar braucht eine grafische Sitzung (X11 oder Wayland) und hat keine gefunden.</translation>
    </message>
</context>
</TS>
