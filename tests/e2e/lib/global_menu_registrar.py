#!/usr/bin/python3
"""A desktop's global-menu registrar on the session bus, as the desktops that
show the menus of every window in one bar at the top of the screen run one
(com.canonical.AppMenu.Registrar). It writes "ready" once it owns its name,
then each call a program makes of it, a line each, into the log it is given.
It ends on SIGTERM, or by itself after a minute.

Usage: global_menu_registrar.py <log>
"""
import signal
import sys

from gi.repository import Gio, GLib

NAME = "com.canonical.AppMenu.Registrar"
INTERFACE = """
<node>
  <interface name="com.canonical.AppMenu.Registrar">
    <method name="RegisterWindow">
      <arg type="u" name="windowId" direction="in"/>
      <arg type="o" name="menuObjectPath" direction="in"/>
    </method>
    <method name="UnregisterWindow">
      <arg type="u" name="windowId" direction="in"/>
    </method>
    <method name="GetMenuForWindow">
      <arg type="u" name="windowId" direction="in"/>
      <arg type="s" name="service" direction="out"/>
      <arg type="o" name="menuObjectPath" direction="out"/>
    </method>
  </interface>
</node>
"""


def main():
    log = open(sys.argv[1], "a", buffering=1, encoding="utf-8")
    loop = GLib.MainLoop()
    interface = Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0]

    def called(_connection, sender, _path, _interface, method, parameters, invocation):
        log.write(f"{method} {sender} {parameters.unpack()}\n")
        if method == "GetMenuForWindow":
            invocation.return_value(GLib.Variant("(so)", ("", "/")))
        else:
            invocation.return_value(None)

    def bus_acquired(connection, _name):
        connection.register_object("/com/canonical/AppMenu/Registrar", interface, called)

    def name_acquired(_connection, _name):
        log.write("ready\n")

    def name_lost(_connection, _name):
        log.write("lost\n")
        loop.quit()

    Gio.bus_own_name(Gio.BusType.SESSION, NAME, Gio.BusNameOwnerFlags.NONE, bus_acquired,
                     name_acquired, name_lost)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
    GLib.timeout_add_seconds(60, loop.quit)
    loop.run()


if __name__ == "__main__":
    main()
